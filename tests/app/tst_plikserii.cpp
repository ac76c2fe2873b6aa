// SPDX-License-Identifier: GPL-3.0-or-later
// The series' plan in the exercise file: the example in docs/ reads into the
// Himmelblau plan and is written again, byte for byte, by the writer itself;
// plans of every kind (grid, random with and without a box, lists, empty
// fields, axes of n > 2, each run's limit) come back exactly; every file
// written validates against the schema; bad "seria" objects get one message
// each.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/PlikZadania.h"

namespace {

// Runs series plans through ZapiszZadanie and CzytajZadanie and compares what comes back, in
// memory and as bytes. Problem gives a document without a plan; the round-trip test adds a
// PlanSerii to it, while the bad-input test splices raw JSON into its text. Each round-trip row
// also leaves its bytes on disk through Zapisz, which records the path in zapisane, and
// cleanupTestCase hands those paths to a Python schema validator. The final step therefore needs
// at least one round-trip row to have run first. Files under docs/ are found one level above the
// folder named by MINIM_TEST_SRC.
QString Zrodla(const QString& sciezka) {
  return qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../") + sciezka;
}

// A file that cannot be opened gives the same empty array as an empty one, so the caller has to
// check for emptiness before parsing.
QByteArray Czytaj(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The function uses x1 and x2, so a caller asking for n = 1 must replace it.
ZadaniePliku Problem(int n) {
  ZadaniePliku z;
  z.n = n;
  z.funkcja = "x1^2+x2^2";
  z.start.assign(std::size_t(n), 1.0);
  z.metoda = "Hooke-Jeeves";
  z.parametry = {{"tau", 0.5}, {"beta", 0.5}, {"epsilon", 1e-9}};
  return z;
}

}  // namespace

class TestPlikSerii : public QObject {
  Q_OBJECT

  QTemporaryDir katalog;
  QStringList zapisane;

  // The count of files written so far makes the name unique: plan0.minim, then plan1.minim. The
  // path is recorded only once the file has opened, and the QFile destructor flushes the bytes on
  // return, well before the validator reads them.
  void Zapisz(const QByteArray& b) {
    const QString p = katalog.filePath(QStringLiteral("plan%1.minim").arg(zapisane.size()));
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    zapisane << p;
  }

 private Q_SLOTS:
  void przyklad() {
    const QByteArray b = Czytaj(Zrodla(QStringLiteral("docs/seria.minim")));
    QVERIFY(!b.isEmpty());
    QString blad;
    std::optional<ZadaniePliku> z = CzytajZadanie(b, blad);
    QVERIFY2(z.has_value(), qPrintable(blad));
    QVERIFY(z->seria.has_value());
    const PlanSerii& p = *z->seria;
    QVERIFY(p.starty.rodzaj == StartySerii::Rodzaj::Siatka);
    QCOMPARE(p.starty.siatka, (std::vector<std::uint64_t>{21, 21}));
    QCOMPARE(p.metody.size(), std::size_t(1));
    QCOMPARE(p.metody[0].metoda, std::string("Hooke-Jeeves"));
    // The outer index is the parameter (tau, beta, epsilon), the inner one its values to try. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(p.metody[0].parametry, (std::vector<std::vector<double>>{{0.5}, {0.5}, {1e-9}}));
    QCOMPARE(p.tolerancja, 1e-3);
    QCOMPARE(p.limit, std::uint64_t(0));  // the default: LimitSerii
    // Himmelblau is a test function: its four minima come with it.
    QCOMPARE(ProblemSeriiZadania(*z).znaneMinima.size(), std::size_t(4));
    // Written again as it stood, and by the writer the same bytes.
    QCOMPARE(ZapiszZadanie(*z), b);
    // Without the series object kept from reading, the writer has to build the text from the plan
    // itself, so this second comparison tests its formatting too.
    z->reszta.seriaPrzeczytana.reset();
    QCOMPARE(ZapiszZadanie(*z), b);
  }

