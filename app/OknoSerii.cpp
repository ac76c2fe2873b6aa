// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoSerii.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "app/Etykieta.h"
#include "app/FunkcjeTestowe.h"
#include "app/Komunikat.h"
#include "app/MapaBasenow.h"
#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OpisKrokow.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/SzukanieWOknie.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "app/ZapisCsv.h"
#include "app/ZapisPliku.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "plot/TForm2.h"

namespace {

// The event loop's longest wait for the series: it is looked at this often.
constexpr int kOdstepSprawdzania = 30;  // ms

// The items of a list of values, between semicolons, trimmed; a decimal
// comma is taken for a point, as in the main window's fields.
QStringList Elementy(const QString& tekst) {
  // Empty items are kept, so "0.1;;1" gives three items, the middle one empty, and an empty text
  // gives one empty item. CzytajPlan refuses an empty item in a list. Since the comma turns into a
  // point, only a semicolon can separate values: "0,1; 0,5" gives "0.1" and "0.5".
  QStringList t = tekst.split(QLatin1Char(';'));
  for (QString& e : t) e = e.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  return t;
}

}  // namespace

// A series from its start to its summary, on a thread of its own: the
// layout of 10^6 runs and their summary take longer than the event loop may
// wait. The window looks at it with its timer.
struct OknoSerii::Przebieg {
  // Guards `seria` alone, which the worker stores in Pracuj while the window's thread may be
  // reading it through Teraz.
  std::mutex blokada;
  std::shared_ptr<Seria> seria;  // once made
  // Kept here and not only in the series, since the user may ask for the stop while the series is
  // still being constructed.
  std::atomic<bool> przerwij{false};
  std::atomic<bool> koniec{false};  // the summary (or the error) is ready
  // This and the next three members are written by the worker without the lock. The window may
  // read them only after it has seen `koniec` true or has joined the thread.
  std::unique_ptr<PodsumowanieSerii> podsumowanie;
  // An exception that left the thread's function would end the program, so Pracuj stores it here
  // and Zakoncz throws it again on the window's thread. Null when all went well.
  std::exception_ptr blad;
  // Indices into the series' results in ascending order, one for each run that ended.
  std::vector<std::size_t> zakonczone;
  // For each parameter set, the ways its runs failed: the text of the end and how many runs ended
  // so, in the order in which the texts first came up.
  std::vector<std::vector<std::pair<std::string, std::uint64_t>>> nieudane;
  // Has to be joined before this object goes, because destroying a joinable std::thread ends the
  // program. Zakoncz and the window's destructor both do it.
  std::thread watek;

  // The series as it is now, null until its constructor has finished. The caller gets a share in
  // it, so it stays alive after the lock has been released.
  std::shared_ptr<Seria> Teraz() {
    std::lock_guard<std::mutex> l(blokada);
    return seria;
  }
  // Sets the flag first and looks for the series second, while Pracuj stores the series first and
  // reads the flag second. Whichever thread comes first, one of them sees what the other has done,
  // so a stop asked for during the construction is not lost.
  void Przerwij() {
    przerwij.store(true);
    if (std::shared_ptr<Seria> s = Teraz()) s->Przerwij();
  }
  // The body of the thread: makes the series, runs it, sums it up and sets `koniec` as its very
  // last step. The references point to the copies held by the thread's own lambda, so the window's
  // fields may change meanwhile.
  void Pracuj(const ProblemSerii& problem, const PlanSerii& plan, int watki) {
    try {
      // Constructed outside the lock: the window's timer calls Teraz every 30 ms and would
      // otherwise hang on the mutex for as long as the layout takes.
      auto s = std::make_shared<Seria>(problem, plan);
      {
        std::lock_guard<std::mutex> l(blokada);
        seria = s;
      }
      // Catches a stop asked for before the series was stored, when Przerwij found no series to
      // pass it on to.
      if (przerwij.load()) s->Przerwij();
      s->Uruchom(watki);
      s->Czekaj();
      podsumowanie = std::make_unique<PodsumowanieSerii>(s->Podsumuj());
      // What the window's tables need beyond the summary, read here from
      // all the results: the ended runs, and the failed ones by their end.
      const std::vector<WynikUruchomienia>& w = s->Wyniki();
      // A result whose number is 0 belongs to a run that has not ended, as an interrupted series
      // leaves them. Such results get no row in the table of runs and do not count as failures.
      for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i].nr != 0) zakonczone.push_back(i);
      // Sized for all the parameter sets, so that a set without failures has an empty list and
      // PokazWyniki can look up each set with at().
      nieudane.resize(s->Uklad().Zestawy().size());
      for (const std::size_t i : zakonczone) {
        // A negative `minimum` says that the run reached no minimum; from 0 up it is an index into
        // the summary's minima.
        if (w[i].minimum >= 0) continue;
        auto& konce = nieudane.at(w[i].zestaw);
        const std::string k = w[i].TekstKonca();
        auto it =
            std::find_if(konce.begin(), konce.end(), [&](const auto& p) { return p.first == k; });
        if (it == konce.end())
          konce.emplace_back(k, 1);
        else
          ++it->second;
      }
    } catch (...) {
      blad = std::current_exception();
    }
    // The release store pairs with the acquire load in Sprawdzaj: once the window reads true, it
    // also sees the summary, the lists and the error written above. Nothing may be written to them
    // after this line.
    koniec.store(true, std::memory_order_release);
  }
};

