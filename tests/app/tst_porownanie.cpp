// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Porównanie metod" through its buttons and fields: two methods
// on Himmelblau's function end on different minima, each row bit for bit
// what "Wylicz minimum" gives with the same parameters; the main window is
// the same before and after; rows go, the table goes to CSV, the chart has a
// curve per row; a run that never ends is stopped from its progress window,
// and closing the main window during a run waits for its end.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "app/FunkcjeTestowe.h"
#include "app/OknoMapy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPostepu.h"
#include "app/PytanieZapisu.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "wspolne/Okno.h"
#include "wspolne/Zmienne.h"

namespace {

bool TeSameBity(const std::vector<double>& a, const double* b) {
  return std::memcmp(a.data(), b, a.size() * sizeof(double)) == 0;
}

// What the user can see or the program keeps of the main window.
QStringList StanGlownego(TForm1* o) {
  QStringList s;
  s << o->windowTitle() << QString::number(o->ilzm) << o->Ef->text() << o->Etau->text()
    << o->Ebeta->text() << o->Eepsilon->text() << o->Lwartf->text() << o->Lwynik->text()
    << o->Lkoszt->text() << o->SBopbl->text() << o->Lnazwametody->text()
    << QString::number(reinterpret_cast<quintptr>(o->metoda))
    << QString::number(o->metoda->liczbaObliczen)
    << QString::number(o->przebiegSzukania.Wszystkie()) << QString::number(o->limitObliczen);
  for (int i = 0; i < o->ilzm; ++i)
    s << o->Edynx[i]->text() << QString::number(o->wartosciZmiennych[i], 'g', 17);
  for (QWidget* w : o->formularz->findChildren<QWidget*>())
    s << w->objectName() +
             (w->isVisible() ? QStringLiteral(" widoczny") : QStringLiteral(" ukryty"));
  return s;
}

// The entries of a legend (its grid also holds the empty cells of wrapping).
int Pozycje(const QCPLegend* legenda) {
  int ile = 0;
  for (int i = 0; i < legenda->itemCount(); ++i) ile += legenda->item(i) != nullptr;
  return ile;
}

int Najblizsze(const FunkcjaTestowa& f, const std::vector<double>& x) {
  int nr = -1;
  double d = HUGE_VAL;
  for (std::size_t i = 0; i < f.minima.size(); ++i) {
    const double dx = x[0] - f.minima[i].punkt[0], dy = x[1] - f.minima[i].punkt[1];
    if (std::hypot(dx, dy) < d) {
      d = std::hypot(dx, dy);
      nr = static_cast<int>(i);
    }
  }
  return nr;
}

}  // namespace

