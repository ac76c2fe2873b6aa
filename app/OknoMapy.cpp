// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoMapy.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/EksportMapy.h"
#include "app/Etykieta.h"
#include "app/FunkcjeTestowe.h"
#include "app/KotwicaMapy.h"
#include "app/LegendaMapy.h"
#include "app/MapaBasenow.h"
#include "app/MapaFunkcji.h"
#include "app/OknoPomocy.h"
#include "app/OpisKrokow.h"
#include "app/OstatnieSzukanie.h"
#include "app/PasekMapy.h"
#include "app/PostepPowtorki.h"
#include "app/PunktyMapy.h"
#include "app/Qcp.h"
#include "app/Rozmieszczenie.h"
#include "app/RysunekSympleksu.h"
#include "app/RysunekWzorca.h"
#include "app/SzukanieWOknie.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "app/TekstyLiczbQt.h"
#include "app/WyborPliku.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "methods/MetodaMinim.h"
#include "methods/TabelaMetod.h"
#include "plot/TForm2.h"

namespace {

// Stands for "no value here": a cell where the function cannot be computed, which the gradient
// leaves transparent, and the gap between two contour segments.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The shortest decimal text of v that stays within half of `piksel` of it:
// the point a click means, as a person would type it.
QString TekstKlikniecia(double v, double piksel) {
  // Tries 0, 1, 2… decimals and stops at the first rounding close enough. For v = 1.2345 and a
  // pixel of 0.02 the tolerance is 0.01: 1 is off by 0.2345, 1.2 by 0.0345, 1.23 by 0.0045, so the
  // text is that of 1.23.
  for (int cyfry = 0; cyfry <= 15; ++cyfry) {
    const double skala = std::pow(10.0, cyfry);
    const double r = std::round(v * skala) / skala;
    // Rounding a small negative number gives -0.0; the test replaces it with a plain zero, so that
    // no minus sign can reach the field.
    if (std::abs(r - v) <= piksel / 2) return QTekstZLiczby(r == 0 ? 0.0 : r);
  }
  // Reached when no rounding up to 15 decimals is close enough; the number is then written as it
  // is.
  return QTekstZLiczby(v);
}

// A range of the chart settings, or none when its texts are no numbers or
// the lower bound is not below the upper one.
bool ZakresZPol(const QLineEdit* od, const QLineEdit* doo, QCPRange& zakres) {
  // Writes `zakres` only on success, so the caller's value survives a failure.
  try {
    const double a = QLiczbaZTekstu(od->text());
    const double b = QLiczbaZTekstu(doo->text());
    // The negated comparison also refuses NaN bounds. The second test refuses a width that
    // overflows, such as -1e308 to 1e308.
    if (!(a < b) || !std::isfinite(b - a)) return false;
    zakres = QCPRange(a, b);
    return true;
  } catch (const BladKonwersjiLiczby&) {
    return false;
  }
}

}  // namespace

OknoMapy::OknoMapy(const OstatnieSzukanie& s, QWidget* wlasciciel)
    : QWidget(wlasciciel, Qt::Window), szukanie(s) {
  setObjectName(QStringLiteral("OknoMapy"));
  setWindowTitle(QCoreApplication::translate("OknoMapy", "Mapa szukania"));
  resize(1040, 760);
  // Closed, the window goes, and with it its backing store and the map's
  // buffers: hidden, it kept some 10 MB besides the record.
  setAttribute(Qt::WA_DeleteOnClose);
  TrzymajNaEkranie(this);
  ZbudujWykres();
  ZbudujPrzyciskiKrokow();
  ZbudujUstawienia();
  UlozOkno();
  ZbudujMenu();
  ZbudujSkroty();
  ZbudujPostep();
  Wyczysc(QString());
  OknoPomocy::KlawiszPomocy(this, QStringLiteral("mapa.html"));
}

// A replay still on its way is stopped first: it ends in a moment.
OknoMapy::~OknoMapy() { powtorka.reset(); }

const Siatka& OknoMapy::SiatkaMapy() const { return funkcja->SiatkaMapy(); }
const std::vector<double>& OknoMapy::Poziomy() const { return funkcja->Poziomy(); }

// ---------------------------------------------------------------------------
// The record

