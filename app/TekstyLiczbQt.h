// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number texts for the texts of the windows' controls.

#include <QString>

#include "app/TekstyLiczb.h"

inline QString QTekstZLiczby(double wartosc) {
  return QString::fromStdString(TekstZLiczby(wartosc));
}

// Throws BladKonwersjiLiczby like LiczbaZTekstu.
inline double QLiczbaZTekstu(const QString& tekst) { return LiczbaZTekstu(tekst.toStdString()); }
