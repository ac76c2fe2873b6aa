// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPorownania.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/CzekanieNaPrzebieg.h"
#include "app/DokumentJson.h"
#include "app/Etykieta.h"
#include "app/FunkcjeTestowe.h"
#include "app/Komunikat.h"
#include "app/OknoPomocy.h"
#include "app/PodzialkaLog.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/SzukanieWOknie.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "app/ZapisCsv.h"
#include "app/ZapisPliku.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "methods/PrzebiegWWatku.h"
#include "methods/TabelaMetod.h"

namespace {

// Rows of a run's course kept for the chart: enough for a smooth curve,
// little memory even for 99 variables.
constexpr std::size_t kWierszyKrzywej = 4000;

// The columns of the table: these, and one per parameter of the methods'
// rows (those of the main window's own fields after the method, the others
// at the end).
enum RodzajKolumny {
  // The values before kParametr are indices into kNaglowki, and the constructor walks from
  // Kobliczenia to Kkoniec by number, so the order here is also the order of the columns. A new
  // fixed column needs a heading at the same place and a case in DodajWierszTabeli.
  Knr,
  Kmetoda,
  Kobliczenia,
  Kiteracje,
  KtauKoncowe,
  Kf,
  Kpunkt,
  Kodleglosc,
  Kczas,
  Kkoniec,
  kParametr
};

const char* const kNaglowki[] = {QT_TRANSLATE_NOOP("OknoPorownania", "nr"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "metoda"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "obliczenia"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "iteracje"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "końcowe τ"),
                                 "f",
                                 QT_TRANSLATE_NOOP("OknoPorownania", "punkt"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "odległość od minimum"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "czas [ms]"),
                                 QT_TRANSLATE_NOOP("OknoPorownania", "koniec")};

// The row's parameter of this name, or null.
const ParametrMetody* Parametr(const OpisMetody& m, const char* nazwa,
                               std::size_t* indeks = nullptr) {
  // Names are compared as text, since equal names in different rows need not be the same pointer.
  for (std::size_t i = 0; i < m.parametry.size(); ++i)
    if (std::strcmp(m.parametry[i].nazwa, nazwa) == 0) {
      // Written only on a hit. The position also finds the parameter's value, because the vectors
      // of values follow the order of m.parametry.
      if (indeks != nullptr) *indeks = i;
      return &m.parametry[i];
    }
  return nullptr;
}

// Distinct colours for the curves, in turn: twelve that stand apart on white
// and on the map's colours; beyond them they come round again, dashed.
const QColor kKolory[] = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
    QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
    QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf), QColor(0xbc, 0xbd, 0x22),
    QColor(0x00, 0x00, 0x00), QColor(0x7f, 0x7f, 0x7f), QColor(0x00, 0x00, 0x80)};

// A row's curve: its legend entry is a thick line of its colour, easier to
// tell apart than the curve's own pen of one pixel.
//
// Its pixels' line is kept from one drawing to the next while the axes and
// the axis rectangle stay as they were (a new row leaves the curves before
// it as they are): the same line drawn again, without working it out anew
// from the course.
class KrzywaPorownania : public QCPGraph {
 public:
  using QCPGraph::QCPGraph;

  // The data are set once, when the curve is made: their ranges are
  // worked out once for each way they are asked for.
  QCPRange getKeyRange(bool& znaleziony, QCP::SignDomain znak) const override {
    Zakres& z = zakresyKluczy[static_cast<std::size_t>(znak)];
    if (z.dane != dataCount()) {
      z.zakres = QCPGraph::getKeyRange(z.znaleziony, znak);
      z.dane = dataCount();
    }
    znaleziony = z.znaleziony;
    return z.zakres;
  }
  QCPRange getValueRange(bool& znaleziony, QCP::SignDomain znak,
                         const QCPRange& wZakresieKluczy) const override {
    if (wZakresieKluczy != QCPRange())
      return QCPGraph::getValueRange(znaleziony, znak, wZakresieKluczy);
    Zakres& z = zakresyWartosci[static_cast<std::size_t>(znak)];
    if (z.dane != dataCount()) {
      z.zakres = QCPGraph::getValueRange(z.znaleziony, znak);
      z.dane = dataCount();
    }
    znaleziony = z.znaleziony;
    return z.zakres;
  }

 protected:
  void draw(QCPPainter* painter) override {
    // A selection, markers, a fill or impulses: the graph's own drawing.
    if (!selection().isEmpty() || selected() || !scatterStyle().isNone() ||
        brush().style() != Qt::NoBrush || lineStyle() == lsNone || lineStyle() == lsImpulse ||
        !mKeyAxis || !mValueAxis) {
      QCPGraph::draw(painter);
      return;
    }
    if (mKeyAxis.data()->range().size() <= 0 || mDataContainer->isEmpty()) return;
    const Uklad teraz = UkladOsi();
    if (!(teraz == ukladLinii)) {
      getLines(&linie, QCPDataRange(0, dataCount()).adjusted(-1, 1));
      ukladLinii = teraz;
    }
    // As QCPGraph::draw does for the one segment of unselected data.
    painter->setBrush(mBrush);
    painter->setPen(Qt::NoPen);
    drawFill(painter, &linie);
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    drawLinePlot(painter, linie);
    if (mSelectionDecorator) mSelectionDecorator->drawDecoration(painter, selection());
  }

  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
    QPen pioro = pen();
    pioro.setWidthF(3);
    painter->setPen(pioro);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
  }

 private:
  // What the pixels of the line depend on besides the data, set once.
  struct Uklad {
    QRect prostokat;
    QCPRange klucze, wartosci;
    QCPAxis::ScaleType skalaKluczy = QCPAxis::stLinear, skalaWartosci = QCPAxis::stLinear;
    bool odwroconeKlucze = false, odwroconeWartosci = false;
    LineStyle styl = lsNone;
    bool probkowanie = false;
    int dane = -1;
    bool operator==(const Uklad& u) const {
      return prostokat == u.prostokat && klucze.lower == u.klucze.lower &&
             klucze.upper == u.klucze.upper && wartosci.lower == u.wartosci.lower &&
             wartosci.upper == u.wartosci.upper && skalaKluczy == u.skalaKluczy &&
             skalaWartosci == u.skalaWartosci && odwroconeKlucze == u.odwroconeKlucze &&
             odwroconeWartosci == u.odwroconeWartosci && styl == u.styl &&
             probkowanie == u.probkowanie && dane == u.dane;
    }
  };
  Uklad UkladOsi() const {
    const QCPAxis* k = mKeyAxis.data();
    const QCPAxis* w = mValueAxis.data();
    Uklad u;
    u.prostokat = k->axisRect()->rect();
    u.klucze = k->range();
    u.wartosci = w->range();
    u.skalaKluczy = k->scaleType();
    u.skalaWartosci = w->scaleType();
    u.odwroconeKlucze = k->rangeReversed();
    u.odwroconeWartosci = w->rangeReversed();
    u.styl = lineStyle();
    u.probkowanie = adaptiveSampling();
    u.dane = dataCount();
    return u;
  }
  Uklad ukladLinii;
  QVector<QPointF> linie;
  struct Zakres {
    int dane = -1;  // the count of data it was worked out for
    bool znaleziony = false;
    QCPRange zakres;
  };
  // By QCP::SignDomain: sdNegative, sdBoth, sdPositive.
  mutable Zakres zakresyKluczy[3], zakresyWartosci[3];
};

