// SPDX-License-Identifier: GPL-3.0-or-later
// What the program ships besides its code: the icon in every size and the
// help's pages, all from the resources, the pages linked to one another.
// The expression page is held to the evaluator: every example it gives
// compiles, every value it states comes out, every error example gives the
// message the page names.

#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>

#include "app/OknoPomocy.h"
#include "app/TForm1.h"
#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"

namespace {

QString Strona(const QString& nazwa = QStringLiteral("wyrazenia.html")) {
  QFile plik(QStringLiteral(":/pomoc/") + nazwa);
  if (!plik.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(plik.readAll());
}

// Text of an HTML fragment: tags dropped, the few entities of the page decoded.
QString Tekst(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return html.simplified();
}

// The part of the page from the heading with the anchor to the next heading.
QString Sekcja(const QString& strona, const QString& kotwica) {
  const qsizetype od = strona.indexOf(QStringLiteral("<a name=\"%1\">").arg(kotwica));
  if (od < 0) return QString();
  const qsizetype do_ = strona.indexOf(QStringLiteral("<h2>"), od);
  return strona.mid(od, do_ < 0 ? -1 : do_ - od);
}

// Rows of the tables in a fragment, each as its cells (HTML kept).
QList<QStringList> Wiersze(const QString& html) {
  QList<QStringList> wiersze;
  static const QRegularExpression wiersz(QStringLiteral("<tr>(.*?)</tr>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression komorka(QStringLiteral("<td>(.*?)</td>"),
                                          QRegularExpression::DotMatchesEverythingOption);
  for (const auto& w : wiersz.globalMatch(html)) {
    QStringList komorki;
    for (const auto& k : komorka.globalMatch(w.captured(1))) komorki << k.captured(1);
    if (!komorki.isEmpty()) wiersze << komorki;
  }
  return wiersze;
}

QStringList Kody(const QString& html) {
  QStringList kody;
  static const QRegularExpression tt(QStringLiteral("<tt>(.*?)</tt>"));
  for (const auto& m : tt.globalMatch(html)) kody << Tekst(m.captured(1));
  return kody;
}

// An evaluator over x1, x2, x3.
struct Wyrazenie {
  const char* nazwy[3] = {"x1", "x2", "x3"};
  double x[3] = {0, 0, 0};
  const double* wsk[3] = {&x[0], &x[1], &x[2]};
  ObliczanieWyrazenia e;
  // Compiles over n variables; the message of a failure, or empty.
  QString Kompiluj(const QString& tekst, int n = 3) {
    const QByteArray b = tekst.toUtf8();
    e.Parsuj(n, nazwy, wsk, b.constData());
    return e.komunikatBledu ? QString::fromUtf8(e.komunikatBledu) : QString();
  }
};

}  // namespace

class TestPomoc : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    Q_INIT_RESOURCE(zasoby);  // the resources live in the static core library
    strona = Strona();
    QVERIFY2(!strona.isEmpty(), "no :/pomoc/wyrazenia.html");
  }

