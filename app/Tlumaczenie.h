// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Installs Qt's own Polish texts (message box buttons, the edit fields'
// context menu) from the system's Qt translations. False when they are not
// installed; the program then shows those few texts in English.
bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja);

// The language of the program's texts: "pl" (the texts as written in the
// sources) or "en". Chosen, in this order, by `--jezyk XX` / `--lang XX`
// (also `--jezyk=XX`) in `argumenty`, by the user's choice remembered in
// the settings, and by LANGUAGE or LC_MESSAGES starting with "en"; Polish
// otherwise.
QString WybierzJezyk(const QStringList& argumenty);

// Installs the program's translation for `jezyk` ("en": the English texts
// built into the program, and no Qt texts of the Polish set; "pl": Qt's
// own Polish texts) and remembers it as the language of this run. False
// when a translation could not be loaded.
bool ZaladujJezyk(QCoreApplication& aplikacja, const QString& jezyk);

// The language installed by ZaladujJezyk; "pl" before it is called.
QString BiezacyJezyk();

// The user's choice of language in the settings (empty: none made yet),
// and storing it; it takes effect at the next start.
QString ZapamietanyJezyk();
void ZapamietajJezyk(const QString& jezyk);

// Whether `argumenty[i]` is the value of a language option before it
// (so not a file to open).
bool WartoscOpcjiJezyka(const QStringList& argumenty, qsizetype i);
