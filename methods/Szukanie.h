// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two searches, step by step, written once over "the function's value
// at the point": the program runs them over the main window's evaluator, the
// benchmarks over the same function compiled as C++ and over muParser.
//
// A search works on one point that lives where the function reads its
// variables (Cel::Punkt(): n doubles). A trial that changes one coordinate
// writes that coordinate and nothing else, and Cel::Wartosc() evaluates the
// function at the point as it stands.
//
// A Cel gives:
//   double* Punkt();     the n values the function reads
//   double Wartosc();    the function's value at that point now
//   bool Przerwano();    the user asked to stop (looked at once a sweep)
// and the hooks of BezZapisu, called at the points of a search's course
// (start, each new base point and each shorter step of Hooke-Jeeves, each
// accepted move of Gauss-Seidel), with the point, its value and the step.
// After every write to the point the search also tells which coordinate it
// changed (Zmieniona), or that it may have changed them all
// (ZmienioneWszystkie), for a Cel that evaluates again only what depends on
// the changed ones; and Hooke-Jeeves tells when a sweep of single-coordinate
// trials with a given step starts (Przemiatanie), for a Cel that works out
// ahead the values such a sweep asks for. Last, after each evaluation, once
// its part in the search is known, the search tells what it was
// (Obliczono): a Cel that shows a search step by step records it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace szukanie {

using Punkt = std::vector<double>;

// How a search ended.
enum class Koniec {
  Wynik,               // a result to show
  ZmienPunktStartowy,  // Hooke-Jeeves: the first sweep found no better point
  Przerwano,           // the user stopped it; the result is the best point so far
};

// What an evaluation of a search was, told once the search has used it.
enum class Obliczenie : unsigned char {
  Poczatek,      // the point a sweep starts from: the start, then (Hooke-Jeeves) a
                 // pattern point or the old base with a shorter step, (Gauss-Seidel)
                 // the point just accepted
  WPrzodLepsza,  // the trial x_j + tau: smaller than the value compared with, accepted
  WPrzodGorsza,  //   not smaller: rejected
  WsteczLepsza,  // the trial x_j - tau (from x_j + tau): accepted
  WsteczGorsza,  //   rejected
  KoniecRuchu,   // Hooke-Jeeves' end test: the point the sweep reached, anew
  StaraBaza,     //   then the old base point, anew
};

