// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoMapy.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/EksportMapy.h"
#include "app/Etykieta.h"
#include "app/FunkcjeTestowe.h"
#include "app/Komunikat.h"
#include "app/MapaBasenow.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OpisKrokow.h"
#include "app/PasekMapy.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/RysunekSympleksu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "methods/MetodaMinim.h"
#include "methods/MetodyNlopt.h"
#include "plot/TForm2.h"

namespace {

constexpr int kPunktySiatki = 201;  // per axis of the colour map
constexpr int kPunktyKrzywej = 1001;
constexpr int kPoziomice = 12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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
    applyScattersAntialiasingHint(painter);
    styl.applyTo(painter, pen());
    styl.drawShape(painter, QPointF(rect.center().x(), srodek));
  }
};

// The shortest decimal text of v that stays within half of `piksel` of it:
// the point a click means, as a person would type it.
QString TekstKlikniecia(double v, double piksel) {
  for (int cyfry = 0; cyfry <= 15; ++cyfry) {
    const double skala = std::pow(10.0, cyfry);
    const double r = std::round(v * skala) / skala;
    if (std::abs(r - v) <= piksel / 2) return QTekstZLiczby(r == 0 ? 0.0 : r);
  }
  return QTekstZLiczby(v);
}

// A range of the chart settings, or none when its texts are no numbers or
// the lower bound is not below the upper one.
bool ZakresZPol(const QLineEdit* od, const QLineEdit* doo, QCPRange& zakres) {
  try {
    const double a = QLiczbaZTekstu(od->text());
    const double b = QLiczbaZTekstu(doo->text());
    if (!(a < b) || !std::isfinite(b - a)) return false;
    zakres = QCPRange(a, b);
    return true;
  } catch (const BladKonwersjiLiczby&) {
    return false;
  }
}

}  // namespace

OknoMapy::OknoMapy(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Window) {
  setObjectName(QStringLiteral("OknoMapy"));
  setWindowTitle(QStringLiteral("Mapa szukania"));
  resize(1040, 760);
  // Closed, the window goes, and with it its backing store and the map's
  // buffers: hidden, it kept some 10 MB besides the record.
  setAttribute(Qt::WA_DeleteOnClose);
  TrzymajNaEkranie(this);
  ZbudujOkno();
  OknoPomocy::KlawiszPomocy(this, QStringLiteral("mapa.html"));
}

// A replay still on its way is stopped first: it ends in a moment.
OknoMapy::~OknoMapy() { powtorka.reset(); }

