// SPDX-License-Identifier: GPL-3.0-or-later
// Whole searches of the program's two methods, each case several ways, all
// through the one search core (methods/Szukanie.h):
//   program   the whole compute as the user runs it: "Wylicz minimum" on the
//             main window (offscreen), fields read, function compiled, value
//             at the start, search, result shown;
//   loop      the program's search alone (the method's Szukaj), as the
//             compute runs it, with its progress bookkeeping and, where the
//             run takes it, the evaluation of only what a change touches;
//   machine   the same core over the program's evaluator with nothing
//             around it, every trial evaluated in full;
//   recorded  the same with the program's own way to the whole function's
//             value (which does not evaluate an unchanged point again) and
//             the course put into a ZapisPrzebiegu as a run does: what the
//             progress bookkeeping of a run (count, best value, clock,
//             interruption) costs is loop/recorded, where the run evaluates
//             the whole function; recorded/machine is what recording the
//             course costs, less what the unchanged points save;
//   compiled  the same core over the function written in C++ and compiled,
//             called through a pointer the compiler cannot see through: the
//             limit;
//   muparser  the same core over muParser, when it is found.
// Every way must make the same evaluations and end on the same point, bit
// for bit; a difference fails the benchmark. The last lines sum it up:
//   fixed cost of a compute: ...           (program besides its search, per case)
//   progress bookkeeping: ...              (loop/recorded - 1, worst case evaluated in full,
//                                           and recorded/machine - 1)
//   search: worst X.XX of compiled, geomean Y.YY of compiled, Z.ZZ times faster than muParser
//   incremental: X.XX of the faster full evaluation (HJ, 99 variables)
//
// Each benchmark is repeated five times and the fastest repetition kept:
// the machine may be shared, and other work only ever adds time. With
// --benchmark_min_time=1e-9 --benchmark_repetitions=1 each runs once, one
// iteration: the sanitizer build runs it so, as a test of what it measures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "methods/GaussSeidel.h"
#include "methods/HookJeeves.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"
#include "plot/TForm2.h"

#ifdef MINIM_MUPARSER
#include <muParser.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// The cases, with their functions compiled in C++. A compiled function reads
// the point where the core keeps it, as the evaluator reads the value table.

using Skompilowana = double (*)(const double* x);

__attribute__((noinline)) double Rosenbrock(const double* x) {
  const double a = x[1] - x[0] * x[0];
  const double b = 1 - x[0];
  return 100 * (a * a) + b * b;
}

// (x1 - c1)^2 + ... + (xN - cN)^2, added from the left; ci = i or 1.
template <int N, bool celeKolejne>
__attribute__((noinline)) double SumaKwadratow(const double* x) {
  double d = x[0] - 1;
  double s = d * d;
  for (int i = 1; i < N; ++i) {
    d = x[i] - (celeKolejne ? i + 1 : 1);
    s = s + d * d;
  }
  return s;
}

std::string Suma(int n, bool celeKolejne) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s.append("+");
    s.append("(x").append(std::to_string(i)).append("-");
    s.append(std::to_string(celeKolejne ? i : 1)).append(")^2");
  }
  return s;
}

struct Przypadek {
  const char* nazwa;
  bool hooke;
  std::string wyrazenie;  // muParser reads the same text
  Skompilowana skompilowana;
  std::vector<double> start;
  double tau;  // Hooke-Jeeves: beta and epsilon are the window's defaults
};

constexpr double kBeta = 0.5, kEpsilon = 1e-11;

