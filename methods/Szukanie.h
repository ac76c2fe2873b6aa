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

// The cores are inlined into their caller, so that a Cel's own counters can
// live in registers across the whole search (each family's core is in
// methods/metody/).
#define MINIM_RDZEN [[gnu::always_inline]] inline

}  // namespace szukanie