void OknoMapy::ZbudujOkno() {
  auto przycisk = [this](const char* nazwa, const QString& tekst, void (OknoMapy::*obsluga)()) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QLatin1String(nazwa));
    connect(b, &QPushButton::clicked, this, [this, obsluga] { (this->*obsluga)(); });
    return b;
  };

  Lopis = new QLabel(this);
  Lopis->setObjectName(QStringLiteral("Lopis"));
  Lopis->setWordWrap(true);
  Lopis->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Wykres = new QCustomPlot(this);
  UstawLiczbyOsi(Wykres);
  Wykres->setObjectName(QStringLiteral("Wykres"));
  Wykres->setMinimumSize(240, 140);
  Wykres->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  Wykres->xAxis->setLabel(QStringLiteral("x1"));
  Wykres->yAxis->setLabel(QStringLiteral("x2"));
  // The points on a layer of their own, so that a step redraws them alone.
  Wykres->addLayer(QStringLiteral("punkty"), Wykres->layer(QStringLiteral("main")),
                   QCustomPlot::limAbove);
  Wykres->layer(QStringLiteral("punkty"))->setMode(QCPLayer::lmBuffered);

  mapa = new QCPColorMap(Wykres->xAxis, Wykres->yAxis);
  mapa->setInterpolate(true);
  mapa->removeFromLegend();
  skala = new QCPColorScale(Wykres);
  skala->setType(QCPAxis::atRight);
  skala->setBarWidth(12);
  mapa->setColorScale(skala);
  QCPColorGradient gradient;
  gradient.setColorStopAt(0.0, QColor(0x2b, 0x83, 0xba).lighter(150));
  gradient.setColorStopAt(0.35, QColor(0xab, 0xdd, 0xa4).lighter(115));
  gradient.setColorStopAt(0.65, QColor(0xff, 0xff, 0xbf));
  gradient.setColorStopAt(1.0, QColor(0xfd, 0xae, 0x61).lighter(110));
  gradient.setNanHandling(QCPColorGradient::nhTransparent);
  mapa->setGradient(gradient);
  auto* marginesy = new QCPMarginGroup(Wykres);
  Wykres->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, marginesy);
  skala->setMarginGroup(QCP::msBottom | QCP::msTop, marginesy);

  krzywa = Wykres->addGraph();
  krzywa->setPen(QPen(QColor(40, 40, 40), 1.5));
  krzywa->setName(QStringLiteral("f(x1)"));
  krzywa->removeFromLegend();

  auto seria = [this](Seria& s, const QString& nazwa, QCPScatterStyle styl, QPen linia) {
    s.krzywa = new SeriaPunktow(Wykres->xAxis, Wykres->yAxis);
    s.krzywa->setLayer(QStringLiteral("punkty"));
    s.krzywa->setName(nazwa);
    s.krzywa->setScatterStyle(styl);
    s.krzywa->setPen(linia);
    s.krzywa->setLineStyle(linia.style() == Qt::NoPen ? QCPCurve::lsNone : QCPCurve::lsLine);
    s.rozmiar = styl.size();
    s.gruboscZnaku = styl.pen().widthF();
    s.gruboscLinii = linia.widthF();
  };
  const QPen bez(Qt::NoPen);
  seria(odrzucone, QStringLiteral("próby odrzucone"),
        QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(140, 140, 140), 4), bez);
  seria(przyjete, QStringLiteral("próby przyjęte"),
        QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(0, 150, 40), 7), bez);
  seria(wzorcowe, QStringLiteral("punkty wzorcowe"),
        QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(QColor(200, 90, 0), 1.5),
                        QColor(255, 150, 40), 10),
        bez);
  droga.droga = true;
  seria(droga, QStringLiteral("droga: kolejne bazy"),
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(20, 50, 200), 1.5), Qt::white, 7),
        QPen(QColor(20, 50, 200), 1.8));
  seria(start, QStringLiteral("start"),
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1.5), QColor(30, 200, 60), 13),
        bez);
  seria(wynik, QStringLiteral("wynik"),
        QCPScatterStyle(QCPScatterStyle::ssStar, QPen(QColor(210, 0, 0), 2.5), Qt::NoBrush, 18),
        bez);
  seria(biezacy, QStringLiteral("bieżące obliczenie"),
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(220, 0, 160), 2.5), Qt::NoBrush, 20),
        bez);

  znaneMinima = new SeriaPunktow(Wykres->xAxis, Wykres->yAxis);
  znaneMinima->setLayer(QStringLiteral("punkty"));
  znaneMinima->setName(QStringLiteral("znane minimum"));
  znaneMinima->setLineStyle(QCPCurve::lsNone);
  znaneMinima->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCross, QPen(QColor(90, 0, 120), 2.5), Qt::NoBrush, 16));
  znaneMinima->removeFromLegend();
  ZbudujNapisPostoju();
  sympleks = std::make_unique<RysunekSympleksu>(Wykres, QStringLiteral("punkty"));
  auto osieMapy = [this] {
    return jest && n > 2 ? std::array<int, 2>{os1, os2} : std::array<int, 2>{-1, -1};
  };
  baseny = std::make_unique<MapaBasenow>(Wykres, osieMapy, [this] { return !Bstart->isChecked(); });
  Wykres->legend->setVisible(true);
  QFont legenda = font();
  legenda.setPointSizeF(legenda.pointSizeF() * 0.85);
  Wykres->legend->setFont(legenda);
  Wykres->legend->setIconSize(18, 12);
  Wykres->legend->setRowSpacing(0);
  Wykres->legend->setBrush(QColor(255, 255, 255, 215));
  // The legend goes below the map, not over it: in a small window (or at a
  // large scale of the screen) the map next to its colour scale is narrower
  // than the legend, which then hid half of it. Its items fill as few
  // rows as the width takes, evenly (UlozLegende).
  // The map and its scale share the top row; the legend has the whole
  // width of the row below.
  QCPAxisRect* const obszar = Wykres->axisRect();
  Wykres->plotLayout()->take(obszar);
  gora = new QCPLayoutGrid;
  Wykres->plotLayout()->addElement(0, 0, gora);
  gora->addElement(0, 0, obszar);
  obszar->insetLayout()->take(Wykres->legend);
  Wykres->plotLayout()->addElement(1, 0, Wykres->legend);
  Wykres->plotLayout()->setRowStretchFactor(1, 0.001);
  Wykres->legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
  // Its width follows the window's, never the other way round.
  Wykres->legend->setMinimumSize(1, 0);
  connect(Wykres, &QCustomPlot::afterLayout, this, [this] {
    UlozLegende();
    PilnujKotwicy();
  });
  Wykres->installEventFilter(this);
  Wykres->legend->setBrush(Qt::NoBrush);
  Wykres->legend->setBorderPen(Qt::NoPen);
  Wykres->legend->setMargins(QMargins(4, 2, 4, 2));

  connect(Wykres->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          [this] { ZmianaZakresu(); });
  connect(Wykres->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
          [this] { ZmianaZakresu(); });
  connect(Wykres, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { Klikniecie(e); });
  przerysowanie = new QTimer(this);
  przerysowanie->setSingleShot(true);
  przerysowanie->setInterval(60);
  connect(przerysowanie, &QTimer::timeout, this, [this] {
    if (!jest) return;
    RysujMape();
    Wykres->replot();
  });

  Panel = new QLabel(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setWordWrap(true);
  Panel->setTextFormat(Qt::PlainText);
  Panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Panel->setFrameShape(QFrame::StyledPanel);
  Panel->setMargin(4);

  Bpoczatek = przycisk("Bpoczatek", QStringLiteral("Od początku"), &OknoMapy::BpoczatekClick);
  Bwstecz = przycisk("Bwstecz", QStringLiteral("Wstecz"), &OknoMapy::BwsteczClick);
  Bkrok = przycisk("Bkrok", QStringLiteral("Krok"), &OknoMapy::BkrokClick);
  Betap = przycisk("Betap", QStringLiteral("Etap"), &OknoMapy::BetapClick);
  Bkoniec = przycisk("Bkoniec", QStringLiteral("Do końca"), &OknoMapy::BkoniecClick);
  Bodtwarzaj = przycisk("Bodtwarzaj", QStringLiteral("Odtwarzaj"), &OknoMapy::BodtwarzajClick);
  Bwstecz->setToolTip(QStringLiteral("poprzednie obliczenie (strzałka w lewo)"));
  Bkrok->setToolTip(QStringLiteral("następne obliczenie (strzałka w prawo)"));
  Betap->setToolTip(QStringLiteral("do końca bieżącego ruchu"));
  Bodtwarzaj->setToolTip(QStringLiteral("krok za krokiem, z wybraną szybkością (spacja)"));
  Cszybkosc = new QComboBox(this);
  Cszybkosc->setObjectName(QStringLiteral("Cszybkosc"));
  for (int s : {1, 2, 5, 10, 25, 100, 1000, 10000})
    Cszybkosc->addItem(QStringLiteral("%1/s").arg(s), s);
  Cszybkosc->setCurrentIndex(2);
  Cszybkosc->setToolTip(QStringLiteral("obliczeń na sekundę przy odtwarzaniu"));
  Cszybkosc->setFocusPolicy(Qt::NoFocus);

  Suwak = new QSlider(Qt::Horizontal, this);
  Suwak->setObjectName(QStringLiteral("Suwak"));
  Suwak->setFocusPolicy(Qt::NoFocus);
  connect(Suwak, &QSlider::valueChanged, this,
          [this](int v) { UstawPozycje(static_cast<std::size_t>(v)); });
  Lpozycja = new QLabel(this);
  Lpozycja->setObjectName(QStringLiteral("Lpozycja"));

  Lwspolrzedne = new QLabel(QStringLiteral("Przekrój:"), this);
  Cos1 = new QComboBox(this);
  Cos1->setObjectName(QStringLiteral("Cos1"));
  Cos2 = new QComboBox(this);
  Cos2->setObjectName(QStringLiteral("Cos2"));
  Cos1->setToolTip(QStringLiteral("współrzędna na osi poziomej"));
  Cos2->setToolTip(QStringLiteral("współrzędna na osi pionowej"));
  connect(Cos1, &QComboBox::activated, this, [this] { ZmianaOsi(true); });
  connect(Cos2, &QComboBox::activated, this, [this] { ZmianaOsi(false); });
  Bzakresy =
      przycisk("Bzakresy", QStringLiteral("Zakresy z opcji wykresu"), &OknoMapy::BzakresyClick);
  Bstart = new QPushButton(QStringLiteral("Start kliknięciem"), this);
  Bstart->setObjectName(QStringLiteral("Bstart"));
  Bstart->setCheckable(true);
  Bstart->setToolTip(QStringLiteral("kliknięcie na mapie wpisuje punkt do pól punktu startowego"));
  connect(Bstart, &QPushButton::toggled, this, [this](bool wlaczony) {
    Wykres->setInteraction(QCP::iRangeDrag, !wlaczony);
    Wykres->setCursor(wlaczony ? Qt::CrossCursor : Qt::ArrowCursor);
  });
  Bdroga = przycisk("Bdroga", QStringLiteral("Dopasuj do drogi"), &OknoMapy::BdrogaClick);
  Bdroga->setToolTip(QStringLiteral("zakresy, w których mieści się cała droga szukania"));
  Bzapisz = przycisk("Bzapisz", QStringLiteral("Zapisz obraz…"), &OknoMapy::BzapiszClick);
  Eszerokosc = new QSpinBox(this);
  Eszerokosc->setObjectName(QStringLiteral("Eszerokosc"));
  Ewysokosc = new QSpinBox(this);
  Ewysokosc->setObjectName(QStringLiteral("Ewysokosc"));
  for (QSpinBox* e : {Eszerokosc, Ewysokosc}) {
    e->setRange(100, 8000);
    e->setSuffix(QStringLiteral(" px"));
  }
  Eszerokosc->setValue(1600);
  Ewysokosc->setValue(1200);
  Eszerokosc->setToolTip(QStringLiteral("szerokość zapisanego obrazu"));
  Ewysokosc->setToolTip(QStringLiteral("wysokość zapisanego obrazu"));

  // On the left the heading, the map, the slider and the slice's axes; on
  // the right, the window's whole height, a column of the step buttons, the
  // panel and the view's settings. Only the panel's text scrolls: with ten
  // variables and a long step text the whole column once scrolled, and on a
  // small screen at a large scale the buttons below the panel went out of
  // view and those beside the scroll bar were cut.
  for (QWidget* w :
       {static_cast<QWidget*>(Bpoczatek), static_cast<QWidget*>(Bwstecz),
        static_cast<QWidget*>(Bkrok), static_cast<QWidget*>(Betap), static_cast<QWidget*>(Bkoniec),
        static_cast<QWidget*>(Bodtwarzaj), static_cast<QWidget*>(Cszybkosc)})
    w->setFocusPolicy(Qt::NoFocus);
  lewa = new QWidget(this);
  auto* ukladLewej = new QVBoxLayout(lewa);
  ukladLewej->setContentsMargins(0, 0, 0, 0);
  ukladLewej->addWidget(Lopis);
  // The map above the strip of the course; the border between them moves.
  Pasek = new PasekMapy(this);
  Pasek->setMinimumSize(240, 50);
  auto* mapaIPasek = new QSplitter(Qt::Vertical, lewa);
  mapaIPasek->setObjectName(QStringLiteral("mapaIPasek"));
  mapaIPasek->addWidget(Wykres);
  mapaIPasek->addWidget(Pasek);
  mapaIPasek->setStretchFactor(0, 4);
  mapaIPasek->setStretchFactor(1, 1);
  mapaIPasek->setChildrenCollapsible(false);
  mapaIPasek->setSizes({3 * Pasek->sizeHint().height(), Pasek->sizeHint().height()});
  ukladLewej->addWidget(mapaIPasek, 1);
  auto* suwak = new QHBoxLayout;
  suwak->addWidget(Suwak, 1);
  suwak->addWidget(Lpozycja);
  suwak->addWidget(Cszybkosc);
  ukladLewej->addLayout(suwak);
  PanelPokazu = new QLabel(lewa);
  PanelPokazu->setObjectName(QStringLiteral("PanelPokazu"));
  PanelPokazu->setWordWrap(true);
  PanelPokazu->setTextFormat(Qt::PlainText);
  PanelPokazu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PanelPokazu->hide();
  ukladLewej->addWidget(PanelPokazu);
  // The axes, then where the slice goes through: one line, cut at the
  // window's edge (its tooltip holds it whole), so that ten coordinates do
  // not take the map's height.
  Lwspolrzedne->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* osie = new QHBoxLayout;
  osie->addWidget(Cos1);
  osie->addWidget(Cos2);
  osie->addWidget(Lwspolrzedne, 1);
  ukladLewej->addLayout(osie);

  auto* kolumna = new QWidget;
  auto* ukladKolumny = new QVBoxLayout(kolumna);
  ukladKolumny->setContentsMargins(4, 0, 4, 0);
  auto* kroki = new QGridLayout;
  kroki->addWidget(Bpoczatek, 0, 0);
  kroki->addWidget(Bkoniec, 0, 1);
  kroki->addWidget(Bwstecz, 1, 0);
  kroki->addWidget(Bkrok, 1, 1);
  kroki->addWidget(Betap, 2, 0);
  kroki->addWidget(Bodtwarzaj, 2, 1);
  ukladKolumny->addLayout(kroki);
  przewijaniePanelu = new QScrollArea(kolumna);
  przewijaniePanelu->setObjectName(QStringLiteral("przewijaniePanelu"));
  przewijaniePanelu->setWidget(Panel);
  przewijaniePanelu->setWidgetResizable(true);
  przewijaniePanelu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przewijaniePanelu->setMinimumHeight(fontMetrics().height() * 3);
  ukladKolumny->addWidget(przewijaniePanelu, 1);
  ukladKolumny->addWidget(Bzakresy);
  ukladKolumny->addWidget(Bdroga);
  ukladKolumny->addWidget(Bstart);
  ukladKolumny->addWidget(Bzapisz);
  auto* rozmiar = new QHBoxLayout;
  rozmiar->addWidget(Eszerokosc);
  rozmiar->addWidget(new QLabel(QStringLiteral("×"), kolumna));
  rozmiar->addWidget(Ewysokosc);
  ukladKolumny->addLayout(rozmiar);
  // Scrolled only on a screen too small even for the buttons; the width
  // leaves room for the scroll bar then, so that no button is cut.
  auto* przewijanie = new QScrollArea(this);
  przewijanie->setWidget(kolumna);
  przewijanie->setWidgetResizable(true);
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przewijanie->setMinimumWidth(kolumna->minimumSizeHint().width() +
                               przewijanie->verticalScrollBar()->sizeHint().width());
  prawa = przewijanie;

  auto* podzial = new QSplitter(Qt::Horizontal, this);
  podzial->addWidget(lewa);
  podzial->addWidget(przewijanie);
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 0);
  podzial->setChildrenCollapsible(false);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(podzial, 1);
  pasekMenu = new QMenuBar(this);
  QMenu* widok = pasekMenu->addMenu(QStringLiteral("&Widok"));
  Trybpokazu1 = widok->addAction(QStringLiteral("Tryb pokazu"));
  Trybpokazu1->setObjectName(QStringLiteral("Trybpokazu1"));
  Trybpokazu1->setCheckable(true);
  Trybpokazu1->setShortcut(QKeySequence(Qt::Key_F11));
  connect(Trybpokazu1, &QAction::toggled, this, [this](bool w) { UstawTrybPokazu(w); });
  Pasekprzebiegu1 = widok->addAction(QStringLiteral("Pasek przebiegu"));
  Pasekprzebiegu1->setObjectName(QStringLiteral("Pasekprzebiegu1"));
  Pasekprzebiegu1->setCheckable(true);
  // Shown where the screen leaves the map room enough above it: on 1024 x
  // 768 at a scale of 2 the map and the strip were each too low to read,
  // and on a projector of 1280 x 720 the strip took a third of the map.
  const QScreen* ekran = screen();
  Pasekprzebiegu1->setChecked(ekran == nullptr || ekran->availableGeometry().height() >= 800);
  Pasek->setVisible(Pasekprzebiegu1->isChecked());
  connect(Pasekprzebiegu1, &QAction::toggled, Pasek, &QWidget::setVisible);
  Nastepnazmiana1 = widok->addAction(QStringLiteral("Następna zmiana bazy lub kroku"));
  Nastepnazmiana1->setObjectName(QStringLiteral("Nastepnazmiana1"));
  Nastepnazmiana1->setShortcut(QKeySequence(Qt::Key_Period));
  connect(Nastepnazmiana1, &QAction::triggered, this, [this] { NastepnaZmiana(); });
  // The window holds the actions too: their keys work with the menu bar
  // hidden in the show.
  addAction(Trybpokazu1);
  addAction(Nastepnazmiana1);
  uklad->setMenuBar(pasekMenu);

  odtwarzanie = new QTimer(this);
  connect(odtwarzanie, &QTimer::timeout, this, [this] { KrokOdtwarzania(); });

  auto skrot = [this](QKeySequence klawisz, void (OknoMapy::*obsluga)()) {
    auto* s = new QShortcut(klawisz, this);
    connect(s, &QShortcut::activated, this, [this, obsluga] { (this->*obsluga)(); });
  };
  skrot(QKeySequence(Qt::Key_Right), &OknoMapy::BkrokClick);
  skrot(QKeySequence(Qt::Key_Left), &OknoMapy::BwsteczClick);
  skrot(QKeySequence(Qt::Key_Space), &OknoMapy::BodtwarzajClick);
  // The keys a presenter's remote sends: PageDown and PageUp, Home and End;
  // "B" (its key of a black screen, on some) as ".".
  skrot(QKeySequence(Qt::Key_PageDown), &OknoMapy::BkrokClick);
  skrot(QKeySequence(Qt::Key_PageUp), &OknoMapy::BwsteczClick);
  skrot(QKeySequence(Qt::Key_Home), &OknoMapy::BpoczatekClick);
  skrot(QKeySequence(Qt::Key_End), &OknoMapy::BkoniecClick);
  skrot(QKeySequence(Qt::Key_B), &OknoMapy::NastepnaZmiana);
  auto* wyjscie = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(wyjscie, &QShortcut::activated, this, [this] {
    if (trybPokazu) Trybpokazu1->setChecked(false);
  });

  ZbudujPostep();
  Wyczysc(QString());
}