std::vector<Przypadek> Przypadki() {
  const std::string rosenbrock = "100*(x2-x1^2)^2+(1-x1)^2";
  return {
      {"HJ_Rosenbrock", true, rosenbrock, Rosenbrock, {-1.2, 1}, 0.0001},
      {"HJ_Sum10", true, Suma(10, true), SumaKwadratow<10, true>, std::vector<double>(10), 0.0001},
      {"HJ_Sum99", true, Suma(99, true), SumaKwadratow<99, true>, std::vector<double>(99), 0.0001},
      {"GS_Rosenbrock", false, rosenbrock, Rosenbrock, {-1.2, 1}, 0.001},
      {"GS_Sum99", false, Suma(99, false), SumaKwadratow<99, false>, std::vector<double>(99), 0.01},
  };
}

// ---------------------------------------------------------------------------
// What a run gave: its evaluations and the point it ended on.

struct Przebieg {
  std::uint64_t obliczenia = 0;
  std::vector<double> punkt;
};

std::map<std::string, Przebieg> przebiegi;  // case/way -> the last run
std::map<std::string, bool> poZmianach;     // case -> its loop evaluates only what changes touch
bool rozne = false;                         // some way differed from the loop

void Zapisz(benchmark::State& stan, const std::string& nazwa, const Przebieg& p) {
  przebiegi[nazwa] = p;
  stan.counters["evals"] = static_cast<double>(p.obliczenia);
  stan.counters["ns_per_eval"] =
      benchmark::Counter(static_cast<double>(p.obliczenia) * stan.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs the core over `cel` from the case's start point, as the methods do.
template <class Cel>
Przebieg Szukaj(Cel& cel, const Przypadek& p) {
  const std::size_t n = p.start.size();
  cel.obliczenia = 0;
  Przebieg wynik;
  if (p.hooke) {
    double tau = p.tau;
    szukanie::HookeJeeves(cel, n, p.start.data(), tau, kBeta, kEpsilon, wynik.punkt);
  } else {
    std::copy(p.start.begin(), p.start.end(), cel.Punkt());
    szukanie::GaussSeidel(cel, n, p.tau);
    wynik.punkt.assign(cel.Punkt(), cel.Punkt() + n);
  }
  wynik.obliczenia = cel.obliczenia;
  return wynik;
}

// The cores' reference targets: a table of n values and a function of it.
struct CelSkompilowany : szukanie::BezZapisu {
  std::vector<double> tabela;
  Skompilowana volatile funkcja;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela.data(); }
  double Wartosc() {
    ++obliczenia;
    return funkcja(tabela.data());
  }
  bool Przerwano() const { return false; }
};

struct CelMaszynowy : szukanie::BezZapisu {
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

// The program's own way to the whole function's value (which gives the
// value at an unchanged point again without evaluating), with the course
// recorded as a run of the program records it: the loop without its
// progress bookkeeping.
struct CelZapisujacy : szukanie::BezZapisu {
  ObliczanieCalosci obliczanie;
  double* tabela;
  ZapisPrzebiegu& zapis;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela; }
  double Wartosc() {
    ++obliczenia;
    return obliczanie.Wartosc();
  }
  bool Przerwano() const { return false; }
  void Zmieniona(std::size_t i) { obliczanie.Zmieniona(i); }
  void ZmienioneWszystkie() { obliczanie.ZmienioneWszystkie(); }
  void Start(const double* x, double f, double krok) { zapis.Dodaj(obliczenia, f, krok, x); }
  void NowaBaza(const double* x, double f, double krok) { zapis.Dodaj(obliczenia, f, krok, x); }
  void KrotszyKrok(const double* x, double f, double krok) { zapis.Dodaj(obliczenia, f, krok, x); }
  void Ruch(const double* x, double f, double krok) { zapis.Dodaj(obliczenia, f, krok, x); }
};

// Sets the main window up for the case, compiles the function and runs one
// compute, so that the method holds its parameters and start point.
void UstawOkno(const Przypadek& p) {
  TForm1* okno = Form1;
  if (p.hooke)
    okno->HookaJeevsa1Click();
  else
    okno->GaussaSeidla1Click();
  okno->Eilzm->setText(QString::number(p.start.size()));
  okno->BokilzmClick();
  okno->Ef->setText(QString::fromStdString(p.wyrazenie));
  for (std::size_t i = 0; i < p.start.size(); ++i)
    okno->Edynx[i]->setText(QString::number(p.start[i], 'g', 17));
  okno->Etau->setText(QString::number(p.tau, 'g', 17));
  okno->Ebeta->setText(QStringLiteral("0.5"));
  okno->Eepsilon->setText(QStringLiteral("0.00000000001"));
  okno->BliczClick();
}

// The whole compute through the main window, and what it costs besides
// the search itself (reading the fields, compiling, the value at the start,
// the result report): the fixed cost of a compute.
void Program(benchmark::State& stan, const Przypadek& p) {
  UstawOkno(p);
  TForm1* okno = Form1;
  double staly = 0.0;
  for (auto _ : stan) {
    const auto poczatek = std::chrono::steady_clock::now();
    okno->BliczClick();
    const auto koniec = std::chrono::steady_clock::now();
    staly +=
        std::chrono::duration<double, std::micro>(koniec - poczatek - okno->metoda->czasPrzebiegu)
            .count();
  }
  stan.counters["fixed_us"] = staly / static_cast<double>(stan.iterations());
  const std::string nazwa = std::string(p.nazwa) + "/program";
  // The result report evaluates the final point once more.
  Zapisz(stan, nazwa, {okno->metoda->liczbaObliczen - 1, {}});
  okno->BodnowaClick();
}

// The program's search loop alone.
void Petla(benchmark::State& stan, const Przypadek& p) {
  UstawOkno(p);
  TForm1* okno = Form1;
  // The choice a Hooke-Jeeves run makes (Gauss-Seidel always evaluates in full).
  ObliczaniePrzyrostowe przyrostowe;
  poZmianach[p.nazwa] = p.hooke && przyrostowe.Przygotuj(okno->parser, okno->wartosciZmiennych,
                                                         static_cast<int>(p.start.size()));
  Przebieg wynik;
  for (auto _ : stan) {
    if (p.hooke) {
      auto* hj = dynamic_cast<HookJeeves*>(okno->metoda);
      hj->tau = p.tau;
      hj->Szukaj(wynik.punkt);
    } else {
      std::copy(p.start.begin(), p.start.end(), okno->wartosciZmiennych);
      dynamic_cast<GaussSeidel*>(okno->metoda)->Szukaj();
      wynik.punkt.assign(okno->wartosciZmiennych, okno->wartosciZmiennych + p.start.size());
    }
    wynik.obliczenia = okno->metoda->liczbaObliczen;
  }
  Zapisz(stan, std::string(p.nazwa) + "/loop", wynik);
  okno->BodnowaClick();
}

void Maszynowa(benchmark::State& stan, const Przypadek& p) {
  UstawOkno(p);
  CelMaszynowy cel{{}, Form1->parser, Form1->wartosciZmiennych};
  Przebieg wynik;
  for (auto _ : stan) wynik = Szukaj(cel, p);
  Zapisz(stan, std::string(p.nazwa) + "/machine", wynik);
  Form1->BodnowaClick();
}

void Zapisywana(benchmark::State& stan, const Przypadek& p) {
  UstawOkno(p);
  ZapisPrzebiegu zapis;
  CelZapisujacy cel{{}, {Form1->parser, 0.0, false}, Form1->wartosciZmiennych, zapis};
  Przebieg wynik;
  for (auto _ : stan) {
    zapis.Zacznij(static_cast<int>(p.start.size()), p.hooke);
    wynik = Szukaj(cel, p);
  }
  Zapisz(stan, std::string(p.nazwa) + "/recorded", wynik);
  Form1->BodnowaClick();
}

void Kompilowana(benchmark::State& stan, const Przypadek& p) {
  CelSkompilowany cel;
  cel.tabela.assign(p.start.size(), 0.0);
  cel.funkcja = p.skompilowana;
  Przebieg wynik;
  for (auto _ : stan) wynik = Szukaj(cel, p);
  Zapisz(stan, std::string(p.nazwa) + "/compiled", wynik);
}

#ifdef MINIM_MUPARSER
struct CelMuParser : szukanie::BezZapisu {
  mu::Parser parser;
  std::vector<double> tabela;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela.data(); }
  double Wartosc() {
    ++obliczenia;
    return parser.Eval();
  }
  bool Przerwano() const { return false; }
};

