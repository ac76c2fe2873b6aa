// SPDX-License-Identifier: GPL-3.0-or-later
// The plot command: the gnuplot start with its command line, the wait, the
// deletion of the script on every path, each failure with its messages, and
// gnuplot's manual. A stand-in gnuplot on PATH records what it was given;
// the last cases run the real gnuplot-qt on the X display.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <csignal>

#include "app/Etykieta.h"
#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "plot/SprzatanieSkryptu.h"
#include "plot/TForm2.h"
#include "plot/UruchomienieProgramu.h"
#include "plot/ZapisGnuplota.h"
#include "wspolne/Pomocnicy.h"

namespace {

const QString poczatekBleduStartu = QStringLiteral("Nie można uruchomić zewnętrznego programu \"");
// The command line around the script's name, in that message.
const QString poczatekWierszaGnuplota =
    QStringLiteral("gnuplot -persist -e \"set encoding utf8\" ");
const QString koniecWierszaGnuplota = QStringLiteral(" -e \"pause mouse close\"\"");

QByteArray CzytajPlik(const QString& nazwa) {
  QFile plik(nazwa);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

void ZapiszPlik(const QString& nazwa, const QByteArray& tresc) {
  QFile plik(nazwa);
  QVERIFY(plik.open(QIODevice::WriteOnly));
  plik.write(tresc);
  plik.close();
  QVERIFY(plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner));
}

// Output of a short outside program, empty when it cannot run.
QString Wyjscie(const QString& program, const QStringList& argumenty) {
  QProcess proces;
  proces.start(program, argumenty);
  if (!proces.waitForFinished(10000)) return QString();
  return QString::fromLocal8Bit(proces.readAllStandardOutput()).trimmed();
}

// gnuplot starts its plot window's helper, gnuplot_qt, on its own: the
// helper is no child of it. The helpers of one case are told apart by the
// private TMPDIR they inherited.
QList<qint64> PomocnicyGnuplota(const QString& tmpdir) {
  QList<qint64> wynik;
  const QByteArray znacznik = "TMPDIR=" + QFile::encodeName(tmpdir) + '\0';
  for (const QString& s : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool liczba = false;
    const qint64 pid = s.toLongLong(&liczba);
    if (!liczba) continue;
    if (CzytajPlik(QStringLiteral("/proc/%1/comm").arg(pid)) != "gnuplot_qt\n") continue;
    if (CzytajPlik(QStringLiteral("/proc/%1/environ").arg(pid)).contains(znacznik)) wynik << pid;
  }
  return wynik;
}

// Ends the process and waits until it is gone.
void Zakoncz(qint64 pid) {
  if (pid <= 0) return;
  ::kill(static_cast<pid_t>(pid), SIGTERM);
  // One that ignores SIGTERM (left behind by a case that failed) is killed.
  if (!QTest::qWaitFor([pid] { return ProcesZakonczony(pid); }, 2000))
    ::kill(static_cast<pid_t>(pid), SIGKILL);
  QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(pid), 5000);
}

// The first visible plot window of each of these helpers that shows one.
QStringList OknaGnuplota(const QList<qint64>& pomocnicy) {
  QStringList wynik;
  for (qint64 pid : pomocnicy) {
    const QString okna = Wyjscie(
        QStringLiteral("xdotool"),
        {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "^Gnuplot window"});
    if (!okna.isEmpty()) wynik << okna.section('\n', 0, 0);
  }
  return wynik;
}

}  // namespace

// The real gnuplot needs the X display, and its Qt helper must not draw
// offscreen as the test itself does. Without a display the case is skipped,
// or fails on CI.
#define PRZYGOTUJ_PRAWDZIWY_GNUPLOT()                                                           \
  do {                                                                                          \
    const QByteArray display = zachowane[2].wartosc;                                            \
    if (display.isEmpty()) {                                                                    \
      if (!qEnvironmentVariableIsEmpty("CI")) QFAIL("DISPLAY is not set (run under xvfb-run)"); \
      QSKIP("DISPLAY is not set");                                                              \
    }                                                                                           \
    qputenv("DISPLAY", display);                                                                \
    qputenv("PATH", zachowane[1].wartosc);                                                      \
    qunsetenv("QT_QPA_PLATFORM");                                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("gnuplot")).isEmpty())                    \
      QFAIL("gnuplot is not installed (package gnuplot-qt)");                                   \
  } while (false)

class TestPolecenieWykresu : public QObject {
  Q_OBJECT

  // The environment of each case is its own: a private TMPDIR, the stand-in
  // first on PATH, a display name.
  struct Zmienna {
    const char* nazwa;
    bool ustawiona;
    QByteArray wartosc;
  };
  QList<Zmienna> zachowane;
  QString katalogPoczatkowy;
  QTemporaryDir* tmp = nullptr;
  QTemporaryDir* bin = nullptr;
  QList<qint64> doZakonczenia;

  // The stand-in: records its arguments and a copy of the script (the fourth
  // argument), then runs `dalej` (shell commands); "czekaj" makes it sleep
  // without opening the script.
  void ZapiszZastepce(const QByteArray& tryb = QByteArray(), const QByteArray& dalej = {}) {
    const QByteArray d = QFile::encodeName(bin->path());
    QByteArray skrypt = "#!/bin/sh\n";
    if (tryb == "czekaj") {
      skrypt += "echo $$ > '" + d + "/czeka'\nexec sleep 30\n";
    } else {
      skrypt += "cp \"$4\" '" + d + "/kopia.'$$\n";
      skrypt += "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + d + "/arg.'$$.t\n";
      skrypt += "mv '" + d + "/arg.'$$.t '" + d + "/arg.'$$\n";
      skrypt += dalej;
    }
    ZapiszPlik(bin->filePath(QStringLiteral("gnuplot")), skrypt);
  }

  // The calls of the stand-in so far: pid -> arguments.
  QMap<qint64, QStringList> Wywolania() {
    QMap<qint64, QStringList> wynik;
    for (const QString& p : QDir(bin->path()).entryList({"arg.*"}, QDir::Files)) {
      const QString pid = p.section('.', 1, 1);
      if (p.endsWith(".t")) continue;
      wynik[pid.toLongLong()] =
          QString::fromLocal8Bit(CzytajPlik(bin->filePath(p))).split('\n', Qt::SkipEmptyParts);
    }
    return wynik;
  }

  QStringList PlikiMin() const { return QDir(tmp->path()).entryList({"min*"}, QDir::AllEntries); }

  void UstawProblem(int n, const QString& funkcja) {
    Form1->Eilzm->setText(QString::number(n));
    Form1->BokilzmClick();
    QCOMPARE(Form1->ilzm, n);
    Form1->Ef->setText(funkcja);
  }

  // A course of the function in the field as long as the course keeps (a
  // spiral of 100,000 points), as the last search.
  void ZapiszDlugiPrzebieg() {
    Form1->przebiegSzukania.Zacznij(Form1->ilzm, true);
    for (int k = 0; k < 100000; ++k) {
      const double t = k * 1e-3, r = 4.0 * std::exp(-t / 20.0);
      const double x[2] = {r * std::cos(t), r * std::sin(t)};
      Form1->przebiegSzukania.Dodaj(static_cast<std::uint64_t>(k + 1), r * r, 0.5, x);
    }
    Form1->funkcjaPrzebiegu = Form1->Ef->text();
  }

