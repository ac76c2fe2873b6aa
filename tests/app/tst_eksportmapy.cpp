// SPDX-License-Identifier: GPL-3.0-or-later
// "Zapisz obraz…" of the map window, as a user saves a figure: the file
// dialog answered by the test, the button clicked. On a full disk every
// save (PNG small and large, PDF) says so, leaves a file of that name byte
// for byte as it was and leaves no new file; a click on the map after a save
// maps through the map as shown; the PDF is an A4 landscape page holding the
// title, clean under poppler; the PNG's fonts and lines grow with its size;
// a PNG past the cap of pixels is refused.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>

#include "app/EksportMapy.h"
#include "app/OknoMapy.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "app/WyborPliku.h"
#include "wspolne/Okno.h"

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

const QString kRosenbrock = QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2");

[[maybe_unused]] QByteArray Zawartosc(const QString& nazwa) {
  QFile f(nazwa);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct WynikProgramu {
  bool uruchomiony = false;
  int kod = -1;
  QString wyjscie, bledy;
};

WynikProgramu Uruchom(const QString& program, const QStringList& argumenty) {
  WynikProgramu w;
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(60000)) return w;
  w.uruchomiony = true;
  w.kod = p.exitCode();
  w.wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  w.bledy = QString::fromUtf8(p.readAllStandardError());
  return w;
}

#ifdef Q_OS_LINUX
// A directory on a disk that can be filled: a small tmpfs mounted over it
// when the test may mount (root), else none, and the test limits the size of
// the files it writes instead (RLIMIT_FSIZE: a write past it fails as on a
// full disk).
class MalyDysk {
 public:
  MalyDysk() {
    sciezka = katalog.path();
    zamontowany =
        ::mount("tmpfs", sciezka.toLocal8Bit().constData(), "tmpfs", 0, "size=8m,mode=0700") == 0;
  }
  ~MalyDysk() {
    if (zamontowany) ::umount2(sciezka.toLocal8Bit().constData(), MNT_DETACH);
  }
  MalyDysk(const MalyDysk&) = delete;
  MalyDysk& operator=(const MalyDysk&) = delete;
  QString Plik(const QString& nazwa) const { return sciezka + QLatin1Char('/') + nazwa; }
  bool Tmpfs() const { return zamontowany; }
  // Fills the tmpfs to its last byte.
  bool Zapelnij() const {
    QFile wypelnienie(Plik(QStringLiteral("wypelnienie")));
    if (!wypelnienie.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray kawalek(4096, 'x');
    while (wypelnienie.write(kawalek) == kawalek.size()) {
    }
    while (wypelnienie.write(kawalek.constData(), 1) == 1) {
    }
    return true;
  }
  QStringList Pliki() const {
    return QDir(sciezka).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir katalog;
  QString sciezka;
  bool zamontowany = false;
};

// No file of this process may grow at all while it lives (no tmpfs).
class BezMiejsca {
 public:
  BezMiejsca() {
    ::getrlimit(RLIMIT_FSIZE, &przed);
    sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit zero = przed;
    zero.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &zero);
  }
  ~BezMiejsca() {
    ::setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);
  }
  BezMiejsca(const BezMiejsca&) = delete;
  BezMiejsca& operator=(const BezMiejsca&) = delete;

 private:
  rlimit przed{};
  void (*sygnal)(int) = nullptr;
};
#endif

}  // namespace

