// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers on every chart axis of every window, under Polish settings
// (a decimal comma, "E" and digit groups in the system's number texts): each
// tick label is a number text of the program, with a dot. The test runs
// under LC_ALL=pl_PL.UTF-8; where the system locale does not follow that
// variable (Windows), the Polish locale is made the default instead.
#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/Qcp.h"
#include "app/TekstyLiczbQt.h"
#include "wspolne/Okno.h"

class TestLiczbyOsi : public QObject {
  Q_OBJECT

  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

  // Labels that are not the program's number texts, as "chart, axis: label".
  QStringList zle;

  // Draws the chart and checks the labels of each of its axes that shows
  // them, keeping the wrong ones; `gdzie` names the chart. The number of
  // labels seen.
  int SprawdzEtykiety(QCustomPlot* wykres, const QString& gdzie) {
    wykres->replot();
    int etykiet = 0;
    for (const QCPAxis* os : wykres->findChildren<QCPAxis*>()) {
      if (!os->visible() || !os->tickLabels()) continue;
      for (const QString& e : os->tickVectorLabels()) {
        ++etykiet;
        bool dobra = true;
        try {
          dobra = QTekstZLiczby(QLiczbaZTekstu(e)) == e;
        } catch (const BladKonwersjiLiczby&) {
          dobra = false;
        }
        if (!dobra) zle << gdzie + QStringLiteral(", ") + os->label() + QStringLiteral(": ") + e;
      }
    }
    return etykiet;
  }

  void Licz(const QString& funkcja, const QStringList& start) {
    t->UstawIlosc(QString::number(start.size()));
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.01"));
    t->Wpisz(funkcja, start);
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

 private Q_SLOTS:
  void initTestCase() {
    if (QLocale().decimalPoint() != QStringLiteral(",")) {
      qInfo("the system locale (%s) has no decimal comma: Polish made the default",
            qPrintable(QLocale::system().name()));
      QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
  }
  void init() {
    t = std::make_unique<OknoTestowe>();
    zle.clear();
  }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // The functions give a log and a linear scale of f in the course and in
  // the comparison, a log and a linear colour scale of the map, ranges of
  // fractions and of tiny values (exponents).
  void wszystkieWykresy_data() {
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::newRow("jedna zmienna, f >= 0") << "(x1-0.3)^2" << QStringList{"1.7"};
    QTest::newRow("jedna zmienna, f < 0") << "(x1-0.3)^2-0.5" << QStringList{"1.7"};
    QTest::newRow("Rosenbrock") << "100*(x2-x1^2)^2+(1-x1)^2" << QStringList{"-1.2", "1"};
    QTest::newRow("sin cos") << "sin(x1)*cos(x2)" << QStringList{"0.4", "0.2"};
    QTest::newRow("male wartosci") << "1e-7*((x1-1)^2+x2^2)-3e-7" << QStringList{"0", "0"};
  }

  void wszystkieWykresy() {
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    Licz(funkcja, start);

    // The course, on each of its scales of f.
    okno()->Przebiegszukania1->trigger();
    OknoPrzebiegu* przebieg = okno()->oknoPrzebiegu;
    QVERIFY(przebieg != nullptr && QTest::qWaitForWindowExposed(przebieg));
    for (int skala = 0; skala < przebieg->Cskala->count(); ++skala) {
      przebieg->Cskala->setFocus();
      QTest::keyClick(przebieg->Cskala, skala == 0 ? Qt::Key_Home : Qt::Key_Down);
      QCOMPARE(przebieg->Cskala->currentIndex(), skala);
      QVERIFY(SprawdzEtykiety(przebieg->Wykres,
                              QStringLiteral("przebieg ") + przebieg->Cskala->currentText()) > 0);
    }

    // The map, also after a zoom by the wheel.
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr && QTest::qWaitForWindowExposed(mapa));
    QVERIFY(SprawdzEtykiety(mapa->Wykres, QStringLiteral("mapa")) > 0);
    const QPoint srodek = mapa->Wykres->axisRect()->rect().center();
    QWheelEvent kolko(srodek, mapa->Wykres->mapToGlobal(srodek), {}, QPoint(0, 120 * 10),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mapa->Wykres, &kolko);
    QVERIFY(SprawdzEtykiety(mapa->Wykres, QStringLiteral("mapa po powiększeniu")) > 0);

    // The comparison, with one Hooke-Jeeves run.
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* porownanie = okno()->oknoPorownania;
    QVERIFY(porownanie != nullptr && QTest::qWaitForWindowExposed(porownanie));
    QTest::mouseClick(porownanie->Buruchom, Qt::LeftButton);
    QCOMPARE(porownanie->Wiersze().size(), std::size_t(1));
    QVERIFY(SprawdzEtykiety(porownanie->wykres, QStringLiteral("porównanie")) > 0);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY2(zle.isEmpty(), qPrintable(zle.join(QStringLiteral(" | "))));
  }
};

QTEST_MAIN(TestLiczbyOsi)
#include "tst_liczbyosi.moc"
