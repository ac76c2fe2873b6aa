// SPDX-License-Identifier: GPL-3.0-or-later
// Differential test of the evaluation of only what a change touches: for
// random chains of terms (sums, mostly) and random sequences of changes, as
// the searches make them (one coordinate, a coordinate back, every
// coordinate), the value must be the whole evaluation's bit for bit, and so
// must the error report, at ordinary and at special values.

#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/PrzemiatanieNaprzod.h"
#include "methods/Szukanie.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "wspolne/Zmienne.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

std::uint64_t Bity(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

std::string Tekst(const char* k) { return k == nullptr ? std::string("(null)") : std::string(k); }

// Random chains: terms over a few of n variables each, joined mostly by +
// and -, now and then by *, / or ^, by a bare variable or a constant, and
// now and then under a function of the whole. Each number is drawn in a
// statement of its own, so the texts do not depend on the compiler.
class Generator {
 public:
  Generator(std::uint64_t ziarno, int n) : los(ziarno), n(n) {}

  int Los(int k) { return static_cast<int>(los() % static_cast<std::uint64_t>(k)); }
  bool Szansa(int procent) { return Los(100) < procent; }

  std::string Lancuch() {
    if (Szansa(30)) return SumaKwadratow();
    std::string t = Skladnik();
    const int ile = 6 + Los(30);
    for (int k = 0; k < ile; ++k) {
      const int r = Los(100);
      t += r < 45 ? "+" : r < 80 ? "-" : r < 90 ? "*" : r < 97 ? "/" : "^";
      if (Szansa(8))
        t += Zmienna();
      else if (Szansa(5))
        t += Liczba();
      else
        t += Skladnik();
    }
    if (Szansa(15)) {
      const char* f = wyrazenie::Funkcje[Los(LiczbaFunkcji)].nazwa;
      t = std::string(f) + "(" + t + ")";
    }
    if (Szansa(10)) t = "-(" + t + ")";
    return t;
  }

  // (xi - c)^2 + ..., as the searches meet it; the first term now and then
  // of another form, a variable now and then in two terms.
  std::string SumaKwadratow() {
    std::string t = Szansa(30) ? Skladnik() : Kwadrat();
    for (int k = 5 + Los(30); k > 0; --k) t += "+" + Kwadrat();
    return t;
  }

  // Each variable in one term (xi op c)^2, in a random order, now and then
  // one of them left out or the first term of another form: the sum whose
  // values along a sweep are worked out ahead.
  std::string SumaPoJednym() {
    std::vector<int> kolejnosc(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) kolejnosc[static_cast<std::size_t>(i)] = i + 1;
    if (Szansa(50))
      for (int i = n - 1; i > 0; --i) std::swap(kolejnosc[i], kolejnosc[Los(i + 1)]);
    std::string t = Szansa(20) ? Skladnik() + "+" : "";
    bool pierwszy = true;
    for (int v : kolejnosc) {
      if (Szansa(5)) continue;
      if (!pierwszy) t += "+";
      pierwszy = false;
      t += "(x" + std::to_string(v);
      t += Szansa(80) ? "-" : Szansa(50) ? "+" : Szansa(50) ? "*" : "/";
      // Mostly finite squares; 1e300 now and then, whose square is not.
      std::string c = Liczba();
      while (c == "1e300" && !Szansa(10)) c = Liczba();
      t += c;
      t += ")^2";
    }
    return t;
  }

  static constexpr int LiczbaFunkcji = sizeof wyrazenie::Funkcje / sizeof wyrazenie::Funkcje[0];

 private:
  std::string Kwadrat() {
    std::string t = "(" + Zmienna();
    t += Szansa(80) ? "-" : Szansa(50) ? "+" : Szansa(50) ? "*" : "/";
    t += Liczba();
    return t + ")^2";
  }

  std::mt19937_64 los;
  int n;

  std::string Zmienna() { return "x" + std::to_string(1 + Los(n)); }
  std::string Liczba() {
    static const char* const liczby[] = {"1",     "2.5", "0.5", "3",    "0", "10",
                                         "0.001", "1",   "2",   "0.25", "4", "1e300"};
    return liczby[Los(12)];
  }
  std::string Skladnik() {
    const int r = Los(100);
    if (r < 35) {
      std::string t = "(" + Zmienna() + "-";
      t += Liczba();
      return t + ")^2";
    }
    if (r < 50) {
      std::string t = Zmienna() + "*";
      return t + Zmienna();
    }
    if (r < 65) {
      const char* f = wyrazenie::Funkcje[Los(LiczbaFunkcji)].nazwa;
      std::string t = std::string(f) + "(" + Zmienna();
      t += Szansa(50) ? "+" : "/";
      return t + Zmienna() + ")";
    }
    if (r < 75) {
      std::string t = Liczba() + "/";
      return "(" + t + Zmienna() + ")";
    }
    if (r < 85) {
      std::string t = Zmienna() + "^";
      return "(" + t + Liczba() + ")";
    }
    if (r < 92) return Zmienna();
    std::string t = "(" + Skladnik() + "+";
    return t + Skladnik() + ")";
  }
};

// The incremental value and report against the whole evaluation's, with
// the point in the failure message.
void Porownaj(ObliczanieWyrazenia& pelne, ObliczanieWyrazenia& wlasne, ObliczaniePrzyrostowe& p,
              const std::string& tekst, const std::vector<double>& x, const char* gdzie) {
  const double a = pelne.WartoscWyrazenia();
  const double b = p.Wartosc();
  if (Bity(a) == Bity(b) && Tekst(pelne.komunikatBledu) == Tekst(wlasne.komunikatBledu) &&
      pelne.OstatniBlad().kod == wlasne.OstatniBlad().kod &&
      pelne.OstatniBlad().zmienna == wlasne.OstatniBlad().zmienna)
    return;
  std::string opis = std::string(gdzie) + ": " + tekst + " at (";
  for (double v : x) opis += std::to_string(v) + " ";
  opis += "): whole " + std::to_string(a) + " [" + Tekst(pelne.komunikatBledu) + "], by changes " +
          std::to_string(b) + " [" + Tekst(wlasne.komunikatBledu) + "]";
  QFAIL(opis.c_str());
}

}  // namespace

