// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the expression evaluator: values, compile errors with their
// positions, runtime errors, and inputs meant to break it.

#include <QtTest>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"
#include "evaluator/PrzypadkiWyrazen.h"
#include "wspolne/Zmienne.h"

using wyrazenie::KodBledu;

// Each test compiles a text with ObliczanieWyrazenia, usually through a Zmienne object that
// supplies the variable names and pointers, then evaluates it and inspects the result together
// with the error state. Compilation returns 0 on success; a failed evaluation returns NaN, and
// both leave a code in OstatniBlad() and a text in komunikatBledu. The evaluator reads variables
// through the pointers given at compile time, so tests change z.wartosci between evaluations
// without compiling again. The table-driven tests pass only a row index and look the case up again
// in the przypadki tables.
class TestObliczanieWyrazenia : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test runs the private slots as tests, and a slot named like another plus _data supplies
  // that one's rows, so the two names must change together.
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
  // An index travels through the row instead of the case itself, which spares registering the case
  // type with Qt's meta-type system. It works because the table has the same order on each call.
  QTest::addColumn<int>("i");
  const auto p = przypadki::Wartosci();
  for (std::size_t i = 0; i < p.size(); ++i)
    QTest::newRow(p[i].nazwa.c_str()) << static_cast<int>(i);
}

void TestObliczanieWyrazenia::wartosci() {
  QFETCH(int, i);
  const przypadki::Wartosc p = przypadki::Wartosci()[static_cast<std::size_t>(i)];
  Zmienne z(2);
  ObliczanieWyrazenia e;
  QCOMPARE(z.Parsuj(e, p.tekst), 0);
  QVERIFY2(e.komunikatBledu == nullptr, e.komunikatBledu);
  QVERIFY(e.szczegolBledu == nullptr);
  QVERIFY(e.OstatniBlad().kod == KodBledu::Brak);
  // The values are set only after compiling. Two values fit the two variables already there, so
  // the vector keeps its storage and the pointers held by the evaluator stay valid.
  z.wartosci = {p.x1, p.x2};
  const double w = e.WartoscWyrazenia();
  QVERIFY2(e.komunikatBledu == nullptr, e.komunikatBledu);
  // Same operations in the same order: bit for bit equal (QCOMPARE of
  // doubles would allow a difference in the last digits).
  QVERIFY2(
      std::memcmp(&w, &p.oczekiwana, sizeof w) == 0,
      qPrintable(QString::number(w, 'g', 17) + " != " + QString::number(p.oczekiwana, 'g', 17)));
}

void TestObliczanieWyrazenia::bledyKompilacji_data() {
  QTest::addColumn<int>("i");
  const auto p = przypadki::BledyKompilacji();
  for (std::size_t i = 0; i < p.size(); ++i)
    QTest::newRow(p[i].nazwa.c_str()) << static_cast<int>(i);
}

// The code and the position of the error, and the texts formed from them.
void TestObliczanieWyrazenia::bledyKompilacji() {
  QFETCH(int, i);
  const przypadki::BladKompilacji p = przypadki::BledyKompilacji()[static_cast<std::size_t>(i)];
  Zmienne z(2);
  ObliczanieWyrazenia e;
  QVERIFY(z.Parsuj(e, p.tekst) != 0);
  const wyrazenie::Blad& b = e.OstatniBlad();
  // The codes are compared as int so that a failure prints the two numbers.
  QCOMPARE(static_cast<int>(b.kod), static_cast<int>(p.kod));
  QCOMPARE(b.pozycja, p.pozycja);
  QCOMPARE(b.dlugosc, p.dlugosc);
  QVERIFY(e.komunikatBledu != nullptr);
  // For compile errors the message is the bare pattern of the code; what was found and where goes
  // into szczegolBledu instead.
  QCOMPARE(QString::fromUtf8(e.komunikatBledu),
           QString::fromUtf8(wyrazenie::WzorKomunikatu(p.kod)));
  QVERIFY(e.szczegolBledu != nullptr);
  QCOMPARE(QString::fromUtf8(e.szczegolBledu), QString::fromStdString(p.szczegol));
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
  QVERIFY(p.OstatniBlad().kod == KodBledu::PusteWyrazenie);
  // A zero length marks an error with no piece of text to point at, which goes with the null
  // szczegolBledu below.
  QCOMPARE(p.OstatniBlad().dlugosc, std::size_t{0});
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("puste wyrażenie"));
  QVERIFY(p.szczegolBledu == nullptr);
}

