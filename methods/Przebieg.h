// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of a search, in plain C++: it counts the evaluations, keeps the
// best value, records the course, looks at the clock, honours a request to
// stop and, when there is one, a limit of evaluations. It needs no window:
// what it tells its owner and asks of it goes through WlascicielPrzebiegu,
// which the main window's method, the comparison window, the tests and the
// benchmarks implement each in their own way.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/PrzemiatanieNaprzod.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"

// The value of the whole function at the point its value table holds, for
// the search cores: evaluated each time, except at the point of the last
// value when that had no error and no change has been told since (as at
// each point Gauss-Seidel has just accepted, where its next sweep starts
// with a fresh evaluation). The function is the same there, so is its
// value, bit for bit; only the work is saved. Every change of the table
// must be told, as the cores do.
struct ObliczanieCalosci {
  ObliczanieWyrazenia& parser;
  double ostatnia = 0.0;
  bool bezZmian = false;  // the table holds the point of `ostatnia`, which had no error
  double Wartosc() {
    if (bezZmian) return ostatnia;
    ostatnia = parser.WartoscWyrazenia();
    bezZmian = parser.komunikatBledu == nullptr;
    return ostatnia;
  }
  const char* Blad() const { return parser.komunikatBledu; }
  void Zmieniona(std::size_t) { bezZmian = false; }
  void ZmienioneWszystkie() { bezZmian = false; }
  void Przemiatanie(double) {}
};

// The value of the whole function, evaluated at every call: for a method
// that moves every coordinate before each value (NLopt's), where the point
// is never the one of the last value and a cache could only cost.
struct ObliczanieZawsze {
  ObliczanieWyrazenia& parser;
  double Wartosc() { return parser.WartoscWyrazenia(); }
  const char* Blad() const { return parser.komunikatBledu; }
  void Zmieniona(std::size_t) {}
  void ZmienioneWszystkie() {}
  void Przemiatanie(double) {}
};

// The value again only where the changed coordinates reach (long sums; the
// same values, bit for bit), with what a sweep of Hooke-Jeeves asks for
// next foretold, for the values worked out ahead.
struct ObliczaniePoZmianach {
  ObliczaniePrzyrostowe& obliczanie;
  PrzemiatanieNaprzod& naprzod;
  double Wartosc() { return obliczanie.Wartosc(); }
  const char* Blad() const { return obliczanie.komunikatBledu(); }
  void Zmieniona(std::size_t i) { obliczanie.Zmieniona(static_cast<int>(i)); }
  void ZmienioneWszystkie() {
    obliczanie.ZmienioneWszystkie();
    naprzod.ZmienioneWszystkie();
  }
  void Przemiatanie(double krok) { naprzod.Przemiatanie(krok); }
};

// What a run evaluates: the compiled function, the value table it reads (the
// search's point lives there), n, and where the course goes.
struct ZrodloPrzebiegu {
  ObliczanieWyrazenia* parser;
  double* tabela;
  int n;
  ZapisPrzebiegu* zapis;
};

// Where a run stands: read by its owner while the run goes on (every
// kObliczenMiedzySprawdzeniami evaluations) and when it is over.
struct StanPrzebiegu {
  using Zegar = std::chrono::steady_clock;
  // Evaluations between two looks at the clock. Cheap enough that reading
  // the clock costs far below 1% of a search, frequent enough that even slow
  // functions are looked at every few milliseconds.
  static constexpr std::uint32_t kObliczenMiedzySprawdzeniami = 1024;

  // Set by the owner before the run: the most evaluations (0: no limit) and
  // the step to report, where the method has one.
  std::uint64_t limit = 0;
  const double* krok = nullptr;
  // A request to stop from another thread, looked at by the search as often
  // as it looks whether it was stopped (NLopt's after every evaluation), not
  // only at the looks at the clock; null: none.
  const std::atomic<bool>* zatrzymanie = nullptr;

  std::uint64_t obliczenia = 0;           // evaluations so far
  double najlepsza = HUGE_VAL;            // the smallest value so far
  std::uint64_t iteracje = 0;             // sweeps ended by a new point or a shorter step
  Zegar::time_point poczatek;             // when the run started
  std::chrono::nanoseconds czas{0};       // how long it has run, up to its last look or its end
  bool przerwano = false;                 // the search is to stop at its next look
  bool limitOsiagniety = false;           // ... because the limit was reached
  std::uint64_t nastepneSprawdzenie = 0;  // evaluations from the last look to the next

