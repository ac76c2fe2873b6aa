// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation speed of the expression evaluator, compared with muParser (when
// it is found) and with the same expressions compiled as C++ functions, which
// read the variables through the same pointer table and are called through a
// pointer the compiler cannot see through. Also the compile time of a long
// expression. The last line sums the figures up.
//
// The three ways of an expression run interleaved, a batch of evaluations of
// each in turn, each batch timed in the thread's CPU time (bench/Przeplot.h),
// and each way's fastest batch is its figure: the machine may be shared, and
// other work only ever adds time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/Przeplot.h"
#include "evaluator/ObliczanieWyrazenia.h"

#if MINIM_MUPARSER
#include <muParser.h>
#endif

namespace {

using Skompilowana = double (*)(const double* const* x);

#define X(i) (*x[(i)-1])

double F_sin(const double* const* x) { return std::sin(X(1)); }
double F_xcos(const double* const* x) { return X(1) * std::cos(X(1)); }
double F_sinabs(const double* const* x) { return -std::sin(std::fabs(X(1))) / std::fabs(X(1)); }
double F_x2sin(const double* const* x) { return X(1) * X(1) * std::sin(X(1)); }
double F_exp(const double* const* x) { return -std::exp(-(X(1) * X(1) + X(2) * X(2))); }
double F_expskala(const double* const* x) {
  const double a = 0.1 * X(1), b = 0.3 * X(2);
  return -std::exp(-(a * a + b * b));
}
double F_sinc(const double* const* x) {
  return -std::sin(std::sqrt(X(1) * X(1) + X(2) * X(2))) / std::sqrt(X(1) * X(1) + X(2) * X(2));
}
double F_parabola(const double* const* x) {
  const double d = X(1) - 3;
  return d * d;
}
double F_rosenbrock(const double* const* x) {
  const double a = X(2) - X(1) * X(1), b = 1 - X(1);
  return 100 * (a * a) + b * b;
}
double F_suma99(const double* const* x) {
  double d = X(1) - 1, s = d * d;
  for (int i = 2; i <= 99; ++i) {
    d = X(i) - i;
    s += d * d;
  }
  return s;
}

#undef X

struct Przypadek {
  const char* nazwa;
  std::string tekst;
  int n;
  Skompilowana f;
};

std::string Suma99() {
  std::string t;
  for (int i = 1; i <= 99; ++i) {
    if (i > 1) t += "+";
    t += "(x";
    t += std::to_string(i);
    t += "-";
    t += std::to_string(i);
    t += ")^2";
  }
  return t;
}

const std::vector<Przypadek>& Przypadki() {
  static const std::vector<Przypadek> p = {
      {"sin", "sin(x1)", 1, F_sin},
      {"xcos", "x1*cos(x1)", 1, F_xcos},
      {"sinabs", "-sin(abs(x1))/abs(x1)", 1, F_sinabs},
      {"x2sin", "x1^2*sin(x1)", 1, F_x2sin},
      {"exp", "-exp(-(x1^2+x2^2))", 2, F_exp},
      {"expskala", "-exp(-((0.1*x1)^2+(0.3*x2)^2))", 2, F_expskala},
      {"sinc", "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)", 2, F_sinc},
      {"parabola", "(x1-3)^2", 1, F_parabola},
      {"rosenbrock", "100*(x2-x1^2)^2+(1-x1)^2", 2, F_rosenbrock},
      {"suma99", Suma99(), 99, F_suma99},
  };
  return p;
}

// Variables x1 ... x99 with values that change a little between calls, so
// that no run sees a constant.
struct Zmienne {
  Zmienne() {
    for (int i = 0; i < 99; ++i) {
      nazwyTeksty.push_back("x");
      nazwyTeksty.back() += std::to_string(i + 1);
      wartosci.push_back(0.3 + 0.01 * i);
    }
    for (int i = 0; i < 99; ++i) {
      nazwy.push_back(nazwyTeksty[i].c_str());
      wskazniki.push_back(&wartosci[i]);
    }
  }
  void Zmien() {
    wartosci[0] = wartosci[0] < 2.0 ? wartosci[0] + 1e-3 : 0.3;
    wartosci[1] = wartosci[1] < 2.0 ? wartosci[1] + 1e-3 : 0.3;
  }
  std::vector<std::string> nazwyTeksty;
  std::vector<double> wartosci;
  std::vector<const char*> nazwy;
  std::vector<const double*> wskazniki;
};

// Evaluations in one timed batch: enough that the clock's own cost is lost
// in them.
constexpr int kPartia = 2000;

przeplot::Najlepsze najlepsze;  // expression/way -> its fastest batch, ns

// The ways of one expression, interleaved: the evaluator, the compiled
// function and muParser, each on its own copy of the moving point.
void Wyrazenie(benchmark::State& st, const Przypadek* p) {
  Zmienne ze, zs;
  ObliczanieWyrazenia e;
  if (e.Parsuj(p->n, ze.nazwy.data(), ze.wskazniki.data(), p->tekst.c_str()) != 0) {
    st.SkipWithError(e.komunikatBledu);
    return;
  }
  Skompilowana volatile f = p->f;
  const double* const* x = zs.wskazniki.data();
  std::vector<przeplot::Sposob> sposoby = {
      {"ewaluator",
       [&] {
         for (int i = 0; i < kPartia; ++i) {
           ze.Zmien();
           benchmark::DoNotOptimize(e.WartoscWyrazenia());
           benchmark::ClobberMemory();
         }
       }},
      {"skompilowane",
       [&] {
         for (int i = 0; i < kPartia; ++i) {
           zs.Zmien();
           benchmark::DoNotOptimize(f(x));
           benchmark::ClobberMemory();
         }
       }},
  };
#if MINIM_MUPARSER
  Zmienne zm;
  mu::Parser m;
  bool jestMu = true;
  try {
    for (int i = 0; i < p->n; ++i) m.DefineVar(zm.nazwyTeksty[i], &zm.wartosci[i]);
    m.SetExpr(p->tekst);
    m.Eval();
  } catch (const mu::Parser::exception_type&) {
    jestMu = false;
  }
  if (jestMu)
    sposoby.push_back({"muparser", [&] {
                         for (int i = 0; i < kPartia; ++i) {
                           zm.Zmien();
                           benchmark::DoNotOptimize(m.Eval());
                           benchmark::ClobberMemory();
                         }
                       }});
#endif
  przeplot::Uruchom(st, p->nazwa, sposoby, najlepsze);
}

void ParsujSume99(benchmark::State& st) {
  Zmienne z;
  ObliczanieWyrazenia e;
  const std::string t = Suma99();
  const std::vector<przeplot::Sposob> sposoby = {
      {"Parsuj", [&] {
         benchmark::DoNotOptimize(e.Parsuj(99, z.nazwy.data(), z.wskazniki.data(), t.c_str()));
       }}};
  przeplot::Uruchom(st, "suma99", sposoby, najlepsze);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Przypadek& p : Przypadki())
    benchmark::RegisterBenchmark(p.nazwa, Wyrazenie, &p)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Parsuj_suma99", ParsujSume99)->Unit(benchmark::kMicrosecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Nanoseconds per evaluation, from the fastest batch.
  std::map<std::string, double> czasy;
  for (const auto& [nazwa, t] : najlepsze) czasy[nazwa] = t / kPartia;

