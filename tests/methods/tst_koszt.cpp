// SPDX-License-Identifier: GPL-3.0-or-later
// What a search cost and why it stopped: the run alone, with no window (its
// count, sweeps, stop request, limit and runtime errors told to its owner),
// the line below the result after the worked runs of both methods, the
// distance to the nearest minimum of a test function, and the limit of
// evaluations set in its window as the user sets it.

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/FunkcjeTestowe.h"
#include "app/OknoLimitu.h"
#include "app/OknoPrzebiegu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "methods/MetodaMinim.h"
#include "methods/Przebieg.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "wspolne/Okno.h"
#include "wspolne/Zmienne.h"

namespace {

// An owner that only counts what it is told, and stops the run once asked
// `przerwijPo` times about it.
struct Wlasciciel : WlascicielPrzebiegu {
  int bledy = 0;
  int postepy = 0;
  int przerwijPo = -1;
  void BladWykonania() override { ++bledy; }
  void Postep(const StanPrzebiegu&) override { ++postepy; }
  bool Przerwac() override { return przerwijPo >= 0 && postepy > przerwijPo; }
};

// A problem compiled for a run with no window.
struct Problem {
  Zmienne z;
  ObliczanieWyrazenia e;
  ZapisPrzebiegu zapis;
  Problem(int n, const std::string& wzor) : z(n) { z.Parsuj(e, wzor); }
  ZrodloPrzebiegu Zrodlo() {
    return {&e, z.wartosci.data(), static_cast<int>(z.wartosci.size()), &zapis};
  }
};

}  // namespace

