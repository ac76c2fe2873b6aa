// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each evaluation of a recorded search was and why, in Polish, with
// its numbers: the text that the map's panel shows for the current step.
// Plain C++.

#include <cstddef>
#include <functional>
#include <string>

#include "methods/ZapisKrokow.h"

// How the text is written.
struct OpcjeOpisu {
  int cyfry = 15;  // significant digits of its numbers
  // Why evaluation i gave no value (the evaluator's message), or "" when
  // that is not known.
  std::function<std::string(std::size_t i)> bladObliczenia;
};

// The text for evaluation i (0-based) of the record.
std::string OpisKroku(const ZapisKrokow& zapis, std::size_t i, const OpcjeOpisu& opcje = {});

// The point as "(x1, x2, ...)", with at most `najwiecej` coordinates, then
// "…", its numbers with `cyfry` significant digits.
std::string TekstPunktu(const double* x, int n, int najwiecej = 6, int cyfry = 15);
