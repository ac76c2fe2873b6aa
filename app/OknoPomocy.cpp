// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPomocy.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/FunkcjeTestowe.h"
#include "app/Rozmieszczenie.h"
#include "app/TekstyLiczbQt.h"

namespace {

// The page of the resources, with the table of the test functions formed
// from the program's own table where the page marks its place.
class StronaPomocy : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Only HTML is rewritten; images and style sheets come back as the base class loaded them.
  // setSource reaches this override while it loads the page, so the table is formed from the
  // current test functions at that moment.
  QVariant loadResource(int typ, const QUrl& adres) override {
    QVariant tresc = QTextBrowser::loadResource(typ, adres);
    if (typ != QTextDocument::HtmlResource) return tresc;
    // A qrc page arrives as bytes, read here as UTF-8; handing back a QString leaves the browser
    // no encoding to work out. A page that failed to load becomes an empty string.
    QString html = tresc.typeId() == QMetaType::QByteArray ? QString::fromUtf8(tresc.toByteArray())
                                                           : tresc.toString();
    html.replace(QStringLiteral("<!--FUNKCJE_TESTOWE-->"), OknoPomocy::TabelaFunkcjiTestowych());
    return html;
  }
};

// Coordinates 1 and 2 give "(1, 2)"; an empty vector gives "()".
QString Punkt(const std::vector<double>& x) {
  QStringList t;
  for (double v : x) t << QTekstZLiczby(v);
  return QStringLiteral("(") + t.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// A row's sources: citations, with their few Polish words in the
// language of the program's texts.
QString Zrodlo(const char* zrodlo) {
  QString t = QString::fromUtf8(zrodlo);
  t.replace(
      QStringLiteral("(jak wyżej), w postaci łańcucha n zmiennych"),
      QCoreApplication::translate("OknoPomocy", "(jak wyżej), w postaci łańcucha n zmiennych"));
  //: The pages of an article in a citation ("pp. 150–194").
  t.replace(QStringLiteral(", s. "), QCoreApplication::translate("OknoPomocy", ", s. "));
  return t;
}

}  // namespace

QString OknoPomocy::Katalog() {
  //: The folder of the help pages in this language (the English ones are in "qrc:/pomoc/en/").
  return tr("qrc:/pomoc/");
}

QString OknoPomocy::TekstNauki(const ParametryNauki& p) {
  return tr("H-J: τ = %1, ε = %2<br>G-S: τ = %3<br>NLopt: krok = %4, tol.&nbsp;x = %5")
      .arg(QTekstZLiczby(p.tau), QTekstZLiczby(p.epsilon), QTekstZLiczby(p.tauGS),
           QTekstZLiczby(p.krok), QTekstZLiczby(p.tolx));
}

QString OknoPomocy::TabelaFunkcjiTestowych() {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n") +
                 tr("<tr><th>funkcja</th><th>n</th><th>wzór</th><th>start</th><th>minimum</th>"
                    "<th>parametry</th><th>źródło</th></tr>") +
                 QStringLiteral("\n");
  for (const FunkcjaTestowa& f : FunkcjeTestowe()) {
    QStringList minima;
    for (const MinimumZnane& m : f.minima)
      minima << Punkt(m.punkt) + QStringLiteral(", f = ") + QTekstZLiczby(m.wartosc);
    html += QStringLiteral(
                "<tr><td>%1</td><td>%2</td><td><tt>%3</tt></td><td>%4</td><td>%5</td>"
                "<td>%6</td><td>%7</td></tr>\n")
                .arg(QCoreApplication::translate("FunkcjeTestowe", f.nazwa))
                .arg(f.n)
                .arg(QString::fromUtf8(f.wzor).toHtmlEscaped())
                .arg(Punkt(f.start))
                .arg(minima.join(QStringLiteral("<br>")))
                .arg(TekstNauki(f.nauka))
                .arg(Zrodlo(f.zrodlo));
  }
  return html + QStringLiteral("</table>\n");
}

const std::vector<OknoPomocy::Strona>& OknoPomocy::Strony() {
  static const std::vector<Strona> strony = {
      {"wyrazenia.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do parsera wyrażeń arytmetycznych"),
       "Pomocdoparserawyraearytmetycznych1"},
      {"metody.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do metod szukania"),
       "Pomocdometodszukania1"},
      {"mapa.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do mapy szukania"),
       "Pomocdomapyszukania1"},
      {"porownanie.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do porównania metod"),
       "Pomocdoporownaniametod1"},
      {"przebieg.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do przebiegu szukania"),
       "Pomocdoprzebieguszukania1"},
      {"seria.html", QT_TRANSLATE_NOOP("OknoPomocy", "Pomoc do serii uruchomień"),
       "Pomocdoseriiuruchomien1"},
  };
  return strony;
}

OknoPomocy::OknoPomocy(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Window) {
  // The page lives in the resources of the static core library, which the
  // linker leaves unregistered unless someone asks for them.
  Q_INIT_RESOURCE(zasoby);
  setObjectName(QStringLiteral("OknoPomocy"));
  setWindowTitle(tr("Pomoc do parsera wyrażeń arytmetycznych"));
  setAttribute(Qt::WA_QuitOnClose, false);
  przegladarka = new StronaPomocy(this);
  przegladarka->setOpenExternalLinks(false);
  // The window is named after the page shown, whichever way it came there.
  connect(przegladarka, &QTextBrowser::sourceChanged, this, [this](const QUrl& adres) {
    const QString plik = adres.fileName();
    for (const Strona& s : Strony())
      if (plik == QLatin1String(s.plik)) setWindowTitle(tr(s.tytul));
  });
  przegladarka->setSource(QUrl(Katalog() + QStringLiteral("wyrazenia.html")));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przegladarka);
  resize(640, 560);
  TrzymajNaEkranie(this);
}

void OknoPomocy::keyPressEvent(QKeyEvent* zdarzenie) {
  // The page does not take Escape; it closes the window.
  if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
    // Without a delete-on-close attribute this only hides the window, so Pokaz can show the same
    // one again.
    close();
    return;
  }
  QWidget::keyPressEvent(zdarzenie);
}

OknoPomocy* OknoPomocy::Pokaz(QWidget* wlasciciel, const QString& adres) {
  static QPointer<OknoPomocy> okno;
  if (!okno) okno = new OknoPomocy(wlasciciel);
  const QUrl strona(Katalog() + (adres.isEmpty() ? QStringLiteral("wyrazenia.html") : adres));
  okno->przegladarka->setSource(strona);
  // No section: the page's beginning, also when it was shown already.
  if (!strona.hasFragment()) okno->przegladarka->verticalScrollBar()->setValue(0);
  okno->show();
  okno->raise();
  okno->activateWindow();
  return okno;
}

void OknoPomocy::KlawiszPomocy(QWidget* okno, const QString& adres) {
  auto* klawisz = new QShortcut(QKeySequence::HelpContents, okno);
  klawisz->setContext(Qt::WindowShortcut);
  QObject::connect(klawisz, &QShortcut::activated, okno, [okno, adres] { Pokaz(okno, adres); });
}
