// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MapaFunkcji.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Qcp.h"
#include "app/TekstyLiczb.h"

namespace {

// Both ends of each range are included, so the grid has 200 steps each way, and one redraw calls
// the function 201 * 201 = 40401 times.
constexpr int kPunktySiatki = 201;  // per axis of the colour map
constexpr int kPunktyKrzywej = 1001;
constexpr int kPoziomice = 12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The map comes before the scale because ZbudujSkale attaches the scale to it.
MapaFunkcji::MapaFunkcji(QCustomPlot* w) : wykres(w) {
  ZbudujMape();
  ZbudujSkale();
  ZbudujKrzywa();
}

void MapaFunkcji::ZbudujMape() {
  mapa = new QCPColorMap(wykres->xAxis, wykres->yAxis);
  mapa->setInterpolate(true);
  mapa->removeFromLegend();
  QCPColorGradient gradient;
  gradient.setColorStopAt(0.0, QColor(0x2b, 0x83, 0xba).lighter(150));
  gradient.setColorStopAt(0.35, QColor(0xab, 0xdd, 0xa4).lighter(115));
  gradient.setColorStopAt(0.65, QColor(0xff, 0xff, 0xbf));
  gradient.setColorStopAt(1.0, QColor(0xfd, 0xae, 0x61).lighter(110));
  // Points where the function has no value are NaN and let the background through instead of
  // taking an end colour.
  gradient.setNanHandling(QCPColorGradient::nhTransparent);
  mapa->setGradient(gradient);
}

void MapaFunkcji::ZbudujSkale() {
  skala = new QCPColorScale(wykres);
  skala->setType(QCPAxis::atRight);
  skala->setBarWidth(12);
  mapa->setColorScale(skala);
  // The shared margin group keeps the top and bottom of the colour bar level with those of the
  // map, whatever room the axis labels take.
  auto* marginesy = new QCPMarginGroup(wykres);
  wykres->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, marginesy);
  skala->setMarginGroup(QCP::msBottom | QCP::msTop, marginesy);
}

void MapaFunkcji::ZbudujKrzywa() {
  krzywa = wykres->addGraph();
  krzywa->setPen(QPen(QColor(40, 40, 40), 1.5));
  krzywa->setName(QStringLiteral("f(x1)"));
  krzywa->removeFromLegend();
}

// Only the plotted data goes: the contour curves stay for the next drawing, siatka and poziomy
// keep their last values, and the caller replots.
void MapaFunkcji::Wyczysc() {
  mapa->data()->clear();
  krzywa->data()->clear();
  for (QCPCurve* p : poziomice) p->data()->clear();
}

// take() removes the scale from the layout without deleting it, so it can be added again later;
// simplify() then closes the empty column. Repeated calls with the same kind of n change nothing,
// as cell (0, 1) is checked first.
void MapaFunkcji::UstawZmienne(int n, QCPLayoutGrid* gora) {
  if (n == 1) {
    if (gora->hasElement(0, 1)) gora->take(skala);
    gora->simplify();
    skala->setVisible(false);
  } else if (!gora->hasElement(0, 1)) {
    gora->addElement(0, 1, skala);
    skala->setVisible(true);
  }
}

// Returns false when the curve has no points or only NaN values; the range must not be used then.
bool MapaFunkcji::ZakresKrzywej(QCPRange& zakres) const {
  bool znaleziono = false;
  zakres = krzywa->getValueRange(znaleziono);
  return znaleziono;
}

void MapaFunkcji::Skaluj(double s, const QFont& czcionka) {
  skala->axis()->setTickLabelFont(czcionka);
  skala->axis()->setLabelFont(czcionka);
  skala->setBarWidth(qRound(12 * s));
}

// The plot's axis ranges must be set before this call, since the sampling follows them. The levels
// are chosen from the grid's values, so the grid comes first, and the same call decides whether
// the colours are logarithmic. For n = 1 `punkt` is not read and may be null. Nothing is replotted
// here.
void MapaFunkcji::Rysuj(int n, int os1, int os2, const double* punkt, double fMinimum,
                        const Wartosc& wartosc) {
  if (n == 1) {
    RysujKrzywa(wartosc);
    return;
  }
  LiczSiatke(os1, os2, punkt, n, wartosc);
  bool log = false;
  poziomy = PoziomyPoziomic(siatka.v, kPoziomice, log);
  RysujKolory(log, fMinimum);
  RysujPoziomice();
}

void MapaFunkcji::RysujKrzywa(const Wartosc& wartosc) {
  const QCPRange zx = wykres->xAxis->range();
  QVector<double> x(kPunktyKrzywej), y(kPunktyKrzywej);
  for (int i = 0; i < kPunktyKrzywej; ++i) {
    // Dividing by one less than the number of points puts the last one on the upper bound: over -5
    // to 5 the step is 0.01.
    x[i] = zx.lower + zx.size() * i / (kPunktyKrzywej - 1);
    y[i] = wartosc(&x[i]);
  }
  // The x values are made in ascending order, so the graph is told not to sort them.
  krzywa->setData(x, y, true);
}

