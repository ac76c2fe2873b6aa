// SPDX-License-Identifier: GPL-3.0-or-later
// The table of test functions: every formula compiles with its n, gives the
// known value at each of its known minima, and a row is whole (a start point
// and minima of n coordinates, ranges in order); the distance to the
// nearest minimum.

#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <set>
#include <string>

#include "app/FunkcjeTestowe.h"
#include "app/OknoPomocy.h"
#include "app/TekstyLiczbQt.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "wspolne/Zmienne.h"

class TestFunkcjeTestowe : public QObject {
  Q_OBJECT

 private Q_SLOTS:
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

  // The help page shows the table: every function with its formula, its
  // minima and its sources.
  void helpPageCitesEveryRow() {
    OknoPomocy pomoc(nullptr);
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
    }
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
