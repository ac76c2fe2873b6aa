// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RysunekSympleksu.h"

#include <cmath>
#include <limits>

#include "app/Qcp.h"
#include "methods/TabelaMetod.h"

namespace {

// Shows the simplex of a recorded search at one evaluation, using plot elements that are built
// once and refilled at each call. The constructor makes the curves and the label on one layer;
// Rysuj empties them, stores the two shown coordinates and fills them from the record, with Punkt
// turning an evaluation into a position and Krawedzie turning a set of vertices into lines. The
// vertex list and the label's visibility also serve as the answers given by Wierzcholki and
// Operacja. WLegendzie and Skaluj touch names, legend entries and sizes but no data, so their
// order relative to Rysuj is free. No method here replots, so a change shows at the plot's next
// replot.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Black edges, apart from the blue of the path.
const QColor kKolorBokow(25, 25, 25);
const QColor kWypelnienie(120, 60, 170, 45);

}  // namespace

// The builders read the plot and the layer name, so both are set in the initializer list. The plot
// owns what they create. Counting k down while inserting at the front leaves poprzednie[0] as the
// one built for k = 1, the least faded, which Rysuj fills with the iteration just before the
// current one.
RysunekSympleksu::RysunekSympleksu(QCustomPlot* w, const QString& nazwaWarstwy)
    : wykres(w), warstwa(nazwaWarstwy) {
  // The oldest first, so that newer ones are drawn over them.
  for (int k = kPoprzednie; k >= 1; --k) poprzednie.insert(poprzednie.begin(), ZbudujPoprzedni(k));
  // Within a layer QCustomPlot draws in order of creation: edges lowest, then the trial line, then
  // the markers. Where markers coincide, the later built one covers the earlier.
  boki = ZbudujBoki();
  linia = ZbudujLinieProby();
  srodek = ZbudujSrodek();
  najlepszy = ZbudujWierzcholek(QCoreApplication::translate("OknoMapy", "najlepszy wierzchołek"),
                                QColor(0, 160, 60), 11);
  drugiNajgorszy =
      ZbudujWierzcholek(QCoreApplication::translate("OknoMapy", "drugi najgorszy wierzchołek"),
                        QColor(240, 150, 0), 11);
  najgorszy = ZbudujWierzcholek(QCoreApplication::translate("OknoMapy", "najgorszy wierzchołek"),
                                QColor(210, 20, 20), 11);
  napis = ZbudujNapis();
  // A new plottable may enter the legend by itself when the plot registers it, so they are taken
  // out once all of them exist.
  WLegendzie(false);
}

QCPCurve* RysunekSympleksu::ZbudujBoki() {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QStringLiteral("sympleks"));
  c->setPen(QPen(kKolorBokow, 2.0));
  c->setBrush(Qt::NoBrush);
  c->setLineStyle(QCPCurve::lsLine);
  c->setScatterStyle(QCPScatterStyle::ssNone);
  return c;
}

QCPCurve* RysunekSympleksu::ZbudujPoprzedni(int ktory) {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QCoreApplication::translate("OknoMapy", "poprzednie sympleksy"));
  // Alpha falls by 22 a step: 128 for ktory = 1, 40 for 5. For 6 the formula gives 18, and the
  // floor holds it at 25.
  QColor kolor = kKolorBokow;
  // Fainter the older it is.
  kolor.setAlpha(std::max(25, 150 - 22 * ktory));
  c->setPen(QPen(kolor, 1.2));
  c->setLineStyle(QCPCurve::lsLine);
  c->setScatterStyle(QCPScatterStyle::ssNone);
  return c;
}

QCPCurve* RysunekSympleksu::ZbudujWierzcholek(const QString& nazwa, const QColor& kolor,
                                              double rozmiar) {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(nazwa);
  c->setLineStyle(QCPCurve::lsNone);
  c->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(kolor.darker(140), 1.5), kolor, rozmiar));
  return c;
}

QCPCurve* RysunekSympleksu::ZbudujSrodek() {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QCoreApplication::translate("OknoMapy", "środek ciężkości x̄"));
  c->setLineStyle(QCPCurve::lsNone);
  c->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCrossCircle, QPen(kKolorBokow, 1.8), Qt::white, 11));
  return c;
}

QCPCurve* RysunekSympleksu::ZbudujLinieProby() {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(
      QCoreApplication::translate("OknoMapy", "punkt próbny i wierzchołek, który zastąpiłby"));
  QPen pioro(QColor(220, 0, 160), 1.6, Qt::DashLine);
  c->setPen(pioro);
  c->setLineStyle(QCPCurve::lsLine);
  c->setScatterStyle(QCPScatterStyle::ssNone);
  return c;
}

