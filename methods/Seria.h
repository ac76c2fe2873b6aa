// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A series of runs: many runs of rows of the method table (methods/
// TabelaMetod.h) over one problem, from a grid or from random starts, for
// every combination of the listed values of each row's parameters, on
// several threads; then what they found, per method and parameter set:
// the distinct minima, the success rate, the spread of the evaluations, the
// expected running time to each target f - f* < 10^-k and the data of the
// run-length distribution (ECDF). Plain C++.
//
// Each run is the run that "Wylicz minimum" makes from that start with those
// parameters: the row's core through UruchomMetode, over the function
// compiled once per worker thread with the variables x1 ... xn, with the
// incremental evaluation the main window's methods use, and the series'
// limit of evaluations of one run (LimitSerii). So its count, end, point and value are those of the
// main window, bit for bit. Runs are numbered before the series starts
// (methods in the plan's order, then parameter sets, then starts) and each
// result is written at its number, so the results do not depend on the
// number of threads. A run keeps its result, not its course.
//
// Run numbers count from 1:
//   nr = 1 + (metoda's first run) + zestaw * starts + start
// where zestaw counts the combinations of the row's parameter lists with
// the last parameter's list varying fastest, and start counts the starts
// (for a grid the first axis fastest).

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "methods/MinimumZnane.h"
#include "methods/Przebieg.h"
#include "methods/Szukanie.h"

// The targets f - f* < 10^-k, k = 1 ... kCeleSerii.
inline constexpr int kCeleSerii = 8;
// The most runs a series may have.
inline constexpr std::uint64_t kNajwiecejUruchomien = 1000000;
// The largest seed of random starts.
inline constexpr std::uint64_t kNajwiekszeZiarno = 4294967295ULL;
// The limit of evaluations of one run when neither the plan nor the problem
// sets one, and the largest a plan may set (18 digits, as the main window's
// limit).
inline constexpr std::uint64_t kDomyslnyLimitSerii = 1000000;
inline constexpr std::uint64_t kNajwiekszyLimitSerii = 999999999999999999ULL;

// The limit of evaluations each run of a series has: the plan's own
// (`limitPlanu`, 0: none), else the problem's (the main window's "Limit
// obliczeń…", 0: none), else kDomyslnyLimitSerii. Never 0: a run of
// Hooke-Jeeves whose f falls by rounding alone, its step no longer
// shrinking, would otherwise never end, nor its series.
std::uint64_t LimitSerii(std::uint64_t limitPlanu, std::uint64_t limitProblemu);

// The problem a series runs: as the main window holds it.
struct ProblemSerii {
  int n = 0;
  std::string funkcja;  // the text as typed (UTF-8), over x1 ... xn
  std::vector<double>
      start;  // the start point (n values): the other coordinates of a grid for n > 2
  double xmin = -5, xmax = 5, ymin = -5, ymax = 5;  // the chart's ranges
  // The main window's limit of evaluations (0: none): a series' runs have
  // it when their plan sets none (LimitSerii).
  std::uint64_t limit = 0;
  // The function's known global minima (a test function's), for grouping
  // the ends and for f*; empty: f* is the least value the series found.
  std::vector<MinimumZnane> znaneMinima;
};

// Where the runs start.
struct StartySerii {
  enum class Rodzaj { Siatka, Losowe };
  Rodzaj rodzaj = Rodzaj::Siatka;
  // A grid: k points per axis (one number for n = 1, two for n >= 2) over
  // the chart's ranges: [xmin, xmax] for n = 1; the box [xmin, xmax] x
  // [ymin, ymax] for coordinates osie[0] and osie[1] (0-based; 0 and 1 for
  // n = 2), every other coordinate at the problem's start. Points of an axis
  // are a + (b - a) * t / (k - 1), t = 0 ... k - 1 (the last one b itself);
  // a single point is (a + b) / 2.
  std::vector<std::uint64_t> siatka;
  std::array<int, 2> osie{0, 1};
  // Random starts: m points, uniform in the box od ... do (n values each);
  // empty: the chart's box over the coordinates osie (the others at the
  // problem's start), as for a grid. The same seed gives the same starts on
  // every platform (a counter-based generator of this program's own, see
  // LosowaLiczbaSerii).
  std::uint64_t losowe = 0;
  std::uint64_t ziarno = 0;
  std::vector<double> od, do_;
  bool operator==(const StartySerii&) const = default;
};

