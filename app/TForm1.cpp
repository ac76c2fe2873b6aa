// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <tuple>

#include "app/FunkcjeTestowe.h"
#include "app/Komunikat.h"
#include "app/MetodaZTabeli.h"
#include "app/OknoLimitu.h"
#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/OknoSerii.h"
#include "app/PlikZadania.h"
#include "app/PytanieZapisu.h"
#include "app/Rozmieszczenie.h"
#include "app/SzukanieWOknie.h"
#include "app/TekstyLiczbQt.h"
#include "app/Tlumaczenie.h"
#include "app/Uklad.h"
#include "app/WyborPliku.h"
#include "methods/GaussSeidel.h"
#include "methods/HookJeeves.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kWysokoscCzcionki = kWysokoscCzcionkiFormularza;

// The character a key press gives to a key-press handler, as a desktop edit
// field would receive it: printable text, Enter, Backspace, Escape, and the
// control characters that Ctrl+letter produce. Keys that make no character
// (arrows, Home, Delete, Tab, function keys) give none and are never filtered.
bool ZnakKlawisza(const QKeyEvent* e, QChar& znak) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      znak = QChar(13);
      return true;
    case Qt::Key_Backspace:
      znak = QChar(8);
      return true;
    case Qt::Key_Escape:
      znak = QChar(27);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  if ((mod & Qt::ControlModifier) && !(mod & Qt::AltModifier) && e->key() >= Qt::Key_A &&
      e->key() <= Qt::Key_Z) {
    znak = QChar(e->key() - Qt::Key_A + 1);
    return true;
  }
  if (e->key() >= Qt::Key_Escape) return false;  // the special keys of the keyboard
  if (e->text().isEmpty()) return false;
  znak = e->text().at(0);
  return true;
}

bool JestCyfra(QChar znak) { return znak.unicode() >= '0' && znak.unicode() <= '9'; }

// The gap, in layout units, between a start-point label and its field, and
// at least between the label and the field before it.
constexpr int kOdstepEtykiety = 2;

// The function field holds one line: the line ends and tabs of a pasted text
// become blanks, one for each, so that the cursor stays where it was.
class JednaLinia : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& tekst, int&) const override {
    for (QChar z : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) tekst.replace(z, QChar(u' '));
    return Acceptable;
  }
};

}  // namespace

TForm1::TForm1(QWidget* owner) : QMainWindow(owner) {
  // The methods reach the window through Form1, also from inside this
  // constructor.
  Form1 = this;

  ZbudujFormularz();
  ZbudujMenu();

  LdynxGora = 120;
  EdynxGora = 120;
  LdynxLewa = 32;
  EdynxLewa = 48;
  dynxOdstep = 20;
  EdynxSzerokosc = 70;
  EdynxWysokosc = 21;
  wartoscStartowa = 0.0;
#ifdef Q_OS_WIN
  // The console gnuplot, which reports errors on its error output; where
  // it is looked for: RunExternalProgram.
  sciezkaGnuplota = "wgnuplot\\gnuplot.exe";
#else
  sciezkaGnuplota = "gnuplot";
#endif
  tytul = tr("Minimalizacja funkcji wielu zmiennych");
  // TekstZLiczby and LiczbaZTekstu use "." whatever the locale says, so the
  // decimal separator needs no setting here.
  nazwyZmiennych = nullptr;
  wskZmiennych = nullptr;
  wartosciZmiennych = nullptr;
  Edynx = nullptr;
  ilzm = 0;
  metoda = nullptr;

  HookaJeevsa1Click();
  setAcceptDrops(true);
}