class TestEksportMapy : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  QString nazwa;  // the file dialog's answer
  FunkcjaWyboruPliku poprzednia;
  TForm1* okno() { return t->okno; }
  OknoMapy* mapa() { return okno()->oknoMapy; }

  void Mapa(const QString& funkcja, const QStringList& start, const QString& tau) {
    t->UstawIlosc(QString::number(start.size()));
    t->Wpisz(funkcja, start);
    t->Parametry(tau);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Mapaszukania1->trigger();
    QVERIFY(mapa() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(mapa()));
    QVERIFY(mapa()->Bzapisz->isEnabled());
  }
  // "Zapisz obraz…" at the size given, the dialog answering `plik`.
  void Zapisz(const QString& plik, int szerokosc = 1600, int wysokosc = 1200) {
    mapa()->Eszerokosc->setValue(szerokosc);
    mapa()->Ewysokosc->setValue(wysokosc);
    nazwa = plik;
    QTest::mouseClick(mapa()->Bzapisz, Qt::LeftButton);
  }

 private Q_SLOTS:
  void init() {
    t = std::make_unique<OknoTestowe>();
    poprzednia = UstawFunkcjeWyboruPliku(
        [this](QWidget*, const QString&, const QString&, const QString&) { return nazwa; });
  }
  void cleanup() {
    UstawFunkcjeWyboruPliku(poprzednia);
    t.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    SprawdzBezOkien();
  }

  // A full disk: every save gives one message naming the file, an image
  // of that name stays byte for byte, and no file is left beside it.
  void fullDisk_data() {
    QTest::addColumn<QString>("plik");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("wysokosc");
    QTest::newRow("small PNG") << QStringLiteral("mapa.png") << 200 << 150;
    QTest::newRow("large PNG") << QStringLiteral("mapa.png") << 1600 << 1200;
    QTest::newRow("PDF") << QStringLiteral("mapa.pdf") << 200 << 150;
    QTest::newRow("large PDF") << QStringLiteral("mapa.pdf") << 8000 << 8000;
  }
  void fullDisk() {
#ifndef Q_OS_LINUX
    QSKIP("a full disk is made on Linux only");
#else
    QFETCH(QString, plik);
    QFETCH(int, szerokosc);
    QFETCH(int, wysokosc);
    Mapa(kRosenbrock, {QStringLiteral("-1.2"), QStringLiteral("1")}, QStringLiteral("0.5"));
    MalyDysk dysk;
    const QString istniejacy = dysk.Plik(plik);
    const QString nowy = dysk.Plik(QStringLiteral("nowa.") + plik.section(QLatin1Char('.'), -1));
    // The image as it was saved while there was room.
    Zapisz(istniejacy, 400, 300);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const QByteArray przed = Zawartosc(istniejacy);
    QVERIFY(przed.size() > 1000);
    QStringList pliki = dysk.Pliki();

    for (const QString& cel : {istniejacy, nowy}) {
      t->komunikaty.wyczysc();
      if (dysk.Tmpfs()) {
        QVERIFY(dysk.Zapelnij());
        Zapisz(cel, szerokosc, wysokosc);
      } else {
        BezMiejsca bezMiejsca;
        Zapisz(cel, szerokosc, wysokosc);
      }
      const QStringList teksty = t->komunikaty.teksty();
      QCOMPARE(teksty.size(), 1);
      QVERIFY2(teksty[0].contains(QStringLiteral("„%1”").arg(cel)), qPrintable(teksty[0]));
      QVERIFY2(teksty[0].contains(QStringLiteral("brak miejsca")), qPrintable(teksty[0]));
      QCOMPARE(Zawartosc(istniejacy), przed);
      if (dysk.Tmpfs() && !pliki.contains(QStringLiteral("wypelnienie")))
        pliki << QStringLiteral("wypelnienie");
      QCOMPARE(dysk.Pliki(), pliki);
    }
    qInfo("%s",
          dysk.Tmpfs() ? "on a full tmpfs" : "with RLIMIT_FSIZE = 0 (no tmpfs could be mounted)");
#endif
  }

  // A click with "Start kliknięciem" after a save maps through the map as
  // the window shows it, not as the figure was laid out.
  void clickAfterSaveMapsAsShown() {
    Mapa(QStringLiteral("x1^2+x2^2"), {QStringLiteral("1.5"), QStringLiteral("-1")},
         QStringLiteral("0.5"));
    QCustomPlot* w = mapa()->Wykres;
    const QPoint p(qRound(w->xAxis->coordToPixel(0)), qRound(w->yAxis->coordToPixel(0)));
    const double px = std::abs(w->xAxis->pixelToCoord(1) - w->xAxis->pixelToCoord(0));
    const double py = std::abs(w->yAxis->pixelToCoord(1) - w->yAxis->pixelToCoord(0));
    QTemporaryDir katalog;
    for (const QString& plik : {QStringLiteral("mapa.png"), QStringLiteral("mapa.pdf")}) {
      Zapisz(katalog.filePath(plik), 1600, 1200);
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      if (!mapa()->Bstart->isChecked()) QTest::mouseClick(mapa()->Bstart, Qt::LeftButton);
      QTest::mouseClick(w, Qt::LeftButton, {}, p);
      const double x1 = LiczbaZTekstu(okno()->Edynx[0]->text().toStdString());
      const double x2 = LiczbaZTekstu(okno()->Edynx[1]->text().toStdString());
      QVERIFY2(std::abs(x1) <= px && std::abs(x2) <= py,
               qPrintable(plik + QStringLiteral(": x1 = ") + okno()->Edynx[0]->text() +
                          QStringLiteral(", x2 = ") + okno()->Edynx[1]->text()));
    }
  }

  // The PDF of a map is an A4 landscape page, its text holds the title
  // (with the point of a slice), and poppler reads and draws it without a
  // word on standard error, whatever pixel size the window asks for.
  void pdfIsAFigure_data() {
    QTest::addColumn<QString>("metoda");  // the menu item; empty: Hooke-Jeeves
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("krok");
    QTest::addColumn<QStringList>("czesci");
    QTest::newRow("Rosenbrock, Hooke-Jeeves")
        << QString() << kRosenbrock << QStringList{QStringLiteral("-1.2"), QStringLiteral("1")}
        << QStringLiteral("0.5")
        << QStringList{QStringLiteral("Metoda Hooke’a-Jeevesa"),
                       QStringLiteral("f = ") + kRosenbrock, QStringLiteral("start (-1.2, 1)"),
                       QStringLiteral("τ = 0.5, β = 0.5, ε = 1E-11")};
    QTest::newRow("Rosenbrock, Nelder-Mead")
        << QStringLiteral("NelderaMeada1") << kRosenbrock
        << QStringList{QStringLiteral("-1.2"), QStringLiteral("1")} << QStringLiteral("0.5")
        << QStringList{QStringLiteral("Metoda Neldera-Meada (NLopt)"),
                       QStringLiteral("krok = 0.5, tol. x = 1E-8, limit = 1000000")};
    QTest::newRow("slice, Gauss-Seidel")
        << QStringLiteral("GaussaSeidla1")
        << QStringLiteral("(x1-1)^2+(x2-2)^2+(x3-3)^2+x1*x2*x3/10")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}
        << QStringLiteral("0.5")
        << QStringList{QStringLiteral("Metoda Gaussa-Seidla"), QStringLiteral("τ = 0.5:"),
                       QStringLiteral("Przekrój przez punkt bieżącego kroku (x3 = 0)")};
  }
  void pdfIsAFigure() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
      QSKIP("poppler-utils are not installed");
    QFETCH(QString, metoda);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QString, krok);
    QFETCH(QStringList, czesci);
    if (!metoda.isEmpty()) {
      QAction* pozycja = okno()->findChild<QAction*>(metoda);
      QVERIFY(pozycja != nullptr);
      pozycja->trigger();
      if (QLineEdit* pole = okno()->PoleParametru("Ekrok")) pole->setText(krok);
    }
    Mapa(funkcja, start, krok);
    const std::size_t wszystkie = mapa()->Zapis().Rozmiar();
    QVERIFY(wszystkie > 5);
    for (int i = 0; i < 5; ++i) QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
    czesci << QStringLiteral("start (%1)").arg(start.join(QStringLiteral(", ")))
           << QStringLiteral("obliczenie 5 z %1").arg(wszystkie);
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("mapa.pdf"));
    Zapisz(pdf, 8000, 8000);
    QCOMPARE(t->komunikaty.teksty(), QStringList());

    const WynikProgramu info = Uruchom(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.uruchomiony);
    QCOMPARE(info.bledy, QString());
    QVERIFY2(info.wyjscie.contains(QRegularExpression(
                 QStringLiteral("Page size: +(841\\.89|842) x 595(\\.276?)? pts \\(A4\\)"))),
             qPrintable(info.wyjscie));
    QVERIFY2(info.wyjscie.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))),
             qPrintable(info.wyjscie));

    const WynikProgramu tekst = Uruchom(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(tekst.uruchomiony);
    QCOMPARE(tekst.bledy, QString());
    const QString tytul = tekst.wyjscie.simplified();
    for (const QString& czesc : czesci)
      QVERIFY2(tytul.contains(czesc), qPrintable(czesc + QStringLiteral(" not in: ") + tytul));

    const WynikProgramu obraz =
        Uruchom(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                 katalog.filePath(QStringLiteral("strona"))});
    QVERIFY(obraz.uruchomiony);
    QCOMPARE(obraz.kod, 0);
    QCOMPARE(obraz.bledy, QString());
  }

  // A PNG of more pixels than the cap is refused with a message, before any
  // memory is taken for it (the window's size fields stop at the cap).
  void sizeCap() {
    Mapa(kRosenbrock, {QStringLiteral("-1.2"), QStringLiteral("1")}, QStringLiteral("0.5"));
    QCOMPARE(mapa()->Eszerokosc->maximum() * qint64(mapa()->Ewysokosc->maximum()),
             kNajwiecejPikseli);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("mapa.png"));
    QVERIFY(!ZapiszObrazMapy(*mapa()->Wykres, plik, 8001, 8000, QStringLiteral("tytuł"), mapa()));
    const QStringList teksty = t->komunikaty.teksty();
    QCOMPARE(teksty.size(), 1);
    QVERIFY2(teksty[0].contains(QStringLiteral("za duży")), qPrintable(teksty[0]));
    QVERIFY(!QFileInfo::exists(plik));
  }

  // The PNG is the same figure at any size: at twice the pixels, scaled down
  // by half, it is the smaller one (fonts, markers and lines grew with it),
  // and its top holds the title's line.
  void pngGrowsWithItsSize() {
    Mapa(kRosenbrock, {QStringLiteral("-1.2"), QStringLiteral("1")}, QStringLiteral("0.5"));
    QTemporaryDir katalog;
    const QString maly = katalog.filePath(QStringLiteral("maly.png"));
    const QString duzy = katalog.filePath(QStringLiteral("duzy.png"));
    Zapisz(maly, 960, 720);
    Zapisz(duzy, 1920, 1440);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const QImage a = QImage(maly).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(duzy).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(a.size(), QSize(960, 720));
    QCOMPARE(b.size(), QSize(1920, 1440));
    const QImage polowa = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double roznica = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = polowa.pixel(x, y);
        roznica += std::abs(qGray(p) - qGray(q));
      }
    roznica /= double(a.width()) * a.height();
    QVERIFY2(roznica < 6.0, qPrintable(QString::number(roznica)));
    // The title: dark pixels in the top band, none in the margin above it.
    int ciemne = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < a.width(); ++x) ciemne += qGray(a.pixel(x, y)) < 100;
    QVERIFY2(ciemne > 200, qPrintable(QString::number(ciemne)));
  }
};

QTEST_MAIN(TestEksportMapy)
#include "tst_eksportmapy.moc"
