// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two windows are laid out in the units of a form drawn for a narrow
// 11-pixel font. The platform's sans-serif font is wider, so horizontal
// positions and widths are stretched by the ratio of the two, measured on
// the widest label of the main window; vertical ones stay as they are.

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <algorithm>

inline constexpr int kWysokoscCzcionkiFormularza = 11;

inline QFont CzcionkaFormularza(QFont czcionka) {
  czcionka.setPixelSize(kWysokoscCzcionkiFormularza);
  return czcionka;
}

inline double SkalaPozioma(const QFont& czcionka) {
  const QFontMetricsF miara(czcionka);
  return std::max(
      1.0, miara.horizontalAdvance(QStringLiteral("Podaj ilość zmiennych niezależnych: ")) / 170.0);
}
