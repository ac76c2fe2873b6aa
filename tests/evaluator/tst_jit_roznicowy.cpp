// SPDX-License-Identifier: GPL-3.0-or-later
// Differential test of the two tiers of the evaluator: the machine code made
// at Parsuj time and the interpreter must give the same bits and the same
// error messages, for random expressions over the whole grammar at random
// and special points, and for hand-picked runtime errors.

#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "evaluator/JitWyrazenia.h"
#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "wspolne/Zmienne.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

#ifdef MINIM_JIT
constexpr bool JestKodMaszynowy = true;
#else
constexpr bool JestKodMaszynowy = false;
#endif

// One expression compiled twice over the same pointers: `w` by the
// interpreter, `m` into machine code.
struct DwaPoziomy {
  ObliczanieWyrazenia w, m;
  int Parsuj(int n, const char** nazwy, const double** wskazniki, const char* tekst,
             std::size_t dlugosc) {
    wyrazenie::WlaczKodMaszynowy(false);
    const int a = w.Parsuj(n, nazwy, wskazniki, tekst, dlugosc);
    wyrazenie::WlaczKodMaszynowy(true);
    const int b = m.Parsuj(n, nazwy, wskazniki, tekst, dlugosc);
    return a != 0 || b != 0 ? 1 : 0;
  }
  int Parsuj(int n, const char** nazwy, const double** wskazniki, const std::string& tekst) {
    return Parsuj(n, nazwy, wskazniki, tekst.data(), tekst.size());
  }
};

std::uint64_t Bity(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

bool TeSame(double a, double b) { return (std::isnan(a) && std::isnan(b)) || Bity(a) == Bity(b); }

std::string Tekst(const char* k) { return k == nullptr ? std::string("(null)") : std::string(k); }

// Both tiers once at the current point; empty when they agree, else a description.
std::string Porownaj(DwaPoziomy& d, std::string* komunikat = nullptr) {
  const double a = d.w.WartoscWyrazenia();
  const double b = d.m.WartoscWyrazenia();
  const char* ka = d.w.komunikatBledu;
  const char* kb = d.m.komunikatBledu;
  if (komunikat != nullptr) *komunikat = Tekst(ka);
  const bool zgodne = TeSame(a, b) && (ka == nullptr) == (kb == nullptr) &&
                      (ka == nullptr || std::strcmp(ka, kb) == 0);
  if (zgodne) return {};
  char bufor[200];
  std::snprintf(bufor, sizeof bufor, "interpreter %.17g [%s], machine code %.17g [%s]", a,
                Tekst(ka).c_str(), b, Tekst(kb).c_str());
  return bufor;
}

// Random texts over the whole grammar, from a fixed seed; each number is
// drawn in a statement of its own, so the texts do not depend on the order
// in which a compiler evaluates operands.
class Generator {
 public:
  explicit Generator(std::uint64_t ziarno) : los(ziarno) {}

  int Los(int n) { return static_cast<int>(los() % static_cast<std::uint64_t>(n)); }
  bool Szansa(int procent) { return Los(100) < procent; }

  std::string Wyrazenie(int d) {
    std::string t = Skladnik(d);
    for (int k = Los(3); k > 0; --k) {
      t += Odstep();
      t += Szansa(50) ? "+" : "-";
      t += Odstep();
      t += Skladnik(d);
    }
    return t;
  }

  // x + (f(y) * (z - (...))): a deep stack that lives across calls.
  std::string Lancuch(int poziomy) {
    if (poziomy == 0) return Liscie();
    static const char* const ops[] = {"+", "-", "*", "/", "^"};
    std::string wnetrze = Lancuch(poziomy - 1);
    if (Szansa(30)) wnetrze = std::string(Funkcja(Los(LiczbaFunkcji))) + "(" + wnetrze + ")";
    const char* op = ops[Los(Szansa(90) ? 4 : 5)];
    return Liscie() + op + "(" + wnetrze + ")";
  }

  // One random subexpression several times over (common subexpressions).
  std::string Powtorzenia() {
    const std::string w = Wyrazenie(2);
    static const char* const ops[] = {"+", "-", "*", "/", "^"};
    std::string t = std::string("(") + w + ")";
    for (int k = 1 + Los(3); k > 0; --k) {
      t += ops[Los(5)];
      const bool funkcja = Szansa(50);
      if (funkcja) {
        t += Funkcja(Los(LiczbaFunkcji));
        t += "(";
      } else {
        t += "(";
        t += Liscie();
        t += "+(";
      }
      t += w;
      t += funkcja ? ")" : "))";
    }
    return t;
  }

  static const char* Funkcja(int i) { return wyrazenie::Funkcje[i].nazwa; }
  static constexpr int LiczbaFunkcji = sizeof wyrazenie::Funkcje / sizeof wyrazenie::Funkcje[0];

 private:
  std::mt19937_64 los;

  std::string Odstep() { return Szansa(10) ? " " : ""; }

  std::string Skladnik(int d) {
    std::string t = Czynnik(d);
    for (int k = Los(3); k > 0; --k) {
      t += Szansa(60) ? "*" : "/";
      t += Czynnik(d);
    }
    return t;
  }

  std::string Czynnik(int d) {
    if (Szansa(12)) {
      const std::string znak = Szansa(75) ? "-" : "+";
      return znak + Czynnik(d);
    }
    std::string t = Podstawa(d);
    if (Szansa(22)) {
      static const char* const wykladniki[] = {"2", "3",    "0.5", "-1",  "-2", "2.5", "0",
                                               "1", "-0.5", "10",  "1e3", "4",  "1.5"};
      if (Szansa(60))
        t += std::string("^") + wykladniki[Los(sizeof wykladniki / sizeof wykladniki[0])];
      else
        t += std::string("^") + Czynnik(d - 1);
    }
    return t;
  }

  std::string Podstawa(int d) {
    const int r = d <= 0 ? 0 : Los(100);
    if (r < 50) return Liscie();
    if (r < 75) {
      const std::string f = Funkcja(Los(LiczbaFunkcji));
      return f + "(" + Wyrazenie(d - 1) + ")";
    }
    return std::string("(") + Wyrazenie(d - 1) + ")";
  }

  std::string Liscie() {
    static const char* const liczby[] = {
        "0",      "1",        "2",      "3",     "0.5",
        "0.1",    "10",       "100",    "1e308", "1.7976931348623157e308",
        "1e-308", "4.9e-324", "1e-300", "2.5",   "7",
        "1e10",   "1e-5",     "710",    "0.0",   ".5",
        "3e2",    "1e154"};
    static const char* const zmienne[] = {"x1", "x2", "x3"};
    const int r = Los(100);
    if (r < 55) return zmienne[Los(3)];
    if (r < 92) return liczby[Los(sizeof liczby / sizeof liczby[0])];
    return "pi";
  }
};

// Size of the process's address space in kB (Linux), or -1.
long RozmiarPamieci() {
  std::ifstream f("/proc/self/status");
  std::string wiersz;
  while (std::getline(f, wiersz))
    if (wiersz.rfind("VmSize:", 0) == 0) return std::stol(wiersz.substr(7));
  return -1;
}

}  // namespace

