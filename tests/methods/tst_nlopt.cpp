// SPDX-License-Identifier: GPL-3.0-or-later
// The NLopt methods as runs of the program, with no window: each algorithm
// of the family's table on each problem gives exactly NLopt's own result over the same
// function compiled in C++ (the same evaluations, the same point, bit for
// bit; where NLopt's point is worse than the best one it evaluated, that
// best point), its course is the start and every new best point, a stop keeps the
// best point, the limit of evaluations holds exactly, and a runtime error of
// the evaluator reaches the owner while the search goes on.

#include <QTest>
#include <cmath>
#include <cstring>

#include "methods/metody/MetodyNlopt.h"
#include "wspolne/PrzypadkiNlopt.h"

using namespace przypadkinlopt;
using metodynlopt::Algorytm;

namespace {

QByteArray Tekst(const std::vector<double>& x) {
  QByteArray t;
  for (double v : x) t += QByteArray::number(v, 'g', 17) + ' ';
  return t;
}

// The course of a run: each row's value smaller than the one before, its
// point the function's, the last the best point with the run's best value.
void SprawdzPrzebieg(const Problem& r, Skompilowana f) {
  const ZapisPrzebiegu& z = r.zapis;
  QVERIFY(z.Wiersze() >= 1);
  QCOMPARE(z.Obliczenia(0), std::uint64_t{1});
  for (std::size_t i = 0; i < z.Wiersze(); ++i) {
    QCOMPARE(z.F(i), f(z.X(i)));
    if (i > 0) {
      QVERIFY(z.F(i) < z.F(i - 1));
      QVERIFY(z.Obliczenia(i) > z.Obliczenia(i - 1));
    }
  }
  QCOMPARE(z.F(z.Wiersze() - 1), r.stan.najlepsza);
  QCOMPARE(r.stan.iteracje, std::uint64_t(z.Wszystkie() - 1));
}

}  // namespace

