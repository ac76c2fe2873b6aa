// Whole searches, each three ways: the program's own search (the main window
// driven offscreen, as a user runs it); the same algorithm over the function
// written in C++ and compiled (the limit); and the same algorithm over
// muParser. Ends with one summary line:
//   search: geomean X.XX of compiled, Y.YY times faster than muParser
// A second part measures what the progress bookkeeping of a long run costs
// one evaluation.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "methods/MetodaMinim.h"
#include "plot/TForm2.h"

#ifdef MINIM_MUPARSER
#include <muParser.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// The two algorithms once more, over any function of a point, step by step
// as the program runs them, so that the evaluations are the same in number.

using Funkcja = std::function<double(const double*)>;

struct Licznik {
  const Funkcja& f;
  long long ile = 0;
  double operator()(const double* x) {
    ++ile;
    return f(x);
  }
};

long long HookeJeeves(const Funkcja& funkcja, std::vector<double> start, double tau, double beta,
                      double epsilon) {
  Licznik f{funkcja};
  const std::size_t n = start.size();
  std::vector<double> P((n + 1) * n), staraBaza(start), nowaBaza(n);
  std::copy(start.begin(), start.end(), P.begin());
  bool pierwsza = true;
  for (;;) {
    double biezaca = f(P.data());
    for (std::size_t j = 1; j <= n; ++j) {
      double* w = &P[j * n];
      const double* p = &P[(j - 1) * n];
      for (std::size_t i = 0; i < n; ++i) w[i] = p[i] + (i == j - 1 ? tau : 0.0 * tau);
      double v = f(w);
      if (v < biezaca) {
        biezaca = v;
        continue;
      }
      const double dwaTau = 2 * tau;
      for (std::size_t i = 0; i < n; ++i) w[i] = w[i] - (i == j - 1 ? dwaTau : 0.0 * dwaTau);
      v = f(w);
      if (v < biezaca) {
        biezaca = v;
        continue;
      }
      std::copy(p, p + n, w);
    }
    const double fN = f(&P[n * n]);
    const double fB = f(staraBaza.data());
    if (fN < fB) {
      std::copy(&P[n * n], &P[n * n] + n, nowaBaza.begin());
      for (std::size_t i = 0; i < n; ++i) P[i] = 2.0 * nowaBaza[i] - staraBaza[i];
      staraBaza = nowaBaza;
      pierwsza = false;
      continue;
    }
    if (pierwsza) return f.ile;
    std::copy(staraBaza.begin(), staraBaza.end(), P.begin());
    tau = beta * tau;
    bool przesuwa = false;
    for (double x : staraBaza) przesuwa = przesuwa || x + tau != x;
    if (tau >= epsilon && przesuwa) continue;
    f(staraBaza.data());  // the report evaluates the final point once more
    return f.ile;
  }
}

long long GaussSeidel(const Funkcja& funkcja, std::vector<double> x, double tau) {
  Licznik f{funkcja};
  for (;;) {
    const double fb = f(x.data());
    bool ruch = false;
    for (std::size_t i = 0; i < x.size() && !ruch; ++i) {
      x[i] = x[i] + tau;
      if (f(x.data()) < fb) {
        ruch = true;
        break;
      }
      x[i] = x[i] - 2 * tau;
      if (f(x.data()) < fb) {
        ruch = true;
        break;
      }
      x[i] = x[i] + tau;
    }
    if (!ruch) break;
  }
  f(x.data());
  return f.ile;
}

// ---------------------------------------------------------------------------
// The cases, with their functions compiled in C++. The compiled functions
// read the point through a table of pointers, as the evaluator reads it.

std::vector<double> wartosci(99);
std::vector<const double*> wskazniki = [] {
  std::vector<const double*> w;
  for (double& v : wartosci) w.push_back(&v);
  return w;
}();

using Skompilowana = double (*)(const double* const*);
__attribute__((noinline)) double Rosenbrock(const double* const* x) {
  const double a = *x[1] - *x[0] * *x[0];
  const double b = 1 - *x[0];
  return 100 * (a * a) + b * b;
}
__attribute__((noinline)) double SumaKwadratow(const double* const* x) {
  double s = 0;
  for (int i = 0; i < 99; ++i) {
    const double d = *x[i] - (i + 1);
    s = s + d * d;
  }
  return s;
}
__attribute__((noinline)) double SumaKwadratowJeden(const double* const* x) {
  double s = 0;
  for (int i = 0; i < 99; ++i) {
    const double d = *x[i] - 1;
    s = s + d * d;
  }
  return s;
}

