// SPDX-License-Identifier: GPL-3.0-or-later
// No method keeps the window's event loop away, whatever it is given, and
// every run ends soon after it is asked to stop, used as a user uses the
// program: COBYLA with a tolerance on x of 0 (which looped inside NLopt for
// good) is refused with a message on its field; every method over a table
// of hard cases (no tolerance, huge and tiny steps, regions without a
// value, unbounded functions), with the map of the search open and closed,
// while a timer on the window's thread ticks every 100 ms: no gap between
// its ticks above 1 s; a long run of each method ends within 1 s of
// "Przerwij"; a method that stops evaluating for good is abandoned after a
// stop by "Przerwij", Escape, Ctrl+X or closing the window, with a message,
// and the window goes on; closing the comparison window during its run
// stops the run and adds no row.
//
// A thread of the test ends the process when the window's thread is kept
// away for 30 s, so that a run that never returns fails instead of hanging.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "app/CzekanieNaPrzebieg.h"
#include "app/OknoLimitu.h"
#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPostepu.h"
#include "app/TForm1.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "wspolne/Okno.h"

namespace {

using Zegar = std::chrono::steady_clock;

// Ends the process when the window's thread has not looked in for 30 s.
class Czuwanie {
 public:
  Czuwanie() : watek([this] { Czuwaj(); }) {
    QObject::connect(&zegar, &QTimer::timeout, [this] { Zyje(); });
    zegar.start(100);
  }
  ~Czuwanie() {
    {
      std::lock_guard<std::mutex> l(m);
      koniec = true;
    }
    cv.notify_all();
    watek.join();
  }
  void Zyje() { ostatnio.store(Zegar::now().time_since_epoch().count()); }

 private:
  void Czuwaj() {
    Zyje();
    std::unique_lock<std::mutex> l(m);
    while (!cv.wait_for(l, std::chrono::milliseconds(200), [this] { return koniec; })) {
      const auto teraz = Zegar::now().time_since_epoch().count();
      if (teraz - ostatnio.load() > std::chrono::nanoseconds(std::chrono::seconds(30)).count()) {
        std::fprintf(stderr, "FAIL: the window's thread has been kept away for 30 s\n");
        std::fflush(stderr);
        std::_Exit(1);
      }
    }
  }
  std::atomic<Zegar::rep> ostatnio{0};
  std::mutex m;
  std::condition_variable cv;
  bool koniec = false;
  QTimer zegar;  // on the window's thread
  std::thread watek;
};
Czuwanie* czuwanie = nullptr;

// A timer on the window's thread, ticking every 100 ms: the largest gap
// between two ticks (and from the last tick to the end) since Zacznij.
class Tykanie : public QObject {
 public:
  Tykanie() {
    zegar.setInterval(100);
    QObject::connect(&zegar, &QTimer::timeout, this, [this] { Tik(); });
    zegar.start();
  }
  void Zacznij() {
    ostatni = Zegar::now();
    najwieksza = std::chrono::nanoseconds(0);
  }
  std::chrono::nanoseconds Najwieksza() {
    Tik();
    return najwieksza;
  }