void OknoMapy::Wyczysc(const QString& komunikat, bool zwolnij) {
  jest = false;
  odtwarzanie->stop();
  Bodtwarzaj->setText(QCoreApplication::translate("OknoMapy", "Odtwarzaj"));
  zapis = ZapisKrokow();
  pozycja = 0;
  punkty->Wyczysc(zwolnij);
  funkcja->Wyczysc();
  Lopis->setToolTip(QString());
  napisPostoju->setVisible(false);
  sympleks->Wyczysc();
  sympleks->WLegendzie(false);
  wzorzec->Wyczysc();
  wzorzec->WLegendzie(OpisSzukania{});
  Pasek->Wyczysc();
  Lopis->setText(komunikat.isEmpty() ? QCoreApplication::translate(
                                           "OknoMapy",
                                           "Nie ma jeszcze szukania do pokazania: wylicz minimum w "
                                           "głównym oknie.")
                                     : komunikat);
  Panel->clear();
  Suwak->setRange(0, 0);
  Lpozycja->clear();
  for (QWidget* w : {static_cast<QWidget*>(Lwspolrzedne), static_cast<QWidget*>(Cos1),
                     static_cast<QWidget*>(Cos2)})
    w->hide();
  UstawPrzyciski();
  // Drawn when the event loop comes to it: a replay that starts here goes
  // on at once.
  Wykres->replot(QCustomPlot::rpQueuedReplot);
  if (zwolnij) {
    kopiaPrzebiegu = KopiaPrzebiegu();
    OddajPamiec();
  }
}

void OknoMapy::closeEvent(QCloseEvent* zdarzenie) {
  // A closed map keeps nothing: it is recorded anew when it opens again.
  UstawTrybPokazu(false);
  Wyczysc(QString());
  QWidget::closeEvent(zdarzenie);
}

void OknoMapy::OddajPamiec() {
#ifdef __GLIBC__
  // The blocks freed lie at the top of the heap, which glibc gives back to
  // the system only when asked (a freed record of 64 MB stayed resident).
  malloc_trim(0);
#endif
}

// ---------------------------------------------------------------------------
// The presentation mode

namespace {
constexpr double kSkalaPokazu = 1.75;  // fonts and markers, on a projector
}  // namespace

double OknoMapy::SkalaPokazu() const {
  // 1.75 on a projector of 1280 x 720 (and anything taller); less on a
  // screen of fewer units, down to none where the screen's scale has made
  // everything large already (1024 x 768 at 2 is 384 units high, and the
  // map had no room left between the heading and the text).
  const QScreen* ekran = screen();
  const double wysokosc = ekran != nullptr ? ekran->availableGeometry().height() : 720.0;
  return std::clamp(wysokosc / 400.0, 1.0, kSkalaPokazu);
}

void OknoMapy::RozmiaryWykresu() {
  const double s = trybPokazu ? SkalaPokazu() : 1.0;
  QFont czcionka = font();
  czcionka.setPointSizeF(czcionka.pointSizeF() * s);
  for (QCPAxis* os : {Wykres->xAxis, Wykres->yAxis}) {
    os->setTickLabelFont(czcionka);
    os->setLabelFont(czcionka);
  }
  funkcja->Skaluj(s, czcionka);
  punkty->Skaluj(s);
  sympleks->Skaluj(s);
  wzorzec->Skaluj(s);
  QFont tekst = font();
  tekst.setPointSizeF(tekst.pointSizeF() * s);
  Pasek->UstawSkale(s);
  for (QWidget* w : {static_cast<QWidget*>(Lopis), static_cast<QWidget*>(PanelPokazu),
                     static_cast<QWidget*>(Lpozycja), static_cast<QWidget*>(Cszybkosc)})
    w->setFont(tekst);
  legenda->Skaluj(s, czcionka, tekst);
}

void OknoMapy::UstawTrybPokazu(bool wlaczony) {
  if (wlaczony == trybPokazu) return;
  trybPokazu = wlaczony;
  if (Trybpokazu1->isChecked() != wlaczony) Trybpokazu1->setChecked(wlaczony);
  prawa->setVisible(!wlaczony);
  pasekMenu->setVisible(!wlaczony);
  PanelPokazu->setVisible(wlaczony);
  for (QWidget* w : {static_cast<QWidget*>(Cos1), static_cast<QWidget*>(Cos2)})
    w->setVisible(!wlaczony && jest && n > 2);
  RozmiaryWykresu();
  if (wlaczony) {
    normalnieZmaksymalizowane = isMaximized();
    showFullScreen();
  } else if (normalnieZmaksymalizowane) {
    showMaximized();
  } else {
    showNormal();
  }
  if (jest) UstawPozycje(pozycja);  // the panel's numbers with as many digits as the view has
  Wykres->replot();
}

