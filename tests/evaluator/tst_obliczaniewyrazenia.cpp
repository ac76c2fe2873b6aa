// Tests of the expression evaluator: values, compile errors with their
// positions, runtime errors, and inputs meant to break it.

#include <QtTest>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"
#include "wspolne/Zmienne.h"

namespace {

const double Pi = 3.14159265358979323846;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

}  // namespace

class TestObliczanieWyrazenia : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void wartosci_data();
  void wartosci();
  void bledyKompilacji_data();
  void bledyKompilacji();
  void bledyWykonania_data();
  void bledyWykonania();
  void pusteBezSzczegolu_data();
  void pusteBezSzczegolu();
  void tekstZakonczonyZerem();
  void zmienneCzytaneZaKazdymRazem();
  void sukcesCzysciKomunikat();
  void ponownaKompilacjaPoBledzie();
  void wartoscBezKompilacji();
  void glebokieZagniezdzenie();
  void glebokieZagniezdzenieNaGranicy();
  void dlugiTekst();
  void dlugiPoprawnyTekst();
  void kwadratJakPow();
};

void TestObliczanieWyrazenia::wartosci_data() {
  QTest::addColumn<QString>("tekst");
  QTest::addColumn<double>("x1");
  QTest::addColumn<double>("x2");
  QTest::addColumn<double>("oczekiwana");

  const double a = 0.7, b = -1.3;
  // The example functions, at a few points.
  for (double x : {0.5, -2.0, 3.7}) {
    const QByteArray n = QByteArray::number(x);
    QTest::newRow("sin " + n) << "sin(x1)" << x << 0.0 << std::sin(x);
    QTest::newRow("x cos " + n) << "x1*cos(x1)" << x << 0.0 << x * std::cos(x);
    QTest::newRow("sin abs " + n) << "-sin(abs(x1))/abs(x1)" << x << 0.0
                                  << -std::sin(std::fabs(x)) / std::fabs(x);
    QTest::newRow("x^2 sin " + n) << "x1^2*sin(x1)" << x << 0.0 << x * x * std::sin(x);
  }
  for (auto [x, y] : {std::pair{a, b}, std::pair{2.0, 3.0}, std::pair{-0.1, 0.05}}) {
    const QByteArray n = QByteArray::number(x) + "," + QByteArray::number(y);
    QTest::newRow("exp " + n) << "-exp(-(x1^2+x2^2))" << x << y << -std::exp(-(x * x + y * y));
    QTest::newRow("exp skala " + n) << "-exp(-((0.1*x1)^2+(0.3*x2)^2))" << x << y
                                    << -std::exp(-((0.1 * x) * (0.1 * x) + (0.3 * y) * (0.3 * y)));
    QTest::newRow("sinc " + n) << "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)" << x << y
                               << -std::sin(std::sqrt(x * x + y * y)) / std::sqrt(x * x + y * y);
  }

  // Priority and associativity.
  QTest::newRow("* before +") << "1+2*3" << 0.0 << 0.0 << 7.0;
  QTest::newRow("- left") << "10-4-3" << 0.0 << 0.0 << 3.0;
  QTest::newRow("/ left") << "64/4/2" << 0.0 << 0.0 << 8.0;
  QTest::newRow("^ right") << "2^3^2" << 0.0 << 0.0 << 512.0;
  QTest::newRow("^ before *") << "3*2^3" << 0.0 << 0.0 << 24.0;
  QTest::newRow("parentheses") << "(1+2)*3" << 0.0 << 0.0 << 9.0;
  QTest::newRow("-x^2") << "-x1^2" << 3.0 << 0.0 << -9.0;
  QTest::newRow("(-x)^2") << "(-x1)^2" << 3.0 << 0.0 << 9.0;
  QTest::newRow("2^-1") << "2^-1" << 0.0 << 0.0 << 0.5;
  QTest::newRow("2^-1*3") << "2^-1*3" << 0.0 << 0.0 << 1.5;
  QTest::newRow("2^-x^2") << "2^-x1^2" << 2.0 << 0.0 << 1.0 / 16;
  QTest::newRow("--x") << "--x1" << 4.0 << 0.0 << 4.0;
  QTest::newRow("-+-x") << "-+-x1" << 4.0 << 0.0 << 4.0;
  QTest::newRow("+x") << "+x1" << 4.0 << 0.0 << 4.0;
  QTest::newRow("x--x") << "x1--x2" << 4.0 << 1.0 << 5.0;
  QTest::newRow("x*-y") << "x1*-x2" << 4.0 << 2.0 << -8.0;
  QTest::newRow("1--2*3") << "1 - -2*3" << 0.0 << 0.0 << 7.0;
  QTest::newRow("x-1 fused") << "(x1-3)^2" << 5.0 << 0.0 << 4.0;
  QTest::newRow("1-x") << "1-x1" << 5.0 << 0.0 << -4.0;
  QTest::newRow("rosenbrock") << "100*(x2-x1^2)^2+(1-x1)^2" << a << b
                              << 100 * (b - a * a) * (b - a * a) + (1 - a) * (1 - a);
  QTest::newRow("fused forms") << "x1/4-x2*3+x1^2+(x2+1)^2+x1*x2" << a << b
                               << a / 4 - b * 3 + a * a + (b + 1) * (b + 1) + a * b;
  QTest::newRow("c-x, c/x") << "2-x1+3/x2" << a << b << 2 - a + 3 / b;
  QTest::newRow("x^y") << "x1^x2" << 2.0 << 10.0 << 1024.0;
  QTest::newRow("x^3") << "x1^3" << a << 0.0 << std::pow(a, 3.0);
  QTest::newRow("blanks") << " \t x1 *\t( x2 + 1 ) " << 2.0 << 3.0 << 8.0;

  // Functions and the constant.
  QTest::newRow("cos") << "cos(x1)" << a << 0.0 << std::cos(a);
  QTest::newRow("tan") << "tan(x1)" << a << 0.0 << std::tan(a);
  QTest::newRow("asin") << "asin(x1)" << a << 0.0 << std::asin(a);
  QTest::newRow("acos") << "acos(x1)" << a << 0.0 << std::acos(a);
  QTest::newRow("atan") << "atan(x1)" << a << 0.0 << std::atan(a);
  QTest::newRow("sinh") << "sinh(x1)" << a << 0.0 << std::sinh(a);
  QTest::newRow("cosh") << "cosh(x1)" << a << 0.0 << std::cosh(a);
  QTest::newRow("tanh") << "tanh(x1)" << a << 0.0 << std::tanh(a);
  QTest::newRow("exp") << "exp(x1)" << a << 0.0 << std::exp(a);
  QTest::newRow("log") << "log(x1)" << a << 0.0 << std::log(a);
  QTest::newRow("log10") << "log10(x1)" << 1000.0 << 0.0 << 3.0;
  QTest::newRow("sqrt") << "sqrt(x1)" << 2.0 << 0.0 << std::sqrt(2.0);
  QTest::newRow("abs") << "abs(x1)" << b << 0.0 << -b;
  QTest::newRow("sgn -") << "sgn(x1)" << b << 0.0 << -1.0;
  QTest::newRow("sgn 0") << "sgn(x1)" << 0.0 << 0.0 << 0.0;
  QTest::newRow("sgn +") << "sgn(x1)" << a << 0.0 << 1.0;
  QTest::newRow("floor") << "floor(x1)" << b << 0.0 << -2.0;
  QTest::newRow("ceil") << "ceil(x1)" << b << 0.0 << -1.0;
  QTest::newRow("pi") << "pi" << 0.0 << 0.0 << Pi;
  QTest::newRow("sin(pi/2)") << "sin(pi/2)" << 0.0 << 0.0 << 1.0;
  QTest::newRow("nested functions")
      << "sqrt(abs(sin(x1)))" << b << 0.0 << std::sqrt(std::fabs(std::sin(b)));
  QTest::newRow("function of sum") << "exp(x1+x2)" << a << b << std::exp(a + b);
  QTest::newRow("-sin") << "-sin(x1)^2" << a << 0.0 << -(std::sin(a) * std::sin(a));
  QTest::newRow("tan near pi/2") << "tan(pi/2)" << 0.0 << 0.0 << std::tan(Pi / 2);

  // Numbers.
  QTest::newRow("1e3") << "1e3" << 0.0 << 0.0 << 1000.0;
  QTest::newRow("1.5E-2") << "1.5E-2" << 0.0 << 0.0 << 0.015;
  QTest::newRow("2e+2") << "2e+2" << 0.0 << 0.0 << 200.0;
  QTest::newRow(".5") << ".5" << 0.0 << 0.0 << 0.5;
  QTest::newRow("5.") << "5." << 0.0 << 0.0 << 5.0;
  QTest::newRow(".5e1") << ".5e1" << 0.0 << 0.0 << 5.0;
  QTest::newRow("0.1 rounded") << "0.1" << 0.0 << 0.0 << 0.1;
  QTest::newRow("long mantissa") << "3.14159265358979323846264338327950288" << 0.0 << 0.0 << Pi;
  QTest::newRow("underflow to 0") << "1e-400" << 0.0 << 0.0 << 0.0;
  QTest::newRow("underflow 0.000") << "0.0001e-399" << 0.0 << 0.0 << 0.0;
  QTest::newRow("denormal") << "4.9406564584124654e-324" << 0.0 << 0.0
                            << std::numeric_limits<double>::denorm_min();
  QTest::newRow("largest") << "1.7976931348623157e308" << 0.0 << 0.0
                           << std::numeric_limits<double>::max();
  QTest::newRow("zeros") << "000.000" << 0.0 << 0.0 << 0.0;

  // Constant operations folded and runtime operations must agree.
  QTest::newRow("folded 0.1*3") << "0.1*3" << 0.0 << 0.0 << 0.1 * 3;
  QTest::newRow("not folded x*0.1*3") << "x1*0.1*3" << 1.0 << 0.0 << 1.0 * 0.1 * 3;
  QTest::newRow("vanishing underflow") << "exp(-1000)" << 0.0 << 0.0 << 0.0;
}

