// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files (.minim) used as a user uses them: "Zapisz" (Ctrl+S) and
// "Otwórz…" (Ctrl+O) with the file dialogs answered by the test; the
// problem saved and opened again computes bit for bit as before, for every
// test function and every method row; every file written validates against
// docs/minimalizacja.schema.json (python3-jsonschema); unknown keys are kept;
// a bad file gives one message naming the file and its fault and leaves the
// window as it was; a failed save keeps the old file whole and the mark;
// the title shows the file and the mark; leaving unsaved changes asks first;
// the recent files and a file dropped on the window.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "app/FunkcjeTestowe.h"
#include "app/PlikZadania.h"
#include "app/PytanieZapisu.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "wspolne/Okno.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

// What a compute shows.
struct Wynik {
  QString wartosc, wynik, koszt, stan;
  QStringList komunikaty;
  QByteArray punkt;  // the bits of the values of x1 ... xn after it
  bool operator==(const Wynik&) const = default;
};

QString Opis(const Wynik& w) {
  return QStringLiteral("[%1 | %2 | %3 | %4 | %5]")
             .arg(w.wartosc, w.wynik, w.koszt, w.stan, w.komunikaty.join(QLatin1Char('/'))) +
         QString::fromLatin1(w.punkt.toHex());
}

const char* kPrzyklad = R"({
  "format": "minimalizacja",
  "wersja": 1,
  "problem": {
    "n": 2,
    "funkcja": "(x1-1)^2+(x2+2)^2",
    "start": [0.5, -0.25],
    "metoda": "Hooke-Jeeves",
    "parametry": {"tau": 0.001, "beta": 0.5, "epsilon": 1e-11},
    "wykres": {"xmin": -3, "xmax": 3, "ymin": -4, "ymax": 2},
    "limit": null,
    "droga": false
  }
})";

// The repository's folder (the tests' sources are in its tests/).
QString Zrodla(const QString& plik) {
  return QDir::cleanPath(qEnvironmentVariable("MINIM_TEST_SRC") + QStringLiteral("/../") + plik);
}

QByteArray Zmien(const QByteArray& co, const QByteArray& naCo) {
  QByteArray b(kPrzyklad);
  Q_ASSERT(b.contains(co));
  return b.replace(co, naCo);
}

// The example with the program's own Nelder-Mead, its check box as `wybor`
// says (empty: the key left out).
QByteArray ZNelderemMeadem(const QByteArray& wybor) {
  return Zmien("\"Hooke-Jeeves\"", "\"Nelder-Mead-wlasna\"")
      .replace("{\"tau\": 0.001, \"beta\": 0.5, \"epsilon\": 1e-11}",
               "{\"tolx\": 0.0001, \"tolf\": 0.0001, \"krok\": null, \"limit\": null" +
                   (wybor.isEmpty() ? QByteArray() : ", \"adaptacyjne\": " + wybor) + "}");
}

}  // namespace

