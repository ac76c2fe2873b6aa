// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Nelder-Mead simplex method of the program's own (Nelder and Mead
// 1965, in the standard form of Lagarias, Reeds, Wright and Wright 1998),
// over "the function's value at the point" as the cores of methods/Szukanie.h
// are. Plain C++.
//
// n + 1 vertices, kept in order of their values (the best first, the worst
// last). Each iteration reflects the worst vertex through the centroid of
// the others (α = 1); a reflection better than the best vertex is expanded
// (γ = 2), one between the best and the second worst is taken, one between
// the second worst and the worst is contracted outside (ρ = 0.5), one no
// better than the worst inside; a contraction that does not help shrinks
// the simplex towards the best vertex (σ = 0.5). With the adaptive
// coefficients of Gao and Han (2012) γ = 1 + 2/n, ρ = 0.75 − 1/(2n) and
// σ = 1 − 1/n.
//
// Its defaults are those of SciPy's minimize(method='Nelder-Mead'), and so
// is every detail a run depends on, so that a run gives SciPy's own, point
// for point and count for count: the initial simplex (the start, and for
// each coordinate k the start with x_k times 1.05, or 0.00025 where x_k is
// 0), the order of the evaluations, the vertices sorted as numpy's argsort
// sorts (not a stable sort: equal values may change places), the end test
// (every |x_i − x_best| ≤ tol. x and every |f_i − f_best| ≤ tol. f, before
// each iteration), the limits (200·n iterations, 200·n evaluations, the
// first counted from the initial simplex as iteration 1), and the centroid
// summed vertex after vertex.
//
// The Cel is that of methods/Szukanie.h (UstawWszystkie, Wartosc,
// Przerwano) and is its own observer: the first value is the course's
// start (Start), every value smaller than all before it a new best point
// (Ruch), as for NLopt's methods. A request to stop is looked at after
// every evaluation; the result is then the best point evaluated.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "methods/Przebieg.h"
#include "methods/Szukanie.h"
#include "methods/TabelaMetod.h"

