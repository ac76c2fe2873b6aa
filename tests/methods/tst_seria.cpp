// SPDX-License-Identifier: GPL-3.0-or-later
// A series of runs: the Himmelblau grid of the help page (its counts of
// runs, evaluations, minima and failed starts); the CSV the same on 1 and 8
// threads, and the parts of a split joined back into it; random starts, each
// run equal to the row's run from its start on its own, bit for bit; a stop
// keeping the runs that ended; every run ending at its limit, the default
// one when none is set; a bad plan refused with its message; the
// summary's statistics on a small case worked by hand.

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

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

struct Wlasciciel : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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
    const PodsumowanieZestawu& z = s.zestawy[0];
    QCOMPARE(z.suma, std::uint64_t(122804));
    QVERIFY(z.najmniej <= z.kwartyl1 && z.kwartyl1 <= z.mediana && z.mediana <= z.kwartyl3 &&
            z.kwartyl3 <= z.najwiecej);
    // Every run at a minimum reaches every target (epsilon 1e-9 ends far
    // below 1e-8), so each target's ERT is at least its earliest hit.
    // ... and so does the start at (3, 2) itself, a minimum, though its
    // run ends with "Zmień punkt startowy".
    QCOMPARE(z.osiagniete[7], std::uint64_t(437));
    QCOMPARE(z.ecdf.size(), std::size_t(437 * 8));
    QVERIFY(z.ert[0] <= z.ert[7]);
    QVERIFY(z.sukcesOd < z.sukces && z.sukces < z.sukcesDo);
  }

  // Every run has a limit, with or without the problem's: on this grid 20
  // runs of Hooke-Jeeves never end by themselves (the step stays 0.25 while
  // f falls by rounding alone), and now end at the default limit as failed
  // runs, the series going on. The plan's limit comes before the
  // problem's, the problem's before the default.
  void limitKazdegoUruchomienia() {
    QCOMPARE(LimitSerii(0, 0), kDomyslnyLimitSerii);
    QCOMPARE(LimitSerii(0, 5000), std::uint64_t(5000));
    QCOMPARE(LimitSerii(7, 5000), std::uint64_t(7));
    const ProblemSerii p = Himmelblau();
    QCOMPARE(p.limit, std::uint64_t(0));
    const PlanSerii plan = Siatka(51);
    QCOMPARE(plan.limit, std::uint64_t(0));
    {
      Seria s(p, plan);
      QCOMPARE(s.Uklad().Limit(), kDomyslnyLimitSerii);
      s.Uruchom(8);
      s.Czekaj();
      const PodsumowanieSerii ps = s.Podsumuj();
      QVERIFY(!ps.czesciowe);
      QCOMPARE(ps.uruchomienia, std::uint64_t(51 * 51));
      std::uint64_t limitowane = 0;
      for (const WynikUruchomienia& w : s.Wyniki()) {
        if (w.koszt.powod != PowodKonca::LimitObliczen) continue;
        ++limitowane;
        // At the limit, or past it by the few evaluations of the step
        // it ends in.
        QVERIFY(w.koszt.obliczenia >= kDomyslnyLimitSerii &&
                w.koszt.obliczenia < kDomyslnyLimitSerii + 10);
        QCOMPARE(w.minimum, -1);
        QCOMPARE(QString::fromStdString(w.TekstKonca()), QStringLiteral("limit obliczeń"));
      }
      QCOMPARE(limitowane, std::uint64_t(20));
    }
    // The problem's limit, then the plan's over it: the same runs end at
    // each.
    ProblemSerii zLimitem = p;
    zLimitem.limit = 3000;
    PlanSerii zPlanu = plan;
    zPlanu.limit = 2000;
    struct Przypadek {
      const ProblemSerii& problem;
      const PlanSerii& pl;
      std::uint64_t limit;
    };
    for (const auto& [problem, pl, limit] :
         {Przypadek{zLimitem, plan, 3000}, Przypadek{zLimitem, zPlanu, 2000},
          Przypadek{p, zPlanu, 2000}}) {
      Seria s(problem, pl);
      QCOMPARE(s.Uklad().Limit(), limit);
      s.Uruchom(4);
      s.Czekaj();
      std::uint64_t limitowane = 0;
      for (const WynikUruchomienia& w : s.Wyniki())
        if (w.koszt.powod == PowodKonca::LimitObliczen) {
          ++limitowane;
          QVERIFY(w.koszt.obliczenia >= limit && w.koszt.obliczenia < limit + 10);
        }
      QCOMPARE(limitowane, std::uint64_t(20));
    }
  }

  // Without known minima the ends are grouped among themselves (the same
  // four minima, numbered by their first run) and f* is the least value
  // found; the targets, found by running the runs again, are those that the
  // known f* = 0 gives.
  void bezZnanychMinimow() {
    PodsumowanieSerii znane, nieznane;
    Wykonaj(Himmelblau(), Siatka(21), 2, &znane);
    const std::string csv = Wykonaj(Himmelblau(false), Siatka(21), 2, &nieznane);
    QVERIFY(!nieznane.fZnane);
    QVERIFY(nieznane.fOdniesienia >= 0 && nieznane.fOdniesienia < 1e-20);
    QCOMPARE(nieznane.minima.size(), std::size_t(4));
    std::multiset<std::uint64_t> a, b;
    for (const auto& m : znane.minima) a.insert(m.uruchomienia);
    for (const auto& m : nieznane.minima) {
      b.insert(m.uruchomienia);
      QVERIFY(!m.znane);
      // Each found minimum is one of the known four.
      double d = HUGE_VAL;
      for (const auto& z : znane.minima)
        d = std::min(d, std::hypot(m.x[0] - z.x[0], m.x[1] - z.x[1]));
      QVERIFY(d < 1e-3);
    }
    QCOMPARE(a, b);
    // The first run, from (-5, -5), ends at the minimum in the third
    // quadrant: the first found.
    QVERIFY(csv.find("\n1,Hooke-Jeeves,0.5,0.5,1e-09,-5,-5,267,41,τ < ε,") != std::string::npos);
    QVERIFY(nieznane.minima[0].x[0] < 0 && nieznane.minima[0].x[1] < 0);
    const PodsumowanieZestawu &zz = znane.zestawy[0], &zn = nieznane.zestawy[0];
    QCOMPARE(zn.sukcesy, zz.sukcesy);
    QCOMPARE(zn.osiagniete, zz.osiagniete);
    QCOMPARE(zn.ert, zz.ert);
    QCOMPARE(zn.ecdf, zz.ecdf);
  }

  // Many local minima, a coarse tolerance: each end goes to the nearest
  // grouping point (the first end of its minimum) within the tolerance, or
  // starts a minimum of its own, as a plain look at every minimum found
  // before it says.
  void wieleMinimow() {
    ProblemSerii p;
    p.n = 2;
    p.funkcja = "x1^2+x2^2-10*cos(2*pi*x1)-10*cos(2*pi*x2)+x1*x2";
    p.start = {0, 0};
    p.xmin = p.ymin = -5;
    p.xmax = p.ymax = 5;
    p.limit = 100000;
    PlanSerii plan = Siatka(61, {0.05, 0.3});
    plan.tolerancja = 0.6;
    Seria s(p, plan);
    s.Uruchom(4);
    s.Czekaj();
    const PodsumowanieSerii ps = s.Podsumuj();
    QVERIFY(ps.minima.size() > 30);
    std::vector<std::vector<double>> wzorce;
    std::vector<std::uint64_t> ile;
    for (const WynikUruchomienia& w : s.Wyniki()) {
      if (w.minimum < 0) {
        QVERIFY(!w.Udany());
        continue;
      }
      int m = -1;
      double d = HUGE_VAL;
      for (std::size_t i = 0; i < wzorce.size(); ++i) {
        const double e = std::hypot(w.x[0] - wzorce[i][0], w.x[1] - wzorce[i][1]);
        if (e < d) {
          d = e;
          m = int(i);
        }
      }
      if (m < 0 || !(d <= plan.tolerancja)) {
        m = int(wzorce.size());
        wzorce.push_back(w.x);
        ile.push_back(0);
      }
      QCOMPARE(w.minimum, m);
      ++ile[std::size_t(m)];
    }
    QCOMPARE(ps.minima.size(), wzorce.size());
    for (std::size_t i = 0; i < ile.size(); ++i) QCOMPARE(ps.minima[i].uruchomienia, ile[i]);
  }

  // The CSV on 1 and 8 threads, byte for byte; and 4 parts joined (the
  // header once, lines by run number) give it too. With two steps, and a
  // limit.
  void watkiICzesci() {
    ProblemSerii p = Himmelblau();
    p.limit = 20000;
    const PlanSerii plan = Siatka(15, {0.5, 0.25});
    const std::string jeden = Wykonaj(p, plan, 1);
    // Some starts of this grid never end without the limit (the search
    // circles near (-3.89, -3.28)): they are counted with their end, no
    // minimum, and the series goes on.
    QVERIFY(jeden.find("\n5,Hooke-Jeeves,0.5,0.5,1e-09,-2.142857142857143,-5,20001,2858,"
                       "limit obliczeń,") != std::string::npos);
    QCOMPARE(Wykonaj(p, plan, 8), jeden);
    std::vector<std::string> linie;
    std::string naglowek;
    for (std::uint64_t k = 1; k <= 4; ++k) {
      const std::string t = Wykonaj(p, plan, 3, nullptr, k, 4);
      std::size_t i = t.find('\n') + 1;
      naglowek = t.substr(0, i);
      while (i < t.size()) {
        const std::size_t j = t.find('\n', i) + 1;
        linie.push_back(t.substr(i, j - i));
        i = j;
      }
    }
    std::sort(linie.begin(), linie.end(), [](const std::string& a, const std::string& b) {
      return std::stoull(a) < std::stoull(b);
    });
    std::string razem = naglowek;
    for (const std::string& l : linie) razem += l;
    QCOMPARE(razem, jeden);
    QCOMPARE(linie.size(), std::size_t(2 * 15 * 15));
    QVERIFY(
        jeden.starts_with("nr,metoda,tau,beta,epsilon,start_x1,start_x2,obliczenia,iteracje,"
                          "koniec,f,x1,x2,minimum\n1,Hooke-Jeeves,0.5,0.5,1e-09,-5,-5,"));
  }

  // Random starts, each run as the row's run from its start on its own
  // (the function compiled for it alone, a course of its own): count, end,
  // iterations, step, point and value bit for bit, the minimum's number as
  // the distance to the known minima says.
  void losoweJakPojedyncze() {
    const ProblemSerii p = Himmelblau();
    PlanSerii plan;
    plan.starty.rodzaj = StartySerii::Rodzaj::Losowe;
    plan.starty.losowe = 50;
    plan.starty.ziarno = 12345;
    plan.metody = {{"Hooke-Jeeves", {{0.5}, {0.5}, {1e-9}}}};
    QCOMPARE(SprawdzPlan(p, plan), std::string());
    Seria s(p, plan);
    s.Uruchom(4);
    s.Czekaj();
    s.Podsumuj();
    const OpisMetody& opis = TabelaMetod().at(0);
    std::set<std::uint64_t> obliczenia;
    for (const WynikUruchomienia& w : s.Wyniki()) {
      QVERIFY(w.nr != 0);
      std::vector<double> start;
      s.Uklad().Start(w.start, start);
      QVERIFY(start[0] >= -5 && start[0] < 5 && start[1] >= -5 && start[1] < 5);
      Zmienne zm(2);
      std::vector<double>& tabela = zm.wartosci;
      tabela = start;
      ObliczanieWyrazenia parser;
      QCOMPARE(zm.Parsuj(parser, kHimmelblau), 0);
      ObliczaniePrzyrostowe przyrostowe;
      ZapisPrzebiegu zapis;
      StanPrzebiegu stan;
      double krok = 0;
      const ZrodloPrzebiegu z{&parser, tabela.data(), 2, &zapis};
      Wlasciciel wl;
      WynikMetody wynik =
          UruchomMetode(opis, stan, wl, z, &przyrostowe, start.data(), {0.5, 0.5, 1e-9}, krok);
      const std::vector<double> punkt =
          wynik.koniec == szukanie::Koniec::ZmienPunktStartowy ? start : wynik.punkt;
      tabela = punkt;
      const double f = parser.WartoscWyrazenia();
      QCOMPARE(w.koszt.obliczenia, wynik.koszt.obliczenia);
      QCOMPARE(w.koszt.iteracje, wynik.koszt.iteracje);
      QVERIFY(w.koszt.powod == wynik.koszt.powod);
      QVERIFY(TeSameBity(w.koszt.tau, wynik.koszt.tau));
      QCOMPARE(w.x.size(), punkt.size());
      QVERIFY(TeSameBity(w.x[0], punkt[0]) && TeSameBity(w.x[1], punkt[1]));
      QVERIFY(TeSameBity(w.f, f));
      obliczenia.insert(w.koszt.obliczenia);
      if (w.minimum >= 0) {
        const MinimumZnane& m = p.znaneMinima.at(std::size_t(w.minimum));
        QVERIFY(std::hypot(punkt[0] - m.punkt[0], punkt[1] - m.punkt[1]) <= 1e-3);
      }
    }
    // Fifty different starts, not one start fifty times.
    QVERIFY(obliczenia.size() > 10);
  }

  // A start whose value is an error is a failed run with the error as its
  // end and no search; the series goes on with the other starts. One
  // variable, five points from -1 to 1.
  void bladWStarcie() {
    ProblemSerii p;
    p.n = 1;
    p.funkcja = "sqrt(x1)+(x1-0.25)^2";
    p.start = {0};
    p.xmin = -1;
    p.xmax = 1;
    PlanSerii plan;
    plan.starty.siatka = {5};
    plan.metody = {{"Hooke-Jeeves", {{0.5}, {0.5}, {1e-9}}}};
    QCOMPARE(SprawdzPlan(p, plan), std::string());
    Seria s(p, plan);
    s.Uruchom(2);
    s.Czekaj();
    const PodsumowanieSerii ps = s.Podsumuj();
    const std::string csv = CsvSerii(s);
    QCOMPARE(ps.uruchomienia, std::uint64_t(5));
    const std::string blad =
        ",0,0,BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): pierwiastek kwadratowy z liczby "
        "ujemnej,nan,";
    QVERIFY2(csv.find("\n1,Hooke-Jeeves,0.5,0.5,1e-09,-1" + blad + "-1,\n") != std::string::npos,
             csv.c_str());
    QVERIFY(csv.find("\n2,Hooke-Jeeves,0.5,0.5,1e-09,-0.5" + blad + "-0.5,\n") !=
            std::string::npos);
    // The other three search.
    for (const WynikUruchomienia& w : s.Wyniki()) {
      QCOMPARE(w.bladStartu, w.start < 2);
      QCOMPARE(w.minimum < 0, w.start < 2 || !w.Udany());
      if (w.start >= 2) QVERIFY(w.koszt.obliczenia > 0);
    }
    QVERIFY(ps.zestawy[0].nieudane >= 2);
  }

  // A stop keeps the runs that ended, each the run it is; those under way
  // and not begun are left out of the CSV and the summary.
  void przerwanieZachowujeGotowe() {
    ProblemSerii p = Himmelblau();
    PlanSerii plan = Siatka(401);
    QCOMPARE(SprawdzPlan(p, plan), std::string());
    Seria s(p, plan);
    QCOMPARE(s.Wszystkie(), std::uint64_t(401 * 401));
    s.Uruchom(2);
    QTRY_VERIFY_WITH_TIMEOUT(s.Gotowe() >= 200, 20000);
    s.Przerwij();
    s.Czekaj();
    QVERIFY(s.Zakonczona());
    const std::uint64_t gotowe = s.Gotowe();
    QVERIFY(gotowe < s.Wszystkie());
    const PodsumowanieSerii ps = s.Podsumuj();
    QVERIFY(ps.czesciowe);
    QCOMPARE(ps.uruchomienia, gotowe);
    std::uint64_t zapisane = 0;
    for (const WynikUruchomienia& w : s.Wyniki()) {
      if (w.nr == 0) continue;
      ++zapisane;
      if (w.nr % 37 != 0) continue;
      const WynikUruchomienia j = Seria::JednoUruchomienie(p, s.Uklad(), w.nr);
      QCOMPARE(j.koszt.obliczenia, w.koszt.obliczenia);
      QVERIFY(TeSameBity(j.f, w.f) && j.x == w.x);
    }
    QCOMPARE(zapisane, gotowe);
    const std::string csv = CsvSerii(s);
    QCOMPARE(std::uint64_t(std::count(csv.begin(), csv.end(), '\n')), gotowe + 1);
  }

  // Each bad plan gets its one message.
  void zlePlany_data() {
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("siatka 0") << 0 << "Siatka startów musi mieć co najmniej 1 punkt na osi.";
    QTest::newRow("ponad milion") << 1 << "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("pusta lista") << 2
                                 << "Lista wartości parametru beta metody Hooke-Jeeves jest pusta.";
    QTest::newRow("ziarno") << 3 << "Ziarno musi być liczbą całkowitą z przedziału 0…4294967295.";
    QTest::newRow("od >= do")
        << 4 << "Granica losowania „od” musi być mniejsza od „do” dla każdej zmiennej.";
    QTest::newRow("zakres wykresu")
        << 5 << "Zakres wykresu musi mieć wartość minimalną mniejszą od maksymalnej.";
    QTest::newRow("metoda") << 6 << "Nieznana metoda serii: Newton.";
    QTest::newRow("beta") << 7 << "Beta musi być z przedziału (0;1).";
    QTest::newRow("wiele list") << 8 << "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("bez metod") << 9 << "Seria musi mieć co najmniej jedną metodę.";
    QTest::newRow("funkcja") << 10 << "";
    QTest::newRow("osie") << 11 << "Osie serii muszą być dwiema różnymi zmiennymi problemu.";
    QTest::newRow("pusty tau") << 12 << "Proszę wypełnić wszystkie pola (tau, beta, epsilon)!";
    QTest::newRow("limit za duży")
        << 13
        << "Limit obliczeń jednego uruchomienia musi być liczbą całkowitą od 1 do "
           "999999999999999999.";
  }
  void zlePlany() {
    QFETCH(int, przypadek);
    QFETCH(QString, komunikat);
    ProblemSerii p = Himmelblau();
    PlanSerii plan = Siatka(21);
    PlanSerii losowy = plan;
    losowy.starty.rodzaj = StartySerii::Rodzaj::Losowe;
    losowy.starty.losowe = 10;
    switch (przypadek) {
      case 0:
        plan.starty.siatka = {0, 21};
        break;
      case 1:
        plan.starty.siatka = {1001, 1000};
        break;
      case 2:
        plan.metody[0].parametry[1].clear();
        break;
      case 3:
        plan = losowy;
        plan.starty.ziarno = 4294967296ULL;
        break;
      case 4:
        plan = losowy;
        plan.starty.od = {-5, 2};
        plan.starty.do_ = {5, 2};
        break;
      case 5:
        p.ymax = p.ymin;
        break;
      case 6:
        plan.metody[0].metoda = "Newton";
        break;
      case 7:
        plan.metody[0].parametry[1] = {0.5, 1.0};
        break;
      case 8:
        plan.starty.siatka = {100, 100};
        plan.metody[0].parametry[0] = std::vector<double>(101, 0.5);
        break;
      case 9:
        plan.metody.clear();
        break;
      case 10:
        p.funkcja = "x1+";
        break;
      case 11:
        p.n = 3;
        p.start = {0, 0, 0};
        plan.starty.osie = {1, 1};
        break;
      case 12:
        plan.metody[0].parametry[0] = {std::nan("")};
        break;
      case 13:
        plan.limit = kNajwiekszyLimitSerii + 1;
        break;
    }
    const std::string k = SprawdzPlan(p, plan);
    if (przypadek == 10)
      QVERIFY(k.starts_with("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: "));
    else
      QCOMPARE(QString::fromStdString(k), komunikat);
  }

  // Random starts: the same seed the same points (the generator's values
  // fixed here, so that every platform gives them), another seed others.
  void losoweStarty() {
    // splitmix64's published first outputs for seed 0 and 1234567.
    QCOMPARE(LosowaLiczbaSerii(0, 0), double(0xe220a8397b1dcdafULL >> 11) * 0x1.0p-53);
    QCOMPARE(LosowaLiczbaSerii(1234567, 0), double(6457827717110365317ULL >> 11) * 0x1.0p-53);
    QCOMPARE(LosowaLiczbaSerii(1234567, 1), double(3203168211198807973ULL >> 11) * 0x1.0p-53);
    QVERIFY(LosowaLiczbaSerii(1, 0) != LosowaLiczbaSerii(0, 0));
    for (std::uint64_t k = 0; k < 1000; ++k) {
      const double u = LosowaLiczbaSerii(77, k);
      QVERIFY(u >= 0 && u < 1);
    }
  }
};

QTEST_GUILESS_MAIN(TestSeria)
#include "tst_seria.moc"
