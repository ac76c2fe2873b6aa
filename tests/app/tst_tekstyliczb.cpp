// SPDX-License-Identifier: GPL-3.0-or-later
// TekstZLiczby and LiczbaZTekstu: the two tables of shown and read numbers,
// rounding of exact halves, range limits, and independence of the process
// locale.
#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "app/PrzypadkiLiczb.h"
#include "app/TekstyLiczb.h"

// Checks the conversions between double and text in both directions, with the rows taken from the
// shared tables of PrzypadkiLiczb.h. The slots of both tables fetch a row and hand it to one
// helper, which does the comparing. Each table runs twice, once in the "C" locale and once after a
// switch to a Polish one, and must give identical results. The switch lasts for one row, because
// cleanup puts "C" back. The metatype declaration lets std::string be a column type in QTest data
// tables.
Q_DECLARE_METATYPE(std::string)

namespace {

// Bit-identical comparison, so that -0.0 and 0.0 differ.
bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Hexadecimal notation shows the double exactly, so values that differ only in the last bit, or in
// the sign of zero, print differently in a failure message.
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
#ifdef _WIN32
    // The Windows C library names its locales otherwise.
    const bool jest = std::setlocale(LC_ALL, "Polish_Poland.1250") != nullptr ||
                      std::setlocale(LC_ALL, "pl-PL") != nullptr;
#else
    const bool jest = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
#endif
    // Under CI a missing locale is a failure, so the comma tests cannot silently drop out;
    // elsewhere it is only a skip. The false result tells the calling slot to return before it
    // checks anything.
    if (!jest) {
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

  // When poprawna is false, wynik is ignored and only the exception type counts.
  void SprawdzOdczyt(const std::string& tekst, bool poprawna, double wynik) {
    if (!poprawna) {
      QVERIFY_THROWS_EXCEPTION(BladKonwersjiLiczby, LiczbaZTekstu(tekst));
      return;
    }
    double odczytana = 0;
    try {
      odczytana = LiczbaZTekstu(tekst);
    } catch (const BladKonwersjiLiczby&) {
      // Returns from the helper, so the initial 0 is never compared as if it had been read.
      QFAIL("odrzucona");
    }
    // QCOMPARE on doubles tolerates a small relative difference, which would hide an error in the
    // last digit.
    QVERIFY2(TeSameBity(odczytana, wynik), Opis(odczytana) + " != " + Opis(wynik));
  }

 private Q_SLOTS:
  // QTest calls this after each data row, also a failed or skipped one, so the comma locale cannot
  // leak into the next.
  void cleanup() { std::setlocale(LC_ALL, "C"); }

  void tekstZLiczby_data() {
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<std::string>("tekst");
    for (const przypadki::TekstLiczby& p : przypadki::TekstyLiczb())
      QTest::newRow(p.nazwa.c_str()) << p.wartosc << p.tekst;
  }
  void tekstZLiczby() {
    QFETCH(double, wartosc);
    QFETCH(std::string, tekst);
    SprawdzTekst(wartosc, tekst);
  }

  // Fewer significant digits: the last one rounded (a carry through nines
  // included), the exponent once the digits before the point would be more.
  void tekstZLiczbyZCyframi_data() {
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<int>("cyfry");
    QTest::addColumn<std::string>("tekst");
    QTest::newRow("grid minimum") << 6.00908370141991E-5 << 6 << std::string("6.00908E-5");
    QTest::newRow("rounded up") << 1694.573125 << 6 << std::string("1694.57");
    QTest::newRow("carry") << 9.99996 << 5 << std::string("10");
    QTest::newRow("negative") << -0.123456789 << 5 << std::string("-0.12346");
    QTest::newRow("exponent past the digits") << 123456.0 << 5 << std::string("1.2346E5");
    QTest::newRow("as many digits") << 12345.0 << 5 << std::string("12345");
    QTest::newRow("fifteen") << 0.1 << 15 << std::string("0.1");
    QTest::newRow("zero") << 0.0 << 5 << std::string("0");
    QTest::newRow("nan") << std::nan("") << 5 << std::string("NAN");
  }
  void tekstZLiczbyZCyframi() {
    QFETCH(double, wartosc);
    QFETCH(int, cyfry);
    QFETCH(std::string, tekst);
    QCOMPARE(TekstZLiczby(wartosc, cyfry), tekst);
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
    for (const przypadki::OdczytLiczby& p : przypadki::OdczytyLiczb())
      QTest::newRow(p.nazwa.c_str()) << p.tekst << p.poprawna << p.wynik;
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
    // Rounded to 15 digits this would be 1.79769313486232E308, already above the range of double
    // and unreadable as a finite number.
    QTest::newRow("max") << std::numeric_limits<double>::max();
    QTest::newRow("-max") << -std::numeric_limits<double>::max();
    QTest::newRow("min subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("pi*1e200") << 3.141592653589793e200;
  }
  void pokazanaLiczbaCzytanaPonownie() {
    QFETCH(double, wartosc);
    const std::string tekst = TekstZLiczby(wartosc);
    // Texts are compared, not numbers, since a shown text may hold fewer digits than the double.
    QCOMPARE(TekstZLiczby(LiczbaZTekstu(tekst)), tekst);
  }

  // Megabytes of digits are read in one pass.
  void bardzoDlugieTeksty_data() {
    QTest::addColumn<std::string>("tekst");
    QTest::addColumn<double>("wynik");
    const std::size_t mega = 8u << 20;
    // The 1 stands at decimal place mega + 1, and the exponent mega + 1 moves it back to the
    // units, giving exactly 1.
    QTest::newRow("zeros then 1") << "0." + std::string(mega, '0') + "1e" + std::to_string(mega + 1)
                                  << 1.0;
    QTest::newRow("leading zeros") << std::string(mega, '0') + "2.5" << 2.5;
    // The number has mega digits after the leading 1, so the exponent -mega leaves 1.333...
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

// No application object is created; on Unix QCoreApplication would set the locale from the
// environment, while here the process starts in "C".
QTEST_APPLESS_MAIN(TestTekstyLiczb)
#include "tst_tekstyliczb.moc"