class TestPrzyrostowe : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { wyrazenie::WlaczKodMaszynowy(true); }
  void losoweLancuchyIZmiany();
  void przemiatanieZOdstepstwami();
  void przemiatanieHookaJeevesa();
  void dlugaSumaJestPrzygotowana();
  void lancuchyWSzukaniu_data();
  void lancuchyWSzukaniu();
  void lancuchyWedlugKosztu_data();
  void lancuchyWedlugKosztu();
  void bezZyskuOdmawia_data();
  void bezZyskuOdmawia();
};

void TestPrzyrostowe::losoweLancuchyIZmiany() {
  constexpr int n = 12;
  Generator g(20261222, n);
  Zmienne z(n);
  std::mt19937_64 los(11);
  std::uniform_real_distribution<double> rownomierny(-3.0, 3.0), dodatni(0.05, 1.0);
  static const double szczegolne[] = {0.0,  -0.0, 1.0, -1.0, 1e308, -1e308, 1e-310,
                                      710., NaN,  Inf, -Inf, 1e154, -0.5,   2.0};
  constexpr int Szczegolnych = sizeof szczegolne / sizeof szczegolne[0];
  std::map<std::string, int> komunikaty;
  int przygotowanych = 0, ocen = 0, przewidzianych = 0;
  for (int w = 0; w < 1500; ++w) {
    const std::string tekst = g.Lancuch();
    ObliczanieWyrazenia pelne, wlasne;
    // Half the runs stay where every function is defined.
    const bool wDziedzinie = w % 2 == 0;
    auto losowa = [&] { return wDziedzinie ? dodatni(los) : rownomierny(los); };
    for (double& x : z.wartosci) x = losowa();
    if (z.Parsuj(pelne, tekst) != 0) continue;
    QCOMPARE(z.Parsuj(wlasne, tekst), 0);
    ObliczaniePrzyrostowe p;
    if (!p.Przygotuj(wlasne, z.wartosci.data(), n)) continue;
    ++przygotowanych;
    std::vector<double> poprzednie = z.wartosci;
    int oczekiwana = -1;  // the variable whose next value was foretold, or -1
    double kolejna = 0.0;
    for (int krok = 0; krok < 60; ++krok) {
      // A change as a search makes it: one coordinate a little (often), one
      // coordinate back to where it was, two coordinates, or all of them.
      const int r = static_cast<int>(los() % 100);
      auto nowa = [&](double x) {
        const int q = static_cast<int>(los() % 100);
        return q < 70                  ? x + (los() % 2 ? 1e-3 : -1e-3)
               : q < 94 || wDziedzinie ? losowa()
                                       : szczegolne[los() % Szczegolnych];
      };
      if (oczekiwana >= 0 && r < 50) {
        ++przewidzianych;
        // A coordinate on to a value drawn with its last change (a
        // backward trial).
        z.wartosci[oczekiwana] = kolejna;
        p.Zmieniona(oczekiwana);
        oczekiwana = -1;
      } else if (r < 60) {
        // A forward trial, now and then with the value of the backward one.
        const int i = static_cast<int>(los() % n);
        poprzednie[i] = z.wartosci[i];
        z.wartosci[i] = nowa(z.wartosci[i]);
        if (los() % 2) {
          kolejna = nowa(z.wartosci[i]);
          oczekiwana = i;
        } else if (oczekiwana == i) {
          oczekiwana = -1;
        }
        p.Zmieniona(i);
      } else if (r < 75) {
        const int i = static_cast<int>(los() % n);
        std::swap(z.wartosci[i], poprzednie[i]);
        p.Zmieniona(i);
      } else if (r < 90) {
        // A coordinate back and the next one's forward trial, the backward
        // value of which is foretold now and then.
        for (int k = 0; k < 2; ++k) {
          const int i = static_cast<int>(los() % n);
          z.wartosci[i] = nowa(z.wartosci[i]);
          if (k == 1 && los() % 2) {
            kolejna = nowa(z.wartosci[i]);
            oczekiwana = i;
          } else if (oczekiwana == i) {
            oczekiwana = -1;
          }
          p.Zmieniona(i);
        }
      } else if (r < 97) {
        for (double& x : z.wartosci) x = nowa(x);
        p.ZmienioneWszystkie();
      }  // else nothing changed since the last value
      const double a = pelne.WartoscWyrazenia();
      const double b = p.Wartosc();
      const bool zgodne = Bity(a) == Bity(b) &&
                          Tekst(pelne.komunikatBledu) == Tekst(wlasne.komunikatBledu) &&
                          pelne.OstatniBlad().kod == wlasne.OstatniBlad().kod &&
                          pelne.OstatniBlad().pozycja == wlasne.OstatniBlad().pozycja &&
                          pelne.OstatniBlad().dlugosc == wlasne.OstatniBlad().dlugosc &&
                          pelne.OstatniBlad().zmienna == wlasne.OstatniBlad().zmienna &&
                          Tekst(pelne.OstatniBlad().funkcja) == Tekst(wlasne.OstatniBlad().funkcja);
      if (!zgodne) {
        std::string opis = tekst + " at (";
        for (double x : z.wartosci) opis += std::to_string(x) + " ";
        opis += "): whole " + std::to_string(a) + " [" + Tekst(pelne.komunikatBledu) +
                "], by changes " + std::to_string(b) + " [" + Tekst(wlasne.komunikatBledu) + "]";
        QFAIL(opis.c_str());
      }
      ++komunikaty[Tekst(pelne.komunikatBledu)];
      ++ocen;
    }
  }
  QVERIFY2(przygotowanych > 500, qPrintable(QString::number(przygotowanych)));
  QVERIFY2(przewidzianych > 2000, qPrintable(QString::number(przewidzianych)));
  // Successes and errors both, often enough.
  QVERIFY2(komunikaty["(null)"] > ocen / 10,
           qPrintable(QString("%1 of %2").arg(komunikaty["(null)"]).arg(ocen)));
  QVERIFY2(komunikaty.size() > 8, qPrintable(QString::number(komunikaty.size())));
}

