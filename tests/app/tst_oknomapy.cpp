// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mapa szukania": the worked run step by step (Krok, Etap, the
// keys, the kinds of its evaluations, the panel), the replay of random
// searches of both methods against what the run recorded, a replay that
// differs, the cap of the record, the start point set by a click, the
// slice for three variables, the picture written as PNG and PDF; the wheel
// zoom about the cursor, a value that cannot be computed, the colour
// scale's f_min, the keys of a presenter's remote, the presentation mode,
// the legend's even rows, the fit to the path, the map let go when closed, a stalled search, the
// known minima and the strip of the course; Nelder-Mead's simplex step by
// step (its iterations as "Etap", the reflection of evaluation 6, the
// record of each operation and simplex) and the legend of each method;
// Hooke-Jeeves as a textbook draws it (the ±τ cross, the current base, the
// pattern move's arrows, τ written, the earlier trials faded) and
// Gauss-Seidel's current axis.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "app/FunkcjeTestowe.h"
#include "app/OknoMapy.h"
#include "app/OknoPrzebiegu.h"
#include "app/PasekMapy.h"
#include "app/Qcp.h"
#include "app/RysunekSympleksu.h"
#include "app/RysunekWzorca.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "app/WyborPliku.h"
#include "methods/MetodaMinim.h"
#include "methods/ZapisKrokow.h"
#include "wspolne/Okno.h"

