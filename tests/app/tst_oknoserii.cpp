// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Seria uruchomień" driven as a user drives it: the menu item,
// typed fields, clicks. Himmelblau on a 21 x 21 grid with Hooke-Jeeves
// gives the four minima and the five "Zmień punkt startowy" runs, in the
// tables and on the map's basins, whose cell click replays that run on the
// map; "Przerwij" keeps the runs ended; every run has a limit of
// evaluations, with or without the main window's; each bad input says one thing and
// changes nothing; the CSV buttons write the core's CSV; lists of values
// make a run per combination; random starts come again from their seed and
// are dots on the map; one variable's basins are a band.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/FunkcjeTestowe.h"
#include "app/MapaBasenow.h"
#include "app/OknoLimitu.h"
#include "app/OknoMapy.h"
#include "app/OknoSerii.h"
#include "app/PlikZadania.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "app/WyborPliku.h"
#include "methods/Seria.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "wspolne/Okno.h"

class TestOknoSerii : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  int himmelblau = -1;

  // Himmelblau from the menu, and the series window from its menu item.
  OknoSerii* Otworz() {
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    if (s == nullptr || !QTest::qWaitForWindowExposed(s)) return nullptr;
    return s;
  }
  // The worked example's fields: a 21 x 21 grid, tau 0.5, beta 0.5,
  // epsilon 1e-9.
  static void Przyklad(OknoSerii* s) {
    QTest::mouseClick(s->Rsiatka, Qt::LeftButton);
    Wpisz(s->Esiatka, QStringLiteral("21"));
    const OknoSerii::WierszMetody& w = s->WierszeMetod().at(0);
    QCOMPARE(w.metoda->currentText(), QStringLiteral("Hooke’a-Jeevesa"));
    Wpisz(w.wartosci.at(0), QStringLiteral("0.5"));
    Wpisz(w.wartosci.at(1), QStringLiteral("0.5"));
    Wpisz(w.wartosci.at(2), QStringLiteral("0.000000001"));
  }
  // A long series: Gauss-Seidel with a step of 1e-5 from 10^4 starts, each
  // run some 10^6 evaluations.
  static void Dluga(OknoSerii* s) {
    QTest::mouseClick(s->Rsiatka, Qt::LeftButton);
    Wpisz(s->Esiatka, QStringLiteral("100"));
    QComboBox* metoda = s->WierszeMetod().at(0).metoda;
    QTest::keyClick(metoda, Qt::Key_Home);
    QTest::keyClick(metoda, Qt::Key_Down);
    QCOMPARE(metoda->currentText(), QStringLiteral("Gaussa-Seidla"));
    Wpisz(s->WierszeMetod().at(0).wartosci.at(0), QStringLiteral("0.00001"));
  }
  // "Uruchom", and the series to its end with the event loop going.
  static bool Uruchom(OknoSerii* s) {
    QTest::mouseClick(s->Buruchom, Qt::LeftButton);
    return QTest::qWaitFor([s] { return !s->Trwa(); }, 60000);
  }
  // A start's cell on the map's chart, in pixels.
  static QPoint Piksel(const OknoMapy* m, QPointF x) {
    return QPoint(qRound(m->Wykres->xAxis->coordToPixel(x.x())),
                  qRound(m->Wykres->yAxis->coordToPixel(x.y())));
  }

 private Q_SLOTS:
  void initTestCase() {
    for (std::size_t i = 0; i < FunkcjeTestowe().size(); ++i)
      if (std::string(FunkcjeTestowe()[i].nazwa) == "Himmelblau") himmelblau = static_cast<int>(i);
    QVERIFY(himmelblau >= 0);
  }
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No window of the test is left: only the chart options' window, which
    // lives for the whole program.
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(w == Form2 || !w->isVisible(), qPrintable(w->objectName()));
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(w->objectName() != QLatin1String("OknoSerii") &&
                   w->objectName() != QLatin1String("OknoMapy"),
               qPrintable(w->objectName()));
  }

  void onlyWithAProblem() {
    QVERIFY(!okno()->Seriauruchomien1->isEnabled());
    t->UstawIlosc(QStringLiteral("2"));
    QVERIFY(okno()->Seriauruchomien1->isEnabled());
    okno()->BodnowaClick();
    QVERIFY(!okno()->Seriauruchomien1->isEnabled());
  }

  // The worked example: 441 runs, 122,804 evaluations, 129 runs at (3, 2),
  // 117 at (-2.805, 3.131), 97 at (-3.779, -3.283), 93 at (3.584, -1.848)
  // and 5 with "Zmień punkt startowy"; the box is the chart's ranges.
  void workedExample() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    QCOMPARE(s->Exmin->text() + s->Exmax->text() + s->Eymin->text() + s->Eymax->text(),
             QStringLiteral("-55-55"));
    Przyklad(s);
    const QString glownePrzed = okno()->Lwynik->text() + okno()->Etau->text();
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const PodsumowanieSerii* p = s->Podsumowanie();
    QVERIFY(p != nullptr);
    QCOMPARE(p->uruchomienia, std::uint64_t(441));
    QCOMPARE(p->obliczenia, std::uint64_t(122804));
    QCOMPARE(p->zestawy.size(), std::size_t(1));
    const PodsumowanieZestawu& z = p->zestawy[0];
    QCOMPARE(z.nieudane, std::uint64_t(5));
    const FunkcjaTestowa& f = FunkcjeTestowe()[static_cast<std::size_t>(himmelblau)];
    const std::uint64_t liczby[] = {129, 117, 97, 93};
    QCOMPARE(z.minima.size(), std::size_t(4));
    for (std::size_t m = 0; m < 4; ++m) {
      QCOMPARE(z.minima[m].uruchomienia, liczby[m]);
      const PodsumowanieSerii::Minimum& min =
          p->minima.at(static_cast<std::size_t>(z.minima[m].minimum));
      QVERIFY(std::hypot(min.x[0] - f.minima[m].punkt[0], min.x[1] - f.minima[m].punkt[1]) < 1e-3);
    }
    // The tables say the same.
    QCOMPARE(s->Tpodsumowanie->rowCount(), 1);
    QCOMPARE(s->Tpodsumowanie->item(0, 0)->text(),
             QStringLiteral("Hooke’a-Jeevesa τ=0.5 β=0.5 ε=1E-9"));
    QCOMPARE(s->Tpodsumowanie->item(0, 1)->text(), QStringLiteral("441"));
    QCOMPARE(s->Tpodsumowanie->item(0, 2)->text(), QStringLiteral("5"));
    QCOMPARE(s->Tminima->rowCount(), 5);
    QStringList minima;
    for (int r = 0; r < 5; ++r)
      minima << s->Tminima->item(r, 1)->text() + QLatin1Char(' ') + s->Tminima->item(r, 2)->text();
    QCOMPARE(minima, QStringList({QStringLiteral("1 (znane) 129"), QStringLiteral("2 (znane) 117"),
                                  QStringLiteral("3 (znane) 97"), QStringLiteral("4 (znane) 93"),
                                  QStringLiteral("bez minimum: Zmień punkt startowy 5")}));
    QCOMPARE(s->Tminima->item(0, 4)->text(), QStringLiteral("(3, 2)"));
    QCOMPARE(s->Tprzebiegi->model()->rowCount(), 441);
    QVERIFY(s->Lpostep->text().contains(QStringLiteral("441 z 441 uruchomień, 122804 obliczeń")));
    // One ECDF curve, rising to the share of the pairs reached.
    QCOMPARE(s->Wecdf->graphCount(), 1);
    const QCPGraph* g = s->Wecdf->graph(0);
    QVERIFY(g->dataCount() > 10);
    double najwyzej = 0;
    for (int i = 0; i < g->dataCount(); ++i) najwyzej = std::max(najwyzej, g->dataMainValue(i));
    std::uint64_t osiagniete = 0;
    for (std::uint64_t o : z.osiagniete) osiagniete += o;
    QCOMPARE(najwyzej, static_cast<double>(osiagniete) / (441.0 * kCeleSerii));
    // The main window is as it was.
    QCOMPARE(okno()->Lwynik->text() + okno()->Etau->text(), glownePrzed);
  }

  // The basins on the map: a cell per start in the colour of its minimum,
  // the failed ones grey, the minima marked with their counts; a click on a
  // cell replays that run on the map.
  void basinsOnTheMap() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Przyklad(s);
    QVERIFY(Uruchom(s));
    QTest::mouseClick(s->Bmapa, Qt::LeftButton);
    OknoMapy* m = okno()->oknoMapy;
    QVERIFY(m != nullptr && QTest::qWaitForWindowExposed(m));
    const MapaBasenow& b = m->Baseny();
    QVERIFY(b.Pokazane());
    QCOMPARE(b.Obraz().size(), QSize(21, 21));
    std::map<QRgb, int> kolory;
    for (int j = 0; j < 21; ++j)
      for (int i = 0; i < 21; ++i) ++kolory[b.Obraz().pixelColor(i, j).rgb()];
    QCOMPARE(kolory.size(), std::size_t(5));
    QCOMPARE(kolory[MapaBasenow::KolorMinimum(0).rgb()], 129);
    QCOMPARE(kolory[MapaBasenow::KolorMinimum(1).rgb()], 117);
    QCOMPARE(kolory[MapaBasenow::KolorMinimum(2).rgb()], 97);
    QCOMPARE(kolory[MapaBasenow::KolorMinimum(3).rgb()], 93);
    QCOMPARE(kolory[MapaBasenow::KolorNieudanych().rgb()], 5);
    // The top left pixel is the start (-5, 5).
    const Seria* seria = s->OstatniaSeria();
    const int lewyGorny = seria->Wyniki().at(20 * 21).minimum;
    QCOMPARE(
        b.Obraz().pixelColor(0, 0).rgb(),
        (lewyGorny >= 0 ? MapaBasenow::KolorMinimum(lewyGorny) : MapaBasenow::KolorNieudanych())
            .rgb());
    QCOMPARE(b.Minima().size(), std::size_t(4));
    QVERIFY(b.Minima()[0]->name().contains(QStringLiteral("129 uruchomień")));
    QVERIFY(b.Nieudane() != nullptr &&
            b.Nieudane()->name().contains(QStringLiteral("5 uruchomień")));

    // Shading by the evaluations: of the runs to one minimum, the longest
    // is darker than the shortest.
    QTest::mouseClick(s->Ccieniowanie, Qt::LeftButton);
    QVERIFY(s->Ccieniowanie->isChecked());
    QCOMPARE(b.Obraz().size(), QSize(21, 21));
    std::uint64_t krotki = 0, dlugi = 0;
    for (std::uint64_t st = 0; st < 441; ++st) {
      const WynikUruchomienia& w = seria->Wyniki()[st];
      if (w.minimum != 0) continue;
      if (w.koszt.obliczenia < seria->Wyniki()[krotki].koszt.obliczenia ||
          seria->Wyniki()[krotki].minimum != 0)
        krotki = st;
      if (w.koszt.obliczenia > seria->Wyniki()[dlugi].koszt.obliczenia ||
          seria->Wyniki()[dlugi].minimum != 0)
        dlugi = st;
    }
    auto piksel = [&](std::uint64_t st) {
      return b.Obraz().pixelColor(static_cast<int>(st % 21), static_cast<int>(20 - st / 21));
    };
    QVERIFY(seria->Wyniki()[dlugi].koszt.obliczenia > seria->Wyniki()[krotki].koszt.obliczenia);
    QCOMPARE(piksel(krotki).rgb(), MapaBasenow::KolorMinimum(0).rgb());
    QVERIFY(piksel(dlugi).value() < piksel(krotki).value() - 20);
    QVERIFY(std::abs(piksel(dlugi).hue() - piksel(krotki).hue()) <= 3);

    // A click on the cell of start (1.5, -0.5): the map shows that run.
    const std::uint64_t st = 13 + 9 * 21;  // i = 13 (x1 = 1.5), j = 9 (x2 = -0.5)
    QCOMPARE(b.Polozenie(st), QPointF(1.5, -0.5));
    const WynikUruchomienia& w = seria->Wyniki().at(st);
    QCOMPARE(b.UruchomienieW(Piksel(m, b.Polozenie(st))), w.nr);
    QTest::mouseClick(m->Wykres, Qt::LeftButton, {}, Piksel(m, b.Polozenie(st)));
    QTRY_VERIFY(m->Zapis().Rozmiar() > 0);
    QCOMPARE(m->Zapis().Opis().start, std::vector<double>({1.5, -0.5}));
    QCOMPARE(m->Zapis().Opis().obliczenia, w.koszt.obliczenia);
    QCOMPARE(m->Zapis().Rozmiar(), static_cast<std::size_t>(w.koszt.obliczenia));
    QVERIFY(m->Zapis().Niezgodnosc().empty());
    QVERIFY(m->Lopis->text().contains(QStringLiteral("start (1.5, -0.5)")));
    // The basins stay under the run.
    QVERIFY(b.Pokazane());
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    m->close();
  }

  // Random starts: the seed shown gives the same starts again; on the map
  // each start is a dot of its minimum's colour, and a click on one
  // replays its run.
  void randomStartsOnTheMap() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Przyklad(s);
    QTest::mouseClick(s->Rlosowe, Qt::LeftButton);
    QVERIFY(!s->Esiatka->isEnabled() && s->Eziarno->isEnabled());
    Wpisz(s->Elosowe, QStringLiteral("50"));
    Wpisz(s->Eziarno, QStringLiteral("4294967295"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(s->Podsumowanie()->uruchomienia, std::uint64_t(50));
    const std::string csv = CsvSerii(*s->OstatniaSeria());
    QVERIFY(Uruchom(s));
    QCOMPARE(CsvSerii(*s->OstatniaSeria()), csv);
    Wpisz(s->Eziarno, QStringLiteral("7"));
    QVERIFY(Uruchom(s));
    QVERIFY(CsvSerii(*s->OstatniaSeria()) != csv);

    QTest::mouseClick(s->Bmapa, Qt::LeftButton);
    OknoMapy* m = okno()->oknoMapy;
    QVERIFY(m != nullptr && QTest::qWaitForWindowExposed(m));
    const MapaBasenow& b = m->Baseny();
    QVERIFY(b.Pokazane() && b.Obraz().isNull());
    const Seria* seria = s->OstatniaSeria();
    std::uint64_t kropki = 0;
    for (QCPCurve* c : m->Wykres->findChildren<QCPCurve*>()) {
      if (c->layer() == nullptr || c->layer()->name() != QLatin1String("baseny")) continue;
      if (std::find(b.Minima().begin(), b.Minima().end(), c) != b.Minima().end()) continue;
      if (c == b.Nieudane()) continue;
      kropki += static_cast<std::uint64_t>(c->dataCount());
    }
    QCOMPARE(kropki, std::uint64_t(50));
    // Each start inside the box, and a click on the 10th replays its run.
    for (std::uint64_t st = 0; st < 50; ++st) {
      const QPointF x = b.Polozenie(st);
      QVERIFY(x.x() >= -5 && x.x() < 5 && x.y() >= -5 && x.y() < 5);
    }
    const WynikUruchomienia& w = seria->Wyniki().at(9);
    QCOMPARE(b.UruchomienieW(Piksel(m, b.Polozenie(9))), w.nr);
    QTest::mouseClick(m->Wykres, Qt::LeftButton, {}, Piksel(m, b.Polozenie(9)));
    QTRY_VERIFY(m->Zapis().Rozmiar() > 0);
    std::vector<double> start;
    seria->Uklad().Start(9, start);
    QCOMPARE(m->Zapis().Opis().start, start);
    QCOMPARE(m->Zapis().Opis().obliczenia, w.koszt.obliczenia);
    m->close();
  }

  // One variable: the starts on [xmin, xmax], the basins a band along the
  // foot of the map (a pixel per start).
  void oneVariable() {
    t->UstawIlosc(QStringLiteral("1"));
    Wpisz(okno()->Ef, QStringLiteral("(x1^2-1)^2"));
    Form2->Edit1->setText(QStringLiteral("-2"));
    Form2->Edit2->setText(QStringLiteral("2"));
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    QVERIFY(s != nullptr && QTest::qWaitForWindowExposed(s));
    QVERIFY(!s->Eymin->isVisible() && !s->Cos1->isVisible());
    Wpisz(s->Esiatka, QStringLiteral("9"));
    Wpisz(s->WierszeMetod().at(0).wartosci.at(0), QStringLiteral("0.1"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const PodsumowanieSerii* p = s->Podsumowanie();
    QCOMPARE(p->uruchomienia, std::uint64_t(9));
    // x1 = -2 ... 2 by 0.5: -1 and 1 are the minima themselves ("Zmień
    // punkt startowy"), -2 ... -0.5 lead to -1, 0 (the first trial +τ) and
    // the rest to 1.
    QCOMPARE(p->zestawy[0].nieudane, std::uint64_t(2));
    QCOMPARE(p->zestawy[0].minima.size(), std::size_t(2));
    QTest::mouseClick(s->Bmapa, Qt::LeftButton);
    OknoMapy* m = okno()->oknoMapy;
    QVERIFY(m != nullptr && QTest::qWaitForWindowExposed(m));
    const MapaBasenow& b = m->Baseny();
    QCOMPARE(b.Obraz().size(), QSize(9, 1));
    auto kolor = [&](int i) { return b.Obraz().pixelColor(i, 0).rgb(); };
    for (int i : {1, 3}) QCOMPARE(kolor(i), kolor(0));
    for (int i : {5, 7, 8}) QCOMPARE(kolor(i), kolor(4));
    QVERIFY(kolor(0) != kolor(4));
    for (int i : {2, 6}) QCOMPARE(kolor(i), MapaBasenow::KolorNieudanych().rgb());
    m->close();
    Form2->Edit1->setText(QStringLiteral("-5"));
    Form2->Edit2->setText(QStringLiteral("5"));
  }

  // A check box of the main window (the own Nelder-Mead's adaptive
  // coefficients) is "1" or "0" in the series' field, and a list of both
  // runs both.
  void checkBoxOfTheMethod() {
    WybierzZMenu(okno(), okno()->findChild<QAction*>(QStringLiteral("NelderaMeada2")));
    t->UstawIlosc(QStringLiteral("1"));
    Wpisz(okno()->Ef, QStringLiteral("(x1-3)^2+1"));
    QTest::mouseClick(okno()->PoleWyboru("CBadaptnm"), Qt::LeftButton);
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    QVERIFY(s != nullptr && QTest::qWaitForWindowExposed(s));
    const OknoSerii::WierszMetody& w = s->WierszeMetod().at(0);
    QCOMPARE(w.metoda->currentIndex(), IndeksMetody("NelderaMeada2"));
    QCOMPARE(w.wartosci.at(4)->text(), QStringLiteral("1"));
    QTest::mouseClick(s->Rsiatka, Qt::LeftButton);
    Wpisz(s->Esiatka, QStringLiteral("3"));
    Wpisz(w.wartosci.at(4), QStringLiteral("0;1"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(s->Podsumowanie()->zestawy.size(), std::size_t(2));
  }

  // Three variables: the grid over the two coordinates chosen, the third at
  // the main window's start; the basins seen while the map shows those two,
  // and a cell's run shown over them.
  void threeVariables() {
    t->UstawIlosc(QStringLiteral("3"));
    t->Wpisz(QStringLiteral("(x1-1)^2+(x2+1)^2+(x3-2)^2"), {"0", "0.5", "0"});
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    QVERIFY(s != nullptr && QTest::qWaitForWindowExposed(s));
    QVERIFY(s->Cos1->isVisible() && s->Cos2->isVisible());
    QTest::keyClick(s->Cos2, Qt::Key_End);  // x3
    QCOMPARE(s->Cos2->currentText(), QStringLiteral("x3"));
    Wpisz(s->Esiatka, QStringLiteral("5"));
    Wpisz(s->WierszeMetod().at(0).wartosci.at(0), QStringLiteral("0.5"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const Seria* seria = s->OstatniaSeria();
    std::vector<double> start;
    seria->Uklad().Start(7, start);  // i = 2, j = 1
    QCOMPARE(start, std::vector<double>({0, 0.5, -2.5}));
    QTest::mouseClick(s->Bmapa, Qt::LeftButton);
    OknoMapy* m = okno()->oknoMapy;
    QVERIFY(m != nullptr && QTest::qWaitForWindowExposed(m));
    const MapaBasenow& b = m->Baseny();
    QCOMPARE(b.Obraz().size(), QSize(5, 5));
    QCOMPARE(b.Polozenie(7), QPointF(0, -2.5));
    QTest::mouseClick(m->Wykres, Qt::LeftButton, {}, Piksel(m, b.Polozenie(7)));
    QTRY_VERIFY(m->Zapis().Rozmiar() > 0);
    QCOMPARE(m->Zapis().Opis().start, start);
    QCOMPARE(m->OsPozioma(), 0);
    QCOMPARE(m->OsPionowa(), 2);
    QVERIFY(b.UruchomienieW(Piksel(m, b.Polozenie(7))) == seria->Wyniki()[7].nr);
    // Over x1 and x2 the basins are not the starts': not drawn, no click.
    m->Cos2->setCurrentIndex(1);
    Q_EMIT m->Cos2->activated(1);
    QCOMPARE(m->OsPionowa(), 1);
    QCOMPARE(b.UruchomienieW(Piksel(m, b.Polozenie(7))), std::uint64_t(0));
    m->close();
  }

  // "Przerwij" stops the series; the runs ended are kept and shown.
  void stopKeepsTheRunsEnded() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Dluga(s);
    QTest::mouseClick(s->Buruchom, Qt::LeftButton);
    QVERIFY(s->Trwa());
    QVERIFY(!s->Buruchom->isEnabled() && s->Bprzerwij->isEnabled());
    QVERIFY(QTest::qWaitFor(
        [s] { return s->SeriaWTrakcie() != nullptr && s->SeriaWTrakcie()->Gotowe() >= 30; },
        60000));
    QTest::mouseClick(s->Bprzerwij, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([s] { return !s->Trwa(); }, 10000));
    const PodsumowanieSerii* p = s->Podsumowanie();
    QVERIFY(p != nullptr);
    QVERIFY(p->czesciowe);
    QVERIFY(p->uruchomienia >= 30 && p->uruchomienia < 10000);
    QCOMPARE(p->uruchomienia, s->OstatniaSeria()->Gotowe());
    QCOMPARE(static_cast<std::uint64_t>(s->Tprzebiegi->model()->rowCount()), p->uruchomienia);
    QVERIFY(s->Lpostep->text().startsWith(
        QStringLiteral("Seria przerwana: %1 z 10000").arg(p->uruchomienia)));
    QVERIFY(s->Buruchom->isEnabled() && !s->Bprzerwij->isEnabled());
    QVERIFY(s->BzapiszPrzebiegi->isEnabled());
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // Every run has a limit, with no limit in the main window: on a 51 x 51
  // grid 20 runs of Hooke-Jeeves never end by themselves (f falls by
  // rounding alone) and end at the field's 1000000, failed, the series with
  // them. The field takes the main window's limit ("Opcje -> Limit
  // obliczeń…") when one is set; a limit typed holds for the runs.
  void everyRunHasALimit() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    QCOMPARE(okno()->limitObliczen, quint64(0));
    QCOMPARE(s->Elimit->text(), QStringLiteral("1000000"));
    Przyklad(s);
    Wpisz(s->Esiatka, QStringLiteral("51"));
    auto limitowane = [s](std::uint64_t limit) {
      int ile = 0;
      for (const WynikUruchomienia& w : s->OstatniaSeria()->Wyniki())
        if (w.koszt.powod == PowodKonca::LimitObliczen) {
          ++ile;
          if (w.koszt.obliczenia < limit || w.koszt.obliczenia >= limit + 10) return -1;
        }
      return ile;
    };
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(s->Podsumowanie()->uruchomienia, std::uint64_t(51 * 51));
    QVERIFY(!s->Podsumowanie()->czesciowe);
    QCOMPARE(limitowane(1000000), 20);
    QStringList wiersze;
    for (int r = 0; r < s->Tminima->rowCount(); ++r)
      wiersze << s->Tminima->item(r, 1)->text() + QLatin1Char(' ') + s->Tminima->item(r, 2)->text();
    QVERIFY(wiersze.contains(QStringLiteral("bez minimum: limit obliczeń 20")));

    // A limit typed.
    Wpisz(s->Elimit, QStringLiteral("2000"));
    QVERIFY(Uruchom(s));
    QCOMPARE(limitowane(2000), 20);

    // Opcje -> Limit obliczeń: on, 3000, OK; the window opened again takes
    // it, and keeps it while the main window's stays.
    okno()->Limitobliczen1->trigger();
    OknoLimitu* limit = okno()->oknoLimitu;
    QVERIFY(limit != nullptr && limit->isVisible());
    QTest::mouseClick(limit->CBlimit, Qt::LeftButton, {}, QPoint(4, limit->CBlimit->height() / 2));
    limit->Elimit->selectAll();
    QTest::keyClicks(limit->Elimit, QStringLiteral("3000"));
    QTest::mouseClick(limit->Bok, Qt::LeftButton);
    QCOMPARE(okno()->limitObliczen, quint64(3000));
    s->close();
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    QCOMPARE(s->Elimit->text(), QStringLiteral("3000"));
    QVERIFY(Uruchom(s));
    QCOMPARE(limitowane(3000), 20);
    Wpisz(s->Elimit, QStringLiteral("2500"));
    s->close();
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    QCOMPARE(s->Elimit->text(), QStringLiteral("2500"));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // Closing the window during a series stops it, and the window goes when
  // it has.
  void closeDuringASeries() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Dluga(s);
    QTest::mouseClick(s->Buruchom, Qt::LeftButton);
    QVERIFY(s->Trwa());
    s->close();
    QVERIFY(s->isVisible());
    QVERIFY(QTest::qWaitFor([s] { return !s->isVisible(); }, 10000));
    QVERIFY(!s->Trwa());
  }

  // Each bad input: one message, and the fields and the results as they
  // were.
  void badInput_data() {
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("siatka 0") << 0 << "Siatka startów musi mieć co najmniej 1 punkt na osi.";
    QTest::newRow("siatka ponad 10^6") << 1 << "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("siatka nie liczba")
        << 2 << "Punkty siatki na osi: „2x” nie jest liczbą całkowitą nieujemną.";
    QTest::newRow("pusta lista") << 3 << "Parametr τ metody Hooke’a-Jeevesa: pusta lista wartości.";
    QTest::newRow("pusty element")
        << 4
        << "Parametr τ metody Hooke’a-Jeevesa: pusty element listy „0.5;;1” (wartości oddziela "
           "się średnikiem).";
    QTest::newRow("nie liczba") << 5 << "Parametr β metody Hooke’a-Jeevesa: „pol” nie jest liczbą.";
    QTest::newRow("beta poza (0;1)") << 6 << "Beta musi być z przedziału (0;1).";
    QTest::newRow("ziarno za duże")
        << 7 << "Ziarno musi być liczbą całkowitą z przedziału 0…4294967295.";
    QTest::newRow("ziarno ujemne")
        << 8 << "Ziarno musi być liczbą całkowitą z przedziału 0…4294967295.";
    QTest::newRow("xmin = xmax")
        << 9 << "Zakres startów: początek osi x1 musi być mniejszy od jej końca.";
    QTest::newRow("ymin > ymax")
        << 10 << "Zakres startów: początek osi x2 musi być mniejszy od jej końca.";
    QTest::newRow("losowych ponad 10^6") << 11 << "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("lista razy siatka ponad 10^6")
        << 12 << "Seria może mieć co najwyżej 1000000 uruchomień.";
    QTest::newRow("tolerancja 0") << 13 << "Tolerancja minimów musi być liczbą dodatnią.";
    QTest::newRow("wątki 0") << 14 << "Liczba wątków musi być od 1 do 256.";
    QTest::newRow("zakres nie liczba")
        << 15 << "Zakres startów: koniec osi x1 „5a” nie jest liczbą.";
    const QString limit = QStringLiteral(
        "Limit obliczeń jednego uruchomienia musi być liczbą całkowitą od 1 do "
        "999999999999999999.");
    QTest::newRow("limit 0") << 16 << limit;
    QTest::newRow("limit za duży") << 17 << limit;
    QTest::newRow("limit nie liczba")
        << 18 << "Limit obliczeń jednego uruchomienia: „1e6” nie jest liczbą całkowitą nieujemną.";
    QTest::newRow("limit ujemny")
        << 19 << "Limit obliczeń jednego uruchomienia: „-5” nie jest liczbą całkowitą nieujemną.";
  }
  void badInput() {
    QFETCH(int, przypadek);
    QFETCH(QString, komunikat);
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Przyklad(s);
    Wpisz(s->Esiatka, QStringLiteral("5"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    const Seria* przed = s->OstatniaSeria();
    const PodsumowanieSerii* podsumowaniePrzed = s->Podsumowanie();
    const QString stanPrzed = s->Lpostep->text();
    QVERIFY(przed != nullptr && podsumowaniePrzed != nullptr);
    QLineEdit* tau = s->WierszeMetod()[0].wartosci[0];
    QLineEdit* beta = s->WierszeMetod()[0].wartosci[1];
    const std::vector<std::function<void()>> przypadki = {
        [&] { Wpisz(s->Esiatka, QStringLiteral("0")); },
        [&] { Wpisz(s->Esiatka, QStringLiteral("1001")); },
        [&] { Wpisz(s->Esiatka, QStringLiteral("2x")); },
        [&] { Wpisz(tau, QString()); },
        [&] { Wpisz(tau, QStringLiteral("0.5;;1")); },
        [&] { Wpisz(beta, QStringLiteral("pol")); },
        [&] { Wpisz(beta, QStringLiteral("0.5; 1")); },
        [&] {
          QTest::mouseClick(s->Rlosowe, Qt::LeftButton);
          Wpisz(s->Eziarno, QStringLiteral("4294967296"));
        },
        [&] {
          QTest::mouseClick(s->Rlosowe, Qt::LeftButton);
          Wpisz(s->Eziarno, QStringLiteral("-1"));
        },
        [&] {
          QTest::mouseClick(s->Rlosowe, Qt::LeftButton);
          Wpisz(s->Exmin, QStringLiteral("5"));
        },
        [&] { Wpisz(s->Eymin, QStringLiteral("6")); },
        [&] {
          QTest::mouseClick(s->Rlosowe, Qt::LeftButton);
          Wpisz(s->Elosowe, QStringLiteral("1000001"));
        },
        [&] {
          Wpisz(s->Esiatka, QStringLiteral("1000"));
          Wpisz(tau, QStringLiteral("0.5; 0.25"));
        },
        [&] { Wpisz(s->Etolerancja, QStringLiteral("0")); },
        [&] { Wpisz(s->Ewatki, QStringLiteral("0")); },
        [&] { Wpisz(s->Exmax, QStringLiteral("5a")); },
        [&] { Wpisz(s->Elimit, QStringLiteral("0")); },
        [&] { Wpisz(s->Elimit, QStringLiteral("1000000000000000000")); },
        [&] { Wpisz(s->Elimit, QStringLiteral("1e6")); },
        [&] { Wpisz(s->Elimit, QStringLiteral("-5")); },
    };
    przypadki.at(static_cast<std::size_t>(przypadek))();
    QTest::mouseClick(s->Buruchom, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList({komunikat}));
    QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
    QVERIFY(!s->Trwa());
    QCOMPARE(s->OstatniaSeria(), przed);
    QCOMPARE(s->Podsumowanie(), podsumowaniePrzed);
    QCOMPARE(s->Lpostep->text(), stanPrzed);
    QCOMPARE(s->Tprzebiegi->model()->rowCount(), 25);
  }

  // Lists of values: a run per combination, per method row; the summary
  // has a line per set and the ECDF a curve per set.
  void listsAndRows() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Przyklad(s);
    Wpisz(s->Esiatka, QStringLiteral("3"));
    Wpisz(s->WierszeMetod()[0].wartosci[0], QStringLiteral("0.5; 0,25;1"));
    QTest::mouseClick(s->Bdodaj, Qt::LeftButton);
    QCOMPARE(s->WierszeMetod().size(), std::size_t(2));
    const OknoSerii::WierszMetody& gs = s->WierszeMetod()[1];
    QTest::keyClick(gs.metoda, Qt::Key_Home);
    QTest::keyClick(gs.metoda, Qt::Key_Down);
    QCOMPARE(gs.metoda->currentText(), QStringLiteral("Gaussa-Seidla"));
    QCOMPARE(s->WierszeMetod()[1].wartosci.size(), std::size_t(1));
    Wpisz(s->WierszeMetod()[1].wartosci[0], QStringLiteral("0.01"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(s->Podsumowanie()->uruchomienia, std::uint64_t(4 * 9));
    QCOMPARE(s->Tpodsumowanie->rowCount(), 4);
    QCOMPARE(s->Tpodsumowanie->item(1, 0)->text(),
             QStringLiteral("Hooke’a-Jeevesa τ=0.25 β=0.5 ε=1E-9"));
    QCOMPARE(s->Tpodsumowanie->item(3, 0)->text(), QStringLiteral("Gaussa-Seidla τ=0.01"));
    QCOMPARE(s->Wecdf->graphCount(), 4);
    // A row removed leaves the other.
    QTest::mouseClick(s->WierszeMetod()[0].usun, Qt::LeftButton);
    QCOMPARE(s->WierszeMetod().size(), std::size_t(1));
    QCOMPARE(s->WierszeMetod()[0].metoda->currentText(), QStringLiteral("Gaussa-Seidla"));
  }

  // An exercise file's series: its plan in the fields, the worked example
  // again; a grid of its own per axis ("21; 11"); the fields typed stay
  // when the window is opened again.
  void planOfAnExerciseFile() {
    const QString plik =
        qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../docs/seria.minim");
    QVERIFY(okno()->OtworzPlik(plik));
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    QVERIFY(s != nullptr && QTest::qWaitForWindowExposed(s));
    QVERIFY(s->Rsiatka->isChecked());
    QCOMPARE(s->Esiatka->text(), QStringLiteral("21"));
    QCOMPARE(s->WierszeMetod().size(), std::size_t(1));
    QStringList pola;
    for (const QLineEdit* e : s->WierszeMetod()[0].wartosci) pola << e->text();
    QCOMPARE(pola,
             QStringList({QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("1E-9")}));
    // No limit in the file, none in its problem: the default.
    QCOMPARE(s->Elimit->text(), QStringLiteral("1000000"));
    QVERIFY(Uruchom(s));
    QCOMPARE(s->Podsumowanie()->uruchomienia, std::uint64_t(441));
    QCOMPARE(s->Podsumowanie()->obliczenia, std::uint64_t(122804));

    Wpisz(s->Esiatka, QStringLiteral("21; 11"));
    Wpisz(s->WierszeMetod()[0].wartosci[0], QStringLiteral("0.5; 0.25"));
    Wpisz(s->Elimit, QStringLiteral("50000"));
    QVERIFY(Uruchom(s));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(s->Podsumowanie()->uruchomienia, std::uint64_t(2 * 21 * 11));
    s->close();
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    QCOMPARE(s->Esiatka->text(), QStringLiteral("21; 11"));
    QCOMPARE(s->WierszeMetod()[0].wartosci[0]->text(), QStringLiteral("0.5; 0.25"));

    // Saved, the file holds the window's plan; opened again, the window
    // shows it.
    QTemporaryDir katalog;
    const QString kopia = katalog.filePath(QStringLiteral("seria.minim"));
    QVERIFY(okno()->ZapiszZadanieDoPliku(kopia));
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajPlikZadania(kopia, blad);
    QVERIFY2(z && z->seria, qPrintable(blad));
    QCOMPARE(z->seria->starty.siatka, std::vector<std::uint64_t>({21, 11}));
    QCOMPARE(z->seria->metody.at(0).parametry.at(0), std::vector<double>({0.5, 0.25}));
    QCOMPARE(z->seria->limit, std::uint64_t(50000));
    s->close();
    Wpisz(s->Esiatka, QStringLiteral("3"));
    Wpisz(s->Elimit, QStringLiteral("7"));
    QVERIFY(okno()->OtworzPlik(plik));
    QVERIFY(okno()->OtworzPlik(kopia));
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    QCOMPARE(s->Esiatka->text(), QStringLiteral("21; 11"));
    QCOMPARE(s->Elimit->text(), QStringLiteral("50000"));
  }

  // The exercise file's series run in the window and exported through its
  // button gives the bytes the program writes for the same file with no
  // window at all (--seria).
  void exportAsTheCommandLine() {
    const QString program = qEnvironmentVariable("MINIM_PROGRAM");
    if (program.isEmpty()) QSKIP("MINIM_PROGRAM is not set");
    const QString plik =
        qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../docs/seria.minim");
    QVERIFY(okno()->OtworzPlik(plik));
    WybierzZMenu(okno(), okno()->Seriauruchomien1);
    OknoSerii* s = okno()->oknoSerii;
    QVERIFY(s != nullptr && QTest::qWaitForWindowExposed(s));
    QVERIFY(Uruchom(s));
    QTemporaryDir katalog;
    const QString zOkna = katalog.filePath(QStringLiteral("okno.csv"));
    auto poprzednia = UstawFunkcjeWyboruPliku(
        [&](QWidget*, const QString&, const QString&, const QString&) { return zOkna; });
    QTest::mouseClick(s->BzapiszPrzebiegi, Qt::LeftButton);
    UstawFunkcjeWyboruPliku(poprzednia);

    const QString bezOkna = katalog.filePath(QStringLiteral("bez-okna.csv"));
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.remove(QStringLiteral("DISPLAY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(srodowisko);
    p.start(program, {QStringLiteral("--seria"), plik, QStringLiteral("--wyniki"), bezOkna});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    QFile a(zOkna), b(bezOkna);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray okienne = a.readAll();
    QCOMPARE(okienne.count('\n'), 442);
    QCOMPARE(okienne, b.readAll());
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // The CSV buttons write the series' runs and its summary as the core
  // writes them.
  void csvExport() {
    OknoSerii* s = Otworz();
    QVERIFY(s != nullptr);
    Przyklad(s);
    QVERIFY(Uruchom(s));
    QTemporaryDir katalog;
    auto zapisz = [&](QPushButton* przycisk, const QString& nazwa) {
      const QString plik = katalog.filePath(nazwa);
      auto poprzednia = UstawFunkcjeWyboruPliku(
          [&](QWidget*, const QString&, const QString&, const QString&) { return plik; });
      QTest::mouseClick(przycisk, Qt::LeftButton);
      UstawFunkcjeWyboruPliku(poprzednia);
      QFile f(plik);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray przebiegi = zapisz(s->BzapiszPrzebiegi, QStringLiteral("seria.csv"));
    QCOMPARE(przebiegi, QByteArray::fromStdString(CsvSerii(*s->OstatniaSeria())));
    const QList<QByteArray> linie = przebiegi.split('\n');
    QCOMPARE(linie.size(), 443);  // the header, 441 runs, the empty end
    QVERIFY(linie[0].startsWith("nr,metoda,tau,beta,epsilon,start_x1,start_x2,obliczenia"));
    const QByteArray podsumowanie = zapisz(s->BzapiszPodsumowanie, QStringLiteral("p.csv"));
    QCOMPARE(podsumowanie,
             QByteArray::fromStdString(CsvPodsumowania(*s->OstatniaSeria(), *s->Podsumowanie())));
    QCOMPARE(podsumowanie.count('\n'), 2);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }
};

QTEST_MAIN(TestOknoSerii)
#include "tst_oknoserii.moc"