TForm1::~TForm1() {
  delete oknoMapy;  // it reads the last search
  oknoMapy = nullptr;
  delete oknoPrzebiegu;  // it reads przebiegSzukania
  oknoPrzebiegu = nullptr;
  delete oknoPorownania;  // it reads the problem's fields
  oknoPorownania = nullptr;
  delete oknoSerii;  // it stops and waits for its workers
  oknoSerii = nullptr;

  delete metoda;
  metoda = nullptr;
  ZwolnijZmienne();
  delete[] Edynx;
  // The controls go while the table of their key handlers still exists.
  delete przewijanie;
  przewijanie = nullptr;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::ZbudujFormularz() {
  setObjectName(QStringLiteral("Form1"));
  move(261, 190);
  TrzymajNaEkranie(this);

  przewijanie = new QScrollArea(this);
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setWidgetResizable(true);
  formularz = new QWidget;
  formularz->setObjectName(QStringLiteral("formularz"));
  const QFont czcionka = CzcionkaFormularza(formularz->font());
  formularz->setFont(czcionka);
  przewijanie->setWidget(formularz);
  przewijanie->viewport()->installEventFilter(this);
  setCentralWidget(przewijanie);

  skalaX = SkalaPozioma(czcionka);
  resize(X(688), 458);

  auto etykieta = [this](const char* nazwa, int x, int y, const QString& tekst, int wysokosc) {
    auto* l = new Etykieta(formularz);
    l->setObjectName(QLatin1String(nazwa));
    if (wysokosc != kWysokoscCzcionki) {
      QFont f = l->font();
      f.setPixelSize(wysokosc);
      l->setFont(f);
    }
    l->move(X(x), y);
    l->setText(tekst);
    return l;
  };
  auto pole = [this](const char* nazwa, int x, int y, int w, int h, const QString& tekst) {
    auto* e = new QLineEdit(tekst, formularz);
    e->setObjectName(QLatin1String(nazwa));
    e->setGeometry(X(x), y, X(w), h);
    return e;
  };
  auto przycisk = [this](const char* nazwa, int x, int y, int w, int h, const QString& tekst) {
    auto* b = new QPushButton(tekst, formularz);
    b->setObjectName(QLatin1String(nazwa));
    b->setGeometry(X(x), y, X(w), h);
    return b;
  };

  Lilzm = etykieta("Lilzm", 24, 24, tr("Podaj ilość zmiennych niezależnych:"), kWysokoscCzcionki);
  Lilzm->setToolTip(tr("np. dla funkcji o wykresie 3-D wpisz 2"));
  Eilzm = pole("Eilzm", 200, 16, 33, 21, QStringLiteral("2"));
  Eilzm->setMaxLength(2);
  Bokilzm = przycisk("Bokilzm", 240, 16, 25, 25, QStringLiteral("OK"));
  Lnazwametody = etykieta("Lnazwametody", 296, 8, QString(), 23);
  Brysujwykres = przycisk("Brysujwykres", 552, 48, 121, 25, tr("Pokaż wykres funkcji"));
  Lfop = etykieta("Lfop", 30, 56, QString(), kWysokoscCzcionki);
  Lznrown = etykieta("Lznrown", 39, 80, QStringLiteral("="), 16);
  Lznrown->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Lznrown->QLabel::setGeometry(X(39), 80, X(10), 20);
  Ef = pole("Ef", 56, 80, 553, 21, QString());
  Ef->setMaxLength(std::numeric_limits<int>::max());  // no limit: a pasted text is kept whole
  Ef->setValidator(new JednaLinia(Ef));
  Bprzyklad = przycisk("Bprzyklad", 616, 80, 57, 25, tr("Przykłady"));
  Blicz = przycisk("Blicz", 48, 152, 121, 25, tr("Wylicz minimum"));
  Ltau = etykieta("Ltau", 184, 152, QStringLiteral("τ:"), 13);
  QFont pogrubiona = Ltau->font();
  pogrubiona.setBold(true);
  Ltau->setFont(pogrubiona);
  Ltau->adjustSize();
  Ltau->setToolTip(QStringLiteral("tau"));
  Etau = pole("Etau", 208, 152, 97, 21, QStringLiteral("0.0001"));
  Lbeta = etykieta("Lbeta", 320, 152, QStringLiteral("β:"), 13);
  Lbeta->setToolTip(QStringLiteral("beta"));
  Ebeta = pole("Ebeta", 336, 152, 97, 21, QStringLiteral("0.5"));
  Lepsilon = etykieta("Lepsilon", 440, 152, QStringLiteral("ε:"), 13);
  Lepsilon->setToolTip(QStringLiteral("epsilon"));
  Eepsilon = pole("Eepsilon", 464, 152, 97, 21, QStringLiteral("0.00000000001"));
  polaParametrow.insert(QStringLiteral("Etau"), {Ltau, Etau});
  polaParametrow.insert(QStringLiteral("Ebeta"), {Lbeta, Ebeta});
  polaParametrow.insert(QStringLiteral("Eepsilon"), {Lepsilon, Eepsilon});
  // The fields of the other parameters, made from the first row of the
  // method table that names each; UlozPolaMetody puts them in place.
  QList<QWidget*> polaZTabeli;
  for (const OpisMetody& m : TabelaMetod())
    for (const ParametrMetody& p : m.parametry) {
      const QString nazwa = QString::fromUtf8(p.pole);
      if (polaParametrow.contains(nazwa) || polaWyboru.contains(nazwa)) continue;
      if (p.wybor) {
        // A check box carries its caption itself.
        auto* b = new QCheckBox(QCoreApplication::translate("TabelaMetod", p.etykieta), formularz);
        b->setObjectName(nazwa);
        b->setChecked(std::strcmp(p.domyslna, "1") == 0);
        b->setToolTip(QCoreApplication::translate("TabelaMetod", p.podpowiedz));
        b->adjustSize();
        b->move(X(208), 152 + (21 - b->height()) / 2);
        b->hide();
        polaWyboru.insert(nazwa, b);
        polaZTabeli << b;
        continue;
      }
      const QString nazwaEtykiety =
          (nazwa.startsWith(QLatin1Char('E')) ? QStringLiteral("L") + nazwa.mid(1)
                                              : nazwa + QStringLiteral("L"));
      Etykieta* l =
          etykieta(nazwaEtykiety.toLatin1().constData(), 184, 152,
                   QCoreApplication::translate("TabelaMetod", p.etykieta), kWysokoscCzcionki);
      l->setToolTip(QCoreApplication::translate("TabelaMetod", p.podpowiedz));
      // As narrow as a start-point field, so that four of them fit beside
      // the command at the window's width.
      QLineEdit* e = pole(p.pole, 208, 152, 70, 21, QString::fromUtf8(p.domyslna));
      e->setToolTip(QCoreApplication::translate("TabelaMetod", p.podpowiedz));
      l->hide();
      e->hide();
      PodlaczKlawisze(e, &TForm1::EdynxNaKlawiszNacis, &TForm1::EdynxNaKlawiszDol);
      polaParametrow.insert(nazwa, {l, e});
      polaZTabeli << e;
    }
  Lwartf = etykieta("Lwartf", 48, 192, QString(), 23);
  Lwartf->setAutoFillBackground(true);
  QPalette niebo = Lwartf->palette();
  niebo.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));  // sky blue
  niebo.setColor(QPalette::WindowText, Qt::black);
  Lwartf->setPalette(niebo);
  Bodnowa = przycisk("Bodnowa", 552, 192, 121, 25, tr("Od nowa (zmień il. zm.)"));
  Lwynik = etykieta("Lwynik", 48, 232, QString(), 23);
  Lkoszt = etykieta("Lkoszt", 48, 232, QString(), kWysokoscCzcionki);
  Lkoszt->setTextInteractionFlags(Qt::TextSelectableByMouse);

  SBopbl = new PasekStanu(this);
  SBopbl->setObjectName(QStringLiteral("SBopbl"));
  setStatusBar(SBopbl);

  for (QWidget* w :
       {static_cast<QWidget*>(Brysujwykres), static_cast<QWidget*>(Lfop),
        static_cast<QWidget*>(Lznrown), static_cast<QWidget*>(Ef), static_cast<QWidget*>(Bprzyklad),
        static_cast<QWidget*>(Blicz), static_cast<QWidget*>(Ltau), static_cast<QWidget*>(Etau),
        static_cast<QWidget*>(Lbeta), static_cast<QWidget*>(Ebeta), static_cast<QWidget*>(Lepsilon),
        static_cast<QWidget*>(Eepsilon), static_cast<QWidget*>(Lwartf),
        static_cast<QWidget*>(Bodnowa), static_cast<QWidget*>(Lwynik),
        static_cast<QWidget*>(Lkoszt)})
    w->hide();

  // Keyboard focus order of the form; start-point fields follow in the order
  // they are created.
  // The fields made from the method table come after the own ones.
  QList<QWidget*> kolejnosc = {Eilzm, Bokilzm, Ef, Blicz, Bodnowa, Etau, Ebeta, Eepsilon};
  kolejnosc << polaZTabeli << Bprzyklad << Brysujwykres;
  for (qsizetype i = 0; i + 1 < kolejnosc.size(); ++i)
    QWidget::setTabOrder(kolejnosc[i], kolejnosc[i + 1]);

  connect(Bokilzm, &QPushButton::clicked, this, [this] { BokilzmClick(); });
  connect(Brysujwykres, &QPushButton::clicked, this, [this] { BrysujwykresClick(); });
  connect(Bprzyklad, &QPushButton::clicked, this, [this] { BprzykladClick(); });
  connect(Blicz, &QPushButton::clicked, this, [this] { BliczClick(); });
  connect(Bodnowa, &QPushButton::clicked, this, [this] { BodnowaClick(); });

  PodlaczKlawisze(Eilzm, &TForm1::EilzmNaKlawiszNacis, &TForm1::EilzmNaKlawiszDol);
  PodlaczKlawisze(Ef, &TForm1::EfNaKlawiszNacis, &TForm1::EfNaKlawiszDol);
  PodlaczKlawisze(Etau, &TForm1::EdynxNaKlawiszNacis, &TForm1::EdynxNaKlawiszDol);
  PodlaczKlawisze(Ebeta, &TForm1::EdynxNaKlawiszNacis, &TForm1::EdynxNaKlawiszDol);
  PodlaczKlawisze(Eepsilon, &TForm1::EdynxNaKlawiszNacis, &TForm1::EdynxNaKlawiszDol);
  // Every change of the problem's text shows in the title's "changed" mark.
  connect(Ef, &QLineEdit::textChanged, this, [this] { OdswiezTytul(); });
  for (const auto& pola : std::as_const(polaParametrow))
    connect(pola.second, &QLineEdit::textChanged, this, [this] { OdswiezTytul(); });
  for (QCheckBox* b : std::as_const(polaWyboru))
    connect(b, &QCheckBox::toggled, this, [this] { OdswiezTytul(); });

  Eilzm->setFocus();
  DopasujFormularz();
}

