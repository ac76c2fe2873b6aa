// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPrzebiegu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "app/Komunikat.h"
#include "app/OknoPomocy.h"
#include "app/PodzialkaLog.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "app/ZapisCsv.h"
#include "app/ZapisPliku.h"
#include "plot/DrogaSzukania.h"

namespace {

int Obetnij(std::size_t v) {
  return static_cast<int>(std::min<std::size_t>(v, std::numeric_limits<int>::max()));
}

}  // namespace

// ---------------------------------------------------------------------------
// The table

ModelPrzebiegu::ModelPrzebiegu(const ZapisPrzebiegu& z, QObject* wlasciciel)
    : QAbstractTableModel(wlasciciel), zapis(z) {}

void ModelPrzebiegu::Odswiez() {
  beginResetModel();
  wiersze = Obetnij(zapis.Wiersze());
  kolumny = zapis.Pusty() ? 0 : Stale() + zapis.Zmienne();
  endResetModel();
}

int ModelPrzebiegu::rowCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : wiersze;
}

int ModelPrzebiegu::columnCount(const QModelIndex& rodzic) const {
  return rodzic.isValid() ? 0 : kolumny;
}

QVariant ModelPrzebiegu::data(const QModelIndex& indeks, int rola) const {
  // The course may change while the view still shows the rows of before
  // (a search running under the progress window): rows that are gone show
  // nothing until Odswiez.
  const std::size_t w = static_cast<std::size_t>(indeks.row());
  const int k = indeks.column();
  if (!indeks.isValid() || w >= zapis.Wiersze() || k >= Stale() + zapis.Zmienne())
    return QVariant();
  if (rola == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (rola != Qt::DisplayRole) return QVariant();
  switch (k) {
    case 0:
      return QString::number(zapis.Numer(w));
    case 1:
      return QString::number(zapis.Obliczenia(w));
    case 2:
      return QTekstZLiczby(zapis.F(w));
    case 3:
      if (!krok.isEmpty()) return zapis.ZKrokiem() ? QTekstZLiczby(zapis.Tau(w)) : QString();
      [[fallthrough]];
    default:
      return QTekstZLiczby(zapis.X(w)[k - Stale()]);
  }
}

QVariant ModelPrzebiegu::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
  if (rola != Qt::DisplayRole || kierunek != Qt::Horizontal) return QVariant();
  switch (sekcja) {
    case 0:
      return QCoreApplication::translate("OknoPrzebiegu", "nr");
    case 1:
      return QCoreApplication::translate("OknoPrzebiegu", "obliczenia");
    case 2:
      return QStringLiteral("f");
    case 3:
      if (!krok.isEmpty()) return krok;
      [[fallthrough]];
    default:
      return QStringLiteral("x%1").arg(sekcja - Stale() + 1);
  }
}

void ModelPrzebiegu::UstawKrok(const QString& naglowek) {
  if (naglowek == krok) return;
  beginResetModel();
  krok = naglowek;
  kolumny = zapis.Pusty() ? 0 : Stale() + zapis.Zmienne();
  endResetModel();
}

// ---------------------------------------------------------------------------
// The window

