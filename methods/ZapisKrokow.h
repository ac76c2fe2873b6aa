// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every evaluation of one search, in order, with its point, its value and
// what it was: the record that the map of a search shows step by step.
// Plain C++.
//
// It is made by running the search again: the same core (methods/Szukanie.h)
// over a Cel that records, on a compiled copy of the function of its own, so
// that the run itself stays as fast as it is and nothing of the main
// window's evaluator or value table is touched. The replay is checked
// against what the run ended on (count, end, point) and against its course,
// bit for bit; a replay that differs is not shown. The record is reserved
// whole from the run's count of evaluations when the replay starts, so it
// never grows by copies; a replay may be stopped from another thread
// (SterowaniePowtorki), and then keeps what it recorded so far.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "methods/Szukanie.h"

class ObliczanieWyrazenia;
class ZapisPrzebiegu;
struct OpisMetody;

// What a search was asked to do, and how it ended: enough to run it again.
struct OpisSzukania {
  bool wazny = false;  // a search has run and ended (by any route but an exception)
  // Its row of the method table (methods/TabelaMetod.h), which runs it again
  // and tells its evaluations.
  const OpisMetody* metoda = nullptr;
  int n = 0;
  std::vector<double> start;
  // The values of the row's parameters, in their order, as the run read them.
  std::vector<double> parametry;
  szukanie::Koniec koniec = szukanie::Koniec::Wynik;
  std::uint64_t obliczenia = 0;  // evaluations of the search (the report's one not counted)
  bool limit = false;            // stopped (Przerwano) by the limit of evaluations
  std::vector<double> wynik;     // the point shown (none after "Zmień punkt startowy.")
  // The step at the start: the value of the row's step parameter, else 0.
  double Krok() const;
};

// What an evaluation led to, beyond its own part in the search: a row of
// the course, and after the last one how the search ended.
enum class Zdarzenie : unsigned char {
  Brak,
  Start,        // the start point's value: the first row of the course
  NowaBaza,     // Hooke-Jeeves: the sweep succeeded, new base point and pattern move
  KrotszyKrok,  //   the sweep failed: back to the old base, the step shortened
  Ruch,         // Gauss-Seidel: a trial accepted, the next sweep starts there
  // How the search ended, after its last evaluation:
  KoniecEpsilon,                // Hooke-Jeeves: the step shortened below epsilon, the search ends
  KoniecKrokStoi,               //   the shorter step moves no coordinate any more, the search ends
  KoniecBezRuchu,               // Gauss-Seidel: no trial of the sweep was accepted, the search ends
  KoniecSlowami,                // the method ended the search as it says in words (SlowaKonca())
  KoniecNlopt = KoniecSlowami,  // (so the NLopt methods and Nelder-Mead end)
  ZmienPunktStartowy,           // Hooke-Jeeves: the first sweep found no better point
  Przerwano,                    // the user stopped the run here
};

// The rows of a run's course that a replay is checked against, copied from
// it: a replay on a thread of its own reads nothing that the window's next
// run may write.
class KopiaPrzebiegu {
 public:
  KopiaPrzebiegu() = default;
  // The rows of `przebieg` within its first `doObliczen` evaluations.
  KopiaPrzebiegu(const ZapisPrzebiegu& przebieg, std::uint64_t doObliczen);
  // The same, into the storage this copy has (a copy made for an earlier
  // replay): no new pages to fault in where it fits.
  void Ustaw(const ZapisPrzebiegu& przebieg, std::uint64_t doObliczen);

  int Zmienne() const { return n; }
  bool ZKrokiem() const { return zKrokiem; }
  std::size_t Wiersze() const { return numer.size(); }
  std::uint64_t Wszystkie() const { return wszystkie; }
  std::uint64_t Numer(std::size_t i) const { return numer[i]; }
  std::uint64_t Obliczenia(std::size_t i) const { return obl[i]; }
  double F(std::size_t i) const { return f[i]; }
  double Tau(std::size_t i) const { return tau[i]; }
  const double* X(std::size_t i) const { return x.data() + i * static_cast<std::size_t>(n); }

 private:
  int n = 0;
  bool zKrokiem = false;
  std::uint64_t wszystkie = 0;
  std::vector<std::uint64_t> numer, obl;
  std::vector<double> f, tau, x;
};

// A replay steered from another thread: a request to stop (looked at once a
// sweep, or after every evaluation of an NLopt method), and how many
// evaluations it has made so far (told as often).
struct SterowaniePowtorki {
  std::atomic<bool> przerwij{false};
  std::atomic<std::uint64_t> obliczenia{0};
};

// One evaluation of the record.
struct KrokSzukania {
  double f;           // the value
  double porownanie;  // the value it was compared with (Obliczono), else NaN
  double tau;         // the step the search had
  std::uint32_t j;    // the coordinate of a trial (0 = x1)
  szukanie::Obliczenie rodzaj;
  Zdarzenie zdarzenie;  // the row of the course it gave, if any
  // Nelder-Mead: what the point was, and the rank in the iteration's
  // simplex (0 = the best) of the vertex it would replace.
  szukanie::OperacjaSympleksu operacja;
  std::uint8_t wierzcholek;
};

// How a replay of the row's core ended (MapaMetody::powtorz).
struct WynikPowtorki {
  szukanie::Koniec koniec = szukanie::Koniec::Wynik;
  std::vector<double> punkt;  // the point it ended on (none after ZmienPunktStartowy)
  // How a search that ended with a result (Koniec::Wynik) ended, and for
  // KoniecSlowami its words.
  Zdarzenie zakonczenie = Zdarzenie::Brak;
  std::string powod;
};