void TestObliczanieWyrazenia::wartosci() {
  QFETCH(QString, tekst);
  QFETCH(double, x1);
  QFETCH(double, x2);
  QFETCH(double, oczekiwana);
  Zmienne z(2);
  ObliczanieWyrazenia p;
  QCOMPARE(z.Parsuj(p, tekst.toStdString()), 0);
  QVERIFY2(p.komunikatBledu == nullptr, p.komunikatBledu);
  QVERIFY(p.szczegolBledu == nullptr);
  z.wartosci = {x1, x2};
  const double w = p.WartoscWyrazenia();
  QVERIFY2(p.komunikatBledu == nullptr, p.komunikatBledu);
  // Same operations in the same order: bit for bit equal.
  QCOMPARE(w, oczekiwana);
}

void TestObliczanieWyrazenia::bledyKompilacji_data() {
  QTest::addColumn<QByteArray>("tekst");
  QTest::addColumn<QString>("komunikat");
  QTest::addColumn<QString>("szczegol");

  QTest::newRow("unknown name") << QByteArray("x1 + abc") << "nieznana nazwa"
                                << "„abc” na pozycji 6";
  QTest::newRow("variable beyond n") << QByteArray("x3") << "nieznana nazwa"
                                     << "„x3” na pozycji 1";
  QTest::newRow("case-sensitive") << QByteArray("Sin(x1)") << "nieznana nazwa"
                                  << "„Sin” na pozycji 1";
  QTest::newRow("X1") << QByteArray("X1") << "nieznana nazwa"
                      << "„X1” na pozycji 1";
  QTest::newRow("no gnuplot extras") << QByteArray("besj0(x1)") << "nieznana nazwa"
                                     << "„besj0” na pozycji 1";
  QTest::newRow("e is no constant") << QByteArray("e") << "nieznana nazwa"
                                    << "„e” na pozycji 1";
  QTest::newRow("trailing +") << QByteArray("x1+") << "nieoczekiwany koniec wyrażenia"
                              << "„+” na pozycji 3";
  QTest::newRow("only -") << QByteArray(" -") << "nieoczekiwany koniec wyrażenia"
                          << "„-” na pozycji 2";
  QTest::newRow("only +") << QByteArray("+") << "nieoczekiwany koniec wyrażenia"
                          << "„+” na pozycji 1";
  QTest::newRow("unclosed") << QByteArray("(x1+(x2)") << "brak nawiasu zamykającego"
                            << "„(” na pozycji 1";
  QTest::newRow("unclosed function") << QByteArray("1+sin (x1") << "brak nawiasu zamykającego"
                                     << "„(” na pozycji 7";
  QTest::newRow("innermost unclosed") << QByteArray("((x1)+(x2") << "brak nawiasu zamykającego"
                                      << "„(” na pozycji 7";
  QTest::newRow("open then end") << QByteArray("x1*(") << "nieoczekiwany koniec wyrażenia"
                                 << "„(” na pozycji 4";
  QTest::newRow("extra )") << QByteArray("x1)") << "nadmiarowy nawias zamykający"
                           << "„)” na pozycji 3";
  QTest::newRow("extra ) first") << QByteArray(")") << "nadmiarowy nawias zamykający"
                                 << "„)” na pozycji 1";
  QTest::newRow("()") << QByteArray("x1*( )") << "puste nawiasy"
                      << "„)” na pozycji 6";
  QTest::newRow("sin()") << QByteArray("sin()") << "brak argumentu funkcji"
                         << "„)” na pozycji 5";
  QTest::newRow("sin without (") << QByteArray("sin x1") << "brak nawiasu po nazwie funkcji"
                                 << "„sin” na pozycji 1";
  QTest::newRow("sin at end") << QByteArray("2*sin") << "brak nawiasu po nazwie funkcji"
                              << "„sin” na pozycji 3";
  QTest::newRow("x1+)") << QByteArray("(x1+)") << "brak argumentu operatora"
                        << "„+” na pozycji 4";
  QTest::newRow("**") << QByteArray("x1**2") << "nieoczekiwany operator"
                      << "„*” na pozycji 4";
  QTest::newRow("leading *") << QByteArray("*x1") << "nieoczekiwany operator"
                             << "„*” na pozycji 1";
  QTest::newRow("^ after (") << QByteArray("(^2)") << "nieoczekiwany operator"
                             << "„^” na pozycji 2";
  QTest::newRow("two operands") << QByteArray("x1 x2") << "oczekiwano operatora"
                                << "„x2” na pozycji 4";
  QTest::newRow("operand then (") << QByteArray("x1(2)") << "oczekiwano operatora"
                                  << "„(” na pozycji 3";
  QTest::newRow("pi()") << QByteArray("pi()") << "oczekiwano operatora"
                        << "„(” na pozycji 3";
  QTest::newRow("two numbers") << QByteArray("1 2") << "oczekiwano operatora"
                               << "„2” na pozycji 3";
  QTest::newRow("comma list") << QByteArray("sin(1,2)") << "nieoczekiwany znak"
                              << "„,” na pozycji 6";
  QTest::newRow("assignment") << QByteArray("x1=2") << "nieoczekiwany znak"
                              << "„=” na pozycji 3";
  QTest::newRow("decimal comma") << QByteArray("1,5") << "nieoczekiwany znak"
                                 << "„,” na pozycji 2";
  QTest::newRow("1e") << QByteArray("1e+x1") << "niepoprawny zapis liczby"
                      << "„1e+” na pozycji 1";
  QTest::newRow("1E at end") << QByteArray("2*1E") << "niepoprawny zapis liczby"
                             << "„1E” na pozycji 3";
  QTest::newRow("2x1") << QByteArray("2x1") << "niepoprawny zapis liczby"
                       << "„2x” na pozycji 1";
  QTest::newRow("1.2.3") << QByteArray("1.2.3") << "niepoprawny zapis liczby"
                         << "„1.2.” na pozycji 1";
  QTest::newRow("lone .") << QByteArray("x1+.") << "nieoczekiwany znak"
                          << "„.” na pozycji 4";
  QTest::newRow("too large") << QByteArray("1e309") << "liczba poza zakresem"
                             << "„1e309” na pozycji 1";
  QTest::newRow("too large digits")
      << QByteArray("x1+2" + QByteArray(400, '0')) << "liczba poza zakresem"
      << "„2" + QString(39, '0') + "…” na pozycji 4";
  QTest::newRow("newline") << QByteArray("x1\n+1") << "nieoczekiwany znak"
                           << "znak o kodzie 10 na pozycji 3";
  QTest::newRow("NUL") << QByteArray(
                              "x1+\0"
                              "1",
                              5)
                       << "nieoczekiwany znak"
                       << "znak o kodzie 0 na pozycji 4";
  QTest::newRow("Polish letter") << QByteArray("x1+ąb") << "nieoczekiwany znak"
                                 << "„ą” na pozycji 4";
  QTest::newRow("euro sign") << QByteArray("x1*€") << "nieoczekiwany znak"
                             << "„€” na pozycji 4";
  QTest::newRow("bad UTF-8") << QByteArray("x1+\xff") << "nieoczekiwany znak"
                             << "bajt 0xFF na pozycji 4";
  QTest::newRow("cut UTF-8") << QByteArray("x1+\xc4") << "nieoczekiwany znak"
                             << "bajt 0xC4 na pozycji 4";
  QTest::newRow("error after x2") << QByteArray("x2 - $") << "nieoczekiwany znak"
                                  << "„$” na pozycji 6";
}

