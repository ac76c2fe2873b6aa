// TekstZLiczby and LiczbaZTekstu: the two tables of shown and read numbers,
// rounding of exact halves, range limits, and independence of the process
// locale.
#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "app/TekstyLiczb.h"

Q_DECLARE_METATYPE(std::string)

namespace {

// Bit-identical comparison, so that -0.0 and 0.0 differ.
bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

QByteArray Opis(double v) {
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%a", v);
  return bufor;
}

}  // namespace

class TestTekstyLiczb : public QObject {
  Q_OBJECT

 private:
  // Switches to a locale whose decimal separator is a comma for the rest of
  // the test function. Fails under CI when the locale is missing.
  bool UstawPolskaLokalizacje() {
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) {
      if (qEnvironmentVariableIsSet("CI")) {
        QTest::qFail("brak lokalizacji pl_PL.UTF-8 (scripts/lokalizacja.sh)", __FILE__, __LINE__);
      } else {
        QTest::qSkip("brak lokalizacji pl_PL.UTF-8 (scripts/lokalizacja.sh)", __FILE__, __LINE__);
      }
      return false;
    }
    // Make sure the locale really is one with a comma.
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
      QTest::qFail("pl_PL.UTF-8 nie ma przecinka dziesiętnego", __FILE__, __LINE__);
      return false;
    }
    return true;
  }

  void SprawdzTekst(double wartosc, const std::string& tekst) {
    QCOMPARE(TekstZLiczby(wartosc), tekst);
  }

  void SprawdzOdczyt(const std::string& tekst, bool poprawna, double wynik) {
    if (!poprawna) {
      QVERIFY_THROWS_EXCEPTION(BladKonwersjiLiczby, LiczbaZTekstu(tekst));
      return;
    }
    double odczytana = 0;
    try {
      odczytana = LiczbaZTekstu(tekst);
    } catch (const BladKonwersjiLiczby&) {
      QFAIL("odrzucona");
    }
    QVERIFY2(TeSameBity(odczytana, wynik), Opis(odczytana) + " != " + Opis(wynik));
  }

 private Q_SLOTS:
  void cleanup() { std::setlocale(LC_ALL, "C"); }

  void tekstZLiczby_data() {
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<std::string>("tekst");
    const double inf = std::numeric_limits<double>::infinity();
    // The table of shown numbers.
    QTest::newRow("0") << 0.0 << std::string("0");
    QTest::newRow("-0.5") << -0.5 << std::string("-0.5");
    QTest::newRow("12.5") << 12.5 << std::string("12.5");
    QTest::newRow("1500") << 1500.0 << std::string("1500");
    QTest::newRow("0.0001") << 0.0001 << std::string("0.0001");
    QTest::newRow("0.00001") << 0.00001 << std::string("1E-5");
    QTest::newRow("1E-11") << 1E-11 << std::string("1E-11");
    QTest::newRow("-2.5E-7") << -2.5E-7 << std::string("-2.5E-7");
    QTest::newRow("1/3") << 1.0 / 3 << std::string("0.333333333333333");
    QTest::newRow("2/3") << 2.0 / 3 << std::string("0.666666666666667");
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << std::string("0.3");
    QTest::newRow("123456789012345") << 123456789012345.0 << std::string("123456789012345");
    QTest::newRow("1E15") << 1E15 << std::string("1E15");
    QTest::newRow("1234567890123456") << 1234567890123456.0 << std::string("1.23456789012346E15");
    // Zeros, non-numbers and infinities.
    QTest::newRow("-0") << -0.0 << std::string("0");
    QTest::newRow("NaN") << std::nan("") << std::string("NAN");
    QTest::newRow("-NaN") << -std::nan("") << std::string("NAN");
    QTest::newRow("INF") << inf << std::string("INF");
    QTest::newRow("-INF") << -inf << std::string("-INF");
    // Limits of the fixed form: E = -3 and E = 15.
    QTest::newRow("0.000123") << 0.000123 << std::string("0.000123");
    QTest::newRow("0.0000999") << 0.0000999 << std::string("9.99E-5");
    QTest::newRow("999999999999999") << 999999999999999.0 << std::string("999999999999999");
    QTest::newRow("-1E16") << -1E16 << std::string("-1E16");
    QTest::newRow("1") << 1.0 << std::string("1");
    QTest::newRow("100") << 100.0 << std::string("100");
    QTest::newRow("123.456") << 123.456 << std::string("123.456");
    // Rounding carries into a new leading digit and moves the form.
    QTest::newRow("999999999999999.5") << 999999999999999.5 << std::string("1E15");
    QTest::newRow("0.99999999999999999") << 0.9999999999999999 << std::string("1");
    QTest::newRow("9.9999999999999995E-5") << 0.000099999999999999995 << std::string("0.0001");
    // Exact binary halves at the 16th digit round away from zero (rounding
    // to even would give ...344 and ...4).
    QTest::newRow("123456789012344.5") << 123456789012344.5 << std::string("123456789012345");
    QTest::newRow("-123456789012344.5") << -123456789012344.5 << std::string("-123456789012345");
    QTest::newRow("1234567890123445") << 1234567890123445.0 << std::string("1.23456789012345E15");
    QTest::newRow("1234567890123455") << 1234567890123455.0 << std::string("1.23456789012346E15");
    // Not a half in binary: the double lies below 0.1234567890123455.
    QTest::newRow("0.1234567890123455") << 0.1234567890123455 << std::string("0.123456789012345");
    // Just below a half, digits 17 on would round up to a half at 16 digits.
    QTest::newRow("0.30000000000000004") << 0.30000000000000004 << std::string("0.3");
    // Extremes.
    QTest::newRow("max") << std::numeric_limits<double>::max()
                         << std::string("1.79769313486232E308");
    QTest::newRow("min normal") << std::numeric_limits<double>::min()
                                << std::string("2.2250738585072E-308");
    QTest::newRow("min subnormal")
        << std::numeric_limits<double>::denorm_min() << std::string("4.94065645841247E-324");
    QTest::newRow("-1E-300") << -1E-300 << std::string("-1E-300");
    QTest::newRow("1E100") << 1E100 << std::string("1E100");
  }
  void tekstZLiczby() {
    QFETCH(double, wartosc);
    QFETCH(std::string, tekst);
    SprawdzTekst(wartosc, tekst);
  }

  void tekstZLiczbyPrzecinekWLokalizacji_data() { tekstZLiczby_data(); }
  void tekstZLiczbyPrzecinekWLokalizacji() {
    if (!UstawPolskaLokalizacje()) return;
    QFETCH(double, wartosc);
    QFETCH(std::string, tekst);
    SprawdzTekst(wartosc, tekst);
  }

  void liczbaZTekstu_data() {
    QTest::addColumn<std::string>("tekst");
    QTest::addColumn<bool>("poprawna");
    QTest::addColumn<double>("wynik");
    const double max = std::numeric_limits<double>::max();
    // The table of read texts.
    QTest::newRow(" 1.5 ") << std::string(" 1.5 ") << true << 1.5;
    QTest::newRow("+2") << std::string("+2") << true << 2.0;
    QTest::newRow("-.5") << std::string("-.5") << true << -0.5;
    QTest::newRow("5.") << std::string("5.") << true << 5.0;
    QTest::newRow("1e-3") << std::string("1e-3") << true << 0.001;
    QTest::newRow("2E+3") << std::string("2E+3") << true << 2000.0;
    QTest::newRow("1E") << std::string("1E") << true << 1.0;
    QTest::newRow("empty") << std::string() << false << 0.0;
    QTest::newRow("blanks") << std::string("   ") << false << 0.0;
    QTest::newRow("+") << std::string("+") << false << 0.0;
    QTest::newRow("-") << std::string("-") << false << 0.0;
    QTest::newRow("1,5") << std::string("1,5") << false << 0.0;
    QTest::newRow("1 000") << std::string("1 000") << false << 0.0;
    QTest::newRow("0x10") << std::string("0x10") << false << 0.0;
    QTest::newRow("abc") << std::string("abc") << false << 0.0;
    // The initial method parameters.
    QTest::newRow("0.0001") << std::string("0.0001") << true << 1E-4;
    QTest::newRow("0.5") << std::string("0.5") << true << 0.5;
    QTest::newRow("0.00000000001") << std::string("0.00000000001") << true << 1E-11;
    // Signs, zeros, exponents.
    QTest::newRow("-0") << std::string("-0") << true << -0.0;
    QTest::newRow("-0.0e5") << std::string("-0.0e5") << true << -0.0;
    QTest::newRow("0") << std::string("0") << true << 0.0;
    QTest::newRow("1e+") << std::string("1e+") << true << 1.0;
    QTest::newRow("1e-") << std::string("1e-") << true << 1.0;
    QTest::newRow(".5E1") << std::string(".5E1") << true << 5.0;
    QTest::newRow("007") << std::string("007") << true << 7.0;
    QTest::newRow("  -12.75e-1  ") << std::string("  -12.75e-1  ") << true << -1.275;
    QTest::newRow("0.1") << std::string("0.1") << true << 0.1;
    QTest::newRow("1e0000000000000000000000002")
        << std::string("1e0000000000000000000000002") << true << 100.0;
    // A lone point has neither digits nor a sign problem: it reads as 0.
    QTest::newRow(".") << std::string(".") << true << 0.0;
    QTest::newRow("-.e7") << std::string("-.e7") << true << -0.0;
    // Rejected forms.
    QTest::newRow("e5") << std::string("e5") << false << 0.0;
    QTest::newRow("-e5") << std::string("-e5") << false << 0.0;
    QTest::newRow("+-1") << std::string("+-1") << false << 0.0;
    QTest::newRow("1..2") << std::string("1..2") << false << 0.0;
    QTest::newRow("1e5e") << std::string("1e5e") << false << 0.0;
    QTest::newRow("1e2.5") << std::string("1e2.5") << false << 0.0;
    QTest::newRow("1 e5") << std::string("1 e5") << false << 0.0;
    QTest::newRow("- 1") << std::string("- 1") << false << 0.0;
    QTest::newRow("tab") << std::string("\t1") << false << 0.0;
    QTest::newRow("newline") << std::string("1\n") << false << 0.0;
    QTest::newRow("NUL") << std::string("1\0", 2) << false << 0.0;
    QTest::newRow("NUL inside") << std::string(
                                       "1\0"
                                       "5",
                                       3)
                                << false << 0.0;
    QTest::newRow("non-ASCII") << std::string("1\xC2\xA0") << false << 0.0;
    QTest::newRow("INF") << std::string("INF") << false << 0.0;
    QTest::newRow("nan") << std::string("nan") << false << 0.0;
    QTest::newRow("1d5") << std::string("1d5") << false << 0.0;
    QTest::newRow("1f") << std::string("1f") << false << 0.0;
    QTest::newRow("0x1p3") << std::string("0x1p3") << false << 0.0;
    QTest::newRow("2,5") << std::string("2,5") << false << 0.0;
    QTest::newRow("2.5") << std::string("2.5") << true << 2.5;
    // Range: beyond the largest double is refused; the largest double as it
    // is shown still reads back; a tiny number reads as a subnormal or zero.
    QTest::newRow("1e400") << std::string("1e400") << false << 0.0;
    QTest::newRow("-1e400") << std::string("-1e400") << false << 0.0;
    QTest::newRow("1e309") << std::string("1e309") << false << 0.0;
    QTest::newRow("1e99999999999999999999")
        << std::string("1e99999999999999999999") << false << 0.0;
    QTest::newRow("1.7976931348623157e308") << std::string("1.7976931348623157e308") << true << max;
    QTest::newRow("1.79769313486232E308") << std::string("1.79769313486232E308") << true << max;
    QTest::newRow("-1.79769313486232E308") << std::string("-1.79769313486232E308") << true << -max;
    QTest::newRow("179769313486232e294") << std::string("179769313486232e294") << true << max;
    QTest::newRow("1.797693134862320000001E308")
        << std::string("1.797693134862320000001E308") << false << 0.0;
    QTest::newRow("1.79769313486233E308") << std::string("1.79769313486233E308") << false << 0.0;
    QTest::newRow("1e-400") << std::string("1e-400") << true << 0.0;
    QTest::newRow("-1e-400") << std::string("-1e-400") << true << -0.0;
    QTest::newRow("1e-99999999999999999999")
        << std::string("1e-99999999999999999999") << true << 0.0;
    QTest::newRow("4.94065645841247E-324") << std::string("4.94065645841247E-324") << true
                                           << std::numeric_limits<double>::denorm_min();
    QTest::newRow("2.4703282292062328e-324") << std::string("2.4703282292062328e-324") << true
                                             << std::numeric_limits<double>::denorm_min();
    QTest::newRow("2.4703282292062327e-324")
        << std::string("2.4703282292062327e-324") << true << 0.0;
    QTest::newRow("1e-320") << std::string("1e-320") << true << 1e-320;
    // Exponent and point position offset each other.
    QTest::newRow("0.0000001e7") << std::string("0.0000001e7") << true << 1.0;
    QTest::newRow("1000e-3") << std::string("1000e-3") << true << 1.0;
    QTest::newRow("0.000e99999") << std::string("0.000e99999") << true << 0.0;
    // Halfway between two doubles: 2^53 + 1 rounds to even; a tail beyond
    // the digits kept still decides the rounding.
    QTest::newRow("9007199254740993")
        << std::string("9007199254740993") << true << 9007199254740992.0;
    QTest::newRow("9007199254740993 + tail")
        << "9007199254740993." + std::string(2000, '0') + "1" << true << 9007199254740994.0;
    QTest::newRow("9007199254740993 + zeros")
        << "9007199254740993." + std::string(2000, '0') << true << 9007199254740992.0;
  }
  void liczbaZTekstu() {
    QFETCH(std::string, tekst);
    QFETCH(bool, poprawna);
    QFETCH(double, wynik);
    SprawdzOdczyt(tekst, poprawna, wynik);
  }

  void liczbaZTekstuPrzecinekWLokalizacji_data() { liczbaZTekstu_data(); }
  void liczbaZTekstuPrzecinekWLokalizacji() {
    if (!UstawPolskaLokalizacje()) return;
    QFETCH(std::string, tekst);
    QFETCH(bool, poprawna);
    QFETCH(double, wynik);
    SprawdzOdczyt(tekst, poprawna, wynik);
  }

  // What the windows show is read back as the same text.
  void pokazanaLiczbaCzytanaPonownie_data() {
    QTest::addColumn<double>("wartosc");
    QTest::newRow("1/3") << 1.0 / 3;
    QTest::newRow("-2.5E-7") << -2.5E-7;
    QTest::newRow("max") << std::numeric_limits<double>::max();
    QTest::newRow("-max") << -std::numeric_limits<double>::max();
    QTest::newRow("min subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("pi*1e200") << 3.141592653589793e200;
  }
  void pokazanaLiczbaCzytanaPonownie() {
    QFETCH(double, wartosc);
    const std::string tekst = TekstZLiczby(wartosc);
    QCOMPARE(TekstZLiczby(LiczbaZTekstu(tekst)), tekst);
  }

  // Megabytes of digits are read in one pass.
  void bardzoDlugieTeksty_data() {
    QTest::addColumn<std::string>("tekst");
    QTest::addColumn<double>("wynik");
    const std::size_t mega = 8u << 20;
    QTest::newRow("zeros then 1") << "0." + std::string(mega, '0') + "1e" + std::to_string(mega + 1)
                                  << 1.0;
    QTest::newRow("leading zeros") << std::string(mega, '0') + "2.5" << 2.5;
    QTest::newRow("many digits") << "1" + std::string(mega, '3') + "e-" + std::to_string(mega)
                                 << 1.3333333333333333;
    QTest::newRow("blanks") << std::string(mega, ' ') + "7" + std::string(mega, ' ') << 7.0;
  }
  void bardzoDlugieTeksty() {
    QFETCH(std::string, tekst);
    QFETCH(double, wynik);
    QCOMPARE(LiczbaZTekstu(tekst), wynik);
  }
};

QTEST_APPLESS_MAIN(TestTekstyLiczb)
#include "tst_tekstyliczb.moc"
