// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Zapisz obraz…" of the map window: the chart written to a PNG image or a
// PDF document of the size chosen in the window.

#include <QString>

class QCustomPlot;
class QWidget;

// Writes `wykres` to `nazwa` (PNG, or PDF for a name ending in .pdf) at
// szerokosc × wysokosc; false after a message (owned by `wlasciciel`) when
// that fails.
bool ZapiszObrazMapy(QCustomPlot& wykres, const QString& nazwa, int szerokosc, int wysokosc,
                     QWidget* wlasciciel);