void TestObliczanieWyrazenia::tekstZakonczonyZerem() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  z.wartosci[0] = 2.0;
  // This calls the evaluator's own overload directly, with a count, name and pointer arrays and a
  // C string, where the other tests go through Zmienne.
  QCOMPARE(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "x1*3"), 0);
  QCOMPARE(p.WartoscWyrazenia(), 6.0);
  QVERIFY(p.Parsuj(1, z.nazwy.data(), z.wskazniki.data(), "") != 0);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("puste wyrażenie"));
}

void TestObliczanieWyrazenia::bledyWykonania_data() {
  QTest::addColumn<int>("i");
  const auto p = przypadki::BledyWykonania();
  for (std::size_t i = 0; i < p.size(); ++i)
    QTest::newRow(p[i].nazwa.c_str()) << static_cast<int>(i);
}

void TestObliczanieWyrazenia::bledyWykonania() {
  QFETCH(int, i);
  const przypadki::BladWykonania p = przypadki::BledyWykonania()[static_cast<std::size_t>(i)];
  Zmienne z(2);
  ObliczanieWyrazenia e;
  QCOMPARE(z.Parsuj(e, p.tekst), 0);
  QVERIFY(e.komunikatBledu == nullptr);
  z.wartosci = {p.x1, p.x2};
  const double w = e.WartoscWyrazenia();
  QVERIFY(std::isnan(w));
  const wyrazenie::Blad& b = e.OstatniBlad();
  QCOMPARE(static_cast<int>(b.kod), static_cast<int>(p.kod));
  // The culprit is a function name if there is one, else the variable at the zero-based index
  // zmienna, else nothing. A negative zmienna means no variable, so it must be tested before
  // indexing.
  const std::string czego = b.funkcja != nullptr ? b.funkcja
                            : b.zmienna >= 0 ? z.nazwyTeksty[static_cast<std::size_t>(b.zmienna)]
                                             : std::string();
  QCOMPARE(czego, std::string(p.czego != nullptr ? p.czego : ""));
  QVERIFY(e.komunikatBledu != nullptr);
  QCOMPARE(QString::fromUtf8(e.komunikatBledu), QString::fromStdString(p.komunikat));
}

void TestObliczanieWyrazenia::zmienneCzytaneZaKazdymRazem() {
  Zmienne z(2);
  ObliczanieWyrazenia p;
  // The weight 10 keeps the variables apart: 1 and 2 give 12, while swapped pointers would give
  // 21. Changing one value at a time then gives 3*10+2 = 32 and 3*10-0.5 = 29.5.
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
  QVERIFY(p.OstatniBlad().kod == KodBledu::DzieleniePrzezZero);
  z.wartosci[0] = 4.0;
  QCOMPARE(p.WartoscWyrazenia(), 0.25);
  QVERIFY(p.komunikatBledu == nullptr);
  QVERIFY(p.OstatniBlad().kod == KodBledu::Brak);
}

void TestObliczanieWyrazenia::ponownaKompilacjaPoBledzie() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  QVERIFY(z.Parsuj(p, "x1+") != 0);
  QVERIFY(p.komunikatBledu != nullptr);
  // Evaluating after a failed compile must yield NaN and still leave a message, rather than a
  // number from stale code.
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
  // From the next compile on, the evaluator reads from z3, which therefore has to outlive the
  // evaluation.
  z3.wartosci = {1.0, 2.0, 3.0};
  QCOMPARE(z3.Parsuj(p, "x1+x2*x3"), 0);
  QCOMPARE(p.WartoscWyrazenia(), 7.0);
}

void TestObliczanieWyrazenia::wartoscBezKompilacji() {
  ObliczanieWyrazenia p;
  // A fresh object reports no error; the missing expression becomes an error only when a value is
  // asked for.
  QVERIFY(p.OstatniBlad().kod == KodBledu::Brak);
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QVERIFY(p.OstatniBlad().kod == KodBledu::BrakWyrazenia);
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("brak poprawnie skompilowanego wyrażenia"));
}

