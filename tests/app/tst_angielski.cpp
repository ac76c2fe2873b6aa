// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: the language chosen by the command line, the
// remembered choice and the environment, in that order; the worked
// Hooke–Jeeves example of the README gives the same numbers as in Polish,
// with the cost line in English; and no text that a user can read in the
// main window, its menus and its messages is still Polish.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include "app/FunkcjeTestowe.h"
#include "app/OknoLimitu.h"
#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/OknoSerii.h"
#include "app/PasekMapy.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "app/Tlumaczenie.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "wspolne/Okno.h"

namespace {

// Texts that read the same in both languages, or are meant to be shown in
// Polish: the language menu names both languages.
const QStringList kDozwolone = {QStringLiteral("Język / Language"), QStringLiteral("Polski")};

// Words of the Polish interface without Polish letters, which the letters
// alone would let through.
const QStringList kSlowaPolskie = {
    QStringLiteral("Plik"),       QStringLiteral("Metoda"),   QStringLiteral("Opcje"),
    QStringLiteral("Pomoc"),      QStringLiteral("Nowy"),     QStringLiteral("Koniec"),
    QStringLiteral("Zapisz"),     QStringLiteral("wynik"),    QStringLiteral("koniec"),
    QStringLiteral("obliczenia"), QStringLiteral("iteracje"), QStringLiteral("Wylicz"),
    QStringLiteral("met."),       QStringLiteral("Hooka"),    QStringLiteral("Gaussa"),
    QStringLiteral("Seidla"),     QStringLiteral("Funkcje"),  QStringLiteral("przerwano"),
    QStringLiteral("Sfera"),      QStringLiteral("zmienna"),  QStringLiteral("metody"),
    QStringLiteral("Licencja"),   QStringLiteral("Podaj"),    QStringLiteral("wyrazenie")};

// Why `tekst` reads as Polish (empty: it does not).
QString Polski(const QString& tekst) {
  if (tekst.isEmpty() || kDozwolone.contains(tekst)) return {};
  static const QRegularExpression litery(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]"));
  if (tekst.contains(litery)) return QStringLiteral("Polish letters");
  for (const QString& slowo : kSlowaPolskie) {
    const QRegularExpression wyraz(QStringLiteral("(^|[^\\w])") +
                                   QRegularExpression::escape(slowo) +
                                   QStringLiteral("($|[^\\w])"));
    if (QString(tekst).remove(QLatin1Char('&')).contains(wyraz))
      return QStringLiteral("the word ") + slowo;
  }
  return {};
}

// Every text of `okno` a user can read: its title, the visible labels,
// buttons, fields' hints and tool tips, and the menus with their submenus.
QStringList TekstyOkna(QWidget* okno, const QList<QWidget*>& pominiete = {}) {
  QStringList t{okno->windowTitle()};
  for (QWidget* w : okno->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(okno) || pominiete.contains(w)) continue;
    t << w->toolTip();
    if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) t << e->placeholderText();
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    if (auto* tab = qobject_cast<QTableWidget*>(w)) {
      for (int k = 0; k < tab->columnCount(); ++k)
        if (tab->horizontalHeaderItem(k) != nullptr) t << tab->horizontalHeaderItem(k)->text();
      for (int r = 0; r < tab->rowCount(); ++r)
        for (int k = 0; k < tab->columnCount(); ++k)
          if (tab->item(r, k) != nullptr)
            t << tab->item(r, k)->text() << tab->item(r, k)->toolTip();
    }
  }
  std::function<void(QMenu*)> menu = [&](QMenu* m) {
    t << m->title();
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      t << a->text() << a->toolTip();
      if (a->menu() != nullptr) menu(a->menu());
    }
  };
  for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
    for (QAction* a : pasek->actions())
      if (a->menu() != nullptr) menu(a->menu());
  return t;
}

