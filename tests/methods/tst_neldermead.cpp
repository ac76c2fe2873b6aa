// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Nelder-Mead gives SciPy's run (scipy.optimize.minimize,
// method='Nelder-Mead', SciPy 1.10.1 with its defaults): the same count of
// evaluations and of iterations, the same end and the same final point, on
// a table of cases whose figures SciPy gave (n = 1, 2, 5; the adaptive
// coefficients; an initial step; one that stops on the limit of
// evaluations), and, where /usr/bin/python3 with SciPy is present, on
// random quadratics and Rosenbrock-like functions from random starts, run
// by SciPy as the test goes; every case also through the method's row, as
// the windows run it, with its check box of the adaptive coefficients
// checked where SciPy ran with adaptive=True. Its row's cost, the
// program's limit and a stop, the map's replay agreeing with the run bit
// for bit, and numpy's argsort order of equal values.

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "methods/ZapisPrzebiegu.h"
#include "methods/metody/NelderMead.h"
#include "wspolne/Zmienne.h"

namespace {

const OpisMetody& Wiersz() { return MetodaONazwie("Nelder-Mead-wlasna"); }

// The expression as numpy evaluates it (x[0], x[1], ...) in the program's
// language (x1, x2, ...).
std::string WJezykuProgramu(const std::string& w) {
  std::string t;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == 'x' && i + 1 < w.size() && w[i + 1] == '[') {
      const std::size_t k = w.find(']', i);
      t += "x" + std::to_string(std::stoi(w.substr(i + 2, k - i - 2)) + 1);
      i = k;
    } else {
      t += w[i];
    }
  }
  return t;
}

struct Wlasciciel : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

struct Przypadek {
  std::string wyrazenie;  // as numpy evaluates it
  std::vector<double> start;
  bool adaptacyjne = false;
  double krok = std::nan("");
};

// One run of the core over the program's evaluator, with its course and
// the map's replay of it.
struct Uruchomienie {
  explicit Uruchomienie(const Przypadek& c, std::uint64_t limit = 0, bool przerwij = false)
      : z(int(c.start.size())) {
    blad = z.Parsuj(e, WJezykuProgramu(c.wyrazenie));
    if (blad != 0) return;
    p.adaptacyjne = c.adaptacyjne;
    p.krok = c.krok;
    stan.limit = limit;
    zatrzymanie = przerwij;
    stan.zatrzymanie = &zatrzymanie;
    const ZrodloPrzebiegu zrodlo{&e, z.wartosci.data(), int(c.start.size()), &zapis};
    koniec = przebieg::NelderMead(stan, wlasciciel, zrodlo, c.start.data(), p, wynik, s);
    // The map's replay, on a compiled copy of its own.
    OpisSzukania o;
    o.wazny = true;
    o.metoda = &MetodaONazwie("Nelder-Mead-wlasna");
    o.n = int(c.start.size());
    o.start = c.start;
    // tol. x, tol. f, the step, no limit of the row's own, Gao and Han's.
    o.parametry = {p.tolX, p.tolF, p.krok, std::nan(""), p.adaptacyjne ? 1.0 : 0.0};
    o.koniec = koniec;
    o.obliczenia = stan.obliczenia;
    o.limit = stan.limitOsiagniety;
    o.wynik = wynik;
    Zmienne z2(int(c.start.size()));
    ObliczanieWyrazenia e2;
    z2.Parsuj(e2, WJezykuProgramu(c.wyrazenie));
    powtorka = ZapisKrokow::Powtorz(o, e2, z2.wartosci.data(), &zapis);
  }
  Zmienne z;
  ObliczanieWyrazenia e;
  int blad = 0;
  std::atomic<bool> zatrzymanie{false};
  neldermead::Parametry p;
  StanPrzebiegu stan;
  Wlasciciel wlasciciel;
  ZapisPrzebiegu zapis;
  szukanie::Punkt wynik;
  neldermead::Stan s;
  szukanie::Koniec koniec = szukanie::Koniec::Wynik;
  ZapisKrokow powtorka;
};