void OknoMapy::ZbudujPostep() {
  Wpowtorka = new QWidget(this);
  Wpowtorka->setObjectName(QStringLiteral("Wpowtorka"));
  auto* uklad = new QHBoxLayout(Wpowtorka);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(new QLabel(QStringLiteral("Postęp:"), Wpowtorka));
  Ppowtorka = new QProgressBar(Wpowtorka);
  Ppowtorka->setObjectName(QStringLiteral("Ppowtorka"));
  Ppowtorka->setFormat(QStringLiteral("%v z %m obliczeń"));
  uklad->addWidget(Ppowtorka, 1);
  Bprzerwij = new QPushButton(QStringLiteral("Przerwij"), Wpowtorka);
  Bprzerwij->setObjectName(QStringLiteral("Bprzerwij"));
  Bprzerwij->setToolTip(
      QStringLiteral("zatrzymuje powtarzanie: mapa pokaże obliczenia zapisane do tej chwili"));
  connect(Bprzerwij, &QPushButton::clicked, this, [this] {
    if (powtorka == nullptr) return;
    powtorka->Przerwij();
    Bprzerwij->setEnabled(false);
  });
  uklad->addWidget(Bprzerwij);
  Wpowtorka->hide();
  // Under the description line, above the map.
  static_cast<QBoxLayout*>(layout())->insertWidget(1, Wpowtorka);
  // The bar shows up once a replay has taken a moment, not for one that
  // ends at once.
  postepPowtorki = new QTimer(this);
  postepPowtorki->setInterval(100);
  connect(postepPowtorki, &QTimer::timeout, this, [this] {
    if (powtorka == nullptr) return;
    Ppowtorka->setValue(static_cast<int>(std::min(powtorka->Obliczenia(), powtorka->Najwiecej())));
    Wpowtorka->show();
  });
}

// ---------------------------------------------------------------------------
// The record

