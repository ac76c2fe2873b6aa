// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Przebieg szukania": opened from the menu, modeless, following
// the latest run and emptied by a restart or a change of method; its table,
// its chart, and "Zapisz CSV…" with the file dialog answered by the test:
// the bytes written, a directory without write permission, and an existing
// file that only a save that succeeds replaces.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/fsuid.h>
#include <sys/resource.h>
#endif

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/OknoPrzebiegu.h"
#include "app/Qcp.h"
#include "app/WyborPliku.h"
#include "wspolne/Okno.h"

namespace {

// Answers every file dialog with `nazwa` while it lives, and counts them.
struct OdpowiedzDialogu {
  explicit OdpowiedzDialogu(const QString& nazwa) {
    poprzednia = UstawFunkcjeWyboruPliku(
        [this, nazwa](QWidget*, const QString&, const QString&, const QString& filtr) {
          ++pytania;
          filtry << filtr;
          return nazwa;
        });
  }
  ~OdpowiedzDialogu() { UstawFunkcjeWyboruPliku(poprzednia); }
  int pytania = 0;
  QStringList filtry;
  FunkcjaWyboruPliku poprzednia;
};

QByteArray CzytajPlik(const QString& nazwa) {
  QFile plik(nazwa);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("(brak pliku)");
}

QStringList Pliki(const QString& katalog) {
  return QDir(katalog).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

const QByteArray csvHookaJeevesa =
    "nr,obliczenia,f,tau,x1\n"
    "1,1,9,1,0\n"
    "2,4,4,1,1\n"
    "3,8,0,1,3\n"
    "4,13,0,0.5,3\n"
    "5,18,0,0.25,3\n";

}  // namespace

class TestOknoPrzebiegu : public QObject {
  Q_OBJECT

  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  OknoPrzebiegu* przebieg() { return okno()->oknoPrzebiegu; }

  void Otworz() {
    QVERIFY(okno()->Opcje1->actions().contains(okno()->Przebiegszukania1));
    okno()->Przebiegszukania1->trigger();
    QVERIFY(przebieg() != nullptr);
    QVERIFY(przebieg()->isVisible());
  }

  // The worked Hooke-Jeeves run of (x1-3)^2 from 0.
  void LiczHookaJeevesa(const QString& funkcja = QStringLiteral("(x1-3)^2")) {
    t->UstawIlosc(QStringLiteral("1"));
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    t->Wpisz(funkcja, {"0"});
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
  }

  QString Komorka(int w, int k) {
    return przebieg()->Tprzebieg->model()->index(w, k).data().toString();
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // Opened empty; it follows each run as it ends, and the main window stays
  // usable beside it.
  void followsTheLatestRun() {
    Otworz();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(przebieg()->windowTitle(), QStringLiteral("Przebieg szukania"));
    QCOMPARE(przebieg()->Tprzebieg->model()->rowCount(), 0);
    QVERIFY(!przebieg()->BzapiszCSV->isEnabled());
    QVERIFY(przebieg()->Lopis->text().startsWith(QStringLiteral("Brak przebiegu")));

    LiczHookaJeevesa();
    QAbstractItemModel* m = przebieg()->Tprzebieg->model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->columnCount(), 5);
    QStringList naglowki;
    for (int k = 0; k < 5; ++k) naglowki << m->headerData(k, Qt::Horizontal).toString();
    QCOMPARE(naglowki, (QStringList{"nr", "obliczenia", "f", "τ", "x1"}));
    QStringList wiersze;
    for (int w = 0; w < 5; ++w) {
      QStringList komorki;
      for (int k = 0; k < 5; ++k) komorki << Komorka(w, k);
      wiersze << komorki.join(' ');
    }
    QCOMPARE(wiersze,
             (QStringList{"1 1 9 1 0", "2 4 4 1 1", "3 8 0 1 3", "4 13 0 0.5 3", "5 18 0 0.25 3"}));
    QVERIFY2(przebieg()->Lopis->text().contains(QStringLiteral("Wierszy: 5.")),
             qPrintable(przebieg()->Lopis->text()));
    QVERIFY(przebieg()->Lopis->text().contains(QStringLiteral("(x1-3)^2")));
    QCOMPARE(przebieg()->Lopis->toolTip(), QString());
    QVERIFY(!przebieg()->Lopis->text().contains(QStringLiteral("przerzedz")));
    QVERIFY(przebieg()->BzapiszCSV->isEnabled());

    // Numbers as the program writes them; Gauss-Seidel has no step column
    // to fill. The next run replaces the rows.
    okno()->GaussaSeidla1->trigger();
    QCOMPARE(przebieg()->Tprzebieg->model()->rowCount(), 0);
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Etau->setText(QStringLiteral("0.00001"));
    t->Wpisz(QStringLiteral("(x1-0.00003)^2+x2^2+1"), {"0", "0"});
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    m = przebieg()->Tprzebieg->model();
    QCOMPARE(m->rowCount(), 4);
    QCOMPARE(m->columnCount(), 6);
    QCOMPARE(Komorka(1, 3), QString());
    QCOMPARE(Komorka(1, 4), QStringLiteral("1E-5"));
    QCOMPARE(Komorka(3, 4), QStringLiteral("3E-5"));
    QCOMPARE(Komorka(1, 2), QStringLiteral("1.0000000004"));
    QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("x2"));
  }