class TestPorownanie : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  int himmelblau = -1;

  OknoPorownania* Otworz() {
    okno()->Porownaniemetod1->trigger();
    OknoPorownania* p = okno()->oknoPorownania;
    if (p != nullptr && !QTest::qWaitForWindowExposed(p)) return nullptr;
    return p;
  }
  // A run in the comparison window typed as the user types it.
  void Uruchom(OknoPorownania* p, bool gauss, const QString& tau, const QString& beta = QString(),
               const QString& epsilon = QString()) {
    QTest::keyClick(p->CBmetoda, Qt::Key_Home);
    if (gauss) QTest::keyClick(p->CBmetoda, Qt::Key_Down);
    QCOMPARE(p->CBmetoda->currentIndex(), gauss ? 1 : 0);
    QCOMPARE(p->Ebeta->isVisible(), !gauss);
    Wpisz(p->Etau, tau);
    if (!gauss) {
      Wpisz(p->Ebeta, beta);
      Wpisz(p->Eepsilon, epsilon);
    }
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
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
    SprawdzBezOkien();
  }

  void onlyWithAProblem() {
    QVERIFY(!okno()->Porownaniemetod1->isEnabled());
    t->UstawIlosc(QStringLiteral("2"));
    QVERIFY(okno()->Porownaniemetod1->isEnabled());
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);  // an empty function: a message
    okno()->BodnowaClick();
    QVERIFY(!okno()->Porownaniemetod1->isEnabled());
  }

  // The problem of 99 variables: the label shows the first six variables
  // and start values and the beginning of the function, the tooltip all of
  // it; a problem of two shows itself whole.
  void problemOfManyVariables() {
    t->UstawIlosc(QStringLiteral("99"));
    QString funkcja;
    for (int i = 1; i <= 99; ++i)
      funkcja += QStringLiteral("%1(x%2-%2)^2").arg(i > 1 ? QStringLiteral("+") : QString()).arg(i);
    Wpisz(okno()->Ef, funkcja);
    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr);
    QCOMPARE(p->Lproblem->text(), QStringLiteral("f( x1, …, x99 ) = ") + funkcja.left(119) +
                                      QChar(0x2026) +
                                      QStringLiteral("\npunkt startowy: (0, 0, 0, 0, 0, 0, …)"));
    QVERIFY(p->Lproblem->toolTip().startsWith(okno()->Lfop->text() + funkcja +
                                              QStringLiteral("\npunkt startowy: (0, 0,")));
    QVERIFY(p->minimumSizeHint().height() <= 360);
    p->close();
    okno()->BodnowaClick();
    t->UstawIlosc(QStringLiteral("2"));
    Wpisz(okno()->Ef, QStringLiteral("(x1-3)^2+x2^2"));
    p = Otworz();
    QCOMPARE(p->Lproblem->text(),
             QStringLiteral("f( x1, x2 ) = (x1-3)^2+x2^2\npunkt startowy: (0, 0)"));
    QCOMPARE(p->Lproblem->toolTip(), QString());
  }

  // The acceptance case: Himmelblau from (0, 0), Hooke-Jeeves with tau 0.5,
  // beta 0.5, epsilon 1e-9 and Gauss-Seidel with tau 0.001.
  // Going through every method with the keyboard shows each one's fields
  // and leaves the table and the chart where they were: a chart resized at
  // each change of method is drawn anew each time.
  void methodChangeKeepsTheChart() {
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr);
    QTest::keyClick(p->CBmetoda, Qt::Key_Home);
    QApplication::processEvents();
    const QRect wykres = p->wykres->geometry(), tabela = p->tabela->geometry();
    for (int m = 1; m < p->CBmetoda->count(); ++m) {
      QTest::keyClick(p->CBmetoda, Qt::Key_Down);
      QCOMPARE(p->CBmetoda->currentIndex(), m);
      QApplication::processEvents();
      QCOMPARE(p->wykres->geometry(), wykres);
      QCOMPARE(p->tabela->geometry(), tabela);
    }
  }

  void himmelblauTwoMethods() {
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    const FunkcjaTestowa& f = FunkcjeTestowe()[static_cast<std::size_t>(himmelblau)];
    QCOMPARE(okno()->Ef->text(), QString::fromUtf8(f.wzor));
    QCOMPARE(okno()->Edynx[0]->text() + okno()->Edynx[1]->text(), QStringLiteral("00"));
    const QStringList przed = StanGlownego(okno());

    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr && p->isVisible());
    // The main window's parameter fields are the defaults.
    QCOMPARE(p->Etau->text(), okno()->Etau->text());
    QCOMPARE(p->Eepsilon->text(), okno()->Eepsilon->text());
    Uruchom(p, false, QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.000000001"));
    Uruchom(p, true, QStringLiteral("0.001"));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(p->Wiersze().size(), std::size_t(2));
    QCOMPARE(p->tabela->rowCount(), 2);
    const auto& hj = p->Wiersze()[0];
    const auto& gs = p->Wiersze()[1];
    QCOMPARE(hj.koszt.powod, PowodKonca::TauPonizejEpsilon);
    QCOMPARE(gs.koszt.powod, PowodKonca::BrakRuchu);
    QVERIFY(Najblizsze(f, hj.punkt) != Najblizsze(f, gs.punkt));
    QVERIFY(hj.odleglosc < 1e-6 && gs.odleglosc < 1e-2);
    QCOMPARE(p->tabela->item(0, 12)->text(), QStringLiteral("τ < ε"));
    QCOMPARE(p->wykres->graphCount(), 2);
    QCOMPARE(p->wykres->xAxis->label(), QStringLiteral("liczba obliczeń"));
    QVERIFY(p->wykres->yAxis->label().startsWith(QStringLiteral("f")));
    // Nothing of the main window changed.
    QCOMPARE(StanGlownego(okno()), przed);

    // Each row is what "Wylicz minimum" gives with the same method and
    // parameters: evaluations, point and value, bit for bit.
    Zmienne z(2);
    ObliczanieWyrazenia e;
    z.Parsuj(e, f.wzor);
    for (const auto* w : {&hj, &gs}) {
      if (w == &gs) okno()->GaussaSeidla1Click();
      if (okno()->ilzm == 0) okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
      Wpisz(okno()->Etau, QTekstZLiczby(w->tau));
      if (w == &hj) {
        Wpisz(okno()->Ebeta, QStringLiteral("0.5"));
        Wpisz(okno()->Eepsilon, QStringLiteral("0.000000001"));
      }
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      QCOMPARE(okno()->metoda->koszt.obliczenia, w->koszt.obliczenia);
      QCOMPARE(okno()->metoda->koszt.iteracje, w->koszt.iteracje);
      QVERIFY(TeSameBity(w->punkt, okno()->wartosciZmiennych));
      std::copy(w->punkt.begin(), w->punkt.end(), z.wartosci.begin());
      const double v = e.WartoscWyrazenia();
      QVERIFY(std::memcmp(&v, &w->f, sizeof v) == 0);
      QCOMPARE(okno()->Lwartf->text(), QTekstZLiczby(w->f));
      // Hooke-Jeeves lands on the minimum (3, 2) itself at evaluation 16 and
      // shrinks τ for 200 more: the main window says so below its cost.
      QString koszt = TForm1::TekstKosztu(w->koszt, w->odleglosc);
      if (w == &hj)
        koszt.insert(koszt.indexOf(QLatin1Char('\n')),
                     QStringLiteral("\nf nie maleje od obliczenia 16"));
      QCOMPARE(okno()->Lkoszt->text(), koszt);
    }
  }

  // With the map of the last search open, each run of the comparison on the
  // same function is drawn on it too: the path of its course, point by point,
  // in the order of the rows; a removed row leaves the map.
  void pathsOnTheMap() {
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    Wpisz(okno()->Etau, QStringLiteral("0.5"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr && QTest::qWaitForWindowExposed(mapa));
    QVERIFY(mapa->SciezkiPorownania().empty());

    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr);
    Uruchom(p, false, QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.000000001"));
    Uruchom(p, true, QStringLiteral("0.01"));
    QCOMPARE(p->Wiersze().size(), std::size_t(2));
    QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(2));
    for (std::size_t k = 0; k < 2; ++k) {
      const QCPCurve* c = mapa->SciezkiPorownania()[k];
      const ZapisPrzebiegu& z = *p->Wiersze()[k].przebieg;
      QCOMPARE(static_cast<std::size_t>(c->dataCount()), z.Wiersze());
      for (std::size_t i = 0; i < z.Wiersze(); ++i) {
        const QCPCurveData& d = *(c->data()->constBegin() + static_cast<int>(i));
        QVERIFY(d.key == z.X(i)[0] && d.value == z.X(i)[1]);
      }
      QCOMPARE(c->pen().color(), OknoPorownania::Kolor(k));
      QVERIFY(c->name().contains(OknoPorownania::NazwaMetody(p->Wiersze()[k].metoda)));
    }
    p->tabela->selectRow(0);
    QTest::mouseClick(p->Busun, Qt::LeftButton);
    QCOMPARE(p->Wiersze().size(), std::size_t(1));
    QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(1));
  }

  // The other way round: runs made before the map is opened are on it when
  // it opens, and on a map closed and opened again (a new window) too; a
  // run made then reaches it as well. The two windows are joined whichever
  // comes first.
  void pathsOnAMapOpenedAfterTheRuns() {
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    Wpisz(okno()->Etau, QStringLiteral("0.5"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr);
    Uruchom(p, false, QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.001"));
    for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
      okno()->Mapaszukania1->trigger();
      OknoMapy* mapa = okno()->oknoMapy;
      QVERIFY(mapa != nullptr && QTest::qWaitForWindowExposed(mapa));
      QTRY_VERIFY_WITH_TIMEOUT(!mapa->Powtarza(), 60000);
      QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(1 + otwarcie));
      const QCPCurve* c = mapa->SciezkiPorownania()[0];
      QCOMPARE(static_cast<std::size_t>(c->dataCount()), p->Wiersze()[0].przebieg->Wiersze());
      p->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(p));
      if (otwarcie == 0) {
        Uruchom(p, true, QStringLiteral("0.01"));
      } else {  // the same method again, another step
        Wpisz(p->Etau, QStringLiteral("0.02"));
        QTest::mouseClick(p->Buruchom, Qt::LeftButton);
      }
      QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(2 + otwarcie));
      QPointer<OknoMapy> zamykana(mapa);
      mapa->close();
      QTRY_VERIFY(zamykana.isNull());
    }
  }

  // Nine rows, as a lecture may end with: every curve in a colour of its
  // own (twelve apart from each other), the legend under the plot, never
  // over the curves; the check box in a row's "nr" hides its curve, its
  // legend entry and its path on the map, and shows them again. The y
  // axis's labels do not overlap.
  void nineRowsLegendAndHiding() {
    for (std::size_t a = 0; a < 12; ++a)
      for (std::size_t b = a + 1; b < 12; ++b) {
        const QColor x = OknoPorownania::Kolor(a), y = OknoPorownania::Kolor(b);
        const double d = std::hypot(x.red() - y.red(), x.green() - y.green(), x.blue() - y.blue());
        QVERIFY2(d >= 60, qPrintable(QStringLiteral("%1 and %2: %3").arg(a).arg(b).arg(d)));
      }
    okno()->Funkcjetestowe1->actions()[himmelblau]->trigger();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    okno()->Mapaszukania1->trigger();
    OknoMapy* mapa = okno()->oknoMapy;
    QVERIFY(mapa != nullptr && QTest::qWaitForWindowExposed(mapa));
    OknoPorownania* p = Otworz();
    QVERIFY(p != nullptr);
    const QStringList tau = {QStringLiteral("0.5"),  QStringLiteral("0.3"), QStringLiteral("0.2"),
                             QStringLiteral("0.1"),  QStringLiteral("0.7"), QStringLiteral("0.9"),
                             QStringLiteral("0.05"), QStringLiteral("1"),   QStringLiteral("1.5")};
    for (int i = 0; i < 9; ++i)
      Uruchom(p, i % 2 == 1, tau[i], QStringLiteral("0.5"), QStringLiteral("0.0001"));
    QCOMPARE(p->Wiersze().size(), std::size_t(9));
    QCOMPARE(p->wykres->graphCount(), 9);
    QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(9));
    p->wykres->replot();
    const QRect wykres = p->wykres->axisRect()->outerRect();
    QCOMPARE(Pozycje(p->wykres->legend), 9);
    QVERIFY(p->wykres->legend->visible());
    QVERIFY(!p->wykres->legend->outerRect().intersects(p->wykres->axisRect()->rect()));
    QVERIFY(wykres.height() >= p->wykres->height() / 2);
    QSet<QRgb> kolory;
    for (int g = 0; g < 9; ++g) kolory.insert(p->wykres->graph(g)->pen().color().rgb());
    QCOMPARE(kolory.size(), 9);
    const QVector<double> podzialka = p->wykres->yAxis->tickVector();
    QVERIFY(podzialka.size() >= 2);
    const int wysokosc = QFontMetrics(p->wykres->yAxis->tickLabelFont()).height();
    for (int i = 1; i < podzialka.size(); ++i)
      QVERIFY(std::fabs(p->wykres->yAxis->coordToPixel(podzialka[i]) -
                        p->wykres->yAxis->coordToPixel(podzialka[i - 1])) >= wysokosc);

    // Row 3 hidden with a click on its check box, then shown again.
    QTableWidgetItem* nr = p->tabela->item(2, 0);
    QCOMPARE(nr->checkState(), Qt::Checked);
    QCOMPARE(nr->data(Qt::DecorationRole).value<QColor>(), OknoPorownania::Kolor(2));
    QStyleOptionViewItem opcje;
    opcje.initFrom(p->tabela->viewport());
    opcje.rect = p->tabela->visualItemRect(nr);
    opcje.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    const QRect pole = p->tabela->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                          &opcje, p->tabela->viewport());
    QTest::mouseClick(p->tabela->viewport(), Qt::LeftButton, {}, pole.center());
    QCOMPARE(nr->checkState(), Qt::Unchecked);
    QVERIFY(!p->Pokazany(2));
    QVERIFY(!p->wykres->graph(2)->visible());
    QCOMPARE(Pozycje(p->wykres->legend), 8);
    QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(8));
    for (const QCPCurve* c : mapa->SciezkiPorownania())
      QVERIFY(c->pen().color() != OknoPorownania::Kolor(2));
    QTest::mouseClick(p->tabela->viewport(), Qt::LeftButton, {}, pole.center());
    QVERIFY(p->Pokazany(2) && p->wykres->graph(2)->visible());
    QCOMPARE(Pozycje(p->wykres->legend), 9);
    QCOMPARE(mapa->SciezkiPorownania().size(), std::size_t(9));

    // A removed row takes its curve along; the colours follow the numbers.
    p->tabela->selectRow(0);
    QTest::mouseClick(p->Busun, Qt::LeftButton);
    QCOMPARE(p->wykres->graphCount(), 8);
    for (int g = 0; g < 8; ++g) {
      QCOMPARE(p->wykres->graph(g)->pen().color(), OknoPorownania::Kolor(std::size_t(g)));
      QCOMPARE(p->tabela->item(g, 0)->data(Qt::DecorationRole).value<QColor>(),
               OknoPorownania::Kolor(std::size_t(g)));
      QCOMPARE(p->wykres->graph(g)->dataCount() >= 1, true);
    }
    QCOMPARE(p->Wiersze()[0].tau, 0.3);
  }

  // Rows go, the table goes to CSV with exact numbers; the main window is
  // the same before and after it all.
  void removeAndSave() {
    t->UstawIlosc(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("(x1-3)^2"), {"0"});
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    const QStringList przed = StanGlownego(okno());
    OknoPorownania* p = Otworz();
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    Uruchom(p, true, QStringLiteral("0.25"));
    Uruchom(p, true, QStringLiteral("0.5"));
    QCOMPARE(p->tabela->rowCount(), 3);
    QCOMPARE(p->Wiersze()[0].koszt.obliczenia, quint64(18));
    // The middle row selected with a click, then removed.
    const QRect r = p->tabela->visualItemRect(p->tabela->item(1, 1));
    QTest::mouseClick(p->tabela->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseClick(p->Busun, Qt::LeftButton);
    QCOMPARE(p->tabela->rowCount(), 2);
    QCOMPARE(p->tabela->item(1, 0)->text(), QStringLiteral("2"));
    QCOMPARE(p->Wiersze()[1].tau, 0.5);
    QCOMPARE(p->wykres->graphCount(), 2);

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("p.csv"));
    auto poprzednia = UstawFunkcjeWyboruPliku(
        [&](QWidget*, const QString&, const QString&, const QString&) { return plik; });
    QTest::mouseClick(p->BzapiszCSV, Qt::LeftButton);
    UstawFunkcjeWyboruPliku(poprzednia);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(f.readAll()).split('\n');
    QCOMPARE(linie.size(), 4);  // header, two rows, the empty end
    // The parameters of the table's other methods follow, empty here.
    QStringList inne;
    for (const OpisMetody& m : TabelaMetod())
      for (const ParametrMetody& q : m.parametry)
        if (!QByteArrayList{"Etau", "Ebeta", "Eepsilon"}.contains(q.pole) &&
            !inne.contains(QLatin1String(q.nazwa)))
          inne << QLatin1String(q.nazwa);
    const QString puste = QString(QLatin1Char(',')).repeated(inne.size());
    // Each method by both its names; the function and the start at the end.
    QCOMPARE(linie[0],
             QStringLiteral("nr,metoda,metoda_pl,tau,beta,epsilon,obliczenia,iteracje,tau_koncowe,"
                            "f,x1,odleglosc,czas_ms,koniec") +
                 (inne.isEmpty() ? QString() : QLatin1Char(',') + inne.join(QLatin1Char(','))) +
                 QStringLiteral(",funkcja,start"));
    QVERIFY2(linie[1].startsWith(QStringLiteral("1,Hooke-Jeeves,\"Hooke’a-Jeevesa\",1,0.5,"
                                                "0.29999999999999999,18,4,0.25,0,3,,")),
             qPrintable(linie[1]));
    QVERIFY2(linie[1].endsWith(QStringLiteral(",\"τ < ε\"") + puste +
                               QStringLiteral(",\"(x1-3)^2\",\"(0)\"")),
             qPrintable(linie[1]));
    QVERIFY(linie[2].startsWith(QStringLiteral("2,Gauss-Seidel,\"Gaussa-Seidla\",0.5,,,")));
    QCOMPARE(QString::fromStdString(p->TekstCsv()), linie.join('\n'));
    p->close();
    QCOMPARE(StanGlownego(okno()), przed);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }

  // "Zapisz CSV…" with "CSV dla Excela (średniki)" chosen in the dialog:
  // the same table with a BOM, semicolons between fields and a decimal comma
  // in numbers only (the function, the start and the reason, quoted, stay
  // as they are); the plain kind, chosen or left as it comes, is
  // TekstCsv() byte for byte. Python's csv module reads both kinds into the
  // same cells (save the decimal separator), with the start and function
  // whole.
  void excelCsvAndPython() {
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("(x1-0.5)^2+(x2+1.25)^2"), {"-1.5", "2"});
    OknoPorownania* p = Otworz();
    Uruchom(p, false, QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.01"));
    Uruchom(p, true, QStringLiteral("0.25"));
    QTemporaryDir katalog;
    auto zapisz = [&](const QString& nazwa, const QString& filtr) {
      const QString plik = katalog.filePath(nazwa);
      QStringList filtry;
      auto poprzednia = UstawFunkcjeWyboruPliku(
          [&](QWidget*, const QString&, const QString&, const QString& oferowane) {
            filtry = oferowane.split(QStringLiteral(";;"));
            if (!filtr.isNull()) UstawWybranyFiltr(filtr);
            return plik;
          });
      QTest::mouseClick(p->BzapiszCSV, Qt::LeftButton);
      UstawFunkcjeWyboruPliku(poprzednia);
      QFile f(plik);
      return std::make_pair(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), filtry);
    };
    const auto [zwykly, filtry] = zapisz(QStringLiteral("a.csv"), QString());
    QCOMPARE(filtry.size(), 3);
    QCOMPARE(filtry[1], QStringLiteral("CSV dla Excela (średniki) (*.csv)"));
    QCOMPARE(zwykly, QByteArray::fromStdString(p->TekstCsv()));
    QCOMPARE(zapisz(QStringLiteral("b.csv"), filtry[0]).first, zwykly);
    const QByteArray excel = zapisz(QStringLiteral("c.csv"), filtry[1]).first;
    QVERIFY(excel.startsWith("\xEF\xBB\xBFnr;metoda;metoda_pl;tau;"));
    QVERIFY(!excel.mid(3).contains('\xEF'));
    const QList<QByteArray> linie = excel.split('\n');
    QCOMPARE(linie.size(), 4);
    QVERIFY2(linie[1].startsWith("1;Hooke-Jeeves;\"Hooke\xE2\x80\x99"
                                 "a-Jeevesa\";0,5;0,5;0,01;"),
             linie[1].constData());
    QVERIFY2(linie[1].endsWith(";\"(x1-0.5)^2+(x2+1.25)^2\";\"(-1.5, 2)\""), linie[1].constData());
    QVERIFY(linie[2].startsWith("2;Gauss-Seidel;\"Gaussa-Seidla\";0,25;;;"));
    QCOMPARE(t->komunikaty.teksty(), QStringList());

    // Python's own reader, where there is one.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) QSKIP("no python3");
    QProcess proces;
    proces.start(
        python,
        {QStringLiteral("-c"),
         QStringLiteral(
             "import csv,sys\n"
             "a=list(csv.DictReader(open(sys.argv[1],encoding='utf-8',newline='')))\n"
             "b=list(csv.DictReader(open(sys.argv[2],encoding='utf-8-sig',newline=''),"
             "delimiter=';'))\n"
             "assert len(a)==len(b)==2, (len(a),len(b))\n"
             "for x,y in zip(a,b):\n"
             "  assert x.keys()==y.keys()\n"
             "  for k in x: assert x[k]==y[k].replace(',','.') or k in "
             "('start','koniec'), (k,x[k],y[k])\n"
             "print(a[0]['metoda_pl'], a[0]['funkcja'], a[0]['start'], a[1]['metoda'])\n"),
         katalog.filePath(QStringLiteral("a.csv")), katalog.filePath(QStringLiteral("c.csv"))});
    QVERIFY(proces.waitForFinished(30000));
    QVERIFY2(proces.exitCode() == 0, proces.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(proces.readAllStandardOutput()).trimmed(),
             QStringLiteral("Hooke’a-Jeevesa (x1-0.5)^2+(x2+1.25)^2 (-1.5, 2) Gauss-Seidel"));
  }

  // A bad parameter: the method's own message, and no row.
  void parameterChecks() {
    t->UstawIlosc(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("x1^2"), {"1"});
    OknoPorownania* p = Otworz();
    Uruchom(p, false, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.1"));
    QCOMPARE(t->komunikaty.teksty(),
             QStringList{QStringLiteral("Beta musi być z przedziału (0;1).")});
    QCOMPARE(p->tabela->rowCount(), 0);
    t->komunikaty.wyczysc();
    Wpisz(okno()->Ef, QStringLiteral("x1+"));
    Uruchom(p, true, QStringLiteral("1"));
    QCOMPARE(t->komunikaty.teksty().size(), 1);
    QVERIFY(t->komunikaty.teksty()[0].startsWith(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ")));
    QCOMPARE(p->tabela->rowCount(), 0);
    QCOMPARE(okno()->SBopbl->text(), QString());  // the main window's status line is its own
  }

  // A run that never ends: stopped from its progress window, or by closing
  // the main window, which then closes once the run has returned.
  void stopALongRun_data() {
    QTest::addColumn<bool>("zamknij");
    QTest::newRow("Przerwij") << false;
    QTest::newRow("main window closed") << true;
  }
  void stopALongRun() {
    QFETCH(bool, zamknij);
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("-x1-x2"), {"0", "0"});
    OknoPorownania* p = Otworz();
    bool widziane = false;
    std::function<void()> sprawdzaj = [&] {
      auto* postep = p->findChild<OknoPostepu*>();
      if (!postep || !postep->isVisible()) {
        QTimer::singleShot(50, sprawdzaj);
        return;
      }
      widziane = true;
      QVERIFY(p->Szuka());
      if (zamknij)
        QVERIFY(!okno()->close());
      else
        QTest::mouseClick(postep->Bprzerwij, Qt::LeftButton);
    };
    QTimer::singleShot(100, sprawdzaj);
    // The stopped run's row is a result not saved: closing asks first, and
    // "Nie zapisuj" lets the window close.
    int pytania = 0;
    UstawFunkcjePytaniaOZapis([&pytania](QWidget*, const QString&) {
      ++pytania;
      return OdpowiedzZapisu::NieZapisuj;
    });
    Uruchom(p, false, QStringLiteral("0.001"), QStringLiteral("0.5"), QStringLiteral("-1"));
    UstawFunkcjePytaniaOZapis({});
    QCOMPARE(pytania, zamknij ? 1 : 0);
    QVERIFY(widziane);
    QVERIFY(!p->Szuka());
    QCOMPARE(okno()->isVisible(), !zamknij);
    QCOMPARE(p->Wiersze().size(), std::size_t(1));
    QCOMPARE(p->Wiersze()[0].koszt.powod, PowodKonca::Przerwano);
    QVERIFY(p->Wiersze()[0].punkt[0] > 1);
    QCOMPARE(p->tabela->item(0, 12)->text(), QStringLiteral("przerwano"));
  }
};

QTEST_MAIN(TestPorownanie)
#include "tst_porownanie.moc"