bool OknoMapy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == Wykres) {
    switch (zdarzenie->type()) {
      case QEvent::Resize:
        kotwica = false;
        UlozLegende();
        break;
      case QEvent::Wheel: {
        // The point under the cursor when the wheel starts to turn stays
        // there while it turns (PilnujKotwicy).
        const QPointF p = static_cast<QWheelEvent*>(zdarzenie)->position();
        if (!kotwica || p != kotwicaPiksel) {
          kotwica = true;
          kotwicaPiksel = p;
          kotwicaX = Wykres->xAxis->pixelToCoord(p.x());
          kotwicaY = Wykres->yAxis->pixelToCoord(p.y());
        }
        break;
      }
      case QEvent::MouseMove:
        if (kotwica && static_cast<QMouseEvent*>(zdarzenie)->position() != kotwicaPiksel)
          kotwica = false;
        break;
      case QEvent::MouseButtonPress:
        kotwica = false;
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(obiekt, zdarzenie);
}

void OknoMapy::PilnujKotwicy() {
  // A zoom leaves the point under the cursor where it was; but the map
  // drawn anew for the new ranges has another colour scale, whose labels
  // may be wider or narrower, and so the map itself: the point moved with
  // each notch of the wheel, 37 pixels after 20. The ranges are moved
  // back by as much, in the new layout.
  // Not while a picture is drawn at a size of its own (its layout is not
  // the window's).
  if (!kotwica || Wykres->viewport() != Wykres->rect()) return;
  bool przesunieto = false;
  auto przesun = [&przesunieto](QCPAxis* os, double wartosc, double piksel) {
    if (std::abs(os->coordToPixel(wartosc) - piksel) <= 0.25) return;
    const double o = wartosc - os->pixelToCoord(piksel);
    os->setRange(os->range().lower + o, os->range().upper + o);
    przesunieto = true;
  };
  przesun(Wykres->xAxis, kotwicaX, kotwicaPiksel.x());
  przesun(Wykres->yAxis, kotwicaY, kotwicaPiksel.y());
  if (przesunieto) Wykres->replot(QCustomPlot::rpQueuedReplot);
}

void OknoMapy::UlozLegende() {
  QCPLegend* const legenda = Wykres->legend;
  // The legend's cells: its items, and the empty cells that wrapping leaves.
  int najszersza = 0;
  int pozycje = 0;
  for (int i = 0; i < legenda->itemCount(); ++i) {
    if (QCPAbstractLegendItem* pozycja = legenda->item(i)) {
      najszersza = std::max(najszersza, pozycja->minimumOuterSizeHint().width());
      ++pozycje;
    }
  }
  if (najszersza == 0) return;
  // The width laid out: the window's, or an exported figure's.
  const int szerokosc =
      Wykres->viewport().width() - legenda->margins().left() - legenda->margins().right();
  const int odstep = legenda->columnSpacing();
  // As few rows as the width allows, filled column by column: the rows
  // then differ by one entry at most (filled row by row, seven entries in
  // rows of six left one alone in the second).
  const int mieszcza = std::clamp((szerokosc + odstep) / (najszersza + odstep), 1, pozycje);
  const int wiersze = (pozycje + mieszcza - 1) / mieszcza;
  if (wiersze == legenda->wrap()) return;
  legenda->setWrap(wiersze);
  legenda->setFillOrder(QCPLayoutGrid::foRowsFirst, true);  // the items placed anew
  Wykres->replot(QCustomPlot::rpQueuedReplot);
}

void OknoMapy::Wyczysc(const QString& komunikat) {
  jest = false;
  odtwarzanie->stop();
  Bodtwarzaj->setText(QStringLiteral("Odtwarzaj"));
  zapis = ZapisKrokow();
  pozycja = 0;
  // The storage too, not only the contents: a record of 10^6 evaluations
  // and its series take some 90 MB.
  for (Seria* s : {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik, &biezacy}) {
    std::vector<std::size_t>().swap(s->indeksy);
    std::vector<double>().swap(s->x);
    std::vector<double>().swap(s->y);
    s->krzywa->data()->clear();
    s->pokazane = static_cast<std::size_t>(-1);
    std::vector<std::size_t>().swap(s->narysowane);
    std::vector<std::uint64_t>().swap(s->zajete);
  }
  mapa->data()->clear();
  krzywa->data()->clear();
  for (QCPCurve* p : poziomice) p->data()->clear();
  Lopis->setToolTip(QString());
  napisPostoju->setVisible(false);
  znaneMinima->data()->clear();
  znaneMinima->removeFromLegend();
  sympleks->Wyczysc();
  sympleks->WLegendzie(false);
  Pasek->Wyczysc();
  Lopis->setText(komunikat.isEmpty()
                     ? QStringLiteral("Nie ma jeszcze szukania do pokazania: wylicz minimum w "
                                      "głównym oknie.")
                     : komunikat);
  Panel->clear();
  Suwak->setRange(0, 0);
  Lpozycja->clear();
  for (QWidget* w : {static_cast<QWidget*>(Lwspolrzedne), static_cast<QWidget*>(Cos1),
                     static_cast<QWidget*>(Cos2)})
    w->hide();
  UstawPrzyciski();
  // Drawn when the event loop comes to it: a replay that starts here goes
  // on at once.
  Wykres->replot(QCustomPlot::rpQueuedReplot);
  OddajPamiec();
}

void OknoMapy::closeEvent(QCloseEvent* zdarzenie) {
  // A closed map keeps nothing: it is recorded anew when it opens again.
  UstawTrybPokazu(false);
  Wyczysc(QString());
  QWidget::closeEvent(zdarzenie);
}

void OknoMapy::OddajPamiec() {
#ifdef __GLIBC__
  // The blocks freed lie at the top of the heap, which glibc gives back to
  // the system only when asked (a freed record of 64 MB stayed resident).
  malloc_trim(0);
#endif
}

void OknoMapy::RysujZnaneMinima() {
  // A test function's known minima, in the coordinates shown (for one
  // variable at its value); on a slice, where the slice's axes have them.
  znaneMinima->data()->clear();
  if (funkcjaTestowa == nullptr) {
    znaneMinima->removeFromLegend();
    return;
  }
  double t = 0;
  for (const MinimumZnane& m : funkcjaTestowa->minima) {
    if (m.punkt.size() != std::size_t(n)) continue;
    if (n == 1)
      znaneMinima->addData(t++, m.punkt[0], m.wartosc);
    else
      znaneMinima->addData(t++, m.punkt[std::size_t(os1)], m.punkt[std::size_t(os2)]);
  }
  if (!Wykres->legend->hasItemWithPlottable(znaneMinima)) znaneMinima->addToLegend();
}

void OknoMapy::ZbudujNapisPostoju() {
  // Over the map's top left corner: a long search whose value stopped
  // falling long before it ended (its map shows the first evaluations,
  // where nothing seems to move).
  napisPostoju = new QCPItemText(Wykres);
  napisPostoju->setLayer(QStringLiteral("punkty"));
  napisPostoju->setClipToAxisRect(true);
  napisPostoju->position->setType(QCPItemPosition::ptAxisRectRatio);
  napisPostoju->position->setCoords(0.02, 0.02);
  napisPostoju->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
  napisPostoju->setBrush(QColor(255, 255, 255, 220));
  napisPostoju->setPen(QPen(QColor(150, 0, 0)));
  napisPostoju->setColor(QColor(150, 0, 0));
  napisPostoju->setPadding(QMargins(4, 2, 4, 2));
  napisPostoju->setVisible(false);
}

// ---------------------------------------------------------------------------
// The presentation mode

namespace {
constexpr double kSkalaPokazu = 1.75;  // fonts and markers, on a projector
}  // namespace

double OknoMapy::SkalaPokazu() const {
  // 1.75 on a projector of 1280 x 720 (and anything taller); less on a
  // screen of fewer units, down to none where the screen's scale has made
  // everything large already (1024 x 768 at 2 is 384 units high, and the
  // map had no room left between the heading and the text).
  const QScreen* ekran = screen();
  const double wysokosc = ekran != nullptr ? ekran->availableGeometry().height() : 720.0;
  return std::clamp(wysokosc / 400.0, 1.0, kSkalaPokazu);
}

void OknoMapy::RozmiaryWykresu() {
  const double s = trybPokazu ? SkalaPokazu() : 1.0;
  QFont czcionka = font();
  czcionka.setPointSizeF(czcionka.pointSizeF() * s);
  for (QCPAxis* os : {Wykres->xAxis, Wykres->yAxis, skala->axis()}) {
    os->setTickLabelFont(czcionka);
    os->setLabelFont(czcionka);
  }
  QFont legenda = czcionka;
  legenda.setPointSizeF(czcionka.pointSizeF() * 0.85);
  Wykres->legend->setFont(legenda);
  Wykres->legend->setIconSize(qRound(18 * s), qRound(12 * s));
  skala->setBarWidth(qRound(12 * s));
  for (Seria* ser : {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik, &biezacy}) {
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
  krzyz.setSize(16 * s);
  krzyz.setPen(QPen(QColor(90, 0, 120), 2.5 * s));
  znaneMinima->setScatterStyle(krzyz);
  sympleks->Skaluj(s);
  QFont tekst = font();
  tekst.setPointSizeF(tekst.pointSizeF() * s);
  Pasek->UstawSkale(s);
  for (QWidget* w : {static_cast<QWidget*>(Lopis), static_cast<QWidget*>(PanelPokazu),
                     static_cast<QWidget*>(Lpozycja), static_cast<QWidget*>(Cszybkosc)})
    w->setFont(tekst);
  napisPostoju->setFont(tekst);
  // The legend's rows anew for the new font.
  Wykres->legend->setWrap(0);
  UlozLegende();
}

void OknoMapy::UstawTrybPokazu(bool wlaczony) {
  if (wlaczony == trybPokazu) return;
  trybPokazu = wlaczony;
  if (Trybpokazu1->isChecked() != wlaczony) Trybpokazu1->setChecked(wlaczony);
  prawa->setVisible(!wlaczony);
  pasekMenu->setVisible(!wlaczony);
  PanelPokazu->setVisible(wlaczony);
  for (QWidget* w : {static_cast<QWidget*>(Cos1), static_cast<QWidget*>(Cos2)})
    w->setVisible(!wlaczony && jest && n > 2);
  RozmiaryWykresu();
  if (wlaczony) {
    normalnieZmaksymalizowane = isMaximized();
    showFullScreen();
  } else if (normalnieZmaksymalizowane) {
    showMaximized();
  } else {
    showNormal();
  }
  if (jest) UstawPozycje(pozycja);  // the panel's numbers with as many digits as the view has
  Wykres->replot();
}

void OknoMapy::NastepnaZmiana() {
  if (!jest || pozycja >= zapis.Rozmiar()) return;
  // Evaluation pozycja is the next one; the first of those from it that
  // led to a new base, a shorter step, an accepted point or the end.
  std::size_t i = pozycja;
  while (i + 1 < zapis.Rozmiar() && zapis[i].zdarzenie == Zdarzenie::Brak) ++i;
  UstawPozycje(i + 1);
}

void OknoMapy::BdrogaClick() {
  if (!jest) return;
  double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
  for (const Seria* s : {&start, &droga, &wynik})
    for (std::size_t k = 0; k < s->x.size(); ++k)
      if (std::isfinite(s->x[k]) && std::isfinite(s->y[k])) {
        x0 = std::min(x0, s->x[k]);
        x1 = std::max(x1, s->x[k]);
        y0 = std::min(y0, s->y[k]);
        y1 = std::max(y1, s->y[k]);
      }
  if (!(x0 <= x1 && y0 <= y1)) return;
  // A margin of a tenth each way; a path that stays on a line (or a point)
  // gets a width of its own, a tenth of its distance from 0, at least 1e-3.
  auto zakres = [](double a, double b) {
    double d = b - a;
    if (!(d > 0)) d = std::max(1e-3, 0.2 * std::max(std::abs(a), std::abs(b)));
    return QCPRange(a - 0.1 * d, b + 0.1 * d);
  };
  kotwica = false;
  wTrakcieZmianyZakresu = true;
  Wykres->xAxis->setRange(zakres(x0, x1));
  Wykres->yAxis->setRange(zakres(y0, y1));
  wTrakcieZmianyZakresu = false;
  RysujMape();
  RysujPunkty(true);
  Wykres->replot();
}

void OknoMapy::Odswiez() {
  PorzucPowtorke();
  if (isVisible())
    ZacznijPowtorke();
  else
    doPowtorzenia = true;
}

void OknoMapy::showEvent(QShowEvent* zdarzenie) {
  QWidget::showEvent(zdarzenie);
  if (doPowtorzenia) ZacznijPowtorke();
}

void OknoMapy::hideEvent(QHideEvent* zdarzenie) {
  QWidget::hideEvent(zdarzenie);
  // Closed (not minimized) while the record is being made: it is made
  // anew when the window is shown again.
  if (!zdarzenie->spontaneous() && powtorka != nullptr) {
    PorzucPowtorke();
    doPowtorzenia = true;
  }
}

void OknoMapy::PorzucPowtorke() {
  if (powtorka == nullptr) return;
  ++numerPowtorki;  // its end, if already on its way, finds nothing to show
  powtorka.reset();
  postepPowtorki->stop();
  Wpowtorka->hide();
}

void OknoMapy::ZacznijPowtorke() {
  PorzucPowtorke();
  doPowtorzenia = false;
  const OpisSzukania& opis = Form1->opisSzukania;
  if (!opis.wazny || opis.n < 1 || Form1->przebiegSzukania.Pusty()) {
    Wyczysc(QString());
    return;
  }
  // The program is closing after a stopped run: nothing to replay for it.
  if (Form1->CzekaNaZamkniecie()) {
    doPowtorzenia = true;
    return;
  }
  odtwarzanie->stop();
  jest = false;
  n = opis.n;
  tabela.assign(static_cast<std::size_t>(n), 0.0);
  const QByteArray tekst = Form1->funkcjaPrzebiegu.toUtf8();
  KompilujFunkcje(parser, n, tabela.data(),
                  std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size())));
  if (parser.komunikatBledu != nullptr) {
    Wyczysc(QStringLiteral("Funkcji ostatniego szukania nie da się skompilować: %1")
                .arg(QString::fromUtf8(parser.komunikatBledu)));
    return;
  }
  funkcjaZapisu = Form1->funkcjaPrzebiegu;
  powtorka = std::make_unique<PowtorkaSzukania>(opis, std::string(tekst.constData(), tekst.size()),
                                                Form1->przebiegSzukania);
  if (PowtorkaSzukania::Krotka(opis, static_cast<std::size_t>(tekst.size()))) {
    powtorka->Wykonaj();
    KoniecPowtorki();
    return;
  }
  // A long one on its own thread; its end comes back here through the
  // event loop, if it is still the replay awaited. The record shown until
  // now goes with it, to be used again or let go there.
  powtorka->Zwolnij(std::move(zapis));
  const std::uint64_t doZapisu = powtorka->Najwiecej();
  Wyczysc(doZapisu < opis.obliczenia
              ? QStringLiteral("Szukanie jest powtarzane, aby zapisać każde obliczenie (pierwsze "
                               "%1 z %2); mapa pokaże je, gdy powtórka się skończy.")
                    .arg(doZapisu)
                    .arg(opis.obliczenia)
              : QStringLiteral("Szukanie jest powtarzane, aby zapisać każde obliczenie (%1); "
                               "mapa pokaże je, gdy powtórka się skończy.")
                    .arg(opis.obliczenia));
  const std::uint64_t nr = ++numerPowtorki;
  Ppowtorka->setRange(0, static_cast<int>(doZapisu));
  Ppowtorka->setValue(0);
  Bprzerwij->setEnabled(true);
  powtorka->Uruchom([this, nr] {
    QMetaObject::invokeMethod(
        this,
        [this, nr] {
          if (nr == numerPowtorki && powtorka != nullptr) KoniecPowtorki();
        },
        Qt::QueuedConnection);
  });
  postepPowtorki->start();
}