class TestKoszt : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

  void Licz(const QString& funkcja, const QStringList& start) {
    t->UstawIlosc(QString::number(start.size()));
    t->Wpisz(funkcja, start);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // The worked run of Hooke-Jeeves, then with a limit below it, then
  // stopped by its owner; Gauss-Seidel's worked example; a runtime error.
  void runWithoutAWindow() {
    Problem p(1, "(x1-3)^2");
    Wlasciciel w;
    StanPrzebiegu stan;
    const double start[] = {0};
    double tau = 1;
    szukanie::Punkt wynik;
    QCOMPARE(przebieg::HookeJeeves(stan, w, p.Zrodlo(), nullptr, start, tau, 0.5, 0.3, wynik),
             szukanie::Koniec::Wynik);
    QCOMPARE(wynik, szukanie::Punkt{3});
    QCOMPARE(stan.obliczenia, quint64(18));
    QCOMPARE(stan.najlepsza, 0.0);
    const KosztSzukania k = KosztHookeJeeves(stan, szukanie::Koniec::Wynik, tau, 0.3);
    QCOMPARE(k.iteracje, quint64(4));
    QCOMPARE(k.tau, 0.25);
    QCOMPARE(k.powod, PowodKonca::TauPonizejEpsilon);
    QCOMPARE(p.zapis.Wiersze(), std::size_t(5));
    QCOMPARE(w.bledy, 0);

    // A limit of 5: it is reached in the second sweep, which ends; the
    // search stops before the third, on the base point it had.
    stan.limit = 5;
    tau = 1;
    QCOMPARE(przebieg::HookeJeeves(stan, w, p.Zrodlo(), nullptr, start, tau, 0.5, 0.3, wynik),
             szukanie::Koniec::Przerwano);
    QVERIFY(stan.limitOsiagniety);
    QCOMPARE(stan.obliczenia, quint64(8));
    QCOMPARE(wynik, szukanie::Punkt{3});
    QCOMPARE(KosztHookeJeeves(stan, szukanie::Koniec::Przerwano, tau, 0.3).powod,
             PowodKonca::LimitObliczen);

    // The owner stops a search that never ends (epsilon -1 on a slope).
    Problem r(2, "-x1-x2");
    stan.limit = 0;
    w.postepy = 0;
    w.przerwijPo = 2;
    const double start2[] = {0, 0};
    tau = 0.001;
    QCOMPARE(przebieg::HookeJeeves(stan, w, r.Zrodlo(), nullptr, start2, tau, 0.5, -1, wynik),
             szukanie::Koniec::Przerwano);
    QVERIFY(!stan.limitOsiagniety);
    QCOMPARE(w.postepy, 3);
    QVERIFY(stan.obliczenia >= 3 * StanPrzebiegu::kObliczenMiedzySprawdzeniami);
    QVERIFY(stan.obliczenia <= 3 * StanPrzebiegu::kObliczenMiedzySprawdzeniami + 2 * 2 + 3);
    QCOMPARE(KosztHookeJeeves(stan, szukanie::Koniec::Przerwano, tau, -1).powod,
             PowodKonca::Przerwano);

    // Gauss-Seidel's worked example works in the table itself.
    Problem g(2, "(x1-0.5)^2+(x2-0.5)^2");
    w.przerwijPo = -1;
    QCOMPARE(przebieg::GaussSeidel(stan, w, g.Zrodlo(), 0.5), szukanie::Koniec::Wynik);
    QCOMPARE(g.z.wartosci, (std::vector<double>{0.5, 0.5}));
    QCOMPARE(stan.obliczenia, quint64(11));
    const KosztSzukania kg = KosztGaussSeidel(stan, szukanie::Koniec::Wynik, 0.5);
    QCOMPARE(kg.iteracje, quint64(3));
    QCOMPARE(kg.powod, PowodKonca::BrakRuchu);

    // Runtime errors go to the owner, one for each value with an error.
    Problem b(1, "sqrt(x1)");
    b.z.wartosci[0] = 0.5;
    QCOMPARE(przebieg::GaussSeidel(stan, w, b.Zrodlo(), 1), szukanie::Koniec::Wynik);
    QCOMPARE(w.bledy, 1);
  }

  // The line below the result after the worked runs, and after a first
  // sweep that found nothing better.
  void costLine_data() {
    QTest::addColumn<bool>("gauss");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("parametry");
    QTest::addColumn<QString>("linia");  // the whole line, or its end after "…"
    QTest::newRow("HJ worked run")
        << false << "(x1-3)^2" << QStringList{"0"} << QStringList{"1", "0.5", "0.3"}
        << "obliczenia: 18, iteracje: 4, końcowe τ: 0.25, koniec: τ < ε";
    QTest::newRow("HJ first sweep fails")
        << false << "x1^2+x2^2" << QStringList{"0", "0"}
        << QStringList{"0.0001", "0.5", "0.00000000001"}
        << "obliczenia: 7, iteracje: 1, końcowe τ: 0.0001, koniec: Zmień punkt startowy";
    QTest::newRow("HJ step that no longer moves")
        << false << "(x1-3)^2" << QStringList{"0"} << QStringList{"1", "0.5", "0"}
        << "…, koniec: krok τ nie zmienia już punktu\nf nie maleje od obliczenia 8";
    QTest::newRow("GS worked example")
        << true << "(x1-0.5)^2+(x2-0.5)^2" << QStringList{"0", "0"} << QStringList{"0.5"}
        << "obliczenia: 11, iteracje: 3, końcowe τ: 0.5, koniec: żaden krok ±τ nie zmniejsza f";
  }
  void costLine() {
    QFETCH(bool, gauss);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QStringList, parametry);
    QFETCH(QString, linia);
    if (gauss) okno()->GaussaSeidla1Click();
    okno()->Etau->setText(parametry[0]);
    if (!gauss) {
      okno()->Ebeta->setText(parametry[1]);
      okno()->Eepsilon->setText(parametry[2]);
    }
    Licz(funkcja, start);
    const QString tekst = okno()->Lkoszt->text();
    if (linia.startsWith(QStringLiteral("…")))
      QVERIFY2(tekst.endsWith(linia.mid(1)), qPrintable(tekst));
    else
      QCOMPARE(tekst, linia);
    QVERIFY(okno()->Lkoszt->isVisible());
    // The course window says the same.
    okno()->Przebiegszukania1->trigger();
    QVERIFY(okno()->oknoPrzebiegu->Lopis->text().contains(tekst));
    okno()->oknoPrzebiegu->close();
    if (okno()->Lwynik->isVisible())
      QVERIFY(okno()->Lkoszt->y() > okno()->Lwynik->geometry().bottom());
    // A compute that the method refuses leaves the line; a restart hides it.
    okno()->Etau->clear();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(okno()->Lkoszt->text(), tekst);
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    QVERIFY(okno()->Lkoszt->isHidden());
  }

  // A test function chosen from its menu: the line tells how far the result
  // is from the nearest known minimum, while the function is that one.
  void distanceForATestFunction() {
    int sfera = -1;
    for (std::size_t i = 0; i < FunkcjeTestowe().size(); ++i)
      if (std::string(FunkcjeTestowe()[i].nazwa) == "Sfera") sfera = static_cast<int>(i);
    QVERIFY(sfera >= 0);
    okno()->Funkcjetestowe1->actions()[sfera]->trigger();
    QCOMPARE(okno()->Ef->text(), QStringLiteral("x1^2+x2^2"));
    okno()->Etau->setText(QStringLiteral("0.5"));
    okno()->Eepsilon->setText(QStringLiteral("0.1"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(okno()->Lwynik->text(), QStringLiteral("wynik:\nx1 = 0\nx2 = 0\nf( x1, x2 ) = 0"));
    QVERIFY2(okno()->Lkoszt->text().endsWith(
                 QStringLiteral("\nodległość od najbliższego znanego minimum: 0")),
             qPrintable(okno()->Lkoszt->text()));
    QTest::keyClicks(okno()->Ef, QStringLiteral("+1"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QVERIFY(!okno()->Lkoszt->text().contains(QStringLiteral("odległość")));
  }

  // The limit set in its window: Hooke-Jeeves on Rosenbrock with tau 0.01
  // (which without it runs for minutes) stops after at most the limit and
  // the rest of the iteration that reached it, shows its best point and
  // says why.
  void evaluationLimit_data() {
    QTest::addColumn<bool>("gauss");
    QTest::newRow("Hooke-Jeeves") << false;
    QTest::newRow("Gauss-Seidel") << true;
  }
  void evaluationLimit() {
    QFETCH(bool, gauss);
    const QString rosenbrock = QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2");
    if (gauss) okno()->GaussaSeidla1Click();
    t->Parametry(gauss ? QStringLiteral("0.00001") : QStringLiteral("0.01"));
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(rosenbrock, {"-1.2", "1"});

    // Opcje -> Limit obliczeń: on, 10000, OK.
    okno()->Limitobliczen1->trigger();
    OknoLimitu* limit = okno()->oknoLimitu;
    QVERIFY(limit != nullptr && limit->isVisible());
    QVERIFY(!limit->CBlimit->isChecked());
    QTest::mouseClick(limit->CBlimit, Qt::LeftButton, {}, QPoint(4, limit->CBlimit->height() / 2));
    limit->Elimit->selectAll();
    QTest::keyClicks(limit->Elimit, QStringLiteral("10000"));
    QTest::mouseClick(limit->Bok, Qt::LeftButton);
    QCOMPARE(okno()->limitObliczen, quint64(10000));

    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    const quint64 obliczenia = okno()->metoda->liczbaObliczen - 1;
    QVERIFY2(obliczenia >= 10000 && obliczenia <= 10000 + 2 * 2 + 2,
             qPrintable(QString::number(obliczenia)));
    QVERIFY(okno()->Lwynik->isVisible());
    QVERIFY(okno()->Lkoszt->text().startsWith(QStringLiteral("obliczenia: %1, ").arg(obliczenia)));
    // Its first line ends with the end; Hooke-Jeeves, its step too small to
    // move along the valley, has f fall by less than an ulp of its scale
    // after evaluation 601, which the line below says.
    const QStringList linie = okno()->Lkoszt->text().split(QLatin1Char('\n'));
    QVERIFY(linie[0].endsWith(QStringLiteral("koniec: limit obliczeń")));
    QCOMPARE(linie.mid(1), gauss ? QStringList() : QStringList{"f nie maleje od obliczenia 601"});
    QCOMPARE(okno()->SBopbl->text(),
             QStringLiteral("Szukanie zatrzymane po %1 obliczeniach wartości funkcji (limit "
                            "obliczeń 10000); pokazano najlepszy punkt osiągnięty do tej pory.")
                 .arg(obliczenia));
    QVERIFY(t->komunikaty.komunikaty.isEmpty());
    // The best point reached: its value is that of the last course row.
    const ZapisPrzebiegu& z = okno()->przebiegSzukania;
    QCOMPARE(okno()->Lwartf->text(), QTekstZLiczby(z.F(z.Wiersze() - 1)));
  }

  // The window refuses a limit of 0 or none; turned off, there is no limit.
  void limitWindowChecks() {
    OknoLimitu okno(nullptr);
    okno.show();
    okno.CBlimit->setChecked(true);
    okno.Elimit->clear();
    QTest::mouseClick(okno.Bok, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(),
             QStringList{QStringLiteral(
                 "Proszę wpisać limit obliczeń: liczbę całkowitą większą od zera.")});
    QVERIFY(okno.isVisible());
    QTest::keyClicks(okno.Elimit, QStringLiteral("12x3"));
    QCOMPARE(okno.Elimit->text(), QStringLiteral("123"));
    QTest::mouseClick(okno.Bok, Qt::LeftButton);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QCOMPARE(okno.Limit(), quint64(123));
    OknoLimitu wylaczony(nullptr);
    wylaczony.Pokaz(123);
    QVERIFY(wylaczony.CBlimit->isChecked());
    wylaczony.CBlimit->setChecked(false);
    wylaczony.accept();
    QCOMPARE(wylaczony.Limit(), quint64(0));
  }
};

QTEST_MAIN(TestKoszt)
#include "tst_koszt.moc"
