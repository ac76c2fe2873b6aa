// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mapa szukania" on a small screen at a large scale: a screen
// of 1024 x 768 scaled by 2 (512 x 384 in the windows' units), the chain
// Rosenbrock function of ten variables from the menu, at the last step of
// its run, with the longest texts the panel and the heading then show:
// every button, list and field of the window lies whole inside the window
// and inside the part of each scrolled area that shows, at least as large
// as its text needs, over no other and not over the map.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/FunkcjeTestowe.h"
#include "app/OknoMapy.h"
#include "app/PasekMapy.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "wspolne/Okno.h"

namespace {

// The part of `w` that shows: its rectangle cut by each of its ancestors'
// up to the window, in the window's coordinates.
QRect Widoczna(const QWidget* w) {
  QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    r &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
  return r;
}

}  // namespace

class TestOknoMapyEkran : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SprawdzBezOkien(); }
  void everyControlShowsWhole() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 512, 384));
    OknoTestowe t;
    const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
    int nr = -1;
    for (std::size_t i = 0; i < funkcje.size(); ++i)
      if (funkcje[i].n == 10) nr = static_cast<int>(i);
    QVERIFY(nr >= 0);
    QAction* pozycja = t.okno->findChild<QAction*>(QStringLiteral("FunkcjaTestowa%1").arg(nr + 1));
    QVERIFY(pozycja != nullptr);
    pozycja->trigger();
    QCOMPARE(t.okno->ilzm, 10);
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    t.okno->Mapaszukania1->trigger();
    OknoMapy* mapa = t.okno->oknoMapy;
    QVERIFY(mapa != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(mapa));
    QTRY_VERIFY_WITH_TIMEOUT(!mapa->Powtarza(), 60000);  // the replay, on its own thread
    QTest::mouseClick(mapa->Bkoniec, Qt::LeftButton);
    QCOMPARE(mapa->Pozycja(), mapa->Zapis().Rozmiar());
    QVERIFY(mapa->Panel->text().size() > 200);
    QApplication::processEvents();

    // The window on the screen.
    QVERIFY2(QRect(0, 0, 512, 384).contains(mapa->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(mapa->width()).arg(mapa->height())));
    int sprawdzone = 0;
    QList<QPair<QRect, QByteArray>> zajete = {
        {QRect(mapa->Wykres->mapTo(mapa, QPoint(0, 0)), mapa->Wykres->size()), "Wykres"}};
    QVERIFY(mapa->Wykres->height() >= mapa->Wykres->minimumHeight());
    // The strip of the course is left out on so small a screen; shown, it
    // takes its place below the map, and still every control fits.
    QVERIFY(!mapa->Pasek->isVisibleTo(mapa));
    QVERIFY(!mapa->Pasekprzebiegu1->isChecked());
    for (QWidget* w : mapa->findChildren<QWidget*>()) {
      const bool przycisk = qobject_cast<QAbstractButton*>(w) != nullptr ||
                            qobject_cast<QComboBox*>(w) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(w) != nullptr;
      if (!przycisk || !w->isVisibleTo(mapa) || w->objectName().isEmpty()) continue;
      const QRect calosc(w->mapTo(mapa, QPoint(0, 0)), w->size());
      const QByteArray gdzie = w->objectName().toUtf8() + " " + QByteArray::number(calosc.x()) +
                               "," + QByteArray::number(calosc.y()) + " " +
                               QByteArray::number(w->width()) + "x" +
                               QByteArray::number(w->height());
      QVERIFY2(Widoczna(w) == calosc, gdzie);
      QVERIFY2(w->width() >= w->minimumSizeHint().width(), gdzie);
      QVERIFY2(w->height() >= w->minimumSizeHint().height(), gdzie);
      // None lies over another, nor over the map.
      for (const auto& [inny, nazwa] : zajete)
        QVERIFY2(!inny.intersects(calosc), gdzie + " over " + nazwa);
      zajete.append({calosc, w->objectName().toUtf8()});
      ++sprawdzone;
    }
    // Six step buttons, the speed, the slice's two axes, the three view
    // buttons and the two sizes of the picture.
    QVERIFY2(sprawdzone >= 14, QByteArray::number(sprawdzone));
  }
};

// One screen of the offscreen platform, described in a file, and the scale
// factor of 2, chosen before the application starts.
int main(int argc, char** argv) {
  QTemporaryDir katalog(QStringLiteral("ekran-XXXXXX"));
  if (!katalog.isValid()) return 1;
  const QString opis =
      QDir::current().relativeFilePath(katalog.filePath(QStringLiteral("ekran.json")));
  QFile plik(opis);
  if (!plik.open(QIODevice::WriteOnly)) return 1;
  plik.write(R"({"screens": [
    {"name": "projektor", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
  plik.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(opis));
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication aplikacja(argc, argv);
  TestOknoMapyEkran test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_oknomapy_ekran.moc"
