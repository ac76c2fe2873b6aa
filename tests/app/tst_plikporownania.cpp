// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's rows in the exercise file ("porownanie"), used as a user
// uses them: rows run in the comparison window go to the file with "Zapisz"
// (Ctrl+S), check boxes as true or false; the file's rows are kept as read
// while the window is not opened, unknown keys in them too; a bad
// "porownanie" gives one message naming the file and its fault and leaves
// both windows as they were; every file written validates against
// docs/minimalizacja.schema.json. A file with a comparison or a series opens
// their windows ready to run; results of either not saved make closing ask.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <memory>

#include "app/FunkcjeTestowe.h"
#include "app/OknoPorownania.h"
#include "app/OknoSerii.h"
#include "app/PlikZadania.h"
#include "app/PytanieZapisu.h"
#include "app/WyborPliku.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "wspolne/Okno.h"

namespace {

QString Zrodla(const QString& plik) {
  return QDir::cleanPath(qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../") + plik);
}

int NumerMetody(const char* nazwa) {
  for (std::size_t i = 0; i < TabelaMetod().size(); ++i)
    if (std::strcmp(TabelaMetod()[i].nazwa, nazwa) == 0) return static_cast<int>(i);
  return -1;
}

const char* kZadanie = R"({
  "format": "minimalizacja",
  "wersja": 1,
  "problem": {
    "n": 2,
    "funkcja": "(x1^2+x2-11)^2+(x1+x2^2-7)^2",
    "start": [0.5, -0.25],
    "metoda": "Hooke-Jeeves",
    "parametry": {"tau": 0.5, "beta": 0.5, "epsilon": 1e-11},
    "wykres": {"xmin": -6, "xmax": 6, "ymin": -6, "ymax": 6},
    "limit": null,
    "droga": false
  },
  "porownanie": {PorownanieTu}
})";

QByteArray ZPorownaniem(const QByteArray& porownanie) {
  return QByteArray(kZadanie).replace("{PorownanieTu}", porownanie);
}

// What the user sees of the comparison: each row's cells.
QStringList Tabela(const OknoPorownania* p) {
  QStringList s;
  for (int r = 0; r < p->tabela->rowCount(); ++r)
    for (int k = 0; k < p->tabela->columnCount(); ++k)
      s << (p->tabela->item(r, k) != nullptr ? p->tabela->item(r, k)->text() : QString());
  return s;
}

}  // namespace

