// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interface of a minimisation method, and the services every method
// uses: the function's value at a point, the report of the final point, and
// the bookkeeping of a long run (progress window, interruption).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"

class OknoPostepu;

// The value of the whole function at the point its value table holds, for
// the search cores: evaluated each time, except at the point of the last
// value when that had no error and no change has been told since (as at
// each point Gauss-Seidel has just accepted, where its next sweep starts
// with a fresh evaluation). The function is the same there, so is its
// value, bit for bit; only the work is saved. Every change of the table
// must be told, as the cores do.
struct ObliczanieCalosci {
  ObliczanieWyrazenia& parser;
  double ostatnia = 0.0;
  bool bezZmian = false;  // the table holds the point of `ostatnia`, which had no error
  double Wartosc() {
    if (bezZmian) return ostatnia;
    ostatnia = parser.WartoscWyrazenia();
    bezZmian = parser.komunikatBledu == nullptr;
    return ostatnia;
  }
  const char* Blad() const { return parser.komunikatBledu; }
  void Zmieniona(std::size_t) { bezZmian = false; }
  void ZmienioneWszystkie() { bezZmian = false; }
  void Przemiatanie(double) {}
};

using Punkt = std::vector<double>;  // n doubles, element 0 holding x1

class MetodaMinim {
 public:
  MetodaMinim();
  virtual ~MetodaMinim();
  MetodaMinim(const MetodaMinim&) = delete;
  MetodaMinim& operator=(const MetodaMinim&) = delete;

  virtual void OKilzm() = 0;
  virtual bool WyliczMinimum() = 0;
  virtual void OdNowa() = 0;

  // Writes the point into the main window's value table and evaluates the
  // compiled function there; a runtime error goes to the status line and to
  // the value label, and the search goes on with the value returned.
  double WartoscFunkcji(const double* punkt);
  double WartoscFunkcji(const Punkt& punkt) { return WartoscFunkcji(punkt.data()); }
  // Shows the final point and the function's value there.
  void PokazWynik(const double* punkt);
  void PokazWynik(const Punkt& punkt) { PokazWynik(punkt.data()); }

  // Evaluations of the function in the current or the last run.
  std::uint64_t liczbaObliczen = 0;
  // How long the last run took, from its first evaluation to its end.
  std::chrono::nanoseconds czasPrzebiegu{0};

  // True while a search runs (it hands control to the window's events only
  // while its progress window is open).
  bool Szuka() const { return wTrakcie; }
  // Stops a running search as the progress window's "Przerwij" does: the
  // search ends at its next step and shows the best point reached so far.
  void PrzerwijSzukanie();

 protected:
  // Evaluations between two looks at the clock. Cheap enough that reading
  // the clock costs far below 1% of a search, frequent enough that even slow
  // functions are looked at every few milliseconds.
  static constexpr std::uint32_t kObliczenMiedzySprawdzeniami = 1024;

  // What a run evaluates: the evaluator, the value table it reads, n, and
  // where its course goes.
  struct Zrodlo {
    ObliczanieWyrazenia* parser;
    double* tabela;
    int n;
    ZapisPrzebiegu* zapis;  // the run's course (the main window's przebiegSzukania)
  };
  // The two ways of a run to get the function's value: the whole function
  // (ObliczanieCalosci), or again only what the changed coordinates touch
  // (for long sums; the same values, bit for bit).
  // Each also tells the runtime error of its last value, read through the
  // same reference as the evaluator, so that where the evaluator has just
  // cleared it the compiler knows it and the test costs nothing.
  using Calosc = ObliczanieCalosci;
  struct Przyrost {
    ObliczaniePrzyrostowe& obliczanie;
    double Wartosc() { return obliczanie.Wartosc(); }
    const char* Blad() const { return obliczanie.komunikatBledu(); }
    void Zmieniona(std::size_t i) { obliczanie.Zmieniona(static_cast<int>(i)); }
    void ZmienioneWszystkie() { obliczanie.ZmienioneWszystkie(); }
    void Przemiatanie(double krok) { obliczanie.Przemiatanie(krok); }
  };

  // One run of a search: counts evaluations, keeps the best value, opens the
  // progress window once the run has lasted half a second, and closes it
  // again when the run ends by any route (an exception included).
  //
  // It is what the search cores (methods/Szukanie.h) evaluate through: their
  // point is the main window's value table itself, and Wartosc() is
  // WartoscFunkcji at the point the table holds, without a copy. Its own
  // count and best value stay in the object (in registers, as the cores are
  // inlined and the object's address goes nowhere else) and reach the
  // method every kObliczenMiedzySprawdzeniami evaluations and at the end.
  template <class Obliczanie>
  class Przebieg : public szukanie::BezZapisu {
   public:
    Przebieg(MetodaMinim& m, const Zrodlo& z, Obliczanie o)
        : metoda(m), zrodlo(z), zapis(*z.zapis), obliczanie(o) {
      metoda.RozpocznijPrzebieg();
    }
    ~Przebieg() {
      Przekaz();
      metoda.ZakonczPrzebieg();
    }
    Przebieg(const Przebieg&) = delete;
    Przebieg& operator=(const Przebieg&) = delete;