// A curve's legend entry whose size is measured once per name and look:
// the chart's layout asks for it at every drawing, and measuring its text
// anew each time cost more than drawing all the curves.
class PozycjaLegendy : public QCPPlottableLegendItem {
 public:
  using QCPPlottableLegendItem::QCPPlottableLegendItem;

  QSize minimumOuterSizeHint() const override {
    const QString nazwa = mPlottable->name();
    const QFont czcionka = mSelected ? mSelectedFont : mFont;
    const QSize ikona = mParentLegend->iconSize();
    if (!miara.isValid() || nazwa != nazwaMiary || czcionka != czcionkaMiary ||
        ikona != ikonaMiary || mParentLegend->iconTextPadding() != odstepMiary ||
        mMargins != marginesyMiary) {
      miara = QCPPlottableLegendItem::minimumOuterSizeHint();
      nazwaMiary = nazwa;
      czcionkaMiary = czcionka;
      ikonaMiary = ikona;
      odstepMiary = mParentLegend->iconTextPadding();
      marginesyMiary = mMargins;
    }
    return miara;
  }

 private:
  mutable QSize miara;
  mutable QString nazwaMiary;
  mutable QFont czcionkaMiary;
  mutable QSize ikonaMiary;
  mutable int odstepMiary = 0;
  mutable QMargins marginesyMiary;
};

// The chart drawn anew once per turn of the event loop, for a new row and a
// change of its size alike, and shown in the window's own painting of that
// turn, with the table's changes (QCustomPlot's queued drawing paints the
// window at once, and the table's changes then paint it a second time).
class WykresPorownania : public QCustomPlot {
 public:
  using QCustomPlot::QCustomPlot;

  void Zaplanuj() {
    if (zaplanowany) return;
    zaplanowany = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          zaplanowany = false;
          replot(rpQueuedRefresh);
        },
        Qt::QueuedConnection);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    setViewport(rect());
    Zaplanuj();
  }

 private:
  bool zaplanowany = false;
};

// The name under which a curve holds the course it was drawn from.
const char* const kPrzebiegKrzywej = "przebieg";

// The span of positive values [a, b] widened to round values (1, 2 or 5
// times a power of ten), so that a new run within them leaves the axis, and
// the curves drawn, as they were.
QCPRange Dekady(double a, double b) {
  // Down to 1, 2 or 5 times a power of ten, and up to one.
  const double p = std::pow(10.0, std::floor(std::log10(a)));
  const double od = a >= 5 * p ? 5 * p : a >= 2 * p ? 2 * p : p;
  const double q = std::pow(10.0, std::floor(std::log10(b)));
  double doo = b <= q ? q : b <= 2 * q ? 2 * q : b <= 5 * q ? 5 * q : 10 * q;
  if (!(doo > od)) doo = od * 10;
  return QCPRange(od, doo);
}

// The values 1 and 2 give "(1, 2)", in the same number format as the other cells of the table.
QString Punkt(const std::vector<double>& x) {
  QStringList t;
  for (double v : x) t << QTekstZLiczby(v);
  return QStringLiteral("(") + t.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// A text field: in double quotes, each quote in it doubled.
std::string Cytat(std::string tekst) {
  for (std::size_t i = tekst.find('"'); i != std::string::npos; i = tekst.find('"', i + 2))
    tekst.insert(i, 1, '"');
  return "\"" + tekst + "\"";
}

// Used for the CSV, where the exact value matters more than the shorter text the table shows.
std::string Dokladnie(double v) {
  std::string s;
  DopiszLiczbeDokladnie(s, v);
  return s;
}

}  // namespace

