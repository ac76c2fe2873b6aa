#pragma once

// The interface of a minimisation method, and the services every method
// uses: the function's value at a point, the report of the final point, and
// the bookkeeping of a long run (progress window, interruption).

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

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
  // by any route (an exception included).
  class Przebieg {
   public:
    explicit Przebieg(MetodaMinim& metoda);
    ~Przebieg();
    Przebieg(const Przebieg&) = delete;
    Przebieg& operator=(const Przebieg&) = delete;

   private:
    MetodaMinim& metoda;
  };

  // True once the user has asked the progress window to stop the search.
  bool Przerwano() const { return przerwano; }
  // The result of an interrupted search: the best point reached so far, with
  // the status line saying that the run was stopped and after how many
  // evaluations.
  void PokazPrzerwanyWynik(const Punkt& punkt);

  // The step that the progress window shows, where the method has one; the
  // course of the run records it with every point.
  const double* krokDoPokazania = nullptr;

  // The next point of the run's course (the start point, then each point
  // the search accepts), with the function's value there.
  void ZapiszPunkt(double f, const double* punkt);
  void ZapiszPunkt(double f, const Punkt& punkt) { ZapiszPunkt(f, punkt.data()); }

 private:
  void SprawdzPostep();  // the rare path of WartoscFunkcji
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
