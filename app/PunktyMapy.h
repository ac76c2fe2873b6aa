// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The evaluations of a search on its map, each series by its kind: trials
// refused and accepted, pattern points, the path of the accepted points,
// the start, the result, the current evaluation, and a test function's
// known minima. Each is a plottable of its own, made by a builder of its
// own. Of the points up to the current step only one in each cell of a fine
// grid over the visible ranges is drawn (markers) or, for the path, each
// that leaves the cell of the one before: the picture is the same, and a
// step redraws a few thousand points at most however long the search.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class QCustomPlot;
class QCPCurve;
class QCPScatterStyle;
class QPen;
class ZapisKrokow;
struct FunkcjaTestowa;
struct OpisSzukania;

class PunktyMapy {
 public:
  // Made on the plot's axes, on `warstwa`, in the legend, empty.
  PunktyMapy(QCustomPlot* wykres, const QString& warstwa);

  // The evaluations of `zapis` sorted into their series, in the coordinates
  // os1, os2 (n = 1: x1 and f); the known minima of `funkcja` (null: none).
  void Ustaw(const ZapisKrokow& zapis, int os1, int os2, const FunkcjaTestowa* funkcja);
  // The points up to the step `pozycja`; all drawn anew with `wszystko` or
  // when the visible ranges have changed since.
  void Rysuj(const ZapisKrokow& zapis, std::size_t pozycja, bool wszystko);
  // Nothing shown. With `zwolnij` the series let their storage go too;
  // else it is kept for the next record.
  void Wyczysc(bool zwolnij);
  // The series' names in the legend for the method of `opis`.
  void Nazwij(const OpisSzukania& opis);
  // The trials (refused, accepted, pattern points) faded, for a figure that
  // draws the current ones at full strength over them; or not.
  void Przygas(bool tak);
  // Sizes of the markers and lines times `skala` (the presentation mode).
  void Skaluj(double skala);
  // The ranges of the start, the path and the result; false for none.
  bool ZakresDrogi(double& x0, double& x1, double& y0, double& y1) const;

  QCPCurve* Droga() const { return droga.krzywa; }
  QCPCurve* ZnaneMinima() const { return znaneMinima; }

 private:
  struct Seria {
    QCPCurve* krzywa = nullptr;
    bool droga = false;
    std::vector<std::size_t> indeksy;                        // the evaluation each point shows
    std::vector<double> x, y;                                // where (in the shown coordinates)
    std::size_t pokazane = static_cast<std::size_t>(-1);     // points up to the step
    std::vector<std::size_t> narysowane;                     // which of them are drawn
    std::vector<std::uint64_t> zajete;                       // the cells taken, a bit each
    double rozmiar = 0, gruboscZnaku = 0, gruboscLinii = 0;  // as drawn outside the show
    void Dodaj(std::size_t indeks, double px, double py) {
      indeksy.push_back(indeks);
      x.push_back(px);
      y.push_back(py);
    }
  };
  static constexpr int kKomorki = 1024;  // cells of the grid along each axis

  void ZbudujSerie(Seria& s, const QString& nazwa, const QCPScatterStyle& styl, const QPen& linia);
  void ZbudujProby();
  void ZbudujDroge();
  void ZbudujStartIWynik();
  void ZbudujBiezacy();
  void ZbudujZnaneMinima();

  std::vector<Seria*> Wszystkie();
  // The shown coordinates of evaluation i.
  void Wspolrzedne(const ZapisKrokow& z, std::size_t i, double& x, double& y) const;
  void Rozdziel(const ZapisKrokow& z);
  void DodajWynik(const ZapisKrokow& z);
  void RysujZnaneMinima(const FunkcjaTestowa* funkcja, int n);
  // The cell of a point in the visible ranges, -1 outside them.
  long long Komorka(double x, double y) const;
  void Dorysuj(Seria& s, std::size_t ile, bool odNowa);
  void Cofnij(Seria& s, std::size_t ile);

  QCustomPlot* wykres;
  QString warstwa;
  int os1 = 0, os2 = 1;
  double kx0 = 0, kx1 = 1, ky0 = 0, ky1 = 1;  // the ranges the cells were made for
  Seria odrzucone, przyjete, wzorcowe, droga, start, wynik, biezacy;
  QCPCurve* znaneMinima = nullptr;
};