 private:
  void Tik() {
    const auto teraz = Zegar::now();
    najwieksza = std::max<std::chrono::nanoseconds>(najwieksza, teraz - ostatni);
    ostatni = teraz;
  }
  QTimer zegar;
  Zegar::time_point ostatni = Zegar::now();
  std::chrono::nanoseconds najwieksza{0};
};

// The fields take digits, "." and "-" only: "1e-300" and "1e155" as a user
// types them, 0.00…01 and 100…0.
QString Dziesietnie(const char* tekst) {
  const QString t = QString::fromLatin1(tekst);
  const int e = t.indexOf(QLatin1Char('e'));
  if (e < 0) return t;
  const QString cyfry = t.left(e);
  const int wykladnik = t.mid(e + 1).toInt();
  if (wykladnik >= 0) return cyfry + QString(wykladnik, QLatin1Char('0'));
  return QStringLiteral("0.") + QString(-wykladnik - 1, QLatin1Char('0')) + cyfry;
}

double Ms(std::chrono::nanoseconds t) {
  return std::chrono::duration<double, std::milli>(t).count();
}

// A method that stops evaluating for good (as COBYLA did inside NLopt):
// its core waits until the test lets it go, then writes into the table and
// the course it was given (its own, not the window's) and ends.
std::atomic<bool> zwolnij{false};
std::atomic<int> zawieszone{0};

WynikMetody Zawieszona(ZadanieMetody& z) {
  ++zawieszone;
  while (!zwolnij.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  for (int i = 0; i < z.zrodlo.n; ++i) z.zrodlo.tabela[i] = 1e300;
  z.zrodlo.zapis->Zacznij(z.zrodlo.n, false);
  z.zrodlo.zapis->Dodaj(1, 1e300, 0.0, z.zrodlo.tabela);
  WynikMetody w;
  w.punkt.assign(z.zrodlo.tabela, z.zrodlo.tabela + z.zrodlo.n);
  --zawieszone;
  return w;
}

void DodajZawieszona() {
  OpisMetody m;
  m.nazwa = "Zawieszona";
  m.obiekt = "Zawieszona1";
  m.pozycjaMenu = "Zawieszona (próbna)";
  m.skrot = "";
  m.separatorPrzed = true;
  m.tytul = "met. zawieszona";
  m.nazwaKrotka = "zawieszona";
  m.rdzen = Zawieszona;
  m.osobnyWatek = true;
  TabelaMetod().push_back(m);
}

// One hard case: the function, its start, the step (τ, krok) and the
// tolerance (ε, tol. x) as typed.
struct Przypadek {
  const char* nazwa;
  const char* funkcja;
  QStringList start;
  const char* krok;
  const char* tolerancja;
};

std::vector<Przypadek> Trudne() {
  const QStringList jeden{"1", "1"}, zero{"0", "0"};
  QStringList zera10;
  for (int i = 0; i < 10; ++i) zera10 << QStringLiteral("0");
  return {
      {"abs, tol 0", "abs(x1)+abs(x2)", jeden, "0.0001", "0"},
      {"abs, tol 1e-300", "abs(x1)+abs(x2)", jeden, "0.0001", "1e-300"},
      {"abs, tol 1e-150", "abs(x1)+abs(x2)", jeden, "0.0001", "1e-150"},
      {"abs, step 1e154, tol 0", "abs(x1)+abs(x2)", jeden, "1e154", "0"},
      {"squares, step 1e155", "(x1-1)^2+(x2-2)^2", zero, "1e155", "1e-8"},
      {"squares, step 1e300", "(x1-1)^2+(x2-2)^2", zero, "1e300", "1e-8"},
      {"squares, step 1e-300", "(x1-1)^2+(x2-2)^2", zero, "1e-300", "1e-8"},
      {"squares, step 1e-160, tol 0", "(x1-1)^2+(x2-2)^2", zero, "1e-160", "0"},
      {"Rosenbrock, step 1e100", "100*(x2-x1^2)^2+(1-x1)^2", {"-1.2", "1"}, "1e100", "1e-8"},
      {"sqrt, NaN for x1 < 0", "sqrt(x1)+(x2-2)^2", {"0.3", "0"}, "0.5", "1e-8"},
      {"log, NaN and -inf", "log(x1)+x2^2", jeden, "1", "0"},
      {"sqrt(0.5-x1), NaN beyond", "sqrt(0.5-x1)+x2^2", zero, "1", "1e-8"},
      {"NaN off x2 = 0", "(x1-1)^2+sqrt(-abs(x2))", zero, "1", "1e-8"},
      {"asin, NaN outside", "asin(x1)+x2^2", {"0.9", "1"}, "1", "0"},
      {"-x1, unbounded", "-x1", zero, "1", "1e-8"},
      {"-(x1^2+x2^2), unbounded", "-(x1^2+x2^2)", {"0.1", "0.1"}, "1", "0"},
      {"-exp(x1), to -inf", "-exp(x1)+x2^2", zero, "1", "1e-8"},
      {"1e300 times squares", "1e300*(x1^2+x2^2)", jeden, "1", "1e-8"},
      {"start 1e300", "x1^2+x2^2", {"1e300", "1e300"}, "1", "1e-8"},
      {"constant", "1", jeden, "0.0001", "0"},
      {"start at the minimum, tiny step", "x1^2+x2^2", zero, "1e-300", "0"},
      {"10 variables, tol 0",
       "(x1-1)^2+(x2-2)^2+(x3-3)^2+(x4-4)^2+(x5-5)^2+(x6-6)^2+(x7-7)^2+"
       "(x8-8)^2+(x9-9)^2+(x10-10)^2",
       zera10, "0.0001", "0"},
  };
}

}  // namespace

class TestStraznik : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  QAction* Pozycja(std::size_t wiersz) {
    return okno()->findChild<QAction*>(QString::fromUtf8(TabelaMetod()[wiersz].obiekt));
  }
  // The rows of the program's own methods (the test's one left out).
  std::size_t Metody() { return TabelaMetod().size() - 1; }
  QLineEdit* Pole(const char* nazwa) { return okno()->PoleParametru(nazwa); }

