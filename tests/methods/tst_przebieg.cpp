// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a search: the bounded, evenly thinned table of rows, the
// rows that the worked runs of both methods record, an interrupted run, a
// run of ten million evaluations, and the rows as CSV.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/OknoPostepu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "methods/MetodaMinim.h"
#include "methods/ZapisPrzebiegu.h"
#include "wspolne/Okno.h"
#include "wspolne/RegulaPrzebiegu.h"

namespace {

struct Wiersz {
  quint64 obliczenia;
  double f;
  double tau;
  QList<double> x;
};

QList<Wiersz> Wiersze(const ZapisPrzebiegu& z) {
  QList<Wiersz> wynik;
  for (std::size_t i = 0; i < z.Wiersze(); ++i)
    wynik << Wiersz{z.Obliczenia(i), z.F(i), z.ZKrokiem() ? z.Tau(i) : NAN,
                    QList<double>(z.X(i), z.X(i) + z.Zmienne())};
  return wynik;
}

QString Opis(const QList<Wiersz>& wiersze) {
  QStringList t;
  for (const Wiersz& w : wiersze) {
    QStringList x;
    for (double v : w.x) x << QString::number(v, 'g', 17);
    t << QStringLiteral("(%1, %2, %3, [%4])")
             .arg(w.obliczenia)
             .arg(w.f, 0, 'g', 17)
             .arg(w.tau, 0, 'g', 17)
             .arg(x.join(", "));
  }
  return t.join(' ');
}

bool Rowne(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

// Reads the CSV back: each field of each data line as a double (an empty
// field as NaN), the header apart.
QList<QList<double>> CzytajCsv(const std::string& tekst, QString& naglowek) {
  QList<QList<double>> wynik;
  const QStringList linie = QString::fromStdString(tekst).split('\n');
  naglowek = linie.value(0);
  for (qsizetype i = 1; i < linie.size(); ++i) {
    if (linie[i].isEmpty()) continue;
    QList<double> pola;
    for (const QString& pole : linie[i].split(',')) {
      const QByteArray b = pole.toLatin1();
      pola << (b.isEmpty() ? NAN : std::strtod(b.constData(), nullptr));
    }
    wynik << pola;
  }
  return wynik;
}

}  // namespace

class TestPrzebieg : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  const ZapisPrzebiegu& zapis() { return okno()->przebiegSzukania; }

