// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PasekMapy.h"

#include <algorithm>
#include <cmath>

#include "methods/ZapisPrzebiegu.h"

namespace {

const QColor kKolorF(20, 50, 200);
const QColor kKolorKroku(210, 110, 0);
const QColor kKolorZnacznika(220, 0, 160);

QSharedPointer<QCPAxisTickerLog> PodzialkaLog() {
  QSharedPointer<QCPAxisTickerLog> p(new QCPAxisTickerLog);
  p->setTickCount(3);
  p->setSubTickCount(0);
  return p;
}

}  // namespace

PasekMapy::PasekMapy(QWidget* rodzic) : QCustomPlot(rodzic) {
  setObjectName(QStringLiteral("PasekMapy"));
  ZbudujOsie();
  ZbudujKrzywaF();
  ZbudujKrzywaKroku();
  ZbudujZnacznik();
}

void PasekMapy::ZbudujOsie() {
  // Evaluations along the bottom; f - f_min on the left, the step on the
  // right, each on a log scale of its own.
  for (QCPAxis* os : {xAxis, yAxis, yAxis2}) {
    os->setScaleType(QCPAxis::stLogarithmic);
    os->setTicker(PodzialkaLog());
    os->setNumberFormat(QStringLiteral("eb"));
    os->setNumberPrecision(0);
  }
  xAxis->setLabel(tr("obliczenia"));
  yAxis->setLabel(QStringLiteral("f − f_min"));
  yAxis->setLabelColor(kKolorF);
  yAxis->setTickLabelColor(kKolorF);
  yAxis2->setLabel(QStringLiteral("τ"));
  yAxis2->setLabelColor(kKolorKroku);
  yAxis2->setTickLabelColor(kKolorKroku);
  yAxis2->setVisible(true);
  axisRect()->setupFullAxesBox(false);
  xAxis2->setVisible(false);
  yAxis2->setTickLabels(true);
}

void PasekMapy::ZbudujKrzywaF() {
  krzywaF = addGraph(xAxis, yAxis);
  krzywaF->setName(QStringLiteral("f − f_min"));
  krzywaF->setPen(QPen(kKolorF, 1.5));
  krzywaF->setLineStyle(QCPGraph::lsStepLeft);
}

void PasekMapy::ZbudujKrzywaKroku() {
  krzywaKroku = addGraph(xAxis, yAxis2);
  krzywaKroku->setName(QStringLiteral("τ"));
  krzywaKroku->setPen(QPen(kKolorKroku, 1.5, Qt::DashLine));
  krzywaKroku->setLineStyle(QCPGraph::lsStepLeft);
}

void PasekMapy::ZbudujZnacznik() {
  // On a layer of its own: a step of the map redraws it alone.
  addLayer(QStringLiteral("znacznik"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
  layer(QStringLiteral("znacznik"))->setMode(QCPLayer::lmBuffered);
  znacznik = new QCPItemStraightLine(this);
  znacznik->setLayer(QStringLiteral("znacznik"));
  znacznik->setPen(QPen(kKolorZnacznika, 2));
  znacznik->point1->setCoords(1, 1);
  znacznik->point2->setCoords(1, 10);
  znacznik->setVisible(false);
}

void PasekMapy::Ustaw(const ZapisPrzebiegu& przebieg, double fMin) {
  QVector<double> x, f, xk, k;
  const std::size_t w = przebieg.Wiersze();
  x.reserve(static_cast<qsizetype>(w));
  f.reserve(static_cast<qsizetype>(w));
  for (std::size_t i = 0; i < w; ++i) {
    const double obl = static_cast<double>(przebieg.Obliczenia(i));
    const double roznica = przebieg.F(i) - fMin;
    if (roznica > 0 && std::isfinite(roznica)) {
      x.append(obl);
      f.append(roznica);
    }
    if (przebieg.ZKrokiem() && przebieg.Tau(i) > 0) {
      xk.append(obl);
      k.append(przebieg.Tau(i));
    }
  }
  krzywaF->setData(x, f, true);
  krzywaKroku->setData(xk, k, true);
  yAxis2->setVisible(!k.isEmpty());
  // From the first evaluation to the last (at least a decade), values with
  // a tenth of a decade's margin.
  const double ostatnie = w > 0 ? static_cast<double>(przebieg.Obliczenia(w - 1)) : 10.0;
  xAxis->setRange(1, std::max(10.0, ostatnie * 1.1));
  auto zakres = [](QCPGraph* g, QCPAxis* os) {
    bool jest = false;
    const QCPRange r = g->getValueRange(jest);
    if (jest && r.lower > 0)
      os->setRange(r.lower / 1.3, std::max(r.upper * 1.3, r.lower * 10));
    else
      os->setRange(0.1, 10);
  };
  zakres(krzywaF, yAxis);
  zakres(krzywaKroku, yAxis2);
  if (isVisible()) replot();
}

void PasekMapy::showEvent(QShowEvent* zdarzenie) {
  // Hidden, it was not drawn.
  QCustomPlot::showEvent(zdarzenie);
  replot();
}

void PasekMapy::Wyczysc() {
  krzywaF->data()->clear();
  krzywaKroku->data()->clear();
  znacznik->setVisible(false);
  // When the event loop comes to it: emptied as a compute ends, drawn at
  // once it cost the compute as much as the replay's start.
  if (isVisible()) replot(QCustomPlot::rpQueuedReplot);
}

void PasekMapy::UstawKrok(std::uint64_t obliczenia) {
  const bool widoczny = obliczenia > 0;
  if (widoczny) {
    const double x = static_cast<double>(obliczenia);
    znacznik->point1->setCoords(x, 1);
    znacznik->point2->setCoords(x, 10);
  }
  if (widoczny == znacznik->visible() && !widoczny) return;
  znacznik->setVisible(widoczny);
  if (isVisible()) layer(QStringLiteral("znacznik"))->replot();
}

void PasekMapy::UstawSkale(double skala) {
  QFont czcionka = font();
  czcionka.setPointSizeF(czcionka.pointSizeF() * skala);
  for (QCPAxis* os : {xAxis, yAxis, yAxis2}) {
    os->setTickLabelFont(czcionka);
    os->setLabelFont(czcionka);
  }
  for (QCPGraph* g : {krzywaF, krzywaKroku}) {
    QPen p = g->pen();
    p.setWidthF(1.5 * skala);
    g->setPen(p);
  }
  znacznik->setPen(QPen(kKolorZnacznika, 2 * skala));
  if (isVisible()) replot();
}
