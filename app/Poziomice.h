// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Contour lines of a function given on a regular grid, by marching squares,
// and the levels to draw them at. Plain C++.

#include <cstddef>
#include <vector>

// Values on nx × ny points: x from x0 to x1 (nx points), y from y0 to y1;
// the value at column i, row k is v[k * nx + i]. Values that are not finite
// leave their cells without lines.
struct Siatka {
  int nx = 0;
  int ny = 0;
  double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;
  std::vector<double> v;
  double X(int i) const { return x0 + (x1 - x0) * i / (nx - 1); }
  double Y(int k) const { return y0 + (y1 - y0) * k / (ny - 1); }
  double W(int i, int k) const { return v[static_cast<std::size_t>(k) * nx + i]; }
};

struct PunktPoziomicy {
  double x;
  double y;
};

// The line where the values cross `poziom`, as segments: points 2s and
// 2s + 1 are the ends of segment s. In each cell the crossings of its edges
// are found by linear interpolation; a cell whose two opposite corners lie
// above (a saddle) is split as the value at its centre, the mean of the
// four, says.
std::vector<PunktPoziomicy> Poziomica(const Siatka& siatka, double poziom);

// `ile` levels between the smallest and the largest finite value: evenly
// spaced in log(f - f_min) when the values above the smallest span more
// than two decades (then `logarytmicznie` is set), else evenly in f. None
// when there are fewer than two different finite values.
std::vector<double> PoziomyPoziomic(const std::vector<double>& wartosci, int ile,
                                    bool& logarytmicznie);