OknoPorownania::OknoPorownania(TForm1* g) : QWidget(g, Qt::Window), glowne(g) {
  setObjectName(QStringLiteral("OknoPorownania"));
  setWindowTitle(QCoreApplication::translate("OknoPorownania", "Porównanie metod"));
  setAttribute(Qt::WA_QuitOnClose, false);

  Lproblem = new QLabel(this);
  Lproblem->setObjectName(QStringLiteral("Lproblem"));
  Lproblem->setWordWrap(true);
  Lproblem->setTextInteractionFlags(Qt::TextSelectableByMouse);

  CBmetoda = new QComboBox(this);
  CBmetoda->setObjectName(QStringLiteral("CBmetoda"));
  const WierszeMetod& metody = TabelaMetod();
  for (int m = 0; m < static_cast<int>(metody.size()); ++m) CBmetoda->addItem(NazwaMetody(m));
  // One field per field of the main window that a row names, in the order
  // they first appear, with the label of the row that first names it. Names
  // of their own: the window is a child of the main window, whose fields
  // are found by their names.
  std::vector<const char*> nazwyParametrow;
  for (const OpisMetody& m : metody)
    for (const ParametrMetody& p : m.parametry) {
      const QString pole = QString::fromUtf8(p.pole);
      if (p.wybor && std::none_of(pola.begin(), pola.end(),
                                  [&](const PoleMetod& x) { return x.pole == pole; })) {
        // A check box carries its caption: its label stays empty.
        auto* b = new QCheckBox(QCoreApplication::translate("TabelaMetod", p.etykieta), this);
        b->setObjectName(QStringLiteral("P") + pole);
        b->setToolTip(QCoreApplication::translate("TabelaMetod", p.podpowiedz));
        b->setChecked(std::strcmp(p.domyslna, "1") == 0);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("PL") + pole);
        pola.push_back({pole, l, nullptr, b});
      } else if (std::none_of(pola.begin(), pola.end(),
                              [&](const PoleMetod& x) { return x.pole == pole; })) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("P") + pole);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.0000001")));
        e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.00000000001")) * 2);
        auto* l = new QLabel(QCoreApplication::translate("TabelaMetod", p.etykieta), this);
        l->setObjectName(QStringLiteral("PL") +
                         (pole.startsWith(QLatin1Char('E')) ? pole.mid(1) : pole));
        l->setToolTip(QCoreApplication::translate("TabelaMetod", p.podpowiedz));
        pola.push_back({pole, l, e});
      }
      if (std::none_of(nazwyParametrow.begin(), nazwyParametrow.end(),
                       [&](const char* n) { return std::strcmp(n, p.nazwa) == 0; }))
        nazwyParametrow.push_back(p.nazwa);
    }
  Etau = Pole("Etau");
  Ebeta = Pole("Ebeta");
  Eepsilon = Pole("Eepsilon");
  // The columns: of the parameters of the main window's own fields after
  // the method, of the others at the end.
  auto wlasny = [&](const char* nazwa) {
    for (const OpisMetody& m : metody)
      if (const ParametrMetody* p = Parametr(m, nazwa)) return TForm1::PoleWlasne(p->pole);
    return false;
  };
  for (const char* n : nazwyParametrow)
    (wlasny(n) ? parametryPoMetodzie : parametryNaKoncu).push_back(n);
  kolumny = {{Knr, nullptr}, {Kmetoda, nullptr}};
  for (const char* n : parametryPoMetodzie) kolumny.push_back({kParametr, n});
  for (int k = Kobliczenia; k <= Kkoniec; ++k) kolumny.push_back({k, nullptr});
  for (const char* n : parametryNaKoncu) kolumny.push_back({kParametr, n});
  Buruchom = new QPushButton(QCoreApplication::translate("OknoPorownania", "Uruchom"), this);
  Buruchom->setObjectName(QStringLiteral("Buruchom"));
  BuruchomWiersze = new QPushButton(
      QCoreApplication::translate("OknoPorownania", "Uruchom wiersze z pliku"), this);
  BuruchomWiersze->setObjectName(QStringLiteral("BuruchomWiersze"));
  BuruchomWiersze->setVisible(false);
  Busun = new QPushButton(QCoreApplication::translate("OknoPorownania", "Usuń zaznaczone"), this);
  Busun->setObjectName(QStringLiteral("Busun"));
  BzapiszCSV = new QPushButton(QCoreApplication::translate("OknoPorownania", "Zapisz CSV…"), this);
  BzapiszCSV->setObjectName(QStringLiteral("BzapiszCSV"));
  connect(Buruchom, &QPushButton::clicked, this, [this] { BuruchomClick(); });
  connect(Busun, &QPushButton::clicked, this, [this] { BusunClick(); });
  connect(BuruchomWiersze, &QPushButton::clicked, this, [this] { BuruchomWierszeClick(); });
  connect(BzapiszCSV, &QPushButton::clicked, this, [this] { BzapiszCSVClick(); });
  connect(CBmetoda, &QComboBox::currentIndexChanged, this, [this] { PokazPola(); });
  for (const PoleMetod& p : pola)
    if (p.e != nullptr) connect(p.e, &QLineEdit::returnPressed, this, [this] { BuruchomClick(); });

  // Two rows, so that the window fits a small screen too: the method and the
  // run, then the parameters.
  auto* parametry = new QGridLayout;
  ukladPol = parametry;
  parametry->addWidget(new QLabel(QCoreApplication::translate("OknoPorownania", "Metoda:"), this),
                       0, 0);
  parametry->addWidget(CBmetoda, 0, 1, 1, 3);
  parametry->addWidget(Buruchom, 0, 4, 1, 2);
  // The method's fields go three with their labels to a line (PokazPola),
  // in as many lines as the method with the most fields needs, for every
  // method: a change of method does not lay the window out anew.
  std::size_t najwiecej = 1;
  for (const OpisMetody& m : metody) najwiecej = std::max(najwiecej, m.parametry.size());
  liniePol = static_cast<int>((najwiecej + 2) / 3);
  const int wysokoscPola = pola.empty() ? 0 : pola.front().Widzet()->sizeHint().height();
  // A line with no field of the method shown keeps its spacing too (an empty
  // line of a grid has none): an empty widget holds each line, so the chart
  // under the fields keeps its height, and is not drawn anew at each change.
  for (int w = 1; w <= liniePol; ++w) {
    parametry->setRowMinimumHeight(w, wysokoscPola);
    auto* miejsce = new QWidget(this);
    miejsce->setFixedSize(0, wysokoscPola);
    parametry->addWidget(miejsce, w, 6);
  }
  parametry->setColumnStretch(6, 1);
  PokazPola();

  tabela = new QTableWidget(0, static_cast<int>(kolumny.size()), this);
  tabela->setObjectName(QStringLiteral("tabela"));
  QStringList naglowki;
  for (const Kolumna& k : kolumny) {
    if (k.rodzaj != kParametr) {
      naglowki << QCoreApplication::translate("OknoPorownania", kNaglowki[k.rodzaj]);
      continue;
    }
    for (const OpisMetody& m : metody)
      if (const ParametrMetody* p = Parametr(m, k.nazwa)) {
        naglowki << QCoreApplication::translate("TabelaMetod", p->kolumna);
        break;
      }
  }
  tabela->setHorizontalHeaderLabels(naglowki);
  tabela->verticalHeader()->hide();
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tabela->horizontalHeader()->setStretchLastSection(true);
  // A row's check box shows or hides its curve and its path on the map.
  connect(tabela, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* komorka) {
    if (komorka->column() == 0) Rysuj();
  });

  wykres = new WykresPorownania(this);
  UstawLiczbyOsi(wykres);
  wykres->setObjectName(QStringLiteral("wykres"));
  // The chart paints the whole of itself, its background first: nothing
  // under it needs painting.
  wykres->setAttribute(Qt::WA_OpaquePaintEvent);
  // Nothing is drawn over the curves (no selection rectangle), so the
  // overlay layer needs no picture of its own: the chart is one picture,
  // drawn and shown once.
  wykres->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
  // Each curve's legend entry is made by Rysuj (PozycjaLegendy).
  wykres->setAutoAddPlottableToLegend(false);
  // Low enough that the window, with two lines of a method's fields, fits
  // a small screen at a large scale; held taller, the chart was cut off at
  // its foot there.
  wykres->setMinimumHeight(70);
  wykres->xAxis->setLabel(QCoreApplication::translate("OknoPorownania", "liczba obliczeń"));
  wykres->yAxis->setLabel(QStringLiteral("f"));
  // Ticks at round values, as many as the labels leave room for (set before
  // each drawing), labelled as the program writes numbers.
  podzialkaX = QSharedPointer<PodzialkaLogQcp>::create();
  podzialkaY = QSharedPointer<PodzialkaLogQcp>::create();
  wykres->xAxis->setScaleType(QCPAxis::stLogarithmic);
  wykres->xAxis->setTicker(podzialkaX);
  // The legend under the plot, never over the curves: one short entry per
  // row shown ("1: Hooke’a-Jeevesa"; the parameters are in the table), in
  // as many columns as the chart's width holds.
  QCPLegend* legenda = wykres->legend;
  wykres->axisRect()->insetLayout()->take(legenda);
  wykres->plotLayout()->addElement(1, 0, legenda);
  wykres->plotLayout()->setRowStretchFactor(1, 0.001);
  wykres->plotLayout()->setRowSpacing(0);
  legenda->setBorderPen(Qt::NoPen);
  legenda->setBrush(Qt::NoBrush);
  legenda->setMargins(QMargins(4, 0, 4, 2));
  legenda->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  legenda->setVisible(true);
  connect(wykres, &QCustomPlot::beforeReplot, this, [this] { UstawPodzialkeILegende(); });
  wykres->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);

  auto* podzial = new QSplitter(Qt::Vertical, this);
  podzial->addWidget(tabela);
  podzial->addWidget(wykres);
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 2);
  // A third to the table, two to the chart, whatever the screen.
  podzial->setSizes({1000, 2000});

  auto* przyciski = new QHBoxLayout;
  Lstan = new QLabel(this);
  Lstan->setObjectName(QStringLiteral("Lstan"));
  przyciski->addWidget(Lstan, 1);
  przyciski->addWidget(BuruchomWiersze);
  przyciski->addWidget(Busun);
  przyciski->addWidget(BzapiszCSV);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(Lproblem);
  uklad->addLayout(parametry);
  uklad->addWidget(podzial, 1);
  uklad->addLayout(przyciski);

  OknoPomocy::KlawiszPomocy(this, QStringLiteral("porownanie.html"));
  Rysuj();
  resize(900, 600);
  TrzymajNaEkranie(this);
}

