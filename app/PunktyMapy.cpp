// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PunktyMapy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/FunkcjeTestowe.h"
#include "app/Qcp.h"
#include "app/SeriaPunktow.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"

namespace {

// Sorts the evaluations of a search into series of points and draws those up to a chosen step.
// Ustaw fills the series with coordinates and evaluation indices; Rysuj then finds by binary
// search how many points of each belong to the step, and Dorysuj adds or Cofnij removes just the
// difference. The series share the visible ranges kept in kx0 to ky1, from which Komorka numbers
// the cells used for thinning. Ustaw has to come before Rysuj with the same record, because Rysuj
// reads the current evaluation from it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const QColor kKolorMinimum(90, 0, 120);

}  // namespace

PunktyMapy::PunktyMapy(QCustomPlot* w, const QString& nazwaWarstwy)
    : wykres(w), warstwa(nazwaWarstwy) {
  // In the legend's order.
  ZbudujProby();
  ZbudujDroge();
  ZbudujStartIWynik();
  ZbudujBiezacy();
  ZbudujZnaneMinima();
}

// The sizes and widths as built are kept in the series, so that Skaluj multiplies these and not
// the already scaled ones: a scale of 2 followed by 1 gives the built size again.
void PunktyMapy::ZbudujSerie(Seria& s, const QString& nazwa, const QCPScatterStyle& styl,
                             const QPen& linia) {
  s.krzywa = new SeriaPunktow(wykres->xAxis, wykres->yAxis);
  s.krzywa->setLayer(warstwa);
  s.krzywa->setName(nazwa);
  s.krzywa->setScatterStyle(styl);
  s.krzywa->setPen(linia);
  s.krzywa->setLineStyle(linia.style() == Qt::NoPen ? QCPCurve::lsNone : QCPCurve::lsLine);
  s.rozmiar = styl.size();
  s.gruboscZnaku = styl.pen().widthF();
  s.gruboscLinii = linia.widthF();
}

void PunktyMapy::ZbudujProby() {
  const QPen bez(Qt::NoPen);
  ZbudujSerie(odrzucone, QCoreApplication::translate("OknoMapy", "próby odrzucone"),
              QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(140, 140, 140), 4), bez);
  ZbudujSerie(przyjete, QCoreApplication::translate("OknoMapy", "próby przyjęte"),
              QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(0, 150, 40), 7), bez);
  ZbudujSerie(wzorcowe, QCoreApplication::translate("OknoMapy", "punkty wzorcowe"),
              QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(QColor(200, 90, 0), 1.5),
                              QColor(255, 150, 40), 10),
              bez);
}

void PunktyMapy::ZbudujDroge() {
  // The flag makes Dorysuj compare a point only with the one drawn before it. A path may come back
  // to a cell it has left, and dropping that point would change the line.
  droga.droga = true;
  ZbudujSerie(
      droga, QCoreApplication::translate("OknoMapy", "droga: kolejne bazy"),
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(20, 50, 200), 1.5), Qt::white, 7),
      QPen(QColor(20, 50, 200), 1.8));
}

void PunktyMapy::ZbudujStartIWynik() {
  const QPen bez(Qt::NoPen);
  ZbudujSerie(
      start, QCoreApplication::translate("OknoMapy", "start"),
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.5), QColor(30, 200, 60), 13),
      bez);
  ZbudujSerie(
      wynik, QCoreApplication::translate("OknoMapy", "wynik"),
      QCPScatterStyle(QCPScatterStyle::ssStar, QPen(QColor(210, 0, 0), 2.5), Qt::NoBrush, 18), bez);
}

void PunktyMapy::ZbudujBiezacy() {
  ZbudujSerie(
      biezacy, QCoreApplication::translate("OknoMapy", "bieżące obliczenie"),
      QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(220, 0, 160), 2.5), Qt::NoBrush, 20),
      QPen(Qt::NoPen));
}

void PunktyMapy::ZbudujZnaneMinima() {
  znaneMinima = new SeriaPunktow(wykres->xAxis, wykres->yAxis);
  znaneMinima->setLayer(warstwa);
  znaneMinima->setName(QCoreApplication::translate("OknoMapy", "znane minimum"));
  znaneMinima->setLineStyle(QCPCurve::lsNone);
  znaneMinima->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCross, QPen(kKolorMinimum, 2.5), Qt::NoBrush, 16));
  znaneMinima->removeFromLegend();
}

// The known minima are not among these, since they do not depend on the step; Wyczysc and Skaluj
// treat them separately.
std::vector<PunktyMapy::Seria*> PunktyMapy::Wszystkie() {
  return {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik, &biezacy};
}