// The same case run as the main window and the comparison window run it:
// the row's fields as texts (tol. x and tol. f at their defaults, the step,
// no limit, the check box of the adaptive coefficients "1" or "0"), read by
// the row's checks, the row's core.
WynikMetody PrzezWiersz(const Przypadek& c) {
  const OpisMetody& m = Wiersz();
  const int n = int(c.start.size());
  Zmienne z(n);
  ObliczanieWyrazenia e;
  if (z.Parsuj(e, WJezykuProgramu(c.wyrazenie)) != 0) throw std::logic_error("parse");
  char krok[32] = "";
  if (c.krok == c.krok) std::snprintf(krok, sizeof krok, "%.17g", c.krok);
  std::vector<double> parametry;
  if (CzytajParametry(
          m, {"0.0001", "0.0001", krok, "", c.adaptacyjne ? "1" : "0"}, n,
          [](std::string_view t) { return std::stod(std::string(t)); }, parametry))
    throw std::logic_error("refused");
  ZapisPrzebiegu zapis;
  StanPrzebiegu stan;
  Wlasciciel w;
  const ZrodloPrzebiegu zrodlo{&e, z.wartosci.data(), n, &zapis};
  double k = 0.0;
  return UruchomMetode(m, stan, w, zrodlo, nullptr, c.start.data(), parametry, k);
}

bool Blisko(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::fabs(b); }

QString Punkt(const std::vector<double>& x) {
  QString t;
  for (double v : x) t += QString::number(v, 'g', 17) + QLatin1Char(' ');
  return t;
}

const char* const kRosenbrock = "100*(x[1]-x[0]*x[0])*(x[1]-x[0]*x[0])+(1-x[0])*(1-x[0])";
const char* const kRosenbrock5 =
    "100*(x[1]-x[0]*x[0])*(x[1]-x[0]*x[0])+(1-x[0])*(1-x[0])+100*(x[2]-x[1]*x[1])*(x[2]-x[1]*"
    "x[1])+(1-x[1])*(1-x[1])+100*(x[3]-x[2]*x[2])*(x[3]-x[2]*x[2])+(1-x[2])*(1-x[2])+100*(x[4]-"
    "x[3]*x[3])*(x[4]-x[3]*x[3])+(1-x[3])*(1-x[3])";
