// SPDX-License-Identifier: GPL-3.0-or-later
// The function on the plot is the function that is minimised: the evaluator
// against the real gnuplot, which reads the text as the plot command hands it
// over (TranslateForGnuplot) and computes it at the same points. gnuplot runs
// in batch mode on the unknown terminal: no display, no file; its table of
// values comes back through `print`.
//
// Where the evaluator gives a value, gnuplot gives the same within 1e-12
// relative; where the evaluator reports a runtime error, gnuplot has no
// value there either. The differences the help page names are marked in
// the table, and each marked row must show its difference somewhere.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <limits>

#include "app/TForm1.h"
#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "plot/ZapisGnuplota.h"
#include "wspolne/Zmienne.h"

namespace {

// What gnuplot may do differently from the evaluator in a row.
enum class Roznica {
  Zadna,
  // gnuplot computes with complex numbers and draws a real result of them
  // where the evaluator reports a runtime error: sqrt(x1)^2 for x1 < 0.
  Zespolona,
  // floor and ceil return whole numbers of 64 bits in gnuplot: beyond about
  // 9.2e18 it has no value.
  DuzaCalkowita,
  // A whole power of such a result is worked out in those integers too, and
  // wraps beyond about 9.2e18.
  PotegaCalkowita,
};

struct Przypadek {
  const char* nazwa;
  const char* wyrazenie;
  int n;
  Roznica roznica = Roznica::Zadna;
};

// One to three rows per way the two could part, then the examples of the
// program and of its help page.
const Przypadek przypadki[] = {
    // Division of whole numbers.
    {"pol razy kwadrat", "1/2*x1^2", 1},
    {"pierwiastek przez potege", "x1^(1/2)", 1},
    {"przez polowe", "x1/(1/2)+x2", 2},
    {"dzielenie w lewo", "7/2/x1", 1},
    {"ceil przez ceil", "ceil(x1)/ceil(x2)", 2},
    {"floor i sgn przez liczby", "floor(x1)/2 + sgn(x1)/3 - ceil(x1)/4", 1},
    // Leading zeros.
    {"010", "010*x1", 1},
    {"zera w liczbach", "007.5 - x1 + 00 + 08 + 0.5*x1", 1},
    // Complex intermediate values.
    {"kwadrat pierwiastka", "sqrt(x1)^2", 1, Roznica::Zespolona},
    {"exp log", "exp(log(x1))", 1, Roznica::Zespolona},
    {"abs pierwiastka", "abs(sqrt(x1)) + x2", 2, Roznica::Zespolona},
    // Runtime errors without a value in gnuplot either.
    {"logarytm", "log(x1) + log10(x1+1)", 1},
    {"dzielenie przez zero", "1/x1 + 1/(x2-x1)", 2},
    {"asin acos", "asin(x1) + acos(x1/2)", 1},
    {"pierwiastek ujemnej", "sqrt(x1-x2)", 2},
    {"potega ujemnej", "x1^0.5 + (x1-1)^-1", 1},
    {"przepelnienie", "exp(400*x1) + sinh(400*x1)", 1},
    // Numbers beyond the whole numbers of gnuplot.
    {"floor duzy", "floor(x1*1e19)", 1, Roznica::DuzaCalkowita},
    {"potega floor", "floor(x1*1e6)^3 + ceil(x2)^2", 2, Roznica::PotegaCalkowita},
    // Whole bases of powers and whole factors of whole products go to
    // gnuplot as reals: none of them wraps or is cut in its 64-bit integers,
    // and numbers of 19 digits are rounded as here.
    {"19 cyfr", "1243881027*1082526257*3 - 4039601616934877817 + x1", 1},
    {"potega 100000", "100000^4*x1^2", 1},
    {"7 do 23", "7^23+x1", 1},
    {"2 do 62", "2^62*x1", 1},
    {"podstawy i czynniki", "2^-1*x1 + (7)^23 + 1243881027 * 1082526257 * x1 + 2^3^3", 1},
    {"potegi w wykladniku", "2^3^2*x1 + 3^(2+1) + x1^(1+1) - (x1-x2)^(3) + 10^-(2)*x2^-2", 2},
    {"duze liczby", "99999999999999999999*x1 + 123456789012345678901234567890/x2", 2},
    // The examples of the "Przykłady" button.
    {"przyklad 1", "sin(x1)", 1},
    {"przyklad 2", "x1*cos(x1)", 1},
    {"przyklad 3", "-sin(abs(x1))/abs(x1)", 1},
    {"przyklad 4", "x1^2*sin(x1)", 1},
    {"przyklad 5", "-exp(-(x1^2+x2^2))", 2},
    {"przyklad 6", "-exp(-((0.1*x1)^2+(0.3*x2)^2))", 2},
    {"przyklad 7", "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)", 2},
    // Further examples of the help page.
    {"pierwiastek trzeciego stopnia", "sgn(x1)*abs(x1)^(1.0/3)", 1},
    {"pierwiastek trzeciego stopnia 1/3", "sgn(x1)*abs(x1)^(1/3)", 1},
    {"parabola", "(x1-3)^2", 1},
    {"Rosenbrock", "(1-x1)^2 + 100*(x2-x1^2)^2", 2},
    {"log cos", "log(1 + x1^2) - cos(2*pi*x1)", 1},
    {"potega ujemna", "2^-x1 + x1/4", 1},
    {"kolejnosc dzialan", "2^3^2 - x1^2 + -2^2 + 2*-3 + (-2)^3 + x1--x2 + x1^-x2", 2},
    {"tan tanh atan", "tan(x1) + tanh(x2) + atan(x1*x2) + cosh(x1) + pi", 2},
};

// The points: every x1 of the first list (with every x2 of the second).
const double punktyX1[] = {-2.5, -1, -0.5, 0, 0.25, 1, 2, 3.5};
const double punktyX2[] = {-1.5, -0.5, 0, 0.3, 1, 2.5};

QList<QList<double>> Punkty(int n) {
  QList<QList<double>> wynik;
  for (double a : punktyX1) {
    if (n == 1) {
      wynik.append(QList<double>{a});
      continue;
    }
    for (double b : punktyX2) wynik.append(QList<double>{a, b});
  }
  return wynik;
}

QByteArray Liczba(double v) { return QByteArray::number(v, 'g', 17); }

const double brak = std::numeric_limits<double>::quiet_NaN();

// gnuplot's values at the points, NaN where it has none (a point it marks
// undefined or leaves out of its table). Empty when gnuplot fails; `bledy`
// then holds what it said.
QList<double> WartosciGnuplota(const QString& funkcja, int n, const QList<QList<double>>& punkty,
                               QByteArray& bledy) {
  // Each point on a line of its own, after its number; the table gives the
  // number back as the abscissa, also for a point without a value (a plot
  // of the function over the number, so that two variables need no surface).
  const QByteArray argumenty = n == 1 ? "x" : "x,y";
  QByteArray skrypt =
      "set terminal unknown\n"
      "set format x \"%.0f\"\nset format y \"%.17g\"\n"
      "f(" +
      argumenty + ") = " + funkcja.toUtf8() +
      "\n"
      "set table $w\n" +
      (n == 1 ? QByteArray("plot '-' using 1:(f($2))\n")
              : QByteArray("plot '-' using 1:(f($2,$3))\n"));
  for (qsizetype k = 0; k < punkty.size(); ++k) {
    skrypt += QByteArray::number(k);
    for (double v : punkty[k]) skrypt += ' ' + Liczba(v);
    skrypt += '\n';
  }
  skrypt += "e\nunset table\nset print \"-\"\nprint $w\n";

  QProcess gnuplot;
  QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
  srodowisko.remove(QStringLiteral("DISPLAY"));
  srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
  gnuplot.setProcessEnvironment(srodowisko);
  gnuplot.start(QStringLiteral("gnuplot"), QStringList());
  if (!gnuplot.waitForStarted(10000)) return {};
  gnuplot.write(skrypt);
  gnuplot.closeWriteChannel();
  if (!gnuplot.waitForFinished(30000) || gnuplot.exitCode() != 0) {
    bledy = gnuplot.readAllStandardError();
    return {};
  }
  bledy = gnuplot.readAllStandardError();

  // The table: "number value type" for each point it has; the type "i"
  // marks a value, "u" none. A point whose value is infinite is left out.
  QList<double> wynik(punkty.size(), brak);
  for (const QByteArray& wiersz : gnuplot.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> pola = wiersz.simplified().split(' ');
    if (pola.size() != 3 || pola[0].startsWith('#')) continue;
    bool liczba = false;
    const qsizetype k = pola[0].toLongLong(&liczba);
    if (liczba && k >= 0 && k < wynik.size() && pola[2] == "i") wynik[k] = pola[1].toDouble();
  }
  return wynik;
}

bool Zgodne(double a, double b) {
  return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

class TestRoznicowyGnuplot : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("gnuplot")).isEmpty()) {
#ifdef Q_OS_WIN
      // Debian has no gnuplot for Windows to run under wine.
      QSKIP("gnuplot for Windows is not installed");
#endif
      if (!qEnvironmentVariableIsEmpty("CI"))
        QFAIL("gnuplot is not installed (package gnuplot-qt)");
      QSKIP("gnuplot is not installed");
    }
  }

  void zgodnosc_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("roznica");
    for (const Przypadek& p : przypadki)
      QTest::newRow(p.nazwa) << QString::fromUtf8(p.wyrazenie) << p.n
                             << static_cast<int>(p.roznica);
    // Every row of the language's table, under the name its gnuplot column
    // gives: a name gnuplot does not know fails here.
    for (const wyrazenie::WpisFunkcji& f : wyrazenie::Funkcje) {
      const QString nazwa = QString::fromLatin1(f.nazwa);
      QTest::addRow("tabela %s", f.nazwa)
          << nazwa + QStringLiteral("(x1) - 3*") + nazwa + QStringLiteral("(x2/2-x1)") << 2
          << static_cast<int>(Roznica::Zadna);
    }
    for (const wyrazenie::WpisStalej& c : wyrazenie::Stale) {
      const QString nazwa = QString::fromLatin1(c.nazwa);
      QTest::addRow("tabela %s", c.nazwa)
          << nazwa + QStringLiteral("*x1 + ") + nazwa + QStringLiteral("^2/x2") << 2
          << static_cast<int>(Roznica::Zadna);
    }
  }

  void zgodnosc() {
    QFETCH(QString, wyrazenie);
    QFETCH(int, n);
    QFETCH(int, roznica);
    const auto dozwolona = static_cast<Roznica>(roznica);

    Zmienne zmienne(n);
    ObliczanieWyrazenia parser;
    QCOMPARE(zmienne.Parsuj(parser, wyrazenie.toStdString()), 0);
    // A function whose gnuplot column is empty is never handed to gnuplot:
    // the plot command says it cannot be drawn (tests/plot/tst_PolecenieWykresu).
    const QStringList bezGnuplota = FunkcjeBezGnuplota(wyrazenie);
    if (!bezGnuplota.isEmpty()) {
      QVERIFY(!KomunikatFunkcjiBezGnuplota(bezGnuplota).isEmpty());
      QSKIP(qPrintable(QStringLiteral("gnuplot has no ") + bezGnuplota.join(' ')));
    }

    const QList<QList<double>> punkty = Punkty(n);
    const QString dlaGnuplota = TForm1::TranslateForGnuplot(wyrazenie);
    QByteArray bledy;
    const QList<double> gnuplot = WartosciGnuplota(dlaGnuplota, n, punkty, bledy);
    QVERIFY2(gnuplot.size() == punkty.size(),
             qPrintable(QStringLiteral("gnuplot failed on ") + dlaGnuplota + '\n' + bledy));

    int roznic = 0;  // points that show the row's documented difference
    for (qsizetype i = 0; i < punkty.size(); ++i) {
      for (int k = 0; k < n; ++k) zmienne.wartosci[k] = punkty[i][k];
      const double v = parser.WartoscWyrazenia();
      const bool bladWykonania = parser.komunikatBledu != nullptr;
      const double g = gnuplot[i];
      QString punkt;
      for (double x : punkty[i]) punkt += QString::number(x, 'g', 17) + ' ';
      const QString opis =
          QStringLiteral("at %1: evaluator %2, gnuplot %3 (%4)")
              .arg(punkt.trimmed(),
                   bladWykonania ? QString::fromUtf8(parser.komunikatBledu)
                                 : QString::number(v, 'g', 17),
                   std::isnan(g) ? QStringLiteral("undefined") : QString::number(g, 'g', 17),
                   dlaGnuplota);
      if (bladWykonania) {
        if (std::isnan(g)) continue;
        QVERIFY2(dozwolona == Roznica::Zespolona, qPrintable(opis));
        ++roznic;
        continue;
      }
      if (dozwolona == Roznica::DuzaCalkowita && std::isnan(g) && std::fabs(v) > 9.2e18) {
        ++roznic;
        continue;
      }
      if (dozwolona == Roznica::PotegaCalkowita && !Zgodne(v, g) && std::fabs(v) > 9.2e18) {
        ++roznic;
        continue;
      }
      QVERIFY2(!std::isnan(g) && Zgodne(v, g), qPrintable(opis));
    }
    if (dozwolona != Roznica::Zadna)
      QVERIFY2(roznic > 0, "the documented difference shows nowhere: is it still one?");
  }
};

QTEST_GUILESS_MAIN(TestRoznicowyGnuplot)
#include "tst_roznicowy_gnuplot.moc"
