// SPDX-License-Identifier: GPL-3.0-or-later
// The gnuplot script file: its name, its bytes and the function text in
// gnuplot's notation.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/TForm1.h"
#include "methods/ZapisPrzebiegu.h"
#include "plot/DrogaSzukania.h"
#include "plot/TForm2.h"
#include "plot/ZapisGnuplota.h"
#include "wspolne/Pomocnicy.h"

namespace {

// The variable that names the temporary directory, and that directory as
// GimmeTmpFileName hands it on: TMPDIR as it stands, or on Windows TMP,
// which GetTempPathA gives with backslashes and one at its end.
#ifdef Q_OS_WIN
constexpr const char* kZmiennaTmp = "TMP";
QString KatalogTmp(const QString& katalog) { return QDir::toNativeSeparators(katalog) + '\\'; }
#else
constexpr const char* kZmiennaTmp = "TMPDIR";
QString KatalogTmp(const QString& katalog) { return katalog; }
#endif

// Lines 2, 3 and 9 to 26, the same in every script.
const QByteArray srodekSkryptu =
    "bind q \" \\\r\n"
    "  xrmin = xrmin - 0.5; \\\r\n"
    "  xrmax = xrmax + 0.5; \\\r\n"
    "  yrmin = yrmin - 0.5; \\\r\n"
    "  yrmax = yrmax + 0.5; \\\r\n"
    "  set xrange [xrmin:xrmax]; \\\r\n"
    "  set yrange [yrmin:yrmax]; \\\r\n"
    "  replot \\\r\n"
    "  \"\r\n"
    "bind w \" \\\r\n"
    "  xrmin = xrmin + 0.5; \\\r\n"
    "  xrmax = xrmax - 0.5; \\\r\n"
    "  yrmin = yrmin + 0.5; \\\r\n"
    "  yrmax = yrmax - 0.5; \\\r\n"
    "  set xrange [xrmin:xrmax]; \\\r\n"
    "  set yrange [yrmin:yrmax]; \\\r\n"
    "  replot \\\r\n"
    "  \"\r\n";

QByteArray Tytul(int wymiar) {
  return "set title \"Wykres funkcji " + QByteArray::number(wymiar) +
         "-D  (klawisze \\\"q\\\" i \\\"w\\\" zmieniaj\xc4\x85 granice "
         "przedzia\xc5\x82\xc3\xb3w)\"\r\n"
         "set contour\r\n"
         "set isosamples 30\r\n";
}

QByteArray Zakresy(const QByteArray& a, const QByteArray& b, const QByteArray& c,
                   const QByteArray& d) {
  return "xrmin = " + a + "\r\nxrmax = " + b + "\r\nyrmin = " + c + "\r\nyrmax = " + d + "\r\n";
}

QByteArray CzytajPlik(const QString& nazwa) {
  QFile plik(nazwa);
  if (!plik.open(QIODevice::ReadOnly)) return "(brak pliku)";
  return plik.readAll();
}

}  // namespace

class TestSkryptGnuplota : public QObject {
  Q_OBJECT

  QTemporaryDir katalog;
  QByteArray tmpdirPrzedTestem;
  bool tmpdirUstawiony = false;

  void UstawProblem(int n) {
    Form1->Eilzm->setText(QString::number(n));
    Form1->BokilzmClick();
    QCOMPARE(Form1->ilzm, n);
  }

 private Q_SLOTS:
  void initTestCase() { QVERIFY(katalog.isValid()); }

  void init() {
    tmpdirUstawiony = qEnvironmentVariableIsSet(kZmiennaTmp);
    tmpdirPrzedTestem = qgetenv(kZmiennaTmp);
    Form1 = nullptr;
    new TForm1();
    QVERIFY(Form1 != nullptr);
    Form2 = new TForm2();
  }

  void cleanup() {
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    SprawdzBezOkien();
    if (tmpdirUstawiony)
      qputenv(kZmiennaTmp, tmpdirPrzedTestem);
    else
      qunsetenv(kZmiennaTmp);
  }

  // The bytes of the script for a function, the number of variables and the
  // four range texts.
  void skrypt_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("zakresy");
    QTest::addColumn<QByteArray>("oczekiwany");