// Defined here, where OknoPostepu is a complete type, as deleting it through the unique_ptr member
// requires.
OknoPorownania::~OknoPorownania() = default;

QString OknoPorownania::NazwaMetody(int m) {
  return QCoreApplication::translate("TabelaMetod",
                                     TabelaMetod().at(static_cast<std::size_t>(m)).nazwaKrotka);
}

QWidget* OknoPorownania::PoleMetod::Widzet() const {
  if (wybor != nullptr) return wybor;
  return e;
}

QLineEdit* OknoPorownania::Pole(const char* pole) const {
  const QString nazwa = QString::fromUtf8(pole);
  for (const PoleMetod& p : pola)
    if (p.pole == nazwa) return p.e;
  return nullptr;
}

QWidget* OknoPorownania::Widzet(const char* pole) const {
  const QString nazwa = QString::fromUtf8(pole);
  for (const PoleMetod& p : pola)
    if (p.pole == nazwa) return p.Widzet();
  return nullptr;
}

// Finds the value by the parameter's position in its method's row. The result points into w, so it
// must not be kept after the row is moved or erased; null means there is nothing to show.
const double* OknoPorownania::WartoscParametru(const Wiersz& w, const char* nazwa) {
  std::size_t i = 0;
  const ParametrMetody* p =
      Parametr(TabelaMetod().at(static_cast<std::size_t>(w.metoda)), nazwa, &i);
  // An optional parameter left empty has no value.
  if (p == nullptr || i >= w.parametry.size() ||
      (p->komunikatPusty == nullptr && std::isnan(w.parametry[i])))
    return nullptr;
  return &w.parametry[i];
}

// An empty text leaves the table cell blank and makes Rysuj leave the parameter out of the legend.
QString OknoPorownania::TekstParametru(const Wiersz& w, const char* nazwa) {
  const double* v = WartoscParametru(w, nazwa);
  return v != nullptr ? QTekstZLiczby(*v) : QString();
}

void OknoPorownania::NowyProblem() {
  if (wTrakcie) return;
  for (const PoleMetod& p : pola)
    if (QWidget* w = glowne->WidzetParametru(p.pole.toUtf8().constData()))
      TForm1::UstawTekstParametru(p.Widzet(), TForm1::TekstParametru(w));
  // The rows belong to the problem they ran on.
  const QString funkcja = glowne->Ef->text();
  if (!wiersze.empty() && (static_cast<int>(wiersze.front().punkt.size()) != glowne->ilzm ||
                           wiersze.front().funkcja != funkcja)) {
    wiersze.clear();
    tabela->setRowCount(0);
    Rysuj();
  }
  // A problem of many variables in full (99 names, a long function, 99
  // start values) would take the window from the table and the chart: the
  // label shows the first variables and values and the beginning of the
  // function, the tooltip all of it.
  constexpr int kNajwiecejZmiennych = 6;
  const int n = glowne->ilzm;
  QStringList start, startKrotko;
  for (int i = 0; i < n; ++i) {
    start << glowne->Edynx[i]->text();
    if (i < kNajwiecejZmiennych) startKrotko << start.back();
  }
  if (n > kNajwiecejZmiennych) startKrotko << QStringLiteral("…");
  const QString calosc = glowne->Lfop->text() + funkcja +
                         QCoreApplication::translate("OknoPorownania", "\npunkt startowy: (") +
                         start.join(QStringLiteral(", ")) + QStringLiteral(")");
  const QString krotko = (n <= kNajwiecejZmiennych ? glowne->Lfop->text()
                                                   : QStringLiteral("f( x1, …, x%1 ) = ").arg(n)) +
                         SkrotFunkcji(funkcja) +
                         QCoreApplication::translate("OknoPorownania", "\npunkt startowy: (") +
                         startKrotko.join(QStringLiteral(", ")) + QStringLiteral(")");
  Lproblem->setText(krotko);
  Lproblem->setToolTip(krotko != calosc ? calosc : QString());
  PokazPola();
}

void OknoPorownania::PokazPola() {
  const OpisMetody& m = TabelaMetod().at(static_cast<std::size_t>(CBmetoda->currentIndex()));
  // The methods of NLopt share their fields: nothing to lay out anew.
  QString uzywane;
  for (const ParametrMetody& q : m.parametry)
    uzywane += QString::fromUtf8(q.pole) + QLatin1Char(' ');
  if (uzywane == polaPokazane) return;
  polaPokazane = uzywane;
  int k = 0;
  for (const PoleMetod& p : pola) {
    bool uzywa = false;
    for (const ParametrMetody& q : m.parametry)
      uzywa = uzywa || p.pole == QString::fromUtf8(q.pole);
    ukladPol->removeWidget(p.etykieta);
    ukladPol->removeWidget(p.Widzet());
    p.etykieta->setVisible(uzywa);
    p.Widzet()->setVisible(uzywa);
    if (!uzywa) continue;
    const int wiersz = 1 + k / 3, kolumna = 2 * (k % 3);
    ukladPol->addWidget(p.etykieta, wiersz, kolumna);
    ukladPol->addWidget(p.Widzet(), wiersz, kolumna + 1);
    ++k;
  }
}

