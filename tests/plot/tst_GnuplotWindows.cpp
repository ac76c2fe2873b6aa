// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Windows program looks for gnuplot (wgnuplot\gnuplot.exe beside
// the program, below the current directory, along PATH, in gnuplot's own
// installation folder) and what it says when there is none: where to get
// gnuplot and where to put it. Also for the manual, wgnuplot.chm beside
// gnuplot.exe. Elsewhere plot_tst_PolecenieWykresu covers the plot command.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "plot/UruchomienieProgramu.h"
#include "wspolne/Okno.h"

class TestGnuplotWindows : public QObject {
  Q_OBJECT

#ifdef Q_OS_WIN
  std::unique_ptr<OknoTestowe> t;
  QTemporaryDir tmp;
  QByteArray path, tmpPrzed;
  const QString obokProgramu =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("wgnuplot"));

  QStringList Skrypty() const { return QDir(tmp.path()).entryList({"min*"}, QDir::Files); }

  void Rysuj() {
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("x1^2+x2^2"), {QStringLiteral("1"), QStringLiteral("1")});
    QTest::mouseClick(t->okno->Brysujwykres, Qt::LeftButton);
  }
#endif

 private Q_SLOTS:
#ifndef Q_OS_WIN
  void initTestCase() { QSKIP("the Windows program's gnuplot lookup"); }
#else
  void init() {
    path = qgetenv("PATH");
    tmpPrzed = qgetenv("TMP");
    // No gnuplot along PATH, the scripts into a folder of the test's own.
    qputenv("PATH", QFile::encodeName(QDir::toNativeSeparators(tmp.path())));
    qputenv("TMP", QFile::encodeName(QDir::toNativeSeparators(tmp.path())));
    QDir(obokProgramu).removeRecursively();
    t = std::make_unique<OknoTestowe>();
  }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
    QDir(obokProgramu).removeRecursively();
    qputenv("PATH", path);
    qputenv("TMP", tmpPrzed);
    QCOMPARE(Skrypty(), QStringList());
  }

  void miejsca() {
    const QStringList m = MiejscaGnuplota(QStringLiteral("wgnuplot\\gnuplot.exe"));
    QVERIFY(m.size() >= 2);
    QCOMPARE(m[0], obokProgramu + QStringLiteral("/gnuplot.exe"));
    const QString folder = qEnvironmentVariable("ProgramFiles");
    if (!folder.isEmpty())
      QVERIFY(m.contains(QDir::fromNativeSeparators(folder) +
                         QStringLiteral("/gnuplot/bin/gnuplot.exe")));
  }

  // None anywhere: the message names the command; below it, where to get
  // gnuplot and where to put it.
  void brakGnuplota() {
    Rysuj();
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    const QString tekst = t->komunikaty.komunikaty[0].tekst;
    QVERIFY2(tekst.startsWith(
                 QStringLiteral("Nie można uruchomić zewnętrznego programu \"wgnuplot\\gnuplot.exe "
                                "-persist -e \"set encoding utf8\" ")),
             qPrintable(tekst));
    QVERIFY2(tekst.endsWith(QStringLiteral(" -e \"pause mouse close\"\"")), qPrintable(tekst));
    const QString informacja = t->komunikaty.komunikaty[0].informacja;
    QVERIFY2(informacja.contains(QStringLiteral("http://www.gnuplot.info")),
             qPrintable(informacja));
    QVERIFY2(informacja.contains(QStringLiteral("Program Files\\gnuplot")), qPrintable(informacja));
    QVERIFY2(informacja.endsWith(QDir::toNativeSeparators(obokProgramu) +
                                 QStringLiteral("\\gnuplot.exe.")),
             qPrintable(informacja));
  }

  // A gnuplot.exe in wgnuplot\ beside the program is started (a stand-in
  // that ends at once, with no complaint on its error output).
  void obokProgramuUruchomiony() {
    const QString zastepca =
        QDir(qEnvironmentVariable("SystemRoot")).filePath(QStringLiteral("System32/hostname.exe"));
    if (!QFile::exists(zastepca)) QSKIP("no hostname.exe to stand in for gnuplot");
    QVERIFY(QDir().mkpath(obokProgramu));
    QVERIFY(QFile::copy(zastepca, obokProgramu + QStringLiteral("/gnuplot.exe")));
    Rysuj();
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(PidOstatniegoProgramu() > 0);
  }

  // The manual: wgnuplot.chm beside gnuplot.exe, and a message without it.
  void brakPodrecznika() {
    t->okno->PomocGnuplota1->trigger();
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    QVERIFY2(t->komunikaty.komunikaty[0].tekst.startsWith(
                 QStringLiteral("Nie znaleziono podręcznika programu gnuplot (wgnuplot.chm")),
             qPrintable(t->komunikaty.komunikaty[0].tekst));
    QCOMPARE(PodrecznikiGnuplota().value(0), obokProgramu + QStringLiteral("/wgnuplot.chm"));
  }
#endif
};

QTEST_MAIN(TestGnuplotWindows)
#include "tst_GnuplotWindows.moc"