  void planyWracajaDokladnie_data() {
    QTest::addColumn<int>("przypadek");
    QTest::newRow("siatka z listami") << 0;
    QTest::newRow("losowe w zakresach wykresu") << 1;
    QTest::newRow("losowe w pudle, n = 3, osie") << 2;
    QTest::newRow("n = 1") << 3;
    QTest::newRow("kilka metod, puste pole") << 4;
  }
  void planyWracajaDokladnie() {
    QFETCH(int, przypadek);
    // Row 2 needs three variables and row 3 one; the others use two.
    ZadaniePliku z = Problem(przypadek == 2 ? 3 : przypadek == 3 ? 1 : 2);
    if (przypadek == 3) z.funkcja = "x1^2";
    PlanSerii p;
    // 1.0 / 3 has no short decimal form, so it comes back equal only if the text carries enough
    // digits.
    p.metody = {{"Hooke-Jeeves", {{0.5, 0.1, 1.0 / 3}, {0.5}, {1e-9, 1e-12}}}};
    p.tolerancja = 1e-4;
    switch (przypadek) {
      case 0:
        p.starty.siatka = {7, 3};
        // Axes count from 0 in memory but from 1 in the file, where {1, 0} stands as 2 and 1.
        p.starty.osie = {1, 0};
        break;
      case 1:
        p.starty.rodzaj = StartySerii::Rodzaj::Losowe;
        p.starty.losowe = 100;
        // The largest seed accepted, 2^32 - 1; the "ziarno" row of zleSerie has the next number
        // refused.
        p.starty.ziarno = 4294967295ULL;
        break;
      case 2:
        p.starty.rodzaj = StartySerii::Rodzaj::Losowe;
        p.starty.losowe = 5;
        p.starty.ziarno = 3;
        // One bound per variable, each below its partner in do_. The values include an inexact
        // decimal and a very small magnitude, to try the number text.
        p.starty.od = {-1, -0.1, -2e-300};
        p.starty.do_ = {1, 0.1, 5};
        p.starty.osie = {2, 0};
        break;
      case 3:
        p.starty.siatka = {11};
        break;
      case 4:
        p.starty.siatka = {2, 2};
        p.metody.push_back({"Gauss-Seidel", {{0.25, 0.125}}});
        // NaN is how an empty parameter field is held in the plan. JSON has no such number, so it
        // must survive the file in another form.
        p.metody.push_back({"COBYLA", {{0.5}, {1e-6}, {std::nan("")}, {100, 200}}});
        p.limit = kNajwiekszyLimitSerii;
        break;
    }
    // An empty message means the plan is accepted. Checking first keeps a badly built row from
    // looking like a fault of the reader or writer.
    QCOMPARE(QString::fromStdString(SprawdzPlan(ProblemSeriiZadania(z), p)), QString());
    z.seria = p;
    const QByteArray b = ZapiszZadanie(z);
    Zapisz(b);
    QString blad;
    const std::optional<ZadaniePliku> r = CzytajZadanie(b, blad);
    QVERIFY2(r.has_value(), qPrintable(blad));
    QVERIFY(r->seria.has_value());
    // NaN is no value equal to itself: compared by the text.
    const PlanSerii& q = *r->seria;
    QVERIFY(q.starty == p.starty);
    QCOMPARE(q.tolerancja, p.tolerancja);
    QCOMPARE(q.limit, p.limit);
    QCOMPARE(q.metody.size(), p.metody.size());
    for (std::size_t i = 0; i < p.metody.size(); ++i) {
      QCOMPARE(q.metody[i].metoda, p.metody[i].metoda);
      QCOMPARE(q.metody[i].parametry.size(), p.metody[i].parametry.size());
      for (std::size_t j = 0; j < p.metody[i].parametry.size(); ++j)
        for (std::size_t k = 0; k < p.metody[i].parametry[j].size(); ++k) {
          const double a = p.metody[i].parametry[j][k], c = q.metody[i].parametry[j].at(k);
          // Plain == is meant here: QCOMPARE on doubles tolerates a small relative difference,
          // which would hide a lost digit.
          QVERIFY(std::isnan(a) ? std::isnan(c) : a == c);
        }
    }
    QCOMPARE(ZapiszZadanie(*r), b);
  }