bool OknoPorownania::CzytajParametry(int m, std::vector<double>& wartosci) {
  // The same checks and messages as the methods' own: the row's.
  return TForm1::CzytajPolaMetody(
      TabelaMetod().at(static_cast<std::size_t>(m)),
      [this](const char* pole) { return Widzet(pole); }, glowne->ilzm, this, wartosci);
}

void OknoPorownania::BuruchomClick() {
  if (wTrakcie || glowne->ilzm < 1) return;
  const int m = CBmetoda->currentIndex();
  std::vector<double> parametry;
  if (!CzytajParametry(m, parametry)) return;
  zamknijPoSzukaniu = false;
  try {
    Uruchom(m, parametry);
  } catch (const std::bad_alloc&) {
    glowne->PokazBrakPamieci();
  }
  // Closing this window or the main one during the run waited for its end.
  if (zamknijPoSzukaniu) {
    zamknijPoSzukaniu = false;
    close();
  }
  if (glowne->CzekaNaZamkniecie()) glowne->close();
}

void OknoPorownania::UstawWierszeDoUruchomienia(std::vector<WierszDoUruchomienia> w) {
  if (wTrakcie) return;
  wiersze.clear();
  tabela->setRowCount(0);
  Rysuj();
  doUruchomienia = std::move(w);
  if (!doUruchomienia.empty()) {
    // The first row in the fields, as if typed there.
    const WierszDoUruchomienia& pierwszy = doUruchomienia.front();
    CBmetoda->setCurrentIndex(pierwszy.metoda);
    const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(pierwszy.metoda));
    for (std::size_t i = 0; i < opis.parametry.size() && i < pierwszy.parametry.size(); ++i)
      if (QWidget* pole = Widzet(opis.parametry[i].pole)) {
        const double v = pierwszy.parametry[i];
        TForm1::UstawTekstParametru(
            pole, std::isnan(v) ? QString() : QString::fromStdString(TekstDokladny(v)));
      }
  }
  PokazDoUruchomienia();
}

void OknoPorownania::PokazDoUruchomienia() {
  BuruchomWiersze->setVisible(!doUruchomienia.empty());
  if (doUruchomienia.empty()) return;
  QStringList nazwy;
  for (const WierszDoUruchomienia& w : doUruchomienia) nazwy << NazwaMetody(w.metoda);
  const QString tekst =
      QCoreApplication::translate("OknoPorownania", "Wiersze z pliku do uruchomienia: %1.")
          .arg(nazwy.join(QStringLiteral(", ")));
  Lstan->setText(tekst);
  BuruchomWiersze->setToolTip(tekst);
}

void OknoPorownania::BuruchomWierszeClick() {
  if (wTrakcie || glowne->ilzm < 1) return;
  zamknijPoSzukaniu = false;
  while (!doUruchomienia.empty()) {
    const WierszDoUruchomienia w = doUruchomienia.front();
    bool uruchomiony = false;
    try {
      uruchomiony = Uruchom(w.metoda, w.parametry);
    } catch (const std::bad_alloc&) {
      glowne->PokazBrakPamieci();
    }
    if (!uruchomiony) break;
    doUruchomienia.erase(doUruchomienia.begin());
  }
  PokazDoUruchomienia();
  if (zamknijPoSzukaniu) {
    zamknijPoSzukaniu = false;
    close();
  }
  if (glowne->CzekaNaZamkniecie()) glowne->close();
}

void OknoPorownania::closeEvent(QCloseEvent* zdarzenie) {
  if (wTrakcie) {
    zamknijPoSzukaniu = true;
    Przerwij();
    zdarzenie->ignore();
    return;
  }
  QWidget::closeEvent(zdarzenie);
}

void OknoPorownania::hideEvent(QHideEvent* zdarzenie) {
  QWidget::hideEvent(zdarzenie);
  // Hidden some other way during a run: the run stops, and its result goes
  // nowhere.
  if (wTrakcie && !zdarzenie->spontaneous()) {
    zamknijPoSzukaniu = true;
    Przerwij();
  }
}