  static QStringList ArgumentyDla(const QString& nazwa) {
    return {"-persist", "-e", "set encoding utf8", nazwa, "-e", "pause mouse close"};
  }

 private Q_SLOTS:
  void init() {
    for (const char* n : {"TMPDIR", "PATH", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      zachowane << Zmienna{n, qEnvironmentVariableIsSet(n), qgetenv(n)};
    katalogPoczatkowy = QDir::currentPath();
    tmp = new QTemporaryDir();
    bin = new QTemporaryDir();
    QVERIFY(tmp->isValid() && bin->isValid());
    ZapiszZastepce();
    qputenv("TMPDIR", QFile::encodeName(tmp->path()));
    qputenv("PATH", QFile::encodeName(bin->path()) + ':' + qgetenv("PATH"));
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("DISPLAY", ":99");  // the stand-in needs none
    Form1 = nullptr;
    new TForm1();
    QVERIFY(Form1 != nullptr);
    Form2 = new TForm2();
  }

  void cleanup() {
    doZakonczenia << PomocnicyGnuplota(tmp->path());
    for (qint64 pid : doZakonczenia) Zakoncz(pid);
    doZakonczenia.clear();
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    SprawdzBezOkien();
    QDir::setCurrent(katalogPoczatkowy);
    for (const Zmienna& z : zachowane) {
      if (z.ustawiona)
        qputenv(z.nazwa, z.wartosc);
      else
        qunsetenv(z.nazwa);
    }
    zachowane.clear();
    const QStringList pozostale = PlikiMin();
    delete tmp;
    delete bin;
    UstawPodrecznikiGnuplota({});
    QVERIFY2(pozostale.isEmpty(), qPrintable(pozostale.join(' ')));
  }

  void polecenie_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QByteArray>("ostatniWiersz");
    QTest::newRow("jedna zmienna")
        << 1 << "x1^2*sin(x1)" << QByteArray("plot [xrmin:xrmax] [yrmin:yrmax] x**2*sin(x)\r\n");
    QTest::newRow("dwie zmienne")
        << 2 << "-exp(-(x1^2+x2^2))"
        << QByteArray("splot [xrmin:xrmax] [yrmin:yrmax] -exp(-(x**2+y**2))\r\n");
  }

  // gnuplot gets -persist -e "set encoding utf8" NAME -e "pause mouse
  // close", reads the script, and the script is gone when the command
  // returns, 900 ms at the earliest.
  void polecenie() {
    QFETCH(int, n);
    QFETCH(QString, funkcja);
    QFETCH(QByteArray, ostatniWiersz);
    UstawProblem(n, funkcja);
    Form2->Edit1->setText(QStringLiteral("-3"));
    RejestratorKomunikatow rejestr;
    QElapsedTimer czas;
    czas.start();
    Form1->BrysujwykresClick();
    const qint64 trwalo = czas.elapsed();
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QVERIFY2(trwalo >= 900, qPrintable(QString::number(trwalo)));

    QTRY_COMPARE(Wywolania().size(), 1);
    const qint64 pid = Wywolania().firstKey();
    const QStringList argumenty = Wywolania().first();
    QCOMPARE(PidOstatniegoProgramu(), pid);
    QCOMPARE(argumenty.size(), 6);
    const QString nazwa = argumenty[3];
    QVERIFY2(nazwa.startsWith(tmp->path() + QStringLiteral("/min")), qPrintable(nazwa));
    QCOMPARE(argumenty, ArgumentyDla(nazwa));
    QVERIFY(!QFile::exists(nazwa));
    const QByteArray kopia = CzytajPlik(bin->filePath(QStringLiteral("kopia.%1").arg(pid)));
    QCOMPARE(kopia.count("\r\n"), 27);
    QVERIFY(kopia.contains("\r\nxrmin = -3\r\n"));
    QVERIFY(kopia.endsWith(ostatniWiersz));
    QCOMPARE(Form1->Ef->text(), funkcja);
    QCOMPARE(Form1->SBopbl->text(), QStringLiteral("wyrażenie OK"));
  }

  // Two presses: two starts, each on its own script, both deleted.
  void dwaRazy() {
    UstawProblem(2, QStringLiteral("x1*x2"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    Form1->BrysujwykresClick();
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QTRY_COMPARE(Wywolania().size(), 2);
    const QStringList pierwsze = Wywolania().first(), drugie = Wywolania().last();
    QVERIFY(pierwsze[3] != drugie[3]);
    QVERIFY(!QFile::exists(pierwsze[3]) && !QFile::exists(drugie[3]));
  }

  // A temporary directory whose name holds a blank: the name reaches gnuplot
  // whole.
  void nazwaZBlankiem() {
    const QString katalog = tmp->filePath(QStringLiteral("z blankiem"));
    QVERIFY(QDir().mkdir(katalog));
    qputenv("TMPDIR", QFile::encodeName(katalog));
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QTRY_COMPARE(Wywolania().size(), 1);
    const QStringList argumenty = Wywolania().first();
    QCOMPARE(argumenty.size(), 6);
    QVERIFY2(argumenty[3].startsWith(katalog + QStringLiteral("/min")), qPrintable(argumenty[3]));
    QVERIFY(QDir(katalog).isEmpty());
  }

  // An empty TMPDIR: the script is "gplottmp" in the current directory.
  void gplottmp() {
    QTemporaryDir biezacy;
    qputenv("TMPDIR", "");
    QVERIFY(QDir::setCurrent(biezacy.path()));
    UstawProblem(1, QStringLiteral("sin(x1)"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QTRY_COMPARE(Wywolania().size(), 1);
    QCOMPARE(Wywolania().first(), ArgumentyDla(QStringLiteral("gplottmp")));
    QVERIFY(CzytajPlik(bin->filePath(QStringLiteral("kopia.%1").arg(Wywolania().firstKey())))
                .endsWith("plot [xrmin:xrmax] [yrmin:yrmax] sin(x)\r\n"));
    QVERIFY(QDir(biezacy.path()).isEmpty());
  }

  // "gplottmp" cannot be made (a directory holds the name): the open message,
  // then the deletion message, and no start.
  void gplottmpNieDoUtworzenia() {
    QTemporaryDir biezacy;
    qputenv("TMPDIR", "");
    QVERIFY(QDir(biezacy.path()).mkdir(QStringLiteral("gplottmp")));
    QVERIFY(QDir::setCurrent(biezacy.path()));
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QCOMPARE(rejestr.teksty(),
             (QStringList{QStringLiteral("Problem z otwarciem do dopisywania pliku tymczasowego "
                                         "\"gplottmp\" (PrepareFileForGnuplot())!"),
                          QStringLiteral("Problem z usunieciem pliku tymczasowego (gplottmp)!")}));
    for (const Komunikat& k : rejestr.komunikaty) QCOMPARE(k.tytul, QString());
    QVERIFY(Wywolania().isEmpty());
    QVERIFY(QFileInfo(biezacy.filePath(QStringLiteral("gplottmp"))).isDir());
  }

  void brakKataloguTymczasowego() {
    const QString brak = tmp->filePath(QStringLiteral("brak"));
    qputenv("TMPDIR", QFile::encodeName(brak));
    UstawProblem(2, QStringLiteral("x1+x2"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QCOMPARE(rejestr.teksty(),
             QStringList{QStringLiteral("Problem z tworzeniem pliku tymczasowego w katalogu \"") +
                         brak + QStringLiteral("\" (GimmeTmpFileName())!")});
    QVERIFY(Wywolania().isEmpty());
  }

  // A function that does not compile: its report only, no file, no start.
  void bladFunkcji() {
    UstawProblem(1, QStringLiteral("x1+"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QCOMPARE(rejestr.komunikaty.size(), 1);
    QVERIFY2(rejestr.komunikaty[0].tekst.startsWith(
                 QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ")),
             qPrintable(rejestr.komunikaty[0].tekst));
    QVERIFY(Wywolania().isEmpty());
    QVERIFY(QDir(tmp->path()).isEmpty());
  }

  // Without a display gnuplot is not started: the message shows the command
  // line and why; the script is still deleted.
  void brakEkranu_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("start");
    QTest::newRow("obie nieustawione") << QByteArray() << QByteArray() << false;
    QTest::newRow("obie puste") << QByteArray("") << QByteArray("") << false;
    QTest::newRow("tylko Wayland") << QByteArray() << QByteArray("wayland-0") << true;
  }

  void brakEkranu() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, start);
    for (auto [nazwa, wartosc] :
         {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland}}) {
      if (wartosc.isNull())
        qunsetenv(nazwa);
      else
        qputenv(nazwa, wartosc);
    }
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    if (start) {
      QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
      QTRY_COMPARE(Wywolania().size(), 1);
      return;
    }
    QCOMPARE(rejestr.komunikaty.size(), 1);
    const QString tekst = rejestr.komunikaty[0].tekst;
    const QString nazwa = tekst.section(' ', 11, 11);
    QVERIFY2(nazwa.startsWith(tmp->path() + QStringLiteral("/min")), qPrintable(tekst));
    QCOMPARE(tekst, poczatekBleduStartu + poczatekWierszaGnuplota + nazwa + koniecWierszaGnuplota);
    QCOMPARE(rejestr.komunikaty[0].informacja,
             QStringLiteral("Brak ekranu graficznego (zmienne DISPLAY i WAYLAND_DISPLAY nie są "
                            "ustawione)."));
    QCOMPARE(rejestr.komunikaty[0].tytul, QString());
    QCOMPARE(PidOstatniegoProgramu(), 0);
    QVERIFY(Wywolania().isEmpty());
  }

  // gnuplot not on PATH: the message with the command line, and below it
  // what to install and where.
  void brakGnuplota() {
    QTemporaryDir pusty;
    qputenv("PATH", QFile::encodeName(pusty.path()));
    UstawProblem(2, QStringLiteral("x1*x2"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    QCOMPARE(rejestr.komunikaty.size(), 1);
    const QString tekst = rejestr.komunikaty[0].tekst;
    const QString nazwa = tekst.section(' ', 11, 11);
    QCOMPARE(tekst, poczatekBleduStartu + poczatekWierszaGnuplota + nazwa + koniecWierszaGnuplota);
    QCOMPARE(rejestr.komunikaty[0].informacja,
             QStringLiteral("Nie znaleziono programu gnuplot, który rysuje wykresy. Zainstaluj "
                            "pakiet gnuplot-qt z pakietów swojego systemu (w Debianie i Ubuntu: "
                            "sudo apt install gnuplot-qt), tak aby program gnuplot był w jednym z "
                            "katalogów zmiennej PATH, na przykład /usr/bin. Potem wystarczy "
                            "nacisnąć „Pokaż wykres funkcji” jeszcze raz."));
    // The real box shows both, with its one OK button.
    const std::unique_ptr<QMessageBox> okno = OknoKomunikatu(rejestr.komunikaty[0]);
    QCOMPARE(okno->text(), tekst);
    QCOMPARE(okno->informativeText(), rejestr.komunikaty[0].informacja);
    QCOMPARE(okno->buttons().size(), 1);
    QVERIFY(Wywolania().isEmpty());
  }

  // A gnuplot that never opens the script does not hold the command for
  // longer than the bound; the script is deleted while it still runs.
  void ograniczenieCzekania() {
    ZapiszZastepce("czekaj");
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    doZakonczenia << pid;
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QVERIFY(!ProcesZakonczony(pid));
    QTRY_VERIFY(QFile::exists(bin->filePath(QStringLiteral("czeka"))));
    QCOMPARE(CzytajPlik(bin->filePath(QStringLiteral("czeka"))).trimmed().toLongLong(), pid);
  }

  // What gnuplot writes to its error output during the wait: an error, or
  // any text from a gnuplot that has ended, gives the message with its
  // lines; warnings of a gnuplot that goes on drawing, or silence, give
  // none. No file is left in TMPDIR.
  void wyjscieBledow_data() {
    QTest::addColumn<QByteArray>("dalej");
    QTest::addColumn<bool>("zostaje");         // the stand-in still runs after the command
    QTest::addColumn<QStringList>("wiersze");  // empty: no message
    const QByteArray blad = "echo '\"'\"$4\"'\" line 5: undefined variable: abc' >&2\n";
    QTest::newRow("blad i koniec")
        << QByteArray("echo >&2\n" + blad + "echo >&2\nexit 1\n") << false
        << QStringList{"\"NAZWA\" line 5: undefined variable: abc"};
    // A gnuplot that has complained and lingers is ended.
    QTest::newRow("blad, jeszcze dziala")
        << QByteArray(blad + "exec sleep 30\n") << false
        << QStringList{"\"NAZWA\" line 5: undefined variable: abc"};
    // The wait lasts while gnuplot holds its script open, beyond the 900 ms.
    QTest::newRow("blad po dluzszym czytaniu")
        << QByteArray("exec 3<\"$4\"\nsleep 1.5\n" + blad + "exec 3<&-\nexec sleep 30\n") << false
        << QStringList{"\"NAZWA\" line 5: undefined variable: abc"};
    QTest::newRow("koniec z tekstem")
        << QByteArray("echo 'gnuplot: unable to open display' >&2\necho ' ^' >&2\nexit 0\n")
        << false << QStringList{"gnuplot: unable to open display", " ^"};
    QTest::newRow("ostrzezenia, dziala dalej")
        << QByteArray(
               "echo 'Warning: empty z range [1:1], adjusting to [0.99:1.01]' >&2\n"
               "echo '\"'\"$4\"'\" line 27: warning: Cannot contour non grid data.' >&2\n"
               "exec sleep 30\n")
        << true << QStringList{};
    QTest::newRow("cisza i koniec") << QByteArray("exit 1\n") << false << QStringList{};
  }

  void wyjscieBledow() {
    QFETCH(QByteArray, dalej);
    QFETCH(bool, zostaje);
    QFETCH(QStringList, wiersze);
    ZapiszZastepce(QByteArray(), dalej);
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    doZakonczenia << pid;
    if (zostaje)
      QVERIFY(!ProcesZakonczony(pid));
    else
      QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(pid), 2000);
    QVERIFY2(QDir(tmp->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             qPrintable(QDir(tmp->path())
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                            .join(' ')));
    if (wiersze.isEmpty()) {
      QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join('|')));
      return;
    }
    QTRY_COMPARE(Wywolania().size(), 1);
    const QString nazwa = Wywolania().first().value(3);
    wiersze.replaceInStrings(QStringLiteral("NAZWA"), nazwa);
    // The hint on the lines of the script follows when gnuplot names one.
    QString tekst =
        QStringLiteral("Program gnuplot nie mógł narysować wykresu funkcji. Jego komunikat:\n\n") +
        wiersze.join('\n');
    if (wiersze.join('\n').contains(QStringLiteral("\" line ")))
      tekst += QStringLiteral(
          "\n\nWiersze 5–8 skryptu dla programu gnuplot to granice przedziałów (Opcje → Opcje "
          "wykresu), wiersz 27 to rysowana funkcja.");
    QCOMPARE(rejestr.teksty(), QStringList{tekst});
    QCOMPARE(rejestr.komunikaty[0].tytul, QString());  // a plain message
  }

  // With the search path shown, its data stand before the plot command, and
  // the hint names the line that command is on.
  void wyjscieBledowZDroga() {
    ZapiszZastepce(QByteArray(),
                   "echo '\"'\"$4\"'\" line 5: undefined variable: abc' >&2\nexit 1\n");
    UstawProblem(1, QStringLiteral("(x1-3)^2"));
    Form1->Etau->setText(QStringLiteral("1"));
    Form1->Ebeta->setText(QStringLiteral("0.5"));
    Form1->Eepsilon->setText(QStringLiteral("0.3"));
    QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
    const int wiersze = static_cast<int>(Form1->przebiegSzukania.Wiersze());
    QVERIFY(wiersze > 1);
    Form1->Rysujdrogszukania1->trigger();
    QVERIFY(Form1->RysujDroge());
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    doZakonczenia << pid;
    QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(pid), 2000);
    Form1->Rysujdrogszukania1->trigger();
    QCOMPARE(rejestr.komunikaty.size(), 1);
    // The 27 lines of the script, then "$droga << EOD", a line per row and
    // "EOD" before the plot command.
    QVERIFY2(rejestr.teksty()[0].endsWith(
                 QStringLiteral("wiersz %1 to rysowana funkcja.").arg(27 + wiersze + 2)),
             qPrintable(rejestr.teksty()[0]));
  }

  // A function of the language that gnuplot has no counterpart of (a row of
  // the table without a gnuplot name, made so here): the button gives the
  // message at once; no file is made and nothing is started.
  void funkcjaBezGnuplota() {
    std::vector<wyrazenie::WpisFunkcji> tabela(std::begin(wyrazenie::Funkcje),
                                               std::end(wyrazenie::Funkcje));
    for (wyrazenie::WpisFunkcji& f : tabela)
      if (std::string(f.nazwa) == "cosh") f.gnuplot = "";
    UstawFunkcjeDlaWykresu(tabela);
    UstawProblem(2, QStringLiteral("x1*cosh(x2) + cosh(x1)"));
    RejestratorKomunikatow rejestr;
    QTest::mouseClick(Form1->Brysujwykres, Qt::LeftButton);
    UstawFunkcjeDlaWykresu({});
    QCOMPARE(rejestr.teksty(),
             QStringList{QStringLiteral("Wykresu nie można narysować: program gnuplot nie ma "
                                        "funkcji „cosh”. Minimum tej funkcji można wyliczyć jak "
                                        "zwykle.")});
    QCOMPARE(rejestr.komunikaty[0].tytul, QString());
    QCOMPARE(Form1->SBopbl->text(), QStringLiteral("wyrażenie OK"));
    QVERIFY(Wywolania().isEmpty());
    QVERIFY(QDir(tmp->path()).isEmpty());
  }

  // A gnuplot that is a wrapper script: it complains, starts a program of
  // its own and lingers; both are ended with the process group. One that
  // ignores SIGTERM, with its child, is killed a second later, while the
  // window goes on (the command has returned before). When the program ends
  // within that second (the row "koniec programu": this case run again in a
  // child that ends at once), they are killed all the same.
  void koniecZDziecmi_data() {
    QTest::addColumn<QByteArray>("pulapka");
    QTest::addColumn<bool>("wDziecku");
    QTest::newRow("konczy sie") << QByteArray() << false;
    QTest::newRow("ignoruje SIGTERM") << QByteArray("trap '' TERM\n") << false;
    QTest::newRow("koniec programu") << QByteArray("trap '' TERM\n") << true;
  }

  void koniecZDziecmi() {
    QFETCH(QByteArray, pulapka);
    QFETCH(bool, wDziecku);
    const QByteArray d = QFile::encodeName(bin->path());
    const bool dzieckiem = qEnvironmentVariableIsSet("MINIM_TEST_KONIEC_GRUPY");
    if (wDziecku && !dzieckiem) {
      QProcess program;
      QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
      srodowisko.insert(QStringLiteral("MINIM_TEST_KONIEC_GRUPY"), QString::fromLocal8Bit(d));
      program.setProcessEnvironment(srodowisko);
      program.setProcessChannelMode(QProcess::MergedChannels);
      program.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("koniecZDziecmi:koniec programu")});
      QVERIFY(program.waitForFinished(60000));
      const QByteArray wyjscie = program.readAll();
      QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
               wyjscie.constData());
      QVERIFY2(wyjscie.contains("PASS   : TestPolecenieWykresu::koniecZDziecmi(koniec programu)"),
               wyjscie.constData());
      // The child has written the pids of its gnuplot and of that one's
      // child; it has ended, so the two must be gone by now (a moment for
      // the kernel to finish).
      const QList<QByteArray> pidy = CzytajPlik(bin->filePath(QStringLiteral("pidy"))).split(' ');
      QCOMPARE(pidy.size(), 2);
      for (const QByteArray& p : pidy) doZakonczenia << p.toLongLong();
      for (const QByteArray& p : pidy) {
        QVERIFY(p.toLongLong() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(p.toLongLong()), 500);
      }
      return;
    }
    ZapiszZastepce(QByteArray(), pulapka + "sleep 300 &\necho $! > '" + d +
                                     "/dziecko'\n"
                                     "echo '\"'\"$4\"'\" line 5: undefined variable: abc' >&2\n"
                                     "exec sleep 30\n");
    UstawProblem(1, QStringLiteral("x1"));
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    QCOMPARE(rejestr.komunikaty.size(), 1);
    const qint64 dziecko =
        CzytajPlik(bin->filePath(QStringLiteral("dziecko"))).trimmed().toLongLong();
    QVERIFY(dziecko > 0);
    if (dzieckiem) {
      // Where the parent finds the pids; the program ends now.
      ZapiszPlik(QFile::decodeName(qgetenv("MINIM_TEST_KONIEC_GRUPY")) + QStringLiteral("/pidy"),
                 QByteArray::number(pid) + ' ' + QByteArray::number(dziecko));
      QVERIFY(!ProcesZakonczony(pid) && !ProcesZakonczony(dziecko));
      return;
    }
    doZakonczenia << pid << dziecko;
    QElapsedTimer czas;
    czas.start();
    if (!pulapka.isEmpty()) {
      // Still there: the command did not wait for the kill.
      QVERIFY(!ProcesZakonczony(pid) && !ProcesZakonczony(dziecko));
    }
    // Its own group, not the test's.
    QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(pid), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(dziecko), 3000);
    qInfo("ended %lld ms after the command", czas.elapsed());
  }

  // The temporary directory on a full disk, made by a file-size limit in a
  // child: with the search path (some hundred kB of script) the write comes
  // short; the message of the script's closing follows, nothing is started
  // and nothing is left. The child is this test alone, run again.
  void pelnyDysk() {
    if (qEnvironmentVariableIsSet("MINIM_TEST_PELNY_DYSK")) {
      // The child: 64 kB at most per file.
      struct rlimit granica {};
      QCOMPARE(::getrlimit(RLIMIT_FSIZE, &granica), 0);
      granica.rlim_cur = 64 * 1024;
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &granica), 0);
      UstawProblem(2, QStringLiteral("x1^2+x2^2"));
      ZapiszDlugiPrzebieg();
      Form1->Rysujdrogszukania1->trigger();
      QVERIFY(Form1->RysujDroge());
      RejestratorKomunikatow rejestr;
      QTest::mouseClick(Form1->Brysujwykres, Qt::LeftButton);
      QCOMPARE(rejestr.komunikaty.size(), 1);
      const QString tekst = rejestr.komunikaty[0].tekst;
      QVERIFY2(tekst.startsWith(QStringLiteral("Problem z zamknieciem pliku tymczasowego \"") +
                                tmp->path() + QStringLiteral("/min")) &&
                   tekst.endsWith(QStringLiteral("\" (PrepareFileForGnuplot())!")),
               qPrintable(tekst));
      QVERIFY(Wywolania().isEmpty());
      QVERIFY2(QDir(tmp->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
               qPrintable(PlikiMin().join(' ')));
      return;
    }
    QProcess dziecko;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MINIM_TEST_PELNY_DYSK"), QStringLiteral("1"));
    dziecko.setProcessEnvironment(srodowisko);
    dziecko.setProcessChannelMode(QProcess::MergedChannels);
    dziecko.start(QCoreApplication::applicationFilePath(), {"pelnyDysk"});
    QVERIFY(dziecko.waitForFinished(60000));
    const QByteArray wyjscie = dziecko.readAll();
    QVERIFY2(dziecko.exitStatus() == QProcess::NormalExit && dziecko.exitCode() == 0,
             wyjscie.constData());
    QVERIFY2(wyjscie.contains("PASS   : TestPolecenieWykresu::pelnyDysk()"), wyjscie.constData());
  }