// Sweeps told in advance, as Hooke-Jeeves makes them: each coordinate
// forward, then backward, then back, with the outcome of each coordinate now
// as the last time (so the values worked out ahead are asked for) and now
// not; and now and then a change the sweep did not announce, a value asked
// for twice, every variable changed, or a step that overflows a term.
void TestPrzyrostowe::przemiatanieZOdstepstwami() {
  constexpr int n = 30;
  Generator g(20261224, n);
  Zmienne z(n);
  std::mt19937_64 los(5);
  std::uniform_real_distribution<double> rownomierny(-3.0, 3.0);
  static const double kroki[] = {1e-3, 0.5, 3.0, 1e-300, 1e200, -0.25};
  int przygotowanych = 0;
  for (int w = 0; w < 600 && !QTest::currentTestFailed(); ++w) {
    // Mostly sums of squares, the form the values ahead are worked out for.
    const std::string tekst = w % 4 == 0   ? g.Lancuch()
                              : w % 4 == 1 ? g.SumaKwadratow()
                                           : g.SumaPoJednym();
    ObliczanieWyrazenia pelne, wlasne;
    for (double& x : z.wartosci) x = rownomierny(los);
    if (z.Parsuj(pelne, tekst) != 0) continue;
    QCOMPARE(z.Parsuj(wlasne, tekst), 0);
    ObliczaniePrzyrostowe p;
    if (!p.Przygotuj(wlasne, z.wartosci.data(), n)) continue;
    PrzemiatanieNaprzod naprzod(p, z.wartosci.data(), n);
    ++przygotowanych;
    std::vector<int> wynik(n, 0);  // per coordinate: 0 forward, 1 backward, 2 neither
    for (int przemiatanie = 0; przemiatanie < 12 && !QTest::currentTestFailed(); ++przemiatanie) {
      const double krok = kroki[los() % 6];
      p.ZmienioneWszystkie();
      naprzod.ZmienioneWszystkie();
      Porownaj(pelne, wlasne, p, tekst, z.wartosci, "sweep start");
      naprzod.Przemiatanie(krok);
      for (int j = 0; j < n && !QTest::currentTestFailed(); ++j) {
        if (los() % 100 < 20) wynik[j] = static_cast<int>(los() % 3);
        const double r = z.wartosci[j];
        z.wartosci[j] = r + krok;
        p.Zmieniona(j);
        Porownaj(pelne, wlasne, p, tekst, z.wartosci, "forward");
        if (wynik[j] != 0) {
          z.wartosci[j] = (r + krok) - 2 * krok;
          p.Zmieniona(j);
          Porownaj(pelne, wlasne, p, tekst, z.wartosci, "backward");
          if (wynik[j] == 2) {
            z.wartosci[j] = r;
            p.Zmieniona(j);
          }
        }
        const int odstepstwo = static_cast<int>(los() % 100);
        if (odstepstwo < 4) {
          const int i = static_cast<int>(los() % n);
          z.wartosci[i] = rownomierny(los);
          p.Zmieniona(i);
          Porownaj(pelne, wlasne, p, tekst, z.wartosci, "unannounced change");
        } else if (odstepstwo < 8) {
          Porownaj(pelne, wlasne, p, tekst, z.wartosci, "asked for again");
        }
      }
      Porownaj(pelne, wlasne, p, tekst, z.wartosci, "sweep end");
    }
  }
  QVERIFY2(przygotowanych > 300, qPrintable(QString::number(przygotowanych)));
}