void TestObliczanieWyrazenia::bledyKompilacji() {
  QFETCH(QByteArray, tekst);
  QFETCH(QString, komunikat);
  QFETCH(QString, szczegol);
  Zmienne z(2);
  ObliczanieWyrazenia p;
  QVERIFY(z.Parsuj(p, tekst.toStdString()) != 0);
  QVERIFY(p.komunikatBledu != nullptr);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), komunikat);
  QVERIFY(p.szczegolBledu != nullptr);
  QCOMPARE(QString::fromUtf8(p.szczegolBledu), szczegol);
}

void TestObliczanieWyrazenia::pusteBezSzczegolu_data() {
  QTest::addColumn<QByteArray>("tekst");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("blanks") << QByteArray(" \t  ");
}

void TestObliczanieWyrazenia::pusteBezSzczegolu() {
  QFETCH(QByteArray, tekst);
  Zmienne z(1);
  ObliczanieWyrazenia p;
  QVERIFY(z.Parsuj(p, tekst.toStdString()) != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("puste wyrażenie"));
  QVERIFY(p.szczegolBledu == nullptr);
}

void TestObliczanieWyrazenia::tekstZakonczonyZerem() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  z.wartosci[0] = 2.0;
  QCOMPARE(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "x1*3"), 0);
  QCOMPARE(p.WartoscWyrazenia(), 6.0);
  QVERIFY(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "") != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("puste wyrażenie"));
}

