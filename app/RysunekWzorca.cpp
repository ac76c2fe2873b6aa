// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RysunekWzorca.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>
#include <limits>

#include "app/Qcp.h"
#include "app/SeriaPunktow.h"
#include "app/TekstyLiczb.h"
#include "methods/TabelaMetod.h"

namespace {

// Draws a pattern or axis search at one evaluation of its record, again with elements built once
// and refilled. Rysuj clears everything, picks the kind of figure from the method, walks back
// through the record to the start of the current sweep and, for the pattern kind, to the last
// event, then hands these indices to RysujKrzyz, RysujRuch and RysujProby. The cross's centre and
// the base are kept as evaluation indices, with -1 for none. Visibility of the arrows and the
// label is the state that RuchWzorcowy, Strzalki and NapisKroku read. The shown axes must be
// stored before any drawing step, since Punkt and RysujKrzyz depend on them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QColor kKolorKrzyza(0, 115, 135);
const QColor kKolorBazy(20, 50, 200);
const QColor kKolorRuchu(200, 90, 0);
const QColor kKolorOdrzuconej(105, 105, 105);
const QColor kKolorPrzyjetej(0, 150, 40);

using szukanie::Obliczenie;

// The four outcomes of a trial step, forward or backward. Other evaluations, such as the start of
// a sweep, are not drawn as trials.
bool Proba(Obliczenie co) {
  return co == Obliczenie::WPrzodLepsza || co == Obliczenie::WPrzodGorsza ||
         co == Obliczenie::WsteczLepsza || co == Obliczenie::WsteczGorsza;
}

// Covers just the improving outcomes, so it separates accepted from rejected where Proba already
// holds.
bool Przyjeta(Obliczenie co) {
  return co == Obliczenie::WPrzodLepsza || co == Obliczenie::WsteczLepsza;
}

}  // namespace

// A null method is answered before it is dereferenced, so a description without a method gives
// Brak.
RysunekWzorca::Rodzaj RysunekWzorca::RodzajMetody(const OpisSzukania& opis) {
  if (opis.metoda == nullptr) return Rodzaj::Brak;
  switch (opis.metoda->mapa.rysunek) {
    case MapaMetody::Rysunek::Wzorzec:
      return Rodzaj::Wzorzec;
    case MapaMetody::Rysunek::Osie:
      return Rodzaj::Osie;
    case MapaMetody::Rysunek::Brak:
      break;
  }
  return Rodzaj::Brak;
}

RysunekWzorca::RysunekWzorca(QCustomPlot* w, const QString& nazwaWarstwy)
    : wykres(w), warstwa(nazwaWarstwy) {
  // Creation order is drawing order within the layer: the cross lies lowest, accepted trials cover
  // rejected ones, and the base's square and the label come last.
  krzyz = ZbudujKrzyz();
  ruch = ZbudujRuch();
  strzalka1 = ZbudujStrzalke();
  strzalka2 = ZbudujStrzalke();
  odrzucone = ZbudujProby(kKolorOdrzuconej, 5);
  przyjete = ZbudujProby(kKolorPrzyjetej, 8);
  wzorcowy = ZbudujWzorcowy();
  bazaZnak = ZbudujBaze();
  napis = ZbudujNapis();
  WLegendzie(OpisSzukania{});
}

QCPCurve* RysunekWzorca::ZbudujKrzyz() {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QCoreApplication::translate("OknoMapy", "krzyż prób ±τ"));
  c->setPen(QPen(kKolorKrzyza, 2.0));
  c->setLineStyle(QCPCurve::lsLine);
  // The arms' ends marked, where the trials go.
  c->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(kKolorKrzyza, 1.5), Qt::NoBrush, 6));
  return c;
}

QCPCurve* RysunekWzorca::ZbudujBaze() {
  auto* c = new SeriaPunktow(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QCoreApplication::translate("OknoMapy", "bieżąca baza"));
  // The square is larger than the other markers and its fill is translucent, so a point beneath it
  // stays visible.
  c->setLineStyle(QCPCurve::lsNone);
  c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(kKolorBazy, 2.5),
                                     QColor(255, 255, 255, 150), 16));
  return c;
}

QCPCurve* RysunekWzorca::ZbudujProby(const QColor& kolor, double rozmiar) {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setLineStyle(QCPCurve::lsNone);
  c->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssDisc, QPen(kolor.darker(130), 1.0), kolor, rozmiar));
  return c;
}

QCPCurve* RysunekWzorca::ZbudujWzorcowy() {
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setLineStyle(QCPCurve::lsNone);
  c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(kKolorRuchu, 1.5),
                                     QColor(255, 150, 40), 10));
  return c;
}