void OknoMapy::BdrogaClick() {
  double x0, x1, y0, y1;
  if (!jest || !punkty->ZakresDrogi(x0, x1, y0, y1)) return;
  // A margin of a tenth each way; a path that stays on a line (or a point)
  // gets a width of its own, a tenth of its distance from 0, at least 1e-3.
  auto zakres = [](double a, double b) {
    double d = b - a;
    if (!(d > 0)) d = std::max(1e-3, 0.2 * std::max(std::abs(a), std::abs(b)));
    return QCPRange(a - 0.1 * d, b + 0.1 * d);
  };
  kotwica->Pusc();
  wTrakcieZmianyZakresu = true;
  Wykres->xAxis->setRange(zakres(x0, x1));
  Wykres->yAxis->setRange(zakres(y0, y1));
  wTrakcieZmianyZakresu = false;
  RysujMape();
  RysujPunkty(true);
  Wykres->replot();
}

void OknoMapy::Odswiez() {
  PorzucPowtorke();
  if (isVisible())
    ZacznijPowtorke();
  else
    doPowtorzenia = true;
}

void OknoMapy::showEvent(QShowEvent* zdarzenie) {
  QWidget::showEvent(zdarzenie);
  if (doPowtorzenia) ZacznijPowtorke();
}

void OknoMapy::hideEvent(QHideEvent* zdarzenie) {
  QWidget::hideEvent(zdarzenie);
  // Closed (not minimized) while the record is being made: it is made
  // anew when the window is shown again.
  if (!zdarzenie->spontaneous() && powtorka != nullptr) {
    PorzucPowtorke();
    doPowtorzenia = true;
  }
}

void OknoMapy::PorzucPowtorke() {
  if (powtorka == nullptr) return;
  ++numerPowtorki;  // its end, if already on its way, finds nothing to show
  powtorka.reset();
  postep->Koniec();
}

void OknoMapy::ZacznijPowtorke() {
  PorzucPowtorke();
  doPowtorzenia = false;
  const OpisSzukania& opis = szukanie.opis;
  if (!opis.wazny || opis.n < 1 || szukanie.przebieg.Pusty()) {
    Wyczysc(QString());
    return;
  }
  // The program is closing after a stopped run: nothing to replay for it.
  if (Form1->CzekaNaZamkniecie()) {
    doPowtorzenia = true;
    return;
  }
  odtwarzanie->stop();
  jest = false;
  n = opis.n;
  tabela.assign(static_cast<std::size_t>(n), 0.0);
  const QByteArray tekst = szukanie.funkcja.toUtf8();
  KompilujFunkcje(parser, n, tabela.data(),
                  std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size())));
  if (parser.komunikatBledu != nullptr) {
    Wyczysc(QCoreApplication::translate("OknoMapy",
                                        "Funkcji ostatniego szukania nie da się skompilować: %1")
                .arg(KomunikatWyrazenia(parser)));
    return;
  }
  funkcjaZapisu = szukanie.funkcja;
  powtorka = std::make_unique<PowtorkaSzukania>(opis, std::string(tekst.constData(), tekst.size()),
                                                szukanie.przebieg, 0, &kopiaPrzebiegu);
  if (PowtorkaSzukania::Krotka(opis, static_cast<std::size_t>(tekst.size()))) {
    powtorka->Wykonaj();
    KoniecPowtorki();
    return;
  }
  UruchomPowtorke(opis);
}