// Builds the widgets and their connections but no problem yet: the function, the ranges and the
// method rows come with NowyProblem. Though it has a parent, Qt::Window makes it a window of its
// own, which the main window still owns and deletes.
OknoSerii::OknoSerii(TForm1* g) : QWidget(g, Qt::Window), glowne(g) {
  setObjectName(QStringLiteral("OknoSerii"));
  setWindowTitle(QCoreApplication::translate("OknoSerii", "Seria uruchomień"));
  // An open series window does not keep the application running once its other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  // Makes a field wide enough for `znaki` digits plus 16 pixels for its frame. Enter in any field
  // made here starts the series, as the button does.
  auto pole = [this](const char* nazwa, const QString& tekst, int znaki) {
    auto* e = new QLineEdit(tekst, this);
    e->setObjectName(QLatin1String(nazwa));
    e->setMaximumWidth(fontMetrics().horizontalAdvance(QString(znaki, QLatin1Char('0'))) + 16);
    connect(e, &QLineEdit::returnPressed, this, [this] { BuruchomClick(); });
    return e;
  };
  auto przycisk = [this](const char* nazwa, const QString& tekst) {
    auto* b = new QPushButton(tekst, this);
    b->setObjectName(QLatin1String(nazwa));
    return b;
  };

  Lproblem = new QLabel(this);
  Lproblem->setObjectName(QStringLiteral("Lproblem"));
  Lproblem->setWordWrap(true);
  Lproblem->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The starts.
  auto* starty = new QGroupBox(QCoreApplication::translate("OknoSerii", "Punkty startowe"), this);
  Rsiatka =
      new QRadioButton(QCoreApplication::translate("OknoSerii", "siatka, punktów na osi:"), starty);
  Rsiatka->setObjectName(QStringLiteral("Rsiatka"));
  Rlosowe = new QRadioButton(QCoreApplication::translate("OknoSerii", "losowe, ile:"), starty);
  Rlosowe->setObjectName(QStringLiteral("Rlosowe"));
  // The group makes the two buttons exclusive, so choosing Rlosowe also toggles Rsiatka; that is
  // why one toggled signal is enough below.
  auto* rodzaj = new QButtonGroup(this);
  rodzaj->addButton(Rsiatka);
  rodzaj->addButton(Rlosowe);
  Rsiatka->setChecked(true);
  Esiatka = pole("Esiatka", QStringLiteral("21"), 8);
  Elosowe = pole("Elosowe", QStringLiteral("100"), 8);
  Eziarno = pole("Eziarno", QStringLiteral("1"), 12);
  Eziarno->setToolTip(QCoreApplication::translate(
      "OknoSerii", "to samo ziarno daje te same starty na każdym komputerze"));
  Exmin = pole("Exmin", QString(), 10);
  Exmax = pole("Exmax", QString(), 10);
  Eymin = pole("Eymin", QString(), 10);
  Eymax = pole("Eymax", QString(), 10);
  Cos1 = new QComboBox(starty);
  Cos1->setObjectName(QStringLiteral("Cos1"));
  Cos2 = new QComboBox(starty);
  Cos2->setObjectName(QStringLiteral("Cos2"));
  Los = new QLabel(QCoreApplication::translate("OknoSerii", "współrzędne:"), starty);
  // Connected only now, after Rsiatka was checked and the fields were made, because ZmianaRodzaju
  // touches Esiatka, Elosowe and Eziarno. The first state is set by the direct call near the end
  // of the constructor.
  connect(Rsiatka, &QRadioButton::toggled, this, [this] { ZmianaRodzaju(); });
  auto* us = new QGridLayout(starty);
  us->addWidget(Rsiatka, 0, 0);
  us->addWidget(Esiatka, 0, 1);
  us->addWidget(Rlosowe, 0, 2);
  us->addWidget(Elosowe, 0, 3);
  us->addWidget(new QLabel(QCoreApplication::translate("OknoSerii", "ziarno:"), starty), 0, 4);
  us->addWidget(Eziarno, 0, 5);
  us->addWidget(Los, 1, 0);
  auto* osie = new QHBoxLayout;
  osie->addWidget(Cos1);
  osie->addWidget(Cos2);
  osie->addStretch(1);
  us->addLayout(osie, 1, 1);
  auto* zakres = new QHBoxLayout;
  Lzakres1 = new QLabel(starty);
  Lzakres2 = new QLabel(starty);
  Lzakres2do = new QLabel(QCoreApplication::translate("OknoSerii", "do"), starty);
  zakres->addWidget(Lzakres1);
  zakres->addWidget(Exmin);
  zakres->addWidget(new QLabel(QCoreApplication::translate("OknoSerii", "do"), starty));
  zakres->addWidget(Exmax);
  zakres->addSpacing(12);
  zakres->addWidget(Lzakres2);
  zakres->addWidget(Eymin);
  zakres->addWidget(Lzakres2do);
  zakres->addWidget(Eymax);
  zakres->addStretch(1);
  // The box on a line of its own: beside the starts the window was too
  // wide for a small screen at a large scale.
  us->addLayout(zakres, 2, 0, 1, 7);
  // Names the ranges after the coordinates chosen in Cos1 and Cos2, for example "x3 od". The lists
  // are empty until NowyProblem fills them, and for a moment whenever it clears them; x1 and x2
  // stand in then.
  auto osieZakresu = [this] {
    Lzakres1->setText(
        QCoreApplication::translate("OknoSerii", "%1 od")
            .arg(Cos1->currentText().isEmpty() ? QStringLiteral("x1") : Cos1->currentText()));
    Lzakres2->setText(
        QCoreApplication::translate("OknoSerii", "%1 od")
            .arg(Cos2->currentText().isEmpty() ? QStringLiteral("x2") : Cos2->currentText()));
  };
  connect(Cos1, &QComboBox::currentIndexChanged, this, osieZakresu);
  connect(Cos2, &QComboBox::currentIndexChanged, this, osieZakresu);
  osieZakresu();
  us->setColumnStretch(6, 1);

  // The methods.
  auto* metody = new QGroupBox(
      QCoreApplication::translate("OknoSerii", "Metody (wartość albo lista wartości: 0.1; 0.5; 1)"),
      this);
  ukladMetod = new QVBoxLayout;
  ukladMetod->setSpacing(2);
  Bdodaj = przycisk("Bdodaj", QCoreApplication::translate("OknoSerii", "Dodaj metodę"));
  connect(Bdodaj, &QPushButton::clicked, this, [this] { DodajWierszMetody(0); });
  auto* um = new QVBoxLayout(metody);
  um->addLayout(ukladMetod);
  // Every run has a limit: a run of Hooke-Jeeves whose f falls by rounding
  // alone, its step no longer shrinking, would never end.
  Elimit = pole("Elimit", QString(), 12);
  Elimit->setToolTip(QCoreApplication::translate(
      "OknoSerii",
      "uruchomienie, które tyle razy obliczy wartość funkcji, kończy się jako "
      "nieudane („limit obliczeń”); bez niego niektóre szukania nie kończą się "
      "nigdy, gdy f maleje już tylko przez zaokrąglenia"));
  auto* dodaj = new QHBoxLayout;
  dodaj->addWidget(Bdodaj);
  dodaj->addStretch(1);
  dodaj->addWidget(new QLabel(
      QCoreApplication::translate("OknoSerii", "limit obliczeń jednego uruchomienia:"), metody));
  dodaj->addWidget(Elimit);
  um->addLayout(dodaj);

  // The run.
  Etolerancja = pole("Etolerancja", QStringLiteral("0.001"), 10);
  Etolerancja->setToolTip(QCoreApplication::translate(
      "OknoSerii",
      "punkty końcowe bliższe niż tyle są jednym minimum (dla funkcji testowej: "
      "znane minimum, gdy są od niego nie dalej)"));
  // hardware_concurrency() may return 0 when the number is not known, hence at least 1. The field
  // offers at most 64 threads, while CzytajPlan accepts up to 256 typed by the user.
  const unsigned rdzenie = std::max(1u, std::thread::hardware_concurrency());
  Ewatki = pole("Ewatki", QString::number(std::min(rdzenie, 64u)), 4);
  Buruchom = przycisk("Buruchom", QCoreApplication::translate("OknoSerii", "Uruchom"));
  Bprzerwij = przycisk("Bprzerwij", QCoreApplication::translate("OknoSerii", "Przerwij"));
  Bprzerwij->setEnabled(false);
  Ppostep = new QProgressBar(this);
  Ppostep->setObjectName(QStringLiteral("Ppostep"));
  // An empty bar. A range of 0 to 0 would make Qt show a moving "busy" bar instead. BuruchomClick
  // sets the range of a real run.
  Ppostep->setRange(0, 1);
  Ppostep->setValue(0);
  Lpostep = new QLabel(this);
  Lpostep->setObjectName(QStringLiteral("Lpostep"));
  connect(Buruchom, &QPushButton::clicked, this, [this] { BuruchomClick(); });
  connect(Bprzerwij, &QPushButton::clicked, this, [this] { Przerwij(); });
  auto* uruchom = new QHBoxLayout;
  uruchom->addWidget(
      new QLabel(QCoreApplication::translate("OknoSerii", "tolerancja minimów:"), this));
  uruchom->addWidget(Etolerancja);
  uruchom->addWidget(new QLabel(QCoreApplication::translate("OknoSerii", "wątki:"), this));
  uruchom->addWidget(Ewatki);
  uruchom->addWidget(Buruchom);
  uruchom->addWidget(Ppostep, 1);
  uruchom->addWidget(Bprzerwij);

  auto* ustawienia = new QWidget(this);
  auto* uu = new QVBoxLayout(ustawienia);
  uu->setContentsMargins(0, 0, 0, 0);
  uu->addWidget(Lproblem);
  uu->addWidget(starty);
  uu->addWidget(metody);
  uu->addStretch(1);
  // The settings scroll, so that many method rows do not force the window to grow taller.
  auto* przewijanie = new QScrollArea(this);
  przewijanie->setWidget(ustawienia);
  przewijanie->setWidgetResizable(true);
  przewijanie->setFrameShape(QFrame::NoFrame);

  // The results.
  zakladki = new QTabWidget(this);
  zakladki->setObjectName(QStringLiteral("zakladki"));
  Tpodsumowanie = new QTableWidget(this);
  Tpodsumowanie->setObjectName(QStringLiteral("Tpodsumowanie"));
  Tminima = new QTableWidget(this);
  Tminima->setObjectName(QStringLiteral("Tminima"));
  for (QTableWidget* t : {Tpodsumowanie, Tminima}) {
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
  }
  Wecdf = new QCustomPlot(this);
  UstawLiczbyOsi(Wecdf);
  Wecdf->setObjectName(QStringLiteral("Wecdf"));
  Wecdf->setMinimumHeight(80);
  Tprzebiegi = new QTableView(this);
  Tprzebiegi->setObjectName(QStringLiteral("Tprzebiegi"));
  Tprzebiegi->verticalHeader()->hide();
  Tprzebiegi->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tprzebiegi->setSelectionMode(QAbstractItemView::SingleSelection);
  // The columns sized to their first rows only: all 10^6 took seconds.
  Tprzebiegi->horizontalHeader()->setResizeContentsPrecision(50);
  zakladki->addTab(Tpodsumowanie, QCoreApplication::translate("OknoSerii", "Podsumowanie"));
  zakladki->addTab(Tminima, QCoreApplication::translate("OknoSerii", "Minima"));
  zakladki->addTab(Wecdf, QStringLiteral("ECDF"));
  zakladki->addTab(Tprzebiegi, QCoreApplication::translate("OknoSerii", "Przebiegi"));

  BzapiszPrzebiegi = przycisk("BzapiszPrzebiegi",
                              QCoreApplication::translate("OknoSerii", "Zapisz przebiegi CSV…"));
  BzapiszPodsumowanie = przycisk(
      "BzapiszPodsumowanie", QCoreApplication::translate("OknoSerii", "Zapisz podsumowanie CSV…"));
  Bmapa = przycisk("Bmapa", QCoreApplication::translate("OknoSerii", "Baseny na mapie"));
  Bmapa->setToolTip(QCoreApplication::translate(
      "OknoSerii", "każdy punkt startowy w kolorze minimum, do którego doszedł"));
  Ccieniowanie =
      new QCheckBox(QCoreApplication::translate("OknoSerii", "cieniowanie (log obliczeń)"), this);
  Ccieniowanie->setToolTip(
      QCoreApplication::translate("OknoSerii", "komórki tym ciemniejsze, im więcej obliczeń"));
  Ccieniowanie->setObjectName(QStringLiteral("Ccieniowanie"));
  connect(BzapiszPrzebiegi, &QPushButton::clicked, this, [this] { BzapiszPrzebiegiClick(); });
  connect(BzapiszPodsumowanie, &QPushButton::clicked, this, [this] { BzapiszPodsumowanieClick(); });
  connect(Bmapa, &QPushButton::clicked, this, [this] { BmapaClick(); });
  // Redraws the basins at once when there is a map. Without one the choice is only read at the
  // next BmapaClick, so ticking the box does not open a window.
  connect(Ccieniowanie, &QCheckBox::toggled, this, [this] {
    if (podsumowanie != nullptr && glowne->oknoMapy != nullptr) BmapaClick();
  });
  // The state of the series on a line of its own, wrapped: the window does
  // not widen for it.
  Lpostep->setWordWrap(true);
  Lpostep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The map's button and its option beside the tabs, the files' below:
  // in one line they made the window too wide for a small screen.
  auto* mapaBasenow = new QWidget(this);
  auto* um2 = new QHBoxLayout(mapaBasenow);
  um2->setContentsMargins(0, 0, 0, 2);
  um2->addWidget(Bmapa);
  um2->addWidget(Ccieniowanie);
  zakladki->setCornerWidget(mapaBasenow, Qt::TopRightCorner);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(BzapiszPrzebiegi);
  przyciski->addWidget(BzapiszPodsumowanie);

  auto* podzial = new QSplitter(Qt::Vertical, this);
  podzial->addWidget(przewijanie);
  podzial->addWidget(zakladki);
  podzial->setStretchFactor(0, 1);
  podzial->setStretchFactor(1, 2);
  // Only the ratio counts, since QSplitter shares out the height it really has: of 650 pixels the
  // settings get 260 and the results 390. The stretch factors 1 and 2 apply when the window is
  // resized later.
  podzial->setSizes({1000, 1500});
  podzial->setChildrenCollapsible(false);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(podzial, 1);
  uklad->addLayout(uruchom);
  uklad->addWidget(Lpostep);
  uklad->addLayout(przyciski);

  // The window learns of the worker's progress only by this polling. BuruchomClick starts the
  // timer and Zakoncz stops it, so it does not tick between series.
  zegar = new QTimer(this);
  zegar->setInterval(kOdstepSprawdzania);
  connect(zegar, &QTimer::timeout, this, [this] { Sprawdzaj(); });

  OknoPomocy::KlawiszPomocy(this, QStringLiteral("seria.html"));
  // These two calls need all the widgets above. PokazWyniki also creates the model of the runs'
  // table and leaves the result buttons disabled, as there is no series yet.
  ZmianaRodzaju();
  PokazWyniki();
  resize(960, 700);
  TrzymajNaEkranie(this);
}