QCPItemText* RysunekSympleksu::ZbudujNapis() {
  auto* t = new QCPItemText(wykres);
  t->setLayer(warstwa);
  // The position is the label's lower left corner, so the text stands above and to the right of
  // the trial point instead of over its marker.
  t->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
  t->position->setType(QCPItemPosition::ptPlotCoords);
  t->setPadding(QMargins(6, 2, 6, 2));
  t->setColor(QColor(150, 0, 110));
  t->setBrush(QColor(255, 255, 255, 200));
  t->setClipToAxisRect(true);
  t->setVisible(false);
  return t;
}

// Brak, like a value outside the enumeration, ends in an empty string.
QString RysunekSympleksu::NazwaOperacji(szukanie::OperacjaSympleksu co) {
  using szukanie::OperacjaSympleksu;
  switch (co) {
    case OperacjaSympleksu::Wierzcholek:
      return QCoreApplication::translate("OknoMapy", "wierzchołek początkowy");
    case OperacjaSympleksu::Odbicie:
      return QStringLiteral("odbicie");
    case OperacjaSympleksu::Ekspansja:
      return QStringLiteral("ekspansja");
    case OperacjaSympleksu::KontrakcjaZewnetrzna:
      return QCoreApplication::translate("OknoMapy", "kontrakcja zewnętrzna");
    case OperacjaSympleksu::KontrakcjaWewnetrzna:
      return QCoreApplication::translate("OknoMapy", "kontrakcja wewnętrzna");
    case OperacjaSympleksu::Redukcja:
      return QStringLiteral("redukcja");
    case OperacjaSympleksu::Brak:
      break;
  }
  return QString();
}

// Wyczysc hides the label but leaves its old text in place, so visibility decides whether the text
// still holds.
QString RysunekSympleksu::Operacja() const { return napis->visible() ? napis->text() : QString(); }

void RysunekSympleksu::WLegendzie(bool tak, int n) {
  srodek->setName(n == 1 ? QCoreApplication::translate(
                               "OknoMapy", "środek ciężkości x̄ (tu najlepszy wierzchołek)")
                         : QCoreApplication::translate("OknoMapy", "środek ciężkości x̄"));
  QCPAbstractPlottable* const elementy[] = {boki, najlepszy, drugiNajgorszy, najgorszy, srodek};
  for (QCPAbstractPlottable* p : elementy) {
    // With n = 1 the second worst vertex would be the best one again, so it gets no entry. The
    // check for an existing item keeps repeated calls from listing an element twice.
    const bool jest = tak && (p != drugiNajgorszy || n > 1);
    if (jest && !wykres->legend->hasItemWithPlottable(p))
      p->addToLegend();
    else if (!jest)
      p->removeFromLegend();
  }
  for (QCPCurve* c : poprzednie) c->removeFromLegend();
  linia->removeFromLegend();
}

// Sizes come from the base values 11 and 2.0 and not from the current ones, so calls do not
// accumulate: Skaluj(1.5) gives markers of 16.5 however often it is called. The base values have
// to match those in the builders.
void RysunekSympleksu::Skaluj(double s) {
  skala = s;
  for (QCPCurve* c : {najlepszy, drugiNajgorszy, najgorszy, srodek}) {
    QCPScatterStyle styl = c->scatterStyle();
    styl.setSize(11 * s);
    c->setScatterStyle(styl);
  }
  QPen pioro = boki->pen();
  pioro.setWidthF(2.0 * s);
  boki->setPen(pioro);
  QFont czcionka = napis->font();
  czcionka.setPointSizeF(wykres->font().pointSizeF() * s);
  napis->setFont(czcionka);
}

void RysunekSympleksu::Wyczysc() {
  for (QCPCurve* c : poprzednie) c->data()->clear();
  for (QCPCurve* c : {boki, najlepszy, drugiNajgorszy, najgorszy, srodek, linia})
    c->data()->clear();
  napis->setVisible(false);
  // Cleared here so that Wierzcholki is empty whenever Rysuj returns early.
  wierzcholki.clear();
}

// With one variable the vertical coordinate is the value f and os1, os2 are ignored. Otherwise
// both must be valid coordinate indices; nothing is checked here.
void RysunekSympleksu::Punkt(const ZapisKrokow& z, std::size_t i, double& x, double& y) const {
  if (z.Zmienne() == 1) {
    x = z.X(i)[0];
    y = z[i].f;
  } else {
    x = z.X(i)[os1];
    y = z.X(i)[os2];
  }
}

