// SPDX-License-Identifier: GPL-3.0-or-later
// The series without a window, as the real program runs it from the command
// line: with no display and no Qt platform plugin at all; the CSV the same
// bytes as the series' own export, on 1 and on 8 threads; 4 parts run by
// GNU parallel and joined, and the same parts run as a SLURM job array's
// tasks would run them, equal to it byte for byte, with the very command
// lines the README shows; every run ends at its limit, the default one
// when the file sets none; SIGINT and SIGTERM write the runs ended so far and
// exit 2; progress at most once a second; bad input exits 1 with a message
// and writes nothing; --pomoc and --wersja.

#include <signal.h>
#include <sys/types.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/PlikZadania.h"
#include "methods/Seria.h"

namespace {

QString Zrodla(const QString& plik) {
  return QDir::cleanPath(qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../") + plik);
}

QByteArray Czytaj(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void Zapisz(const QString& sciezka, const QByteArray& b) {
  QFile f(sciezka);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

// The environment of a machine with no display: no X, no Wayland, and no
// Qt platform plugin to be found.
QProcessEnvironment BezEkranu(const QString& pusty) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.remove(QStringLiteral("DISPLAY"));
  e.remove(QStringLiteral("WAYLAND_DISPLAY"));
  e.remove(QStringLiteral("QT_QPA_PLATFORM"));
  e.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), pusty);
  e.insert(QStringLiteral("QT_PLUGIN_PATH"), pusty);
  const QString program = qEnvironmentVariable("MINIM_PROGRAM");
  e.insert(QStringLiteral("PATH"),
           QFileInfo(program).absolutePath() + QLatin1Char(':') + e.value(QStringLiteral("PATH")));
  return e;
}

// The shell block of README.md after the line "<!-- test: name -->".
QString BlokReadme(const QString& nazwa) {
  const QString readme = QString::fromUtf8(Czytaj(Zrodla(QStringLiteral("README.md"))));
  const QString znacznik = QStringLiteral("<!-- test: %1 -->").arg(nazwa);
  const qsizetype z = readme.indexOf(znacznik);
  if (z < 0) return {};
  const qsizetype od = readme.indexOf(QStringLiteral("```sh\n"), z);
  const qsizetype doK = readme.indexOf(QStringLiteral("\n```"), od);
  if (od < 0 || doK < 0) return {};
  return readme.mid(od + 6, doK - od - 6) + QLatin1Char('\n');
}

}  // namespace

class TestSeriaBezOkna : public QObject {
  Q_OBJECT

  QTemporaryDir katalog;
  QString pusty;  // a folder with no plugins
  QString plik;   // the Himmelblau series of docs/
  QByteArray oczekiwane;

  struct Wynik {
    int kod = -1;
    QByteArray wyjscie, bledy;
  };
  Wynik Uruchom(const QStringList& argumenty, const QString& w = QString()) {
    QProcess p;
    p.setProcessEnvironment(BezEkranu(pusty));
    p.setWorkingDirectory(w.isEmpty() ? katalog.path() : w);
    p.start(qEnvironmentVariable("MINIM_PROGRAM"), argumenty);
    Wynik r;
    if (!p.waitForFinished(120000)) return r;
    r.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.wyjscie = p.readAllStandardOutput();
    r.bledy = p.readAllStandardError();
    return r;
  }
  QString Sciezka(const QString& nazwa) const { return katalog.filePath(nazwa); }

