// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The family of the derivative-free methods of the NLopt library (its C
// API): Nelder-Mead, Sbplx, PRAXIS, COBYLA, BOBYQA and NEWUOA, one line each
// of its table of algorithms (Algorytmy()), each run over "the function's
// value at the point" as the two methods of methods/Szukanie.h are. Its rows
// of the method table, their run and cost, the words of their ends, their
// replay for the map and the text of each of their evaluations are made
// from that table. Plain C++.
//
// NLopt chooses the points; each one goes into the Cel's point as a whole
// (every coordinate may change), is evaluated there through Cel::Wartosc()
// and counted by the Cel. The first value is the course's start
// (Cel::Start), every value smaller than all before it a new best point
// (Cel::Ruch); a point without a value (NaN: a runtime error of the
// evaluator) reaches NLopt as +infinity, so it is never the best. A request
// to stop (Cel::Przerwano(), looked at after every evaluation) stops NLopt
// at once (nlopt_force_stop), and the result is then the best point
// evaluated: the point of the Cel's last Ruch (Cel::OstatniPunkt(), the
// point of its course's last row), or the start when none came. Otherwise
// the result is the point NLopt returns, unless its value is greater than
// that of the best point evaluated (COBYLA and PRAXIS may end on a point
// other than their best): the result is then the best point, and the run
// says so (najlepszyZamiastNlopt), so that the result, the course's last
// row and the map's result marker are one point.
//
// COBYLA, BOBYQA and NEWUOA build a model from the values (a linear and a
// quadratic interpolation): a value that is not finite turns the model into
// NaNs, on which COBYLA never ends. So for them the first point without a
// value ends the run (kBezWartosci), with the best point evaluated; for
// COBYLA an infinite value does too (Rosenbrock's function from a step of
// 1e100 gives +inf, and COBYLA loops on it without evaluating again); the
// other three only compare values and go on past such a point (each
// algorithm's line of the table says which it is).
//
// COBYLA also loops, without evaluating again, when its trust region's
// radius comes below about 1e-153 (the radius squared is then subnormal):
// with a tolerance on x below that (0 included), or with an initial step
// there; and with an initial step above about 1e153, whose square (times n)
// is not finite. Measured over sums of squares and of absolute values,
// Rosenbrock's function, unbounded, constant and NaN-region functions: the
// radii of 2e-154 and 3e-154 loop, 1e-153 and above end. The rows refuse
// such parameters (kNajmniejszaTolXCobyla, kKrokCobyla...); Szukaj itself
// takes what it is given.
//
// Every run is deterministic: PRAXIS draws random numbers from NLopt's
// generator, which is seeded with the same seed (nlopt_srand, kZiarno)
// right before every run; the other four draw none. With the same
// parameters over the same function a run makes the same evaluations and
// ends on the same point, bit for bit.
//
// None of them needs bounds: every run here is unbounded. COBYLA turns
// only finite bounds into constraints and BOBYQA needs only that each
// interval between bounds be at least twice the initial step (an infinite
// one is), NLopt's Nelder-Mead, Sbplx and PRAXIS use bounds only to refuse
// points outside them. BOBYQA's quadratic model needs at least two
// variables, and so does NEWUOA's.

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "methods/Przebieg.h"
#include "methods/Szukanie.h"
#include "methods/TabelaMetod.h"

