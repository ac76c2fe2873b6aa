// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user drives it: the mouse on every button and menu item,
// the shortcuts and Enter on the keyboard, a whole problem typed key by key,
// the form scrolled by the wheel, a text pasted into the function field, and
// what a real message box looks like.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
#include <functional>

#include "app/FunkcjeTestowe.h"
#include "app/OknoLimitu.h"
#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/OknoSerii.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "app/TekstyLiczbQt.h"
#include "app/Tlumaczenie.h"
#include "app/WyborPliku.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "plot/UruchomienieProgramu.h"
#include "wspolne/Okno.h"

namespace {

// One command as the user gives it: the state it is given in, the control
// or menu item it is given by, the giving, and what the user then sees.
struct Polecenie {
  const char* nazwa;
  std::function<void(OknoTestowe&)> przygotuj;
  std::function<QObject*(OknoTestowe&)> cel;  // the button or the menu item
  std::function<void(OknoTestowe&)> wykonaj;
  std::function<void(OknoTestowe&)> sprawdz;
};

void Kliknij(QWidget* przycisk) {
  QVERIFY2(przycisk->isVisible() && przycisk->isEnabled(), qPrintable(przycisk->objectName()));
  QTest::mouseClick(przycisk, Qt::LeftButton);
}

// A shortcut typed as key events on the active window.
void Skrot(TForm1* okno, Qt::Key klawisz) {
  okno->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(okno));
  QTest::keyClick(okno, klawisz, Qt::ControlModifier);
}

void Problem(OknoTestowe& t, const QString& n, const QString& funkcja, const QStringList& start) {
  t.UstawIlosc(n);
  t.Wpisz(funkcja, start);
}

const QString kWynik1 = QStringLiteral("wynik:\nx1 = 3\nf( x1 ) = 0");

