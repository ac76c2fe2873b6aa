// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation speed of the expression evaluator, compared with muParser (when
// it is found) and with the same expressions compiled as C++ functions, which
// read the variables through the same pointer table and are called through a
// pointer the compiler cannot see through. Also the compile time of a long
// expression. The last line sums the figures up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

void Ewaluator(benchmark::State& st, const Przypadek* p) {
  Zmienne z;
  ObliczanieWyrazenia e;
  if (e.Parsuj(p->n, z.nazwy.data(), z.wskazniki.data(), p->tekst.c_str()) != 0) {
    st.SkipWithError(e.komunikatBledu);
    return;
  }
  for (auto _ : st) {
    z.Zmien();
    benchmark::DoNotOptimize(e.WartoscWyrazenia());
    benchmark::ClobberMemory();
  }
}

void Skompilowane(benchmark::State& st, const Przypadek* p) {
  Zmienne z;
  Skompilowana volatile f = p->f;
  const double* const* x = z.wskazniki.data();
  for (auto _ : st) {
    z.Zmien();
    benchmark::DoNotOptimize(f(x));
    benchmark::ClobberMemory();
  }
}

#if MINIM_MUPARSER
void MuParser(benchmark::State& st, const Przypadek* p) {
  Zmienne z;
  mu::Parser m;
  try {
    for (int i = 0; i < p->n; ++i) m.DefineVar(z.nazwyTeksty[i], &z.wartosci[i]);
    m.SetExpr(p->tekst);
    m.Eval();
  } catch (const mu::Parser::exception_type& w) {
    st.SkipWithError(w.GetMsg().c_str());
    return;
  }
  for (auto _ : st) {
    z.Zmien();
    benchmark::DoNotOptimize(m.Eval());
    benchmark::ClobberMemory();
  }
}
#endif

void ParsujSume99(benchmark::State& st) {
  Zmienne z;
  ObliczanieWyrazenia e;
  const std::string t = Suma99();
  for (auto _ : st)
    benchmark::DoNotOptimize(e.Parsuj(99, z.nazwy.data(), z.wskazniki.data(), t.c_str()));
}

// Keeps the time per iteration of every benchmark while printing as usual:
// the median aggregate when repetitions are asked for (the machine may be
// shared and noisy), else the mean of the runs.
class Zbieracz : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> czasy;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string nazwa = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        srednie[nazwa] = r.GetAdjustedRealTime();
      } else if (r.run_type == Run::RT_Iteration) {
        suma[nazwa] += r.GetAdjustedRealTime();
        ++ile[nazwa];
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Zbierz() {
    for (const auto& [nazwa, s] : suma) czasy[nazwa] = s / ile[nazwa];
    for (const auto& [nazwa, t] : srednie) czasy[nazwa] = t;
  }

 private:
  std::map<std::string, double> srednie, suma;
  std::map<std::string, int> ile;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Przypadek& p : Przypadki()) {
    benchmark::RegisterBenchmark((std::string("ewaluator/") + p.nazwa).c_str(), Ewaluator, &p)
        ->Unit(benchmark::kNanosecond);
#if MINIM_MUPARSER
    benchmark::RegisterBenchmark((std::string("muparser/") + p.nazwa).c_str(), MuParser, &p)
        ->Unit(benchmark::kNanosecond);
#endif
    benchmark::RegisterBenchmark((std::string("skompilowane/") + p.nazwa).c_str(), Skompilowane, &p)
        ->Unit(benchmark::kNanosecond);
  }
  benchmark::RegisterBenchmark("ewaluator/Parsuj_suma99", ParsujSume99)
      ->Unit(benchmark::kMicrosecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Zbieracz zbieracz;
  benchmark::RunSpecifiedBenchmarks(&zbieracz);
  benchmark::Shutdown();
  zbieracz.Zbierz();

  // A table of the times (ns) and geometric means over the expressions that
  // ran in every variant.
  double logDoSkompilowanych = 0.0, logMuParsera = 0.0, najwolniej = 0.0;
  int ile = 0, ileMu = 0;
  std::printf("\n%-12s %10s %10s %10s %9s %9s\n", "expression", "ours", "compiled", "muParser",
              "/compiled", "muP/ours");
  for (const Przypadek& p : Przypadki()) {
    const auto e = zbieracz.czasy.find(std::string("ewaluator/") + p.nazwa);
    const auto s = zbieracz.czasy.find(std::string("skompilowane/") + p.nazwa);
    if (e == zbieracz.czasy.end() || s == zbieracz.czasy.end()) continue;
    const auto mu = zbieracz.czasy.find(std::string("muparser/") + p.nazwa);
    const bool jestMu = mu != zbieracz.czasy.end();
    std::printf("%-12s %10.2f %10.2f %10.2f %9.2f %9.2f\n", p.nazwa, e->second, s->second,
                jestMu ? mu->second : 0.0, e->second / s->second,
                jestMu ? mu->second / e->second : 0.0);
    const double r = e->second / s->second;
    logDoSkompilowanych += std::log(r);
    najwolniej = std::max(najwolniej, r);
    ++ile;
    const auto m = zbieracz.czasy.find(std::string("muparser/") + p.nazwa);
    if (m != zbieracz.czasy.end()) {
      logMuParsera += std::log(m->second / e->second);
      ++ileMu;
    }
  }
  if (const auto t = zbieracz.czasy.find("ewaluator/Parsuj_suma99"); t != zbieracz.czasy.end())
    std::printf("Parsuj of the 99-variable sum: %.1f us\n", t->second);
  if (ile == 0) return 0;
  std::printf("evaluator: geomean %.2f of compiled, ", std::exp(logDoSkompilowanych / ile));
  if (ileMu > 0)
    std::printf("%.2f times faster than muParser, ", std::exp(logMuParsera / ileMu));
  else
    std::printf("n/a times faster than muParser, ");
  std::printf("slowest %.2f of compiled\n", najwolniej);
  return 0;
}
