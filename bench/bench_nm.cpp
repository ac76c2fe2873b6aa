// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Nelder-Mead (methods/metody/NelderMead.h) beside NLopt's, on
// the problems of tests/wspolne/PrzypadkiNlopt.h, both run as the program
// runs them (over its evaluator, counted, the course kept) and with the same
// ends: tol. x and tol. f of 1e-4 and at most 200·n evaluations (NLopt's
// initial step is the program's default for its methods, the problems'
// scale, 0.5; the own method's simplex is SciPy's). Two ways in turn, A, B,
// A, B …, each timed in the thread's CPU time, until each has had a third
// of a second (at least three runs). Each line gives for each way the
// evaluations, the CPU time of one run and the value at the end.
//
// With --benchmark_min_time=... (as the sanitizer build runs every
// benchmark) each case runs once each way, untimed.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "methods/Przebieg.h"
#include "methods/metody/MetodyNlopt.h"
#include "methods/metody/NelderMead.h"
#include "tests/wspolne/PrzypadkiNlopt.h"
#include "tests/wspolne/Zmienne.h"

using namespace przypadkinlopt;

namespace {

double CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The value of the compiled function at a point.
double Wartosc(const Przypadek& c, const std::vector<double>& x) {
  return c.skompilowana(x.data());
}

}  // namespace

int main(int argc, char** argv) {
  bool raz = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) raz = true;
  std::printf("%-12s %8s %10s %14s   %8s %10s %14s\n", "case", "own_ev", "own_ms", "own_f",
              "nlopt_ev", "nlopt_ms", "nlopt_f");
  for (const Przypadek& c : Przypadki()) {
    const int n = int(c.start.size());
    metodynlopt::Parametry pn;
    pn.krok = 0.5;
    pn.tolX = 1e-4;
    pn.tolF = 1e-4;
    pn.limit = std::uint32_t(200 * n);
    const neldermead::Parametry pw;
    Problem nlopt(n, c.wyrazenie);
    Problem wlasny(n, c.wyrazenie);
    if (nlopt.blad != 0 || wlasny.blad != 0) std::abort();
    const ZrodloPrzebiegu zrodlo{&wlasny.e, wlasny.z.wartosci.data(), n, &wlasny.zapis};
    neldermead::Stan s;
    szukanie::Punkt wynik;
    double czasWlasny = 0.0, czasNlopt = 0.0;
    int przebiegi = 0;
    do {
      double t = CzasWatku();
      przebieg::NelderMead(wlasny.stan, wlasny.wlasciciel, zrodlo, c.start.data(), pw, wynik, s);
      czasWlasny += CzasWatku() - t;
      t = CzasWatku();
      nlopt.Uruchom(metodynlopt::AlgorytmONazwie("Nelder-Mead"), c.start, pn);
      czasNlopt += CzasWatku() - t;
      ++przebiegi;
    } while (!raz && (przebiegi < 3 || std::min(czasWlasny, czasNlopt) < 0.33));
    std::printf("%-12s %8llu %10.3f %14.6g   %8llu %10.3f %14.6g\n", c.nazwa,
                static_cast<unsigned long long>(wlasny.stan.obliczenia),
                1e3 * czasWlasny / przebiegi, Wartosc(c, wynik),
                static_cast<unsigned long long>(nlopt.stan.obliczenia), 1e3 * czasNlopt / przebiegi,
                Wartosc(c, nlopt.wynik));
  }
  return 0;
}