class TestJitRoznicowy : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { wyrazenie::WlaczKodMaszynowy(true); }
  void losoweWyrazenia();
  void kazdaFunkcjaTabeli_data();
  void kazdaFunkcjaTabeli();
  void rozkazBezObnizeniaOdrzucony();
  void bledyWykonania_data();
  void bledyWykonania();
  void wartoscLaczonaZeSzczytem_data();
  void wartoscLaczonaZeSzczytem();
  void zmienneDalekoOdSiebie();
  void wylaczenieDajeInterpreter();
  void nieudanaKompilacjaUsuwaKod();
  void pamiecZwalniana();
  void czesciZBazami();
};

void TestJitRoznicowy::losoweWyrazenia() {
  Generator g(20240611);
  Zmienne z(3);
  static const double szczegolne[] = {
      0.0,    -0.0,  1.0,    -1.0,  2.0,    0.5,    -0.5, 1e308,
      -1e308, 1e154, 1e-310, 710.0, -710.0, 1e-300, 3.0,  1.5707963267948966,
      1e10,   -3.5,  NaN,    Inf,   -Inf};
  constexpr int Szczegolnych = sizeof szczegolne / sizeof szczegolne[0];
  std::uniform_real_distribution<double> rownomierny(-4.0, 4.0), dodatni(0.05, 1.0);
  std::mt19937_64 punkty(7);
  std::map<std::string, int> komunikaty;
  int wyrazen = 0, maszynowych = 0, ocen = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string tekst = i % 8 == 7   ? g.Lancuch(12 + g.Los(20))
                              : i % 8 == 3 ? g.Powtorzenia()
                                           : g.Wyrazenie(4);
    DwaPoziomy d;
    if (z.Parsuj(d, tekst) != 0) {
      // Both tiers share the compiler: a text either compiles in both or fails in both.
      QCOMPARE(Tekst(d.w.komunikatBledu), Tekst(d.m.komunikatBledu));
      continue;
    }
    ++wyrazen;
    if (d.m.MaKodMaszynowy()) ++maszynowych;
    QVERIFY(!d.w.MaKodMaszynowy());
    for (int p = 0; p < 8; ++p) {
      // Half the points are ordinary (a quarter inside every function's
      // domain), half hold special values too.
      for (double& x : z.wartosci)
        x = p < 2 ? dodatni(punkty)
            : p < 4 || punkty() % 100 < 50
                ? rownomierny(punkty)
                : szczegolne[punkty() % static_cast<unsigned>(Szczegolnych)];
      std::string komunikat;
      const std::string roznica = Porownaj(d, &komunikat);
      if (!roznica.empty()) {
        const std::string opis = tekst + " at (" + std::to_string(z.wartosci[0]) + ", " +
                                 std::to_string(z.wartosci[1]) + ", " +
                                 std::to_string(z.wartosci[2]) + "): " + roznica;
        QFAIL(opis.c_str());
      }
      ++komunikaty[komunikat];
      ++ocen;
    }
  }
  QVERIFY(wyrazen > 3000);
  if (JestKodMaszynowy) QCOMPARE(maszynowych, wyrazen);
  // The points reach every runtime error (and success often enough).
  QVERIFY(komunikaty["(null)"] > ocen / 10);
  for (const char* k :
       {"dzielenie przez zero", "przepełnienie przy dodawaniu", "przepełnienie przy odejmowaniu",
        "przepełnienie przy mnożeniu", "przepełnienie przy dzieleniu",
        "potęga liczby ujemnej o wykładniku niecałkowitym", "potęga zera o wykładniku ujemnym",
        "przepełnienie przy potęgowaniu", "pierwiastek kwadratowy z liczby ujemnej",
        "logarytm (log) z liczby niedodatniej", "logarytm (log10) z liczby niedodatniej",
        "asin z liczby spoza przedziału [-1, 1]", "acos z liczby spoza przedziału [-1, 1]",
        "przepełnienie w funkcji exp", "przepełnienie w funkcji sinh",
        "przepełnienie w funkcji cosh", "wartość zmiennej x1 nie jest liczbą",
        "wartość zmiennej x2 jest nieskończona"})
    QVERIFY2(komunikaty[k] > 0, k);
}

