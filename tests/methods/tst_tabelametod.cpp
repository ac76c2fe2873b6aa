// SPDX-License-Identifier: GPL-3.0-or-later
// A family of methods added as the program's own are: one file
// (methods/RodzinaKompasu.h: a compass search with a fixed step, its row
// with one parameter of its own, no step, at least two variables) and one
// line that registers it. Chosen from the "Metoda" menu, typed into and
// computed as a user does, it shows its field and only that, checks it with
// the row's messages, shows its result and cost in its own words, its
// course without a step column, runs in the comparison window with the same
// checks and shows on the map under its own title and path; the two
// methods of the program keep their menu items and fields. And every row
// of the table, the program's and this one: messages naming no method but
// its own, an entry in the help, its own end words, a replay for the map
// that agrees with the run bit for bit.

#include <QAction>
#include <QComboBox>
#include <QFile>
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

#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/MetodaMinim.h"
#include "methods/RodzinaKompasu.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "wspolne/Okno.h"
#include "wspolne/Zmienne.h"

namespace {

const char* Dodatnia(double v) { return v > 0 ? nullptr : "Delta musi być dodatnia."; }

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
  void initTestCase() { kompas::Dodaj(TabelaMetod()); }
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

  // The family's map: its replay agrees with the run, under its own title
  // and path, each evaluation told in its words, its end in its own.
  void mapOfTheFamily() {
    WybierzZMenu(okno(), Kompas1());
    Problem(QStringLiteral("2"));
    Wpisz(Edelta(), QStringLiteral("0.5"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr && QTest::qWaitForWindowExposed(mapa));
    QTRY_VERIFY_WITH_TIMEOUT(!mapa->Powtarza(), 10000);
    const ZapisKrokow& z = mapa->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), std::size_t(17));
    QVERIFY2(mapa->Lopis->text().startsWith(QStringLiteral("Metoda kompasu, f = ")),
             qPrintable(mapa->Lopis->text()));
    bool droga = false;
    for (int i = 0; i < mapa->Wykres->plottableCount(); ++i)
      droga = droga ||
              mapa->Wykres->plottable(i)->name() == QStringLiteral("droga: kolejne punkty kompasu");
    QVERIFY(droga);
    QTest::mouseClick(mapa->Bkoniec, Qt::LeftButton);
    QVERIFY2(mapa->TekstPanelu().contains(
                 QStringLiteral("Tu metoda kończy szukanie: brak lepszego sąsiada.")),
             qPrintable(mapa->TekstPanelu()));
    mapa->close();
  }

  // Every row of the table, the program's and the test's: its messages
  // name no method but its own; the program's rows have their entry in the
  // help; computed as a user does, each ends in words of its own, and the
  // map's replay of it agrees with the run bit for bit.
  void everyRowOfTheTable() {
    QFile plik(QStringLiteral(":/pomoc/metody.html"));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QString pomoc = QString::fromUtf8(plik.readAll());
    const auto bezDopisku = [](const char* nazwa) {
      const QString t = QString::fromUtf8(nazwa);
      const qsizetype k = t.indexOf(QStringLiteral(" ("));
      return k < 0 ? t : t.left(k);
    };
    for (const OpisMetody& m : TabelaMetod()) {
      const QByteArray gdzie(m.nazwa);
      const QString wlasna = bezDopisku(m.nazwaKrotka);
      // The messages a row may give: fewest variables, and its checks of
      // values out of range.
      QStringList komunikaty;
      if (m.komunikatN != nullptr) {
        komunikaty << QString::fromUtf8(m.komunikatN);
        QVERIFY2(komunikaty.back().contains(wlasna), gdzie);
      }
      for (const ParametrMetody& p : m.parametry)
        for (double v : {0.0, -1.0, 1.5, 1e-300, 1e300, std::nan("")})
          if (p.sprawdz != nullptr)
            if (const char* k = p.sprawdz(v)) komunikaty << QString::fromUtf8(k);
      for (const OpisMetody& inna : TabelaMetod()) {
        const QString jej = bezDopisku(inna.nazwaKrotka);
        if (wlasna.contains(jej)) continue;
        for (const QString& k : komunikaty) QVERIFY2(!k.contains(jej), gdzie + ": " + k.toUtf8());
      }
      if (std::strcmp(m.nazwa, "Kompas") != 0) QVERIFY2(pomoc.contains(wlasna), gdzie);

      WybierzZMenu(okno(), okno()->findChild<QAction*>(QString::fromUtf8(m.obiekt)));
      Problem(QStringLiteral("2"));
      t->komunikaty.wyczysc();
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      const QString koszt = okno()->Lkoszt->text();
      const qsizetype k = koszt.indexOf(QStringLiteral("koniec: "));
      QVERIFY2(k >= 0 && k + 8 < koszt.size() && koszt[k + 8] != QLatin1Char('\n'),
               qPrintable(koszt));
      const OpisSzukania& o = okno()->opisSzukania;
      QVERIFY2(o.wazny && o.metoda == &m, gdzie);
      Zmienne zmienne(2);
      ObliczanieWyrazenia e;
      QCOMPARE(zmienne.Parsuj(e, okno()->Ef->text().toStdString()), 0);
      const ZapisKrokow z =
          ZapisKrokow::Powtorz(o, e, zmienne.wartosci.data(), &okno()->przebiegSzukania);
      QVERIFY2(z.Niezgodnosc().empty(), gdzie + ": " + z.Niezgodnosc().c_str());
      QCOMPARE(std::uint64_t(z.Rozmiar()), o.obliczenia);
    }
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
