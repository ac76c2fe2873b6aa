// SPDX-License-Identifier: GPL-3.0-or-later
// The table of test functions: every formula compiles with its n, gives the
// known value at each of its known minima, and a row is whole (a start point
// and minima of n coordinates, ranges in order that hold them, parameters
// for a lesson); the distance to the nearest minimum. Chosen from the menu,
// a function sets the chart's ranges, which the map's slice follows, and
// each method's parameters, with which the method's trials stand apart on
// the map and its run ends by itself.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <cmath>
#include <set>
#include <string>

#include "app/FunkcjeTestowe.h"
#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/Qcp.h"
#include "app/TekstyLiczbQt.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "wspolne/Okno.h"
#include "wspolne/Zmienne.h"

namespace {

int Wiersz(const char* nazwa) {
  for (std::size_t i = 0; i < FunkcjeTestowe().size(); ++i)
    if (std::string(FunkcjeTestowe()[i].nazwa) == nazwa) return static_cast<int>(i);
  return -1;
}

// The map of the main window's last search, opened from its menu, once it
// has recorded the search.
OknoMapy* OtworzMape(TForm1* okno) {
  okno->Mapaszukania1->trigger();
  OknoMapy* mapa = okno->oknoMapy;
  if (mapa == nullptr || !QTest::qWaitForWindowExposed(mapa)) return nullptr;
  // A long search is replayed on a thread of its own while the window goes on.
  if (!QTest::qWaitFor([mapa] { return !mapa->Powtarza(); }, 60000)) return nullptr;
  return mapa;
}

}  // namespace