// One row of the method table in a series, with a list of values for each
// of its parameters (in the row's order; NaN for a field left empty, where
// the row allows that).
struct MetodaSerii {
  std::string metoda;                          // the row's ASCII name (OpisMetody::nazwa)
  std::vector<std::vector<double>> parametry;  // one list per parameter of the row
  bool operator==(const MetodaSerii&) const = default;
};

struct PlanSerii {
  StartySerii starty;
  std::vector<MetodaSerii> metody;
  // Ends closer than this (Euclidean) belong to one minimum; an end within
  // it of a known minimum belongs to that one.
  double tolerancja = 1e-3;
  // The limit of evaluations of each run; 0: the default (LimitSerii).
  std::uint64_t limit = 0;
  bool operator==(const PlanSerii&) const = default;
};

// Checks a plan against a problem and the method table: every row known,
// each with a list for every parameter, no list empty, every value passing
// the row's checks, the grid 1 ... per axis, between 1 and
// kNajwiecejUruchomien runs in all, the seed 0 ... kNajwiekszeZiarno, each
// box od < do, the axes distinct and within n, the tolerance positive, the
// limit at most kNajwiekszyLimitSerii, the
// function compiling (unless `zFunkcja` is false: an exercise file whose
// function does not compile is still read). Empty when the plan will do,
// else one message (UTF-8).
std::string SprawdzPlan(const ProblemSerii& problem, const PlanSerii& plan, bool zFunkcja = true);

// The value k (0-based, any 64-bit index) of the random stream of `ziarno`,
// uniform in [0, 1): splitmix64 of ziarno + (k + 1) * 0x9E3779B97F4A7C15,
// its top 53 bits times 2^-53.
double LosowaLiczbaSerii(std::uint64_t ziarno, std::uint64_t k);

// How the runs of a plan are laid out: what each run number stands for.
class UkladSerii {
 public:
  // The plan must have passed SprawdzPlan.
  UkladSerii(const ProblemSerii& problem, const PlanSerii& plan);

  std::uint64_t Uruchomienia() const { return wszystkie; }
  std::uint64_t Starty() const { return starty; }
  // The limit of evaluations of every run (LimitSerii of the plan and the
  // problem).
  std::uint64_t Limit() const { return limit; }
  // Parameter sets: each of a method of the plan with one value per
  // parameter; their runs follow one another in this order.
  struct Zestaw {
    int metoda = 0;              // its index in the plan's methods
    int wiersz = 0;              // its row in the method table
    std::uint64_t pierwsze = 0;  // the run number of its first start, minus 1
    std::vector<double> parametry;
  };
  const std::vector<Zestaw>& Zestawy() const { return zestawy; }
  // Of run `nr` (1 ... Uruchomienia()): its set and its start index.
  std::size_t ZestawUruchomienia(std::uint64_t nr) const;
  std::uint64_t StartUruchomienia(std::uint64_t nr) const;
  // Start `s` (0 ... Starty() - 1), n values, into `punkt`.
  void Start(std::uint64_t s, std::vector<double>& punkt) const;
  // For a grid: the cell of start s on the two axes (i along the first).
  std::uint64_t KomorkaI(std::uint64_t s) const;
  std::uint64_t KomorkaJ(std::uint64_t s) const;

 private:
  ProblemSerii problem;
  StartySerii plan;
  std::vector<Zestaw> zestawy;
  std::uint64_t starty = 0, wszystkie = 0;
  std::uint64_t limit = kDomyslnyLimitSerii;
};