void MapaFunkcji::LiczSiatke(int os1, int os2, const double* punkt, int n, const Wartosc& wartosc) {
  const QCPRange zx = wykres->xAxis->range();
  const QCPRange zy = wykres->yAxis->range();
  // A copy of the point, in which the loops overwrite only os1 and os2; the other coordinates hold
  // the slice in place.
  std::vector<double> p(punkt, punkt + n);
  siatka.nx = siatka.ny = kPunktySiatki;
  siatka.x0 = zx.lower;
  siatka.x1 = zx.upper;
  siatka.y0 = zy.lower;
  siatka.y1 = zy.upper;
  siatka.v.assign(std::size_t(kPunktySiatki) * kPunktySiatki, kNaN);
  for (int k = 0; k < kPunktySiatki; ++k) {
    p[std::size_t(os2)] = siatka.Y(k);
    for (int i = 0; i < kPunktySiatki; ++i) {
      p[std::size_t(os1)] = siatka.X(i);
      // Rows of constant y follow one another, x changing fastest: i = 3, k = 2 is element 2 * 201
      // + 3 = 405.
      siatka.v[std::size_t(k) * kPunktySiatki + i] = wartosc(p.data());
    }
  }
}

void MapaFunkcji::RysujKolory(bool log, double fMinimum) {
  double fmin = HUGE_VAL, fmax = -HUGE_VAL;
  for (double v : siatka.v)
    if (v == v) {
      fmin = std::min(fmin, v);
      fmax = std::max(fmax, v);
    }
  // On the log scale, f - f_min with the f_min of the function, not of the
  // grid (that one changed with each zoom and said nothing): a test
  // function's known minimum, else the least value the search found. Below
  // its lowest percent the colour stays that of the scale's foot.
  const double odniesienie = std::isfinite(fMinimum) ? fMinimum : fmin;
  // The foot of the log scale: a quarter of the value one percent up the sorted positive
  // differences. With 40401 of them that is index 404; if it holds 0.02, the foot is 0.005. A few
  // cells very close to the minimum thus cannot stretch the scale over many decades.
  double dolna = 0.0;
  if (log) {
    std::vector<double> nad;
    nad.reserve(siatka.v.size());
    for (double v : siatka.v)
      if (std::isfinite(v) && v - odniesienie > 0) nad.push_back(v - odniesienie);
    // With nothing above the reference a logarithm has no range to show, so the colours fall back
    // to the linear scale.
    if (nad.empty() || !(fmax - odniesienie > 0)) {
      log = false;
    } else {
      const std::size_t procent = nad.size() / 100;
      std::nth_element(nad.begin(), nad.begin() + static_cast<std::ptrdiff_t>(procent), nad.end());
      dolna = nad[procent] / 4;
    }
  }
  QCPColorMapData* dane = mapa->data();
  dane->setSize(kPunktySiatki, kPunktySiatki);
  dane->setRange(QCPRange(siatka.x0, siatka.x1), QCPRange(siatka.y0, siatka.y1));
  for (int k = 0; k < kPunktySiatki; ++k)
    for (int i = 0; i < kPunktySiatki; ++i) {
      const double v = siatka.W(i, k);
      // Differences below the foot, zero and negative ones included, are raised to it, as a log
      // scale cannot place them. NaN stays NaN and so transparent.
      dane->setCell(i, k, log && v == v ? std::max(v - odniesienie, dolna) : v);
    }
  if (log) {
    skala->setDataScaleType(QCPAxis::stLogarithmic);
    skala->axis()->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    // Both ends are positive and in order: the foot is a quarter of one of the differences, the
    // top is the largest of them.
    skala->setDataRange(QCPRange(dolna, fmax - odniesienie));
    // Two lines: in one, the label was longer than a short colour scale (a
    // small window, a large screen scale) and lost its beginning.
    skala->axis()->setLabel(QStringLiteral("f − f_min\n(f_min = %1)")
                                .arg(QString::fromStdString(TekstZLiczby(odniesienie, 6))));
  } else {
    skala->setDataScaleType(QCPAxis::stLinear);
    skala->axis()->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    // A constant grid gets a width of its own: all 3 gives 2 to 4. When every cell is NaN, fmin is
    // still infinite and the scale keeps its previous range.
    if (fmax > fmin)
      skala->setDataRange(QCPRange(fmin, fmax));
    else if (fmin == fmin && std::isfinite(fmin))
      skala->setDataRange(QCPRange(fmin - 1, fmin + 1));
    skala->axis()->setLabel(QStringLiteral("f"));
  }
}

void MapaFunkcji::RysujPoziomice() {
  // One curve per level, its segments apart.
  while (poziomice.size() < poziomy.size()) {
    auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
    c->setPen(QPen(QColor(60, 60, 60, 170), 1.0));
    c->removeFromLegend();
    c->setSelectable(QCP::stNone);
    poziomice.push_back(c);
  }
  // Runs over all the curves, not just the levels in use, so those left from a drawing with more
  // levels are emptied.
  for (std::size_t p = 0; p < poziomice.size(); ++p) {
    QVector<QCPCurveData> d;
    if (p < poziomy.size()) {
      const std::vector<PunktPoziomicy> odcinki = Poziomica(siatka, poziomy[p]);
      // Two ends of a segment become three curve points: 10 ends need 15.
      d.reserve(static_cast<qsizetype>(odcinki.size() / 2 * 3));
      for (std::size_t s = 0; s + 1 < odcinki.size(); s += 2) {
        const double t = static_cast<double>(d.size());
        d.append(QCPCurveData(t, odcinki[s].x, odcinki[s].y));
        d.append(QCPCurveData(t + 1, odcinki[s + 1].x, odcinki[s + 1].y));
        // The NaN point breaks the line, otherwise each segment would be joined to the next. The
        // parameter t keeps growing (0, 1, 2, then 3, 4, 5), so the data is passed as already
        // sorted.
        d.append(QCPCurveData(t + 2, kNaN, kNaN));
      }
    }
    poziomice[p]->data()->set(d, true);
  }
}