  // Back to the state before a run, with the owner's settings kept.
  void Zacznij() {
    obliczenia = 0;
    najlepsza = HUGE_VAL;
    iteracje = 0;
    poczatek = Zegar::now();
    czas = std::chrono::nanoseconds(0);
    przerwano = false;
    limitOsiagniety = false;
    nastepneSprawdzenie = DoSprawdzenia();
  }
  // Evaluations up to the next look: at most kObliczenMiedzySprawdzeniami,
  // and never past the limit.
  std::uint64_t DoSprawdzenia() const {
    if (limit == 0 || obliczenia >= limit) return kObliczenMiedzySprawdzeniami;
    return std::min<std::uint64_t>(kObliczenMiedzySprawdzeniami, limit - obliczenia);
  }
};

// The owner of a run: what a run tells it and asks of it. Each is called on
// the rare paths only.
class WlascicielPrzebiegu {
 public:
  virtual ~WlascicielPrzebiegu() = default;
  // The evaluator has just reported a runtime error (its komunikatBledu is
  // set); the search goes on with the value it gave.
  virtual void BladWykonania() = 0;
  // The run has made stan.obliczenia evaluations in stan.czas.
  virtual void Postep(const StanPrzebiegu& stan) = 0;
  // Whether the search is to stop now, with the best point reached so far.
  virtual bool Przerwac() = 0;
};

namespace przebieg {

// The look at the clock: the time so far, the owner's progress and stop
// request, the limit, and the evaluations up to the next look. The value
// goes through untouched, so that the common path keeps it in a register.
double Sprawdz(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel, double wartosc);
// The owner hears of a runtime error; the value goes through untouched.
double ZglosBlad(WlascicielPrzebiegu& wlasciciel, double wartosc);

// One run, the Cel that the search cores (methods/Szukanie.h) evaluate
// through and the observer of their course: their point is the source's
// value table itself, which they change through Ustaw and UstawWszystkie
// only, and Wartosc() is the function's value at the point the table holds,
// without a copy. Its own
// count and best value stay in the object (in registers, as the cores are
// inlined and the object's address goes nowhere else) and reach the state
// at each look at the clock and at the end (an exception included).
template <class Obliczanie>
class Przebieg : public szukanie::BezZapisu {
 public:
  Przebieg(StanPrzebiegu& s, WlascicielPrzebiegu& w, const ZrodloPrzebiegu& z, Obliczanie o)
      : stan(s), wlasciciel(w), tabela(z.tabela), zapis(*z.zapis), obliczanie(o) {
    // A new course first, as it may run out of memory before anything else
    // has changed.
    zapis.Zacznij(z.n, s.krok != nullptr);
    stan.Zacznij();
    doSprawdzenia = stan.nastepneSprawdzenie;
    doKolejnegoSprawdzenia = doSprawdzenia;
  }
  ~Przebieg() {
    Przekaz();
    const std::uint64_t wiersze = zapis.Wszystkie();
    stan.iteracje = wiersze > 0 ? wiersze - 1 : 0;
    stan.czas = StanPrzebiegu::Zegar::now() - stan.poczatek;
  }
  Przebieg(const Przebieg&) = delete;
  Przebieg& operator=(const Przebieg&) = delete;

  const double* Punkt() const { return tabela; }
  // The point changes here only, each change told to the evaluation.
  void Ustaw(std::size_t i, double v) {
    tabela[i] = v;
    obliczanie.Zmieniona(i);
  }
  void UstawWszystkie(const double* p, std::size_t n) {
    if (p != tabela) szukanie::Kopiuj(p, n, tabela);
    obliczanie.ZmienioneWszystkie();
  }
  template <class F>
  void UstawWedlug(std::size_t n, F&& f) {
    for (std::size_t i = 0; i < n; ++i) tabela[i] = f(i);
    obliczanie.ZmienioneWszystkie();
  }
  double Wartosc() {
    double wartosc = obliczanie.Wartosc();
    // The rare paths take the value and give it back, so that the common
    // one keeps it in a register.
    if (obliczanie.Blad() != nullptr) [[unlikely]]
      wartosc = ZglosBlad(wlasciciel, wartosc);
    if (--doSprawdzenia == 0) [[unlikely]] {
      Przekaz();
      wartosc = Sprawdz(stan, wlasciciel, wartosc);
      doSprawdzenia = stan.nastepneSprawdzenie;
      doKolejnegoSprawdzenia = stan.obliczenia + doSprawdzenia;
    }
    return wartosc;
  }
  void Przemiatanie(double krok) { obliczanie.Przemiatanie(krok); }
  // The best value of a run is that of its last accepted point: the start,
  // then each new base point or accepted move, each accepted because its
  // value is smaller than that of the point accepted before (so not a
  // NaN). Every other value the search meets is no smaller than one it
  // accepted before, or leads on to the next accepted point, whose value is
  // smaller still; so this is the smallest value met, kept without a
  // comparison per evaluation.
  //
  // These points, and each shorter step, are the run's course too: each
  // goes into it with the value there, the evaluations so far and the step.
  // Each but the start ends a sweep, so the course counts the sweeps too.
  void Start(const double* punkt, double wartosc, double krok) {
    // A value that is not a number is never the best.
    najlepsza = wartosc < najlepsza ? wartosc : najlepsza;
    Zapisz(punkt, wartosc, krok);
  }
  void NowaBaza(const double* punkt, double wartosc, double krok) {
    najlepsza = wartosc;
    Zapisz(punkt, wartosc, krok);
  }
  void KrotszyKrok(const double* punkt, double wartosc, double krok) {
    Zapisz(punkt, wartosc, krok);
  }
  void Ruch(const double* punkt, double wartosc, double krok) {
    najlepsza = wartosc;
    Zapisz(punkt, wartosc, krok);
  }
  bool Przerwano() const {
    return stan.przerwano ||
           (stan.zatrzymanie != nullptr && stan.zatrzymanie->load(std::memory_order_relaxed));
  }
  // The point of the course's last row (always kept), once there is one.
  const double* OstatniPunkt() const { return zapis.X(zapis.Wiersze() - 1); }
  // Evaluations of this run so far.
  std::uint64_t Obliczenia() const { return doKolejnegoSprawdzenia - doSprawdzenia; }