OknoSerii::~OknoSerii() {
  // A series still going is stopped and waited for: its workers end at
  // their next evaluation, its summary soon after.
  if (przebieg != nullptr) {
    przebieg->Przerwij();
    // The join has to come before `przebieg` is destroyed, since the thread works on that object
    // until its last line. The stop requested first keeps the wait short.
    przebieg->watek.join();
  }
}

// Enables the fields of the chosen kind of starts only. The ranges stay enabled for both kinds,
// because a grid and random starts are both laid in that box.
void OknoSerii::ZmianaRodzaju() {
  const bool siatka = Rsiatka->isChecked();
  Esiatka->setEnabled(siatka);
  Elosowe->setEnabled(!siatka);
  Eziarno->setEnabled(!siatka);
}

// The text a parameter's field starts with: what the main window's widget for it holds now, or the
// method table's default when there is no such widget. A parameter without a default gives an
// empty text.
QString OknoSerii::TekstParametru(int m, std::size_t p) const {
  const ParametrMetody& par = TabelaMetod().at(static_cast<std::size_t>(m)).parametry.at(p);
  // A check box of the main window gives "1" or "0" (a list of them runs both).
  if (QWidget* e = glowne->WidzetParametru(par.pole)) return TForm1::TekstParametru(e);
  return QString::fromUtf8(par.domyslna != nullptr ? par.domyslna : "");
}

// Appends a row for method `m`, an index into TabelaMetod. The row goes into wierszeMetod first
// and gets its parameter fields from ZmianaMetody last. Does nothing during a series.
void OknoSerii::DodajWierszMetody(int m) {
  if (Trwa()) return;
  WierszMetody w;
  w.widget = new QWidget(this);
  auto* h = new QHBoxLayout(w.widget);
  h->setContentsMargins(0, 0, 0, 0);
  w.metoda = new QComboBox(w.widget);
  w.metoda->setObjectName(QStringLiteral("CBmetoda%1").arg(wierszeMetod.size() + 1));
  for (const OpisMetody& o : TabelaMetod())
    w.metoda->addItem(QCoreApplication::translate("TabelaMetod", o.nazwaKrotka));
  // Set before the signal is connected: ZmianaMetody would otherwise run for a row that is not in
  // wierszeMetod yet.
  w.metoda->setCurrentIndex(m);
  w.pola = new QGridLayout;
  w.pola->setHorizontalSpacing(4);
  w.usun = new QPushButton(QCoreApplication::translate("OknoSerii", "Usuń"), w.widget);
  w.usun->setObjectName(QStringLiteral("Busun%1").arg(wierszeMetod.size() + 1));
  h->addWidget(w.metoda);
  h->addLayout(w.pola, 1);
  h->addWidget(w.usun);
  ukladMetod->addWidget(w.widget);
  wierszeMetod.push_back(w);
  // The lambdas remember the row by its widget and not by its position, because positions shift
  // when a row above is removed: after row 0 goes, the former row 1 has to answer as row 0.
  QWidget* widget = w.widget;
  auto indeks = [this, widget] {
    for (std::size_t k = 0; k < wierszeMetod.size(); ++k)
      if (wierszeMetod[k].widget == widget) return k;
    return std::size_t(0);
  };
  connect(w.metoda, &QComboBox::currentIndexChanged, this,
          [this, indeks] { ZmianaMetody(indeks()); });
  connect(w.usun, &QPushButton::clicked, this, [this, indeks] { UsunWierszMetody(indeks()); });
  ZmianaMetody(wierszeMetod.size() - 1);
}

void OknoSerii::UsunWierszMetody(std::size_t k) {
  // The last row stays, so the button cannot leave the window without a method. UstawPlan, which
  // replaces all the rows, therefore does not go through this method.
  if (Trwa() || k >= wierszeMetod.size() || wierszeMetod.size() <= 1) return;
  delete wierszeMetod[k].widget;
  wierszeMetod.erase(wierszeMetod.begin() + static_cast<std::ptrdiff_t>(k));
}

// Makes the labels and fields of row `k` anew for the method chosen in it, filled by
// TekstParametru; whatever was typed in them is lost. Runs when the method changes, when a row is
// added, and from NowyProblem to take the main window's texts again.
void OknoSerii::ZmianaMetody(std::size_t k) {
  WierszMetody& w = wierszeMetod.at(k);
  // Deleting a widget also takes it out of its layout, so the grid is free for the new fields.
  // Both lists are cleared right after, as they would hold dangling pointers.
  for (QLabel* l : w.etykiety) delete l;
  for (QLineEdit* e : w.wartosci) delete e;
  w.etykiety.clear();
  w.wartosci.clear();
  const int m = w.metoda->currentIndex();
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(m));
  for (std::size_t p = 0; p < opis.parametry.size(); ++p) {
    const ParametrMetody& par = opis.parametry[p];
    auto* l = new QLabel(QCoreApplication::translate("TabelaMetod", par.etykieta), w.widget);
    l->setToolTip(QCoreApplication::translate("TabelaMetod", par.podpowiedz));
    auto* e = new QLineEdit(TekstParametru(m, p), w.widget);
    e->setObjectName(QStringLiteral("P%1_%2").arg(k + 1).arg(QLatin1String(par.nazwa)));
    e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.0000001")));
    connect(e, &QLineEdit::returnPressed, this, [this] { BuruchomClick(); });
    // Three pairs of label and field to a line: parameter 4 has its label in row 1, column 2, and
    // its field in column 3.
    const int wiersz = static_cast<int>(p / 3), kolumna = 2 * static_cast<int>(p % 3);
    w.pola->addWidget(l, wiersz, kolumna);
    w.pola->addWidget(e, wiersz, kolumna + 1);
    w.etykiety.push_back(l);
    w.wartosci.push_back(e);
  }
  // Columns 1, 3 and 5 hold the fields; they take the spare width and the labels keep theirs.
  for (int c = 1; c < 6; c += 2) w.pola->setColumnStretch(c, 1);
}

// Puts a plan into the fields, the counterpart of CzytajPlan. Needs `n` and the lists of
// coordinates already set for the problem, as NowyProblem does before it calls this. Does nothing
// during a series.
void OknoSerii::UstawPlan(const PlanSerii& plan) {
  if (Trwa()) return;
  const StartySerii& st = plan.starty;
  const bool siatka = st.rodzaj == StartySerii::Rodzaj::Siatka;
  (siatka ? Rsiatka : Rlosowe)->setChecked(true);
  if (siatka && !st.siatka.empty()) {
    QStringList k;
    for (std::uint64_t v : st.siatka) k << QString::number(v);
    // Two equal counts are shown as one, which CzytajPlan doubles again: {21, 21} becomes "21",
    // while {21, 31} becomes "21; 31".
    if (k.size() == 2 && k[0] == k[1]) k.removeLast();
    Esiatka->setText(k.join(QStringLiteral("; ")));
  }
  if (!siatka) {
    Elosowe->setText(QString::number(st.losowe));
    Eziarno->setText(QString::number(st.ziarno));
  }
  // The coordinates can be chosen only beyond two variables; indices that do not fit the problem
  // leave the present choice alone.
  if (n > 2 && st.osie[0] < n && st.osie[1] < n) {
    Cos1->setCurrentIndex(st.osie[0]);
    Cos2->setCurrentIndex(st.osie[1]);
  }
  // A box of its own: the window's box over the coordinates of the starts.
  const std::size_t a1 = n > 2 ? static_cast<std::size_t>(st.osie[0]) : 0;
  const std::size_t a2 = n > 2 ? static_cast<std::size_t>(st.osie[1]) : 1;
  // Only random starts with a full box, one lower and one upper bound per variable, change the
  // ranges. Otherwise the fields keep the chart's ranges that NowyProblem has put there.
  if (!siatka && st.od.size() == static_cast<std::size_t>(n) && st.do_.size() == st.od.size()) {
    Exmin->setText(QTekstZLiczby(st.od[a1]));
    Exmax->setText(QTekstZLiczby(st.do_[a1]));
    if (n >= 2) {
      Eymin->setText(QTekstZLiczby(st.od[a2]));
      Eymax->setText(QTekstZLiczby(st.do_[a2]));
    }
  }
  // The rows, each of its method with its lists.
  std::vector<std::pair<int, const MetodaSerii*>> wiersze;
  // Methods are matched by `nazwa`; one that the table does not know gives no row. The pointers
  // stored here lead into `plan`, which outlives them in this call.
  for (const MetodaSerii& m : plan.metody)
    for (std::size_t i = 0; i < TabelaMetod().size(); ++i)
      if (m.metoda == TabelaMetod()[i].nazwa) wiersze.emplace_back(static_cast<int>(i), &m);
  // When no method of the plan is known, the rows stay as they are, so the window is not left
  // without any.
  if (!wiersze.empty()) {
    for (const WierszMetody& w : wierszeMetod) delete w.widget;
    wierszeMetod.clear();
    for (const auto& [i, m] : wiersze) {
      DodajWierszMetody(i);
      const WierszMetody& w = wierszeMetod.back();
      // DodajWierszMetody has filled the fields with the main window's texts, which the plan's
      // lists now replace. Parameters that the plan does not give keep those texts.
      for (std::size_t p = 0; p < w.wartosci.size() && p < m->parametry.size(); ++p) {
        // A NaN stands for a field left empty, as CzytajPlan stores it, so it is skipped: {0.1,
        // 0.5} gives "0.1; 0.5" and a list of one NaN gives an empty field.
        QStringList lista;
        for (double v : m->parametry[p])
          if (!std::isnan(v)) lista << QTekstZLiczby(v);
        w.wartosci[p]->setText(lista.join(QStringLiteral("; ")));
      }
    }
  }
  Etolerancja->setText(QTekstZLiczby(plan.tolerancja));
  // The field shows a number even when the plan has no limit of its own: such a plan holds 0, and
  // LimitSerii supplies the default.
  Elimit->setText(QString::number(LimitSerii(plan.limit, glowne->limitObliczen)));
}

