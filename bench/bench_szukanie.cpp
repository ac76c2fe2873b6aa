// SPDX-License-Identifier: GPL-3.0-or-later
// Whole searches of the program's two methods, each case several ways, all
// through the one search core (methods/Szukanie.h):
//   program   the whole compute as the user runs it: "Wylicz minimum" on the
//             main window (offscreen), fields read, function compiled, value
//             at the start, search, result shown;
//   loop      the program's search alone (the method's Szukaj), as the
//             compute runs it, with its progress bookkeeping and, where the
//             run takes it, the evaluation of only what a change touches;
//   whole     (Hooke-Jeeves) the same run with the whole function evaluated
//             at every trial: what the incremental evaluation gains or costs
//             is loop/whole;
//   machine   the same core over the program's evaluator with nothing
//             around it, every trial evaluated in full;
//   recorded  the same with the program's own way to the whole function's
//             value (which does not evaluate an unchanged point again) and
//             the course put into a ZapisPrzebiegu as a run does: what the
//             progress bookkeeping of a run (count, best value, clock,
//             interruption) costs is whole/recorded (loop/recorded for
//             Gauss-Seidel, which always evaluates in full);
//             recorded/machine is what recording the course costs, less what
//             the unchanged points save;
//   compiled  the same core over the function written in C++ and compiled,
//             called through a pointer the compiler cannot see through, with
//             the course put into a ZapisPrzebiegu as a run does: the same
//             job done by compiled code, the limit;
//   bare      the same without the course: how far the evaluator alone is
//             from compiled code;
//   update    (sums and chains) the same core over the least work a change
//             of one coordinate needs: the terms it enters, written in C++,
//             evaluated at its old and new value and the difference added
//             to a running sum; the value each trial is given is the
//             compiled function's, read from a record of the search, so
//             that the search is the same: the limit of an evaluation by
//             changes;
//   muparser  the same core over muParser, when it is found.
// Every way must make the same evaluations and end on the same point, bit
// for bit; a difference fails the benchmark. The ways of a case run
// interleaved, one run of each in turn, each timed in the thread's CPU time
// (bench/Przeplot.h), and each way's fastest run is its figure. The last
// lines sum it up:
//   fixed cost of a compute: ...           (program - loop, per case)
//   recording the course: ...              (recorded/machine - 1, worst case)
//   search: worst X.XX of compiled (case), geomean Y.YY of compiled, Z.ZZ times faster than
//   muParser against bare compiled code: loop worst X.XX (case), machine worst Y.YY (case)
//   incremental: never above X.XX of the whole evaluation (case); ... where taken
//   limit: X.XX of the one-term update (case)   (loop/update, per sum or chain)
//
// Each case runs five repetitions of its interleaved rounds unless told
// otherwise. With --benchmark_min_time=1e-9 --benchmark_repetitions=1 each
// way runs once: the sanitizer build runs it so, as a test of what it
// measures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "bench/Przeplot.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "methods/MetodaMinim.h"
#include "methods/Przebieg.h"
#include "methods/Szukanie.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "plot/TForm2.h"

#ifdef MINIM_MUPARSER
#include <muParser.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// The cases, with their functions compiled in C++. A compiled function reads
// the point where the core keeps it, as the evaluator reads the value table,
// and works in the order of the expression's ops, so that its values are the
// evaluator's bit for bit.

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

// (x1 - 1)^2 + 100*(x2 - x1)^2 + ... + 100*(xN - xN-1)^2.
template <int N>
__attribute__((noinline)) double LancuchKwadratow(const double* x) {
  const double d = x[0] - 1;
  double s = d * d;
  for (int i = 1; i < N; ++i) {
    const double e = x[i] - x[i - 1];
    s = s + 100 * (e * e);
  }
  return s;
}

// 100*(x2 - x1^2)^2 + (1 - x1)^2 + ... + 100*(xN - xN-1^2)^2 + (1 - xN-1)^2.
template <int N>
__attribute__((noinline)) double LancuchRosenbrocka(const double* x) {
  double s = 0;
  for (int i = 0; i + 1 < N; ++i) {
    const double a = x[i + 1] - x[i] * x[i];
    const double b = 1 - x[i];
    s = i == 0 ? 100 * (a * a) : s + 100 * (a * a);
    s = s + b * b;
  }
  return s;
}