void OknoMapy::UruchomPowtorke(const OpisSzukania& opis) {
  // A long one on its own thread; its end comes back here through the
  // event loop, if it is still the replay awaited. The record shown until
  // now goes with it, to be used again or let go there; the series keep
  // their storage for the new record, and nothing is given back to the
  // system here (that took longer than a compute of 10^6 evaluations):
  // the user waits for the compute, not for the map.
  powtorka->Zwolnij(std::move(zapis));
  const std::uint64_t doZapisu = powtorka->Najwiecej();
  Wyczysc(doZapisu < opis.obliczenia
              ? QCoreApplication::translate(
                    "OknoMapy",
                    "Szukanie jest powtarzane, aby zapisać każde obliczenie (pierwsze "
                    "%1 z %2); mapa pokaże je, gdy powtórka się skończy.")
                    .arg(doZapisu)
                    .arg(opis.obliczenia)
              : QCoreApplication::translate(
                    "OknoMapy",
                    "Szukanie jest powtarzane, aby zapisać każde obliczenie (%1); "
                    "mapa pokaże je, gdy powtórka się skończy.")
                    .arg(opis.obliczenia),
          false);
  const std::uint64_t nr = ++numerPowtorki;
  powtorka->Uruchom([this, nr] {
    QMetaObject::invokeMethod(
        this,
        [this, nr] {
          if (nr == numerPowtorki && powtorka != nullptr) KoniecPowtorki();
        },
        Qt::QueuedConnection);
  });
  postep->Zacznij(powtorka.get(), doZapisu);
}

void OknoMapy::KoniecPowtorki() {
  std::unique_ptr<PowtorkaSzukania> p = std::move(powtorka);
  postep->Koniec();
  const bool brakPamieci = p->BrakPamieci();
  const std::string blad = p->Blad();
  zapis = p->Wynik();
  kopiaPrzebiegu = p->OddajKopie();
  p.reset();
  if (!blad.empty()) {
    Wyczysc(QCoreApplication::translate("OknoMapy",
                                        "Funkcji ostatniego szukania nie da się skompilować: %1")
                .arg(QString::fromStdString(blad)));
    return;
  }
  if (brakPamieci) {
    Wyczysc(
        QCoreApplication::translate("OknoMapy", "Za mało pamięci, aby zapisać szukanie do mapy."));
    return;
  }
  try {
    PokazZapis();
  } catch (const std::bad_alloc&) {
    Wyczysc(
        QCoreApplication::translate("OknoMapy", "Za mało pamięci, aby zapisać szukanie do mapy."));
  }
}

void OknoMapy::PokazZapis() {
  if (!zapis.Niezgodnosc().empty()) {
    Wyczysc(
        QCoreApplication::translate("OknoMapy",
                                    "Powtórzone szukanie nie zgadza się z tym, które przeprowadził "
                                    "program (%1), więc mapa go nie pokazuje.")
            .arg(QString::fromStdString(zapis.Niezgodnosc())));
    return;
  }
  jest = true;
  PokazNaglowek();
  punkty->Nazwij(zapis.Opis());
  sympleks->WLegendzie(zapis.Opis().metoda->mapa.sympleks, n);
  wzorzec->WLegendzie(zapis.Opis());
  punkty->Przygas(RysunekWzorca::RodzajMetody(zapis.Opis()) != RysunekWzorca::Rodzaj::Brak);
  UstawOsie();
  // f stalled: by more than an ulp it last fell before a tenth of the
  // evaluations had been made.
  legenda->Postoj(TForm1::PostojFunkcji(szukanie.przebieg, zapis.Opis().obliczenia));
  pozycja = 0;
  przekroj.clear();
  kotwica->Pusc();
  funkcjaTestowa = nullptr;
  for (const FunkcjaTestowa& f : FunkcjeTestowe())
    if (f.n == n && funkcjaZapisu == QString::fromUtf8(f.wzor)) funkcjaTestowa = &f;
  fMinimum = NajmniejszaWartosc();
  Pasek->Ustaw(szukanie.przebieg, fMinimum);
  ZbudujSerie();
  wTrakcieZmianyZakresu = true;
  ZakresyZOpcji();
  wTrakcieZmianyZakresu = false;
  Suwak->blockSignals(true);
  Suwak->setRange(0, static_cast<int>(zapis.Rozmiar()));
  Suwak->setValue(0);
  Suwak->blockSignals(false);
  UstawPozycje(0);
  RysujMape();
  RysujPorownanie();
  Wykres->replot();
  OddajPamiec();  // what the record before and the growth of the new one left free
}

