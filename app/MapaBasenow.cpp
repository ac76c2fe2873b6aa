// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MapaBasenow.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "app/OpisKrokow.h"
#include "app/Qcp.h"
#include "app/TekstyLiczbQt.h"

namespace {

// Light colours, far apart, under which the map's points and path stay
// clear (ColorBrewer's Set3 without its grey); beyond them they come round
// again, darker.
const QColor kKolory[] = {
    QColor(0x8d, 0xd3, 0xc7), QColor(0xfd, 0xb4, 0x62), QColor(0xbe, 0xba, 0xda),
    QColor(0xfb, 0x80, 0x72), QColor(0x80, 0xb1, 0xd3), QColor(0xff, 0xff, 0xb3),
    QColor(0xb3, 0xde, 0x69), QColor(0xfc, 0xcd, 0xe5), QColor(0xbc, 0x80, 0xbd),
    QColor(0xcc, 0xeb, 0xc5), QColor(0xff, 0xed, 0x6f)};
const QColor kNieudane(0x8c, 0x8c, 0x8c);
// The picture's opacity: the map's colours and contours show through a little.
constexpr int kKrycie = 215;
// The band of one variable: this share of the chart's height, at its foot.
constexpr double kPasmo = 0.08;
// A click: press and release at most this far apart (pixels); a random
// start is taken within this distance of the click.
constexpr double kKlik = 4, kBlisko = 8;

// The picture of the starts, drawn over the box of the cells (or, for one
// variable, along the foot of the chart), a pixel of it per cell, with no
// smoothing: Qt draws only the part that is seen, at any zoom.
class ObrazBasenow : public QCPAbstractPlottable {
 public:
  ObrazBasenow(QCPAxis* x, QCPAxis* y) : QCPAbstractPlottable(x, y) {}
  QImage obraz;
  QCPRange kx, ky;  // the box (ky unused for a band)
  bool pasmo = false;

  double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }
  QCPRange getKeyRange(bool& znaleziono, QCP::SignDomain) const override {
    znaleziono = !obraz.isNull();
    return kx;
  }
  QCPRange getValueRange(bool& znaleziono, QCP::SignDomain, const QCPRange&) const override {
    znaleziono = !obraz.isNull() && !pasmo;
    return ky;
  }

 protected:
  void draw(QCPPainter* painter) override {
    if (obraz.isNull()) return;
    const double x0 = keyAxis()->coordToPixel(kx.lower), x1 = keyAxis()->coordToPixel(kx.upper);
    QRectF cel;
    if (pasmo) {
      const QRect r = keyAxis()->axisRect()->rect();
      cel = QRectF(QPointF(x0, r.bottom() - kPasmo * r.height()), QPointF(x1, r.bottom()));
    } else {
      const double y0 = valueAxis()->coordToPixel(ky.lower),
                   y1 = valueAxis()->coordToPixel(ky.upper);
      cel = QRectF(QPointF(x0, y1), QPointF(x1, y0)).normalized();
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(cel, obraz);
  }
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}
};

}  // namespace

MapaBasenow::MapaBasenow(QCustomPlot* w, std::function<std::array<int, 2>()> o,
                         std::function<bool()> k)
    : QObject(w), wykres(w), osie(std::move(o)), wolnyKlik(std::move(k)) {
  connect(w, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { Nacisniecie(e); });
  connect(w, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) { Zwolnienie(e); });
  // The axes of the map may change (n > 2): the basins are seen only over
  // the coordinates of their starts.
  connect(w, &QCustomPlot::beforeReplot, this, [this] {
    const bool widac = Widoczne();
    if (pasmo) pasmo->setVisible(widac);
    for (QCPCurve* c : minima) c->setVisible(widac);
    for (QCPCurve* c : kropki) c->setVisible(widac);
    if (nieudane != nullptr) nieudane->setVisible(widac);
  });
}

MapaBasenow::~MapaBasenow() = default;

QColor MapaBasenow::KolorMinimum(int m) {
  const int ile = static_cast<int>(std::size(kKolory));
  const QColor c = kKolory[m % ile];
  return m < ile ? c : c.darker(100 + 40 * (m / ile));
}

QColor MapaBasenow::KolorNieudanych() { return kNieudane; }

bool MapaBasenow::Widoczne() const {
  if (seria == nullptr) return false;
  if (n <= 2) return true;
  const std::array<int, 2> o = osie ? osie() : std::array<int, 2>{-1, -1};
  return o[0] < 0 || o == osieSerii;
}