OknoPrzebiegu::OknoPrzebiegu(const ZapisPrzebiegu& z, QWidget* wlasciciel)
    : QWidget(wlasciciel, Qt::Window), zapis(z) {
  setObjectName(QStringLiteral("OknoPrzebiegu"));
  setWindowTitle(QCoreApplication::translate("OknoPrzebiegu", "Przebieg szukania"));
  resize(960, 720);
  TrzymajNaEkranie(this);

  Lopis = new QLabel(this);
  Lopis->setObjectName(QStringLiteral("Lopis"));
  Lopis->setWordWrap(true);
  Lopis->setTextInteractionFlags(Qt::TextSelectableByMouse);

  model = new ModelPrzebiegu(zapis, this);
  Tprzebieg = new QTableView(this);
  Tprzebieg->setObjectName(QStringLiteral("Tprzebieg"));
  Tprzebieg->setModel(model);
  // Fixed row heights: the view never measures 100,000 rows.
  Tprzebieg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Tprzebieg->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  Tprzebieg->verticalHeader()->hide();
  // Room for a number as the program writes it; the two counts need less.
  const int szerokoscLiczby =
      fontMetrics().horizontalAdvance(QStringLiteral("-1.23456789012345E-15")) + 12;
  Tprzebieg->horizontalHeader()->setDefaultSectionSize(szerokoscLiczby);
  Tprzebieg->horizontalHeader()->setMinimumSectionSize(
      fontMetrics().horizontalAdvance(QCoreApplication::translate("OknoPrzebiegu", "obliczenia")) +
      12);
  Tprzebieg->setSelectionBehavior(QAbstractItemView::SelectRows);

  Wykres = new QCustomPlot(this);
  UstawLiczbyOsi(Wykres);
  Wykres->setObjectName(QStringLiteral("Wykres"));
  Wykres->setAntialiasedElements(QCP::aePlottables);
  Wykres->xAxis->setLabel(QCoreApplication::translate("OknoPrzebiegu", "liczba obliczeń"));
  Wykres->yAxis->setLabel(QStringLiteral("f"));
  podzialkaX = QSharedPointer<PodzialkaLogQcp>::create();
  podzialkaY = QSharedPointer<PodzialkaLogQcp>::create();
  Wykres->xAxis->setScaleType(QCPAxis::stLogarithmic);
  Wykres->xAxis->setTicker(podzialkaX);
  Wykres->addGraph();
  connect(Wykres, &QCustomPlot::beforeReplot, this, [this] { UstawLiczbePodzialek(); });

  Cskala = new QComboBox(this);
  Cskala->setObjectName(QStringLiteral("Cskala"));
  Cskala->addItems({QCoreApplication::translate("OknoPrzebiegu", "logarytmiczna"),
                    QCoreApplication::translate("OknoPrzebiegu", "liniowa")});
  // The first item's text grows when f reaches 0 ("logarytmiczna, f −
  // f_min"): the list follows it rather than cut it.
  Cskala->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* Lskala = new QLabel(QCoreApplication::translate("OknoPrzebiegu", "&Skala osi f:"), this);
  Lskala->setBuddy(Cskala);
  connect(Cskala, &QComboBox::currentIndexChanged, this, [this] { RysujWykres(); });

  BzapiszCSV = new QPushButton(QCoreApplication::translate("OknoPrzebiegu", "Zapisz CSV…"), this);
  BzapiszCSV->setObjectName(QStringLiteral("BzapiszCSV"));
  connect(BzapiszCSV, &QPushButton::clicked, this, [this] { BzapiszCSVClick(); });
  Bmapa = new QPushButton(QCoreApplication::translate("OknoPrzebiegu", "Mapa szukania"), this);
  Bmapa->setObjectName(QStringLiteral("Bmapa"));

  // Low enough that the window fits a small screen at a large scale: a chart
  // held taller than the room it had there was cut off at its foot, the
  // axis's numbers and name with it.
  Wykres->setMinimumHeight(120);
  auto* podzial = new QSplitter(Qt::Vertical, this);
  podzial->addWidget(Tprzebieg);
  podzial->addWidget(Wykres);
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 1);
  podzial->setSizes({320, 320});

  auto* przyciski = new QHBoxLayout();
  przyciski->addWidget(Lskala);
  przyciski->addWidget(Cskala);
  przyciski->addStretch(1);
  przyciski->addWidget(Bmapa);
  przyciski->addWidget(BzapiszCSV);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(Lopis);
  uklad->addWidget(podzial, 1);
  uklad->addLayout(przyciski);

  OknoPomocy::KlawiszPomocy(this, QStringLiteral("przebieg.html"));
  Odswiez(QString());
}

void OknoPrzebiegu::UstawKrok(const QString& naglowek) { model->UstawKrok(naglowek); }