const char* const kKwadratowa5 =
    "(x[0]-1)*(x[0]-1)+2*(x[1]+0.5)*(x[1]+0.5)+3*(x[2]-2)*(x[2]-2)+4*x[3]*x[3]+5*(x[4]-0.25)*(x["
    "4]-0.25)+x[0]*x[1]";

}  // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class TestNelderMead : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // SciPy's figures (minimize(f, x0, method='Nelder-Mead') with the options
  // said, its result's nfev, nit, status and x, printed with repr).
  void jakSciPy_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<std::vector<double>>("start");
    QTest::addColumn<bool>("adaptacyjne");
    QTest::addColumn<double>("krok");
    QTest::addColumn<int>("obliczenia");
    QTest::addColumn<int>("iteracje");
    QTest::addColumn<int>("status");  // 0: tolerances, 1: evaluations, 2: iterations
    QTest::addColumn<std::vector<double>>("x");
    const double bez = std::nan("");
    QTest::newRow("Rosenbrock (-1.2, 1)")
        << kRosenbrock << std::vector<double>{-1.2, 1} << false << bez << 159 << 85 << 0
        << std::vector<double>{1.0000220217835696, 1.0000422197517715};
    QTest::newRow("n = 1, start 0")
        << "(x[0]-3)*(x[0]-3)+1" << std::vector<double>{0} << false << bez << 56 << 28 << 0
        << std::vector<double>{3.000000000000003};
    QTest::newRow("n = 1, quartic")
        << "(x[0]-0.75)*(x[0]-0.75)*(x[0]-0.75)*(x[0]-0.75)+x[0]" << std::vector<double>{2.5}
        << false << bez << 36 << 18 << 0 << std::vector<double>{0.12005615234375};
    QTest::newRow("Rosenbrock n = 5")
        << kRosenbrock5 << std::vector<double>{-1.2, 1, -1.2, 1, -1.2} << false << bez << 640 << 402
        << 0
        << std::vector<double>{0.999997478392405, 0.9999949940385744, 0.9999800347900406,
                               0.9999620925002135, 0.9999286326875888};
    QTest::newRow("quadratic n = 5, zeros in the start")
        << kKwadratowa5 << std::vector<double>{0, 1, 0, -1, 2} << false << bez << 939 << 587 << 0
        << std::vector<double>{1.4285336363662564, -0.8571234134992962, 2.000005144599535,
                               -3.418862365781634e-05, 0.25001966414518556};
    QTest::newRow("n = 1, start 0, adaptive")
        << "(x[0]-3)*(x[0]-3)+1" << std::vector<double>{0} << true << bez << 34 << 17 << 0
        << std::vector<double>{2.9999837532043467};
    QTest::newRow("Rosenbrock n = 5, adaptive")
        << kRosenbrock5 << std::vector<double>{-1.2, 1, -1.2, 1, -1.2} << true << bez << 622 << 377
        << 0
        << std::vector<double>{-0.9620422257026362, 0.9357232783900551, 0.8806878458401014,
                               0.7778334778388082, 0.6050259123099846};
    QTest::newRow("quadratic n = 5, adaptive")
        << kKwadratowa5 << std::vector<double>{0, 1, 0, -1, 2} << true << bez << 894 << 527 << 0
        << std::vector<double>{1.428557521878353, -0.8571794333078849, 2.0000007972653036,
                               -3.819097095969482e-05, 0.2499787706879148};
    QTest::newRow("Rosenbrock, step 0.5")
        << kRosenbrock << std::vector<double>{-1.2, 1} << false << 0.5 << 156 << 84 << 0
        << std::vector<double>{0.9999903898379284, 0.9999814869470085};
    QTest::newRow("unbounded, limit of evaluations")
        << "x[0]*x[0]*x[0]" << std::vector<double>{1} << false << bez << 200 << 100 << 1
        << std::vector<double>{-6.338253001141156e+28};
  }
  void jakSciPy() {
    QFETCH(QString, wyrazenie);
    QFETCH(std::vector<double>, start);
    QFETCH(bool, adaptacyjne);
    QFETCH(double, krok);
    QFETCH(int, obliczenia);
    QFETCH(int, iteracje);
    QFETCH(int, status);
    QFETCH(std::vector<double>, x);
    const Uruchomienie u({wyrazenie.toStdString(), start, adaptacyjne, krok});
    QCOMPARE(u.blad, 0);
    QCOMPARE(u.koniec, szukanie::Koniec::Wynik);
    QCOMPARE(u.stan.obliczenia, std::uint64_t(obliczenia));
    QCOMPARE(u.s.iteracje, std::uint64_t(iteracje));
    const neldermead::Powod powod[] = {neldermead::Powod::Tolerancje,
                                       neldermead::Powod::LimitObliczen,
                                       neldermead::Powod::LimitIteracji};
    QCOMPARE(u.s.powod, powod[status]);
    QCOMPARE(u.wynik.size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
      QVERIFY2(Blisko(u.wynik[i], x[i]), qPrintable(Punkt(u.wynik)));
    QVERIFY2(u.powtorka.Niezgodnosc().empty(), u.powtorka.Niezgodnosc().c_str());
    QCOMPARE(u.powtorka.Rozmiar(), std::size_t(obliczenia));
    QCOMPARE(u.powtorka.Zakonczenie(), Zdarzenie::KoniecNlopt);
    // The row, its check box standing for SciPy's adaptive option.
    const WynikMetody r = PrzezWiersz({wyrazenie.toStdString(), start, adaptacyjne, krok});
    QCOMPARE(r.koniec, szukanie::Koniec::Wynik);
    QCOMPARE(r.koszt.obliczenia, std::uint64_t(obliczenia));
    QCOMPARE(r.koszt.iteracje, std::uint64_t(iteracje));
    QCOMPARE(r.powod, std::string(neldermead::TekstPowodu(powod[status])));
    QCOMPARE(r.punkt, u.wynik);
  }

  // The row: its cost (SciPy's counts, the final simplex's size, the end in
  // words), the program's limit of evaluations and a stop request, each
  // with the best point evaluated as the result and a replay that agrees.
  void wiersz() {
    const OpisMetody& m = Wiersz();
    QCOMPARE(m.pozycjaMenu, "Neldera-Meada");
    Zmienne z(2);
    ObliczanieWyrazenia e;
    QCOMPARE(z.Parsuj(e, WJezykuProgramu(kRosenbrock)), 0);
    ZapisPrzebiegu zapis;
    StanPrzebiegu stan;
    Wlasciciel w;
    const ZrodloPrzebiegu zrodlo{&e, z.wartosci.data(), 2, &zapis};
    const double start[] = {-1.2, 1};
    std::vector<double> parametry;
    const BladParametrow b = CzytajParametry(
        m, {"0.0001", "0.0001", "", "", "0"}, 2,
        [](std::string_view t) { return std::stod(std::string(t)); }, parametry);
    QVERIFY(!b);
    double krok = 0.0;
    const WynikMetody r = UruchomMetode(m, stan, w, zrodlo, nullptr, start, parametry, krok);
    QCOMPARE(r.koniec, szukanie::Koniec::Wynik);
    QCOMPARE(r.koszt.obliczenia, std::uint64_t(159));
    QCOMPARE(r.koszt.iteracje, std::uint64_t(85));
    QCOMPARE(r.powod, std::string("tolerancje x i f osiągnięte"));
    QVERIFY(r.koszt.tau > 0 && r.koszt.tau <= 1e-4);
    QCOMPARE(r.punkt, (std::vector<double>{1.0000220217835696, 1.0000422197517715}));
    // The course: the start and each new best point; the last is the result.
    QVERIFY(zapis.Wiersze() > 2);
    QCOMPARE(std::vector<double>(zapis.X(zapis.Wiersze() - 1), zapis.X(zapis.Wiersze() - 1) + 2),
             r.punkt);
    QCOMPARE(zapis.F(zapis.Wiersze() - 1), 8.177661197416674e-10);

    // The row's limit of evaluations: 37 stops there; none ("0") and no
    // tolerance on f end on tol. x alone, later than SciPy's.
    const auto uruchom = [&](std::vector<std::string> t) {
      std::vector<double> v;
      if (CzytajParametry(
              m, t, 2, [](std::string_view s) { return std::stod(std::string(s)); }, v))
        throw std::logic_error("refused");
      return UruchomMetode(m, stan, w, zrodlo, nullptr, start, v, krok);
    };
    const WynikMetody r37 = uruchom({"0.0001", "0.0001", "", "37", "0"});
    QCOMPARE(r37.koszt.obliczenia, std::uint64_t(37));
    QCOMPARE(r37.powod, std::string("limit obliczeń"));
    const WynikMetody r0 = uruchom({"0.0001", "", "", "0", "0"});
    QCOMPARE(r0.powod, std::string("tolerancje x i f osiągnięte"));
    QVERIFY(r0.koszt.obliczenia > 159);

    // The checks: an empty tol. x refused, an empty step taken, a step of
    // zero and a negative tolerance refused.
    const auto czytaj = [&](std::vector<std::string> t) {
      std::vector<double> v;
      return CzytajParametry(
          m, t, 2, [](std::string_view s) { return std::stod(std::string(s)); }, v);
    };
    QCOMPARE(czytaj({"", "1", "", "", "0"}).komunikat, "Proszę wypełnić pole tol. x!");
    QCOMPARE(czytaj({"1", "-1", "", "", "0"}).komunikat, "Tolerancja f musi być nieujemna.");
    QCOMPARE(czytaj({"-1", "1", "", "", "0"}).komunikat, "Tolerancja x musi być nieujemna.");
    QCOMPARE(czytaj({"1", "1", "0", "", "0"}).komunikat, "Krok początkowy musi być dodatni.");
    QCOMPARE(czytaj({"1", "1", "", "1.5", "0"}).komunikat,
             "Limit obliczeń metody musi być liczbą całkowitą nieujemną.");
    QVERIFY(!czytaj({"0", "", "0.5", "0", "0"}));
    // The check box gives 1 or 0 and nothing else.
    QVERIFY(!czytaj({"0.0001", "0.0001", "", "", "1"}));
    QCOMPARE(czytaj({"0.0001", "0.0001", "", "", "2"}).komunikat,
             "Współczynniki adaptacyjne: 1 (tak) albo 0 (nie).");
    QCOMPARE(m.parametry.back().wybor, true);
    QCOMPARE(m.parametry.back().domyslna, "0");
  }

  void limitIPrzerwanie_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("przerwij");
    QTest::newRow("limit 50") << 50 << 0;
    QTest::newRow("limit 1") << 1 << 0;
    QTest::newRow("limit 3 (within the initial simplex)") << 3 << 0;
    // A stop request from another thread, looked at after every evaluation.
    QTest::newRow("stopped") << 0 << 1;
  }
  void limitIPrzerwanie() {
    QFETCH(int, limit);
    QFETCH(int, przerwij);
    Przypadek c{kRosenbrock5, {-2, 2, -2, 2, -2}};
    c.krok = 4;
    const Uruchomienie u(c, std::uint64_t(limit), przerwij != 0);
    QCOMPARE(u.koniec, szukanie::Koniec::Przerwano);
    QCOMPARE(u.s.powod, neldermead::Powod::Przerwano);
    QCOMPARE(u.stan.limitOsiagniety, limit != 0);
    QCOMPARE(u.stan.obliczenia, std::uint64_t(limit != 0 ? limit : 1));
    // The best point evaluated, the course's last row.
    const ZapisPrzebiegu& z = u.zapis;
    QCOMPARE(u.wynik, std::vector<double>(z.X(z.Wiersze() - 1), z.X(z.Wiersze() - 1) + 5));
    QVERIFY2(u.powtorka.Niezgodnosc().empty(), u.powtorka.Niezgodnosc().c_str());
    QCOMPARE(u.powtorka.Zakonczenie(), Zdarzenie::Przerwano);
  }

  // numpy's argsort, not a stable sort: equal values beyond 16 elements
  // change places (the order numpy 1.24 gives).
  void porzadekJakNumpy() {
    std::vector<double> v(20, 1.0);
    v[3] = 0.0;
    v[19] = std::nan("");
    v[10] = 2.0;
    std::vector<std::size_t> t(v.size());
    neldermead::detal::Porzadek(v.data(), t.data(), v.size());
    // np.argsort(v) with these values.
    const std::vector<std::size_t> numpy{3, 0, 17, 16, 15, 14, 13, 12, 11, 9,
                                         8, 7, 6,  5,  4,  2,  1,  18, 10, 19};
    QCOMPARE(t, numpy);
  }

  // numpy's argsort itself on random arrays of 1 to 120 values, many equal,
  // some NaN, some already in order; and its heapsort.
  void porzadekJakNumpyLosowo() {
#ifdef Q_OS_WIN
    // numpy and SciPy are Debian's, run as /usr/bin/python3: on Linux only.
    QSKIP("numpy and SciPy are checked on Linux");
#endif
    std::mt19937 los(7);
    std::vector<std::vector<double>> tablice;
    std::string wejscie;
    for (int k = 0; k < 400; ++k) {
      const int n = std::uniform_int_distribution<int>(1, 120)(los);
      const int rozne = std::vector<int>{1, 2, 3, 5, 50, 1000000}[std::size_t(k % 6)];
      std::vector<double> v(static_cast<std::size_t>(n));
      for (double& x : v) x = std::uniform_int_distribution<int>(0, rozne)(los);
      if (k % 5 == 0) v[std::size_t(n / 2)] = std::nan("");
      if (k % 7 == 0) std::sort(v.begin(), v.end());
      for (std::size_t i = 0; i < v.size(); ++i)
        wejscie += (i ? "," : "") + (v[i] == v[i] ? std::to_string(int(v[i])) : "nan");
      wejscie += "\n";
      tablice.push_back(v);
    }
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, numpy as np\n"
                        "for l in sys.stdin:\n"
                        "  v = np.array([float(x) for x in l.split(',')])\n"
                        "  print(' '.join(str(i) for i in np.argsort(v)))\n"
                        "  print(' '.join(str(i) for i in np.argsort(v, kind='heapsort')))\n")});
    if (!python.waitForStarted(10000)) QSKIP("no /usr/bin/python3");
    python.write(wejscie.c_str());
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    if (python.exitCode() != 0 && python.readAllStandardError().contains("ModuleNotFoundError"))
      QSKIP("no numpy");
    QCOMPARE(python.exitCode(), 0);
    std::istringstream wyjscie(python.readAllStandardOutput().toStdString());
    for (const std::vector<double>& v : tablice) {
      std::vector<std::size_t> numpy(v.size()), kopiec(v.size()), t(v.size());
      for (std::size_t& i : numpy) wyjscie >> i;
      for (std::size_t& i : kopiec) wyjscie >> i;
      QVERIFY(wyjscie);
      neldermead::detal::Porzadek(v.data(), t.data(), v.size());
      QCOMPARE(t, numpy);
      // The heapsort it falls back on past its depth limit.
      for (std::size_t i = 0; i < t.size(); ++i) t[i] = i;
      neldermead::detal::PorzadekKopca(v.data(), t.data(), std::ptrdiff_t(t.size()));
      QCOMPARE(t, kopiec);
    }
  }

  // SciPy itself on random problems: quadratics with a cross term and
  // Rosenbrock-like chains of 1 to 8 variables (some quadratics of up to 24), coefficients and
  // starts in eighths (exact in decimal, so numpy and the program read the same doubles), sometimes
  // zeros in the start, the adaptive coefficients, an initial step; some with equal values at many
  // vertices.
  void losoweZSciPy() {
#ifdef Q_OS_WIN
    // numpy and SciPy are Debian's, run as /usr/bin/python3: on Linux only.
    QSKIP("numpy and SciPy are checked on Linux");
#endif
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QString::fromLocal8Bit(qgetenv("MINIM_TEST_SRC")) +
                  QStringLiteral("/methods/scipy_neldermead.py")});
    if (!python.waitForStarted(10000)) QSKIP("no /usr/bin/python3");
    std::mt19937 los(20270103);
    const auto osme = [&](int od, int dokad) {
      return std::uniform_int_distribution<int>(od * 8, dokad * 8)(los) / 8.0;
    };
    const auto liczba = [](double v) {
      char b[32];
      std::snprintf(b, sizeof b, "%.17g", v);
      return std::string(b);
    };
    std::vector<Przypadek> przypadki;
    std::string wejscie;
    for (int k = 0; k < 60; ++k) {
      const int n = std::uniform_int_distribution<int>(1, k % 4 == 0 ? 24 : 8)(los);
      Przypadek c;
      std::string w;
      const auto x = [](int i) { return "x[" + std::to_string(i) + "]"; };
      if (k % 2 == 0 || n == 1) {
        // Every fourth depends on a third of its variables only: equal
        // values, which numpy's sort may reorder past 16 vertices.
        const int m = k % 4 == 0 ? (n + 2) / 3 : n;
        for (int i = 0; i < m; ++i) {
          const std::string d = "(" + x(i) + "-(" + liczba(osme(-2, 2)) + "))";
          w += (i ? "+" : "") + liczba(osme(1, 4)) + "*" + d + "*" + d;
        }
        if (n > 1) w += "+" + liczba(osme(-1, 1)) + "*" + x(0) + "*" + x(n - 1);
      } else {
        for (int i = 0; i + 1 < n; ++i) {
          const std::string d = "(" + x(i + 1) + "-" + x(i) + "*" + x(i) + ")";
          const std::string e = "(1-" + x(i) + ")";
          w += (i ? "+" : "") + liczba(osme(1, 100)) + "*" + d + "*" + d + "+" + e + "*" + e;
        }
      }
      c.wyrazenie = w;
      for (int i = 0; i < n; ++i) c.start.push_back(k % 5 == 1 && i % 2 == 0 ? 0.0 : osme(-3, 3));
      c.adaptacyjne = k % 3 == 2;
      if (k % 7 == 3) c.krok = osme(1, 2);
      wejscie += w + ";";
      for (int i = 0; i < n; ++i) wejscie += (i ? "," : "") + liczba(c.start[std::size_t(i)]);
      wejscie += std::string(";") + (c.adaptacyjne ? "1" : "0") + ";" +
                 (c.krok == c.krok ? liczba(c.krok) : "") + "\n";
      przypadki.push_back(c);
    }
    python.write(wejscie.c_str());
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(120000));
    const QByteArray bledy = python.readAllStandardError();
    if (python.exitCode() != 0 && bledy.contains("ModuleNotFoundError")) QSKIP("no SciPy");
    QCOMPARE(python.exitCode(), 0);
    std::istringstream wyjscie(python.readAllStandardOutput().toStdString());
    int tePsameBity = 0;
    for (const Przypadek& c : przypadki) {
      std::uint64_t nfev = 0, nit = 0;
      int status = -1;
      wyjscie >> nfev >> nit >> status;
      std::vector<double> x(c.start.size());
      for (double& v : x) {
        std::string t;
        wyjscie >> t;
        v = std::stod(t);
      }
      std::string f;
      wyjscie >> f;
      QVERIFY(wyjscie);
      const Uruchomienie u(c);
      QVERIFY2(u.blad == 0, c.wyrazenie.c_str());
      const std::string o = c.wyrazenie + " od " + Punkt(c.start).toStdString();
      QVERIFY2(u.stan.obliczenia == nfev, o.c_str());
      QVERIFY2(u.s.iteracje == nit, o.c_str());
      const neldermead::Powod powod[] = {neldermead::Powod::Tolerancje,
                                         neldermead::Powod::LimitObliczen,
                                         neldermead::Powod::LimitIteracji};
      QVERIFY2(u.s.powod == powod[status], o.c_str());
      for (std::size_t i = 0; i < x.size(); ++i) QVERIFY2(Blisko(u.wynik[i], x[i]), o.c_str());
      if (std::memcmp(u.wynik.data(), x.data(), x.size() * sizeof(double)) == 0) ++tePsameBity;
      QVERIFY2(u.powtorka.Niezgodnosc().empty(), u.powtorka.Niezgodnosc().c_str());
      // Through the row, with the check box as the case has the option.
      const WynikMetody r = PrzezWiersz(c);
      QVERIFY2(r.koszt.obliczenia == nfev && r.koszt.iteracje == nit, o.c_str());
      QVERIFY2(r.punkt == u.wynik, o.c_str());
    }
    qInfo("%d of %zu final points identical bit for bit", tePsameBity, przypadki.size());
  }
};

QTEST_GUILESS_MAIN(TestNelderMead)
#include "tst_neldermead.moc"