  void Licz(const QString& funkcja, const QStringList& start) {
    t->UstawIlosc(QString::number(start.size()));
    t->Wpisz(funkcja, start);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // The rows kept are those of the rule (wspolne/RegulaPrzebiegu.h), the
  // first and the last among them; the storage never outgrows the bound.
  void thinning_data() {
    QTest::addColumn<int>("najwiecej");
    QTest::addColumn<int>("ile");
    for (int ile : {0, 1, 2, 9, 10, 11, 19, 20, 21, 100, 1000, 12345})
      QTest::addRow("10 rows, %d added", ile) << 10 << ile;
    QTest::newRow("2 rows, 50 added") << 2 << 50;
    QTest::newRow("100000 rows, 350001 added") << 100000 << 350001;
  }
  void thinning() {
    QFETCH(int, najwiecej);
    QFETCH(int, ile);
    ZapisPrzebiegu z(najwiecej);
    z.Zacznij(2, true);
    const std::size_t granica = static_cast<std::size_t>(najwiecej) * (2 + 4) * sizeof(double);
    std::vector<std::uint64_t> obliczenia;
    for (int k = 0; k < ile; ++k) {
      const double x[2] = {double(k), -double(k)};
      z.Dodaj(10 * k, 0.5 * k, 1.0 / (k + 1), x);
      obliczenia.push_back(10 * quint64(k));
      QVERIFY2(z.Pamiec() <= granica, qPrintable(QString::number(z.Pamiec())));
      QVERIFY(z.Wiersze() <= std::size_t(najwiecej));
    }
    QCOMPARE(z.Wszystkie(), quint64(ile));
    QCOMPARE(z.Pusty(), ile == 0);
    QCOMPARE(z.Pominiete(), quint64(ile) - z.Wiersze());
    if (ile == 0) return;
    const std::vector<std::size_t> oczekiwane = WierszeWedlugReguly(obliczenia, z);
    QCOMPARE(z.Wiersze(), oczekiwane.size());
    QCOMPARE(z.Numer(z.Wiersze() - 1), quint64(ile));
    for (std::size_t i = 0; i < z.Wiersze(); ++i) {
      const quint64 k = oczekiwane[i];
      QCOMPARE(z.Numer(i), k + 1);
      QCOMPARE(z.Obliczenia(i), 10 * k);
      QCOMPARE(z.F(i), 0.5 * k);
      QCOMPARE(z.Tau(i), 1.0 / (k + 1));
      QCOMPARE(z.X(i)[0], double(k));
      QCOMPARE(z.X(i)[1], -double(k));
    }
    z.Wyczysc();
    QVERIFY(z.Pusty());
    QCOMPARE(z.Wiersze(), std::size_t(0));
    QVERIFY(z.Pamiec() <= 2 * sizeof(double));
  }

  // The worked runs through the main window, and the rows they record: the
  // start point, then for Hooke-Jeeves each new base point and each shorter
  // step, for Gauss-Seidel each accepted move, with the evaluations so far.
  void workedRuns_data() {
    QTest::addColumn<bool>("gauss");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("parametry");
    QTest::addColumn<QString>("wiersze");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("Hooke-Jeeves (x1-3)^2")
        << false << "(x1-3)^2" << QStringList{"0"} << QStringList{"1", "0.5", "0.3"}
        << Opis({{1, 9, 1, {0}},
                 {4, 4, 1, {1}},
                 {8, 0, 1, {3}},
                 {13, 0, 0.5, {3}},
                 {18, 0, 0.25, {3}}})
        << QByteArray(
               "nr,obliczenia,f,tau,x1\n"
               "1,1,9,1,0\n"
               "2,4,4,1,1\n"
               "3,8,0,1,3\n"
               "4,13,0,0.5,3\n"
               "5,18,0,0.25,3\n");
    QTest::newRow("Hooke-Jeeves, first sweep fails")
        << false << "x1^2+x2^2" << QStringList{"0", "0"} << QStringList{"0.0001", "0.5", "1e-11"}
        << Opis({{1, 0, 0.0001, {0, 0}}})
        << QByteArray("nr,obliczenia,f,tau,x1,x2\n1,1,0,0.0001,0,0\n");
    QTest::newRow("Gauss-Seidel worked example")
        << true << "(x1-0.5)^2+(x2-0.5)^2" << QStringList{"0", "0"} << QStringList{"0.5"}
        << Opis({{1, 0.5, NAN, {0, 0}}, {2, 0.25, NAN, {0.5, 0}}, {6, 0, NAN, {0.5, 0.5}}})
        << QByteArray(
               "nr,obliczenia,f,tau,x1,x2\n"
               "1,1,0.5,,0,0\n"
               "2,2,0.25,,0.5,0\n"
               "3,6,0,,0.5,0.5\n");
    QTest::newRow("Gauss-Seidel quarter steps")
        << true << "(x1-1)^2" << QStringList{"0"} << QStringList{"0.25"}
        << Opis({{1, 1, NAN, {0}},
                 {2, 0.5625, NAN, {0.25}},
                 {4, 0.25, NAN, {0.5}},
                 {6, 0.0625, NAN, {0.75}},
                 {8, 0, NAN, {1}}})
        << QByteArray(
               "nr,obliczenia,f,tau,x1\n"
               "1,1,1,,0\n2,2,0.5625,,0.25\n3,4,0.25,,0.5\n4,6,0.0625,,0.75\n5,8,0,,1\n");
  }
  void workedRuns() {
    QFETCH(bool, gauss);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QStringList, parametry);
    QFETCH(QString, wiersze);
    QFETCH(QByteArray, csv);
    if (gauss) okno()->GaussaSeidla1->trigger();
    okno()->Etau->setText(parametry[0]);
    if (!gauss) {
      okno()->Ebeta->setText(parametry[1]);
      okno()->Eepsilon->setText(parametry[2]);
    }
    Licz(funkcja, start);
    QCOMPARE(Opis(Wiersze(zapis())), wiersze);
    QCOMPARE(zapis().Pominiete(), quint64(0));
    QCOMPARE(okno()->funkcjaPrzebiegu, funkcja);
    QCOMPARE(QByteArray::fromStdString(TekstCsv(zapis())), csv);
  }