// The search itself over random sums, through a Cel that evaluates each
// point both ways: every value and report the same, so the same course.
namespace {
struct Oboma : szukanie::BezZapisu, szukanie::WTabeli<Oboma> {
  ObliczanieWyrazenia& pelne;
  ObliczanieWyrazenia& wlasne;
  ObliczaniePrzyrostowe& p;
  const std::string& tekst;
  std::vector<double>& x;
  int oceny = 0;
  PrzemiatanieNaprzod* naprzod = nullptr;
  double* Punkt() { return x.data(); }
  bool Przerwano() { return oceny > 4000 || QTest::currentTestFailed(); }
  double Wartosc() {
    ++oceny;
    const double a = pelne.WartoscWyrazenia();
    Porownaj(pelne, wlasne, p, tekst, x, "search");
    return a;
  }
  void Zmieniona(std::size_t i) { p.Zmieniona(static_cast<int>(i)); }
  void ZmienioneWszystkie() {
    p.ZmienioneWszystkie();
    naprzod->ZmienioneWszystkie();
  }
  void Przemiatanie(double krok) { naprzod->Przemiatanie(krok); }
};
}  // namespace

void TestPrzyrostowe::przemiatanieHookaJeevesa() {
  constexpr int n = 30;
  Generator g(7, n);
  Zmienne z(n);
  std::mt19937_64 los(3);
  std::uniform_real_distribution<double> rownomierny(-2.0, 2.0);
  int przygotowanych = 0;
  for (int w = 0; w < 150 && !QTest::currentTestFailed(); ++w) {
    const std::string tekst = w % 5 == 0 ? g.SumaKwadratow() : g.SumaPoJednym();
    ObliczanieWyrazenia pelne, wlasne;
    if (z.Parsuj(pelne, tekst) != 0) continue;
    QCOMPARE(z.Parsuj(wlasne, tekst), 0);
    ObliczaniePrzyrostowe p;
    if (!p.Przygotuj(wlasne, z.wartosci.data(), n)) continue;
    ++przygotowanych;
    std::vector<double> start(n);
    for (double& x : start) x = rownomierny(los);
    PrzemiatanieNaprzod naprzod(p, z.wartosci.data(), n);
    Oboma cel{{}, {}, pelne, wlasne, p, tekst, z.wartosci, 0, &naprzod};
    double tau = w % 3 == 0 ? 0.5 : 0.01;
    szukanie::Punkt wynik;
    szukanie::HookeJeeves(cel, n, start.data(), tau, 0.5, 1e-6, wynik);
  }
  QVERIFY2(przygotowanych > 100, qPrintable(QString::number(przygotowanych)));
}

