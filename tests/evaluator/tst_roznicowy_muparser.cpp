// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator against muParser 2.3.3 on generated expressions in the
// grammar both share (+ - * / ^, unary minus, parentheses, sin cos tan exp
// sqrt abs, log as the natural logarithm), at random points: wherever both
// give a finite value, the values agree within a few units in the last place.
// The texts are the same whichever compiler built the test.

#include <muParser.h>

#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "evaluator/ObliczanieWyrazenia.h"

namespace {

// Distance in units in the last place between two finite doubles.
std::uint64_t Ulp(double a, double b) {
  auto klucz = [](double x) {
    std::int64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
  };
  const std::int64_t ka = klucz(a), kb = klucz(b);
  return ka > kb ? std::uint64_t(ka) - std::uint64_t(kb) : std::uint64_t(kb) - std::uint64_t(ka);
}

// One generated expression as the evaluator reads it and as muParser gets
// it: the same but for squares, which muParser computes with an error of an
// ulp (x^2 is not x*x there) that a later ill-conditioned step can blow up
// far beyond any tolerance, while the evaluator squares exactly. muParser
// gets x*x instead.
struct Tekst {
  std::string nasz, mu;
  Tekst& operator+=(const Tekst& t) {
    nasz += t.nasz;
    mu += t.mu;
    return *this;
  }
  Tekst& operator+=(const std::string& t) {
    nasz += t;
    mu += t;
    return *this;
  }
};

// Each random number is drawn in a statement of its own, so the texts do
// not depend on the order in which a compiler evaluates operands.
class Generator {
 public:
  explicit Generator(std::uint32_t ziarno) : los(ziarno) {}

  Tekst Wyrazenie(int glebokosc) {
    Tekst s = Skladnik(glebokosc);
    const int ile = Los(0, glebokosc > 0 ? 2 : 0);
    for (int i = 0; i < ile; ++i) {
      s += std::string(Los(0, 1) ? "+" : "-");
      s += Skladnik(glebokosc - 1);
    }
    return s;
  }

 private:
  Tekst Skladnik(int glebokosc) {
    Tekst s = Jednoargumentowy(glebokosc);
    const int ile = Los(0, glebokosc > 0 ? 2 : 0);
    for (int i = 0; i < ile; ++i) {
      s += std::string(Los(0, 1) ? "*" : "/");
      s += Jednoargumentowy(glebokosc - 1);
    }
    return s;
  }
  // Unary minus applies to a whole power: -a^b is -(a^b) in both.
  Tekst Jednoargumentowy(int glebokosc) {
    if (Los(0, 5) == 0) {
      Tekst s{"-", "-"};
      s += Potega(glebokosc);
      return s;
    }
    return Potega(glebokosc);
  }
  Tekst Potega(int glebokosc) {
    Tekst s = Podstawa(glebokosc);
    if (Los(0, 4) == 0) {
      // Small exponents keep most values finite; a negative one is written
      // as a unary minus in the exponent.
      static const char* const wykladniki[] = {"2", "3", "0.5", "-1", "1.5", "x1", "(x2/2)"};
      const std::string w = wykladniki[Los(0, 6)];
      if (w == "2") {
        s.mu = "((" + s.mu + ")*(" + s.mu + "))";
        s.nasz += "^2";
      } else {
        s += "^" + w;
      }
    }
    return s;
  }
  Tekst Podstawa(int glebokosc) {
    const int rodzaj = Los(0, glebokosc > 0 ? 9 : 3);
    switch (rodzaj) {
      case 0: {
        const std::string l = Liczba();
        return {l, l};
      }
      case 1:
      case 2:
      case 3: {
        const std::string x = "x" + std::to_string(Los(1, 3));
        return {x, x};
      }
      case 4:
      case 5: {
        Tekst s{"(", "("};
        s += Wyrazenie(glebokosc - 1);
        s += std::string(")");
        return s;
      }
      default: {
        static const char* const funkcje[] = {"sin", "cos", "tan", "exp", "sqrt", "abs", "log"};
        const std::string f = funkcje[Los(0, 6)];
        Tekst s{f + "(", f + "("};
        s += Wyrazenie(glebokosc - 1);
        s += std::string(")");
        return s;
      }
    }
  }
  std::string Liczba() {
    static const char* const liczby[] = {"0",    "1",     "2",       "3", "0.5",  "10", "0.1",
                                         "1e-3", "2.5E2", "123.456", "7", "1e10", ".25"};
    return liczby[Los(0, 12)];
  }
  int Los(int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); }
  std::mt19937 los;
};

}  // namespace

class TestRoznicowyMuParser : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void generatedExpressions() {
    double x[3] = {0, 0, 0};
    const char* nazwy[3] = {"x1", "x2", "x3"};
    const double* wskazniki[3] = {&x[0], &x[1], &x[2]};
    ObliczanieWyrazenia nasz;
    mu::Parser mu;
    mu.EnableOptimizer(false);  // evaluate the operations as written
    mu.DefineVar("x1", &x[0]);
    mu.DefineVar("x2", &x[1]);
    mu.DefineVar("x3", &x[2]);

    Generator gen(20261222);
    std::mt19937 los(7);
    std::uniform_real_distribution<double> punkt(-4.0, 4.0);
    int porownane = 0, wyrazenia = 0;
    for (int k = 0; k < 4000; ++k) {
      const Tekst t = gen.Wyrazenie(4);
      const std::string& tekst = t.nasz;
      nasz.Parsuj(3, nazwy, wskazniki, tekst.c_str());
      if (nasz.komunikatBledu != nullptr)
        QFAIL(qPrintable(QString::fromStdString(tekst) + QStringLiteral(": ") +
                         QString::fromUtf8(nasz.komunikatBledu)));
      mu.SetExpr(t.mu);
      ++wyrazenia;
      for (int p = 0; p < 8; ++p) {
        for (double& v : x) v = punkt(los);
        const double a = nasz.WartoscWyrazenia();
        double b;
        try {
          b = mu.Eval();
        } catch (const mu::Parser::exception_type& e) {
          QFAIL(qPrintable(QString::fromStdString(tekst) + QStringLiteral(": muParser: ") +
                           QString::fromStdString(e.GetMsg())));
        }
        if (nasz.komunikatBledu != nullptr || !std::isfinite(a) || !std::isfinite(b)) continue;
        ++porownane;
        const bool zgodne = a == b || Ulp(a, b) <= 4 || std::fabs(a - b) <= 1e-300;
        QVERIFY2(zgodne, qPrintable(QStringLiteral("%1 at (%2, %3, %4): %5 against muParser %6")
                                        .arg(QString::fromStdString(tekst))
                                        .arg(x[0], 0, 'g', 17)
                                        .arg(x[1], 0, 'g', 17)
                                        .arg(x[2], 0, 'g', 17)
                                        .arg(a, 0, 'g', 17)
                                        .arg(b, 0, 'g', 17)));
      }
    }
    QVERIFY(porownane > wyrazenia);  // most points give finite values
    qInfo("%d expressions, %d finite values compared", wyrazenia, porownane);
  }
};

QTEST_GUILESS_MAIN(TestRoznicowyMuParser)
#include "tst_roznicowy_muparser.moc"