void OknoMapy::KoniecPowtorki() {
  std::unique_ptr<PowtorkaSzukania> p = std::move(powtorka);
  postepPowtorki->stop();
  Wpowtorka->hide();
  const bool brakPamieci = p->BrakPamieci();
  const std::string blad = p->Blad();
  zapis = p->Wynik();
  p.reset();
  if (!blad.empty()) {
    Wyczysc(QStringLiteral("Funkcji ostatniego szukania nie da się skompilować: %1")
                .arg(QString::fromStdString(blad)));
    return;
  }
  if (brakPamieci) {
    Wyczysc(QStringLiteral("Za mało pamięci, aby zapisać szukanie do mapy."));
    return;
  }
  try {
    PokazZapis();
  } catch (const std::bad_alloc&) {
    Wyczysc(QStringLiteral("Za mało pamięci, aby zapisać szukanie do mapy."));
  }
}

void OknoMapy::PokazZapis() {
  const OpisSzukania& opis = zapis.Opis();
  if (!zapis.Niezgodnosc().empty()) {
    Wyczysc(QStringLiteral("Powtórzone szukanie nie zgadza się z tym, które przeprowadził "
                           "program (%1), więc mapa go nie pokazuje.")
                .arg(QString::fromStdString(zapis.Niezgodnosc())));
    return;
  }
  jest = true;

  // A long function in full would take half the window from the map: the
  // line shows its beginning, the tooltip all of it.
  const QString& funkcja = funkcjaZapisu;
  // (Half as much as elsewhere: the heading has only the map's width.)
  const QString funkcjaKrotko = SkrotFunkcji(funkcja, 60);
  QString opisTekst = (opis.nelderMead    ? QStringLiteral("Metoda Neldera-Meada")
                       : opis.nlopt >= 0  ? QString::fromUtf8(metodynlopt::NazwaMetody(
                                                static_cast<metodynlopt::Algorytm>(opis.nlopt)))
                       : opis.hookeJeeves ? QStringLiteral("Metoda Hooke’a-Jeevesa")
                                          : QStringLiteral("Metoda Gaussa-Seidla")) +
                      QStringLiteral(", f = ") + funkcjaKrotko + QStringLiteral(", start ") +
                      QString::fromStdString(TekstPunktu(opis.start.data(), n)) +
                      QStringLiteral(": %1 obliczeń wartości funkcji.").arg(opis.obliczenia);
  if (zapis.Uciety())
    opisTekst += QStringLiteral(" Pokazano tylko pierwsze %1 obliczeń (%2).")
                     .arg(zapis.Rozmiar())
                     .arg(zapis.Przerwany() ? QStringLiteral("powtarzanie przerwano")
                                            : QStringLiteral("granica zapisu"));
  Lopis->setText(opisTekst);
  Lopis->setToolTip(funkcjaKrotko.size() < funkcja.size() ? QStringLiteral("f = ") + funkcja
                                                          : QString());
  droga.krzywa->setName(opis.nlopt >= 0 || opis.nelderMead
                            ? QStringLiteral("droga: nowe najlepsze punkty")
                        : opis.hookeJeeves ? QStringLiteral("droga: kolejne bazy")
                                           : QStringLiteral("droga: przyjęte punkty"));
  if (opis.hookeJeeves)
    wzorcowe.krzywa->addToLegend();
  else
    wzorcowe.krzywa->removeFromLegend();
  // A method that chooses its points itself neither accepts nor refuses
  // trials as the two of the program do.
  const bool wybiera = opis.nlopt >= 0 || opis.nelderMead;
  odrzucone.krzywa->setName(wybiera ? QStringLiteral("punkty wybrane przez metodę")
                                    : QStringLiteral("próby odrzucone"));
  przyjete.krzywa->setName(wybiera ? QStringLiteral("punkty lepsze od wszystkich dotąd")
                                   : QStringLiteral("próby przyjęte"));
  sympleks->WLegendzie(opis.nelderMead, n);

  os1 = 0;
  os2 = n >= 2 ? 1 : 0;
  Cos1->clear();
  Cos2->clear();
  for (int i = 1; i <= n; ++i) {
    Cos1->addItem(QStringLiteral("x%1").arg(i));
    Cos2->addItem(QStringLiteral("x%1").arg(i));
  }
  Cos1->setCurrentIndex(os1);
  Cos2->setCurrentIndex(os2);
  for (QWidget* w : {static_cast<QWidget*>(Lwspolrzedne), static_cast<QWidget*>(Cos1),
                     static_cast<QWidget*>(Cos2)})
    w->setVisible(n > 2 && (w == Lwspolrzedne || !trybPokazu));
  Wykres->xAxis->setLabel(QStringLiteral("x%1").arg(os1 + 1));
  Wykres->yAxis->setLabel(n == 1 ? QStringLiteral("f(x1)") : QStringLiteral("x%1").arg(os2 + 1));
  if (n == 1) {
    if (gora->hasElement(0, 1)) gora->take(skala);
    gora->simplify();
    skala->setVisible(false);
  } else if (!gora->hasElement(0, 1)) {
    gora->addElement(0, 1, skala);
    skala->setVisible(true);
  }

  // f stalled: by more than an ulp it last fell before a tenth of the
  // evaluations had been made.
  const std::uint64_t postoj = TForm1::PostojFunkcji(Form1->przebiegSzukania, opis.obliczenia);
  napisPostoju->setVisible(postoj > 0);
  napisPostoju->setText(QStringLiteral("f nie maleje od obliczenia %1").arg(postoj));
  pozycja = 0;
  przekroj.clear();
  kotwica = false;
  funkcjaTestowa = nullptr;
  for (const FunkcjaTestowa& f : FunkcjeTestowe())
    if (f.n == n && funkcjaZapisu == QString::fromUtf8(f.wzor)) funkcjaTestowa = &f;
  fMinimum = HUGE_VAL;
  if (funkcjaTestowa != nullptr) {
    for (const MinimumZnane& m : funkcjaTestowa->minima) fMinimum = std::min(fMinimum, m.wartosc);
  } else {
    // The record may hold only the beginning; the course has the whole run.
    for (std::size_t i = 0; i < zapis.Rozmiar(); ++i)
      if (std::isfinite(zapis[i].f)) fMinimum = std::min(fMinimum, zapis[i].f);
    const ZapisPrzebiegu& przebieg = Form1->przebiegSzukania;
    for (std::size_t i = 0; i < przebieg.Wiersze(); ++i)
      if (std::isfinite(przebieg.F(i))) fMinimum = std::min(fMinimum, przebieg.F(i));
  }
  Pasek->Ustaw(Form1->przebiegSzukania, fMinimum);
  ZbudujSerie();
  wTrakcieZmianyZakresu = true;
  ZakresyZOpcji();
  wTrakcieZmianyZakresu = false;
  Suwak->blockSignals(true);
  Suwak->setRange(0, static_cast<int>(zapis.Rozmiar()));
  Suwak->setValue(0);
  Suwak->blockSignals(false);
  UstawPozycje(0);
  RysujMape();
  RysujPorownanie();
  Wykres->replot();
  OddajPamiec();  // what the record before and the growth of the new one left free
}