// Every function of the language's table, in both tiers, alone and with a
// stack that lives across its call, at ordinary and special points: the
// same bits and messages in both, the value of its implementation, the
// error of its row, and a "hides" column that tells the truth.
void TestJitRoznicowy::kazdaFunkcjaTabeli_data() {
  QTest::addColumn<int>("i");
  for (int i = 0; i < Generator::LiczbaFunkcji; ++i)
    QTest::newRow(wyrazenie::Funkcje[i].nazwa) << i;
}

void TestJitRoznicowy::kazdaFunkcjaTabeli() {
  QFETCH(int, i);
  const wyrazenie::WpisFunkcji& f = wyrazenie::Funkcje[i];
  const std::string n = f.nazwa;
  QVERIFY(std::string(f.pomoc).rfind(n + "(", 0) == 0);
  QVERIFY(f.gnuplot != nullptr);  // "" where gnuplot has none: the plot says so
  static const double punkty[] = {0.0,   -0.0,   0.5,      -0.5,   1.0,    -1.0,  1.0000001, 2.5,
                                  -2.5,  7.25,   -7.25,    1e-300, 1e-310, 709.0, 710.0,     -710.0,
                                  1e300, -1e300, 123456.7, NaN,    Inf,    -Inf};
  // A value that is not finite must stay so unless the row says it can hide it.
  bool ukryta = false;
  for (double v : {NaN, Inf, -Inf}) ukryta = ukryta || std::isfinite(f.wartosc(v));
  QCOMPARE(ukryta, f.ukrywa);

  Zmienne z(2);
  for (const std::string& tekst :
       {n + "(x1)", "x2*(x1-" + n + "(x1-x2))+" + n + "(x2)/x1", n + "(x1)^2+1/" + n + "(x2)"}) {
    DwaPoziomy d;
    QCOMPARE(z.Parsuj(d, tekst), 0);
    QCOMPARE(d.m.MaKodMaszynowy(), JestKodMaszynowy);
    for (double x1 : punkty) {
      for (double x2 : {0.75, -3.0, x1}) {
        z.wartosci = {x1, x2};
        std::string k;
        const std::string roznica = Porownaj(d, &k);
        QVERIFY2(roznica.empty(), (tekst + ": " + roznica).c_str());
      }
    }
  }
  // Alone, it is its implementation, or the error of its row.
  DwaPoziomy d;
  QCOMPARE(z.Parsuj(d, n + "(x1)"), 0);
  for (double x : punkty) {
    z.wartosci[0] = x;
    const double w = d.m.WartoscWyrazenia();
    const double oczekiwana = f.wartosc(x);
    const wyrazenie::Blad& b = d.m.OstatniBlad();
    if (!std::isfinite(x)) {
      QVERIFY(b.kod == (std::isnan(x) ? wyrazenie::KodBledu::ZmiennaNieLiczba
                                      : wyrazenie::KodBledu::ZmiennaNieskonczona));
    } else if (!std::isfinite(oczekiwana)) {
      QVERIFY(b.kod == f.blad);
      QCOMPARE(std::string(b.funkcja), n);
    } else {
      QVERIFY2(d.m.komunikatBledu == nullptr, d.m.komunikatBledu);
      QVERIFY(TeSame(w, oczekiwana));
    }
  }
}