void MuParser(benchmark::State& stan, const Przypadek& p) {
  CelMuParser cel;
  cel.tabela.assign(p.start.size(), 0.0);
  for (std::size_t i = 0; i < p.start.size(); ++i)
    cel.parser.DefineVar("x" + std::to_string(i + 1), &cel.tabela[i]);
  cel.parser.SetExpr(p.wyrazenie);
  Przebieg wynik;
  for (auto _ : stan) wynik = Szukaj(cel, p);
  Zapisz(stan, std::string(p.nazwa) + "/muparser", wynik);
}
#endif

// Keeps the fastest of repeated runs (or the one run) of each benchmark:
// nanoseconds per evaluation, and the whole time of an iteration.
class Zbieracz : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool najlepsza = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
      if (!najlepsza && r.run_type != Run::RT_Iteration) continue;
      if (r.run_type == Run::RT_Iteration && r.repetitions > 1) continue;
      const std::string nazwa = r.run_name.function_name;
      auto it = r.counters.find("ns_per_eval");
      if (it != r.counters.end()) naObliczenie[nazwa] = it->second.value * 1e9;
      it = r.counters.find("fixed_us");
      if (it != r.counters.end()) staly[nazwa] = it->second.value;
    }
  }
  std::map<std::string, double> naObliczenie;
  std::map<std::string, double> staly;
};