std::string Suma(bool celeKolejne) {
  std::string s;
  for (int i = 1; i <= 99; ++i) {
    if (i > 1) s.append("+");
    s.append("(x").append(std::to_string(i)).append("-");
    s.append(std::to_string(celeKolejne ? i : 1)).append(")^2");
  }
  return s;
}

struct Przypadek {
  const char* nazwa;
  bool hooke;
  std::string wyrazenie;
  std::string wyrazenieMu;  // muParser writes powers as ^ too
  Skompilowana skompilowana;
  std::vector<double> start;
  double tau, beta, epsilon;
};

std::vector<Przypadek> Przypadki() {
  return {
      {"HJ_Rosenbrock",
       true,
       "100*(x2-x1^2)^2+(1-x1)^2",
       "100*(x2-x1^2)^2+(1-x1)^2",
       Rosenbrock,
       {-1.2, 1},
       0.0001,
       0.5,
       1e-11},
      {"HJ_Sum99", true, Suma(true), Suma(true), SumaKwadratow, std::vector<double>(99, 0.0),
       0.0001, 0.5, 1e-11},
      {"GS_Sum99", false, Suma(false), Suma(false), SumaKwadratowJeden,
       std::vector<double>(99, 0.0), 0.01, 0, 0},
  };
}

long long Szukaj(const Przypadek& p, const Funkcja& f) {
  return p.hooke ? HookeJeeves(f, p.start, p.tau, p.beta, p.epsilon)
                 : GaussSeidel(f, p.start, p.tau);
}