// An op the machine code has no lowering for makes it refuse the whole code.
void TestJitRoznicowy::rozkazBezObnizeniaOdrzucony() {
  double x = 1.0;
  std::vector<wyrazenie::Rozkaz> kod(3);
  kod[0].kod = wyrazenie::Kod::ZmiennaNaStos;
  kod[0].zmienna = &x;
  kod[1].kod = wyrazenie::Kod::Sin;
  kod[2].kod = wyrazenie::Kod::Koniec;
  wyrazenie::KodMaszynowy m;
  QCOMPARE(m.Kompiluj(kod) != nullptr, JestKodMaszynowy);
  kod[1].kod = static_cast<wyrazenie::Kod>(static_cast<int>(wyrazenie::Kod::Koniec) + 1);
  QVERIFY(m.Kompiluj(kod) == nullptr);
}

void TestJitRoznicowy::bledyWykonania_data() {
  QTest::addColumn<QString>("tekst");
  QTest::addColumn<double>("x1");
  QTest::addColumn<double>("x2");
  QTest::addColumn<QString>("komunikat");

  // Each error in a plain and a fused form, and hidden by a later op or
  // under a stack deep enough to live in the frame across calls.
  const QString glebiej =
      "x2+(x2*(x2-(x2+(x2*(x2-(x2+(x2*(x2-(x2+(x2*(x2-(x2+(x2*(%1))))))))))))))";
  const QString dz = "dzielenie przez zero";
  QTest::newRow("x/0") << "x1/x2" << 1.0 << 0.0 << dz;
  QTest::newRow("(x+1)/(y-1)") << "(x1+1)/(x2-1)" << 1.0 << 1.0 << dz;
  QTest::newRow("hidden by exp") << "exp(-(1/x1))" << 0.0 << 0.0 << dz;
  QTest::newRow("hidden by atan") << "atan(x2/x1)+1" << 0.0 << 2.0 << dz;
  QTest::newRow("hidden by 1/") << "1/(x2/x1)" << 0.0 << 2.0 << dz;
  QTest::newRow("deep, after sin") << glebiej.arg("sin(x2)+x2/x1") << 0.0 << 0.5 << dz;
  QTest::newRow("add") << "x1+x2" << 1.7e308 << 1.7e308 << "przepełnienie przy dodawaniu";
  QTest::newRow("add square") << "x1+x2^2" << 1.7e308 << 1e154 << "przepełnienie przy dodawaniu";
  QTest::newRow("sub") << "x1-x2" << 1.7e308 << -1.7e308 << "przepełnienie przy odejmowaniu";
  QTest::newRow("sub const") << "x1-(-1.7e308)" << 1.7e308 << 0.0
                             << "przepełnienie przy odejmowaniu";
  QTest::newRow("mul") << "x1*x2" << 1e200 << 1e200 << "przepełnienie przy mnożeniu";
  QTest::newRow("mul hidden by tanh")
      << "tanh(x1*1e300)" << 1e200 << 0.0 << "przepełnienie przy mnożeniu";
  QTest::newRow("div") << "x1/x2" << 1e300 << 1e-300 << "przepełnienie przy dzieleniu";
  QTest::newRow("div const") << "x1/1e-300" << 1e300 << 0.0 << "przepełnienie przy dzieleniu";
  QTest::newRow("pow negative") << "x1^0.5" << -4.0 << 0.0
                                << "potęga liczby ujemnej o wykładniku niecałkowitym";
  QTest::newRow("pow negative deep") << glebiej.arg("(x1+1)^(x2+0)") << -8.0 << 0.5
                                     << "potęga liczby ujemnej o wykładniku niecałkowitym";
  QTest::newRow("0^-1") << "x1^-1" << 0.0 << 0.0 << "potęga zera o wykładniku ujemnym";
  QTest::newRow("0^var") << "x1^x2" << 0.0 << -3.0 << "potęga zera o wykładniku ujemnym";
  QTest::newRow("pow overflow") << "x1^x2" << 10.0 << 400.0 << "przepełnienie przy potęgowaniu";
  QTest::newRow("square") << "x1^2" << 1e200 << 0.0 << "przepełnienie przy potęgowaniu";
  QTest::newRow("square hidden by sgn")
      << "sgn((x1+1)^2)" << 1e200 << 0.0 << "przepełnienie przy potęgowaniu";
  QTest::newRow("sqrt") << "sqrt(x1)" << -1e-300 << 0.0
                        << "pierwiastek kwadratowy z liczby ujemnej";
  QTest::newRow("sqrt deep") << glebiej.arg("sqrt(x1)") << -1.0 << 0.5
                             << "pierwiastek kwadratowy z liczby ujemnej";
  QTest::newRow("log") << "log(x1)" << 0.0 << 0.0 << "logarytm (log) z liczby niedodatniej";
  QTest::newRow("log10") << "1+log10(x1-x2)" << 1.0 << 2.0
                         << "logarytm (log10) z liczby niedodatniej";
  QTest::newRow("asin") << "asin(x1)" << 1.0000001 << 0.0
                        << "asin z liczby spoza przedziału [-1, 1]";
  QTest::newRow("acos") << "acos(x1*x2)" << -2.0 << 1.0 << "acos z liczby spoza przedziału [-1, 1]";
  QTest::newRow("exp") << "exp(x1)" << 710.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("exp hidden by exp")
      << "exp(-exp(x1))" << 710.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("sinh") << "sinh(x1)" << 1000.0 << 0.0 << "przepełnienie w funkcji sinh";
  QTest::newRow("cosh") << "cosh(x1)" << -1000.0 << 0.0 << "przepełnienie w funkcji cosh";
  QTest::newRow("NaN variable") << "x1+1" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("NaN hidden by ^0")
      << "x1^0" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("NaN hidden by sgn, deep")
      << glebiej.arg("sgn(x1)") << NaN << 0.5 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("inf divisor") << "1/x2" << 0.0 << -Inf << "wartość zmiennej x2 jest nieskończona";
  QTest::newRow("repeated sqrt") << "sqrt(x1)+sqrt(x1)" << -1.0 << 0.0
                                 << "pierwiastek kwadratowy z liczby ujemnej";
  QTest::newRow("repeated, error in the second use") << "exp(x1*x2)+1/(x1*x2)" << 0.0 << 1.0 << dz;
  QTest::newRow("repeated, hidden by exp") << "exp(-1/(x1-x2))*sin(1/(x1-x2))" << 1.0 << 1.0 << dz;
  QTest::newRow("inf in pow") << "1^x2" << 0.0 << Inf << "wartość zmiennej x2 jest nieskończona";
}