void PunktyMapy::Wyczysc(bool zwolnij) {
  for (Seria* s : Wszystkie()) {
    if (zwolnij) {
      // The storage too, not only the contents: a record of 10^6
      // evaluations and its series take some 90 MB.
      std::vector<std::size_t>().swap(s->indeksy);
      std::vector<double>().swap(s->x);
      std::vector<double>().swap(s->y);
      std::vector<std::size_t>().swap(s->narysowane);
      std::vector<std::uint64_t>().swap(s->zajete);
    } else {
      s->indeksy.clear();
      s->x.clear();
      s->y.clear();
      s->narysowane.clear();
    }
    s->krzywa->data()->clear();
    // The largest size_t stands for "nothing drawn yet". It equals no real count, so the next
    // Rysuj cannot skip the series, and Dorysuj allots the cell bits afresh, which matters once
    // their storage has been let go.
    s->pokazane = static_cast<std::size_t>(-1);
  }
  znaneMinima->data()->clear();
  znaneMinima->removeFromLegend();
}

// Needs a description whose method is set: the pointer is followed without a test, unlike in
// Rozdziel.
void PunktyMapy::Nazwij(const OpisSzukania& opis) {
  const MapaMetody& mapa = opis.metoda->mapa;
  droga.krzywa->setName(QCoreApplication::translate("OknoMapy", mapa.droga));
  if (mapa.wzorcowe)
    wzorcowe.krzywa->addToLegend();
  else
    wzorcowe.krzywa->removeFromLegend();
  // A method that chooses its points itself neither accepts nor refuses
  // trials as the two of the program do.
  const bool wybiera = mapa.wybiera;
  odrzucone.krzywa->setName(
      wybiera ? QCoreApplication::translate("OknoMapy", "punkty wybrane przez metodę")
              : QCoreApplication::translate("OknoMapy", "próby odrzucone"));
  przyjete.krzywa->setName(
      wybiera ? QCoreApplication::translate("OknoMapy", "punkty lepsze od wszystkich dotąd")
              : QCoreApplication::translate("OknoMapy", "próby przyjęte"));
}

void PunktyMapy::Przygas(bool tak) {
  for (Seria* s : {&odrzucone, &przyjete, &wzorcowe}) {
    QCPScatterStyle styl = s->krzywa->scatterStyle();
    const int alfa = tak ? 85 : 255;
    QPen obrys = styl.pen();
    QColor kolor = obrys.color();
    kolor.setAlpha(alfa);
    obrys.setColor(kolor);
    styl.setPen(obrys);
    // A hollow marker has to stay hollow: setting a brush from a colour would make it a solid one.
    if (styl.brush().style() != Qt::NoBrush) {
      QColor wypelnienie = styl.brush().color();
      wypelnienie.setAlpha(alfa);
      styl.setBrush(wypelnienie);
    }
    s->krzywa->setScatterStyle(styl);
  }
}

void PunktyMapy::Skaluj(double s) {
  for (Seria* ser : Wszystkie()) {
    QCPScatterStyle styl = ser->krzywa->scatterStyle();
    styl.setSize(ser->rozmiar * s);
    QPen znak = styl.pen();
    znak.setWidthF(ser->gruboscZnaku * s);
    styl.setPen(znak);
    ser->krzywa->setScatterStyle(styl);
    QPen linia = ser->krzywa->pen();
    linia.setWidthF(ser->gruboscLinii * s);
    ser->krzywa->setPen(linia);
  }
  QCPScatterStyle krzyz = znaneMinima->scatterStyle();
  // The same 16 and 2.5 as in ZbudujZnaneMinima, as this curve has no Seria to remember them; a
  // change there belongs here too.
  krzyz.setSize(16 * s);
  krzyz.setPen(QPen(kKolorMinimum, 2.5 * s));
  znaneMinima->setScatterStyle(krzyz);
}

bool PunktyMapy::ZakresDrogi(double& x0, double& x1, double& y0, double& y1) const {
  // The ranges start inside out, so the first finite point sets both ends. With no such point they
  // stay inverted and the last comparison gives false. A single point gives ranges of zero width
  // and true.
  x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
  for (const Seria* s : {&start, &droga, &wynik})
    for (std::size_t k = 0; k < s->x.size(); ++k)
      if (std::isfinite(s->x[k]) && std::isfinite(s->y[k])) {
        x0 = std::min(x0, s->x[k]);
        x1 = std::max(x1, s->x[k]);
        y0 = std::min(y0, s->y[k]);
        y1 = std::max(y1, s->y[k]);
      }
  return x0 <= x1 && y0 <= y1;
}