class TestNlopt : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jakNlopt_data() {
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QByteArray>("metoda");
    const std::vector<Przypadek> przypadki = Przypadki();
    for (int c = 0; c < int(przypadki.size()); ++c)
      for (const std::string& m : MetodyNlopt())
        QTest::addRow("%s %s", m.c_str(), przypadki[c].nazwa) << c << QByteArray(m.c_str());
  }
  // The program's run over its evaluator and NLopt over the compiled
  // function: the same evaluations, the same end, the same point.
  void jakNlopt() {
    QFETCH(int, przypadek);
    QFETCH(QByteArray, metoda);
    const Przypadek c = Przypadki()[przypadek];
    const Algorytm& a = AlgorytmNlopt(metoda.toStdString());
    const metodynlopt::Parametry p = ParametryPrzypadku(c, a);
    const WynikWlasny wlasny = UruchomWlasny(c, a, p, true);
    Problem r(int(c.start.size()), c.wyrazenie);
    QCOMPARE(r.blad, 0);
#ifdef MINIM_JIT
    QVERIFY(r.e.MaKodMaszynowy());
#endif
    const szukanie::Koniec koniec = r.Uruchom(a, c.start, p);
    QCOMPARE(koniec, szukanie::Koniec::Wynik);
    QVERIFY2(wlasny.kod > 0, metodynlopt::TekstKodu(wlasny.kod));
    QCOMPARE(r.kod, wlasny.kod);
    QCOMPARE(r.stan.obliczenia, wlasny.obliczenia);
    // NLopt's point, unless it is worse than the best point evaluated (here
    // COBYLA on Sum10), which is then the result.
    QVERIFY2(TeSameBity(r.wynik, PunktPokazany(wlasny)),
             Tekst(r.wynik) + "/ " + Tekst(PunktPokazany(wlasny)));
    QCOMPARE(r.najlepszy, NajlepszyZamiastNlopt(wlasny));
    if (r.najlepszy) {
      QVERIFY(c.skompilowana(r.wynik.data()) < c.skompilowana(wlasny.x.data()));
      QCOMPARE(c.skompilowana(r.wynik.data()), r.stan.najlepsza);
    }
    QCOMPARE(r.wlasciciel.bledy, 0);
    SprawdzPrzebieg(r, c.skompilowana);
    // A run again gives the same: PRAXIS' random numbers are seeded anew.
    if (a.kod != NLOPT_LN_PRAXIS) return;
    Problem r2(int(c.start.size()), c.wyrazenie);
    r2.Uruchom(a, c.start, p);
    QCOMPARE(r2.stan.obliczenia, r.stan.obliczenia);
    QVERIFY(TeSameBity(r2.wynik, r.wynik));
  }

  // The limit of the method's own parameters, and the program's limit of
  // evaluations: each holds exactly; the program's stops the run as a stop
  // request does, with the best point.
  void limity() {
    const Przypadek c = Przypadki()[2];
    metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt("Nelder-Mead"));
    p.limit = 777;
    Problem r(99, c.wyrazenie);
    QCOMPARE(r.Uruchom(AlgorytmNlopt("Sbplx"), c.start, p), szukanie::Koniec::Wynik);
    QCOMPARE(r.kod, NLOPT_MAXEVAL_REACHED);
    QCOMPARE(r.stan.obliczenia, std::uint64_t{777});
    QCOMPARE(c.skompilowana(r.wynik.data()), r.stan.najlepsza);

    p.limit = 0;
    Problem s(99, c.wyrazenie);
    s.stan.limit = 3000;
    QCOMPARE(s.Uruchom(AlgorytmNlopt("Sbplx"), c.start, p), szukanie::Koniec::Przerwano);
    QCOMPARE(s.kod, NLOPT_FORCED_STOP);
    QVERIFY(s.stan.limitOsiagniety);
    QCOMPARE(s.stan.obliczenia, std::uint64_t{3000});
    QVERIFY(TeSameBity(s.wynik, std::vector<double>(s.zapis.X(s.zapis.Wiersze() - 1),
                                                    s.zapis.X(s.zapis.Wiersze() - 1) + 99)));
  }

  // Stopped during a long Nelder-Mead run: it ends at the next look after
  // the request, on the best point it evaluated, which is the one NLopt's
  // own run has found best after as many evaluations.
  void przerwanie() {
    const Przypadek c = Przypadki()[2];
    metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt("Nelder-Mead"));
    p.limit = 0;
    Problem r(99, c.wyrazenie);
    r.wlasciciel.przerwijPo = 5000;
    QCOMPARE(r.Uruchom(AlgorytmNlopt("Nelder-Mead"), c.start, p), szukanie::Koniec::Przerwano);
    QCOMPARE(r.kod, NLOPT_FORCED_STOP);
    QVERIFY(r.stan.przerwano);
    QVERIFY(!r.stan.limitOsiagniety);
    const std::uint64_t krok = StanPrzebiegu::kObliczenMiedzySprawdzeniami;
    QCOMPARE(r.stan.obliczenia, (5000 + krok - 1) / krok * krok);
    QCOMPARE(c.skompilowana(r.wynik.data()), r.stan.najlepsza);
    SprawdzPrzebieg(r, c.skompilowana);
    QVERIFY(TeSameBity(r.wynik, std::vector<double>(r.zapis.X(r.zapis.Wiersze() - 1),
                                                    r.zapis.X(r.zapis.Wiersze() - 1) + 99)));
    // NLopt's own run stopped after as many evaluations has the same best
    // point (Nelder-Mead keeps its best vertex in x).
    p.limit = static_cast<std::uint32_t>(r.stan.obliczenia);
    const WynikWlasny wlasny = UruchomWlasny(c, AlgorytmNlopt("Nelder-Mead"), p);
    QCOMPARE(wlasny.kod, NLOPT_MAXEVAL_REACHED);
    QVERIFY(TeSameBity(r.wynik, wlasny.x));
    QCOMPARE(r.stan.najlepsza, wlasny.f);
  }

  // A point without a value (here sqrt of a negative number) is reported to
  // the owner and reaches NLopt as +infinity, never the best: Nelder-Mead,
  // Sbplx and PRAXIS go on to NLopt's own result over the compiled
  // function; COBYLA and BOBYQA, which cannot, end there with the best point.
  void bladWykonania_data() {
    QTest::addColumn<QByteArray>("metoda");
    for (const std::string& m : MetodyNlopt()) QTest::newRow(m.c_str()) << QByteArray(m.c_str());
  }
  void bladWykonania() {
    QFETCH(QByteArray, metoda);
    const Algorytm& a = AlgorytmNlopt(metoda.toStdString());
    const Przypadek c{"Sqrt",
                      "sqrt(x1)+(x2-2)^2",
                      [](const double* x) {
                        const double d = x[1] - 2;
                        return std::sqrt(x[0]) + d * d;
                      },
                      {0.3, 0},
                      {0, 2}};
    const metodynlopt::Parametry p = ParametryPrzypadku(c, a);
    Problem r(2, c.wyrazenie);
    QCOMPARE(r.Uruchom(a, c.start, p), szukanie::Koniec::Wynik);
    QVERIFY(r.wlasciciel.bledy > 0);
    QVERIFY(r.wynik[0] >= 0);
    QVERIFY(std::isfinite(r.stan.najlepsza));
    const WynikWlasny wlasny = UruchomWlasny(c, a, p, true);
    QCOMPARE(r.stan.obliczenia, wlasny.obliczenia);
    if (a.interpoluje) {
      QCOMPARE(r.kod, metodynlopt::kBezWartosci);
      QCOMPARE(wlasny.kod, NLOPT_FORCED_STOP);
      QCOMPARE(r.wlasciciel.bledy, 1);
      QCOMPARE(c.skompilowana(r.wynik.data()), r.stan.najlepsza);
      SprawdzPrzebieg(r, c.skompilowana);
    } else {
      // NLopt's point, or the best evaluated where that is better (PRAXIS).
      QCOMPARE(r.kod, wlasny.kod);
      QVERIFY(TeSameBity(r.wynik, PunktPokazany(wlasny)));
      QCOMPARE(r.najlepszy, NajlepszyZamiastNlopt(wlasny));
    }
  }

  // BOBYQA (and each that needs two variables) with one evaluates nothing;
  // the others solve it.
  void bobyqaJednaZmienna() {
    for (const std::string& m : MetodyNlopt()) {
      const Algorytm& a = AlgorytmNlopt(m);
      const metodynlopt::Parametry p = ParametryPrzypadku(Przypadki()[0], a);
      Problem r(1, "(x1-3)^2");
      if (a.najmniejszeN > 1) {
        QCOMPARE(r.Uruchom(a, {0.0}, p), szukanie::Koniec::Wynik);
        QCOMPARE(r.kod, NLOPT_INVALID_ARGS);
        QCOMPARE(r.stan.obliczenia, std::uint64_t{0});
        QCOMPARE(r.wynik, szukanie::Punkt{0.0});
      } else {
        r.Uruchom(a, {0.0}, p);
        QVERIFY2(r.kod > 0, metodynlopt::TekstKodu(r.kod));
        QVERIFY(std::fabs(r.wynik[0] - 3) < 1e-6);
      }
    }
    QCOMPARE(AlgorytmNlopt("BOBYQA").najmniejszeN, 2);
  }
};

QTEST_GUILESS_MAIN(TestNlopt)
#include "tst_nlopt.moc"
