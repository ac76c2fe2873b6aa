// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The function under the map of a search: for two or more variables a
// colour map over the visible ranges (for more, a slice through a point)
// with its colour scale and contour lines; for one variable its curve.
// Each element is made by a builder of its own on the plot's axes.

#include <functional>
#include <vector>

#include "app/Poziomice.h"

class QCustomPlot;
class QCPColorMap;
class QCPColorScale;
class QCPCurve;
class QCPGraph;
class QCPLayoutGrid;
class QCPRange;
class QFont;

class MapaFunkcji {
 public:
  // The function's value at a point of n coordinates; NaN where it has none.
  using Wartosc = std::function<double(const double*)>;

  explicit MapaFunkcji(QCustomPlot* wykres);

  // Draws the function over the plot's ranges: for n = 1 its curve over
  // the horizontal range; else the colour map of the slice through `punkt`
  // along the coordinates os1 and os2 and its contour lines. fMinimum is
  // the f_min of a logarithmic colour scale (not finite: the grid's least).
  void Rysuj(int n, int os1, int os2, const double* punkt, double fMinimum, const Wartosc& wartosc);
  void Wyczysc();
  // The colour scale beside the map in `gora` for two variables or more,
  // out of it for one.
  void UstawZmienne(int n, QCPLayoutGrid* gora);
  // The range of the curve's values (n = 1), when it has any.
  bool ZakresKrzywej(QCPRange& zakres) const;
  // The colour scale's fonts and width for the view (times `skala`).
  void Skaluj(double skala, const QFont& czcionka);

  QCPColorScale* Skala() const { return skala; }
  const Siatka& SiatkaMapy() const { return siatka; }
  const std::vector<double>& Poziomy() const { return poziomy; }

 private:
  void ZbudujMape();
  void ZbudujSkale();
  void ZbudujKrzywa();
  void RysujKrzywa(const Wartosc& wartosc);
  void LiczSiatke(int os1, int os2, const double* punkt, int n, const Wartosc& wartosc);
  // The colours of the grid's values, on a log scale of f - f_min where the
  // values span decades.
  void RysujKolory(bool log, double fMinimum);
  void RysujPoziomice();

  QCustomPlot* wykres;
  Siatka siatka;
  std::vector<double> poziomy;
  QCPColorMap* mapa = nullptr;
  QCPColorScale* skala = nullptr;
  QCPGraph* krzywa = nullptr;  // n = 1
  std::vector<QCPCurve*> poziomice;
};