void SprawdzAngielski(const QStringList& teksty) {
  QStringList polskie;
  for (const QString& t : teksty)
    if (const QString dlaczego = Polski(t); !dlaczego.isEmpty())
      polskie << QStringLiteral("„%1” (%2)").arg(t, dlaczego);
  QVERIFY2(polskie.isEmpty(), qPrintable(polskie.join(QStringLiteral("\n"))));
}

// Every visible button of `okno` holds its English text whole (the main
// window's buttons have the fixed widths of the Polish texts).
void SprawdzPrzyciski(QWidget* okno) {
  for (QPushButton* b : okno->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(okno)) continue;
    const int tekst = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
    QVERIFY2(tekst + 6 <= b->width(), qPrintable(QStringLiteral("„%1”: %2 px of text in %3 px")
                                                     .arg(b->text())
                                                     .arg(tekst)
                                                     .arg(b->width())));
  }
}

// The lines of the help page that `pomoc` shows, as a reader sees them,
// without the names and formulas the page quotes in fixed-width type (file
// keys, CSV columns, expressions).
QStringList TekstyStrony(OknoPomocy* pomoc) {
  QString html =
      pomoc->przegladarka->loadResource(QTextDocument::HtmlResource, pomoc->przegladarka->source())
          .toString();
  html.remove(QRegularExpression(QStringLiteral("<(tt|pre)>.*?</\\1>"),
                                 QRegularExpression::DotMatchesEverythingOption));
  QTextDocument strona;
  strona.setHtml(html);
  QStringList t = strona.toPlainText().split(QLatin1Char('\n'));
  t << pomoc->windowTitle();
  return t;
}

// The worked example of the README typed and computed as a user does it:
// two variables, the function, the start point (1, 1), the default
// parameters of the Hooke–Jeeves method.
void PrzykladReadme(OknoTestowe& t) {
  Wpisz(t.okno->Eilzm, QStringLiteral("2"));
  QTest::mouseClick(t.okno->Bokilzm, Qt::LeftButton);
  QVERIFY(t.okno->Ef->isVisible());
  Wpisz(t.okno->Ef, QStringLiteral("-exp(-((0.1*x1)^2+(0.3*x2)^2))"));
  Wpisz(t.okno->Edynx[0], QStringLiteral("1"));
  Wpisz(t.okno->Edynx[1], QStringLiteral("1"));
  QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
  QTRY_VERIFY(t.okno->Lwynik->isVisible());
}

}  // namespace

class TestAngielski : public QObject {
  Q_OBJECT

  QTemporaryDir katalog;
  QTranslator* angielski = nullptr;

