// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The problems on which the NLopt methods are checked against NLopt itself
// (tests) and timed against it (benchmarks): each as the expression the
// program evaluates and as the same function written in C++, which computes
// every value the same way, bit for bit (the same operations in the same
// order; the evaluator's x^2 is x·x).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Zmienne.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"
#include "methods/ZapisPrzebiegu.h"
#include "methods/metody/MetodyNlopt.h"

namespace przypadkinlopt {

using Skompilowana = double (*)(const double* x);

[[gnu::noinline]] inline double Rosenbrock(const double* x) {
  const double a = x[1] - x[0] * x[0];
  const double b = 1 - x[0];
  return 100 * (a * a) + b * b;
}

// (x1 - 1)^2 + (x2 - 2)^2 + ... + (xN - N)^2, added from the left.
template <int N>
[[gnu::noinline]] double SumaKwadratow(const double* x) {
  double d = x[0] - 1;
  double s = d * d;
  for (int i = 1; i < N; ++i) {
    d = x[i] - (i + 1);
    s = s + d * d;
  }
  return s;
}

[[gnu::noinline]] inline double Exp(const double* x) {
  const double a = 0.1 * x[0];
  const double b = 0.3 * x[1];
  return -std::exp(-(a * a + b * b));
}

inline std::string Suma(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    char wyraz[32];
    std::snprintf(wyraz, sizeof wyraz, "%s(x%d-%d)^2", i > 1 ? "+" : "", i, i);
    s.append(wyraz);
  }
  return s;
}

struct Przypadek {
  const char* nazwa;
  std::string wyrazenie;
  Skompilowana skompilowana;
  std::vector<double> start;
  std::vector<double> minimum;  // the minimiser
};

inline std::vector<Przypadek> Przypadki() {
  std::vector<double> kolejne99(99);
  for (int i = 0; i < 99; ++i) kolejne99[i] = i + 1;
  return {
      {"Rosenbrock", "100*(x2-x1^2)^2+(1-x1)^2", Rosenbrock, {-1.2, 1}, {1, 1}},
      {"Sum10", Suma(10), SumaKwadratow<10>, std::vector<double>(10),
       std::vector<double>(kolejne99.begin(), kolejne99.begin() + 10)},
      {"Sum99", Suma(99), SumaKwadratow<99>, std::vector<double>(99), kolejne99},
      {"Exp", "-exp(-((0.1*x1)^2+(0.3*x2)^2))", Exp, {1, 1}, {0, 0}},
  };
}

// The NLopt algorithms, each by the name of its row of the method table, in
// the order of the family's table: every check of them runs each one,
// including one added to the table later.
inline std::vector<std::string> MetodyNlopt() {
  std::vector<std::string> t;
  for (const metodynlopt::Algorytm& a : metodynlopt::Algorytmy()) t.emplace_back(a.nazwa);
  return t;
}
inline const metodynlopt::Algorytm& AlgorytmNlopt(const std::string& nazwa) {
  return metodynlopt::AlgorytmONazwie(nazwa);
}

// The parameters of the checks: a step the size of the problems' scale, the
// default tolerance on x, and a limit that some runs reach (Nelder-Mead and
// PRAXIS on 99 variables). COBYLA's work per evaluation grows with n³: on
// 99 variables it is held to fewer evaluations, so that it takes a second
// and not half a minute.
inline metodynlopt::Parametry ParametryPrzypadku(const Przypadek& c,
                                                 const metodynlopt::Algorytm& a) {
  metodynlopt::Parametry p;
  p.krok = 0.5;
  p.tolX = 1e-8;
  p.tolF = 0.0;
  p.limit = a.kod == NLOPT_LN_COBYLA && c.start.size() > 50 ? 2000 : 20000;
  return p;
}

// NLopt's own run over the compiled function, with the program's settings:
// its evaluations, point and value.
// The best point evaluated too (the first of the least value), and its
// value.
struct WynikWlasny {
  nlopt_result kod = NLOPT_FAILURE;
  std::uint64_t obliczenia = 0;
  std::vector<double> x;
  double f = 0.0;
  std::vector<double> najlepszy;
  double fNajlepszy = HUGE_VAL;
};