void TestObliczanieWyrazenia::bledyWykonania_data() {
  QTest::addColumn<QString>("tekst");
  QTest::addColumn<double>("x1");
  QTest::addColumn<double>("x2");
  QTest::addColumn<QString>("komunikat");

  const QString dz = "dzielenie przez zero";
  QTest::newRow("x/0") << "x1/x2" << 1.0 << 0.0 << dz;
  QTest::newRow("0/0") << "x1/x2" << 0.0 << 0.0 << dz;
  QTest::newRow("1/0 constant") << "1/0" << 0.0 << 0.0 << dz;
  QTest::newRow("x/(y-y)") << "x1/(x2-x2)" << 1.0 << 5.0 << dz;
  QTest::newRow("vanishing 1/(1/0)") << "1/(1/x1)" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing exp(-1/0)") << "exp(-1/x1)" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing sgn(1/0)") << "sgn(1/x1)" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing atan") << "atan(1/x1)" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing tanh") << "tanh(x2/x1)" << 0.0 << 1.0 << dz;
  QTest::newRow("vanishing 1^(1/0)") << "1^(1/x1)" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing (1/0)^0") << "(1/x1)^0" << 0.0 << 0.0 << dz;
  QTest::newRow("vanishing (1/0)^x") << "(1/x1)^x2" << 0.0 << 0.0 << dz;
  QTest::newRow("first in order") << "sqrt(x2)+1/x1" << 0.0 << -1.0
                                  << "pierwiastek kwadratowy z liczby ujemnej";
  QTest::newRow("first in order 2") << "1/x1+sqrt(x2)" << 0.0 << -1.0 << dz;
  QTest::newRow("sqrt") << "sqrt(x1)" << -1e-300 << 0.0
                        << "pierwiastek kwadratowy z liczby ujemnej";
  QTest::newRow("sqrt(-0) ok is not error") << "sqrt(x1)*0+1/x2" << -0.0 << 0.0 << dz;
  QTest::newRow("log 0") << "log(x1)" << 0.0 << 0.0 << "logarytm (log) z liczby niedodatniej";
  QTest::newRow("log -") << "log(x1)" << -2.0 << 0.0 << "logarytm (log) z liczby niedodatniej";
  QTest::newRow("log10") << "log10(x1)" << -2.0 << 0.0 << "logarytm (log10) z liczby niedodatniej";
  QTest::newRow("log10 0 constant")
      << "log10(0)" << 0.0 << 0.0 << "logarytm (log10) z liczby niedodatniej";
  QTest::newRow("asin") << "asin(x1)" << 1.0000001 << 0.0
                        << "asin z liczby spoza przedziału [-1, 1]";
  QTest::newRow("acos") << "acos(x1)" << -2.0 << 0.0 << "acos z liczby spoza przedziału [-1, 1]";
  QTest::newRow("pow negative base")
      << "x1^0.5" << -4.0 << 0.0 << "potęga liczby ujemnej o wykładniku niecałkowitym";
  QTest::newRow("pow negative base var")
      << "x1^x2" << -8.0 << 1.0 / 3 << "potęga liczby ujemnej o wykładniku niecałkowitym";
  QTest::newRow("pow negative base stack")
      << "(x1-1)^(x2+0)" << -8.0 << 0.5 << "potęga liczby ujemnej o wykładniku niecałkowitym";
  QTest::newRow("0^-1") << "x1^-1" << 0.0 << 0.0 << "potęga zera o wykładniku ujemnym";
  QTest::newRow("0^-2 const") << "0^-2" << 0.0 << 0.0 << "potęga zera o wykładniku ujemnym";
  QTest::newRow("pow overflow") << "x1^x2" << 10.0 << 400.0 << "przepełnienie przy potęgowaniu";
  QTest::newRow("square overflow") << "x1^2" << 1e200 << 0.0 << "przepełnienie przy potęgowaniu";
  QTest::newRow("exp overflow") << "exp(1000)" << 0.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("exp overflow var") << "exp(x1)" << 710.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("sinh overflow") << "sinh(x1)" << 1000.0 << 0.0 << "przepełnienie w funkcji sinh";
  QTest::newRow("cosh overflow") << "cosh(x1)" << -1000.0 << 0.0 << "przepełnienie w funkcji cosh";
  QTest::newRow("mul overflow") << "1e308*10" << 0.0 << 0.0 << "przepełnienie przy mnożeniu";
  QTest::newRow("mul overflow var") << "x1*x2" << 1e200 << 1e200 << "przepełnienie przy mnożeniu";
  QTest::newRow("add overflow") << "x1+x2" << 1.7e308 << 1.7e308 << "przepełnienie przy dodawaniu";
  QTest::newRow("sub overflow") << "x1-x2" << 1.7e308 << -1.7e308
                                << "przepełnienie przy odejmowaniu";
  QTest::newRow("div overflow") << "x1/x2" << 1e300 << 1e-300 << "przepełnienie przy dzieleniu";
  QTest::newRow("vanishing overflow")
      << "1/exp(x1)" << 1000.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("vanishing overflow exp")
      << "exp(-x1*x1)" << 1e200 << 0.0 << "przepełnienie przy mnożeniu";
  QTest::newRow("inf-inf") << "exp(x1)-exp(x1)" << 1000.0 << 0.0 << "przepełnienie w funkcji exp";
  QTest::newRow("NaN variable") << "x1+1" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("NaN fused variable")
      << "1+x2" << 0.0 << NaN << "wartość zmiennej x2 nie jest liczbą";
  QTest::newRow("NaN hidden by pow")
      << "1^x2" << 0.0 << NaN << "wartość zmiennej x2 nie jest liczbą";
  QTest::newRow("NaN hidden by ^0")
      << "x1^0" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("NaN hidden by sgn")
      << "sgn(x1)" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  // The fused forms of the compiled code report like the plain ones.
  QTest::newRow("square sum overflow")
      << "x1^2+x2^2" << 1e154 << 1.3e154 << "przepełnienie przy dodawaniu";
  QTest::newRow("square of sum overflow")
      << "x1+(x2+1)^2" << 0.0 << 1e160 << "przepełnienie przy potęgowaniu";
  QTest::newRow("NaN in added square")
      << "x1^2+x2^2" << 1.0 << NaN << "wartość zmiennej x2 nie jest liczbą";
  QTest::newRow("NaN in x-c") << "(x1-3)^2" << NaN << 0.0 << "wartość zmiennej x1 nie jest liczbą";
  QTest::newRow("x/c overflow") << "x1/0.5" << 1.7e308 << 0.0 << "przepełnienie przy dzieleniu";
  QTest::newRow("inf variable") << "1/x1" << Inf << 0.0 << "wartość zmiennej x1 jest nieskończona";
  QTest::newRow("inf fused divisor")
      << "1/x2" << 0.0 << -Inf << "wartość zmiennej x2 jest nieskończona";
}