  // What a killed instance left in the temporary directory (the script and
  // the error output, made here as the program makes them, an hour old) goes
  // at the next start; a file that differs from them in name, owner, mode,
  // age, content or kind stays.
  void pozostawionePliki() {
    const QDir d(tmp->path());
    const QByteArray skrypt = PierwszyWierszSkryptu(2) + "set contour\r\nsplot x*y\r\n";
    const QByteArray bledy = WyjscieBledow::Naglowek() + "gnuplot> splot x*y\n";
    struct Plik {
      const char* nazwa;
      QByteArray tresc;
      int tryb;
      bool stary;
      bool usuniety;
    };
    const Plik pliki[] = {
        {"minAb3dE9", skrypt, 0600, true, true},
        {"min0x1Y2z", PierwszyWierszSkryptu(1), 0600, true, true},
        {"minQw7rT5.bledy", bledy, 0600, true, true},
        {"minQw7rT6.bledy", WyjscieBledow::Naglowek(), 0600, true, true},
        {"minAb3dE8", skrypt, 0600, false, false},                   // young: another instance's
        {"minAb3dE7", skrypt, 0644, true, false},                    // another mode
        {"minAb3dE6", "set title \"Inny\"\r\n", 0600, true, false},  // another content
        {"minAb3dE5.bledy", "gnuplot> splot x*y\n", 0600, true, false},
        {"minAb3dE", skrypt, 0600, true, false},  // another name
        {"minAb3dE55", skrypt, 0600, true, false},
        {"minAb3dE4.txt", skrypt, 0600, true, false},
        {"maxAb3dE4", skrypt, 0600, true, false},
    };
    const qint64 godzineTemu = QDateTime::currentSecsSinceEpoch() - 3600;
    auto Zrob = [&](const QString& sciezka, const QByteArray& tresc, int tryb, bool stary) {
      QFile f(sciezka);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QCOMPARE(f.write(tresc), tresc.size());
      f.close();
      QCOMPARE(::chmod(QFile::encodeName(sciezka).constData(), static_cast<mode_t>(tryb)), 0);
      if (stary) {
        struct utimbuf czas {};
        czas.actime = czas.modtime = static_cast<time_t>(godzineTemu);
        QCOMPARE(::utime(QFile::encodeName(sciezka).constData(), &czas), 0);
      }
    };
    for (const Plik& p : pliki) Zrob(d.filePath(p.nazwa), p.tresc, p.tryb, p.stary);
    // A link to a script, a script with a second name, and, as root, a
    // script of another user.
    QTemporaryDir inny(bin->filePath(QStringLiteral("innyXXXXXX")));
    Zrob(inny.filePath("minCel123"), skrypt, 0600, true);
    QVERIFY(QFile::link(inny.filePath("minCel123"), d.filePath("minLnk123")));
    Zrob(d.filePath("minTwa123"), skrypt, 0600, true);
    QCOMPARE(::link(QFile::encodeName(d.filePath("minTwa123")).constData(),
                    QFile::encodeName(inny.filePath("drugaNazwa")).constData()),
             0);
    QStringList zostaja;
    for (const Plik& p : pliki)
      if (!p.usuniety) zostaja << QString::fromLatin1(p.nazwa);
    zostaja << "minLnk123"
            << "minTwa123";
    if (::geteuid() == 0) {
      Zrob(d.filePath("minObc123"), skrypt, 0600, true);
      QCOMPARE(::chown(QFile::encodeName(d.filePath("minObc123")).constData(), 65534, 65534), 0);
      zostaja << "minObc123";
    }
    QCOMPARE(UsunPozostawionePliki(), 4);
    QStringList sa =
        d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    sa.sort();
    zostaja.sort();
    QCOMPARE(sa.join(' '), zostaja.join(' '));
    QVERIFY(QFile::exists(inny.filePath("minCel123")));
    for (const QString& n : sa) QFile::remove(d.filePath(n));
  }