namespace metodynlopt {

// One algorithm of the library: a line of the family's table, from which
// its row of the method table is made.
struct Algorytm {
  nlopt_algorithm kod = NLOPT_LN_NELDERMEAD;  // NLopt's name of it
  const char* nazwa = nullptr;                // the row's name (OpisMetody::nazwa): "Nelder-Mead"
  const char* obiekt = nullptr;               // its menu item: "NelderaMeada1"
  const char* pozycjaMenu = nullptr;          // the item's caption: "Neldera-Meada (NLopt)"
  const char* tytul = nullptr;                // "met. Neldera-Meada"
  const char* nazwaKrotka = nullptr;          // "Neldera-Meada"
  const char* tytulMapy = nullptr;            // "Metoda Neldera-Meada (NLopt)"
  // The fewest variables it takes, and the message (an error box) for fewer.
  int najmniejszeN = 1;
  const char* komunikatN = nullptr;
  // It interpolates the values (and so cannot go on past a point without
  // a value).
  bool interpoluje = false;
  // An infinite value ends its run too (COBYLA).
  bool koniecPrzyNieskonczonej = false;
  // Checks of its own of the initial step and of the tolerance on x (which
  // begin with those of the family); null: the family's.
  const char* (*sprawdzKrok)(double v) = nullptr;
  const char* (*sprawdzTolX)(double v) = nullptr;
};

// The table, in the order of the menu.
const std::vector<Algorytm>& Algorytmy();
// The algorithm of the row named `nazwa`; throws std::out_of_range when
// there is none.
const Algorytm& AlgorytmONazwie(std::string_view nazwa);

// COBYLA's bounds with a margin of three orders of magnitude on the
// measured ones: the least tolerance on x, and the least and the greatest
// initial step (its square times 99 variables stays finite).
constexpr double kNajmniejszaTolXCobyla = 1e-150;
constexpr double kNajmniejszyKrokCobyla = 1e-150;
constexpr double kNajwiekszyKrokCobyla = 1e150;

// The end of a run that met a point without a value where the method
// cannot go on: NLopt's NLOPT_NUM_FAILURES, which is no result of a run.
constexpr nlopt_result kBezWartosci = NLOPT_NUM_FAILURES;

// What a run is asked.
struct Parametry {
  double krok = 0.0001;           // the initial step (> 0)
  double tolX = 0.00000001;       // NLopt stops when no coordinate moves more than this (>= 0)
  double tolF = 0.0;              // ... or f changes less than this (absolute; 0: not used)
  std::uint32_t limit = 1000000;  // the most evaluations (0: no limit; at most INT32_MAX)
};

// The seed of NLopt's generator before every run.
constexpr unsigned long kZiarno = 20260626;

// NLopt's optimiser for n variables set up with the parameters, for a run;
// released with it. Throws std::bad_alloc when NLopt cannot make it.
class Optymalizator {
 public:
  Optymalizator(const Algorytm& a, int n, const Parametry& p);
  ~Optymalizator() { nlopt_destroy(opt); }
  Optymalizator(const Optymalizator&) = delete;
  Optymalizator& operator=(const Optymalizator&) = delete;
  nlopt_opt Nlopt() const { return opt; }
  // Runs NLopt from x (n doubles, the result left there) over f, with the
  // generator seeded first; gives NLopt's result code and its value in fx.
  nlopt_result Minimalizuj(nlopt_func f, void* dane, double* x, double& fx);