void Rozwiaz1(OknoTestowe& t) {
  Problem(t, QStringLiteral("1"), QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
  t.Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
}

void Koniec(OknoTestowe& t) { QVERIFY(!t.okno->isVisible()); }

void WybranoHookaJeevesa(OknoTestowe& t) {
  QCOMPARE(t.okno->windowTitle(),
           QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. Hooka-Jeevesa"));
  QCOMPARE(t.okno->Lnazwametody->text(), QStringLiteral("met. Hooka-Jeevesa"));
  QVERIFY(t.okno->Ef->isHidden());
}

// Fills the four range fields and shows the chart settings.
void Zakresy(const QStringList& teksty) {
  QLineEdit* pola[] = {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
  for (int i = 0; i < 4; ++i) pola[i]->setText(teksty[i]);
  Form2->show();
}

QStringList Zakresy() {
  return {Form2->Edit1->text(), Form2->Edit2->text(), Form2->Edit3->text(), Form2->Edit4->text()};
}

// The exercise files' folder of the test, and a small exercise in it.
QString PlikZadania(const QString& nazwa) {
  static QTemporaryDir katalog;
  return katalog.filePath(nazwa);
}
QString ZapiszPrzyklad(const QString& nazwa) {
  const QString sciezka = PlikZadania(nazwa);
  QFile f(sciezka);
  if (f.open(QIODevice::WriteOnly))
    f.write(R"({"format": "minimalizacja", "wersja": 1, "problem": {"n": 1, "funkcja": "(x1-3)^2",
      "start": [0], "metoda": "Hooke-Jeeves", "parametry": {"tau": 1, "beta": 0.5,
      "epsilon": 0.3}, "wykres": {"xmin": -5, "xmax": 5, "ymin": -5, "ymax": 5},
      "limit": null, "droga": false}})");
  return sciezka;
}
// The file dialogs answered with `sciezka` from now on (empty: the real ones).
void Odpowiadaj(const QString& sciezka) {
  FunkcjaWyboruPliku f;
  if (!sciezka.isEmpty())
    f = [sciezka](QWidget*, const QString&, const QString&, const QString&) { return sciezka; };
  UstawFunkcjeWyboruPliku(f);
  UstawFunkcjeWyboruPlikuDoOtwarcia(f);
}
void Otwarto(OknoTestowe& t) {
  Odpowiadaj(QString());
  QCOMPARE(t.komunikaty.teksty(), QStringList());
  QCOMPARE(t.okno->Ef->text(), QStringLiteral("(x1-3)^2"));
  QVERIFY(t.okno->Lwynik->isHidden());
  QVERIFY(t.okno->windowTitle().startsWith(QStringLiteral("zadanie.minim - ")));
}

const QList<Polecenie>& Polecenia() {
  static const QList<Polecenie> tabela = {
      // --- the buttons of the main window ---
      {"Bokilzm", [](OknoTestowe& t) { t.okno->Eilzm->setText(QStringLiteral("3")); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Bokilzm; },
       [](OknoTestowe& t) { Kliknij(t.okno->Bokilzm); },
       [](OknoTestowe& t) {
         QCOMPARE(t.okno->Lfop->text(), QStringLiteral("f( x1, x2, x3 ) = "));
         QVERIFY(t.okno->Ef->isVisible() && t.okno->Edynx[2]->isVisible());
         QVERIFY(!t.okno->Eilzm->isEnabled());
       }},
      {"Bprzyklad", [](OknoTestowe& t) { t.UstawIlosc(QStringLiteral("1")); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Bprzyklad; },
       [](OknoTestowe& t) { Kliknij(t.okno->Bprzyklad); },
       [](OknoTestowe& t) { QCOMPARE(t.okno->Ef->text(), QStringLiteral("sin(x1)")); }},
      {"Blicz", Rozwiaz1, [](OknoTestowe& t) -> QObject* { return t.okno->Blicz; },
       [](OknoTestowe& t) { Kliknij(t.okno->Blicz); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->Lwynik->isVisible());
         QCOMPARE(t.okno->Lwynik->text(), kWynik1);
         QCOMPARE(t.okno->Lwartf->text(), QStringLiteral("0"));
         QVERIFY(t.okno->Bodnowa->isVisible());
       }},
      {"Bodnowa",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         t.okno->BliczClick();
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Bodnowa; },
       [](OknoTestowe& t) { Kliknij(t.okno->Bodnowa); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->Ef->isHidden() && t.okno->Lwynik->isHidden());
         QVERIFY(t.okno->Eilzm->isEnabled());
         QCOMPARE(t.okno->focusWidget(), t.okno->Eilzm);
       }},
      // A function that does not compile: the plot command reports it before
      // it writes anything or starts gnuplot.
      {"Brysujwykres",
       [](OknoTestowe& t) { Problem(t, QStringLiteral("1"), QStringLiteral("x1+"), {}); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Brysujwykres; },
       [](OknoTestowe& t) { Kliknij(t.okno->Brysujwykres); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->SBopbl->text().startsWith(
             QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ")));
         QCOMPARE(t.komunikaty.teksty(), QStringList{t.okno->SBopbl->text()});
       }},
      // --- the buttons of the chart settings ---
      {"Button1",
       [](OknoTestowe&) {
         Zakresy({"-2.5", "5", "-5", "5"});
       },
       [](OknoTestowe&) -> QObject* { return Form2->Button1; },
       [](OknoTestowe&) { Kliknij(Form2->Button1); },
       [](OknoTestowe&) {
         QCOMPARE(Zakresy(), (QStringList{"-2.5", "2.5", "-5", "5"}));
       }},
      {"Button2",
       [](OknoTestowe&) {
         Zakresy({"-5", "3", "-5", "5"});
       },
       [](OknoTestowe&) -> QObject* { return Form2->Button2; },
       [](OknoTestowe&) { Kliknij(Form2->Button2); },
       [](OknoTestowe&) {
         QCOMPARE(Zakresy(), (QStringList{"-5", "3", "-3", "5"}));
       }},
      {"Button3",
       [](OknoTestowe&) {
         Zakresy({"-5", "5", "0.125", "5"});
       },
       [](OknoTestowe&) -> QObject* { return Form2->Button3; },
       [](OknoTestowe&) { Kliknij(Form2->Button3); },
       [](OknoTestowe&) {
         QCOMPARE(Zakresy(), (QStringList{"-5", "5", "0.125", "-0.125"}));
       }},
      // --- the menu items, each through its menu ---
      {"Nowy1",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         t.okno->BliczClick();
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Nowy1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Nowy1); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->Ef->isHidden() && t.okno->Eilzm->isEnabled());
         QVERIFY(t.okno->plikZadania.isEmpty());
       }},
      {"Otworz1", [](OknoTestowe&) { Odpowiadaj(ZapiszPrzyklad(QStringLiteral("zadanie.minim"))); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Otworz1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Otworz1); }, Otwarto},
      {"Zapisz1",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         Odpowiadaj(PlikZadania(QStringLiteral("zapisane.minim")));
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Zapisz1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Zapisz1); },
       [](OknoTestowe& t) {
         Odpowiadaj(QString());
         QVERIFY(QFile::exists(PlikZadania(QStringLiteral("zapisane.minim"))));
         QVERIFY(t.okno->windowTitle().startsWith(QStringLiteral("zapisane.minim - ")));
       }},
      {"Zapiszjako1",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         Odpowiadaj(PlikZadania(QStringLiteral("jako")));
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Zapiszjako1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Zapiszjako1); },
       [](OknoTestowe& t) {
         Odpowiadaj(QString());
         QVERIFY(QFile::exists(PlikZadania(QStringLiteral("jako.minim"))));
         QCOMPARE(t.okno->plikZadania, PlikZadania(QStringLiteral("jako.minim")));
       }},
      // The submenu of the recent files, and its first item.
      {"Ostatnieotwierane1",
       [](OknoTestowe& t) {
         // Through the test's dialogs, so that the list stays out of the settings.
         Odpowiadaj(ZapiszPrzyklad(QStringLiteral("zadanie.minim")));
         t.okno->Otworz1->trigger();
         t.okno->Nowy1->trigger();
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Ostatnieotwierane1->menuAction(); },
       [](OknoTestowe& t) {
         QMenuBar* pasek = t.okno->menuBar();
         QTest::mouseClick(pasek, Qt::LeftButton, {},
                           pasek->actionGeometry(t.okno->Plik1->menuAction()).center());
         QTRY_VERIFY(t.okno->Plik1->isVisible());
         const QPoint punkt =
             t.okno->Plik1->actionGeometry(t.okno->Ostatnieotwierane1->menuAction()).center();
         QTest::mouseMove(t.okno->Plik1, punkt);
         QTest::mouseClick(t.okno->Plik1, Qt::LeftButton, {}, punkt);
         QMenu* ostatnie = t.okno->Ostatnieotwierane1;
         QTRY_VERIFY(ostatnie->isVisible());
         const QPoint pierwszy = ostatnie->actionGeometry(ostatnie->actions().at(0)).center();
         QTest::mouseMove(ostatnie, pierwszy);
         QTest::mouseClick(ostatnie, Qt::LeftButton, {}, pierwszy);
         QTRY_VERIFY(!t.okno->Plik1->isVisible());
       },
       Otwarto},
      {"Koniec1", [](OknoTestowe& t) { t.UstawIlosc(QStringLiteral("2")); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Koniec1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Koniec1); }, Koniec},
      {"HookaJeevsa1",
       [](OknoTestowe& t) {
         t.okno->GaussaSeidla1Click();
         t.UstawIlosc(QStringLiteral("2"));
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->HookaJeevsa1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->HookaJeevsa1); }, WybranoHookaJeevesa},
      {"GaussaSeidla1", [](OknoTestowe& t) { t.UstawIlosc(QStringLiteral("2")); },
       [](OknoTestowe& t) -> QObject* { return t.okno->GaussaSeidla1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->GaussaSeidla1); },
       [](OknoTestowe& t) {
         QCOMPARE(t.okno->windowTitle(),
                  QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. Gaussa-Seidela"));
         QCOMPARE(t.okno->Lnazwametody->text(), QStringLiteral("met. Gaussa-Seidela"));
         QVERIFY(t.okno->Ef->isHidden());
       }},
      {"Opcjewykresu1", [](OknoTestowe&) { Form2->hide(); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Opcjewykresu1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Opcjewykresu1); },
       [](OknoTestowe&) { QVERIFY(Form2->isVisible()); }},
      {"Oprogramie1", [](OknoTestowe&) {},
       [](OknoTestowe& t) -> QObject* { return t.okno->Oprogramie1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Oprogramie1); },
       [](OknoTestowe& t) {
         QCOMPARE(t.komunikaty.komunikaty.size(), 1);
         QCOMPARE(t.komunikaty.komunikaty[0].tytul, QStringLiteral("O programie"));
         // The version of the build, below the box's text.
         QCOMPARE(t.komunikaty.komunikaty[0].informacja, QStringLiteral("Wersja " MINIM_WERSJA));
       }},
      {"Licencja1", [](OknoTestowe&) {},
       [](OknoTestowe& t) -> QObject* { return t.okno->Licencja1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Licencja1); },
       [](OknoTestowe& t) {
         QCOMPARE(t.komunikaty.komunikaty.size(), 1);
         const Komunikat& k = t.komunikaty.komunikaty[0];
         QCOMPARE(k.tytul, QStringLiteral("Licencja"));
         QVERIFY(k.tekst.contains(QStringLiteral("GNU GPL w wersji 3 lub późniejszej")));
       }},
      {"Pomocdoparserawyraearytmetycznych1", [](OknoTestowe&) {},
       [](OknoTestowe& t) -> QObject* { return t.okno->Pomocdoparserawyraearytmetycznych1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Pomocdoparserawyraearytmetycznych1); },
       [](OknoTestowe&) {
         QWidget* pomoc = nullptr;
         for (QWidget* w : QApplication::topLevelWidgets())
           if (w->objectName() == QLatin1String("OknoPomocy")) pomoc = w;
         QVERIFY(pomoc != nullptr && pomoc->isVisible());
         pomoc->close();
       }},
      // After a search, the course window opens with its rows.
      {"Przebiegszukania1",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         Kliknij(t.okno->Blicz);
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Przebiegszukania1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Przebiegszukania1); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->oknoPrzebiegu != nullptr && t.okno->oknoPrzebiegu->isVisible());
         QCOMPARE(t.okno->oknoPrzebiegu->windowTitle(), QStringLiteral("Przebieg szukania"));
         QCOMPARE(t.okno->oknoPrzebiegu->model->rowCount(),
                  static_cast<int>(t.okno->przebiegSzukania.Wiersze()));
         QVERIFY(t.okno->oknoPrzebiegu->model->rowCount() >= 2);
         t.okno->oknoPrzebiegu->close();
       }},
      // After a search, the map opens with every evaluation of it.
      {"Mapaszukania1",
       [](OknoTestowe& t) {
         Rozwiaz1(t);
         Kliknij(t.okno->Blicz);
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Mapaszukania1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Mapaszukania1); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->oknoMapy != nullptr && t.okno->oknoMapy->isVisible());
         QCOMPARE(t.okno->oknoMapy->windowTitle(), QStringLiteral("Mapa szukania"));
         QCOMPARE(t.okno->oknoMapy->Zapis().Rozmiar(), std::size_t(18));
         t.okno->oknoMapy->close();
       }},
      // The path option is off at start and turns on from its menu.
      {"Rysujdrogszukania1",
       [](OknoTestowe& t) { QVERIFY(!t.okno->Rysujdrogszukania1->isChecked()); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Rysujdrogszukania1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Rysujdrogszukania1); },
       [](OknoTestowe& t) { QVERIFY(t.okno->Rysujdrogszukania1->isChecked()); }},
      // The comparison window opens on the problem set up.
      {"Porownaniemetod1", Rozwiaz1,
       [](OknoTestowe& t) -> QObject* { return t.okno->Porownaniemetod1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Porownaniemetod1); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->oknoPorownania != nullptr && t.okno->oknoPorownania->isVisible());
         QCOMPARE(t.okno->oknoPorownania->windowTitle(), QStringLiteral("Porównanie metod"));
         QVERIFY(t.okno->oknoPorownania->Lproblem->text().contains(QStringLiteral("(x1-3)^2")));
         t.okno->oknoPorownania->close();
       }},
      // The series window opens on the problem set up.
      {"Seriauruchomien1", Rozwiaz1,
       [](OknoTestowe& t) -> QObject* { return t.okno->Seriauruchomien1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Seriauruchomien1); },
       [](OknoTestowe& t) {
         QVERIFY(t.okno->oknoSerii != nullptr && t.okno->oknoSerii->isVisible());
         QCOMPARE(t.okno->oknoSerii->windowTitle(), QStringLiteral("Seria uruchomień"));
         QVERIFY(t.okno->oknoSerii->Lproblem->text().contains(QStringLiteral("(x1-3)^2")));
         t.okno->oknoSerii->close();
       }},
      // The language, chosen in its submenu: kept in the settings (here the
      // test's own, put back after), with a word that it takes effect at
      // the next start; choosing the language in use again says nothing.
      {"Jezyk1",
       [](OknoTestowe&) {
         QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                            PlikZadania(QStringLiteral("ustawienia")));
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->Jezyk1->menuAction(); },
       [](OknoTestowe& t) {
         for (const char* jezyk : {"JezykAngielski1", "JezykPolski1"}) {
           QMenuBar* pasek = t.okno->menuBar();
           QTest::mouseClick(pasek, Qt::LeftButton, {},
                             pasek->actionGeometry(t.okno->Opcje1->menuAction()).center());
           QTRY_VERIFY(t.okno->Opcje1->isVisible());
           const QPoint punkt =
               t.okno->Opcje1->actionGeometry(t.okno->Jezyk1->menuAction()).center();
           QTest::mouseMove(t.okno->Opcje1, punkt);
           QTest::mouseClick(t.okno->Opcje1, Qt::LeftButton, {}, punkt);
           QTRY_VERIFY(t.okno->Jezyk1->isVisible());
           QAction* a = t.okno->Jezyk1->findChild<QAction*>(QLatin1String(jezyk));
           QVERIFY(a != nullptr);
           const QPoint p = t.okno->Jezyk1->actionGeometry(a).center();
           QTest::mouseMove(t.okno->Jezyk1, p);
           QTest::mouseClick(t.okno->Jezyk1, Qt::LeftButton, {}, p);
           QTRY_VERIFY(!t.okno->Opcje1->isVisible());
           QVERIFY(a->isChecked());
           if (QLatin1String(jezyk) == QLatin1String("JezykAngielski1"))
             QCOMPARE(ZapamietanyJezyk(), QStringLiteral("en"));
         }
       },
       [](OknoTestowe& t) {
         QCOMPARE(ZapamietanyJezyk(), QStringLiteral("pl"));
         QCOMPARE(t.komunikaty.teksty(),
                  QStringList{
                      QStringLiteral("Język zostanie zmieniony po ponownym uruchomieniu programu.\n"
                                     "The language changes when the program is started again.")});
         QSettings::setPath(
             QSettings::IniFormat, QSettings::UserScope,
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
       }},
      // The limit of evaluations, set in its window.
      {"Limitobliczen1", [](OknoTestowe&) {},
       [](OknoTestowe& t) -> QObject* { return t.okno->Limitobliczen1; },
       [](OknoTestowe& t) {
         WybierzZMenu(t.okno, t.okno->Limitobliczen1);
         auto* limit = t.okno->findChild<OknoLimitu*>();
         QVERIFY(limit != nullptr && limit->isVisible());
         QTest::mouseClick(limit->CBlimit, Qt::LeftButton, {},
                           QPoint(4, limit->CBlimit->height() / 2));
         QTest::keyClick(limit->Elimit, Qt::Key_End);
         QTest::keyClick(limit->Elimit, Qt::Key_0);
         QTest::mouseClick(limit->Bok, Qt::LeftButton);
       },
       [](OknoTestowe& t) {
         QCOMPARE(t.okno->limitObliczen, quint64(100000000));
         QVERIFY(t.okno->oknoLimitu->isHidden());
       }},
      // No manual where it is looked for: the command says so.
      {"PomocGnuplota1",
       [](OknoTestowe&) { UstawPodrecznikiGnuplota({QStringLiteral("/nonexistent/gnuplot.pdf")}); },
       [](OknoTestowe& t) -> QObject* { return t.okno->PomocGnuplota1; },
       [](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->PomocGnuplota1); },
       [](OknoTestowe& t) {
         UstawPodrecznikiGnuplota({});
         QCOMPARE(t.komunikaty.komunikaty.size(), 1);
         QVERIFY(t.komunikaty.teksty()[0].contains(QStringLiteral("gnuplot")));
       }},
      // --- the shortcuts, typed on the window ---
      {"Ctrl+X", [](OknoTestowe& t) { t.UstawIlosc(QStringLiteral("2")); },
       [](OknoTestowe& t) -> QObject* { return t.okno->Koniec1; },
       [](OknoTestowe& t) { Skrot(t.okno, Qt::Key_X); }, Koniec},
      {"Ctrl+H",
       [](OknoTestowe& t) {
         t.okno->GaussaSeidla1Click();
         t.UstawIlosc(QStringLiteral("2"));
       },
       [](OknoTestowe& t) -> QObject* { return t.okno->HookaJeevsa1; },
       [](OknoTestowe& t) { Skrot(t.okno, Qt::Key_H); }, WybranoHookaJeevesa},
  };
  return tabela;
}

