// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KotwicaMapy.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "app/Qcp.h"

KotwicaMapy::KotwicaMapy(QCustomPlot* w) : QObject(w), wykres(w) {
  wykres->installEventFilter(this);
}

bool KotwicaMapy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt != wykres) return QObject::eventFilter(obiekt, zdarzenie);
  switch (zdarzenie->type()) {
    case QEvent::Resize:
    case QEvent::MouseButtonPress:
      jest = false;
      break;
    case QEvent::Wheel: {
      // The point under the cursor when the wheel starts to turn stays
      // there while it turns.
      const QPointF p = static_cast<QWheelEvent*>(zdarzenie)->position();
      if (!jest || p != piksel) {
        jest = true;
        piksel = p;
        x = wykres->xAxis->pixelToCoord(p.x());
        y = wykres->yAxis->pixelToCoord(p.y());
      }
      break;
    }
    case QEvent::MouseMove:
      if (jest && static_cast<QMouseEvent*>(zdarzenie)->position() != piksel) jest = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}

void KotwicaMapy::Pilnuj() {
  // Not while a picture is drawn at a size of its own (its layout is not
  // the window's).
  if (!jest || wykres->viewport() != wykres->rect()) return;
  bool przesunieto = false;
  auto przesun = [&przesunieto](QCPAxis* os, double wartosc, double p) {
    if (std::abs(os->coordToPixel(wartosc) - p) <= 0.25) return;
    const double o = wartosc - os->pixelToCoord(p);
    os->setRange(os->range().lower + o, os->range().upper + o);
    przesunieto = true;
  };
  przesun(wykres->xAxis, x, piksel.x());
  przesun(wykres->yAxis, y, piksel.y());
  if (przesunieto) wykres->replot(QCustomPlot::rpQueuedReplot);
}