void PunktyMapy::Wspolrzedne(const ZapisKrokow& z, std::size_t i, double& x, double& y) const {
  if (z.Zmienne() == 1) {
    x = z.X(i)[0];
    y = z[i].f;
  } else {
    x = z.X(i)[os1];
    y = z.X(i)[os2];
  }
}

// The order matters: the axes are set before any coordinates are read, and DodajWynik follows
// Rozdziel because for one variable it takes its value from the end of the path. Apart from the
// known minima nothing is redrawn here; that waits for Rysuj.
void PunktyMapy::Ustaw(const ZapisKrokow& z, int o1, int o2, const FunkcjaTestowa* funkcja) {
  os1 = o1;
  os2 = o2;
  for (Seria* s : Wszystkie()) {
    s->indeksy.clear();
    s->x.clear();
    s->y.clear();
    s->pokazane = static_cast<std::size_t>(-1);
  }
  Rozdziel(z);
  DodajWynik(z);
  RysujZnaneMinima(funkcja, z.Zmienne());
}

void PunktyMapy::Rozdziel(const ZapisKrokow& z) {
  using szukanie::Obliczenie;
  const bool wzorcoweNaMapie = z.Opis().metoda != nullptr && z.Opis().metoda->mapa.wzorcowe;
  // Going through the record in order leaves the indices of each series ascending, which the
  // binary search in Rysuj relies on.
  for (std::size_t i = 0; i < z.Rozmiar(); ++i) {
    const KrokSzukania& k = z[i];
    double x, y;
    Wspolrzedne(z, i, x, y);
    switch (k.rodzaj) {
      case Obliczenie::WPrzodGorsza:
      case Obliczenie::WsteczGorsza:
        odrzucone.Dodaj(i, x, y);
        break;
      case Obliczenie::WPrzodLepsza:
      case Obliczenie::WsteczLepsza:
        przyjete.Dodaj(i, x, y);
        break;
      case Obliczenie::Poczatek:
        // A pattern point is the evaluation directly after a new base, and only for methods whose
        // map shows such points.
        if (i > 0 && wzorcoweNaMapie && z[i - 1].zdarzenie == Zdarzenie::NowaBaza)
          wzorcowe.Dodaj(i, x, y);
        break;
      default:
        break;
    }
    switch (k.zdarzenie) {
      case Zdarzenie::Start:
        start.Dodaj(i, x, y);
        droga.Dodaj(i, x, y);
        break;
      case Zdarzenie::NowaBaza:  // the point of the end test before
        // The place is that of evaluation i - 1 but the index stays i, so the base appears only
        // when the step that made it is reached: for i = 12 the point of evaluation 11 shows from
        // pozycja 13 on.
        Wspolrzedne(z, i - 1, x, y);
        droga.Dodaj(i, x, y);
        break;
      case Zdarzenie::Ruch:
        droga.Dodaj(i, x, y);
        break;
      default:
        break;
    }
  }
}

// The result carries the index of the last evaluation, so it shows only at the end of the record.
// A record that was cut, is empty, or whose result has another number of variables gets none.
void PunktyMapy::DodajWynik(const ZapisKrokow& z) {
  const OpisSzukania& opis = z.Opis();
  const int n = z.Zmienne();
  if (z.Uciety() || z.Rozmiar() == 0 || opis.koniec == szukanie::Koniec::ZmienPunktStartowy ||
      opis.wynik.size() != std::size_t(n))
    return;
  const double* w = opis.wynik.data();
  if (n == 1) {
    // The value at the result is that of the last base point.
    wynik.Dodaj(z.Rozmiar() - 1, w[0], droga.y.empty() ? kNaN : droga.y.back());
  } else {
    wynik.Dodaj(z.Rozmiar() - 1, w[os1], w[os2]);
  }
}

void PunktyMapy::RysujZnaneMinima(const FunkcjaTestowa* funkcja, int n) {
  // A test function's known minima, in the coordinates shown (for one
  // variable at its value); on a slice, where the slice's axes have them.
  znaneMinima->data()->clear();
  if (funkcja == nullptr) {
    znaneMinima->removeFromLegend();
    return;
  }
  double t = 0;
  for (const MinimumZnane& m : funkcja->minima) {
    if (m.punkt.size() != std::size_t(n)) continue;
    if (n == 1)
      znaneMinima->addData(t++, m.punkt[0], m.wartosc);
    else
      znaneMinima->addData(t++, m.punkt[std::size_t(os1)], m.punkt[std::size_t(os2)]);
  }
  if (!wykres->legend->hasItemWithPlottable(znaneMinima)) znaneMinima->addToLegend();
}