// (1 + (x1 - 1)^2) * (1 + (x2 - 2)^2) * ... * (1 + (xN - N)^2).
template <int N>
__attribute__((noinline)) double Iloczyn(const double* x) {
  double d = x[0] - 1;
  double s = 1 + d * d;
  for (int i = 1; i < N; ++i) {
    d = x[i] - (i + 1);
    s = s * (1 + d * d);
  }
  return s;
}

// The terms coordinate i enters, summed: what a change of it alone changes.
using Dotkniete = double (*)(const double* x, int i);

template <int N, bool celeKolejne>
double DotknieteSumy(const double* x, int i) {
  const double d = x[i] - (celeKolejne ? i + 1 : 1);
  return d * d;
}

template <int N>
double DotknieteLancucha(const double* x, int i) {
  double s = 0;
  if (i == 0) {
    const double d = x[0] - 1;
    s = d * d;
  } else {
    const double e = x[i] - x[i - 1];
    s = 100 * (e * e);
  }
  if (i + 1 < N) {
    const double e = x[i + 1] - x[i];
    s += 100 * (e * e);
  }
  return s;
}

template <int N>
double DotknieteRosenbrocka(const double* x, int i) {
  double s = 0;
  for (int j = i - 1; j <= i; ++j) {
    if (j < 0 || j + 1 >= N) continue;
    const double a = x[j + 1] - x[j] * x[j];
    const double b = 1 - x[j];
    s += 100 * (a * a) + b * b;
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

std::string Lancuch(int n) {
  std::string s = "(x1-1)^2";
  for (int i = 2; i <= n; ++i) {
    s.append("+100*(x").append(std::to_string(i)).append("-x");
    s.append(std::to_string(i - 1)).append(")^2");
  }
  return s;
}

std::string LancuchRosenbrocka(int n) {
  std::string s;
  for (int i = 1; i < n; ++i) {
    const std::string xi = std::string("x").append(std::to_string(i));
    if (i > 1) s.append("+");
    s.append("100*(x").append(std::to_string(i + 1)).append("-").append(xi).append("^2)^2");
    s.append("+(1-").append(xi).append(")^2");
  }
  return s;
}

std::string Iloczyn(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s.append("*");
    s.append("(1+(x").append(std::to_string(i)).append("-");
    s.append(std::to_string(i)).append(")^2)");
  }
  return s;
}

// A case names its method by the menu item of its row in the method table;
// its parameters are the row's defaults but tau.
// The families' cores, for the ways that run them over targets of their own.
using Rdzen = std::variant<szukanie::RdzenHookeJeevesa, szukanie::RdzenGaussaSeidla>;

// The core `r` holds, over `cel`: each alternative inlined here, as a
// core is into its caller (std::visit would call it through a table).
template <std::size_t I = 0, class Cel>
[[gnu::always_inline]] inline void SzukajRdzeniem(const Rdzen& r, Cel& cel, std::size_t n,
                                                  const double* start, const double* parametry,
                                                  szukanie::Punkt& wynik) {
  if constexpr (I < std::variant_size_v<Rdzen>) {
    if (r.index() == I) {
      std::get<I>(r)(cel, n, start, parametry, wynik);
      return;
    }
    SzukajRdzeniem<I + 1>(r, cel, n, start, parametry, wynik);
  }
}

struct Przypadek {
  const char* nazwa;
  const char* metoda;
  Rdzen rdzen;            // the core of its row's family
  std::string wyrazenie;  // muParser reads the same text
  Skompilowana skompilowana;
  std::vector<double> start;
  double tau;
  Dotkniete dotkniete = nullptr;  // for a sum or a chain: the terms a coordinate enters
};

const OpisMetody& Metoda(const Przypadek& p) {
  return TabelaMetod().at(static_cast<std::size_t>(IndeksMetody(p.metoda)));
}
// A row whose run may evaluate only what a change touches.
bool PoZmianach(const Przypadek& p) { return Metoda(p).przyrostowe; }
// The texts of its parameter fields, and their values.
std::vector<std::string> TekstyParametrow(const Przypadek& p) {
  std::vector<std::string> t;
  for (const ParametrMetody& q : Metoda(p).parametry)
    t.push_back(std::strcmp(q.nazwa, "tau") == 0 ? TekstZLiczby(p.tau) : q.domyslna);
  return t;
}
std::vector<double> Parametry(const Przypadek& p) {
  std::vector<double> w;
  const BladParametrow b = CzytajParametry(Metoda(p), TekstyParametrow(p),
                                           static_cast<int>(p.start.size()), LiczbaZTekstu, w);
  if (b) std::fprintf(stderr, "%s: %s\n", p.nazwa, b.komunikat);
  return w;
}

std::vector<Przypadek> Przypadki() {
  const szukanie::RdzenHookeJeevesa hj;
  const szukanie::RdzenGaussaSeidla gs;
  const std::string rosenbrock = "100*(x2-x1^2)^2+(1-x1)^2";
  return {
      {"HJ_Rosenbrock", "HookaJeevsa1", hj, rosenbrock, Rosenbrock, {-1.2, 1}, 0.0001},
      {"HJ_Sum10", "HookaJeevsa1", hj, Suma(10, true), SumaKwadratow<10, true>,
       std::vector<double>(10), 0.0001, DotknieteSumy<10, true>},
      {"HJ_Sum99", "HookaJeevsa1", hj, Suma(99, true), SumaKwadratow<99, true>,
       std::vector<double>(99), 0.0001, DotknieteSumy<99, true>},
      {"HJ_Chain20", "HookaJeevsa1", hj, Lancuch(20), LancuchKwadratow<20>, std::vector<double>(20),
       0.01, DotknieteLancucha<20>},
      {"HJ_ChainRosenbrock10", "HookaJeevsa1", hj, LancuchRosenbrocka(10), LancuchRosenbrocka<10>,
       std::vector<double>(10), 0.01, DotknieteRosenbrocka<10>},
      {"HJ_ChainRosenbrock99", "HookaJeevsa1", hj, LancuchRosenbrocka(99), LancuchRosenbrocka<99>,
       std::vector<double>(99), 0.01, DotknieteRosenbrocka<99>},
      {"HJ_Product10", "HookaJeevsa1", hj, Iloczyn(10), Iloczyn<10>, std::vector<double>(10), 0.01},
      {"GS_Rosenbrock", "GaussaSeidla1", gs, rosenbrock, Rosenbrock, {-1.2, 1}, 0.001},
      {"GS_Sum99", "GaussaSeidla1", gs, Suma(99, false), SumaKwadratow<99, false>,
       std::vector<double>(99), 0.01, DotknieteSumy<99, false>},
      {"GS_ChainRosenbrock99", "GaussaSeidla1", gs, LancuchRosenbrocka(99), LancuchRosenbrocka<99>,
       std::vector<double>(99), 0.01, DotknieteRosenbrocka<99>},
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
przeplot::Najlepsze najlepsze;              // case/way -> its fastest run, ns
bool rozne = false;                         // some way differed from the loop

// Runs the core over `cel` from the case's start point, as the methods do.
template <class Cel>
Przebieg Szukaj(Cel& cel, const Przypadek& p) {
  const std::size_t n = p.start.size();
  cel.obliczenia = 0;
  Przebieg wynik;
  const std::vector<double> w = Parametry(p);
  SzukajRdzeniem(p.rdzen, cel, n, p.start.data(), w.data(), wynik.punkt);
  wynik.obliczenia = cel.obliczenia;
  return wynik;
}

// The course of a Cel C put into C::zapis as a run of the program puts it:
// each point of the course with C::obliczenia, its value and the step.
template <class C>
struct ZapisJakWPrzebiegu : szukanie::BezZapisu {
  void Start(const double* x, double f, double krok) { Dodaj(x, f, krok); }
  void NowaBaza(const double* x, double f, double krok) { Dodaj(x, f, krok); }
  void KrotszyKrok(const double* x, double f, double krok) { Dodaj(x, f, krok); }
  void Ruch(const double* x, double f, double krok) { Dodaj(x, f, krok); }

 private:
  void Dodaj(const double* x, double f, double krok) {
    C& c = static_cast<C&>(*this);
    c.zapis->Dodaj(c.obliczenia, f, krok, x);
  }
};

// The cores' reference targets: a table of n values and a function of it,
// with the course recorded as the program does (zZapisem) or with none.
template <bool zZapisem>
struct CelSkompilowany : std::conditional_t<zZapisem, ZapisJakWPrzebiegu<CelSkompilowany<zZapisem>>,
                                            szukanie::BezZapisu>,
                         szukanie::WTabeli<CelSkompilowany<zZapisem>> {
  std::vector<double> tabela;
  Skompilowana volatile funkcja = nullptr;
  ZapisPrzebiegu* zapis = nullptr;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela.data(); }
  double Wartosc() {
    ++obliczenia;
    return funkcja(tabela.data());
  }
  bool Przerwano() const { return false; }
};

// The least work of a value after a change of one coordinate: the terms it
// enters, before and after, their difference added to a running sum (every
// coordinate: the whole function); the value given is the one `wartosci`
// recorded for this evaluation of the same search, so that the search is
// the same, and the running sum goes nowhere but into the value's shadow,
// which the compiler must keep.
struct CelAktualizacji : szukanie::BezZapisu {
  std::vector<double> tabela;
  Skompilowana volatile funkcja = nullptr;
  Dotkniete dotkniete = nullptr;
  std::vector<double> wartosci;
  std::size_t nastepna = 0;
  double suma = 0.0;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela.data(); }
  void Ustaw(std::size_t i, double v) {
    double* const x = tabela.data();
    const double przed = dotkniete(x, static_cast<int>(i));
    x[i] = v;
    suma += dotkniete(x, static_cast<int>(i)) - przed;
  }
  void UstawWszystkie(const double* p, std::size_t n) {
    if (p != tabela.data()) std::copy_n(p, n, tabela.data());
    suma = funkcja(tabela.data());
  }
  template <class F>
  void UstawWedlug(std::size_t n, F&& f) {
    for (std::size_t i = 0; i < n; ++i) tabela[i] = f(i);
    suma = funkcja(tabela.data());
  }
  double Wartosc() {
    ++obliczenia;
    benchmark::DoNotOptimize(suma);
    return wartosci[nastepna++];
  }
  bool Przerwano() const { return false; }
  void Przemiatanie(double) {}
};

// The values of a search, in order, for CelAktualizacji.
struct CelNagrywajacy : szukanie::BezZapisu, szukanie::WTabeli<CelNagrywajacy> {
  std::vector<double> tabela;
  Skompilowana funkcja = nullptr;
  std::vector<double> wartosci;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela.data(); }
  double Wartosc() {
    ++obliczenia;
    wartosci.push_back(funkcja(tabela.data()));
    return wartosci.back();
  }
  bool Przerwano() const { return false; }
};