// Each test function, chosen from its menu in the result state: the problem
// is set up as typed, with the plot ranges and the teaching step of the
// function.
QList<Polecenie> PoleceniaFunkcjiTestowych() {
  QList<Polecenie> wynik;
  for (std::size_t i = 0; i < FunkcjeTestowe().size(); ++i) {
    const FunkcjaTestowa& f = FunkcjeTestowe()[i];
    wynik.append(
        {f.nazwa,
         [](OknoTestowe& t) {
           Rozwiaz1(t);
           t.okno->BliczClick();
         },
         [i](OknoTestowe& t) -> QObject* { return t.okno->Funkcjetestowe1->actions()[int(i)]; },
         [i](OknoTestowe& t) { WybierzZMenu(t.okno, t.okno->Funkcjetestowe1->actions()[int(i)]); },
         [&f](OknoTestowe& t) {
           QCOMPARE(t.okno->ilzm, f.n);
           QCOMPARE(t.okno->Eilzm->text(), QString::number(f.n));
           QVERIFY(!t.okno->Eilzm->isEnabled());
           QCOMPARE(t.okno->Ef->text(), QString::fromUtf8(f.wzor));
           for (int j = 0; j < f.n; ++j)
             QCOMPARE(LiczbaZTekstu(t.okno->Edynx[j]->text().toStdString()), f.start[j]);
           QVERIFY(t.okno->Lwynik->isHidden() && t.okno->Bodnowa->isHidden());
           QCOMPARE(t.okno->FunkcjaTestowaProblemu(), int(&f - FunkcjeTestowe().data()));
           QCOMPARE(Zakresy(), (QStringList{QTekstZLiczby(f.xmin), QTekstZLiczby(f.xmax),
                                            QTekstZLiczby(f.ymin), QTekstZLiczby(f.ymax)}));
           // The method's step and end are the function's, for its map; the
           // rest of the parameters are the user's own.
           QCOMPARE(t.okno->Etau->text(), QTekstZLiczby(f.nauka.tau));
           QCOMPARE(t.okno->Eepsilon->text(), QTekstZLiczby(f.nauka.epsilon));
           QCOMPARE(t.okno->Ebeta->text(), QStringLiteral("0.5"));
         }});
  }
  return wynik;
}