void TestJitRoznicowy::bledyWykonania() {
  QFETCH(QString, tekst);
  QFETCH(double, x1);
  QFETCH(double, x2);
  QFETCH(QString, komunikat);
  Zmienne z(2);
  DwaPoziomy d;
  QCOMPARE(z.Parsuj(d, tekst.toStdString()), 0);
  QCOMPARE(d.m.MaKodMaszynowy(), JestKodMaszynowy);
  z.wartosci = {x1, x2};
  std::string k;
  const std::string roznica = Porownaj(d, &k);
  QVERIFY2(roznica.empty(), roznica.c_str());
  QVERIFY(std::isnan(d.m.WartoscWyrazenia()));
  QCOMPARE(QString::fromStdString(k), komunikat);
  // At an ordinary point both succeed again, with the same value.
  z.wartosci = {0.5, 0.25};
  QVERIFY2(Porownaj(d, &k).empty(), tekst.toUtf8().constData());
  QCOMPARE(QString::fromStdString(k), QString("(null)"));
}

// The machine code leaves some pushes out: a right operand that needs no
// stack (a push, then ops with a constant or a variable, negation, squares)
// followed by +, -, * or + (...)^2 is worked out beside the top, and a
// constant on the left of + or * is taken by the op. Every such form, also inside a
// subexpression that is kept for its repetition, around calls and with
// operands that overflow, gives the interpreter's bits and messages.
void TestJitRoznicowy::wartoscLaczonaZeSzczytem_data() {
  QTest::addColumn<QString>("tekst");
  const char* wklada[] = {"(x2+1.5)", "(x2-1.5)", "(x2*1.5)", "(x2/1.5)", "x2^2"};
  for (const char* w : wklada) {
    for (const char* l : {"+", "-", "*"}) {
      const QString t = QStringLiteral("sin(x1)%1%2").arg(QLatin1String(l), QLatin1String(w));
      QTest::newRow(qPrintable(t)) << t;
    }
    const QString kwadrat = QStringLiteral("x1*x3+%1^2").arg(QLatin1String(w));
    QTest::newRow(qPrintable(kwadrat)) << kwadrat;
  }
  QTest::newRow("kept and repeated") << QStringLiteral("x1*(x2-3)+cos(x3)-x1*(x2-3)");
  QTest::newRow("sum of squares") << QStringLiteral("(x1-1)^2+(x2-2)^2+(x3-3)^2+(x1+x2)^2");
  QTest::newRow("Rosenbrock") << QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2");
  // A lone constant on the left of + or * is not pushed: the op takes it.
  QTest::newRow("c*f(x)") << QStringLiteral("2*sin(x1)");
  QTest::newRow("c+e, c*e") << QStringLiteral("0.5+x1*x2-3*(x1-x2)+2*(x1*x3)");
  QTest::newRow("c*e repeated") << QStringLiteral("2*sin(x1)+x3/(2*sin(x1))");
  QTest::newRow("nested") << QStringLiteral("(2+(3*(x1-1)))*x2+x3");
  QTest::newRow("around calls") << QStringLiteral("1.5*exp(x1)+(2*cos(x2))*(4+x3^x1)");
  QTest::newRow("c*e overflows") << QStringLiteral("1e308*(x1+x2)+1e308*(x3-x1)");
  QTest::newRow("c+(v-c)") << QStringLiteral("x3-(1+(x2-1.5))");
  QTest::newRow("longer operands")
      << QStringLiteral("sin(x3)-(-x1*2+x2)^2+cos(x1)*(x2/3-1)*(0.5-x3*x1)");
  QTest::newRow("operand with a stack") << QStringLiteral("x1-(2-x2*x3)+x3*(x1-(x2+1)^2)");
}