  void ikona_data() {
    QTest::addColumn<int>("rozmiar");
    for (int n : {16, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", n, n) << n;
  }
  void ikona() {
    QFETCH(int, rozmiar);
    const QImage obraz(QStringLiteral(":/ikony/%1/minimalizacja.png").arg(rozmiar));
    QVERIFY(!obraz.isNull());
    QCOMPARE(obraz.size(), QSize(rozmiar, rozmiar));
    QVERIFY(obraz.hasAlphaChannel());
  }

  void oknoPomocyPokazujeStrone() {
    OknoPomocy* okno = OknoPomocy::Pokaz(nullptr);
    QCOMPARE(okno->przegladarka->documentTitle(), QStringLiteral("Wyrażenia arytmetyczne"));
    QCOMPARE(okno->windowTitle(), QStringLiteral("Pomoc do parsera wyrażeń arytmetycznych"));
    QVERIFY(
        okno->przegladarka->toPlainText().contains(QStringLiteral("Działania i ich kolejność")));
    delete okno;
  }

  // The help's pages: each in the resources, titled, and linked from every
  // other one; every link between them leads to a page of the resources
  // and, where it names one, to an anchor of that page.
  void odnosniki_data() {
    QTest::addColumn<QString>("plik");
    for (const OknoPomocy::Strona& s : OknoPomocy::Strony())
      QTest::newRow(s.plik) << QString::fromLatin1(s.plik);
  }
  void odnosniki() {
    QFETCH(QString, plik);
    const QString tu = Strona(plik);
    QVERIFY2(!tu.isEmpty(), qPrintable(plik));
    QVERIFY(tu.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
    for (const OknoPomocy::Strona& s : OknoPomocy::Strony())
      if (plik != QLatin1String(s.plik))
        QVERIFY2(tu.contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(s.plik))), s.plik);
    static const QRegularExpression odnosnik(
        QStringLiteral("href=\"([a-z]*\\.html)?(?:#([^\"]+))?\""));
    int ile = 0;
    for (const auto& m : odnosnik.globalMatch(tu)) {
      const QString cel = m.captured(1).isEmpty() ? tu : Strona(m.captured(1));
      QVERIFY2(!cel.isEmpty(), qPrintable(m.captured(0)));
      if (!m.captured(2).isEmpty())
        QVERIFY2(cel.contains(QStringLiteral("<a name=\"%1\">").arg(m.captured(2))),
                 qPrintable(m.captured(0)));
      ++ile;
    }
    QVERIFY(ile >= 4);
    // Nothing points outside the help.
    QCOMPARE(tu.count(QStringLiteral("href=")), ile);
  }

  // Every function and constant of the evaluator's table: the page lists it
  // as the table says (functions in their section, constants with the
  // variables), it compiles, and the plot script hands gnuplot the name the
  // table gives.
  void funkcje_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("sekcja");
    QTest::addColumn<QString>("pomoc");
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<QString>("dlaGnuplota");
    for (const wyrazenie::WpisFunkcji& f : wyrazenie::Funkcje)
      QTest::newRow(f.nazwa) << QString::fromLatin1(f.nazwa) << QStringLiteral("funkcje")
                             << QString::fromLatin1(f.pomoc)
                             << QString::fromLatin1(f.nazwa) + QStringLiteral("(x1)")
                             << QString::fromLatin1(f.gnuplot) + QStringLiteral("(x)");
    for (const wyrazenie::WpisStalej& c : wyrazenie::Stale)
      QTest::newRow(c.nazwa) << QString::fromLatin1(c.nazwa) << QStringLiteral("zmienne")
                             << QString::fromLatin1(c.pomoc)
                             << QString::fromLatin1(c.nazwa) + QStringLiteral("*x1")
                             << QString::fromLatin1(c.gnuplot) + QStringLiteral("*x");
  }
  void funkcje() {
    QFETCH(QString, nazwa);
    QFETCH(QString, sekcja);
    QFETCH(QString, pomoc);
    QFETCH(QString, wyrazenie);
    QFETCH(QString, dlaGnuplota);
    QVERIFY2(Sekcja(strona, sekcja).contains(QStringLiteral("<tt>%1</tt>").arg(pomoc)),
             qPrintable(pomoc));
    Wyrazenie w;
    QCOMPARE(w.Kompiluj(wyrazenie), QString());
    QCOMPARE(TForm1::TranslateForGnuplot(wyrazenie), dlaGnuplota);
  }

