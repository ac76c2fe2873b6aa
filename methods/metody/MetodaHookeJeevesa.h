// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The family of Hooke-Jeeves pattern search: its core (over any Cel of
// methods/Szukanie.h), its row of the method table, its run and cost, the
// words of its ends, its replay for the map and the text of each of its
// evaluations there. Plain C++.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "methods/Przebieg.h"
#include "methods/Szukanie.h"

struct OpisMetody;

// The core.
namespace szukanie {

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
template <class Cel, class Obserwator>
MINIM_RDZEN Koniec HookeJeeves(Cel& cel, Obserwator& obs, std::size_t n, const double* start,
                               double& tau, double beta, double epsilon, Punkt& wynik) {
  const double* const x =
      cel.Punkt();  // the point the sweep has reached (row j of the point matrix)
  double krok = tau;

  // 1., 2. Working data, in one block: the old and the new base point, the
  // sweep's point before a trial and a trial's whole point (both for the
  // whole-point form), and the pattern point. The sweep starts from the
  // start point.
  Punkt robocze(4 * n, 0.0);
  double* staraBaza = robocze.data();
  double* nowaBaza = staraBaza + n;
  double* const poprzedni = nowaBaza + n;
  double* const proba = poprzedni + n;
  std::copy_n(start, n, staraBaza);
  cel.UstawWszystkie(start, n);
  bool pierwszaIteracja = true;

  for (;;) {
    // The user stopped a long run: the last accepted base point is the best.
    if (cel.Przerwano()) {
      wynik.assign(staraBaza, staraBaza + n);
      return Koniec::Przerwano;
    }

    // 3. A new iteration starts from row 0: the base or the pattern point.
    double wartoscBiezaca = cel.Wartosc();
    obs.Obliczono(Obliczenie::Poczatek, 0, wartoscBiezaca);
    if (pierwszaIteracja) obs.Start(x, wartoscBiezaca, krok);

    // 4. Exploratory sweep along each direction in turn. Each trial moves
    // coordinate j alone, unless the other coordinates would change too.
    const bool jednaWspolrzedna = TrialZmieniaJednaWspolrzedna(x, n, krok);
    const double dwaTau = 2 * krok;
    if (jednaWspolrzedna) cel.Przemiatanie(krok);
    for (std::size_t j = 0; j < n; ++j) {
      const double r = x[j];
      // 4.1 Forward trial.
      if (jednaWspolrzedna) {
        cel.Ustaw(j, r + krok);
      } else {
        Kopiuj(x, n, poprzedni);
        const double zero = krok * 0.0;
        for (std::size_t i = 0; i < n; ++i) proba[i] = x[i] + zero;
        proba[j] = r + krok;
        cel.UstawWszystkie(proba, n);
      }
      // 4.2 A value that is not smaller (or not a number) is no improvement.
      const double fPlus = cel.Wartosc();
      if (fPlus < wartoscBiezaca) {
        obs.Obliczono(Obliczenie::WPrzodLepsza, j, wartoscBiezaca);
        wartoscBiezaca = fPlus;
        continue;
      }
      obs.Obliczono(Obliczenie::WPrzodGorsza, j, wartoscBiezaca);
      // 4.3 Backward trial, from the forward point, with 2·tau formed first.
      if (jednaWspolrzedna) {
        cel.Ustaw(j, (r + krok) - dwaTau);
      } else {
        const double zero = dwaTau * 0.0;
        for (std::size_t i = 0; i < n; ++i) proba[i] = x[i] - zero;
        proba[j] = (r + krok) - dwaTau;
        cel.UstawWszystkie(proba, n);
      }
      // 4.4
      const double fMinus = cel.Wartosc();
      if (fMinus < wartoscBiezaca) {
        obs.Obliczono(Obliczenie::WsteczLepsza, j, wartoscBiezaca);
        wartoscBiezaca = fMinus;
        continue;
      }
      obs.Obliczono(Obliczenie::WsteczGorsza, j, wartoscBiezaca);
      // 4.5 Neither trial improved: stay where the sweep was.
      if (jednaWspolrzedna)
        cel.Ustaw(j, r);
      else
        cel.UstawWszystkie(poprzedni, n);
    }

    // 5. End test, both points evaluated anew: the sweep's end, then the old
    // base point.
    const double fN = cel.Wartosc();
    obs.Obliczono(Obliczenie::KoniecRuchu, 0, wartoscBiezaca);
    Kopiuj(x, n, nowaBaza);
    cel.UstawWszystkie(staraBaza, n);
    const double fB = cel.Wartosc();
    obs.Obliczono(Obliczenie::StaraBaza, 0, fN);

    if (fN < fB) {
      // 6. The sweep succeeded: new base point and a pattern move.
      cel.UstawWedlug(n, [staraBaza, nowaBaza](std::size_t i) {
        const double dwaRazy = 2.0 * nowaBaza[i];
        return dwaRazy - staraBaza[i];
      });
      std::swap(staraBaza, nowaBaza);
      pierwszaIteracja = false;
      obs.NowaBaza(staraBaza, fN, krok);
      continue;
    }

    // 7. The sweep failed.
    if (pierwszaIteracja) return Koniec::ZmienPunktStartowy;
    // x holds the old base point again: the pattern point is abandoned.
    krok = beta * krok;
    tau = krok;
    obs.KrotszyKrok(staraBaza, fB, krok);
    // A step that no longer moves any coordinate ends the search as a step
    // below epsilon does; so does a step of zero.
    if (krok >= epsilon && KrokPrzesuwa(staraBaza, n, krok)) continue;
    wynik.assign(staraBaza, staraBaza + n);
    return Koniec::Wynik;
  }
}

// The same with the Cel as its own observer.
template <class Cel>
MINIM_RDZEN Koniec HookeJeeves(Cel& cel, std::size_t n, const double* start, double& tau,
                               double beta, double epsilon, Punkt& wynik) {
  return HookeJeeves(cel, cel, n, start, tau, beta, epsilon, wynik);
}

// The core as the row runs it, from `start` with the values of the row's
// parameters (tau, beta, epsilon): over any Cel, for a benchmark that runs
// the families' cores over targets of its own.
struct RdzenHookeJeevesa {
  template <class Cel>
  MINIM_RDZEN Koniec operator()(Cel& cel, std::size_t n, const double* start,
                                const double* parametry, Punkt& wynik) const {
    double tau = parametry[0];
    return HookeJeeves(cel, n, start, tau, parametry[1], parametry[2], wynik);
  }
};

}  // namespace szukanie

namespace przebieg {

// The run from `start` (tau shortened in place; `wynik` the point to show),
// with the incremental evaluation `przyrostowe` where it is given and pays.
szukanie::Koniec HookeJeeves(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                             const ZrodloPrzebiegu& z, ObliczaniePrzyrostowe* przyrostowe,
                             const double* start, double& tau, double beta, double epsilon,
                             szukanie::Punkt& wynik);

}  // namespace przebieg

// The cost of a run that has ended as `koniec`, with the step at the end.
KosztSzukania KosztHookeJeeves(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau,
                               double epsilon);

// The row, "Hooke-Jeeves" (menu item "HookaJeevsa1").
void DodajHookeJeevesa(std::deque<OpisMetody>& tabela);
