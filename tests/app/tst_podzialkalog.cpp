// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of the charts' logarithmic axes: 1, 2 and 5 times the powers of
// ten over a few decades, powers of ten (every few of them) over many,
// evenly spaced round values within about a decade, never more than asked
// for, and exactly the doubles that the labels name.

#include <QTest>
#include <cmath>
#include <vector>

#include "app/PodzialkaLog.h"

using Podzialka = std::vector<double>;
Q_DECLARE_METATYPE(Podzialka)

namespace {

// m·10^k with m in 1, 2, 5, to the rounding of a double.
bool JedenDwaPiec(double v) {
  const double m = v / std::pow(10.0, std::floor(std::log10(v)));
  for (double r : {1.0, 2.0, 5.0, 10.0})
    if (std::fabs(m - r) <= 1e-9 * r) return true;
  return false;
}

}  // namespace

class TestPodzialkaLog : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ticks_data() {
    QTest::addColumn<double>("od");
    QTest::addColumn<double>("do_");
    QTest::addColumn<int>("najwiecej");
    QTest::addColumn<Podzialka>("oczekiwane");
    QTest::newRow("18 evaluations") << 1.0 << 18.0 << 10 << Podzialka{1, 2, 5, 10};
    QTest::newRow("a few decades, few ticks") << 0.004 << 30.0 << 8 << Podzialka{0.01, 0.1, 1, 10};
    QTest::newRow("a few decades, room for more")
        << 0.004 << 30.0 << 12
        << Podzialka{0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20};
    QTest::newRow("ends on the ticks")
        << 1.0 << 10000.0 << 10 << Podzialka{1, 10, 100, 1000, 10000};
    QTest::newRow("21 decades, every 5th")
        << 3.6e-20 << 24.2 << 6 << Podzialka{1e-15, 1e-10, 1e-5, 1};
    QTest::newRow("600 decades, two ticks at most")
        << 1e-300 << 1e300 << 2 << Podzialka{1e-300, 1e300};
    QTest::newRow("six decades, two ticks at most") << 1e-3 << 1e3 << 2 << Podzialka{0.001, 1000};
    QTest::newRow("one power of ten, two ticks at most") << 3.0 << 40.0 << 2 << Podzialka{5, 20};
    QTest::newRow("within a decade") << 100.0 << 109.0 << 8 << Podzialka{100, 102, 104, 106, 108};
    QTest::newRow("between 1, 2, 5") << 2.0 << 3.0 << 8 << Podzialka{2, 2.2, 2.4, 2.6, 2.8, 3};
    QTest::newRow("around a 5") << 0.3 << 0.7 << 8 << Podzialka{0.3, 0.4, 0.5, 0.6, 0.7};
    QTest::newRow("a narrow span")
        << 1.00001 << 1.00003 << 8 << Podzialka{1.00001, 1.000015, 1.00002, 1.000025, 1.00003};
    QTest::newRow("a narrow span, 3 ticks at most")
        << 1.00001 << 1.00003 << 3 << Podzialka{1.00001, 1.00002, 1.00003};
    QTest::newRow("one value") << 7.0 << 7.0 << 8 << Podzialka{7};
    QTest::newRow("not above 0") << 0.0 << 10.0 << 8 << Podzialka{};
    QTest::newRow("NaN") << double(NAN) << 10.0 << 8 << Podzialka{};
  }
  void ticks() {
    QFETCH(double, od);
    QFETCH(double, do_);
    QFETCH(int, najwiecej);
    QFETCH(Podzialka, oczekiwane);
    const Podzialka v = PodzialkaLog(od, do_, najwiecej);
    QCOMPARE(v, oczekiwane);  // the very doubles of the literals
  }

  // Over spans from a thousandth of a decade to 300 decades, at every
  // position: between 2 and najwiecej ticks (one where no more fit, never
  // over a decade or more), rising,
  // inside the span, and each a round value: m·10^k with m in 1, 2, 5, or
  // a whole multiple of a step of that form.
  void anySpan() {
    for (double dekady : {0.001, 0.01, 0.3, 0.9, 1.0, 1.5, 3.0, 7.0, 25.0, 300.0})
      for (double poczatek : {-200.0, -17.3, -1.0, 0.0, 0.5, 2.7, 10.0})
        for (int najwiecej : {2, 4, 8, 12}) {
          const double od = std::pow(10.0, poczatek), do_ = std::pow(10.0, poczatek + dekady);
          if (!std::isfinite(do_)) continue;
          const Podzialka v = PodzialkaLog(od, do_, najwiecej);
          const QString gdzie = QStringLiteral("10^%1 .. 10^%2, %3 at most")
                                    .arg(poczatek)
                                    .arg(poczatek + dekady)
                                    .arg(najwiecej);
          QVERIFY2(!v.empty() && v.size() <= std::size_t(najwiecej), qPrintable(gdzie));
          // Two labels at least over a decade or more, however few fit.
          if (dekady >= 1) QVERIFY2(v.size() >= 2, qPrintable(gdzie));
          if (dekady >= 0.01) QVERIFY2(v.size() >= 2 || najwiecej == 2, qPrintable(gdzie));
          bool okragle = true;
          for (std::size_t i = 0; i < v.size(); ++i) {
            QVERIFY2(v[i] >= od * (1 - 1e-9) && v[i] <= do_ * (1 + 1e-9), qPrintable(gdzie));
            if (i > 0) QVERIFY2(v[i] > v[i - 1], qPrintable(gdzie));
            okragle = okragle && JedenDwaPiec(v[i]);
          }
          if (!okragle && v.size() >= 2) {
            // Evenly spaced by a round step, on its multiples.
            const double krok = v[1] - v[0];
            QVERIFY2(JedenDwaPiec(krok), qPrintable(gdzie));
            for (std::size_t i = 0; i < v.size(); ++i) {
              const double wielokrotnosc = v[i] / krok;
              QVERIFY2(std::fabs(wielokrotnosc - std::round(wielokrotnosc)) < 1e-6,
                       qPrintable(gdzie));
            }
          }
        }
  }
};

QTEST_MAIN(TestPodzialkaLog)
#include "tst_podzialkalog.moc"
