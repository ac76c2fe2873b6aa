// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "app/Qcp.h"

// A series of points whose legend icon shows its marker whole: the markers
// of the start, the result and the current evaluation are taller than a row
// of the legend, which cut them to a part of their outline. In the legend
// the marker is no taller than the icon; on the map it keeps its size.
class SeriaPunktow : public QCPCurve {
 public:
  using QCPCurve::QCPCurve;

 protected:
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
    const double srodek = rect.top() + rect.height() / 2.0;
    if (lineStyle() != lsNone) {
      applyDefaultAntialiasingHint(painter);
      painter->setPen(pen());
      painter->drawLine(QLineF(rect.left(), srodek, rect.right(), srodek));
    }
    if (scatterStyle().isNone()) return;
    QCPScatterStyle styl = scatterStyle();
    styl.setSize(std::min(styl.size(), rect.height() - 1.0));
    // At full strength, however faded the points are on the map.
    QPen obrys = styl.pen();
    QColor kolor = obrys.color();
    kolor.setAlpha(255);
    obrys.setColor(kolor);
    styl.setPen(obrys);
    if (styl.brush().style() != Qt::NoBrush) {
      QColor wypelnienie = styl.brush().color();
      wypelnienie.setAlpha(255);
      styl.setBrush(wypelnienie);
    }
    applyScattersAntialiasingHint(painter);
    styl.applyTo(painter, pen());
    styl.drawShape(painter, QPointF(rect.center().x(), srodek));
  }
};