  // The CSV reads back to the very doubles recorded, steps of 0.1 and
  // values such as 0.30000000000000004 included.
  void csvReadsBackExactly() {
    t->Parametry(QStringLiteral("0.1"), QStringLiteral("0.3"), QStringLiteral("0.000001"));
    Licz(QStringLiteral("(x1-1/3)^2+(x2+2/7)^2+1/3"), {"0.7", "-1.1"});
    const ZapisPrzebiegu& z = zapis();
    QVERIFY(z.Wiersze() > 5);
    QString naglowek;
    const QList<QList<double>> pola = CzytajCsv(TekstCsv(z), naglowek);
    QCOMPARE(naglowek, QStringLiteral("nr,obliczenia,f,tau,x1,x2"));
    QCOMPARE(pola.size(), qsizetype(z.Wiersze()));
    for (std::size_t i = 0; i < z.Wiersze(); ++i) {
      const QList<double>& p = pola[qsizetype(i)];
      QCOMPARE(p.size(), 6);
      QCOMPARE(p[0], double(z.Numer(i)));
      QCOMPARE(p[1], double(z.Obliczenia(i)));
      QVERIFY(Rowne(p[2], z.F(i)));
      QVERIFY(Rowne(p[3], z.Tau(i)));
      QVERIFY(Rowne(p[4], z.X(i)[0]));
      QVERIFY(Rowne(p[5], z.X(i)[1]));
    }
  }

  // Values that are not finite, a negative zero and the extremes of the
  // doubles keep their meaning in the CSV.
  void csvNumbers() {
    ZapisPrzebiegu z;
    z.Zacznij(3, true);
    const double x[3] = {-0.0, 5e-324, -1.7976931348623157e308};
    z.Dodaj(7, NAN, HUGE_VAL, x);
    z.Dodaj(8, -HUGE_VAL, 0.1, x);
    QCOMPARE(QByteArray::fromStdString(TekstCsv(z)),
             QByteArray("nr,obliczenia,f,tau,x1,x2,x3\n"
                        "1,7,nan,inf,-0,4.9406564584124654e-324,-1.7976931348623157e+308\n"
                        "2,8,-inf,0.10000000000000001,-0,4.9406564584124654e-324,"
                        "-1.7976931348623157e+308\n"));
  }

  // A run stopped from the progress window records up to the point it
  // shows: the last row is that point.
  void interruptedRun_data() {
    QTest::addColumn<bool>("gauss");
    QTest::newRow("Gauss-Seidel") << true;
    QTest::newRow("Hooke-Jeeves") << false;
  }
  void interruptedRun() {
    QFETCH(bool, gauss);
    t->straznik.dozwolone(true);
    if (gauss) okno()->GaussaSeidla1->trigger();
    t->Parametry(QStringLiteral("0.001"), QStringLiteral("0.5"), QStringLiteral("-1"));
    std::function<void()> przerwij;
    przerwij = [&] {
      auto* postep = okno()->findChild<OknoPostepu*>();
      if (!postep || !postep->isVisible()) {
        QTimer::singleShot(50, przerwij);
        return;
      }
      QTest::mouseClick(postep->Bprzerwij, Qt::LeftButton);
    };
    QTimer::singleShot(100, przerwij);
    Licz(gauss ? QStringLiteral("x1") : QStringLiteral("-x1-x2"),
         gauss ? QStringList{"0"} : QStringList{"0", "0"});
    QVERIFY(okno()->SBopbl->text().startsWith(QStringLiteral("Szukanie przerwane")));
    const ZapisPrzebiegu& z = zapis();
    QVERIFY(z.Wiersze() >= 2);
    const std::size_t ostatni = z.Wiersze() - 1;
    const QStringList wynik = okno()->Lwynik->text().split('\n');
    for (int j = 0; j < z.Zmienne(); ++j) {
      const QString tekst = wynik.value(j + 1).section(QStringLiteral(" = "), 1);
      QCOMPARE(QString::fromStdString(TekstZLiczby(z.X(ostatni)[j])), tekst);
    }
    QCOMPARE(QString::fromStdString(TekstZLiczby(z.F(ostatni))), okno()->Lwartf->text());
    QVERIFY(z.Obliczenia(ostatni) < okno()->metoda->liczbaObliczen);
    QCOMPARE(z.Numer(ostatni), z.Wszystkie());
    QCOMPARE(z.X(0)[0], 0.0);
  }

