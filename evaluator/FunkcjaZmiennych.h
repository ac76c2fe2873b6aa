// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A function of the variables x1…xn, as the main window names them, compiled
// over a table of their values: what the map's replay, the comparison, a run
// on its own thread, the tests and the benchmarks evaluate.

#include <string>
#include <string_view>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"

// The names x1…xn.
std::vector<std::string> NazwyZmiennych(int n);

// Compiles `tekst` into `parser` over x1…xn, whose values the evaluations
// read from wartosci[0] … wartosci[n - 1]. Returns what Parsuj returns; on a
// failure the parser's komunikatBledu and szczegolBledu tell why. Nothing but
// the table need outlive the call.
int KompilujFunkcje(ObliczanieWyrazenia& parser, int n, const double* wartosci,
                    std::string_view tekst);
