// SPDX-License-Identifier: GPL-3.0-or-later
// A method added through the method table alone: one new row, with one
// parameter of its own (a field the main window makes from the row), no
// step, at least two variables, and a trivial core (a compass search with a
// fixed step). Chosen from the "Metoda" menu, typed into and computed as a
// user does, it shows its field and only that, checks it with the row's
// messages, shows its result and cost, its course without a step column,
// and runs in the comparison window with the same checks; the two methods
// of the program keep their menu items and fields.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/TForm1.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "wspolne/Okno.h"

namespace {

// The core: from the point, the best of its 2n neighbours at ±delta along
// the axes (the first of equal ones), while it is lower; the value table is
// the point.
WynikMetody Kompas(ZadanieMetody& z) {
  const double delta = z.parametry[0];
  const std::size_t n = static_cast<std::size_t>(z.zrodlo.n);
  WynikMetody w;
  w.koniec = przebieg::Uruchom(z.stan, z.wlasciciel, z.zrodlo, nullptr, [&](auto& cel) {
    const double* x = cel.Punkt();
    double f = cel.Wartosc();
    cel.Start(x, f, 0.0);
    for (;;) {
      std::size_t najlepszy = 2 * n;
      double fn = f;
      for (std::size_t k = 0; k < 2 * n; ++k) {
        const std::size_t i = k / 2;
        const double stara = x[i];
        cel.Ustaw(i, stara + (k % 2 == 0 ? delta : -delta));
        const double g = cel.Wartosc();
        cel.Ustaw(i, stara);
        if (g < fn) {
          fn = g;
          najlepszy = k;
        }
        if (cel.Przerwano()) return szukanie::Koniec::Przerwano;
      }
      if (najlepszy == 2 * n) return szukanie::Koniec::Wynik;
      const std::size_t i = najlepszy / 2;
      cel.Ustaw(i, x[i] + (najlepszy % 2 == 0 ? delta : -delta));
      f = fn;
      cel.Ruch(x, f, 0.0);
    }
  });
  w.koszt.obliczenia = z.stan.obliczenia;
  w.koszt.iteracje = z.stan.iteracje;
  w.powod = w.koniec == szukanie::Koniec::Wynik ? "brak lepszego sąsiada" : "przerwano";
  w.punkt.assign(z.zrodlo.tabela, z.zrodlo.tabela + n);
  return w;
}

const char* Dodatnia(double v) { return v > 0 ? nullptr : "Delta musi być dodatnia."; }

void DodajWiersz() {
  OpisMetody m;
  m.nazwa = "Kompas";
  m.obiekt = "Kompas1";
  m.pozycjaMenu = "Kompas (próbna)";
  m.skrot = "";
  m.separatorPrzed = true;
  m.tytul = "met. kompasu";
  m.nazwaKrotka = "kompasu";
  m.parametry = {{"delta", "δ:", "delta", "Edelta", "0.25", "δ", "Proszę wypełnić deltę!",
                  "Proszę wpisać poprawną liczbę (delta)!", -1, Dodatnia}};
  m.najmniejszeN = 2;
  m.komunikatN = "Metoda kompasu wymaga co najmniej dwóch zmiennych.";
  m.rdzen = Kompas;
  TabelaMetod().push_back(m);
}

}  // namespace