void TestJitRoznicowy::wartoscLaczonaZeSzczytem() {
  QFETCH(QString, tekst);
  Zmienne z(3);
  DwaPoziomy d;
  QCOMPARE(z.Parsuj(d, tekst.toStdString()), 0);
  QCOMPARE(d.m.MaKodMaszynowy(), JestKodMaszynowy);
  static const double punkty[] = {0.25, -3.0, 1e308, -1e308, 1e154, 1e-310, 0.0, NaN, Inf};
  for (double a : punkty)
    for (double b : punkty)
      for (double c : {2.0, -1e300}) {
        z.wartosci[0] = a;
        z.wartosci[1] = b;
        z.wartosci[2] = c;
        const std::string roznica = Porownaj(d);
        QVERIFY2(roznica.empty(), qPrintable(QStringLiteral("(%1, %2, %3): %4")
                                                 .arg(a)
                                                 .arg(b)
                                                 .arg(c)
                                                 .arg(QString::fromStdString(roznica))));
      }
}

// Variables in static storage, on the stack and in a large heap block lie
// far apart: each is read through its own address then.
void TestJitRoznicowy::zmienneDalekoOdSiebie() {
  static double statyczna = 0.0;
  double naStosie = 0.0;
  const auto blok = std::make_unique<double[]>(1 << 20);
  double& naStercie = blok[(1 << 20) - 1];
  const char* nazwy[] = {"a", "b", "c"};
  const double* wskazniki[] = {&statyczna, &naStosie, &naStercie};
  DwaPoziomy d;
  QCOMPARE(d.Parsuj(3, nazwy, wskazniki, "a*sin(b)+c/b-(a-c)^2+b^c"), 0);
  QCOMPARE(d.m.MaKodMaszynowy(), JestKodMaszynowy);
  for (double x : {0.25, 1.5, -2.0, 3.0}) {
    statyczna = x;
    naStosie = 2 * x + 1;
    naStercie = x * x;
    std::string k;
    const std::string roznica = Porownaj(d, &k);
    QVERIFY2(roznica.empty(), roznica.c_str());
  }
  statyczna = 1.0;
  naStosie = 0.0;
  std::string k;
  QVERIFY(Porownaj(d, &k).empty());
  QCOMPARE(QString::fromStdString(k), QString("dzielenie przez zero"));
}

