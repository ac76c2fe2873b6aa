// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the windows: for each of a few fixed seeds, some thousands of
// random but plausible user actions on the offscreen windows (clicks on any
// visible button, typing into the fields, Enter and Escape, the menu items
// and shortcuts, the chart settings with their mirror buttons, plots with a
// stand-in gnuplot, long searches and what the user does during them). After
// every action the main window must be in one of its three states, with the
// controls shown and enabled as that state has them, no modal window may be
// open and no plot script may be left. Closing the main window ends a
// session; the next one starts with new windows.
//
// The actions of each seed go to a file as they are made, whose name is
// printed first, so that even a crash leaves the list behind; a failed check
// prints the whole list. MINIM_MALPA_POWTORKA=FILE replays such a list,
// MINIM_MALPA_ZIARNA=1,2,3 and MINIM_MALPA_AKCJE=N choose other seeds and
// lengths.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "app/OknoPostepu.h"
#include "app/PytanieZapisu.h"
#include "app/TForm1.h"
#include "app/WyborPliku.h"
#include "methods/HookJeeves.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"
#include "plot/UruchomienieProgramu.h"
#include "wspolne/Pomocnicy.h"

namespace {

// One user action. `cel` names a window ("Form1", "Form2", "postep") or a
// control or menu item in it ("Form1/Ef", "Form2/Button1", "Form1/Koniec1");
// `tekst` is what is typed, or the key; `liczba` is how many characters are
// erased before typing. Actions marked `wSzukaniu` happen while a search
// runs, from over its progress window.
struct Akcja {
  QString rodzaj;  // klik, pisz, klawisz, menu, zamknij
  QString cel;
  QString tekst;
  int liczba = 0;
  bool wSzukaniu = false;

  QString wiersz() const {
    return QStringList{wSzukaniu ? QStringLiteral("S") : QStringLiteral("-"), rodzaj, cel, tekst,
                       QString::number(liczba)}
        .join(QLatin1Char('\t'));
  }
  static Akcja zWiersza(const QString& w) {
    const QStringList p = w.split(QLatin1Char('\t'));
    Akcja a;
    if (p.size() < 5) return a;
    a.wSzukaniu = p[0] == QLatin1String("S");
    a.rodzaj = p[1];
    a.cel = p[2];
    a.tekst = p[3];
    a.liczba = p[4].toInt();
    return a;
  }
};

const QStringList kIlosci = {"",  "0",  "1",  "1", "2", "2",  "2",   "3", "5",
                             "9", "12", "99", "-", "a", "2.", "100", " "};
const QStringList kFunkcje = {"x1",
                              "x1^2",
                              "(x1-1)^2+(x2+2)^2",
                              "sin(x1)",
                              "x1*x2",
                              "-x1-x2",
                              "1/x1",
                              "sqrt(x1)",
                              "ln(x1)",
                              "exp(x1)",
                              "x1^2+x2^2+x3^2",
                              "x1+",
                              "x3",
                              "abs(x1)+abs(x2-1)",
                              "-exp(-(x1^2+x2^2))",
                              "(x1-3)^2+x5",
                              "x1*x1*x1*x1-x1",
                              ")",
                              "1e400",
                              "x1/0"};
const QStringList kLiczby = {"0",      "1",        "-1", "0.5",     "0.0001", "0.001",
                             "1E-5",   "2",        "-0", "10",      "abc",    "",
                             "1.2.3",  "-",        ".",  "9e99999", "-1e308", "0.00000000001",
                             "1e-300", "0.9999999"};
const QString kZnaki = QStringLiteral("x1234567890+-*/^().,eE sinab");

QString NazwaCelu(QObject* o) {
  QWidget* okno = qobject_cast<QWidget*>(o) ? static_cast<QWidget*>(o)->window() : nullptr;
  QString przedrostek;
  if (qobject_cast<QAction*>(o) != nullptr || okno == Form1)
    przedrostek = QStringLiteral("Form1");
  else if (okno == Form2)
    przedrostek = QStringLiteral("Form2");
  else
    przedrostek = QStringLiteral("postep");
  return przedrostek + QLatin1Char('/') + o->objectName();
}

}  // namespace