  // A table of the times (ns) and geometric means over the expressions that
  // ran in every variant.
  double logDoSkompilowanych = 0.0, logMuParsera = 0.0, najwolniej = 0.0;
  int ile = 0, ileMu = 0;
  std::printf("\n%-12s %10s %10s %10s %9s %9s\n", "expression", "ours", "compiled", "muParser",
              "/compiled", "muP/ours");
  for (const Przypadek& p : Przypadki()) {
    const std::string n = p.nazwa;
    const auto e = czasy.find(n + "/ewaluator");
    const auto s = czasy.find(n + "/skompilowane");
    if (e == czasy.end() || s == czasy.end()) continue;
    const auto mu = czasy.find(n + "/muparser");
    const bool jestMu = mu != czasy.end();
    std::printf("%-12s %10.2f %10.2f %10.2f %9.2f %9.2f\n", p.nazwa, e->second, s->second,
                jestMu ? mu->second : 0.0, e->second / s->second,
                jestMu ? mu->second / e->second : 0.0);
    const double r = e->second / s->second;
    logDoSkompilowanych += std::log(r);
    najwolniej = std::max(najwolniej, r);
    ++ile;
    if (jestMu) {
      logMuParsera += std::log(mu->second / e->second);
      ++ileMu;
    }
  }
  if (const auto t = najlepsze.find("suma99/Parsuj"); t != najlepsze.end())
    std::printf("Parsuj of the 99-variable sum: %.1f us\n", t->second / 1e3);
  if (ile == 0) return 0;
  std::printf("evaluator: geomean %.2f of compiled, ", std::exp(logDoSkompilowanych / ile));
  if (ileMu > 0)
    std::printf("%.2f times faster than muParser, ", std::exp(logMuParsera / ileMu));
  else
    std::printf("n/a times faster than muParser, ");
  std::printf("slowest %.2f of compiled\n", najwolniej);
  return 0;
}