  // Rows with an empty "metody" list still expect a message about "starty", so faults in the
  // starts must be reported before the lack of methods.
  void zleSerie_data() {
    QTest::addColumn<QByteArray>("seria");
    QTest::addColumn<QString>("komunikat");
    const QString s = QStringLiteral("\"seria\": ");
    QTest::newRow("nie obiekt") << QByteArray("[]") << s + "musi być obiektem";
    QTest::newRow("bez startów") << QByteArray("{\"metody\": []}") << s + "brak obiektu \"starty\"";
    QTest::newRow("siatka i losowe")
        << QByteArray("{\"starty\": {\"siatka\": [2, 2], \"losowe\": 3}, \"metody\": []}")
        << s + "\"starty\" musi mieć \"siatka\" albo \"losowe\"";
    // Zero passes the reader's "whole numbers from 0" test and is refused by the later rule of at
    // least 1 point per axis, hence the different message from the next row's.
    QTest::newRow("siatka 0") << QByteArray(
                                     "{\"starty\": {\"siatka\": [0, 2]}, \"metody\": [{\"metoda\": "
                                     "\"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}]}")
                              << s + "Siatka startów musi mieć co najmniej 1 punkt na osi.";
    QTest::newRow("siatka nie liczby")
        << QByteArray("{\"starty\": {\"siatka\": [\"2\", 2]}, \"metody\": []}")
        << s + "\"siatka\" musi być tablicą 2 liczb całkowitych od 0";
    // 1001 * 1000 starts with one method and one value make 1001000 runs, just over the limit.
    QTest::newRow("ponad milion")
        << QByteArray(
               "{\"starty\": {\"siatka\": [1001, 1000]}, \"metody\": [{\"metoda\": "
               "\"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}]}")
        << s + "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("ziarno")
        << QByteArray(
               "{\"starty\": {\"losowe\": 5, \"ziarno\": 4294967296}, \"metody\": "
               "[{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}]}")
        << s + "Ziarno musi być liczbą całkowitą z przedziału 0…4294967295.";
    QTest::newRow("ziarno ujemne")
        << QByteArray("{\"starty\": {\"losowe\": 5, \"ziarno\": -1}, \"metody\": []}")
        << s + "\"ziarno\" musi być liczbą całkowitą od 0";
    // x1 has a proper range, 0 to 1, but x2 has 1 and 1: equal bounds are refused too.
    QTest::newRow("od >= do")
        << QByteArray(
               "{\"starty\": {\"losowe\": 5, \"od\": [0, 1], \"do\": [1, 1]}, "
               "\"metody\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}]}")
        << s + "Granica losowania „od” musi być mniejsza od „do” dla każdej zmiennej.";
    QTest::newRow("od krótkie")
        << QByteArray("{\"starty\": {\"losowe\": 5, \"od\": [0], \"do\": [1, 1]}, \"metody\": []}")
        << s + "\"od\" musi być tablicą 2 liczb";
    QTest::newRow("pusta lista")
        << QByteArray(
               "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
               "\"Gauss-Seidel\", \"parametry\": {\"tau\": []}}]}")
        << s + "Lista wartości parametru tau metody Gauss-Seidel jest pusta.";
    QTest::newRow("tekst zamiast liczby")
        << QByteArray(
               "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
               "\"Gauss-Seidel\", \"parametry\": {\"tau\": [\"0,5\"]}}]}")
        << s + "metoda „Gauss-Seidel”: parametr „tau” musi być liczbą, null albo tablicą ich";
    QTest::newRow("nieznana metoda")
        << QByteArray(
               "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": \"Newton\", "
               "\"parametry\": {}}]}")
        << s + "nieznana metoda „Newton”";
    QTest::newRow("nieznany parametr")
        << QByteArray(
               "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
               "\"Gauss-Seidel\", \"parametry\": {\"beta\": 0.5}}]}")
        << s + "metoda „Gauss-Seidel” nie ma parametru „beta”";
    // The first value, 0.5, is valid and the second is not, so checking only the head of the list
    // would miss it.
    QTest::newRow("beta") << QByteArray(
                                 "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
                                 "\"Hooke-Jeeves\", \"parametry\": {\"beta\": [0.5, 2]}}]}")
                          << s + "Beta musi być z przedziału (0;1).";
    QTest::newRow("bez metod") << QByteArray("{\"starty\": {\"siatka\": [2, 2]}, \"metody\": []}")
                               << s + "Seria musi mieć co najmniej jedną metodę.";
    QTest::newRow("tolerancja")
        << QByteArray(
               "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
               "\"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}], \"tolerancja\": 0}")
        << s + "Tolerancja minimów musi być liczbą dodatnią.";
    // A double would round 999999999999999999 up to 1000000000000000000, so the bound can be kept
    // exactly only with integers.
    const QString limit =
        s + QStringLiteral("\"limit\" musi być liczbą całkowitą od 1 do 999999999999999999");
    // In memory 0 stands for the default limit, but the file may not say so: 0 is refused, and so
    // is null, though a parameter may be null.
    for (const char* zly : {"0", "-1", "1.5", "1000000000000000000", "null", "\"1000\""})
      QTest::newRow(qPrintable(QStringLiteral("limit %1").arg(QLatin1String(zly))))
          << QByteArray(
                 "{\"starty\": {\"siatka\": [2, 2]}, \"metody\": [{\"metoda\": "
                 "\"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}], \"limit\": ") +
                 zly + "}"
          << limit;
    QTest::newRow("osie")
        << QByteArray("{\"starty\": {\"siatka\": [2, 2], \"osie\": [1, 3]}, \"metody\": []}")
        << s + "\"osie\" musi być tablicą 2 numerów zmiennych od 1 do 2";
  }
  void zleSerie() {
    QFETCH(QByteArray, seria);
    QFETCH(QString, komunikat);
    ZadaniePliku z = Problem(2);
    QByteArray b = ZapiszZadanie(z);
    // The splice depends on the writer's exact spacing. If that text changed, nothing would be
    // replaced, the document would read without a fault and the next check would fail.
    b.replace("\"wersja\": 1,", "\"wersja\": 1, \"seria\": " + seria + ",");
    QString blad;
    QVERIFY(!CzytajZadanie(b, blad).has_value());
    QCOMPARE(blad, komunikat);
  }

