// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the text of one evaluation of a recorded search is written (the
// map's panel shows it for the current step): its numbers through the
// formatter it is given, so that the families' texts (methods/metody/) need
// nothing of the windows; and the sentences that more than one family says.
// Plain C++.

#include <cstddef>
#include <functional>
#include <string>

class ZapisKrokow;
enum class Zdarzenie : unsigned char;

struct PisanieKroku {
  // A number as the text shows it.
  std::function<std::string(double)> liczba;
  // Why evaluation i gave no value (the evaluator's message), or "" when
  // that is not known; may be empty.
  std::function<std::string(std::size_t i)> bladObliczenia;

  std::string L(double v) const { return liczba(v); }
  // The point as "(x1, x2, ...)", at most six coordinates, then "…".
  std::string P(const double* x, int n) const;
  // "f = value", or in words that evaluation i gave no value, and why when
  // the evaluator said so.
  std::string RowneF(double f, std::size_t i) const;
  // "x1" for coordinate 0.
  static std::string Os(std::size_t j);
};

// A trial along an axis (±τ) of evaluation i: the value it was compared
// with is `czym` ("(najlepsza wartość tego ruchu próbnego)"), an accepted
// trial goes on as `poPrzyjeciu` says.
std::string ProbaWzdluzOsi(const ZapisKrokow& zapis, std::size_t i, const PisanieKroku& p,
                           const char* czym, const char* poPrzyjeciu);
// An evaluation of a method that chooses its points itself: the start
// (then `wybor`, what it chooses next), a new best point or not.
std::string PunktWybrany(const ZapisKrokow& zapis, std::size_t i, const PisanieKroku& p,
                         const std::string& wybor);
// What such a method's last evaluation adds: its end in its words, or the
// stop (by the user or the limit) with the best point as the result.
std::string KoniecWybierajacej(const ZapisKrokow& zapis, Zdarzenie koniec);