// The same sum of squares in every coordinate, minimum at (1, ..., 1).
// Each method of the table beyond the two, chosen from its menu in the
// problem state: the problem starts over, with the method's name.
QList<Polecenie> PoleceniaMetod() {
  QList<Polecenie> wynik;
  for (std::size_t i = 2; i < TabelaMetod().size(); ++i) {
    const OpisMetody& m = TabelaMetod()[i];
    auto akcja = [obiekt = QString::fromUtf8(m.obiekt)](OknoTestowe& t) -> QObject* {
      return t.okno->findChild<QAction*>(obiekt);
    };
    wynik.append(
        {m.obiekt, [](OknoTestowe& t) { t.UstawIlosc(QStringLiteral("2")); }, akcja,
         [akcja](OknoTestowe& t) { WybierzZMenu(t.okno, qobject_cast<QAction*>(akcja(t))); },
         [tytul = QString::fromUtf8(m.tytul)](OknoTestowe& t) {
           QCOMPARE(t.okno->windowTitle(),
                    QStringLiteral("Minimalizacja funkcji wielu zmiennych - ") + tytul);
           QCOMPARE(t.okno->Lnazwametody->text(), tytul);
           QVERIFY(t.okno->Ef->isHidden());
           QVERIFY(t.okno->Eilzm->isEnabled());
         }});
  }
  return wynik;
}