void TestJitRoznicowy::wylaczenieDajeInterpreter() {
  Zmienne z(1);
  z.wartosci[0] = 2.0;
  const char* tekst = "exp(x1)/x1";
  ObliczanieWyrazenia p;
  wyrazenie::WlaczKodMaszynowy(false);
  QCOMPARE(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), tekst), 0);
  QVERIFY(!p.MaKodMaszynowy());
  QCOMPARE(p.WartoscWyrazenia(), std::exp(2.0) / 2.0);
  wyrazenie::WlaczKodMaszynowy(true);
  QCOMPARE(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), tekst), 0);
  QCOMPARE(p.MaKodMaszynowy(), JestKodMaszynowy);
  QCOMPARE(p.WartoscWyrazenia(), std::exp(2.0) / 2.0);
}

// A failed Parsuj drops the machine code of the former expression too.
void TestJitRoznicowy::nieudanaKompilacjaUsuwaKod() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  QCOMPARE(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "x1+1"), 0);
  QCOMPARE(p.MaKodMaszynowy(), JestKodMaszynowy);
  QVERIFY(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "x1+") != 0);
  QVERIFY(!p.MaKodMaszynowy());
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("brak poprawnie skompilowanego wyrażenia"));
}

// Compiling again and destroying evaluators gives the executable memory back.
void TestJitRoznicowy::pamiecZwalniana() {
  if (!JestKodMaszynowy) QSKIP("no machine code tier in this build");
  Zmienne z(3);
  std::string tekst = "x1";
  for (int i = 0; i < 200; ++i) tekst += i % 2 == 0 ? "+sin(x2*x3)" : "-(x1-2)^2";
  ObliczanieWyrazenia p;
  QCOMPARE(p.Parsuj(3, z.nazwy.data(), z.wskazniki.data(), tekst.c_str()), 0);
  QVERIFY(p.MaKodMaszynowy());
  const long przed = RozmiarPamieci();
  if (przed < 0) QSKIP("no /proc/self/status");
  // Some 5 kB of code each time: 3000 times would hold 15 MB if kept.
  for (int i = 0; i < 3000; ++i)
    QCOMPARE(p.Parsuj(3, z.nazwy.data(), z.wskazniki.data(), tekst.c_str()), 0);
  for (int i = 0; i < 1000; ++i) {
    ObliczanieWyrazenia q;
    QCOMPARE(q.Parsuj(3, z.nazwy.data(), z.wskazniki.data(), "x1*x2+x3"), 0);
  }
  const long po = RozmiarPamieci();
  QVERIFY2(po - przed < 4096, std::to_string(po - przed).c_str());
}