  // On an X server of its own (1024 x 768, openbox where it is installed),
  // as a user does it, with the program's windows shown (the child: this
  // case run again with the row's tag):
  // - 25 clicks on the button while the plot waits start one gnuplot;
  // - a close of the window (Alt+F4 through the window manager, or Ctrl+X)
  //   during that wait ends it at once: no message, no script left;
  // - at a scale of 2 the real gnuplot-qt's window lies inside the screen.
  void naEkranie_data() {
    QTest::addColumn<QString>("skala");
    QTest::newRow("klikniecia") << "1";
    QTest::newRow("zamkniecie Alt+F4") << "1";
    QTest::newRow("zamkniecie Ctrl+X") << "1";
    QTest::newRow("okno gnuplota") << "2";
  }
  void naEkranie() {
    QFETCH(QString, skala);
    const QString wiersz = QString::fromLatin1(QTest::currentDataTag());
    if (qEnvironmentVariableIsSet("MINIM_TEST_NA_EKRANIE")) {
      NaEkranieDziecko(wiersz);
      return;
    }
    for (const char* program : {"xvfb-run", "xdotool", "xwininfo"}) {
      if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) continue;
      if (!qEnvironmentVariableIsEmpty("CI")) QFAIL(program);
      QSKIP(program);
    }
    const bool wm = !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
    if (!wm && wiersz == QStringLiteral("zamkniecie Alt+F4")) QSKIP("openbox is not installed");
    QProcess dziecko;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const Zmienna& z : zachowane) {  // the environment the test started with
      if (z.ustawiona)
        srodowisko.insert(QString::fromLatin1(z.nazwa), QString::fromLocal8Bit(z.wartosc));
      else
        srodowisko.remove(QString::fromLatin1(z.nazwa));
    }
    srodowisko.insert(QStringLiteral("MINIM_TEST_NA_EKRANIE"), QStringLiteral("1"));
    // On the xcb platform the keyboard's library hands strndup() names
    // without a closing zero, which that check of AddressSanitizer reports.
    srodowisko.insert(QStringLiteral("ASAN_OPTIONS"),
                      srodowisko.value(QStringLiteral("ASAN_OPTIONS"))
                          .replace(QStringLiteral("strict_string_checks=1"),
                                   QStringLiteral("strict_string_checks=0")));
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    srodowisko.insert(QStringLiteral("QT_SCALE_FACTOR"), skala);
    dziecko.setProcessEnvironment(srodowisko);
    dziecko.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that a child that hangs goes with its X server.
    dziecko.setChildProcessModifier([] { ::setsid(); });
    struct KoniecGrupy {
      QProcess& p;
      ~KoniecGrupy() {
        if (p.state() != QProcess::NotRunning) ::kill(-static_cast<pid_t>(p.processId()), SIGKILL);
      }
    } koniecGrupy{dziecko};
    dziecko.start(
        QStringLiteral("xvfb-run"),
        {"-a", "-s", "-screen 0 1024x768x24", "sh", "-c",
         // With a window manager, the case starts once it manages the screen
         // (a key it has not yet grabbed would be lost on a loaded machine).
         wm ? "openbox & for i in $(seq 100); do "
              "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; "
              "sleep 0.1; done; sleep 0.3; exec \"$@\""
            : "exec \"$@\"",
         "sh", QCoreApplication::applicationFilePath(), "naEkranie:" + wiersz});
    QVERIFY(dziecko.waitForFinished(120000));
    const QByteArray wyjscie = dziecko.readAll();
    QVERIFY2(dziecko.exitStatus() == QProcess::NormalExit && dziecko.exitCode() == 0,
             wyjscie.constData());
    QVERIFY2(wyjscie.contains("PASS   : TestPolecenieWykresu::naEkranie(" + wiersz.toUtf8() + ")"),
             wyjscie.constData());
    for (const QByteArray& w : wyjscie.split('\n'))
      if (w.startsWith("QINFO")) qInfo("%s", w.constData());
  }

  // gnuplot's manual opens with the desktop's viewer where it is installed;
  // otherwise the message names the package.
  void pomocGnuplota() {
    QTemporaryDir dok;
    const QString podrecznik = dok.filePath(QStringLiteral("gnuplot.pdf"));
    ZapiszPlik(podrecznik, "%PDF-1.4\n");
    adresy.clear();
    UstawPodrecznikiGnuplota({dok.filePath(QStringLiteral("brak.pdf")), podrecznik});
    RejestratorKomunikatow rejestr;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otworzAdres");
    Form1->PomocGnuplota1Click();
    QCOMPARE(adresy, QList<QUrl>{QUrl::fromLocalFile(podrecznik)});
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));

    UstawPodrecznikiGnuplota({dok.filePath(QStringLiteral("brak.pdf"))});
    Form1->PomocGnuplota1Click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(adresy.size(), 1);
    QCOMPARE(rejestr.teksty(),
             QStringList{QStringLiteral("Podręcznik programu gnuplot nie jest zainstalowany. "
                                        "Zainstaluj pakiet gnuplot-doc.")});
  }

  // The real gnuplot-qt on the X display: a plot window appears, the script
  // is gone, and the test closes the window and ends gnuplot.
  // With "Rysuj drogę szukania" on, after a Hooke-Jeeves search from the
  // start point given (step 0.5, factor 0.5, threshold 0.001), the plot
  // shows the path too; q and w work as without it.
  void prawdziwyGnuplot_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("droga");  // start point; empty: no search, no path
    QTest::addColumn<QStringList>("zakresy");
    QTest::addColumn<bool>("klawisze");
    QTest::addColumn<QString>("zrzut");  // the variable naming a picture to take
    QTest::newRow("jedna zmienna")
        << 1 << "x1^2*sin(x1)" << QStringList() << QStringList() << true << QString();
    QTest::newRow("dwie zmienne") << 2 << "-exp(-((0.1*x1)^2+(0.3*x2)^2))" << QStringList()
                                  << QStringList() << false << "MINIM_ZRZUT_WYKRESU";
    QTest::newRow("jedna zmienna z drogą")
        << 1 << "x1^2*sin(x1)" << QStringList{"1"} << QStringList() << true << QString();
    QTest::newRow("Rosenbrock z drogą")
        << 2 << "100*(x2-x1^2)^2+(1-x1)^2" << QStringList{"-1.2", "1"}
        << QStringList{"-2", "2", "-1", "3"} << true << "MINIM_ZRZUT_DROGI";
  }

  void prawdziwyGnuplot() {
    QFETCH(int, n);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, droga);
    QFETCH(QStringList, zakresy);
    QFETCH(bool, klawisze);
    QFETCH(QString, zrzut);
    PRZYGOTUJ_PRAWDZIWY_GNUPLOT();
    UstawProblem(n, funkcja);
    RejestratorKomunikatow rejestr;
    if (!zakresy.isEmpty()) {
      Form2->Edit1->setText(zakresy[0]);
      Form2->Edit2->setText(zakresy[1]);
      Form2->Edit3->setText(zakresy[2]);
      Form2->Edit4->setText(zakresy[3]);
    }
    if (!droga.isEmpty()) {
      for (int i = 0; i < n; ++i) Form1->Edynx[i]->setText(droga[i]);
      Form1->Etau->setText(QStringLiteral("0.5"));
      Form1->Ebeta->setText(QStringLiteral("0.5"));
      Form1->Eepsilon->setText(QStringLiteral("0.001"));
      QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
      QVERIFY(Form1->przebiegSzukania.Wiersze() > 3);
      Form1->Rysujdrogszukania1->trigger();
      QVERIFY(Form1->RysujDroge());
    }
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    doZakonczenia << pid;
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    QVERIFY(PlikiMin().isEmpty());
    const QStringList okna = CzekajNaOkna(1);
    QVERIFY2(okna.size() == 1, qPrintable(okna.join(' ')));
    const QString okno = okna[0];
    // A picture of the plot window for the documentation, when asked for.
    const QString plikZrzutu =
        zrzut.isEmpty() ? QString() : qEnvironmentVariable(qPrintable(zrzut));
    if (!plikZrzutu.isEmpty()) {
      QTest::qWait(1500);
      QCOMPARE(QProcess::execute(QStringLiteral("import"), {"-window", okno, plikZrzutu}), 0);
    }
    QVERIFY(!ProcesZakonczony(pid));  // it waits for its window to close
    if (klawisze) {
      // q widens the ranges and replots, w narrows them back; the pictures of
      // the window come from ImageMagick's import.
      if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("CI")) QFAIL("import is missing (package imagemagick)");
        QSKIP("import is missing (package imagemagick)");
      }
      const QString a = tmp->filePath(QStringLiteral("a.rgb"));
      const QString b = tmp->filePath(QStringLiteral("b.rgb"));
      const QString c = tmp->filePath(QStringLiteral("c.rgb"));
      auto xdotool = [](const QStringList& argumenty) {
        return QProcess::execute(QStringLiteral("xdotool"), argumenty);
      };
      QCOMPARE(xdotool({"mousemove", "--window", okno, "300", "300"}), 0);
      QCOMPARE(xdotool({"windowfocus", "--sync", okno}), 0);
      QTest::qWait(500);
      auto zrzut = [&](const QString& plik) {
        QTest::qWait(1000);
        return QProcess::execute(QStringLiteral("import"),
                                 {"-window", okno, QStringLiteral("rgb:") + plik});
      };
      QCOMPARE(zrzut(a), 0);
      QCOMPARE(xdotool({"key", "q"}), 0);
      QCOMPARE(zrzut(b), 0);
      QCOMPARE(xdotool({"key", "w"}), 0);
      QCOMPARE(zrzut(c), 0);
      QVERIFY(!CzytajPlik(a).isEmpty());
      QVERIFY(CzytajPlik(a) != CzytajPlik(b));
      QVERIFY(CzytajPlik(a) == CzytajPlik(c));
      for (const QString& plik : {a, b, c}) QFile::remove(plik);
    }
  }

  // The real gnuplot rejects the script: the message holds its own line,
  // and afterwards neither the script, nor the file of its error output,
  // nor a gnuplot process of this case is left. A function with leading
  // zeros plots without complaint.
  void prawdziwyGnuplotOdrzuca_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("xmin");
    QTest::addColumn<QString>("blad");  // empty: a plot, no message
    QTest::newRow("zakres abc") << 1 << "x1"
                                << "abc"
                                << " line 5: undefined variable: abc";
    QTest::newRow("zakres 08") << 2 << "x1*x2"
                               << "08"
                               << " line 5: unexpected or unrecognized token: 8";
    QTest::newRow("funkcja bez wartosci") << 2 << "log(-1-x1^2-x2^2)"
                                          << "-5"
                                          << " line 27: All points z value undefined";
    QTest::newRow("funkcja z 08") << 1 << "08*x1-010"
                                  << "-5" << QString();
  }

  void prawdziwyGnuplotOdrzuca() {
    QFETCH(int, n);
    QFETCH(QString, funkcja);
    QFETCH(QString, xmin);
    QFETCH(QString, blad);
    PRZYGOTUJ_PRAWDZIWY_GNUPLOT();
    UstawProblem(n, funkcja);
    Form2->Edit1->setText(xmin);
    RejestratorKomunikatow rejestr;
    Form1->BrysujwykresClick();
    const qint64 pid = PidOstatniegoProgramu();
    QVERIFY(pid > 0);
    doZakonczenia << pid;
    // gnuplot's plot window keeps its runtime directory there; the script
    // and the error output are min... files.
    QVERIFY2(PlikiMin().isEmpty(), qPrintable(PlikiMin().join(' ')));
    if (blad.isEmpty()) {
      QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join('|')));
      QCOMPARE(CzekajNaOkna(1).size(), 1);
      return;
    }
    QCOMPARE(rejestr.komunikaty.size(), 1);
    const QString tekst = rejestr.komunikaty[0].tekst;
    QVERIFY2(tekst.startsWith(QStringLiteral("Program gnuplot nie mógł narysować wykresu "
                                             "funkcji. Jego komunikat:\n\n")),
             qPrintable(tekst));
    QVERIFY2(tekst.contains(QLatin1Char('"') + tmp->path() + QStringLiteral("/min")),
             qPrintable(tekst));
    QVERIFY2(tekst.contains(QLatin1Char('"') + blad + QLatin1Char('\n')), qPrintable(tekst));
    QTRY_VERIFY_WITH_TIMEOUT(ProcesZakonczony(pid), 2000);
    QVERIFY(PomocnicyGnuplota(tmp->path()).isEmpty());
  }

  // The real gnuplot runs the script without a word on its error output,
  // with the path and without: drawn into a PNG file.
  void gnuplotBezBledow_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("droga");
    QTest::newRow("jedna zmienna") << 1 << false;
    QTest::newRow("jedna zmienna z drogą") << 1 << true;
    QTest::newRow("dwie zmienne") << 2 << false;
    QTest::newRow("dwie zmienne z drogą") << 2 << true;
  }

  void gnuplotBezBledow() {
    QFETCH(int, n);
    QFETCH(bool, droga);
    PRZYGOTUJ_PRAWDZIWY_GNUPLOT();
    // Steps of halves: the searches end after a few dozen evaluations.
    UstawProblem(
        n, n == 1 ? QStringLiteral("(x1-1)^2*(x1+2)") : QStringLiteral("(x1-1)^2+3*(x2+0.5)^2"));
    RejestratorKomunikatow rejestr;
    if (droga) {
      for (int i = 0; i < n; ++i) Form1->Edynx[i]->setText(i == 0 ? "-0.5" : "1");
      Form1->Etau->setText(QStringLiteral("0.5"));
      Form1->Ebeta->setText(QStringLiteral("0.5"));
      Form1->Eepsilon->setText(QStringLiteral("0.01"));
      QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
      QVERIFY(Form1->przebiegSzukania.Wiersze() >= 3);
      Form1->Rysujdrogszukania1->trigger();
    }
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join(QLatin1Char('|'))));
    const QString skrypt = tmp->filePath(QStringLiteral("skrypt.gp"));
    const QString obraz = tmp->filePath(QStringLiteral("wykres.png"));
    QVERIFY(Form1->PrepareFileForGnuplot(skrypt));
    QCOMPARE(CzytajPlik(skrypt).contains("$droga"), droga);
    QProcess gnuplot;
    gnuplot.start(
        QStringLiteral("gnuplot"),
        {"-e", QStringLiteral("set terminal pngcairo size 640,480; set output '%1'").arg(obraz),
         skrypt});
    QVERIFY(gnuplot.waitForFinished(30000));
    const QByteArray bledy = gnuplot.readAllStandardError();
    QVERIFY2(bledy.isEmpty(), bledy.constData());
    QCOMPARE(gnuplot.exitCode(), 0);
    QVERIFY(QFileInfo(obraz).size() > 1000);
  }

  // How long gnuplot takes to open its script; the script deleted at once
  // after the open still gives a plot, since gnuplot reads on from the open
  // file.
  void czasOtwarciaSkryptu() {
    PRZYGOTUJ_PRAWDZIWY_GNUPLOT();
    UstawProblem(2, QStringLiteral("x1^2-x2^2"));
    QList<qint64> czasy;
    for (int proba = 0; proba < 3; ++proba) {
      const QString nazwa = Form1->GimmeTmpFileName();
      QVERIFY(Form1->PrepareFileForGnuplot(nazwa));
      ObserwatorOtwarcia obserwator(nazwa);
      QElapsedTimer czas;
      czas.start();
      QVERIFY(Form1->RunExternalProgram(QStringLiteral("gnuplot"), ParametryGnuplota(nazwa)));
      const qint64 pid = PidOstatniegoProgramu();
      doZakonczenia << pid;
      while (!obserwator.otwarty(pid) && czas.elapsed() < 5000) QTest::qSleep(2);
      czasy << czas.elapsed();
      QVERIFY(QFile::remove(nazwa));
      QVERIFY2(czasy.last() < 5000, "gnuplot did not open its script");
      const QStringList okna = CzekajNaOkna(proba + 1);
      QVERIFY2(okna.size() == proba + 1, qPrintable(okna.join(' ')));
    }
    QStringList teksty;
    for (qint64 c : czasy) teksty << QString::number(c);
    qInfo("gnuplot opened its script after %s ms", qPrintable(teksty.join(", ")));
  }

 private:
  // The cases of naEkranie, on the X server the parent started.
  void NaEkranieDziecko(const QString& wiersz) {
    auto xdotool = [](const QStringList& argumenty) {
      return QProcess::execute(QStringLiteral("xdotool"), argumenty);
    };
    if (wiersz == QStringLiteral("okno gnuplota")) {
      PRZYGOTUJ_PRAWDZIWY_GNUPLOT();
      UstawProblem(2, QStringLiteral("x1*x2"));
      Form1->show();
      QVERIFY(QTest::qWaitForWindowExposed(Form1));
      RejestratorKomunikatow rejestr;
      QTest::mouseClick(Form1->Brysujwykres, Qt::LeftButton);
      const qint64 pid = PidOstatniegoProgramu();
      QVERIFY(pid > 0);
      doZakonczenia << pid;
      QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join('|')));
      const QStringList okna = CzekajNaOkna(1);
      QCOMPARE(okna.size(), 1);
      QTest::qWait(1500);  // placed by the window manager
      const QString opis = Wyjscie(QStringLiteral("xwininfo"), {"-id", okna[0]});
      auto pole = [&](const QString& nazwa) {
        const qsizetype i = opis.indexOf(nazwa);
        return i < 0 ? -1 : opis.mid(i + nazwa.size()).section('\n', 0, 0).trimmed().toInt();
      };
      const int x = pole(QStringLiteral("Absolute upper-left X:"));
      const int y = pole(QStringLiteral("Absolute upper-left Y:"));
      const int w = pole(QStringLiteral("Width:")), h = pole(QStringLiteral("Height:"));
      // The window manager's frame around it, where there is one.
      const QStringList ramka =
          Wyjscie(QStringLiteral("xprop"), {"-id", okna[0], "_NET_FRAME_EXTENTS"})
              .section('=', 1)
              .split(',', Qt::SkipEmptyParts);
      int l = 0, r = 0, g = 0, d = 0;
      if (ramka.size() == 4) {
        l = ramka[0].trimmed().toInt();
        r = ramka[1].trimmed().toInt();
        g = ramka[2].trimmed().toInt();
        d = ramka[3].trimmed().toInt();
      }
      qInfo("gnuplot-qt window at %d,%d, %d x %d, frame %d %d %d %d", x, y, w, h, l, r, g, d);
      QVERIFY(w > 200 && h > 150);
      QVERIFY2(x - l >= 0 && y - g >= 0 && x + w + r <= 1024 && y + h + d <= 768, qPrintable(opis));
      return;
    }
    // A gnuplot that never opens its script: the wait lasts its 5 s bound.
    const QByteArray dir = QFile::encodeName(bin->path());
    ZapiszPlik(bin->filePath(QStringLiteral("gnuplot")),
               "#!/bin/sh\necho $$ >> '" + dir + "/starty'\nexec sleep 30\n");
    UstawProblem(1, QStringLiteral("x1"));
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::qWait(500);
    RejestratorKomunikatow rejestr;
    auto starty = [&] {
      QList<qint64> wynik;
      for (const QByteArray& w : CzytajPlik(bin->filePath(QStringLiteral("starty"))).split('\n'))
        if (!w.isEmpty()) wynik << w.toLongLong();
      return wynik;
    };
    if (wiersz == QStringLiteral("klikniecia")) {
      const QPoint srodek = Form1->Brysujwykres->mapToGlobal(Form1->Brysujwykres->rect().center());
      QProcess klikanie;
      klikanie.start(QStringLiteral("sh"),
                     {"-c", QStringLiteral("xdotool mousemove %1 %2; for i in $(seq 25); do "
                                           "xdotool click 1; sleep 0.02; done")
                                .arg(srodek.x())
                                .arg(srodek.y())});
      QElapsedTimer czas;
      czas.start();
      while (klikanie.state() != QProcess::NotRunning && czas.elapsed() < 30000) QTest::qWait(10);
      QTest::qWait(6000);  // the wait, and whatever would come after it
      doZakonczenia << starty();
      QCOMPARE(starty().size(), 1);
      QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join('|')));
      QVERIFY(PlikiMin().isEmpty());
      return;
    }
    const QString klawisz = wiersz.endsWith(QStringLiteral("Alt+F4")) ? "alt+F4" : "ctrl+x";
    QTimer::singleShot(400, [&] { xdotool({"key", klawisz}); });
    QElapsedTimer czas;
    czas.start();
    QTest::mouseClick(Form1->Brysujwykres, Qt::LeftButton);
    const qint64 trwalo = czas.elapsed();
    doZakonczenia << starty();
    QCOMPARE(starty().size(), 1);
    QVERIFY2(trwalo < 2000, qPrintable(QString::number(trwalo)));
    QVERIFY(!Form1->isVisible());
    QVERIFY2(rejestr.komunikaty.isEmpty(), qPrintable(rejestr.teksty().join('|')));
    QVERIFY(PlikiMin().isEmpty());
    qInfo("closed by %s after %lld ms of the wait", qPrintable(klawisz), trwalo);
  }

  // The plot windows of this case, once `ile` of them show (10 s at most).
  QStringList CzekajNaOkna(int ile) {
    QElapsedTimer czas;
    czas.start();
    QStringList okna;
    while ((okna = OknaGnuplota(PomocnicyGnuplota(tmp->path()))).size() < ile &&
           czas.elapsed() < 10000)
      QTest::qWait(100);
    return okna;
  }

 public Q_SLOTS:
  void otworzAdres(const QUrl& adres) { adresy << adres; }

 private:
  QList<QUrl> adresy;
};

QTEST_MAIN(TestPolecenieWykresu)
#include "tst_PolecenieWykresu.moc"