void OknoMapy::PokazNaglowek() {
  const OpisSzukania& opis = zapis.Opis();
  // A long function in full would take half the window from the map: the
  // line shows its beginning, the tooltip all of it.
  const QString& f = funkcjaZapisu;
  // (Half as much as elsewhere: the heading has only the map's width.)
  const QString funkcjaKrotko = SkrotFunkcji(f, 60);
  QString opisTekst = QCoreApplication::translate("OknoMapy", opis.metoda->mapa.tytul) +
                      QStringLiteral(", f = ") + funkcjaKrotko + QStringLiteral(", start ") +
                      QString::fromStdString(TekstPunktu(opis.start.data(), n)) +
                      QCoreApplication::translate("OknoMapy", ": %1 obliczeń wartości funkcji.")
                          .arg(opis.obliczenia);
  if (zapis.Uciety())
    opisTekst +=
        QCoreApplication::translate("OknoMapy", " Pokazano tylko pierwsze %1 obliczeń (%2).")
            .arg(zapis.Rozmiar())
            .arg(zapis.Przerwany()
                     ? QCoreApplication::translate("OknoMapy", "powtarzanie przerwano")
                     : QCoreApplication::translate("OknoMapy", "granica zapisu"));
  Lopis->setText(opisTekst);
  Lopis->setToolTip(funkcjaKrotko.size() < f.size() ? QStringLiteral("f = ") + f : QString());
}

void OknoMapy::UstawOsie() {
  os1 = 0;
  os2 = n >= 2 ? 1 : 0;
  Cos1->clear();
  Cos2->clear();
  for (int i = 1; i <= n; ++i) {
    Cos1->addItem(QStringLiteral("x%1").arg(i));
    Cos2->addItem(QStringLiteral("x%1").arg(i));
  }
  Cos1->setCurrentIndex(os1);
  Cos2->setCurrentIndex(os2);
  for (QWidget* w : {static_cast<QWidget*>(Lwspolrzedne), static_cast<QWidget*>(Cos1),
                     static_cast<QWidget*>(Cos2)})
    w->setVisible(n > 2 && (w == Lwspolrzedne || !trybPokazu));
  Wykres->xAxis->setLabel(QStringLiteral("x%1").arg(os1 + 1));
  Wykres->yAxis->setLabel(n == 1 ? QStringLiteral("f(x1)") : QStringLiteral("x%1").arg(os2 + 1));
  funkcja->UstawZmienne(n, legenda->Gora());
}

double OknoMapy::NajmniejszaWartosc() const {
  // A test function's known minimum, else the least value of the search.
  double najmniejsza = HUGE_VAL;
  if (funkcjaTestowa != nullptr) {
    for (const MinimumZnane& m : funkcjaTestowa->minima)
      najmniejsza = std::min(najmniejsza, m.wartosc);
    return najmniejsza;
  }
  // The record may hold only the beginning; the course has the whole run.
  for (std::size_t i = 0; i < zapis.Rozmiar(); ++i)
    if (std::isfinite(zapis[i].f)) najmniejsza = std::min(najmniejsza, zapis[i].f);
  const ZapisPrzebiegu& przebieg = szukanie.przebieg;
  for (std::size_t i = 0; i < przebieg.Wiersze(); ++i)
    if (std::isfinite(przebieg.F(i))) najmniejsza = std::min(najmniejsza, przebieg.F(i));
  return najmniejsza;
}

void OknoMapy::RysujPorownanie() {
  for (QCPCurve* c : porownanie) Wykres->removePlottable(c);
  porownanie.clear();
  if (jest) Q_EMIT PotrzebneSciezki();
  Wykres->replot();
}

void OknoMapy::RysujSciezki(const std::vector<SciezkaPorownania>& sciezki) {
  for (QCPCurve* c : porownanie) Wykres->removePlottable(c);
  porownanie.clear();
  for (const SciezkaPorownania& s : sciezki) {
    // Only a run on the function of the map, over as many variables.
    if (!jest || s.funkcja != funkcjaZapisu || s.przebieg == nullptr ||
        s.zmienne != static_cast<std::size_t>(n))
      continue;
    auto* c = new QCPCurve(Wykres->xAxis, Wykres->yAxis);
    QPen pioro(s.kolor, 2, Qt::DashLine);
    c->setPen(pioro);
    c->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
    c->setName(QCoreApplication::translate("OknoMapy", "porównanie %1: %2")
                   .arg(s.wiersz + 1)
                   .arg(s.metoda));
    for (std::size_t i = 0; i < s.przebieg->Wiersze(); ++i) {
      const double* x = s.przebieg->X(i);
      c->addData(static_cast<double>(i), x[os1], n == 1 ? s.przebieg->F(i) : x[os2]);
    }
    porownanie.push_back(c);
  }
  Wykres->replot();
}

