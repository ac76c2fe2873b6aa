// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EksportMapy.h"

#include "app/Komunikat.h"
#include "app/Qcp.h"

bool ZapiszObrazMapy(QCustomPlot& wykres, const QString& nazwa, int szerokosc, int wysokosc,
                     QWidget* wlasciciel) {
  const bool pdf = nazwa.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
  const bool ok =
      pdf ? wykres.savePdf(nazwa, szerokosc, wysokosc) : wykres.savePng(nazwa, szerokosc, wysokosc);
  if (!ok)
    PokazBlad(QStringLiteral("Nie udało się zapisać obrazu do pliku „%1”.").arg(nazwa), wlasciciel);
  return ok;
}