// Two vertices give an open segment, three a closed path of 4 points. From 4 to 11 each pair is
// its own segment followed by a NaN point, without which the line would run on to the next pair:
// 11 vertices make 55 edges and 165 points. Twelve go back to a closed path, of 13 points.
void RysunekSympleksu::Krawedzie(QCPCurve* c, const ZapisKrokow& z,
                                 const std::vector<std::size_t>& v) const {
  QVector<QCPCurveData> dane;
  double t = 0;
  // The counter t is the curve's sort key; it keeps the points in the order they were added.
  const auto dodaj = [&](double x, double y) { dane.append(QCPCurveData(t++, x, y)); };
  double x, y;
  // Up to 11 vertices every edge (the projection of a simplex shows them
  // all), past that the vertices in order of value, closed.
  if (v.size() <= 3 || v.size() > 11) {
    for (std::size_t a : v) {
      Punkt(z, a, x, y);
      dodaj(x, y);
    }
    if (v.size() > 2) {
      Punkt(z, v.front(), x, y);
      dodaj(x, y);
    }
  } else {
    for (std::size_t a = 0; a < v.size(); ++a)
      for (std::size_t b = a + 1; b < v.size(); ++b) {
        Punkt(z, v[a], x, y);
        dodaj(x, y);
        Punkt(z, v[b], x, y);
        dodaj(x, y);
        dodaj(kNaN, kNaN);  // a gap
      }
  }
  // The second argument promises data already sorted by t, which the counter guarantees.
  c->data()->set(dane, true);
  // A triangle filled, lightly; the projection of a larger simplex not.
  if (c == boki)
    c->setBrush(v.size() == 3 && z.Zmienne() == 2 ? QBrush(kWypelnienie) : Qt::NoBrush);
}

// Clearing comes first, so each early return leaves an empty drawing. `pozycja` counts evaluations
// from 1, hence the index i = pozycja - 1 and the test for 0 before the subtraction.
void RysunekSympleksu::Rysuj(const ZapisKrokow& z, std::size_t pozycja, int o1, int o2) {
  Wyczysc();
  os1 = o1;
  os2 = o2;
  if (!z.Opis().metoda->mapa.sympleks || pozycja == 0 || pozycja > z.Rozmiar()) return;
  const std::size_t i = pozycja - 1;
  const KrokSzukania& k = z[i];
  if (k.operacja == szukanie::OperacjaSympleksu::Brak) return;
  const int n = z.Zmienne();
  const std::ptrdiff_t it = z.IteracjaKroku(i);
  double x, y;
  if (it < 0) {
    // The initial simplex so far.
    for (std::size_t a = 0; a <= i; ++a) wierzcholki.push_back(a);
    Krawedzie(boki, z, wierzcholki);
  } else {
    // A row holds n + 1 evaluation indices, the best first: s[0] is the best, s[n - 1] the second
    // worst, s[n] the worst.
    const std::uint32_t* s = z.Sympleks(static_cast<std::size_t>(it));
    wierzcholki.assign(s, s + n + 1);
    Krawedzie(boki, z, wierzcholki);
    // p = 0 is the iteration just before. At it = 2 the loop draws iterations 1 and 0 and stops;
    // the remaining curves stay empty from Wyczysc.
    for (int p = 0; p < kPoprzednie && it - 1 - p >= 0; ++p) {
      const std::uint32_t* sp = z.Sympleks(static_cast<std::size_t>(it - 1 - p));
      Krawedzie(poprzednie[std::size_t(p)], z, std::vector<std::size_t>(sp, sp + n + 1));
    }
    Punkt(z, s[0], x, y);
    najlepszy->addData(0, x, y);
    if (n > 1) {
      Punkt(z, s[n - 1], x, y);
      drugiNajgorszy->addData(0, x, y);
    }
    Punkt(z, s[n], x, y);
    najgorszy->addData(0, x, y);
    // The centroid of all but the worst (n = 1: the best vertex itself,
    // drawn at its value).
    double cx = 0, cy = 0;
    // Averaging the shown coordinates is enough: the mean of projected points is the projection of
    // their mean. The loop ends before s[n], which leaves the worst vertex out.
    for (int j = 0; j < n; ++j) {
      double vx, vy;
      Punkt(z, s[j], vx, vy);
      cx += vx;
      cy += vy;
    }
    cx /= n;
    cy /= n;
    srodek->addData(0, cx, cy);
    // The vertex the trial point would replace, the centroid it goes
    // through, the point.
    const std::size_t zastepowany = s[k.wierzcholek];
    Punkt(z, zastepowany, x, y);
    linia->addData(0, x, y);
    // A reduction pulls vertices towards the best one and not through the centroid, so its line
    // goes straight from the vertex to the point. The keys 0 and 2 then still sort correctly.
    if (k.operacja != szukanie::OperacjaSympleksu::Redukcja) linia->addData(1, cx, cy);
    Punkt(z, i, x, y);
    linia->addData(2, x, y);
  }
  Punkt(z, i, x, y);
  napis->position->setCoords(x, y);
  napis->setText(NazwaOperacji(k.operacja));
  napis->setVisible(true);
}