bool OknoPorownania::Uruchom(int m, const std::vector<double>& parametry) {
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(m));
  metodaPrzebiegu = m;
  auto wartosc = [&](const char* nazwa) {
    std::size_t i = 0;
    return Parametr(opis, nazwa, &i) != nullptr ? parametry[i]
                                                : std::numeric_limits<double>::quiet_NaN();
  };
  const int n = glowne->ilzm;
  // The problem as the main window holds it now: the start point from its
  // fields, read as the compute reads them, the function from its field.
  std::vector<double> start(static_cast<std::size_t>(n));
  if (CzytajPunktStartowy(glowne->Edynx, n, start.data(), this) >= 0) return false;
  wartosci.assign(start.begin(), start.end());
  const QString funkcja = glowne->Ef->text();
  const QByteArray tekst = funkcja.toUtf8();
  KompilujFunkcje(parser, n, wartosci.data(),
                  std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size())));
  if (parser.komunikatBledu != nullptr) {
    PokazKomunikat(RaportBleduKompilacji(parser), QString(), IkonaKomunikatu::Brak, this);
    return false;
  }
  parser.WartoscWyrazenia();
  if (parser.komunikatBledu != nullptr) {
    PokazKomunikat(RaportBleduWykonania(parser), QString(), IkonaKomunikatu::Brak, this);
    return false;
  }
  if (!wiersze.empty() &&
      (static_cast<int>(wiersze.front().punkt.size()) != n || wiersze.front().funkcja != funkcja)) {
    // Another problem: the rows of the one before go.
    wiersze.clear();
    tabela->setRowCount(0);
  }

  Wiersz w{m,
           wartosc("tau"),
           wartosc("beta"),
           wartosc("epsilon"),
           funkcja,
           {},
           {},
           parametry,
           {},
           0.0,
           std::numeric_limits<double>::quiet_NaN(),
           0.0,
           std::make_unique<ZapisPrzebiegu>(kWierszyKrzywej),
           {}};
  StanPrzebiegu stan;
  stan.limit = glowne->limitObliczen;
  double krok = 0.0;
  const ZrodloPrzebiegu z{&parser, wartosci.data(), n, w.przebieg.get()};

  // The run, as the main window's methods run it.
  struct Zamkniecie {
    OknoPorownania& o;
    ~Zamkniecie() {
      o.wTrakcie = false;
      o.postep.Zamknij();
      o.Buruchom->setEnabled(true);
    }
  };
  wTrakcie = true;
  przerwano = false;
  bledy = 0;
  postep.Rozpocznij();
  Buruchom->setEnabled(false);
  Lstan->setText(QCoreApplication::translate("OknoPorownania", "Szukanie…"));
  szukanie::Koniec koniec;
  {
    Zamkniecie zamkniecie{*this};
    WynikMetody wynik;
    if (opis.osobnyWatek) {
      // On a thread of its own, over a copy of the evaluator and the table,
      // the row's course its own; they come back here when it ends.
      auto p = std::make_shared<PrzebiegWWatku>(
          opis, n, std::string(tekst.constData(), tekst.size()), start.data(), parametry,
          stan.limit, std::move(w.przebieg));
      czekanie = std::make_unique<CzekanieNaPrzebieg>(this, glowne->Koniec1, nullptr);
      const bool zakonczony = czekanie->Czekaj(p, [](const std::string&) {});
      czekanie.reset();
      if (!zakonczony) {
        const QString komunikat = KomunikatPorzucenia(NazwaMetody(m));
        Lstan->setText(komunikat);
        if (!zamknijPoSzukaniu && !glowne->CzekaNaZamkniecie())
          PokazKomunikat(komunikat,
                         QCoreApplication::translate("OknoPorownania", "Komunikat metody"),
                         IkonaKomunikatu::Brak, this);
        return false;
      }
      if (p->wyjatek) std::rethrow_exception(p->wyjatek);
      bledy = static_cast<int>(std::min<std::uint64_t>(p->Bledy(nullptr), INT_MAX));
      wartosci = p->tabela;
      w.przebieg = std::move(p->zapis);
      const std::uint64_t limit = stan.limit;
      stan = p->stan;
      stan.limit = limit;
      krok = p->krok;
      wynik = std::move(p->wynik);
    } else {
      wynik = UruchomMetode(opis, stan, *this, z, &przyrostowe, start.data(), parametry, krok);
    }
    koniec = wynik.koniec;
    w.koszt = wynik.koszt;
    w.powod = std::move(wynik.powod);
    // Without a point of its own, the start (after "Zmień punkt startowy")
    // or where the value table stands.
    if (koniec == szukanie::Koniec::ZmienPunktStartowy)
      w.punkt = start;
    else if (wynik.punkt.size() == static_cast<std::size_t>(n))
      w.punkt = std::move(wynik.punkt);
    else
      w.punkt = wartosci;
  }
  // Closed during the run: the result goes nowhere.
  if (zamknijPoSzukaniu || isHidden()) return false;
  // The value at the point shown, as the result report evaluates it.
  std::copy(w.punkt.begin(), w.punkt.end(), wartosci.begin());
  w.f = parser.WartoscWyrazenia();
  w.czasMs = std::chrono::duration<double, std::milli>(stan.czas).count();
  const int nr = glowne->FunkcjaTestowaProblemu();
  if (nr >= 0 && koniec != szukanie::Koniec::ZmienPunktStartowy)
    w.odleglosc =
        OdlegloscOdMinimum(FunkcjeTestowe()[static_cast<std::size_t>(nr)], w.punkt.data());
  Lstan->setText(bledy > 0
                     ? QCoreApplication::translate(
                           "OknoPorownania", "Ostatnie szukanie: %1 obliczeń z błędem wykonania.")
                           .arg(bledy)
                     : QString());
  for (std::size_t i = 0; i < w.przebieg->Wiersze(); ++i) {
    const double f = w.przebieg->F(i);
    if (!(f >= 0)) w.wartosciKrzywej.nieujemne = false;
    if (f == 0) w.wartosciKrzywej.zera = true;
    if (f > 0) w.wartosciKrzywej.najmniejsza = std::min(w.wartosciKrzywej.najmniejsza, f);
  }
  wiersze.push_back(std::move(w));
  niezapisane = true;
  DodajWierszTabeli(wiersze.back());
  Rysuj();
  return true;
}

// Counts the errors of one run; Uruchom sets the counter to zero before it and shows the total in
// Lstan after it.
void OknoPorownania::BladWykonania() { ++bledy; }

void OknoPorownania::Postep(const StanPrzebiegu& s) {
  postep.Pokaz(s, this, glowne->Koniec1, s.krok,
               TabelaMetod().at(static_cast<std::size_t>(metodaPrzebiegu)).nazwaKroku,
               [this] { przerwano = true; });
}

void OknoPorownania::Przerwij() {
  if (!wTrakcie) return;
  if (czekanie)
    czekanie->Przerwij();
  else if (!postep.Przerwij())
    przerwano = true;
}

void OknoPorownania::DodajWierszTabeli(const Wiersz& w) {
  const QSignalBlocker bezZmian(tabela);  // the new row is drawn by the caller
  const int r = tabela->rowCount();
  tabela->insertRow(r);
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(w.metoda));
  for (int k = 0; k < static_cast<int>(kolumny.size()); ++k) {
    const Kolumna& kol = kolumny[static_cast<std::size_t>(k)];
    QString t;
    switch (kol.rodzaj) {
      case Knr:
        t = QString::number(r + 1);
        break;
      case Kmetoda:
        t = NazwaMetody(w.metoda);
        break;
      case Kobliczenia:
        t = QString::number(w.koszt.obliczenia);
        break;
      case Kiteracje:
        t = QString::number(w.koszt.iteracje);
        break;
      case KtauKoncowe:
        if (opis.nazwaKroku != nullptr) t = QTekstZLiczby(w.koszt.tau);
        break;
      case Kf:
        t = QTekstZLiczby(w.f);
        break;
      case Kpunkt:
        t = Punkt(w.punkt);
        break;
      case Kodleglosc:
        if (!std::isnan(w.odleglosc)) t = QTekstZLiczby(w.odleglosc);
        break;
      case Kczas:
        t = QString::number(w.czasMs, 'f', 1);
        break;
      case Kkoniec:
        t = QCoreApplication::translate(
            "Przebieg", w.powod.empty() ? TekstPowodu(w.koszt.powod) : w.powod.c_str());
        break;
      default:
        t = TekstParametru(w, kol.nazwa);
        break;
    }
    auto* komorka = new QTableWidgetItem(t);
    if (kol.rodzaj == Knr) {
      // The row's colour, and whether its curve and its path on the map
      // are shown.
      komorka->setFlags(komorka->flags() | Qt::ItemIsUserCheckable);
      komorka->setCheckState(Qt::Checked);
      komorka->setData(Qt::DecorationRole, Kolor(static_cast<std::size_t>(r)));
      komorka->setToolTip(QCoreApplication::translate(
          "OknoPorownania", "pokaż: krzywa na wykresie i droga na mapie"));
    }
    tabela->setItem(r, k, komorka);
  }
  tabela->resizeColumnsToContents();
}

void OknoPorownania::BusunClick() {
  if (wTrakcie) return;
  QList<int> doUsuniecia;
  for (const QModelIndex& i : tabela->selectionModel()->selectedRows()) doUsuniecia << i.row();
  std::sort(doUsuniecia.begin(), doUsuniecia.end(), std::greater<int>());
  for (int r : doUsuniecia) {
    wiersze.erase(wiersze.begin() + r);
    tabela->removeRow(r);
  }
  const QSignalBlocker bezZmian(tabela);
  for (int r = 0; r < tabela->rowCount(); ++r) {
    tabela->item(r, 0)->setText(QString::number(r + 1));
    tabela->item(r, 0)->setData(Qt::DecorationRole, Kolor(static_cast<std::size_t>(r)));
  }
  Rysuj();
}