  // "<tt>expression</tt> = number" anywhere on the page, also with a
  // bracketed form between: "<tt>2^3^2</tt> = 2^(3^2) = 512".
  void wartosci_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<double>("wartosc");
    static const QRegularExpression para(
        QStringLiteral("<tt>([^<]+)</tt>(?:&nbsp;| )=(?:&nbsp;| )(?:[^=<&]+ = "
                       ")?(-?[0-9]+(?:\\.[0-9]+)?)(?![0-9^(])"));
    for (const auto& m : para.globalMatch(strona))
      QTest::newRow(qPrintable(Tekst(m.captured(1))))
          << Tekst(m.captured(1)) << m.captured(2).toDouble();
  }
  void wartosci() {
    QFETCH(QString, wyrazenie);
    QFETCH(double, wartosc);
    Wyrazenie w;
    QCOMPARE(w.Kompiluj(wyrazenie), QString());
    const double v = w.e.WartoscWyrazenia();
    QVERIFY(w.e.komunikatBledu == nullptr);
    QVERIFY2(std::fabs(v - wartosc) <= 1e-12, qPrintable(QString::number(v, 'g', 17)));
  }

  // The examples table and the list of further expressions.
  void przyklady_data() {
    QTest::addColumn<QString>("wyrazenie");
    const QString sekcja = Sekcja(strona, QStringLiteral("przyklady"));
    for (const QStringList& wiersz : Wiersze(sekcja))
      for (const QString& k : Kody(wiersz.value(1))) QTest::newRow(qPrintable(k)) << k;
    static const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    for (const auto& m : pre.globalMatch(sekcja))
      for (const QString& linia : m.captured(1).split('\n', Qt::SkipEmptyParts))
        if (!linia.trimmed().isEmpty())
          QTest::newRow(qPrintable(linia.trimmed())) << linia.trimmed();
  }
  void przyklady() {
    QFETCH(QString, wyrazenie);
    Wyrazenie w;
    QCOMPARE(w.Kompiluj(wyrazenie), QString());
    w.x[0] = 0.3;
    w.x[1] = 0.7;
    w.x[2] = 1.1;
    w.e.WartoscWyrazenia();
    QVERIFY(w.e.komunikatBledu == nullptr);
  }

  // Each example of a syntax error gives the message of its row (two variables).
  void bledyZapisu_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<QString>("komunikat");
    for (const QStringList& wiersz : Wiersze(Sekcja(strona, QStringLiteral("skladnia"))))
      for (const QString& k : Kody(wiersz.value(2)))
        QTest::newRow(qPrintable(k)) << k << Tekst(wiersz.value(0));
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("puste wyrażenie");
  }
  void bledyZapisu() {
    QFETCH(QString, wyrazenie);
    QFETCH(QString, komunikat);
    Wyrazenie w;
    QCOMPARE(w.Kompiluj(wyrazenie, 2), komunikat);
  }

  // Each "<tt>expression</tt> w x1 = v" of the runtime table compiles and
  // fails there with a message whose start the row names.
  void bledyObliczen_data() {
    QTest::addColumn<QString>("wyrazenie");
    QTest::addColumn<double>("x1");
    QTest::addColumn<QString>("opis");
    static const QRegularExpression przyklad(
        QStringLiteral("<tt>([^<]+)</tt> w x1 = (-?[0-9]+(?:\\.[0-9]+)?)"));
    for (const QStringList& wiersz : Wiersze(Sekcja(strona, QStringLiteral("obliczenia"))))
      for (const auto& m : przyklad.globalMatch(wiersz.value(2)))
        QTest::newRow(qPrintable(Tekst(m.captured(1))))
            << Tekst(m.captured(1)) << m.captured(2).toDouble() << Tekst(wiersz.value(0));
  }
  void bledyObliczen() {
    QFETCH(QString, wyrazenie);
    QFETCH(double, x1);
    QFETCH(QString, opis);
    Wyrazenie w;
    QCOMPARE(w.Kompiluj(wyrazenie), QString());
    w.x[0] = x1;
    w.e.WartoscWyrazenia();
    QVERIFY(w.e.komunikatBledu != nullptr);
    const QStringList slowa = QString::fromUtf8(w.e.komunikatBledu).split(' ');
    QVERIFY2(opis.contains(slowa.mid(0, 2).join(' ')), w.e.komunikatBledu);
  }

 private:
  QString strona;
};

QTEST_MAIN(TestPomoc)
#include "tst_pomoc.moc"