// A long sum of squares, one variable a term, gains: it is taken, and a
// change of the last variable costs one step.
void TestPrzyrostowe::dlugaSumaJestPrzygotowana() {
  Zmienne z(40);
  std::string tekst;
  for (int i = 1; i <= 40; ++i) {
    if (i > 1) tekst += "+";
    tekst += "(x" + std::to_string(i) + "-" + std::to_string(i) + ")^2";
  }
  ObliczanieWyrazenia pelne, wlasne;
  QCOMPARE(z.Parsuj(pelne, tekst), 0);
  QCOMPARE(z.Parsuj(wlasne, tekst), 0);
  ObliczaniePrzyrostowe p;
  QVERIFY(p.Przygotuj(wlasne, z.wartosci.data(), 40));
  for (int k = 0; k < 200; ++k) {
    const int i = (k * 7) % 40;
    z.wartosci[i] += 0.25;
    p.Zmieniona(i);
    const double a = pelne.WartoscWyrazenia();
    QCOMPARE(Bity(p.Wartosc()), Bity(a));
  }
}

namespace {

// The chained test functions and their kin, n variables: terms that each
// read a few neighbouring variables, one after another.
std::string Lancuchowa(const std::string& rodzaj, int n) {
  auto x = [](int i) { return "x" + std::to_string(i); };
  std::string t;
  for (int i = 1; i < n; ++i) {
    if (i > 1) t += "+";
    if (rodzaj == "Rosenbrock")
      t += "100*(" + x(i + 1) + "-" + x(i) + "^2)^2+(1-" + x(i) + ")^2";
    else if (rodzaj == "squares")
      t += "100*(" + x(i + 1) + "-" + x(i) + ")^2";
    else if (rodzaj == "band")
      t += "(" + x(i) + "+2*" + x(i + 1) + (i + 2 <= n ? "-" + x(i + 2) : "") + "-1)^2";
    else if (rodzaj == "differences")
      t += "(" + x(i) + "-" + x(i + 1) + ")^2-0.5*" + x(i) + "+" + x(i + 1) + "^2";
    else if (rodzaj == "functions")
      t += "sqrt(" + x(i) + "+" + x(i + 1) + ")+log(" + x(i) + "^2+1)-" + x(i + 1) + "/" + x(i);
    else  // powers
      t += "(" + x(i) + "-1)^4+abs(" + x(i + 1) + "-" + x(i) + ")^1.5";
  }
  return t;
}

}  // namespace

// Searches of Hooke-Jeeves over the chained functions, with their values
// worked out ahead, each value compared with the whole evaluation (the
// terms' machine code and, with it off, the interpreter); starts and steps
// that reach errors and values that are not finite too.
void TestPrzyrostowe::lancuchyWSzukaniu_data() {
  QTest::addColumn<QString>("rodzaj");
  QTest::addColumn<bool>("maszynowy");
  for (const char* r : {"Rosenbrock", "squares", "band", "differences", "functions", "powers"}) {
    QTest::newRow((std::string(r) + " machine code").c_str()) << QString(r) << true;
    QTest::newRow((std::string(r) + " interpreter").c_str()) << QString(r) << false;
  }
}

