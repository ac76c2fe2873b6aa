// SPDX-License-Identifier: GPL-3.0-or-later
// Contour lines by marching squares: a circle of a cone, the two ways of a
// saddle cell, cells with a value that is not finite, a level through grid
// points, and the levels (evenly in f, or in log(f - f_min) when f spans
// decades).

#include <QTest>
#include <cmath>

#include "app/Poziomice.h"

namespace {

Siatka Siatkuj(int n, double od, double doo, double (*f)(double, double)) {
  Siatka s;
  s.nx = s.ny = n;
  s.x0 = s.y0 = od;
  s.x1 = s.y1 = doo;
  s.v.resize(std::size_t(n) * n);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < n; ++i) s.v[std::size_t(k) * n + i] = f(s.X(i), s.Y(k));
  return s;
}

}  // namespace

class TestPoziomice : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The level 1 of x^2 + y^2: segments on the unit circle, closing it.
  void circle() {
    const Siatka s = Siatkuj(41, -2, 2, [](double x, double y) { return x * x + y * y; });
    const std::vector<PunktPoziomicy> p = Poziomica(s, 1.0);
    QVERIFY(p.size() % 2 == 0 && p.size() > 40);
    double dlugosc = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const double r = std::hypot(p[i].x, p[i].y);
      QVERIFY2(std::abs(r - 1) < 0.01, qPrintable(QString::number(r)));
      if (i % 2 == 1) dlugosc += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    }
    QVERIFY(std::abs(dlugosc - 2 * M_PI) < 0.01);
    // Nothing at a level no value reaches, or at the level of every value.
    QVERIFY(Poziomica(s, 100).empty());
    QVERIFY(Poziomica(Siatkuj(5, 0, 1, [](double, double) { return 3.0; }), 2).empty());
  }

  // One cell, the corners a and c above the level: the centre decides
  // which pair of corners the two segments cut off.
  void saddle() {
    Siatka s;
    s.nx = s.ny = 2;
    s.x0 = s.y0 = 0;
    s.x1 = s.y1 = 1;
    s.v = {1, 0, 0, 1};  // a(0,0)=1, b(1,0)=0, d(0,1)=0, c(1,1)=1
    s.v = {1, 0, 0, 1};
    // Centre 0.5 >= 0.4: b and d are cut off, each by a segment near it.
    std::vector<PunktPoziomicy> p = Poziomica(s, 0.4);
    QCOMPARE(p.size(), std::size_t(4));
    auto blisko = [](PunktPoziomicy q, double x, double y) {
      return std::abs(q.x - x) < 1e-12 && std::abs(q.y - y) < 1e-12;
    };
    QVERIFY(blisko(p[0], 0.6, 0) && blisko(p[1], 1, 0.4));  // around b
    QVERIFY(blisko(p[2], 0, 0.6) && blisko(p[3], 0.4, 1));  // around d
    // Centre 0.5 < 0.6: a and c are cut off.
    p = Poziomica(s, 0.6);
    QCOMPARE(p.size(), std::size_t(4));
    QVERIFY(blisko(p[0], 0, 0.4) && blisko(p[1], 0.4, 0));  // around a
    QVERIFY(blisko(p[2], 1, 0.6) && blisko(p[3], 0.6, 1));  // around c
  }

  // A value that is not finite leaves the four cells around it empty.
  void notFiniteValues() {
    Siatka s = Siatkuj(5, 0, 4, [](double x, double) { return x; });
    const std::size_t pelne = Poziomica(s, 1.5).size();
    QCOMPARE(pelne, std::size_t(8));  // a vertical line through 4 cells
    s.v[2 * 5 + 1] = NAN;             // (1, 2)
    QCOMPARE(Poziomica(s, 1.5).size(), std::size_t(4));
    s.v[2 * 5 + 1] = INFINITY;
    QCOMPARE(Poziomica(s, 1.5).size(), std::size_t(4));
  }

  // A level through grid points: in a cell whose corner it touches it would
  // cross two edges at that corner, a segment of no length; there are none,
  // and the line is whole. (x + y = 2 through (0, 2), (1, 1), (2, 0).)
  void levelThroughCorners() {
    const Siatka s = Siatkuj(5, 0, 4, [](double x, double y) { return x + y; });
    const std::vector<PunktPoziomicy> p = Poziomica(s, 2.0);
    QVERIFY(!p.empty() && p.size() % 2 == 0);
    double dlugosc = 0;
    for (std::size_t i = 1; i < p.size(); i += 2) {
      const double d = std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
      QVERIFY2(d > 1e-6, qPrintable(QStringLiteral("(%1, %2)").arg(p[i].x).arg(p[i].y)));
      dlugosc += d;
    }
    QVERIFY(std::abs(dlugosc - 2 * std::sqrt(2.0)) < 1e-12);
  }

  void levels() {
    bool log = true;
    std::vector<double> p = PoziomyPoziomic({0, 1, 2, 3, 4, NAN}, 3, log);
    QVERIFY(!log);
    QCOMPARE(p, (std::vector<double>{1, 2, 3}));
    // Values over many decades above their minimum -5: levels a constant
    // ratio apart in f - f_min.
    std::vector<double> v;
    for (int i = 0; i <= 1000; ++i) v.push_back(-5 + (std::pow(10.0, i / 100.0) - 1));
    p = PoziomyPoziomic(v, 10, log);
    QVERIFY(log);
    QCOMPARE(p.size(), std::size_t(10));
    const double iloraz = (p[1] + 5) / (p[0] + 5);
    for (std::size_t k = 1; k < p.size(); ++k)
      QVERIFY(std::abs((p[k] + 5) / (p[k - 1] + 5) - iloraz) < 1e-9 * iloraz);
    QVERIFY(iloraz > 2);
    QVERIFY(PoziomyPoziomic({2, 2, 2}, 5, log).empty());
    QVERIFY(PoziomyPoziomic({NAN, INFINITY}, 5, log).empty());
  }
};

QTEST_MAIN(TestPoziomice)
#include "tst_poziomice.moc"
