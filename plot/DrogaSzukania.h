// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The path of the last search drawn into the plot: its points as gnuplot's
// inline data block $droga, and the path added to the plot command as a line
// with markers, its start and final point marked. For two variables the path
// runs over the surface (x1, x2, f) and, as a line of arrows without heads,
// over the base plane where gnuplot draws the contours; for one variable it
// runs along the curve (x1, f).

#include <QByteArray>

class ZapisPrzebiegu;

// The script `skrypt` (whose last line is the plot command) with the path
// of `zapis` in it: the data block and the base-plane arrows go in before
// the plot command, the path's plots at the end of it. The script comes
// back unchanged when the course is empty or not of 1 or 2 variables.
QByteArray SkryptZDroga(const QByteArray& skrypt, const ZapisPrzebiegu& zapis);
