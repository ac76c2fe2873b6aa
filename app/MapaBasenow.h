// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The basins of a series of runs (methods/Seria.h) drawn on a chart of the
// map of the search: each start of one parameter set coloured by the
// distinct minimum its run reached (one colour per minimum, a neutral grey
// for "Zmień punkt startowy" and the other failed runs), optionally shaded
// by the log of its evaluations (darker: more), the minima marked, and a
// legend entry per minimum with its count of runs. A grid's starts are its
// cells; random starts are dots (for one variable both are a band along the
// foot of the chart). A click on a start (press and release in one place)
// calls back with its run's number.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "methods/Seria.h"

class QCustomPlot;
class QCPCurve;
class QCPAbstractPlottable;
class QMouseEvent;

class MapaBasenow : public QObject {
  Q_OBJECT
 public:
  // `osie` tells the coordinates a slice of the chart shows (0 = x1; -1:
  // none chosen, as for one or two variables); `wolnyKlik`
  // whether a click on the chart is free for the basins (not taken by the
  // map's own use of it).
  MapaBasenow(QCustomPlot* wykres, std::function<std::array<int, 2>()> osie,
              std::function<bool()> wolnyKlik);
  ~MapaBasenow() override;

  using Klikniecie = std::function<void(const Seria& seria, std::uint64_t nr)>;
  // Draws the basins of parameter set `zestaw` of an ended series with its
  // summary; replaces what was drawn before. The chart's ranges become the
  // box of the starts.
  void Ustaw(std::shared_ptr<const Seria> seria, const PodsumowanieSerii& podsumowanie,
             std::size_t zestaw, bool cieniowanie, Klikniecie naKlikniecie);
  void Wyczysc();
  bool Pokazane() const { return seria != nullptr; }

  // The run whose start is at the pixel `p` of the chart; 0: none.
  std::uint64_t UruchomienieW(QPointF p) const;
  // Where start `s` of the set is drawn, in the chart's coordinates.
  QPointF Polozenie(std::uint64_t s) const;

  // The colour of a distinct minimum (0-based) and of a failed run.
  static QColor KolorMinimum(int minimum);
  static QColor KolorNieudanych();
  // What is drawn, for the tests: the picture of a grid (a pixel per cell,
  // the first axis to the right, the second up), the markers of the
  // minima (one curve per minimum with its legend entry), the entry of the
  // failed runs (null when there are none).
  const QImage& Obraz() const { return obraz; }
  const std::vector<QCPCurve*>& Minima() const { return minima; }
  const QCPCurve* Nieudane() const { return nieudane; }

 private:
  void Rysuj();
  bool Widoczne() const;
  void Nacisniecie(QMouseEvent* zdarzenie);
  void Zwolnienie(QMouseEvent* zdarzenie);

  QPointer<QCustomPlot> wykres;
  std::function<std::array<int, 2>()> osie;
  std::function<bool()> wolnyKlik;
  Klikniecie naKlikniecie;
  std::shared_ptr<const Seria> seria;
  std::size_t zestaw = 0;
  bool siatka = false;
  int n = 0;
  std::array<int, 2> osieSerii{0, 1};
  std::uint64_t k1 = 1, k2 = 1;        // a grid's points per axis
  std::vector<std::uint64_t> komorki;  // a grid: the start of cell (i, j), i + j * k1
  std::vector<double> x, y;            // where each start of the set is drawn
  QImage obraz;
  QPointer<QCPAbstractPlottable> pasmo;  // the picture: a grid's cells, or the band for n = 1
  std::vector<QCPCurve*> minima;         // the markers, with their legend entries
  std::vector<QCPCurve*> kropki;         // random starts (n >= 2), one curve per minimum
  QCPCurve* nieudane = nullptr;          // the legend entry of the failed runs
  QPointF nacisniecie;
  bool nacisniete = false;
};