  // A restart empties the window.
  void restartEmpties() {
    LiczHookaJeevesa();
    Otworz();
    QCOMPARE(przebieg()->Tprzebieg->model()->rowCount(), 5);
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    QCOMPARE(przebieg()->Tprzebieg->model()->rowCount(), 0);
    QVERIFY(przebieg()->Lopis->text().startsWith(QStringLiteral("Brak przebiegu")));
    QCOMPARE(przebieg()->Wykres->graph(0)->data()->size(), 0);
  }

  // A closed window holds no points of the chart; it draws the latest run
  // when it is opened again.
  void closedWindowDrawsWhenOpened() {
    LiczHookaJeevesa(QStringLiteral("(x1-3)^2+1"));
    Otworz();
    QCOMPARE(przebieg()->Wykres->graph(0)->data()->size(), 5);
    przebieg()->close();
    okno()->Ef->setText(QStringLiteral("(x1-3)^2+2"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(przebieg()->Wykres->graph(0)->data()->size(), 0);
    Otworz();
    const auto dane = przebieg()->Wykres->graph(0)->data();
    QCOMPARE(dane->size(), 5);
    QCOMPARE(dane->at(0)->value, 11.0);
  }

  // f over the evaluations on logarithmic axes; where f reaches 0 or goes
  // below, f − f_min with f_min named (the rows at f_min have no point),
  // or, chosen from the keyboard, f itself on a linear axis.
  void chartScale_data() {
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("opisOsi");
    QTest::addColumn<QString>("skalaLog");
    QTest::addColumn<int>("punktyLog");
    QTest::newRow("f > 0") << "(x1-3)^2+1"
                           << "f"
                           << "logarytmiczna" << 5;
    QTest::newRow("f reaches 0") << "(x1-3)^2"
                                 << "f − f_min (f_min = 0)"
                                 << "logarytmiczna, f − f_min" << 2;
    QTest::newRow("f below 0") << "(x1-3)^2-5.5"
                               << "f − f_min (f_min = -5.5)"
                               << "logarytmiczna, f − f_min" << 2;
  }
  void chartScale() {
    QFETCH(QString, funkcja);
    QFETCH(QString, opisOsi);
    QFETCH(QString, skalaLog);
    QFETCH(int, punktyLog);
    Otworz();
    LiczHookaJeevesa(funkcja);
    QCustomPlot* wykres = przebieg()->Wykres;
    QComboBox* skala = przebieg()->Cskala;
    QCOMPARE(wykres->graphCount(), 1);
    QCOMPARE(skala->currentText(), skalaLog);
    // The list shows its whole text, the longer one too.
    QTest::qWait(20);
    QStyleOptionComboBox opcje;
    opcje.initFrom(skala);
    const QRect pole = skala->style()->subControlRect(QStyle::CC_ComboBox, &opcje,
                                                      QStyle::SC_ComboBoxEditField, skala);
    QVERIFY2(pole.width() >= skala->fontMetrics().horizontalAdvance(skalaLog),
             qPrintable(QStringLiteral("%1 px for %2 px")
                            .arg(pole.width())
                            .arg(skala->fontMetrics().horizontalAdvance(skalaLog))));
    QCOMPARE(int(wykres->xAxis->scaleType()), int(QCPAxis::stLogarithmic));
    QCOMPARE(int(wykres->yAxis->scaleType()), int(QCPAxis::stLogarithmic));
    QCOMPARE(wykres->xAxis->label(), QStringLiteral("liczba obliczeń"));
    QCOMPARE(wykres->yAxis->label(), opisOsi);
    const double fMin = okno()->przebiegSzukania.F(4);
    const double przesuniecie = punktyLog == 5 ? 0.0 : fMin;
    auto dane = wykres->graph(0)->data();
    QCOMPARE(dane->size(), punktyLog);
    QCOMPARE(dane->at(0)->key, 1.0);
    QCOMPARE(dane->at(0)->value, okno()->przebiegSzukania.F(0) - przesuniecie);
    QCOMPARE(dane->at(punktyLog - 1)->key,
             double(okno()->przebiegSzukania.Obliczenia(punktyLog - 1)));
    // Every point inside the axes, none on the frame.
    auto wewnatrz = [](const QCPRange& r, double v) { return r.lower < v && v < r.upper; };
    for (const QCPGraphData& d : *dane) {
      QVERIFY(wewnatrz(wykres->xAxis->range(), d.key));
      QVERIFY(wewnatrz(wykres->yAxis->range(), d.value));
    }

    // The linear axis, chosen as a user does, shows every row and f itself.
    skala->setFocus();
    QTest::keyClick(skala, Qt::Key_Down);
    QCOMPARE(skala->currentText(), QStringLiteral("liniowa"));
    QCOMPARE(int(wykres->yAxis->scaleType()), int(QCPAxis::stLinear));
    QCOMPARE(wykres->yAxis->label(), QStringLiteral("f"));
    dane = wykres->graph(0)->data();
    QCOMPARE(dane->size(), 5);
    QCOMPARE(dane->at(4)->key, 18.0);
    QCOMPARE(dane->at(4)->value, fMin);
    for (const QCPGraphData& d : *dane) QVERIFY(wewnatrz(wykres->yAxis->range(), d.value));
    // The choice stays for the next run.
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(wykres->graph(0)->data()->size(), 5);
    QCOMPARE(int(wykres->yAxis->scaleType()), int(QCPAxis::stLinear));
    QTest::keyClick(skala, Qt::Key_Up);
    QCOMPARE(wykres->yAxis->label(), opisOsi);
  }

  // A long function: the heading shows its first 119 characters and "…",
  // the tooltip all of it.
  void longFunctionInTheHeading() {
    Otworz();
    QString funkcja = QStringLiteral("(x1-3)^2");
    while (funkcja.size() <= 120) funkcja += QStringLiteral("+0*x1");
    LiczHookaJeevesa(funkcja);
    const QString naglowek = przebieg()->Lopis->text();
    QVERIFY2(naglowek.contains(QStringLiteral(", f = ") + funkcja.left(119) + QChar(0x2026) +
                               QLatin1Char('\n')),
             qPrintable(naglowek));
    QCOMPARE(przebieg()->Lopis->toolTip(), QStringLiteral("f = ") + funkcja);
    // The window, heading and all, fits a screen of 1024 x 768 at a scale of
    // 2 (512 x 384, less a title bar), so that no part of it is cut off.
    QVERIFY(przebieg()->minimumSizeHint().height() <= 360);
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    QCOMPARE(przebieg()->Lopis->toolTip(), QString());
  }

  // The ticks drawn are round values, labelled as the program writes
  // numbers, however narrow or wide the span of f.
  void roundTicks_data() {
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("etykietyF");
    QTest::newRow("one decade") << "(x1-3)^2+1" << QStringList{"1", "2", "5", "10"};
    QTest::newRow("within a decade")
        << "(x1-3)^2+100" << QStringList{"100", "102", "104", "106", "108"};
    QTest::newRow("many decades") << "(x1-3)^2+1e-30"
                                  << QStringList{"1E-30", "1E-25", "1E-20", "1E-15",
                                                 "1E-10", "1E-5",  "1"};
  }
  void roundTicks() {
    QFETCH(QString, funkcja);
    QFETCH(QStringList, etykietyF);
    Otworz();
    przebieg()->resize(960, 720);
    LiczHookaJeevesa(funkcja);
    QCustomPlot* wykres = przebieg()->Wykres;
    wykres->replot();
    QCOMPARE(QStringList(wykres->yAxis->tickVectorLabels()), etykietyF);
    QCOMPARE(QStringList(wykres->xAxis->tickVectorLabels()), (QStringList{"1", "2", "5", "10"}));
  }

  // A thinned course says how many rows it left out.
  void thinnedCourseSaysSo() {
    Otworz();
    okno()->GaussaSeidla1->trigger();
    t->UstawIlosc(QStringLiteral("1"));
    okno()->Etau->setText(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("(x1-300000)^2"), {"0"});
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    const ZapisPrzebiegu& z = okno()->przebiegSzukania;
    QVERIFY(z.Pominiete() > 0);
    const QString opis = przebieg()->Lopis->text();
    QVERIFY2(opis.contains(QStringLiteral("Wierszy: %1 z 300001 zapisanych; %2 pominięto")
                               .arg(z.Wiersze())
                               .arg(z.Pominiete())),
             qPrintable(opis));
    QVERIFY2(opis.contains(QStringLiteral("Droga szukania na wykresie funkcji jest "
                                          "przerzedzona: rysowanych jest 2000 z %1 wierszy")
                               .arg(z.Wiersze())),
             qPrintable(opis));
    QCOMPARE(przebieg()->Tprzebieg->model()->rowCount(), int(z.Wiersze()));
    QCOMPARE(Komorka(int(z.Wiersze()) - 1, 0), QStringLiteral("300001"));
    QCOMPARE(Komorka(int(z.Wiersze()) - 1, 4), QStringLiteral("300000"));
  }

  // "Zapisz CSV…" asks for the name and writes the rows, byte for byte.
  void saveCsv() {
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("przebieg.csv"));
    LiczHookaJeevesa();
    Otworz();
    OdpowiedzDialogu dialog(nazwa);
    QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
    QCOMPARE(dialog.pytania, 1);
    QVERIFY(dialog.filtry[0].contains(QStringLiteral("*.csv")));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(CzytajPlik(nazwa), csvHookaJeevesa);
    QCOMPARE(Pliki(katalog.path()), QStringList{"przebieg.csv"});
  }

  // "CSV dla Excela (średniki)" chosen in the dialog: a UTF-8 BOM,
  // semicolons, a decimal comma; the same rows byte for byte otherwise.
  // The plain kind chosen in the dialog is the file above.
  void saveCsvForExcel() {
    QTemporaryDir katalog;
    LiczHookaJeevesa();
    Otworz();
    for (const bool excel : {true, false}) {
      const QString nazwa =
          katalog.filePath(excel ? QStringLiteral("e.csv") : QStringLiteral("z.csv"));
      auto poprzednia = UstawFunkcjeWyboruPliku(
          [&](QWidget*, const QString&, const QString&, const QString& filtr) {
            UstawWybranyFiltr(filtr.split(QStringLiteral(";;")).at(excel ? 1 : 0));
            return nazwa;
          });
      QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
      UstawFunkcjeWyboruPliku(poprzednia);
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      QCOMPARE(CzytajPlik(nazwa), excel ? QByteArray("\xEF\xBB\xBF"
                                                     "nr;obliczenia;f;tau;x1\n"
                                                     "1;1;9;1;0\n"
                                                     "2;4;4;1;1\n"
                                                     "3;8;0;1;3\n"
                                                     "4;13;0;0,5;3\n"
                                                     "5;18;0;0,25;3\n")
                                        : csvHookaJeevesa);
    }
  }

  // Cancelling the dialog writes nothing.
  void cancelledDialog() {
    QTemporaryDir katalog;
    LiczHookaJeevesa();
    Otworz();
    OdpowiedzDialogu dialog{QString()};
    QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
    QCOMPARE(dialog.pytania, 1);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // A directory the user may not write to: a clear message, no file.
  void directoryWithoutWritePermission() {
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("przebieg.csv"));
    QVERIFY(QFile::setPermissions(katalog.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    // Root writes anywhere; for this case the files are checked as another
    // user's (the file-system user id is per thread and changed back below).
#ifdef __linux__
    const bool root = ::geteuid() == 0;
#else
    const bool root = false;  // Windows: the folder's rights are not its mode bits
    auto setfsuid = [](int) {};
#endif
    if (root) setfsuid(65534);
    const int proba =
        ::open(QFile::encodeName(katalog.filePath("proba")).constData(), O_CREAT | O_WRONLY, 0600);
    if (proba >= 0) {
      ::close(proba);
      QFile::remove(katalog.filePath("proba"));
      if (root) setfsuid(0);
      QFile::setPermissions(
          katalog.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QSKIP("the directory stays writable here");
    }
    LiczHookaJeevesa();
    Otworz();
    {
      OdpowiedzDialogu dialog(nazwa);
      QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
    }
    if (root) setfsuid(0);
    QFile::setPermissions(katalog.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    const Komunikat k = t->komunikaty.komunikaty[0];
    QCOMPARE(k.tytul, QStringLiteral("Błąd"));
    QVERIFY2(
        k.tekst.startsWith(QStringLiteral("Nie udało się zapisać przebiegu szukania do pliku „") +
                           nazwa + QStringLiteral("”: nie można utworzyć pliku w tym katalogu")),
        qPrintable(k.tekst));
    QVERIFY(k.tekst.endsWith(
        QStringLiteral("Plik o tej nazwie, jeśli istniał, nie został zmieniony.")));
    QCOMPARE(Pliki(katalog.path()), QStringList());
  }

  // An existing file: a save that fails half-way (the file-size limit of
  // the process stops the write) leaves it as it was and no temporary file
  // behind; a save that succeeds replaces it.
  void existingFileReplacedOnlyOnSuccess() {
#ifndef __linux__
    QSKIP("no file-size limit of the process here to stop a save half-way");
#else
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("przebieg.csv"));
    {
      QFile stary(nazwa);
      QVERIFY(stary.open(QIODevice::WriteOnly));
      stary.write("stary plik\n");
    }
    LiczHookaJeevesa();
    Otworz();
    OdpowiedzDialogu dialog(nazwa);

    rlimit poprzedni{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &poprzedni), 0);
    rlimit maly = poprzedni;
    maly.rlim_cur = 40;  // fewer bytes than the CSV has
    auto* const sygnal = ::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
    ::setrlimit(RLIMIT_FSIZE, &poprzedni);
    ::signal(SIGXFSZ, sygnal);

    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    QVERIFY2(t->komunikaty.komunikaty[0].tekst.contains(QStringLiteral("zapis się nie powiódł")),
             qPrintable(t->komunikaty.komunikaty[0].tekst));
    QCOMPARE(CzytajPlik(nazwa), QByteArray("stary plik\n"));
    QCOMPARE(Pliki(katalog.path()), QStringList{"przebieg.csv"});

    t->komunikaty.wyczysc();
    QTest::mouseClick(przebieg()->BzapiszCSV, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(CzytajPlik(nazwa), csvHookaJeevesa);
    QCOMPARE(Pliki(katalog.path()), QStringList{"przebieg.csv"});
    QCOMPARE(dialog.pytania, 2);
#endif
  }
};

QTEST_MAIN(TestOknoPrzebiegu)
#include "tst_oknoprzebiegu.moc"