// A value that is not a number goes to NLopt as +infinity, and ends the
// run of a method that interpolates, as in the program; an infinite one
// ends COBYLA's.
struct DaneWlasne {
  Skompilowana volatile funkcja;
  nlopt_opt opt;
  bool interpoluje;
  bool nieskonczona;
  std::uint64_t obliczenia = 0;
  std::vector<double> najlepszy;
  double fNajlepszy = HUGE_VAL;
};

inline double FunkcjaWlasna(unsigned, const double* x, double*, void* d) {
  DaneWlasne& dane = *static_cast<DaneWlasne*>(d);
  ++dane.obliczenia;
  const double v = dane.funkcja(x);
  if (dane.nieskonczona && std::isinf(v)) nlopt_force_stop(dane.opt);
  if (v == v) return v;
  if (dane.interpoluje) nlopt_force_stop(dane.opt);
  return HUGE_VAL;
}

// The same, keeping the best point evaluated (for the checks, not timed).
inline double FunkcjaWlasnaZNajlepszym(unsigned n, const double* x, double* g, void* d) {
  DaneWlasne& dane = *static_cast<DaneWlasne*>(d);
  const double v = dane.funkcja(x);
  if (dane.najlepszy.empty() || v < dane.fNajlepszy) {
    if (v < dane.fNajlepszy) dane.fNajlepszy = v;
    dane.najlepszy.assign(x, x + n);
  }
  return FunkcjaWlasna(n, x, g, d);
}

inline WynikWlasny UruchomWlasny(const Przypadek& c, const metodynlopt::Algorytm& a,
                                 const metodynlopt::Parametry& p, bool zNajlepszym = false) {
  WynikWlasny w;
  metodynlopt::Optymalizator o(a, static_cast<int>(c.start.size()), p);
  DaneWlasne dane{c.skompilowana, o.Nlopt(), a.interpoluje, a.koniecPrzyNieskonczonej, 0, {},
                  HUGE_VAL};
  w.x = c.start;
  w.kod =
      o.Minimalizuj(zNajlepszym ? FunkcjaWlasnaZNajlepszym : FunkcjaWlasna, &dane, w.x.data(), w.f);
  w.obliczenia = dane.obliczenia;
  w.najlepszy = dane.najlepszy;
  w.fNajlepszy = dane.fNajlepszy;
  return w;
}

// Where NLopt ended on a point worse than the best it evaluated (a run
// kept with zNajlepszym), the program shows the best one instead.
inline bool NajlepszyZamiastNlopt(const WynikWlasny& w) {
  return w.kod > 0 && !w.najlepszy.empty() && w.fNajlepszy < w.f;
}
inline const std::vector<double>& PunktPokazany(const WynikWlasny& w) {
  return NajlepszyZamiastNlopt(w) ? w.najlepszy : w.x;
}

// The program's side: an owner that counts what it is told and asks to
// stop once the run has made `przerwijPo` evaluations (at its next look
// at the clock; 0: never).
struct Wlasciciel : WlascicielPrzebiegu {
  int bledy = 0;
  std::uint64_t obliczenia = 0;
  std::uint64_t przerwijPo = 0;
  void BladWykonania() override { ++bledy; }
  void Postep(const StanPrzebiegu& s) override { obliczenia = s.obliczenia; }
  bool Przerwac() override { return przerwijPo != 0 && obliczenia >= przerwijPo; }
};

// A problem compiled for a run of the program with no window (as the
// compute command compiles it), and one run of it.
struct Problem {
  Zmienne z;
  ObliczanieWyrazenia e;
  ZapisPrzebiegu zapis;
  StanPrzebiegu stan;
  Wlasciciel wlasciciel;
  szukanie::Punkt wynik;
  nlopt_result kod = NLOPT_FAILURE;
  bool najlepszy = false;  // the best point shown in place of NLopt's
  int blad;
  Problem(int n, const std::string& wzor) : z(n), blad(z.Parsuj(e, wzor)) {}
  szukanie::Koniec Uruchom(const metodynlopt::Algorytm& a, const std::vector<double>& start,
                           const metodynlopt::Parametry& p) {
    const ZrodloPrzebiegu zrodlo{&e, z.wartosci.data(), static_cast<int>(z.wartosci.size()),
                                 &zapis};
    return przebieg::Nlopt(stan, wlasciciel, zrodlo, a, start.data(), p, wynik, kod, &najlepszy);
  }
};

bool TeSameBity(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

}  // namespace przypadkinlopt