class TestMalpa : public QObject {
  Q_OBJECT

  QTemporaryDir* tmp = nullptr;
  QTemporaryDir* bin = nullptr;
  QByteArray tmpdirPrzed, pathPrzed;
  QRandomGenerator los;
  bool powtorka = false;
  QList<Akcja> lista;           // the replayed list
  qsizetype nastepna = 0;       // its next entry
  QList<Akcja> kolejka;         // actions drawn together, still to be made
  QStringList wykonane;         // this seed's actions so far
  QFile* dziennik = nullptr;    // the same, as they are made
  int wykresy = 0;              // plots of this seed
  int dlugie = 0;               // searches that opened the progress window
  int wStanie[3] = {};          // actions that left the window in each state
  int akcjeWSzukaniu = 0;       // actions during the current search
  QStringList tekstyWSzukaniu;  // the main window's fields as the search found them
  QString blad;                 // the first failed check
  QTimer straznikSzukania;

  // --- Windows of one session ---

  void NowaSesja() {
    delete Form1;
    delete Form2;
    Form2 = nullptr;
    new TForm1();
    Form2 = new TForm2();
    const char* nazwy[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Button2", "Button3"};
    QWidget* pola[] = {Form2->Edit1,   Form2->Edit2,   Form2->Edit3,  Form2->Edit4,
                       Form2->Button1, Form2->Button2, Form2->Button3};
    for (int i = 0; i < 7; ++i) pola[i]->setObjectName(QLatin1String(nazwy[i]));
    // While a search runs, no button and no menu item but "Koniec" may act.
    auto wSzukaniu = [this](QObject* o) {
      if (Form1->metoda != nullptr && Form1->metoda->Szuka() && blad.isEmpty())
        blad = NazwaCelu(o) + QStringLiteral(" acted during a search");
    };
    for (QWidget* okno : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)})
      for (QPushButton* b : okno->findChildren<QPushButton*>())
        connect(b, &QPushButton::pressed, b, [b, wSzukaniu] { wSzukaniu(b); });
    for (QAction* a : PozycjeMenu())
      if (a != Form1->Koniec1) connect(a, &QAction::triggered, a, [a, wSzukaniu] { wSzukaniu(a); });
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }

  QObject* Znajdz(const QString& cel) {
    const QString okno = cel.section(QLatin1Char('/'), 0, 0);
    const QString nazwa = cel.section(QLatin1Char('/'), 1);
    QWidget* w = nullptr;
    if (okno == QLatin1String("Form1")) w = Form1;
    if (okno == QLatin1String("Form2")) w = Form2;
    if (okno == QLatin1String("postep")) w = Form1->findChild<OknoPostepu*>();
    if (w == nullptr || nazwa.isEmpty()) return w;
    if (okno == QLatin1String("Form1"))
      if (auto* a = Form1->menuBar()->findChild<QAction*>(nazwa)) return a;
    return w->findChild<QObject*>(nazwa);
  }

  // --- The actions the user may take now ---

  // A control of the window itself or of its progress window; the other
  // windows of the main window (comparison, limit) are not driven here.
  static bool ZTegoOkna(QWidget* w, QWidget* okno) {
    return w->window() == okno || qobject_cast<OknoPostepu*>(w->window()) != nullptr;
  }
  QList<QPushButton*> Przyciski(QWidget* okno) {
    QList<QPushButton*> wynik;
    if (okno == nullptr || !okno->isVisible()) return wynik;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
      if (b->isVisible() && !b->objectName().isEmpty() && ZTegoOkna(b, okno)) wynik << b;
    return wynik;
  }
  QList<QLineEdit*> Pola(QWidget* okno) {
    QList<QLineEdit*> wynik;
    if (okno == nullptr || !okno->isVisible()) return wynik;
    // Keys reach only a field that can have the focus.
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
      if (e->isVisible() && e->isEnabled() && !e->objectName().isEmpty() && ZTegoOkna(e, okno))
        wynik << e;
    return wynik;
  }
  QList<QAction*> PozycjeMenu() {
    QList<QAction*> wynik;
    for (QAction* a : Form1->menuBar()->findChildren<QAction*>())
      if (!a->isSeparator() && a->menu() == nullptr && !a->objectName().isEmpty()) wynik << a;
    return wynik;
  }
  template <class T>
  T Wybierz(const QList<T>& z) {
    return z.at(static_cast<qsizetype>(los.bounded(static_cast<quint32>(z.size()))));
  }
  QString Tekst(QLineEdit* pole) {
    if (los.bounded(5) == 0) {
      QString t;
      for (int i = los.bounded(1, 8); i > 0; --i)
        t += Wybierz(QList<QChar>(kZnaki.begin(), kZnaki.end()));
      return t;
    }
    if (pole == Form1->Eilzm) return Wybierz(kIlosci);
    if (pole == Form1->Ef) return Wybierz(kFunkcje);
    return Wybierz(kLiczby);
  }

  Akcja Losuj() {
    if (!kolejka.isEmpty()) return kolejka.takeFirst();
    // Now and then a problem whose search never ends on its own (downhill
    // for ever, epsilon below zero), so that searches get stopped.
    if (Form1->ilzm > 0 && Form1->Ef->isEnabled() && los.bounded(300) == 0) {
      QString funkcja;
      for (int i = 1; i <= Form1->ilzm; ++i) funkcja += QStringLiteral("-x%1").arg(i);
      const int dlugosc = static_cast<int>(Form1->Ef->text().size());
      kolejka << Akcja{QStringLiteral("pisz"), QStringLiteral("Form1/Etau"),
                       QStringLiteral("0.001"), static_cast<int>(Form1->Etau->text().size()),
                       false};
      if (!Form1->Eepsilon->isHidden())
        kolejka << Akcja{QStringLiteral("pisz"), QStringLiteral("Form1/Eepsilon"),
                         QStringLiteral("-1"), static_cast<int>(Form1->Eepsilon->text().size()),
                         false};
      kolejka << Akcja{QStringLiteral("klawisz"), QStringLiteral("Form1/Ef"),
                       QStringLiteral("Return"), 0, false};
      return {QStringLiteral("pisz"), QStringLiteral("Form1/Ef"), funkcja, dlugosc, false};
    }
    for (;;) {
      const int r = static_cast<int>(los.bounded(100));
      QList<QPushButton*> przyciski = Przyciski(Form1) + Przyciski(Form2);
      if (wykresy >= 2) przyciski.removeAll(Form1->Brysujwykres);
      const QList<QLineEdit*> pola = Pola(Form1) + Pola(Form2);
      if (r < 30 && !przyciski.isEmpty()) {
        QPushButton* b = Wybierz(przyciski);
        return {QStringLiteral("klik"), NazwaCelu(b), {}, 0, false};
      }
      if (r < 65 && !pola.isEmpty()) {
        QLineEdit* e = Wybierz(pola);
        const int zmaz = los.bounded(3) == 0 ? 0 : static_cast<int>(e->text().size());
        return {QStringLiteral("pisz"), NazwaCelu(e), Tekst(e), zmaz, false};
      }
      if (r < 80 && !pola.isEmpty()) {
        QLineEdit* e = Wybierz(pola);
        const bool escape = los.bounded(8) == 0;
        return {QStringLiteral("klawisz"), NazwaCelu(e),
                escape ? QStringLiteral("Escape") : QStringLiteral("Return"), 0, false};
      }
      if (r < 94) {
        QAction* m = Wybierz(PozycjeMenu());
        // Closing ends the session: rarely, so that sessions get somewhere.
        if (m == Form1->Koniec1 && los.bounded(4) != 0) continue;
        return {QStringLiteral("menu"), NazwaCelu(m), {}, 0, false};
      }
      if (r < 97)
        return {QStringLiteral("klawisz"), QStringLiteral("Form1"),
                los.bounded(6) == 0 ? QStringLiteral("Ctrl+X") : QStringLiteral("Ctrl+H"), 0,
                false};
      if (r < 99 && Form2->isVisible())
        return {QStringLiteral("zamknij"), QStringLiteral("Form2"), {}, 0, false};
      if (r == 99 && los.bounded(2) == 0)
        return {QStringLiteral("zamknij"), QStringLiteral("Form1"), {}, 0, false};
    }
  }

  // During a search: input for the main window (which must be dropped), and
  // at the latest the third time one of the ways to stop it.
  Akcja LosujWSzukaniu() {
    const bool koniec = akcjeWSzukaniu >= 4 || (akcjeWSzukaniu >= 1 && los.bounded(3) == 0);
    Akcja a;
    a.wSzukaniu = true;
    if (!koniec) {
      const QList<QLineEdit*> pola = Pola(Form1);
      switch (los.bounded(3)) {
        case 0:
          a.rodzaj = QStringLiteral("klik");
          a.cel = NazwaCelu(Wybierz(Przyciski(Form1)));
          return a;
        case 1:
          a.rodzaj = QStringLiteral("pisz");
          a.cel = NazwaCelu(Wybierz(pola));
          a.tekst = QStringLiteral("7");
          return a;
        default:
          a.rodzaj = QStringLiteral("klawisz");
          a.cel = NazwaCelu(Wybierz(pola));
          a.tekst = los.bounded(2) ? QStringLiteral("Escape") : QStringLiteral("Return");
          return a;
      }
    }
    switch (los.bounded(5)) {
      case 0:
        a.rodzaj = QStringLiteral("klik");
        a.cel = QStringLiteral("postep/Bprzerwij");
        break;
      case 1:
        a.rodzaj = QStringLiteral("klawisz");
        a.cel = QStringLiteral("postep");
        a.tekst = QStringLiteral("Escape");
        break;
      case 2:
        a.rodzaj = QStringLiteral("zamknij");
        a.cel = QStringLiteral("postep");
        break;
      case 3:
        a.rodzaj = QStringLiteral("zamknij");
        a.cel = QStringLiteral("Form1");
        break;
      default:
        a.rodzaj = QStringLiteral("klawisz");
        a.cel = QStringLiteral("postep");
        a.tekst = QStringLiteral("Ctrl+X");
        break;
    }
    return a;
  }

  // --- Doing an action ---

  void Zapisz(const Akcja& a) {
    wykonane << a.wiersz();
    if (dziennik != nullptr) {
      dziennik->write((a.wiersz() + QLatin1Char('\n')).toUtf8());
      dziennik->flush();
    }
  }

  static void Klawisz(QWidget* w, const QString& klawisz) {
    if (klawisz == QLatin1String("Return")) QTest::keyClick(w, Qt::Key_Return);
    if (klawisz == QLatin1String("Escape")) QTest::keyClick(w, Qt::Key_Escape);
    if (klawisz == QLatin1String("Ctrl+X")) QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
    if (klawisz == QLatin1String("Ctrl+H")) QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier);
  }

  void Wykonaj(const Akcja& a) {
    Zapisz(a);
    QObject* cel = Znajdz(a.cel);
    if (cel == nullptr) return;  // a replay on a window that has changed
    auto* w = qobject_cast<QWidget*>(cel);
    if (a.rodzaj == QLatin1String("klik") && w != nullptr) {
      if (w == Form1->Brysujwykres) ++wykresy;
      QTest::mouseClick(w, Qt::LeftButton);
    } else if (a.rodzaj == QLatin1String("pisz") && w != nullptr) {
      QTest::keyClick(w, Qt::Key_End);
      for (int i = 0; i < a.liczba; ++i) QTest::keyClick(w, Qt::Key_Backspace);
      QTest::keyClicks(w, a.tekst);
    } else if (a.rodzaj == QLatin1String("klawisz") && w != nullptr) {
      if (a.tekst.startsWith(QLatin1String("Ctrl")) && !w->isActiveWindow()) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w->window()))
          blad = QStringLiteral("no window activation");
      }
      Klawisz(w, a.tekst);
    } else if (a.rodzaj == QLatin1String("menu")) {
      if (auto* m = qobject_cast<QAction*>(cel)) m->trigger();
    } else if (a.rodzaj == QLatin1String("zamknij") && w != nullptr) {
      w->close();
    }
  }

  // Ticks while the test waits inside a command: a search that has opened
  // its progress window gets the next action meant for it.
  void PodczasSzukania() {
    auto* postep = Form1 != nullptr ? Form1->findChild<OknoPostepu*>() : nullptr;
    if (postep == nullptr || !postep->isVisible() || !postep->Bprzerwij->isEnabled()) return;
    if (akcjeWSzukaniu == 0) {
      ++dlugie;
      tekstyWSzukaniu = TekstyPol();
    }
    Akcja a;
    if (powtorka) {
      if (nastepna < lista.size() && lista[nastepna].wSzukaniu) {
        a = lista[nastepna++];
      } else {
        // The list has no more for this search (it was short when recorded).
        a = {QStringLiteral("klik"), QStringLiteral("postep/Bprzerwij"), {}, 0, true};
      }
    } else {
      a = LosujWSzukaniu();
    }
    ++akcjeWSzukaniu;
    Wykonaj(a);
    if (blad.isEmpty() && TekstyPol() != tekstyWSzukaniu)
      blad = QStringLiteral("the main window took input during a search");
    if (blad.isEmpty() && QApplication::activeModalWidget() != nullptr)
      blad = QStringLiteral("a modal window during a search");
  }

  QStringList TekstyPol() {
    QStringList t;
    for (QLineEdit* e : Form1->findChildren<QLineEdit*>()) t << e->objectName() + '=' + e->text();
    return t;
  }

  // --- The checks after each action ---

  // The first control that is not as the window's state has it, or empty.
  QString Stan() {
    TForm1* f = Form1;
    auto widoczny = [](QWidget* w) { return !w->isHidden(); };
    QStringList zle;
    auto wymagaj = [&](bool warunek, const char* co) {
      if (!warunek) zle << QString::fromLatin1(co);
    };
    wymagaj(f->metoda != nullptr, "a method");
    // After the name of the window's exercise file, when it has one.
    const QString podpis = f->tytul + QStringLiteral(" - ") + f->Lnazwametody->text();
    wymagaj(f->plikZadania.isEmpty() ? f->windowTitle() == podpis
                                     : f->windowTitle().endsWith(QStringLiteral(" - ") + podpis),
            "caption with the method's name");
    QWidget* parametryHJ[] = {f->Ltau, f->Etau, f->Lbeta, f->Ebeta, f->Lepsilon, f->Eepsilon};
    if (f->ilzm == 0) {
      wymagaj(f->Edynx == nullptr && f->nazwyZmiennych == nullptr && f->wskZmiennych == nullptr &&
                  f->wartosciZmiennych == nullptr && f->Ldynx.isEmpty(),
              "no per-problem arrays in the number-of-variables state");
      wymagaj(f->Eilzm->isEnabled() && f->Bokilzm->isEnabled(), "Eilzm, Bokilzm enabled");
      for (QWidget* w : {static_cast<QWidget*>(f->Lfop), static_cast<QWidget*>(f->Lznrown),
                         static_cast<QWidget*>(f->Ef), static_cast<QWidget*>(f->Blicz),
                         static_cast<QWidget*>(f->Bprzyklad),
                         static_cast<QWidget*>(f->Brysujwykres), static_cast<QWidget*>(f->Bodnowa),
                         static_cast<QWidget*>(f->Lwartf), static_cast<QWidget*>(f->Lwynik)})
        if (widoczny(w)) zle << w->objectName() + QStringLiteral(" hidden");
      for (QWidget* w : parametryHJ)
        if (widoczny(w)) zle << w->objectName() + QStringLiteral(" hidden");
      wymagaj(f->Ef->text().isEmpty(), "Ef empty");
      wymagaj(f->Lwynik->text().isEmpty(), "Lwynik empty");
      wymagaj(f->SBopbl->text().isEmpty(), "status line empty");
      wymagaj(f->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Edynx"))).isEmpty(),
              "no start-point fields");
    } else {
      const int n = f->ilzm;
      wymagaj(n >= 1 && n <= 99, "1 <= ilzm <= 99");
      wymagaj(f->Edynx != nullptr && f->nazwyZmiennych != nullptr && f->wskZmiennych != nullptr &&
                  f->wartosciZmiennych != nullptr,
              "per-problem arrays");
      wymagaj(f->Ldynx.size() == n, "one label per variable");
      wymagaj(!f->Eilzm->isEnabled() && !f->Bokilzm->isEnabled(), "Eilzm, Bokilzm disabled");
      for (QWidget* w : {static_cast<QWidget*>(f->Lfop), static_cast<QWidget*>(f->Lznrown),
                         static_cast<QWidget*>(f->Ef), static_cast<QWidget*>(f->Blicz)})
        if (!widoczny(w)) zle << w->objectName() + QStringLiteral(" visible");
      QString podpis = QStringLiteral("f( ");
      for (int i = 1; i <= n; ++i)
        podpis += QStringLiteral("x%1").arg(i) +
                  (i == n ? QStringLiteral(" ) = ") : QStringLiteral(", "));
      wymagaj(f->Lfop->text() == podpis, "the function caption");
      wymagaj(widoczny(f->Bprzyklad) == (n <= 2) && widoczny(f->Brysujwykres) == (n <= 2),
              "Bprzyklad, Brysujwykres visible exactly for n = 1, 2");
      if (f->Edynx != nullptr)
        for (int i = 0; i < n; ++i)
          if (f->Edynx[i] == nullptr || !widoczny(f->Edynx[i]))
            zle << QStringLiteral("start-point field %1 visible").arg(i + 1);
      // The main window's own fields that the method's row names.
      auto maPole = [&](QWidget* w) {
        const QString pole = w->objectName().replace(0, 1, QLatin1Char('E'));
        for (const ParametrMetody& p : f->metoda->Opis().parametry)
          if (pole == QLatin1String(p.pole)) return true;
        return false;
      };
      for (int i = 0; i < 6; ++i)
        if (widoczny(parametryHJ[i]) != maPole(parametryHJ[i]))
          zle << parametryHJ[i]->objectName() + QStringLiteral(" as the method has it");
      if (widoczny(f->Bodnowa)) {  // the result state
        wymagaj(widoczny(f->Lwartf), "Lwartf visible in the result state");
        wymagaj(!widoczny(f->Lwynik) || f->Lwynik->text().startsWith(QStringLiteral("wynik:\n")),
                "Lwynik shows a result");
      } else {  // the problem state
        wymagaj(!widoczny(f->Lwartf) && !widoczny(f->Lwynik), "Lwartf, Lwynik hidden");
      }
    }
    return zle.join(QStringLiteral(", "));
  }

  QString Sprawdz() {
    if (!blad.isEmpty()) return blad;
    if (QWidget* m = QApplication::activeModalWidget())
      return QStringLiteral("modal window: ") + m->windowTitle();
    const QStringList skrypty = QDir(tmp->path()).entryList({"min*"}, QDir::AllEntries);
    if (!skrypty.isEmpty()) return QStringLiteral("left behind: ") + skrypty.join(' ');
    if (Form1->findChild<OknoPostepu*>() != nullptr) return QStringLiteral("progress window left");
    if (!Form1->isVisible()) return QString();
    return Stan();
  }

  // --- One seed, or one replayed list ---

  void Przebieg(const QString& nazwa, int ileAkcji) {
    const QString sciezka =
        QFile::decodeName(tmpdirPrzed.isEmpty() ? QByteArray("/tmp") : tmpdirPrzed) +
        QStringLiteral("/minimalizacja-malpa-%1-%2.txt")
            .arg(nazwa)
            .arg(QCoreApplication::applicationPid());
    dziennik = new QFile(sciezka);
    QVERIFY(dziennik->open(QIODevice::WriteOnly | QIODevice::Truncate));
    qInfo("%s: actions logged in %s", qPrintable(nazwa), qPrintable(sciezka));
    wykonane.clear();
    wykresy = dlugie = 0;
    kolejka.clear();
    wStanie[0] = wStanie[1] = wStanie[2] = 0;
    blad.clear();
    StraznikOkienModalnych straznik;
    RejestratorKomunikatow komunikaty;
    NowaSesja();
    straznikSzukania.start(15);
    int sesje = 1;
    QString zle;
    for (int i = 0; i < ileAkcji && zle.isEmpty(); ++i) {
      Akcja a;
      if (powtorka) {
        while (nastepna < lista.size() && lista[nastepna].wSzukaniu) ++nastepna;
        if (nastepna >= lista.size()) break;
        a = lista[nastepna++];
      } else {
        a = Losuj();
      }
      akcjeWSzukaniu = 0;
      Wykonaj(a);
      zle = Sprawdz();
      if (Form1->isVisible()) ++wStanie[Form1->ilzm == 0 ? 0 : Form1->Bodnowa->isHidden() ? 1 : 2];
      if (zle.isEmpty() && !Form1->isVisible()) {
        NowaSesja();  // the program ended; the user starts it again
        ++sesje;
      }
      if (komunikaty.komunikaty.size() > 100) komunikaty.wyczysc();
    }
    straznikSzukania.stop();
    if (!straznik.nieoczekiwane.isEmpty() && zle.isEmpty())
      zle = QStringLiteral("modal window: ") + straznik.nieoczekiwane.join(", ");
    straznik.nieoczekiwane.clear();
    dziennik->close();
    if (!zle.isEmpty()) {
      qWarning("%s failed after %lld actions: %s", qPrintable(nazwa),
               static_cast<long long>(wykonane.size()), qPrintable(zle));
      qWarning("replay with MINIM_MALPA_POWTORKA=%s; the actions:\n%s", qPrintable(sciezka),
               qPrintable(wykonane.join('\n')));
    } else {
      dziennik->remove();
    }
    delete dziennik;
    dziennik = nullptr;
    qInfo(
        "%s: %lld actions, %d sessions, %d plots, %d long searches; states after them: "
        "%d number of variables, %d problem, %d result",
        qPrintable(nazwa), static_cast<long long>(wykonane.size()), sesje, wykresy, dlugie,
        wStanie[0], wStanie[1], wStanie[2]);
    // The buttons and menu items that this seed never used, for the record.
    QSet<QString> uzyte;
    for (const QString& w : wykonane) uzyte << w.section(QLatin1Char('\t'), 2, 2);
    QStringList nieuzyte;
    for (QWidget* okno : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)})
      for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (!uzyte.contains(NazwaCelu(b))) nieuzyte << NazwaCelu(b);
    for (QAction* a : PozycjeMenu())
      if (!uzyte.contains(NazwaCelu(a))) nieuzyte << NazwaCelu(a);
    if (!nieuzyte.isEmpty())
      qInfo("%s: never used %s", qPrintable(nazwa), qPrintable(nieuzyte.join(' ')));
    QVERIFY2(zle.isEmpty(), qPrintable(nazwa + QStringLiteral(": ") + zle));
  }

 private Q_SLOTS:
  void initTestCase() {
    tmpdirPrzed = qgetenv("TMPDIR");
    pathPrzed = qgetenv("PATH");
    tmp = new QTemporaryDir();
    bin = new QTemporaryDir();
    QVERIFY(tmp->isValid() && bin->isValid());
    // gnuplot's stand-in reads its script and ends.
    QFile zastepca(bin->filePath(QStringLiteral("gnuplot")));
    QVERIFY(zastepca.open(QIODevice::WriteOnly));
    zastepca.write("#!/bin/sh\nexec cat \"$2\" > /dev/null\n");
    zastepca.close();
    QVERIFY(zastepca.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner));
    qputenv("TMPDIR", QFile::encodeName(tmp->path()));
    qputenv("PATH", QFile::encodeName(bin->path()) + ':' + pathPrzed);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("DISPLAY", ":99");  // the stand-in needs none
    // gnuplot's manual is never opened for real: its absence is reported.
    UstawPodrecznikiGnuplota({tmp->filePath(QStringLiteral("brak.pdf"))});
    // "Zapisz CSV…" of the course window (a child of the main window, so its
    // button is among those clicked) writes without a modal file dialog.
    UstawFunkcjeWyboruPliku([this](QWidget*, const QString&, const QString&, const QString&) {
      return tmp->filePath(QStringLiteral("przebieg.csv"));
    });
    // The exercise files: "Otwórz…" opens what was saved there last (a course
    // CSV, which is a bad exercise file, or an exercise), and the question
    // before unsaved changes are left is answered at random.
    UstawFunkcjeWyboruPlikuDoOtwarcia(
        [this](QWidget*, const QString&, const QString&, const QString&) {
          return tmp->filePath(QStringLiteral("przebieg.csv"));
        });
    UstawFunkcjePytaniaOZapis(
        [this](QWidget*, const QString&) { return static_cast<OdpowiedzZapisu>(los.bounded(3)); });
    connect(&straznikSzukania, &QTimer::timeout, this, &TestMalpa::PodczasSzukania);
  }

  void cleanupTestCase() {
    straznikSzukania.stop();
    delete Form1;
    delete Form2;
    Form2 = nullptr;
    SprawdzBezOkien();
    UstawPodrecznikiGnuplota({});
    UstawFunkcjeWyboruPliku({});
    UstawFunkcjeWyboruPlikuDoOtwarcia({});
    UstawFunkcjePytaniaOZapis({});
    qputenv("TMPDIR", tmpdirPrzed);
    qputenv("PATH", pathPrzed);
    delete tmp;
    delete bin;
  }

  void malpa() {
    const QString plik = qEnvironmentVariable("MINIM_MALPA_POWTORKA");
    if (!plik.isEmpty()) {
      QFile f(plik);
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(plik));
      for (const QString& w : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
        lista << Akcja::zWiersza(w);
      powtorka = true;
      nastepna = 0;
      Przebieg(QStringLiteral("replay"), static_cast<int>(lista.size()));
      return;
    }
    QList<quint32> ziarna = {1, 2, 3, 4, 5};
    if (!qEnvironmentVariableIsEmpty("MINIM_MALPA_ZIARNA")) {
      ziarna.clear();
      for (const QString& z : qEnvironmentVariable("MINIM_MALPA_ZIARNA").split(','))
        ziarna << z.toUInt();
    }
    const int akcje = qEnvironmentVariableIsEmpty("MINIM_MALPA_AKCJE")
                          ? 2000
                          : qEnvironmentVariableIntValue("MINIM_MALPA_AKCJE");
    for (quint32 z : ziarna) {
      QElapsedTimer czas;
      czas.start();
      los.seed(z);
      Przebieg(QStringLiteral("seed%1").arg(z), akcje);
      qInfo("seed %u took %lld ms", z, static_cast<long long>(czas.elapsed()));
      if (QTest::currentTestFailed()) return;
    }
  }
};

QTEST_MAIN(TestMalpa)
#include "tst_malpa.moc"