// The colours repeat after eight curves: k = 8 gets the first again. They follow the position, so
// deleting a row may recolour the later ones.
QColor OknoPorownania::Kolor(std::size_t k) { return kKolory[k % std::size(kKolory)]; }

QPen OknoPorownania::Pioro(std::size_t k) {
  // One pixel: the steps are horizontal and vertical segments, crisp
  // without antialiasing, as clear as two pixels and drawn several times
  // faster.
  QPen pioro(Kolor(k), 1);
  if (k >= std::size(kKolory)) pioro.setStyle(Qt::DashLine);
  return pioro;
}

void OknoPorownania::PodajSciezki() {
  std::vector<SciezkaPorownania> sciezki;
  for (std::size_t k = 0; k < wiersze.size(); ++k) {
    const Wiersz& w = wiersze[k];
    if (w.przebieg == nullptr || !Pokazany(k)) continue;
    sciezki.push_back(
        {k, NazwaMetody(w.metoda), Kolor(k), w.funkcja, w.punkt.size(), w.przebieg.get()});
  }
  Q_EMIT Sciezki(sciezki);
}

bool OknoPorownania::Pokazany(std::size_t k) const {
  const QTableWidgetItem* nr = k < static_cast<std::size_t>(tabela->rowCount())
                                   ? tabela->item(static_cast<int>(k), 0)
                                   : nullptr;
  return nr == nullptr || nr->checkState() == Qt::Checked;
}

void OknoPorownania::UstawPodzialkeILegende() {
  // As many ticks as the labels leave room for at the chart's present size.
  const QFontMetrics miary(wykres->xAxis->tickLabelFont());
  const QRect prostokat = wykres->axisRect()->rect();
  const int szerokoscEtykiety = miary.horizontalAdvance(QStringLiteral("1000000")) + 24;
  podzialkaX->setTickCount(std::max(2, prostokat.width() / szerokoscEtykiety));
  podzialkaY->setTickCount(std::max(2, prostokat.height() / (2 * miary.height())));
  // The legend's entries in as many columns as the width holds; where the
  // names would take more than two lines, the numbers alone (the table
  // holds the same colour and number beside the method).
  // Laid out anew only when the rows shown or the width have changed.
  QString uklad = QString::number(wykres->width());
  for (int g = 0; g < wykres->graphCount(); ++g)
    if (wykres->graph(g)->visible())
      uklad += QLatin1Char(' ') + QString::number(g < static_cast<int>(wiersze.size())
                                                      ? wiersze[static_cast<std::size_t>(g)].metoda
                                                      : -1);
  if (uklad == ukladLegendy) return;
  ukladLegendy = uklad;
  for (const bool krotko : {false, true}) {
    for (int g = 0; g < wykres->graphCount(); ++g) {
      const std::size_t k = static_cast<std::size_t>(g);
      wykres->graph(g)->setName(
          krotko || k >= wiersze.size()
              ? QString::number(g + 1)
              : QStringLiteral("%1: %2").arg(g + 1).arg(NazwaMetody(wiersze[k].metoda)));
    }
    if (UlozLegende() <= 2) break;
  }
}

int OknoPorownania::UlozLegende() {
  QCPLegend* legenda = wykres->legend;
  int najszersza = 0, pozycje = 0;
  for (int i = 0; i < legenda->itemCount(); ++i)
    if (QCPAbstractLegendItem* p = legenda->item(i)) {
      najszersza = std::max(najszersza, p->minimumOuterSizeHint().width());
      ++pozycje;
    }
  if (pozycje == 0) return 0;
  const int szerokosc = wykres->width() - legenda->margins().left() - legenda->margins().right();
  const int kolumny = std::clamp(
      (szerokosc + legenda->columnSpacing()) / (najszersza + legenda->columnSpacing()), 1, pozycje);
  if (kolumny != legenda->wrap()) {
    legenda->setWrap(kolumny);
    legenda->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
  }
  return (pozycje + kolumny - 1) / kolumny;
}

