// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two searches, step by step, written once over "the function's value
// at the point": the program runs them over the main window's evaluator, the
// benchmarks over the same function compiled as C++ and over muParser.
//
// A search works on one point that lives where the function reads its
// variables (Cel::Punkt(): n doubles), which it reads but never writes: the
// point changes only through the Cel. A trial that changes one coordinate
// sets that coordinate alone (Ustaw), any other change sets the whole point
// (UstawWszystkie), and Cel::Wartosc() evaluates the function at the point
// as it stands. So a Cel that evaluates again only what depends on the
// changed coordinates, or gives the last value again at an unchanged point,
// hears of every change: a core cannot forget to tell it.
//
// A Cel gives:
//   const double* Punkt();                the n values the function reads
//   void Ustaw(std::size_t i, double v);  coordinate i becomes v
//   void UstawWszystkie(const double* p, std::size_t n);
//                                         the point becomes p (p may be the
//                                         point itself: any coordinate may
//                                         have changed)
//   void UstawWedlug(std::size_t n, F f); the point becomes f(0) ... f(n-1),
//                                         worked out one coordinate after
//                                         another, each from values other
//                                         than the point's
//   double Wartosc();                     the function's value at the point now
//   bool Przerwano();                     the user asked to stop (looked at
//                                         once a sweep)
//   void Przemiatanie(double krok);       Hooke-Jeeves: a sweep of
//                                         single-coordinate trials with this
//                                         step starts, for a Cel that works
//                                         out ahead the values it asks for
// WTabeli gives the first four but Punkt and Wartosc to a Cel whose point is
// a plain table.
//
// The course of a search goes to an observer apart (by default the Cel
// itself), with the hooks of BezZapisu: called at the points of a search's
// course (start, each new base point and each shorter step of Hooke-Jeeves,
// each accepted move of Gauss-Seidel), with the point, its value and the
// step; and after each evaluation, once its part in the search is known,
// what it was (Obliczono), for an observer that shows a search step by step.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace szukanie {

using Punkt = std::vector<double>;

// Copies n doubles from z to d (not overlapping). A short point goes one
// double at a time, in moves in place: a search copies its point several
// times a sweep (NLopt's every point), where a call of the library's copy
// costs more than the copy, and a point just written a double at a time is
// read back at once the same way, where a read of two or four at once must
// wait until those writes have reached the cache. A long one goes through
// the library's copy, which is faster there.
inline void Kopiuj(const double* z, std::size_t n, double* d) {
  if (n > 16) {
    std::copy_n(z, n, d);
    return;
  }
#pragma GCC unroll 16
  for (std::size_t i = 0; i < 16; ++i)
    if (i < n) d[i] = z[i];
}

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

// What an evaluation of Nelder-Mead was, told after its Obliczono.
enum class OperacjaSympleksu : unsigned char {
  Brak,                  // not a Nelder-Mead evaluation
  Wierzcholek,           // a vertex of the initial simplex
  Odbicie,               // the reflection of the worst vertex through the centroid
  Ekspansja,             // the expansion beyond the reflection
  KontrakcjaZewnetrzna,  // the contraction between the centroid and the reflection
  KontrakcjaWewnetrzna,  // the contraction between the centroid and the worst vertex
  Redukcja,              // a vertex moved towards the best one (shrink)
};

// The hooks of the course, doing nothing; an observer that keeps the
// search's course overrides them.
struct BezZapisu {
  void Start(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void NowaBaza(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void KrotszyKrok(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  void Ruch(const double* /*punkt*/, double /*wartosc*/, double /*krok*/) {}
  // The last value was `co`, along coordinate j where it is a trial,
  // compared with `porownanie` where it was compared (a trial with the best
  // value of the sweep so far, the old base point with the sweep's end).
  void Obliczono(Obliczenie /*co*/, std::size_t /*j*/, double /*porownanie*/) {}
  // Nelder-Mead: an iteration starts from the simplex whose vertices, in
  // order of value (the best first), are the evaluations numbered
  // numery[0..n] (counted from 1); then the last evaluation was `co`, the
  // point that would take the place of the vertex of rank `wierzcholek`
  // (the vertex itself of the initial simplex).
  // Only an observer with kSympleks true hears of the simplices.
  static constexpr bool kSympleks = false;
  void IteracjaSympleksu(const std::uint64_t* /*numery*/, std::size_t /*n*/) {}
  void KrokSympleksu(OperacjaSympleksu /*co*/, std::size_t /*wierzcholek*/) {}
};

// The changes of a Cel C whose point is the table C::Punkt() returns
// (writable there): each is written into it, then told to C::Zmieniona or
// C::ZmienioneWszystkie, which do nothing unless C has its own.
template <class C>
struct WTabeli {
  void Ustaw(std::size_t i, double v) {
    C& c = static_cast<C&>(*this);
    c.Punkt()[i] = v;
    c.Zmieniona(i);
  }
  void UstawWszystkie(const double* p, std::size_t n) {
    C& c = static_cast<C&>(*this);
    double* const x = c.Punkt();
    if (p != x) Kopiuj(p, n, x);
    c.ZmienioneWszystkie();
  }
  template <class F>
  void UstawWedlug(std::size_t n, F&& f) {
    C& c = static_cast<C&>(*this);
    double* const x = c.Punkt();
    for (std::size_t i = 0; i < n; ++i) x[i] = f(i);
    c.ZmienioneWszystkie();
  }
  void Zmieniona(std::size_t /*i*/) {}
  void ZmienioneWszystkie() {}
  // A sweep starts from the point as it stands: each coordinate in turn
  // tried at x + krok, then at (x + krok) - 2·krok, else left as it was.
  void Przemiatanie(double /*krok*/) {}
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

#undef MINIM_RDZEN

}  // namespace szukanie