namespace neldermead {

inline constexpr std::uint64_t kBezLimitu = std::numeric_limits<std::uint64_t>::max();

struct Parametry {
  double tolX = 1e-4;  // the end: every |x_i − x_best| ≤ tolX ...
  double tolF = 1e-4;  // ... and every |f_i − f_best| ≤ tolF
  // The initial simplex's step along each coordinate; NaN: SciPy's rule.
  double krok = std::numeric_limits<double>::quiet_NaN();
  bool adaptacyjne = false;  // Gao and Han's coefficients
  // The limits; 0: 200·n, kBezLimitu: none.
  std::uint64_t limitIteracji = 0;
  std::uint64_t limitObliczen = 0;
};

enum class Powod : unsigned char {
  Tolerancje,     // the simplex is small enough and its values close enough
  LimitIteracji,  // 200·n iterations
  LimitObliczen,  // 200·n evaluations
  Przerwano,      // stopped by the user or the program's limit
};
// Its words (UTF-8), as the cost line shows them.
const char* TekstPowodu(Powod p);

// How a run went: iterations (SciPy's count: the initial simplex is the
// first), evaluations, the final simplex's size (max |x_i − x_best|) and
// why it ended.
struct Stan {
  std::uint64_t iteracje = 0;
  std::uint64_t obliczenia = 0;
  double rozmiar = 0.0;
  Powod powod = Powod::Tolerancje;
};

namespace detal {

// numpy's "less" of doubles: NaNs after every number.
inline bool Mniejsze(double a, double b) { return a < b || (b != b && a == a); }

// The order of v[0..num) as numpy's argsort gives it (its default kind, an
// introsort: median-of-three quicksort, insertion sort below 17 elements,
// heapsort past the depth limit), into t.
void Porzadek(const double* v, std::size_t* t, std::size_t num);
// Its heapsort (numpy's kind='heapsort'), of the indices t[0..n) in place.
void PorzadekKopca(const double* v, std::size_t* t, std::ptrdiff_t n);

}  // namespace detal

template <class Cel>
szukanie::Koniec Szukaj(Cel& cel, std::size_t n, const double* start, const Parametry& p,
                        szukanie::Punkt& wynik, Stan& stan) {
  const std::size_t N = n;
  // The coefficients: reflection, expansion, contraction, shrink.
  double rho = 1, chi = 2, psi = 0.5, sigma = 0.5;
  if (p.adaptacyjne) {
    const double dim = static_cast<double>(N);
    chi = 1 + 2 / dim;
    psi = 0.75 - 1 / (2 * dim);
    sigma = 1 - 1 / dim;
  }
  const std::uint64_t maxIter = p.limitIteracji != 0 ? p.limitIteracji : 200 * std::uint64_t(N);
  const std::uint64_t maxObl = p.limitObliczen != 0 ? p.limitObliczen : 200 * std::uint64_t(N);
  stan = Stan();

  // The vertices, each a row of `pamiec`; sim[j] is the j-th in order of
  // value, fsim[j] its value.
  std::vector<double> pamiec((N + 1) * N), pamiecTaka((N + 1) * N);
  std::vector<double*> sim(N + 1), simTaka(N + 1);
  for (std::size_t j = 0; j <= N; ++j) {
    sim[j] = pamiec.data() + j * N;
    simTaka[j] = pamiecTaka.data() + j * N;
  }
  std::vector<double> fsim(N + 1, HUGE_VAL), fsimTaka(N + 1);
  std::vector<std::size_t> ind(N + 1);
  // The centroid and the trial points.
  std::vector<double> xbar(N), xr(N), xe(N), xc(N);

  // The best point evaluated (the result of a stopped run) and its value.
  szukanie::Punkt najlepszy(start, start + N);
  double najlepsza = HUGE_VAL;
  bool pierwsze = true, przerwano = false;

  // The number of the evaluation of each vertex (counted from 1), in the
  // order of sim, for an observer that draws the simplex.
  // Kept only for a Cel that asks for them (kSympleks): the run's own
  // costs nothing more.
  constexpr bool kNumery = Cel::kSympleks;
  std::vector<std::uint64_t> numer(kNumery ? N + 1 : 0, 0), numerTaki(kNumery ? N + 1 : 0);

  // One evaluation at x, unless the limit of evaluations is reached (false),
  // that is `co`, the point for the vertex of rank `w`.
  using szukanie::OperacjaSympleksu;
  const auto ocen = [&](const double* x, double& f, OperacjaSympleksu co, std::size_t w) {
    if (stan.obliczenia >= maxObl) return false;
    ++stan.obliczenia;
    cel.UstawWszystkie(x, N);
    const double* const punkt = cel.Punkt();
    f = cel.Wartosc();
    const double przed = najlepsza;
    if (pierwsze) {
      pierwsze = false;
      cel.Start(punkt, f, 0.0);
      cel.Obliczono(szukanie::Obliczenie::Poczatek, 0, f);
      if (f < najlepsza) najlepsza = f;
    } else if (f < najlepsza) {
      najlepsza = f;
      najlepszy.assign(punkt, punkt + N);
      cel.Ruch(punkt, f, 0.0);
      cel.Obliczono(szukanie::Obliczenie::WPrzodLepsza, 0, przed);
    } else {
      cel.Obliczono(szukanie::Obliczenie::WPrzodGorsza, 0, przed);
    }
    cel.KrokSympleksu(co, w);
    if (cel.Przerwano()) przerwano = true;
    return true;
  };
  // The vertices in order of value (np.take of np.argsort).
  const auto uporzadkuj = [&] {
    detal::Porzadek(fsim.data(), ind.data(), N + 1);
    for (std::size_t j = 0; j <= N; ++j) {
      simTaka[j] = sim[ind[j]];
      fsimTaka[j] = fsim[ind[j]];
      if constexpr (kNumery) numerTaki[j] = numer[ind[j]];
    }
    numer.swap(numerTaki);
    sim.swap(simTaka);
    fsim.swap(fsimTaka);
  };
  const auto rozmiar = [&] {
    double r = 0.0;
    for (std::size_t j = 1; j <= N; ++j)
      for (std::size_t i = 0; i < N; ++i) {
        const double d = std::fabs(sim[j][i] - sim[0][i]);
        if (d > r || d != d) r = d;  // a NaN stays
      }
    return r;
  };
  const auto koniec = [&](szukanie::Koniec k) {
    stan.rozmiar = rozmiar();
    if (k == szukanie::Koniec::Przerwano) {
      stan.powod = Powod::Przerwano;
      wynik = najlepszy;
    } else {
      wynik.assign(sim[0], sim[0] + N);
    }
    return k;
  };

  // The initial simplex: the start and one vertex along each coordinate.
  const double nonzdelt = 0.05, zdelt = 0.00025;
  for (std::size_t i = 0; i < N; ++i) sim[0][i] = start[i];
  for (std::size_t k = 0; k < N; ++k) {
    double* const y = sim[k + 1];
    for (std::size_t i = 0; i < N; ++i) y[i] = start[i];
    if (p.krok == p.krok)
      y[k] = y[k] + p.krok;
    else if (y[k] != 0)
      y[k] = (1 + nonzdelt) * y[k];
    else
      y[k] = zdelt;
  }
  for (std::size_t k = 0; k <= N; ++k) {
    if (!ocen(sim[k], fsim[k], OperacjaSympleksu::Wierzcholek, k)) break;
    if constexpr (kNumery) numer[k] = stan.obliczenia;
    if (przerwano) return koniec(szukanie::Koniec::Przerwano);
  }
  uporzadkuj();
  uporzadkuj();

  stan.iteracje = 1;
  while (stan.obliczenia < maxObl && stan.iteracje < maxIter) {
    // The end test, before each iteration.
    bool maly = true;
    for (std::size_t j = 1; j <= N && maly; ++j)
      for (std::size_t i = 0; i < N && maly; ++i) maly = std::fabs(sim[j][i] - sim[0][i]) <= p.tolX;
    for (std::size_t j = 1; j <= N && maly; ++j) maly = std::fabs(fsim[0] - fsim[j]) <= p.tolF;
    if (maly) {
      uporzadkuj();
      break;
    }

    // One iteration; the limit of evaluations ends it where it is.
    if constexpr (kNumery) cel.IteracjaSympleksu(numer.data(), N);
    bool limit = false;
    double* const xh = sim[N];  // the worst vertex
    // The centroid of all but the worst, summed vertex after vertex.
    for (std::size_t i = 0; i < N; ++i) xbar[i] = sim[0][i];
    for (std::size_t j = 1; j < N; ++j)
      for (std::size_t i = 0; i < N; ++i) xbar[i] = xbar[i] + sim[j][i];
    for (std::size_t i = 0; i < N; ++i) xbar[i] = xbar[i] / static_cast<double>(N);

    // Reflection.
    for (std::size_t i = 0; i < N; ++i) xr[i] = (1 + rho) * xbar[i] - rho * xh[i];
    double fxr = 0.0;
    limit = !ocen(xr.data(), fxr, OperacjaSympleksu::Odbicie, N);
    const std::uint64_t numerXr = stan.obliczenia;
    if (przerwano) return koniec(szukanie::Koniec::Przerwano);
    bool redukcja = false;
    const auto zastap = [&](const std::vector<double>& x, double f, std::uint64_t nr) {
      for (std::size_t i = 0; i < N; ++i) xh[i] = x[i];
      fsim[N] = f;
      if constexpr (kNumery) numer[N] = nr;
    };
    if (limit) {
    } else if (fxr < fsim[0]) {
      // Better than the best: expansion.
      for (std::size_t i = 0; i < N; ++i) xe[i] = (1 + rho * chi) * xbar[i] - rho * chi * xh[i];
      double fxe = 0.0;
      limit = !ocen(xe.data(), fxe, OperacjaSympleksu::Ekspansja, N);
      if (przerwano) return koniec(szukanie::Koniec::Przerwano);
      if (!limit) {
        if (fxe < fxr)
          zastap(xe, fxe, stan.obliczenia);
        else
          zastap(xr, fxr, numerXr);
      }
    } else if (fxr < fsim[N - 1]) {
      // Better than the second worst: the reflection is taken.
      zastap(xr, fxr, numerXr);
    } else if (fxr < fsim[N]) {
      // Between the second worst and the worst: outside contraction.
      for (std::size_t i = 0; i < N; ++i) xc[i] = (1 + psi * rho) * xbar[i] - psi * rho * xh[i];
      double fxc = 0.0;
      limit = !ocen(xc.data(), fxc, OperacjaSympleksu::KontrakcjaZewnetrzna, N);
      if (przerwano) return koniec(szukanie::Koniec::Przerwano);
      if (!limit) {
        if (fxc <= fxr)
          zastap(xc, fxc, stan.obliczenia);
        else
          redukcja = true;
      }
    } else {
      // No better than the worst: inside contraction.
      for (std::size_t i = 0; i < N; ++i) xc[i] = (1 - psi) * xbar[i] + psi * xh[i];
      double fxcc = 0.0;
      limit = !ocen(xc.data(), fxcc, OperacjaSympleksu::KontrakcjaWewnetrzna, N);
      if (przerwano) return koniec(szukanie::Koniec::Przerwano);
      if (!limit) {
        if (fxcc < fsim[N])
          zastap(xc, fxcc, stan.obliczenia);
        else
          redukcja = true;
      }
    }
    if (redukcja) {
      // Shrink towards the best vertex.
      for (std::size_t j = 1; j <= N && !limit; ++j) {
        for (std::size_t i = 0; i < N; ++i) sim[j][i] = sim[0][i] + sigma * (sim[j][i] - sim[0][i]);
        limit = !ocen(sim[j], fsim[j], OperacjaSympleksu::Redukcja, j);
        if constexpr (kNumery) numer[j] = stan.obliczenia;
        if (przerwano) return koniec(szukanie::Koniec::Przerwano);
      }
    }
    if (!limit) ++stan.iteracje;
    uporzadkuj();
  }

  if (stan.obliczenia >= maxObl)
    stan.powod = Powod::LimitObliczen;
  else if (stan.iteracje >= maxIter)
    stan.powod = Powod::LimitIteracji;
  else
    stan.powod = Powod::Tolerancje;
  return koniec(szukanie::Koniec::Wynik);
}

}  // namespace neldermead

// The method as a row of the method table (methods/TabelaMetod.h), after
// the NLopt rows: tol. x, tol. f (empty: none), the initial step (empty:
// SciPy's simplex), the limit of evaluations (empty: SciPy's 200·n
// evaluations and 200·n iterations; 0: none) and a check box for Gao and
// Han's adaptive coefficients (off: the standard ones, SciPy's default);
// with its replay for the map (its simplices recorded) and the text of each
// of its evaluations there.
void DodajNelderaMeada(WierszeMetod& tabela);

namespace przebieg {

// The run over the source's evaluator, from `start`, as a run of
// methods/Przebieg.h: counted, its course the start and each new best
// point, stopped by its owner or the limit.
szukanie::Koniec NelderMead(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                            const ZrodloPrzebiegu& z, const double* start,
                            const neldermead::Parametry& p, szukanie::Punkt& wynik,
                            neldermead::Stan& s);

}  // namespace przebieg
