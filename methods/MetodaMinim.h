// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interface of a minimisation method, and the services every method
// uses: the function's value at a point and the report of the final point.
// A method's search runs as a run of methods/Przebieg.h, whose owner the
// method is: it shows the run's progress window and runtime errors on the
// main window and passes on the user's request to stop.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "methods/Przebieg.h"
#include "methods/TabelaMetod.h"

class CzekanieNaPrzebieg;
class PostepSzukania;

using Punkt = std::vector<double>;  // n doubles, element 0 holding x1

class MetodaMinim : public WlascicielPrzebiegu {
 public:
  // The method of row `opis` of the method table (methods/TabelaMetod.h):
  // the window's caption and the method label take its name.
  explicit MetodaMinim(const OpisMetody& opis);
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

  // What the last search cost and how it ended; the compute command clears
  // `szukano` before it calls WyliczMinimum, and a method that searches
  // sets it with the cost.
  KosztSzukania koszt;
  bool szukano = false;
  // How it ended in words, when the method says it so (else empty and told
  // by koszt.powod).
  std::string powod;

  // The method's row of the method table.
  const OpisMetody& Opis() const { return opis; }

  // The search alone: the row's core as one run of this method (progress
  // window, stop request, limit, course), from `start` with the values of
  // the row's parameters, over the main window's evaluator and value table;
  // `krok` is the run's step. Shows nothing of the result. A row that runs
  // on a thread of its own (OpisMetody::osobnyWatek) runs so, over a copy of
  // the evaluator and the value table, whose course, state and table become
  // the window's when it ends; one that was left to its thread after a stop
  // request gives WynikMetody::porzucony.
  WynikMetody SzukajWedlugTabeli(const double* start, const std::vector<double>& parametry,
                                 double& krok);

 protected:
  // Runs `szukaj`, one of the runs of methods/Przebieg.h given the run's
  // state, its owner (this method) and the main window's evaluator, value
  // table and course, as one run of this method: the progress window opens
  // once it has lasted half a second and closes again when it ends by any
  // route (an exception included).
  template <class Szukanie>
  szukanie::Koniec Uruchom(Szukanie&& szukaj) {
    struct Zamkniecie {
      MetodaMinim& m;
      ~Zamkniecie() { m.ZakonczPrzebieg(); }
    };
    const ZrodloPrzebiegu z = Zrodlo();
    RozpocznijPrzebieg();
    Zamkniecie zamkniecie{*this};
    return szukaj(stan, static_cast<WlascicielPrzebiegu&>(*this), z);
  }
  // The incremental evaluation a method may hand to its run.
  ObliczaniePrzyrostowe przyrostowe;

  // True once the user has asked the progress window to stop the search.
  bool Przerwano() const { return przerwano; }
  // The result of an interrupted search: the best point reached so far, with
  // the status line saying that the run was stopped (by the user or by the
  // limit of evaluations) and after how many evaluations.
  void PokazPrzerwanyWynik(const Punkt& punkt);
  // The compute once the parameters are read: the row's core from `start`
  // (n doubles; copied first, as a core may work in the value table) with
  // the values `parametry`, `krok` the run's step; then the description of
  // the search for the map (Form1->opisSzukania), the cost and the end
  // shown (PokazKoniec). True when a result was shown.
  bool Wylicz(const double* start, const std::vector<double>& parametry, double& krok);
  // The end of a run shown: "Zmień punkt startowy." in a box (false), the
  // best point of a stopped run, or the result.
  bool PokazKoniec(szukanie::Koniec koniec, const Punkt& wynik);
  // The state of the last run.
  const StanPrzebiegu& Stan() const { return stan; }

  // The step that the progress window shows, where the method has one.
  const double* krokDoPokazania = nullptr;

  // Shows or hides the row's parameter fields and their labels, in the
  // order of its parameters.
  void PokazPola(bool widoczne) const;
  // Reads the row's parameter fields of the main window into `wartosci` (as
  // CzytajParametry of methods/TabelaMetod.h); a failed check shows its
  // error box, moves the focus and gives false.
  bool CzytajPola(std::vector<double>& wartosci) const;

 private:
  // The owner's side of a run: the runtime error to the status line and the
  // value label, the progress window, the stop request.
  void BladWykonania() override;
  void Postep(const StanPrzebiegu& s) override;
  bool Przerwac() override { return przerwano; }

  // The main window's evaluator, value table and course; start and end of a
  // run (the progress window closed).
  ZrodloPrzebiegu Zrodlo() const;
  void RozpocznijPrzebieg();
  void ZakonczPrzebieg();
  WynikMetody SzukajWWatku(const double* start, const std::vector<double>& parametry, double& krok);

  using Zegar = std::chrono::steady_clock;
  const OpisMetody& opis;
  StanPrzebiegu stan;
  bool wTrakcie = false;
  bool przerwano = false;
  double najlepszaWartosc = 0.0;
  std::unique_ptr<PostepSzukania> postep;
  std::unique_ptr<CzekanieNaPrzebieg> czekanie;  // while a run on a thread of its own goes on
};