class TestPlikPorownania : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QString doZapisu, doOtwarcia;
  int zapytania = 0;
  OdpowiedzZapisu odpowiedz = OdpowiedzZapisu::Anuluj;
  QStringList zapisane;
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

  QString Sciezka(const QString& nazwa) const { return QDir::cleanPath(tmp.filePath(nazwa)); }
  void Zapisz(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bajty), bajty.size());
  }
  static QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // "Plik" > "Zapisz" and "Otwórz…" from the main window's menu (its
  // shortcuts are the main window's, and the comparison window may be the
  // active one), the dialog answering `sciezka`.
  void ZapiszZMenu(const QString& sciezka) {
    doZapisu = sciezka;
    WybierzZMenu(okno(), okno()->Zapisz1);
    if (QFile::exists(sciezka)) zapisane << sciezka;
  }
  void OtworzZMenu(const QString& sciezka) {
    doOtwarcia = sciezka;
    WybierzZMenu(okno(), okno()->Otworz1);
  }

  OknoPorownania* OtworzPorownanie() {
    WybierzZMenu(okno(), okno()->Porownaniemetod1);
    OknoPorownania* p = okno()->oknoPorownania;
    if (p != nullptr && !QTest::qWaitForWindowExposed(p)) return nullptr;
    return p;
  }
  // Chooses method `nazwa` in the window's list with the keys, types the
  // texts into its fields (by the main window's field names) and runs it.
  void Uruchom(OknoPorownania* p, const char* nazwa,
               const std::vector<std::pair<const char*, QString>>& teksty, bool zaznacz = false) {
    const int m = NumerMetody(nazwa);
    QVERIFY(m >= 0);
    p->CBmetoda->setFocus();
    QTest::keyClick(p->CBmetoda, Qt::Key_Home);
    for (int i = 0; i < m; ++i) QTest::keyClick(p->CBmetoda, Qt::Key_Down);
    QCOMPARE(p->CBmetoda->currentIndex(), m);
    for (const auto& [pole, tekst] : teksty) Wpisz(p->Pole(pole), tekst);
    if (zaznacz)
      for (const ParametrMetody& pm : TabelaMetod()[static_cast<std::size_t>(m)].parametry)
        if (pm.wybor) {
          auto* w = qobject_cast<QCheckBox*>(p->Widzet(pm.pole));
          QVERIFY(w != nullptr);
          if (!w->isChecked()) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
          QVERIFY(w->isChecked());
        }
    const std::size_t przed = p->Wiersze().size();
    QTest::mouseClick(p->Buruchom, Qt::LeftButton);
    QTRY_COMPARE(p->Wiersze().size(), przed + 1);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(tmp.isValid());
    UstawFunkcjeWyboruPliku(
        [this](QWidget*, const QString&, const QString&, const QString&) { return doZapisu; });
    UstawFunkcjeWyboruPlikuDoOtwarcia(
        [this](QWidget*, const QString&, const QString&, const QString&) { return doOtwarcia; });
    UstawFunkcjePytaniaOZapis([this](QWidget*, const QString&) {
      ++zapytania;
      return odpowiedz;
    });
  }
  void cleanupTestCase() {
    UstawFunkcjeWyboruPliku({});
    UstawFunkcjeWyboruPlikuDoOtwarcia({});
    UstawFunkcjePytaniaOZapis({});
    QVERIFY(!zapisane.isEmpty());
#ifndef Q_OS_WIN  // no Python under wine
    QProcess python;
    QStringList argumenty{
        QStringLiteral("-c"),
        QStringLiteral(
            "import json, sys, jsonschema\n"
            "schemat = json.load(open(sys.argv[1], encoding='utf-8'))\n"
            "jsonschema.Draft202012Validator.check_schema(schemat)\n"
            "for p in sys.argv[2:]:\n"
            "    d = json.load(open(p, encoding='utf-8'))\n"
            "    jsonschema.validate(d, schemat, cls=jsonschema.Draft202012Validator)\n"),
        Zrodla(QStringLiteral("docs/minimalizacja.schema.json"))};
    QVERIFY(QFile::exists(argumenty.back()));
    argumenty << zapisane;
    python.start(QStringLiteral("python3"), argumenty);
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
#endif
  }
  void init() {
    zapytania = 0;
    odpowiedz = OdpowiedzZapisu::Anuluj;
    ZapomnijOstatniePliki();
    t = std::make_unique<OknoTestowe>();
  }
  void cleanup() {
    if (t) {
      odpowiedz = OdpowiedzZapisu::NieZapisuj;
      t.reset();
    }
    const QWidgetList okna = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(okna.cbegin(), okna.cend(),
                         [](QWidget* w) { return w->isVisible() && w != Form2; }));
    SprawdzBezOkien();
  }

  // Rows run in the window (an empty field, a check box) go to the file in
  // their order with their parameters by name; the file opens again.
  void wierszeOknaDoPliku() {
    const QString plik = Sciezka(QStringLiteral("wiersze.minim"));
    Zapisz(plik, ZPorownaniem("{\"wiersze\": []}"));
    OtworzZMenu(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    OknoPorownania* p = OtworzPorownanie();
    QVERIFY(p != nullptr);
    Uruchom(p, "Hooke-Jeeves",
            {{"Etau", QStringLiteral("0.25")},
             {"Ebeta", QStringLiteral("0.5")},
             {"Eepsilon", QStringLiteral("1e-9")}});
    Uruchom(p, "Gauss-Seidel", {{"Etau", QStringLiteral("0.1")}});
    Uruchom(p, "Nelder-Mead-wlasna",
            {{"Etolxnm", QStringLiteral("1e-6")},
             {"Etolfnm", QString()},
             {"Ekroknm", QStringLiteral("0.5")},
             {"Elimitnm", QString()}},
            true);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    ZapiszZMenu(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajPlikZadania(plik, blad);
    QVERIFY2(z.has_value(), qPrintable(blad));
    QVERIFY(z->porownanie.has_value());
    using P = std::vector<std::pair<std::string, std::optional<double>>>;
    const std::vector<MetodaZParametrami> oczekiwane = {
        {"Hooke-Jeeves", P{{"tau", 0.25}, {"beta", 0.5}, {"epsilon", 1e-9}}},
        {"Gauss-Seidel", P{{"tau", 0.1}}},
        {"Nelder-Mead-wlasna", P{{"tolx", 1e-6},
                                 {"tolf", std::nullopt},
                                 {"krok", 0.5},
                                 {"limit", std::nullopt},
                                 {"adaptacyjne", 1.0}}}};
    QVERIFY(*z->porownanie == oczekiwane);
    const QByteArray b = Czytaj(plik);
    QVERIFY2(b.contains("\"adaptacyjne\": true"), b.constData());
    QVERIFY2(b.contains("\"tolf\": null"), b.constData());

    // Opened in a new window: the comparison window opens with the rows
    // ready to run, the first in its fields, nothing run; run, they give
    // the same table as before (the time aside).
    struct Wynik {
      int metoda;
      std::vector<double> parametry;
      double f;
      std::vector<double> punkt;
      std::uint64_t obliczenia, iteracje;
      bool operator==(const Wynik&) const = default;
    };
    auto wyniki = [](const OknoPorownania* o) {
      std::vector<Wynik> w;
      for (const OknoPorownania::Wiersz& r : o->Wiersze()) {
        std::vector<double> parametry = r.parametry;
        for (double& v : parametry)
          if (std::isnan(v)) v = -1234.5;  // NaN equals nothing: a mark in its place
        w.push_back({r.metoda, parametry, r.f, r.punkt, r.koszt.obliczenia, r.koszt.iteracje});
      }
      return w;
    };
    const std::vector<Wynik> przed = wyniki(p);
    const int kolumnaCzasu = [p] {
      for (int k = 0; k < p->tabela->columnCount(); ++k)
        if (p->tabela->horizontalHeaderItem(k)->text() == QStringLiteral("czas [ms]")) return k;
      return -1;
    }();
    QVERIFY(kolumnaCzasu >= 0);
    auto bezCzasu = [kolumnaCzasu](const OknoPorownania* o) {
      for (int r = 0; r < o->tabela->rowCount(); ++r) o->tabela->item(r, kolumnaCzasu)->setText({});
      return Tabela(o);
    };
    const QStringList tabelaPrzed = bezCzasu(p);
    odpowiedz = OdpowiedzZapisu::NieZapisuj;
    t.reset();
    t = std::make_unique<OknoTestowe>();
    OtworzZMenu(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    OknoPorownania* q = okno()->oknoPorownania;
    QVERIFY(q != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(q));
    QCOMPARE(q->Wiersze().size(), std::size_t(0));
    QCOMPARE(q->WierszeDoUruchomienia().size(), std::size_t(3));
    QCOMPARE(q->CBmetoda->currentIndex(), NumerMetody("Hooke-Jeeves"));
    QCOMPARE(q->Etau->text(), QStringLiteral("0.25"));
    QCOMPARE(q->Eepsilon->text(), QStringLiteral("1e-09"));
    QVERIFY(q->BuruchomWiersze->isVisible());
    QTest::mouseClick(q->BuruchomWiersze, Qt::LeftButton);
    QTRY_COMPARE(q->Wiersze().size(), std::size_t(3));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(q->WierszeDoUruchomienia().empty());
    QVERIFY(!q->BuruchomWiersze->isVisible());
    QVERIFY(wyniki(q) == przed);
    QCOMPARE(bezCzasu(q), tabelaPrzed);
  }

  // A file with a series opens the series window with its plan.
  void seriaOtwieraOkno() {
    const QString plik = Sciezka(QStringLiteral("seria.minim"));
    QVERIFY(QFile::copy(Zrodla(QStringLiteral("docs/seria.minim")), plik));
    OtworzZMenu(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->oknoSerii != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(okno()->oknoSerii));
    QCOMPARE(okno()->oknoSerii->Esiatka->text(), QStringLiteral("21"));
    QCOMPARE(okno()->oknoSerii->WierszeMetod().size(), std::size_t(1));
    QVERIFY(okno()->oknoSerii->OstatniaSeria() == nullptr);  // not run
    QCOMPARE(okno()->oknoPorownania, nullptr);
  }

  // The file's rows stay as they were written (unknown keys too) while the
  // comparison window is not opened; once it has rows, they are its rows.
  void wierszePlikuZostaja() {
    const QByteArray porownanie =
        "{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": 0.5}, "
        "\"uwaga\": \"x\"}], \"kolory\": [1, 2]}";
    const QString plik = Sciezka(QStringLiteral("zostaja.minim"));
    Zapisz(plik, ZPorownaniem(porownanie));
    OtworzZMenu(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    Wpisz(okno()->Edynx[0], QStringLiteral("1"));
    ZapiszZMenu(plik);
    QByteArray b = Czytaj(plik);
    QVERIFY2(b.contains("\"porownanie\": " + porownanie), b.constData());
    QVERIFY(b.contains("\"start\": [1, -0.25]"));

    OknoPorownania* p = OtworzPorownanie();
    QVERIFY(p != nullptr);
    Uruchom(p, "Hooke-Jeeves", {{"Etau", QStringLiteral("0.5")}});
    ZapiszZMenu(plik);
    b = Czytaj(plik);
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajZadanie(b, blad);
    QVERIFY2(z.has_value(), qPrintable(blad));
    // The row run, then the file's row not run yet.
    QCOMPARE(z->porownanie->size(), std::size_t(2));
    QCOMPARE(z->porownanie->at(0).metoda, std::string("Hooke-Jeeves"));
    QCOMPARE(z->porownanie->at(1).metoda, std::string("Gauss-Seidel"));
    // The object's own unknown keys stay.
    QVERIFY2(b.contains("\"kolory\": [1, 2]"), b.constData());
  }

  // Results of the comparison or of the series neither exported nor saved:
  // closing the program in each way asks; "Anuluj" keeps it, "Nie
  // zapisuj" ends it. Exported to CSV, or saved with the exercise file,
  // they are saved: it ends at once.
  void pytanieOWyniki_data() {
    QTest::addColumn<bool>("seria");
    QTest::addColumn<int>("sposob");
    QTest::addColumn<int>("zapis");  // 0: none, 1: CSV, 2: the exercise file
    const char* sposoby[] = {"zamknięcie okna", "Koniec", "Escape", "Ctrl+X"};
    for (bool seria : {false, true})
      for (int sp = 0; sp < 4; ++sp)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
            QLatin1String(seria ? "seria" : "porównanie"), QString::fromUtf8(sposoby[sp]))))
            << seria << sp << 0;
    QTest::newRow("porównanie w CSV") << false << 0 << 1;
    QTest::newRow("seria w CSV") << true << 1 << 1;
    QTest::newRow("porównanie w pliku zadania") << false << 2 << 2;
    QTest::newRow("seria w pliku zadania") << true << 3 << 2;
  }
  void pytanieOWyniki() {
    QFETCH(bool, seria);
    QFETCH(int, sposob);
    QFETCH(int, zapis);
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("(x1-1)^2+(x2+2)^2"), {QStringLiteral("0"), QStringLiteral("0")});
    QWidget* boczne = nullptr;
    if (seria) {
      WybierzZMenu(okno(), okno()->Seriauruchomien1);
      OknoSerii* s = okno()->oknoSerii;
      QVERIFY(s != nullptr);
      Wpisz(s->Esiatka, QStringLiteral("2"));
      QTest::mouseClick(s->Buruchom, Qt::LeftButton);
      QTRY_VERIFY(!s->Trwa() && s->OstatniaSeria() != nullptr);
      if (zapis == 1) {
        doZapisu = Sciezka(QStringLiteral("seria.csv"));
        QTest::mouseClick(s->BzapiszPrzebiegi, Qt::LeftButton);
        QVERIFY(QFile::exists(doZapisu));
      }
      boczne = s;
    } else {
      OknoPorownania* p = OtworzPorownanie();
      QVERIFY(p != nullptr);
      Uruchom(p, "Gauss-Seidel", {{"Etau", QStringLiteral("0.5")}});
      if (zapis == 1) {
        doZapisu = Sciezka(QStringLiteral("porownanie.csv"));
        QTest::mouseClick(p->BzapiszCSV, Qt::LeftButton);
        QVERIFY(QFile::exists(doZapisu));
      }
      boczne = p;
    }
    if (zapis == 2) {
      const QString plik =
          Sciezka(seria ? QStringLiteral("wyniki-serii.minim") : QStringLiteral("wyniki.minim"));
      QFile::remove(plik);
      ZapiszZMenu(plik);  // no file yet: "Zapisz" asks where, as "Zapisz jako…"
      QVERIFY(QFile::exists(plik));
    }
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    // The keys go to the main window, the side one closed first.
    if (sposob >= 2) boczne->close();
    auto zamknij = [this, sposob] {
      switch (sposob) {
        case 0:
          okno()->close();
          break;
        case 1:
          WybierzZMenu(okno(), okno()->Koniec1);
          break;
        case 2:
          QTest::keyClick(okno()->Ef, Qt::Key_Escape);
          break;
        default:
          okno()->activateWindow();
          QVERIFY(QTest::qWaitForWindowActive(okno()));
          QTest::keyClick(okno()->Ef, Qt::Key_X, Qt::ControlModifier);
          break;
      }
    };
    zapytania = 0;
    if (zapis == 0) {
      odpowiedz = OdpowiedzZapisu::Anuluj;
      zamknij();
      QCOMPARE(zapytania, 1);
      QVERIFY(okno()->isVisible());
      odpowiedz = OdpowiedzZapisu::NieZapisuj;
      zamknij();
      QCOMPARE(zapytania, 2);
    } else {
      zamknij();
      QCOMPARE(zapytania, 0);
    }
    QVERIFY(!okno()->isVisible());
  }

  // A bad "porownanie": one message naming the file and the fault; the
  // main window and the comparison window stay as they were.
  void zlePorownanie_data() {
    QTest::addColumn<QByteArray>("porownanie");
    QTest::addColumn<QString>("blad");
    const QString s = QStringLiteral("\"porownanie\": ");
    QTest::newRow("nie obiekt") << QByteArray("[]") << s + "musi być obiektem";
    QTest::newRow("bez wierszy") << QByteArray("{}") << s + "\"wiersze\" musi być tablicą";
    QTest::newRow("wiersz nie obiekt") << QByteArray("{\"wiersze\": [\"Hooke-Jeeves\"]}")
                                       << s + "wiersz 1: brak \"metoda\" (tekst)";
    QTest::newRow("nieznana metoda")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": 1}}, "
               "{\"metoda\": \"Newton\", \"parametry\": {}}]}")
        << s + "wiersz 2: nieznana metoda „Newton”";
    QTest::newRow("nieznany parametr")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": 1, "
               "\"beta\": 0.5}}]}")
        << s + "wiersz 1: metoda „Gauss-Seidel” nie ma parametru „beta”";
    QTest::newRow("bez parametrów") << QByteArray("{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\"}]}")
                                    << s + "wiersz 1: brak obiektu \"parametry\"";
    QTest::newRow("brak parametru")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Hooke-Jeeves\", \"parametry\": {\"tau\": 1, "
               "\"beta\": 0.5}}]}")
        << s + "wiersz 1: brak parametru „epsilon”";
    QTest::newRow("tekst zamiast liczby")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": \"0.5\"}}]}")
        << s + "wiersz 1: parametr „tau” musi być liczbą albo null";
    QTest::newRow("tekst zamiast pola wyboru")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Nelder-Mead-wlasna\", \"parametry\": {\"tolx\": "
               "0.0001, \"tolf\": 0.0001, \"krok\": null, \"limit\": null, \"adaptacyjne\": "
               "\"tak\"}}]}")
        << s + "wiersz 1: parametr „adaptacyjne” musi być wartością logiczną";
    QTest::newRow("beta poza przedziałem")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Hooke-Jeeves\", \"parametry\": {\"tau\": 1, "
               "\"beta\": 2, \"epsilon\": 1e-9}}]}")
        << s + "wiersz 1: parametry metody: ";
    QTest::newRow("tau puste")
        << QByteArray(
               "{\"wiersze\": [{\"metoda\": \"Gauss-Seidel\", \"parametry\": {\"tau\": null}}]}")
        << s + "wiersz 1: parametry metody: ";
  }
  void zlePorownanie() {
    QFETCH(QByteArray, porownanie);
    QFETCH(QString, blad);
    const QString dobry = Sciezka(QStringLiteral("dobry.minim"));
    Zapisz(dobry, ZPorownaniem("{\"wiersze\": []}"));
    OtworzZMenu(dobry);
    OknoPorownania* p = OtworzPorownanie();
    QVERIFY(p != nullptr);
    Uruchom(p, "Gauss-Seidel", {{"Etau", QStringLiteral("0.5")}});
    const QStringList tabelaPrzed = Tabela(p);
    const QString tytulPrzed = okno()->windowTitle();
    const QString funkcjaPrzed = okno()->Ef->text();
    const QString plikPrzed = okno()->plikZadania;

    const QString zly = Sciezka(QStringLiteral("zly.minim"));
    Zapisz(zly, ZPorownaniem(porownanie));
    t->komunikaty.wyczysc();
    // The row run is a result not saved: the question first.
    odpowiedz = OdpowiedzZapisu::NieZapisuj;
    zapytania = 0;
    OtworzZMenu(zly);
    QCOMPARE(zapytania, 1);
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    const QString tekst = t->komunikaty.teksty().at(0);
    QVERIFY2(
        tekst.startsWith(
            QStringLiteral("Nie można otworzyć pliku „%1”: ").arg(QDir::toNativeSeparators(zly))),
        qPrintable(tekst));
    QVERIFY2(tekst.contains(blad), qPrintable(tekst));
    QCOMPARE(Tabela(p), tabelaPrzed);
    QCOMPARE(okno()->windowTitle(), tytulPrzed);
    QCOMPARE(okno()->Ef->text(), funkcjaPrzed);
    QCOMPARE(okno()->plikZadania, plikPrzed);
  }
};

QTEST_MAIN(TestPlikPorownania)
#include "tst_plikporownania.moc"
