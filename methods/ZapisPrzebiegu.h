// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The course of one search: the points it accepted, in order, each with the
// number of evaluations made so far, the function's value there and, for a
// method with a changing step, the step. Plain C++.
//
// Memory is bounded: at most `najwiecej` rows are kept. Until that many have
// come, every row is kept. Then the block is thinned, and from then on a row
// is kept when it is the first, the last, or the first whose count of
// evaluations falls into a new part of either of two divisions of the
// counts:
//  - an even one, into stretches of 2^s evaluations (KluczLiniowy), so that
//    the rows kept are spread evenly over the evaluations;
//  - a logarithmic one (KluczLog): each doubling of the count [2^e, 2^(e+1))
//    cut into 2^p equal parts (counts below 2^p each a part of its own),
//    or, for p < 0, groups of 2^-p doublings; so that the rows kept are
//    spread evenly over log(evaluations) and the early descent of a long
//    run, where the function changes most, stays whole.
// Each thinning makes the division of more parts coarser (s up by one, or
// p down by one) until at most half the block can be kept; the parts
// of a coarser division are unions of the finer ones, so a row dropped once
// would never be kept again, and the rows kept are always exactly those the
// rule above gives for the present s and p. With the default bound and
// p = 9, a run of 10^8 evaluations keeps every row of its first 1,024
// evaluations and some 500 rows of each doubling after.
//
// The rows lie one after another in one block, each as its place among all
// rows (the bits of the count), f, the step where there is one, and x1 ...
// xn; their counts of evaluations apart, in a block of their own, so that a
// thinning reads 8 bytes of each row. A row comes always to the place after
// the last kept one and stays there as the last row until the next comes,
// unless it is one to keep; the place then moves on by a row. The block has
// that one place more than the rows it keeps, and is taken whole when the
// course starts. Until the first thinning every row is
// one to keep, and the common path of Dodaj is the stores of the row, a
// comparison, a step of the place and a countdown to the next row that needs
// more (the block full); after it, the stores and a comparison of the
// evaluations with the least count that the next row to keep has.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ZapisPrzebiegu {
 public:
  static constexpr std::size_t kNajwiecejWierszy = 100000;
  // The finest logarithmic division (2^9 parts of each doubling) and the
  // coarsest one (one part for all 64-bit counts).
  static constexpr int kPoziomLog = 9;
  static constexpr int kNajrzadszyPoziomLog = -7;

  explicit ZapisPrzebiegu(std::size_t najwiecej = kNajwiecejWierszy);
  ZapisPrzebiegu(const ZapisPrzebiegu&) = delete;
  ZapisPrzebiegu& operator=(const ZapisPrzebiegu&) = delete;

  // Starts a new course of n variables (empties the old one); zKrokiem says
  // whether the rows carry a step. It takes the storage of the whole course
  // (unless the course before had the same width), so it may run out of
  // memory; a row added later needs no more.
  void Zacznij(int n, bool zKrokiem);
  // No course at all (after a restart or a change of method).
  void Wyczysc();
  // Trades courses (rows, storage, bound, state) with `inny`: a course
  // recorded elsewhere (on a thread of its own) becomes this one, whole.
  void Zamien(ZapisPrzebiegu& inny) noexcept;

  // The next accepted point x (n doubles), after `obliczenia` evaluations,
  // with the value f there and the step tau (ignored without a step). Inline,
  // as a search may accept every second point it evaluates.
  void Dodaj(std::uint64_t obl, double f, double tau, const double* x) {
    double* const w = wolne;
    std::uint64_t* const o = wolneObl;
    const std::uint64_t nr = ++wszystkie;
    *o = obl;
    std::memcpy(w, &nr, sizeof nr);
    w[1] = f;
    w[2] = tau;  // where there is no step, x1 takes its place
    double* const wx = w + poczatekX;
    for (int j = 0; j < n; ++j) wx[j] = x[j];
    if (obl >= prog) [[unlikely]] {
      if (--doRzadkiego == 0) {
        Rzadki();
      } else {
        wolne = w + szerokosc;
        wolneObl = o + 1;
      }
    }
  }

  int Zmienne() const { return n; }
  bool ZKrokiem() const { return zKrokiem; }
  bool Pusty() const { return wszystkie == 0; }
  // Rows kept (the last row among them), rows recorded, and rows dropped by
  // the thinning.
  std::size_t Wiersze() const {
    const std::size_t z = Zachowane();
    return z + (z > 0 && Numer(z - 1) != wszystkie ? 1 : 0);
  }
  std::uint64_t Wszystkie() const { return wszystkie; }
  // The count of evaluations at the last row where f fell below the least
  // value before it by more than one ulp of the largest |f| of the course
  // (that of the first row if it never did; 0 for no course): where the
  // search stopped making progress that shows in the function's values.
  std::uint64_t OstatniaPoprawa() const;
  std::uint64_t Pominiete() const { return Wszystkie() - Wiersze(); }
  // Bytes of storage held for the rows.
  std::size_t Pamiec() const {
    return pojemnosc * (szerokosc * sizeof(double) + sizeof(std::uint64_t));
  }
  // The divisions of the counts now in force: false before the first
  // thinning (every row kept); s and p as above.
  bool Przerzedzony() const { return przerzedzony; }
  int RzadLiniowy() const { return rzadLin; }
  int PoziomLog() const { return poziomLog; }

  // Row i of the kept ones, 0 <= i < Wiersze(). Numer is the row's place
  // among all recorded rows, counted from 1.
  std::uint64_t Numer(std::size_t i) const {
    std::uint64_t nr;
    std::memcpy(&nr, Wiersz(i), sizeof nr);
    return nr;
  }
  std::uint64_t Obliczenia(std::size_t i) const { return bazaObl[i]; }
  double F(std::size_t i) const { return Wiersz(i)[1]; }
  // The step; 0 for a course without one, whose rows do not hold it.
  double Tau(std::size_t i) const { return zKrokiem ? Wiersz(i)[2] : 0.0; }
  const double* X(std::size_t i) const { return Wiersz(i) + poczatekX; }

  // The part of the even division of stretches of 2^s evaluations, and of
  // the logarithmic one of level p, that a count falls into; both grow with
  // the count. The least count whose part is above `klucz`; UINT64_MAX when
  // there is none.
  static std::uint64_t KluczLiniowy(std::uint64_t obl, int s) { return s >= 64 ? 0 : obl >> s; }
  static std::uint64_t KluczLog(std::uint64_t obl, int p) {
    if (p < 0) return static_cast<std::uint64_t>(std::bit_width(obl)) >> -p;
    const int e = std::bit_width(obl) - 1;
    if (e <= p) return obl;
    const int d = e - p;  // parts of the doubling e are 2^d wide
    return (static_cast<std::uint64_t>(d) << p) + (obl >> d);
  }
  static std::uint64_t ProgLiniowy(std::uint64_t klucz, int s) {
    if (s >= 64 || klucz + 1 > (UINT64_MAX >> s)) return UINT64_MAX;
    return (klucz + 1) << s;
  }
  static std::uint64_t ProgLog(std::uint64_t klucz, int p) {
    const std::uint64_t k = klucz + 1;
    if (p < 0) {
      // The least count of bit_width(obl) >= k << -p.
      if (k > (64u >> -p)) return UINT64_MAX;
      return std::uint64_t{1} << ((k << -p) - 1);
    }
    // Below 2^(p+1) the part is the count itself.
    if (k < (std::uint64_t{2} << p)) return k;
    const std::uint64_t d = (k >> p) - 1;
    if (d + static_cast<std::uint64_t>(p) + 1 > 64) return UINT64_MAX;
    return (k - (d << p)) << d;
  }

 private:
  const double* Wiersz(std::size_t i) const { return baza + i * szerokosc; }
  std::size_t Zachowane() const { return static_cast<std::size_t>(wolneObl - bazaObl); }
  // The row at `wolne` has reached the least count of a row to keep, or
  // (before the first thinning) the last place of the block: the block
  // grows, or the kept rows are thinned, or the place moves on.
  void Rzadki();
  // The block of najwiecej rows (kept rows and the place after them), with
  // the first `zajete` rows of the block as they were.
  void Przydziel(std::size_t zajete);
  // Row z, one to keep, came to the last place of the block of najwiecej - 1
  // kept rows: the divisions are made coarser until at most half of the
  // rows stay, those that stay move together, and row z goes where it
  // belongs (kept, or the last row).
  void Przerzedz(std::size_t z);
  std::size_t najwiecej;
  int n = 0;
  bool zKrokiem = false;
  std::size_t poczatekX = 3;  // the place of x1 in a row
  std::size_t szerokosc = 3;  // doubles per row
  // Left uninitialised: the pages of memory that no row has reached yet
  // take no room, so that the block can be had whole at the start, with no
  // growing that would hold an old block and a new one at once.
  std::unique_ptr<double[]> dane;
  std::unique_ptr<std::uint64_t[]> obliczenia;
  std::size_t pojemnosc = 0;  // rows of the block (0 before any course)
  // The block (dane, or the room of one row of no variables before any
  // course), the place of the next row, and the last place of the block;
  // the same places in the block of the counts.
  double* baza;
  double* wolne;
  double* ostatnie;
  std::uint64_t* bazaObl;
  std::uint64_t* wolneObl;
  double brakZmiennych[3];
  std::uint64_t brakObliczen[1];
  std::uint64_t wszystkie = 0;  // rows recorded
  // The least count of evaluations of the next row to keep (0 before the
  // first thinning), and rows to keep up to the next that needs Rzadki
  // (that one included; 1 after the first thinning).
  std::uint64_t prog = 0;
  std::uint64_t doRzadkiego = 1;
  bool przerzedzony = false;
  int rzadLin = 0;
  int poziomLog = kPoziomLog;
  // The parts of the two divisions that the last kept rows fell into.
  std::uint64_t ostatniLin = 0;
  std::uint64_t ostatniLog = 0;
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
