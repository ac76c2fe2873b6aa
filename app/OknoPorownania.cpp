// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPorownania.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/FunkcjeTestowe.h"
#include "app/Komunikat.h"
#include "app/OknoMapy.h"
#include "app/OknoPostepu.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"

namespace {

constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepZdarzen = std::chrono::milliseconds(50);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);
// Rows of a run's course kept for the chart: enough for a smooth curve,
// little memory even for 99 variables.
constexpr std::size_t kWierszyKrzywej = 4000;

// The columns of the table.
enum Kolumna {
  Knr,
  Kmetoda,
  Ktau,
  Kbeta,
  Kepsilon,
  Kobliczenia,
  Kiteracje,
  KtauKoncowe,
  Kf,
  Kpunkt,
  Kodleglosc,
  Kczas,
  Kkoniec,
  kKolumn
};

// Distinct colours for the curves, in turn.
const QColor kKolory[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                          QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                          QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                          QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};

QString Punkt(const std::vector<double>& x) {
  QStringList t;
  for (double v : x) t << QTekstZLiczby(v);
  return QStringLiteral("(") + t.join(QStringLiteral(", ")) + QStringLiteral(")");
}

std::string Dokladnie(double v) {
  std::string s;
  DopiszLiczbeDokladnie(s, v);
  return s;
}

}  // namespace

OknoPorownania::OknoPorownania(TForm1* g) : QWidget(g, Qt::Window), glowne(g) {
  setObjectName(QStringLiteral("OknoPorownania"));
  setWindowTitle(QStringLiteral("Porównanie metod"));
  setAttribute(Qt::WA_QuitOnClose, false);

  Lproblem = new QLabel(this);
  Lproblem->setObjectName(QStringLiteral("Lproblem"));
  Lproblem->setWordWrap(true);
  Lproblem->setTextInteractionFlags(Qt::TextSelectableByMouse);

  CBmetoda = new QComboBox(this);
  CBmetoda->setObjectName(QStringLiteral("CBmetoda"));
  CBmetoda->addItem(NazwaMetody(HookeJeeves));
  CBmetoda->addItem(NazwaMetody(GaussSeidel));
  auto pole = [this](const char* nazwa) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(nazwa));
    e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.0000001")));
    e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.00000000001")) * 2);
    return e;
  };
  // Names of their own: the window is a child of the main window, whose
  // fields are found by their names.
  Etau = pole("PEtau");
  Ebeta = pole("PEbeta");
  Eepsilon = pole("PEepsilon");
  Buruchom = new QPushButton(QStringLiteral("Uruchom"), this);
  Buruchom->setObjectName(QStringLiteral("Buruchom"));
  Busun = new QPushButton(QStringLiteral("Usuń zaznaczone"), this);
  Busun->setObjectName(QStringLiteral("Busun"));
  BzapiszCSV = new QPushButton(QStringLiteral("Zapisz CSV…"), this);
  BzapiszCSV->setObjectName(QStringLiteral("BzapiszCSV"));
  connect(Buruchom, &QPushButton::clicked, this, [this] { BuruchomClick(); });
  connect(Busun, &QPushButton::clicked, this, [this] { BusunClick(); });
  connect(BzapiszCSV, &QPushButton::clicked, this, [this] { BzapiszCSVClick(); });
  connect(CBmetoda, &QComboBox::currentIndexChanged, this, [this] { PokazPola(); });
  for (QLineEdit* e : {Etau, Ebeta, Eepsilon})
    connect(e, &QLineEdit::returnPressed, this, [this] { BuruchomClick(); });

  // Two rows, so that the window fits a small screen too: the method and the
  // run, then the parameters.
  auto* parametry = new QGridLayout;
  parametry->addWidget(new QLabel(QStringLiteral("Metoda:"), this), 0, 0);
  parametry->addWidget(CBmetoda, 0, 1, 1, 3);
  parametry->addWidget(Buruchom, 0, 4, 1, 2);
  auto* Ltau = new QLabel(QStringLiteral("τ:"), this);
  auto* Lbeta = new QLabel(QStringLiteral("β:"), this);
  auto* Lepsilon = new QLabel(QStringLiteral("ε:"), this);
  Lbeta->setObjectName(QStringLiteral("PLbeta"));
  Lepsilon->setObjectName(QStringLiteral("PLepsilon"));
  parametry->addWidget(Ltau, 1, 0);
  parametry->addWidget(Etau, 1, 1);
  parametry->addWidget(Lbeta, 1, 2);
  parametry->addWidget(Ebeta, 1, 3);
  parametry->addWidget(Lepsilon, 1, 4);
  parametry->addWidget(Eepsilon, 1, 5);
  parametry->setColumnStretch(6, 1);

  tabela = new QTableWidget(0, kKolumn, this);
  tabela->setObjectName(QStringLiteral("tabela"));
  tabela->setHorizontalHeaderLabels(
      {QStringLiteral("nr"), QStringLiteral("metoda"), QStringLiteral("τ"), QStringLiteral("β"),
       QStringLiteral("ε"), QStringLiteral("obliczenia"), QStringLiteral("iteracje"),
       QStringLiteral("końcowe τ"), QStringLiteral("f"), QStringLiteral("punkt"),
       QStringLiteral("odległość od minimum"), QStringLiteral("czas [ms]"),
       QStringLiteral("koniec")});
  tabela->verticalHeader()->hide();
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tabela->horizontalHeader()->setStretchLastSection(true);

  wykres = new QCustomPlot(this);
  wykres->setObjectName(QStringLiteral("wykres"));
  wykres->setMinimumHeight(100);
  wykres->xAxis->setLabel(QStringLiteral("liczba obliczeń"));
  wykres->yAxis->setLabel(QStringLiteral("f"));
  wykres->xAxis->setScaleType(QCPAxis::stLogarithmic);
  wykres->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  wykres->xAxis->setNumberFormat(QStringLiteral("eb"));
  wykres->xAxis->setNumberPrecision(0);
  wykres->legend->setVisible(true);
  QFont drobna = wykres->legend->font();
  drobna.setPointSizeF(drobna.pointSizeF() * 0.8);
  wykres->legend->setFont(drobna);
  wykres->legend->setBrush(QColor(255, 255, 255, 200));
  wykres->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);

  auto* podzial = new QSplitter(Qt::Vertical, this);
  podzial->addWidget(tabela);
  podzial->addWidget(wykres);
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 2);

  auto* przyciski = new QHBoxLayout;
  Lstan = new QLabel(this);
  Lstan->setObjectName(QStringLiteral("Lstan"));
  przyciski->addWidget(Lstan, 1);
  przyciski->addWidget(Busun);
  przyciski->addWidget(BzapiszCSV);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(Lproblem);
  uklad->addLayout(parametry);
  uklad->addWidget(podzial, 1);
  uklad->addLayout(przyciski);

  Rysuj();
  resize(900, 600);
  TrzymajNaEkranie(this);
}