struct CelMaszynowy : szukanie::BezZapisu, szukanie::WTabeli<CelMaszynowy> {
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
struct CelZapisujacy : ZapisJakWPrzebiegu<CelZapisujacy>, szukanie::WTabeli<CelZapisujacy> {
  ObliczanieCalosci obliczanie;
  double* tabela;
  ZapisPrzebiegu* zapis;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return tabela; }
  double Wartosc() {
    ++obliczenia;
    return obliczanie.Wartosc();
  }
  bool Przerwano() const { return false; }
  void Zmieniona(std::size_t i) { obliczanie.Zmieniona(i); }
  void ZmienioneWszystkie() { obliczanie.ZmienioneWszystkie(); }
};

#ifdef MINIM_MUPARSER
struct CelMuParser : szukanie::BezZapisu, szukanie::WTabeli<CelMuParser> {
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
#endif

// The owner of a run with no window: nothing to show, never a stop.
struct BezOkna : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

// Sets the main window up for the case, compiles the function and runs one
// compute, so that the method holds its parameters and start point.
void UstawOkno(const Przypadek& p) {
  TForm1* okno = Form1;
  okno->Metody1.at(IndeksMetody(p.metoda))->trigger();
  okno->Eilzm->setText(QString::number(p.start.size()));
  okno->BokilzmClick();
  okno->Ef->setText(QString::fromStdString(p.wyrazenie));
  for (std::size_t i = 0; i < p.start.size(); ++i)
    okno->Edynx[i]->setText(QString::number(p.start[i], 'g', 17));
  const std::vector<std::string> teksty = TekstyParametrow(p);
  for (std::size_t i = 0; i < teksty.size(); ++i)
    okno->PoleParametru(Metoda(p).parametry[i].pole)->setText(QString::fromStdString(teksty[i]));
  okno->BliczClick();
}

// Every way of one case, interleaved. Each way's run does exactly the work
// it names; what it gave is kept for the check that all ways agree.
void Przypadek1(benchmark::State& stan, const Przypadek& p) {
  UstawOkno(p);
  TForm1* okno = Form1;
  const std::size_t n = p.start.size();
  const std::string nazwa = p.nazwa;
  // The choice a Hooke-Jeeves run makes (Gauss-Seidel always evaluates in full).
  {
    ObliczaniePrzyrostowe przyrostowe;
    poZmianach[nazwa] =
        PoZmianach(p) &&
        przyrostowe.Przygotuj(okno->parser, okno->wartosciZmiennych, static_cast<int>(n)) &&
        przyrostowe.Oplacalne();
    // The cost model's estimates, to hold against the measured ns per evaluation.
    stan.counters["est_ns"] = przyrostowe.Szacunek();
    stan.counters["est_whole_ns"] = przyrostowe.SzacunekCalosci();
  }
  Przebieg program, petla, calosc, maszynowa, zapisana, kompilowana, gola, aktualizacja;
  CelMaszynowy celMaszynowy{{}, {}, okno->parser, okno->wartosciZmiennych};
  ZapisPrzebiegu zapis;
  CelZapisujacy celZapisujacy{{}, {}, {okno->parser, 0.0, false}, okno->wartosciZmiennych, &zapis};
  ZapisPrzebiegu zapisSkompilowanej;
  CelSkompilowany<true> celSkompilowany;
  celSkompilowany.tabela.assign(n, 0.0);
  celSkompilowany.funkcja = p.skompilowana;
  celSkompilowany.zapis = &zapisSkompilowanej;
  CelSkompilowany<false> celGoly;
  celGoly.tabela.assign(n, 0.0);
  celGoly.funkcja = p.skompilowana;
  ZapisPrzebiegu zapisCalosci;
  StanPrzebiegu stanCalosci;
  BezOkna bezOkna;
  const OpisMetody& metoda = Metoda(p);
  const std::vector<double> parametry = Parametry(p);

  auto szukajPetla = [&] {
    // The method's search from the start point, as the compute runs it.
    std::copy(p.start.begin(), p.start.end(), okno->wartosciZmiennych);
    double krok = 0.0;
    petla.punkt = okno->metoda->SzukajWedlugTabeli(p.start.data(), parametry, krok).punkt;
    petla.obliczenia = okno->metoda->liczbaObliczen;
  };
  std::vector<przeplot::Sposob> sposoby = {
      {"program",
       [&] {
         okno->BliczClick();
         // The result report evaluates the final point once more.
         program.obliczenia = okno->metoda->liczbaObliczen - 1;
       },
       // The window's work of the compute leaves the caches to the next
       // way: the search alone once more, untimed, gives them back to the
       // search, as they are for every other way.
       szukajPetla},
      {"loop", szukajPetla},
  };
  if (PoZmianach(p))
    sposoby.push_back({"whole", [&] {
                         const ZrodloPrzebiegu z{&okno->parser, okno->wartosciZmiennych,
                                                 static_cast<int>(n), &zapisCalosci};
                         double krok = 0.0;
                         calosc.punkt = UruchomMetode(metoda, stanCalosci, bezOkna, z, nullptr,
                                                      p.start.data(), parametry, krok)
                                            .punkt;
                         calosc.obliczenia = stanCalosci.obliczenia;
                       }});
  sposoby.push_back({"machine", [&] { maszynowa = Szukaj(celMaszynowy, p); }});
  sposoby.push_back({"recorded", [&] {
                       zapis.Zacznij(static_cast<int>(n), metoda.krokZmienny);
                       celZapisujacy.obliczanie.bezZmian = false;
                       zapisana = Szukaj(celZapisujacy, p);
                     }});
  sposoby.push_back({"compiled", [&] {
                       zapisSkompilowanej.Zacznij(static_cast<int>(n), metoda.krokZmienny);
                       kompilowana = Szukaj(celSkompilowany, p);
                     }});
  sposoby.push_back({"bare", [&] { gola = Szukaj(celGoly, p); }});
  CelAktualizacji celAktualizacji;
  if (p.dotkniete != nullptr) {
    CelNagrywajacy nagrywajacy;
    nagrywajacy.tabela.assign(n, 0.0);
    nagrywajacy.funkcja = p.skompilowana;
    Szukaj(nagrywajacy, p);
    celAktualizacji.tabela.assign(n, 0.0);
    celAktualizacji.funkcja = p.skompilowana;
    celAktualizacji.dotkniete = p.dotkniete;
    celAktualizacji.wartosci = std::move(nagrywajacy.wartosci);
    sposoby.push_back({"update", [&] {
                         celAktualizacji.nastepna = 0;
                         aktualizacja = Szukaj(celAktualizacji, p);
                       }});
  }
#ifdef MINIM_MUPARSER
  CelMuParser celMuParser;
  celMuParser.tabela.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    celMuParser.parser.DefineVar(std::string("x").append(std::to_string(i + 1)),
                                 &celMuParser.tabela[i]);
  celMuParser.parser.SetExpr(p.wyrazenie);
  Przebieg mu;
  sposoby.push_back({"muparser", [&] { mu = Szukaj(celMuParser, p); }});
#endif

  przeplot::Uruchom(stan, nazwa, sposoby, najlepsze);

  przebiegi[nazwa + "/program"] = program;
  przebiegi[nazwa + "/loop"] = petla;
  if (PoZmianach(p)) przebiegi[nazwa + "/whole"] = calosc;
  przebiegi[nazwa + "/machine"] = maszynowa;
  przebiegi[nazwa + "/recorded"] = zapisana;
  przebiegi[nazwa + "/compiled"] = kompilowana;
  przebiegi[nazwa + "/bare"] = gola;
  if (p.dotkniete != nullptr) przebiegi[nazwa + "/update"] = aktualizacja;
#ifdef MINIM_MUPARSER
  przebiegi[nazwa + "/muparser"] = mu;
#endif
  stan.counters["evals"] = static_cast<double>(petla.obliczenia);
  okno->BodnowaClick();
}

double Srednia(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += std::log(x);
  return v.empty() ? 0.0 : std::exp(s / static_cast<double>(v.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // Five repetitions and their aggregates unless told otherwise.
  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 5);
  argc = argumenty.Argc();
  argv = argumenty.Argv();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  new TForm1();
  Form2 = new TForm2();

  const std::vector<Przypadek> przypadki = Przypadki();
  for (const Przypadek& p : przypadki)
    benchmark::RegisterBenchmark(p.nazwa, [&p](benchmark::State& stan) {
      Przypadek1(stan, p);
    })->Unit(benchmark::kMillisecond);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  const char* const sposoby[] = {"program",  "loop", "whole",  "machine", "recorded",
                                 "compiled", "bare", "update", "muparser"};
  // Every way of a case makes the same evaluations and ends on the same point.
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (!przebiegi.count(n + "/loop")) continue;
    const Przebieg& wzor = przebiegi[n + "/loop"];
    for (const char* s : sposoby) {
      const std::string klucz = n + "/" + s;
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

  // Nanoseconds per evaluation of a way, from its fastest run.
  auto jest = [&](const std::string& k) { return najlepsze.count(k) > 0; };
  auto naObliczenie = [&](const std::string& k) {
    const std::string przypadek = k.substr(0, k.find('/'));
    return najlepsze[k] / static_cast<double>(przebiegi[przypadek + "/loop"].obliczenia);
  };
  std::vector<double> doSkompilowanej, odMuParsera;
  double najgorsza = 0, najgorszyZapis = -1e300;
  double najgorszaGolej = 0, najgorszaMaszynowej = 0;
  std::string gdzieNajgorsza, gdzieGolej, gdzieMaszynowej;
  double najgorszePrzyrostowe = 0;
  std::string gdzieZapis, gdziePrzyrostowe, przyrostoweWziete;
  std::printf("fixed cost of a compute, besides its search:");
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (!jest(n + "/loop")) continue;
    if (jest(n + "/program"))
      std::printf(" %s %.1f us;", p.nazwa,
                  (najlepsze[n + "/program"] - najlepsze[n + "/loop"]) / 1e3);
    const double petla = naObliczenie(n + "/loop");
    if (jest(n + "/compiled")) {
      doSkompilowanej.push_back(petla / naObliczenie(n + "/compiled"));
      if (doSkompilowanej.back() > najgorsza) {
        najgorsza = doSkompilowanej.back();
        gdzieNajgorsza = n;
      }
    }
    if (jest(n + "/bare")) {
      const double gola = naObliczenie(n + "/bare");
      if (petla / gola > najgorszaGolej) {
        najgorszaGolej = petla / gola;
        gdzieGolej = n;
      }
      if (jest(n + "/machine") && naObliczenie(n + "/machine") / gola > najgorszaMaszynowej) {
        najgorszaMaszynowej = naObliczenie(n + "/machine") / gola;
        gdzieMaszynowej = n;
      }
    }
    if (jest(n + "/muparser")) odMuParsera.push_back(naObliczenie(n + "/muparser") / petla);
    if (jest(n + "/machine") && jest(n + "/recorded")) {
      const double zapisana = naObliczenie(n + "/recorded");
      const double z = 100.0 * (zapisana / naObliczenie(n + "/machine") - 1.0);
      if (z > najgorszyZapis) {
        najgorszyZapis = z;
        gdzieZapis = n;
      }
    }
    if (PoZmianach(p) && jest(n + "/whole")) {
      const double r = petla / naObliczenie(n + "/whole");
      if (r > najgorszePrzyrostowe) {
        najgorszePrzyrostowe = r;
        gdziePrzyrostowe = n;
      }
      if (poZmianach[n]) {
        char t[96];
        std::snprintf(t, sizeof t, " %s %.2f;", p.nazwa, r);
        przyrostoweWziete.append(t);
      }
    }
  }
  std::printf("\n");
  if (!gdzieZapis.empty())
    std::printf("recording the course: at most %.2f%% (%s)\n", najgorszyZapis, gdzieZapis.c_str());
  if (!doSkompilowanej.empty())
    std::printf(
        "search: worst %.2f of compiled (%s), geomean %.2f of compiled, %.2f times faster than "
        "muParser\n",
        najgorsza, gdzieNajgorsza.c_str(), Srednia(doSkompilowanej), Srednia(odMuParsera));
  if (!gdzieGolej.empty())
    std::printf("against bare compiled code: loop worst %.2f (%s), machine worst %.2f (%s)\n",
                najgorszaGolej, gdzieGolej.c_str(), najgorszaMaszynowej, gdzieMaszynowej.c_str());
  // Hooke-Jeeves: the program's loop against the same run evaluating the
  // whole function at every trial, in the worst case; and where the run
  // takes the incremental evaluation.
  if (!gdziePrzyrostowe.empty())
    std::printf("incremental: never above %.2f of the whole evaluation (%s); taken in:%s\n",
                najgorszePrzyrostowe, gdziePrzyrostowe.c_str(),
                przyrostoweWziete.empty() ? " none" : przyrostoweWziete.c_str());
  // The program's loop against the least work of the same search's values.
  for (const Przypadek& p : przypadki) {
    const std::string n = p.nazwa;
    if (jest(n + "/loop") && jest(n + "/update"))
      std::printf("limit: %.2f of the one-term update (%s)\n",
                  naObliczenie(n + "/loop") / naObliczenie(n + "/update"), p.nazwa);
  }
  benchmark::Shutdown();
  delete Form2;
  delete Form1;
  return rozne ? 1 : 0;
}
