// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Zapisz obraz…" of the map window: the chart as a figure, with a title
// line above it, written to a PNG image of the size chosen in the window or
// to a PDF document of one A4 landscape page.
//
// The figure is rendered whole first (an image, or the PDF's bytes in
// memory), then written through QSaveFile and committed only when every
// byte is on disk: a failed save says why, leaves a file of that name as it
// was, and leaves no new file. The chart is laid out again for the window
// afterwards, so that a click on it maps through the map as shown.

#include <QString>
#include <cstddef>

class QCustomPlot;
class QWidget;
class ZapisKrokow;

// The PNG figure is drawn as a chart of about this many logical pixels
// scaled up to the size asked for: its fonts, markers and lines grow with
// the size, as in a picture of the window enlarged.
constexpr int kSzerokoscRysunku = 960;
constexpr int kWysokoscRysunku = 720;

// The most pixels of a PNG figure: its image takes 4 bytes a pixel (256 MB
// at most), and the save about as much again at most for the PNG's bytes.
constexpr long long kNajwiecejPikseli = 8000LL * 8000LL;

// The PDF page: A4 landscape, with these margins (mm), drawn at this many
// dots per inch (the chart then has the fonts it has on a screen).
constexpr double kMarginesStronyMm = 10.0;
constexpr int kRozdzielczoscPdf = 96;

// The title of the figure of `zapis` on the function `funkcja` at step
// `pozycja` (evaluations shown): method, function, start, parameters and
// "obliczenie k z N"; then `przekroj`, the point a slice goes through
// (empty: none).
QString TytulObrazuMapy(const ZapisKrokow& zapis, const QString& funkcja, std::size_t pozycja,
                        const QString& przekroj = QString());

// Writes `wykres` with the title line `tytul` to `nazwa`: PNG of szerokosc ×
// wysokosc pixels, or PDF (A4 landscape) for a name ending in .pdf. False
// after a message (owned by `wlasciciel`) when that fails.
bool ZapiszObrazMapy(QCustomPlot& wykres, const QString& nazwa, int szerokosc, int wysokosc,
                     const QString& tytul, QWidget* wlasciciel);