QCPCurve* RysunekWzorca::ZbudujRuch() {
  // No points of its own: the arrows draw the move; this is their legend.
  auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
  c->setLayer(warstwa);
  c->setName(QCoreApplication::translate("OknoMapy", "ruch wzorcowy"));
  c->setPen(QPen(kKolorRuchu, 2.0));
  c->setLineStyle(QCPCurve::lsLine);
  return c;
}

QCPItemLine* RysunekWzorca::ZbudujStrzalke() {
  auto* s = new QCPItemLine(wykres);
  s->setLayer(warstwa);
  s->setPen(QPen(kKolorRuchu, 2.0));
  // The head sits at the line's end point, so RysujRuch has to set start and end in the direction
  // of the move.
  s->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 10, 12));
  s->setClipToAxisRect(true);
  s->setVisible(false);
  return s;
}

QCPItemText* RysunekWzorca::ZbudujNapis() {
  auto* t = new QCPItemText(wykres);
  t->setLayer(warstwa);
  t->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  t->position->setType(QCPItemPosition::ptPlotCoords);
  t->setPadding(QMargins(4, 1, 4, 1));
  t->setColor(kKolorKrzyza.darker(130));
  t->setBrush(QColor(255, 255, 255, 200));
  t->setClipToAxisRect(true);
  t->setVisible(false);
  return t;
}

// An invalid description or a method of another kind makes both flags false, which takes every
// element out of the legend. The axis kind has no pattern move, so `ruch` is listed for the
// pattern kind alone.
void RysunekWzorca::WLegendzie(const OpisSzukania& opis) {
  const Rodzaj r = RodzajMetody(opis);
  const bool wzorzec = opis.wazny && r == Rodzaj::Wzorzec;
  const bool osie = opis.wazny && r == Rodzaj::Osie;
  krzyz->setName(osie ? QCoreApplication::translate("OknoMapy", "bieżąca oś ±τ")
                      : QCoreApplication::translate("OknoMapy", "krzyż prób ±τ"));
  bazaZnak->setName(osie ? QCoreApplication::translate("OknoMapy", "bieżący punkt")
                         : QCoreApplication::translate("OknoMapy", "bieżąca baza"));
  const auto wLegendzie = [this](QCPAbstractPlottable* p, bool tak) {
    if (tak && !wykres->legend->hasItemWithPlottable(p))
      p->addToLegend();
    else if (!tak)
      p->removeFromLegend();
  };
  wLegendzie(krzyz, wzorzec || osie);
  wLegendzie(bazaZnak, wzorzec || osie);
  wLegendzie(ruch, wzorzec);
  for (QCPCurve* c : {odrzucone, przyjete, wzorcowy}) c->removeFromLegend();
}

// Each size is the builder's own value times s, never the current size times s, so repeated calls
// do not compound: the base's square is 24 at s = 1.5 after one call or five. A size changed in a
// builder must be changed here too.
void RysunekWzorca::Skaluj(double s) {
  QPen pioro = krzyz->pen();
  pioro.setWidthF(2.0 * s);
  krzyz->setPen(pioro);
  QCPScatterStyle konce = krzyz->scatterStyle();
  konce.setSize(6 * s);
  krzyz->setScatterStyle(konce);
  QCPScatterStyle znak = bazaZnak->scatterStyle();
  znak.setSize(16 * s);
  znak.setPen(QPen(kKolorBazy, 2.5 * s));
  bazaZnak->setScatterStyle(znak);
  for (QCPItemLine* l : {strzalka1, strzalka2}) {
    l->setPen(QPen(kKolorRuchu, 2.0 * s));
    l->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 10 * s, 12 * s));
  }
  // The legend shows this curve's pen while the move itself is drawn by the arrows, so the two are
  // scaled alike.
  ruch->setPen(QPen(kKolorRuchu, 2.0 * s));
  QCPScatterStyle o = odrzucone->scatterStyle();
  o.setSize(5 * s);
  odrzucone->setScatterStyle(o);
  QCPScatterStyle p = przyjete->scatterStyle();
  p.setSize(8 * s);
  przyjete->setScatterStyle(p);
  QCPScatterStyle w = wzorcowy->scatterStyle();
  w.setSize(10 * s);
  wzorcowy->setScatterStyle(w);
  QFont czcionka = napis->font();
  czcionka.setPointSizeF(wykres->font().pointSizeF() * s);
  napis->setFont(czcionka);
}

void RysunekWzorca::Wyczysc() {
  for (QCPCurve* c : {krzyz, bazaZnak, ruch, odrzucone, przyjete, wzorcowy}) c->data()->clear();
  strzalka1->setVisible(false);
  strzalka2->setVisible(false);
  napis->setVisible(false);
  // Both indices go back to -1 so that Srodek and Baza do not report a figure no longer drawn.
  srodekKrzyza = baza = -1;
}