// Takes the problem over from the main window. When the number of variables or the function's text
// differs from last time, the old results are dropped; for the same problem they stay, as do the
// method rows unless a new exercise plan replaces them. Does nothing during a series, whose
// problem must not change under it.
void OknoSerii::NowyProblem() {
  if (Trwa()) return;
  const int nowe = glowne->ilzm;
  const std::string f = glowne->Ef->text().toStdString();
  const bool inny = nowe != n || f != funkcja;
  n = nowe;
  funkcja = f;
  Lproblem->setText(glowne->Lfop->text() + SkrotFunkcji(glowne->Ef->text()));
  Lproblem->setToolTip(glowne->Ef->text());
  // The box: the chart's ranges, x1 and x2 (for one variable x1 alone).
  Exmin->setText(Form2->Edit1->text());
  Exmax->setText(Form2->Edit2->text());
  Eymin->setText(Form2->Edit3->text());
  Eymax->setText(Form2->Edit4->text());
  for (QWidget* w : {static_cast<QWidget*>(Eymin), static_cast<QWidget*>(Eymax),
                     static_cast<QWidget*>(Lzakres2), static_cast<QWidget*>(Lzakres2do)})
    w->setVisible(n >= 2);
  // The lists of coordinates are refilled only for another problem, so that a choice made for the
  // present one is kept.
  if (inny) {
    Cos1->clear();
    Cos2->clear();
    for (int i = 1; i <= n; ++i) {
      Cos1->addItem(QStringLiteral("x%1").arg(i));
      Cos2->addItem(QStringLiteral("x%1").arg(i));
    }
    Cos1->setCurrentIndex(0);
    // With one variable the second list has only x1 to offer, hence index 0. Both lists are hidden
    // then.
    Cos2->setCurrentIndex(n >= 2 ? 1 : 0);
    seria.reset();
    podsumowanie.reset();
    niezapisane = false;
    // Must follow the resets at once: the model of the runs' table holds a plain pointer to the
    // series just released, and this call replaces it with null.
    PokazWyniki();
  }
  Los->setVisible(n > 2);
  Cos1->setVisible(n > 2);
  Cos2->setVisible(n > 2);
  // The limit of each run: the main window's when that has changed (the
  // default when it has none), else what was typed stays.
  if (Elimit->text().isEmpty() || glowne->limitObliczen != limitGlownego) {
    // Remembered so that the next call can tell a change in the main window from a number typed
    // here. LimitSerii(0, …) gives the value for a series that has no limit of its own.
    limitGlownego = glowne->limitObliczen;
    Elimit->setText(QString::number(LimitSerii(0, limitGlownego)));
  }
  // The plan of the exercise file opened, once for each plan read.
  bool zPlanu = false;
  // Compared with the plan put in last time, so that calling this again for the same exercise does
  // not wipe out what the user has changed since.
  if (const std::optional<PlanSerii>& z = glowne->PlanSeriiZadania();
      z && !(planZadania && *planZadania == *z)) {
    planZadania = z;
    UstawPlan(*z);
    // Keeps the last branch below from overwriting the plan's parameter lists with the main
    // window's texts.
    zPlanu = true;
  }
  // The first row: the main window's method with its texts; for another
  // problem the rows take the main window's texts again (its parameters
  // may be a test function's), else they keep what was typed.
  if (wierszeMetod.empty()) {
    // The main window's method is recognised by its translated title in the label. Without a match
    // the row gets method 0 of the table.
    int m = 0;
    for (std::size_t i = 0; i < TabelaMetod().size(); ++i)
      if (glowne->Metody1.value(static_cast<int>(i)) != nullptr &&
          glowne->Lnazwametody->text() ==
              QCoreApplication::translate("TabelaMetod", TabelaMetod()[i].tytul))
        m = static_cast<int>(i);
    DodajWierszMetody(m);
  } else if (inny && !zPlanu) {
    for (std::size_t k = 0; k < wierszeMetod.size(); ++k) ZmianaMetody(k);
  }
}

// ---------------------------------------------------------------------------
// The plan

std::optional<PlanSerii> OknoSerii::PlanDoZapisu() {
  // The problem is read only because the plan is checked against it, and is then dropped.
  ProblemSerii problem;
  PlanSerii plan;
  // Quiet, as nobody has asked for a run: fields that do not make a valid plan give nullopt and no
  // message, and so does a series in progress.
  if (Trwa() || !CzytajPlan(problem, plan, false)) return std::nullopt;
  return plan;
}

