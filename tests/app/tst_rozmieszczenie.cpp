// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open on a screen smaller than they are: a 1280 x 1024
// screen scaled by 2 (640 x 512 in the windows' units) holds their given
// positions, and a large screen further right holds windows that fit; the
// result of 99 variables, wrapped, and a long status line stay inside the
// small window.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/OknoLimitu.h"
#include "app/OknoPomocy.h"
#include "app/Rozmieszczenie.h"
#include "app/TForm1.h"
#include "plot/TForm2.h"
#include "wspolne/Pomocnicy.h"

namespace {

const QPoint kDuzyEkran(4000, 0);

QScreen* Ekran(const QPoint& punkt) {
  QScreen* ekran = QGuiApplication::screenAt(punkt);
  return ekran ? ekran : QGuiApplication::primaryScreen();
}

// The whole window, frame included, lies inside the available area of the
// screen it stands on.
bool NaEkranie(const QWidget* okno) {
  const QRect ramka = okno->frameGeometry();
  return Ekran(ramka.topLeft())->availableGeometry().contains(ramka);
}

QString Opis(const QWidget* okno) {
  QString opis;
  QDebug(&opis) << okno->frameGeometry() << Ekran(okno->pos())->availableGeometry();
  return opis;
}

}  // namespace

class TestRozmieszczenie : public QObject {
  Q_OBJECT

 private:
  StraznikOkienModalnych straznik;
  RejestratorKomunikatow komunikaty;