class ZapisKrokow {
 public:
  // At most this many evaluations are recorded, and at most kNajwiecejBajtow
  // bytes for them.
  static constexpr std::size_t kNajwiecejKrokow = 1000000;
  static constexpr std::size_t kNajwiecejBajtow = std::size_t{64} << 20;
  // The cap for n variables.
  static std::size_t Limit(int n);

  int Zmienne() const { return n; }
  const OpisSzukania& Opis() const { return opis; }
  std::size_t Rozmiar() const { return kroki.size(); }
  const KrokSzukania& operator[](std::size_t i) const { return kroki[i]; }
  const double* X(std::size_t i) const { return punkty.data() + i * static_cast<std::size_t>(n); }
  // The run had more evaluations than were recorded: past the cap, or the
  // replay was stopped (Przerwany).
  bool Uciety() const { return uciety; }
  bool Przerwany() const { return przerwany; }
  // Bytes held for the evaluations recorded.
  std::size_t Pamiec() const {
    return kroki.capacity() * sizeof(KrokSzukania) + punkty.capacity() * sizeof(double) +
           (poczatki.capacity() + sympleksy.capacity()) * sizeof(std::uint32_t);
  }
  // Evaluations the replay made (past the record too, up to where it ended).
  std::uint64_t Obliczenia() const { return obliczenia; }
  // How the search ended after the last evaluation recorded (Brak for a
  // record cut short).
  Zdarzenie Zakonczenie() const { return zakonczenie; }
  // Empty when the replay agrees with the run, bit for bit; else why not.
  const std::string& Niezgodnosc() const { return niezgodnosc; }
  // Why the method ended in its words (UTF-8), after KoniecSlowami.
  const std::string& SlowaKonca() const { return slowaKonca; }
  const std::string& PowodNlopt() const { return slowaKonca; }  // the same, its older name
  // The index of the last evaluation of the stage (a sweep, an iteration:
  // as the row tells, MapaMetody::koniecEtapu) that evaluation i is in.
  std::size_t KoniecEtapu(std::size_t i) const;

  // Nelder-Mead: the iterations recorded after the initial simplex's. Each
  // starts at evaluation PoczatekIteracji(k) from the simplex whose n + 1
  // vertices, in order of value (the best first), are the evaluations
  // Sympleks(k)[0..n]. IteracjaKroku(i) is the iteration of evaluation i,
  // -1 while the initial simplex is being evaluated.
  std::size_t Iteracje() const { return poczatki.size(); }
  std::size_t PoczatekIteracji(std::size_t k) const { return poczatki[k]; }
  const std::uint32_t* Sympleks(std::size_t k) const {
    return sympleksy.data() + k * (static_cast<std::size_t>(n) + 1);
  }
  std::ptrdiff_t IteracjaKroku(std::size_t i) const;

  // Runs the search that `opis` describes again over `parser`, whose
  // compiled function reads its variables from the n doubles of `tabela`,
  // and records it (up to the cap `limit`, 0 = Limit(n)); then checks it
  // against `opis` and against the run's course `przebieg` (null: not
  // checked). The evaluator's values are left in `tabela`. With
  // `sterowanie`, it tells its progress there and stops when asked to.
  // The storage of `poprzedni` (an earlier record, no longer shown) is
  // used again where it fits: no new pages to fault in.
  static ZapisKrokow Powtorz(const OpisSzukania& opis, ObliczanieWyrazenia& parser, double* tabela,
                             const KopiaPrzebiegu* przebieg, std::size_t limit = 0,
                             SterowaniePowtorki* sterowanie = nullptr,
                             ZapisKrokow* poprzedni = nullptr);
  static ZapisKrokow Powtorz(const OpisSzukania& opis, ObliczanieWyrazenia& parser, double* tabela,
                             const ZapisPrzebiegu* przebieg, std::size_t limit = 0);
  // The evaluations a replay of `opis` records, with the cap `limit` (0 =
  // Limit(n)), and the last one of them whose course rows it checks.
  static std::size_t Rozmiar(const OpisSzukania& opis, std::size_t limit = 0);
  static std::uint64_t ZasiegSprawdzenia(const OpisSzukania& opis, std::size_t limit = 0);

  // The record of a replay made elsewhere (tests): evaluations in order.
  ZapisKrokow() = default;
  explicit ZapisKrokow(const OpisSzukania& o, std::size_t najwiecej = 0);
  // Records one evaluation at `punkt` (n doubles), past the cap only counts it.
  void Dodaj(const double* punkt, double f, double tau);
  // What the last evaluation was, and what it led to.
  void Oznacz(szukanie::Obliczenie co, std::size_t j, double porownanie);
  void Zdarz(Zdarzenie z);
  void Iteracja(const std::uint64_t* numery);
  void Operacja(szukanie::OperacjaSympleksu co, std::size_t wierzcholek);

 private:
  friend struct CelPowtorki;
  bool OstatniZapisany() const { return obliczenia != 0 && obliczenia == kroki.size(); }

  OpisSzukania opis;
  int n = 0;
  std::size_t limit = 0;
  std::vector<KrokSzukania> kroki;
  std::vector<double> punkty;
  std::vector<std::uint32_t> poczatki, sympleksy;
  bool uciety = false;
  bool przerwany = false;
  Zdarzenie zakonczenie = Zdarzenie::Brak;
  std::uint64_t obliczenia = 0;
  std::string niezgodnosc;
  std::string slowaKonca;
};
