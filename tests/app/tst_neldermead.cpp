// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Nelder-Mead in the main window, used as a user uses it:
// chosen from the "Metoda" menu, its fields shown with their defaults, the
// problem typed and computed with the button; the result, the cost line
// (SciPy's counts, the final simplex's size, the end in words), the course
// and the map's replay, which agrees with the run. Its check box of Gao and
// Han's adaptive coefficients, clicked in the main window and in the
// comparison window, gives SciPy's adaptive run there.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OpisKrokow.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "wspolne/Okno.h"

class TestNelderMeadOkno : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  void rosenbrock() {
    auto* pozycja = okno()->findChild<QAction*>(QStringLiteral("NelderaMeada2"));
    QVERIFY(pozycja != nullptr);
    QCOMPARE(pozycja->text(), QStringLiteral("Neldera-Meada"));
    WybierzZMenu(okno(), pozycja);
    QCOMPARE(okno()->Lnazwametody->text(), QStringLiteral("met. Neldera-Meada (własna)"));
    QVERIFY(okno()->Etau->isHidden());
    Wpisz(okno()->Eilzm, QStringLiteral("2"));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    for (const char* p : {"Etolxnm", "Etolfnm", "Ekroknm", "Elimitnm"})
      QVERIFY2(okno()->PoleParametru(p) != nullptr && !okno()->PoleParametru(p)->isHidden(), p);
    QCOMPARE(okno()->PoleParametru("Etolxnm")->text(), QStringLiteral("0.0001"));
    QCOMPARE(okno()->PoleParametru("Etolfnm")->text(), QStringLiteral("0.0001"));
    QCOMPARE(okno()->PoleParametru("Ekroknm")->text(), QString());
    QTest::keyClicks(okno()->Ef, QStringLiteral("100*(x2-x1*x1)*(x2-x1*x1)+(1-x1)*(1-x1)"));
    Wpisz(okno()->Edynx[0], QStringLiteral("-1.2"));
    Wpisz(okno()->Edynx[1], QStringLiteral("1"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty().join('|'), QString());
    QCOMPARE(okno()->wartosciZmiennych[0], 1.0000220217835696);
    QCOMPARE(okno()->wartosciZmiennych[1], 1.0000422197517715);
    QVERIFY2(okno()->Lkoszt->text().startsWith(
                 QStringLiteral("obliczenia: 159, iteracje: 85, końcowe rozpięcie sympleksu: ") +
                 QTekstZLiczby(8.812071617225747e-05) +
                 QStringLiteral(", koniec: tolerancje x i f osiągnięte")),
             qPrintable(okno()->Lkoszt->text()));
    // The map: the replay agrees, and its last evaluation tells the end.
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr);
    const ZapisKrokow& z = mapa->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), std::size_t(159));
    QVERIFY2(mapa->Lopis->text().startsWith(QStringLiteral("Metoda Neldera-Meada, f = ")),
             qPrintable(mapa->Lopis->text()));
    QVERIFY(
        QString::fromStdString(OpisKroku(z, z.Rozmiar() - 1))
            .endsWith(QStringLiteral("Tu metoda kończy szukanie: tolerancje x i f osiągnięte.")));
    std::size_t droga = 0;
    for (std::size_t i = 0; i < z.Rozmiar(); ++i)
      if (z[i].zdarzenie == Zdarzenie::Start || z[i].zdarzenie == Zdarzenie::Ruch) ++droga;
    QCOMPARE(droga, std::size_t(okno()->przebiegSzukania.Wszystkie()));
  }

  // (x1-3)^2+1 from 0: SciPy gives 56 evaluations and 28 iterations, with
  // adaptive=True 34 and 17 ending at 2.9999837532043467 (for n = 1 the
  // coefficients differ most: expansion 3, contraction 0.25, shrink 0).
  void adaptacyjne() {
    WybierzZMenu(okno(), okno()->findChild<QAction*>(QStringLiteral("NelderaMeada2")));
    Wpisz(okno()->Eilzm, QStringLiteral("1"));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QCheckBox* pole = okno()->PoleWyboru("CBadaptnm");
    QVERIFY(pole != nullptr);
    QCOMPARE(okno()->findChild<QCheckBox*>(QStringLiteral("CBadaptnm")), pole);
    QVERIFY(pole->isVisible());
    QVERIFY(!pole->isChecked());
    QCOMPARE(pole->text(), QStringLiteral("adapt."));
    // In the parameter line after the limit's field, inside the form.
    QVERIFY(pole->x() > okno()->PoleParametru("Elimitnm")->geometry().right());
    QCOMPARE(pole->y() + pole->height() / 2, okno()->PoleParametru("Elimitnm")->y() +
                                                 okno()->PoleParametru("Elimitnm")->height() / 2);
    QTest::keyClicks(okno()->Ef, QStringLiteral("(x1-3)*(x1-3)+1"));
    Wpisz(okno()->Edynx[0], QStringLiteral("0"));
    const auto licz = [&](int obliczenia, int iteracje, double x) {
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(t->komunikaty.teksty().join('|'), QString());
      QCOMPARE(okno()->wartosciZmiennych[0], x);
      QVERIFY2(okno()->Lkoszt->text().startsWith(
                   QStringLiteral("obliczenia: %1, iteracje: %2,").arg(obliczenia).arg(iteracje)),
               qPrintable(okno()->Lkoszt->text()));
    };
    licz(56, 28, 3.000000000000003);
    QTest::mouseClick(pole, Qt::LeftButton);
    QVERIFY(pole->isChecked());
    licz(34, 17, 2.9999837532043467);
    // The map runs the search again with the box as it was.
    okno()->Mapaszukania1->trigger();
    QVERIFY(okno()->oknoMapy != nullptr);
    QCOMPARE(QString::fromStdString(okno()->oknoMapy->Zapis().Niezgodnosc()), QString());
    QCOMPARE(okno()->oknoMapy->Zapis().Rozmiar(), std::size_t(34));
    okno()->oknoMapy->close();

    // The comparison window has a box of its own, set from the main
    // window's; each row runs as its box was.
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* p = okno()->oknoPorownania;
    QVERIFY(p != nullptr && QTest::qWaitForWindowExposed(p));
    auto* pp = p->findChild<QCheckBox*>(QStringLiteral("PCBadaptnm"));
    QVERIFY(pp != nullptr);
    QCOMPARE(p->Widzet("CBadaptnm"), pp);
    p->CBmetoda->setFocus();
    QTest::keyClick(p->CBmetoda, Qt::Key_End);
    QCOMPARE(p->CBmetoda->currentIndex(), IndeksMetody("NelderaMeada2"));
    QVERIFY(pp->isVisible());
    QVERIFY(pp->isChecked());
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    QTest::mouseClick(pp, Qt::LeftButton);
    QVERIFY(!pp->isChecked());
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty().join('|'), QString());
    QCOMPARE(p->tabela->rowCount(), 2);
    int kObliczenia = -1, kAdapt = -1;
    for (int k = 0; k < p->tabela->columnCount(); ++k) {
      const QString n = p->tabela->horizontalHeaderItem(k)->text();
      if (n == QStringLiteral("obliczenia")) kObliczenia = k;
      if (n == QStringLiteral("adapt.")) kAdapt = k;
    }
    QVERIFY(kObliczenia >= 0 && kAdapt >= 0);
    QCOMPARE(p->tabela->item(0, kObliczenia)->text(), QStringLiteral("34"));
    QCOMPARE(p->tabela->item(0, kAdapt)->text(), QStringLiteral("1"));
    QCOMPARE(p->tabela->item(1, kObliczenia)->text(), QStringLiteral("56"));
    QCOMPARE(p->tabela->item(1, kAdapt)->text(), QStringLiteral("0"));
    // The main window's box is its own.
    QVERIFY(pole->isChecked());
    p->close();
  }
};

QTEST_MAIN(TestNelderMeadOkno)
#include "tst_neldermead.moc"
