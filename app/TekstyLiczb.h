// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The only conversions between doubles and the texts the user sees or types.
// "." is the decimal separator whatever the process locale says. Plain C++.

#include <stdexcept>
#include <string>
#include <string_view>

// Raised by LiczbaZTekstu for a text that is not a number.
class BladKonwersjiLiczby : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// General format with 15 significant digits: "0", "-0.5", "1E-5",
// "1.23456789012346E15", "NAN", "INF", "-INF".
std::string TekstZLiczby(double wartosc);
// The same with at most `cyfryZnaczace` (1 to 15) significant digits, the
// last one rounded: "6.00908E-5" for 6.00908370141991E-5 with 6; a number
// written without exponent has at most that many digits before the point.
std::string TekstZLiczby(double wartosc, int cyfryZnaczace);

// Reads [blanks][sign]digits[.digits][(E|e)[sign][digits]][blanks]; throws
// BladKonwersjiLiczby for anything else, and for a number beyond the range of
// a double (up to 1.79769313486232E308, the largest double as TekstZLiczby
// shows it, still reads as the largest double). A number too small for a
// double reads as the nearest subnormal or as a zero of its sign.
double LiczbaZTekstu(std::string_view tekst);
