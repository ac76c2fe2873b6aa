// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words for a save through QSaveFile that failed, shared by every
// export that writes a file whole or not at all.

#include <QFileDevice>
#include <QString>
#include <string_view>

class QSaveFile;

// Why the save into `plik` failed with `blad`, in words for a message (the
// system's own reason in parentheses where it gave one); the write is
// cancelled, so the file of that name, if there was one, stays as it was.
QString PowodNieudanegoZapisu(QSaveFile& plik, QFileDevice::FileError blad);

// Writes `tekst` to `nazwa` through QSaveFile: unbuffered, so that every
// short write shows, and committed only when all of it was written, so that
// on any failure the file of that name, if there was one, stays as it was.
// False on failure, with the system's reason (possibly empty) in `szczegol`.
bool ZapiszCalyTekst(const QString& nazwa, std::string_view tekst, QString& szczegol);