 private Q_SLOTS:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("MINIM_PROGRAM")) QSKIP("MINIM_PROGRAM is not set");
    QVERIFY(katalog.isValid());
    pusty = Sciezka(QStringLiteral("bez-wtyczek"));
    QVERIFY(QDir().mkpath(pusty));
    plik = Sciezka(QStringLiteral("seria.minim"));
    Zapisz(plik, Czytaj(Zrodla(QStringLiteral("docs/seria.minim"))));
    // The series' own CSV, as the series window exports it.
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajPlikZadania(plik, blad);
    QVERIFY2(z && z->seria, qPrintable(blad));
    Seria s(ProblemSeriiZadania(*z), *z->seria);
    s.Uruchom(2);
    s.Czekaj();
    s.Podsumuj();
    oczekiwane = QByteArray::fromStdString(CsvSerii(s));
    QCOMPARE(oczekiwane.count('\n'), 442);
  }

  // No display, no plugin: the CSV is the series' own, on 1 and 8 threads;
  // the summary names the worked example's counts; no progress off a
  // terminal.
  void bezEkranuJakEksport() {
    for (const char* watki : {"1", "8"}) {
      const QString wyniki = Sciezka(QStringLiteral("w%1.csv").arg(QLatin1String(watki)));
      const Wynik r = Uruchom({QStringLiteral("--seria"), plik, QStringLiteral("--wyniki"), wyniki,
                               QStringLiteral("--watki"), QLatin1String(watki)});
      QVERIFY2(r.kod == 0, r.bledy.constData());
      QCOMPARE(Czytaj(wyniki), oczekiwane);
      const QString bledy = QString::fromUtf8(r.bledy);
      QVERIFY2(bledy.contains(QStringLiteral("seria: uruchomienia 441 z 441, obliczenia 122804, "
                                             "minima 4")),
               r.bledy.constData());
      QVERIFY(bledy.contains(
          QStringLiteral("minima (nr ×uruchomienia): 1 ×129, 2 ×117, 3 ×97, 4 ×93; nieudane 5")));
      QVERIFY(!bledy.contains(QStringLiteral("uruchomień (")));
      QVERIFY(r.wyjscie.isEmpty());
    }
  }

  // Every run has a limit: on a 51 x 51 grid 20 runs never end by
  // themselves (f falls by rounding alone). With no limit in the file they
  // end at the default 10^6, with the problem's limit at it, with the
  // series' own at that; each time the CSV is the series' own of the file,
  // as the window's export of it.
  void kazdeUruchomienieMaLimit_data() {
    QTest::addColumn<QByteArray>("limitProblemu");
    QTest::addColumn<QByteArray>("limitSerii");
    QTest::addColumn<int>("limit");
    QTest::newRow("bez limitu") << QByteArray("null") << QByteArray() << 1000000;
    QTest::newRow("limit zadania") << QByteArray("3000") << QByteArray() << 3000;
    QTest::newRow("limit serii") << QByteArray("3000") << QByteArray("2000") << 2000;
  }
  void kazdeUruchomienieMaLimit() {
    QFETCH(QByteArray, limitProblemu);
    QFETCH(QByteArray, limitSerii);
    QFETCH(int, limit);
    QByteArray b = Czytaj(plik);
    b.replace("\"siatka\": [21, 21]", "\"siatka\": [51, 51]");
    b.replace("\"limit\": null", "\"limit\": " + limitProblemu);
    if (!limitSerii.isEmpty())
      b.replace("\"tolerancja\": 0.001", "\"tolerancja\": 0.001, \"limit\": " + limitSerii);
    const QString zadanie = Sciezka(QStringLiteral("limit.minim"));
    Zapisz(zadanie, b);
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajPlikZadania(zadanie, blad);
    QVERIFY2(z && z->seria, qPrintable(blad));
    QCOMPARE(z->seria->limit, std::uint64_t(limitSerii.isEmpty() ? 0 : limitSerii.toULongLong()));
    Seria s(ProblemSeriiZadania(*z), *z->seria);
    QCOMPARE(s.Uklad().Limit(), std::uint64_t(limit));
    s.Uruchom(8);
    s.Czekaj();
    s.Podsumuj();

    const QString wyniki = Sciezka(QStringLiteral("limit.csv"));
    const Wynik r = Uruchom({QStringLiteral("--seria"), zadanie, QStringLiteral("--wyniki"), wyniki,
                             QStringLiteral("--watki"), QStringLiteral("8")});
    QVERIFY2(r.kod == 0, r.bledy.constData());
    const QByteArray csv = Czytaj(wyniki);
    QCOMPARE(csv, QByteArray::fromStdString(CsvSerii(s)));
    QCOMPARE(csv.count('\n'), 1 + 51 * 51);
    int limitowane = 0;
    for (const QByteArray& linia : csv.split('\n')) {
      if (!linia.contains(",limit obliczeń,")) continue;
      ++limitowane;
      const qulonglong obliczenia = linia.split(',').at(7).toULongLong();
      QVERIFY2(obliczenia >= qulonglong(limit) && obliczenia < qulonglong(limit) + 10,
               linia.constData());
    }
    QCOMPARE(limitowane, 20);
  }

  // The README's lines: GNU parallel on one machine, and the job array's
  // task script for each task id, then the join; both give the CSV of the
  // whole series.
  void czesciJakWReadme() {
    const QString parallel = BlokReadme(QStringLiteral("parallel"));
    const QString sbatch = BlokReadme(QStringLiteral("sbatch"));
    const QString laczenie = BlokReadme(QStringLiteral("laczenie"));
    QVERIFY(parallel.contains(QStringLiteral("parallel ")));
    QVERIFY(sbatch.contains(QStringLiteral("#SBATCH --array=1-4")));
    QVERIFY(laczenie.contains(QStringLiteral("wyniki.csv")));
    const struct {
      const char* nazwa;
      QString skrypt;
    } sposoby[] = {
        {"parallel", parallel + laczenie},
        {"slurm",
         QStringLiteral("cat > seria.sbatch <<'KONIEC'\n") + sbatch +
             QStringLiteral("KONIEC\nfor t in 1 2 3 4; do SLURM_ARRAY_TASK_ID=$t bash seria.sbatch "
                            "|| exit 1; done\n") +
             laczenie},
    };
    for (const auto& s : sposoby) {
      const QString w = Sciezka(QLatin1String(s.nazwa));
      QVERIFY(QDir().mkpath(w));
      Zapisz(w + QStringLiteral("/seria.minim"), Czytaj(plik));
      QProcess p;
      p.setProcessEnvironment(BezEkranu(pusty));
      p.setWorkingDirectory(w);
      p.start(QStringLiteral("bash"),
              {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), s.skrypt});
      QVERIFY(p.waitForFinished(120000));
      QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
      QVERIFY2(Czytaj(w + QStringLiteral("/czesc4.csv")).count('\n') > 1, s.nazwa);
      QCOMPARE(Czytaj(w + QStringLiteral("/wyniki.csv")), oczekiwane);
    }
  }

  // A signal stops the series: the runs ended so far are written, each a
  // line of the whole series' CSV, the summary says it is partial, the
  // exit code is 2; progress came at most once a second.
  void sygnalZapisujeGotowe_data() {
    QTest::addColumn<int>("sygnal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
  }
  void sygnalZapisujeGotowe() {
    QFETCH(int, sygnal);
    QByteArray b = Czytaj(plik);
    b.replace("\"siatka\": [21, 21]", "\"siatka\": [1000, 1000]");
    // Long enough to be stopped: the starts where the search circles run
    // up to the limit, 10^8 evaluations each.
    b.replace("\"limit\": null", "\"limit\": 100000000");
    const QString duzy = Sciezka(QStringLiteral("duzy.minim"));
    Zapisz(duzy, b);
    const QString wyniki = Sciezka(QStringLiteral("czesciowe.csv"));
    QFile::remove(wyniki);
    QProcess p;
    p.setProcessEnvironment(BezEkranu(pusty));
    p.setWorkingDirectory(katalog.path());
    p.start(qEnvironmentVariable("MINIM_PROGRAM"),
            {QStringLiteral("--seria"), duzy, QStringLiteral("--wyniki"), wyniki,
             QStringLiteral("--watki"), QStringLiteral("2"), QStringLiteral("--postep")});
    QVERIFY(p.waitForStarted());
    QElapsedTimer zegar;
    zegar.start();
    QByteArray bledy;
    // Two progress lines, then the signal.
    while (bledy.count('\n') < 2 && zegar.elapsed() < 30000) {
      p.waitForReadyRead(100);
      bledy += p.readAllStandardError();
    }
    QCOMPARE(bledy.count('\n'), 2);
    QVERIFY(zegar.elapsed() >= 1500);
    ::kill(static_cast<pid_t>(p.processId()), sygnal);
    QVERIFY(p.waitForFinished(10000));
    bledy += p.readAllStandardError();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    const QString tekst = QString::fromUtf8(bledy);
    QVERIFY2(tekst.contains(QStringLiteral("seria przerwana, wyniki częściowe: uruchomienia ")),
             bledy.constData());
    const QRegularExpression postep(QStringLiteral("^seria: \\d+ z 1000000 uruchomień \\("),
                                    QRegularExpression::MultilineOption);
    QCOMPARE(tekst.count(postep), 2);
    const QByteArray csv = Czytaj(wyniki);
    const qsizetype linie = csv.count('\n');
    QVERIFY(linie > 1 && linie < 1000001);
    QVERIFY(csv.startsWith(oczekiwane.left(oczekiwane.indexOf('\n') + 1)));
  }

  void zleDane_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("komunikat");
    const QString w = QStringLiteral("zle.csv");
    QTest::newRow("bez --wyniki") << QStringList{QStringLiteral("--seria"),
                                                 QStringLiteral("seria.minim")}
                                  << QStringLiteral("brak opcji --wyniki WYNIKI.csv");
    QTest::newRow("bez --seria") << QStringList{QStringLiteral("--wyniki"), w}
                                 << QStringLiteral("brak opcji --seria PLIK.minim");
    QTest::newRow("brak pliku")
        << QStringList{QStringLiteral("--seria"), QStringLiteral("nie-ma.minim"),
                       QStringLiteral("--wyniki"), w}
        << QStringLiteral("nie można otworzyć pliku „nie-ma.minim”: nie ma takiego pliku");
    QTest::newRow("bez planu") << QStringList{QStringLiteral("--seria"),
                                              QStringLiteral("bez.minim"),
                                              QStringLiteral("--wyniki"), w}
                               << QStringLiteral("plik „bez.minim” nie ma planu serii");
    QTest::newRow("funkcja") << QStringList{QStringLiteral("--seria"),
                                            QStringLiteral("funkcja.minim"),
                                            QStringLiteral("--wyniki"), w}
                             << QStringLiteral("plik „funkcja.minim”: BŁĄD PARSERA");
    QTest::newRow("czesc 0/4") << QStringList{QStringLiteral("--seria"),
                                              QStringLiteral("seria.minim"),
                                              QStringLiteral("--wyniki"),
                                              w,
                                              QStringLiteral("--czesc"),
                                              QStringLiteral("0/4")}
                               << QStringLiteral("--czesc: część musi być podana jako K/N");
    QTest::newRow("czesc 5/4") << QStringList{QStringLiteral("--seria"),
                                              QStringLiteral("seria.minim"),
                                              QStringLiteral("--wyniki"), w,
                                              QStringLiteral("--czesc=5/4")}
                               << QStringLiteral("--czesc: część musi być podana jako K/N");
    QTest::newRow("watki 0") << QStringList{QStringLiteral("--seria"),
                                            QStringLiteral("seria.minim"),
                                            QStringLiteral("--wyniki"),
                                            w,
                                            QStringLiteral("--watki"),
                                            QStringLiteral("0")}
                             << QStringLiteral("--watki: liczba wątków musi być liczbą całkowitą");
    QTest::newRow("watki bez wartości")
        << QStringList{QStringLiteral("--seria"), QStringLiteral("seria.minim"),
                       QStringLiteral("--wyniki"), w, QStringLiteral("--watki")}
        << QStringLiteral("opcja --watki wymaga wartości");
    QTest::newRow("nieznana opcja")
        << QStringList{QStringLiteral("--seria"), QStringLiteral("seria.minim"),
                       QStringLiteral("--wyniki"), w, QStringLiteral("--szybko")}
        << QStringLiteral("nieznana opcja albo argument „--szybko”");
  }
  void zleDane() {
    QFETCH(QStringList, argumenty);
    QFETCH(QString, komunikat);
    QByteArray b = Czytaj(plik);
    Zapisz(Sciezka(QStringLiteral("bez.minim")), b.left(b.indexOf(",\n  \"seria\"")) + "\n}\n");
    b.replace("\"funkcja\": \"(", "\"funkcja\": \"((");
    Zapisz(Sciezka(QStringLiteral("funkcja.minim")), b);
    QFile::remove(Sciezka(QStringLiteral("zle.csv")));
    const Wynik r = Uruchom(argumenty);
    QCOMPARE(r.kod, 1);
    QVERIFY2(QString::fromUtf8(r.bledy).startsWith(QStringLiteral("minimalizacja: ") + komunikat),
             r.bledy.constData());
    QVERIFY(!QFile::exists(Sciezka(QStringLiteral("zle.csv"))));
  }

  void pomocIWersja() {
    const Wynik p = Uruchom({QStringLiteral("--pomoc")});
    QCOMPARE(p.kod, 0);
    for (const char* opcja : {"--seria", "--wyniki", "--watki", "--czesc", "--postep", "--wersja"})
      QVERIFY2(p.wyjscie.contains(opcja), opcja);
    const Wynik w = Uruchom({QStringLiteral("--wersja")});
    QCOMPARE(w.kod, 0);
    QVERIFY2(w.wyjscie.startsWith("minimalizacja " MINIM_WERSJA "\n"), w.wyjscie.constData());
  }
};

QTEST_GUILESS_MAIN(TestSeriaBezOkna)
#include "tst_seriabezokna.moc"