 private:
  nlopt_opt opt;
};

// The reason an NLopt run ended, in words (UTF-8), for the cost line.
const char* TekstKodu(nlopt_result kod);
// What the cost line adds to it when the point shown is the best one
// evaluated in place of NLopt's worse one.
constexpr const char* kDopiskNajlepszego =
    "; pokazano najlepszy obliczony punkt (punkt zwrócony przez NLopt jest gorszy)";

namespace detal {

template <class Cel>
struct Dane {
  Dane(Cel& c, nlopt_opt o, double k, bool i, bool ni)
      : cel(c), opt(o), krok(k), interpoluje(i), nieskonczona(ni) {}
  Cel& cel;
  nlopt_opt opt;
  double krok;
  bool interpoluje;
  bool nieskonczona;         // an infinite value ends the run as well
  bool bezWartosci = false;  // a value that was not a number ended the run
  bool pierwsze = true;
  // A point better than the start has been evaluated: the best point is
  // then the one of the last row of the course (Cel::OstatniPunkt()), else
  // the start. Kept there and not copied here as well, since a method may
  // find a better point at every second evaluation.
  bool lepszyNizStart = false;
  double najlepsza = HUGE_VAL;
  std::exception_ptr wyjatek;
};

// The objective's rare paths, out of line: each takes the value and gives
// it back, so that on the common path the value stays in a register from
// the evaluation to NLopt (a value live across a call that may throw, in
// the objective's try block, is kept in memory instead).
//
// After a value that is not finite, or with a stop asked for: the end of
// the run where the method cannot go on past such a value, NLopt stopped
// when asked, and a value that is not a number given to NLopt as
// +infinity.
template <class Cel>
[[gnu::noinline, gnu::cold]] double Rzadko(Dane<Cel>& dane, double wartosc) {
  if ((wartosc != wartosc && dane.interpoluje) || (dane.nieskonczona && std::isinf(wartosc))) {
    dane.bezWartosci = true;
    nlopt_force_stop(dane.opt);
  }
  if (dane.cel.Przerwano()) nlopt_force_stop(dane.opt);
  return wartosc == wartosc ? wartosc : HUGE_VAL;
}

// The first value: the course's start.
template <class Cel>
[[gnu::noinline, gnu::cold]] double Pierwsza(Dane<Cel>& dane, const double* punkt, double wartosc) {
  dane.pierwsze = false;
  if (wartosc < dane.najlepsza) dane.najlepsza = wartosc;
  dane.cel.Start(punkt, wartosc, dane.krok);
  dane.cel.Obliczono(szukanie::Obliczenie::Poczatek, 0, wartosc);
  return Rzadko(dane, wartosc);
}

// The value to NLopt: one test for a value that is not finite (x - x is 0
// for every finite x, NaN otherwise) and one for a stop.
template <class Cel>
inline double Oddaj(Dane<Cel>& dane, double wartosc) {
  if (!(wartosc - wartosc == 0.0) || dane.cel.Przerwano()) [[unlikely]]
    return Rzadko(dane, wartosc);
  return wartosc;
}

// NLopt's objective: the point into the Cel's point, its value there.
template <class Cel>
double Cel_(unsigned n, const double* x, double* /*gradient*/, void* d) {
  Dane<Cel>& dane = *static_cast<Dane<Cel>*>(d);
  // Stopped, or an exception waits to go on past NLopt: nothing more is
  // evaluated (NLopt looks at the stop after every value, so this is rare).
  if (dane.wyjatek || dane.cel.Przerwano()) [[unlikely]] {
    nlopt_force_stop(dane.opt);
    return HUGE_VAL;
  }
  try {
    dane.cel.UstawWszystkie(x, n);
    const double* const punkt = dane.cel.Punkt();
    const double wartosc = dane.cel.Wartosc();
    if (dane.pierwsze) [[unlikely]]
      return Pierwsza(dane, punkt, wartosc);
    // What the value was, for a Cel that records every evaluation: a new
    // best point (compared with the best before) or not.
    const double przed = dane.najlepsza;
    if (wartosc < przed) {
      dane.najlepsza = wartosc;
      dane.lepszyNizStart = true;
      dane.cel.Ruch(punkt, wartosc, dane.krok);
      dane.cel.Obliczono(szukanie::Obliczenie::WPrzodLepsza, 0, przed);
      // The value read back from where it was kept: not live across the
      // recording (which may call out).
      return Oddaj(dane, dane.najlepsza);
    }
    dane.cel.Obliczono(szukanie::Obliczenie::WPrzodGorsza, 0, przed);
    return Oddaj(dane, wartosc);
  } catch (...) {
    // An exception must not unwind through NLopt's C code: it waits here
    // and goes on once NLopt has returned.
    dane.wyjatek = std::current_exception();
    nlopt_force_stop(dane.opt);
    return HUGE_VAL;
  }
}

}  // namespace detal

// One run of algorithm `a` from `start` (n doubles) with the parameters
// `p`; `wynik` gets the point to show, `kod` NLopt's result code. Przerwano
// after a stop request (the best point evaluated), else Wynik. Where given,
// `najlepszyZamiastNlopt` says whether the point shown is the best one
// evaluated in place of NLopt's worse one. Exceptions of the Cel go on from
// here; NLopt out of memory is std::bad_alloc.
template <class Cel>
szukanie::Koniec Szukaj(Cel& cel, std::size_t n, const Algorytm& a, const double* start,
                        const Parametry& p, szukanie::Punkt& wynik, nlopt_result& kod,
                        bool* najlepszyZamiastNlopt = nullptr) {
  if (najlepszyZamiastNlopt != nullptr) *najlepszyZamiastNlopt = false;
  Optymalizator optymalizator(a, static_cast<int>(n), p);
  detal::Dane<Cel> dane(cel, optymalizator.Nlopt(), p.krok, a.interpoluje,
                        a.koniecPrzyNieskonczonej);
  szukanie::Punkt x(start, start + n);
  // The best point evaluated, the start until one is better.
  const auto najlepszy = [&] {
    const double* b = dane.lepszyNizStart ? cel.OstatniPunkt() : start;
    return szukanie::Punkt(b, b + n);
  };
  double fx = HUGE_VAL;
  kod = static_cast<int>(n) < a.najmniejszeN
            ? NLOPT_INVALID_ARGS
            : optymalizator.Minimalizuj(detal::Cel_<Cel>, &dane, x.data(), fx);
  if (dane.wyjatek) std::rethrow_exception(dane.wyjatek);
  if (kod == NLOPT_OUT_OF_MEMORY) throw std::bad_alloc();
  if (kod == NLOPT_FORCED_STOP) {
    wynik = najlepszy();
    if (!cel.Przerwano() && dane.bezWartosci) {
      kod = kBezWartosci;
      return szukanie::Koniec::Wynik;
    }
    return szukanie::Koniec::Przerwano;
  }
  // A failure leaves no point of NLopt's own to trust: the best evaluated.
  // So does a point of NLopt's that is worse than the best evaluated (fx is
  // its value, one that NLopt was given).
  if (kod > 0 && !(dane.najlepsza < fx)) {
    wynik = x;
  } else {
    wynik = najlepszy();
    if (kod > 0 && najlepszyZamiastNlopt != nullptr) *najlepszyZamiastNlopt = true;
  }
  return szukanie::Koniec::Wynik;
}

}  // namespace metodynlopt

// The rows of the method table, one per algorithm, in the menu after a
// separator: their parameters the initial step, the tolerances on x and
// (optional) on f and the method's own limit of evaluations, in fields
// shared by all of them.
void DodajMetodyNlopt(WierszeMetod& tabela);

namespace przebieg {

// The run of an NLopt method over the source's evaluator, from `start`, as a
// run of methods/Przebieg.h: counted, its course the start and each new best
// point (without a step), stopped by its owner or the limit.
szukanie::Koniec Nlopt(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                       const ZrodloPrzebiegu& z, const metodynlopt::Algorytm& a,
                       const double* start, const metodynlopt::Parametry& p, szukanie::Punkt& wynik,
                       nlopt_result& kod, bool* najlepszyZamiastNlopt = nullptr);

}  // namespace przebieg