// Reads the main window's problem and this window's fields into `problem` and `plan`, checking as
// it goes, and stops at the first thing that does not fit: it shows a message, moves the focus to
// the field and returns false. Both objects may then be half filled, so the caller must not use
// them. With `zKomunikatem` false it fails without a word.
bool OknoSerii::CzytajPlan(ProblemSerii& problem, PlanSerii& plan, bool zKomunikatem) {
  // Returns false in each case, so that `return blad(…)` reports the error and ends the reading in
  // one statement.
  auto blad = [this, zKomunikatem](const QString& tekst, QWidget* pole) {
    if (!zKomunikatem) return false;
    PokazBlad(tekst, this);
    if (pole != nullptr) pole->setFocus();
    return false;
  };
  if (glowne->ilzm < 1 || glowne->Edynx == nullptr)
    return blad(QCoreApplication::translate("OknoSerii", "W głównym oknie nie ma zadania."),
                nullptr);
  problem = ProblemSerii();
  problem.n = glowne->ilzm;
  problem.funkcja = glowne->Ef->text().toStdString();
  problem.limit = glowne->limitObliczen;
  if (problem.funkcja.empty())
    return blad(QCoreApplication::translate("OknoSerii", "W głównym oknie nie wpisano funkcji."),
                nullptr);
  // The other coordinates of the starts: the main window's start point.
  // Read as the compute reads it, with its message.
  problem.start.assign(static_cast<std::size_t>(problem.n), 0.0);
  if (zKomunikatem &&
      CzytajPunktStartowy(glowne->Edynx, problem.n, problem.start.data(), this) >= 0)
    return false;
  const int nr = glowne->FunkcjaTestowaProblemu();
  // For a function that is not one of the test functions the number is negative and the list of
  // known minima stays empty.
  if (nr >= 0) problem.znaneMinima = FunkcjeTestowe()[static_cast<std::size_t>(nr)].minima;

  // The box.
  auto liczba = [&](QLineEdit* e, const QString& co, double& v) {
    // Takes a decimal comma for a point, as Elementy does for the lists: "-1,5" is read as -1.5.
    try {
      v = QLiczbaZTekstu(e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
      return true;
    } catch (const BladKonwersjiLiczby&) {
      return blad(
          QCoreApplication::translate("OknoSerii", "Zakres startów: %1 „%2” nie jest liczbą.")
              .arg(co, e->text()),
          e);
    }
  };
  // The names used in the messages. The index in the list counts from 0, so index 2 is x3; up to
  // two variables the ranges are those of x1 and x2.
  const QString o1 = QStringLiteral("x%1").arg(problem.n > 2 ? Cos1->currentIndex() + 1 : 1);
  const QString o2 = QStringLiteral("x%1").arg(problem.n > 2 ? Cos2->currentIndex() + 1 : 2);
  if (!liczba(Exmin, QCoreApplication::translate("OknoSerii", "początek osi %1").arg(o1),
              problem.xmin) ||
      !liczba(Exmax, QCoreApplication::translate("OknoSerii", "koniec osi %1").arg(o1),
              problem.xmax))
    return false;
  // Written as a negated "less than", which refuses equal ends and also a NaN, for which the
  // comparison is false.
  if (!(problem.xmin < problem.xmax))
    return blad(QCoreApplication::translate(
                    "OknoSerii", "Zakres startów: początek osi %1 musi być mniejszy od jej końca.")
                    .arg(o1),
                Exmin);
  // For one variable the fields of the second axis are hidden and may hold anything, so they are
  // not read.
  if (problem.n >= 2) {
    if (!liczba(Eymin, QCoreApplication::translate("OknoSerii", "początek osi %1").arg(o2),
                problem.ymin) ||
        !liczba(Eymax, QCoreApplication::translate("OknoSerii", "koniec osi %1").arg(o2),
                problem.ymax))
      return false;
    if (!(problem.ymin < problem.ymax))
      return blad(
          QCoreApplication::translate(
              "OknoSerii", "Zakres startów: początek osi %1 musi być mniejszy od jej końca.")
              .arg(o2),
          Eymin);
  }

  // The starts. A whole number too large for the type is still one: the
  // plan's check says it is out of range.
  plan = PlanSerii();
  // (A seed may be negative: it is out of range then, as one too large.)
  // `tekst`: the field's text, or an item of it.
  auto calkowitaZ = [&](QLineEdit* e, const QString& tekst, const QString& co, std::uint64_t& v,
                        bool ujemna) {
    const QString t = tekst.trimmed();
    // The pattern is checked first because toULongLong alone would not tell a text that is no
    // number from one that is too large. An empty text, "1.5" and "+5" all fail it.
    static const QRegularExpression cyfry(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression zeZnakiem(QStringLiteral("^-?[0-9]+$"));
    if (!(ujemna ? zeZnakiem : cyfry).match(t).hasMatch())
      return blad(
          QCoreApplication::translate("OknoSerii", "%1: „%2” nie jest liczbą całkowitą%3.")
              .arg(co, tekst,
                   ujemna ? QString() : QCoreApplication::translate("OknoSerii", " nieujemną")),
          e);
    bool ok = false;
    v = t.toULongLong(&ok);
    // Anything that does not fit becomes the largest value, for the range checks to refuse:
    // 18446744073709551616 is one too many for the type, and "-5" would wrap around if it were
    // converted. In the field of threads, for example, it fails the check against 256.
    if (!ok || t.startsWith(QLatin1Char('-'))) v = std::numeric_limits<std::uint64_t>::max();
    return true;
  };
  auto calkowita = [&](QLineEdit* e, const QString& co, std::uint64_t& v, bool ujemna = false) {
    return calkowitaZ(e, e->text(), co, v, ujemna);
  };
  if (Rsiatka->isChecked()) {
    plan.starty.rodzaj = StartySerii::Rodzaj::Siatka;
    // One number for every axis, or (n >= 2) one per axis: "21; 31".
    const QStringList osie = Esiatka->text().split(QLatin1Char(';'));
    const int ile = problem.n >= 2 ? 2 : 1;
    if (osie.size() > ile)
      return blad(QCoreApplication::translate(
                      "OknoSerii", "Punkty siatki na osi: najwyżej %1 (jedna liczba na oś).")
                      .arg(ile),
                  Esiatka);
    // split() gives at least one item, even for an empty field, and an empty item fails as a
    // number. Past this loop the list therefore holds one or two counts.
    for (const QString& t : osie) {
      std::uint64_t k = 0;
      if (!calkowitaZ(Esiatka, t, QCoreApplication::translate("OknoSerii", "Punkty siatki na osi"),
                      k, false))
        return false;
      plan.starty.siatka.push_back(k);
    }
    // One count serves both axes: "21" with two variables becomes {21, 21}, a grid of 441 starts,
    // while "21; 31" stays as typed.
    if (plan.starty.siatka.size() < static_cast<std::size_t>(ile))
      plan.starty.siatka.push_back(plan.starty.siatka.front());
  } else {
    plan.starty.rodzaj = StartySerii::Rodzaj::Losowe;
    // Only the fields of the chosen kind are read, so a wrong text in the disabled ones does not
    // stop the series.
    if (!calkowita(Elosowe, QCoreApplication::translate("OknoSerii", "Liczba losowych startów"),
                   plan.starty.losowe) ||
        !calkowita(Eziarno, QCoreApplication::translate("OknoSerii", "Ziarno"), plan.starty.ziarno,
                   true))
      return false;
  }
  // Up to two variables there is nothing to choose, and the plan keeps its default axes.
  if (problem.n > 2) {
    plan.starty.osie = {Cos1->currentIndex(), Cos2->currentIndex()};
    if (plan.starty.osie[0] == plan.starty.osie[1])
      return blad(
          QCoreApplication::translate("OknoSerii", "Starty: dwie współrzędne muszą być różne."),
          Cos2);
  }

  // The methods: each field a value or a list of values.
  for (const WierszMetody& w : wierszeMetod) {
    const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(w.metoda->currentIndex()));
    MetodaSerii m;
    m.metoda = opis.nazwa;
    for (std::size_t p = 0; p < opis.parametry.size(); ++p) {
      const ParametrMetody& par = opis.parametry[p];
      QLineEdit* e = w.wartosci[p];
      const QString nazwa = QStringLiteral("%1 metody %2")
                                .arg(QCoreApplication::translate("TabelaMetod", par.kolumna),
                                     QCoreApplication::translate("TabelaMetod", opis.nazwaKrotka));
      std::vector<double> lista;
      // A parameter with a `komunikatPusty` must be given. For the others an empty field becomes a
      // list of one NaN, so that each parameter has a list and the positions still match
      // opis.parametry.
      if (e->text().trimmed().isEmpty()) {
        if (par.komunikatPusty != nullptr)
          return blad(QCoreApplication::translate("OknoSerii", "Parametr %1: pusta lista wartości.")
                          .arg(nazwa),
                      e);
        lista.push_back(std::numeric_limits<double>::quiet_NaN());
      } else {
        for (const QString& t : Elementy(e->text())) {
          if (t.isEmpty())
            return blad(QCoreApplication::translate(
                            "OknoSerii",
                            "Parametr %1: pusty element listy „%2” (wartości oddziela się "
                            "średnikiem).")
                            .arg(nazwa, e->text()),
                        e);
          try {
            lista.push_back(QLiczbaZTekstu(t));
          } catch (const BladKonwersjiLiczby&) {
            return blad(
                QCoreApplication::translate("OknoSerii", "Parametr %1: „%2” nie jest liczbą.")
                    .arg(nazwa, t),
                e);
          }
        }
      }
      m.parametry.push_back(std::move(lista));
    }
    // Each value as the row's own checks read it: its range and n.
    for (std::size_t p = 0; p < opis.parametry.size(); ++p)
      for (double v : m.parametry[p]) {
        // Each value is tried once, with the first values of the other lists beside it, and not in
        // all combinations: lists of three and two values take five checks instead of six.
        std::vector<std::string> teksty;
        for (std::size_t q = 0; q < opis.parametry.size(); ++q) {
          const double x = q == p ? v : m.parametry[q].front();
          // CzytajParametry reads texts as typed in the main window, so the number is written out
          // again and a NaN becomes the empty text it came from.
          teksty.push_back(std::isnan(x) ? std::string() : TekstZLiczby(x));
        }
        std::vector<double> wartosci;
        const BladParametrow b = CzytajParametry(opis, teksty, problem.n, LiczbaZTekstu, wartosci);
        if (b)
          return blad(QString::fromUtf8(b.komunikat),
                      b.pole >= 0 ? w.wartosci[static_cast<std::size_t>(b.pole)] : nullptr);
      }
    plan.metody.push_back(std::move(m));
  }
  if (plan.metody.empty())
    return blad(QCoreApplication::translate("OknoSerii", "Seria nie ma żadnej metody."), Bdodaj);

  try {
    plan.tolerancja = QLiczbaZTekstu(Etolerancja->text().trimmed());
  } catch (const BladKonwersjiLiczby&) {
    return blad(
        QCoreApplication::translate("OknoSerii", "Tolerancja minimów: „%1” nie jest liczbą.")
            .arg(Etolerancja->text()),
        Etolerancja);
  }
  std::uint64_t limit = 0;
  if (!calkowita(Elimit,
                 QCoreApplication::translate("OknoSerii", "Limit obliczeń jednego uruchomienia"),
                 limit))
    return false;
  // An overflowing number, turned into the largest value above, has to be caught here, before it
  // is compared with the default and stored.
  if (limit < 1 || limit > kNajwiekszyLimitSerii)
    return blad(QCoreApplication::translate(
                    "OknoSerii",
                    "Limit obliczeń jednego uruchomienia musi być liczbą całkowitą od "
                    "1 do %1.")
                    .arg(kNajwiekszyLimitSerii),
                Elimit);
  // The default's value is the default: the plan of an exercise file
  // without a limit, put in the fields, is then that plan again.
  plan.limit = limit == LimitSerii(0, problem.limit) ? 0 : limit;
  // The number of threads is only checked here, as it is no part of the plan: a saved plan does
  // not carry it, and BuruchomClick reads the field again.
  std::uint64_t watki = 0;
  if (!calkowita(Ewatki, QCoreApplication::translate("OknoSerii", "Liczba wątków"), watki))
    return false;
  if (watki < 1 || watki > 256)
    return blad(QCoreApplication::translate("OknoSerii", "Liczba wątków musi być od 1 do 256."),
                Ewatki);

  // The rest as the plan's own check says: the size of the grid, the
  // number of runs in all, the seed, the tolerance, the function.
  const std::string b = SprawdzPlan(problem, plan);
  // An empty text means that the plan passes. The message does not say which field it is about, so
  // none gets the focus.
  if (!b.empty()) return blad(QString::fromStdString(b), nullptr);
  return true;
}

// ---------------------------------------------------------------------------
// The run

void OknoSerii::BuruchomClick() {
  if (Trwa()) return;
  ProblemSerii problem;
  PlanSerii plan;
  if (!CzytajPlan(problem, plan)) return;
  // Cannot fail or overflow here: CzytajPlan has just accepted the same text as a whole number
  // from 1 to 256.
  const int watki = Ewatki->text().trimmed().toInt();
  // Held locally until its thread has started. If that fails, the method returns with the last
  // results and the buttons as they were.
  auto p = std::make_unique<Przebieg>();
  try {
    // The thread gets a plain pointer because `p` is moved into the member below; moving a
    // unique_ptr leaves the object itself where it is.
    Przebieg* q = p.get();
    // The lambda takes copies of the problem and the plan, so the worker does not touch widgets or
    // this method's locals.
    p->watek = std::thread([q, problem, plan, watki] { q->Pracuj(problem, plan, watki); });
  } catch (const std::system_error&) {
    PokazBlad(QCoreApplication::translate("OknoSerii", "Nie udało się uruchomić wątków serii."),
              this);
    return;
  }
  przebieg = std::move(p);
  seria.reset();
  podsumowanie.reset();
  zakonczone.clear();
  nieudane.clear();
  // Must be set before PokazWyniki, which then empties the tables and the chart. That also
  // detaches the model from the series released just above.
  trwa = true;
  poczatek = std::chrono::steady_clock::now();
  PokazWyniki();
  Buruchom->setEnabled(false);
  Bprzerwij->setEnabled(true);
  Bdodaj->setEnabled(false);
  // The method rows are locked, while the other fields may be edited during the run: the thread
  // has its own copies, so such changes count for the next series only.
  for (const WierszMetody& w : wierszeMetod) w.widget->setEnabled(false);
  // Counted in thousandths, so the bar's integer range does not depend on the number of runs.
  Ppostep->setRange(0, 1000);
  Ppostep->setValue(0);
  Lpostep->setText(QCoreApplication::translate("OknoSerii", "Seria: przygotowanie…"));
  zegar->start();
}

// Null when no series is going, and also while the one just started is still being laid out.
std::shared_ptr<Seria> OknoSerii::SeriaWTrakcie() const {
  return przebieg != nullptr ? przebieg->Teraz() : nullptr;
}

// The timer's look at the series, on the window's thread. It takes no more than counters and flags
// from a running series and leaves the results alone until `koniec` is set.
void OknoSerii::Sprawdzaj() {
  if (!trwa) return;
  if (przebieg->koniec.load(std::memory_order_acquire)) {
    Zakoncz();
    return;
  }
  const std::shared_ptr<Seria> s = przebieg->Teraz();
  // The series is still being made; the text "przygotowanie…" set at the start stays.
  if (s == nullptr) return;
  const std::uint64_t gotowe = s->Gotowe(), wszystkie = s->Wszystkie();
  // Whole thousandths, rounded down: 123456 of 1000000 runs give 123. A series of no runs shows 0
  // instead of dividing by zero.
  Ppostep->setValue(static_cast<int>(wszystkie > 0 ? gotowe * 1000 / wszystkie : 0));
  QString tekst = QCoreApplication::translate("OknoSerii", "Seria: %1 z %2 uruchomień")
                      .arg(gotowe)
                      .arg(wszystkie);
  // Used for the time left, on the guess that the remaining runs go as fast as those done: 30 s
  // for 250 of 1000 runs leave 30 · 750 / 250 = 90 s. Shown only after half a second and at least
  // one run, since there is nothing to go by earlier.
  const double sekundy =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
  if (s->Zakonczona())
    tekst += QStringLiteral(", podsumowanie…");
  else if (s->Przerwana())
    tekst += QStringLiteral(", przerywanie…");
  else if (gotowe > 0 && sekundy > 0.5)
    tekst += QCoreApplication::translate("OknoSerii", ", zostało około %1 s")
                 .arg(std::ceil(sekundy * static_cast<double>(wszystkie - gotowe) /
                                static_cast<double>(gotowe)),
                      0, 'f', 0);
  Lpostep->setText(tekst);
}

// Only asks for the stop. `trwa` stays true and the other buttons stay locked until Zakoncz runs;
// the runs that have ended are still summed up and shown.
void OknoSerii::Przerwij() {
  if (!trwa) return;
  przebieg->Przerwij();
  Bprzerwij->setEnabled(false);
  // The workers stop within their next evaluation: the timer's next look
  // after the summary ends it.
}

// Brings the window back from a series that has ended, been interrupted or failed, and takes its
// results over. Called by Sprawdzaj once `koniec` has been seen.
void OknoSerii::Zakoncz() {
  zegar->stop();
  trwa = false;
  // Taken out of the member at once, so SeriaWTrakcie() gives null from here on. The object lives
  // to the end of this method, after its results have been moved out.
  std::unique_ptr<Przebieg> p = std::move(przebieg);
  // Hardly waits, as setting `koniec` is the last thing the thread does, but the thread has to be
  // joined before `p` is destroyed.
  p->watek.join();
  Buruchom->setEnabled(true);
  Bprzerwij->setEnabled(false);
  Bdodaj->setEnabled(true);
  for (const WierszMetody& w : wierszeMetod) w.widget->setEnabled(true);
  if (p->blad) {
    // BuruchomClick has already dropped the earlier results, so a failed series leaves the tables
    // and the chart empty.
    PokazWyniki();
    Lpostep->setText(QString());
    try {
      // Thrown again only to sort it by type. std::bad_alloc is itself a std::exception, so its
      // handler has to stand first.
      std::rethrow_exception(p->blad);
    } catch (const std::bad_alloc&) {
      glowne->PokazBrakPamieci();
    } catch (const std::exception& e) {
      PokazBlad(QCoreApplication::translate("OknoSerii", "Seria nie powiodła się: %1")
                    .arg(QString::fromUtf8(e.what())),
                this);
    }
  } else {
    // The window keeps its own share of the series, which outlives `p`; the model and the map read
    // the runs from it.
    seria = p->Teraz();
    podsumowanie = std::move(p->podsumowanie);
    // Cleared by the first CSV file written, or when another problem makes the results void.
    niezapisane = true;
    zakonczone = std::move(p->zakonczone);
    nieudane = std::move(p->nieudane);
    const bool przerwana = seria->Przerwana();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
    // After an interruption the bar stays where it was; a complete series fills it, as the last
    // look may have come before the last runs ended.
    Ppostep->setValue(przerwana ? Ppostep->value() : Ppostep->maximum());
    Lpostep->setText((przerwana
                          ? QCoreApplication::translate(
                                "OknoSerii", "Seria przerwana: %1 z %2 uruchomień zakończonych")
                          : QCoreApplication::translate("OknoSerii", "Seria: %1 z %2 uruchomień"))
                         .arg(podsumowanie->uruchomienia)
                         .arg(seria->Wszystkie()) +
                     QCoreApplication::translate("OknoSerii", ", %1 obliczeń, %2 s")
                         .arg(podsumowanie->obliczenia)
                         .arg(s, 0, 'f', 2));
    // Needs all four results in place: the model is given a pointer to the member `zakonczone`,
    // and the table of minima reads `nieudane`.
    PokazWyniki();
    // An open map shows the new basins.
    if (glowne->oknoMapy != nullptr && glowne->oknoMapy->isVisible()) BmapaClick();
  }
  if (zamknijPoSerii) {
    // Cleared before close(). As `trwa` is false by now, closeEvent lets the window go this time.
    zamknijPoSerii = false;
    close();
  }
}

void OknoSerii::closeEvent(QCloseEvent* zdarzenie) {
  // Closed during a series: it stops, and the window closes when it has.
  if (trwa) {
    // Zakoncz finds this mark and calls close() again. Waiting here for the workers would freeze
    // the event loop.
    zamknijPoSerii = true;
    Przerwij();
    zdarzenie->ignore();
    return;
  }
  QWidget::closeEvent(zdarzenie);
}

// ---------------------------------------------------------------------------
// The results

// Every ended run of a series, one row each, read from the series as the
// view asks (a series may hold 10^6 runs).
class ModelPrzebiegowSerii : public QAbstractTableModel {
 public:
  explicit ModelPrzebiegowSerii(QObject* rodzic) : QAbstractTableModel(rodzic) {}

  // `zakonczone`: the indices of the ended runs (made with the summary).
  void Ustaw(const Seria* s, std::vector<QString> nazwy,
             const std::vector<std::size_t>* zakonczone) {
    // The reset tells the view to forget its rows. The model owns neither the series nor the list
    // of indices: both have to stay alive and unchanged until the next Ustaw. If either is null
    // the table is empty.
    beginResetModel();
    seria = s;
    nazwyZestawow = std::move(nazwy);
    wiersze = seria != nullptr && zakonczone != nullptr ? zakonczone : nullptr;
    endResetModel();
  }
  // The run number of a row.
  std::uint64_t Nr(int wiersz) const {
    // 0 when there is no such row; real runs are numbered from 1, so the caller can test for it.
    return wiersze != nullptr && wiersz >= 0 && static_cast<std::size_t>(wiersz) < wiersze->size()
               ? seria->Wyniki()[(*wiersze)[static_cast<std::size_t>(wiersz)]].nr
               : 0;
  }

  int rowCount(const QModelIndex& r) const override {
    // A flat table: a valid parent is a cell, and cells have no children.
    return r.isValid() || wiersze == nullptr ? 0 : static_cast<int>(wiersze->size());
  }
  // The 9 has to agree with the headers below and with the cases in data().
  int columnCount(const QModelIndex& r) const override { return r.isValid() ? 0 : 9; }
  QVariant headerData(int s, Qt::Orientation o, int rola) const override {
    static const char* const kNaglowki[] = {QT_TRANSLATE_NOOP("OknoSerii", "nr"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "metoda i parametry"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "start"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "obliczenia"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "iteracje"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "koniec"),
                                            "f",
                                            QT_TRANSLATE_NOOP("OknoSerii", "punkt"),
                                            QT_TRANSLATE_NOOP("OknoSerii", "minimum")};
    if (o != Qt::Horizontal || rola != Qt::DisplayRole || s < 0 || s >= 9) return QVariant();
    return QCoreApplication::translate("OknoSerii", kNaglowki[s]);
  }
  QVariant data(const QModelIndex& i, int rola) const override {
    if (rola != Qt::DisplayRole || wiersze == nullptr || !i.isValid()) return QVariant();
    // Two steps: the row picks an index from the list of ended runs, and that index picks the
    // result. Runs that have not ended thus have no row.
    const WynikUruchomienia& w = seria->Wyniki()[(*wiersze)[static_cast<std::size_t>(i.row())]];
    const int n = seria->Problem().n;
    switch (i.column()) {
      case 0:
        return QString::number(w.nr);
      case 1:
        return w.zestaw < nazwyZestawow.size() ? nazwyZestawow[w.zestaw] : QString();
      case 2: {
        // The result holds only the number of its start; the layout works out the coordinates
        // whenever the cell is drawn.
        std::vector<double> s;
        seria->Uklad().Start(w.start, s);
        return QString::fromStdString(TekstPunktu(s.data(), n));
      }
      case 3:
        return QString::number(w.koszt.obliczenia);
      case 4:
        return QString::number(w.koszt.iteracje);
      case 5:
        return QString::fromStdString(w.TekstKonca());
      case 6:
        return QTekstZLiczby(w.f);
      case 7:
        // The point is shown only when it has all its coordinates; otherwise the cell stays empty.
        return w.x.size() == static_cast<std::size_t>(n)
                   ? QString::fromStdString(TekstPunktu(w.x.data(), n))
                   : QString();
      case 8:
        // Minima are counted from 0 inside and from 1 on the screen, as in the table Tminima:
        // index 0 is shown as "1". A run without a minimum has an empty cell.
        return w.minimum >= 0 ? QString::number(w.minimum + 1) : QString();
      default:
        return QVariant();
    }
  }

 private:
  const Seria* seria = nullptr;
  std::vector<QString> nazwyZestawow;
  const std::vector<std::size_t>* wiersze = nullptr;  // the indices of the ended runs
};

// The method's short name followed by "column=value" for each parameter; one left empty (NaN) is
// skipped. Reads the window's `seria`, so it gives an empty text until a series has been taken
// over.
QString OknoSerii::NazwaZestawu(std::size_t z) const {
  if (seria == nullptr || z >= seria->Uklad().Zestawy().size()) return QString();
  const UkladSerii::Zestaw& zest = seria->Uklad().Zestawy()[z];
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(zest.wiersz));
  QString t = QCoreApplication::translate("TabelaMetod", opis.nazwaKrotka);
  for (std::size_t p = 0; p < opis.parametry.size() && p < zest.parametry.size(); ++p) {
    if (std::isnan(zest.parametry[p])) continue;
    t += QStringLiteral(" %1=%2").arg(
        QCoreApplication::translate("TabelaMetod", opis.parametry[p].kolumna),
        QTekstZLiczby(zest.parametry[p]));
  }
  return t;
}

