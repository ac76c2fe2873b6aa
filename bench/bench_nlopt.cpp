// SPDX-License-Identifier: GPL-3.0-or-later
// The NLopt methods: what the program's whole job costs beside NLopt alone.
// For each of the five methods on each problem (tests/wspolne/PrzypadkiNlopt.h,
// and here the chained Rosenbrock function of 10 and 99 variables from 0)
// two ways run in turn, A, B, A, B …, each timed in the thread's CPU time (the
// machine may be shared):
//   program  the program's run (methods/metody/MetodyNlopt.h): every point NLopt
//            asks for copied into the value table and evaluated by the
//            program's evaluator (machine code), counted, the best value and
//            the course kept, the owner asked at every look at the clock;
//   nlopt    NLopt over the same function compiled in C++, called through a
//            pointer the compiler cannot see through, with the same settings.
// Both must make the same evaluations and end on the same point, bit for bit;
// a difference fails the benchmark (exit status 1). Each line gives the
// evaluations, the CPU time of one run each way and program/nlopt, which
// should be at most 1.20. The last lines say how many evaluations each
// method needed to come within 1e-6 (in every coordinate) of the minimiser
// of the 99-variable sum, and the best of them, which should be at most
// 20,000.
//
// With --benchmark_min_time=... (as the sanitizer build runs every
// benchmark) each case runs once each way, untimed: a test of what is
// measured.

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "methods/Przebieg.h"
#include "methods/metody/MetodyNlopt.h"
#include "tests/wspolne/PrzypadkiNlopt.h"
#include "tests/wspolne/Zmienne.h"

using namespace przypadkinlopt;

namespace {

double CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// 100*(x2 - x1^2)^2 + (1 - x1)^2 + ... + 100*(xN - xN-1^2)^2 + (1 - xN-1)^2,
// in the order of the expression's ops.
template <int N>
[[gnu::noinline]] double LancuchRosenbrocka(const double* x) {
  double s = 0;
  for (int i = 0; i + 1 < N; ++i) {
    const double a = x[i + 1] - x[i] * x[i];
    const double b = 1 - x[i];
    s = i == 0 ? 100 * (a * a) : s + 100 * (a * a);
    s = s + b * b;
  }
  return s;
}

std::string LancuchRosenbrocka(int n) {
  std::string s;
  for (int i = 1; i < n; ++i) {
    char wyraz[64];
    std::snprintf(wyraz, sizeof wyraz, "%s100*(x%d-x%d^2)^2+(1-x%d)^2", i > 1 ? "+" : "", i + 1, i,
                  i);
    s.append(wyraz);
  }
  return s;
}

// Evaluations up to the first new best point within 1e-6 of the minimiser
// in every coordinate (0: none).
std::uint64_t DoMinimum(const ZapisPrzebiegu& z, const std::vector<double>& minimum) {
  for (std::size_t i = 0; i < z.Wiersze(); ++i) {
    bool blisko = true;
    for (std::size_t j = 0; j < minimum.size(); ++j)
      blisko = blisko && std::fabs(z.X(i)[j] - minimum[j]) <= 1e-6;
    if (blisko) return z.Obliczenia(i);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool raz = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) raz = true;
  bool rozne = false;
  double najgorszy = 0.0;
  std::string najlepszaMetoda;
  std::uint64_t najmniejDoMinimum = 0;
  std::printf("%-22s %9s %12s %12s %8s  %s\n", "case", "evals", "program_ms", "nlopt_ms", "ratio",
              "end");
  std::vector<Przypadek> przypadki = Przypadki();
  przypadki.push_back({"ChainRosenbrock10", LancuchRosenbrocka(10), LancuchRosenbrocka<10>,
                       std::vector<double>(10), std::vector<double>(10, 1.0)});
  przypadki.push_back({"ChainRosenbrock99", LancuchRosenbrocka(99), LancuchRosenbrocka<99>,
                       std::vector<double>(99), std::vector<double>(99, 1.0)});
  for (const Przypadek& c : przypadki) {
    for (const metodynlopt::Algorytm& m : metodynlopt::Algorytmy()) {
      const metodynlopt::Parametry p = ParametryPrzypadku(c, m);
      Problem program(int(c.start.size()), c.wyrazenie);
      if (program.blad != 0) std::abort();
      WynikWlasny wlasny;
      // The point the program shows: NLopt's, or the best one evaluated
      // where NLopt's is worse (kept in a run of its own, not timed).
      const WynikWlasny oczekiwany = UruchomWlasny(c, m, p, true);
      double czasProgramu = 0.0, czasNlopt = 0.0;
      int przebiegi = 0;
      // A, B, A, B … until each way has had a third of a second, at least
      // three runs each.
      do {
        double t = CzasWatku();
        program.Uruchom(m, c.start, p);
        czasProgramu += CzasWatku() - t;
        t = CzasWatku();
        wlasny = UruchomWlasny(c, m, p);
        czasNlopt += CzasWatku() - t;
        ++przebiegi;
        if (program.stan.obliczenia != wlasny.obliczenia || program.kod != wlasny.kod ||
            !TeSameBity(program.wynik, PunktPokazany(oczekiwany))) {
          std::printf("%s %s: the program's run differs from NLopt's own\n", m.nazwa, c.nazwa);
          rozne = true;
          break;
        }
      } while (!raz && (przebiegi < 3 || std::min(czasProgramu, czasNlopt) < 0.33));
      const double iloraz = czasProgramu / czasNlopt;
      if (!raz) najgorszy = std::max(najgorszy, iloraz);
      std::printf(
          "%-22s %9llu %12.3f %12.3f %8.3f  %s\n", (std::string(m.nazwa) + "/" + c.nazwa).c_str(),
          static_cast<unsigned long long>(wlasny.obliczenia), 1e3 * czasProgramu / przebiegi,
          1e3 * czasNlopt / przebiegi, iloraz, metodynlopt::TekstKodu(wlasny.kod));
      if (std::strcmp(c.nazwa, "Sum99") == 0) {
        const std::uint64_t d = DoMinimum(program.zapis, c.minimum);
        std::printf("  within 1e-6 of the minimiser after: %s evaluations\n",
                    d == 0 ? "never" : std::to_string(d).c_str());
        if (d != 0 && (najmniejDoMinimum == 0 || d < najmniejDoMinimum)) {
          najmniejDoMinimum = d;
          najlepszaMetoda = m.nazwa;
        }
      }
    }
  }
  if (!raz) std::printf("worst program/nlopt: %.3f (at most 1.20)\n", najgorszy);
  std::printf("best on Sum99: %s within 1e-6 after %llu evaluations (at most 20000)\n",
              najlepszaMetoda.c_str(), static_cast<unsigned long long>(najmniejDoMinimum));
  return rozne ? 1 : 0;
}