void TestObliczanieWyrazenia::bledyWykonania() {
  QFETCH(QString, tekst);
  QFETCH(double, x1);
  QFETCH(double, x2);
  QFETCH(QString, komunikat);
  Zmienne z(2);
  ObliczanieWyrazenia p;
  QCOMPARE(z.Parsuj(p, tekst.toStdString()), 0);
  QVERIFY(p.komunikatBledu == nullptr);
  z.wartosci = {x1, x2};
  const double w = p.WartoscWyrazenia();
  QVERIFY(std::isnan(w));
  QVERIFY(p.komunikatBledu != nullptr);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), komunikat);
}

void TestObliczanieWyrazenia::zmienneCzytaneZaKazdymRazem() {
  Zmienne z(2);
  ObliczanieWyrazenia p;
  QCOMPARE(z.Parsuj(p, "x1*10+x2"), 0);
  z.wartosci = {1.0, 2.0};
  QCOMPARE(p.WartoscWyrazenia(), 12.0);
  z.wartosci[0] = 3.0;
  QCOMPARE(p.WartoscWyrazenia(), 32.0);
  z.wartosci[1] = -0.5;
  QCOMPARE(p.WartoscWyrazenia(), 29.5);
}

void TestObliczanieWyrazenia::sukcesCzysciKomunikat() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  QCOMPARE(z.Parsuj(p, "1/x1"), 0);
  z.wartosci[0] = 0.0;
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QVERIFY(p.komunikatBledu != nullptr);
  z.wartosci[0] = 4.0;
  QCOMPARE(p.WartoscWyrazenia(), 0.25);
  QVERIFY(p.komunikatBledu == nullptr);
}