void OknoMapy::ZbudujSerie() { punkty->Ustaw(zapis, os1, os2, funkcjaTestowa); }

// ---------------------------------------------------------------------------
// Drawing

void OknoMapy::RysujPunkty(bool wszystko) {
  punkty->Rysuj(zapis, pozycja, wszystko);
  sympleks->Rysuj(zapis, pozycja, os1, os2);
  wzorzec->Rysuj(zapis, pozycja, os1, os2);
}

// At position 0 this is the first evaluation, so the slice has a point before any step. The
// pointer leads into `zapis` and needs a record that is not empty.
const double* OknoMapy::PunktBiezacy() const { return zapis.X(pozycja > 0 ? pozycja - 1 : 0); }

// Reads n values from `x` into the table the compiled function uses, so each call overwrites the
// variables of the previous one.
double OknoMapy::WartoscW(const double* x) {
  std::copy_n(x, n, tabela.data());
  const double v = parser.WartoscWyrazenia();
  // The error text is read after the evaluation, which may set it. Infinite values become NaN as
  // well, so that they do not stretch the colour scale or the curve's range.
  return parser.komunikatBledu == nullptr && std::isfinite(v) ? v : kNaN;
}

void OknoMapy::ZakresyZOpcji() {
  QCPRange x(-5, 5), y(-5, 5);
  const bool jestX = ZakresZPol(Form2->Edit1, Form2->Edit2, x);
  const bool jestY = ZakresZPol(Form2->Edit3, Form2->Edit4, y);
  if (!jestX) x = QCPRange(-5, 5);
  if (!jestY) y = QCPRange(-5, 5);
  Wykres->xAxis->setRange(x);
  if (n == 1) {
    // The second axis is the function's value: as far as the curve goes
    // over the first.
    RysujMape();
    QCPRange f;
    if (funkcja->ZakresKrzywej(f) && f.size() > 0)
      Wykres->yAxis->setRange(f.lower - 0.05 * f.size(), f.upper + 0.05 * f.size());
    else
      Wykres->yAxis->setRange(y);
  } else {
    Wykres->yAxis->setRange(y);
  }
}

void OknoMapy::BzakresyClick() {
  if (!jest) return;
  kotwica->Pusc();
  wTrakcieZmianyZakresu = true;
  ZakresyZOpcji();
  wTrakcieZmianyZakresu = false;
  RysujMape();
  Wykres->replot();
}

void OknoMapy::ZmianaZakresu() {
  if (jest && !wTrakcieZmianyZakresu) przerysowanie->start();
}

// `pozioma` tells which list the user has just changed, and so which axis gives way when both name
// the same coordinate. With x1 across and x2 up, choosing x2 across moves x1 to the vertical axis.
void OknoMapy::ZmianaOsi(bool pozioma) {
  if (!jest || n < 3) return;
  int a = Cos1->currentIndex(), b = Cos2->currentIndex();
  if (a == b) {
    // The other axis takes the coordinate this one had.
    if (pozioma)
      b = os1;
    else
      a = os2;
    Cos1->setCurrentIndex(a);
    Cos2->setCurrentIndex(b);
  }
  os1 = a;
  os2 = b;
  Wykres->xAxis->setLabel(QStringLiteral("x%1").arg(os1 + 1));
  Wykres->yAxis->setLabel(QStringLiteral("x%1").arg(os2 + 1));
  // The series hold coordinates, not indices into the points, so they are rebuilt after os1 and
  // os2 have changed. RysujPorownanie comes last because it ends with the replot that shows all of
  // this.
  ZbudujSerie();
  przekroj.clear();
  RysujMape();
  RysujPunkty(true);
  RysujPorownanie();
}