double Srednia(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += std::log(x);
  return v.empty() ? 0.0 : std::exp(s / static_cast<double>(v.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // Five repetitions and their aggregates unless told otherwise.
  std::vector<char*> argumenty(argv, argv + argc);
  const bool powtorzenia = std::any_of(argumenty.begin(), argumenty.end(), [](const char* a) {
    return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
  });
  char piec[] = "--benchmark_repetitions=5";
  char zbiorczo[] = "--benchmark_report_aggregates_only=true";
  if (!powtorzenia) {
    argumenty.insert(argumenty.begin() + 1, zbiorczo);
    argumenty.insert(argumenty.begin() + 1, piec);
  }
  argc = static_cast<int>(argumenty.size());
  argumenty.push_back(nullptr);
  argv = argumenty.data();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  new TForm1();
  Form2 = new TForm2();

  struct Sposob {
    const char* nazwa;
    void (*uruchom)(benchmark::State&, const Przypadek&);
  };
  const std::vector<Sposob> sposoby = {
      {"program", Program},     {"loop", Petla},           {"machine", Maszynowa},
      {"recorded", Zapisywana}, {"compiled", Kompilowana},
#ifdef MINIM_MUPARSER
      {"muparser", MuParser},
#endif
  };
  const std::vector<Przypadek> przypadki = Przypadki();
  for (const Przypadek& p : przypadki) {
    for (const Sposob& s : sposoby) {
      auto* b =
          benchmark::RegisterBenchmark((std::string(p.nazwa) + "/" + s.nazwa).c_str(),
                                       [&p, f = s.uruchom](benchmark::State& stan) { f(stan, p); });
      b->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
      });
    }
  }

  benchmark::Initialize(&argc, argv);
  Zbieracz zbieracz;
  benchmark::RunSpecifiedBenchmarks(&zbieracz);

  // Every way of a case makes the same evaluations and ends on the same point.
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (!przebiegi.count(n + "/loop")) continue;
    const Przebieg& wzor = przebiegi[n + "/loop"];
    for (const Sposob& s : sposoby) {
      const std::string klucz = n + "/" + s.nazwa;
      if (!przebiegi.count(klucz)) continue;
      const Przebieg& inny = przebiegi[klucz];
      const bool punkt =
          inny.punkt.empty() || (inny.punkt.size() == wzor.punkt.size() &&
                                 std::memcmp(inny.punkt.data(), wzor.punkt.data(),
                                             wzor.punkt.size() * sizeof(double)) == 0);
      if (inny.obliczenia != wzor.obliczenia || !punkt) {
        std::printf("DIFFERENT: %s made %llu evaluations%s, the loop %llu\n", klucz.c_str(),
                    static_cast<unsigned long long>(inny.obliczenia),
                    punkt ? "" : " and ended elsewhere",
                    static_cast<unsigned long long>(wzor.obliczenia));
        rozne = true;
      }
    }
  }

  auto jest = [&](const std::string& k) { return zbieracz.naObliczenie.count(k) > 0; };
  std::vector<double> doSkompilowanej, odMuParsera;
  double najgorsza = 0, najgorszaKsiegowosc = -1e300, najgorszyZapis = -1e300;
  std::string gdzieKsiegowosc, gdzieZapis;
  std::printf("fixed cost of a compute, besides its search:");
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (zbieracz.staly.count(n + "/program"))
      std::printf(" %s %.1f us;", p.nazwa, zbieracz.staly[n + "/program"]);
    if (!jest(n + "/loop")) continue;
    const double petla = zbieracz.naObliczenie[n + "/loop"];
    if (jest(n + "/compiled")) {
      doSkompilowanej.push_back(petla / zbieracz.naObliczenie[n + "/compiled"]);
      najgorsza = std::max(najgorsza, doSkompilowanej.back());
    }
    if (jest(n + "/muparser"))
      odMuParsera.push_back(zbieracz.naObliczenie[n + "/muparser"] / petla);
    if (jest(n + "/machine") && jest(n + "/recorded") && !poZmianach[n]) {
      const double zapisana = zbieracz.naObliczenie[n + "/recorded"];
      const double k = 100.0 * (petla / zapisana - 1.0);
      if (k > najgorszaKsiegowosc) {
        najgorszaKsiegowosc = k;
        gdzieKsiegowosc = n;
      }
      const double z = 100.0 * (zapisana / zbieracz.naObliczenie[n + "/machine"] - 1.0);
      if (z > najgorszyZapis) {
        najgorszyZapis = z;
        gdzieZapis = n;
      }
    }
  }
  std::printf("\n");
  if (!gdzieKsiegowosc.empty())
    std::printf(
        "progress bookkeeping: at most %.2f%% of the search loop (%s); recording the course: at "
        "most %.2f%% (%s)\n",
        najgorszaKsiegowosc, gdzieKsiegowosc.c_str(), najgorszyZapis, gdzieZapis.c_str());
  if (!doSkompilowanej.empty())
    std::printf(
        "search: worst %.2f of compiled, geomean %.2f of compiled, %.2f times faster than "
        "muParser\n",
        najgorsza, Srednia(doSkompilowanej), Srednia(odMuParsera));
  // Hooke-Jeeves on the 99-term sum: the program's loop against the faster
  // of the two that evaluate every trial in full.
  const std::string n99 = "HJ_Sum99";
  if (jest(n99 + "/loop") && jest(n99 + "/machine") && jest(n99 + "/compiled"))
    std::printf(
        "incremental: %.2f of the faster full evaluation (HJ, 99 variables)\n",
        zbieracz.naObliczenie[n99 + "/loop"] / std::min(zbieracz.naObliczenie[n99 + "/machine"],
                                                        zbieracz.naObliczenie[n99 + "/compiled"]));
  benchmark::Shutdown();
  delete Form2;
  delete Form1;
  return rozne ? 1 : 0;
}