void TestObliczanieWyrazenia::ponownaKompilacjaPoBledzie() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  QVERIFY(z.Parsuj(p, "x1+") != 0);
  QVERIFY(p.komunikatBledu != nullptr);
  QVERIFY(std::isnan(p.WartoscWyrazenia()));  // nothing compiled
  QVERIFY(p.komunikatBledu != nullptr);
  QCOMPARE(z.Parsuj(p, "x1+1"), 0);
  QVERIFY(p.komunikatBledu == nullptr);
  QVERIFY(p.szczegolBledu == nullptr);
  z.wartosci[0] = 1.0;
  QCOMPARE(p.WartoscWyrazenia(), 2.0);

  // A failed compile drops the former code.
  QVERIFY(z.Parsuj(p, "x1*") != 0);
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QVERIFY(p.komunikatBledu != nullptr);

  // New tables after a restart: the new pointers are used.
  Zmienne z3(3);
  z3.wartosci = {1.0, 2.0, 3.0};
  QCOMPARE(z3.Parsuj(p, "x1+x2*x3"), 0);
  QCOMPARE(p.WartoscWyrazenia(), 7.0);
}

void TestObliczanieWyrazenia::wartoscBezKompilacji() {
  ObliczanieWyrazenia p;
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QVERIFY(p.komunikatBledu != nullptr);
}

