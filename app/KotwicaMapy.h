// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The point of the map that a turn of the wheel keeps under the cursor. A
// zoom leaves the point under the cursor where it was; but the map drawn
// anew for the new ranges has another colour scale, whose labels may be
// wider or narrower, and so the map itself: the point moved with each notch
// of the wheel, 37 pixels after 20. After each layout (Pilnuj) the ranges
// are moved back by as much.

#include <QObject>
#include <QPointF>

class QCustomPlot;

class KotwicaMapy : public QObject {
  Q_OBJECT
 public:
  explicit KotwicaMapy(QCustomPlot* wykres);
  // The point is let go (the ranges are set otherwise).
  void Pusc() { jest = false; }
  // After a layout of the plot: the ranges moved back, if the point left
  // its pixel.
  void Pilnuj();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  QCustomPlot* wykres;
  bool jest = false;
  QPointF piksel;
  double x = 0, y = 0;
};