// Cells are numbered row by row. With both ranges 0 to 1, the point (0.5, 0.25) gives u = 512, v =
// 256 and the cell 256 * 1024 + 512 = 262656. The upper ends are outside, and the negated test
// also turns NaN into -1 before the cast to an integer.
long long PunktyMapy::Komorka(double x, double y) const {
  const double u = (x - kx0) / (kx1 - kx0) * kKomorki;
  const double v = (y - ky0) / (ky1 - ky0) * kKomorki;
  if (!(u >= 0 && u < kKomorki && v >= 0 && v < kKomorki)) return -1;
  return static_cast<long long>(v) * kKomorki + static_cast<long long>(u);
}

void PunktyMapy::Cofnij(Seria& s, std::size_t ile) {
  // The points drawn past the step go, and their cells are free again (a
  // later point of the same cell was not drawn).
  while (!s.narysowane.empty() && s.narysowane.back() >= ile) {
    const std::size_t k = s.narysowane.back();
    const long long c = Komorka(s.x[k], s.y[k]);
    // Cell 130 is bit 2 of word 2. The path sets no bits, so it has none to free.
    if (!s.droga && c >= 0) s.zajete[std::size_t(c) / 64] &= ~(std::uint64_t{1} << (c % 64));
    s.narysowane.pop_back();
  }
  // The curve's keys are the positions in narysowane, 0, 1, 2 and so on. With 5 points left the
  // cut at 4.5 keeps the keys 0 to 4.
  s.krzywa->data()->removeAfter(static_cast<double>(s.narysowane.size()) - 0.5);
}

// Brings the series to its first `ile` points: from scratch, backwards through Cofnij, or forwards
// by looking only at the points not yet considered.
void PunktyMapy::Dorysuj(Seria& s, std::size_t ile, bool odNowa) {
  if (odNowa || s.pokazane == static_cast<std::size_t>(-1)) {
    s.narysowane.clear();
    // A bit for each of 1024 * 1024 cells: 16384 words, 128 KiB a series.
    s.zajete.assign(std::size_t(kKomorki) * kKomorki / 64, 0);
    s.krzywa->data()->clear();
    s.pokazane = 0;
  }
  if (ile < s.pokazane) {
    Cofnij(s, ile);
    s.pokazane = ile;
    return;
  }
  QVector<QCPCurveData> nowe;
  for (std::size_t k = s.pokazane; k < ile; ++k) {
    const long long c = Komorka(s.x[k], s.y[k]);
    if (s.droga) {
      // Points of the path outside the ranges are kept, so that the lines leading out of the view
      // and back keep their course.
      if (c >= 0 && !s.narysowane.empty()) {
        const std::size_t p = s.narysowane.back();
        if (Komorka(s.x[p], s.y[p]) == c) continue;
      }
    } else {
      if (c < 0) continue;  // outside the visible ranges
      std::uint64_t& b = s.zajete[std::size_t(c) / 64];
      const std::uint64_t m = std::uint64_t{1} << (c % 64);
      if (b & m) continue;
      b |= m;
    }
    // The key continues the count of drawn points, so the new data are sorted and lie after the
    // old; add is told so and need not sort.
    nowe.append(QCPCurveData(static_cast<double>(s.narysowane.size()), s.x[k], s.y[k]));
    s.narysowane.push_back(k);
  }
  if (!nowe.isEmpty()) s.krzywa->data()->add(nowe, true);
  s.pokazane = ile;
}

void PunktyMapy::Rysuj(const ZapisKrokow& z, std::size_t pozycja, bool wszystko) {
  const QCPRange zx = wykres->xAxis->range(), zy = wykres->yAxis->range();
  // Cells belong to the ranges they were computed for. After a zoom or a shift the old bits mean
  // other places, so every series is thinned again.
  if (zx.lower != kx0 || zx.upper != kx1 || zy.lower != ky0 || zy.upper != ky1) {
    kx0 = zx.lower;
    kx1 = zx.upper;
    ky0 = zy.lower;
    ky1 = zy.upper;
    wszystko = true;
  }
  for (Seria* s : {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik}) {
    // `pozycja` is a number of evaluations, so the points with an index below it are shown:
    // indices 0, 3, 7 at pozycja 7 give 2.
    const std::size_t ile = static_cast<std::size_t>(
        std::lower_bound(s->indeksy.begin(), s->indeksy.end(), pozycja) - s->indeksy.begin());
    if (ile == s->pokazane && !wszystko) continue;
    Dorysuj(*s, ile, wszystko);
  }
  biezacy.krzywa->data()->clear();
  if (pozycja > 0) {
    double x, y;
    Wspolrzedne(z, pozycja - 1, x, y);
    biezacy.krzywa->addData(0, x, y);
  }
}