 private:
  void Zapisz(const double* punkt, double wartosc, double krok) {
    zapis.Dodaj(Obliczenia(), wartosc, krok, punkt);
  }
  void Przekaz() {
    stan.obliczenia = Obliczenia();
    stan.najlepsza = std::min(stan.najlepsza, najlepsza);
  }

  StanPrzebiegu& stan;
  WlascicielPrzebiegu& wlasciciel;
  double* const tabela;
  ZapisPrzebiegu& zapis;
  Obliczanie obliczanie;
  std::uint64_t doSprawdzenia;
  // The count that the run reaches at its next look at the clock.
  std::uint64_t doKolejnegoSprawdzenia;
  double najlepsza = HUGE_VAL;
};

// Runs `szukaj`, a search core over the Cel it is given, as one run: with
// the evaluation of only what a change touches where `przyrostowe` is given
// and the function gains from it against the whole evaluation as the parser
// makes it, else with the whole function each time.
template <class Szukanie>
[[gnu::always_inline]] inline szukanie::Koniec Uruchom(StanPrzebiegu& stan,
                                                       WlascicielPrzebiegu& wlasciciel,
                                                       const ZrodloPrzebiegu& z,
                                                       ObliczaniePrzyrostowe* przyrostowe,
                                                       Szukanie&& szukaj) {
  if (przyrostowe != nullptr && przyrostowe->Przygotuj(*z.parser, z.tabela, z.n) &&
      przyrostowe->Oplacalne()) {
    PrzemiatanieNaprzod naprzod(*przyrostowe, z.tabela, z.n);
    Przebieg<ObliczaniePoZmianach> p(stan, wlasciciel, z,
                                     ObliczaniePoZmianach{*przyrostowe, naprzod});
    return szukaj(p);
  }
  Przebieg<ObliczanieCalosci> p(stan, wlasciciel, z, ObliczanieCalosci{*z.parser, 0.0, false});
  return szukaj(p);
}

}  // namespace przebieg

// Why a search ended, for the line that tells what it cost.
enum class PowodKonca {
  TauPonizejEpsilon,   // Hooke-Jeeves: the step dropped below epsilon
  KrokNiePrzesuwa,     // Hooke-Jeeves: the step no longer moves the point
  BrakRuchu,           // Gauss-Seidel: no move of ±tau lowers the function
  Przerwano,           // stopped by the user
  LimitObliczen,       // stopped by the limit of evaluations
  ZmienPunktStartowy,  // the first sweep found no better point
  // Told in the method's own words (WynikMetody::powod): a family with
  // ends of its own says them so, and borrows no other's.
  Slowami,
};
// Its words (UTF-8), as the cost line and the comparison table show them;
// "" for Slowami.
const char* TekstPowodu(PowodKonca powod);

// What a search cost and how it ended.
struct KosztSzukania {
  std::uint64_t obliczenia = 0;  // evaluations of the search (not of the result report)
  std::uint64_t iteracje = 0;    // sweeps
  double tau = 0.0;              // the step at the end
  PowodKonca powod = PowodKonca::Slowami;
};
// The cost of a run as its state has it, with the step at the end and why
// it ended.
KosztSzukania KosztPrzebiegu(const StanPrzebiegu& stan, double tau, PowodKonca powod);
// Why a stopped run stopped: the limit or the user.
PowodKonca PowodPrzerwania(const StanPrzebiegu& stan);
