// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The path of the last search drawn into the plot: its points as gnuplot's
// inline data block $droga, and the path added to the plot command as a line
// with markers, its start and final point marked. For two variables the path
// runs over the surface (x1, x2, f) and, as a line of arrows without heads,
// over the base plane where gnuplot draws the contours; for one variable it
// runs along the curve (x1, f).

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

class ZapisPrzebiegu;

// At most this many points of a course are drawn: a few thousand keep the
// script small and gnuplot quick however long the search was.
inline constexpr std::size_t kNajwiecejPunktowDrogi = 2000;

// The rows of `zapis` drawn as the path, in order: every row when there are
// at most `najwiecej`; otherwise the first and the last, and the rows where
// the path turns most, chosen so that the line through them stays closest
// to the whole path (Douglas-Peucker: the row farthest from the line of the
// rows kept so far comes next, the coordinates and f each scaled by their
// range over the path). An empty course gives no rows.
std::vector<std::size_t> PunktyDrogi(const ZapisPrzebiegu& zapis,
                                     std::size_t najwiecej = kNajwiecejPunktowDrogi);

// Whether the plot draws fewer points of `zapis` than it has rows.
bool DrogaPrzerzedzona(const ZapisPrzebiegu& zapis);

// The plotted box of the base plane, [xmin, xmax] x [ymin, ymax], when the
// range texts are numbers.
struct PrzedzialPodstawy {
  double xmin, xmax, ymin, ymax;
};

// The script `skrypt` (whose last line is the plot command) with the path
// of `zapis` in it (the rows of PunktyDrogi): the data block and the
// base-plane arrows go in before the plot command, the path's plots at the
// end of it. The arrows are clipped to `przedzial` when it is given. The
// script comes back unchanged when the course is empty or not of 1 or 2
// variables. `najwiecej` is the bound of PunktyDrogi.
QByteArray SkryptZDroga(const QByteArray& skrypt, const ZapisPrzebiegu& zapis,
                        std::optional<PrzedzialPodstawy> przedzial = std::nullopt,
                        std::size_t najwiecej = kNajwiecejPunktowDrogi);