class TestPlikZadania : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QString doZapisu, doOtwarcia;  // the dialogs' answers (empty: cancelled)
  int zapytania = 0;             // how many times the save question was asked
  OdpowiedzZapisu odpowiedz = OdpowiedzZapisu::Anuluj;
  QString pytanyPlik;
  QStringList zapisane;  // every file written, for the schema check
  std::unique_ptr<OknoTestowe> t;
  TForm1* okno() { return t->okno; }

  QString Sciezka(const QString& nazwa) const { return QDir::cleanPath(tmp.filePath(nazwa)); }

  void Zapisz(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bajty), bajty.size());
  }

  // "Wylicz minimum": what it shows, with its messages (then forgotten).
  Wynik Licz() {
    t->komunikaty.wyczysc();
    QTest::mouseClick(okno()->Blicz, Qt::LeftButton);
    Wynik w{okno()->Lwartf->text(),
            okno()->Lwynik->text(),
            okno()->Lkoszt->text(),
            okno()->SBopbl->text(),
            t->komunikaty.teksty(),
            QByteArray(reinterpret_cast<const char*>(okno()->wartosciZmiennych),
                       static_cast<qsizetype>(sizeof(double)) * okno()->ilzm)};
    t->komunikaty.wyczysc();
    return w;
  }

  // Ctrl+key typed in the active window, where the focus is.
  void Skrot(Qt::Key klawisz) {
    okno()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno()));
    QWidget* cel = QApplication::focusWidget();
    QTest::keyClick(cel != nullptr ? cel : okno(), klawisz, Qt::ControlModifier);
  }
  // Ctrl+S, the dialog answering `sciezka` when it is asked.
  void ZapiszKlawiszem(const QString& sciezka) {
    doZapisu = sciezka;
    Skrot(Qt::Key_S);
    if (QFile::exists(sciezka)) zapisane << sciezka;
  }
  void OtworzKlawiszem(const QString& sciezka) {
    doOtwarcia = sciezka;
    Skrot(Qt::Key_O);
  }

  // What the window shows of its problem, and where it is.
  QStringList Stan() {
    QStringList s{okno()->windowTitle(),
                  okno()->Lnazwametody->text(),
                  QString::number(okno()->ilzm),
                  okno()->Ef->text(),
                  okno()->Lwynik->text(),
                  okno()->Lwartf->text(),
                  QString::number(okno()->limitObliczen),
                  QString::number(okno()->Rysujdrogszukania1->isChecked()),
                  okno()->plikZadania,
                  Form2->Edit1->text(),
                  Form2->Edit2->text(),
                  Form2->Edit3->text(),
                  Form2->Edit4->text()};
    for (int i = 0; i < okno()->ilzm; ++i) s << okno()->Edynx[i]->text();
    for (const ParametrMetody& p : okno()->metoda->Opis().parametry)
      s << TForm1::TekstParametru(okno()->WidzetParametru(p.pole));
    return s;
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(tmp.isValid());
    UstawFunkcjeWyboruPliku(
        [this](QWidget*, const QString&, const QString&, const QString&) { return doZapisu; });
    UstawFunkcjeWyboruPlikuDoOtwarcia(
        [this](QWidget*, const QString&, const QString&, const QString&) { return doOtwarcia; });
    UstawFunkcjePytaniaOZapis([this](QWidget*, const QString& plik) {
      ++zapytania;
      pytanyPlik = plik;
      return odpowiedz;
    });
  }
  void cleanupTestCase() {
    UstawFunkcjeWyboruPliku({});
    UstawFunkcjeWyboruPlikuDoOtwarcia({});
    UstawFunkcjePytaniaOZapis({});
    // Every file the tests wrote through the program validates against the
    // schema in the repository.
    QVERIFY(!zapisane.isEmpty());
#ifndef Q_OS_WIN  // no Python under wine
    QProcess python;
    QStringList argumenty{
        QStringLiteral("-c"),
        QStringLiteral("import json, sys, jsonschema\n"
                       "schemat = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                       "jsonschema.Draft202012Validator.check_schema(schemat)\n"
                       "for p in sys.argv[2:]:\n"
                       "    jsonschema.validate(json.load(open(p, encoding='utf-8')), schemat,\n"
                       "                        cls=jsonschema.Draft202012Validator)\n"),
        Zrodla(QStringLiteral("docs/minimalizacja.schema.json")),
        Zrodla(QStringLiteral("docs/przyklad.minim"))};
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
      // A window left with changes closes without asking.
      odpowiedz = OdpowiedzZapisu::NieZapisuj;
      t.reset();
    }
    const QWidgetList okna = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(okna.cbegin(), okna.cend(),
                         [](QWidget* w) { return w->isVisible() && w != Form2; }));
    SprawdzBezOkien();
  }

  // Save, then open in a window changed meanwhile, then compute: the same
  // value, result, cost line and status as before saving, for every test
  // function with every method row, chosen by name from their tables.
  void zapisIOtwarcieLiczaTakSamo_data() {
    QTest::addColumn<int>("funkcja");
    QTest::addColumn<int>("metoda");
    const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
    const WierszeMetod& metody = TabelaMetod();
    for (std::size_t f = 0; f < funkcje.size(); ++f)
      for (std::size_t m = 0; m < metody.size(); ++m)
        QTest::addRow("%s/%s", funkcje[f].nazwa, metody[m].nazwa)
            << static_cast<int>(f) << static_cast<int>(m);
  }
  void zapisIOtwarcieLiczaTakSamo() {
    QFETCH(int, funkcja);
    QFETCH(int, metoda);
    okno()->Metody1.at(metoda)->trigger();
    okno()->Funkcjetestowe1->actions().at(funkcja)->trigger();
    // A limit keeps the slow rows short, and travels in the file too.
    okno()->limitObliczen = 3000;
    const Wynik przed = Licz();
    const QString plik = Sciezka(QStringLiteral("rt-%1-%2.minim").arg(funkcja).arg(metoda));
    ZapiszKlawiszem(plik);
    QVERIFY(QFile::exists(plik));
    QCOMPARE(t->komunikaty.teksty(), QStringList());

    // Another problem and other settings in the window.
    okno()->Nowy1->trigger();
    okno()->Metody1.at((metoda + 1) % okno()->Metody1.size())->trigger();
    okno()
        ->Funkcjetestowe1->actions()
        .at((funkcja + 1) % okno()->Funkcjetestowe1->actions().size())
        ->trigger();
    for (const ParametrMetody& p : TabelaMetod()[static_cast<std::size_t>(metoda)].parametry)
      if (QLineEdit* e = okno()->PoleParametru(p.pole))
        e->setText(QStringLiteral("0.3"));
      else
        okno()->PoleWyboru(p.pole)->toggle();
    Form2->Edit1->setText(QStringLiteral("-1"));
    Form2->Edit4->setText(QStringLiteral("9"));
    okno()->limitObliczen = 0;
    okno()->Rysujdrogszukania1->setChecked(true);

    OtworzKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(okno()->plikZadania, plik);
    QVERIFY(!okno()->Zmieniony());
    QCOMPARE(okno()->limitObliczen, std::uint64_t{3000});
    QVERIFY(!okno()->Rysujdrogszukania1->isChecked());
    // Opening does not compute: no result until "Wylicz minimum".
    QVERIFY(okno()->Lwynik->isHidden());
    const Wynik po = Licz();
    QVERIFY2(po == przed, qPrintable(Opis(przed) + QStringLiteral(" != ") + Opis(po)));
  }

  // Texts typed by hand read back to the same numbers, and a problem that
  // is not a test function keeps its cost line without a distance.
  void liczbyWpisaneWracajaDokladnie() {
    t->UstawIlosc(QStringLiteral("3"));
    t->Wpisz(QStringLiteral("(x1-0.1)^2+(x2-1e-7)^2+(x3+123456.789)^2"),
             {QStringLiteral("0.10"), QStringLiteral("-0.3333333333333333"),
              QStringLiteral("1.7976931348623157e308")});
    t->Parametry(QStringLiteral("0.000123"), QStringLiteral("0.999999999999"),
                 QStringLiteral("0.0000000000000001"));
    Form2->Edit1->setText(QStringLiteral("-0.1"));
    const QString plik = Sciezka(QStringLiteral("wpisane.minim"));
    ZapiszKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QString blad;
    const std::optional<ZadaniePliku> z = CzytajPlikZadania(plik, blad);
    QVERIFY2(z.has_value(), qPrintable(blad));
    QCOMPARE(z->start[0], 0.1);
    QCOMPARE(z->start[1], -0.3333333333333333);
    QCOMPARE(z->start[2], 1.7976931348623157e308);
    QCOMPARE(*z->parametry[1].second, 0.999999999999);
    QCOMPARE(z->xmin, -0.1);
    // The texts of the fields after opening are the file's numbers.
    okno()->Nowy1->trigger();
    OtworzKlawiszem(plik);
    QCOMPARE(okno()->Edynx[0]->text(), QStringLiteral("0.1"));
    QCOMPARE(QLiczbaZTekstu(okno()->Edynx[2]->text()), 1.7976931348623157e308);
    QCOMPARE(okno()->Eepsilon->text(), QStringLiteral("1e-16"));
  }

  // Random doubles of every magnitude (subnormals and -0 among them) go
  // through the field's text and back exactly, and through the document.
  void tekstDokladnyWracaDoTejSamejLiczby() {
    quint64 stan = 0x9E3779B97F4A7C15ULL;
    ZadaniePliku z;
    z.funkcja = "x1";
    z.metoda = "Gauss-Seidel";
    z.parametry = {{"tau", 0.5}};
    std::vector<double> wszystkie{-0.0, 5e-324, -2.2250738585072014e-308, 1.7976931348623157e308};
    for (int i = 0; i < 100000; ++i) {
      stan ^= stan << 13;
      stan ^= stan >> 7;
      stan ^= stan << 17;
      double d;
      std::memcpy(&d, &stan, sizeof d);
      if (std::isfinite(d)) wszystkie.push_back(d);
    }
    for (const double d : wszystkie) {
      const std::string tekst = TekstDokladny(d);
      const double w = LiczbaZTekstu(tekst);
      QVERIFY2(std::memcmp(&w, &d, sizeof d) == 0, tekst.c_str());
    }
    for (std::size_t od = 0; od + 99 <= wszystkie.size(); od += 99) {
      z.n = 99;
      z.start.assign(wszystkie.begin() + static_cast<std::ptrdiff_t>(od),
                     wszystkie.begin() + static_cast<std::ptrdiff_t>(od + 99));
      z.xmin = z.start[0];
      QString blad;
      const std::optional<ZadaniePliku> r = CzytajZadanie(ZapiszZadanie(z), blad);
      QVERIFY2(r.has_value(), qPrintable(blad));
      for (std::size_t i = 0; i < 99; ++i)
        QVERIFY2(std::memcmp(&r->start[i], &z.start[i], sizeof(double)) == 0,
                 qPrintable(QString::fromStdString(TekstDokladny(z.start[i]) + " -> " +
                                                   TekstDokladny(r->start[i]))));
      QVERIFY(std::memcmp(&r->xmin, &z.xmin, sizeof(double)) == 0);
    }
  }

  // The file's other keys (a comparison, a series, a key of a later
  // program) stay as they were when it is saved again; the example in docs/
  // opens.
  void nieznaneKluczeZostaja() {
    QByteArray b = Zmien("\"droga\": false", "\"droga\": false, \"notatka\": \"dla grupy 2\"");
    b.replace("\"ymax\": 2}", "\"ymax\": 2, \"siatka\": true}");
    b.replace("\"wersja\": 1,",
              "\"wersja\": 1, \"seria\": {\"starty\": {\"siatka\": [10, 10]}, "
              "\"metody\": [{\"metoda\": \"Hooke-Jeeves\", \"parametry\": {\"tau\": [0.1, "
              "0.01]}}], \"tolerancja\": 1e-6}, \"porownanie\": {\"wiersze\": [{\"metoda\": "
              "\"Gauss-Seidel\", \"parametry\": {\"tau\": 0.5}}], \"notatka\": 1},");
    const QString plik = Sciezka(QStringLiteral("klucze.minim"));
    Zapisz(plik, b);
    OtworzKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QVERIFY(okno()->Edynx != nullptr);
    Wpisz(okno()->Edynx[0], QStringLiteral("2"));
    QVERIFY(okno()->windowTitle().startsWith(QStringLiteral("klucze.minim* - ")));
    ZapiszKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject przed = QJsonDocument::fromJson(b).object();
    const QJsonObject po = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(po.value(QStringLiteral("seria")), przed.value(QStringLiteral("seria")));
    QCOMPARE(po.value(QStringLiteral("porownanie")), przed.value(QStringLiteral("porownanie")));
    const QJsonObject p = po.value(QStringLiteral("problem")).toObject();
    QCOMPARE(p.value(QStringLiteral("notatka")).toString(), QStringLiteral("dla grupy 2"));
    QCOMPARE(p.value(QStringLiteral("wykres")).toObject().value(QStringLiteral("siatka")),
             QJsonValue(true));
    QCOMPARE(p.value(QStringLiteral("start")).toArray().at(0).toDouble(), 2.0);

    okno()->Nowy1->trigger();
    const QString przyklad = Zrodla(QStringLiteral("docs/przyklad.minim"));
#ifdef Q_OS_WIN
    // Under wine the sources' Unix path need not name a file.
    if (QFile::exists(przyklad))
#endif
    {
      OtworzKlawiszem(przyklad);
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      QCOMPARE(okno()->plikZadania, QFileInfo(przyklad).absoluteFilePath());
    }
    // A byte-order mark, as some Windows editors write one, is passed over;
    // escapes in the function's text are its characters.
    const QString zBom = Sciezka(QStringLiteral("bom.minim"));
    Zapisz(zBom, "\xEF\xBB\xBF" + Zmien("(x1-1)", "(x1\\u002d1)"));
    OtworzKlawiszem(zBom);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(okno()->Ef->text(), QStringLiteral("(x1-1)^2+(x2+2)^2"));
  }

  // A function that does not compile is not a bad file: it opens as its
  // text, and computing it gives the program's own message.
  void funkcjaZBledemOtwieraSie() {
    const QString plik = Sciezka(QStringLiteral("blad-funkcji.minim"));
    Zapisz(plik, Zmien("(x1-1)^2+(x2+2)^2", "x1+*"));
    OtworzKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCOMPARE(okno()->Ef->text(), QStringLiteral("x1+*"));
    const QStringList komunikaty = Licz().komunikaty;
    QCOMPARE(komunikaty.size(), 1);
    QVERIFY(komunikaty.at(0).startsWith(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ")));
  }

  // Every bad file: one message naming the file and its fault; the window
  // as it was (here in the result state of a problem of its own).
  void zlyPlikNicNieZmienia_data() {
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("blad");
    QTest::addRow("pusty") << QByteArray() << QStringLiteral("JSON");
    QTest::addRow("nie JSON") << QByteArray("{\"format\": ") << QStringLiteral("JSON");
    QTest::addRow("tekst po dokumencie") << QByteArray(kPrzyklad) + "x" << QStringLiteral("JSON");
    QTest::addRow("zagnieżdżenie") << QByteArray(100000, '[') << QStringLiteral("JSON");
    QTest::addRow("samotny surogat") << Zmien("(x1-1)", "(x1\\ud800-1)") << QStringLiteral("JSON");
    QTest::addRow("tablica") << QByteArray("[1, 2]") << QStringLiteral("\"format\"");
    QTest::addRow("inny format") << Zmien("\"minimalizacja\"", "\"inny\"")
                                 << QStringLiteral("\"format\"");
    QTest::addRow("nowsza wersja")
        << Zmien("\"wersja\": 1", "\"wersja\": 2") << QStringLiteral("wersji 2");
    QTest::addRow("wersja tekstem")
        << Zmien("\"wersja\": 1", "\"wersja\": \"1\"") << QStringLiteral("\"wersja\"");
    QTest::addRow("n = 0") << Zmien("\"n\": 2", "\"n\": 0") << QStringLiteral("\"n\"");
    QTest::addRow("n = 100") << Zmien("\"n\": 2", "\"n\": 100") << QStringLiteral("\"n\"");
    QTest::addRow("n ułamkiem") << Zmien("\"n\": 2", "\"n\": 2.5") << QStringLiteral("\"n\"");
    QTest::addRow("n tekstem") << Zmien("\"n\": 2", "\"n\": \"2\"") << QStringLiteral("\"n\"");
    QTest::addRow("start za krótki")
        << Zmien("[0.5, -0.25]", "[0.5]") << QStringLiteral("\"start\"");
    QTest::addRow("start z tekstem")
        << Zmien("[0.5, -0.25]", "[0.5, \"a\"]") << QStringLiteral("\"start\"");
    QTest::addRow("liczba poza double")
        << Zmien("[0.5, -0.25]", "[0.5, 1e999]") << QStringLiteral("JSON");
    QTest::addRow("funkcja liczbą")
        << Zmien("\"(x1-1)^2+(x2+2)^2\"", "7") << QStringLiteral("\"funkcja\"");
    QTest::addRow("nieznana metoda")
        << Zmien("Hooke-Jeeves", "Newton") << QStringLiteral("nieznana metoda „Newton”");
    QTest::addRow("nieznany parametr") << Zmien("\"tau\": 0.001", "\"tau\": 0.001, \"gamma\": 2")
                                       << QStringLiteral("nie ma parametru „gamma”");
    QTest::addRow("brak parametru")
        << Zmien("\"beta\": 0.5, ", "") << QStringLiteral("brak parametru „beta”");
    QTest::addRow("beta poza (0;1)") << Zmien("\"beta\": 0.5", "\"beta\": 1.5")
                                     << QStringLiteral("Beta musi być z przedziału (0;1).");
    QTest::addRow("tau puste") << Zmien("\"tau\": 0.001", "\"tau\": null")
                               << QStringLiteral("parametry metody");
    QTest::addRow("parametr tekstem")
        << Zmien("\"tau\": 0.001", "\"tau\": \"0.001\"") << QStringLiteral("„tau”");
    QTest::addRow("pole wyboru 2")
        << ZNelderemMeadem("2") << QStringLiteral("1 (tak) albo 0 (nie)");
    QTest::addRow("pole wyboru null") << ZNelderemMeadem("null") << QStringLiteral("„adaptacyjne”");
    QTest::addRow("pole wyboru tekstem")
        << ZNelderemMeadem("\"tak\"") << QStringLiteral("„adaptacyjne”");
    QTest::addRow("brak ymax") << Zmien(", \"ymax\": 2", "") << QStringLiteral("„ymax”");
    QTest::addRow("limit 0") << Zmien("\"limit\": null", "\"limit\": 0")
                             << QStringLiteral("\"limit\"");
    QTest::addRow("limit ułamkiem")
        << Zmien("\"limit\": null", "\"limit\": 10.5") << QStringLiteral("\"limit\"");
    QTest::addRow("droga tekstem")
        << Zmien("\"droga\": false", "\"droga\": \"tak\"") << QStringLiteral("\"droga\"");
    QTest::addRow("bez problemu") << QByteArray("{\"format\": \"minimalizacja\", \"wersja\": 1}")
                                  << QStringLiteral("\"problem\"");
    QTest::addRow("zły UTF-8") << Zmien("(x1-1)", "(x1\xC3\x28-1)") << QStringLiteral("UTF-8");
    QTest::addRow("ponad 10 MB") << QByteArray(kPrzyklad) + QByteArray(10 * 1024 * 1024, ' ')
                                 << QStringLiteral("10 MB");
    QTest::addRow("brak pliku") << QByteArray("(brak)") << QStringLiteral("nie ma takiego pliku");
    QTest::addRow("folder") << QByteArray("(folder)") << QStringLiteral("folder");
    QTest::addRow("bez prawa odczytu")
        << QByteArray("(bez prawa)") << QStringLiteral("nie można go czytać");
  }
  void zlyPlikNicNieZmienia() {
    QFETCH(QByteArray, bajty);
    QFETCH(QString, blad);
    // The window in the result state of a problem of its own, with a file.
    const QString dobry = Sciezka(QStringLiteral("dobry.minim"));
    Zapisz(dobry, Zmien("Hooke-Jeeves", "Gauss-Seidel")
                      .replace("\"beta\": 0.5, ", "")
                      .replace(", \"epsilon\": 1e-11", ""));
    OtworzKlawiszem(dobry);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    Licz();
    Wpisz(okno()->Edynx[1], QStringLiteral("3"));
    const QStringList przed = Stan();

    QString plik = Sciezka(QStringLiteral("zly.minim"));
    QFile::remove(plik);
    QDir(plik).removeRecursively();
    if (bajty == "(folder)") {
      QVERIFY(QDir().mkpath(plik));
    } else if (bajty == "(bez prawa)") {
      Zapisz(plik, kPrzyklad);
      QVERIFY(QFile::setPermissions(plik, QFileDevice::WriteOwner));
      QFile proba(plik);
      if (proba.open(QIODevice::ReadOnly)) QSKIP("the file stays readable (run as root)");
    } else if (bajty != "(brak)") {
      Zapisz(plik, bajty);
    }
    t->komunikaty.wyczysc();
    // The changes to the window's own file are left (the question answered
    // so), and still the window stays as it was.
    odpowiedz = OdpowiedzZapisu::NieZapisuj;
    OtworzKlawiszem(plik);
    QCOMPARE(zapytania, 1);
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    const QString tekst = t->komunikaty.teksty().at(0);
    QVERIFY2(
        tekst.startsWith(
            QStringLiteral("Nie można otworzyć pliku „%1”: ").arg(QDir::toNativeSeparators(plik))),
        qPrintable(tekst));
    QVERIFY2(tekst.contains(blad), qPrintable(tekst));
    QCOMPARE(Stan(), przed);
    QVERIFY(okno()->Zmieniony());
    QDir(plik).removeRecursively();
  }

  // A check box of a method (the own Nelder-Mead's adaptive coefficients)
  // goes to the file as true or false and comes back; 1 and 0 read as
  // true and false, and a file without it (written before the method had
  // it) leaves it off.
  void poleWyboru() {
    const QString plik = Sciezka(QStringLiteral("wybor.minim"));
    Zapisz(plik, ZNelderemMeadem("false"));
    OtworzKlawiszem(plik);
    QCOMPARE(t->komunikaty.teksty(), QStringList());
    QCheckBox* pole = okno()->PoleWyboru("CBadaptnm");
    QVERIFY(pole != nullptr && pole->isVisible());
    QVERIFY(!pole->isChecked());
    QTest::mouseClick(pole, Qt::LeftButton);
    QVERIFY(pole->isChecked());
    QVERIFY(okno()->Zmieniony());
    const Wynik przed = Licz();
    ZapiszKlawiszem(plik);
    QVERIFY(!okno()->Zmieniony());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().contains("\"adaptacyjne\": true"), "saved as true");
    f.close();
    okno()->Nowy1->trigger();
    OtworzKlawiszem(plik);
    QVERIFY(okno()->PoleWyboru("CBadaptnm")->isChecked());
    QVERIFY(Licz() == przed);
    const std::pair<QByteArray, bool> przypadki[] = {
        {"1", true}, {"0", false}, {QByteArray(), false}, {"true", true}};
    for (const auto& [wartosc, zaznaczone] : przypadki) {
      Zapisz(plik, ZNelderemMeadem(wartosc));
      okno()->Nowy1->trigger();
      OtworzKlawiszem(plik);
      QCOMPARE(t->komunikaty.teksty(), QStringList());
      QCOMPARE(okno()->PoleWyboru("CBadaptnm")->isChecked(), zaznaczone);
    }
  }

  // The title: the file's name, "*" while the problem differs from the
  // file; after a save without it. No file: the title as always.
  void tytulPokazujePlikIZmiane() {
    const QString zwykly = okno()->windowTitle();
    QCOMPARE(zwykly, QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. Hooka-Jeevesa"));
    const QString plik = Sciezka(QStringLiteral("tytul.minim"));
    Zapisz(plik, kPrzyklad);
    OtworzKlawiszem(plik);
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim - ") + zwykly);
    QTest::keyClick(okno()->Ef, Qt::Key_Space);
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim* - ") + zwykly);
    QTest::keyClick(okno()->Ef, Qt::Key_Backspace);
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim - ") + zwykly);
    // The chart's ranges, the limit and the path option are the problem's too.
    okno()->Opcjewykresu1->trigger();
    Wpisz(Form2->Edit2, QStringLiteral("4"));
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim* - ") + zwykly);
    Form2->hide();
    Skrot(Qt::Key_S);
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim - ") + zwykly);
    zapisane << plik;
    okno()->Rysujdrogszukania1->trigger();
    QCOMPARE(okno()->windowTitle(), QStringLiteral("tytul.minim* - ") + zwykly);
    // "Zapisz jako…" makes the new file the window's.
    const QString drugi = Sciezka(QStringLiteral("drugi"));
    doZapisu = drugi;
    okno()->Zapiszjako1->trigger();
    zapisane << drugi + QStringLiteral(".minim");
    QCOMPARE(okno()->windowTitle(), QStringLiteral("drugi.minim - ") + zwykly);
    QCOMPARE(okno()->plikZadania, drugi + QStringLiteral(".minim"));
    // "Nowy": no file, the title as at start.
    okno()->Nowy1->trigger();
    QCOMPARE(okno()->windowTitle(), zwykly);
    QVERIFY(okno()->plikZadania.isEmpty());
    QVERIFY(!okno()->Zapisz1->isEnabled());
  }

  // A save that fails (no such folder; a file size limit that cuts the
  // write) says why, keeps the mark and leaves the old file whole.
  void nieudanyZapis() {
    const QString plik = Sciezka(QStringLiteral("zapis.minim"));
    Zapisz(plik, kPrzyklad);
    OtworzKlawiszem(plik);
    QTest::keyClicks(okno()->Ef, QStringLiteral("+1"));
    doZapisu = Sciezka(QStringLiteral("nie/ma/folderu.minim"));
    okno()->Zapiszjako1->trigger();
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    QVERIFY(t->komunikaty.teksty().at(0).startsWith(
        QStringLiteral("Nie można zapisać pliku „%1”: ").arg(QDir::toNativeSeparators(doZapisu))));
    QCOMPARE(okno()->plikZadania, plik);
    QVERIFY(okno()->Zmieniony());
#ifdef Q_OS_LINUX
    // A function far longer than the file size limit allows.
    okno()->Ef->setText(okno()->Ef->text() + QStringLiteral("+0*x1").repeated(20000));
    rlimit stary{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
    rlimit maly = stary;
    maly.rlim_cur = 4096;
    const auto staraObsluga = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    t->komunikaty.wyczysc();
    Skrot(Qt::Key_S);
    setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, staraObsluga);
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    QVERIFY(t->komunikaty.teksty().at(0).startsWith(QStringLiteral("Nie można zapisać pliku")));
    QVERIFY(okno()->Zmieniony());
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(kPrzyklad));
    QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("zapis.minim.*")}, QDir::Files),
             QStringList());
