// SPDX-License-Identifier: GPL-3.0-or-later
// LiczbaZTekstu against an independent model over generated texts: a state
// machine for the accepted form and the C library's strtod (in the "C"
// locale) for the value. Both must make the same accept/reject decision and,
// where they accept, give the same double bit for bit.
#include <locale.h>

#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "app/TekstyLiczb.h"

namespace {

// The accepted form as a state machine:
// 0 leading blanks, 1 sign, 2 integer digits, 3 point after digits,
// 4 point without digits, 5 fraction digits, 6 exponent letter,
// 7 exponent sign, 8 exponent digits, 9 trailing blanks.
bool ModelAkceptuje(const std::string& t) {
  int stan = 0;
  for (unsigned char z : t) {
    const bool cyfra = z >= '0' && z <= '9';
    const bool znak = z == '+' || z == '-';
    const bool litera = z == 'e' || z == 'E';
    int nastepny = -1;
    switch (stan) {
      case 0:
        nastepny = z == ' ' ? 0 : znak ? 1 : cyfra ? 2 : z == '.' ? 4 : -1;
        break;
      case 1:
        nastepny = cyfra ? 2 : z == '.' ? 4 : -1;
        break;
      case 2:
        nastepny = cyfra ? 2 : z == '.' ? 3 : litera ? 6 : z == ' ' ? 9 : -1;
        break;
      case 3:
      case 4:
      case 5:
        nastepny = cyfra ? 5 : litera ? 6 : z == ' ' ? 9 : -1;
        break;
      case 6:
        nastepny = znak ? 7 : cyfra ? 8 : z == ' ' ? 9 : -1;
        break;
      case 7:
      case 8:
        nastepny = cyfra ? 8 : z == ' ' ? 9 : -1;
        break;
      case 9:
        nastepny = z == ' ' ? 9 : -1;
        break;
    }
    if (nastepny < 0) return false;
    stan = nastepny;
  }
  return stan >= 2;
}

locale_t LokalizacjaC() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// The value of an accepted text by strtod: the blanks trimmed, a missing
// mantissa digit and a missing exponent supplied. Empty when out of range.
std::optional<double> ModelWartosc(const std::string& t) {
  std::string s = t.substr(t.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  const std::size_t e = s.find_first_of("eE");
  std::string mantysa = s.substr(0, e);
  std::string wykladnik = e == std::string::npos ? "" : s.substr(e + 1);
  if (mantysa.find_first_of("0123456789") == std::string::npos) mantysa += "0";
  if (wykladnik.find_first_of("0123456789") == std::string::npos) wykladnik.clear();
  const std::string dlaStrtod = wykladnik.empty() ? mantysa : mantysa + "e" + wykladnik;

  errno = 0;
  char* koniec = nullptr;
  const double v = strtod_l(dlaStrtod.c_str(), &koniec, LokalizacjaC());
  if (*koniec != '\0') qFatal("strtod nie przeczytał całego tekstu: %s", dlaStrtod.c_str());
  if (errno == ERANGE && std::isinf(v)) {
    // Above the range; up to the largest double as it is shown,
    // 1.79769313486232e308, the text reads as the largest double. Compared as
    // 0.digits × 10^w with the digits of that bound.
    std::string cyfry;
    long long w = 0;
    bool poKropce = false;
    for (char z : mantysa) {
      if (z == '.') poKropce = true;
      if (z < '0' || z > '9') continue;
      if (cyfry.empty() && z == '0') {
        if (poKropce) --w;
        continue;
      }
      cyfry.push_back(z);
      if (!poKropce) ++w;
    }
    cyfry.erase(cyfry.find_last_not_of('0') + 1);
    // strtoll saturates; any exponent this large is far out of range anyway.
    const long long x = wykladnik.empty() ? 0 : std::strtoll(wykladnik.c_str(), nullptr, 10);
    w += std::clamp(x, -1000000000LL, 1000000000LL);
    if (w == 309 && cyfry <= std::string("179769313486232"))
      return std::copysign(std::numeric_limits<double>::max(), v);
    return std::nullopt;
  }
  return v;
}

std::string Cyfry(std::mt19937_64& los, std::size_t ile) {
  std::string s;
  // Now and then mostly zeros, which give exact and halfway values.
  const bool zera = los() % 4 == 0;
  for (std::size_t i = 0; i < ile; ++i)
    s.push_back(zera && los() % 8 != 0 ? '0' : static_cast<char>('0' + los() % 10));
  return s;
}

std::size_t Dlugosc(std::mt19937_64& los) {
  switch (los() % 10) {
    case 0:
      return 0;
    case 1:
      return 300 + los() % 600;  // beyond the 767 significant digits of a double
    case 2:
      return 15 + los() % 10;
    default:
      return los() % 8;
  }
}

// A text of the accepted form, with random parts.
std::string ZGramatyki(std::mt19937_64& los) {
  std::string t(los() % 3, ' ');
  const int znakLiczby = static_cast<int>(los() % 3);
  if (znakLiczby) t.push_back(znakLiczby == 1 ? '+' : '-');
  t += Cyfry(los, Dlugosc(los));
  if (los() % 2) {
    t.push_back('.');
    t += Cyfry(los, Dlugosc(los));
  }
  if (los() % 2) {
    t.push_back(los() % 2 ? 'e' : 'E');
    const int znak = static_cast<int>(los() % 3);
    if (znak) t.push_back(znak == 1 ? '+' : '-');
    switch (los() % 4) {
      case 0:
        break;
      case 1:
        t += std::to_string(290 + los() % 50);  // near the limits of the range
        break;
      case 2:
        t += Cyfry(los, 1 + los() % 25);
        break;
      default:
        t += std::to_string(los() % 30);
    }
  }
  t += std::string(los() % 3, ' ');
  return t;
}

// A grammatical text with a few characters inserted, replaced or removed.
std::string ZMutacjami(std::mt19937_64& los) {
  static const char alfabet[] = " +-0123456789.eE,xXabczINFNAnd\t\n";
  std::string t = ZGramatyki(los);
  const int ile = 1 + static_cast<int>(los() % 3);
  for (int i = 0; i < ile; ++i) {
    const char z = alfabet[los() % (sizeof alfabet - 1)];
    const std::size_t gdzie = t.empty() ? 0 : los() % (t.size() + 1);
    switch (los() % 3) {
      case 0:
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(gdzie), z);
        break;
      case 1:
        if (gdzie < t.size()) t[gdzie] = z;
        break;
      default:
        if (gdzie < t.size()) t.erase(gdzie, 1);
    }
  }
  return t;
}

// Random characters of the alphabet, short.
std::string Losowy(std::mt19937_64& los) {
  static const char alfabet[] = " +-0123456789.eE,x";
  std::string t;
  for (std::size_t i = 0, n = los() % 12; i < n; ++i) t.push_back(alfabet[los() % 18]);
  return t;
}

// Exact midpoints between neighbouring doubles (ties to be rounded to even),
// and texts just above and below them.
std::string Polowka(std::mt19937_64& los) {
  double a;
  do {
    const std::uint64_t bity = los();
    std::memcpy(&a, &bity, sizeof a);
  } while (!std::isfinite(a) || std::fabs(a) == std::numeric_limits<double>::max());
  const long double srodek = (static_cast<long double>(a) + std::nextafter(a, 2 * a)) / 2;
  char bufor[1200];
  // printf of a long double is exact with enough digits; the C locale keeps
  // the point.
  locale_t poprzednia = uselocale(LokalizacjaC());
  std::snprintf(bufor, sizeof bufor, "%.800Le", srodek);
  uselocale(poprzednia);
  std::string t = bufor;
  const std::size_t e = t.find('e');
  std::string mantysa = t.substr(0, e);
  mantysa.erase(mantysa.find_last_not_of('0') + 1);
  switch (los() % 3) {
    case 0:
      break;
    case 1:
      mantysa += std::string(los() % 100, '0') + "1";
      break;
    default:
      // Just below: decrement the last digit and append nines.
      if (mantysa.back() > '0' && mantysa.back() <= '9') {
        --mantysa.back();
        mantysa += std::string(1 + los() % 100, '9');
      }
  }
  return mantysa + t.substr(e);
}

// Near the largest double and the smallest subnormal.
std::string Granica(std::mt19937_64& los) {
  static const char* poczatki[] = {"1.7976931348623", "-1.7976931348623",  "2.47032822920623",
                                   "4.9406564584124", "2.225073858507201", "179769313486232"};
  const std::size_t i = los() % 6;
  static const char* wykladniki[] = {"e308", "e308", "e-324", "e-324", "e-308", "e294"};
  return poczatki[i] + Cyfry(los, los() % 30) + wykladniki[i];
}

QByteArray Pokaz(const std::string& t) {
  QByteArray b = QByteArray::fromStdString(t.size() > 120 ? t.substr(0, 120) + "..." : t);
  return "\"" + b + "\"";
}

QByteArray Bity(double v) {
  char bufor[64];
  locale_t poprzednia = uselocale(LokalizacjaC());
  std::snprintf(bufor, sizeof bufor, "%a", v);
  uselocale(poprzednia);
  return bufor;
}

}  // namespace