// What a run gave.
struct WynikUruchomienia {
  std::uint64_t nr = 0;      // its number; 0: the run has not ended (not run, or stopped)
  std::uint32_t zestaw = 0;  // its parameter set (UkladSerii::Zestawy)
  std::uint64_t start = 0;   // its start index (UkladSerii::Start)
  szukanie::Koniec koniec = szukanie::Koniec::Wynik;
  KosztSzukania koszt;  // evaluations, iterations, step at the end, why it ended
  // The end in the cost line's words when the row says it so (else empty,
  // told by koszt.powod); for a start whose value is an error, the error.
  std::string powod;
  bool bladStartu = false;  // the value at the start was an error: no search
  std::uint64_t bledy = 0;  // evaluations with a runtime error
  double f = 0.0;           // the value at x, as the result report evaluates it
  std::vector<double> x;    // the point shown (the start after "Zmień punkt startowy")
  // The series' distinct minimum (PodsumowanieSerii::minima, 0-based) its
  // end belongs to; -1 for a failed run (an error at the start, "Zmień punkt
  // startowy", a limit, a stop). Set by Podsumuj.
  int minimum = -1;
  // The evaluations at which f - fOdniesienia < 10^-k was first reached
  // (k = 1 ... kCeleSerii, at the accepted points of the run's course); 0:
  // not reached. Relative to the f* known before the series (the known
  // minima's least value); without one, filled by Podsumuj.
  std::array<std::uint64_t, kCeleSerii> doCelu{};

  // The end in words, as the cost line says it.
  std::string TekstKonca() const;
  // Whether the run ended at a minimum (not failed).
  bool Udany() const;
};

// What a parameter set's runs found.
struct PodsumowanieZestawu {
  std::size_t zestaw = 0;          // UkladSerii::Zestawy
  std::uint64_t uruchomienia = 0;  // runs ended
  std::uint64_t nieudane = 0;      // of them failed
  // The distinct minima its runs reached: the series' minimum, the runs.
  struct Trafienie {
    int minimum = 0;
    std::uint64_t uruchomienia = 0;
  };
  std::vector<Trafienie> minima;  // in the order of the series' minima
  // Runs that reached a global minimum (a known one; without known minima,
  // one whose f is within the tolerance of the least value found), their
  // share and its 95 % Wilson interval.
  std::uint64_t sukcesy = 0;
  double sukces = 0.0, sukcesOd = 0.0, sukcesDo = 0.0;
  // Evaluations over its runs: median, quartiles (linear interpolation
  // between order statistics), least, most, sum.
  double mediana = 0.0, kwartyl1 = 0.0, kwartyl3 = 0.0;
  std::uint64_t najmniej = 0, najwiecej = 0, suma = 0;
  // Per target k = 1 ... kCeleSerii: runs that reached it, and the expected
  // running time (the evaluations of all runs until they reached it or
  // ended, over the runs that reached it; infinity when none did).
  std::array<std::uint64_t, kCeleSerii> osiagniete{};
  std::array<double, kCeleSerii> ert{};
  // The run-length distribution: the evaluations at which each (run,
  // target) pair was reached, ascending; the ECDF at e evaluations is the
  // count of those <= e over uruchomienia * kCeleSerii.
  std::vector<std::uint64_t> ecdf;
};

struct PodsumowanieSerii {
  // The distinct minima of the whole series: the known ones first (in their
  // table's order, each counted whether reached or not), then those found,
  // in the order of the first run that reached each; f and the point are
  // the known ones, or those of the best run of the group.
  struct Minimum {
    double f = 0.0;
    std::vector<double> x;
    bool znane = false;
    std::uint64_t uruchomienia = 0;  // runs of the whole series that reached it
  };
  std::vector<Minimum> minima;
  double fOdniesienia = 0.0;                 // f* of the targets and of success
  bool fZnane = false;                       // f* is a known minimum's value
  std::vector<PodsumowanieZestawu> zestawy;  // every set of the layout
  std::uint64_t uruchomienia = 0;            // runs ended
  std::uint64_t obliczenia = 0;              // their evaluations
  bool czesciowe = false;  // not every run of the series (or of the part) has ended
};

// A series: its layout, its runs on T threads, their results.
class Seria {
 public:
  // A plan that passed SprawdzPlan. `czesc` / `czesci` pick the runs whose
  // number is czesc modulo czesci (1 <= czesc <= czesci; 1/1: all).
  Seria(const ProblemSerii& problem, const PlanSerii& plan, std::uint64_t czesc = 1,
        std::uint64_t czesci = 1);
  ~Seria();  // asks the threads to stop and joins them
  Seria(const Seria&) = delete;
  Seria& operator=(const Seria&) = delete;

