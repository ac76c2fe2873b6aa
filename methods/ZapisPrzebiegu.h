// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The course of one search: the points it accepted, in order, each with the
// number of evaluations made so far, the function's value there and, for a
// method with a changing step, the step. Plain C++.
//
// Memory is bounded: at most `najwiecej` rows are kept. Once that many have
// come, every other kept row is dropped and from then on only every second
// row is kept, then every fourth and so on, so the rows kept are spread
// evenly over the whole run: the first row always, then every s-th row
// (s a power of two), and the last row whatever its position. Adding a row
// costs a copy of it and, rarely, one pass over the kept rows.
//
// The rows lie one after another in one block, each as its evaluations (the
// bits of the count), f, the step where there is one, and x1 ... xn. A row
// comes always to the place after the last kept one. Before the first
// thinning every row is kept and the place moves on by a row each time;
// after it the place stays, so that a row not kept is there only until the
// next one comes, and it moves on by a row for each row kept. The block has
// that one place more than the rows it keeps, so the common path of Dodaj is
// the stores of the row, a step of the place and a countdown to the next row
// that needs more (the block full, or a row to keep after the thinning).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class ZapisPrzebiegu {
 public:
  static constexpr std::size_t kNajwiecejWierszy = 100000;

  explicit ZapisPrzebiegu(std::size_t najwiecej = kNajwiecejWierszy);
  ZapisPrzebiegu(const ZapisPrzebiegu&) = delete;
  ZapisPrzebiegu& operator=(const ZapisPrzebiegu&) = delete;

  // Starts a new course of n variables (empties the old one); zKrokiem says
  // whether the rows carry a step. It takes the storage of the first rows
  // (unless the course before had the same width), so it may run out of
  // memory; a row added later rarely needs more.
  void Zacznij(int n, bool zKrokiem);
  // No course at all (after a restart or a change of method).
  void Wyczysc();

  // The next accepted point x (n doubles), after `obliczenia` evaluations,
  // with the value f there and the step tau (ignored without a step). Inline,
  // as a search may accept every second point it evaluates.
  void Dodaj(std::uint64_t obl, double f, double tau, const double* x) {
    double* const w = wolne;
    std::memcpy(w, &obl, sizeof obl);
    w[1] = f;
    w[2] = tau;  // where there is no step, x1 takes its place
    double* const wx = w + poczatekX;
    for (int j = 0; j < n; ++j) wx[j] = x[j];
    wolne = w + przesuniecie;
    if (--doRzadkiego == 0) [[unlikely]]
      Rzadki();
  }

  int Zmienne() const { return n; }
  bool ZKrokiem() const { return zKrokiem; }
  bool Pusty() const { return Wszystkie() == 0; }
  // Rows kept, rows recorded, and rows dropped by the thinning. Before the
  // first thinning every row is kept; after it, the row at the place after
  // the kept ones is the last while fewer than co rows have come since the
  // last kept one.
  std::size_t Wiersze() const { return Zachowane() + (co > 1 && doRzadkiego != co ? 1 : 0); }
  std::uint64_t Wszystkie() const {
    return co == 1 ? Zachowane() : Zachowane() * co - doRzadkiego + 1;
  }
  std::uint64_t Pominiete() const { return Wszystkie() - Wiersze(); }
  // Bytes of storage held for the rows.
  std::size_t Pamiec() const { return dane.capacity() * sizeof(double); }

  // Row i of the kept ones, 0 <= i < Wiersze(). Numer is the row's place
  // among all recorded rows, counted from 1.
  std::uint64_t Numer(std::size_t i) const;
  std::uint64_t Obliczenia(std::size_t i) const {
    std::uint64_t obl;
    std::memcpy(&obl, Wiersz(i), sizeof obl);
    return obl;
  }
  double F(std::size_t i) const { return Wiersz(i)[1]; }
  // The step; 0 for a course without one, whose rows do not hold it.
  double Tau(std::size_t i) const { return zKrokiem ? Wiersz(i)[2] : 0.0; }
  const double* X(std::size_t i) const { return Wiersz(i) + poczatekX; }

 private:
  const double* Wiersz(std::size_t i) const { return baza + i * szerokosc; }
  std::size_t Zachowane() const { return static_cast<std::size_t>(wolne - baza) / szerokosc; }
  // The row that the countdown waited for has come, at the place before
  // `wolne` (before the first thinning) or at `wolne` (after it), and is
  // one to keep: the block grows, or the kept rows are thinned, or (after
  // the thinning) the place moves on, and the countdown starts again.
  void Rzadki();
  // Room for pojemnosc kept rows and the place after them, with the first
  // `zajete` doubles of the block as they were.
  void Przydziel(std::size_t pojemnosc, std::size_t zajete);
  // Row z, one to keep, came to the last place of the block of najwiecej - 1
  // kept rows: every other kept row goes, and the row goes where it belongs.
  void Przerzedz(std::size_t z);

  std::size_t najwiecej;
  int n = 0;
  bool zKrokiem = false;
  std::size_t poczatekX = 3;  // the place of x1 in a row
  std::size_t szerokosc = 3;  // doubles per row
  std::vector<double> dane;
  // The block (dane, or the room of one row of no variables before any
  // course), the place of the next row, and the last place of the block.
  double* baza;
  double* wolne;
  double* ostatnie;
  double brakZmiennych[3];
  std::ptrdiff_t przesuniecie = 3;  // how far the place moves on after a row
  std::uint64_t co = 1;             // every co-th row is kept
  // Rows to come up to the next one that needs Rzadki (that one included).
  std::uint64_t doRzadkiego = 1;
};

// The kept rows as CSV: a header line "nr,obliczenia,f,tau,x1,...,xn" and
// one line per row, "." as the decimal point, "," between fields, numbers
// with 17 significant digits (so that they read back to the same doubles),
// "nan", "inf" and "-inf" for values that are not finite, the step empty
// for a method without one; every line ends with "\n".
std::string TekstCsv(const ZapisPrzebiegu& zapis);
// A number with 17 significant digits, "." as the decimal point; "nan",
// "inf", "-inf" for values that are not finite.
void DopiszLiczbeDokladnie(std::string& tekst, double v);
// The same in parts, for writing a long course without holding all of it.
void DopiszNaglowekCsv(std::string& tekst, const ZapisPrzebiegu& zapis);
void DopiszWierszCsv(std::string& tekst, const ZapisPrzebiegu& zapis, std::size_t i);