void TForm1::ZbudujMenu() {
  auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& tekst,
                        void (TForm1::*obsluga)()) {
    QAction* a = menu->addAction(tekst);
    a->setObjectName(QLatin1String(nazwa));
    connect(a, &QAction::triggered, this, [this, obsluga] { (this->*obsluga)(); });
    return a;
  };
  Plik1 = menuBar()->addMenu(tr("&Plik"));
  Plik1->setObjectName(QStringLiteral("Plik1"));
  Nowy1 = pozycja(Plik1, "Nowy1", tr("Nowy"), &TForm1::Nowy1Click);
  Otworz1 = pozycja(Plik1, "Otworz1", tr("Otwórz…"), &TForm1::Otworz1Click);
  Otworz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Zapisz1 = Plik1->addAction(tr("Zapisz"));
  Zapisz1->setObjectName(QStringLiteral("Zapisz1"));
  Zapisz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(Zapisz1, &QAction::triggered, this, [this] { Zapisz1Click(); });
  Zapiszjako1 = Plik1->addAction(tr("Zapisz jako…"));
  Zapiszjako1->setObjectName(QStringLiteral("Zapiszjako1"));
  connect(Zapiszjako1, &QAction::triggered, this, [this] { Zapiszjako1Click(); });
  Zapisz1->setEnabled(false);
  Zapiszjako1->setEnabled(false);
  Ostatnieotwierane1 = Plik1->addMenu(tr("Ostatnio otwierane"));
  Ostatnieotwierane1->setObjectName(QStringLiteral("Ostatnieotwierane1"));
  OdswiezOstatnie();
  Plik1->addSeparator();
  Koniec1 = pozycja(Plik1, "Koniec1", tr("Koniec"), &TForm1::Koniec1Click);
  Koniec1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

  Metoda1 = menuBar()->addMenu(tr("&Metoda"));
  Metoda1->setObjectName(QStringLiteral("Metoda1"));
  // One item per row of the method table; rows that name a submenu go into
  // it, one submenu for consecutive rows of the same name.
  QMenu* podmenu = nullptr;
  const WierszeMetod& metody = TabelaMetod();
  for (int i = 0; i < static_cast<int>(metody.size()); ++i) {
    const OpisMetody& m = metody[static_cast<std::size_t>(i)];
    if (m.podmenu == nullptr ||
        (podmenu != nullptr &&
         podmenu->title() != QCoreApplication::translate("TabelaMetod", m.podmenu)))
      podmenu = nullptr;
    if (m.separatorPrzed && (m.podmenu == nullptr || podmenu == nullptr)) Metoda1->addSeparator();
    if (m.podmenu != nullptr && podmenu == nullptr)
      podmenu = Metoda1->addMenu(QCoreApplication::translate("TabelaMetod", m.podmenu));
    QAction* a = (podmenu != nullptr ? podmenu : Metoda1)
                     ->addAction(QCoreApplication::translate("TabelaMetod", m.pozycjaMenu));
    a->setObjectName(QLatin1String(m.obiekt));
    if (m.skrot != nullptr && *m.skrot != 0)
      a->setShortcut(QKeySequence(QString::fromUtf8(m.skrot), QKeySequence::PortableText));
    connect(a, &QAction::triggered, this, [this, i] { WybierzMetode(i); });
    Metody1 << a;
  }
  HookaJeevsa1 = Metody1.value(IndeksMetody("HookaJeevsa1"));
  GaussaSeidla1 = Metody1.value(IndeksMetody("GaussaSeidla1"));
  Metoda1->addSeparator();
  Porownaniemetod1 =
      pozycja(Metoda1, "Porownaniemetod1", tr("Porównanie metod…"), &TForm1::Porownaniemetod1Click);
  Porownaniemetod1->setEnabled(false);
  Seriauruchomien1 =
      pozycja(Metoda1, "Seriauruchomien1", tr("Seria uruchomień…"), &TForm1::Seriauruchomien1Click);
  Seriauruchomien1->setEnabled(false);

  Funkcjetestowe1 = menuBar()->addMenu(tr("&Funkcje testowe"));
  Funkcjetestowe1->setObjectName(QStringLiteral("Funkcjetestowe1"));
  const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
  for (int i = 0; i < static_cast<int>(funkcje.size()); ++i) {
    QAction* a =
        Funkcjetestowe1->addAction(QCoreApplication::translate("FunkcjeTestowe", funkcje[i].nazwa));
    a->setObjectName(QStringLiteral("FunkcjaTestowa%1").arg(i + 1));
    connect(a, &QAction::triggered, this, [this, i] { FunkcjaTestowa1Click(i); });
  }

  Opcje1 = menuBar()->addMenu(tr("Opcje"));
  Opcje1->setObjectName(QStringLiteral("Opcje1"));
  Opcjewykresu1 =
      pozycja(Opcje1, "Opcjewykresu1", tr("Opcje wykresu"), &TForm1::Opcjewykresu1Click);
  Przebiegszukania1 = pozycja(Opcje1, "Przebiegszukania1", tr("Przebieg szukania"),
                              &TForm1::Przebiegszukania1Click);
  Rysujdrogszukania1 = pozycja(Opcje1, "Rysujdrogszukania1", tr("Rysuj drogę szukania"),
                               &TForm1::Rysujdrogszukania1Click);
  Rysujdrogszukania1->setCheckable(true);
  Rysujdrogszukania1->setChecked(false);
  Mapaszukania1 =
      pozycja(Opcje1, "Mapaszukania1", tr("Mapa szukania"), &TForm1::Mapaszukania1Click);
  Limitobliczen1 =
      pozycja(Opcje1, "Limitobliczen1", tr("Limit obliczeń…"), &TForm1::Limitobliczen1Click);
  // The language of the texts, named in both languages; the choice is kept
  // in the settings and takes effect when the program starts again.
  Jezyk1 = Opcje1->addMenu(QStringLiteral("Język / Language"));
  Jezyk1->setObjectName(QStringLiteral("Jezyk1"));
  auto* jezyki = new QActionGroup(Jezyk1);
  for (const auto& [kod, nazwa, obiekt] : {std::tuple{"pl", "Polski", "JezykPolski1"},
                                           std::tuple{"en", "English", "JezykAngielski1"}}) {
    QAction* a = Jezyk1->addAction(QString::fromUtf8(nazwa));
    a->setObjectName(QLatin1String(obiekt));
    a->setCheckable(true);
    a->setChecked(BiezacyJezyk() == QLatin1String(kod));
    jezyki->addAction(a);
    const QString jezyk = QLatin1String(kod);
    connect(a, &QAction::triggered, this, [this, jezyk] {
      ZapamietajJezyk(jezyk);
      if (jezyk != BiezacyJezyk())
        PokazKomunikat(
            QStringLiteral("Język zostanie zmieniony po ponownym uruchomieniu programu.\n"
                           "The language changes when the program is started again."),
            QStringLiteral("Język / Language"), IkonaKomunikatu::Informacja, this);
    });
  }

  Pomoc1 = menuBar()->addMenu(tr("P&omoc"));
  Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
  Oprogramie1 = pozycja(Pomoc1, "Oprogramie1", tr("O programie"), &TForm1::Oprogramie1Click);
  Pomocdoparserawyraearytmetycznych1 = pozycja(Pomoc1, "Pomocdoparserawyraearytmetycznych1",
                                               tr("Pomoc do parsera wyrażeń arytmetycznych"),
                                               &TForm1::Pomocdoparserawyraearytmetycznych1Click);
  // The other pages of the help, one item each.
  for (std::size_t i = 1; i < OknoPomocy::Strony().size(); ++i) {
    const OknoPomocy::Strona& s = OknoPomocy::Strony()[i];
    QAction* a = Pomoc1->addAction(QCoreApplication::translate("OknoPomocy", s.tytul));
    a->setObjectName(QLatin1String(s.pozycja));
    const QString plik = QLatin1String(s.plik);
    connect(a, &QAction::triggered, this, [this, plik] { OknoPomocy::Pokaz(this, plik); });
  }
  OknoPomocy::KlawiszPomocy(this, QString());  // F1: the expression language
  N1 = Pomoc1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  PomocGnuplota1 =
      pozycja(Pomoc1, "PomocGnuplota1", tr("(Pomoc &Gnuplota)"), &TForm1::PomocGnuplota1Click);
  // The licence has an item of its own, below the program's own help.
  N2 = Pomoc1->addSeparator();
  N2->setObjectName(QStringLiteral("N2"));
  Licencja1 = pozycja(Pomoc1, "Licencja1", tr("Licencja"), &TForm1::Licencja1Click);
}

void TForm1::PodlaczKlawisze(QLineEdit* pole, void (TForm1::*naKlawiszNacis)(QChar&),
                             void (TForm1::*naKlawiszDol)(int, Qt::KeyboardModifiers)) {
  podlaczenia.insert(pole, {naKlawiszNacis, naKlawiszDol});
  pole->installEventFilter(this);
  connect(pole, &QObject::destroyed, this, [this](QObject* o) { podlaczenia.remove(o); });
}

bool TForm1::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::Resize && przewijanie && obiekt == przewijanie->viewport()) {
    // A result that wraps follows the window's width.
    if (Lwynik->SzerokoscZawijania() > 0 && !Lwynik->isHidden()) DopasujFormularz();
    return false;
  }
  if (zdarzenie->type() == QEvent::Wheel && przewijanie && obiekt == przewijanie->viewport()) {
    // A form that is wider than the window but not taller moves sideways
    // under the wheel.
    auto* kolko = static_cast<QWheelEvent*>(zdarzenie);
    QScrollBar* poziomy = przewijanie->horizontalScrollBar();
    if (przewijanie->verticalScrollBar()->maximum() == 0 && poziomy->maximum() > 0 &&
        qAbs(kolko->angleDelta().y()) >= qAbs(kolko->angleDelta().x())) {
      QApplication::sendEvent(poziomy, kolko);
      return true;
    }
    return false;
  }
  const auto it = podlaczenia.constFind(obiekt);
  if (it == podlaczenia.constEnd()) return QMainWindow::eventFilter(obiekt, zdarzenie);
  const Podlaczenie obsluga = it.value();

  if (zdarzenie->type() == QEvent::ShortcutOverride) {
    // The menu's Ctrl+X ends the program also while an edit field has the
    // focus: the field must not take the key as "cut".
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    if (k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X)) return true;
    return false;
  }
  if (zdarzenie->type() != QEvent::KeyPress) return false;

  auto* k = static_cast<QKeyEvent*>(zdarzenie);
  const bool filtrowane = obsluga.naKlawiszNacis != &TForm1::EfNaKlawiszNacis;
  // Pasting by keyboard is typing: a filtered field does not take it.
  if (filtrowane && k->matches(QKeySequence::Paste)) return true;

  // The field may go while its key-down handler runs.
  QPointer<QObject> zyje(obiekt);
  (this->*obsluga.naKlawiszDol)(k->key(), k->modifiers());
  if (!zyje) return true;

  QChar znak;
  if (!ZnakKlawisza(k, znak)) return false;
  const QChar wpisany = znak;
  (this->*obsluga.naKlawiszNacis)(znak);
  if (znak == wpisany) return false;
  // The handler discarded the character, or put another one in its place,
  // which the field then takes as typed.
  if (!znak.isNull()) static_cast<QLineEdit*>(obiekt)->insert(QString(znak));
  return true;
}