void TestObliczanieWyrazenia::glebokieZagniezdzenie() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  const int n = 100000;
  const std::string tekst = std::string(n, '(') + "x1" + std::string(n, ')');
  QVERIFY(z.Parsuj(p, tekst) != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("zbyt głębokie zagnieżdżenie"));
  QCOMPARE(QString::fromUtf8(p.szczegolBledu), QString("„(” na pozycji 10001"));

  // The same bound for chains that nest without parentheses.
  std::string potegi = "x1";
  for (int i = 0; i < 20000; ++i) potegi += "^x1";
  QVERIFY(z.Parsuj(p, potegi) != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("zbyt głębokie zagnieżdżenie"));
  QVERIFY(z.Parsuj(p, std::string(n, '-') + "x1") != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("zbyt głębokie zagnieżdżenie"));
}

void TestObliczanieWyrazenia::glebokieZagniezdzenieNaGranicy() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  const int n = 9999;
  QCOMPARE(z.Parsuj(p, std::string(n, '(') + "x1+1" + std::string(n, ')')), 0);
  z.wartosci[0] = 2.0;
  QCOMPARE(p.WartoscWyrazenia(), 3.0);
  QCOMPARE(z.Parsuj(p, "sin(" + std::string(n - 1, '(') + "x1" + std::string(n, ')')), 0);
  QCOMPARE(p.WartoscWyrazenia(), std::sin(2.0));
  std::string potegi = "1";
  for (int i = 0; i < 9999; ++i) potegi += "^x1";
  QCOMPARE(z.Parsuj(p, potegi), 0);
  z.wartosci[0] = 1.0;
  QCOMPARE(p.WartoscWyrazenia(), 1.0);
  // With x1 = 2 the tower overflows inside; 1^inf = 1 must not hide that.
  z.wartosci[0] = 2.0;
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("przepełnienie przy potęgowaniu"));
}

