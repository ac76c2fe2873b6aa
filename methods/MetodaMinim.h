#pragma once

// The interface of a minimisation method, and the services every method
// uses: the function's value at a point, the report of the final point, and
// the bookkeeping of a long run (progress window, interruption).

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"

class OknoPostepu;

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

 protected:
  // One run of a search: counts evaluations, opens the progress window once
  // the run has lasted half a second, and closes it again when the run ends
  // by any route (an exception included). It is what the search cores
  // (methods/Szukanie.h) evaluate through: their point is the main window's
  // value table itself, and Wartosc() is WartoscFunkcji at the point the
  // table holds, without a copy. Its hooks keep the run's course in the main
  // window's przebiegSzukania.
  class Przebieg {
   public:
    explicit Przebieg(MetodaMinim& metoda);
    ~Przebieg();
    Przebieg(const Przebieg&) = delete;
    Przebieg& operator=(const Przebieg&) = delete;

    double* Punkt() const { return tabela; }
    double Wartosc() { return metoda.Ocen(parser); }
    bool Przerwano() const { return metoda.przerwano; }

    // The start point and each point the search accepts, with the value
    // there, the evaluations so far and the step.
    void Start(const double* punkt, double wartosc, double krok) { Zapisz(punkt, wartosc, krok); }
    void NowaBaza(const double* punkt, double wartosc, double krok) {
      Zapisz(punkt, wartosc, krok);
    }
    void KrotszyKrok(const double* punkt, double wartosc, double krok) {
      Zapisz(punkt, wartosc, krok);
    }
    void Ruch(const double* punkt, double wartosc, double krok) { Zapisz(punkt, wartosc, krok); }

   private:
    void Zapisz(const double* punkt, double wartosc, double krok) {
      zapis.Dodaj(metoda.liczbaObliczen, wartosc, krok, punkt);
    }
    MetodaMinim& metoda;
    ObliczanieWyrazenia& parser;
    double* const tabela;
    ZapisPrzebiegu& zapis;
  };

  // True once the user has asked the progress window to stop the search.
  bool Przerwano() const { return przerwano; }
  // The result of an interrupted search: the best point reached so far, with
  // the status line saying that the run was stopped and after how many
  // evaluations.
  void PokazPrzerwanyWynik(const Punkt& punkt);

  // The step that the progress window shows, where the method has one; the
  // course of the run records the step only then.
  const double* krokDoPokazania = nullptr;

 private:
  // One evaluation at the point the value table holds, with the run's
  // bookkeeping: the count, the best value, now and then the clock.
  double Ocen(ObliczanieWyrazenia& parser) {
    const double wartosc = parser.WartoscWyrazenia();
    if (parser.komunikatBledu != nullptr) [[unlikely]]
      ZglosBladWykonania();
    ++liczbaObliczen;
    if (wartosc < najlepszaWartosc) najlepszaWartosc = wartosc;
    if (wTrakcie && --doSprawdzenia == 0) [[unlikely]]
      SprawdzPostep();
    return wartosc;
  }
  void ZglosBladWykonania();  // status line and value label
  void SprawdzPostep();       // the rare path of an evaluation
  void ZamknijOknoPostepu();

  using Zegar = std::chrono::steady_clock;
  bool wTrakcie = false;
  bool przerwano = false;
  std::uint32_t doSprawdzenia = 0;
  double najlepszaWartosc = 0.0;
  Zegar::time_point poczatek;
  Zegar::time_point ostatnieZdarzenia;
  Zegar::time_point ostatnieOdswiezenie;
  std::unique_ptr<OknoPostepu> oknoPostepu;
};
