// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mapa szukania": the builders of its parts, each of its own.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "app/KotwicaMapy.h"
#include "app/LegendaMapy.h"
#include "app/MapaBasenow.h"
#include "app/MapaFunkcji.h"
#include "app/OknoMapy.h"
#include "app/PasekMapy.h"
#include "app/PostepPowtorki.h"
#include "app/PunktyMapy.h"
#include "app/Qcp.h"
#include "app/RysunekSympleksu.h"
#include "app/RysunekWzorca.h"

namespace {

const QString kWarstwaPunktow = QStringLiteral("punkty");

}  // namespace

// ---------------------------------------------------------------------------
// The window's parts

void OknoMapy::ZbudujWykres() {
  Wykres = new QCustomPlot(this);
  UstawLiczbyOsi(Wykres);
  Wykres->setObjectName(QStringLiteral("Wykres"));
  Wykres->setMinimumSize(240, 140);
  Wykres->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  Wykres->xAxis->setLabel(QStringLiteral("x1"));
  Wykres->yAxis->setLabel(QStringLiteral("x2"));
  // The points on a layer of their own, so that a step redraws them alone.
  Wykres->addLayer(kWarstwaPunktow, Wykres->layer(QStringLiteral("main")), QCustomPlot::limAbove);
  Wykres->layer(kWarstwaPunktow)->setMode(QCPLayer::lmBuffered);
  // The plot's elements, each made by its builder, in the order they are
  // drawn and listed in the legend.
  funkcja = std::make_unique<MapaFunkcji>(Wykres);
  punkty = std::make_unique<PunktyMapy>(Wykres, kWarstwaPunktow);
  legenda = new LegendaMapy(Wykres, font());
  legenda->ZbudujNapisPostoju();
  napisPostoju = legenda->NapisPostoju();
  sympleks = std::make_unique<RysunekSympleksu>(Wykres, kWarstwaPunktow);
  wzorzec = std::make_unique<RysunekWzorca>(Wykres, kWarstwaPunktow);
  auto osieMapy = [this] {
    return jest && n > 2 ? std::array<int, 2>{os1, os2} : std::array<int, 2>{-1, -1};
  };
  baseny = std::make_unique<MapaBasenow>(Wykres, osieMapy, [this] { return !Bstart->isChecked(); });
  kotwica = new KotwicaMapy(Wykres);
  // A layout whose legend is placed anew is followed by another at once:
  // only that one shows where the point under the cursor went (a picture
  // saved at another width left the window's legend in other rows for one
  // layout, and the ranges were moved for it).
  connect(Wykres, &QCustomPlot::afterLayout, this, [this] {
    if (!legenda->Uloz()) kotwica->Pilnuj();
  });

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
}

QPushButton* OknoMapy::Przycisk(const char* nazwa, const QString& tekst,
                                void (OknoMapy::*obsluga)()) {
  auto* b = new QPushButton(tekst, this);
  b->setObjectName(QLatin1String(nazwa));
  connect(b, &QPushButton::clicked, this, [this, obsluga] { (this->*obsluga)(); });
  return b;
}