  void Pokaz(QWidget* okno) {
    okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno));
    QCoreApplication::processEvents();  // the second look, with the real frame
  }

 private Q_SLOTS:
  void initTestCase() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const QRect maly = Ekran(QPoint(0, 0))->availableGeometry();
    QCOMPARE(maly, QRect(0, 0, 640, 512));
    new TForm1();
    Form2 = new TForm2();
    QVERIFY(Form1->width() > maly.width());
  }
  void cleanupTestCase() {
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    SprawdzBezOkien();
  }

  // The main window at 261, 190 reaches past the right and the bottom edge:
  // it is moved and made narrower, and keeps its height, which fits.
  void mainWindowOnASmallScreen() {
    const QSize rozmiar = Form1->size();
    Pokaz(Form1);
    QVERIFY2(NaEkranie(Form1), qPrintable(Opis(Form1)));
    QVERIFY(Form1->width() < rozmiar.width());
    QCOMPARE(Form1->height(), rozmiar.height());
    QCOMPARE(Form1->frameGeometry().left(), 0);
    QCOMPARE(Form1->frameGeometry().bottom(), 511);
    // Everything in it can be reached: the form scrolls.
    Form1->Eilzm->setText(QStringLiteral("2"));
    Form1->BokilzmClick();
    QTRY_VERIFY(Form1->przewijanie->horizontalScrollBar()->maximum() > 0);
  }

  // On that screen, the result of 99 variables wraps at the window's width:
  // with the form at its left edge, all of it lies inside the window.
  void resultOfNinetyNineOnASmallScreen() {
    Form1->BodnowaClick();
    Form1->Eilzm->setText(QStringLiteral("99"));
    QTest::mouseClick(Form1->Bokilzm, Qt::LeftButton);
    QCOMPARE(Form1->ilzm, 99);
    QStringList skladniki;
    for (int i = 1; i <= 99; ++i) skladniki << QStringLiteral("(x%1-%1)^2").arg(i);
    Form1->Ef->setText(skladniki.join(QLatin1Char('+')));
    Form1->Etau->setText(QStringLiteral("1"));
    Form1->Eepsilon->setText(QStringLiteral("0.1"));
    QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
    QVERIFY(Form1->Lwynik->isVisible());
    QVERIFY(Form1->Lwynik->text().endsWith(QStringLiteral(", x99 ) = 0")));
    QWidget* widok = Form1->przewijanie->viewport();
    QTRY_VERIFY(Form1->przewijanie->verticalScrollBar()->maximum() > 0);
    Form1->przewijanie->horizontalScrollBar()->setValue(0);
    const QRect wynik(Form1->Lwynik->mapTo(widok, QPoint(0, 0)), Form1->Lwynik->size());
    QVERIFY2(wynik.left() >= 0 && wynik.right() < widok->width(),
             qPrintable(QStringLiteral("%1..%2 of %3")
                            .arg(wynik.left())
                            .arg(wynik.right())
                            .arg(widok->width())));
    Form1->BodnowaClick();
    Form1->Eilzm->setText(QStringLiteral("2"));
  }

  // A status line wider than the window (a compile error naming a long
  // word) is cut at the window's edge: the window keeps its width and stays
  // on the screen; the line's tooltip holds the whole text.
  void longStatusLineOnASmallScreen() {
    const QSize rozmiar = Form1->size();
    Form1->Eilzm->setText(QStringLiteral("1"));
    QTest::mouseClick(Form1->Bokilzm, Qt::LeftButton);
    Form1->Ef->setText(QString(60, QLatin1Char('W')));
    QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
    const QString status = Form1->SBopbl->text();
    QVERIFY2(status.contains(QStringLiteral("WWWW")), qPrintable(status));
    QVERIFY(Form1->SBopbl->fontMetrics().horizontalAdvance(status) > Form1->width());
    QCoreApplication::processEvents();
    QVERIFY2(Form1->minimumSizeHint().width() <= rozmiar.width(),
             qPrintable(QString::number(Form1->minimumSizeHint().width())));
    QCOMPARE(Form1->size(), rozmiar);
    QVERIFY2(NaEkranie(Form1), qPrintable(Opis(Form1)));
    QCOMPARE(Form1->SBopbl->findChild<QLabel*>(QStringLiteral("SBopblTekst"))->toolTip(), status);
    Form1->BodnowaClick();
    Form1->Eilzm->setText(QStringLiteral("2"));
  }

  // The status line of a run stopped at the limit of evaluations is wider
  // than the window: it wraps, and the status line grows by the lines it
  // takes, so that every word of it can be read; the window keeps its size.
  void stoppedRunStatusLineIsReadWhole() {
    const QSize rozmiar = Form1->size();
    Form1->Eilzm->setText(QStringLiteral("2"));
    QTest::mouseClick(Form1->Bokilzm, Qt::LeftButton);
    Form1->Ef->setText(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"));
    Form1->Edynx[0]->setText(QStringLiteral("-1.2"));
    Form1->Edynx[1]->setText(QStringLiteral("1"));
    Form1->Etau->setText(QStringLiteral("0.01"));
    Form1->Eepsilon->setText(QStringLiteral("0.000001"));
    Form1->Limitobliczen1->trigger();
    OknoLimitu* limit = Form1->oknoLimitu;
    QVERIFY(limit != nullptr && limit->isVisible());
    if (!limit->CBlimit->isChecked())
      QTest::mouseClick(limit->CBlimit, Qt::LeftButton, {},
                        QPoint(4, limit->CBlimit->height() / 2));
    limit->Elimit->selectAll();
    QTest::keyClicks(limit->Elimit, QStringLiteral("1000"));
    QTest::mouseClick(limit->Bok, Qt::LeftButton);
    QTest::mouseClick(Form1->Blicz, Qt::LeftButton);
    const QString status = Form1->SBopbl->text();
    QVERIFY2(status.endsWith(QStringLiteral("pokazano najlepszy punkt osiągnięty do tej pory.")),
             qPrintable(status));
    QCoreApplication::processEvents();
    const QLabel* tekst = Form1->SBopbl->findChild<QLabel*>(QStringLiteral("SBopblTekst"));
    const QFontMetrics miary = tekst->fontMetrics();
    QVERIFY(miary.horizontalAdvance(status) > tekst->width());  // one line would be cut
    // Wrapped at the label's width, the text takes this much room; the
    // label draws it wrapped and has that room, inside the window.
    const QRect potrzebne = miary.boundingRect(QRect(0, 0, tekst->contentsRect().width(), 10000),
                                               Qt::TextWordWrap, status);
    QVERIFY(tekst->wordWrap());
    QVERIFY2(potrzebne.width() <= tekst->contentsRect().width() &&
                 potrzebne.height() <= tekst->contentsRect().height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(potrzebne.width())
                            .arg(potrzebne.height())
                            .arg(tekst->contentsRect().width())
                            .arg(tekst->contentsRect().height())));
    const QRect wOknie(tekst->mapTo(Form1, QPoint(0, 0)), tekst->size());
    QVERIFY2(Form1->rect().contains(wOknie), qPrintable(Opis(Form1)));
    QCOMPARE(Form1->size(), rozmiar);
    QVERIFY2(NaEkranie(Form1), qPrintable(Opis(Form1)));
    // A restart empties the line, which is one line high again.
    const int wysokosc = Form1->SBopbl->height();
    QTest::mouseClick(Form1->Bodnowa, Qt::LeftButton);
    QCOMPARE(Form1->SBopbl->text(), QString());
    QCoreApplication::processEvents();
    QVERIFY(Form1->SBopbl->height() < wysokosc);
    Form1->Limitobliczen1->trigger();
    QTest::mouseClick(limit->CBlimit, Qt::LeftButton, {}, QPoint(4, limit->CBlimit->height() / 2));
    QTest::mouseClick(limit->Bok, Qt::LeftButton);
    QCOMPARE(Form1->limitObliczen, quint64(0));
    Form1->Eilzm->setText(QStringLiteral("2"));
  }

  // The chart settings at 282, 259 reach past the right edge only: moved
  // left as far as needed, at the same height, not shrunk.
  void chartSettingsOnASmallScreen() {
    const QSize rozmiar = Form2->size();
    Form1->Opcjewykresu1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCoreApplication::processEvents();
    QVERIFY2(NaEkranie(Form2), qPrintable(Opis(Form2)));
    QCOMPARE(Form2->size(), rozmiar);
    QCOMPARE(Form2->pos().y(), 259);
    QCOMPARE(Form2->frameGeometry().right(), 639);
  }

  // The help window is taller than the screen: shrunk to its height.
  void helpWindowOnASmallScreen() {
    Form1->Pomocdoparserawyraearytmetycznych1->trigger();
    OknoPomocy* pomoc = Form1->findChild<OknoPomocy*>();
    QVERIFY(pomoc != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(pomoc));
    QCoreApplication::processEvents();
    QVERIFY2(NaEkranie(pomoc), qPrintable(Opis(pomoc)));
    QVERIFY(pomoc->height() < 560);
    QVERIFY(pomoc->przegladarka->isVisible());
    pomoc->close();
  }

  // Where a window fits, it opens where it was put, at its own size; shown
  // again, it stays there.
  void aWindowThatFitsStays() {
    Form2->hide();
    Form2->move(kDuzyEkran + QPoint(100, 100));
    const QSize rozmiar = Form2->size();
    Pokaz(Form2);
    QCOMPARE(Form2->pos(), kDuzyEkran + QPoint(100, 100));
    QCOMPARE(Form2->size(), rozmiar);
    Form2->hide();
    Pokaz(Form2);
    QCOMPARE(Form2->pos(), kDuzyEkran + QPoint(100, 100));

    Form1->hide();
    Form1->resize(Form1->X(688), 458);
    Form1->move(kDuzyEkran + QPoint(261, 190));
    Pokaz(Form1);
    QCOMPARE(Form1->pos(), kDuzyEkran + QPoint(261, 190));
    QCOMPARE(Form1->size(), QSize(Form1->X(688), 458));
  }

  // The rule itself, on frames and areas.
  void frameInArea_data() {
    QTest::addColumn<QRect>("ramka");
    QTest::addColumn<QRect>("obszar");
    QTest::addColumn<QSize>("najmniejsza");
    QTest::addColumn<QRect>("wynik");
    const QRect ekran(0, 0, 640, 512);
    QTest::newRow("fits") << QRect(10, 20, 300, 200) << ekran << QSize() << QRect(10, 20, 300, 200);
    QTest::newRow("fits exactly") << ekran << ekran << QSize() << ekran;
    QTest::newRow("past the right edge")
        << QRect(500, 20, 300, 200) << ekran << QSize() << QRect(340, 20, 300, 200);
    QTest::newRow("past the bottom")
        << QRect(10, 400, 300, 200) << ekran << QSize() << QRect(10, 312, 300, 200);
    QTest::newRow("above and left")
        << QRect(-50, -30, 300, 200) << ekran << QSize() << QRect(0, 0, 300, 200);
    QTest::newRow("wider than the screen")
        << QRect(261, 190, 826, 462) << ekran << QSize() << QRect(0, 50, 640, 462);
    QTest::newRow("larger every way")
        << QRect(100, 100, 2000, 2000) << ekran << QSize() << QRect(0, 0, 640, 512);
    QTest::newRow("cannot shrink enough: top left corner")
        << QRect(100, 100, 900, 300) << ekran << QSize(700, 100) << QRect(0, 100, 700, 300);
    QTest::newRow("area with an offset (panel at the top)")
        << QRect(261, 0, 300, 200) << QRect(0, 30, 640, 482) << QSize() << QRect(261, 30, 300, 200);
    QTest::newRow("second screen") << QRect(3900, 10, 300, 200) << QRect(4000, 0, 1920, 1080)
                                   << QSize() << QRect(4000, 10, 300, 200);
  }
  void frameInArea() {
    QFETCH(QRect, ramka);
    QFETCH(QRect, obszar);
    QFETCH(QSize, najmniejsza);
    QFETCH(QRect, wynik);
    QCOMPARE(RamkaWObszarze(ramka, obszar, najmniejsza), wynik);
  }
};

// The screens are chosen before the application starts: two screens of the
// offscreen platform, described in a file, and the scale factor of 2.
// The file is named relative to the current directory: the platform's
// arguments are parted at colons, which an absolute Windows path holds
// after its drive letter.
int main(int argc, char** argv) {
  QTemporaryDir katalog(QStringLiteral("ekrany-XXXXXX"));
  if (!katalog.isValid()) return 1;
  const QString opis =
      QDir::current().relativeFilePath(katalog.filePath(QStringLiteral("ekrany.json")));
  QFile plik(opis);
  if (!plik.open(QIODevice::WriteOnly)) return 1;
  plik.write(R"({"screens": [
    {"name": "maly", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96},
    {"name": "duzy", "x": 4000, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96}]})");
  plik.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(opis));
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication aplikacja(argc, argv);
  TestRozmieszczenie test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_rozmieszczenie.moc"