    double* Punkt() const { return zrodlo.tabela; }
    double Wartosc() {
      double wartosc = obliczanie.Wartosc();
      // The rare paths take the value and give it back, so that the common
      // one keeps it in a register.
      if (obliczanie.Blad() != nullptr) [[unlikely]]
        wartosc = metoda.ZglosBladWykonania(wartosc);
      if (--doSprawdzenia == 0) [[unlikely]] {
        Przekaz();
        wartosc = metoda.SprawdzPostep(wartosc);
      }
      return wartosc;
    }
    void Zmieniona(std::size_t i) { obliczanie.Zmieniona(i); }
    void ZmienioneWszystkie() { obliczanie.ZmienioneWszystkie(); }
    void Przemiatanie(double krok) { obliczanie.Przemiatanie(krok); }
    // The best value of a run is that of its last accepted point: the start,
    // then each new base point or accepted move, each accepted because its
    // value is smaller than that of the point accepted before (so not a
    // NaN). Every other value the search meets is no smaller than one it
    // accepted before, or leads on to the next accepted point, whose value is
    // smaller still; so this is the smallest value met, kept without a
    // comparison per evaluation.
    //
    // These points, and each shorter step, are the run's course too: each
    // goes into it with the value there, the evaluations so far and the step.
    void Start(const double* punkt, double wartosc, double krok) {
      // A value that is not a number is never the best.
      najlepsza = wartosc < najlepsza ? wartosc : najlepsza;
      Zapisz(punkt, wartosc, krok);
    }
    void NowaBaza(const double* punkt, double wartosc, double krok) {
      najlepsza = wartosc;
      Zapisz(punkt, wartosc, krok);
    }
    void KrotszyKrok(const double* punkt, double wartosc, double krok) {
      Zapisz(punkt, wartosc, krok);
    }
    void Ruch(const double* punkt, double wartosc, double krok) {
      najlepsza = wartosc;
      Zapisz(punkt, wartosc, krok);
    }
    bool Przerwano() const { return metoda.przerwano; }
    // Evaluations of this run so far.
    std::uint64_t Obliczenia() const { return doKolejnegoSprawdzenia - doSprawdzenia; }

   private:
    void Zapisz(const double* punkt, double wartosc, double krok) {
      zapis.Dodaj(Obliczenia(), wartosc, krok, punkt);
    }
    // The count and the best value go to the method.
    void Przekaz() {
      metoda.liczbaObliczen = Obliczenia();
      metoda.najlepszaWartosc = std::min(metoda.najlepszaWartosc, najlepsza);
      doSprawdzenia = kObliczenMiedzySprawdzeniami;
      doKolejnegoSprawdzenia = metoda.liczbaObliczen + kObliczenMiedzySprawdzeniami;
    }

    MetodaMinim& metoda;
    const Zrodlo zrodlo;
    ZapisPrzebiegu& zapis;
    Obliczanie obliczanie;
    std::uint64_t doSprawdzenia = kObliczenMiedzySprawdzeniami;
    // The count that the run reaches at its next look at the clock.
    std::uint64_t doKolejnegoSprawdzenia = kObliczenMiedzySprawdzeniami;
    double najlepsza = HUGE_VAL;
  };

  // Runs `szukaj`, a search core over the Cel it is given, as one run of
  // this method: with the evaluation of only what a change touches where
  // the method asks for it and the function gains from it, else with the
  // whole function each time.
  template <class Szukanie>
  [[gnu::always_inline]] szukanie::Koniec Uruchom(bool poZmianach, Szukanie&& szukaj) {
    const Zrodlo z = ZrodloPrzebiegu();
    if (poZmianach && przyrostowe.Przygotuj(*z.parser, z.tabela, z.n)) {
      Przebieg<Przyrost> przebieg(*this, z, Przyrost{przyrostowe});
      return szukaj(przebieg);
    }
    Przebieg<Calosc> przebieg(*this, z, Calosc{*z.parser, 0.0, false});
    return szukaj(przebieg);
  }

  // True once the user has asked the progress window to stop the search.
  bool Przerwano() const { return przerwano; }
  // The result of an interrupted search: the best point reached so far, with
  // the status line saying that the run was stopped and after how many
  // evaluations.
  void PokazPrzerwanyWynik(const Punkt& punkt);

  // The step that the progress window shows, where the method has one.
  const double* krokDoPokazania = nullptr;

 private:
  // The main window's evaluator and value table; start and end of a run
  // (the progress window closed).
  Zrodlo ZrodloPrzebiegu() const;
  void RozpocznijPrzebieg();
  void ZakonczPrzebieg();
  ObliczaniePrzyrostowe przyrostowe;
  // Status line and value label; gives the value back.
  double ZglosBladWykonania(double wartosc);
  // The rare path of an evaluation in a run (clock, progress window,
  // events); gives the value back.
  double SprawdzPostep(double wartosc);
  void ZamknijOknoPostepu();

  using Zegar = std::chrono::steady_clock;
  bool wTrakcie = false;
  bool przerwano = false;
  double najlepszaWartosc = 0.0;
  Zegar::time_point poczatek;
  Zegar::time_point ostatnieZdarzenia;
  Zegar::time_point ostatnieOdswiezenie;
  std::unique_ptr<OknoPostepu> oknoPostepu;
};