void MapaBasenow::Wyczysc() {
  if (wykres != nullptr) {
    if (pasmo) wykres->removePlottable(pasmo);
    for (QCPCurve* c : minima) wykres->removePlottable(c);
    for (QCPCurve* c : kropki) wykres->removePlottable(c);
    if (nieudane != nullptr) wykres->removePlottable(nieudane);
  }
  minima.clear();
  kropki.clear();
  nieudane = nullptr;
  seria.reset();
  obraz = QImage();
  komorki.clear();
  x.clear();
  y.clear();
}

void MapaBasenow::Ustaw(std::shared_ptr<const Seria> s, const PodsumowanieSerii& p, std::size_t z,
                        bool cieniowanie, Klikniecie klik) {
  Wyczysc();
  if (wykres == nullptr || s == nullptr) return;
  const UkladSerii& uklad = s->Uklad();
  if (z >= uklad.Zestawy().size() || z >= p.zestawy.size()) return;
  seria = std::move(s);
  zestaw = z;
  naKlikniecie = std::move(klik);
  const ProblemSerii& problem = seria->Problem();
  const StartySerii& starty = seria->Plan().starty;
  n = problem.n;
  osieSerii = n > 2 ? starty.osie : std::array<int, 2>{0, 1};
  siatka = starty.rodzaj == StartySerii::Rodzaj::Siatka;
  const int a1 = n > 2 ? osieSerii[0] : 0, a2 = n > 2 ? osieSerii[1] : 1;
  const UkladSerii::Zestaw& zest = uklad.Zestawy()[z];
  const std::vector<WynikUruchomienia>& wyniki = seria->Wyniki();
  const std::uint64_t ile = uklad.Starty();

  // Where each start is, its minimum (-1: failed, -2: not run) and the
  // log of its evaluations.
  std::vector<double> punkt;
  std::vector<int> minimum(ile, -2);
  std::vector<double> logObl(ile, 0.0);
  x.resize(ile);
  y.resize(ile);
  double lmin = HUGE_VAL, lmax = -HUGE_VAL;
  for (std::uint64_t st = 0; st < ile; ++st) {
    uklad.Start(st, punkt);
    x[st] = punkt[static_cast<std::size_t>(a1)];
    y[st] = n >= 2 ? punkt[static_cast<std::size_t>(a2)] : 0.0;
    const std::uint64_t i = zest.pierwsze + st;  // the result of run nr = i + 1
    if (i >= wyniki.size() || wyniki[i].nr == 0) continue;
    minimum[st] = wyniki[i].minimum;
    logObl[st] = std::log10(1.0 + static_cast<double>(wyniki[i].koszt.obliczenia));
    // The shades span the runs that reached a minimum: the failed ones
    // (a few evaluations for "Zmień punkt startowy") would leave the rest
    // all alike.
    if (minimum[st] < 0) continue;
    lmin = std::min(lmin, logObl[st]);
    lmax = std::max(lmax, logObl[st]);
  }
  auto kolor = [&](std::uint64_t st) {
    if (minimum[st] == -2) return QColor(0, 0, 0, 0);
    QColor c = minimum[st] >= 0 ? KolorMinimum(minimum[st]) : kNieudane;
    if (cieniowanie && lmax > lmin)
      c = c.darker(100 + static_cast<int>(std::lround(
                             70 * std::clamp((logObl[st] - lmin) / (lmax - lmin), 0.0, 1.0))));
    c.setAlpha(kKrycie);
    return c;
  };

  const QCPRange rx(problem.xmin, problem.xmax), ry(problem.ymin, problem.ymax);
  auto* rysunek = new ObrazBasenow(wykres->xAxis, wykres->yAxis);
  rysunek->removeFromLegend();
  rysunek->setSelectable(QCP::stNone);
  if (wykres->layer(QStringLiteral("baseny")) == nullptr)
    wykres->addLayer(QStringLiteral("baseny"), wykres->layer(QStringLiteral("main")),
                     QCustomPlot::limAbove);
  rysunek->setLayer(QStringLiteral("baseny"));
  rysunek->pasmo = n == 1;
  pasmo = rysunek;
  if (siatka) {
    k1 = starty.siatka.at(0);
    k2 = n >= 2 ? starty.siatka.at(1) : 1;
    komorki.assign(k1 * k2, 0);
    obraz = QImage(static_cast<int>(k1), static_cast<int>(k2), QImage::Format_ARGB32);
    for (std::uint64_t st = 0; st < ile; ++st) {
      const std::uint64_t i = uklad.KomorkaI(st), j = n >= 2 ? uklad.KomorkaJ(st) : 0;
      komorki[i + j * k1] = st;
      // Row 0 of the picture is its top: the largest second coordinate.
      obraz.setPixelColor(static_cast<int>(i), static_cast<int>(k2 - 1 - j), kolor(st));
    }
    // Each cell reaches halfway to its neighbours: the box widened by half
    // a cell at each side (a single point: the whole box).
    const double dx = k1 > 1 ? rx.size() / static_cast<double>(k1 - 1) : rx.size();
    const double dy = k2 > 1 ? ry.size() / static_cast<double>(k2 - 1) : ry.size();
    rysunek->kx = k1 > 1 ? QCPRange(rx.lower - dx / 2, rx.upper + dx / 2) : rx;
    rysunek->ky = k2 > 1 ? QCPRange(ry.lower - dy / 2, ry.upper + dy / 2) : ry;
  } else if (n == 1) {
    // Random starts of one variable: the band in pixels of the box, each
    // of the colour of the nearest start.
    constexpr int kSzerokosc = 1000;
    obraz = QImage(kSzerokosc, 1, QImage::Format_ARGB32);
    std::vector<std::uint64_t> kolejnosc(ile);
    for (std::uint64_t st = 0; st < ile; ++st) kolejnosc[st] = st;
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](std::uint64_t a, std::uint64_t b) { return x[a] < x[b]; });
    std::size_t k = 0;
    for (int px = 0; px < kSzerokosc && !kolejnosc.empty(); ++px) {
      const double xp = rx.lower + rx.size() * (px + 0.5) / kSzerokosc;
      while (k + 1 < kolejnosc.size() &&
             std::abs(x[kolejnosc[k + 1]] - xp) <= std::abs(x[kolejnosc[k]] - xp))
        ++k;
      obraz.setPixelColor(px, 0, kolor(kolejnosc[k]));
    }
    rysunek->kx = rx;
    rysunek->ky = ry;
  } else {
    // Random starts: dots, one curve per minimum (and one of the failed).
    rysunek->obraz = QImage();
    std::vector<QCPCurve*> poMinimach(p.minima.size() + 1, nullptr);
    for (std::uint64_t st = 0; st < ile; ++st) {
      if (minimum[st] == -2) continue;
      const std::size_t m = minimum[st] >= 0 ? static_cast<std::size_t>(minimum[st]) + 1 : 0;
      if (m >= poMinimach.size()) continue;
      if (poMinimach[m] == nullptr) {
        auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
        c->setLayer(QStringLiteral("baseny"));
        c->removeFromLegend();
        c->setLineStyle(QCPCurve::lsNone);
        QColor kol = m > 0 ? KolorMinimum(static_cast<int>(m - 1)) : kNieudane;
        c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, kol.darker(115), kol, 7));
        poMinimach[m] = c;
        kropki.push_back(c);
      }
      poMinimach[m]->addData(static_cast<double>(st), x[st], y[st]);
    }
  }
  if (!obraz.isNull()) rysunek->obraz = obraz;

  // The minima the set reached, marked where they are, with their counts.
  const PodsumowanieZestawu& pz = p.zestawy[z];
  for (const PodsumowanieZestawu::Trafienie& t : pz.minima) {
    if (t.minimum < 0 || static_cast<std::size_t>(t.minimum) >= p.minima.size()) continue;
    const PodsumowanieSerii::Minimum& m = p.minima[static_cast<std::size_t>(t.minimum)];
    auto* c = new QCPCurve(wykres->xAxis, wykres->yAxis);
    c->setLayer(QStringLiteral("baseny"));
    c->setLineStyle(QCPCurve::lsNone);
    c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(Qt::black, 1.5),
                                       KolorMinimum(t.minimum), 11));
    if (m.x.size() == static_cast<std::size_t>(n))
      c->addData(0, m.x[static_cast<std::size_t>(a1)],
                 n >= 2 ? m.x[static_cast<std::size_t>(a2)] : m.f);
    c->setName(
        QCoreApplication::translate("OknoMapy", "minimum %1: %2, f = %3 — %4 uruchomień")
            .arg(t.minimum + 1)
            .arg(QString::fromStdString(TekstPunktu(m.x.data(), n, 3, 4)), QTekstZLiczby(m.f))
            .arg(t.uruchomienia));
    minima.push_back(c);
  }
  if (pz.nieudane > 0) {
    nieudane = new QCPCurve(wykres->xAxis, wykres->yAxis);
    nieudane->setLayer(QStringLiteral("baseny"));
    nieudane->setLineStyle(QCPCurve::lsNone);
    nieudane->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(Qt::black, 1), kNieudane, 11));
    nieudane->setName(QCoreApplication::translate(
                          "OknoMapy", "bez minimum (np. „Zmień punkt startowy”) — %1 uruchomień")
                          .arg(pz.nieudane));
  }

  // The coordinates of the starts on the axes (the map names them anew
  // when it shows a search).
  if (n > 2) {
    wykres->xAxis->setLabel(QStringLiteral("x%1").arg(a1 + 1));
    wykres->yAxis->setLabel(QStringLiteral("x%1").arg(a2 + 1));
  }
  // The box of the starts, and a margin.
  const double mx = 0.04 * rx.size(), my = 0.04 * ry.size();
  wykres->xAxis->setRange(rx.lower - mx, rx.upper + mx);
  if (n >= 2) wykres->yAxis->setRange(ry.lower - my, ry.upper + my);
  wykres->replot();
}