  void cleanupTestCase() {
    QVERIFY(!zapisane.isEmpty());
#ifndef Q_OS_WIN  // no Python under wine
    QProcess python;
    // With -c, sys.argv[1] is the schema and everything from sys.argv[2] on is a document to
    // validate, so the schema must stay ahead of the paths.
    QStringList argumenty{
        QStringLiteral("-c"),
        QStringLiteral("import json, sys, jsonschema\n"
                       "schemat = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                       "jsonschema.Draft202012Validator.check_schema(schemat)\n"
                       "for p in sys.argv[2:]:\n"
                       "    jsonschema.validate(json.load(open(p, encoding='utf-8')), schemat,\n"
                       "                        cls=jsonschema.Draft202012Validator)\n"),
        Zrodla(QStringLiteral("docs/minimalizacja.schema.json")),
        Zrodla(QStringLiteral("docs/seria.minim"))};
    argumenty << zapisane;
    python.start(QStringLiteral("python3"), argumenty);
    // This is false when python3 cannot be started as well as when it runs longer than 60 seconds.
    QVERIFY(python.waitForFinished(60000));
    // A missing jsonschema module ends with a nonzero code just as an invalid file does; the
    // printed stderr tells them apart.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
#endif
  }
};

QTEST_GUILESS_MAIN(TestPlikSerii)
#include "tst_plikserii.moc"
