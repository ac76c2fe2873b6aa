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

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ZapisPrzebiegu {
 public:
  static constexpr std::size_t kNajwiecejWierszy = 100000;

  explicit ZapisPrzebiegu(std::size_t najwiecej = kNajwiecejWierszy);

  // Starts a new course of n variables (empties the old one); zKrokiem says
  // whether the rows carry a step.
  void Zacznij(int n, bool zKrokiem);
  // No course at all (after a restart or a change of method).
  void Wyczysc();

  // The next accepted point x (n doubles), after `obliczenia` evaluations,
  // with the value f there and the step tau (ignored without a step). Inline,
  // as a search may accept every second point it evaluates: the common path
  // is a test and the stores of the row.
  void Dodaj(std::uint64_t obl, double f, double tau, const double* x) {
    const std::uint64_t k = wszystkie++;
    double* w;
    if ((k & (co - 1)) != 0) {
      // Not one of the rows kept: it stays only while it is the last.
      ogonObliczenia = obl;
      jestOgon = true;
      w = ogon.data();
    } else if (zachowane < pojemnosc) [[likely]] {
      obliczenia[zachowane] = obl;
      w = &dane[zachowane * szerokosc];
      ++zachowane;
      jestOgon = false;
    } else {
      w = Miejsce(k, obl);
    }
    w[0] = f;
    w[1] = tau;
    for (int j = 0; j < n; ++j) w[2 + j] = x[j];
  }

  int Zmienne() const { return n; }
  bool ZKrokiem() const { return zKrokiem; }
  bool Pusty() const { return wszystkie == 0; }
  // Rows kept, rows recorded, and rows dropped by the thinning.
  std::size_t Wiersze() const { return zachowane + (jestOgon ? 1 : 0); }
  std::uint64_t Wszystkie() const { return wszystkie; }
  std::uint64_t Pominiete() const { return wszystkie - Wiersze(); }
  // Bytes of storage held for the rows.
  std::size_t Pamiec() const {
    return (obliczenia.capacity() + dane.capacity() + ogon.capacity()) * sizeof(double);
  }

  // Row i of the kept ones, 0 <= i < Wiersze(). Numer is the row's place
  // among all recorded rows, counted from 1.
  std::uint64_t Numer(std::size_t i) const;
  std::uint64_t Obliczenia(std::size_t i) const {
    return i < zachowane ? obliczenia[i] : ogonObliczenia;
  }
  double F(std::size_t i) const { return Wiersz(i)[0]; }
  double Tau(std::size_t i) const { return Wiersz(i)[1]; }
  const double* X(std::size_t i) const { return Wiersz(i) + 2; }

 private:
  const double* Wiersz(std::size_t i) const {
    return i < zachowane ? &dane[i * szerokosc] : ogon.data();
  }
  // Where row k, one to keep, goes when the storage is full: the kept rows
  // thinned or the storage grown first (or, once thinned, the slot of the
  // last row).
  double* Miejsce(std::uint64_t k, std::uint64_t obl);
  void Przerzedz();

  std::size_t najwiecej;
  int n = 0;
  bool zKrokiem = false;
  std::size_t szerokosc = 2;  // doubles per row: f, tau, x1 ... xn
  // The rows kept at multiples of co, at most najwiecej - 1 of them.
  std::vector<std::uint64_t> obliczenia;
  std::vector<double> dane;
  std::size_t zachowane = 0;
  std::size_t pojemnosc = 0;  // rows the storage holds
  // The last row, held apart while it is not one of those.
  bool jestOgon = false;
  std::uint64_t ogonObliczenia = 0;
  std::vector<double> ogon;
  std::uint64_t wszystkie = 0;
  std::uint64_t co = 1;  // every co-th row is kept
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