void OknoMapy::RysujPorownanie() {
  for (QCPCurve* c : porownanie) Wykres->removePlottable(c);
  porownanie.clear();
  const OknoPorownania* p = Form1->oknoPorownania;
  if (jest && p != nullptr) {
    const std::vector<OknoPorownania::Wiersz>& wiersze = p->Wiersze();
    for (std::size_t k = 0; k < wiersze.size(); ++k) {
      const OknoPorownania::Wiersz& w = wiersze[k];
      // Only a run on the function of the map, over as many variables.
      if (w.funkcja != Form1->funkcjaPrzebiegu || w.przebieg == nullptr ||
          w.punkt.size() != static_cast<std::size_t>(n) || !p->Pokazany(k))
        continue;
      auto* c = new QCPCurve(Wykres->xAxis, Wykres->yAxis);
      QPen pioro(OknoPorownania::Kolor(k), 2, Qt::DashLine);
      c->setPen(pioro);
      c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
      c->setName(QStringLiteral("porównanie %1: %2")
                     .arg(k + 1)
                     .arg(OknoPorownania::NazwaMetody(w.metoda)));
      for (std::size_t i = 0; i < w.przebieg->Wiersze(); ++i) {
        const double* x = w.przebieg->X(i);
        c->addData(static_cast<double>(i), x[os1], n == 1 ? w.przebieg->F(i) : x[os2]);
      }
      porownanie.push_back(c);
    }
  }
  Wykres->replot();
}

void OknoMapy::Wspolrzedne(std::size_t i, double& x, double& y) const {
  if (n == 1) {
    x = zapis.X(i)[0];
    y = zapis[i].f;
  } else {
    x = zapis.X(i)[os1];
    y = zapis.X(i)[os2];
  }
}

void OknoMapy::ZbudujSerie() {
  for (Seria* s : {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik, &biezacy}) {
    s->indeksy.clear();
    s->x.clear();
    s->y.clear();
    s->pokazane = static_cast<std::size_t>(-1);
  }
  auto dodaj = [](Seria& s, std::size_t indeks, double x, double y) {
    s.indeksy.push_back(indeks);
    s.x.push_back(x);
    s.y.push_back(y);
  };
  using szukanie::Obliczenie;
  for (std::size_t i = 0; i < zapis.Rozmiar(); ++i) {
    const KrokSzukania& k = zapis[i];
    double x, y;
    Wspolrzedne(i, x, y);
    switch (k.rodzaj) {
      case Obliczenie::WPrzodGorsza:
      case Obliczenie::WsteczGorsza:
        dodaj(odrzucone, i, x, y);
        break;
      case Obliczenie::WPrzodLepsza:
      case Obliczenie::WsteczLepsza:
        dodaj(przyjete, i, x, y);
        break;
      case Obliczenie::Poczatek:
        if (i > 0 && zapis.HookeJeeves() && zapis[i - 1].zdarzenie == Zdarzenie::NowaBaza)
          dodaj(wzorcowe, i, x, y);
        break;
      default:
        break;
    }
    switch (k.zdarzenie) {
      case Zdarzenie::Start:
        dodaj(start, i, x, y);
        dodaj(droga, i, x, y);
        break;
      case Zdarzenie::NowaBaza:  // the point of the end test before
        Wspolrzedne(i - 1, x, y);
        dodaj(droga, i, x, y);
        break;
      case Zdarzenie::Ruch:
        dodaj(droga, i, x, y);
        break;
      default:
        break;
    }
  }
  const OpisSzukania& opis = zapis.Opis();
  if (!zapis.Uciety() && zapis.Rozmiar() > 0 &&
      opis.koniec != szukanie::Koniec::ZmienPunktStartowy && opis.wynik.size() == std::size_t(n)) {
    const double* w = opis.wynik.data();
    if (n == 1) {
      // The value at the result is that of the last base point.
      dodaj(wynik, zapis.Rozmiar() - 1, w[0], droga.y.empty() ? kNaN : droga.y.back());
    } else {
      dodaj(wynik, zapis.Rozmiar() - 1, w[os1], w[os2]);
    }
  }
  RysujZnaneMinima();
}

// ---------------------------------------------------------------------------
// Steps

void OknoMapy::UstawPozycje(std::size_t p) {
  if (!jest) return;
  pozycja = std::min(p, zapis.Rozmiar());
  if (Suwak->value() != static_cast<int>(pozycja)) {
    Suwak->blockSignals(true);
    Suwak->setValue(static_cast<int>(pozycja));
    Suwak->blockSignals(false);
  }
  Lpozycja->setText(QStringLiteral("%1 / %2").arg(pozycja).arg(zapis.Rozmiar()));
  Panel->setText(TekstPanelu());
  if (trybPokazu) PanelPokazu->setText(Panel->text());
  Pasek->UstawKrok(pozycja);
  UstawPrzyciski();
  // A slice through the current point follows it.
  bool nowyPrzekroj = false;
  if (n > 2) {
    const double* p0 = PunktBiezacy();
    if (przekroj.size() != std::size_t(n)) {
      nowyPrzekroj = true;
    } else {
      for (int i = 0; i < n && !nowyPrzekroj; ++i)
        if (i != os1 && i != os2 && std::memcmp(&przekroj[std::size_t(i)], &p0[i], sizeof(double)))
          nowyPrzekroj = true;
    }
  }
  if (nowyPrzekroj) {
    RysujMape();
    RysujPunkty(false);
    Wykres->replot();
  } else {
    RysujPunkty(false);
    Wykres->layer(QStringLiteral("punkty"))->replot();
  }
}