// The set whose basins the map shows. The rows of the summary stand in the order of
// podsumowanie->zestawy, so the row is the index; with no current row it is the first.
std::size_t OknoSerii::ZestawMapy() const {
  const int r = Tpodsumowanie->currentRow();
  return r >= 0 ? static_cast<std::size_t>(r) : 0;
}

// Rebuilds the buttons, the three tables and the chart from `seria` and `podsumowanie`. Called
// when the window is made, when a series starts or ends, and for another problem; during a series,
// or without one, it shows empty tables.
void OknoSerii::PokazWyniki() {
  const bool sa = !trwa && seria != nullptr && podsumowanie != nullptr;
  BzapiszPrzebiegi->setEnabled(sa);
  BzapiszPodsumowanie->setEnabled(sa);
  // The map belongs to the main window's problem, so the basins can be shown only while the number
  // of variables is the same.
  Bmapa->setEnabled(sa && glowne->ilzm == seria->Problem().n);
  // Made at the first call only, as the double click must be connected once and not again at each
  // refresh.
  if (modelPrzebiegow == nullptr) {
    modelPrzebiegow = new ModelPrzebiegowSerii(this);
    Tprzebiegi->setModel(modelPrzebiegow);
    connect(Tprzebiegi, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
      const std::uint64_t nr = modelPrzebiegow->Nr(i.row());
      if (nr != 0 && Bmapa->isEnabled()) {
        // The map has to be opened first, because PokazUruchomienieNaMapie gives up when there is
        // none. The run is passed counted from 0, hence nr - 1.
        BmapaClick();
        PokazPrzebiegNaMapie(nr - 1);
      }
    });
  }
  // The names are made once per set, and the model then copies one for each cell it draws instead
  // of composing it anew.
  std::vector<QString> nazwy;
  if (sa)
    for (std::size_t z = 0; z < seria->Uklad().Zestawy().size(); ++z)
      nazwy.push_back(NazwaZestawu(z));
  modelPrzebiegow->Ustaw(sa ? seria.get() : nullptr, nazwy, sa ? &zakonczone : nullptr);

  // The summary: a line per parameter set.
  QStringList naglowki = {QCoreApplication::translate("OknoSerii", "metoda i parametry"),
                          QCoreApplication::translate("OknoSerii", "uruchomienia"),
                          QCoreApplication::translate("OknoSerii", "nieudane"),
                          QCoreApplication::translate("OknoSerii", "sukces"),
                          QStringLiteral("95 % (Wilson)"),
                          QCoreApplication::translate("OknoSerii", "obliczenia: mediana"),
                          QCoreApplication::translate("OknoSerii", "kwartyle"),
                          QStringLiteral("min"),
                          QStringLiteral("max")};
  for (int k = 1; k <= kCeleSerii; ++k) naglowki << QStringLiteral("ERT 1E-%1").arg(k);
  // clear() removes the headers together with the cells, so the labels have to be set again after
  // it. The numbers of columns and rows are not touched by it and are set below.
  Tpodsumowanie->clear();
  Tpodsumowanie->setColumnCount(static_cast<int>(naglowki.size()));
  Tpodsumowanie->setHorizontalHeaderLabels(naglowki);
  Tpodsumowanie->setRowCount(sa ? static_cast<int>(podsumowanie->zestawy.size()) : 0);
  // The table takes ownership of the item. The first column, which holds the names, stays aligned
  // to the left.
  auto komorka = [](QTableWidget* t, int r, int c, const QString& tekst) {
    auto* k = new QTableWidgetItem(tekst);
    if (c > 0) k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(r, c, k);
  };
  auto procent = [](double v) { return QString::number(100 * v, 'f', 1) + QStringLiteral(" %"); };
  auto liczba = [](double v) { return QString::number(v, 'g', 6); };
  if (sa) {
    for (std::size_t r = 0; r < podsumowanie->zestawy.size(); ++r) {
      const PodsumowanieZestawu& z = podsumowanie->zestawy[r];
      const int w = static_cast<int>(r);
      komorka(Tpodsumowanie, w, 0, NazwaZestawu(z.zestaw));
      komorka(Tpodsumowanie, w, 1, QString::number(z.uruchomienia));
      komorka(Tpodsumowanie, w, 2, QString::number(z.nieudane));
      komorka(Tpodsumowanie, w, 3, QStringLiteral("%1 (%2)").arg(procent(z.sukces)).arg(z.sukcesy));
      komorka(Tpodsumowanie, w, 4,
              QStringLiteral("%1 – %2").arg(procent(z.sukcesOd), procent(z.sukcesDo)));
      komorka(Tpodsumowanie, w, 5, liczba(z.mediana));
      komorka(Tpodsumowanie, w, 6,
              QStringLiteral("%1 – %2").arg(liczba(z.kwartyl1), liczba(z.kwartyl3)));
      komorka(Tpodsumowanie, w, 7, QString::number(z.najmniej));
      komorka(Tpodsumowanie, w, 8, QString::number(z.najwiecej));
      // The columns of ERT follow the nine fixed ones, one for each target. A value that is not
      // finite is shown as ∞.
      for (int k = 0; k < kCeleSerii; ++k)
        komorka(Tpodsumowanie, w, 9 + k,
                std::isfinite(z.ert[static_cast<std::size_t>(k)])
                    ? liczba(z.ert[static_cast<std::size_t>(k)])
                    : QStringLiteral("∞"));
    }
    // Makes the first set current after each refresh, so that the map starts with it until the
    // user picks another row.
    Tpodsumowanie->setCurrentCell(0, 0);
  }
  Tpodsumowanie->resizeColumnsToContents();

  // The distinct minima: per set, each minimum its runs reached, then its
  // failed runs by how they ended.
  Tminima->clear();
  const QStringList nm = {QCoreApplication::translate("OknoSerii", "metoda i parametry"),
                          QStringLiteral("minimum"),
                          QCoreApplication::translate("OknoSerii", "uruchomienia"),
                          QStringLiteral("f"), QCoreApplication::translate("OknoSerii", "punkt")};
  Tminima->setColumnCount(static_cast<int>(nm.size()));
  Tminima->setHorizontalHeaderLabels(nm);
  // The number of rows is not known beforehand, so they are appended one by one below.
  Tminima->setRowCount(0);
  if (sa) {
    const int n = seria->Problem().n;
    for (const PodsumowanieZestawu& z : podsumowanie->zestawy) {
      auto wiersz = [&](const QString& minimum, std::uint64_t ile, const QString& f,
                        const QString& punkt, const QColor& kolor) {
        const int r = Tminima->rowCount();
        Tminima->insertRow(r);
        komorka(Tminima, r, 0, NazwaZestawu(z.zestaw));
        komorka(Tminima, r, 1, minimum);
        // A colour given as the decoration is drawn as a small square. It comes from MapaBasenow,
        // so it matches the colour of the basins on the map.
        Tminima->item(r, 1)->setData(Qt::DecorationRole, kolor);
        komorka(Tminima, r, 2, QString::number(ile));
        komorka(Tminima, r, 3, f);
        komorka(Tminima, r, 4, punkt);
        // Overrides the right alignment that komorka gives to all columns but the first.
        Tminima->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      };
      for (const PodsumowanieZestawu::Trafienie& t : z.minima) {
        const PodsumowanieSerii::Minimum& m =
            podsumowanie->minima.at(static_cast<std::size_t>(t.minimum));
        wiersz(QString::number(t.minimum + 1) + (m.znane ? QStringLiteral(" (znane)") : QString()),
               t.uruchomienia, QTekstZLiczby(m.f),
               QString::fromStdString(TekstPunktu(m.x.data(), n, 6, 6)),
               MapaBasenow::KolorMinimum(t.minimum));
      }
      // The failed runs by their end.
      const auto& konce = nieudane.at(z.zestaw);
      // Failed runs stand below the set's minima, with neither value nor point, and share one
      // colour whatever their end.
      for (const auto& [k, ile] : konce)
        wiersz(QCoreApplication::translate("OknoSerii", "bez minimum: %1")
                   .arg(QString::fromStdString(k)),
               ile, QString(), QString(), MapaBasenow::KolorNieudanych());
    }
  }
  Tminima->resizeColumnsToContents();
  Tprzebiegi->resizeColumnsToContents();
  RysujEcdf();
}

