// SPDX-License-Identifier: GPL-3.0-or-later
// The storage of a course for every layout of its rows: with and without a
// step, of no variables up to several, thinned or not, after a course of the
// same width that left its block behind, and after Wyczysc without Zacznij.
// Each is held against the rule the rows follow: the first row, every co-th
// row for the smallest power of two co that keeps the others below the
// bound, and the last row.

#include <QTest>
#include <vector>

#include "methods/ZapisPrzebiegu.h"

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
    const std::size_t szerokosc = static_cast<std::size_t>(n) + 3;
    for (int k = 0; k < ile; ++k) {
      Dodaj(z, n, static_cast<std::uint64_t>(k));
      QVERIFY(z.Wiersze() <= std::size_t(najwiecej));
      QVERIFY(z.Pamiec() <= std::size_t(najwiecej) * szerokosc * sizeof(double));
    }
    QCOMPARE(z.Wszystkie(), quint64(ile));
    QCOMPARE(z.Pusty(), ile == 0);
    std::vector<std::uint64_t> oczekiwane;
    if (ile > 0) {
      std::uint64_t co = 1;
      while ((ile - 1) / co + 1 > std::uint64_t(najwiecej - 1)) co *= 2;
      for (std::uint64_t k = 0; k < std::uint64_t(ile); k += co) oczekiwane.push_back(k);
      if (oczekiwane.back() != std::uint64_t(ile - 1)) oczekiwane.push_back(ile - 1);
    }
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
    QCOMPARE(z.Wiersze(), std::size_t(6));  // rows 0, 4, 8, 12, 16 and 19
    QCOMPARE(z.Obliczenia(0), quint64(1));
    QCOMPARE(z.Numer(5), quint64(20));
    QCOMPARE(z.F(5), -0.25 * 19);
  }
};

QTEST_MAIN(TestZapisPrzebiegu)
#include "tst_zapisprzebiegu.moc"