// Hooks that do nothing; a Cel that keeps the search's course, or evaluates
// anew only what a change touches, overrides them.
struct BezZapisu {
  void Zmieniona(std::size_t /*i*/) {}
  void ZmienioneWszystkie() {}
  // A sweep starts from the point as it stands: each coordinate in turn
  // tried at x + krok, then at (x + krok) - 2·krok, else left as it was.
  void Przemiatanie(double /*krok*/) {}
  void Start(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void NowaBaza(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void KrotszyKrok(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void Ruch(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  // The last value was `co`, along coordinate j where it is a trial,
  // compared with `porownanie` where it was compared (a trial with the best
  // value of the sweep so far, the old base point with the sweep's end).
  void Obliczono(Obliczenie /*co*/, std::size_t /*j*/, double /*porownanie*/) {}
};

// True when a trial of a Hooke-Jeeves sweep, forward (x + krok) or backward
// from there (x + krok - 2·krok), still changes some coordinate of the
// point; once neither changes any, every further sweep would probe the same
// point.
inline bool KrokPrzesuwa(const double* punkt, std::size_t n, double krok) {
  return std::any_of(punkt, punkt + n, [krok](double x) {
    const double wprzod = x + krok;
    const double dwaKroki = 2 * krok;
    return wprzod != x || wprzod - dwaKroki != x;
  });
}

// A trial of Hooke-Jeeves is the whole point plus tau times a unit vector:
// every other coordinate gets tau·0 added (forward) and (2·tau)·0 taken off
// (backward). That leaves it as it is, unless one of those products is not
// a zero (tau or 2·tau not finite) or the coordinate is a negative zero (the
// sum with +0 is +0). Only then does a sweep need the whole-point form.
inline bool TrialZmieniaJednaWspolrzedna(const double* punkt, std::size_t n, double tau) {
  if (!std::isfinite(2 * tau)) return false;
  return std::none_of(punkt, punkt + n, [](double x) { return x == 0.0 && std::signbit(x); });
}

// Hooke-Jeeves pattern search from `start` with the step `tau` (shortened in
// place), the factor `beta` and the threshold `epsilon`. The directions are
// the unit vectors of the coordinates, in their order. On Wynik and
// Przerwano, `wynik` holds the last accepted base point.
// The cores are inlined into their caller, so that a Cel's own counters can
// live in registers across the whole search.
#define MINIM_RDZEN [[gnu::always_inline]] inline

template <class Cel>
MINIM_RDZEN Koniec HookeJeeves(Cel& cel, std::size_t n, const double* start, double& tau,
                               double beta, double epsilon, Punkt& wynik) {
  double* const x = cel.Punkt();  // the point the sweep has reached (row j of the point matrix)
  double krok = tau;

  // 1., 2. Working data, in one block: the old and the new base point, and
  // the sweep's point before a trial (for the whole-point form). The sweep
  // starts from the start point.
  Punkt robocze(3 * n, 0.0);
  double* staraBaza = robocze.data();
  double* nowaBaza = staraBaza + n;
  double* const poprzedni = nowaBaza + n;
  std::copy_n(start, n, staraBaza);
  std::copy_n(start, n, x);
  cel.ZmienioneWszystkie();
  bool pierwszaIteracja = true;

  for (;;) {
    // The user stopped a long run: the last accepted base point is the best.
    if (cel.Przerwano()) {
      wynik.assign(staraBaza, staraBaza + n);
      return Koniec::Przerwano;
    }

    // 3. A new iteration starts from row 0: the base or the pattern point.
    double wartoscBiezaca = cel.Wartosc();
    cel.Obliczono(Obliczenie::Poczatek, 0, wartoscBiezaca);
    if (pierwszaIteracja) cel.Start(x, wartoscBiezaca, krok);

    // 4. Exploratory sweep along each direction in turn. Each trial moves
    // coordinate j alone, unless the other coordinates would change too.
    const bool jednaWspolrzedna = TrialZmieniaJednaWspolrzedna(x, n, krok);
    const double dwaTau = 2 * krok;
    if (jednaWspolrzedna) cel.Przemiatanie(krok);
    for (std::size_t j = 0; j < n; ++j) {
      const double r = x[j];
      // 4.1 Forward trial.
      if (!jednaWspolrzedna) {
        std::copy_n(x, n, poprzedni);
        const double zero = krok * 0.0;
        for (std::size_t i = 0; i < n; ++i) x[i] = x[i] + zero;
        cel.ZmienioneWszystkie();
      }
      x[j] = r + krok;
      cel.Zmieniona(j);
      // 4.2 A value that is not smaller (or not a number) is no improvement.
      const double fPlus = cel.Wartosc();
      if (fPlus < wartoscBiezaca) {
        cel.Obliczono(Obliczenie::WPrzodLepsza, j, wartoscBiezaca);
        wartoscBiezaca = fPlus;
        continue;
      }
      cel.Obliczono(Obliczenie::WPrzodGorsza, j, wartoscBiezaca);
      // 4.3 Backward trial, from the forward point, with 2·tau formed first.
      if (!jednaWspolrzedna) {
        const double zero = dwaTau * 0.0;
        for (std::size_t i = 0; i < n; ++i) x[i] = x[i] - zero;
        cel.ZmienioneWszystkie();
      }
      x[j] = (r + krok) - dwaTau;
      cel.Zmieniona(j);
      // 4.4
      const double fMinus = cel.Wartosc();
      if (fMinus < wartoscBiezaca) {
        cel.Obliczono(Obliczenie::WsteczLepsza, j, wartoscBiezaca);
        wartoscBiezaca = fMinus;
        continue;
      }
      cel.Obliczono(Obliczenie::WsteczGorsza, j, wartoscBiezaca);
      // 4.5 Neither trial improved: stay where the sweep was.
      if (!jednaWspolrzedna) {
        std::copy_n(poprzedni, n, x);
        cel.ZmienioneWszystkie();
      } else {
        x[j] = r;
        cel.Zmieniona(j);
      }
    }

    // 5. End test, both points evaluated anew: the sweep's end, then the old
    // base point.
    const double fN = cel.Wartosc();
    cel.Obliczono(Obliczenie::KoniecRuchu, 0, wartoscBiezaca);
    std::copy_n(x, n, nowaBaza);
    std::copy_n(staraBaza, n, x);
    cel.ZmienioneWszystkie();
    const double fB = cel.Wartosc();
    cel.Obliczono(Obliczenie::StaraBaza, 0, fN);

    if (fN < fB) {
      // 6. The sweep succeeded: new base point and a pattern move.
      for (std::size_t i = 0; i < n; ++i) {
        const double dwaRazy = 2.0 * nowaBaza[i];
        x[i] = dwaRazy - staraBaza[i];
      }
      cel.ZmienioneWszystkie();
      std::swap(staraBaza, nowaBaza);
      pierwszaIteracja = false;
      cel.NowaBaza(staraBaza, fN, krok);
      continue;
    }

    // 7. The sweep failed.
    if (pierwszaIteracja) return Koniec::ZmienPunktStartowy;
    // x holds the old base point again: the pattern point is abandoned.
    krok = beta * krok;
    tau = krok;
    cel.KrotszyKrok(staraBaza, fB, krok);
    // A step that no longer moves any coordinate ends the search as a step
    // below epsilon does; so does a step of zero.
    if (krok >= epsilon && KrokPrzesuwa(staraBaza, n, krok)) continue;
    wynik.assign(staraBaza, staraBaza + n);
    return Koniec::Wynik;
  }
}

// Gauss-Seidel coordinate search with the fixed step `tau` from the point
// that Cel::Punkt() holds; it ends with the result there.
template <class Cel>
MINIM_RDZEN Koniec GaussSeidel(Cel& cel, std::size_t n, double tau) {
  double* const x = cel.Punkt();
  const double dwaTau = 2 * tau;
  cel.ZmienioneWszystkie();  // the start point
  // 3. A sweep starts with a fresh evaluation at the current point.
  double fb = cel.Wartosc();
  cel.Obliczono(Obliczenie::Poczatek, 0, fb);
  cel.Start(x, fb, tau);
  for (;;) {
    // 4. Plus tau, then minus tau, along each coordinate; the first move
    // that lowers the function starts the next sweep at x1. A value that is
    // not smaller (or not a number) is no improvement.
    double f = 0.0;
    bool przesunieto = false;
    for (std::size_t i = 0; i < n; ++i) {
      x[i] = x[i] + tau;
      cel.Zmieniona(i);
      f = cel.Wartosc();
      if (f < fb) {
        cel.Obliczono(Obliczenie::WPrzodLepsza, i, fb);
        przesunieto = true;
        break;
      }
      cel.Obliczono(Obliczenie::WPrzodGorsza, i, fb);
      x[i] = x[i] - dwaTau;
      cel.Zmieniona(i);
      f = cel.Wartosc();
      if (f < fb) {
        cel.Obliczono(Obliczenie::WsteczLepsza, i, fb);
        przesunieto = true;
        break;
      }
      cel.Obliczono(Obliczenie::WsteczGorsza, i, fb);
      x[i] = x[i] + tau;
      cel.Zmieniona(i);
    }
    // 5. No coordinate moved: the search ends here.
    if (!przesunieto) return Koniec::Wynik;
    cel.Ruch(x, f, tau);
    // The user stopped a long run: x is the last accepted point.
    if (cel.Przerwano()) return Koniec::Przerwano;
    fb = cel.Wartosc();
    cel.Obliczono(Obliczenie::Poczatek, 0, fb);
  }
}

#undef MINIM_RDZEN

}  // namespace szukanie