QString RysunekWzorca::NapisKroku() const { return napis->visible() ? napis->text() : QString(); }

bool RysunekWzorca::RuchWzorcowy() const { return strzalka1->visible(); }

// The second arrow starts where the first ends, so just its end is added: the result has 0, 2 or 3
// points.
QVector<QPointF> RysunekWzorca::Strzalki() const {
  QVector<QPointF> p;
  if (!strzalka1->visible()) return p;
  p << strzalka1->start->coords() << strzalka1->end->coords();
  if (strzalka2->visible()) p << strzalka2->end->coords();
  return p;
}

void RysunekWzorca::Punkt(const ZapisKrokow& z, std::size_t i, double& x, double& y) const {
  if (z.Zmienne() == 1) {
    x = z.X(i)[0];
    y = z[i].f;
  } else {
    x = z.X(i)[os1];
    y = z.X(i)[os2];
  }
}

// Stops at evaluation 0 even if that is not marked as a start, so the result is a valid index
// whenever i is.
std::size_t RysunekWzorca::PoczatekPrzemiatania(const ZapisKrokow& z, std::size_t i) {
  while (i > 0 && z[i].rodzaj != Obliczenie::Poczatek) --i;
  return i;
}

// The loop tests k before lowering it, so the unsigned index covers i down to 0 without wrapping:
// for i = 2 it looks at 2, 1, 0.
std::ptrdiff_t RysunekWzorca::OstatnieZdarzenie(const ZapisKrokow& z, std::size_t i) {
  // Every sweep of Hooke-Jeeves ends in one: a few sweeps back at most.
  for (std::size_t k = i + 1; k-- > 0;) {
    const Zdarzenie e = z[k].zdarzenie;
    if (e == Zdarzenie::Start || e == Zdarzenie::NowaBaza || e == Zdarzenie::KrotszyKrok)
      return static_cast<std::ptrdiff_t>(k);
  }
  return -1;
}

// An event at evaluation 9 gives base 8 for a new base and 9 for the start or a shorter step. A
// new base therefore needs e to be at least 1.
std::size_t RysunekWzorca::BazaZdarzenia(const ZapisKrokow& z, std::size_t e) {
  // A new base is the point of the end test before the event; a shorter
  // step keeps the old base, evaluated anew at the event.
  return z[e].zdarzenie == Zdarzenie::NowaBaza ? e - 1 : e;
}

void RysunekWzorca::Rysuj(const ZapisKrokow& z, std::size_t pozycja, int o1, int o2) {
  Wyczysc();
  os1 = o1;
  os2 = o2;
  const Rodzaj rodzaj = RodzajMetody(z.Opis());
  // `pozycja` is a count, so 0 means nothing shown yet and the last valid value is the record's
  // size. Srodek and Baza are then still -1 from the clearing.
  if (rodzaj == Rodzaj::Brak || pozycja == 0 || pozycja > z.Rozmiar()) return;
  const std::size_t i = pozycja - 1;
  const std::size_t s = PoczatekPrzemiatania(z, i);
  srodekKrzyza = static_cast<std::ptrdiff_t>(s);
  double x, y;
  if (rodzaj == Rodzaj::Osie) {
    // The point the sweep tries about, and the axis of its trial (x1 first).
    baza = static_cast<std::ptrdiff_t>(s);
    // At the sweep's own start no trial has been made, so axis 0 is shown, the first to be tried;
    // later the axis is that of evaluation i.
    RysujKrzyz(z, s, z[s].tau, i > s ? static_cast<std::ptrdiff_t>(z[i].j) : 0);
  } else {
    RysujKrzyz(z, s, z[s].tau, -1);
    // The search runs back from i, not from s, so an event inside the current sweep counts at
    // once. If the latest event is a shorter step, the base is marked but no arrows are drawn.
    const std::ptrdiff_t e = OstatnieZdarzenie(z, i);
    if (e >= 0) {
      baza = static_cast<std::ptrdiff_t>(BazaZdarzenia(z, static_cast<std::size_t>(e)));
      if (z[static_cast<std::size_t>(e)].zdarzenie == Zdarzenie::NowaBaza)
        RysujRuch(z, static_cast<std::size_t>(e), i);
    }
  }
  if (baza >= 0) {
    Punkt(z, static_cast<std::size_t>(baza), x, y);
    bazaZnak->addData(0, x, y);
  }
  // Evaluation s is the centre itself, so trials begin at s + 1; when i equals s the range is
  // empty.
  RysujProby(z, s + 1, i);
}

