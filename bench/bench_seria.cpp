// SPDX-License-Identifier: GPL-3.0-or-later
// The series of runs (methods/Seria.h) on Himmelblau's 201 x 201 grid with
// Hooke-Jeeves tau = 0.5, beta = 0.5, epsilon = 1e-9 and a limit of 10^4
// evaluations a run (323 of its starts never end by themselves: at the
// series' default of 10^6 they would be nearly all of the time), interleaved:
//  - CPU time: the series on one worker thread against the same runs' loops
//    alone (the row's run from each start over one compiled function, with
//    nothing of the series around it); the series may cost at most 1.10 x
//    the loops. Both in the process's CPU time, as the series' worker is a
//    thread of its own (the waiting thread sleeps in its join);
//  - wall time on 1, 2, 4 and 8 threads: on T threads at most 1.25 x the
//    one-thread time / T, on a quiet machine (the load is printed).
// The runs' evaluations are checked to be the same both ways.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Przeplot.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Seria.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"

namespace {

std::int64_t CzasProcesu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::int64_t Zegar() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr std::uint64_t kLimit = 10000;

ProblemSerii Himmelblau() {
  ProblemSerii p;
  p.n = 2;
  p.funkcja = "(x1^2+x2-11)^2+(x1+x2^2-7)^2";
  p.start = {0, 0};
  p.znaneMinima = {{{3, 2}, 0},
                   {{-2.8051180869527449, 3.1313125182505730}, 0},
                   {{-3.7793102533777469, -3.2831859912861694}, 0},
                   {{3.5844283403304917, -1.8481265269644036}, 0}};
  return p;
}

PlanSerii Plan() {
  PlanSerii plan;
  plan.starty.siatka = {201, 201};
  plan.metody = {{"Hooke-Jeeves", {{0.5}, {0.5}, {1e-9}}}};
  // Some starts of this grid never end by themselves: the search goes on
  // with f falling by an ulp at a time (the cost line's stall) up to the
  // limit.
  plan.limit = kLimit;
  return plan;
}

struct Owner : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

std::uint64_t obliczeniaSerii = 0, obliczeniaPetli = 0;
przeplot::Najlepsze najlepsze;

std::uint64_t Seria_(int watki) {
  Seria s(Himmelblau(), Plan());
  s.Uruchom(watki);
  s.Czekaj();
  std::uint64_t suma = 0;
  for (const WynikUruchomienia& w : s.Wyniki()) suma += w.koszt.obliczenia;
  return suma;
}

// The runs alone: the row's run from each start of the grid, one after
// another over one compiled function, course and incremental evaluation.
std::uint64_t Petle() {
  const ProblemSerii p = Himmelblau();
  const PlanSerii plan = Plan();
  const UkladSerii u(p, plan);
  std::vector<double> tabela(2), start(2);
  const char* nazwy[] = {"x1", "x2"};
  const double* wsk[] = {&tabela[0], &tabela[1]};
  ObliczanieWyrazenia parser;
  parser.Parsuj(2, nazwy, wsk, p.funkcja.data(), p.funkcja.size());
  ObliczaniePrzyrostowe przyrostowe;
  ZapisPrzebiegu zapis;
  Owner owner;
  const OpisMetody& opis = TabelaMetod().at(0);
  const std::vector<double> parametry{0.5, 0.5, 1e-9};
  std::uint64_t suma = 0;
  for (std::uint64_t s = 0; s < u.Starty(); ++s) {
    u.Start(s, start);
    tabela = start;
    StanPrzebiegu stan;
    stan.limit = u.Limit();
    double krok = 0;
    const ZrodloPrzebiegu z{&parser, tabela.data(), 2, &zapis};
    suma += UruchomMetode(opis, stan, owner, z, &przyrostowe, start.data(), parametry, krok)
                .koszt.obliczenia;
  }
  return suma;
}

void Zapamietaj(benchmark::State& stan, const std::string& klucz, double ns) {
  auto it = najlepsze.find(klucz);
  najlepsze[klucz] = it == najlepsze.end() ? ns : std::min(it->second, ns);
  stan.counters[klucz + "_ms"] = ns / 1e6;
}

void CzasCpu(benchmark::State& stan) {
  double seria = 1e300, petle = 1e300;
  for (auto _ : stan) {
    std::int64_t t = CzasProcesu();
    obliczeniaSerii = Seria_(1);
    seria = std::min(seria, double(CzasProcesu() - t));
    t = CzasProcesu();
    obliczeniaPetli = Petle();
    petle = std::min(petle, double(CzasProcesu() - t));
  }
  Zapamietaj(stan, "cpu/series", seria);
  Zapamietaj(stan, "cpu/loops", petle);
}

const int kWatki[] = {1, 2, 4, 8};

void CzasScienny(benchmark::State& stan) {
  double t[4] = {1e300, 1e300, 1e300, 1e300};
  for (auto _ : stan)
    for (int i = 0; i < 4; ++i) {
      const std::int64_t od = Zegar();
      benchmark::DoNotOptimize(Seria_(kWatki[i]));
      t[i] = std::min(t[i], double(Zegar() - od));
    }
  for (int i = 0; i < 4; ++i) Zapamietaj(stan, "wall/T" + std::to_string(kWatki[i]), t[i]);
}

std::string Obciazenie() {
  std::ifstream f("/proc/loadavg");
  std::string s;
  std::getline(f, s);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 3);
  argc = argumenty.Argc();
  argv = argumenty.Argv();
  benchmark::RegisterBenchmark("series/cpu: 1 thread vs the runs alone", CzasCpu)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("series/wall: 1, 2, 4, 8 threads", CzasScienny)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::Initialize(&argc, argv);
  const std::string przed = Obciazenie();
  benchmark::RunSpecifiedBenchmarks();
  const std::string po = Obciazenie();
  int kod = 0;
  if (obliczeniaSerii != obliczeniaPetli) {
    std::printf("the series made %llu evaluations, the runs alone %llu\n",
                static_cast<unsigned long long>(obliczeniaSerii),
                static_cast<unsigned long long>(obliczeniaPetli));
    kod = 1;
  }
  const double seria = najlepsze["cpu/series"], petle = najlepsze["cpu/loops"];
  std::printf("series of 40401 runs, %llu evaluations; load before %s, after %s\n",
              static_cast<unsigned long long>(obliczeniaSerii), przed.c_str(), po.c_str());
  std::printf(
      "cpu: series on 1 thread %.1f ms, the runs' loops alone %.1f ms: %.3f (at most 1.10)\n",
      seria / 1e6, petle / 1e6, seria / petle);
  const double jeden = najlepsze["wall/T1"];
  for (int t : kWatki) {
    const double w = najlepsze["wall/T" + std::to_string(t)];
    std::printf("wall: %d thread%s %.1f ms = %.3f x (1 thread / %d) (at most 1.25)\n", t,
                t == 1 ? "" : "s", w / 1e6, w / (jeden / t), t);
  }
  return kod;
}