namespace {
// Room kept free beyond the right and bottom edge of the form's controls.
constexpr int kMarginesFormularza = 8;
}  // namespace

void TForm1::DopasujFormularz() {
  DopasujWynik();
  // The form scrolls when its visible controls reach beyond the window.
  QRect zakres;
  for (QWidget* w : formularz->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) zakres |= w->geometry();
  formularz->setMinimumSize(zakres.right() + kMarginesFormularza,
                            zakres.bottom() + kMarginesFormularza);
}

void TForm1::DopasujWynik() {
  // The result of ten or more variables is read downwards: its lines wrap
  // at the window's width (the signature line after its commas), so that
  // every coordinate and the value are in sight with the form scrolled to
  // its left edge. Only a number wider than the window itself needs the
  // form scrolled sideways. Fewer variables keep one label line per text
  // line, sized to the text.
  if (ilzm < 10) {
    Lwynik->UstawSzerokoscZawijania(0);
    return;
  }
  const QFontMetrics miara = Lwynik->fontMetrics();
  int najdluzszeSlowo = 0;
  for (const QString& wiersz : Lwynik->text().split(QLatin1Char('\n')))
    for (const QString& slowo : wiersz.split(QLatin1Char(' ')))
      najdluzszeSlowo = std::max(najdluzszeSlowo, miara.horizontalAdvance(slowo));
  Lwynik->UstawSzerokoscZawijania(
      std::max(najdluzszeSlowo + 2 * Lwynik->margin() + 2,
               przewijanie->viewport()->width() - Lwynik->x() - kMarginesFormularza));
  PolozKoszt();
}

// ---------------------------------------------------------------------------
// Set-up and restart

void TForm1::BokilzmClick() {
  const QString tekst = Eilzm->text();
  if (tekst.isEmpty()) return;
  bool liczba = false;
  const int n = tekst.toInt(&liczba, 10);
  if (!liczba) {
    PokazBlad(tr("„%1” nie jest poprawną liczbą całkowitą.").arg(tekst), this);
    Eilzm->setFocus();
    return;
  }
  if (n == 0) return;
  if (n < 0 || n > 99) {
    PokazBlad(tr("Ilość zmiennych musi być liczbą od 1 do 99."), this);
    Eilzm->setFocus();
    return;
  }

  try {
    ilzm = n;
    Lfop->show();
    Lznrown->show();
    Ef->show();
    Ef->setFocus();
    Blicz->show();
    if (ilzm == 1 || ilzm == 2) {
      Bprzyklad->show();
      Brysujwykres->show();
    }
    Eilzm->setEnabled(false);
    Bokilzm->setEnabled(false);

    PrzygotujZmienne();
    nazwyZmiennych = new const char*[ilzm]();
    Edynx = new QLineEdit*[ilzm]();

    QString podpis = QStringLiteral("f( ");
    int poszerzenie = 0;  // pixels that wide labels have added to the row so far
    for (int i = 1; i <= ilzm; ++i) {
      std::string nazwa = std::to_string(i);
      nazwa.insert(0, 1, 'x');
      podpis += QString::fromStdString(nazwa);
      podpis += (i == ilzm) ? QStringLiteral(" ) = ") : QStringLiteral(", ");

      char* kopia = new char[nazwa.size() + 1];
      std::memcpy(kopia, nazwa.c_str(), nazwa.size() + 1);
      nazwyZmiennych[i - 1] = kopia;

      auto* etykieta = new Etykieta(formularz);
      Ldynx.append(etykieta);
      etykieta->setText(QString::fromStdString(nazwa) + QStringLiteral(":"));
      // The fields stand in columns of dynxOdstep + EdynxSzerokosc units, and
      // each label ends just before its field. A label wider than the gap
      // between two fields (from x10: on, in a wide font) moves its field
      // and every later one as far right as it needs, so that it is read
      // whole, colon included, clear of the field before it.
      int lewaPola = X((i - 1) * (dynxOdstep + EdynxSzerokosc) + EdynxLewa) + poszerzenie;
      if (i > 1) {
        const int najmniej =
            Edynx[i - 2]->geometry().right() + 1 + 2 * X(kOdstepEtykiety) + etykieta->width();
        if (lewaPola < najmniej) {
          poszerzenie += najmniej - lewaPola;
          lewaPola = najmniej;
        }
      }
      etykieta->move(lewaPola - X(kOdstepEtykiety) - etykieta->width(), LdynxGora);
      etykieta->show();

      auto* pole = new QLineEdit(formularz);
      pole->setObjectName(QStringLiteral("Edynx%1").arg(i));
      Edynx[i - 1] = pole;
      pole->setText(QTekstZLiczby(wartoscStartowa));
      pole->setGeometry(lewaPola, EdynxGora, X(EdynxSzerokosc), EdynxWysokosc);
      PodlaczKlawisze(pole, &TForm1::EdynxNaKlawiszNacis, &TForm1::EdynxNaKlawiszDol);
      connect(pole, &QLineEdit::textChanged, this, [this] { OdswiezTytul(); });
      pole->show();
    }
    Lfop->setText(podpis);

    metoda->OKilzm();
    Porownaniemetod1->setEnabled(true);
    Seriauruchomien1->setEnabled(true);
    Zapisz1->setEnabled(true);
    Zapiszjako1->setEnabled(true);
    DopasujFormularz();
    OdswiezTytul();
  } catch (const std::bad_alloc&) {
    // Back to the number-of-variables state it was in, with what was made
    // so far released.
    BodnowaClick();
    PokazBrakPamieci();
  }
}

void TForm1::PrzygotujZmienne() {
  wskZmiennych = new const double*[ilzm];
  wartosciZmiennych = new double[ilzm];
  for (int i = 0; i < ilzm; ++i) {
    wartosciZmiennych[i] = wartoscStartowa;
    wskZmiennych[i] = &wartosciZmiennych[i];
  }
}

void TForm1::BodnowaClick() {
  if (metoda == nullptr) return;

  Lfop->hide();
  Lznrown->hide();
  Ef->hide();
  Ef->setText(QString());
  Blicz->hide();
  if (ilzm == 1 || ilzm == 2) {
    Bprzyklad->hide();
    Brysujwykres->hide();
  }
  Eilzm->setEnabled(true);
  Bokilzm->setEnabled(true);
  Bodnowa->hide();
  Lwartf->hide();
  Lwynik->setText(QString());
  Lwynik->hide();
  Lkoszt->setText(QString());
  Lkoszt->hide();
  Porownaniemetod1->setEnabled(false);
  Seriauruchomien1->setEnabled(false);
  Zapisz1->setEnabled(false);
  Zapiszjako1->setEnabled(false);
  if (oknoPorownania != nullptr) oknoPorownania->hide();
  if (oknoSerii != nullptr) oknoSerii->close();

  ZwolnijZmienne();
  if (Edynx != nullptr) {
    for (int i = 0; i < ilzm; ++i) delete Edynx[i];
    delete[] Edynx;
    Edynx = nullptr;
  }
  // With the fields gone, the labels made by "OK", last-created first.
  while (!Ldynx.isEmpty()) delete Ldynx.takeLast();

  Eilzm->setFocus();
  SBopbl->setText(QString());
  metoda->OdNowa();
  przebiegSzukania.Wyczysc();
  funkcjaPrzebiegu.clear();
  opisSzukania = OpisSzukania();
  PrzebiegZmieniony();
  ilzm = 0;
  DopasujFormularz();
  OdswiezTytul();
}

void TForm1::ZwolnijZmienne() {
  delete[] wartosciZmiennych;
  wartosciZmiennych = nullptr;
  delete[] wskZmiennych;
  wskZmiennych = nullptr;
  if (nazwyZmiennych != nullptr) {
    for (int i = 0; i < ilzm; ++i) {
      delete[] nazwyZmiennych[i];
      nazwyZmiennych[i] = nullptr;
    }
    delete[] nazwyZmiennych;
    nazwyZmiennych = nullptr;
  }
}

void TForm1::EilzmNaKlawiszNacis(QChar& klawisz) {
  const ushort z = klawisz.unicode();
  if (!(JestCyfra(klawisz) || z == 13 || z == 8 || z == 27)) klawisz = QChar(0);
}

void TForm1::EilzmNaKlawiszDol(int klawisz, Qt::KeyboardModifiers) {
  if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) BokilzmClick();
  if (klawisz == Qt::Key_Escape) close();
}

void TForm1::EfNaKlawiszNacis(QChar&) {}

