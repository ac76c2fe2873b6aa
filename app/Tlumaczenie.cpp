// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Tlumaczenie.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja) {
  // The application owns the translator, because installTranslator keeps only a pointer and the
  // object must outlive this call.
  auto* tlumaczenie = new QTranslator(&aplikacja);
  // The locale is fixed, so the system's language does not matter.
  if (!tlumaczenie->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumaczenie;
    return false;
  }
  return aplikacja.installTranslator(tlumaczenie);
}