void TestObliczanieWyrazenia::dlugiTekst() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  std::string tekst;
  tekst.reserve(5'000'000);
  while (tekst.size() < 5'000'000) tekst += "x1+";
  tekst += "x1";
  QCOMPARE(z.Parsuj(p, tekst), 0);
  z.wartosci[0] = 1.0;
  QCOMPARE(p.WartoscWyrazenia(), static_cast<double>(tekst.size() / 3 + 1));

  // A megabyte text with an error at its very end.
  tekst += '*';
  QVERIFY(z.Parsuj(p, tekst) != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("nieoczekiwany koniec wyrażenia"));
  QCOMPARE(QString::fromUtf8(p.szczegolBledu), QString("„*” na pozycji %1").arg(tekst.size()));
}

void TestObliczanieWyrazenia::dlugiPoprawnyTekst() {
  // Nested function calls within the bound and a long sum of squares.
  Zmienne z(99);
  ObliczanieWyrazenia p;
  std::string tekst;
  double oczekiwana = 0.0;
  for (int i = 1; i <= 99; ++i) {
    if (i > 1) tekst += "+";
    tekst += "(x";
    tekst += std::to_string(i);
    tekst += "-";
    tekst += std::to_string(i);
    tekst += ")^2";
    z.wartosci[i - 1] = 0.5 * i;
    const double d = 0.5 * i - i;
    oczekiwana += d * d;
  }
  QCOMPARE(z.Parsuj(p, tekst), 0);
  QCOMPARE(p.WartoscWyrazenia(), oczekiwana);
}

void TestObliczanieWyrazenia::kwadratJakPow() {
  // x^2 is computed as x*x; the runtime x^y with y = 2 calls pow. Both must
  // agree with the correctly rounded square.
  Zmienne z(2);
  ObliczanieWyrazenia p, q;
  QCOMPARE(z.Parsuj(p, "x1^2"), 0);
  QCOMPARE(z.Parsuj(q, "x1^x2"), 0);
  z.wartosci[1] = 2.0;
  for (double x : {0.1, 1.0 / 3, 1e-150, 12345.678, -7.25}) {
    z.wartosci[0] = x;
    QCOMPARE(p.WartoscWyrazenia(), x * x);
    QCOMPARE(q.WartoscWyrazenia(), x * x);
  }
}

QTEST_GUILESS_MAIN(TestObliczanieWyrazenia)
#include "tst_obliczaniewyrazenia.moc"
