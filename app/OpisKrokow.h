// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each evaluation of a recorded search was and why, in Polish, with
// its numbers: the text that the map's panel shows for the current step.
// Plain C++.

#include <cstddef>
#include <string>

#include "methods/ZapisKrokow.h"

// The text for evaluation i (0-based) of the record.
std::string OpisKroku(const ZapisKrokow& zapis, std::size_t i);

// The point as "(x1, x2, ...)", with at most `najwiecej` coordinates, then "…".
std::string TekstPunktu(const double* x, int n, int najwiecej = 6);
