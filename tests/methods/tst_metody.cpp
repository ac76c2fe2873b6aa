// SPDX-License-Identifier: GPL-3.0-or-later
// Both methods through the main window: the worked runs with their exact
// points and numbers of evaluations, the parameter checks, the first-sweep
// refusal, the result texts, and how long or endless runs end.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/OknoPostepu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "methods/GaussSeidel.h"
#include "methods/HookJeeves.h"
#include "wspolne/Okno.h"
#include "wspolne/Zmienne.h"

class TestMetody : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  HookJeeves* hj() { return dynamic_cast<HookJeeves*>(okno()->metoda); }

  // Sets up n variables, types the problem and presses "Wylicz minimum".
  void Licz(const QString& funkcja, const QStringList& start) {
    t->UstawIlosc(QString::number(start.size()));
    t->Wpisz(funkcja, start);
    t->komunikaty.wyczysc();
    okno()->BliczClick();
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // Worked runs: the result text and the evaluations of the search (the
  // last one is PokazWynik's own).
  void workedRuns_data() {
    QTest::addColumn<bool>("gauss");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("parametry");
    QTest::addColumn<QString>("wynik");
    QTest::addColumn<int>("obliczenia");
    QTest::newRow("HJ (x1-3)^2") << false << "(x1-3)^2" << QStringList{"0"}
                                 << QStringList{"1", "0.5", "0.3"} << "wynik:\nx1 = 3\nf( x1 ) = 0"
                                 << 18 + 1;
    QTest::newRow("HJ step equal to epsilon goes on")
        << false << "(x1-3)^2" << QStringList{"0"} << QStringList{"1", "0.5", "0.25"}
        << "wynik:\nx1 = 3\nf( x1 ) = 0" << 18 + 5 + 1;
    QTest::newRow("GS worked example")
        << true << "(x1-0.5)^2+(x2-0.5)^2" << QStringList{"0", "0"} << QStringList{"0.5"}
        << "wynik:\nx1 = 0.5\nx2 = 0.5\nf( x1, x2 ) = 0" << 11 + 1;
    QTest::newRow("GS quarter steps")
        << true << "(x1-1)^2" << QStringList{"0"} << QStringList{"0.25"}
        << "wynik:\nx1 = 1\nf( x1 ) = 0" << 4 * 2 + 3 + 1;
    QTest::newRow("GS tau 0 reports the start")
        << true << "x1^2+x2^2+x3^2+1" << QStringList{"1", "2", "3"} << QStringList{"0"}
        << "wynik:\nx1 = 1\nx2 = 2\nx3 = 3\nf( x1, x2, x3 ) = 15" << 1 + 2 * 3 + 1;
    QTest::newRow("GS negative tau steps its size")
        << true << "(x1+1)^2" << QStringList{"0"} << QStringList{"-0.5"}
        << "wynik:\nx1 = -1\nf( x1 ) = 0" << 1 + 2 + 1 + 2 + 1 + 1;
    QTest::newRow("GS constant function")
        << true << "5" << QStringList{"2", "3"} << QStringList{"0.1"}
        << "wynik:\nx1 = 2\nx2 = 3\nf( x1, x2 ) = 5" << 1 + 4 + 1;
  }
  void workedRuns() {
    QFETCH(bool, gauss);
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QStringList, parametry);
    QFETCH(QString, wynik);
    QFETCH(int, obliczenia);
    if (gauss) okno()->GaussaSeidla1Click();
    okno()->Etau->setText(parametry[0]);
    if (!gauss) {
      okno()->Ebeta->setText(parametry[1]);
      okno()->Eepsilon->setText(parametry[2]);
    }
    Licz(funkcja, start);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(okno()->Lwynik->text(), wynik);
    QVERIFY(okno()->Lwynik->isVisible());
    QCOMPARE(okno()->Lwartf->text(), wynik.section(QStringLiteral(" = "), -1));
    QCOMPARE(okno()->metoda->liczbaObliczen, quint64(obliczenia));
    QCOMPARE(okno()->SBopbl->text(), QStringLiteral("wyrażenie OK"));
  }

  // With the default parameters the step halves 24 times: after the 23rd
  // it is still at least epsilon, after the 24th it is below.
  void defaultParametersReduceTwentyFourTimes() {
    Licz(QStringLiteral("(x1-1)^2"), {"0"});
    QCOMPARE(hj()->tau, 0.0001 * std::pow(0.5, 24));
    QVERIFY(0.0001 * std::pow(0.5, 23) >= 1e-11);
    QVERIFY(okno()->Lwynik->text().startsWith(QStringLiteral("wynik:\nx1 = 0.99999999999")));
  }

  void changeStartPoint_data() {
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QString>("epsilon");
    QTest::newRow("strict minimum on the grid") << "x1^2+x2^2" << QStringList{"0", "0"} << "0.0001"
                                                << "0.00000000001";
    QTest::newRow("tau 0") << "(x1-1)^2" << QStringList{"0"} << "0"
                           << "0.00000000001";
    QTest::newRow("epsilon above tau") << "x1^2" << QStringList{"0"} << "1"
                                       << "5";
  }
  void changeStartPoint() {
    QFETCH(QString, funkcja);
    QFETCH(QStringList, start);
    QFETCH(QString, tau);
    QFETCH(QString, epsilon);
    t->Parametry(tau, QStringLiteral("0.5"), epsilon);
    Licz(funkcja, start);
    QCOMPARE(t->komunikaty.teksty(), QStringList{QStringLiteral("Zmień punkt startowy.")});
    QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Komunikat metody"));
    QVERIFY(okno()->Lwynik->isHidden());
    QCOMPARE(hj()->tau, LiczbaZTekstu(tau.toStdString()));  // not shortened
    QVERIFY(okno()->Bodnowa->isVisible());                  // the compute got that far
  }

  void hookeJeevesParameters_data() {
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("epsilon");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("fokus");
    const QString puste = "Proszę wypełnić wszystkie pola (tau, beta, epsilon)!";
    const QString zla = "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!";
    const QString beta = "Beta musi być z przedziału (0;1).";
    QTest::newRow("epsilon empty") << "1"
                                   << "0.5"
                                   << "" << puste << "Etau";
    QTest::newRow("beta empty") << "1"
                                << ""
                                << "0.1" << puste << "Etau";
    QTest::newRow("beta only -") << "1"
                                 << "-"
                                 << "0.1" << zla << "Etau";
    QTest::newRow("epsilon blank") << "1"
                                   << "0.5"
                                   << " " << zla << "Etau";
    QTest::newRow("beta 1") << "1"
                            << "1"
                            << "0.1" << beta << "Ebeta";
    QTest::newRow("beta 1.0") << "1"
                              << "1.0"
                              << "0.1" << beta << "Ebeta";
    QTest::newRow("beta 0") << "1"
                            << "0"
                            << "0.1" << beta << "Ebeta";
    QTest::newRow("beta -0.5") << "1"
                               << "-0.5"
                               << "0.1" << beta << "Ebeta";
    QTest::newRow("beta 0.999") << "1"
                                << "0.999"
                                << "0.1"
                                << ""
                                << "";
    QTest::newRow("beta 0.001") << "1"
                                << "0.001"
                                << "0.1"
                                << ""
                                << "";
  }
  void hookeJeevesParameters() {
    QFETCH(QString, tau);
    QFETCH(QString, beta);
    QFETCH(QString, epsilon);
    QFETCH(QString, komunikat);
    QFETCH(QString, fokus);
    t->Parametry(tau, beta, epsilon);
    Licz(QStringLiteral("(x1-3)^2"), {"0"});
    if (komunikat.isEmpty()) {
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      QVERIFY(okno()->Lwynik->isVisible());
      return;
    }
    QCOMPARE(t->komunikaty.teksty(), QStringList{komunikat});
    QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
    QCOMPARE(okno()->focusWidget()->objectName(), fokus);
    QVERIFY(okno()->Lwynik->isHidden());
    // The compute command got past its own checks: value shown, "Od nowa" too.
    QVERIFY(okno()->Bodnowa->isVisible());
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("9"));
    QCOMPARE(okno()->Etau->text(), tau);
    QCOMPARE(okno()->Ebeta->text(), beta);
    QCOMPARE(okno()->Eepsilon->text(), epsilon);
  }

  void gaussSeidelParameter_data() {
    QTest::addColumn<QString>("tau");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("empty") << ""
                           << "Proszę wypełnić tau!";
    QTest::newRow("blank") << " "
                           << "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!";
    QTest::newRow("comma") << "0,5"
                           << "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!";
  }
  void gaussSeidelParameter() {
    QFETCH(QString, tau);
    QFETCH(QString, komunikat);
    okno()->GaussaSeidla1Click();
    okno()->Etau->setText(tau);
    Licz(QStringLiteral("x1^2"), {"1"});
    QCOMPARE(t->komunikaty.teksty(), QStringList{komunikat});
    QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
    QCOMPARE(okno()->focusWidget(), okno()->Etau);
    QCOMPARE(okno()->metoda->liczbaObliczen, quint64(0));
  }

  void directions_data() {
    QTest::addColumn<int>("wiersze");
    QTest::addColumn<int>("kolumny");
    QTest::addColumn<int>("rozmiar");
    QTest::addColumn<bool>("przyjete");
    QTest::addColumn<QList<double>>("macierz");
    QTest::newRow("n = 1") << 2 << 1 << 2 << true << QList<double>{0, 1};
    QTest::newRow("square") << 2 << 2 << 4 << true << QList<double>{1, 0, 0, 1};
    QTest::newRow("one row more") << 3 << 2 << 6 << true << QList<double>{0, 0, 1, 0, 0, 1};
    QTest::newRow("whole storage cleared")
        << 2 << 2 << 6 << true << QList<double>{1, 0, 0, 1, 0, 0};
    QTest::newRow("too small") << 3 << 2 << 5 << false << QList<double>{7, 7, 7, 7, 7};
    QTest::newRow("no columns") << 1 << 0 << 4 << false << QList<double>{7, 7, 7, 7};
    QTest::newRow("two rows more") << 4 << 2 << 8 << false << QList<double>{7, 7, 7, 7, 7, 7, 7, 7};
  }
  void directions() {
    QFETCH(int, wiersze);
    QFETCH(int, kolumny);
    QFETCH(int, rozmiar);
    QFETCH(bool, przyjete);
    QFETCH(QList<double>, macierz);
    std::vector<double> m(rozmiar, 7.0);
    QCOMPARE(HookJeeves::UstawKierunki(m, wiersze, kolumny), przyjete);
    QCOMPARE(QList<double>(m.begin(), m.end()), macierz);
  }

  void resultTexts() {
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("3"), {"0", "0"});
    okno()->SprawdzWyrazenie();
    okno()->metoda->PokazWynik(Punkt{0.5, -1.25});
    QCOMPARE(okno()->Lwynik->text(),
             QStringLiteral("wynik:\nx1 = 0.5\nx2 = -1.25\nf( x1, x2 ) = 3"));
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("3"));
    okno()->BodnowaClick();
    t->UstawIlosc(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("1/3-x1"), {"0"});
    okno()->SprawdzWyrazenie();
    okno()->metoda->PokazWynik(Punkt{0.00001});
    QCOMPARE(okno()->Lwynik->text(),
             QStringLiteral("wynik:\nx1 = 1E-5\nf( x1 ) = 0.333323333333333"));
  }

  // A runtime error at the final point goes to the status line; the value
  // label shows the number returned, not "ERR".
  void runtimeErrorAtTheFinalPoint() {
    t->UstawIlosc(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("sqrt(x1)"), {"-1"});
    okno()->SprawdzWyrazenie();
    okno()->metoda->PokazWynik(Punkt{-1});
    QVERIFY(okno()->SBopbl->text().startsWith(
        QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ")));
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("NAN"));
    QVERIFY(okno()->Lwynik->text().endsWith(QStringLiteral("f( x1 ) = NAN")));
  }

  // The whole function's value is given again without evaluating only at
  // the point of the last value, when that had no error and no change of
  // the table was told since.
  void unchangedPointIsNotEvaluatedAgain() {
    Zmienne z(1);
    ObliczanieWyrazenia e;
    QCOMPARE(z.Parsuj(e, "log(x1)"), 0);
    ObliczanieCalosci c{e, 0.0, false};
    z.wartosci[0] = 1.0;
    QCOMPARE(c.Wartosc(), 0.0);
    // A change not told is not seen: the value is the last one, not log(e).
    z.wartosci[0] = std::exp(1.0);
    QCOMPARE(c.Wartosc(), 0.0);
    c.Zmieniona(0);
    QCOMPARE(c.Wartosc(), 1.0);
    c.ZmienioneWszystkie();
    z.wartosci[0] = 1.0;
    QCOMPARE(c.Wartosc(), 0.0);
    // A point with an error is evaluated again each time, and reports again.
    z.wartosci[0] = -1.0;
    c.Zmieniona(0);
    QVERIFY(std::isnan(c.Wartosc()));
    QVERIFY(c.Blad() != nullptr);
    e.komunikatBledu = nullptr;
    QVERIFY(std::isnan(c.Wartosc()));
    QVERIFY(c.Blad() != nullptr);
  }

  // The search never settles on a point where the function is undefined:
  // sqrt(x1) from 1 with a step that overshoots 0.
  void undefinedValuesAreNoImprovement_data() {
    QTest::addColumn<bool>("gauss");
    QTest::newRow("Hooke-Jeeves") << false;
    QTest::newRow("Gauss-Seidel") << true;
  }
  void undefinedValuesAreNoImprovement() {
    QFETCH(bool, gauss);
    if (gauss) okno()->GaussaSeidla1Click();
    t->Parametry(QStringLiteral("0.75"), QStringLiteral("0.5"), QStringLiteral("0.001"));
    Licz(QStringLiteral("sqrt(x1)"), {"1"});
    const QString wynik = okno()->Lwynik->text();
    const double x = LiczbaZTekstu(wynik.section('\n', 1, 1).section(" = ", 1).toStdString());
    QVERIFY2(x >= 0 && x <= 1, qPrintable(wynik));
    QVERIFY(!wynik.contains(QStringLiteral("NAN")));
    QVERIFY(okno()->Lwartf->text() != QStringLiteral("NAN"));
  }

  // An epsilon of 0 or below ends once the step can no longer move the point.
  void nonPositiveEpsilonEnds_data() {
    QTest::addColumn<QString>("epsilon");
    QTest::newRow("0") << "0";
    QTest::newRow("-1") << "-1";
  }
  void nonPositiveEpsilonEnds() {
    QFETCH(QString, epsilon);
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), epsilon);
    Licz(QStringLiteral("(x1-3)^2"), {"0"});
    QCOMPARE(okno()->Lwynik->text(), QStringLiteral("wynik:\nx1 = 3\nf( x1 ) = 0"));
    QVERIFY(3.0 + hj()->tau == 3.0);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // Far from zero the forward trial x + tau can round back to x while the
  // backward one, x + tau - 2·tau, still moves a step down: the step still
  // moves the point, and the search must go on.
  void stepThatStillMoves_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("krok");
    QTest::addColumn<bool>("przesuwa");
    const double x = 1572864.0;  // 1.5 * 2^20: doubles 2^-32 apart
    const double odstep = std::ldexp(1.0, -32);
    QTest::newRow("both trials move") << x << 4 * odstep << true;
    QTest::newRow("only the backward trial moves") << x << 0.3 * odstep << true;
    QTest::newRow("neither moves") << x << 0.2 * odstep << false;
    QTest::newRow("zero step") << 1.0 << 0.0 << false;
    QTest::newRow("negative step") << 1.0 << -0.5 << true;
    QTest::newRow("infinite coordinate") << HUGE_VAL << 1.0 << false;
  }
  void stepThatStillMoves() {
    QFETCH(double, x);
    QFETCH(double, krok);
    QFETCH(bool, przesuwa);
    QCOMPARE(HookJeeves::KrokPrzesuwa(Punkt{x}, krok), przesuwa);
    QCOMPARE(HookJeeves::KrokPrzesuwa(Punkt{0.0, x}, krok), przesuwa || krok != 0);
  }

  // A trial is the whole point plus tau times a direction. With 2·tau
  // beyond the largest double the backward trial adds infinity times 0 to
  // the other coordinate, which becomes NaN: the last runtime error of the
  // first sweep names x1, whose value is not a number, not x2.
  void hugeStepTrialsMoveTheWholePoint() {
    t->Parametry(QStringLiteral("1e308"), QStringLiteral("0.5"), QStringLiteral("1"));
    Licz(QStringLiteral("(x1-1)^2+(x2-2)^2"), {"0", "0"});
    QCOMPARE(t->komunikaty.teksty(), QStringList{QStringLiteral("Zmień punkt startowy.")});
    const QString status = okno()->SBopbl->text();
    QVERIFY2(status.startsWith(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ")) &&
                 status.contains(QStringLiteral("x1")) && !status.contains(QStringLiteral("x2")),
             qPrintable(status));
    QCOMPARE(okno()->metoda->liczbaObliczen, quint64(1 + 2 + 2 + 2));
  }

  // A search that never ends on its own is stopped from the progress
  // window; the best point so far is shown, the window is in the result
  // state and the status line says so. Meanwhile the main window takes no
  // input; closing it (close box, or Ctrl+X typed in the progress window,
  // which has the focus) stops the search the same way and then closes it.
  void interruptLongRun_data() {
    QTest::addColumn<bool>("gauss");
    QTest::addColumn<QString>("jak");
    QTest::addColumn<bool>("zamyka");
    QTest::newRow("Gauss-Seidel on x1, button") << true << "przycisk" << false;
    QTest::newRow("Hooke-Jeeves, Escape") << false << "escape" << false;
    QTest::newRow("Gauss-Seidel, close box") << true << "zamkniecie" << false;
    QTest::newRow("Hooke-Jeeves, main window input dropped") << false << "wejscie" << false;
    QTest::newRow("Hooke-Jeeves, main window closed") << false << "glowne" << true;
    QTest::newRow("Gauss-Seidel, Ctrl+X") << true << "ctrl+x" << true;
  }
  void interruptLongRun() {
    QFETCH(bool, gauss);
    QFETCH(QString, jak);
    QFETCH(bool, zamyka);
    if (gauss) okno()->GaussaSeidla1Click();
    // Hooke-Jeeves moves for ever along a slope whose step keeps up with it.
    t->Parametry(QStringLiteral("0.001"), QStringLiteral("0.5"), QStringLiteral("-1"));
    const QString funkcja = gauss ? QStringLiteral("x1") : QStringLiteral("-x1-x2");
    bool widziane = false;
    int proby = 0;
    QString krok;
    std::function<void()> sprawdzaj;
    sprawdzaj = [&] {
      auto* postep = okno()->findChild<OknoPostepu*>();
      if (!postep || !postep->isVisible()) {
        QTimer::singleShot(50, sprawdzaj);
        return;
      }
      widziane = true;
      QCOMPARE(QApplication::activeModalWidget(), nullptr);
      krok = postep->Lkrok->isVisible() ? postep->Lkrok->text() : QString();
      if (jak == QLatin1String("przycisk")) {
        postep->Bprzerwij->click();
      } else if (jak == QLatin1String("escape")) {
        QTest::keyClick(postep, Qt::Key_Escape);
      } else if (jak == QLatin1String("zamkniecie")) {
        postep->close();
      } else if (jak == QLatin1String("wejscie")) {
        // Typing, Escape, a click and a shortcut meant for the main window
        // do nothing while the search runs.
        QTest::keyClicks(okno()->Ef, QStringLiteral("+1"));
        QTest::keyClick(okno()->Ef, Qt::Key_Escape);
        QTest::keyClick(okno()->Ef, Qt::Key_Return);
        QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
        okno()->activateWindow();
        QTest::keyClick(okno(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(okno()->Ef->text(), funkcja);
        QVERIFY(okno()->isVisible());
        QVERIFY(okno()->metoda->Szuka());
        postep->Bprzerwij->click();
      } else if (jak == QLatin1String("glowne")) {
        QVERIFY(!okno()->close());  // not yet: the search must stop first
      } else {
        // The progress window has taken the focus: Ctrl+X is typed there.
        if (!postep->isActiveWindow() && ++proby < 100) {
          QTimer::singleShot(20, sprawdzaj);
          return;
        }
        QVERIFY(postep->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), postep->Bprzerwij);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
      }
    };
    QTimer::singleShot(100, sprawdzaj);
    Licz(funkcja, gauss ? QStringList{"0"} : QStringList{"0", "0"});
    QVERIFY(widziane);
    QVERIFY(okno()->findChild<OknoPostepu*>() == nullptr);
    QCOMPARE(okno()->isVisible(), !zamyka);
    QCOMPARE(krok.isEmpty(), gauss);
    QVERIFY(!okno()->Lwynik->isHidden());
    QVERIFY(!okno()->Bodnowa->isHidden());
    const QString status = okno()->SBopbl->text();
    QVERIFY2(status.startsWith(QStringLiteral("Szukanie przerwane przez użytkownika po ")),
             qPrintable(status));
    QVERIFY(status.contains(QString::number(okno()->metoda->liczbaObliczen - 1)));
    // The point shown is an accepted one, below the start.
    const QString wynik = okno()->Lwynik->text();
    const double x1 = LiczbaZTekstu(wynik.section('\n', 1, 1).section(" = ", 1).toStdString());
    QVERIFY2(gauss ? x1 < -1 : x1 > 1, qPrintable(wynik));
    QVERIFY(t->komunikaty.komunikaty.isEmpty());
    if (zamyka) return;
    // Another command works as usual afterwards.
    okno()->BodnowaClick();
    QCOMPARE(okno()->ilzm, 0);
  }

  // A run that needs no window opens none, and a second one starts fresh.
  void shortRunsOpenNoProgressWindow() {
    okno()->GaussaSeidla1Click();
    okno()->Etau->setText(QStringLiteral("0.001"));
    Licz(QStringLiteral("(x1-1)^2+(x2+1)^2"), {"0", "0"});
    QVERIFY(okno()->Lwynik->text().startsWith(QStringLiteral("wynik:\nx1 = 1\nx2 = -1\n")));
    okno()->BliczClick();
    QCOMPARE(okno()->SBopbl->text(), QStringLiteral("wyrażenie OK"));
  }
};

QTEST_MAIN(TestMetody)
#include "tst_metody.moc"