// Parts of several stores (the incremental evaluation's functions): random
// subexpressions one after another, each stored squared, negated or as it
// is, compiled over one table and called with the bases of another laid out
// alike, give what the interpreter gives over the other table, bit for
// bit, stores and flag; and every function of one compilation is there.
void TestJitRoznicowy::czesciZBazami() {
  if (!JestKodMaszynowy) QSKIP("no machine code on this build");
  Generator g(20270103);
  constexpr int n = 3;
  std::mt19937_64 punkty(11);
  std::uniform_real_distribution<double> rownomierny(-4.0, 4.0);
  static const double szczegolne[] = {0.0, -0.0, 1e308, -1e308, 1e200, NaN, Inf, 2.0};
  int porownan = 0, zlych = 0;
  for (int i = 0; i < 300; ++i) {
    // The code is read over `a` (nominal variables, stores into `wyjscieA`),
    // the function is called over `b` and `wyjscieB`; the interpreter runs
    // each subexpression's own code compiled over `b`.
    std::vector<double> a(n), b(n), wyjscieA(4), wyjscieB(4, -7.0);
    std::vector<const double*> wa(n), wb(n);
    std::vector<std::string> nazwyT(n);
    std::vector<const char*> nazwy(n);
    for (int k = 0; k < n; ++k) {
      wa[k] = &a[k];
      wb[k] = &b[k];
      nazwyT[k] = "x" + std::to_string(k + 1);
      nazwy[k] = nazwyT[k].c_str();
    }
    const int ile = 1 + g.Los(4);
    std::vector<std::string> teksty;
    wyrazenie::CzescKodu czesc;
    czesc.zmienne = a.data();
    czesc.wyjscie = wyjscieA.data();
    std::vector<std::unique_ptr<ObliczanieWyrazenia>> osobno;
    std::vector<std::pair<bool, bool>> przeksztalcenia;
    bool dobre = true;
    wyrazenie::WlaczKodMaszynowy(false);
    for (int j = 0; j < ile && dobre; ++j) {
      const std::string t = g.Szansa(20) ? g.Powtorzenia() : g.Wyrazenie(3);
      ObliczanieWyrazenia nadA;
      auto nadB = std::make_unique<ObliczanieWyrazenia>();
      if (nadA.Parsuj(n, nazwy.data(), wa.data(), t.data(), t.size()) != 0 ||
          nadB->Parsuj(n, nazwy.data(), wb.data(), t.data(), t.size()) != 0) {
        dobre = false;
        break;
      }
      const std::vector<wyrazenie::Rozkaz>& kod = nadA.Skompilowane().kod;
      czesc.kod.insert(czesc.kod.end(), kod.begin(), kod.end() - 1);
      const bool kwadrat = g.Szansa(50), minus = g.Szansa(30);
      czesc.zapisy.push_back({czesc.kod.size() - 1, wyjscieA.data() + j, kwadrat, minus});
      przeksztalcenia.push_back({kwadrat, minus});
      osobno.push_back(std::move(nadB));
      if (j + 1 == ile) czesc.kod.push_back(kod.back());
    }
    wyrazenie::WlaczKodMaszynowy(true);
    if (!dobre) continue;
    wyrazenie::KodMaszynowy km;
    // The same part twice: one compilation, two entries.
    const std::vector<wyrazenie::FunkcjaCzesci> f = km.Kompiluj({czesc, czesc});
    QCOMPARE(f.size(), std::size_t{2});
    for (int p = 0; p < 6; ++p) {
      for (double& x : b)
        x = p < 3 || punkty() % 2 ? rownomierny(punkty) : szczegolne[punkty() % 8];
      for (double& x : a) x = 99.0;  // never read
      const wyrazenie::WynikMaszynowy w = f[p % 2](b.data(), wyjscieB.data());
      bool wszystkieDobre = true;
      for (int j = 0; j < ile; ++j) {
        double zly = 0.0;
        std::vector<double> stos(osobno[j]->Skompilowane().stos.size() + 2);
        double v =
            wyrazenie::SzybkiPrzebieg(osobno[j]->Skompilowane().kod.data(), stos.data(), zly);
        wszystkieDobre = wszystkieDobre && std::isfinite(v) && zly == 0.0;
        if (przeksztalcenia[j].first) v = v * v;
        if (przeksztalcenia[j].second) v = -v;
        QVERIFY2(TeSame(v, wyjscieB[j]),
                 qPrintable(QString("store %1: %2 against %3").arg(j).arg(wyjscieB[j]).arg(v)));
        QCOMPARE(Bity(wyjscieA[j]), Bity(0.0));  // the nominal places stay untouched
      }
      QCOMPARE(w.zly == 0.0, wszystkieDobre);
      zlych += wszystkieDobre ? 0 : 1;
      ++porownan;
    }
  }
  QVERIFY(porownan > 1000);
  QVERIFY(zlych > 50);
}

QTEST_APPLESS_MAIN(TestJitRoznicowy)
#include "tst_jit_roznicowy.moc"