#endif
  }

  // Leaving changes asks first: the close box, "Koniec", Escape, Ctrl+X,
  // "Nowy", "Otwórz…". "Anuluj" keeps all, "Nie zapisuj" goes on, "Zapisz"
  // saves and goes on. Without changes, or without a file, none asks.
  void zmianyNieGinaPoCichu() {
    const QString plik = Sciezka(QStringLiteral("pytanie.minim"));
    Zapisz(plik, kPrzyklad);
    OtworzKlawiszem(plik);
    okno()->close();  // no changes: closes at once
    QCOMPARE(zapytania, 0);
    QVERIFY(!okno()->isVisible());
    okno()->show();
    QTest::keyClicks(okno()->Ef, QStringLiteral("+x1"));
    const std::function<void()> sposoby[] = {
        [this] { okno()->close(); },
        [this] { okno()->Koniec1->trigger(); },
        [this] { QTest::keyClick(okno()->Ef, Qt::Key_Escape); },
        [this] {
          okno()->Ef->setFocus();
          Skrot(Qt::Key_X);
        },
    };
    for (const auto& zamknij : sposoby) {
      zapytania = 0;
      odpowiedz = OdpowiedzZapisu::Anuluj;
      zamknij();
      QVERIFY2(zapytania == 1, qPrintable(QString::number(&zamknij - sposoby)));
      QCOMPARE(pytanyPlik, QStringLiteral("pytanie.minim"));
      QVERIFY(okno()->isVisible());
      QVERIFY(okno()->Zmieniony());
    }
    zapytania = 0;
    okno()->Nowy1->trigger();
    OtworzKlawiszem(plik);
    QCOMPARE(zapytania, 2);
    QVERIFY(okno()->Ef->text().endsWith(QStringLiteral("+x1")));

    odpowiedz = OdpowiedzZapisu::Zapisz;
    okno()->close();
    QVERIFY(!okno()->isVisible());
    zapisane << plik;
    QString blad;
    QVERIFY(CzytajPlikZadania(plik, blad)->funkcja == "(x1-1)^2+(x2+2)^2+x1");

    okno()->show();
    QTest::keyClicks(okno()->Ef, QStringLiteral("+x2"));
    odpowiedz = OdpowiedzZapisu::NieZapisuj;
    QTest::keyClick(okno()->Ef, Qt::Key_Escape);
    QVERIFY(!okno()->isVisible());
    QCOMPARE(CzytajPlikZadania(plik, blad)->funkcja, "(x1-1)^2+(x2+2)^2+x1");

    // No file: Escape ends at once, as always.
    okno()->show();
    okno()->Nowy1->trigger();
    t->UstawIlosc(QStringLiteral("1"));
    QTest::keyClicks(okno()->Ef, QStringLiteral("x1^2"));
    zapytania = 0;
    QTest::keyClick(okno()->Ef, Qt::Key_Escape);
    QCOMPARE(zapytania, 0);
    QVERIFY(!okno()->isVisible());
  }

  // "Ostatnio otwierane": newest first, at most 8, an item opens its file.
  void ostatnioOtwierane() {
    QVERIFY(!okno()->Ostatnieotwierane1->isEnabled());
    for (int i = 1; i <= 9; ++i) {
      const QString plik = Sciezka(QStringLiteral("ostatni%1.minim").arg(i));
      Zapisz(plik, Zmien("[0.5, -0.25]", QStringLiteral("[%1, 0]").arg(i).toUtf8()));
      OtworzKlawiszem(plik);
    }
    const QList<QAction*> pozycje = okno()->Ostatnieotwierane1->actions();
    QCOMPARE(pozycje.size(), 8);
    QVERIFY(pozycje.at(0)->text().endsWith(QStringLiteral("ostatni9.minim")));
    QVERIFY(pozycje.at(7)->text().endsWith(QStringLiteral("ostatni2.minim")));
    pozycje.at(7)->trigger();
    QCOMPARE(okno()->Edynx[0]->text(), QStringLiteral("2"));
    QVERIFY(okno()->Ostatnieotwierane1->actions().at(0)->text().endsWith(
        QStringLiteral("ostatni2.minim")));
  }

  // A file dropped on the window opens; a bad one only says so.
  void upuszczonyPlik() {
    const QString plik = Sciezka(QStringLiteral("upuszczony.minim"));
    Zapisz(plik, kPrzyklad);
    QMimeData dane;
    dane.setUrls({QUrl::fromLocalFile(plik)});
    QDragEnterEvent wejscie(QPoint(10, 10), Qt::CopyAction, &dane, Qt::LeftButton, {});
    QApplication::sendEvent(okno(), &wejscie);
    QVERIFY(wejscie.isAccepted());
    QDropEvent upuszczenie(QPointF(10, 10), Qt::CopyAction, &dane, Qt::LeftButton, {});
    QApplication::sendEvent(okno(), &upuszczenie);
    QTRY_COMPARE(okno()->plikZadania, plik);
    QCOMPARE(okno()->Ef->text(), QStringLiteral("(x1-1)^2+(x2+2)^2"));
    QCOMPARE(t->komunikaty.teksty(), QStringList());
  }
};

QTEST_MAIN(TestPlikZadania)
#include "tst_plikzadania.moc"