void OknoPrzebiegu::Odswiez(const QString& opis, const QString& podpowiedz) {
  model->Odswiez();
  Lopis->setToolTip(zapis.Pusty() ? QString() : podpowiedz);
  const int szerokoscLicznika =
      fontMetrics().horizontalAdvance(QStringLiteral("1000000000000")) + 12;
  if (model->columnCount() > 1) {
    Tprzebieg->setColumnWidth(0, szerokoscLicznika);
    Tprzebieg->setColumnWidth(1, szerokoscLicznika);
  }
  if (zapis.Pusty()) {
    Lopis->setText(
        QCoreApplication::translate("OknoPrzebiegu",
                                    "Brak przebiegu: tu pojawi się przebieg następnego szukania "
                                    "(„Wylicz minimum”)."));
  } else {
    QString tekst = opis.isEmpty() ? QString() : opis + QStringLiteral("\n");
    tekst += QCoreApplication::translate("OknoPrzebiegu", "Wierszy: %1").arg(zapis.Wiersze());
    if (zapis.Pominiete() > 0)
      tekst += QCoreApplication::translate(
                   "OknoPrzebiegu",
                   " z %1 zapisanych; %2 pominięto, przerzedzając przebieg tak, że "
                   "zostały wiersze rozłożone równo według liczby obliczeń i według jej "
                   "logarytmu (z całym początkiem szukania), pierwszy i ostatni.")
                   .arg(zapis.Wszystkie())
                   .arg(zapis.Pominiete());
    else
      tekst += QLatin1Char('.');
    // The path on the plot of a function of one or two variables.
    if (zapis.Zmienne() <= 2 && DrogaPrzerzedzona(zapis))
      tekst += QCoreApplication::translate(
                   "OknoPrzebiegu",
                   "\nDroga szukania na wykresie funkcji jest przerzedzona: rysowanych jest "
                   "%1 z %2 wierszy (pierwszy, ostatni i te, w których droga najbardziej "
                   "skręca).")
                   .arg(kNajwiecejPunktowDrogi)
                   .arg(zapis.Wiersze());
    Lopis->setText(tekst);
  }
  BzapiszCSV->setEnabled(!zapis.Pusty());
  Bmapa->setEnabled(!zapis.Pusty());
  // A hidden window draws its chart when it is shown again, and meanwhile
  // holds no points of a course that is gone.
  if (isVisible()) {
    RysujWykres();
  } else {
    Wykres->graph(0)->data()->clear();
    wykresDoNarysowania = true;
  }
}

namespace {

// The range from a to b with a margin of 2 % of its span on either side (of
// the span of the logarithms on a logarithmic axis): the first and the last
// point of a course lie at two corners of the chart, where the frame hid
// half of each.
QCPRange ZMarginesem(double a, double b, bool logarytmiczna) {
  if (!logarytmiczna) {
    const double d = 0.02 * (b - a);
    return QCPRange(a - d, b + d);
  }
  const double d = 0.02 * (std::log10(b) - std::log10(a));
  return QCPRange(a / std::pow(10.0, d), b * std::pow(10.0, d));
}

}  // namespace

// f against the number of evaluations, both on logarithmic axes with ticks
// at round values. Where f reaches 0 or goes below it, the logarithmic axis
// shows f − f_min (f_min named on the axis; the rows at f_min have no point
// there), or, as the user chooses, a linear axis shows f. Values that are
// not finite are left out.
void OknoPrzebiegu::RysujWykres() {
  wykresDoNarysowania = false;
  const std::size_t ile = zapis.Wiersze();
  double fMin = HUGE_VAL;
  for (std::size_t i = 0; i < ile; ++i)
    if (std::isfinite(zapis.F(i))) fMin = std::min(fMin, zapis.F(i));
  const bool dodatnie = fMin > 0;
  {
    const QSignalBlocker bez(Cskala);
    Cskala->setItemText(
        0, dodatnie ? QCoreApplication::translate("OknoPrzebiegu", "logarytmiczna")
                    : QCoreApplication::translate("OknoPrzebiegu", "logarytmiczna, f − f_min"));
  }
  const bool liniowa = Cskala->currentIndex() == 1;
  const bool zPrzesunieciem = !dodatnie && !liniowa;
  const double przesuniecie = zPrzesunieciem ? fMin : 0.0;

  // The points go to the chart as they are made, with no copy of them.
  QVector<QCPGraphData> punkty;
  punkty.reserve(Obetnij(ile));
  double xMin = HUGE_VAL, xMax = -HUGE_VAL, yMin = HUGE_VAL, yMax = -HUGE_VAL;
  for (std::size_t i = 0; i < ile; ++i) {
    const double f = zapis.F(i);
    const double x = static_cast<double>(zapis.Obliczenia(i));
    if (!std::isfinite(f) || !(x > 0)) continue;
    const double y = f - przesuniecie;
    if (!liniowa && !(y > 0)) continue;
    punkty.append(QCPGraphData(x, y));
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
  }
  QCPGraph* seria = Wykres->graph(0);
  const bool bezPunktow = punkty.isEmpty();
  seria->setScatterStyle(punkty.size() <= 200 ? QCPScatterStyle(QCPScatterStyle::ssDisc, 5)
                                              : QCPScatterStyle());
  Wykres->yAxis->setLabel(zPrzesunieciem
                              ? QStringLiteral("f − f_min (f_min = %1)").arg(QTekstZLiczby(fMin))
                              : QStringLiteral("f"));
  Wykres->yAxis->setScaleType(liniowa ? QCPAxis::stLinear : QCPAxis::stLogarithmic);
  Wykres->yAxis->setTicker(liniowa ? QSharedPointer<QCPAxisTicker>::create() : podzialkaY);
  seria->data()->set(punkty, true);
  punkty = QVector<QCPGraphData>();
  if (bezPunktow) {
    Wykres->replot(QCustomPlot::rpQueuedReplot);
    return;
  }
  if (xMin == xMax) {
    xMin /= 2;
    xMax *= 2;
  }
  Wykres->xAxis->setRange(ZMarginesem(xMin, xMax, true));
  if (yMin == yMax) {
    if (liniowa) {
      yMin -= 1;
      yMax += 1;
    } else {
      yMin /= 10;
      yMax *= 10;
    }
  }
  Wykres->yAxis->setRange(ZMarginesem(yMin, yMax, !liniowa));
  Wykres->replot(QCustomPlot::rpQueuedReplot);
}