// The help's pages other than the expression language, an item of "Pomoc"
// each: the help window shows the page, at its top, named as the item.
QList<Polecenie> PoleceniaPomocy() {
  static const struct {
    const char* obiekt;
    const char* tytul;
    const char* plik;
    const char* naglowek;
  } strony[] = {
      {"Pomocdometodszukania1", "Pomoc do metod szukania", "metody.html",
       "Metody szukania minimum"},
      {"Pomocdomapyszukania1", "Pomoc do mapy szukania", "mapa.html", "Mapa szukania"},
      {"Pomocdoporownaniametod1", "Pomoc do porównania metod", "porownanie.html",
       "Porównanie metod"},
      {"Pomocdoprzebieguszukania1", "Pomoc do przebiegu szukania", "przebieg.html",
       "Przebieg szukania i droga na wykresie"},
      {"Pomocdoseriiuruchomien1", "Pomoc do serii uruchomień", "seria.html", "Seria uruchomień"},
  };
  QList<Polecenie> wynik;
  for (const auto& s : strony) {
    auto akcja = [&s](OknoTestowe& t) -> QObject* {
      return t.okno->findChild<QAction*>(QLatin1String(s.obiekt));
    };
    wynik.append(
        {s.obiekt, [](OknoTestowe&) {}, akcja,
         [akcja](OknoTestowe& t) { WybierzZMenu(t.okno, qobject_cast<QAction*>(akcja(t))); },
         [&s, akcja](OknoTestowe& t) {
           QCOMPARE(qobject_cast<QAction*>(akcja(t))->text(), QString::fromUtf8(s.tytul));
           OknoPomocy* pomoc = nullptr;
           for (QWidget* w : QApplication::topLevelWidgets())
             if (auto* o = qobject_cast<OknoPomocy*>(w)) pomoc = o;
           QVERIFY(pomoc != nullptr && pomoc->isVisible());
           QCOMPARE(pomoc->windowTitle(), QString::fromUtf8(s.tytul));
           QCOMPARE(pomoc->przegladarka->source().fileName(), QLatin1String(s.plik));
           QCOMPARE(pomoc->przegladarka->documentTitle(), QString::fromUtf8(s.naglowek));
           QCOMPARE(pomoc->przegladarka->verticalScrollBar()->value(), 0);
           pomoc->close();
         }});
  }
  return wynik;
}