void TForm1::EfNaKlawiszDol(int klawisz, Qt::KeyboardModifiers) {
  if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) BliczClick();
  if (klawisz == Qt::Key_Escape) close();
}

void TForm1::EdynxNaKlawiszNacis(QChar& klawisz) {
  // A comma is the decimal point of a Polish keyboard (also the keypad's
  // decimal key): it is entered as the "." that the numbers are read with.
  if (klawisz == QLatin1Char(',')) klawisz = QLatin1Char('.');
  const ushort z = klawisz.unicode();
  if (!(JestCyfra(klawisz) || z == 13 || z == 8 || z == 27 || z == '.' || z == '-'))
    klawisz = QChar(0);
}

void TForm1::EdynxNaKlawiszDol(int klawisz, Qt::KeyboardModifiers) {
  if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) BliczClick();
}

// ---------------------------------------------------------------------------
// Compute

void TForm1::BliczClick() {
  if (ilzm < 1) return;  // only reachable while a problem is set up
  try {
    if (CzytajPunktStartowy() && SprawdzWyrazenie() && PokazWartoscStartowa()) {
      Bodnowa->show();
      metoda->szukano = false;
      metoda->WyliczMinimum();
      if (metoda->szukano) PokazKoszt();
    }
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
  }
  // The result may reach far below the window.
  DopasujFormularz();
  PrzebiegZmieniony();
  if (zamknijPoSzukaniu) close();
}

bool TForm1::CzytajPunktStartowy() {
  const int zly = ::CzytajPunktStartowy(Edynx, ilzm, wartosciZmiennych, this);
  if (zly < 0) return true;
  Edynx[zly]->setFocus();
  return false;
}

bool TForm1::SprawdzWyrazenie() {
  const QByteArray tekst = Ef->text().toUtf8();
  parser.Parsuj(ilzm, nazwyZmiennych, wskZmiennych, tekst.constData(),
                static_cast<std::size_t>(tekst.size()));
  if (parser.komunikatBledu == nullptr) {
    SBopbl->setText(tr("wyrażenie OK"));
    return true;
  }
  const QString raport = RaportBleduKompilacji(parser);
  SBopbl->setText(raport);
  PokazKomunikat(raport, QString(), IkonaKomunikatu::Brak, this);
  Ef->setFocus();
  return false;
}

bool TForm1::PokazWartoscStartowa() {
  const double wartosc = parser.WartoscWyrazenia();
  if (parser.komunikatBledu != nullptr) {
    const QString raport = RaportBleduWykonania();
    SBopbl->setText(raport);
    PokazKomunikat(raport, QString(), IkonaKomunikatu::Brak, this);
    Lwartf->setText(QStringLiteral("ERR"));
    return false;
  }
  Lwartf->show();
  Lwartf->setText(QTekstZLiczby(wartosc));
  return true;
}

QString TForm1::RaportBleduWykonania() const { return ::RaportBleduWykonania(parser); }

// ---------------------------------------------------------------------------
// Method selection

void TForm1::HookaJeevsa1Click() { WybierzMetode(IndeksMetody("HookaJeevsa1")); }

void TForm1::GaussaSeidla1Click() { WybierzMetode(IndeksMetody("GaussaSeidla1")); }

void TForm1::WybierzMetode(int nr) {
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(nr));
  BodnowaClick();
  // The new object is made before the old one goes, so that a window short
  // of memory keeps a working method (the old one) instead of none.
  MetodaMinim* nowa = nullptr;
  try {
    nowa = opis.utworz != nullptr ? opis.utworz(opis) : new MetodaZTabeli(opis);
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  delete metoda;
  metoda = nowa;
  OdswiezTytul();
}

QLineEdit* TForm1::PoleParametru(const char* pole) const {
  return polaParametrow.value(QString::fromUtf8(pole)).second;
}

Etykieta* TForm1::EtykietaParametru(const char* pole) const {
  return polaParametrow.value(QString::fromUtf8(pole)).first;
}

QCheckBox* TForm1::PoleWyboru(const char* pole) const {
  return polaWyboru.value(QString::fromUtf8(pole));
}

QWidget* TForm1::WidzetParametru(const char* pole) const {
  if (QCheckBox* b = PoleWyboru(pole)) return b;
  return PoleParametru(pole);
}

QString TForm1::TekstParametru(const QWidget* pole) {
  if (const auto* b = qobject_cast<const QCheckBox*>(pole))
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return static_cast<const QLineEdit*>(pole)->text();
}

void TForm1::UstawTekstParametru(QWidget* pole, const QString& tekst) {
  if (auto* b = qobject_cast<QCheckBox*>(pole))
    b->setChecked(tekst == QStringLiteral("1"));
  else
    static_cast<QLineEdit*>(pole)->setText(tekst);
}

bool TForm1::PoleWlasne(const char* pole) {
  const QString p = QString::fromUtf8(pole);
  return p == QStringLiteral("Etau") || p == QStringLiteral("Ebeta") ||
         p == QStringLiteral("Eepsilon");
}

void TForm1::UlozPolaMetody(const OpisMetody& opis) {
  // After the last own field of the row (their places are fixed), each
  // label with its field, with the gaps of the own fields.
  int x = X(184);
  for (const ParametrMetody& p : opis.parametry)
    if (PoleWlasne(p.pole)) x = std::max(x, PoleParametru(p.pole)->geometry().right() + 1 + X(15));
  for (const ParametrMetody& p : opis.parametry) {
    if (PoleWlasne(p.pole)) continue;
    QWidget* e = WidzetParametru(p.pole);
    if (Etykieta* l = EtykietaParametru(p.pole)) {
      l->move(x, e->y() + (e->height() - l->height()) / 2);
      x += l->width() + X(4);
    } else {
      x -= X(10);  // a check box, its caption beside it: a narrower gap
    }
    e->move(x, e->y());
    x = e->geometry().right() + 1 + X(15);
  }
  DopasujFormularz();
}

bool TForm1::CzytajPolaMetody(const OpisMetody& opis,
                              const std::function<QWidget*(const char*)>& pole, int n,
                              QWidget* okno, std::vector<double>& wartosci) {
  std::vector<std::string> teksty;
  for (const ParametrMetody& p : opis.parametry)
    teksty.push_back(TekstParametru(pole(p.pole)).toStdString());
  const BladParametrow blad = CzytajParametry(opis, teksty, n, LiczbaZTekstu, wartosci);
  if (!blad) return true;
  PokazBlad(QCoreApplication::translate("TabelaMetod", blad.komunikat), okno);
  if (blad.pole >= 0) pole(opis.parametry[static_cast<std::size_t>(blad.pole)].pole)->setFocus();
  return false;
}

// ---------------------------------------------------------------------------
// Examples, help, about

void TForm1::BprzykladClick() {
  static const char* const jednaZmienna[] = {"sin(x1)", "x1*cos(x1)", "-sin(abs(x1))/abs(x1)",
                                             "x1^2*sin(x1)"};
  static const char* const dwieZmienne[] = {"-exp(-(x1^2+x2^2))", "-exp(-((0.1*x1)^2+(0.3*x2)^2))",
                                            "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)"};
  if (ilzm == 1) {
    if (nrPrzykladu >= 4) nrPrzykladu = 0;
    Ef->setText(QString::fromUtf8(jednaZmienna[nrPrzykladu]));
    ++nrPrzykladu;
  } else if (ilzm == 2) {
    if (nrPrzykladu >= 3) nrPrzykladu = 0;
    Ef->setText(QString::fromUtf8(dwieZmienne[nrPrzykladu]));
    ++nrPrzykladu;
  }
}

void TForm1::Koniec1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* zdarzenie) {
  if (metoda != nullptr && metoda->Szuka()) {
    // The search cannot be left in the middle: it is stopped as "Przerwij"
    // does, and the compute command closes the window when it returns.
    zamknijPoSzukaniu = true;
    metoda->PrzerwijSzukanie();
    zdarzenie->ignore();
    return;
  }
  if (oknoPorownania != nullptr && oknoPorownania->Szuka()) {
    // The same for a run of the comparison window, which closes the window
    // when its run returns.
    zamknijPoSzukaniu = true;
    oknoPorownania->Przerwij();
    zdarzenie->ignore();
    return;
  }
  zamknijPoSzukaniu = false;
  if (!PorzucZmiany()) {
    zdarzenie->ignore();
    return;
  }
  QMainWindow::closeEvent(zdarzenie);
}

void TForm1::Oprogramie1Click() {
  PokazKomunikat(tytul + tr("\n\nMinimalizacja, 2005\n"
                            "(Program oblicza wartości wyrażeń arytmetycznych "
                            "własnym modułem obliczania wyrażeń, a wykresy "
                            "rysuje programem gnuplot.)"),
                 tr("O programie"), IkonaKomunikatu::Informacja, this,
                 // Below the four lines of the box's text, which stay as they are.
                 tr("Wersja %1").arg(QStringLiteral(MINIM_WERSJA)));
}