void OknoPrzebiegu::showEvent(QShowEvent* zdarzenie) {
  QWidget::showEvent(zdarzenie);
  if (wykresDoNarysowania) RysujWykres();
}

// As many ticks as the labels leave room for at the chart's present size.
void OknoPrzebiegu::UstawLiczbePodzialek() {
  const QFontMetrics miary(Wykres->xAxis->tickLabelFont());
  const int szerokoscEtykiety = miary.horizontalAdvance(QStringLiteral("1000000")) + 24;
  podzialkaX->setTickCount(std::max(2, (Wykres->width() - 100) / szerokoscEtykiety));
  podzialkaY->setTickCount(std::max(2, (Wykres->height() - 70) / (2 * miary.height())));
}

void OknoPrzebiegu::BzapiszCSVClick() {
  if (zapis.Pusty()) return;
  RodzajCsv rodzaj;
  const QString nazwa =
      WybierzPlikCsv(this, QCoreApplication::translate("OknoPrzebiegu", "Zapisz przebieg szukania"),
                     QStringLiteral("przebieg.csv"), rodzaj);
  if (nazwa.isEmpty()) return;
  ZapiszPrzebiegCsv(zapis, nazwa, this, rodzaj);
}

bool ZapiszPrzebiegCsv(const ZapisPrzebiegu& zapis, const QString& nazwa, QWidget* wlasciciel,
                       RodzajCsv rodzaj) {
  // QSaveFile writes into a new file beside the target and renames it over
  // the target at commit; until then, and on any failure, the target stays
  // as it was and the temporary file is removed. Unbuffered, so that every
  // short write shows here: a write error in the buffer's last flush goes
  // unseen by commit(), which would then put a cut file in the target's place.
  QSaveFile plik(nazwa);
  QFileDevice::FileError blad = QFileDevice::NoError;
  if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) blad = QFileDevice::OpenError;
  // Whole lines at a time, in the file's kind (the BOM, where there is one,
  // is no field and goes through as it is).
  std::string kawalek(PoczatekCsv(rodzaj)), excel;
  DopiszNaglowekCsv(kawalek, zapis);
  for (std::size_t i = 0; blad == QFileDevice::NoError && i <= zapis.Wiersze(); ++i) {
    if (i < zapis.Wiersze()) DopiszWierszCsv(kawalek, zapis, i);
    if (kawalek.size() >= (1u << 20) || i == zapis.Wiersze()) {
      const std::string* tekst = &kawalek;
      if (rodzaj != RodzajCsv::Zwykly) {
        excel.clear();
        DopiszCsv(excel, kawalek, rodzaj);
        tekst = &excel;
      }
      const auto rozmiar = static_cast<qint64>(tekst->size());
      if (plik.write(tekst->data(), rozmiar) != rozmiar) blad = QFileDevice::WriteError;
      kawalek.clear();
    }
  }
  if (blad == QFileDevice::NoError) {
    if (plik.commit()) return true;
    blad = plik.error() != QFileDevice::NoError ? plik.error() : QFileDevice::WriteError;
  }

  const QString powod = PowodNieudanegoZapisu(plik, blad);
  PokazBlad(
      QCoreApplication::translate("OknoPrzebiegu",
                                  "Nie udało się zapisać przebiegu szukania do pliku „%1”: %2. "
                                  "Plik o tej nazwie, jeśli istniał, nie został zmieniony.")
          .arg(nazwa, powod),
      wlasciciel);
  return false;
}
