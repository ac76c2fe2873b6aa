// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Tlumaczenie.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// Hands out a reference to one shared string, so ZaladujJezyk can assign through it and
// BiezacyJezyk reads the result.
QString& Biezacy() {
  static QString jezyk = QStringLiteral("pl");
  return jezyk;
}

QSettings Ustawienia() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Minimalizacja"),
                   QStringLiteral("minimalizacja"));
}

const QString kKluczJezyka = QStringLiteral("jezyk");

// "en" and "pl" as given, anything else empty.
QString ZnanyJezyk(const QString& tekst) {
  // Blanks and case are dropped first, so " EN " counts as "en".
  const QString t = tekst.trimmed().toLower();
  return t == QLatin1String("en") || t == QLatin1String("pl") ? t : QString();
}

bool OpcjaJezyka(const QString& a) {
  return a == QLatin1String("--jezyk") || a == QLatin1String("--lang");
}

}  // namespace

bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja) {
  // The application is the translator's parent and deletes it at its own end; a translator that
  // failed to load is deleted here at once.
  auto* tlumaczenie = new QTranslator(&aplikacja);
  if (!tlumaczenie->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumaczenie;
    return false;
  }
  return aplikacja.installTranslator(tlumaczenie);
}

QString WybierzJezyk(const QStringList& argumenty) {
  for (qsizetype i = 1; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    // An unknown value does not end the search: "--lang de --jezyk=en" gives "en". The first known
    // value wins.
    if (OpcjaJezyka(a) && i + 1 < argumenty.size()) {
      const QString j = ZnanyJezyk(argumenty[i + 1]);
      if (!j.isEmpty()) return j;
    }
    for (const char* przedrostek : {"--jezyk=", "--lang="})
      if (a.startsWith(QLatin1String(przedrostek))) {
        const QString j = ZnanyJezyk(a.mid(qsizetype(qstrlen(przedrostek))));
        if (!j.isEmpty()) return j;
      }
  }
  const QString zapamietany = ZapamietanyJezyk();
  if (!zapamietany.isEmpty()) return zapamietany;
  for (const char* zmienna : {"LANGUAGE", "LC_MESSAGES"}) {
    const QString wartosc = qEnvironmentVariable(zmienna);
    // The first variable that is not empty decides alone: with LANGUAGE set to "pl", an
    // LC_MESSAGES of "en" is not looked at.
    if (wartosc.isEmpty()) continue;
    return wartosc.startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("pl");
  }
  return QStringLiteral("pl");
}

bool ZaladujJezyk(QCoreApplication& aplikacja, const QString& jezyk) {
  if (jezyk != QLatin1String("en")) {
    // Set before the load, because the texts in the sources are Polish even when Qt's own are not
    // found. The English branch sets it only after its load succeeded, so a failure there leaves
    // the former language in force.
    Biezacy() = QStringLiteral("pl");
    return ZaladujTlumaczenieQt(aplikacja);
  }
  auto* tlumaczenie = new QTranslator(&aplikacja);
  if (!tlumaczenie->load(QStringLiteral(":/tlumaczenia/minimalizacja_en.qm"))) {
    delete tlumaczenie;
    return false;
  }
  Biezacy() = QStringLiteral("en");
  return aplikacja.installTranslator(tlumaczenie);
}

QString BiezacyJezyk() { return Biezacy(); }

// A stored value other than the two known ones reads as empty, so WybierzJezyk goes on to the
// environment.
QString ZapamietanyJezyk() { return ZnanyJezyk(Ustawienia().value(kKluczJezyka).toString()); }

void ZapamietajJezyk(const QString& jezyk) { Ustawienia().setValue(kKluczJezyka, jezyk); }

bool WartoscOpcjiJezyka(const QStringList& argumenty, qsizetype i) {
  // Only the two-word form has a separate value, and the value itself is not checked: "de" after
  // "--lang" gives true as well.
  return i > 0 && i < argumenty.size() && OpcjaJezyka(argumenty[i - 1]);
}
