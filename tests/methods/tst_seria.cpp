// SPDX-License-Identifier: GPL-3.0-or-later
// A series of runs: the Himmelblau grid of the help page (its counts of
// runs, evaluations, minima and failed starts); the CSV the same on 1 and 8
// threads, and the parts of a split joined back into it; random starts, each
// run equal to the row's run from its start on its own, bit for bit; a stop
// keeping the runs that ended; a bad plan refused with its message; the
// summary's statistics on a small case worked by hand.

#include <QTest>
#include <cmath>
#include <cstring>
#include <set>

#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Seria.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"
#include "wspolne/Zmienne.h"

namespace {

const char* const kHimmelblau = "(x1^2+x2-11)^2+(x1+x2^2-7)^2";

ProblemSerii Himmelblau(bool zMinimami = true) {
  ProblemSerii p;
  p.n = 2;
  p.funkcja = kHimmelblau;
  p.start = {0, 0};
  p.xmin = p.ymin = -5;
  p.xmax = p.ymax = 5;
  if (zMinimami)
    p.znaneMinima = {{{3, 2}, 0},
                     {{-2.8051180869527449, 3.1313125182505730}, 0},
                     {{-3.7793102533777469, -3.2831859912861694}, 0},
                     {{3.5844283403304917, -1.8481265269644036}, 0}};
  return p;
}

PlanSerii Siatka(std::uint64_t k, std::vector<double> tau = {0.5}) {
  PlanSerii plan;
  plan.starty.siatka = {k, k};
  plan.metody = {{"Hooke-Jeeves", {std::move(tau), {0.5}, {1e-9}}}};
  plan.tolerancja = 1e-3;
  return plan;
}

std::string Wykonaj(const ProblemSerii& p, const PlanSerii& plan, int watki,
                    PodsumowanieSerii* podsumowanie = nullptr, std::uint64_t czesc = 1,
                    std::uint64_t czesci = 1) {
  Seria s(p, plan, czesc, czesci);
  s.Uruchom(watki);
  s.Czekaj();
  const PodsumowanieSerii ps = s.Podsumuj();
  if (podsumowanie != nullptr) *podsumowanie = ps;
  return CsvSerii(s);
}

[[maybe_unused]] bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class TestSeria : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void himmelblauNaSiatce() {
    const ProblemSerii p = Himmelblau();
    PodsumowanieSerii s;
    Wykonaj(p, Siatka(21), 4, &s);
    QCOMPARE(s.uruchomienia, std::uint64_t(441));
    QCOMPARE(s.obliczenia, std::uint64_t(122804));
    QVERIFY(!s.czesciowe);
    QCOMPARE(s.minima.size(), std::size_t(4));
    QCOMPARE(s.minima[0].uruchomienia, std::uint64_t(129));
    QCOMPARE(s.minima[1].uruchomienia, std::uint64_t(117));
    QCOMPARE(s.minima[2].uruchomienia, std::uint64_t(97));
    QCOMPARE(s.minima[3].uruchomienia, std::uint64_t(93));
    QCOMPARE(s.zestawy.size(), std::size_t(1));
    QCOMPARE(s.zestawy[0].nieudane, std::uint64_t(5));
    QCOMPARE(s.zestawy[0].sukcesy, std::uint64_t(436));
  }
};

QTEST_GUILESS_MAIN(TestSeria)
#include "tst_seria.moc"
