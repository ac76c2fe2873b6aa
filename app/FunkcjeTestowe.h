// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test functions of the menu "Funkcje testowe": one row each, with its
// formula in the program's own expression language, n, a start point, the
// plot ranges, its known minima, where the formula and the minima come
// from, and the methods' parameters for a lesson on its map. The menu, the
// help page and the tests are all formed from this one table. Plain C++.

#include <string>
#include <vector>

#include "methods/MinimumZnane.h"

// Parameters of the methods for a first look at the function's map: steps
// of a few per cent of the map's width, so that each trial stands apart
// from its base point, and an end about ten halvings below the first step.
struct ParametrMetody;

struct ParametryNauki {
  double tau;      // Hooke–Jeeves: the first step τ
  double epsilon;  // Hooke–Jeeves: the end, once τ < ε
  double tauGS;    // Gauss–Seidel: its fixed step τ
  double krok;     // the NLopt methods: the first step
  double tolx;     // the NLopt methods: tol. x
};

struct FunkcjaTestowa {
  const char* nazwa;  // the menu item (UTF-8)
  const char* wzor;   // the function, over x1 ... xn
  int n;
  std::vector<double> start;
  // Plot ranges: x1, then x2 for two variables or f for one. Beyond two
  // variables the map shows any two coordinates against these two ranges,
  // so each of them holds every coordinate of the start and of the minima.
  double xmin, xmax, ymin, ymax;
  std::vector<MinimumZnane> minima;  // the global minima (all of them where there are several)
  const char* zrodlo;                // the sources of the formula and the minima (UTF-8, HTML)
  ParametryNauki nauka;
};

const std::vector<FunkcjaTestowa>& FunkcjeTestowe();

// The known minima of the test function whose formula is `funkcja` with n
// variables (as the menu puts it in); empty for any other function.
std::vector<MinimumZnane> ZnaneMinimaFunkcji(int n, const std::string& funkcja);

// The distance (Euclidean) from x (n doubles) to the nearest known minimum.
double OdlegloscOdMinimum(const FunkcjaTestowa& funkcja, const double* x);

// The teaching value of a method's parameter, as its row names it
// (ParametrMetody::nauka); false when the row has none for it (the field
// keeps the user's text).
bool ParametrNauki(const FunkcjaTestowa& funkcja, const ParametrMetody& parametr, double& wartosc);
