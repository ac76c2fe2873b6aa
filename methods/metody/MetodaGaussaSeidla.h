// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The family of the Gauss-Seidel coordinate search with a fixed step: its
// core (over any Cel of methods/Szukanie.h), its row of the method table,
// its run and cost, the words of its end, its replay for the map and the
// text of each of its evaluations there. Plain C++.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "methods/Przebieg.h"
#include "methods/Szukanie.h"

struct OpisMetody;

// The core.
namespace szukanie {

// Gauss-Seidel coordinate search with the fixed step `tau` from the point
// that Cel::Punkt() holds; it ends with the result there.
template <class Cel, class Obserwator>
MINIM_RDZEN Koniec GaussSeidel(Cel& cel, Obserwator& obs, std::size_t n, double tau) {
  const double* const x = cel.Punkt();
  const double dwaTau = 2 * tau;
  cel.UstawWszystkie(x, n);  // the start point, as it stands
  // 3. A sweep starts with a fresh evaluation at the current point.
  double fb = cel.Wartosc();
  obs.Obliczono(Obliczenie::Poczatek, 0, fb);
  obs.Start(x, fb, tau);
  for (;;) {
    // 4. Plus tau, then minus tau, along each coordinate; the first move
    // that lowers the function starts the next sweep at x1. A value that is
    // not smaller (or not a number) is no improvement.
    double f = 0.0;
    bool przesunieto = false;
    for (std::size_t i = 0; i < n; ++i) {
      cel.Ustaw(i, x[i] + tau);
      f = cel.Wartosc();
      if (f < fb) {
        obs.Obliczono(Obliczenie::WPrzodLepsza, i, fb);
        przesunieto = true;
        break;
      }
      obs.Obliczono(Obliczenie::WPrzodGorsza, i, fb);
      cel.Ustaw(i, x[i] - dwaTau);
      f = cel.Wartosc();
      if (f < fb) {
        obs.Obliczono(Obliczenie::WsteczLepsza, i, fb);
        przesunieto = true;
        break;
      }
      obs.Obliczono(Obliczenie::WsteczGorsza, i, fb);
      cel.Ustaw(i, x[i] + tau);
    }
    // 5. No coordinate moved: the search ends here.
    if (!przesunieto) return Koniec::Wynik;
    obs.Ruch(x, f, tau);
    // The user stopped a long run: x is the last accepted point.
    if (cel.Przerwano()) return Koniec::Przerwano;
    fb = cel.Wartosc();
    obs.Obliczono(Obliczenie::Poczatek, 0, fb);
  }
}

// The same with the Cel as its own observer.
template <class Cel>
MINIM_RDZEN Koniec GaussSeidel(Cel& cel, std::size_t n, double tau) {
  return GaussSeidel(cel, cel, n, tau);
}

// The core as the row runs it, from `start` with the value of the row's
// parameter (tau), `wynik` the point it ends on: over any Cel, for a
// benchmark that runs the families' cores over targets of its own.
struct RdzenGaussaSeidla {
  template <class Cel>
  MINIM_RDZEN Koniec operator()(Cel& cel, std::size_t n, const double* start,
                                const double* parametry, Punkt& wynik) const {
    double* const x = cel.Punkt();
    std::copy_n(start, n, x);
    const Koniec k = GaussSeidel(cel, n, parametry[0]);
    wynik.assign(x, x + n);
    return k;
  }
};

}  // namespace szukanie

namespace przebieg {

// The run from the point in the source's table, where it ends with the
// point to show.
szukanie::Koniec GaussSeidel(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                             const ZrodloPrzebiegu& z, double tau);

}  // namespace przebieg

// The cost of a run that has ended as `koniec`.
KosztSzukania KosztGaussSeidel(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau);

// The row, "Gauss-Seidel" (menu item "GaussaSeidla1").
void DodajGaussaSeidla(std::deque<OpisMetody>& tabela);
