// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simplex of the program's own Nelder-Mead on the map of a search: at
// the current evaluation the iteration's simplex (for two variables a
// triangle, for one a segment, for more its projection on the slice), its
// best, second worst and worst vertices, the centroid of all but the worst,
// the trial point with its operation named and the line from the vertex it
// would replace, and the simplices of the iterations before, fading. Each
// element is a plottable of its own, made by a builder of its own.

#include <QColor>
#include <QString>
#include <cstddef>
#include <vector>

#include "methods/ZapisKrokow.h"

class QCustomPlot;
class QCPCurve;
class QCPItemText;

class RysunekSympleksu {
 public:
  // Made on the plot's axes, on `warstwa`, out of the legend and empty.
  RysunekSympleksu(QCustomPlot* wykres, const QString& warstwa);

  // The simplex at the step `pozycja` (evaluations shown) of `zapis`, in the
  // coordinates os1, os2 (n = 1: x1 and f). Nothing for another method.
  void Rysuj(const ZapisKrokow& zapis, std::size_t pozycja, int os1, int os2);
  void Wyczysc();
  // Its elements in the legend (for Nelder-Mead) or not, as they are for n
  // variables: a simplex of one variable has two vertices, the best and the
  // worst, and the centroid of all but the worst is the best vertex.
  void WLegendzie(bool tak, int n = 2);
  // Sizes of its markers and lines times `skala` (the presentation mode).
  void Skaluj(double skala);

  // What is drawn: the vertices (evaluations of the record) in order of
  // value, the best first; the operation written at the trial point.
  const std::vector<std::size_t>& Wierzcholki() const { return wierzcholki; }
  QString Operacja() const;
  QCPCurve* Boki() const { return boki; }

  static QString NazwaOperacji(szukanie::OperacjaSympleksu co);

 private:
  static constexpr int kPoprzednie = 6;  // earlier simplices drawn, fading

  QCPCurve* ZbudujBoki();
  QCPCurve* ZbudujPoprzedni(int ktory);
  QCPCurve* ZbudujWierzcholek(const QString& nazwa, const QColor& kolor, double rozmiar);
  QCPCurve* ZbudujSrodek();
  QCPCurve* ZbudujLinieProby();
  QCPItemText* ZbudujNapis();

  // The shown coordinates of evaluation i.
  void Punkt(const ZapisKrokow& z, std::size_t i, double& x, double& y) const;
  // The edges of the simplex of vertices v, as a curve with gaps.
  void Krawedzie(QCPCurve* c, const ZapisKrokow& z, const std::vector<std::size_t>& v) const;

  QCustomPlot* wykres;
  QString warstwa;
  int os1 = 0, os2 = 1;
  QCPCurve* boki = nullptr;
  std::vector<QCPCurve*> poprzednie;
  QCPCurve* najlepszy = nullptr;
  QCPCurve* drugiNajgorszy = nullptr;
  QCPCurve* najgorszy = nullptr;
  QCPCurve* srodek = nullptr;
  QCPCurve* linia = nullptr;
  QCPItemText* napis = nullptr;
  std::vector<std::size_t> wierzcholki;
  double skala = 1.0;
};