namespace {

using szukanie::Obliczenie;

bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class TestOknoMapy : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }
  OknoMapy* mapa() { return okno()->oknoMapy; }

  void Licz(const QString& funkcja, const QStringList& start) {
    t->UstawIlosc(QString::number(start.size()));
    t->Wpisz(funkcja, start);
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
  }
  void OtworzMape() {
    okno()->Mapaszukania1->trigger();
    QVERIFY(mapa() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(mapa()));
    // A long replay goes on beside the event loop: until it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
  }
  // A search long enough that replaying it takes seconds: Gauss-Seidel's
  // tiny step on a function of many terms, stopped as "Przerwij" does after
  // `ms` milliseconds (or, with `zamknij`, by closing the main window then).
  // The map's window is open and shows a short search before.
  void DlugieSzukanie(int ms, bool zamknij = false) {
    if (okno()->Bodnowa->isVisible()) QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    okno()->GaussaSeidla1->trigger();
    t->UstawIlosc(QStringLiteral("2"));
    QString f = QStringLiteral("(x1-1)^2+(x2-2)^2");
    for (int k = 1; k <= 300; ++k) f += QStringLiteral("+1e-9*sin(%1*x1*x2+x1)").arg(k);
    t->Wpisz(f, {QStringLiteral("0"), QStringLiteral("0")});
    okno()->Etau->setText(QStringLiteral("0.0000001"));
    TForm1* o = okno();
    QTimer::singleShot(ms, o, [o, zamknij] {
      if (!o->metoda->Szuka()) return;
      if (zamknij)
        o->Koniec1->trigger();
      else
        o->metoda->PrzerwijSzukanie();
    });
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QVERIFY(okno()->opisSzukania.wazny);
    QVERIFY(okno()->opisSzukania.koniec == szukanie::Koniec::Przerwano);
  }
  // The largest time between two turns of the event loop while it runs.
  struct Straznik {
    QTimer zegar;
    QElapsedTimer czas;
    qint64 ostatni = 0, najdluzej = 0;
    Straznik() {
      zegar.setInterval(5);
      QObject::connect(&zegar, &QTimer::timeout, [this] {
        const qint64 teraz = czas.elapsed();
        najdluzej = std::max(najdluzej, teraz - ostatni);
        ostatni = teraz;
      });
      czas.start();
      zegar.start();
    }
  };

  // The method of the menu item with this caption (or this object name).
  void Metoda(const QString& podpis) {
    QAction* metoda = nullptr;
    for (QAction* a : okno()->findChildren<QAction*>())
      if (a->text() == podpis || a->objectName() == podpis) metoda = a;
    QVERIFY(metoda != nullptr);
    WybierzZMenu(okno(), metoda);
  }
  // The names of the legend's entries.
  QStringList Legenda() {
    QStringList nazwy;
    QCPLegend* legenda = mapa()->Wykres->legend;
    for (int i = 0; i < legenda->itemCount(); ++i)
      if (auto* p = qobject_cast<QCPPlottableLegendItem*>(legenda->item(i)))
        nazwy << p->plottable()->name();
    return nazwy;
  }

  // "Krok" pressed until it is disabled; the number of presses.
  int KrokDoKonca() {
    int ile = 0;
    while (mapa()->Bkrok->isEnabled() && ile < 1000000) {
      QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
      ++ile;
    }
    return ile;
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    SprawdzBezOkien();
  }

  // The worked run of Hooke-Jeeves: 18 evaluations, sweeps ending after 4,
  // 8, 13 and 18, the kinds and what they led to, the panel's reasons.
  void workedRunHookeJeeves() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    QVERIFY(okno()->Opcje1->actions().contains(okno()->Mapaszukania1));
    OtworzMape();
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), std::size_t(18));
    QVERIFY(!mapa()->Bwstecz->isEnabled());
    QVERIFY(mapa()->TekstPanelu().contains(QStringLiteral("Krok")));

    QCOMPARE(KrokDoKonca(), 18);
    QCOMPARE(mapa()->Pozycja(), std::size_t(18));
    const QString ostatni = mapa()->Panel->text();
    QVERIFY2(ostatni.contains(QStringLiteral("τ = 0.25 < ε = 0.3: koniec szukania")),
             qPrintable(ostatni));
    QVERIFY(ostatni.contains(QStringLiteral("Wynik: x = (3), f = 0")));

    QTest::mouseClick(mapa()->Bpoczatek, Qt::LeftButton);
    QCOMPARE(mapa()->Pozycja(), std::size_t(0));
    QList<std::size_t> etapy;
    while (mapa()->Betap->isEnabled()) {
      QTest::mouseClick(mapa()->Betap, Qt::LeftButton);
      etapy << mapa()->Pozycja();
    }
    QCOMPARE(etapy, (QList<std::size_t>{4, 8, 13, 18}));

    // Kinds, points and values, in order.
    struct Oczekiwany {
      Obliczenie rodzaj;
      double x, f;
      Zdarzenie zdarzenie;
    };
    const Oczekiwany oczekiwane[] = {
        {Obliczenie::Poczatek, 0, 9, Zdarzenie::Start},
        {Obliczenie::WPrzodLepsza, 1, 4, Zdarzenie::Brak},
        {Obliczenie::KoniecRuchu, 1, 4, Zdarzenie::Brak},
        {Obliczenie::StaraBaza, 0, 9, Zdarzenie::NowaBaza},
        {Obliczenie::Poczatek, 2, 1, Zdarzenie::Brak},  // pattern point 2
        {Obliczenie::WPrzodLepsza, 3, 0, Zdarzenie::Brak},
        {Obliczenie::KoniecRuchu, 3, 0, Zdarzenie::Brak},
        {Obliczenie::StaraBaza, 1, 4, Zdarzenie::NowaBaza},
        {Obliczenie::Poczatek, 5, 4, Zdarzenie::Brak},  // pattern point 5
        {Obliczenie::WPrzodGorsza, 6, 9, Zdarzenie::Brak},
        {Obliczenie::WsteczLepsza, 4, 1, Zdarzenie::Brak},
        {Obliczenie::KoniecRuchu, 4, 1, Zdarzenie::Brak},
        {Obliczenie::StaraBaza, 3, 0, Zdarzenie::KrotszyKrok},  // tau 0.5
        {Obliczenie::Poczatek, 3, 0, Zdarzenie::Brak},
        {Obliczenie::WPrzodGorsza, 3.5, 0.25, Zdarzenie::Brak},
        {Obliczenie::WsteczGorsza, 2.5, 0.25, Zdarzenie::Brak},
        {Obliczenie::KoniecRuchu, 3, 0, Zdarzenie::Brak},
        {Obliczenie::StaraBaza, 3, 0, Zdarzenie::KrotszyKrok},  // tau 0.25, the end
    };
    QVERIFY(z.Zakonczenie() == Zdarzenie::KoniecEpsilon);
    for (std::size_t i = 0; i < z.Rozmiar(); ++i) {
      const QByteArray gdzie = QByteArray::number(qulonglong(i + 1));
      QVERIFY2(z[i].rodzaj == oczekiwane[i].rodzaj, gdzie);
      QVERIFY2(z[i].zdarzenie == oczekiwane[i].zdarzenie, gdzie);
      QVERIFY2(z.X(i)[0] == oczekiwane[i].x && z[i].f == oczekiwane[i].f, gdzie);
      QVERIFY2(z[i].tau == (i < 13 ? 1.0 : 0.5), gdzie);
    }
    // The panel says why, with the numbers.
    mapa()->UstawPozycje(4);
    QVERIFY2(mapa()->TekstPanelu().contains(
                 QStringLiteral("4 < 9: ruch próbny udany, (1) jest nową bazą")),
             qPrintable(mapa()->TekstPanelu()));
    QVERIFY(mapa()->TekstPanelu().contains(QStringLiteral("= (2).")));
    mapa()->UstawPozycje(10);
    QVERIFY2(mapa()->TekstPanelu().contains(QStringLiteral(
                 "Próba w przód wzdłuż x1: x1 = 6 (+τ), f = 9 nie jest mniejsze od 4")),
             qPrintable(mapa()->TekstPanelu()));
    QVERIFY(mapa()->TekstPanelu().contains(QStringLiteral("odrzucona")));
    mapa()->UstawPozycje(13);
    QVERIFY2(mapa()->TekstPanelu().contains(QStringLiteral("τ = β·τ = 0.5·1 = 0.5")),
             qPrintable(mapa()->TekstPanelu()));
    QVERIFY(mapa()->TekstPanelu().contains(QStringLiteral("0.5 ≥ ε = 0.3: szukanie trwa")));

    // The keys: right and left arrows step, the slider follows.
    mapa()->UstawPozycje(0);
    QTest::keyClick(mapa(), Qt::Key_Right);
    QTest::keyClick(mapa(), Qt::Key_Right);
    QCOMPARE(mapa()->Pozycja(), std::size_t(2));
    QCOMPARE(mapa()->Suwak->value(), 2);
    QTest::keyClick(mapa(), Qt::Key_Left);
    QCOMPARE(mapa()->Pozycja(), std::size_t(1));
    QTest::mouseClick(mapa()->Bkoniec, Qt::LeftButton);
    QCOMPARE(mapa()->Pozycja(), std::size_t(18));
    QTest::mouseClick(mapa()->Bwstecz, Qt::LeftButton);
    QCOMPARE(mapa()->Pozycja(), std::size_t(17));
  }

  // The course window's button opens the map of the same search.
  void fromTheCourseWindow() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    okno()->Przebiegszukania1->trigger();
    QVERIFY(okno()->oknoPrzebiegu->Bmapa->isEnabled());
    QTest::mouseClick(okno()->oknoPrzebiegu->Bmapa, Qt::LeftButton);
    QVERIFY(mapa() != nullptr && mapa()->isVisible());
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(18));
  }

  // Space plays the steps at the chosen speed and stops at the end.
  void playBack() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    mapa()->Cszybkosc->setCurrentIndex(mapa()->Cszybkosc->findData(1000));
    QTest::keyClick(mapa(), Qt::Key_Space);
    QCOMPARE(mapa()->Bodtwarzaj->text(), QStringLiteral("Zatrzymaj"));
    QTRY_COMPARE(mapa()->Pozycja(), std::size_t(18));
    QTRY_COMPARE(mapa()->Bodtwarzaj->text(), QStringLiteral("Odtwarzaj"));
  }

  // Gauss-Seidel's worked run: each sweep ends with the trial accepted, or
  // with the last one when none is.
  void workedRunGaussSeidel() {
    okno()->GaussaSeidla1->trigger();
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Etau->setText(QStringLiteral("0.5"));
    t->Wpisz(QStringLiteral("(x1-0.5)^2+(x2-0.5)^2"), {QStringLiteral("0"), QStringLiteral("0")});
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    OtworzMape();
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(11));
    QList<std::size_t> etapy;
    while (mapa()->Betap->isEnabled()) {
      QTest::mouseClick(mapa()->Betap, Qt::LeftButton);
      etapy << mapa()->Pozycja();
    }
    QCOMPARE(etapy, (QList<std::size_t>{2, 6, 11}));
    QVERIFY2(mapa()->TekstPanelu().contains(
                 QStringLiteral("Żadna próba tego ruchu nie zmniejszyła wartości: koniec "
                                "szukania. Wynik: x = (0.5, 0.5), f = 0.")),
             qPrintable(mapa()->TekstPanelu()));
    QVERIFY(mapa()->Zapis()[5].rodzaj == Obliczenie::WPrzodLepsza && mapa()->Zapis()[5].j == 1);
  }

  // Random searches of both methods, n = 1 to 6: the replay ends on the
  // run's result, count and point bit for bit, and its accepted points are
  // exactly the rows of the course.
  void randomSearchesReplayExactly() {
    std::mt19937_64 los(20261226);
    std::uniform_real_distribution<double> u(-2, 2);
    int ucietych = 0;
    for (int przypadek = 0; przypadek < 48; ++przypadek) {
      const bool gauss = przypadek % 2 == 1;
      const int n = 1 + (przypadek / 2) % 6;
      t.reset();
      t = std::make_unique<OknoTestowe>();
      if (gauss) okno()->GaussaSeidla1->trigger();
      t->UstawIlosc(QString::number(n));
      QString f;
      QStringList start;
      for (int i = 1; i <= n; ++i) {
        f += QStringLiteral("+%1*(x%2-%3)^2").arg(1 + std::abs(u(los))).arg(i).arg(u(los));
        if (i > 1) f += QStringLiteral("+%1*x%2*x%3").arg(u(los) / 4).arg(i - 1).arg(i);
        start << QString::fromStdString(TekstZLiczby(u(los)));
      }
      f += QStringLiteral("+0.3*cos(3*x1)");
      t->Wpisz(f, start);
      if (gauss)
        okno()->Etau->setText(QString::fromStdString(TekstZLiczby(0.01 + std::abs(u(los)) / 20)));
      else
        t->Parametry(QString::fromStdString(TekstZLiczby(0.1 + std::abs(u(los)))),
                     QStringLiteral("0.5"), QStringLiteral("0.000001"));
      // A run that floating point keeps going (pattern moves of a few ulps
      // that still lower the value) is stopped as "Przerwij" does.
      TForm1* o = okno();
      QTimer::singleShot(700, o, [o] {
        if (o->metoda->Szuka()) o->metoda->PrzerwijSzukanie();
      });
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      OtworzMape();
      const QByteArray gdzie = (f + QStringLiteral(" from ") + start.join(',')).toUtf8();
      const ZapisKrokow& z = mapa()->Zapis();
      QVERIFY2(z.Niezgodnosc().empty(), gdzie + " " + z.Niezgodnosc().c_str());
      // Longer than the cap, it agrees as far as it goes.
      if (z.Uciety()) {
        QCOMPARE(z.Rozmiar(), ZapisKrokow::Limit(n));
        ++ucietych;
        continue;
      }
      // The count: the run's, less the one evaluation of the result's report.
      const bool bezWyniku = z.Opis().koniec == szukanie::Koniec::ZmienPunktStartowy;
      QCOMPARE(z.Rozmiar() + (bezWyniku ? 0 : 1), okno()->metoda->liczbaObliczen);
      // The point: the one in the value table after the report.
      const double* w = z.Opis().wynik.data();
      for (int i = 0; i < n && !bezWyniku; ++i)
        QVERIFY2(TeSameBity(w[i], okno()->wartosciZmiennych[i]), gdzie);
      // The accepted points: the course's rows, in order.
      const ZapisPrzebiegu& przebieg = okno()->przebiegSzukania;
      std::size_t wiersz = 0;
      for (std::size_t i = 0; i < z.Rozmiar(); ++i) {
        const Zdarzenie zd = z[i].zdarzenie;
        if (zd == Zdarzenie::Brak) continue;
        const bool koniecRuchu = zd == Zdarzenie::NowaBaza;
        const std::size_t k = koniecRuchu ? i - 1 : i;
        QVERIFY2(wiersz < przebieg.Wiersze(), gdzie);
        QCOMPARE(przebieg.Obliczenia(wiersz), std::uint64_t(i + 1));
        QVERIFY2(TeSameBity(przebieg.F(wiersz), z[k].f), gdzie);
        for (int j = 0; j < n; ++j) QVERIFY2(TeSameBity(przebieg.X(wiersz)[j], z.X(k)[j]), gdzie);
        ++wiersz;
      }
      QCOMPARE(wiersz, przebieg.Wiersze());
    }
    QVERIFY2(ucietych <= 6, QByteArray::number(ucietych));
  }

  // A replay that does not end as the run did is not shown.
  void differingReplayShowsNothing() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    okno()->opisSzukania.obliczenia = 17;
    OtworzMape();
    QVERIFY(mapa()->Lopis->text().contains(QStringLiteral("nie zgadza się")));
    QVERIFY(mapa()->Lopis->text().contains(QStringLiteral("liczba obliczeń 18 zamiast 17")));
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(0));
    QVERIFY(!mapa()->Bkrok->isEnabled());
    QVERIFY(!mapa()->Bzapisz->isEnabled());
    // A course that differs in one bit of one row.
    okno()->opisSzukania.obliczenia = 18;
    okno()->opisSzukania.parametry[0] = std::nextafter(1.0, 2.0);  // tau
    mapa()->Odswiez();
    QVERIFY(mapa()->Lopis->text().contains(QStringLiteral("nie zgadza się")));
    // A restart empties the open map.
    okno()->opisSzukania.parametry[0] = 1.0;
    mapa()->Odswiez();
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(18));
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(0));
    QVERIFY(mapa()->Lopis->text().contains(QStringLiteral("Nie ma jeszcze szukania")));
  }

  // A run stopped by the limit of evaluations replays up to the same place.
  void runStoppedByTheLimit() {
    okno()->limitObliczen = 1000;
    Licz(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"), {QStringLiteral("-1.2"), QStringLiteral("1")});
    QVERIFY(okno()->opisSzukania.koniec == szukanie::Koniec::Przerwano);
    OtworzMape();
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), okno()->opisSzukania.obliczenia);
    QVERIFY(z.Rozmiar() >= 1000 && z.Rozmiar() < 1000 + 8);
    QVERIFY(z.Zakonczenie() == Zdarzenie::Przerwano);
    QTest::mouseClick(mapa()->Bkoniec, Qt::LeftButton);
    QVERIFY2(mapa()->TekstPanelu().contains(QStringLiteral("Tu szukanie zatrzymał limit obliczeń")),
             qPrintable(mapa()->TekstPanelu()));
  }

  // The replay of a long search goes on beside the event loop, which never
  // waits on it for long; it shows its progress, and its record then agrees
  // with the run bit for bit and holds no more than it needs.
  void longReplayKeepsTheWindowGoing() {
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    Straznik straznik;
    bool postep = false;
    QTimer podglad;
    connect(&podglad, &QTimer::timeout, this, [&] {
      postep = postep || (mapa()->Wpowtorka->isVisible() && mapa()->Ppowtorka->value() > 0);
    });
    podglad.start(20);
    DlugieSzukanie(2000);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
    QTest::qWait(50);  // the watchdog's turn after the last wait, if any
    QVERIFY2(straznik.najdluzej < 1000, QByteArray::number(straznik.najdluzej) + " ms");
    QVERIFY(postep);
    QVERIFY(!mapa()->Wpowtorka->isVisible());
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QVERIFY(z.Rozmiar() > 100000);
    if (!z.Uciety()) {
      QCOMPARE(std::uint64_t(z.Rozmiar()), okno()->opisSzukania.obliczenia);
      QVERIFY(z.Zakonczenie() == Zdarzenie::Przerwano);
    }
    QVERIFY2(z.Pamiec() <= z.Rozmiar() * (sizeof(KrokSzukania) + 2 * sizeof(double)),
             QByteArray::number(qulonglong(z.Pamiec())));
  }

  // A close during the replay is not kept waiting on it: the map's close
  // gives it up (it starts anew when the map is shown), the main window's
  // ends the program at once.
  void closingDuringAReplayEndsPromptly() {
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    DlugieSzukanie(1500);
    if (QTest::currentTestFailed()) return;
    QVERIFY(mapa()->Powtarza());
    QElapsedTimer czas;
    czas.start();
    mapa()->close();
    QVERIFY(!mapa()->Powtarza());
    QVERIFY2(czas.elapsed() < 1000, QByteArray::number(czas.elapsed()));
    WybierzZMenu(okno(), okno()->Mapaszukania1);
    QVERIFY(mapa()->isVisible() && mapa()->Powtarza());
    // The program's end: the main window closed, then destroyed.
    czas.restart();
    okno()->Koniec1->trigger();
    QVERIFY(!okno()->isVisible());
    t.reset();
    QVERIFY2(czas.elapsed() < 1000, QByteArray::number(czas.elapsed()));
    t = std::make_unique<OknoTestowe>();  // for cleanup
  }

  // The main window closed while a run goes on: the run stops, and the
  // program ends at once, with no replay for the map.
  void closingDuringARunReplaysNothing() {
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    QElapsedTimer odKlikniecia;
    odKlikniecia.start();
    DlugieSzukanie(2000, true);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(odKlikniecia.elapsed() < 2000 + 1000, QByteArray::number(odKlikniecia.elapsed()));
    QVERIFY(!okno()->isVisible());
    QVERIFY(!mapa()->Powtarza());
  }

  // The map of a long stopped run opens at once, its replay in progress;
  // "Przerwij" stops that, and the map shows what it recorded, which still
  // agrees with the run.
  void stoppedRunsMapOpensPromptly() {
    DlugieSzukanie(2000);
    if (QTest::currentTestFailed()) return;
    QElapsedTimer czas;
    czas.start();
    WybierzZMenu(okno(), okno()->Mapaszukania1);
    QVERIFY(QTest::qWaitForWindowExposed(mapa()));
    QVERIFY2(czas.elapsed() < 1000, QByteArray::number(czas.elapsed()));
    QVERIFY(mapa()->Powtarza());
    QTRY_VERIFY(mapa()->Wpowtorka->isVisible());
    QTest::mouseClick(mapa()->Bprzerwij, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 1000);
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QVERIFY(z.Przerwany() && z.Uciety());
    QVERIFY(z.Rozmiar() > 0 && z.Rozmiar() < okno()->opisSzukania.obliczenia);
    QVERIFY2(mapa()->Lopis->text().contains(QStringLiteral("(powtarzanie przerwano)")),
             qPrintable(mapa()->Lopis->text()));
    QTest::mouseClick(mapa()->Bkoniec, Qt::LeftButton);
    QVERIFY2(mapa()->TekstPanelu().contains(QStringLiteral("(powtarzanie przerwano)")),
             qPrintable(mapa()->TekstPanelu()));
  }

  // Each NLopt method's long replay on the replay's own thread (PRAXIS with
  // its random numbers drawn there) agrees with the run bit for bit.
  void nloptReplaysOnItsThreadExactly_data() {
    QTest::addColumn<QString>("pozycja");
    for (const char* m : {"Neldera-Meada (NLopt)", "Sbplx (NLopt)", "PRAXIS (NLopt)",
                          "COBYLA (NLopt)", "BOBYQA (NLopt)"})
      QTest::newRow(m) << QString::fromUtf8(m);
  }
  void nloptReplaysOnItsThreadExactly() {
    QFETCH(QString, pozycja);
    QAction* metoda = nullptr;
    for (QAction* a : okno()->findChildren<QAction*>())
      if (a->text() == pozycja) metoda = a;
    QVERIFY(metoda != nullptr);
    WybierzZMenu(okno(), metoda);
    OtworzMape();
    const int n = 20;
    // The chained Rosenbrock function: thousands of evaluations for each.
    QString f = QStringLiteral("(1-x%1)^2").arg(n);
    QStringList start;
    for (int i = 1; i <= n; ++i) {
      if (i < n) f += QStringLiteral("+100*(x%1-x%2^2)^2+(1-x%2)^2").arg(i + 1).arg(i);
      start << QStringLiteral("-1");
    }
    t->UstawIlosc(QString::number(n));
    t->Wpisz(f, start);
    okno()->PoleParametru("Etolx")->setText(QStringLiteral("0.000000000001"));
    okno()->PoleParametru("Elimit")->setText(QStringLiteral("4000"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QVERIFY(okno()->opisSzukania.wazny && okno()->opisSzukania.metoda->osobnyWatek);
    QVERIFY(mapa()->Powtarza());
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(std::uint64_t(z.Rozmiar()), okno()->opisSzukania.obliczenia);
    QVERIFY(z.Zakonczenie() == Zdarzenie::KoniecNlopt);
  }

  // The program's own Nelder-Mead on Rosenbrock from (-1.2, 1): "Etap"
  // stops after each of its 85 iterations (the initial simplex the first);
  // at evaluation 6 the panel names a reflection and the simplex drawn is
  // the one whose worst vertex it reflects through the centroid.
  void nelderMeadDrawnStepByStep() {
    Metoda(QStringLiteral("Neldera-Meada"));
    OtworzMape();
    Licz(QStringLiteral("100*(x2-x1*x1)*(x2-x1*x1)+(1-x1)*(1-x1)"),
         {QStringLiteral("-1.2"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
    const ZapisKrokow& z = mapa()->Zapis();
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QCOMPARE(z.Rozmiar(), std::size_t(159));
    QCOMPARE(z.Iteracje(), std::size_t(84));

    QTest::mouseClick(mapa()->Bpoczatek, Qt::LeftButton);
    std::vector<std::size_t> postoje;
    while (mapa()->Betap->isEnabled() && postoje.size() < 1000) {
      QTest::mouseClick(mapa()->Betap, Qt::LeftButton);
      postoje.push_back(mapa()->Pozycja());
    }
    QCOMPARE(postoje.size(), std::size_t(85));
    QCOMPARE(postoje.front(), std::size_t(3));  // the initial simplex
    QCOMPARE(postoje.back(), std::size_t(159));
    for (std::size_t k = 1; k < postoje.size(); ++k)
      QCOMPARE(postoje[k - 1], std::size_t(z.PoczatekIteracji(k - 1)));

    QTest::mouseClick(mapa()->Bpoczatek, Qt::LeftButton);
    for (int k = 0; k < 6; ++k) QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
    QCOMPARE(mapa()->Pozycja(), std::size_t(6));
    const QString panel = mapa()->Panel->text();
    QVERIFY2(panel.startsWith(QStringLiteral("Obliczenie 6. Iteracja 3. Najgorszy wierzchołek")),
             qPrintable(panel));
    QVERIFY2(panel.contains(QStringLiteral("Odbicie x_r = x̄ + (x̄ − x_h) = (")), qPrintable(panel));
    QCOMPARE(mapa()->Sympleks().Operacja(), QStringLiteral("odbicie"));
    QVERIFY(z[5].operacja == szukanie::OperacjaSympleksu::Odbicie);
    const std::vector<std::size_t> v = mapa()->Sympleks().Wierzcholki();
    QCOMPARE(v.size(), std::size_t(3));
    // Evaluation 5, the expansion of iteration 2 at (-1.08, 1.075), took
    // the place of that iteration's worst vertex, (-1.26, 1).
    QVERIFY(z[4].operacja == szukanie::OperacjaSympleksu::Ekspansja);
    QCOMPARE(z.Sympleks(0)[2], 1u);
    QCOMPARE(v[0], std::size_t(4));
    QVERIFY(std::find(v.begin(), v.end(), std::size_t(1)) == v.end());
    QVERIFY2(panel.contains(QStringLiteral("x_h = (-1.2, 1) (f = 24.2)")), qPrintable(panel));
    QVERIFY2(panel.contains(QStringLiteral("teraz próba ekspansji")), qPrintable(panel));
    QVERIFY(z[v[0]].f <= z[v[1]].f && z[v[1]].f <= z[v[2]].f);
    // Evaluation 6 is 2·x̄ − x_h for x_h its worst vertex, bit for bit.
    for (int i = 0; i < 2; ++i) {
      const double xbar = (z.X(v[0])[i] + z.X(v[1])[i]) / 2.0;
      QVERIFY(TeSameBity(z.X(5)[i], 2 * xbar - 1 * z.X(v[2])[i]));
    }
    // The triangle drawn: its three vertices, closed.
    const QCPCurve* boki = mapa()->Sympleks().Boki();
    QCOMPARE(boki->dataCount(), 4);
    for (int k = 0; k < 4; ++k) {
      const std::size_t w = v[std::size_t(k % 3)];
      QCOMPARE((boki->data()->constBegin() + k)->key, z.X(w)[0]);
      QCOMPARE((boki->data()->constBegin() + k)->value, z.X(w)[1]);
    }
    QVERIFY(t->komunikaty.teksty().isEmpty());
  }

  // Random searches of Nelder-Mead, n = 1 … 4: the replay agrees with the
  // run, every evaluation has its operation, each iteration's simplex is
  // made of evaluations before it in order of value, and each step is drawn
  // and told (Krok to the end). Hooke-Jeeves records no operation.
  void nelderMeadRecordsItsSimplex() {
    std::mt19937_64 los(20270103);
    std::uniform_real_distribution<double> u(-2, 2);
    for (int przypadek = 0; przypadek < 8; ++przypadek) {
      const int n = 1 + przypadek % 4;
      t.reset();
      t = std::make_unique<OknoTestowe>();
      Metoda(przypadek == 7 ? QStringLiteral("HookaJeevsa1") : QStringLiteral("Neldera-Meada"));
      QString f;
      QStringList start;
      for (int i = 1; i <= n; ++i) {
        f += QStringLiteral("+%1*(x%2-%3)^2").arg(1 + std::abs(u(los))).arg(i).arg(u(los));
        start << QString::fromStdString(TekstZLiczby(u(los)));
      }
      f += QStringLiteral("+0.3*cos(3*x1)");
      Licz(f, start);
      OtworzMape();
      const ZapisKrokow& z = mapa()->Zapis();
      const QByteArray gdzie = (f + QStringLiteral(" from ") + start.join(',')).toUtf8();
      QVERIFY2(z.Niezgodnosc().empty(), gdzie + " " + z.Niezgodnosc().c_str());
      QVERIFY(z.Rozmiar() > std::size_t(n));
      if (!z.Opis().metoda->mapa.sympleks) {
        for (std::size_t i = 0; i < z.Rozmiar(); ++i)
          QVERIFY(z[i].operacja == szukanie::OperacjaSympleksu::Brak);
        QCOMPARE(z.Iteracje(), std::size_t(0));
        continue;
      }
      for (std::size_t i = 0; i < z.Rozmiar(); ++i)
        QVERIFY2(z[i].operacja != szukanie::OperacjaSympleksu::Brak, gdzie);
      for (std::size_t k = 0; k < z.Iteracje(); ++k) {
        const std::uint32_t* s = z.Sympleks(k);
        for (int j = 0; j <= n; ++j) {
          QVERIFY2(s[j] < z.PoczatekIteracji(k), gdzie);
          if (j > 0) QVERIFY2(!(z[s[j]].f < z[s[j - 1]].f), gdzie);
        }
      }
      QTest::mouseClick(mapa()->Bpoczatek, Qt::LeftButton);
      while (mapa()->Bkrok->isEnabled()) {
        QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
        QVERIFY(!mapa()->Sympleks().Operacja().isEmpty());
        QVERIFY(!mapa()->Panel->text().contains(QStringLiteral("wybrany przez metodę")));
      }
    }
  }

  // The legend names only what is true of the method shown.
  void legendPerMethod_data() {
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<QStringList>("sa");
    QTest::addColumn<QStringList>("niema");
    QTest::addColumn<int>("n");
    const QString odrzucone = QStringLiteral("próby odrzucone");
    const QString wybrane = QStringLiteral("punkty wybrane przez metodę");
    const QString sympleks = QStringLiteral("sympleks");
    QTest::newRow("Hooke-Jeeves") << QStringLiteral("HookaJeevsa1")
                                  << QStringList{odrzucone, QStringLiteral("próby przyjęte")}
                                  << QStringList{wybrane, sympleks} << 2;
    QTest::newRow("Gauss-Seidel") << QStringLiteral("GaussaSeidla1") << QStringList{odrzucone}
                                  << QStringList{wybrane, sympleks} << 2;
    for (const char* m : {"Neldera-Meada (NLopt)", "COBYLA (NLopt)"})
      QTest::newRow(m) << QString::fromUtf8(m) << QStringList{wybrane}
                       << QStringList{odrzucone, QStringLiteral("próby przyjęte"), sympleks} << 2;
    QTest::newRow("Nelder-Mead") << QStringLiteral("Neldera-Meada")
                                 << QStringList{wybrane,
                                                sympleks,
                                                QStringLiteral("najlepszy wierzchołek"),
                                                QStringLiteral("drugi najgorszy wierzchołek"),
                                                QStringLiteral("najgorszy wierzchołek"),
                                                QStringLiteral("środek ciężkości x̄")}
                                 << QStringList{odrzucone, QStringLiteral("próby przyjęte")} << 2;
    // A segment: no second worst vertex; the centroid is the best vertex.
    QTest::newRow("Nelder-Mead, n = 1")
        << QStringLiteral("Neldera-Meada")
        << QStringList{wybrane, sympleks, QStringLiteral("najlepszy wierzchołek"),
                       QStringLiteral("najgorszy wierzchołek"),
                       QStringLiteral("środek ciężkości x̄ (tu najlepszy wierzchołek)")}
        << QStringList{QStringLiteral("drugi najgorszy wierzchołek"),
                       QStringLiteral("środek ciężkości x̄"), odrzucone}
        << 1;
  }
  void legendPerMethod() {
    QFETCH(QString, pozycja);
    QFETCH(QStringList, sa);
    QFETCH(QStringList, niema);
    QFETCH(int, n);
    Metoda(pozycja);
    if (n == 1)
      Licz(QStringLiteral("(x1-1)^2+0.5"), {QStringLiteral("0.3")});
    else
      Licz(QStringLiteral("(x1-1)^2+2*(x2+0.5)^2"), {QStringLiteral("0.3"), QStringLiteral("0.4")});
    OtworzMape();
    QVERIFY(mapa()->Zapis().Rozmiar() > 0);
    const QStringList legenda = Legenda();
    for (const QString& s : sa) QVERIFY2(legenda.contains(s), qPrintable(legenda.join('|')));
    for (const QString& s : niema) QVERIFY2(!legenda.contains(s), qPrintable(legenda.join('|')));
  }

  // The points of the figure's ±τ cross (its arms with gaps between).
  QList<QPointF> Krzyz() {
    QList<QPointF> p;
    const QCPCurve* c = mapa()->Wzorzec().Krzyz();
    for (int i = 0; i < c->dataCount(); ++i) {
      const auto d = c->data()->at(i);
      if (std::isfinite(d->key)) p << QPointF(d->key, d->value);
    }
    return p;
  }
  void DoKroku(std::size_t pozycja) {
    QTest::mouseClick(mapa()->Bpoczatek, Qt::LeftButton);
    while (mapa()->Pozycja() < pozycja) QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
  }

  // Hooke-Jeeves on (x1-3)^2+(x2-2)^2 from (0, 0), tau = 1: the first sweep
  // accepts (1, 0) and (1, 1), a new base (1, 1) after evaluation 4 and the
  // pattern point (2, 2) as evaluation 5; from there (3, 2), and after
  // evaluation 10 the base (3, 2). The figure follows it step by step.
  void hookeJeevesDrawnAsInTheTextbook() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2+(x2-2)^2"), {QStringLiteral("0"), QStringLiteral("0")});
    OtworzMape();
    const RysunekWzorca& w = mapa()->Wzorzec();
    QCOMPARE(w.Baza(), std::ptrdiff_t(-1));
    DoKroku(2);  // the trial (1, 0): the cross about the start, the base the start
    QCOMPARE(w.Srodek(), std::ptrdiff_t(0));
    QCOMPARE(w.Baza(), std::ptrdiff_t(0));
    QCOMPARE(Krzyz(), (QList<QPointF>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    QCOMPARE(w.NapisKroku(), QStringLiteral("τ = 1"));
    QVERIFY(!w.RuchWzorcowy());
    QCOMPARE(w.ProbyBiezace()->dataCount() + w.PrzyjeteBiezace()->dataCount(), 1);
    DoKroku(6);  // the pattern point (2, 2): the cross moves there, the arrows
    QCOMPARE(w.Srodek(), std::ptrdiff_t(5));
    QCOMPARE(w.Baza(), std::ptrdiff_t(3));
    QCOMPARE(Krzyz(), (QList<QPointF>{{1, 2}, {3, 2}, {2, 1}, {2, 3}}));
    QCOMPARE(w.Strzalki(), (QVector<QPointF>{{0, 0}, {1, 1}, {2, 2}}));
    // The trials of the sweep before are the faded ones now.
    QCOMPARE(w.ProbyBiezace()->dataCount() + w.PrzyjeteBiezace()->dataCount(), 0);
    DoKroku(11);  // the old base (1, 1) anew: the sweep succeeded, base (3, 2)
    QCOMPARE(w.Baza(), std::ptrdiff_t(9));
    QCOMPARE(w.Strzalki(), (QVector<QPointF>{{1, 1}, {3, 2}}));
    QCOMPARE(w.PrzyjeteBiezace()->dataCount(), 1);
    QCOMPARE(w.ProbyBiezace()->dataCount(), 2);
    // A sweep that fails: no pattern move, the shorter step written.
    const ZapisKrokow& z = mapa()->Zapis();
    std::size_t krotszy = 0;
    while (z[krotszy].zdarzenie != Zdarzenie::KrotszyKrok) ++krotszy;
    DoKroku(krotszy + 2);
    QVERIFY(!w.RuchWzorcowy());
    QCOMPARE(w.Srodek(), std::ptrdiff_t(krotszy + 1));
    QCOMPARE(w.Baza(), std::ptrdiff_t(krotszy));
    QCOMPARE(w.NapisKroku(), QStringLiteral("τ = 0.5"));
    // "Wstecz" takes it back as it was.
    while (mapa()->Pozycja() > 6) QTest::mouseClick(mapa()->Bwstecz, Qt::LeftButton);
    QCOMPARE(w.Strzalki(), (QVector<QPointF>{{0, 0}, {1, 1}, {2, 2}}));
  }

  // Gauss-Seidel's worked run: the current point and the arm ±tau along
  // the axis of the trial, x1 then x2.
  void gaussSeidelDrawsItsCurrentAxis() {
    okno()->GaussaSeidla1->trigger();
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Etau->setText(QStringLiteral("0.5"));
    t->Wpisz(QStringLiteral("(x1-0.5)^2+(x2-0.5)^2"), {QStringLiteral("0"), QStringLiteral("0")});
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    OtworzMape();
    const RysunekWzorca& w = mapa()->Wzorzec();
    DoKroku(2);  // x1 + tau from (0, 0)
    QCOMPARE(w.Baza(), std::ptrdiff_t(0));
    QCOMPARE(Krzyz(), (QList<QPointF>{{-0.5, 0}, {0.5, 0}}));
    QVERIFY(!w.RuchWzorcowy());
    DoKroku(6);  // x2 + tau from (0.5, 0), accepted
    QCOMPARE(w.Baza(), std::ptrdiff_t(2));
    QCOMPARE(Krzyz(), (QList<QPointF>{{0.5, -0.5}, {0.5, 0.5}}));
    QCOMPARE(w.NapisKroku(), QStringLiteral("τ = 0.5"));
    QCOMPARE(w.ProbyBiezace()->dataCount(), 2);
    QCOMPARE(w.PrzyjeteBiezace()->dataCount(), 1);
  }

  // The figure's legend for each method, and the earlier trials faded only
  // where the current ones are drawn over them; n = 1 draws the segment
  // x1 ± tau at the value.
  void patternFigureLegendPerMethod_data() {
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<QStringList>("sa");
    QTest::addColumn<QStringList>("niema");
    QTest::addColumn<bool>("przygaszone");
    const QStringList wzorzec{QStringLiteral("krzyż prób ±τ"), QStringLiteral("bieżąca baza"),
                              QStringLiteral("ruch wzorcowy")};
    const QStringList osie{QStringLiteral("bieżąca oś ±τ"), QStringLiteral("bieżący punkt")};
    QTest::newRow("Hooke-Jeeves") << QStringLiteral("HookaJeevsa1") << wzorzec << osie << true;
    QTest::newRow("Gauss-Seidel") << QStringLiteral("GaussaSeidla1") << osie
                                  << QStringList{QStringLiteral("ruch wzorcowy"),
                                                 QStringLiteral("krzyż prób ±τ")}
                                  << true;
    QTest::newRow("Nelder-Mead") << QStringLiteral("Neldera-Meada") << QStringList{}
                                 << wzorzec + osie << false;
    QTest::newRow("COBYLA (NLopt)")
        << QStringLiteral("COBYLA (NLopt)") << QStringList{} << wzorzec + osie << false;
  }
  void patternFigureLegendPerMethod() {
    QFETCH(QString, pozycja);
    QFETCH(QStringList, sa);
    QFETCH(QStringList, niema);
    QFETCH(bool, przygaszone);
    Metoda(pozycja);
    Licz(QStringLiteral("(x1-1)^2+2*(x2+0.5)^2"), {QStringLiteral("0.3"), QStringLiteral("0.4")});
    OtworzMape();
    const QStringList legenda = Legenda();
    for (const QString& s : sa) QVERIFY2(legenda.contains(s), qPrintable(legenda.join('|')));
    for (const QString& s : niema) QVERIFY2(!legenda.contains(s), qPrintable(legenda.join('|')));
    const QCPCurve* odrzucone = nullptr;  // the first series of the trials
    for (int i = 0; i < mapa()->Wykres->plottableCount() && odrzucone == nullptr; ++i) {
      const QString nazwa = mapa()->Wykres->plottable(i)->name();
      if (nazwa == QStringLiteral("próby odrzucone") ||
          nazwa == QStringLiteral("punkty wybrane przez metodę"))
        odrzucone = static_cast<const QCPCurve*>(mapa()->Wykres->plottable(i));
    }
    QVERIFY(odrzucone != nullptr);
    QCOMPARE(odrzucone->scatterStyle().pen().color().alpha() < 255, przygaszone);
    QTest::mouseClick(mapa()->Bkoniec, Qt::LeftButton);
    QCOMPARE(mapa()->Wzorzec().Krzyz()->dataCount() > 0, !sa.isEmpty());
    // One variable: the segment about the sweep's point, at its value.
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    Licz(QStringLiteral("(x1-1)^2"), {QStringLiteral("0.3")});
    QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
    DoKroku(2);
    const QList<QPointF> krzyz = Krzyz();
    if (sa.isEmpty()) {
      QVERIFY(krzyz.isEmpty());
    } else {
      QCOMPARE(krzyz.size(), 2);
      QCOMPARE(krzyz[0].y(), krzyz[1].y());
      QCOMPARE(krzyz[0].y(), mapa()->Zapis()[0].f);
      QCOMPARE((krzyz[0].x() + krzyz[1].x()) / 2, 0.3);
    }
  }

  // Past the cap only the first evaluations are kept, and those still agree
  // with the course.
  void capOfTheRecord() {
    Licz(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"), {QStringLiteral("-1.2"), QStringLiteral("1")});
    const OpisSzukania& opis = okno()->opisSzukania;
    QVERIFY(opis.wazny && opis.obliczenia > 5000);
    ObliczanieWyrazenia parser;
    double tabela[2];
    const char* nazwy[] = {"x1", "x2"};
    const double* wsk[] = {&tabela[0], &tabela[1]};
    QCOMPARE(parser.Parsuj(2, nazwy, wsk, "100*(x2-x1^2)^2+(1-x1)^2"), 0);
    const ZapisKrokow z =
        ZapisKrokow::Powtorz(opis, parser, tabela, &okno()->przebiegSzukania, 1000);
    QVERIFY(z.Uciety());
    QCOMPARE(z.Rozmiar(), std::size_t(1000));
    QVERIFY(z.Obliczenia() < 1000 + 8);  // stopped at the next sweep
    QCOMPARE(QString::fromStdString(z.Niezgodnosc()), QString());
    QVERIFY(ZapisKrokow::Limit(2) == ZapisKrokow::kNajwiecejKrokow);
    QVERIFY(ZapisKrokow::Limit(99) * (sizeof(KrokSzukania) + 99 * sizeof(double)) <=
            ZapisKrokow::kNajwiecejBajtow);
  }

  // A click in the start mode puts the clicked point into the start-point
  // fields, within a pixel; the next compute starts there.
  void clickSetsTheStartPoint() {
    Licz(QStringLiteral("(x1-1)^2+(x2+1)^2"), {QStringLiteral("3"), QStringLiteral("3")});
    OtworzMape();
    QTest::mouseClick(mapa()->Bstart, Qt::LeftButton);
    QVERIFY(mapa()->Bstart->isChecked());
    QCustomPlot* w = mapa()->Wykres;
    const QPoint p(qRound(w->xAxis->coordToPixel(1.5)), qRound(w->yAxis->coordToPixel(-2.25)));
    const double px = std::abs(w->xAxis->pixelToCoord(1) - w->xAxis->pixelToCoord(0));
    const double py = std::abs(w->yAxis->pixelToCoord(1) - w->yAxis->pixelToCoord(0));
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    const double x1 = LiczbaZTekstu(okno()->Edynx[0]->text().toStdString());
    const double x2 = LiczbaZTekstu(okno()->Edynx[1]->text().toStdString());
    QVERIFY2(std::abs(x1 - 1.5) <= px, qPrintable(okno()->Edynx[0]->text()));
    QVERIFY2(std::abs(x2 + 2.25) <= py, qPrintable(okno()->Edynx[1]->text()));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    QCOMPARE(okno()->przebiegSzukania.X(0)[0], x1);
    QCOMPARE(okno()->przebiegSzukania.X(0)[1], x2);
    // The open map shows the new search.
    QCOMPARE(mapa()->Zapis().Opis().start[0], x1);
    // Without the mode a click only drags the map.
    QTest::mouseClick(mapa()->Bstart, Qt::LeftButton);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(p.x() + 40, p.y()));
    QCOMPARE(LiczbaZTekstu(okno()->Edynx[0]->text().toStdString()), x1);
  }

  // Three variables: the slice along x1 and x3 through the current point,
  // drawn anew as the step moves on.
  void sliceForThreeVariables() {
    Licz(QStringLiteral("(x1-1)^2+(x2-2)^2+(x3-3)^2+x1*x2*x3/10"),
         {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    t->Parametry(QStringLiteral("0.5"));
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    OtworzMape();
    QVERIFY(mapa()->Cos2->isVisible());
    mapa()->Cos2->setFocus();
    QTest::keyClick(mapa()->Cos2, Qt::Key_Down);  // x2 -> x3
    QCOMPARE(mapa()->OsPionowa(), 2);
    QCOMPARE(mapa()->Wykres->yAxis->label(), QStringLiteral("x3"));
    const std::vector<double> przed = mapa()->SiatkaMapy().v;
    QVERIFY(!przed.empty());
    // Step on until x2 of the current point has changed.
    const ZapisKrokow& z = mapa()->Zapis();
    std::size_t k = 1;
    while (k < z.Rozmiar() && z.X(k)[1] == z.X(0)[1]) ++k;
    QVERIFY(k < z.Rozmiar());
    for (std::size_t i = 0; i <= k; ++i) QTest::mouseClick(mapa()->Bkrok, Qt::LeftButton);
    const std::vector<double> po = mapa()->SiatkaMapy().v;
    QVERIFY(po != przed);
    // The grid is the function through the current point, x2 held there.
    const Siatka& s = mapa()->SiatkaMapy();
    const double x1 = s.X(10), x3 = s.Y(20), x2 = z.X(k)[1];
    const double f =
        (x1 - 1) * (x1 - 1) + (x2 - 2) * (x2 - 2) + (x3 - 3) * (x3 - 3) + x1 * x2 * x3 / 10;
    QVERIFY(std::abs(s.W(10, 20) - f) <= 1e-12 * std::abs(f) + 1e-12);
    QVERIFY(mapa()->Lwspolrzedne->text().contains(
        QStringLiteral("x2 = %1").arg(QString::fromStdString(TekstZLiczby(x2)))));
  }

  // The help's page on the window describes it, with its picture from the
  // resources.
  void helpSection() {
    QFile strona(QStringLiteral(":/pomoc/mapa.html"));
    QVERIFY(strona.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(strona.readAll());
    QVERIFY(html.contains(QStringLiteral("<a name=\"mapa\"></a>Mapa szukania")));
    QVERIFY(html.contains(QStringLiteral("<img src=\"mapa.png\"")));
    QVERIFY(!QImage(QStringLiteral(":/pomoc/mapa.png")).isNull());
  }

  // The wheel zooms about the point under the cursor: after 40 notches in
  // and as many out, with the map drawn anew after each (its colour scale,
  // and so the room the map has, changes), that point is still under the
  // cursor, within a pixel.
  void wheelZoomKeepsThePointUnderTheCursor() {
    Licz(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"), {QStringLiteral("-1.2"), QStringLiteral("1")});
    OtworzMape();
    QCustomPlot* w = mapa()->Wykres;
    const QPointF kursor(w->xAxis->coordToPixel(0), w->yAxis->coordToPixel(0));
    QTest::mouseMove(w, kursor.toPoint());
    const QPointF dokladny(kursor.toPoint());
    const double x0 = w->xAxis->pixelToCoord(dokladny.x()),
                 y0 = w->yAxis->pixelToCoord(dokladny.y());
    for (int kierunek : {1, -1}) {
      for (int krok = 1; krok <= 40; ++krok) {
        QWheelEvent kolko(dokladny, w->mapToGlobal(dokladny), QPoint(), QPoint(0, 120 * kierunek),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &kolko);
        QTest::qWait(70);  // past the map's redrawing after a zoom
        QApplication::processEvents();
        const QByteArray gdzie = QByteArray::number(kierunek * krok) + ": " +
                                 QByteArray::number(w->xAxis->coordToPixel(x0) - dokladny.x()) +
                                 ", " +
                                 QByteArray::number(w->yAxis->coordToPixel(y0) - dokladny.y());
        QVERIFY2(std::abs(w->xAxis->coordToPixel(x0) - dokladny.x()) <= 1, gdzie);
        QVERIFY2(std::abs(w->yAxis->coordToPixel(y0) - dokladny.y()) <= 1, gdzie);
      }
    }
    // A picture saved after the zoom, laid out at its own size, moves
    // neither the map's ranges nor the point under the cursor.
    const QCPRange x = w->xAxis->range(), y = w->yAxis->range();
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("po.png"));
    const FunkcjaWyboruPliku poprzednia = UstawFunkcjeWyboruPliku(
        [&nazwa](QWidget*, const QString&, const QString&, const QString&) { return nazwa; });
    mapa()->Eszerokosc->setValue(900);
    mapa()->Ewysokosc->setValue(300);
    QTest::mouseClick(mapa()->Bzapisz, Qt::LeftButton);
    UstawFunkcjeWyboruPliku(poprzednia);
    QVERIFY(QFileInfo::exists(nazwa));
    QTest::qWait(100);
    QCOMPARE(w->xAxis->range(), x);
    QCOMPARE(w->yAxis->range(), y);
  }

  // A trial where the function has no value says so in words, with the
  // evaluator's reason: sqrt(x1) from 0.2 with τ = 0.5 tries x1 = -0.3.
  void trialWithoutAValueSaysWhy() {
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("sqrt(x1)"), {QStringLiteral("0.2")});
    OtworzMape();
    const ZapisKrokow& z = mapa()->Zapis();
    std::size_t k = 0;
    while (k < z.Rozmiar() && !std::isnan(z[k].f)) ++k;
    QVERIFY(k < z.Rozmiar());
    QCOMPARE(z.X(k)[0], -0.3);
    mapa()->UstawPozycje(k + 1);
    const QString tekst = mapa()->Panel->text();
    ObliczanieWyrazenia parser;
    double x = -0.3;
    const char* nazwy[] = {"x1"};
    const double* wsk[] = {&x};
    QCOMPARE(parser.Parsuj(1, nazwy, wsk, "sqrt(x1)"), 0);
    parser.WartoscWyrazenia();
    QVERIFY(parser.komunikatBledu != nullptr);
    QVERIFY2(!tekst.contains(QStringLiteral("NAN")), qPrintable(tekst));
    QVERIFY2(tekst.contains(QStringLiteral("x1 = -0.3 (−τ), wartości funkcji nie da się tu "
                                           "obliczyć (%1): próba odrzucona")
                                .arg(QString::fromUtf8(parser.komunikatBledu))),
             qPrintable(tekst));
  }

  // The colour scale's f_min is the function's, whatever the ranges shown:
  // a test function's known minimum, else the least value the search found,
  // with 6 significant digits.
  void colourScaleNamesTheFunctionsMinimum() {
    const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
    int nr = 0;
    while (QString::fromUtf8(funkcje[std::size_t(nr)].nazwa) != QStringLiteral("Rosenbrock")) ++nr;
    okno()->findChild<QAction*>(QStringLiteral("FunkcjaTestowa%1").arg(nr + 1))->trigger();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    OtworzMape();
    QCustomPlot* w = mapa()->Wykres;
    auto etykieta = [w] {
      for (int i = 0; i < w->plotLayout()->elementCount(); ++i)
        if (auto* g = qobject_cast<QCPLayoutGrid*>(w->plotLayout()->elementAt(i)))
          for (int j = 0; j < g->elementCount(); ++j)
            if (auto* s = qobject_cast<QCPColorScale*>(g->elementAt(j))) return s->axis()->label();
      return QString();
    };
    // Zoomed in about (0.9, 0.8): no point of the grid lies on the minimum.
    const QPointF p(w->xAxis->coordToPixel(0.9), w->yAxis->coordToPixel(0.8));
    for (int krok = 0; krok < 6; ++krok) {
      QWheelEvent kolko(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(w, &kolko);
    }
    QTest::qWait(100);
    const std::vector<double>& v = mapa()->SiatkaMapy().v;
    QVERIFY(*std::min_element(v.begin(), v.end()) > 0);
    QCOMPARE(etykieta(), QStringLiteral("f − f_min\n(f_min = 0)"));

    // Another function: the least value of the search, rounded.
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.01"));
    Licz(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2+0.123456789"),
         {QStringLiteral("-1.2"), QStringLiteral("1")});
    const ZapisKrokow& z = mapa()->Zapis();
    double najmniejsza = HUGE_VAL;
    for (std::size_t i = 0; i < z.Rozmiar(); ++i) najmniejsza = std::min(najmniejsza, z[i].f);
    QVERIFY(najmniejsza > 0.123456789);
    QCOMPARE(etykieta(), QStringLiteral("f − f_min\n(f_min = %1)")
                             .arg(QString::fromStdString(TekstZLiczby(najmniejsza, 6))));
  }

  // The keys of a presenter's remote: PageDown and PageUp step, Home and End
  // go to the ends, "." (or "B") to the next evaluation that changed the
  // base or the step.
  void keysOfARemote() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    QTest::keyClick(mapa(), Qt::Key_PageDown);
    QTest::keyClick(mapa(), Qt::Key_PageDown);
    QCOMPARE(mapa()->Pozycja(), std::size_t(2));
    QTest::keyClick(mapa(), Qt::Key_PageUp);
    QCOMPARE(mapa()->Pozycja(), std::size_t(1));
    QTest::keyClick(mapa(), Qt::Key_End);
    QCOMPARE(mapa()->Pozycja(), std::size_t(18));
    QTest::keyClick(mapa(), Qt::Key_Home);
    QCOMPARE(mapa()->Pozycja(), std::size_t(0));
    // The start, two new bases, the step halved twice (the second time the end).
    QList<std::size_t> zmiany;
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(mapa(), i % 2 ? Qt::Key_B : Qt::Key_Period);
      zmiany << mapa()->Pozycja();
    }
    QCOMPARE(zmiany, (QList<std::size_t>{1, 4, 8, 13, 18, 18}));
  }

  // The presentation mode, from the menu and with F11: the window in full
  // screen with the map and the step's text alone, larger fonts and markers,
  // the numbers with 5 digits; Escape (or F11 again) goes back.
  void presentationMode() {
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("sqrt(x1)"), {QStringLiteral("0.2")});
    OtworzMape();
    mapa()->UstawPozycje(2);
    QVERIFY2(mapa()->Panel->text().contains(QStringLiteral("0.447213595499958")),
             qPrintable(mapa()->Panel->text()));
    const int czcionka = mapa()->Lopis->fontInfo().pixelSize();
    auto rozmiarStartu = [this] {
      for (int i = 0; i < mapa()->Wykres->plottableCount(); ++i)
        if (mapa()->Wykres->plottable(i)->name() == QStringLiteral("start"))
          return static_cast<QCPCurve*>(mapa()->Wykres->plottable(i))->scatterStyle().size();
      return 0.0;
    };
    const double start = rozmiarStartu();
    QVERIFY(start > 0);

    QAction* pokaz = mapa()->Trybpokazu1;
    QVERIFY(mapa()->findChild<QMenuBar*>()->actions().first()->menu()->actions().contains(pokaz));
    pokaz->trigger();
    QVERIFY(mapa()->TrybPokazu());
    QVERIFY(mapa()->isFullScreen());
    QVERIFY(!mapa()->Bkrok->isVisible());
    QVERIFY(mapa()->PanelPokazu->isVisible());
    // (The offscreen screen is 600 units high: 1.5 times.)
    QVERIFY(mapa()->Lopis->fontInfo().pixelSize() >= czcionka * 1.4);
    QVERIFY(rozmiarStartu() >= start * 1.45);
    QVERIFY2(mapa()->PanelPokazu->text().contains(
                 QStringLiteral("f = 0.83666 nie jest mniejsze od 0.44721 ")),
             qPrintable(mapa()->PanelPokazu->text()));
    QVERIFY(!mapa()->PanelPokazu->text().contains(QStringLiteral("0.447213")));
    // The keys go on working, the text follows.
    QTest::keyClick(mapa(), Qt::Key_PageDown);
    QCOMPARE(mapa()->Pozycja(), std::size_t(3));
    QCOMPARE(mapa()->PanelPokazu->text(), mapa()->Panel->text());
    QTest::keyClick(mapa(), Qt::Key_Escape);
    QVERIFY(!mapa()->TrybPokazu());
    QVERIFY(!pokaz->isChecked());
    QVERIFY(!mapa()->isFullScreen());
    QVERIFY(mapa()->Bkrok->isVisible());
    QCOMPARE(mapa()->Lopis->fontInfo().pixelSize(), czcionka);
    QCOMPARE(rozmiarStartu(), start);
    QTest::keyClick(mapa(), Qt::Key_F11);
    QVERIFY(mapa()->TrybPokazu());
    QTest::keyClick(mapa(), Qt::Key_F11);
    QVERIFY(!mapa()->TrybPokazu());
  }

  // The legend's entries fill as few rows as the map's width takes, and
  // evenly: at every width no row holds more than one entry more than
  // another (seven entries in rows of six once left "bieżące obliczenie"
  // alone in the second), and every entry lies inside the plot; for a
  // function typed in and for a test function, whose minima add an entry.
  void legendRowsEven_data() {
    QTest::addColumn<bool>("testowa");
    QTest::newRow("typed in") << false;
    QTest::newRow("Himmelblau") << true;
  }
  void legendRowsEven() {
    QFETCH(bool, testowa);
    if (testowa) {
      t->UstawIlosc(QStringLiteral("2"));
      for (QAction* a : okno()->Funkcjetestowe1->actions())
        if (a->text().startsWith(QStringLiteral("Himmelblau"))) a->trigger();
      QVERIFY(okno()->Ef->text().startsWith(QStringLiteral("(x1^2+x2-11)^2")));
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    } else {
      t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.001"));
      Licz(QStringLiteral("(x1-1)^2+(x2+1)^2"), {QStringLiteral("3"), QStringLiteral("3")});
    }
    OtworzMape();
    QCPLegend* legenda = mapa()->Wykres->legend;
    QVERIFY(legenda->itemCount() >= 7);
    QSet<int> ileWierszy;
    for (int szerokosc = 500; szerokosc <= 1900; szerokosc += 25) {
      mapa()->resize(szerokosc, mapa()->height());
      QCoreApplication::processEvents();
      mapa()->Wykres->replot(QCustomPlot::rpImmediateRefresh);
      mapa()->Wykres->replot(QCustomPlot::rpImmediateRefresh);
      QList<int> wiersze;
      for (int w = 0; w < legenda->rowCount(); ++w) {
        wiersze << 0;
        for (int k = 0; k < legenda->columnCount(); ++k) {
          if (!legenda->hasElement(w, k)) continue;
          ++wiersze.back();
          const QRect r = legenda->element(w, k)->outerRect();
          QVERIFY2(
              r.left() >= 0 && r.right() < mapa()->Wykres->width(),
              qPrintable(
                  QStringLiteral("%1 at %2: %3..%4").arg(w).arg(k).arg(r.left()).arg(r.right())));
        }
      }
      const auto [najmniej, najwiecej] = std::minmax_element(wiersze.begin(), wiersze.end());
      QVERIFY2(
          *najwiecej - *najmniej <= 1,
          qPrintable(
              QStringLiteral("width %1: rows of %2 entries").arg(mapa()->Wykres->width()).arg([&] {
                QStringList l;
                for (int n : wiersze) l << QString::number(n);
                return l.join(QLatin1Char(' '));
              }())));
      ileWierszy.insert(int(wiersze.size()));
    }
    // The widths tried wrap the legend and leave it one row.
    QVERIFY(ileWierszy.contains(1));
    QVERIFY(ileWierszy.contains(2));
  }

  // "Dopasuj do drogi": the ranges hold the start, every base point and the
  // result, with a margin, and not much more.
  void fitToThePath() {
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.001"));
    Licz(QStringLiteral("(x1-1)^2+(x2+1)^2"), {QStringLiteral("3"), QStringLiteral("3")});
    OtworzMape();
    QTest::mouseClick(mapa()->Bdroga, Qt::LeftButton);
    const QCPRange x = mapa()->Wykres->xAxis->range(), y = mapa()->Wykres->yAxis->range();
    for (const QCPRange& r : {x, y}) QVERIFY(r.size() < 6);
    QVERIFY(x.contains(3) && x.contains(1) && y.contains(3) && y.contains(-1));
    QVERIFY(!x.contains(0.5) && !y.contains(-1.5));
  }

  // A closed map goes, record and all, and opens again as new; left in the
  // presentation mode, it opens in the normal view.
  void closedMapGoes() {
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    OtworzMape();
    QTest::keyClick(mapa(), Qt::Key_F11);
    QVERIFY(mapa()->TrybPokazu());
    QPointer<OknoMapy> stara = mapa();
    QVERIFY(mapa()->close());
    QTRY_VERIFY(stara.isNull());
    QVERIFY(okno()->oknoMapy == nullptr);
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);  // a search with no map open
    OtworzMape();
    QCOMPARE(mapa()->Zapis().Rozmiar(), std::size_t(18));
    QVERIFY(!mapa()->TrybPokazu() && !mapa()->isFullScreen());
  }

  // x1^2+x2^2 from (1, 0) with the default parameters runs some 2 * 10^8
  // evaluations, and f last falls by more than an ulp of its scale within
  // the first few thousand: the map says from where it does not fall; a
  // search that falls to its end says nothing of the kind.
  void stalledSearchSaysSo() {
    auto napis = [this]() -> QCPItemText* {
      for (int i = 0; i < mapa()->Wykres->itemCount(); ++i)
        if (auto* t = qobject_cast<QCPItemText*>(mapa()->Wykres->item(i))) return t;
      return nullptr;
    };
    Licz(QStringLiteral("x1^2+x2^2"), {QStringLiteral("1"), QStringLiteral("0")});
    OtworzMape();
    const ZapisPrzebiegu& p = okno()->przebiegSzukania;
    const std::uint64_t poprawa = p.OstatniaPoprawa();
    QVERIFY2(poprawa > 100 && poprawa < 100000, QByteArray::number(qulonglong(poprawa)));
    QVERIFY(okno()->opisSzukania.obliczenia > 1000 * poprawa);
    // Past it, no row lies more than an ulp of 1 (the value at the start)
    // below the least value before; at it, one does.
    const double ulp = std::nextafter(1.0, 2.0) - 1.0;
    double najmniejsza = HUGE_VAL;
    for (std::size_t i = 0; i < p.Wiersze(); ++i) {
      if (p.Obliczenia(i) > poprawa) QVERIFY(!(najmniejsza - p.F(i) > ulp));
      if (p.Obliczenia(i) == poprawa) QVERIFY(najmniejsza - p.F(i) > ulp);
      najmniejsza = std::min(najmniejsza, p.F(i));
    }
    QVERIFY(napis() != nullptr && napis()->visible());
    QCOMPARE(napis()->text(), QStringLiteral("f nie maleje od obliczenia %1").arg(poprawa));
    // The cost line below the result says it too, in a line of its own.
    const QStringList koszt = okno()->Lkoszt->text().split(QLatin1Char('\n'));
    QCOMPARE(koszt.size(), 2);
    QVERIFY2(koszt[0].startsWith(QStringLiteral("obliczenia: ")), qPrintable(koszt[0]));
    QCOMPARE(koszt[1], napis()->text());
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    Licz(QStringLiteral("(x1-3)^2+x2^2"), {QStringLiteral("0"), QStringLiteral("0")});
    QVERIFY(!napis()->visible());
    QVERIFY2(!okno()->Lkoszt->text().contains(QStringLiteral("nie maleje")),
             qPrintable(okno()->Lkoszt->text()));
  }

  // A test function's known minima are marked, in the legend too: the four
  // of Himmelblau's; the chain Rosenbrock's (1, ..., 1) on every slice; none
  // for a function typed in.
  void knownMinimaMarked() {
    auto minima = [this]() -> QCPCurve* {
      for (int i = 0; i < mapa()->Wykres->plottableCount(); ++i)
        if (mapa()->Wykres->plottable(i)->name() == QStringLiteral("znane minimum"))
          return static_cast<QCPCurve*>(mapa()->Wykres->plottable(i));
      return nullptr;
    };
    auto wybierz = [this](const char* nazwa, std::size_t& nr) {
      const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
      nr = 0;
      while (std::strcmp(funkcje[nr].nazwa, nazwa) != 0) ++nr;
      okno()->findChild<QAction*>(QStringLiteral("FunkcjaTestowa%1").arg(nr + 1))->trigger();
      QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
      if (mapa() != nullptr) QTRY_VERIFY_WITH_TIMEOUT(!mapa()->Powtarza(), 60000);
    };
    std::size_t nr = 0;
    wybierz("Himmelblau", nr);
    OtworzMape();
    QVERIFY(minima() != nullptr);
    QCOMPARE(minima()->dataCount(), 4);
    QVERIFY(mapa()->Wykres->legend->hasItemWithPlottable(minima()));
    const FunkcjaTestowa& h = FunkcjeTestowe()[nr];
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(minima()->data()->at(i)->key, h.minima[std::size_t(i)].punkt[0]);
      QCOMPARE(minima()->data()->at(i)->value, h.minima[std::size_t(i)].punkt[1]);
    }
    wybierz("Rosenbrock łańcuchowa, n = 10", nr);
    QCOMPARE(minima()->dataCount(), 1);
    mapa()->Cos2->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(mapa()->Cos2, Qt::Key_Down);  // x2 -> x7
    QCOMPARE(mapa()->OsPionowa(), 6);
    QCOMPARE(minima()->dataCount(), 1);
    QCOMPARE(minima()->data()->at(0)->key, 1.0);
    QCOMPARE(minima()->data()->at(0)->value, 1.0);
    QTest::mouseClick(okno()->Bodnowa, Qt::LeftButton);
    Licz(QStringLiteral("(x1-3)^2+x2^2"), {QStringLiteral("0"), QStringLiteral("0")});
    QCOMPARE(minima()->dataCount(), 0);
    QVERIFY(!mapa()->Wykres->legend->hasItemWithPlottable(minima()));
  }

  // The strip below the map ("Widok → Pasek przebiegu"): f - f_min and τ
  // of every row of the course against its evaluations, the current step
  // marked, the whole of a run longer than the record.
  void stripOfTheCourse() {
    Licz(QStringLiteral("x1^2+x2^2"), {QStringLiteral("1"), QStringLiteral("0")});
    OtworzMape();
    if (!mapa()->Pasekprzebiegu1->isChecked()) mapa()->Pasekprzebiegu1->trigger();
    QVERIFY(mapa()->Pasek->isVisible());
    const ZapisPrzebiegu& p = okno()->przebiegSzukania;
    const PasekMapy* pasek = mapa()->Pasek;
    double fmin = HUGE_VAL;
    for (std::size_t i = 0; i < p.Wiersze(); ++i) fmin = std::min(fmin, p.F(i));
    int nad = 0;
    for (std::size_t i = 0; i < p.Wiersze(); ++i) nad += p.F(i) > fmin;
    QCOMPARE(pasek->KrzywaF()->dataCount(), nad);
    QCOMPARE(pasek->KrzywaF()->data()->at(0)->value, p.F(0) - fmin);
    QCOMPARE(pasek->KrzywaKroku()->dataCount(), int(p.Wiersze()));
    QCOMPARE(pasek->KrzywaKroku()->data()->at(0)->value, p.Tau(0));
    QCOMPARE(pasek->KrzywaKroku()->data()->at(int(p.Wiersze()) - 1)->key,
             double(p.Obliczenia(p.Wiersze() - 1)));
    QVERIFY(p.Obliczenia(p.Wiersze() - 1) > mapa()->Zapis().Rozmiar());  // past the record
    QVERIFY(pasek->xAxis->range().contains(double(p.Obliczenia(p.Wiersze() - 1))));
    QVERIFY(!pasek->Znacznik()->visible());
    for (int i = 0; i < 5; ++i) QTest::keyClick(mapa(), Qt::Key_PageDown);
    QVERIFY(pasek->Znacznik()->visible());
    QCOMPARE(pasek->Znacznik()->point1->key(), 5.0);
    QTest::keyClick(mapa(), Qt::Key_End);
    QCOMPARE(pasek->Znacznik()->point1->key(), double(mapa()->Zapis().Rozmiar()));
    mapa()->Pasekprzebiegu1->trigger();
    QVERIFY(!mapa()->Pasek->isVisible());
  }

  // The picture as PNG and PDF, at the chosen size.
  void exportPngAndPdf() {
    Licz(QStringLiteral("-exp(-(x1^2+x2^2))"), {QStringLiteral("1"), QStringLiteral("1")});
    OtworzMape();
    QTemporaryDir katalog;
    QString nazwa;
    const FunkcjaWyboruPliku poprzednia = UstawFunkcjeWyboruPliku(
        [&nazwa](QWidget*, const QString&, const QString&, const QString&) { return nazwa; });
    mapa()->Eszerokosc->setValue(800);
    mapa()->Ewysokosc->setValue(500);
    nazwa = katalog.filePath(QStringLiteral("mapa"));
    QTest::mouseClick(mapa()->Bzapisz, Qt::LeftButton);
    const QImage obraz(katalog.filePath(QStringLiteral("mapa.png")));
    QCOMPARE(obraz.size(), QSize(800, 500));
    nazwa = katalog.filePath(QStringLiteral("mapa.pdf"));
    QTest::mouseClick(mapa()->Bzapisz, Qt::LeftButton);
    UstawFunkcjeWyboruPliku(poprzednia);
    QVERIFY(QFileInfo(nazwa).size() > 1000);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
      QProcess pdfinfo;
      pdfinfo.start(QStringLiteral("pdfinfo"), {nazwa});
      QVERIFY(pdfinfo.waitForFinished(30000));
      const QString wynik = QString::fromUtf8(pdfinfo.readAllStandardOutput());
      // A figure on an A4 landscape page, whatever pixel size the window asks for.
      QVERIFY2(
          wynik.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts \\(A4\\)"))),
          qPrintable(wynik));
    }
    QVERIFY(t->komunikaty.teksty().isEmpty());
  }
};

QTEST_MAIN(TestOknoMapy)
#include "tst_oknomapy.moc"