  const ProblemSerii& Problem() const { return problem; }
  const PlanSerii& Plan() const { return plan; }
  const UkladSerii& Uklad() const { return uklad; }

  // Starts the runs on `watki` threads (at least 1) and returns at once.
  // Throws std::bad_alloc or std::system_error.
  void Uruchom(int watki);
  // From any thread: asks the runs to stop. Runs under way stop at their
  // next evaluation and are not kept (a stopped run is not the run); the
  // ended ones are.
  void Przerwij() { zatrzymaj.store(true, std::memory_order_relaxed); }
  bool Przerwana() const { return zatrzymaj.load(std::memory_order_relaxed); }
  // From any thread: the runs of this part, those ended so far, and whether
  // every thread has finished.
  std::uint64_t Wszystkie() const { return wyniki.size(); }
  std::uint64_t Gotowe() const { return gotowe.load(std::memory_order_relaxed); }
  bool Zakonczona() const { return pracujace.load(std::memory_order_acquire) == 0; }
  // Waits for the threads to finish (after their runs or a stop); rethrows
  // the first exception a thread ended with.
  void Czekaj();

  // After Czekaj: the results of this part's runs in order of their
  // numbers (nr 0 where a run did not end), and their summary, which also
  // sets each result's minimum (and, without a known f*, its targets: the
  // runs that ended within 10^-1 of the least value found run again, on as
  // many threads as the series, for their courses).
  std::vector<WynikUruchomienia>& Wyniki() { return wyniki; }
  const std::vector<WynikUruchomienia>& Wyniki() const { return wyniki; }
  PodsumowanieSerii Podsumuj();

  // One run by itself, on the calling thread (as a worker runs it).
  static WynikUruchomienia JednoUruchomienie(const ProblemSerii& problem, const UkladSerii& uklad,
                                             std::uint64_t nr);

 private:
  void Pracuj();
  ProblemSerii problem;
  PlanSerii plan;
  UkladSerii uklad;
  std::uint64_t czesc, czesci;
  std::vector<WynikUruchomienia> wyniki;
  std::vector<std::thread> watki;
  int liczbaWatkow = 1;  // of the last Uruchom, for what Podsumuj runs again
  // Each on a cache line of its own: the stop request is read by every
  // run at every sweep, the others written by the workers.
  alignas(64) std::atomic<bool> zatrzymaj{false};
  alignas(64) std::atomic<std::uint64_t> nastepny{0};
  alignas(64) std::atomic<std::uint64_t> gotowe{0};
  alignas(64) std::atomic<int> pracujace{0};
  alignas(64) std::mutex blokada;
  std::exception_ptr wyjatek;
};

// The CSV of the runs: a header line
//   nr,metoda,<each parameter of the plan's rows by its ASCII name, in order
//   of first appearance>,start_x1..start_xn,obliczenia,iteracje,koniec,f,
//   x1..xn,minimum
// and one line per ended run in order of its number; "," between fields,
// "." as the decimal point, numbers as the shortest text that reads back
// exactly (std::to_chars; "nan", "inf", "-inf"), a parameter the row lacks
// or left empty as an empty field, `minimum` counted from 1 (empty for a
// failed run), a text with a comma, a quote or a line end in quotes; every
// line ends with "\n".
std::string NaglowekCsvSerii(const Seria& seria);
void DopiszWierszCsvSerii(std::string& tekst, const Seria& seria, const WynikUruchomienia& w);
std::string CsvSerii(const Seria& seria);  // the header and every ended run
// The CSV of the summary: one line per parameter set, with metoda, its
// parameters, uruchomienia, nieudane, sukcesy, sukces, sukces_od,
// sukces_do, obliczenia_min, obliczenia_q1, obliczenia_mediana,
// obliczenia_q3, obliczenia_max, ert_1 ... ert_8, then each minimum it
// reached as "minimum_<m>" columns of counts (one column per minimum of the
// series).
std::string CsvPodsumowania(const Seria& seria, const PodsumowanieSerii& p);