const QList<Polecenie>& Wszystkie() {
  static const QList<Polecenie> tabela =
      Polecenia() + PoleceniaMetod() + PoleceniaFunkcjiTestowych() + PoleceniaPomocy();
  return tabela;
}

QString SumaKwadratow(int n) {
  QStringList skladniki;
  for (int i = 1; i <= n; ++i) skladniki << QStringLiteral("(x%1-1)^2").arg(i);
  return skladniki.join('+');
}

// Turns the wheel by one notch towards the user (down the form), or away
// from the user, with the pointer near the top left corner of `w`. The event
// goes to the widget under the pointer and, while it is ignored, on up to
// the parents, as Qt delivers one from the mouse (an event sent by a program
// is not passed on by Qt, so the walk is made here).
void Kolko(QWidget* w, bool wDol = true) {
  const QPoint globalnie = w->mapToGlobal(QPoint(5, 5));
  QWidget* okno = w->window();
  QWidget* cel = okno->childAt(okno->mapFromGlobal(globalnie));
  QVERIFY(cel == w || w->isAncestorOf(cel));
  for (; cel != nullptr; cel = cel->isWindow() ? nullptr : cel->parentWidget()) {
    QWheelEvent kolko(cel->mapFromGlobal(QPointF(globalnie)), QPointF(globalnie), QPoint(),
                      QPoint(0, wDol ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(cel, &kolko);
    if (kolko.isAccepted()) return;
  }
  QFAIL("nothing took the wheel");
}

}  // namespace

class TestUzytkownik : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    t.reset();
    if (Form2) Form2->hide();
    SprawdzBezOkien();
  }

  void commands_data() {
    QTest::addColumn<int>("wiersz");
    for (int i = 0; i < Wszystkie().size(); ++i) QTest::newRow(Wszystkie()[i].nazwa) << i;
  }
  void commands() {
    QFETCH(int, wiersz);
    const Polecenie& p = Wszystkie()[wiersz];
    p.przygotuj(*t);
    t->komunikaty.wyczysc();
    p.wykonaj(*t);
    if (QTest::currentTestFailed()) return;
    p.sprawdz(*t);
  }

  // Every button of both windows and every item of the menu has its row
  // in the table above.
  void everyCommandHasARow() {
    QSet<QObject*> wTabeli;
    for (const Polecenie& p : Wszystkie()) wTabeli << p.cel(*t);
    QList<QObject*> wszystkie;
    for (QPushButton* b : okno()->findChildren<QPushButton*>()) wszystkie << b;
    for (QPushButton* b : Form2->findChildren<QPushButton*>()) wszystkie << b;
    for (QAction* menu : okno()->menuBar()->actions())
      for (QAction* a : menu->menu()->actions())
        if (!a->isSeparator()) wszystkie << a;
    for (QObject* o : wszystkie) {
      const QString nazwa =
          o->objectName().isEmpty() ? o->property("text").toString() : o->objectName();
      QVERIFY2(wTabeli.contains(o), qPrintable(nazwa));
    }
  }

  // A whole problem typed as the user types it, with a comma in the start
  // point, ends as the same problem set through the fields does.
  void typedProblem() {
    QCOMPARE(okno()->focusWidget(), okno()->Eilzm);
    QTest::keyClick(okno()->Eilzm, Qt::Key_End);
    QTest::keyClick(okno()->Eilzm, Qt::Key_Backspace);
    QTest::keyClicks(okno()->Eilzm, QStringLiteral("2"));
    QTest::keyClick(okno()->Eilzm, Qt::Key_Return);
    QCOMPARE(okno()->ilzm, 2);
    QCOMPARE(okno()->focusWidget(), okno()->Ef);
    QTest::keyClicks(okno()->Ef, QStringLiteral("(x1-0.75)^2+(x2+1.25)^2+3"));
    const QStringList start = {QStringLiteral("0,5"), QStringLiteral("-2,125")};
    for (int i = 0; i < 2; ++i) {
      QLineEdit* pole = okno()->Edynx[i];
      QTest::mouseClick(pole, Qt::LeftButton);
      QCOMPARE(okno()->focusWidget(), pole);
      QTest::keyClick(pole, Qt::Key_End);
      QTest::keyClick(pole, Qt::Key_Backspace);
      QTest::keyClicks(pole, start[i]);
    }
    QCOMPARE(okno()->Edynx[0]->text(), QStringLiteral("0.5"));
    QCOMPARE(okno()->Edynx[1]->text(), QStringLiteral("-2.125"));
    QTest::keyClick(okno()->Edynx[1], Qt::Key_Return);
    QVERIFY(okno()->Lwynik->isVisible());
    const QString wpisany = okno()->Lwynik->text();
    const QString wartosc = okno()->Lwartf->text();
    QVERIFY(t->komunikaty.komunikaty.isEmpty());

    okno()->BodnowaClick();
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("(x1-0.75)^2+(x2+1.25)^2+3"), {"0.5", "-2.125"});
    okno()->BliczClick();
    QCOMPARE(wpisany, okno()->Lwynik->text());
    QCOMPARE(wartosc, okno()->Lwartf->text());
    QVERIFY(wpisany.endsWith(QStringLiteral("f( x1, x2 ) = 3")));
  }

  // With 99 variables the form reaches the last field sideways and, after a
  // compute, the bottom of the result downwards; the wheel moves it, over
  // a field as well as over a label.
  void ninetyNineScrollAndWheel() {
    QScrollArea* obszar = okno()->przewijanie;
    QScrollBar* pion = obszar->verticalScrollBar();
    QScrollBar* poziom = obszar->horizontalScrollBar();
    t->UstawIlosc(QStringLiteral("99"));
    QTRY_VERIFY(poziom->maximum() > 0);
    QCOMPARE(pion->maximum(), 0);
    // Wider than the window only: the wheel moves the form sideways.
    QCOMPARE(poziom->value(), 0);
    Kolko(okno()->Edynx[0]);
    QVERIFY(poziom->value() > 0);
    poziom->setValue(0);

    okno()->Ef->setText(SumaKwadratow(99));
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.1"));
    Kliknij(okno()->Blicz);
    QVERIFY(okno()->Lwynik->isVisible());
    QVERIFY(okno()->Lwynik->text().endsWith(QStringLiteral(", x99 ) = 0")));

    QWidget* widok = obszar->viewport();
    QTRY_VERIFY(pion->maximum() > 0);
    pion->setValue(pion->maximum());
    poziom->setValue(poziom->maximum());
    const QPoint dolWyniku = okno()->Lwynik->mapTo(widok, okno()->Lwynik->rect().bottomLeft());
    QVERIFY2(dolWyniku.y() < widok->height(), qPrintable(QString::number(dolWyniku.y())));
    const QPoint koniecPola = okno()->Edynx[98]->mapTo(widok, okno()->Edynx[98]->rect().topRight());
    QVERIFY(koniecPola.x() < widok->width());

    pion->setValue(0);
    poziom->setValue(0);
    Kolko(okno()->Lwynik);
    const int poLabelu = pion->value();
    QVERIFY(poLabelu > 0);
    Kolko(okno()->Edynx[3]);
    QVERIFY(pion->value() > poLabelu);
    Kolko(okno()->Lwynik, false);
    QCOMPARE(pion->value(), poLabelu);

    // After a restart nothing is left to scroll to.
    okno()->BodnowaClick();
    QTRY_COMPARE(pion->maximum(), 0);
    QTRY_COMPARE(poziom->maximum(), 0);
  }

  // From ten variables on, the result wraps at the window's width: with the
  // form at its left edge the whole label is in sight sideways, so that
  // every coordinate and the value are read by scrolling down alone; its
  // text is the same, and the cost line stays below it. A narrower window
  // wraps it anew. Fewer variables keep one line of the label per line of
  // the text.
  void resultWrapsAtTheWindowsWidth_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("9 variables") << 9;
    QTest::newRow("10 variables") << 10;
    QTest::newRow("99 variables") << 99;
  }
  void resultWrapsAtTheWindowsWidth() {
    QFETCH(int, n);
    QScrollArea* obszar = okno()->przewijanie;
    QWidget* widok = obszar->viewport();
    Etykieta* wynik = okno()->Lwynik;
    QTest::keyClick(okno()->Eilzm, Qt::Key_Backspace);
    QTest::keyClicks(okno()->Eilzm, QString::number(n));
    Kliknij(okno()->Bokilzm);
    QCOMPARE(okno()->ilzm, n);
    okno()->Ef->setText(SumaKwadratow(n));
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.1"));
    Kliknij(okno()->Blicz);
    QVERIFY(wynik->isVisible());

    QString tekst = QStringLiteral("wynik:\n");
    QStringList nazwy;
    for (int i = 1; i <= n; ++i) {
      tekst += QStringLiteral("x%1 = 1\n").arg(i);
      nazwy << QStringLiteral("x%1").arg(i);
    }
    tekst += QStringLiteral("f( ") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(" ) = 0");
    QCOMPARE(wynik->text(), tekst);

    const QFontMetrics miara = wynik->fontMetrics();
    const int wiersze = static_cast<int>(tekst.count(QLatin1Char('\n'))) + 1;
    if (n < 10) {
      QVERIFY(!wynik->wordWrap());
      QCOMPARE(wynik->size(), wynik->sizeHint());
      return;
    }
    auto wWidoku = [&] {
      obszar->horizontalScrollBar()->setValue(0);
      const int prawa = wynik->mapTo(widok, wynik->rect().topRight()).x();
      QVERIFY2(prawa < widok->width(),
               qPrintable(QStringLiteral("%1 >= %2").arg(prawa).arg(widok->width())));
      // Every line is there, the signature's wrapped onto more.
      QVERIFY(wynik->wordWrap());
      QCOMPARE(wynik->height(), wynik->heightForWidth(wynik->width()));
      const bool zawiniety = miara.horizontalAdvance(tekst.section(QLatin1Char('\n'), -1)) >
                             wynik->contentsRect().width();
      // (Lines of text are at least height() apart; lineSpacing() adds the
      // font's leading, which not every font engine lays out: the offscreen
      // platform of Windows does not.)
      QVERIFY(wynik->height() >= (wiersze + (zawiniety ? 1 : 0)) * miara.height());
      // Below it the line of the search's cost, then the form's end.
      const int dol = wynik->geometry().bottom();
      QVERIFY(okno()->Lkoszt->isVisible());
      QVERIFY2(okno()->Lkoszt->y() > dol, qPrintable(QString::number(okno()->Lkoszt->y())));
      const int koniec = okno()->Lkoszt->geometry().bottom();
      QVERIFY2(okno()->formularz->minimumHeight() > koniec, qPrintable(QString::number(koniec)));
    };
    wWidoku();
    const QSize przed = wynik->size();
    okno()->resize(okno()->width() / 2, okno()->height());
    QTRY_VERIFY(wynik->width() < przed.width());
    QVERIFY(n < 99 || wynik->height() > przed.height());
    wWidoku();

    // Scrolled down to its end, its last line (the value) is in sight.
    QScrollBar* pion = obszar->verticalScrollBar();
    QTRY_VERIFY(pion->maximum() > 0);
    pion->setValue(pion->maximum());
    const QPoint dolWyniku = wynik->mapTo(widok, wynik->rect().bottomLeft());
    QVERIFY2(dolWyniku.y() < widok->height(), qPrintable(QString::number(dolWyniku.y())));

    // After a restart and a problem of fewer variables, one line per line.
    Kliknij(okno()->Bodnowa);
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(SumaKwadratow(2), {"0", "0"});
    Kliknij(okno()->Blicz);
    QVERIFY(!wynik->wordWrap());
    QCOMPARE(wynik->size(), wynik->sizeHint());
  }

  // A line copied with its line end, or several, pasted into the function
  // field: the line ends and tabs are blanks there, the function compiles
  // and its plot script has its 27 lines.
  void pastedLineEnds_data() {
    QTest::addColumn<QString>("wklejony");
    QTest::addColumn<QString>("wpole");
    QTest::newRow("CR LF at the end") << "x1^2+1\r\n"
                                      << "x1^2+1  ";
    QTest::newRow("LF inside") << "x1^2\n+1"
                               << "x1^2 +1";
    QTest::newRow("CR inside, tab") << "x1^2\r+\t1"
                                    << "x1^2 + 1";
  }
  void pastedLineEnds() {
    QFETCH(QString, wklejony);
    QFETCH(QString, wpole);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    t->UstawIlosc(QStringLiteral("1"));
    okno()->Ef->setFocus();
    QApplication::clipboard()->setText(wklejony);
    if (QApplication::clipboard()->text() == wklejony)
      QTest::keyClick(okno()->Ef, Qt::Key_V, Qt::ControlModifier);
    else
      okno()->Ef->insert(wklejony);  // what pasting does, without a clipboard
    QCOMPARE(okno()->Ef->text(), wpole);
    QTest::keyClick(okno()->Ef, Qt::Key_Home);
    QTest::keyClicks(okno()->Ef, QStringLiteral("2*"));
    QCOMPARE(okno()->Ef->text(), QStringLiteral("2*") + wpole);

    okno()->Edynx[0]->setText(QStringLiteral("1"));
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.5"));
    Kliknij(okno()->Blicz);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(okno()->SBopbl->text(), QStringLiteral("wyrażenie OK"));
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("1"));

    const QString nazwa = katalog.filePath(QStringLiteral("skrypt"));
    QVERIFY(okno()->PrepareFileForGnuplot(nazwa));
    QFile plik(nazwa);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray skrypt = plik.readAll();
    QCOMPARE(skrypt.count("\r\n"), 27);
    QCOMPARE(skrypt.count('\n'), 27);
    QCOMPARE(skrypt.count('\r'), 27);
  }

  // The real box, not the recorder: a short text under a long caption still
  // leaves the caption room in the title bar.
  void messageBoxFitsItsCaption() {
    const QString tytul = QStringLiteral("Komunikat metody");
    auto pudelko = OknoKomunikatu(
        {QStringLiteral("Zmień punkt startowy."), tytul, IkonaKomunikatu::Brak, okno()});
    pudelko->setWindowModality(Qt::NonModal);
    pudelko->show();
    QVERIFY(QTest::qWaitForWindowExposed(pudelko.get()));
    QFont pogrubiona = QApplication::font("QMdiSubWindowTitleBar");
    pogrubiona.setBold(true);
    const int napis = QFontMetrics(pogrubiona).horizontalAdvance(tytul);
    QVERIFY2(pudelko->width() >= napis + 100,
             qPrintable(QStringLiteral("%1 < %2 + 100").arg(pudelko->width()).arg(napis)));
    QCOMPARE(pudelko->windowTitle(), tytul);
    pudelko->close();
  }
};

QTEST_MAIN(TestUzytkownik)
#include "tst_uzytkownik.moc"