  // Ten million evaluations: five million accepted moves, of which at most
  // 100,000 rows stay, the first and the last among them, by the rule.
  void longRunStaysBounded() {
    t->straznik.dozwolone(true);  // the progress window may show meanwhile
    okno()->GaussaSeidla1->trigger();
    okno()->Etau->setText(QStringLiteral("1"));
    Licz(QStringLiteral("(x1-5000000)^2"), {"0"});
    QCOMPARE(okno()->Lwynik->text(), QStringLiteral("wynik:\nx1 = 5000000\nf( x1 ) = 0"));
    QCOMPARE(okno()->metoda->liczbaObliczen, quint64(10000000 + 3 + 1));
    const ZapisPrzebiegu& z = zapis();
    QCOMPARE(z.Wszystkie(), quint64(5000001));
    QVERIFY(z.Wiersze() <= ZapisPrzebiegu::kNajwiecejWierszy);
    QVERIFY(z.Wiersze() > ZapisPrzebiegu::kNajwiecejWierszy / 4);
    QVERIFY(z.Pamiec() <= ZapisPrzebiegu::kNajwiecejWierszy * 5 * sizeof(double));
    QCOMPARE(z.Numer(0), quint64(1));
    QCOMPARE(z.X(0)[0], 0.0);
    QCOMPARE(z.Obliczenia(0), quint64(1));
    const std::size_t ostatni = z.Wiersze() - 1;
    QCOMPARE(z.Numer(ostatni), quint64(5000001));
    QCOMPARE(z.X(ostatni)[0], 5000000.0);
    QCOMPARE(z.F(ostatni), 0.0);
    QCOMPARE(z.Obliczenia(ostatni), quint64(10000000));
    // The rule's rows, the whole start among them: the start and each of
    // the first 511 moves, one at every second evaluation (up to 1,022).
    std::vector<std::uint64_t> obliczenia{1};
    for (quint64 k = 1; k <= 5000000; ++k) obliczenia.push_back(2 * k);
    const std::vector<std::size_t> oczekiwane = WierszeWedlugReguly(obliczenia, z);
    QCOMPARE(z.Wiersze(), oczekiwane.size());
    for (std::size_t i = 0; i < z.Wiersze(); ++i) {
      QCOMPARE(z.Numer(i), quint64(oczekiwane[i]) + 1);
      QCOMPARE(z.X(i)[0], double(oczekiwane[i]));
    }
    for (std::size_t i = 0; i <= 511; ++i) QCOMPARE(z.Numer(i), quint64(i) + 1);
  }

  // A restart empties the course, and so does a change of method; a
  // parameter error leaves the last run's course as it was.
  void restartAndMethodChangeEmpty() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {"0"});
    QCOMPARE(zapis().Wiersze(), std::size_t(5));
    okno()->Ebeta->setText(QStringLiteral("2"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList{"Beta musi być z przedziału (0;1)."});
    QCOMPARE(zapis().Wiersze(), std::size_t(5));
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    QVERIFY(zapis().Pusty());
    QVERIFY(okno()->funkcjaPrzebiegu.isEmpty());

    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {"0"});
    QVERIFY(!zapis().Pusty());
    okno()->GaussaSeidla1->trigger();
    QVERIFY(zapis().Pusty());
  }
};

QTEST_MAIN(TestPrzebieg)
#include "tst_przebieg.moc"