QString OknoMapy::TekstPanelu() const {
  if (!jest) return QString();
  if (pozycja == 0)
    return QStringLiteral(
               "Szukanie zapisane obliczenie po obliczeniu: %1. Naciśnij „Krok” (strzałka w "
               "prawo), aby zobaczyć pierwsze, „Etap”, aby przejść do końca ruchu, albo "
               "„Odtwarzaj” (spacja).")
        .arg(zapis.Rozmiar());
  OpcjeOpisu opcje;
  opcje.cyfry = trybPokazu ? 5 : 15;
  opcje.bladObliczenia = [this](std::size_t i) { return BladObliczenia(i); };
  QString t = QString::fromStdString(OpisKroku(zapis, pozycja - 1, opcje));
  if (pozycja == zapis.Rozmiar() && zapis.Uciety())
    t += zapis.Przerwany()
             ? QStringLiteral(" Dalszych obliczeń nie zapisano (powtarzanie przerwano).")
             : QStringLiteral(" Dalszych obliczeń nie zapisano (granica zapisu: %1).")
                   .arg(zapis.Rozmiar());
  return t;
}

std::string OknoMapy::BladObliczenia(std::size_t i) const {
  std::copy_n(zapis.X(i), n, tabela.data());
  parser.WartoscWyrazenia();
  return parser.komunikatBledu != nullptr ? std::string(parser.komunikatBledu) : std::string();
}

void OknoMapy::UstawPrzyciski() {
  const bool poczatek = !jest || pozycja == 0;
  const bool koniec = !jest || pozycja >= zapis.Rozmiar();
  Bpoczatek->setEnabled(!poczatek);
  Bwstecz->setEnabled(!poczatek);
  Bkrok->setEnabled(!koniec);
  Betap->setEnabled(!koniec);
  Bkoniec->setEnabled(!koniec);
  Bodtwarzaj->setEnabled(jest);
  Suwak->setEnabled(jest);
  Bzapisz->setEnabled(jest);
  Bzakresy->setEnabled(jest);
  Bstart->setEnabled(jest);
  Bdroga->setEnabled(jest);
}

void OknoMapy::BkrokClick() {
  if (jest && pozycja < zapis.Rozmiar()) UstawPozycje(pozycja + 1);
}

void OknoMapy::BetapClick() {
  if (jest && pozycja < zapis.Rozmiar()) UstawPozycje(zapis.KoniecEtapu(pozycja) + 1);
}

void OknoMapy::BwsteczClick() {
  if (jest && pozycja > 0) UstawPozycje(pozycja - 1);
}

void OknoMapy::BpoczatekClick() { UstawPozycje(0); }

void OknoMapy::BkoniecClick() {
  if (jest) UstawPozycje(zapis.Rozmiar());
}

void OknoMapy::BodtwarzajClick() {
  if (!jest) return;
  if (odtwarzanie->isActive()) {
    odtwarzanie->stop();
    Bodtwarzaj->setText(QStringLiteral("Odtwarzaj"));
    return;
  }
  if (pozycja >= zapis.Rozmiar()) UstawPozycje(0);
  const int szybkosc = Cszybkosc->currentData().toInt();
  odtwarzanie->setInterval(std::max(40, 1000 / std::max(1, szybkosc)));
  odtwarzanie->start();
  Bodtwarzaj->setText(QStringLiteral("Zatrzymaj"));
}

void OknoMapy::KrokOdtwarzania() {
  const int szybkosc = Cszybkosc->currentData().toInt();
  const std::size_t naTakt =
      std::max<std::size_t>(1, static_cast<std::size_t>(szybkosc) * odtwarzanie->interval() / 1000);
  UstawPozycje(pozycja + naTakt);
  if (pozycja >= zapis.Rozmiar()) {
    odtwarzanie->stop();
    Bodtwarzaj->setText(QStringLiteral("Odtwarzaj"));
  }
}

// ---------------------------------------------------------------------------
// Drawing

long long OknoMapy::Komorka(double x, double y) const {
  const double u = (x - kx0) / (kx1 - kx0) * kKomorki;
  const double v = (y - ky0) / (ky1 - ky0) * kKomorki;
  if (!(u >= 0 && u < kKomorki && v >= 0 && v < kKomorki)) return -1;
  return static_cast<long long>(v) * kKomorki + static_cast<long long>(u);
}

void OknoMapy::Dorysuj(Seria& s, std::size_t ile, bool odNowa) {
  QCPCurveDataContainer& dane = *s.krzywa->data();
  auto bit = [&s](long long c) -> std::uint64_t& { return s.zajete[std::size_t(c) / 64]; };
  if (odNowa || s.pokazane == static_cast<std::size_t>(-1)) {
    s.narysowane.clear();
    s.zajete.assign(std::size_t(kKomorki) * kKomorki / 64, 0);
    dane.clear();
    s.pokazane = 0;
  }
  if (ile < s.pokazane) {
    // Back: the points drawn past the step go, and their cells are free again
    // (a later point of the same cell was not drawn).
    while (!s.narysowane.empty() && s.narysowane.back() >= ile) {
      const std::size_t k = s.narysowane.back();
      const long long c = Komorka(s.x[k], s.y[k]);
      if (!s.droga && c >= 0) bit(c) &= ~(std::uint64_t{1} << (c % 64));
      s.narysowane.pop_back();
    }
    dane.removeAfter(static_cast<double>(s.narysowane.size()) - 0.5);
  } else {
    QVector<QCPCurveData> nowe;
    for (std::size_t k = s.pokazane; k < ile; ++k) {
      const long long c = Komorka(s.x[k], s.y[k]);
      if (s.droga) {
        if (c >= 0 && !s.narysowane.empty()) {
          const std::size_t p = s.narysowane.back();
          if (Komorka(s.x[p], s.y[p]) == c) continue;
        }
      } else {
        if (c < 0) continue;  // outside the visible ranges
        std::uint64_t& b = bit(c);
        const std::uint64_t m = std::uint64_t{1} << (c % 64);
        if (b & m) continue;
        b |= m;
      }
      nowe.append(QCPCurveData(static_cast<double>(s.narysowane.size()), s.x[k], s.y[k]));
      s.narysowane.push_back(k);
    }
    if (!nowe.isEmpty()) dane.add(nowe, true);
  }
  s.pokazane = ile;
}

void OknoMapy::RysujPunkty(bool wszystko) {
  const QCPRange zx = Wykres->xAxis->range(), zy = Wykres->yAxis->range();
  if (zx.lower != kx0 || zx.upper != kx1 || zy.lower != ky0 || zy.upper != ky1) {
    kx0 = zx.lower;
    kx1 = zx.upper;
    ky0 = zy.lower;
    ky1 = zy.upper;
    wszystko = true;
  }
  for (Seria* s : {&odrzucone, &przyjete, &wzorcowe, &droga, &start, &wynik}) {
    const std::size_t ile = static_cast<std::size_t>(
        std::lower_bound(s->indeksy.begin(), s->indeksy.end(), pozycja) - s->indeksy.begin());
    if (ile == s->pokazane && !wszystko) continue;
    Dorysuj(*s, ile, wszystko);
  }
  biezacy.krzywa->data()->clear();
  if (pozycja > 0) {
    double x, y;
    Wspolrzedne(pozycja - 1, x, y);
    biezacy.krzywa->addData(0, x, y);
  }
  sympleks->Rysuj(zapis, pozycja, os1, os2);
}

const double* OknoMapy::PunktBiezacy() const { return zapis.X(pozycja > 0 ? pozycja - 1 : 0); }

double OknoMapy::WartoscW(const double* x) {
  std::copy_n(x, n, tabela.data());
  const double v = parser.WartoscWyrazenia();
  return parser.komunikatBledu == nullptr && std::isfinite(v) ? v : kNaN;
}

void OknoMapy::ZakresyZOpcji() {
  QCPRange x(-5, 5), y(-5, 5);
  const bool jestX = ZakresZPol(Form2->Edit1, Form2->Edit2, x);
  const bool jestY = ZakresZPol(Form2->Edit3, Form2->Edit4, y);
  if (!jestX) x = QCPRange(-5, 5);
  if (!jestY) y = QCPRange(-5, 5);
  Wykres->xAxis->setRange(x);
  if (n == 1) {
    // The second axis is the function's value: as far as the curve goes
    // over the first.
    RysujMape();
    bool znaleziono = false;
    const QCPRange f = krzywa->getValueRange(znaleziono);
    if (znaleziono && f.size() > 0)
      Wykres->yAxis->setRange(f.lower - 0.05 * f.size(), f.upper + 0.05 * f.size());
    else
      Wykres->yAxis->setRange(y);
  } else {
    Wykres->yAxis->setRange(y);
  }
}