// Draws for each parameter set the share of pairs (run, target) reached within a given number of
// evaluations. The counts are turned into logarithms here and the axis itself is linear. The curve
// counts on pz.ecdf being in ascending order.
void OknoSerii::RysujEcdf() {
  Wecdf->clearGraphs();
  Wecdf->yAxis->setLabel(QCoreApplication::translate("OknoSerii", "część par (uruchomienie, cel)"));
  Wecdf->xAxis->setLabel(QCoreApplication::translate(
                             "OknoSerii", "log10(liczba obliczeń); cele f − f* < 1E-k, k = 1 … %1")
                             .arg(kCeleSerii));
  Wecdf->yAxis->setRange(0, 1.02);
  Wecdf->legend->setVisible(false);
  if (trwa || seria == nullptr || podsumowanie == nullptr) {
    Wecdf->xAxis->setRange(0, 4);
    Wecdf->replot();
    return;
  }
  // Starts at 1, so the axis covers at least one power of ten even if all the runs are very short.
  double najwiecej = 1;
  for (std::size_t z = 0; z < podsumowanie->zestawy.size(); ++z) {
    const PodsumowanieZestawu& pz = podsumowanie->zestawy[z];
    QCPGraph* g = Wecdf->addGraph();
    g->setName(NazwaZestawu(pz.zestaw));
    g->setPen(QPen(OknoPorownania::Kolor(z), 2));
    // Each value holds from its own point to the next one, so the curve jumps exactly where a pair
    // was reached.
    g->setLineStyle(QCPGraph::lsStepLeft);
    // All the pairs, reached or not: if some targets were not reached, the curve ends below 1.
    const double pary = static_cast<double>(pz.uruchomienia) * kCeleSerii;
    QVector<double> x, y;
    // The second point is a placeholder; its x is set after the loop to that of the first rise,
    // which keeps the curve at 0 until then.
    x << 0 << 0;
    y << 0 << 0;
    // A point where the curve rises (pairs reached at the same count rise
    // at once), at most one in each thousandth of the axis: 10^6 runs may
    // hold millions of counts, and the curve looks the same.
    const double doKonca = std::log10(std::max<double>(1, static_cast<double>(pz.najwiecej)));
    // If the longest run took 10000 evaluations, the axis goes to 4 and the step is 0.004.
    const double odstep = doKonca / 1000;
    for (std::size_t i = 0; i < pz.ecdf.size(); ++i) {
      // Of equal counts only the last gives a point, at the height of them all: with counts 5, 5,
      // 7 and ten pairs the curve rises to 0.2 at 5 and to 0.3 at 7.
      if (i + 1 < pz.ecdf.size() && pz.ecdf[i + 1] == pz.ecdf[i]) continue;
      // At least 1 under the logarithm, since log10(0) would be minus infinity.
      const double lx = std::log10(std::max<double>(1, static_cast<double>(pz.ecdf[i])));
      // A count is left out only when it and the next one both lie within a step of the last point
      // drawn. The last count is always drawn, so the final height is exact. The size test makes
      // sure that a real point, and not a placeholder, is what it is compared with.
      if (i + 1 < pz.ecdf.size() && x.size() > 2 && lx - x.back() < odstep &&
          std::log10(std::max<double>(1, static_cast<double>(pz.ecdf[i + 1]))) - x.back() < odstep)
        continue;
      x << lx;
      y << static_cast<double>(i + 1) / pary;
    }
    // Flat on to the longest run.
    const double koniec = std::log10(std::max<double>(1, static_cast<double>(pz.najwiecej)));
    x << koniec;
    y << y.back();
    x[1] = x.size() > 2 ? x[2] : koniec;
    najwiecej = std::max(najwiecej, koniec);
    // `true` tells the chart that x is already in order, which spares it a sort.
    g->setData(x, y, true);
  }
  Wecdf->legend->setVisible(Wecdf->graphCount() > 0);
  Wecdf->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignLeft | Qt::AlignTop);
  // Rounds up to a tenth with a tenth to spare: 4 gives ceil(41) / 10 = 4.1, and 3.21 gives
  // ceil(33.1) / 10 = 3.4.
  Wecdf->xAxis->setRange(0, std::ceil(najwiecej * 10 + 1) / 10);
  Wecdf->replot();
}