class TestLiczbyRoznicowy : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The conversion must not depend on the process locale: run under one with
  // a decimal comma when there is one (tst_tekstyliczb insists on it).
  void initTestCase() { std::setlocale(LC_ALL, "pl_PL.UTF-8"); }

  void zgodnoscZModelem_data() {
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<int>("ile");
    QTest::newRow("z gramatyki") << 0 << 150000;
    QTest::newRow("z mutacjami") << 1 << 100000;
    QTest::newRow("losowe znaki") << 2 << 100000;
    QTest::newRow("połówki między liczbami") << 3 << 20000;
    QTest::newRow("granice zakresu") << 4 << 20000;
  }
  void zgodnoscZModelem() {
    QFETCH(int, rodzaj);
    QFETCH(int, ile);
    std::mt19937_64 los(20240601 + static_cast<unsigned>(rodzaj));
    int przyjete = 0, niezgodne = 0;
    for (int i = 0; i < ile; ++i) {
      std::string t;
      switch (rodzaj) {
        case 0:
          t = ZGramatyki(los);
          break;
        case 1:
          t = ZMutacjami(los);
          break;
        case 2:
          t = Losowy(los);
          break;
        case 3:
          t = Polowka(los);
          break;
        default:
          t = Granica(los);
      }
      std::optional<double> oczekiwana;
      if (ModelAkceptuje(t)) oczekiwana = ModelWartosc(t);
      std::optional<double> otrzymana;
      try {
        otrzymana = LiczbaZTekstu(t);
      } catch (const BladKonwersjiLiczby&) {
      }
      const bool zgodne =
          oczekiwana.has_value() == otrzymana.has_value() &&
          (!oczekiwana || std::memcmp(&*oczekiwana, &*otrzymana, sizeof(double)) == 0);
      if (!zgodne && ++niezgodne <= 10) {
        qWarning("%s: model %s, LiczbaZTekstu %s", Pokaz(t).constData(),
                 oczekiwana ? Bity(*oczekiwana).constData() : "odrzuca",
                 otrzymana ? Bity(*otrzymana).constData() : "odrzuca");
      }
      if (otrzymana) ++przyjete;
    }
    qInfo("%d tekstów, przyjętych %d, niezgodnych %d", ile, przyjete, niezgodne);
    QCOMPARE(niezgodne, 0);
    // The generators must exercise both outcomes.
    QVERIFY(przyjete > ile / 20);
    QVERIFY(przyjete < ile || rodzaj >= 3);
  }
};

QTEST_APPLESS_MAIN(TestLiczbyRoznicowy)
#include "tst_liczby_roznicowy.moc"