void OknoMapy::BzakresyClick() {
  if (!jest) return;
  kotwica = false;
  wTrakcieZmianyZakresu = true;
  ZakresyZOpcji();
  wTrakcieZmianyZakresu = false;
  RysujMape();
  Wykres->replot();
}

void OknoMapy::ZmianaZakresu() {
  if (jest && !wTrakcieZmianyZakresu) przerysowanie->start();
}

void OknoMapy::ZmianaOsi(bool pozioma) {
  if (!jest || n < 3) return;
  int a = Cos1->currentIndex(), b = Cos2->currentIndex();
  if (a == b) {
    // The other axis takes the coordinate this one had.
    if (pozioma)
      b = os1;
    else
      a = os2;
    Cos1->setCurrentIndex(a);
    Cos2->setCurrentIndex(b);
  }
  os1 = a;
  os2 = b;
  Wykres->xAxis->setLabel(QStringLiteral("x%1").arg(os1 + 1));
  Wykres->yAxis->setLabel(QStringLiteral("x%1").arg(os2 + 1));
  ZbudujSerie();
  przekroj.clear();
  RysujMape();
  RysujPunkty(true);
  RysujPorownanie();
}

void OknoMapy::RysujMape() {
  if (!jest) return;
  const QCPRange zx = Wykres->xAxis->range();
  if (n == 1) {
    QVector<double> x(kPunktyKrzywej), y(kPunktyKrzywej);
    for (int i = 0; i < kPunktyKrzywej; ++i) {
      x[i] = zx.lower + zx.size() * i / (kPunktyKrzywej - 1);
      y[i] = WartoscW(&x[i]);
    }
    krzywa->setData(x, y, true);
    return;
  }
  const QCPRange zy = Wykres->yAxis->range();
  przekroj.assign(PunktBiezacy(), PunktBiezacy() + n);
  std::vector<double> punkt = przekroj;
  siatka.nx = siatka.ny = kPunktySiatki;
  siatka.x0 = zx.lower;
  siatka.x1 = zx.upper;
  siatka.y0 = zy.lower;
  siatka.y1 = zy.upper;
  siatka.v.assign(std::size_t(kPunktySiatki) * kPunktySiatki, kNaN);
  for (int k = 0; k < kPunktySiatki; ++k) {
    punkt[std::size_t(os2)] = siatka.Y(k);
    for (int i = 0; i < kPunktySiatki; ++i) {
      punkt[std::size_t(os1)] = siatka.X(i);
      siatka.v[std::size_t(k) * kPunktySiatki + i] = WartoscW(punkt.data());
    }
  }
  bool log = false;
  poziomy = PoziomyPoziomic(siatka.v, kPoziomice, log);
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
  double dolna = 0.0;
  if (log) {
    std::vector<double> nad;
    nad.reserve(siatka.v.size());
    for (double v : siatka.v)
      if (std::isfinite(v) && v - odniesienie > 0) nad.push_back(v - odniesienie);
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
  dane->setRange(zx, zy);
  for (int k = 0; k < kPunktySiatki; ++k)
    for (int i = 0; i < kPunktySiatki; ++i) {
      const double v = siatka.W(i, k);
      dane->setCell(i, k, log && v == v ? std::max(v - odniesienie, dolna) : v);
    }
  if (log) {
    skala->setDataScaleType(QCPAxis::stLogarithmic);
    skala->axis()->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    skala->setDataRange(QCPRange(dolna, fmax - odniesienie));
    // Two lines: in one, the label was longer than a short colour scale (a
    // small window, a large screen scale) and lost its beginning.
    skala->axis()->setLabel(QStringLiteral("f − f_min\n(f_min = %1)")
                                .arg(QString::fromStdString(TekstZLiczby(odniesienie, 6))));
  } else {
    skala->setDataScaleType(QCPAxis::stLinear);
    skala->axis()->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    if (fmax > fmin)
      skala->setDataRange(QCPRange(fmin, fmax));
    else if (fmin == fmin && std::isfinite(fmin))
      skala->setDataRange(QCPRange(fmin - 1, fmin + 1));
    skala->axis()->setLabel(QStringLiteral("f"));
  }

  // The contour lines, one curve per level, their segments apart.
  while (poziomice.size() < poziomy.size()) {
    auto* c = new QCPCurve(Wykres->xAxis, Wykres->yAxis);
    c->setPen(QPen(QColor(60, 60, 60, 170), 1.0));
    c->removeFromLegend();
    c->setSelectable(QCP::stNone);
    poziomice.push_back(c);
  }
  for (std::size_t p = 0; p < poziomice.size(); ++p) {
    QVector<QCPCurveData> d;
    if (p < poziomy.size()) {
      const std::vector<PunktPoziomicy> odcinki = Poziomica(siatka, poziomy[p]);
      d.reserve(static_cast<qsizetype>(odcinki.size() / 2 * 3));
      for (std::size_t s = 0; s + 1 < odcinki.size(); s += 2) {
        const double t = static_cast<double>(d.size());
        d.append(QCPCurveData(t, odcinki[s].x, odcinki[s].y));
        d.append(QCPCurveData(t + 1, odcinki[s + 1].x, odcinki[s + 1].y));
        d.append(QCPCurveData(t + 2, kNaN, kNaN));
      }
    }
    poziomice[p]->data()->set(d, true);
  }
  if (n > 2) {
    QStringList inne;
    for (int i = 0; i < n && inne.size() < 6; ++i)
      if (i != os1 && i != os2)
        inne << QStringLiteral("x%1 = %2").arg(i + 1).arg(QTekstZLiczby(przekroj[std::size_t(i)]));
    Lwspolrzedne->setText(
        QStringLiteral("Przekrój przez punkt bieżącego kroku (%1%2)")
            .arg(inne.join(QStringLiteral(", ")), n - 2 > 6 ? QStringLiteral(", …") : QString()));
    Lwspolrzedne->setToolTip(Lwspolrzedne->text());
  }
}

// ---------------------------------------------------------------------------
// The start point by a click, the picture

void OknoMapy::Klikniecie(QMouseEvent* zdarzenie) {
  if (!jest || !Bstart->isChecked() || zdarzenie->button() != Qt::LeftButton) return;
  TForm1* okno = Form1;
  const bool edytowalne = okno->Edynx != nullptr && okno->ilzm == n &&
                          !(okno->metoda != nullptr && okno->metoda->Szuka()) &&
                          okno->Edynx[0]->isEnabled();
  if (!edytowalne) {
    Panel->setText(QStringLiteral(
        "Pól punktu startowego nie można teraz zmienić: w głównym oknie jest inne zadanie "
        "(inna ilość zmiennych) albo trwa szukanie."));
    return;
  }
  const QPointF p = zdarzenie->position();
  const double x = Wykres->xAxis->pixelToCoord(p.x());
  const double y = Wykres->yAxis->pixelToCoord(p.y());
  const double px = std::abs(Wykres->xAxis->pixelToCoord(p.x() + 1) - x);
  const double py = std::abs(Wykres->yAxis->pixelToCoord(p.y() + 1) - y);
  if (n == 1) {
    okno->Edynx[0]->setText(TekstKlikniecia(x, px));
  } else {
    // The other coordinates of the clicked point are those of the slice.
    for (int i = 0; i < n && n > 2; ++i)
      if (i != os1 && i != os2 && std::size_t(i) < przekroj.size())
        okno->Edynx[i]->setText(QTekstZLiczby(przekroj[std::size_t(i)]));
    okno->Edynx[os1]->setText(TekstKlikniecia(x, px));
    okno->Edynx[os2]->setText(TekstKlikniecia(y, py));
  }
  QStringList pola;
  for (int i = 0; i < std::min(n, 6); ++i)
    pola << QStringLiteral("x%1 = %2").arg(i + 1).arg(okno->Edynx[i]->text());
  Panel->setText(
      QStringLiteral("Nowy punkt startowy w głównym oknie: %1%2. „Wylicz "
                     "minimum” zacznie szukanie od niego.")
          .arg(pola.join(QStringLiteral(", ")), n > 6 ? QStringLiteral(", …") : QString()));
}

bool OknoMapy::ZapiszObraz(const QString& nazwa) {
  return ZapiszObrazMapy(*Wykres, nazwa, Eszerokosc->value(), Ewysokosc->value(),
                         TytulObrazuMapy(zapis, Form1->funkcjaPrzebiegu, pozycja,
                                         n > 2 ? Lwspolrzedne->text() : QString()),
                         this);
}

void OknoMapy::BzapiszClick() {
  if (!jest) return;
  QString nazwa =
      WybierzPlikDoZapisu(this, QStringLiteral("Zapisz mapę szukania"), QStringLiteral("mapa.png"),
                          QStringLiteral("Obraz PNG (*.png);;Dokument PDF (*.pdf)"));
  if (nazwa.isEmpty()) return;
  if (!nazwa.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
      !nazwa.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    nazwa += QStringLiteral(".png");
  ZapiszObraz(nazwa);
}
