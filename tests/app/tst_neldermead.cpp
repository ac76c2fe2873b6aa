// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Nelder-Mead in the main window, used as a user uses it:
// chosen from the "Metoda" menu, its fields shown with their defaults, the
// problem typed and computed with the button; the result, the cost line
// (SciPy's counts, the final simplex's size, the end in words), the course
// and the map's replay, which agrees with the run.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/OknoMapy.h"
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
};

QTEST_MAIN(TestNelderMeadOkno)
#include "tst_neldermead.moc"