class TestFunkcjeTestowe : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SprawdzBezOkien(); }
  void knownMinima_data() {
    QTest::addColumn<int>("wiersz");
    const auto& tabela = FunkcjeTestowe();
    for (int i = 0; i < static_cast<int>(tabela.size()); ++i)
      QTest::newRow(tabela[static_cast<std::size_t>(i)].nazwa) << i;
  }
  void knownMinima() {
    QFETCH(int, wiersz);
    const FunkcjaTestowa& f = FunkcjeTestowe()[static_cast<std::size_t>(wiersz)];
    QVERIFY(f.n >= 1 && f.n <= 99);
    QCOMPARE(static_cast<int>(f.start.size()), f.n);
    QVERIFY(f.xmin < f.xmax && f.ymin < f.ymax);
    // The ranges hold every coordinate that the map shows of the start and
    // of each minimum: x1 (and x2 on the second axis) for one and two
    // variables, beyond two any coordinate on either axis.
    auto wZakresach = [&](const std::vector<double>& x) {
      for (int i = 0; i < f.n; ++i) {
        const double v = x[static_cast<std::size_t>(i)];
        const bool poziomo = f.xmin <= v && v <= f.xmax, pionowo = f.ymin <= v && v <= f.ymax;
        if (f.n == 1 ? !poziomo : f.n == 2 ? !(i == 0 ? poziomo : pionowo) : !(poziomo && pionowo))
          return false;
      }
      return true;
    };
    QVERIFY(wZakresach(f.start));
    for (const MinimumZnane& m : f.minima) QVERIFY(wZakresach(m.punkt));
    // The teaching steps are a few per cent of the map's wider side (of its
    // width for one variable, where the second axis is f), and each run
    // ends some ten halvings of the step further down.
    const double bok = f.n == 1 ? f.xmax - f.xmin : std::max(f.xmax - f.xmin, f.ymax - f.ymin);
    const ParametryNauki& p = f.nauka;
    QVERIFY(p.tau >= bok / 45 && p.tau <= bok / 5);
    QVERIFY(p.tauGS >= bok / 45 && p.tauGS <= p.tau);
    QVERIFY(p.krok >= bok / 45 && p.krok <= bok / 5);
    QVERIFY(p.epsilon > 0 && p.epsilon <= p.tau / 500);
    QVERIFY(p.tolx > 0 && p.tolx <= p.krok / 5000);
    QVERIFY(!f.minima.empty());
    QVERIFY(std::string(f.zrodlo).size() > 20);

    Zmienne z(f.n);
    ObliczanieWyrazenia e;
    z.Parsuj(e, f.wzor);
    QVERIFY2(e.komunikatBledu == nullptr, e.komunikatBledu);
    // The start point has a value.
    std::copy(f.start.begin(), f.start.end(), z.wartosci.begin());
    const double startowa = e.WartoscWyrazenia();
    QVERIFY(e.komunikatBledu == nullptr && std::isfinite(startowa));
    for (const MinimumZnane& m : f.minima) {
      QCOMPARE(static_cast<int>(m.punkt.size()), f.n);
      std::copy(m.punkt.begin(), m.punkt.end(), z.wartosci.begin());
      const double v = e.WartoscWyrazenia();
      QVERIFY(e.komunikatBledu == nullptr);
      const bool blisko = m.wartosc == 0 ? std::fabs(v) <= 1e-15
                                         : std::fabs(v - m.wartosc) <= 1e-12 * std::fabs(m.wartosc);
      QVERIFY2(
          blisko,
          qPrintable(
              QStringLiteral("f = %1, known %2").arg(v, 0, 'g', 17).arg(m.wartosc, 0, 'g', 17)));
      // A minimum: no lower than the start, and at distance 0 from itself.
      QVERIFY(v <= startowa);
      QCOMPARE(OdlegloscOdMinimum(f, m.punkt.data()), 0.0);
    }
  }

  void namesAreDistinct() {
    std::set<std::string> nazwy;
    for (const FunkcjaTestowa& f : FunkcjeTestowe()) QVERIFY(nazwy.insert(f.nazwa).second);
    QVERIFY(FunkcjeTestowe().size() >= 16);
  }

  // The help's page on the methods shows the table: every function with
  // its formula, its minima, its teaching parameters and its sources.
  void helpPageCitesEveryRow() {
    OknoPomocy pomoc(nullptr);
    pomoc.przegladarka->setSource(QUrl(QStringLiteral("qrc:/pomoc/metody.html")));
    const QString tekst = pomoc.przegladarka->toPlainText();
    QVERIFY(tekst.contains(QStringLiteral("Koszt szukania, limit obliczeń i funkcje testowe")));
    QVERIFY(!pomoc.przegladarka->toHtml().contains(QStringLiteral("FUNKCJE_TESTOWE")));
    for (const FunkcjaTestowa& f : FunkcjeTestowe()) {
      QVERIFY2(tekst.contains(QString::fromUtf8(f.nazwa)), f.nazwa);
      QVERIFY2(tekst.contains(QString::fromUtf8(f.wzor)), f.nazwa);
      QString zrodlo = QString::fromUtf8(f.zrodlo);
      zrodlo.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>"));
      QVERIFY2(tekst.contains(zrodlo), f.nazwa);
      for (const MinimumZnane& m : f.minima)
        QVERIFY2(tekst.contains(QStringLiteral("f = ") + QTekstZLiczby(m.wartosc)), f.nazwa);
      QTextDocument komorka;
      komorka.setHtml(OknoPomocy::TekstNauki(f.nauka));
      QVERIFY2(tekst.contains(komorka.toPlainText()), f.nazwa);
      QVERIFY(komorka.toPlainText().contains(QStringLiteral("τ = ") + QTekstZLiczby(f.nauka.tau)));
    }
  }

  // Gramacy–Lee's ranges (x1 from 0.5, f up to 5.5), then the chained
  // Rosenbrock of ten variables: its ranges replace them, and the map's
  // slice, along any two coordinates, holds the start (-1.2, 1, ...) and
  // every point of the path.
  void sliceHoldsTheStartAndThePath() {
    OknoTestowe t;
    const int gramacy = Wiersz("Gramacy–Lee (jedna zmienna)");
    const int lancuch = Wiersz("Rosenbrock łańcuchowa, n = 10");
    QVERIFY(gramacy >= 0 && lancuch >= 0);
    WybierzZMenu(t.okno, t.okno->Funkcjetestowe1->actions()[gramacy]);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("0.5"));
    WybierzZMenu(t.okno, t.okno->Funkcjetestowe1->actions()[lancuch]);
    QCOMPARE(t.okno->ilzm, 10);
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    QCOMPARE(t.komunikaty.teksty(), QStringList());
    const ZapisPrzebiegu& przebieg = t.okno->przebiegSzukania;
    QVERIFY(przebieg.Wiersze() > 10);
    OknoMapy* mapa = OtworzMape(t.okno);
    QVERIFY(mapa != nullptr);
    const FunkcjaTestowa& f = FunkcjeTestowe()[static_cast<std::size_t>(lancuch)];
    for (int pionowa : {1, 2, 9}) {
      // The vertical coordinate chosen from its list with the keyboard.
      mapa->Cos2->setFocus();
      while (mapa->Cos2->currentIndex() < pionowa) QTest::keyClick(mapa->Cos2, Qt::Key_Down);
      QCOMPARE(mapa->OsPozioma(), 0);
      QCOMPARE(mapa->OsPionowa(), pionowa);
      const QCPRange x = mapa->Wykres->xAxis->range(), y = mapa->Wykres->yAxis->range();
      QVERIFY2(x.contains(f.start[0]) && y.contains(f.start[static_cast<std::size_t>(pionowa)]),
               qPrintable(QStringLiteral("x %1..%2, y %3..%4")
                              .arg(x.lower)
                              .arg(x.upper)
                              .arg(y.lower)
                              .arg(y.upper)));
      for (std::size_t i = 0; i < przebieg.Wiersze(); ++i)
        QVERIFY(x.contains(przebieg.X(i)[0]) && y.contains(przebieg.X(i)[pionowa]));
    }
    mapa->close();
  }

  // Each method chosen from the menu, then each test function: the method's
  // fields are the function's teaching parameters; the run ends by itself
  // (neither a limit nor "Zmień punkt startowy"), and on the map one of the
  // first ten trials at least lies well apart from the start (the first one
  // for the program's two methods; PRAXIS begins with steps of its own).
  void teachingParametersOnTheMap_data() {
    QTest::addColumn<int>("metoda");
    QTest::addColumn<int>("wiersz");
    for (std::size_t m = 0; m < TabelaMetod().size(); ++m)
      for (std::size_t i = 0; i < FunkcjeTestowe().size(); ++i)
        if (FunkcjeTestowe()[i].n >= TabelaMetod()[m].najmniejszeN)
          QTest::addRow("%s, %s", TabelaMetod()[m].nazwa, FunkcjeTestowe()[i].nazwa)
              << int(m) << int(i);
  }
  void teachingParametersOnTheMap() {
    QFETCH(int, metoda);
    QFETCH(int, wiersz);
    const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(metoda)];
    const FunkcjaTestowa& f = FunkcjeTestowe()[static_cast<std::size_t>(wiersz)];
    OknoTestowe t;
    t.okno->findChild<QAction*>(QString::fromUtf8(opis.obiekt))->trigger();
    QCOMPARE(t.okno->metoda->Opis().nazwa, opis.nazwa);
    WybierzZMenu(t.okno, t.okno->Funkcjetestowe1->actions()[wiersz]);
    int ustawione = 0;
    for (const ParametrMetody& p : opis.parametry) {
      double v;
      if (!ParametrNauki(f, p, v)) continue;
      QCOMPARE(t.okno->PoleParametru(p.pole)->text(), QTekstZLiczby(v));
      ++ustawione;
    }
    QVERIFY(ustawione >= 1);
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    QCOMPARE(t.komunikaty.teksty(), QStringList());
    const KosztSzukania& koszt = t.okno->metoda->koszt;
    QVERIFY(koszt.powod != PowodKonca::ZmienPunktStartowy &&
            koszt.powod != PowodKonca::LimitObliczen);
    // NLopt's PRAXIS in one variable runs to its limit of evaluations, with
    // any step (its own default ones too).
    if (f.n == 1 && std::string(opis.nazwa) == "PRAXIS")
      QEXPECT_FAIL("", "PRAXIS does not end by itself in one variable", Continue);
    QVERIFY2(t.okno->metoda->powod.find("limit") == std::string::npos,
             t.okno->metoda->powod.c_str());
    // The map records the whole run.
    QVERIFY2(koszt.obliczenia <= 1000000, qPrintable(QString::number(koszt.obliczenia)));

    OknoMapy* mapa = OtworzMape(t.okno);
    QVERIFY(mapa != nullptr);
    const ZapisKrokow& zapis = mapa->Zapis();
    QVERIFY(zapis.Rozmiar() > 1);
    const int a = mapa->OsPozioma(), b = mapa->OsPionowa();
    const double* x0 = zapis.X(0);
    const QCPAxis* ox = mapa->Wykres->xAxis;
    const QCPAxis* oy = mapa->Wykres->yAxis;
    QStringList odleglosci;
    double najdalej = 0;
    for (std::size_t i = 1; i < std::min<std::size_t>(zapis.Rozmiar(), 11); ++i) {
      const double dx = ox->coordToPixel(zapis.X(i)[a]) - ox->coordToPixel(x0[a]);
      const double dy = f.n == 1 ? 0.0 : oy->coordToPixel(zapis.X(i)[b]) - oy->coordToPixel(x0[b]);
      odleglosci << QString::number(std::hypot(dx, dy));
      najdalej = std::max(najdalej, std::hypot(dx, dy));
    }
    QVERIFY2(najdalej >= 8, qPrintable(odleglosci.join(QStringLiteral(" px, "))));
    mapa->close();
  }

  // The nearest of Himmelblau's four minima.
  void distanceToTheNearestMinimum() {
    for (const FunkcjaTestowa& f : FunkcjeTestowe()) {
      if (std::string(f.nazwa) != "Himmelblau") continue;
      QCOMPARE(f.minima.size(), std::size_t(4));
      const double x[] = {3, 5};
      QCOMPARE(OdlegloscOdMinimum(f, x), 3.0);
      const double y[] = {-2.8051180869527449 + 0.6, 3.1313125182505730 - 0.8};
      QVERIFY(std::fabs(OdlegloscOdMinimum(f, y) - 1.0) < 1e-12);
      return;
    }
    QFAIL("no Himmelblau");
  }
};

QTEST_MAIN(TestFunkcjeTestowe)
#include "tst_funkcjetestowe.moc"