class TestTabelaMetod : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  QAction* Kompas1() { return okno()->Metoda1->findChild<QAction*>(QStringLiteral("Kompas1")); }
  QLineEdit* Edelta() { return okno()->formularz->findChild<QLineEdit*>(QStringLiteral("Edelta")); }
  // n, "OK", the function and the start point, typed.
  void Problem(const QString& n) {
    Wpisz(okno()->Eilzm, n);
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QTest::keyClicks(okno()->Ef, n == QStringLiteral("1") ? QStringLiteral("(x1-1)^2")
                                                          : QStringLiteral("(x1-1)^2+(x2+0.5)^2"));
  }

 private Q_SLOTS:
  void initTestCase() { DodajWiersz(); }
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // The row's item follows the two methods after a separator, before the
  // comparison and the series; the two keep theirs.
  void menuFromTheTable() {
    const QList<QAction*> a = okno()->Metoda1->actions();
    QVERIFY(Kompas1() != nullptr);
    QCOMPARE(a.indexOf(okno()->HookaJeevsa1), 0);
    QCOMPARE(a.indexOf(okno()->GaussaSeidla1), 1);
    QVERIFY(a[2]->isSeparator());
    // The rows of the table after the two, the test's own last.
    const int k = a.indexOf(Kompas1());
    QCOMPARE(k, a.size() - 4);
    QVERIFY(a[k - 1]->isSeparator());
    QVERIFY(a[k + 1]->isSeparator());
    QCOMPARE(a.indexOf(okno()->Porownaniemetod1), k + 2);
    QCOMPARE(a.indexOf(okno()->Seriauruchomien1), k + 3);
    QCOMPARE(Kompas1()->text(), QStringLiteral("Kompas (próbna)"));
    QVERIFY(Kompas1()->shortcut().isEmpty());
    QCOMPARE(okno()->HookaJeevsa1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(okno()->Metody1.size(), qsizetype(TabelaMetod().size()));
  }

  void computedThroughTheMenu() {
    WybierzZMenu(okno(), Kompas1());
    QCOMPARE(okno()->windowTitle(),
             QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. kompasu"));
    QCOMPARE(okno()->Lnazwametody->text(), QStringLiteral("met. kompasu"));
    QVERIFY(Edelta() != nullptr && Edelta()->isHidden());
    Problem(QStringLiteral("2"));
    // Its field with its label and default, and none of the others.
    QVERIFY(Edelta()->isVisible());
    QCOMPARE(Edelta()->text(), QStringLiteral("0.25"));
    QCOMPARE(okno()->EtykietaParametru("Edelta")->text(), QStringLiteral("δ:"));
    QVERIFY(okno()->EtykietaParametru("Edelta")->isVisible());
    for (QWidget* w :
         {static_cast<QWidget*>(okno()->Etau), static_cast<QWidget*>(okno()->Ebeta),
          static_cast<QWidget*>(okno()->Eepsilon), static_cast<QWidget*>(okno()->Ltau)})
      QVERIFY(w->isHidden());
    QVERIFY(okno()->EtykietaParametru("Edelta")->geometry().right() < Edelta()->x());

    Wpisz(Edelta(), QStringLiteral("0.5"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    // (0, 0) → (0.5, 0) → (1, 0) → (1, −0.5): 1 + 4 × 4 evaluations, three moves.
    QCOMPARE(okno()->Lwynik->text(), QStringLiteral("wynik:\nx1 = 1\nx2 = -0.5\nf( x1, x2 ) = 0"));
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("0"));
    QCOMPARE(okno()->Lkoszt->text(),
             QStringLiteral("obliczenia: 17, iteracje: 3, koniec: brak lepszego sąsiada"));
    QCOMPARE(okno()->metoda->liczbaObliczen, quint64(18));  // and one for the result shown

    // Its course: no step column.
    okno()->Przebiegszukania1->trigger();
    QAbstractItemModel* model = okno()->oknoPrzebiegu->Tprzebieg->model();
    QCOMPARE(model->rowCount(), 4);
    QStringList naglowki;
    for (int k = 0; k < model->columnCount(); ++k)
      naglowki << model->headerData(k, Qt::Horizontal).toString();
    QCOMPARE(naglowki, QStringList({"nr", "obliczenia", "f", "x1", "x2"}));
    QCOMPARE(model->index(3, 3).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(3, 4).data().toString(), QStringLiteral("-0.5"));
    // Hooke-Jeeves's course has its τ again.
    WybierzZMenu(okno(), okno()->HookaJeevsa1);
    Problem(QStringLiteral("2"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("τ"));
  }

  // The row's checks, in the order they are made, each with its message and
  // the focus on the field; the field keeps its text across methods.
  void checksOfTheRow() {
    struct Przypadek {
      QString n, delta, komunikat;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("2"), QString(), QStringLiteral("Proszę wypełnić deltę!")},
        {QStringLiteral("2"), QStringLiteral("-"),
         QStringLiteral("Proszę wpisać poprawną liczbę (delta)!")},
        {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("Delta musi być dodatnia.")},
        {QStringLiteral("1"), QStringLiteral("0.5"),
         QStringLiteral("Metoda kompasu wymaga co najmniej dwóch zmiennych.")},
    };
    for (const Przypadek& p : przypadki) {
      WybierzZMenu(okno(), Kompas1());
      Problem(p.n);
      Wpisz(Edelta(), p.delta);
      t->komunikaty.wyczysc();
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(t->komunikaty.teksty(), QStringList({p.komunikat}));
      QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
      QVERIFY(okno()->Lwynik->isHidden());
      if (p.n == QStringLiteral("2")) QCOMPARE(okno()->focusWidget(), Edelta());
    }
    Wpisz(Edelta(), QStringLiteral("0.125"));
    WybierzZMenu(okno(), okno()->GaussaSeidla1);
    Problem(QStringLiteral("2"));
    QVERIFY(Edelta()->isHidden() && okno()->Etau->isVisible() && okno()->Ebeta->isHidden());
    WybierzZMenu(okno(), Kompas1());
    Problem(QStringLiteral("2"));
    QCOMPARE(Edelta()->text(), QStringLiteral("0.125"));
  }

  // The order of the checks, the values kept after a failure, an optional
  // field left empty (NaN, its range check not made) and the fewest
  // variables, on a row of three parameters, without a window.
  void readingTheParameters() {
    OpisMetody m;
    m.parametry = {{"a", "a:", "a", "Ea", "1", "a", "pusty a", "liczba a", 2},
                   {"b", "b:", "b", "Eb", "", "b", nullptr, "liczba b", -1, Dodatnia},
                   {"c", "c:", "c", "Ec", "1", "c", "pusty c", "liczba c"}};
    m.najmniejszeN = 2;
    m.komunikatN = "za mało zmiennych";
    auto liczba = [](std::string_view t) {
      if (t == "x") throw std::invalid_argument("x");
      return std::stod(std::string(t));
    };
    struct Przypadek {
      std::vector<std::string> teksty;
      int n;
      const char* komunikat;
      int pole;
      std::vector<double> wartosci;  // NaN compared as NaN
    };
    const double nan = std::nan("");
    const Przypadek przypadki[] = {
        {{"1", "2", "3"}, 2, nullptr, -1, {1, 2, 3}},
        {{"1", "", "3"}, 2, nullptr, -1, {1, nan, 3}},     // optional, unchecked
        {{"x", "", ""}, 2, "pusty c", 2, {7, 8, 9}},       // empties first
        {{"1", "x", "3"}, 2, "liczba b", 1, {1, 8, 9}},    // those before stay
        {{"x", "-1", "3"}, 2, "liczba a", 2, {7, 8, 9}},   // a's focus goes to c
        {{"1", "-1", "x"}, 2, "liczba c", 2, {1, -1, 9}},  // conversions before ranges
        {{"1", "-1", "3"}, 2, "Delta musi być dodatnia.", 1, {1, -1, 3}},
        {{"1", "2", "3"}, 1, "za mało zmiennych", -1, {1, 2, 3}},
    };
    for (const Przypadek& p : przypadki) {
      std::vector<double> w{7, 8, 9};
      const BladParametrow b = CzytajParametry(m, p.teksty, p.n, liczba, w);
      const QByteArray gdzie = QByteArray::fromStdString(p.teksty[0] + "|" + p.teksty[1] + "|" +
                                                         p.teksty[2] + " n=" + std::to_string(p.n));
      QVERIFY2(p.komunikat == nullptr ? !b : b && std::strcmp(b.komunikat, p.komunikat) == 0,
               gdzie.constData());
      QVERIFY2(b.pole == p.pole, gdzie.constData());
      for (std::size_t i = 0; i < 3; ++i)
        QVERIFY2(std::isnan(p.wartosci[i]) ? std::isnan(w[i]) : w[i] == p.wartosci[i],
                 gdzie.constData());
    }
  }

  // The comparison window: the row in its list, its field, its checks, its
  // column at the end, and the same result as "Wylicz minimum".
  void inTheComparisonWindow() {
    Problem(QStringLiteral("2"));
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* p = okno()->oknoPorownania;
    QVERIFY(p != nullptr && QTest::qWaitForWindowExposed(p));
    QCOMPARE(p->CBmetoda->count(), int(TabelaMetod().size()));
    QCOMPARE(p->CBmetoda->itemText(p->CBmetoda->count() - 1), QStringLiteral("kompasu"));
    QTest::keyClick(p->CBmetoda, Qt::Key_End);
    auto* PEdelta = p->findChild<QLineEdit*>(QStringLiteral("PEdelta"));
    QVERIFY(PEdelta != nullptr && PEdelta->isVisible() && !p->Etau->isVisible());
    QCOMPARE(PEdelta->text(), QStringLiteral("0.25"));
    Wpisz(PEdelta, QStringLiteral("abc"));
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList({"Proszę wpisać poprawną liczbę (delta)!"}));
    QVERIFY(p->Wiersze().empty());
    Wpisz(PEdelta, QStringLiteral("0.5"));
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    QCOMPARE(p->Wiersze().size(), std::size_t(1));
    const OknoPorownania::Wiersz& w = p->Wiersze()[0];
    QCOMPARE(w.koszt.obliczenia, quint64(17));
    QCOMPARE(w.punkt, std::vector<double>({1.0, -0.5}));
    QVERIFY(std::isnan(w.tau));
    const int kolumny = p->tabela->columnCount();
    QCOMPARE(p->tabela->horizontalHeaderItem(kolumny - 1)->text(), QStringLiteral("δ"));
    // Between "koniec" and δ the parameters of the table's other rows,
    // empty here.
    int koniec = 0;
    while (p->tabela->horizontalHeaderItem(koniec)->text() != QStringLiteral("koniec")) ++koniec;
    const int inne = kolumny - 2 - koniec;
    QCOMPARE(p->tabela->item(0, kolumny - 1)->text(), QStringLiteral("0.5"));
    QCOMPARE(p->tabela->item(0, koniec)->text(), QStringLiteral("brak lepszego sąsiada"));
    for (int k = koniec + 1; k < kolumny - 1; ++k)
      QCOMPARE(p->tabela->item(0, k)->text(), QString());
    QCOMPARE(p->tabela->item(0, 2)->text(), QString());  // τ
    const std::string csv = p->TekstCsv();
    // The row's two names, and the problem at the end of the line.
    QVERIFY(csv.starts_with(
        "nr,metoda,metoda_pl,tau,beta,epsilon,obliczenia,iteracje,tau_koncowe,f,x1,x2,"
        "odleglosc,czas_ms,koniec,"));
    QVERIFY(csv.find(",delta,funkcja,start\n1,Kompas,\"kompasu\",,,,17,3,,0,1,-0.5,,") !=
            std::string::npos);
    QVERIFY(csv.ends_with(",\"brak lepszego sąsiada\"," + std::string(inne, ',') +
                          "0.5,\"(x1-1)^2+(x2+0.5)^2\",\"(0, 0)\"\n"));
  }
};

QTEST_MAIN(TestTabelaMetod)
#include "tst_tabelametod.moc"