OknoPorownania::~OknoPorownania() = default;

QString OknoPorownania::NazwaMetody(Metoda m) {
  return m == HookeJeeves ? QStringLiteral("Hooke’a-Jeevesa") : QStringLiteral("Gaussa-Seidla");
}

void OknoPorownania::NowyProblem() {
  if (wTrakcie) return;
  Etau->setText(glowne->Etau->text());
  Ebeta->setText(glowne->Ebeta->text());
  Eepsilon->setText(glowne->Eepsilon->text());
  // The rows belong to the problem they ran on.
  const QString funkcja = glowne->Ef->text();
  if (!wiersze.empty() && (static_cast<int>(wiersze.front().punkt.size()) != glowne->ilzm ||
                           wiersze.front().funkcja != funkcja)) {
    wiersze.clear();
    tabela->setRowCount(0);
    Rysuj();
  }
  QStringList start;
  for (int i = 0; i < glowne->ilzm; ++i) start << glowne->Edynx[i]->text();
  Lproblem->setText(glowne->Lfop->text() + funkcja + QStringLiteral("\npunkt startowy: (") +
                    start.join(QStringLiteral(", ")) + QStringLiteral(")"));
  PokazPola();
}

void OknoPorownania::PokazPola() {
  const bool hj = CBmetoda->currentIndex() == HookeJeeves;
  for (QWidget* w : {static_cast<QWidget*>(Ebeta), static_cast<QWidget*>(Eepsilon),
                     static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("PLbeta"))),
                     static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("PLepsilon")))})
    w->setVisible(hj);
}