  // The translator of the English texts, installed (true) or not.
  void Angielski(bool tak) {
    if (tak)
      QVERIFY(QCoreApplication::installTranslator(angielski));
    else
      QCoreApplication::removeTranslator(angielski);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(katalog.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
    angielski = new QTranslator(this);
    QVERIFY(angielski->load(QStringLiteral(":/tlumaczenia/minimalizacja_en.qm")));
  }
  void cleanup() {
    Angielski(false);
    SprawdzBezOkien();
  }

  // The order of the choices: the command line, then the remembered
  // choice, then LANGUAGE (before LC_MESSAGES); Polish when none says.
  void languageChoice_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("zapamietany");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("jezyk");
    const QString p = QStringLiteral("minimalizacja");
    QTest::newRow("nothing") << QStringList{p} << ""
                             << ""
                             << ""
                             << "pl";
    QTest::newRow("C locale") << QStringList{p} << ""
                              << ""
                              << "C.UTF-8"
                              << "pl";
    QTest::newRow("--lang en") << QStringList{p, "--lang", "en"} << ""
                               << ""
                               << ""
                               << "en";
    QTest::newRow("--jezyk en") << QStringList{p, "--jezyk", "EN"} << "pl"
                                << ""
                                << ""
                                << "en";
    QTest::newRow("--jezyk=en") << QStringList{p, "--jezyk=en", "x.minim"} << ""
                                << ""
                                << ""
                                << "en";
    QTest::newRow("--lang pl over all") << QStringList{p, "--lang", "pl"} << "en"
                                        << "en_GB"
                                        << "en_US.UTF-8"
                                        << "pl";
    QTest::newRow("unknown language") << QStringList{p, "--lang", "de"} << ""
                                      << ""
                                      << ""
                                      << "pl";
    QTest::newRow("option without value") << QStringList{p, "--lang"} << "en"
                                          << ""
                                          << ""
                                          << "en";
    QTest::newRow("remembered en") << QStringList{p} << "en"
                                   << "pl_PL"
                                   << ""
                                   << "en";
    QTest::newRow("remembered pl") << QStringList{p} << "pl"
                                   << "en_GB:en"
                                   << ""
                                   << "pl";
    QTest::newRow("LANGUAGE en") << QStringList{p} << ""
                                 << "en_GB:en"
                                 << "pl_PL.UTF-8"
                                 << "en";
    QTest::newRow("LANGUAGE pl") << QStringList{p} << ""
                                 << "pl:en"
                                 << "en_US.UTF-8"
                                 << "pl";
    QTest::newRow("LC_MESSAGES en") << QStringList{p} << ""
                                    << ""
                                    << "en_US.UTF-8"
                                    << "en";
  }
  void languageChoice() {
    QFETCH(QStringList, argumenty);
    QFETCH(QString, zapamietany);
    QFETCH(QString, language);
    QFETCH(QString, lcMessages);
    QFETCH(QString, jezyk);
    const QByteArray staryLanguage = qgetenv("LANGUAGE"), staryLc = qgetenv("LC_MESSAGES");
    qputenv("LANGUAGE", language.toUtf8());
    qputenv("LC_MESSAGES", lcMessages.toUtf8());
    if (zapamietany.isEmpty())
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Minimalizacja"),
                QStringLiteral("minimalizacja"))
          .remove(QStringLiteral("jezyk"));
    else
      ZapamietajJezyk(zapamietany);
    QCOMPARE(ZapamietanyJezyk(), zapamietany);
    const QString wybrany = WybierzJezyk(argumenty);
    qputenv("LANGUAGE", staryLanguage);
    qputenv("LC_MESSAGES", staryLc);
    QCOMPARE(wybrany, jezyk);
  }

  // The value after a language option is not a file to open; a file is.
  void languageOptionValueIsNoFile() {
    const QStringList a = {QStringLiteral("minimalizacja"), QStringLiteral("--lang"),
                           QStringLiteral("en"), QStringLiteral("en")};
    QVERIFY(!WartoscOpcjiJezyka(a, 0));
    QVERIFY(!WartoscOpcjiJezyka(a, 1));
    QVERIFY(WartoscOpcjiJezyka(a, 2));
    QVERIFY(!WartoscOpcjiJezyka(a, 3));
  }

  // The worked example: in Polish as the Parts give it, then in English
  // with the very same numbers and the cost line's words in English.
  void readmeExample() {
    QString wynikPl, kosztPl;
    {
      OknoTestowe t;
      PrzykladReadme(t);
      wynikPl = t.okno->Lwynik->text();
      kosztPl = t.okno->Lkoszt->text();
      QVERIFY2(wynikPl.startsWith(QStringLiteral("wynik:\n")), qPrintable(wynikPl));
      QVERIFY2(kosztPl.startsWith(QStringLiteral("obliczenia: ")), qPrintable(kosztPl));
    }
    Angielski(true);
    OknoTestowe t;
    PrzykladReadme(t);
    QCOMPARE(t.komunikaty.teksty(), QStringList());
    QCOMPARE(t.okno->Lwynik->text(),
             QString(wynikPl).replace(QStringLiteral("wynik:"), QStringLiteral("result:")));
    QString kosztEn = kosztPl;
    kosztEn.replace(QStringLiteral("obliczenia: "), QStringLiteral("evaluations: "))
        .replace(QStringLiteral("iteracje: "), QStringLiteral("iterations: "))
        .replace(QStringLiteral("końcowe τ: "), QStringLiteral("final τ: "))
        .replace(QStringLiteral("koniec: "), QStringLiteral("end: "))
        .replace(QStringLiteral("odległość od najbliższego znanego minimum: "),
                 QStringLiteral("distance to the nearest known minimum: "));
    QCOMPARE(t.okno->Lkoszt->text(), kosztEn);
    QVERIFY(t.okno->Lkoszt->text().contains(QStringLiteral(", end: ")));
    SprawdzAngielski(TekstyOkna(t.okno));
    SprawdzPrzyciski(t.okno);

    // Its map, a few steps on: the window, its menu and the legend. The
    // panel's step narration is still Polish, the one exception.
    WybierzZMenu(t.okno, t.okno->Mapaszukania1);
    OknoMapy* mapa = t.okno->oknoMapy;
    QTRY_VERIFY(mapa != nullptr && mapa->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!mapa->Powtarza(), 60000);
    for (int i = 0; i < 6; ++i) QTest::mouseClick(mapa->Bkrok, Qt::LeftButton);
    QStringList teksty = TekstyOkna(mapa, {mapa->Panel, mapa->PanelPokazu});
    for (int i = 0; i < mapa->Wykres->plottableCount(); ++i)
      teksty << mapa->Wykres->plottable(i)->name();
    // The course strip below the map: its axis labels and curve names.
    QVERIFY(mapa->Pasek != nullptr);
    QCOMPARE(mapa->Pasek->xAxis->label(), QStringLiteral("evaluations"));
    for (QCPAxis* os : {mapa->Pasek->xAxis, mapa->Pasek->yAxis, mapa->Pasek->yAxis2})
      teksty << os->label();
    for (int i = 0; i < mapa->Pasek->plottableCount(); ++i)
      teksty << mapa->Pasek->plottable(i)->name();
    SprawdzAngielski(teksty);
    SprawdzPrzyciski(mapa);
    mapa->close();
  }

  // Every state of the main window a user meets first, in English: the
  // start, a problem set, each method chosen from the menu, a test function
  // chosen, and the messages of a wrong number of variables and of an
  // empty field.
  void mainWindowInEnglish() {
    Angielski(true);
    // The chart settings window is made once, as the program makes it after
    // the language is installed.
    delete Form2;
    Form2 = nullptr;
    OknoTestowe t;
    QCOMPARE(t.okno->Blicz->text(), QStringLiteral("Compute minimum"));
    SprawdzAngielski(TekstyOkna(t.okno));
    t.okno->Eilzm->setText(QStringLiteral("x"));  // pasted: the keys take digits only
    QTest::mouseClick(t.okno->Bokilzm, Qt::LeftButton);
    // Choosing a method starts over: the problem is set again after it,
    // so that the method's parameter fields show.
    auto dwieZmienne = [&t] {
      Wpisz(t.okno->Eilzm, QStringLiteral("2"));
      QTest::mouseClick(t.okno->Bokilzm, Qt::LeftButton);
      QCOMPARE(t.okno->ilzm, 2);
    };
    for (QAction* a : t.okno->Metody1) {
      a->trigger();
      dwieZmienne();
      SprawdzAngielski(TekstyOkna(t.okno));
    }
    t.okno->HookaJeevsa1->trigger();
    QCOMPARE(t.okno->Lnazwametody->text(), QStringLiteral("Hooke–Jeeves method"));
    dwieZmienne();
    Wpisz(t.okno->Ef, QStringLiteral("x1^2+x2^2"));
    t.okno->Etau->clear();
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    t.okno->Funkcjetestowe1->actions().first()->trigger();
    QCOMPARE(t.okno->Funkcjetestowe1->actions().first()->text(), QStringLiteral("Sphere"));
    SprawdzAngielski(TekstyOkna(t.okno));
    // The windows of the Options menu: the search progress, the limit and
    // the plot settings.
    WybierzZMenu(t.okno, t.okno->Przebiegszukania1);
    QTRY_VERIFY(t.okno->oknoPrzebiegu != nullptr && t.okno->oknoPrzebiegu->isVisible());
    SprawdzAngielski(TekstyOkna(t.okno->oknoPrzebiegu));
    t.okno->oknoPrzebiegu->close();
    WybierzZMenu(t.okno, t.okno->Limitobliczen1);
    QTRY_VERIFY(t.okno->oknoLimitu != nullptr && t.okno->oknoLimitu->isVisible());
    SprawdzAngielski(TekstyOkna(t.okno->oknoLimitu));
    t.okno->oknoLimitu->close();
    // The comparison of methods, with a run of the first two methods.
    t.okno->HookaJeevsa1->trigger();
    dwieZmienne();
    Wpisz(t.okno->Ef, QStringLiteral("(x1-1)^2+(x2+2)^2"));
    WybierzZMenu(t.okno, t.okno->Porownaniemetod1);
    OknoPorownania* p = t.okno->oknoPorownania;
    QTRY_VERIFY(p != nullptr && p->isVisible());
    for (int m = 0; m < 2; ++m) {
      p->CBmetoda->setCurrentIndex(m);
      QTest::mouseClick(p->Buruchom, Qt::LeftButton);
      QTRY_COMPARE(p->tabela->rowCount(), m + 1);
      SprawdzAngielski(TekstyOkna(p));
    }
    QTRY_VERIFY(p->Buruchom->isEnabled());
    SprawdzAngielski(TekstyOkna(p));
    SprawdzPrzyciski(p);
    p->close();
    // The series of runs, opened on the same problem.
    WybierzZMenu(t.okno, t.okno->Seriauruchomien1);
    QTRY_VERIFY(t.okno->oknoSerii != nullptr && t.okno->oknoSerii->isVisible());
    SprawdzAngielski(TekstyOkna(t.okno->oknoSerii));
    SprawdzPrzyciski(t.okno->oknoSerii);
    t.okno->oknoSerii->close();
    WybierzZMenu(t.okno, t.okno->Opcjewykresu1);
    QTRY_VERIFY(Form2->isVisible());
    SprawdzAngielski(TekstyOkna(Form2));
    SprawdzPrzyciski(Form2);
    Form2->hide();
    QVERIFY2(t.komunikaty.komunikaty.size() >= 2, qPrintable(t.komunikaty.teksty().join("|")));
    QStringList komunikaty;
    for (const Komunikat& k : t.komunikaty.komunikaty) komunikaty << k.tytul << k.tekst;
    SprawdzAngielski(komunikaty);
  }

  // The expression parser's messages in the status bar, in English, with
  // the name, the quoted text and the position they hold; the same in
  // Polish as the evaluator words them.
  void expressionErrors_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<QString>("angielski");
    QTest::addColumn<QString>("polski");
    QTest::newRow("unknown name")
        << "x1+x3"
        << "ARITHMETIC EXPRESSION PARSER ERROR: unknown name (error: “x3” at position 4)"
        << "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: nieznana nazwa (błąd: „x3” na pozycji 4)";
    QTest::newRow("control character")
        << "x1+\u0001"
        << "ARITHMETIC EXPRESSION PARSER ERROR: unexpected character (error: character of code 1 "
           "at position 4)"
        << "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: nieoczekiwany znak (błąd: znak o kodzie 1 na "
           "pozycji 4)";
    QTest::newRow("empty") << " "
                           << "ARITHMETIC EXPRESSION PARSER ERROR: empty expression"
                           << "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: puste wyrażenie";
    QTest::newRow("function's name")
        << "log10(x1-1)"
        << "ARITHMETIC EXPRESSION PARSER ERROR (runtime): logarithm (log10) of a non-positive "
           "number"
        << "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): logarytm (log10) z liczby "
           "niedodatniej";
    QTest::newRow("name first")
        << "asin(x1+1)"
        << "ARITHMETIC EXPRESSION PARSER ERROR (runtime): asin of a number outside [-1, 1]"
        << "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): asin z liczby spoza przedziału [-1, "
           "1]";
  }
  void expressionErrors() {
    QFETCH(QString, wyrazenie);
    QFETCH(QString, angielski);
    QFETCH(QString, polski);
    for (const bool poAngielsku : {true, false}) {
      Angielski(poAngielsku);
      OknoTestowe t;
      Wpisz(t.okno->Eilzm, QStringLiteral("2"));
      QTest::mouseClick(t.okno->Bokilzm, Qt::LeftButton);
      t.okno->Ef->setText(wyrazenie);
      Wpisz(t.okno->Edynx[0], QStringLiteral("1"));
      Wpisz(t.okno->Edynx[1], QStringLiteral("1"));
      QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
      QTRY_COMPARE(t.okno->SBopbl->text(), poAngielsku ? angielski : polski);
      QVERIFY(!t.komunikaty.komunikaty.empty());
      Angielski(false);
    }
  }

  // Every help page, opened from its item of the help menu and by F1 in
  // the main window, comes from the English page set and reads in English;
  // its links lead to the English pages, and its pictures load.
  void helpPagesInEnglish() {
    Angielski(true);
    OknoTestowe t;
    auto pomoc = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<OknoPomocy*>(w); o != nullptr && o->isVisible()) return o;
      return static_cast<OknoPomocy*>(nullptr);
    };
    for (const OknoPomocy::Strona& s : OknoPomocy::Strony()) {
      auto* pozycja = t.okno->findChild<QAction*>(QLatin1String(s.pozycja));
      QVERIFY2(pozycja != nullptr, s.pozycja);
      WybierzZMenu(t.okno, pozycja);
      QTRY_VERIFY(pomoc() != nullptr);
      OknoPomocy* okno = pomoc();
      QCOMPARE(okno->przegladarka->source().toString(),
               QStringLiteral("qrc:/pomoc/en/") + QLatin1String(s.plik));
      QCOMPARE(okno->windowTitle(), QCoreApplication::translate("OknoPomocy", s.tytul));
      QVERIFY2(okno->przegladarka->toPlainText().size() > 1000, s.plik);
      SprawdzAngielski(TekstyStrony(okno));
      QVERIFY(!okno->przegladarka->toPlainText().contains(QStringLiteral("FUNKCJE_TESTOWE")));
      QTextDocument* dokument = okno->przegladarka->document();
      for (QTextBlock b = dokument->begin(); b != dokument->end(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f) {
          const QTextCharFormat format = f.fragment().charFormat();
          if (format.isImageFormat()) {
            const QUrl adres =
                okno->przegladarka->source().resolved(QUrl(format.toImageFormat().name()));
            QVERIFY2(!QImage(QLatin1Char(':') + adres.path()).isNull(),
                     qPrintable(adres.toString()));
          }
          if (format.isAnchor() && !format.anchorHref().startsWith(QLatin1Char('#'))) {
            const QUrl adres = okno->przegladarka->source().resolved(QUrl(format.anchorHref()));
            if (adres.scheme() != QLatin1String("qrc")) continue;
            QVERIFY2(adres.path().startsWith(QLatin1String("/pomoc/en/")),
                     qPrintable(adres.toString()));
            QVERIFY2(QFile::exists(QLatin1Char(':') + adres.path()), qPrintable(adres.toString()));
          }
        }
      okno->close();
    }
    // F1 in the main window: the English page on the expression language.
    t.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.okno));
    QTest::keyClick(t.okno, Qt::Key_F1);
    QTRY_VERIFY(pomoc() != nullptr);
    QCOMPARE(pomoc()->przegladarka->source().toString(),
             QStringLiteral("qrc:/pomoc/en/wyrazenia.html"));
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* o = qobject_cast<OknoPomocy*>(w)) delete o;
  }
};

QTEST_MAIN(TestAngielski)
#include "tst_angielski.moc"
