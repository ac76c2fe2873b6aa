// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test functions of the menu "Funkcje testowe": one row each, with its
// formula in the program's own expression language, n, a start point, the
// plot ranges, its known minima and where the formula and the minima come
// from. The menu, the help page and the tests are all formed from this one
// table. Plain C++.

#include <string>
#include <vector>

struct MinimumZnane {
  std::vector<double> punkt;
  double wartosc;
};

struct FunkcjaTestowa {
  const char* nazwa;  // the menu item (UTF-8)
  const char* wzor;   // the function, over x1 ... xn
  int n;
  std::vector<double> start;
  // Plot ranges: x1, then x2 for two variables or f for one (unused beyond two).
  double xmin, xmax, ymin, ymax;
  std::vector<MinimumZnane> minima;  // the global minima (all of them where there are several)
  const char* zrodlo;                // the sources of the formula and the minima (UTF-8, HTML)
};

const std::vector<FunkcjaTestowa>& FunkcjeTestowe();

// The distance (Euclidean) from x (n doubles) to the nearest known minimum.
double OdlegloscOdMinimum(const FunkcjaTestowa& funkcja, const double* x);