  // n, "OK", the function and the start point, typed (after "Od nowa" when
  // a problem is set up).
  void Problem(const QString& funkcja, const QStringList& start) {
    if (okno()->ilzm != 0) QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    Wpisz(okno()->Eilzm, QString::number(start.size()));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QTest::keyClicks(okno()->Ef, funkcja);
    for (int i = 0; i < start.size(); ++i) Wpisz(okno()->Edynx[i], start[i]);
  }
  // The method's step and tolerance fields, as its row names them; the
  // NLopt methods' own limit.
  void Parametry(std::size_t wiersz, const QString& krok, const QString& tolerancja,
                 const QString& limit) {
    for (const ParametrMetody& p : TabelaMetod()[wiersz].parametry) {
      const QString nazwa = QString::fromUtf8(p.nazwa);
      QLineEdit* e = Pole(p.pole);
      if (nazwa == QLatin1String("tau") || nazwa == QLatin1String("krok")) Wpisz(e, krok);
      if (nazwa == QLatin1String("epsilon") || nazwa == QLatin1String("tolx")) Wpisz(e, tolerancja);
      if (nazwa == QLatin1String("tolf")) Wpisz(e, QString());
      if (nazwa == QLatin1String("limit")) Wpisz(e, limit);
    }
  }
  // The limit of evaluations of "Opcje", set in its window (0: none).
  void LimitObliczen(int limit) {
    WybierzZMenu(okno(), okno()->Limitobliczen1);
    auto* w = okno()->findChild<OknoLimitu*>();
    QVERIFY(w != nullptr && w->isVisible());
    if (w->CBlimit->isChecked() != (limit > 0))
      QTest::mouseClick(w->CBlimit, Qt::LeftButton, {}, QPoint(4, w->CBlimit->height() / 2));
    if (limit > 0) Wpisz(w->Elimit, QString::number(limit));
    QTest::mouseClick(w->Bok, Qt::LeftButton);
    QCOMPARE(okno()->limitObliczen, quint64(limit));
  }
  // Clicks `przycisk` (the compute), and once the progress window shows,
  // `zatrzymaj` it; the time from the stop to the end of the run (negative
  // when the run ended before the window showed).
  double ZatrzymajPo(QWidget* przycisk, const std::function<void(OknoPostepu*)>& zatrzymaj) {
    QElapsedTimer odZatrzymania;
    bool zatrzymano = false;
    std::function<void()> sprawdzaj = [&] {
      OknoPostepu* postep = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<OknoPostepu*>(w); o != nullptr && o->isVisible()) postep = o;
      if (postep == nullptr) {
        QTimer::singleShot(20, okno(), sprawdzaj);
        return;
      }
      // Its keys (Ctrl+X a shortcut) reach it once it is active.
      if (!QTest::qWaitForWindowActive(postep, 2000)) qWarning("progress window not active");
      zatrzymano = true;
      odZatrzymania.start();
      zatrzymaj(postep);
      // A run that goes on regardless is stopped after 3 s with "Przerwij",
      // so that the test fails on its figures instead of hanging.
      QTimer::singleShot(3000, okno(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* o = qobject_cast<OknoPostepu*>(w); o != nullptr && o->isVisible())
            QTest::mouseClick(o->Bprzerwij, Qt::LeftButton);
      });
    };
    QTimer::singleShot(20, okno(), sprawdzaj);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    return zatrzymano ? double(odZatrzymania.nsecsElapsed()) / 1e6 : -1.0;
  }

 private Q_SLOTS:
  void initTestCase() {
    DodajZawieszona();
    czuwanie = new Czuwanie();
  }
  void cleanupTestCase() {
    // The abandoned runs end, with no window left to reach.
    zwolnij = true;
    QTRY_COMPARE_WITH_TIMEOUT(zawieszone.load(), 0, 5000);
    delete czuwanie;
    czuwanie = nullptr;
  }
  void init() {
    zwolnij = false;
    t = std::make_unique<OknoTestowe>();
  }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // COBYLA, n = 2, abs(x1)+abs(x2) from (1, 1) with tol. x = 0 (and
  // 1e-300), or a step whose square is not finite: refused with a message
  // naming the field, which takes the focus; at the floor it runs and ends.
  void cobylaRefusesWhatLoops() {
    const std::size_t cobyla = std::size_t(IndeksMetody("COBYLA1"));
    WybierzZMenu(okno(), Pozycja(cobyla));
    Problem(QStringLiteral("abs(x1)+abs(x2)"), {"1", "1"});
    const QString tolx = QStringLiteral(
        "Tolerancja x metody COBYLA musi wynosić co najmniej 1E-150 (przy mniejszej metoda nie "
        "kończy szukania).");
    const QString krok =
        QStringLiteral("Krok początkowy metody COBYLA musi być między 1E-150 a 1E+150.");
    struct Pola {
      const char* krok;
      const char* tolx;
      QString komunikat;
      const char* fokus;
    };
    for (const Pola& p :
         {Pola{"0.0001", "0", tolx, "Etolx"}, Pola{"0.0001", "1e-300", tolx, "Etolx"},
          Pola{"1e155", "0.00000001", krok, "Ekrok"},
          Pola{"1e-160", "0.00000001", krok, "Ekrok"}}) {
      Wpisz(Pole("Ekrok"), Dziesietnie(p.krok));
      Wpisz(Pole("Etolx"), Dziesietnie(p.tolx));
      t->komunikaty.wyczysc();
      // A run that goes on (COBYLA looping) is stopped after 3 s, so that the
      // test fails on its message instead of waiting.
      QTimer::singleShot(3000, okno(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* o = qobject_cast<OknoPostepu*>(w); o != nullptr && o->isVisible())
            QTest::mouseClick(o->Bprzerwij, Qt::LeftButton);
      });
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(t->komunikaty.teksty(), QStringList({p.komunikat}));
      QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
      QCOMPARE(okno()->focusWidget(), Pole(p.fokus));
      QVERIFY(okno()->Lwynik->isHidden());
    }
    // At the floor: a result, near (0, 0).
    Wpisz(Pole("Ekrok"), QStringLiteral("0.0001"));
    Wpisz(Pole("Etolx"), Dziesietnie("1e-150"));
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->Lwynik->isVisible());
    QVERIFY2(okno()->Lkoszt->text().contains(
                 QStringLiteral("koniec: zmiana x mniejsza niż tolerancja x")),
             qPrintable(okno()->Lkoszt->text()));
    // The other four take a tolerance of 0 as before.
    WybierzZMenu(okno(), Pozycja(std::size_t(IndeksMetody("NelderaMeada1"))));
    Problem(QStringLiteral("abs(x1)+abs(x2)"), {"1", "1"});
    Wpisz(Pole("Etolx"), QStringLiteral("0"));
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->Lwynik->isVisible());
  }

  // Every method over every hard case, with the map closed and open: the
  // event loop is never kept away for more than 1 s.
  void eventLoopAlive_data() {
    QTest::addColumn<bool>("mapa");
    QTest::newRow("map closed") << false;
    QTest::newRow("map open") << true;
  }
  void eventLoopAlive() {
    QFETCH(bool, mapa);
    Tykanie tykanie;
    LimitObliczen(20000);
    const std::vector<Przypadek> przypadki = Trudne();
    if (mapa) {
      okno()->Mapaszukania1->trigger();
      QVERIFY(okno()->oknoMapy != nullptr && QTest::qWaitForWindowExposed(okno()->oknoMapy));
    }
    QStringList raport;
    for (std::size_t m = 0; m < Metody(); ++m) {
      WybierzZMenu(okno(), Pozycja(m));
      std::chrono::nanoseconds najwieksza{0};
      const char* najgorszy = "";
      for (const Przypadek& c : przypadki) {
        Problem(QString::fromUtf8(c.funkcja), c.start);
        Parametry(m, Dziesietnie(c.krok), Dziesietnie(c.tolerancja), QStringLiteral("5000"));
        t->komunikaty.wyczysc();
        tykanie.Zacznij();
        QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
        const std::chrono::nanoseconds przerwa = tykanie.Najwieksza();
        if (przerwa > najwieksza) {
          najwieksza = przerwa;
          najgorszy = c.nazwa;
        }
        QVERIFY2(przerwa < std::chrono::seconds(1),
                 qPrintable(
                     QStringLiteral("%1, %2: %3 ms")
                         .arg(QString::fromUtf8(TabelaMetod()[m].nazwa), QString::fromUtf8(c.nazwa))
                         .arg(Ms(przerwa))));
        QVERIFY(okno()->findChild<OknoPostepu*>() == nullptr);
      }
      raport << QStringLiteral("%1 %2 ms (%3)")
                    .arg(QString::fromUtf8(TabelaMetod()[m].nazwa))
                    .arg(Ms(najwieksza), 0, 'f', 1)
                    .arg(QString::fromUtf8(najgorszy));
    }
    if (mapa) QVERIFY(okno()->oknoMapy != nullptr && okno()->oknoMapy->isVisible());
    qInfo("largest gaps of the event loop: %s", qPrintable(raport.join(QStringLiteral(", "))));
  }

  // A long run of each method (no limit) stopped with "Przerwij" once its
  // progress window shows: it ends within 1 s, with a result.
  void stoppedWithinASecond() {
    Tykanie tykanie;
    QString suma;
    QStringList start;
    for (int i = 1; i <= 99; ++i) {
      suma += QStringLiteral("%1(x%2-%2)^2").arg(i > 1 ? "+" : "").arg(i);
      start << QStringLiteral("0");
    }
    QStringList raport;
    for (std::size_t m = 0; m < Metody(); ++m) {
      const QString nazwa = QString::fromUtf8(TabelaMetod()[m].nazwa);
      WybierzZMenu(okno(), Pozycja(m));
      // Long for each: Gauss-Seidel's fixed small step on 99 variables,
      // COBYLA at its floor of the tolerance on the same sum (on Rosenbrock's
      // chain its path depends on the last bits of the C library's
      // arithmetic, and under Windows it ends within half a second), the
      // others without a tolerance on Rosenbrock's chain of 99.
      if (nazwa == QLatin1String("Gauss-Seidel")) {
        Problem(suma, start);
        Parametry(m, QStringLiteral("0.0001"), QString(), QStringLiteral("0"));
      } else if (nazwa == QLatin1String("COBYLA")) {
        Problem(suma, start);
        Parametry(m, QStringLiteral("0.0001"), Dziesietnie("1e-150"), QStringLiteral("0"));
      } else {
        QString lancuch;
        for (int i = 1; i < 99; ++i)
          lancuch += QString(i > 1 ? QStringLiteral("+") : QString()) +
                     QStringLiteral("100*(x%2-x%1^2)^2+(1-x%1)^2").arg(i).arg(i + 1);
        QStringList s;
        for (int i = 0; i < 99; ++i) s << QStringLiteral("-1.2");
        Problem(lancuch, s);
        Parametry(m, QStringLiteral("0.0001"),
                  nazwa == QLatin1String("COBYLA") ? Dziesietnie("1e-150") : QStringLiteral("0"),
                  QStringLiteral("0"));
      }
      t->komunikaty.wyczysc();
      tykanie.Zacznij();
      const double ms = ZatrzymajPo(
          okno()->Blicz, [](OknoPostepu* p) { QTest::mouseClick(p->Bprzerwij, Qt::LeftButton); });
      QCOMPARE(t->komunikaty.teksty().join('|'), QString());
      QVERIFY2(ms >= 0, qPrintable(nazwa + QStringLiteral(": ended before its progress window")));
      QVERIFY2(ms < 1000, qPrintable(nazwa + QStringLiteral(": %1 ms").arg(ms)));
      const std::chrono::nanoseconds przerwa = tykanie.Najwieksza();
      QVERIFY2(przerwa < std::chrono::seconds(1), qPrintable(nazwa));
      QVERIFY(okno()->Lwynik->isVisible());
      QVERIFY2(okno()->Lkoszt->text().endsWith(QStringLiteral("koniec: przerwano")),
               qPrintable(okno()->Lkoszt->text()));
      raport << QStringLiteral("%1 %2 ms (largest gap %3 ms)")
                    .arg(nazwa)
                    .arg(ms, 0, 'f', 1)
                    .arg(Ms(przerwa), 0, 'f', 1);
    }
    qInfo("from \"Przerwij\" to the end of the run: %s",
          qPrintable(raport.join(QStringLiteral(", "))));
  }

  // A method that stops evaluating for good, stopped each way a user stops
  // a run: abandoned within 1 s, with the message (in a box, unless the
  // window is closing, and on the status line); the window goes on, its
  // table and course untouched by the run's thread when it ends later.
  void abandoned_data() {
    QTest::addColumn<int>("sposob");
    QTest::newRow("Przerwij") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Ctrl+X") << 2;
    QTest::newRow("close box") << 3;
  }
  void abandoned() {
    QFETCH(int, sposob);
    Tykanie tykanie;
    const std::size_t wiersz = TabelaMetod().size() - 1;
    WybierzZMenu(okno(), Pozycja(wiersz));
    Problem(QStringLiteral("(x1-3)^2+(x2+1)^2"), {"0.5", "0.5"});
    t->komunikaty.wyczysc();
    tykanie.Zacznij();
    TForm1* glowne = okno();
    const double ms = ZatrzymajPo(okno()->Blicz, [sposob, glowne](OknoPostepu* p) {
      switch (sposob) {
        case 0:
          QTest::mouseClick(p->Bprzerwij, Qt::LeftButton);
          break;
        case 1:
          QTest::keyClick(p, Qt::Key_Escape);
          break;
        case 2:
          QTest::keyClick(p, Qt::Key_X, Qt::ControlModifier);
          break;
        default:
          glowne->close();
          break;
      }
    });
    QVERIFY(ms >= 0);
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    const std::chrono::nanoseconds przerwa = tykanie.Najwieksza();
    QVERIFY(przerwa < std::chrono::seconds(1));
    qInfo("abandoned %.1f ms after the stop, largest gap %.1f ms", ms, Ms(przerwa));
    const QString komunikat = KomunikatPorzucenia(QStringLiteral("zawieszona"));
    QCOMPARE(zawieszone.load() > 0, true);
    if (sposob >= 2) {
      // The window closes, with no box in the way.
      QVERIFY(okno()->isHidden());
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      return;
    }
    QCOMPARE(t->komunikaty.teksty(), QStringList({komunikat}));
    QCOMPARE(okno()->SBopbl->text(), komunikat);
    QVERIFY(okno()->Lwynik->isHidden());
    QVERIFY(okno()->przebiegSzukania.Pusty());
    QVERIFY(okno()->findChild<OknoPostepu*>() == nullptr);
    // The window goes on: Hooke-Jeeves on the same problem.
    WybierzZMenu(okno(), okno()->HookaJeevsa1);
    Problem(QStringLiteral("(x1-3)^2+(x2+1)^2"), {"0.5", "0.5"});
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->Lwynik->isVisible());
    QVERIFY2(okno()->Lkoszt->text().endsWith(QStringLiteral("koniec: τ < ε")),
             qPrintable(okno()->Lkoszt->text()));
    const std::vector<double> tabela(okno()->wartosciZmiennych, okno()->wartosciZmiennych + 2);
    const std::uint64_t wiersze = okno()->przebiegSzukania.Wszystkie();
    // The abandoned run ends now, into what is its own.
    const int przed = zawieszone.load();
    zwolnij = true;
    QTRY_VERIFY(zawieszone.load() < przed);
    QTest::qWait(50);
    QCOMPARE(std::vector<double>(okno()->wartosciZmiennych, okno()->wartosciZmiennych + 2), tabela);
    QCOMPARE(okno()->przebiegSzukania.Wszystkie(), wiersze);
  }

  // Closing the comparison window during a long run (a run on the window's
  // thread, Gauss-Seidel, and one on a thread of its own, Nelder-Mead):
  // the run ends within 1 s, its progress window goes, no row is added, and
  // the window, opened again, runs as before.
  void comparisonClosedDuringARun_data() {
    QTest::addColumn<QString>("metoda");
    QTest::newRow("Gauss-Seidel") << QStringLiteral("Gauss-Seidel");
    QTest::newRow("Nelder-Mead") << QStringLiteral("Nelder-Mead");
  }
  void comparisonClosedDuringARun() {
    QFETCH(QString, metoda);
    QString suma;
    QStringList start;
    for (int i = 1; i <= 99; ++i) {
      suma += QStringLiteral("%1(x%2-%2)^2").arg(i > 1 ? "+" : "").arg(i);
      start << QStringLiteral("0");
    }
    Problem(suma, start);
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* o = okno()->oknoPorownania;
    QVERIFY(o != nullptr && QTest::qWaitForWindowExposed(o));
    int nr = -1;
    for (std::size_t m = 0; m < Metody(); ++m)
      if (QString::fromUtf8(TabelaMetod()[m].nazwa) == metoda) nr = int(m);
    QTest::keyClick(o->CBmetoda, Qt::Key_Home);
    for (int k = 0; k < nr; ++k) QTest::keyClick(o->CBmetoda, Qt::Key_Down);
    QCOMPARE(o->CBmetoda->currentIndex(), nr);
    auto pole = [&](const char* nazwa) {
      return o->findChild<QLineEdit*>(QStringLiteral("P") + QLatin1String(nazwa));
    };
    if (metoda == QLatin1String("Gauss-Seidel")) {
      Wpisz(pole("Etau"), QStringLiteral("0.0001"));
    } else {
      Wpisz(pole("Ekrok"), QStringLiteral("0.5"));
      Wpisz(pole("Etolx"), QStringLiteral("0"));
      Wpisz(pole("Elimit"), QStringLiteral("0"));
    }
    Tykanie tykanie;
    tykanie.Zacznij();
    const double ms = ZatrzymajPo(o->Buruchom, [o](OknoPostepu*) { o->close(); });
    QVERIFY(ms >= 0);
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY(tykanie.Najwieksza() < std::chrono::seconds(1));
    QVERIFY(o->isHidden());
    QVERIFY(o->Wiersze().empty());
    QVERIFY(o->findChild<OknoPostepu*>() == nullptr);
    QVERIFY(!o->Szuka());
    QTRY_VERIFY(okno()->isVisible());
    // Opened again, a short run adds its row.
    okno()->Porownaniemetod1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(o));
    if (metoda == QLatin1String("Gauss-Seidel")) {
      Wpisz(pole("Etau"), QStringLiteral("0.5"));
    } else {
      Wpisz(pole("Etolx"), QStringLiteral("0.00000001"));
      Wpisz(pole("Elimit"), QStringLiteral("2000"));
    }
    QTest::mouseClick(o->Buruchom, Qt::LeftButton);
    QCOMPARE(o->Wiersze().size(), std::size_t(1));
    o->close();
    QVERIFY(o->isHidden());
  }
};

QTEST_MAIN(TestStraznik)
#include "tst_straznik.moc"