void TForm1::Licencja1Click() {
  PokazKomunikat(tytul + tr("\n\nWolne oprogramowanie na licencji GNU GPL w wersji 3 "
                            "lub późniejszej, bez żadnej gwarancji. Pełny tekst "
                            "licencji: https://www.gnu.org/licenses/gpl-3.0.html"),
                 tr("Licencja"), IkonaKomunikatu::Informacja, this);
}

void TForm1::Pomocdoparserawyraearytmetycznych1Click() { OknoPomocy::Pokaz(this); }

void TForm1::PokazBrakPamieci() {
  PokazBlad(tr("Za mało pamięci, aby wykonać to polecenie. "
               "Program działa dalej; zamknij inne programy albo zmniejsz "
               "liczbę zmiennych."),
            this);
}

// ---------------------------------------------------------------------------
// The course of the last search

void TForm1::Przebiegszukania1Click() {
  try {
    if (oknoPrzebiegu == nullptr) {
      oknoPrzebiegu = new OknoPrzebiegu(przebiegSzukania, this);
      connect(oknoPrzebiegu->Bmapa, &QPushButton::clicked, this, [this] { Mapaszukania1Click(); });
    }
    PrzebiegZmieniony();
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  oknoPrzebiegu->show();
  oknoPrzebiegu->raise();
  oknoPrzebiegu->activateWindow();
}

void TForm1::Mapaszukania1Click() {
  try {
    if (oknoMapy == nullptr) {
      oknoMapy = new OknoMapy(ostatnieSzukanie, this);  // deleted when it is closed
      connect(oknoMapy, &QObject::destroyed, this, [this] {
        oknoMapy = nullptr;
        // Once it is wholly gone, its memory back to the system.
        QTimer::singleShot(0, this, [] { OknoMapy::OddajPamiec(); });
      });
      PolaczMapeZPorownaniem();
    }
    oknoMapy->Odswiez();
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  oknoMapy->show();
  oknoMapy->raise();
  oknoMapy->activateWindow();
}

// The item holds its own check mark; the plot command reads it.
void TForm1::Rysujdrogszukania1Click() { OdswiezTytul(); }

void TForm1::PolaczMapeZPorownaniem() {
  // The two windows talk to each other, not through this one: the map asks
  // for the comparison's runs, the comparison sends them after each change.
  if (oknoMapy == nullptr || oknoPorownania == nullptr) return;
  connect(oknoMapy, &OknoMapy::PotrzebneSciezki, oknoPorownania, &OknoPorownania::PodajSciezki,
          Qt::UniqueConnection);
  connect(oknoPorownania, &OknoPorownania::Sciezki, oknoMapy, &OknoMapy::RysujSciezki,
          Qt::UniqueConnection);
}

void TForm1::PrzebiegZmieniony() {
  // An open map shows the new search (or none after a restart) at once.
  if (oknoMapy != nullptr && oknoMapy->isVisible()) {
    try {
      oknoMapy->Odswiez();
    } catch (const std::bad_alloc&) {
      PokazBrakPamieci();
    }
  }
  if (oknoPrzebiegu == nullptr) return;
  try {
    QString opis, podpowiedz;
    if (!przebiegSzukania.Pusty()) {
      // A long function shows its beginning, the tooltip all of it.
      const QString funkcja = SkrotFunkcji(funkcjaPrzebiegu);
      if (funkcja != funkcjaPrzebiegu) podpowiedz = QStringLiteral("f = ") + funkcjaPrzebiegu;
      opis = Lnazwametody->text() + QStringLiteral(", f = ") + funkcja;
      // What that search cost, as below its result.
      if (!Lkoszt->text().isEmpty()) opis += QStringLiteral("\n") + Lkoszt->text();
    }
    // The step column is the method's, when it has a step.
    const char* krok = metoda != nullptr ? metoda->Opis().nazwaKroku : nullptr;
    oknoPrzebiegu->UstawKrok(krok != nullptr ? QCoreApplication::translate("TabelaMetod", krok)
                                             : QString());
    oknoPrzebiegu->Odswiez(opis, podpowiedz);
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
  }
}

bool TForm1::RysujDroge() const {
  return Rysujdrogszukania1->isChecked() && !przebiegSzukania.Pusty() && (ilzm == 1 || ilzm == 2) &&
         przebiegSzukania.Zmienne() == ilzm && funkcjaPrzebiegu == Ef->text();
}

// ---------------------------------------------------------------------------
// Limit of evaluations, test functions, the cost of a search

void TForm1::Limitobliczen1Click() {
  if (oknoLimitu == nullptr) {
    oknoLimitu = new OknoLimitu(this);
    connect(oknoLimitu, &QDialog::accepted, this, [this] {
      limitObliczen = oknoLimitu->Limit();
      OdswiezTytul();
    });
  }
  oknoLimitu->Pokaz(limitObliczen);
  oknoLimitu->show();
  oknoLimitu->raise();
  oknoLimitu->activateWindow();
}

void TForm1::FunkcjaTestowa1Click(int nr) {
  const FunkcjaTestowa& f = FunkcjeTestowe().at(static_cast<std::size_t>(nr));
  if (metoda != nullptr && metoda->Szuka()) return;
  if (ilzm != 0) BodnowaClick();
  Eilzm->setText(QString::number(f.n));
  BokilzmClick();
  if (ilzm != f.n) return;  // out of memory: the window said so
  Ef->setText(QString::fromUtf8(f.wzor));
  for (int i = 0; i < f.n; ++i)
    Edynx[i]->setText(QTekstZLiczby(f.start[static_cast<std::size_t>(i)]));
  // The ranges of every n: beyond two variables they are those of the map's
  // slice, whichever two coordinates it shows.
  if (Form2 != nullptr) {
    Form2->Edit1->setText(QTekstZLiczby(f.xmin));
    Form2->Edit2->setText(QTekstZLiczby(f.xmax));
    Form2->Edit3->setText(QTekstZLiczby(f.ymin));
    Form2->Edit4->setText(QTekstZLiczby(f.ymax));
  }
  // The method's parameters for a first look at the function's map.
  if (metoda != nullptr)
    for (const ParametrMetody& p : metoda->Opis().parametry) {
      double wartosc;
      if (ParametrNauki(f, p, wartosc))
        if (QLineEdit* e = PoleParametru(p.pole)) e->setText(QTekstZLiczby(wartosc));
    }
  nrFunkcjiTestowej = nr;
  Ef->setFocus();
}

int TForm1::FunkcjaTestowaProblemu() const {
  if (nrFunkcjiTestowej < 0) return -1;
  const FunkcjaTestowa& f = FunkcjeTestowe().at(static_cast<std::size_t>(nrFunkcjiTestowej));
  if (ilzm != f.n || Ef->text() != QString::fromUtf8(f.wzor)) return -1;
  return nrFunkcjiTestowej;
}

QString TForm1::TekstKosztu(const KosztSzukania& koszt, double odleglosc) {
  return TekstKosztu(koszt, odleglosc, "τ", std::string());
}

QString TForm1::TekstKosztu(const KosztSzukania& koszt, double odleglosc, const char* nazwaKroku,
                            const std::string& powod, std::uint64_t postoj) {
  QString tekst = tr("obliczenia: %1, iteracje: %2, ").arg(koszt.obliczenia).arg(koszt.iteracje);
  if (nazwaKroku != nullptr)
    tekst +=
        tr("końcowe %1: %2, ")
            .arg(QCoreApplication::translate("TabelaMetod", nazwaKroku), QTekstZLiczby(koszt.tau));
  tekst +=
      tr("koniec: ") + QCoreApplication::translate(
                           "Przebieg", powod.empty() ? TekstPowodu(koszt.powod) : powod.c_str());
  if (postoj > 0) tekst += tr("\nf nie maleje od obliczenia %1").arg(postoj);
  if (!std::isnan(odleglosc))
    tekst += tr("\nodległość od najbliższego znanego minimum: ") + QTekstZLiczby(odleglosc);
  return tekst;
}

std::uint64_t TForm1::PostojFunkcji(const ZapisPrzebiegu& przebieg, std::uint64_t obliczenia) {
  const std::uint64_t poprawa = przebieg.OstatniaPoprawa();
  if (poprawa == 0 || obliczenia == 0) return 0;
  const std::uint64_t potem = obliczenia - std::min(poprawa, obliczenia);
  return static_cast<double>(potem) > 0.9 * static_cast<double>(obliczenia) ? poprawa : 0;
}

void TForm1::PokazKoszt() {
  const KosztSzukania& koszt = metoda->koszt;
  double odleglosc = std::numeric_limits<double>::quiet_NaN();
  const int nr = FunkcjaTestowaProblemu();
  // The value table holds the point shown, when one was.
  if (nr >= 0 && koszt.powod != PowodKonca::ZmienPunktStartowy)
    odleglosc =
        OdlegloscOdMinimum(FunkcjeTestowe()[static_cast<std::size_t>(nr)], wartosciZmiennych);
  Lkoszt->setText(TekstKosztu(koszt, odleglosc, metoda->Opis().nazwaKroku, metoda->powod,
                              PostojFunkcji(przebiegSzukania, koszt.obliczenia)));
  Lkoszt->adjustSize();
  Lwynik->adjustSize();
  PolozKoszt();
  Lkoszt->show();
}

void TForm1::PolozKoszt() {
  // Below the result, whose height depends on n and, wrapped, on the
  // window's width.
  Lkoszt->move(Lwynik->x(), Lwynik->geometry().bottom() + 8);
}

// ---------------------------------------------------------------------------
// Comparison of methods

void TForm1::Porownaniemetod1Click() {
  if (ilzm < 1 || (metoda != nullptr && metoda->Szuka())) return;
  try {
    if (oknoPorownania == nullptr) {
      oknoPorownania = new OknoPorownania(this);
      PolaczMapeZPorownaniem();
    }
    oknoPorownania->NowyProblem();
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  oknoPorownania->show();
  oknoPorownania->raise();
  oknoPorownania->activateWindow();
}

// ---------------------------------------------------------------------------
// A series of runs

void TForm1::Seriauruchomien1Click() {
  if (ilzm < 1 || (metoda != nullptr && metoda->Szuka())) return;
  try {
    if (oknoSerii == nullptr) oknoSerii = new OknoSerii(this);
    oknoSerii->NowyProblem();
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  oknoSerii->show();
  oknoSerii->raise();
  oknoSerii->activateWindow();
}

// ---------------------------------------------------------------------------
// Exercise files

namespace {

const char* const kFiltrPlikow =
    QT_TRANSLATE_NOOP("TForm1", "Zadania minimalizacji (*.minim);;Wszystkie pliki (*)");

int MetodaONazwie(const std::string& nazwa) {
  const WierszeMetod& metody = TabelaMetod();
  for (std::size_t i = 0; i < metody.size(); ++i)
    if (nazwa == metody[i].nazwa) return static_cast<int>(i);
  return -1;
}

}  // namespace

QStringList TForm1::StanZadania() const {
  QStringList stan;
  if (metoda != nullptr) stan << QString::fromUtf8(metoda->Opis().nazwa);
  stan << QString::number(ilzm) << Ef->text();
  if (Edynx != nullptr)
    for (int i = 0; i < ilzm; ++i) stan << (Edynx[i] != nullptr ? Edynx[i]->text() : QString());
  if (metoda != nullptr)
    for (const ParametrMetody& p : metoda->Opis().parametry)
      stan << TekstParametru(WidzetParametru(p.pole));
  if (Form2 != nullptr)
    stan << Form2->Edit1->text() << Form2->Edit2->text() << Form2->Edit3->text()
         << Form2->Edit4->text();
  stan << QString::number(limitObliczen)
       << QString::number(static_cast<int>(Rysujdrogszukania1->isChecked()));
  return stan;
}

bool TForm1::Zmieniony() const {
  return !plikZadania.isEmpty() && ilzm > 0 && StanZadania() != stanZapisany;
}

void TForm1::OdswiezTytul() {
  if (metoda == nullptr) return;
  if (!podlaczonoForm2 && Form2 != nullptr) {
    podlaczonoForm2 = true;
    for (QLineEdit* e : {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4})
      connect(e, &QLineEdit::textChanged, this, [this] { OdswiezTytul(); });
  }
  QString tekst = tytul + QStringLiteral(" - ") +
                  QCoreApplication::translate("TabelaMetod", metoda->Opis().tytul);
  if (!plikZadania.isEmpty())
    tekst = QFileInfo(plikZadania).fileName() + (Zmieniony() ? QStringLiteral("*") : QString()) +
            QStringLiteral(" - ") + tekst;
  if (windowTitle() != tekst) setWindowTitle(tekst);
}

bool TForm1::PorzucZmiany() {
  // Besides the file's changes, the results of the comparison and of the
  // series not yet exported nor saved with the file.
  const bool wyniki = (oknoPorownania != nullptr && oknoPorownania->Niezapisane()) ||
                      (oknoSerii != nullptr && oknoSerii->Niezapisane());
  if (!Zmieniony() && !(wyniki && ilzm > 0)) return true;
  const QString nazwa = plikZadania.isEmpty()
                            ? QCoreApplication::translate("TForm1", "zadanie bez nazwy")
                            : QFileInfo(plikZadania).fileName();
  switch (ZapytajOZapis(this, nazwa)) {
    case OdpowiedzZapisu::Zapisz:
      return Zapisz1Click();
    case OdpowiedzZapisu::NieZapisuj:
      return true;
    case OdpowiedzZapisu::Anuluj:
      break;
  }
  return false;
}

std::optional<ZadaniePliku> TForm1::ZadanieOkna(QString& blad) const {
  if (ilzm < 1 || Edynx == nullptr || metoda == nullptr) {
    blad = tr("nie ma zadania do zapisania");
    return std::nullopt;
  }
  auto liczba = [&blad](const QString& tekst, const QString& pole) -> std::optional<double> {
    try {
      const double d = QLiczbaZTekstu(tekst);
      if (std::isfinite(d)) return d;
    } catch (const BladKonwersjiLiczby&) {
    }
    blad = tr("pole %1 nie zawiera liczby („%2”)").arg(pole, tekst);
    return std::nullopt;
  };
  ZadaniePliku z;
  z.reszta = resztaZadania;
  // The series' plan as the file had it, or as the series window's fields
  // hold it once the window has been opened.
  z.seria = resztaZadania.seriaPrzeczytana;
  if (oknoSerii != nullptr)
    if (std::optional<PlanSerii> p = oknoSerii->PlanDoZapisu()) z.seria = std::move(p);
  // The comparison's rows as the file had them, or the window's rows once
  // it has some: each run's method with its parameters.
  z.porownanie = resztaZadania.porownaniePrzeczytane;
  // (those run, then those of the file not run yet).
  if (oknoPorownania != nullptr &&
      (!oknoPorownania->Wiersze().empty() || !oknoPorownania->WierszeDoUruchomienia().empty())) {
    std::vector<MetodaZParametrami> wiersze;
    auto dodaj = [&wiersze](int metoda, const std::vector<double>& parametry) {
      const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(metoda));
      MetodaZParametrami m;
      m.metoda = opis.nazwa;
      for (std::size_t i = 0; i < opis.parametry.size(); ++i) {
        const double v = i < parametry.size() ? parametry[i] : std::nan("");
        m.parametry.emplace_back(opis.parametry[i].nazwa,
                                 std::isnan(v) ? std::nullopt : std::optional<double>(v));
      }
      wiersze.push_back(std::move(m));
    };
    for (const OknoPorownania::Wiersz& w : oknoPorownania->Wiersze()) dodaj(w.metoda, w.parametry);
    for (const OknoPorownania::WierszDoUruchomienia& w : oknoPorownania->WierszeDoUruchomienia())
      dodaj(w.metoda, w.parametry);
    z.porownanie = std::move(wiersze);
  }
  z.n = ilzm;
  z.funkcja = Ef->text().toStdString();
  for (int i = 0; i < ilzm; ++i) {
    const std::optional<double> d = liczba(Edynx[i]->text(), QStringLiteral("x%1").arg(i + 1));
    if (!d) return std::nullopt;
    z.start.push_back(*d);
  }
  const OpisMetody& opis = metoda->Opis();
  z.metoda = opis.nazwa;
  for (const ParametrMetody& p : opis.parametry) {
    const QString tekst = TekstParametru(WidzetParametru(p.pole));
    std::optional<double> d;
    if (!tekst.isEmpty()) {
      d = liczba(tekst, QString::fromUtf8(p.podpowiedz));
      if (!d) return std::nullopt;
    }
    z.parametry.emplace_back(p.nazwa, d);
  }
  if (Form2 != nullptr) {
    const QLineEdit* pola[] = {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
    double* zakresy[] = {&z.xmin, &z.xmax, &z.ymin, &z.ymax};
    const char* nazwy[] = {"xmin", "xmax", "ymin", "ymax"};
    for (int i = 0; i < 4; ++i) {
      const std::optional<double> d = liczba(pola[i]->text(), QLatin1String(nazwy[i]));
      if (!d) return std::nullopt;
      *zakresy[i] = *d;
    }
  }
  z.limit = limitObliczen;
  z.droga = Rysujdrogszukania1->isChecked();
  return z;
}

bool TForm1::UstawZadanie(const ZadaniePliku& z) {
  const int nr = MetodaONazwie(z.metoda);
  if (nr < 0) return false;
  // As the user does it: the method from its menu item (a restart), n and
  // "OK", then the texts of the fields.
  Metody1.at(nr)->trigger();
  Eilzm->setText(QString::number(z.n));
  BokilzmClick();
  if (ilzm != z.n) return false;  // out of memory: the window said so
  Ef->setText(QString::fromStdString(z.funkcja));
  for (int i = 0; i < z.n; ++i)
    Edynx[i]->setText(QString::fromStdString(TekstDokladny(z.start[static_cast<std::size_t>(i)])));
  const OpisMetody& opis = TabelaMetod().at(static_cast<std::size_t>(nr));
  for (const ParametrMetody& p : opis.parametry)
    for (const auto& [nazwa, wartosc] : z.parametry)
      if (nazwa == p.nazwa)
        UstawTekstParametru(WidzetParametru(p.pole),
                            wartosc ? QString::fromStdString(TekstDokladny(*wartosc)) : QString());
  if (Form2 != nullptr) {
    Form2->Edit1->setText(QString::fromStdString(TekstDokladny(z.xmin)));
    Form2->Edit2->setText(QString::fromStdString(TekstDokladny(z.xmax)));
    Form2->Edit3->setText(QString::fromStdString(TekstDokladny(z.ymin)));
    Form2->Edit4->setText(QString::fromStdString(TekstDokladny(z.ymax)));
  }
  limitObliczen = z.limit;
  Rysujdrogszukania1->setChecked(z.droga);
  // A test function's problem tells its distance to the known minimum, as
  // when it was chosen from its menu.
  nrFunkcjiTestowej = -1;
  const std::vector<FunkcjaTestowa>& funkcje = FunkcjeTestowe();
  for (std::size_t i = 0; i < funkcje.size(); ++i)
    if (funkcje[i].n == z.n && z.funkcja == funkcje[i].wzor) {
      nrFunkcjiTestowej = static_cast<int>(i);
      break;
    }
  Ef->setFocus();
  return true;
}

bool TForm1::OtworzPlik(const QString& sciezka) {
  if ((metoda != nullptr && metoda->Szuka()) ||
      (oknoPorownania != nullptr && oknoPorownania->Szuka()))
    return false;
  QString blad;
  const std::optional<ZadaniePliku> z = CzytajPlikZadania(sciezka, blad);
  if (!z) {
    PokazBlad(tr("Nie można otworzyć pliku „%1”: %2.").arg(QDir::toNativeSeparators(sciezka), blad),
              this);
    return false;
  }
  if (!UstawZadanie(*z)) return false;
  plikZadania = QFileInfo(sciezka).absoluteFilePath();
  resztaZadania = z->reszta;
  stanZapisany = StanZadania();
  DodajOstatniPlik(plikZadania);
  OdswiezOstatnie();
  OdswiezTytul();
  // The file's comparison and series: their windows open with the rows and
  // the plan ready to run.
  if (z->porownanie) {
    std::vector<OknoPorownania::WierszDoUruchomienia> wiersze;
    for (const MetodaZParametrami& m : *z->porownanie) {
      OknoPorownania::WierszDoUruchomienia w{MetodaONazwie(m.metoda), {}};
      if (w.metoda < 0) continue;
      for (const auto& p : m.parametry) w.parametry.push_back(p.second ? *p.second : std::nan(""));
      wiersze.push_back(std::move(w));
    }
    Porownaniemetod1Click();
    if (oknoPorownania != nullptr) oknoPorownania->UstawWierszeDoUruchomienia(std::move(wiersze));
  }
  if (z->seria) Seriauruchomien1Click();
  return true;
}

bool TForm1::ZapiszZadanieDoPliku(const QString& sciezka) {
  QString blad;
  const std::optional<ZadaniePliku> z = ZadanieOkna(blad);
  QByteArray bajty;
  if (z) {
    bajty = ZapiszZadanie(*z);
    // What is written must open again: the same checks as opening.
    QString bladOdczytu;
    if (!CzytajZadanie(bajty, bladOdczytu)) blad = bladOdczytu;
  }
  if (!blad.isEmpty() || !ZapiszPlik(sciezka, bajty, blad)) {
    PokazBlad(tr("Nie można zapisać pliku „%1”: %2.").arg(QDir::toNativeSeparators(sciezka), blad),
              this);
    return false;
  }
  plikZadania = QFileInfo(sciezka).absoluteFilePath();
  stanZapisany = StanZadania();
  // The rows and the plan that give the results are in the file now.
  if (oknoPorownania != nullptr) oknoPorownania->Zapisano();
  if (oknoSerii != nullptr) oknoSerii->Zapisano();
  DodajOstatniPlik(plikZadania);
  OdswiezOstatnie();
  OdswiezTytul();
  return true;
}

void TForm1::Nowy1Click() {
  if (metoda != nullptr && metoda->Szuka()) return;
  if (!PorzucZmiany()) return;
  plikZadania.clear();
  resztaZadania = ResztaDokumentu();
  stanZapisany.clear();
  BodnowaClick();
  OdswiezTytul();
}

void TForm1::Otworz1Click() {
  if (metoda != nullptr && metoda->Szuka()) return;
  if (!PorzucZmiany()) return;
  const QString sciezka = WybierzPlikDoOtwarcia(this, tr("Otwórz zadanie"), tr(kFiltrPlikow));
  if (!sciezka.isEmpty()) OtworzPlik(sciezka);
}

bool TForm1::Zapisz1Click() {
  if (plikZadania.isEmpty()) return Zapiszjako1Click();
  return ZapiszZadanieDoPliku(plikZadania);
}

bool TForm1::Zapiszjako1Click() {
  if (ilzm < 1) return false;
  const QString nazwa =
      plikZadania.isEmpty() ? QStringLiteral("zadanie.minim") : QFileInfo(plikZadania).fileName();
  QString sciezka = WybierzPlikDoZapisu(this, tr("Zapisz zadanie"), nazwa, tr(kFiltrPlikow));
  if (sciezka.isEmpty()) return false;
  if (QFileInfo(sciezka).suffix().isEmpty()) sciezka += QStringLiteral(".minim");
  return ZapiszZadanieDoPliku(sciezka);
}

void TForm1::OdswiezOstatnie() {
  Ostatnieotwierane1->clear();
  const QStringList pliki = OstatniePliki();
  // A long path loses its middle, not its name; the whole is its hint.
  const QFontMetrics miara = Ostatnieotwierane1->fontMetrics();
  Ostatnieotwierane1->setToolTipsVisible(true);
  for (qsizetype i = 0; i < pliki.size(); ++i) {
    const QString sciezka = pliki[i];
    const QString pelna = QDir::toNativeSeparators(sciezka);
    const QString krotka = miara.elidedText(pelna, Qt::ElideMiddle, 60 * miara.averageCharWidth());
    QAction* a = Ostatnieotwierane1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        QString(krotka).replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setToolTip(pelna);
    a->setObjectName(QStringLiteral("Ostatni%1").arg(i + 1));
    connect(a, &QAction::triggered, this, [this, sciezka] {
      if (metoda != nullptr && metoda->Szuka()) return;
      if (PorzucZmiany()) OtworzPlik(sciezka);
    });
  }
  Ostatnieotwierane1->setEnabled(!pliki.isEmpty());
}

void TForm1::dragEnterEvent(QDragEnterEvent* zdarzenie) {
  const QMimeData* dane = zdarzenie->mimeData();
  if (dane->hasUrls() && !dane->urls().isEmpty() && dane->urls().first().isLocalFile())
    zdarzenie->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* zdarzenie) {
  const QList<QUrl> adresy = zdarzenie->mimeData()->urls();
  if (adresy.isEmpty() || !adresy.first().isLocalFile()) return;
  zdarzenie->acceptProposedAction();
  const QString sciezka = adresy.first().toLocalFile();
  // The drop's source waits for the event's end: the question and the file's
  // message come after it.
  QMetaObject::invokeMethod(
      this,
      [this, sciezka] {
        if (metoda != nullptr && metoda->Szuka()) return;
        if (PorzucZmiany()) OtworzPlik(sciezka);
      },
      Qt::QueuedConnection);
}