void OknoMapy::RysujMape() {
  if (!jest) return;
  const auto wartosc = [this](const double* x) { return WartoscW(x); };
  if (n == 1) {
    funkcja->Rysuj(n, os1, os2, nullptr, fMinimum, wartosc);
    return;
  }
  przekroj.assign(PunktBiezacy(), PunktBiezacy() + n);
  funkcja->Rysuj(n, os1, os2, przekroj.data(), fMinimum, wartosc);
  if (n > 2) OpiszPrzekroj();
}

void OknoMapy::OpiszPrzekroj() {
  QStringList inne;
  for (int i = 0; i < n && inne.size() < 6; ++i)
    if (i != os1 && i != os2)
      inne << QStringLiteral("x%1 = %2").arg(i + 1).arg(QTekstZLiczby(przekroj[std::size_t(i)]));
  Lwspolrzedne->setText(
      QCoreApplication::translate("OknoMapy", "Przekrój przez punkt bieżącego kroku (%1%2)")
          .arg(inne.join(QStringLiteral(", ")), n - 2 > 6 ? QStringLiteral(", …") : QString()));
  Lwspolrzedne->setToolTip(Lwspolrzedne->text());
}

// ---------------------------------------------------------------------------
// The start point by a click, the picture

void OknoMapy::Klikniecie(QMouseEvent* zdarzenie) {
  if (!jest || !Bstart->isChecked() || zdarzenie->button() != Qt::LeftButton) return;
  TForm1* okno = Form1;
  const bool edytowalne = okno->Edynx != nullptr && okno->ilzm == n &&
                          !(okno->metoda != nullptr && okno->metoda->Szuka()) &&
                          okno->Edynx[0]->isEnabled();
  if (!edytowalne) {
    Panel->setText(QCoreApplication::translate(
        "OknoMapy",
        "Pól punktu startowego nie można teraz zmienić: w głównym oknie jest inne zadanie "
        "(inna ilość zmiennych) albo trwa szukanie."));
    return;
  }
  const QPointF p = zdarzenie->position();
  const double x = Wykres->xAxis->pixelToCoord(p.x());
  const double y = Wykres->yAxis->pixelToCoord(p.y());
  const double px = std::abs(Wykres->xAxis->pixelToCoord(p.x() + 1) - x);
  const double py = std::abs(Wykres->yAxis->pixelToCoord(p.y() + 1) - y);
  if (n == 1) {
    okno->Edynx[0]->setText(TekstKlikniecia(x, px));
  } else {
    // The other coordinates of the clicked point are those of the slice.
    for (int i = 0; i < n && n > 2; ++i)
      if (i != os1 && i != os2 && std::size_t(i) < przekroj.size())
        okno->Edynx[i]->setText(QTekstZLiczby(przekroj[std::size_t(i)]));
    okno->Edynx[os1]->setText(TekstKlikniecia(x, px));
    okno->Edynx[os2]->setText(TekstKlikniecia(y, py));
  }
  QStringList pola;
  for (int i = 0; i < std::min(n, 6); ++i)
    pola << QStringLiteral("x%1 = %2").arg(i + 1).arg(okno->Edynx[i]->text());
  Panel->setText(
      QCoreApplication::translate("OknoMapy",
                                  "Nowy punkt startowy w głównym oknie: %1%2. „Wylicz "
                                  "minimum” zacznie szukanie od niego.")
          .arg(pola.join(QStringLiteral(", ")), n > 6 ? QStringLiteral(", …") : QString()));
}

bool OknoMapy::ZapiszObraz(const QString& nazwa) {
  return ZapiszObrazMapy(
      *Wykres, nazwa, Eszerokosc->value(), Ewysokosc->value(),
      TytulObrazuMapy(zapis, funkcjaZapisu, pozycja, n > 2 ? Lwspolrzedne->text() : QString()),
      this);
}

void OknoMapy::BzapiszClick() {
  if (!jest) return;
  QString nazwa = WybierzPlikDoZapisu(
      this, QCoreApplication::translate("OknoMapy", "Zapisz mapę szukania"),
      QStringLiteral("mapa.png"), QStringLiteral("Obraz PNG (*.png);;Dokument PDF (*.pdf)"));
  if (nazwa.isEmpty()) return;
  if (!nazwa.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
      !nazwa.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    nazwa += QStringLiteral(".png");
  ZapiszObraz(nazwa);
}