void TestPrzyrostowe::lancuchyWSzukaniu() {
  QFETCH(QString, rodzaj);
  QFETCH(bool, maszynowy);
  wyrazenie::WlaczKodMaszynowy(maszynowy);
  std::mt19937_64 los(17);
  std::uniform_real_distribution<double> rownomierny(-2.0, 2.0);
  static const double taus[] = {0.5, 0.01, 1e-3, 1e150};
  int przygotowanych = 0;
  for (int w = 0; w < 8 && !QTest::currentTestFailed(); ++w) {
    const int n = 12 + static_cast<int>(los() % 30);
    const std::string tekst = Lancuchowa(rodzaj.toStdString(), n);
    Zmienne z(n);
    ObliczanieWyrazenia pelne, wlasne;
    QCOMPARE(z.Parsuj(pelne, tekst), 0);
    QCOMPARE(z.Parsuj(wlasne, tekst), 0);
    ObliczaniePrzyrostowe p;
    if (!p.Przygotuj(wlasne, z.wartosci.data(), n)) continue;
    QVERIFY(p.Naprzod(0));  // a sum: its values ahead are worked out
    ++przygotowanych;
    std::vector<double> start(static_cast<std::size_t>(n));
    for (double& x : start) x = w % 4 == 3 ? 1e200 * rownomierny(los) : rownomierny(los);
    PrzemiatanieNaprzod naprzod(p, z.wartosci.data(), n);
    Oboma cel{{}, {}, pelne, wlasne, p, tekst, z.wartosci, 0, &naprzod};
    double tau = taus[w % 4];
    szukanie::Punkt wynik;
    szukanie::HookeJeeves(cel, n, start.data(), tau, 0.5, 1e-6, wynik);
  }
  wyrazenie::WlaczKodMaszynowy(true);
  QVERIFY2(przygotowanych >= 6, qPrintable(QString::number(przygotowanych)));
}

// The cost model takes a long chain whose terms each read two variables,
// and refuses a short one, where the whole evaluation in machine code is
// faster.
void TestPrzyrostowe::lancuchyWedlugKosztu_data() {
  QTest::addColumn<QString>("rodzaj");
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("oplacalne");
  QTest::newRow("Rosenbrock 99") << "Rosenbrock" << 99 << true;
  QTest::newRow("Rosenbrock 10") << "Rosenbrock" << 10 << false;
  QTest::newRow("squares 20") << "squares" << 20 << false;
}

void TestPrzyrostowe::lancuchyWedlugKosztu() {
  QFETCH(QString, rodzaj);
  QFETCH(int, n);
  QFETCH(bool, oplacalne);
  Zmienne z(n);
  ObliczanieWyrazenia e;
  QCOMPARE(z.Parsuj(e, Lancuchowa(rodzaj.toStdString(), n)), 0);
  ObliczaniePrzyrostowe p;
  QVERIFY(p.Przygotuj(e, z.wartosci.data(), n));
  // The interpreter's whole evaluation is slower: a short chain may pay.
  if (!oplacalne && !e.MaKodMaszynowy()) QSKIP("the whole evaluation has no machine code");
  QVERIFY2(p.Oplacalne() == oplacalne,
           qPrintable(QString("%1 ns against %2 ns").arg(p.Szacunek()).arg(p.SzacunekCalosci())));
}

// Where every term reads every variable, or the chain is short, the whole
// evaluation is as fast: refused.
void TestPrzyrostowe::bezZyskuOdmawia_data() {
  QTest::addColumn<QString>("tekst");
  QTest::newRow("Rosenbrock") << "100*(x2-x1^2)^2+(1-x1)^2";
  QTest::newRow("one term") << "sin(x1+x2+x3+x4)";
  QTest::newRow("every term reads all")
      << "(x1+x2+x3+x4-1)^2+(x1+x2+x3+x4-2)^2+(x1+x2+x3+x4-3)^2+(x1+x2+x3+x4-4)^2+"
         "(x1+x2+x3+x4-5)^2+(x1+x2+x3+x4-6)^2";
}

void TestPrzyrostowe::bezZyskuOdmawia() {
  QFETCH(QString, tekst);
  Zmienne z(4);
  ObliczanieWyrazenia e;
  QCOMPARE(z.Parsuj(e, tekst.toStdString()), 0);
  ObliczaniePrzyrostowe p;
  QVERIFY(!p.Przygotuj(e, z.wartosci.data(), 4));
}

QTEST_MAIN(TestPrzyrostowe)
#include "tst_przyrostowe.moc"
