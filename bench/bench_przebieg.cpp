// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the course of a search costs: each case's search run through
// the one search core (methods/Szukanie.h) over the program's evaluator,
// once with hooks that do nothing and once with the hooks of the program's
// runs, which put every accepted point into a ZapisPrzebiegu exactly as a
// run of the program does. The last line sums it up:
//   recording: at most X.XX% of a search (CASE)
// The cases are those of bench_szukanie, and a walk of Gauss-Seidel that
// accepts every second point it evaluates (300,001 rows, thinned once):
// the most rows per evaluation a search can give.
//
// The two ways of a case run interleaved, one run of each in turn, each
// timed in the thread's CPU time (bench/Przeplot.h), and each way's fastest
// run is its figure: the machine may be shared, and other work only ever
// adds time. Each case runs seven repetitions unless told otherwise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/Przeplot.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"

namespace {

std::string Suma(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s.append("+");
    s.append("(x").append(std::to_string(i)).append("-").append(std::to_string(i)).append(")^2");
  }
  return s;
}

struct Przypadek {
  const char* nazwa;
  bool hooke;
  std::string wyrazenie;
  std::vector<double> start;
  double tau;  // Hooke-Jeeves: beta 0.5 and epsilon 1e-11, the window's defaults
};

std::vector<Przypadek> Przypadki() {
  const std::string rosenbrock = "100*(x2-x1^2)^2+(1-x1)^2";
  return {
      {"HJ_Rosenbrock", true, rosenbrock, {-1.2, 1}, 0.0001},
      {"HJ_Sum10", true, Suma(10), std::vector<double>(10), 0.0001},
      {"HJ_Sum99", true, Suma(99), std::vector<double>(99), 0.0001},
      {"GS_Rosenbrock", false, rosenbrock, {-1.2, 1}, 0.001},
      {"GS_Walk", false, "(x1-300000)^2", {0}, 1},
  };
}

// The function compiled over a table of n values, which is the core's point.
struct Funkcja {
  explicit Funkcja(const Przypadek& p) : tabela(p.start.size()) {
    KompilujFunkcje(parser, static_cast<int>(tabela.size()), tabela.data(), p.wyrazenie);
  }
  ObliczanieWyrazenia parser;
  std::vector<double> tabela;
};

// The core's target with hooks that do nothing.
struct Cel : szukanie::BezZapisu, szukanie::WTabeli<Cel> {
  ObliczanieWyrazenia& parser;
  double* tabela;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela; }
  double Wartosc() {
    ++obliczenia;
    return parser.WartoscWyrazenia();
  }
  bool Przerwano() const { return false; }
};

// The same with the hooks of the program's runs.
struct CelZZapisem : Cel {
  ZapisPrzebiegu* zapis;
  void Start(const double* x, double f, double krok) { zapis->Dodaj(obliczenia, f, krok, x); }
  void NowaBaza(const double* x, double f, double krok) { zapis->Dodaj(obliczenia, f, krok, x); }
  void KrotszyKrok(const double* x, double f, double krok) { zapis->Dodaj(obliczenia, f, krok, x); }
  void Ruch(const double* x, double f, double krok) { zapis->Dodaj(obliczenia, f, krok, x); }
};

std::map<std::string, std::uint64_t> obliczen;  // benchmark -> evaluations of its search

template <class C>
void Szukaj(C& cel, const Przypadek& p) {
  const std::size_t n = p.start.size();
  cel.obliczenia = 0;
  if (p.hooke) {
    double tau = p.tau;
    szukanie::Punkt wynik;
    szukanie::HookeJeeves(cel, n, p.start.data(), tau, 0.5, 1e-11, wynik);
    benchmark::DoNotOptimize(wynik.data());
  } else {
    std::copy(p.start.begin(), p.start.end(), cel.Punkt());
    szukanie::GaussSeidel(cel, n, p.tau);
  }
}

przeplot::Najlepsze najlepsze;  // case/way -> its fastest run, ns

// Both ways of one case, interleaved.
void Przypadek1(benchmark::State& stan, const Przypadek& p) {
  Funkcja f(p);
  Cel bez{{}, {}, f.parser, f.tabela.data()};
  ZapisPrzebiegu zapis;
  CelZZapisem z{{{}, {}, f.parser, f.tabela.data()}, &zapis};
  std::size_t wiersze = 0;
  const std::vector<przeplot::Sposob> sposoby = {
      {"hooks_empty", [&] { Szukaj(bez, p); }},
      {"recording",
       [&] {
         // As each run of the program starts a new course.
         zapis.Zacznij(static_cast<int>(p.start.size()), p.hooke);
         Szukaj(z, p);
         wiersze = zapis.Wszystkie();
       }},
  };
  przeplot::Uruchom(stan, p.nazwa, sposoby, najlepsze);
  obliczen[std::string(p.nazwa) + "/hooks_empty"] = bez.obliczenia;
  obliczen[std::string(p.nazwa) + "/recording"] = z.obliczenia;
  stan.counters["evals"] = static_cast<double>(bez.obliczenia);
  stan.counters["rows"] = static_cast<double>(wiersze);
}

}  // namespace

int main(int argc, char** argv) {
  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 7);
  argc = argumenty.Argc();
  argv = argumenty.Argv();

  const std::vector<Przypadek> przypadki = Przypadki();
  for (const Przypadek& p : przypadki)
    benchmark::RegisterBenchmark(p.nazwa, [&p](benchmark::State& s) {
      Przypadek1(s, p);
    })->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  bool rozne = false;
  double najwiecej = -1e300;
  std::string gdzie;
  std::printf("recording, per case:");
  for (const Przypadek& p : przypadki) {
    const std::string bez = std::string(p.nazwa) + "/hooks_empty";
    const std::string z = std::string(p.nazwa) + "/recording";
    if (obliczen.count(bez) && obliczen.count(z) && obliczen[bez] != obliczen[z]) rozne = true;
    if (!najlepsze.count(bez) || !najlepsze.count(z)) continue;
    const double koszt = 100.0 * (najlepsze[z] / najlepsze[bez] - 1.0);
    std::printf(" %s %.2f%%;", p.nazwa, koszt);
    if (koszt > najwiecej) {
      najwiecej = koszt;
      gdzie = p.nazwa;
    }
  }
  std::printf("\n");
  if (!gdzie.empty())
    std::printf("recording: at most %.2f%% of a search (%s)\n", najwiecej, gdzie.c_str());
  if (rozne) std::printf("DIFFERENT: a search made other evaluations with its course kept\n");
  benchmark::Shutdown();
  return rozne ? 1 : 0;
}