    const QStringList poczatkowe;  // the dialog left at its initial texts
    QTest::newRow("jedna zmienna")
        << 1 << QStringLiteral("x1^2*sin(x1)") << poczatkowe
        << QByteArray(
               "set title \"Wykres funkcji 2-D  (klawisze \\\"q\\\" i \\\"w\\\" zmieniaj\xc4\x85 "
               "granice przedzia\xc5\x82\xc3\xb3w)\"\r\n"
               "set contour\r\n"
               "set isosamples 30\r\n"
               "set zeroaxis\r\n"
               "xrmin = -5\r\n"
               "xrmax = 5\r\n"
               "yrmin = -5\r\n"
               "yrmax = 5\r\n" +
               srodekSkryptu + "plot [xrmin:xrmax] [yrmin:yrmax] x**2*sin(x)\r\n");
    QTest::newRow("dwie zmienne")
        << 2 << QStringLiteral("-exp(-(x1^2+x2^2))") << poczatkowe
        << QByteArray(
               "set title \"Wykres funkcji 3-D  (klawisze \\\"q\\\" i \\\"w\\\" zmieniaj\xc4\x85 "
               "granice przedzia\xc5\x82\xc3\xb3w)\"\r\n"
               "set contour\r\n"
               "set isosamples 30\r\n"
               "\r\n"
               "xrmin = -5\r\n"
               "xrmax = 5\r\n"
               "yrmin = -5\r\n"
               "yrmax = 5\r\n" +
               srodekSkryptu + "splot [xrmin:xrmax] [yrmin:yrmax] -exp(-(x**2+y**2))\r\n");
    QTest::newRow("zakresy abc i puste")
        << 2 << QStringLiteral("x1*x2") << QStringList{"abc", "", "3", "1"}
        << (Tytul(3) + "\r\n" + Zakresy("abc", "", "3", "1") + srodekSkryptu +
            "splot [xrmin:xrmax] [yrmin:yrmax] x*y\r\n");
    // Written as typed: blanks, a percent sign, Polish letters (UTF-8).
    QTest::newRow("zakresy dowolne")
        << 1 << QStringLiteral("x1") << QStringList{" -2.5 ", "%s%d", "zażółć", "1e3"}
        << (Tytul(2) + "set zeroaxis\r\n" +
            Zakresy(" -2.5 ", "%s%d", "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", "1e3") + srodekSkryptu +
            "plot [xrmin:xrmax] [yrmin:yrmax] x\r\n");
    QTest::newRow("trzy zmienne") << 3 << QStringLiteral("x1+x2+x3") << poczatkowe
                                  << (Tytul(4) + "\r\n" + Zakresy("-5", "5", "-5", "5") +
                                      srodekSkryptu +
                                      "plot [xrmin:xrmax] [yrmin:yrmax] x+y+x3\r\n");
    QTest::newRow("pusta funkcja")
        << 1 << QString() << poczatkowe
        << (Tytul(2) + "set zeroaxis\r\n" + Zakresy("-5", "5", "-5", "5") + srodekSkryptu +
            "plot [xrmin:xrmax] [yrmin:yrmax] \r\n");
  }

  void skrypt() {
    QFETCH(int, n);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, zakresy);
    QFETCH(QByteArray, oczekiwany);

    UstawProblem(n);
    Form1->Ef->setText(funkcja);
    if (!zakresy.isEmpty()) {
      Form2->Edit1->setText(zakresy[0]);
      Form2->Edit2->setText(zakresy[1]);
      Form2->Edit3->setText(zakresy[2]);
      Form2->Edit4->setText(zakresy[3]);
    }
    const QString nazwa = katalog.filePath(QStringLiteral("skrypt"));
    RejestratorKomunikatow rejestr;
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    QVERIFY(rejestr.komunikaty.isEmpty());

    const QByteArray zapisany = CzytajPlik(nazwa);
    QCOMPARE(zapisany, oczekiwany);
    QCOMPARE(zapisany.count("\r\n"), 27);
    QCOMPARE(zapisany.count('\n'), 27);
    QCOMPARE(Form1->Ef->text(), funkcja);  // the field keeps the user's text
  }

  // "Rysuj drogę szukania": off at start, and while it is off the script is
  // the 27 lines whatever ran before. On, after a search on the function in
  // the field, it is the same lines with the points as the data block $droga
  // before the plot command and the path at the end of that command; for two
  // variables also the path over the base plane.
  void drogaSzukania_data() {
    QTest::addColumn<bool>("gauss");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QByteArray>("blok");
    QTest::addColumn<QByteArray>("poleceniePrzed");
    QTest::addColumn<QByteArray>("droga");
    QTest::newRow("Hooke-Jeeves, one variable")
        << false << QStringLiteral("(x1-3)^2") << QStringList{"0"} << QStringLiteral("1")
        << QByteArray("$droga << EOD\r\n0 9\r\n1 4\r\n3 0\r\n3 0\r\n3 0\r\nEOD\r\n")
        << QByteArray("plot [xrmin:xrmax] [yrmin:yrmax] (x-3)**2")
        << QByteArray(
               ", $droga using 1:2 with linespoints lw 2 pt 7 ps 0.6 lc rgb \"#c00000\" title "
               "\"droga szukania\", $droga every ::0::0 using 1:2 with points pt 7 ps 2 lc rgb "
               "\"#00a000\" title \"start\", $droga every ::4::4 using 1:2 with points pt 5 ps 2 "
               "lc rgb \"#0000c0\" title \"koniec\"");
    QTest::newRow("Gauss-Seidel, two variables")
        << true << QStringLiteral("(x1-0.5)^2+(x2-0.5)^2") << QStringList{"0", "0"}
        << QStringLiteral("0.5")
        << QByteArray(
               "$droga << EOD\r\n0 0 0.5\r\n0.5 0 0.25\r\n0.5 0.5 0\r\nEOD\r\n"
               "set style arrow 1 nohead lw 1.5 lc rgb \"#c00000\" front\r\n"
               "set arrow 2 from 0.5, 0, graph -0.5 to 0.5, 0.5, graph -0.5 as 1\r\n"
               "set arrow 1 from 0, 0, graph -0.5 to 0.5, 0, graph -0.5 as 1\r\n"
               "set label 1 \"\" at 0, 0, graph -0.5 point pt 7 ps 1.5 lc rgb \"#00a000\" "
               "front\r\n"
               "set label 2 \"\" at 0.5, 0.5, graph -0.5 point pt 5 ps 1.5 lc rgb \"#0000c0\" "
               "front\r\n")
        << QByteArray("splot [xrmin:xrmax] [yrmin:yrmax] (x-0.5)**2+(y-0.5)**2")
        << QByteArray(
               ", $droga using 1:2:3 with linespoints nocontours lw 2 pt 7 ps 0.6 lc rgb "
               "\"#c00000\" title \"droga szukania\", $droga every ::0::0 using 1:2:3 with points "
               "nocontours pt 7 ps 2 lc rgb \"#00a000\" title \"start\", $droga every ::2::2 using "
               "1:2:3 with points nocontours pt 5 ps 2 lc rgb \"#0000c0\" title \"koniec\"");
  }

  void drogaSzukania() {
    QFETCH(bool, gauss);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QString, tau);
    QFETCH(QByteArray, blok);
    QFETCH(QByteArray, poleceniePrzed);
    QFETCH(QByteArray, droga);
    if (gauss) Form1->GaussaSeidla1->trigger();
    UstawProblem(start.size());
    Form1->Ef->setText(funkcja);
    for (int i = 0; i < start.size(); ++i) Form1->Edynx[i]->setText(start[i]);
    Form1->Etau->setText(tau);
    Form1->Ebeta->setText(QStringLiteral("0.5"));
    Form1->Eepsilon->setText(QStringLiteral("0.3"));
    RejestratorKomunikatow rejestr;
    Form1->BliczClick();
    QVERIFY(rejestr.komunikaty.isEmpty());
    const QString nazwa = katalog.filePath(QStringLiteral("droga"));

    // Off: the template alone.
    QVERIFY(Form1->Opcje1->actions().contains(Form1->Rysujdrogszukania1));
    QVERIFY(Form1->Rysujdrogszukania1->isCheckable());
    QVERIFY(!Form1->Rysujdrogszukania1->isChecked());
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    const QByteArray szablon = CzytajPlik(nazwa);
    QCOMPARE(szablon.count("\r\n"), 27);
    const qsizetype poczatekPolecenia = szablon.lastIndexOf("\r\n", szablon.size() - 3) + 2;
    const QByteArray polecenie =
        szablon.mid(poczatekPolecenia, szablon.size() - poczatekPolecenia - 2);
    QVERIFY(polecenie.startsWith(poleceniePrzed.left(poleceniePrzed.indexOf(' ') + 1)));

    // On.
    Form1->Rysujdrogszukania1->trigger();
    QVERIFY(Form1->Rysujdrogszukania1->isChecked());
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    const QByteArray zDroga = CzytajPlik(nazwa);
    QCOMPARE(zDroga, szablon.left(poczatekPolecenia) + blok + polecenie + droga + "\r\n");
    QVERIFY(rejestr.komunikaty.isEmpty());

    // Another function in the field: no path; back to the searched one: the
    // path again; off again: the template.
    Form1->Ef->setText(funkcja + QStringLiteral("+1"));
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    QCOMPARE(CzytajPlik(nazwa).count("\r\n"), 27);
    Form1->Ef->setText(funkcja);
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    QCOMPARE(CzytajPlik(nazwa), zDroga);
    Form1->Rysujdrogszukania1->trigger();
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    QCOMPARE(CzytajPlik(nazwa), szablon);

    // A restart forgets the search: the same problem set up again has no path.
    Form1->Rysujdrogszukania1->trigger();
    Form1->BodnowaClick();
    UstawProblem(start.size());
    Form1->Ef->setText(funkcja);
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    QCOMPARE(CzytajPlik(nazwa), szablon);
  }

  // A course of a million accepted points: the path drawn keeps at most
  // kNajwiecejPunktowDrogi of its rows, the first and the last among them,
  // in order, each exactly as recorded, and the line through them stays
  // within a small part of the path's extent from every row of the course.
  void drogaDlugiegoPrzebiegu_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("jedna zmienna") << 1;
    QTest::newRow("dwie zmienne") << 2;
  }
  void drogaDlugiegoPrzebiegu() {
    QFETCH(int, n);
    ZapisPrzebiegu zapis;
    zapis.Zacznij(n, true);
    // A spiral that winds in towards (1, 1), f falling on the way.
    constexpr int kroki = 1000000;
    for (int k = 0; k < kroki; ++k) {
      const double t = k * 1e-4, r = 4.0 * std::exp(-t / 20.0);
      const double x[2] = {1 + r * std::cos(t), 1 + r * std::sin(t)};
      zapis.Dodaj(static_cast<std::uint64_t>(3 * k + 1), n == 1 ? x[0] * x[0] : r * r, 0.5, x);
    }
    QVERIFY(zapis.Wiersze() > kNajwiecejPunktowDrogi);
    QVERIFY(DrogaPrzerzedzona(zapis));
    const QByteArray szablon = "set contour\r\nsplot [xrmin:xrmax] [yrmin:yrmax] x*y\r\n";
    const QByteArray skrypt = SkryptZDroga(szablon, zapis, PrzedzialPodstawy{-5, 5, -5, 5});
    QVERIFY2(skrypt.size() <= 500000, QByteArray::number(skrypt.size()).constData());

    // The data block, row by row: a subsequence of the course.
    const qsizetype od = skrypt.indexOf("$droga << EOD\r\n") + 15;
    const QList<QByteArray> dane = skrypt.mid(od, skrypt.indexOf("EOD\r\n", od) - od).split('\n');
    std::vector<std::size_t> wiersze;
    std::size_t nastepny = 0;
    for (const QByteArray& d : dane) {
      if (d.trimmed().isEmpty()) continue;
      const QList<QByteArray> pola = d.trimmed().split(' ');
      QCOMPARE(pola.size(), n + 1);
      while (nastepny < zapis.Wiersze() &&
             !(pola[0].toDouble() == zapis.X(nastepny)[0] &&
               (n == 1 || pola[1].toDouble() == zapis.X(nastepny)[1]) &&
               pola[n].toDouble() == zapis.F(nastepny)))
        ++nastepny;
      QVERIFY2(nastepny < zapis.Wiersze(), d.constData());
      wiersze.push_back(nastepny++);
    }
    QVERIFY(wiersze.size() <= kNajwiecejPunktowDrogi);
    QVERIFY(wiersze.size() >= kNajwiecejPunktowDrogi / 2);
    QCOMPARE(wiersze.front(), std::size_t(0));
    QCOMPARE(wiersze.back(), zapis.Wiersze() - 1);
    QCOMPARE(wiersze, PunktyDrogi(zapis));

    // Every row of the course near the line through the kept ones: within
    // 0.2% of the path's extent (8 in x1 and x2; f counts too).
    double najdalej = 0;
    for (std::size_t k = 0; k + 1 < wiersze.size(); ++k) {
      const double* a = zapis.X(wiersze[k]);
      const double* b = zapis.X(wiersze[k + 1]);
      for (std::size_t i = wiersze[k] + 1; i < wiersze[k + 1]; ++i) {
        const double* p = zapis.X(i);
        const double dx = b[0] - a[0], dy = n == 2 ? b[1] - a[1] : 0;
        const double px = p[0] - a[0], py = n == 2 ? p[1] - a[1] : 0;
        const double d2 = dx * dx + dy * dy;
        const double t = d2 > 0 ? std::clamp((px * dx + py * dy) / d2, 0.0, 1.0) : 0.0;
        najdalej = std::max(najdalej, std::hypot(px - t * dx, py - t * dy));
      }
    }
    QVERIFY2(najdalej <= 0.002 * 8, QByteArray::number(najdalej).constData());
    // One arrow per step on the base plane, the last point the final one.
    if (n == 2) {
      QCOMPARE(skrypt.count("set arrow "), static_cast<qsizetype>(wiersze.size() - 1));
      QVERIFY(skrypt.contains(QByteArray("every ::") + QByteArray::number(wiersze.size() - 1) +
                              "::" + QByteArray::number(wiersze.size() - 1)));
    }
  }

  // The path on the base plane is cut to the plotted box; the start and the
  // final point are marked only inside it. Without numbers for the box, as
  // recorded.
  void drogaPrzycietaDoPrzedzialu() {
    ZapisPrzebiegu zapis;
    zapis.Zacznij(2, false);
    const double punkty[][2] = {{-10, 0}, {0, 0}, {0, 10}, {7, 12}};
    std::uint64_t obl = 0;
    for (const auto& p : punkty) zapis.Dodaj(++obl, 1.0, 0, p);
    const QByteArray szablon = "splot x*y\r\n";
    const QByteArray przyciety = SkryptZDroga(szablon, zapis, PrzedzialPodstawy{5, -5, -5, 5});
    QVERIFY2(przyciety.contains("set arrow 2 from 0, 0, graph -0.5 to 0, 5, graph -0.5 as 1\r\n"),
             przyciety.constData());
    QVERIFY(przyciety.contains("set arrow 1 from -5, 0, graph -0.5 to 0, 0, graph -0.5 as 1\r\n"));
    QVERIFY(!przyciety.contains("set arrow 3 "));
    QVERIFY(!przyciety.contains("set label"));
    const QByteArray caly = SkryptZDroga(szablon, zapis);
    QVERIFY(caly.contains("set arrow 3 from 0, 10, graph -0.5 to 7, 12, graph -0.5 as 1\r\n"));
    QVERIFY(caly.contains("set label 1 \"\" at -10, 0, graph -0.5"));
    QVERIFY(caly.contains("set label 2 \"\" at 7, 12, graph -0.5"));
  }

  // Three variables are never drawn with a path, whatever the option says.
  void drogaTylkoDlaJednejIDwochZmiennych() {
    UstawProblem(3);
    Form1->Ef->setText(QStringLiteral("(x1-1)^2+x2^2+x3^2"));
    Form1->Etau->setText(QStringLiteral("0.5"));
    Form1->Ebeta->setText(QStringLiteral("0.5"));
    Form1->Eepsilon->setText(QStringLiteral("0.3"));
    Form1->BliczClick();
    QVERIFY(!Form1->przebiegSzukania.Pusty());
    Form1->Rysujdrogszukania1->trigger();
    const QString nazwa = katalog.filePath(QStringLiteral("trzy"));
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    const QByteArray skrypt = CzytajPlik(nazwa);
    QCOMPARE(skrypt.count("\r\n"), 27);
    QVERIFY(!skrypt.contains("$droga"));
  }

  // A second script into the same file replaces the first one wholly.
  void skryptZastepujePoprzedni() {
    UstawProblem(1);
    const QString nazwa = katalog.filePath(QStringLiteral("zastepowany"));
    {
      QFile plik(nazwa);
      QVERIFY(plik.open(QIODevice::WriteOnly));
      plik.write(QByteArray(5000, 'z'));
    }
    Form1->Ef->setText(QStringLiteral("x1"));
    QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
    const QByteArray zapisany = CzytajPlik(nazwa);
    QVERIFY(zapisany.startsWith("set title"));
    QVERIFY(zapisany.endsWith("plot [xrmin:xrmax] [yrmin:yrmax] x\r\n"));
    QVERIFY(!zapisany.contains("zz"));
  }

  void tlumaczenie_data() {
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("dlaGnuplota");
    QTest::newRow("potega i sinus") << "x1^2*sin(x1)"
                                    << "x**2*sin(x)";
    QTest::newRow("sinus") << "sin(x1)"
                           << "sin(x)";
    QTest::newRow("abs") << "-sin(abs(x1))/abs(x1)"
                         << "-sin(abs(x))*1.0/abs(x)";
    QTest::newRow("dwie zmienne") << "-exp(-(x1^2+x2^2))"
                                  << "-exp(-(x**2+y**2))";
    QTest::newRow("z mnoznikami") << "-exp(-((0.1*x1)^2+(0.3*x2)^2))"
                                  << "-exp(-((0.1*x)**2+(0.3*y)**2))";
    QTest::newRow("x12") << "x12"
                         << "y";
    QTest::newRow("wielkie litery") << "X1^2"
                                    << "X1**2";
    QTest::newRow("potega potegi") << "2^3^2"
                                   << "2**3**2";
    QTest::newRow("obok siebie") << "x1x1x2^^"
                                 << "xxy****";
    QTest::newRow("x21") << "x21"
                         << "y1";
    QTest::newRow("x3 bez zmian") << "x3 + exp(1)"
                                  << "x3 + exp(1)";
    QTest::newRow("pusty") << ""
                           << "";
    // Every division one of doubles: gnuplot divides whole numbers as whole
    // numbers.
    QTest::newRow("1/2") << "1/2"
                         << "1*1.0/2";
    QTest::newRow("x1/(x2+1)") << "x1/(x2+1)"
                               << "x*1.0/(y+1)";
    QTest::newRow("a/b/c") << "a/b/c"
                           << "a*1.0/b*1.0/c";
    QTest::newRow("ceil/ceil") << "ceil(x1)/ceil(x2)"
                               << "ceil(x)*1.0/ceil(y)";
    // Leading zeros go (gnuplot reads 010 as octal); the digits of names,
    // fractions and exponents stay.
    QTest::newRow("010*x1") << "010*x1"
                            << "10*x";
    QTest::newRow("0.5") << "0.5"
                         << "0.5";
    QTest::newRow("zera") << "0+00+007.5-0e5+00.25"
                          << "0+0+7.5-0e5+0.25";
    QTest::newRow("ulamek i wykladnik") << ".05+1.007+2e-007+3E+010"
                                        << ".05+1.007+2e-007+3E+010";
    QTest::newRow("nazwy z cyframi") << "log10(x1)+x10+y007"
                                     << "log10(x)+x0+y007";
    QTest::newRow("zera po dzialaniach") << "(08)*-09/ 010^02"
                                         << "(8)*-9*1.0/ 10**2";
    // The base of a power as a real, so that no power of whole numbers wraps
    // or is cut in gnuplot's 64-bit integers, unless that power is exact
    // there (a plain tower up to 2^53); the whole exponent of a power stays
    // whole, so that a power of a negative base stays real there.
    QTest::newRow("potegi calkowite") << "100000^4*x1^2 + 7^23 - 2^62 + 2^53 + 3^3^3"
                                      << "100000.0**4*x**2 + 7.0**23 - 2.0**62 + 2**53 + 3**3**3";
    QTest::newRow("potegi dokladne") << "2^10 + 1^99999 + 0^400 + 10^15 + 10^16"
                                     << "2**10 + 1**99999 + 0**400 + 10**15 + 10.0**16";
    QTest::newRow("podstawa w nawiasach") << "(7)^23 + (-2)^3 + (x1+2)^2 + 2 ^ 3"
                                          << "(7.0)**23 + (-2.0)**3 + (x+2.0)**2 + 2.0 ** 3";
    QTest::newRow("wykladnik nie wprost") << "2^-1 + 10^-(2) + 2^(3) + 2^x1 + 4^0.5 + 3^3^x2"
                                          << "2.0**-1 + 10.0**-(2) + 2.0**(3) + 2.0**x + "
                                             "4.0**0.5 + 3.0**3**y";
    QTest::newRow("iloczyny calkowite") << "1243881027*1082526257*3 + 2 * 3 + 2*x1 + x1*3*4"
                                        << "1243881027.0*1082526257.0*3 + 2.0 * 3 + 2*x + x*3.0*4";
    QTest::newRow("wykladnik w nawiasach") << "x1^(2) + x1^-(3) + x1^ - 2 + x1^((4))"
                                           << "x**(2) + x**-(3) + x** - 2 + x**((4))";
    QTest::newRow("wykladnik z dzialaniem") << "x1^(2+1) + x1^(1/2) + x1^(2)*3"
                                            << "x**(2+1) + x**(1*1.0/2) + x**(2)*3";
    QTest::newRow("wykladnik rzeczywisty") << "x1^2.0 + x1^1e2 + 2^.5"
                                           << "x**2.0 + x**1e2 + 2.0**.5";
  }

  void tlumaczenie() {
    QFETCH(QString, funkcja);
    QFETCH(QString, dlaGnuplota);
    QCOMPARE(TForm1::TranslateForGnuplot(funkcja), dlaGnuplota);
  }

  // The names of functions and constants come from the gnuplot column of the
  // language's table: a function named otherwise there is so named on the
  // plot; one without a name there is reported, not written.
  void nazwyZTabeli() {
    std::vector<wyrazenie::WpisFunkcji> tabela(std::begin(wyrazenie::Funkcje),
                                               std::end(wyrazenie::Funkcje));
    for (wyrazenie::WpisFunkcji& f : tabela) {
      if (std::string(f.nazwa) == "log") f.gnuplot = "ln_g";
      if (std::string(f.nazwa) == "sinh" || std::string(f.nazwa) == "ceil") f.gnuplot = "";
    }
    UstawFunkcjeDlaWykresu(tabela);
    const QString tekst = TForm1::TranslateForGnuplot(QStringLiteral("log(x1)+log10(x2)+pi*x1"));
    const QStringList bez = FunkcjeBezGnuplota(
        QStringLiteral("ceil(x1)+x1sinh+2e5+sinh(1)+cosh(x1)*sinh(x2)+ceil(2)+log(x1)"));
    UstawFunkcjeDlaWykresu({});
    QCOMPARE(tekst, QStringLiteral("ln_g(x)+log10(y)+pi*x"));
    QCOMPARE(bez, (QStringList{"ceil", "sinh"}));
    QCOMPARE(FunkcjeBezGnuplota(QStringLiteral("sinh(x1)+ceil(x1)")), QStringList());
    QCOMPARE(KomunikatFunkcjiBezGnuplota({"ceil", "sinh"}),
             QStringLiteral("Wykresu nie można narysować: program gnuplot nie ma funkcji „ceil”, "
                            "„sinh”. Minimum tej funkcji można wyliczyć jak zwykle."));
  }

  // A new, empty file of the owner only, named min... in TMPDIR (TMP).
  void nazwaTymczasowa() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    qputenv(kZmiennaTmp, QFile::encodeName(tmp.path()));
    RejestratorKomunikatow rejestr;
    const QString pierwsza = Form1->GimmeTmpFileName();
    const QString druga = Form1->GimmeTmpFileName();
    QVERIFY(rejestr.komunikaty.isEmpty());
    QVERIFY(pierwsza != druga);
    const QString poczatek = QDir::toNativeSeparators(tmp.path() + QStringLiteral("/min"));
    for (const QString& nazwa : {pierwsza, druga}) {
      QVERIFY2(nazwa.startsWith(poczatek), qPrintable(nazwa));
      QFileInfo plik(nazwa);
      QVERIFY(plik.isFile());
      QCOMPARE(plik.size(), 0);
#ifndef Q_OS_WIN  // Windows has no such mode bits
      struct stat stan;
      QCOMPARE(::stat(QFile::encodeName(nazwa).constData(), &stan), 0);
      QCOMPARE(stan.st_mode & 0777, 0600u);
#endif
    }
    // A trailing slash does not double.
    qputenv(kZmiennaTmp, QFile::encodeName(QDir::toNativeSeparators(tmp.path() + "/")));
    const QString trzecia = Form1->GimmeTmpFileName();
    QVERIFY2(trzecia.startsWith(poczatek), qPrintable(trzecia));
  }

  void nazwaBezTmpdir() {
    qunsetenv(kZmiennaTmp);
    RejestratorKomunikatow rejestr;
    const QString nazwa = Form1->GimmeTmpFileName();
#ifdef Q_OS_WIN
    // Without TMP, TEMP and then the user's profile.
    const QString poczatek = KatalogTmp(QDir::tempPath()) + QStringLiteral("min");
#else
    const QString poczatek = QStringLiteral("/tmp/min");
#endif
    QVERIFY2(nazwa.startsWith(poczatek, Qt::CaseInsensitive), qPrintable(nazwa));
    QVERIFY(QFile::exists(nazwa));
    QVERIFY(QFile::remove(nazwa));
    QVERIFY(rejestr.komunikaty.isEmpty());
  }

  // A directory that cannot be had: "gplottmp" in the current directory,
  // without a message and without creating it.
  void nazwaGplottmp_data() {
    QTest::addColumn<QByteArray>("tmpdir");
    QTest::newRow("pusty TMPDIR") << QByteArray("");
    QTest::newRow("TMPDIR dluzszy niz 65536") << QByteArray(65537, 'k');
  }

  void nazwaGplottmp() {
#ifdef Q_OS_WIN
    QSKIP(
        "GetTempPathA falls back on TEMP, the user's profile and the Windows folder: no "
        "environment makes it fail");
#endif
    QFETCH(QByteArray, tmpdir);
    QTemporaryDir biezacy;  // before TMPDIR changes: QTemporaryDir reads it too
    qputenv(kZmiennaTmp, tmpdir);
    const QString poprzedni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(biezacy.path()));
    RejestratorKomunikatow rejestr;
    const QString nazwa = Form1->GimmeTmpFileName();
    QDir::setCurrent(poprzedni);
    QCOMPARE(nazwa, QStringLiteral("gplottmp"));
    QVERIFY(rejestr.komunikaty.isEmpty());
    QVERIFY(QDir(biezacy.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  }

  void nazwaWBrakujacymKatalogu() {
    const QString brak = katalog.filePath(QStringLiteral("nie ma takiego"));
    qputenv(kZmiennaTmp, QFile::encodeName(brak));
    RejestratorKomunikatow rejestr;
    QCOMPARE(Form1->GimmeTmpFileName(), QStringLiteral("ERROR"));
    QCOMPARE(rejestr.teksty(),
             QStringList{QStringLiteral("Problem z tworzeniem pliku tymczasowego w katalogu \"") +
                         KatalogTmp(brak) + QStringLiteral("\" (GimmeTmpFileName())!")});
    QCOMPARE(rejestr.komunikaty[0].tytul, QString());  // a plain message
  }

  void plikNieDoOtwarcia() {
    UstawProblem(1);
    const QString nazwa = katalog.filePath(QStringLiteral("brak/skrypt"));
    RejestratorKomunikatow rejestr;
    QVERIFY(!Form1->PrepareFileForGnuplot(nazwa));
    QCOMPARE(
        rejestr.teksty(),
        QStringList{QStringLiteral("Problem z otwarciem do dopisywania pliku tymczasowego \"") +
                    nazwa + QStringLiteral("\" (PrepareFileForGnuplot())!")});
    QCOMPARE(rejestr.komunikaty[0].tytul, QString());
  }

  // /dev/full takes the opening and refuses the buffered bytes at closing.
  void plikNieDoZamkniecia() {
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    UstawProblem(1);
    RejestratorKomunikatow rejestr;
    QVERIFY(!Form1->PrepareFileForGnuplot(QStringLiteral("/dev/full")));
    QCOMPARE(rejestr.teksty(),
             QStringList{QStringLiteral("Problem z zamknieciem pliku tymczasowego \"/dev/full\" "
                                        "(PrepareFileForGnuplot())!")});
  }
};

QTEST_MAIN(TestSkryptGnuplota)
#include "tst_SkryptGnuplota.moc"