bool OknoPorownania::CzytajParametry(Metoda m, double& tau, double& beta, double& epsilon) {
  // The same checks and messages as the methods' own.
  if (m == GaussSeidel) {
    if (Etau->text().isEmpty()) {
      PokazBlad(QStringLiteral("Proszę wypełnić tau!"), this);
      Etau->setFocus();
      return false;
    }
    try {
      tau = QLiczbaZTekstu(Etau->text());
    } catch (const BladKonwersjiLiczby&) {
      PokazBlad(QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!"), this);
      Etau->setFocus();
      return false;
    }
    beta = epsilon = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (Etau->text().isEmpty() || Ebeta->text().isEmpty() || Eepsilon->text().isEmpty()) {
    PokazBlad(QStringLiteral("Proszę wypełnić wszystkie pola (tau, beta, epsilon)!"), this);
    Etau->setFocus();
    return false;
  }
  try {
    tau = QLiczbaZTekstu(Etau->text());
    beta = QLiczbaZTekstu(Ebeta->text());
    epsilon = QLiczbaZTekstu(Eepsilon->text());
  } catch (const BladKonwersjiLiczby&) {
    PokazBlad(
        QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!"),
        this);
    Etau->setFocus();
    return false;
  }
  if (beta >= 1 || !(beta > 0)) {
    PokazBlad(QStringLiteral("Beta musi być z przedziału (0;1)."), this);
    Ebeta->setFocus();
    return false;
  }
  return true;
}

void OknoPorownania::BuruchomClick() {
  if (wTrakcie || glowne->ilzm < 1) return;
  const auto m = static_cast<Metoda>(CBmetoda->currentIndex());
  double tau = 0, beta = 0, epsilon = 0;
  if (!CzytajParametry(m, tau, beta, epsilon)) return;
  try {
    Uruchom(m, tau, beta, epsilon);
  } catch (const std::bad_alloc&) {
    glowne->PokazBrakPamieci();
  }
  // Closing the main window during the run waited for its end.
  if (glowne->CzekaNaZamkniecie()) glowne->close();
}

bool OknoPorownania::Uruchom(Metoda m, double tau, double beta, double epsilon) {
  const int n = glowne->ilzm;
  // The problem as the main window holds it now: the start point from its
  // fields, read as the compute reads them, the function from its field.
  std::vector<double> start(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const QString tekst = glowne->Edynx[i]->text();
    if (tekst.isEmpty()) {
      PokazKomunikat(QStringLiteral("Proszę wypełnić wszystkie pola!"), QString(),
                     IkonaKomunikatu::Brak, this);
      return false;
    }
    try {
      start[static_cast<std::size_t>(i)] = QLiczbaZTekstu(tekst);
    } catch (const BladKonwersjiLiczby&) {
      PokazKomunikat(QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową!"), QString(),
                     IkonaKomunikatu::Brak, this);
      return false;
    }
  }
  nazwy.assign(static_cast<std::size_t>(n), std::string());
  wskNazw.assign(static_cast<std::size_t>(n), nullptr);
  wartosci.assign(start.begin(), start.end());
  wskWartosci.assign(static_cast<std::size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    nazwy[static_cast<std::size_t>(i)] = std::string("x").append(std::to_string(i + 1));
    wskNazw[static_cast<std::size_t>(i)] = nazwy[static_cast<std::size_t>(i)].c_str();
    wskWartosci[static_cast<std::size_t>(i)] = &wartosci[static_cast<std::size_t>(i)];
  }
  const QString funkcja = glowne->Ef->text();
  const QByteArray tekst = funkcja.toUtf8();
  parser.Parsuj(n, wskNazw.data(), wskWartosci.data(), tekst.constData(),
                static_cast<std::size_t>(tekst.size()));
  if (parser.komunikatBledu != nullptr) {
    QString raport = QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ") +
                     QString::fromUtf8(parser.komunikatBledu);
    if (parser.szczegolBledu != nullptr)
      raport += QStringLiteral(" (błąd: ") + QString::fromUtf8(parser.szczegolBledu) +
                QStringLiteral(")");
    PokazKomunikat(raport, QString(), IkonaKomunikatu::Brak, this);
    return false;
  }
  parser.WartoscWyrazenia();
  if (parser.komunikatBledu != nullptr) {
    PokazKomunikat(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ") +
                       QString::fromUtf8(parser.komunikatBledu),
                   QString(), IkonaKomunikatu::Brak, this);
    return false;
  }
  if (!wiersze.empty() &&
      (static_cast<int>(wiersze.front().punkt.size()) != n || wiersze.front().funkcja != funkcja)) {
    // Another problem: the rows of the one before go.
    wiersze.clear();
    tabela->setRowCount(0);
  }

  Wiersz w{m,
           tau,
           beta,
           epsilon,
           funkcja,
           {},
           {},
           0.0,
           std::numeric_limits<double>::quiet_NaN(),
           0.0,
           std::make_unique<ZapisPrzebiegu>(kWierszyKrzywej)};
  StanPrzebiegu stan;
  stan.limit = glowne->limitObliczen;
  double krok = tau;
  stan.krok = m == HookeJeeves ? &krok : nullptr;
  const ZrodloPrzebiegu z{&parser, wartosci.data(), n, w.przebieg.get()};

  // The run, as the main window's methods run it.
  struct Zamkniecie {
    OknoPorownania& o;
    ~Zamkniecie() {
      o.wTrakcie = false;
      if (o.oknoPostepu) {
        o.oknoPostepu->naPrzerwanie = nullptr;
        o.oknoPostepu->hide();
        o.oknoPostepu.reset();
      }
      o.Buruchom->setEnabled(true);
    }
  };
  wTrakcie = true;
  przerwano = false;
  bledy = 0;
  ostatnieZdarzenia = ostatnieOdswiezenie = Zegar::now();
  Buruchom->setEnabled(false);
  Lstan->setText(QStringLiteral("Szukanie…"));
  szukanie::Koniec koniec;
  {
    Zamkniecie zamkniecie{*this};
    szukanie::Punkt wynik;
    if (m == HookeJeeves) {
      koniec = przebieg::HookeJeeves(stan, *this, z, &przyrostowe, start.data(), krok, beta,
                                     epsilon, wynik);
      w.koszt = KosztHookeJeeves(stan, koniec, krok, epsilon);
      w.punkt = koniec == szukanie::Koniec::ZmienPunktStartowy ? start : wynik;
    } else {
      koniec = przebieg::GaussSeidel(stan, *this, z, tau);
      w.koszt = KosztGaussSeidel(stan, koniec, tau);
      w.punkt = wartosci;
    }
  }
  // The value at the point shown, as the result report evaluates it.
  std::copy(w.punkt.begin(), w.punkt.end(), wartosci.begin());
  w.f = parser.WartoscWyrazenia();
  w.czasMs = std::chrono::duration<double, std::milli>(stan.czas).count();
  const int nr = glowne->FunkcjaTestowaProblemu();
  if (nr >= 0 && koniec != szukanie::Koniec::ZmienPunktStartowy)
    w.odleglosc =
        OdlegloscOdMinimum(FunkcjeTestowe()[static_cast<std::size_t>(nr)], w.punkt.data());
  Lstan->setText(
      bledy > 0 ? QStringLiteral("Ostatnie szukanie: %1 obliczeń z błędem wykonania.").arg(bledy)
                : QString());
  wiersze.push_back(std::move(w));
  DodajWierszTabeli(wiersze.back());
  Rysuj();
  return true;
}

void OknoPorownania::BladWykonania() { ++bledy; }

void OknoPorownania::Postep(const StanPrzebiegu& s) {
  const Zegar::time_point teraz = s.poczatek + s.czas;
  if (!oknoPostepu) {
    if (s.czas < kOpoznienieOkna) return;
    oknoPostepu = std::make_unique<OknoPostepu>(this);
    oknoPostepu->naPrzerwanie = [this] { przerwano = true; };
    oknoPostepu->addAction(glowne->Koniec1);
    oknoPostepu->pokazKrok(s.krok != nullptr);
    oknoPostepu->odswiez(s.obliczenia, s.najlepsza, s.krok ? *s.krok : 0.0);
    oknoPostepu->show();
    ostatnieOdswiezenie = teraz;
  } else if (teraz - ostatnieOdswiezenie >= kOdstepOdswiezania) {
    oknoPostepu->odswiez(s.obliczenia, s.najlepsza, s.krok ? *s.krok : 0.0);
    ostatnieOdswiezenie = teraz;
  }
  if (teraz - ostatnieZdarzenia >= kOdstepZdarzen) {
    ostatnieZdarzenia = teraz;
    QApplication::processEvents();
  }
}

void OknoPorownania::Przerwij() {
  if (!wTrakcie) return;
  if (oknoPostepu)
    oknoPostepu->Przerwij();
  else
    przerwano = true;
}

void OknoPorownania::DodajWierszTabeli(const Wiersz& w) {
  const int r = tabela->rowCount();
  tabela->insertRow(r);
  const bool hj = w.metoda == HookeJeeves;
  auto komorka = [&](int k, const QString& t) { tabela->setItem(r, k, new QTableWidgetItem(t)); };
  komorka(Knr, QString::number(r + 1));
  komorka(Kmetoda, NazwaMetody(w.metoda));
  komorka(Ktau, QTekstZLiczby(w.tau));
  komorka(Kbeta, hj ? QTekstZLiczby(w.beta) : QString());
  komorka(Kepsilon, hj ? QTekstZLiczby(w.epsilon) : QString());
  komorka(Kobliczenia, QString::number(w.koszt.obliczenia));
  komorka(Kiteracje, QString::number(w.koszt.iteracje));
  komorka(KtauKoncowe, QTekstZLiczby(w.koszt.tau));
  komorka(Kf, QTekstZLiczby(w.f));
  komorka(Kpunkt, Punkt(w.punkt));
  komorka(Kodleglosc, std::isnan(w.odleglosc) ? QString() : QTekstZLiczby(w.odleglosc));
  komorka(Kczas, QString::number(w.czasMs, 'f', 1));
  komorka(Kkoniec, QString::fromUtf8(TekstPowodu(w.koszt.powod)));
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
  for (int r = 0; r < tabela->rowCount(); ++r)
    tabela->item(r, Knr)->setText(QString::number(r + 1));
  Rysuj();
}

QColor OknoPorownania::Kolor(std::size_t k) { return kKolory[k % std::size(kKolory)]; }

void OknoPorownania::Rysuj() {
  // The map shows the runs' paths too.
  if (glowne->oknoMapy != nullptr) glowne->oknoMapy->RysujPorownanie();
  wykres->clearGraphs();
  // f on a log axis when no value drawn is negative, else on a linear one.
  // A log axis cannot show 0: a zero is drawn at the foot of the axis, a
  // tenth of the smallest value above it.
  bool nieujemne = !wiersze.empty(), zera = false;
  double najmniejsza = HUGE_VAL;
  for (const Wiersz& w : wiersze)
    for (std::size_t i = 0; i < w.przebieg->Wiersze(); ++i) {
      const double f = w.przebieg->F(i);
      if (!(f >= 0)) nieujemne = false;
      if (f == 0) zera = true;
      if (f > 0) najmniejsza = std::min(najmniejsza, f);
    }
  const double podstawa = najmniejsza < HUGE_VAL ? najmniejsza / 10 : 1e-300;
  if (nieujemne) {
    wykres->yAxis->setScaleType(QCPAxis::stLogarithmic);
    wykres->yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    wykres->yAxis->setNumberFormat(QStringLiteral("eb"));
    wykres->yAxis->setNumberPrecision(0);
  } else {
    wykres->yAxis->setScaleType(QCPAxis::stLinear);
    wykres->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    wykres->yAxis->setNumberFormat(QStringLiteral("g"));
    wykres->yAxis->setNumberPrecision(6);
  }
  wykres->yAxis->setLabel(nieujemne && zera ? QStringLiteral("f (0 u dołu)") : QStringLiteral("f"));
  for (std::size_t k = 0; k < wiersze.size(); ++k) {
    const Wiersz& w = wiersze[k];
    QVector<double> x, y;
    for (std::size_t i = 0; i < w.przebieg->Wiersze(); ++i) {
      const double f = w.przebieg->F(i);
      x << static_cast<double>(w.przebieg->Obliczenia(i));
      y << (nieujemne && f == 0 ? podstawa : f);
    }
    // The curve goes on flat to the run's last evaluation.
    if (!y.isEmpty() && x.back() < static_cast<double>(w.koszt.obliczenia)) {
      x << static_cast<double>(w.koszt.obliczenia);
      y << y.back();
    }
    QCPGraph* g = wykres->addGraph();
    g->setPen(QPen(Kolor(k), 2));
    g->setLineStyle(QCPGraph::lsStepLeft);
    g->setData(x, y, true);
    QString opis = QStringLiteral("%1: %2, τ = %3")
                       .arg(k + 1)
                       .arg(NazwaMetody(w.metoda), QTekstZLiczby(w.tau));
    if (w.metoda == HookeJeeves)
      opis +=
          QStringLiteral(", β = %1, ε = %2").arg(QTekstZLiczby(w.beta), QTekstZLiczby(w.epsilon));
    g->setName(opis);
  }
  wykres->legend->setVisible(!wiersze.empty());
  if (wiersze.empty()) {
    wykres->xAxis->setRange(1, 1000);
    wykres->yAxis->setRange(0, 1);
  } else {
    wykres->rescaleAxes();
  }
  wykres->replot();
}

std::string OknoPorownania::TekstCsv() const {
  std::size_t n = 0;
  for (const Wiersz& w : wiersze) n = std::max(n, w.punkt.size());
  std::string t = "nr,metoda,tau,beta,epsilon,obliczenia,iteracje,tau_koncowe,f";
  for (std::size_t i = 1; i <= n; ++i) t += std::string(",x").append(std::to_string(i));
  t += ",odleglosc,czas_ms,koniec\n";
  for (std::size_t r = 0; r < wiersze.size(); ++r) {
    const Wiersz& w = wiersze[r];
    const bool hj = w.metoda == HookeJeeves;
    t += std::to_string(r + 1) + "," + (hj ? "Hooke-Jeeves" : "Gauss-Seidel") + ",";
    t += Dokladnie(w.tau) + "," + (hj ? Dokladnie(w.beta) : "") + "," +
         (hj ? Dokladnie(w.epsilon) : "") + ",";
    t += std::to_string(w.koszt.obliczenia) + "," + std::to_string(w.koszt.iteracje) + ",";
    t += Dokladnie(w.koszt.tau) + "," + Dokladnie(w.f);
    for (double x : w.punkt) t.append(",").append(Dokladnie(x));
    t.append(",").append(std::isnan(w.odleglosc) ? std::string() : Dokladnie(w.odleglosc));
    t.append(",").append(QString::number(w.czasMs, 'f', 3).toStdString());
    // The reason quoted: it may hold commas.
    t += ",\"" + std::string(TekstPowodu(w.koszt.powod)) + "\"\n";
  }
  return t;
}

void OknoPorownania::BzapiszCSVClick() {
  if (wTrakcie || wiersze.empty()) return;
  const QString nazwa = WybierzPlikDoZapisu(
      this, QStringLiteral("Zapisz porównanie metod"), QStringLiteral("porownanie.csv"),
      QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)"));
  if (nazwa.isEmpty()) return;
  // Written beside the target and renamed over it only when whole.
  QSaveFile plik(nazwa);
  const std::string tekst = TekstCsv();
  if (plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      plik.write(tekst.data(), static_cast<qint64>(tekst.size())) ==
          static_cast<qint64>(tekst.size()) &&
      plik.commit())
    return;
  const QString szczegol = plik.errorString();
  plik.cancelWriting();
  PokazBlad(QStringLiteral("Nie udało się zapisać porównania do pliku „%1”%2. Plik o tej nazwie, "
                           "jeśli istniał, nie został zmieniony.")
                .arg(nazwa, szczegol.isEmpty() ? QString() : QStringLiteral(": ") + szczegol),
            this);
}