void OknoMapy::ZbudujPrzyciskiKrokow() {
  Bpoczatek = Przycisk("Bpoczatek", QCoreApplication::translate("OknoMapy", "Od początku"),
                       &OknoMapy::BpoczatekClick);
  Bwstecz = Przycisk("Bwstecz", QCoreApplication::translate("OknoMapy", "Wstecz"),
                     &OknoMapy::BwsteczClick);
  Bkrok = Przycisk("Bkrok", QCoreApplication::translate("OknoMapy", "Krok"), &OknoMapy::BkrokClick);
  Betap = Przycisk("Betap", QCoreApplication::translate("OknoMapy", "Etap"), &OknoMapy::BetapClick);
  Bkoniec = Przycisk("Bkoniec", QCoreApplication::translate("OknoMapy", "Do końca"),
                     &OknoMapy::BkoniecClick);
  Bodtwarzaj = Przycisk("Bodtwarzaj", QCoreApplication::translate("OknoMapy", "Odtwarzaj"),
                        &OknoMapy::BodtwarzajClick);
  Bwstecz->setToolTip(
      QCoreApplication::translate("OknoMapy", "poprzednie obliczenie (strzałka w lewo)"));
  Bkrok->setToolTip(
      QCoreApplication::translate("OknoMapy", "następne obliczenie (strzałka w prawo)"));
  Betap->setToolTip(QCoreApplication::translate("OknoMapy", "do końca bieżącego ruchu"));
  Bodtwarzaj->setToolTip(
      QCoreApplication::translate("OknoMapy", "krok za krokiem, z wybraną szybkością (spacja)"));
  Cszybkosc = new QComboBox(this);
  Cszybkosc->setObjectName(QStringLiteral("Cszybkosc"));
  for (int s : {1, 2, 5, 10, 25, 100, 1000, 10000})
    Cszybkosc->addItem(QStringLiteral("%1/s").arg(s), s);
  Cszybkosc->setCurrentIndex(2);
  Cszybkosc->setToolTip(
      QCoreApplication::translate("OknoMapy", "obliczeń na sekundę przy odtwarzaniu"));
  for (QWidget* w :
       {static_cast<QWidget*>(Bpoczatek), static_cast<QWidget*>(Bwstecz),
        static_cast<QWidget*>(Bkrok), static_cast<QWidget*>(Betap), static_cast<QWidget*>(Bkoniec),
        static_cast<QWidget*>(Bodtwarzaj), static_cast<QWidget*>(Cszybkosc)})
    w->setFocusPolicy(Qt::NoFocus);
  Suwak = new QSlider(Qt::Horizontal, this);
  Suwak->setObjectName(QStringLiteral("Suwak"));
  Suwak->setFocusPolicy(Qt::NoFocus);
  connect(Suwak, &QSlider::valueChanged, this,
          [this](int v) { UstawPozycje(static_cast<std::size_t>(v)); });
  Lpozycja = new QLabel(this);
  Lpozycja->setObjectName(QStringLiteral("Lpozycja"));
  odtwarzanie = new QTimer(this);
  connect(odtwarzanie, &QTimer::timeout, this, [this] { KrokOdtwarzania(); });
}

void OknoMapy::ZbudujUstawienia() {
  Lwspolrzedne = new QLabel(QCoreApplication::translate("OknoMapy", "Przekrój:"), this);
  Cos1 = new QComboBox(this);
  Cos1->setObjectName(QStringLiteral("Cos1"));
  Cos2 = new QComboBox(this);
  Cos2->setObjectName(QStringLiteral("Cos2"));
  Cos1->setToolTip(QCoreApplication::translate("OknoMapy", "współrzędna na osi poziomej"));
  Cos2->setToolTip(QCoreApplication::translate("OknoMapy", "współrzędna na osi pionowej"));
  connect(Cos1, &QComboBox::activated, this, [this] { ZmianaOsi(true); });
  connect(Cos2, &QComboBox::activated, this, [this] { ZmianaOsi(false); });
  Bzakresy =
      Przycisk("Bzakresy", QCoreApplication::translate("OknoMapy", "Zakresy z opcji wykresu"),
               &OknoMapy::BzakresyClick);
  Bstart = new QPushButton(QCoreApplication::translate("OknoMapy", "Start kliknięciem"), this);
  Bstart->setObjectName(QStringLiteral("Bstart"));
  Bstart->setCheckable(true);
  Bstart->setToolTip(QCoreApplication::translate(
      "OknoMapy", "kliknięcie na mapie wpisuje punkt do pól punktu startowego"));
  connect(Bstart, &QPushButton::toggled, this, [this](bool wlaczony) {
    Wykres->setInteraction(QCP::iRangeDrag, !wlaczony);
    Wykres->setCursor(wlaczony ? Qt::CrossCursor : Qt::ArrowCursor);
  });
  Bdroga = Przycisk("Bdroga", QCoreApplication::translate("OknoMapy", "Dopasuj do drogi"),
                    &OknoMapy::BdrogaClick);
  Bdroga->setToolTip(
      QCoreApplication::translate("OknoMapy", "zakresy, w których mieści się cała droga szukania"));
  Bzapisz = Przycisk("Bzapisz", QCoreApplication::translate("OknoMapy", "Zapisz obraz…"),
                     &OknoMapy::BzapiszClick);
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
  Eszerokosc->setToolTip(QCoreApplication::translate("OknoMapy", "szerokość zapisanego obrazu"));
  Ewysokosc->setToolTip(QCoreApplication::translate("OknoMapy", "wysokość zapisanego obrazu"));
}