void TestObliczanieWyrazenia::glebokieZagniezdzenie() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  const int n = 100000;
  const std::string tekst = std::string(n, '(') + "x1" + std::string(n, ')');
  QVERIFY(z.Parsuj(p, tekst) != 0);
  QVERIFY(p.OstatniBlad().kod == KodBledu::ZbytGlebokie);
  // Positions count from 0 in OstatniBlad() but from 1 in the text for the user, so offset 10000
  // appears as 10001 below.
  QCOMPARE(p.OstatniBlad().pozycja, std::size_t{10000});
  QCOMPARE(QString::fromUtf8(p.komunikatBledu), QString("zbyt głębokie zagnieżdżenie"));
  QCOMPARE(QString::fromUtf8(p.szczegolBledu), QString("„(” na pozycji 10001"));

  // The same bound for chains that nest without parentheses.
  std::string potegi = "x1";
  // Powers group from the right, so each further ^x1 nests one level deeper, here 20000 levels.
  for (int i = 0; i < 20000; ++i) potegi += "^x1";
  QVERIFY(z.Parsuj(p, potegi) != 0);
  QVERIFY(p.OstatniBlad().kod == KodBledu::ZbytGlebokie);
  QVERIFY(z.Parsuj(p, std::string(n, '-') + "x1") != 0);
  QVERIFY(p.OstatniBlad().kod == KodBledu::ZbytGlebokie);
  QCOMPARE(p.OstatniBlad().pozycja, std::size_t{10000});
}

void TestObliczanieWyrazenia::glebokieZagniezdzenieNaGranicy() {
  Zmienne z(1);
  ObliczanieWyrazenia p;
  const int n = 9999;
  QCOMPARE(z.Parsuj(p, std::string(n, '(') + "x1+1" + std::string(n, ')')), 0);
  z.wartosci[0] = 2.0;
  QCOMPARE(p.WartoscWyrazenia(), 3.0);
  // The parenthesis of sin( counts as well: it and the n - 1 others make 9999, matched by n
  // closing ones.
  QCOMPARE(z.Parsuj(p, "sin(" + std::string(n - 1, '(') + "x1" + std::string(n, ')')), 0);
  QCOMPARE(p.WartoscWyrazenia(), std::sin(2.0));
  std::string potegi = "1";
  // The text reads 1^(x1^(x1^...)). With x1 = 1 each level is 1; with x1 = 2 the inner powers grow
  // as 4, 16, 65536, and the next, 2^65536, exceeds a double.
  for (int i = 0; i < 9999; ++i) potegi += "^x1";
  QCOMPARE(z.Parsuj(p, potegi), 0);
  z.wartosci[0] = 1.0;
  QCOMPARE(p.WartoscWyrazenia(), 1.0);
  // With x1 = 2 the tower overflows inside; 1^inf = 1 must not hide that.
  z.wartosci[0] = 2.0;
  QVERIFY(std::isnan(p.WartoscWyrazenia()));
  QVERIFY(p.OstatniBlad().kod == KodBledu::PrzepelnieniePotegowania);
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
  // The loop stops at 5000001 characters, which is 1666667 pieces of "x1+"; the last "x1" brings
  // 5000003. Integer division by 3 gives 1666667, and adding 1 counts the final term. Sums of ones
  // this small are exact in a double.
  QCOMPARE(p.WartoscWyrazenia(), static_cast<double>(tekst.size() / 3 + 1));

  // A megabyte text with an error at its very end.
  tekst += '*';
  QVERIFY(z.Parsuj(p, tekst) != 0);
  QVERIFY(p.OstatniBlad().kod == KodBledu::NieoczekiwanyKoniec);
  // The error points at the operator left without its right operand, the last character, not past
  // the end of the text.
  QCOMPARE(p.OstatniBlad().pozycja, tekst.size() - 1);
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
    // Here d is -0.5*i and its square 0.25*i*i. Such multiples of a quarter are exact in a double,
    // so rounding cannot blur the comparison; the total is 82087.5.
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
  // A variable exponent cannot be recognised as 2 while compiling, so q takes the general path.
  // Both evaluators share z and see the same x1.
  QCOMPARE(z.Parsuj(q, "x1^x2"), 0);
  z.wartosci[1] = 2.0;
  // The values include ones inexact in binary, a square near 1e-300 that is still a normal double,
  // and a negative base, which pow accepts because the exponent is a whole number.
  for (double x : {0.1, 1.0 / 3, 1e-150, 12345.678, -7.25}) {
    z.wartosci[0] = x;
    QCOMPARE(p.WartoscWyrazenia(), x * x);
    QCOMPARE(q.WartoscWyrazenia(), x * x);
  }
}

// This main creates a QCoreApplication, so the tests need no display. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestObliczanieWyrazenia)
#include "tst_obliczaniewyrazenia.moc"