void Zapisz(benchmark::State& stan, long long obliczenia) {
  stan.counters["evals"] = static_cast<double>(obliczenia);
  stan.counters["ns_per_eval"] =
      benchmark::Counter(static_cast<double>(obliczenia) * stan.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The program's own search, through the main window.
void Program(benchmark::State& stan, const Przypadek& p) {
  TForm1* okno = Form1;
  if (p.hooke)
    okno->HookaJeevsa1Click();
  else
    okno->GaussaSeidla1Click();
  okno->Eilzm->setText(QString::number(p.start.size()));
  okno->BokilzmClick();
  okno->Ef->setText(QString::fromStdString(p.wyrazenie));
  for (std::size_t i = 0; i < p.start.size(); ++i)
    okno->Edynx[i]->setText(QString::number(p.start[i]));
  okno->Etau->setText(QString::number(p.tau));
  okno->Ebeta->setText(QStringLiteral("0.5"));
  okno->Eepsilon->setText(QStringLiteral("0.00000000001"));
  long long obliczenia = 0;
  for (auto _ : stan) {
    okno->BliczClick();
    obliczenia = static_cast<long long>(okno->metoda->liczbaObliczen);
  }
  Zapisz(stan, obliczenia);
  okno->BodnowaClick();
}

void Kompilowana(benchmark::State& stan, const Przypadek& p) {
  Skompilowana volatile g = p.skompilowana;
  const Funkcja f = [&g](const double* x) {
    std::copy(x, x + 99, wartosci.begin());
    return g(wskazniki.data());
  };
  long long obliczenia = 0;
  for (auto _ : stan) obliczenia = Szukaj(p, f);
  Zapisz(stan, obliczenia);
}

#ifdef MINIM_MUPARSER
void MuParser(benchmark::State& stan, const Przypadek& p) {
  mu::Parser parser;
  for (int i = 0; i < 99; ++i) {
    std::string nazwa = std::to_string(i + 1);
    nazwa.insert(0, 1, 'x');
    parser.DefineVar(nazwa, &wartosci[i]);
  }
  parser.SetExpr(p.wyrazenieMu);
  const Funkcja f = [&parser](const double* x) {
    std::copy(x, x + 99, wartosci.begin());
    return parser.Eval();
  };
  long long obliczenia = 0;
  for (auto _ : stan) obliczenia = Szukaj(p, f);
  Zapisz(stan, obliczenia);
}
#endif

// What the bookkeeping of a long run adds to one evaluation: the same
// evaluations with the run's counting and clock checks, and without.
class MetodaPomiarowa : public MetodaMinim {
 public:
  void OKilzm() override {}
  bool WyliczMinimum() override { return false; }
  void OdNowa() override {}
  void Licz(benchmark::State& stan, bool wPrzebiegu) {
    std::vector<double> x(99, 0.5);
    auto petla = [&] {
      for (auto _ : stan) benchmark::DoNotOptimize(WartoscFunkcji(x));
    };
    if (wPrzebiegu) {
      Przebieg przebieg(*this);
      petla();
    } else {
      petla();
    }
  }
};

void KosztPostepu(benchmark::State& stan, bool wPrzebiegu) {
  TForm1* okno = Form1;
  okno->GaussaSeidla1Click();
  okno->Eilzm->setText(QStringLiteral("99"));
  okno->BokilzmClick();
  okno->Ef->setText(QString::fromStdString(Suma(false)));
  okno->SprawdzWyrazenie();
  MetodaPomiarowa m;
  m.Licz(stan, wPrzebiegu);
  okno->BodnowaClick();
}

class Zbieracz : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& przebiegi) override {
    ConsoleReporter::ReportRuns(przebiegi);
    for (const Run& r : przebiegi) {
      if (r.run_type != Run::RT_Iteration) continue;
      auto it = r.counters.find("ns_per_eval");
      if (it != r.counters.end())
        wyniki[r.benchmark_name()] = it->second.value * 1e9;
      else
        wyniki[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> wyniki;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  new TForm1();
  Form2 = new TForm2();

  const std::vector<Przypadek> przypadki = Przypadki();
  for (const Przypadek& p : przypadki) {
    benchmark::RegisterBenchmark((std::string(p.nazwa) + "/program").c_str(),
                                 [&p](benchmark::State& s) { Program(s, p); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(p.nazwa) + "/compiled").c_str(),
                                 [&p](benchmark::State& s) { Kompilowana(s, p); })
        ->Unit(benchmark::kMillisecond);
#ifdef MINIM_MUPARSER
    benchmark::RegisterBenchmark((std::string(p.nazwa) + "/muparser").c_str(),
                                 [&p](benchmark::State& s) { MuParser(s, p); })
        ->Unit(benchmark::kMillisecond);
#endif
  }
  benchmark::RegisterBenchmark("Progress/evaluation_outside_a_run",
                               [](benchmark::State& s) { KosztPostepu(s, false); });
  benchmark::RegisterBenchmark("Progress/evaluation_inside_a_run",
                               [](benchmark::State& s) { KosztPostepu(s, true); });

  benchmark::Initialize(&argc, argv);
  Zbieracz zbieracz;
  benchmark::RunSpecifiedBenchmarks(&zbieracz);

  double logProgram = 0, logMu = 0;
  int ile = 0, ileMu = 0;
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (!zbieracz.wyniki.count(n + "/program") || !zbieracz.wyniki.count(n + "/compiled")) continue;
    const double nasz = zbieracz.wyniki[n + "/program"];
    logProgram += std::log(nasz / zbieracz.wyniki[n + "/compiled"]);
    ++ile;
    if (zbieracz.wyniki.count(n + "/muparser")) {
      logMu += std::log(zbieracz.wyniki[n + "/muparser"] / nasz);
      ++ileMu;
    }
  }
  if (zbieracz.wyniki.count("Progress/evaluation_outside_a_run") &&
      zbieracz.wyniki.count("Progress/evaluation_inside_a_run")) {
    const double bez = zbieracz.wyniki["Progress/evaluation_outside_a_run"];
    const double z = zbieracz.wyniki["Progress/evaluation_inside_a_run"];
    std::printf("progress bookkeeping: %.2f%% per evaluation (%.2f ns against %.2f ns)\n",
                100.0 * (z - bez) / bez, z, bez);
  }
  if (ile > 0)
    std::printf("search: geomean %.2f of compiled, %.2f times faster than muParser\n",
                std::exp(logProgram / ile), ileMu ? std::exp(logMu / ileMu) : 0.0);
  benchmark::Shutdown();
  delete Form2;
  delete Form1;
  return 0;
}