// A step that is not finite and positive leaves both the cross and the label out. The same happens
// when j is a coordinate the slice does not show, as then neither arm is built.
void RysunekWzorca::RysujKrzyz(const ZapisKrokow& z, std::size_t s, double tau, std::ptrdiff_t j) {
  if (!(std::isfinite(tau) && tau > 0)) return;
  double x, y;
  Punkt(z, s, x, y);
  const bool jedna = z.Zmienne() == 1;
  const bool pozioma = j < 0 || j == os1;
  // With one variable the vertical axis is the value f, along which no step is taken, so there is
  // no vertical arm.
  const bool pionowa = !jedna && (j < 0 || j == os2);
  QVector<QCPCurveData> d;
  if (pozioma) {
    d.append(QCPCurveData(0, x - tau, y));
    d.append(QCPCurveData(1, x + tau, y));
    // The NaN point breaks the line between the arms; without it the right end would be joined to
    // the foot. The vertical arm's keys go on from the size of `d`: 3 and 4 after a horizontal
    // arm, 0 and 1 alone.
    d.append(QCPCurveData(2, kNaN, kNaN));
  }
  if (pionowa) {
    const double t = static_cast<double>(d.size());
    d.append(QCPCurveData(t, x, y - tau));
    d.append(QCPCurveData(t + 1, x, y + tau));
  }
  if (d.isEmpty()) return;
  krzyz->data()->set(d, true);
  // Above the cross's top (or above its centre): the end of the right arm
  // lay at the map's edge as often as not. Below its foot where the map's
  // top would cut it.
  // Within the map's sides likewise.
  napis->setText(QStringLiteral("τ = ") + QString::fromStdString(TekstZLiczby(tau, 6)));
  const QFontMetricsF miary(napis->font());
  const QRect obszar = wykres->axisRect()->rect();
  const double gora = pionowa ? y + tau : y;
  // Pixels grow downwards, so the label's top is the anchor minus its height. With the area's top
  // at 20, a text height of 15 and the anchor at pixel 35, 35 - 15 - 4 = 16 is less than 20 and
  // the label goes below.
  const bool pod = wykres->yAxis->coordToPixel(gora) - miary.height() - 4 < obszar.top();
  const double px = wykres->xAxis->coordToPixel(x);
  // Half the text plus a margin of 6. With the right edge at 400, px = 380 and a half width of 30,
  // 410 passes the edge, so the text is aligned to end at the cross's centre line. The right side
  // is tested first.
  const double polowa = miary.horizontalAdvance(napis->text()) / 2 + 6;
  const Qt::Alignment wPoziomie = px + polowa > obszar.right()  ? Qt::AlignRight
                                  : px - polowa < obszar.left() ? Qt::AlignLeft
                                                                : Qt::AlignHCenter;
  // Alignment names the side of the text that touches the position: with AlignTop it hangs below
  // the point, with AlignBottom it stands above.
  napis->setPositionAlignment(wPoziomie | (pod ? Qt::AlignTop : Qt::AlignBottom));
  napis->position->setCoords(x, pod ? (pionowa ? y - tau : y) : gora);
  napis->setVisible(true);
}

void RysunekWzorca::RysujProby(const ZapisKrokow& z, std::size_t od, std::size_t i) {
  double x, y;
  // The key is the evaluation's index, so the points of both series stay in the order of the
  // search.
  for (std::size_t k = od; k <= i && k < z.Rozmiar(); ++k) {
    if (!Proba(z[k].rodzaj)) continue;
    Punkt(z, k, x, y);
    (Przyjeta(z[k].rodzaj) ? przyjete : odrzucone)->addData(static_cast<double>(k), x, y);
  }
}

// `e` must be a new base event. With the start at 0 and a new base at 6, the old base is
// evaluation 0, the new one 5 and the pattern point 7: at i = 6 one arrow is shown, from i = 7
// both.
void RysunekWzorca::RysujRuch(const ZapisKrokow& z, std::size_t e, std::size_t i) {
  // Old base → new base → pattern point: the base before the new one is
  // that of the event before it.
  const std::ptrdiff_t przed = e > 0 ? OstatnieZdarzenie(z, e - 1) : -1;
  if (przed < 0) return;
  double x0, y0, x1, y1;
  Punkt(z, BazaZdarzenia(z, static_cast<std::size_t>(przed)), x0, y0);
  Punkt(z, e - 1, x1, y1);
  strzalka1->start->setCoords(x0, y0);
  strzalka1->end->setCoords(x1, y1);
  strzalka1->setVisible(true);
  // The pattern point once it has been evaluated, at full strength: the
  // current sweep starts there.
  if (e + 1 > i) return;
  double x2, y2;
  Punkt(z, e + 1, x2, y2);
  wzorcowy->addData(0, x2, y2);
  strzalka2->start->setCoords(x1, y1);
  strzalka2->end->setCoords(x2, y2);
  strzalka2->setVisible(true);
}