QPointF MapaBasenow::Polozenie(std::uint64_t s) const {
  if (s >= x.size()) return QPointF();
  return QPointF(x[s], y[s]);
}

std::uint64_t MapaBasenow::UruchomienieW(QPointF p) const {
  if (seria == nullptr || wykres == nullptr || !Widoczne() || x.empty()) return 0;
  const double wx = wykres->xAxis->pixelToCoord(p.x()), wy = wykres->yAxis->pixelToCoord(p.y());
  const UkladSerii::Zestaw& z = seria->Uklad().Zestawy()[zestaw];
  const ProblemSerii& problem = seria->Problem();
  std::uint64_t st = 0;
  if (siatka) {
    if (n == 1) {
      const QRect r = wykres->axisRect()->rect();
      if (p.y() < r.bottom() - kPasmo * r.height()) return 0;
    }
    auto komorka = [](double v, double a, double b, std::uint64_t k, std::uint64_t& i) {
      if (k <= 1) {
        i = 0;
        return v >= a && v <= b;
      }
      const double t = (v - a) / (b - a) * static_cast<double>(k - 1);
      if (!(t >= -0.5 && t <= static_cast<double>(k) - 0.5)) return false;
      i = std::min<std::uint64_t>(k - 1,
                                  static_cast<std::uint64_t>(std::llround(std::max(0.0, t))));
      return true;
    };
    std::uint64_t i = 0, j = 0;
    if (!komorka(wx, problem.xmin, problem.xmax, k1, i)) return 0;
    if (n >= 2 && !komorka(wy, problem.ymin, problem.ymax, k2, j)) return 0;
    st = komorki[i + j * k1];
  } else {
    // The nearest start, in pixels, within a few of them.
    double najblizej = kBlisko * kBlisko;
    bool jest = false;
    for (std::uint64_t s = 0; s < x.size(); ++s) {
      const double dx = wykres->xAxis->coordToPixel(x[s]) - p.x();
      const double dy = n >= 2 ? wykres->yAxis->coordToPixel(y[s]) - p.y() : 0.0;
      if (dx * dx + dy * dy <= najblizej) {
        najblizej = dx * dx + dy * dy;
        st = s;
        jest = true;
      }
    }
    if (!jest) return 0;
  }
  const std::uint64_t i = z.pierwsze + st;
  if (i >= seria->Wyniki().size() || seria->Wyniki()[i].nr == 0) return 0;
  return i + 1;
}

void MapaBasenow::Nacisniecie(QMouseEvent* e) {
  nacisniete = e->button() == Qt::LeftButton;
  nacisniecie = e->position();
}

void MapaBasenow::Zwolnienie(QMouseEvent* e) {
  if (!nacisniete || e->button() != Qt::LeftButton) return;
  nacisniete = false;
  const QPointF d = e->position() - nacisniecie;
  if (std::hypot(d.x(), d.y()) > kKlik || (wolnyKlik && !wolnyKlik())) return;
  const std::uint64_t nr = UruchomienieW(e->position());
  if (nr == 0 || !naKlikniecie) return;
  // The callback may draw the map anew: what it needs is its own.
  const std::shared_ptr<const Seria> s = seria;
  const Klikniecie klik = naKlikniecie;
  klik(*s, nr);
}