// On the left the heading, the map, the slider and the slice's axes; on the
// right, the window's whole height, a column of the step buttons, the panel
// and the view's settings. Only the panel's text scrolls: with ten
// variables and a long step text the whole column once scrolled, and on a
// small screen at a large scale the buttons below the panel went out of
// view and those beside the scroll bar were cut.
void OknoMapy::UlozOkno() {
  ZbudujLewa();
  auto* podzial = new QSplitter(Qt::Horizontal, this);
  podzial->addWidget(lewa);
  podzial->addWidget(ZbudujPrawa());
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 0);
  podzial->setChildrenCollapsible(false);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(podzial, 1);
}

void OknoMapy::ZbudujLewa() {
  Lopis = new QLabel(this);
  Lopis->setObjectName(QStringLiteral("Lopis"));
  Lopis->setWordWrap(true);
  Lopis->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
}

void OknoMapy::ZbudujPanel(QWidget* kolumna) {
  Panel = new QLabel(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setWordWrap(true);
  Panel->setTextFormat(Qt::PlainText);
  Panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Panel->setFrameShape(QFrame::StyledPanel);
  Panel->setMargin(4);
  przewijaniePanelu = new QScrollArea(kolumna);
  przewijaniePanelu->setObjectName(QStringLiteral("przewijaniePanelu"));
  przewijaniePanelu->setWidget(Panel);
  przewijaniePanelu->setWidgetResizable(true);
  przewijaniePanelu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przewijaniePanelu->setMinimumHeight(fontMetrics().height() * 3);
}

QWidget* OknoMapy::ZbudujPrawa() {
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
  ZbudujPanel(kolumna);
  ukladKolumny->addWidget(przewijaniePanelu, 1);
  for (QWidget* w : {static_cast<QWidget*>(Bzakresy), static_cast<QWidget*>(Bdroga),
                     static_cast<QWidget*>(Bstart), static_cast<QWidget*>(Bzapisz)})
    ukladKolumny->addWidget(w);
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
  return przewijanie;
}

void OknoMapy::ZbudujMenu() {
  pasekMenu = new QMenuBar(this);
  QMenu* widok = pasekMenu->addMenu(QCoreApplication::translate("OknoMapy", "&Widok"));
  Trybpokazu1 = widok->addAction(QCoreApplication::translate("OknoMapy", "Tryb pokazu"));
  Trybpokazu1->setObjectName(QStringLiteral("Trybpokazu1"));
  Trybpokazu1->setCheckable(true);
  Trybpokazu1->setShortcut(QKeySequence(Qt::Key_F11));
  connect(Trybpokazu1, &QAction::toggled, this, [this](bool w) { UstawTrybPokazu(w); });
  Pasekprzebiegu1 = widok->addAction(QCoreApplication::translate("OknoMapy", "Pasek przebiegu"));
  Pasekprzebiegu1->setObjectName(QStringLiteral("Pasekprzebiegu1"));
  Pasekprzebiegu1->setCheckable(true);
  // Shown where the screen leaves the map room enough above it: on 1024 x
  // 768 at a scale of 2 the map and the strip were each too low to read,
  // and on a projector of 1280 x 720 the strip took a third of the map.
  const QScreen* ekran = screen();
  Pasekprzebiegu1->setChecked(ekran == nullptr || ekran->availableGeometry().height() >= 800);
  Pasek->setVisible(Pasekprzebiegu1->isChecked());
  connect(Pasekprzebiegu1, &QAction::toggled, Pasek, &QWidget::setVisible);
  Nastepnazmiana1 =
      widok->addAction(QCoreApplication::translate("OknoMapy", "Następna zmiana bazy lub kroku"));
  Nastepnazmiana1->setObjectName(QStringLiteral("Nastepnazmiana1"));
  Nastepnazmiana1->setShortcut(QKeySequence(Qt::Key_Period));
  connect(Nastepnazmiana1, &QAction::triggered, this, [this] { NastepnaZmiana(); });
  // The window holds the actions too: their keys work with the menu bar
  // hidden in the show.
  addAction(Trybpokazu1);
  addAction(Nastepnazmiana1);
  static_cast<QBoxLayout*>(layout())->setMenuBar(pasekMenu);
}

void OknoMapy::ZbudujSkroty() {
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
}

void OknoMapy::ZbudujPostep() {
  postep = new PostepPowtorki(this);
  Wpowtorka = postep;
  Ppowtorka = postep->Pasek;
  Bprzerwij = postep->Bprzerwij;
  connect(postep, &PostepPowtorki::Przerwij, this, [this] {
    if (powtorka != nullptr) powtorka->Przerwij();
  });
  // Under the description line, above the map.
  static_cast<QBoxLayout*>(layout())->insertWidget(1, postep);
}
