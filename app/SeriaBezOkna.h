// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program without a window: the series of an exercise file run from the
// command line, with no display and no Qt GUI plugin (Qt Core alone, for the
// file), and the program's --pomoc and --wersja.
//
//   minimalizacja --seria PLIK.minim --wyniki WYNIKI.csv [--watki N]
//                 [--czesc K/N] [--postep]
//
// writes the series' CSV of the runs (methods/Seria.h), the same bytes as
// the series window's export of the same series; with --czesc K/N only the
// runs whose number is K modulo N, so that N parts joined (the header once,
// the lines by run number) give the whole CSV. Progress goes to standard
// error once a second at most, on a terminal only unless --postep; the
// summary goes there at the end. Exit codes: 0 done; 1 bad input (a message
// on standard error, nothing written); 2 stopped by SIGINT or SIGTERM (the
// runs ended so far written, the summary marked as partial).

#include <optional>

// When the arguments ask for the program without a window (any of its own
// options), runs it and gives its exit code; else nothing, and the window
// program starts as ever.
std::optional<int> UruchomBezOkna(int argc, char** argv);