// The chart follows the rows: a curve is made once, when its row comes, and
// the others stay as they are unless the scale of f changes under them; a
// row removed takes its curve along. The colours, names and what is shown
// follow the rows' order and check boxes. One drawing, queued, for all of it.
void OknoPorownania::Rysuj() {
  // The map shows the runs' paths too.
  PodajSciezki();
  // f on a log axis when no value drawn is negative, else on a linear one.
  // A log axis cannot show 0: a zero is drawn at the foot of the axis, a
  // tenth of the smallest value above it.
  bool nieujemne = !wiersze.empty(), zera = false;
  double najmniejsza = HUGE_VAL;
  for (const Wiersz& w : wiersze) {
    nieujemne = nieujemne && w.wartosciKrzywej.nieujemne;
    zera = zera || w.wartosciKrzywej.zera;
    najmniejsza = std::min(najmniejsza, w.wartosciKrzywej.najmniejsza);
  }
  const double podstawa = najmniejsza < HUGE_VAL ? najmniejsza / 10 : 1e-300;
  const QCPAxis::ScaleType skala = nieujemne ? QCPAxis::stLogarithmic : QCPAxis::stLinear;
  // The curves drawn so far are the rows' own, in order, while neither the
  // scale nor the foot of the zeros has moved; else all are made anew.
  const bool odNowa = skala != wykres->yAxis->scaleType() || (zera && podstawa != podstawaZer);
  podstawaZer = podstawa;
  for (int g = wykres->graphCount() - 1; g >= 0; --g) {
    const QVariant przebieg = wykres->graph(g)->property(kPrzebiegKrzywej);
    if (odNowa || static_cast<std::size_t>(g) >= wiersze.size() ||
        przebieg.value<quintptr>() !=
            reinterpret_cast<quintptr>(wiersze[static_cast<std::size_t>(g)].przebieg.get()))
      wykres->removeGraph(g);
  }
  if (skala != wykres->yAxis->scaleType()) {
    wykres->yAxis->setScaleType(skala);
    if (nieujemne) {
      wykres->yAxis->setTicker(podzialkaY);
    } else {
      wykres->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
      wykres->yAxis->setNumberFormat(QStringLiteral("g"));
      wykres->yAxis->setNumberPrecision(6);
    }
  }
  wykres->yAxis->setLabel(nieujemne && zera
                              ? QCoreApplication::translate("OknoPorownania", "f (0 u dołu)")
                              : QStringLiteral("f"));
  for (std::size_t k = static_cast<std::size_t>(wykres->graphCount()); k < wiersze.size(); ++k) {
    const Wiersz& w = wiersze[k];
    QVector<QCPGraphData> punkty;
    punkty.reserve(static_cast<int>(w.przebieg->Wiersze()) + 1);
    for (std::size_t i = 0; i < w.przebieg->Wiersze(); ++i) {
      const double f = w.przebieg->F(i);
      punkty.append(QCPGraphData(static_cast<double>(w.przebieg->Obliczenia(i)),
                                 nieujemne && f == 0 ? podstawa : f));
    }
    // The curve goes on flat to the run's last evaluation.
    if (!punkty.isEmpty() && punkty.back().key < static_cast<double>(w.koszt.obliczenia))
      punkty.append(QCPGraphData(static_cast<double>(w.koszt.obliczenia), punkty.back().value));
    QCPGraph* g = new KrzywaPorownania(wykres->xAxis, wykres->yAxis);
    g->setProperty(kPrzebiegKrzywej,
                   QVariant::fromValue(reinterpret_cast<quintptr>(w.przebieg.get())));
    g->setAntialiased(false);
    g->setLineStyle(QCPGraph::lsStepLeft);
    g->data()->set(punkty, true);
  }
  bool ktorys = false;
  for (std::size_t k = 0; k < wiersze.size(); ++k) {
    QCPGraph* g = wykres->graph(static_cast<int>(k));
    g->setPen(Pioro(k));
    const bool widac = Pokazany(k);
    g->setVisible(widac);
    if (widac) {
      if (!wykres->legend->hasItemWithPlottable(g))
        wykres->legend->addItem(new PozycjaLegendy(wykres->legend, g));
    } else
      g->removeFromLegend();
    ktorys = ktorys || widac;
  }
  wykres->legend->setVisible(ktorys);
  // The axes over the curves shown, widened to round values on a log axis.
  bool jest = false;
  QCPRange x, y;
  for (int g = 0; g < wykres->graphCount(); ++g) {
    const QCPGraph* w = wykres->graph(g);
    if (!w->visible()) continue;
    bool znaleziono = false;
    const QCPRange kx = w->getKeyRange(znaleziono, QCP::sdPositive);
    if (!znaleziono) continue;
    const QCPRange ky = w->getValueRange(znaleziono, nieujemne ? QCP::sdPositive : QCP::sdBoth);
    if (!znaleziono) continue;
    if (!jest) {
      x = kx;
      y = ky;
      jest = true;
    } else {
      x.expand(kx);
      y.expand(ky);
    }
  }
  if (!jest) {
    wykres->xAxis->setRange(1, 1000);
    wykres->yAxis->setRange(nieujemne ? QCPRange(0.01, 1) : QCPRange(0, 1));
  } else {
    wykres->xAxis->setRange(Dekady(x.lower, x.upper));
    if (nieujemne) {
      wykres->yAxis->setRange(Dekady(y.lower, y.upper));
    } else {
      const double zapas = y.size() > 0 ? 0.05 * y.size() : 1.0;
      wykres->yAxis->setRange(y.lower - zapas, y.upper + zapas);
    }
  }
  static_cast<WykresPorownania*>(wykres)->Zaplanuj();
}

std::string OknoPorownania::TekstCsv() const {
  std::size_t n = 0;
  for (const Wiersz& w : wiersze) n = std::max(n, w.punkt.size());
  // The exact text of a row's parameter, empty when its method has none.
  auto parametr = [](const Wiersz& w, const char* nazwa) {
    const double* v = WartoscParametru(w, nazwa);
    return v != nullptr ? Dokladnie(*v) : std::string();
  };
  std::string t = "nr,metoda,metoda_pl";
  for (const char* p : parametryPoMetodzie) t.append(",").append(p);
  t += ",obliczenia,iteracje,tau_koncowe,f";
  for (std::size_t i = 1; i <= n; ++i) t += std::string(",x").append(std::to_string(i));
  t += ",odleglosc,czas_ms,koniec";
  for (const char* p : parametryNaKoncu) t.append(",").append(p);
  t += ",funkcja,start\n";
  for (std::size_t r = 0; r < wiersze.size(); ++r) {
    const Wiersz& w = wiersze[r];
    const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(w.metoda));
    t += std::to_string(r + 1) + "," + opis.nazwa + "," + Cytat(opis.nazwaKrotka);
    for (const char* p : parametryPoMetodzie) t.append(",").append(parametr(w, p));
    t += ",";
    t += std::to_string(w.koszt.obliczenia) + "," + std::to_string(w.koszt.iteracje) + ",";
    t += (opis.nazwaKroku != nullptr ? Dokladnie(w.koszt.tau) : std::string()) + "," +
         Dokladnie(w.f);
    for (double x : w.punkt) t.append(",").append(Dokladnie(x));
    t.append(",").append(std::isnan(w.odleglosc) ? std::string() : Dokladnie(w.odleglosc));
    t.append(",").append(QString::number(w.czasMs, 'f', 3).toStdString());
    // The reason quoted: it may hold commas.
    t += "," + Cytat(w.powod.empty() ? std::string(TekstPowodu(w.koszt.powod)) : w.powod);
    for (const char* p : parametryNaKoncu) t.append(",").append(parametr(w, p));
    // The problem: the function and the start point, the first row of the
    // course (exact digits).
    t += "," + Cytat(w.funkcja.toStdString()) + ",";
    std::string start = "(";
    for (std::size_t i = 0; w.przebieg->Wiersze() > 0 && i < w.punkt.size(); ++i)
      start.append(i > 0 ? ", " : "").append(Dokladnie(w.przebieg->X(0)[i]));
    t += Cytat(start + ")") + "\n";
  }
  return t;
}

void OknoPorownania::BzapiszCSVClick() {
  if (wTrakcie || wiersze.empty()) return;
  RodzajCsv rodzaj;
  const QString nazwa =
      WybierzPlikCsv(this, QCoreApplication::translate("OknoPorownania", "Zapisz porównanie metod"),
                     QStringLiteral("porownanie.csv"), rodzaj);
  if (nazwa.isEmpty()) return;
  // Written beside the target and renamed over it only when whole.
  std::string tekst(PoczatekCsv(rodzaj));
  DopiszCsv(tekst, TekstCsv(), rodzaj);
  QString szczegol;
  if (ZapiszCalyTekst(nazwa, tekst, szczegol)) {
    niezapisane = false;
    return;
  }
  PokazBlad(QCoreApplication::translate(
                "OknoPorownania",
                "Nie udało się zapisać porównania do pliku „%1”%2. Plik o tej nazwie, "
                "jeśli istniał, nie został zmieniony.")
                .arg(nazwa, szczegol.isEmpty() ? QString() : QStringLiteral(": ") + szczegol),
            this);
}
