// SPDX-License-Identifier: GPL-3.0-or-later
// The storage of a course for every layout of its rows: with and without a
// step, of no variables up to several, thinned or not, after a course of the
// same width that left its block behind, and after Wyczysc without Zacznij.
// Each is held against the rule the rows follow (wspolne/RegulaPrzebiegu.h).
// And the early descent of a run of 10^8 evaluations, kept with the rest.

#include <QTest>
#include <cmath>
#include <vector>

#include "methods/ZapisPrzebiegu.h"
#include "wspolne/RegulaPrzebiegu.h"

namespace {

// Row k of a course, as the tests add it.
double X(std::uint64_t k, int j) { return static_cast<double>(k) * 3 + j; }

void Dodaj(ZapisPrzebiegu& z, int n, std::uint64_t k) {
  std::vector<double> x(static_cast<std::size_t>(n) + 1);
  for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] = X(k, j);
  z.Dodaj(7 * k + 1, -0.25 * static_cast<double>(k), 1.0 / static_cast<double>(k + 1), x.data());
}

}  // namespace

class TestZapisPrzebiegu : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void layouts_data() {
    QTest::addColumn<int>("najwiecej");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("krok");
    QTest::addColumn<int>("przed");  // rows of a course of the same width before
    QTest::addColumn<int>("ile");
    for (int n : {0, 1, 3}) {
      for (bool krok : {false, true}) {
        for (int ile : {0, 1, 8, 9, 10, 17, 18, 19, 77}) {
          QTest::addRow("n %d, %s, %d rows", n, krok ? "step" : "no step", ile)
              << 9 << n << krok << 0 << ile;
        }
        QTest::addRow("n %d, %s, 500 after 40", n, krok ? "step" : "no step")
            << 9 << n << krok << 40 << 500;
        QTest::addRow("n %d, %s, 3 after 500", n, krok ? "step" : "no step")
            << 9 << n << krok << 500 << 3;
      }
    }
    QTest::newRow("100000 rows, n 1, no step, 300001 rows") << 100000 << 1 << false << 0 << 300001;
    QTest::newRow("100000 rows, n 2, no step, 150 after 250000")
        << 100000 << 2 << false << 250000 << 150;
  }
  void layouts() {
    QFETCH(int, najwiecej);
    QFETCH(int, n);
    QFETCH(bool, krok);
    QFETCH(int, przed);
    QFETCH(int, ile);
    ZapisPrzebiegu z(static_cast<std::size_t>(najwiecej));
    if (przed > 0) {
      z.Zacznij(n, krok);
      for (int k = 0; k < przed; ++k) Dodaj(z, n, 1000000 + k);
    }
    z.Zacznij(n, krok);
    QCOMPARE(z.Zmienne(), n);
    QCOMPARE(z.ZKrokiem(), krok);
    const std::size_t szerokosc = static_cast<std::size_t>(n) + 4;
    std::vector<std::uint64_t> obliczenia;
    for (int k = 0; k < ile; ++k) {
      Dodaj(z, n, static_cast<std::uint64_t>(k));
      obliczenia.push_back(7 * static_cast<std::uint64_t>(k) + 1);
      QVERIFY(z.Wiersze() <= std::size_t(najwiecej));
      QVERIFY(z.Pamiec() <= std::size_t(najwiecej) * szerokosc * sizeof(double));
    }
    QCOMPARE(z.Wszystkie(), quint64(ile));
    QCOMPARE(z.Pusty(), ile == 0);
    QCOMPARE(z.Przerzedzony(), ile >= najwiecej);
    // Thinned no more than it must: more than a quarter of the bound stays.
    if (ile >= najwiecej) QVERIFY(z.Wiersze() > std::size_t(najwiecej) / 4);
    const std::vector<std::size_t> oczekiwane = WierszeWedlugReguly(obliczenia, z);
    QCOMPARE(z.Wiersze(), oczekiwane.size());
    QCOMPARE(z.Pominiete(), quint64(ile) - z.Wiersze());
    for (std::size_t i = 0; i < z.Wiersze(); ++i) {
      const std::uint64_t k = oczekiwane[i];
      QCOMPARE(z.Numer(i), k + 1);
      QCOMPARE(z.Obliczenia(i), 7 * k + 1);
      QCOMPARE(z.F(i), -0.25 * static_cast<double>(k));
      QCOMPARE(z.Tau(i), krok ? 1.0 / static_cast<double>(k + 1) : 0.0);
      for (int j = 0; j < n; ++j) QCOMPARE(z.X(i)[j], X(k, j));
    }
  }

  // Rows after Wyczysc, with no Zacznij: a course of no variables.
  void rowsAfterClearing() {
    ZapisPrzebiegu z(9);
    z.Zacznij(2, true);
    Dodaj(z, 2, 0);
    z.Wyczysc();
    QVERIFY(z.Pusty());
    QCOMPARE(z.Pamiec(), std::size_t(0));
    for (int k = 0; k < 20; ++k) Dodaj(z, 0, static_cast<std::uint64_t>(k));
    QCOMPARE(z.Wszystkie(), quint64(20));
    std::vector<std::uint64_t> obliczenia;
    for (std::uint64_t k = 0; k < 20; ++k) obliczenia.push_back(7 * k + 1);
    const std::vector<std::size_t> oczekiwane = WierszeWedlugReguly(obliczenia, z);
    QCOMPARE(z.Wiersze(), oczekiwane.size());
    for (std::size_t i = 0; i < z.Wiersze(); ++i) QCOMPARE(z.Numer(i), oczekiwane[i] + 1);
    QCOMPARE(z.Obliczenia(0), quint64(1));
    QCOMPARE(z.Numer(z.Wiersze() - 1), quint64(20));
    QCOMPARE(z.F(z.Wiersze() - 1), -0.25 * 19);
  }

  // A walk of 10^8 evaluations, a point accepted at every second one (as
  // Gauss-Seidel's walk gives): within the bound, every row of the first
  // 1,000 evaluations stays, and each decade after keeps hundreds of rows;
  // the even division keeps a row in every stretch of 2^s evaluations.
  void longRunKeepsItsEarlyDescent() {
    ZapisPrzebiegu z;
    z.Zacznij(1, false);
    const std::uint64_t koniec = 100000000;
    for (std::uint64_t obl = 1; obl <= koniec; obl += obl == 1 ? 1 : 2) {
      const double x = static_cast<double>(obl);
      z.Dodaj(obl, 1.0 / x, 0, &x);
    }
    QCOMPARE(z.Wszystkie(), koniec / 2 + 1);
    QVERIFY(z.Wiersze() <= ZapisPrzebiegu::kNajwiecejWierszy);
    QCOMPARE(z.Obliczenia(0), quint64(1));
    QCOMPARE(z.Obliczenia(z.Wiersze() - 1), koniec);
    std::vector<std::size_t> wDekadzie(9);
    std::uint64_t poprzednie = 0, najdluzszaPrzerwa = 0;
    for (std::size_t i = 0; i < z.Wiersze(); ++i) {
      const std::uint64_t obl = z.Obliczenia(i);
      QVERIFY(obl > poprzednie);
      najdluzszaPrzerwa = std::max(najdluzszaPrzerwa, obl - poprzednie);
      poprzednie = obl;
      std::size_t d = 0;
      for (std::uint64_t g = 10; obl >= g; g *= 10) ++d;
      ++wDekadzie[d];
    }
    // Evaluations 1, 2, 4, 6 ... 998: 500 rows, all of them.
    QCOMPARE(wDekadzie[0] + wDekadzie[1] + wDekadzie[2], std::size_t(500));
    for (std::size_t d = 3; d < 8; ++d)
      QVERIFY2(wDekadzie[d] >= 1000,
               qPrintable(QStringLiteral("decade %1: %2 rows").arg(d).arg(wDekadzie[d])));
    QVERIFY(z.RzadLiniowy() > 0);
    QVERIFY(najdluzszaPrzerwa <= (std::uint64_t{1} << z.RzadLiniowy()) + 2);
    QVERIFY(z.Wiersze() > ZapisPrzebiegu::kNajwiecejWierszy / 4);
  }

  // Where f last fell by more than an ulp of its scale (the largest |f|).
  void lastProgress_data() {
    QTest::addColumn<QList<double>>("f");  // the rows' values, after 10, 20, 30 ... evaluations
    QTest::addColumn<quint64>("gdzie");
    const double u = std::nextafter(4.0, 8.0) - 4.0;  // an ulp of 4
    QTest::newRow("falls to the end") << QList<double>{4, 3, 2, 1} << quint64(40);
    QTest::newRow("then by an ulp") << QList<double>{4, 2, 2 - u, 2 - 2 * u} << quint64(20);
    QTest::newRow("by less, many times")
        << QList<double>{4, 1, 1e-20, 0.9e-20, 0.8e-20} << quint64(30);
    QTest::newRow("by two ulps at the end") << QList<double>{4, 2, 2 - u, 2 - 3 * u} << quint64(40);
    QTest::newRow("never") << QList<double>{-4, -4} << quint64(10);
    QTest::newRow("one row") << QList<double>{0} << quint64(10);
    QTest::newRow("no course") << QList<double>{} << quint64(0);
  }
  void lastProgress() {
    QFETCH(QList<double>, f);
    QFETCH(quint64, gdzie);
    ZapisPrzebiegu z;
    z.Zacznij(1, false);
    for (qsizetype i = 0; i < f.size(); ++i) {
      const double x = 0;
      z.Dodaj(10 * static_cast<std::uint64_t>(i + 1), f[i], 0, &x);
    }
    QCOMPARE(z.OstatniaPoprawa(), gdzie);
  }
};

QTEST_MAIN(TestZapisPrzebiegu)
#include "tst_zapisprzebiegu.moc"
