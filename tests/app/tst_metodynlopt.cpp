// SPDX-License-Identifier: GPL-3.0-or-later
// The NLopt methods in the windows, used as a user uses them: each chosen
// from the "Metoda" menu, its fields typed, computed with the button; the
// result and the cost line are those of NLopt's own run over the function
// compiled in C++ (the same evaluations and point, or the best point
// evaluated where NLopt's is worse, told in the cost line); the fields' checks with
// their messages and focus; the same run in the comparison window; and a
// long run stopped from its progress window.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPostepu.h"
#include "app/OpisKrokow.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisKrokow.h"
#include "methods/metody/MetodyNlopt.h"
#include "wspolne/Okno.h"
#include "wspolne/PrzypadkiNlopt.h"

using namespace przypadkinlopt;

namespace {

// The place of the row named `nazwa` in the method table (and so in the
// comparison window's list).
int Wiersz(const char* nazwa) {
  const OpisMetody& m = MetodaONazwie(nazwa);
  for (std::size_t i = 0; i < TabelaMetod().size(); ++i)
    if (&TabelaMetod()[i] == &m) return int(i);
  return -1;
}

QString Tekst(double v) { return QTekstZLiczby(v); }

}  // namespace

class TestMetodyNlopt : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  QAction* Pozycja(const char* metoda) {
    return okno()->findChild<QAction*>(QString::fromUtf8(MetodaONazwie(metoda).obiekt));
  }
  QLineEdit* Pole(const char* nazwa) { return okno()->PoleParametru(nazwa); }
  // n, "OK", the function and the start point, typed.
  void Problem(const Przypadek& c) {
    Wpisz(okno()->Eilzm, QString::number(c.start.size()));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QTest::keyClicks(okno()->Ef, QString::fromStdString(c.wyrazenie));
    for (std::size_t i = 0; i < c.start.size(); ++i)
      Wpisz(okno()->Edynx[i], QString::number(c.start[i], 'g', 17));
  }
  void Parametry(const metodynlopt::Parametry& p) {
    Wpisz(Pole("Ekrok"), QString::number(p.krok, 'f', 12));
    Wpisz(Pole("Etolx"), QString::number(p.tolX, 'f', 12));
    Wpisz(Pole("Etolf"), QString());
    Wpisz(Pole("Elimit"), QString::number(p.limit));
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // After the two methods and a separator, every algorithm of the family's
  // table in its order, and the first five each with its title;
  // its four fields with their labels and defaults, and none of the two
  // methods'.
  void menuAndFields() {
    const QList<QAction*> a = okno()->Metoda1->actions();
    QCOMPARE(a.indexOf(okno()->HookaJeevsa1), 0);
    QCOMPARE(a.indexOf(okno()->GaussaSeidla1), 1);
    QVERIFY(a[2]->isSeparator());
    const QStringList pozycje{"Neldera-Meada (NLopt)", "Sbplx (NLopt)", "PRAXIS (NLopt)",
                              "COBYLA (NLopt)", "BOBYQA (NLopt)"};
    const QStringList tytuly{"met. Neldera-Meada", "met. Sbplx", "met. PRAXIS", "met. COBYLA",
                             "met. BOBYQA"};
    const char* nazwy[] = {"Nelder-Mead", "Sbplx", "PRAXIS", "COBYLA", "BOBYQA"};
    // Every algorithm of the family's table has its item, in the table's order.
    for (const std::string& m : MetodyNlopt())
      QCOMPARE(a.indexOf(Pozycja(m.c_str())),
               a.indexOf(Pozycja("Nelder-Mead")) + Wiersz(m.c_str()) - Wiersz("Nelder-Mead"));
    for (int m = 0; m < 5; ++m) {
      QCOMPARE(a.indexOf(Pozycja(nazwy[m])), 3 + m);
      QCOMPARE(Pozycja(nazwy[m])->text(), pozycje[m]);
      WybierzZMenu(okno(), Pozycja(nazwy[m]));
      QCOMPARE(okno()->windowTitle(),
               QStringLiteral("Minimalizacja funkcji wielu zmiennych - ") + tytuly[m]);
      QCOMPARE(okno()->Lnazwametody->text(), tytuly[m]);
      Problem(Przypadki()[0]);
      const char* pola[] = {"Ekrok", "Etolx", "Etolf", "Elimit"};
      const QStringList etykiety{"krok:", "tol. x:", "tol. f:", "limit:"};
      const QStringList domyslne{"0.0001", "0.00000001", "", "1000000"};
      for (int i = 0; i < 4; ++i) {
        QVERIFY(Pole(pola[i])->isVisible());
        QCOMPARE(Pole(pola[i])->text(), domyslne[i]);
        QCOMPARE(okno()->EtykietaParametru(pola[i])->text(), etykiety[i]);
      }
      for (QWidget* w : {static_cast<QWidget*>(okno()->Etau), static_cast<QWidget*>(okno()->Ebeta),
                         static_cast<QWidget*>(okno()->Eepsilon)})
        QVERIFY(w->isHidden());
    }
  }

  // Each method on each problem as "Wylicz minimum": the result and the cost
  // line of NLopt's own run (the point, bit for bit, in the result's number
  // texts; the evaluations; the stop reason).
  void computed_data() {
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QByteArray>("metoda");
    const std::vector<Przypadek> przypadki = Przypadki();
    for (int c : {0, 1, 3})
      for (const std::string& m : MetodyNlopt())
        QTest::addRow("%s %s", m.c_str(), przypadki[c].nazwa) << c << QByteArray(m.c_str());
  }
  void computed() {
    QFETCH(int, przypadek);
    QFETCH(QByteArray, metoda);
    const Przypadek c = Przypadki()[przypadek];
    const metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt(metoda.toStdString()));
    const WynikWlasny wlasny = UruchomWlasny(c, AlgorytmNlopt(metoda.toStdString()), p, true);
    WybierzZMenu(okno(), Pozycja(metoda.constData()));
    Problem(c);
    Parametry(p);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty().join('|'), QString());
    // NLopt's point, or the best evaluated where NLopt's is worse (COBYLA
    // on Sum10), which the cost line then tells.
    const std::vector<double>& x = PunktPokazany(wlasny);
    QString wynik = QStringLiteral("wynik:\n");
    QString podpis = QStringLiteral("f( ");
    for (std::size_t i = 0; i < x.size(); ++i) {
      wynik += QStringLiteral("x%1 = %2\n").arg(i + 1).arg(Tekst(x[i]));
      podpis += QStringLiteral("x%1").arg(i + 1) +
                (i + 1 < x.size() ? QStringLiteral(", ") : QStringLiteral(" ) = "));
    }
    wynik += podpis + Tekst(c.skompilowana(x.data()));
    QCOMPARE(okno()->Lwynik->text(), wynik);
    QCOMPARE(okno()->metoda->liczbaObliczen, wlasny.obliczenia + 1);  // and the result shown
    const QString koszt = okno()->Lkoszt->text();
    QVERIFY2(koszt.startsWith(QStringLiteral("obliczenia: %1, iteracje: ").arg(wlasny.obliczenia)),
             qPrintable(koszt));
    QVERIFY2(
        koszt.endsWith(
            QStringLiteral(", koniec: ") + QString::fromUtf8(metodynlopt::TekstKodu(wlasny.kod)) +
            (NajlepszyZamiastNlopt(wlasny) ? QString::fromUtf8(metodynlopt::kDopiskNajlepszego)
                                           : QString())),
        qPrintable(koszt));
  }

  // COBYLA ends on a point worse than one it evaluated (here NLopt's point
  // has f = 2.2984e-06, evaluation 97 of 99 had 3.3640e-07): the result is
  // the best point evaluated, the course's last row, and the cost line says
  // so; the map's replay ends on the same point.
  void bestPointShown() {
    WybierzZMenu(okno(), Pozycja("COBYLA"));
    Wpisz(okno()->Eilzm, QStringLiteral("5"));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QTest::keyClicks(okno()->Ef, QStringLiteral("(x1-1)^2+(x2-2)^2+(x3-3)^2+(x4-4)^2+(x5-0)^2"));
    const QStringList start{"-1", "0.5", "2", "-2", "0.5"};
    for (int i = 0; i < 5; ++i) Wpisz(okno()->Edynx[i], start[i]);
    Wpisz(Pole("Ekrok"), QStringLiteral("0.1"));
    Wpisz(Pole("Etolx"), QStringLiteral("0.001"));
    Wpisz(Pole("Etolf"), QString());
    Wpisz(Pole("Elimit"), QStringLiteral("5000"));
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty().join('|'), QString());
    const ZapisPrzebiegu& z = okno()->przebiegSzukania;
    const std::size_t ostatni = z.Wiersze() - 1;
    QCOMPARE(z.Obliczenia(ostatni), std::uint64_t(97));
    QCOMPARE(okno()->metoda->koszt.obliczenia, std::uint64_t(99));
    QCOMPARE(Tekst(z.F(ostatni)).left(6), QStringLiteral("3.3640"));
    QString wynik = QStringLiteral("wynik:\n");
    for (int i = 0; i < 5; ++i)
      wynik += QStringLiteral("x%1 = %2\n").arg(i + 1).arg(Tekst(z.X(ostatni)[i]));
    wynik += QStringLiteral("f( x1, x2, x3, x4, x5 ) = ") + Tekst(z.F(ostatni));
    QCOMPARE(okno()->Lwynik->text(), wynik);
    QVERIFY2(okno()->Lkoszt->text().endsWith(
                 QStringLiteral("koniec: zmiana x mniejsza niż tolerancja x") +
                 QString::fromUtf8(metodynlopt::kDopiskNajlepszego)),
             qPrintable(okno()->Lkoszt->text()));
    const OpisSzukania& o = okno()->opisSzukania;
    QVERIFY(o.wazny);
    QVERIFY(std::equal(o.wynik.begin(), o.wynik.end(), z.X(ostatni)));
    // The map runs it again and ends on the same point.
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr);
    QCOMPARE(QString::fromStdString(mapa->Zapis().Niezgodnosc()), QString());
    // NLopt's own point is the worse one.
    Przypadek c{"C5", "", nullptr, {-1, 0.5, 2, -2, 0.5}, {1, 2, 3, 4, 0}};
    c.skompilowana = [](const double* x) {
      const double cel[5] = {1, 2, 3, 4, 0};
      double s = 0;
      for (int i = 0; i < 5; ++i) s = s + (x[i] - cel[i]) * (x[i] - cel[i]);
      return s;
    };
    metodynlopt::Parametry p;
    p.krok = 0.1;
    p.tolX = 0.001;
    p.limit = 5000;
    const WynikWlasny wlasny = UruchomWlasny(c, AlgorytmNlopt("COBYLA"), p, true);
    QCOMPARE(wlasny.obliczenia, std::uint64_t(99));
    QVERIFY(NajlepszyZamiastNlopt(wlasny));
    QCOMPARE(Tekst(wlasny.f).left(6), QStringLiteral("2.2984"));
  }

  // The checks of the four fields, in order, each with its message in an
  // error box and the focus on its field; BOBYQA's two variables.
  void checks() {
    struct Przypadek_ {
      const char* metoda;
      const char* pole;
      QString tekst;
      QString komunikat;
      const char* fokus;
    };
    const QString pusty = QStringLiteral("Proszę wypełnić pola krok, tol. x i limit!");
    const QString liczby = QStringLiteral(
        "Proszę wpisać poprawną liczbę zmiennoprzecinkową (krok, tol. x, tol. f, limit)!");
    const Przypadek_ przypadki[] = {
        {"Nelder-Mead", "Ekrok", QString(), pusty, "Ekrok"},
        {"Sbplx", "Elimit", QString(), pusty, "Ekrok"},
        {"PRAXIS", "Etolx", QStringLiteral("-"), liczby, "Ekrok"},
        {"COBYLA", "Etolf", QStringLiteral("1.2.3"), liczby, "Ekrok"},
        {"Nelder-Mead", "Ekrok", QStringLiteral("0"),
         QStringLiteral("Krok początkowy musi być dodatni."), "Ekrok"},
        {"Nelder-Mead", "Ekrok", QStringLiteral("-0.5"),
         QStringLiteral("Krok początkowy musi być dodatni."), "Ekrok"},
        {"Sbplx", "Etolx", QStringLiteral("-0.000000001"),
         QStringLiteral("Tolerancja x musi być nieujemna."), "Etolx"},
        {"PRAXIS", "Etolf", QStringLiteral("-1"),
         QStringLiteral("Tolerancja f musi być nieujemna."), "Etolf"},
        {"COBYLA", "Elimit", QStringLiteral("1.5"),
         QStringLiteral("Limit obliczeń metody musi być liczbą całkowitą od 0 do 2147483647."),
         "Elimit"},
        {"BOBYQA", "Elimit", QStringLiteral("2147483648"),
         QStringLiteral("Limit obliczeń metody musi być liczbą całkowitą od 0 do 2147483647."),
         "Elimit"},
    };
    for (const Przypadek_& p : przypadki) {
      WybierzZMenu(okno(), Pozycja(p.metoda));
      Problem(Przypadki()[0]);
      Parametry(ParametryPrzypadku(Przypadki()[0], AlgorytmNlopt(p.metoda)));
      Wpisz(Pole(p.pole), p.tekst);
      t->komunikaty.wyczysc();
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(t->komunikaty.teksty(), QStringList({p.komunikat}));
      QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
      QVERIFY(okno()->Lwynik->isHidden());
      QCOMPARE(okno()->focusWidget(), Pole(p.fokus));
    }
    // An empty tolerance on f is none; a limit of 0 is none.
    WybierzZMenu(okno(), Pozycja("Nelder-Mead"));
    Problem(Przypadki()[3]);
    Wpisz(Pole("Elimit"), QStringLiteral("0"));
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->Lkoszt->text().endsWith(
        QStringLiteral("koniec: zmiana x mniejsza niż tolerancja x")));
    // BOBYQA with one variable.
    WybierzZMenu(okno(), Pozycja("BOBYQA"));
    Wpisz(okno()->Eilzm, QStringLiteral("1"));
    QTest::mouseClick(okno()->Bokilzm, Qt::LeftButton);
    QTest::keyClicks(okno()->Ef, QStringLiteral("(x1-3)^2"));
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(t->komunikaty.teksty(),
             QStringList({"Metoda BOBYQA wymaga co najmniej dwóch zmiennych."}));
    QVERIFY(okno()->Lwynik->isHidden());
  }

  // The map of the search: the run again, every evaluation of it, checked
  // against the run (count, point, course); the new best points as the
  // path, told step by step; the end as NLopt told it (its own limit here,
  // for one of them).
  void map_data() {
    QTest::addColumn<QByteArray>("metoda");
    QTest::addColumn<int>("limit");
    for (const std::string& m : MetodyNlopt())
      QTest::newRow(m.c_str()) << QByteArray(m.c_str()) << 0;
    QTest::newRow("NelderMead, limit 60") << QByteArray("Nelder-Mead") << 60;
  }
  void map() {
    QFETCH(QByteArray, metoda);
    QFETCH(int, limit);
    const Przypadek c = Przypadki()[0];
    const metodynlopt::Algorytm& a = AlgorytmNlopt(metoda.toStdString());
    metodynlopt::Parametry p = ParametryPrzypadku(c, a);
    if (limit != 0) p.limit = std::uint32_t(limit);
    const WynikWlasny wlasny = UruchomWlasny(c, a, p);
    WybierzZMenu(okno(), Pozycja(metoda.constData()));
    Problem(c);
    Parametry(p);
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr);
    const ZapisKrokow& z = mapa->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), std::size_t(wlasny.obliczenia));
    QCOMPARE(z.Zakonczenie(), Zdarzenie::KoniecNlopt);
    QCOMPARE(z.PowodNlopt(), std::string(metodynlopt::TekstKodu(wlasny.kod)));
    QVERIFY2(mapa->Lopis->text().startsWith(QString::fromUtf8(a.tytulMapy)),
             qPrintable(mapa->Lopis->text()));
    // The path: the start and each new best point, the rows of the course.
    std::size_t droga = 0;
    for (std::size_t i = 0; i < z.Rozmiar(); ++i)
      if (z[i].zdarzenie == Zdarzenie::Start || z[i].zdarzenie == Zdarzenie::Ruch) ++droga;
    QCOMPARE(droga, std::size_t(okno()->przebiegSzukania.Wszystkie()));
    QVERIFY(QString::fromStdString(OpisKroku(z, 0)).contains(QStringLiteral("Punkt startowy")));
    QVERIFY(QString::fromStdString(OpisKroku(z, z.Rozmiar() - 1))
                .contains(QStringLiteral("Tu metoda kończy szukanie: ") +
                          QString::fromUtf8(metodynlopt::TekstKodu(wlasny.kod))));
  }

  // The comparison window: each of the algorithms in its list, its fields, and the
  // same run as "Wylicz minimum".
  void inTheComparisonWindow() {
    const Przypadek c = Przypadki()[0];
    WybierzZMenu(okno(), Pozycja("PRAXIS"));
    Problem(c);
    const metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt("PRAXIS"));
    Parametry(p);
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    const QString wynikGlowny = okno()->Lwynik->text();
    const quint64 obliczenia = okno()->metoda->koszt.obliczenia;
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* o = okno()->oknoPorownania;
    QVERIFY(o != nullptr && QTest::qWaitForWindowExposed(o));
    for (const std::string& m : MetodyNlopt())
      QCOMPARE(o->CBmetoda->itemText(Wiersz(m.c_str())),
               QString::fromUtf8(MetodaONazwie(m).nazwaKrotka));
    QTest::keyClick(o->CBmetoda, Qt::Key_Home);
    for (int k = 0; k < Wiersz("PRAXIS"); ++k) QTest::keyClick(o->CBmetoda, Qt::Key_Down);
    QCOMPARE(o->CBmetoda->currentIndex(), Wiersz("PRAXIS"));
    auto pole = [&](const char* nazwa) {
      return o->findChild<QLineEdit*>(QStringLiteral("P") + QLatin1String(nazwa));
    };
    for (const char* n : {"Ekrok", "Etolx", "Etolf", "Elimit"})
      QVERIFY2(pole(n) != nullptr && pole(n)->isVisible(), n);
    QVERIFY(!o->Etau->isVisible());
    Wpisz(pole("Ekrok"), QString::number(p.krok, 'f', 12));
    Wpisz(pole("Etolx"), QString::number(p.tolX, 'f', 12));
    Wpisz(pole("Etolf"), QString());
    Wpisz(pole("Elimit"), QString::number(p.limit));
    QTest::mouseClick(o->Buruchom, Qt::LeftButton);
    QCOMPARE(o->Wiersze().size(), std::size_t(1));
    const OknoPorownania::Wiersz& w = o->Wiersze()[0];
    QCOMPARE(w.koszt.obliczenia, obliczenia);
    QCOMPARE(w.powod, std::string("zmiana x mniejsza niż tolerancja x"));
    QString tekst =
        QStringLiteral("wynik:\nx1 = %1\nx2 = %2\n").arg(Tekst(w.punkt[0]), Tekst(w.punkt[1]));
    QVERIFY2(wynikGlowny.startsWith(tekst), qPrintable(wynikGlowny));
    o->close();
  }

  // A long Nelder-Mead run (99 variables, no tolerance, no limit) stopped
  // with "Przerwij" in its progress window: the result shown is the best
  // point evaluated, the last of the course, with its value, and the status
  // line says the run was stopped.
  void stoppedFromTheProgressWindow() {
    WybierzZMenu(okno(), Pozycja("Nelder-Mead"));
    Problem(Przypadki()[2]);
    Wpisz(Pole("Ekrok"), QStringLiteral("0.5"));
    Wpisz(Pole("Etolx"), QStringLiteral("0"));
    Wpisz(Pole("Elimit"), QStringLiteral("0"));
    bool widziane = false;
    std::function<void()> sprawdzaj = [&] {
      auto* postep = okno()->findChild<OknoPostepu*>();
      if (postep == nullptr || !postep->isVisible()) {
        QTimer::singleShot(50, sprawdzaj);
        return;
      }
      widziane = true;
      QTest::mouseClick(postep->Bprzerwij, Qt::LeftButton);
    };
    QTimer::singleShot(100, sprawdzaj);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QVERIFY(widziane);
    QCOMPARE(t->komunikaty.teksty().join('|'), QString());
    const ZapisPrzebiegu& z = okno()->przebiegSzukania;
    QVERIFY(z.Wiersze() > 1);
    const std::size_t ostatni = z.Wiersze() - 1;
    for (std::size_t i = 0; i < ostatni; ++i) QVERIFY(z.F(i) > z.F(ostatni));
    const QString wynik = okno()->Lwynik->text();
    for (int i = 0; i < 99; ++i)
      QVERIFY2(
          wynik.contains(QStringLiteral("\nx%1 = %2\n").arg(i + 1).arg(Tekst(z.X(ostatni)[i]))),
          qPrintable(wynik));
    QVERIFY2(wynik.endsWith(QStringLiteral(" ) = ") + Tekst(z.F(ostatni))), qPrintable(wynik));
    QVERIFY2(okno()->SBopbl->text().startsWith(
                 QStringLiteral("Szukanie przerwane przez użytkownika po %1 obliczeniach")
                     .arg(okno()->metoda->koszt.obliczenia)),
             qPrintable(okno()->SBopbl->text()));
    QVERIFY(okno()->Lkoszt->text().endsWith(QStringLiteral(", koniec: przerwano")));
  }
};

QTEST_MAIN(TestMetodyNlopt)
#include "tst_metodynlopt.moc"