// ---------------------------------------------------------------------------
// CSV, the map

void OknoSerii::ZapiszCsv(const QString& tytul, const QString& proponowana,
                          const std::string& csv) {
  RodzajCsv rodzaj;
  const QString nazwa = WybierzPlikCsv(this, tytul, proponowana, rodzaj);
  // An empty name means that no file was chosen; the results stay marked as unsaved.
  if (nazwa.isEmpty()) return;
  // Written beside the target and renamed over it only when whole.
  std::string tekst(PoczatekCsv(rodzaj));
  DopiszCsv(tekst, csv, rodzaj);
  QString szczegol;
  if (ZapiszCalyTekst(nazwa, tekst, szczegol)) {
    // Either of the two files counts as saved: the mark does not tell the runs from the summary.
    niezapisane = false;
    return;
  }
  PokazBlad(QCoreApplication::translate(
                "OknoSerii",
                "Nie udało się zapisać pliku „%1”%2. Plik o tej nazwie, jeśli istniał, "
                "nie został zmieniony.")
                .arg(nazwa, szczegol.isEmpty() ? QString() : QStringLiteral(": ") + szczegol),
            this);
}

void OknoSerii::BzapiszPrzebiegiClick() {
  if (trwa || seria == nullptr || podsumowanie == nullptr) return;
  std::string csv;
  // The text of up to 10^6 runs may not fit in memory. It is made before the file is asked for, so
  // in that case the user is not asked for nothing.
  try {
    csv = CsvSerii(*seria);
  } catch (const std::bad_alloc&) {
    glowne->PokazBrakPamieci();
    return;
  }
  ZapiszCsv(QCoreApplication::translate("OknoSerii", "Zapisz przebiegi serii"),
            QStringLiteral("seria.csv"), csv);
}

void OknoSerii::BzapiszPodsumowanieClick() {
  if (trwa || seria == nullptr || podsumowanie == nullptr) return;
  ZapiszCsv(QCoreApplication::translate("OknoSerii", "Zapisz podsumowanie serii"),
            QStringLiteral("seria-podsumowanie.csv"), CsvPodsumowania(*seria, *podsumowanie));
}

void OknoSerii::BmapaClick() {
  if (trwa || seria == nullptr || podsumowanie == nullptr) return;
  // The main window's pointer to the map is read only after this call, which is what opens the
  // map.
  glowne->Mapaszukania1Click();
  OknoMapy* mapa = glowne->oknoMapy;
  if (mapa == nullptr) return;
  TForm1* g = glowne;
  // The callback holds the main window and not this one, so a click on the map does not depend on
  // the series window being there.
  mapa->Baseny().Ustaw(
      seria, *podsumowanie, ZestawMapy(), Ccieniowanie->isChecked(),
      [g](const Seria& s, std::uint64_t nr) { PokazUruchomienieNaMapie(g, s, nr); });
}

void OknoSerii::PokazPrzebiegNaMapie(std::size_t k) {
  // `k` counts from 0, while the runs are numbered from 1.
  if (seria != nullptr && !trwa) PokazUruchomienieNaMapie(glowne, *seria, k + 1);
}

// Runs run `nr` once more with its start, parameters and limit, this time recording its course,
// and makes it the main window's last search. It works on the caller's thread and returns when the
// run has ended. False when the number is out of range, there is no map, a search is going on, or
// the function gives an error at the start.
bool PokazUruchomienieNaMapie(TForm1* glowne, const Seria& seria, std::uint64_t nr) {
  const UkladSerii& uklad = seria.Uklad();
  const ProblemSerii& problem = seria.Problem();
  // The course is recorded in the main window's own przebiegSzukania, which a search in progress
  // is using, hence the refusal.
  if (nr < 1 || nr > uklad.Uruchomienia() || glowne->oknoMapy == nullptr ||
      (glowne->metoda != nullptr && glowne->metoda->Szuka()))
    return false;
  const UkladSerii::Zestaw& zestaw = uklad.Zestawy()[uklad.ZestawUruchomienia(nr)];
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(zestaw.wiersz));
  const int n = problem.n;
  std::vector<double> start;
  uklad.Start(uklad.StartUruchomienia(nr), start);

  // The run once more, as the series ran it, with its course kept: the
  // main window's last search becomes this run, which the map replays.
  std::vector<double> tabela(start);
  ObliczanieWyrazenia parser;
  // The parser is given the address of the table, so `tabela` must not be resized while the parser
  // is in use. `start` stays untouched beside it for the method and for the record.
  KompilujFunkcje(parser, n, tabela.data(), problem.funkcja);
  if (parser.komunikatBledu != nullptr) return false;
  parser.WartoscWyrazenia();
  if (parser.komunikatBledu != nullptr) return false;  // a failed start: nothing to show
  // The run reports to nobody and is not interrupted by anyone; its end comes from the method
  // itself or from the limit.
  struct Wlasciciel : WlascicielPrzebiegu {
    void BladWykonania() override {}
    void Postep(const StanPrzebiegu&) override {}
    bool Przerwac() override { return false; }
  } wlasciciel;
  StanPrzebiegu stan;
  // The same limit as in the series, so that a run cut short there is cut at the same count here.
  stan.limit = uklad.Limit();
  ObliczaniePrzyrostowe przyrostowe;
  double krok = 0.0;
  // The last member is where the course is recorded. Up to this point the main window's last
  // search is still whole, which is why the checks that return false come first.
  const ZrodloPrzebiegu z{&parser, tabela.data(), n, &glowne->przebiegSzukania};
  WynikMetody wynik =
      UruchomMetode(opis, stan, wlasciciel, z, &przyrostowe, start.data(), zestaw.parametry, krok);
  // When the method hands back no complete point, the values it left in the table are taken,
  // except when it ended by asking for another start.
  if (wynik.koniec != szukanie::Koniec::ZmienPunktStartowy &&
      wynik.punkt.size() != static_cast<std::size_t>(n))
    wynik.punkt = tabela;

  // The record of the run for the map, as the compute makes it: its row
  // replays it.
  OpisSzukania& o = glowne->opisSzukania;
  // Emptied first: a method that cannot be replayed then leaves no trace of the search before it.
  o = OpisSzukania();
  if (opis.mapa.powtorz != nullptr) {
    o.metoda = &opis;
    o.n = n;
    o.start = start;
    o.parametry = zestaw.parametry;
    o.koniec = wynik.koniec;
    o.obliczenia = stan.obliczenia;
    o.limit = stan.limitOsiagniety;
    // A run that ended by asking for another start has no result, and the field stays as the reset
    // left it.
    if (wynik.koniec != szukanie::Koniec::ZmienPunktStartowy) o.wynik = wynik.punkt;
    o.wazny = true;
  }
  // The text and the record above are in place before PrzebiegZmieniony is called, so that they
  // belong to the same run as the course.
  glowne->funkcjaPrzebiegu = QString::fromStdString(problem.funkcja);
  glowne->PrzebiegZmieniony();
  // Beyond two variables the map shows the run over x1 and x2: the
  // coordinates of the starts are chosen in it as the user chooses them,
  // so that the basins stay in view (a long replay: once it has ended,
  // by hand).
  OknoMapy* mapa = glowne->oknoMapy;
  const std::array<int, 2> osie = seria.Plan().starty.osie;
  // The map's axes are changed only when it is not replaying, has points to show, and its lists
  // hold all n coordinates, so that the indices taken from the plan exist in them.
  if (n > 2 && mapa != nullptr && !mapa->Powtarza() && mapa->Zapis().Rozmiar() > 0 &&
      mapa->Cos1->count() == n)
    for (QComboBox* c : {mapa->Cos1, mapa->Cos2}) {
      const int i = osie[c == mapa->Cos1 ? 0 : 1];
      // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
      // the user, so the signal is emitted by hand for the map to react to.
      c->setCurrentIndex(i);
      Q_EMIT c->activated(i);
    }
  return true;
}
