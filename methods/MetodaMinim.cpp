// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/MetodaMinim.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/CzekanieNaPrzebieg.h"
#include "app/Komunikat.h"
#include "app/SzukanieWOknie.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "methods/PrzebiegWWatku.h"
#include "methods/TabelaMetod.h"

// Carries one search from its start point to the result shown, over the main window's evaluator
// and value table. Wylicz copies the start and calls SzukajWedlugTabeli, which runs the row's core
// through Uruchom or, for a row with its own thread, through SzukajWWatku; PokazKoniec then turns
// the way it ended into a message box or filled labels. Both routes bracket the run with
// RozpocznijPrzebieg and ZakonczPrzebieg, and `stan` holds its counts, limit and time in between.
// Form1 is used from the constructor on, so the main window must exist before a method is made.
MetodaMinim::MetodaMinim(const OpisMetody& o)
    : opis(o), postep(std::make_unique<PostepSzukania>()) {
  const QString nazwa = QCoreApplication::translate("TabelaMetod", opis.tytul);
  Form1->setWindowTitle(Form1->tytul + QStringLiteral(" - ") + nazwa);
  Form1->Lnazwametody->setText(nazwa);
}
MetodaMinim::~MetodaMinim() = default;

// Overwrites the first ilzm entries of the value table and adds one to liczbaObliczen, also when
// it is called after a run only to show a point. A NaN never becomes najlepszaWartosc, because the
// comparison with it is false.
double MetodaMinim::WartoscFunkcji(const double* punkt) {
  TForm1* okno = Form1;
  std::copy_n(punkt, okno->ilzm, okno->wartosciZmiennych);
  const double wartosc = okno->parser.WartoscWyrazenia();
  if (okno->parser.komunikatBledu != nullptr) BladWykonania();
  ++liczbaObliczen;
  if (wartosc < najlepszaWartosc) najlepszaWartosc = wartosc;
  return wartosc;
}

void MetodaMinim::PokazPola(bool widoczne) const {
  for (const ParametrMetody& p : opis.parametry) {
    // A parameter may have no label, but its field is used unchecked, so every row parameter needs
    // one.
    if (QWidget* l = Form1->EtykietaParametru(p.pole)) l->setVisible(widoczne);
    Form1->WidzetParametru(p.pole)->setVisible(widoczne);
  }
  if (widoczne) Form1->UlozPolaMetody(opis);
}

bool MetodaMinim::CzytajPola(std::vector<double>& wartosci) const {
  return TForm1::CzytajPolaMetody(
      opis, [](const char* pole) { return Form1->WidzetParametru(pole); }, Form1->ilzm, nullptr,
      wartosci);
}

WynikMetody MetodaMinim::SzukajWedlugTabeli(const double* start,
                                            const std::vector<double>& parametry, double& krok) {
  if (opis.osobnyWatek) return SzukajWWatku(start, parametry, krok);
  WynikMetody wynik;
  Uruchom([&](StanPrzebiegu& s, WlascicielPrzebiegu& w, const ZrodloPrzebiegu& z) {
    wynik = UruchomMetode(opis, s, w, z, &przyrostowe, start, parametry, krok);
    return wynik.koniec;
  });
  return wynik;
}

// Runs the core on its own thread while this one waits in Czekaj. `krok` is written only when the
// run finishes; an abandoned run or an exception leaves it as it was.
WynikMetody MetodaMinim::SzukajWWatku(const double* start, const std::vector<double>& parametry,
                                      double& krok) {
  TForm1* okno = Form1;
  struct Zamkniecie {
    MetodaMinim& m;
    // Runs on return, abandonment and exception alike. The waiting object goes first, so
    // PrzerwijSzukanie can't reach it once the run is closed.
    ~Zamkniecie() {
      m.czekanie.reset();
      m.ZakonczPrzebieg();
    }
  };
  RozpocznijPrzebieg();
  Zamkniecie zamkniecie{*this};
  const Zegar::time_point poczatek = Zegar::now();
  // Read after RozpocznijPrzebieg, which has just stored the text of Ef in funkcjaPrzebiegu.
  const QByteArray funkcja = okno->funkcjaPrzebiegu.toUtf8();
  auto p = std::make_shared<PrzebiegWWatku>(
      opis, okno->ilzm, std::string(funkcja.constData(), funkcja.size()), start, parametry,
      stan.limit, std::make_unique<ZapisPrzebiegu>());
  czekanie = std::make_unique<CzekanieNaPrzebieg>(
      okno, okno->Koniec1, krokDoPokazania != nullptr ? opis.nazwaKroku : nullptr);
  // This callback stands in for BladWykonania: the run evaluates with its own copy of the
  // evaluator, so the error text arrives as an argument instead of from the window's parser.
  const bool zakonczony = czekanie->Czekaj(p, [okno](const std::string& komunikat) {
    okno->SBopbl->setText(QCoreApplication::translate(
                              "MetodaMinim", "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ") +
                          QString::fromStdString(komunikat));
    okno->Lwartf->setText(QStringLiteral("ERR"));
  });
  WynikMetody wynik;
  if (!zakonczony) {
    // Nothing of the run can be read: it belongs to its thread now.
    const PrzebiegWWatku::Odczyt o = p->Postep();
    stan.obliczenia = o.obliczenia;
    stan.najlepsza = o.najlepsza;
    stan.czas = Zegar::now() - poczatek;
    wynik.porzucony = true;
    return wynik;
  }
  // Rethrown before anything is copied, so the window's value table and course stay untouched by a
  // run that threw.
  if (p->wyjatek) std::rethrow_exception(p->wyjatek);
  // The run's table, course and state become the window's.
  std::copy_n(p->tabela.data(), okno->ilzm, okno->wartosciZmiennych);
  okno->przebiegSzukania.Zamien(*p->zapis);
  // The limit and the step pointer set by RozpocznijPrzebieg outlive the assignment from p->stan,
  // so stan.krok still points at this method's own step and not at whatever the thread's state
  // used.
  const std::uint64_t limit = stan.limit;
  const double* krokStanu = stan.krok;
  stan = p->stan;
  stan.limit = limit;
  stan.krok = krokStanu;
  // Hands the final step to the caller: HookJeeves passes tau itself, so its tau changes, while
  // GaussSeidel passes a local copy and keeps its tau.
  krok = p->krok;
  return std::move(p->wynik);
}

void MetodaMinim::BladWykonania() {
  TForm1* okno = Form1;
  okno->SBopbl->setText(okno->RaportBleduWykonania());
  okno->Lwartf->setText(QStringLiteral("ERR"));
}

// `punkt` must hold ilzm doubles. With two variables named a and b the label reads "x1 = ...", "x2
// = ...", then "f( a, b ) = ...": the lines are numbered, the signature uses the real names.
void MetodaMinim::PokazWynik(const double* punkt) {
  const double v = WartoscFunkcji(punkt);
  TForm1* okno = Form1;
  QString tekst = QCoreApplication::translate("MetodaMinim", "wynik:\n");
  QString podpis = QStringLiteral("f( ");
  for (int i = 1; i <= okno->ilzm; ++i) {
    tekst += QStringLiteral("x%1 = %2\n").arg(i).arg(QTekstZLiczby(punkt[i - 1]));
    podpis += QString::fromUtf8(okno->nazwyZmiennych[i - 1]);
    if (i < okno->ilzm) podpis += QStringLiteral(", ");
  }
  tekst += podpis + QStringLiteral(" ) = ") + QTekstZLiczby(v);
  okno->Lwynik->setText(tekst);
  okno->Lwynik->show();
  okno->Lwartf->setText(QTekstZLiczby(v));
}

void MetodaMinim::PokazPrzerwanyWynik(const Punkt& punkt) {
  // Saved first because PokazWynik evaluates once more: after a stop at 1000 evaluations the
  // counter stands at 1001, but the message must say 1000.
  const std::uint64_t przed = liczbaObliczen;
  PokazWynik(punkt);
  if (stan.limitOsiagniety)
    Form1->SBopbl->setText(
        QCoreApplication::translate(
            "MetodaMinim",
            "Szukanie zatrzymane po %1 obliczeniach wartości funkcji (limit obliczeń "
            "%2); pokazano najlepszy punkt osiągnięty do tej pory.")
            .arg(przed)
            .arg(stan.limit));
  else
    Form1->SBopbl->setText(
        QCoreApplication::translate(
            "MetodaMinim",
            "Szukanie przerwane przez użytkownika po %1 obliczeniach wartości funkcji; "
            "pokazano najlepszy punkt osiągnięty do tej pory.")
            .arg(przed));
}

bool MetodaMinim::Wylicz(const double* poczatek, const std::vector<double>& parametry,
                         double& krok) {
  TForm1* okno = Form1;
  const int n = okno->ilzm;
  // GaussSeidel passes the value table itself as `poczatek`, and the search writes there; without
  // the copy, o.start would record the end point.
  const std::vector<double> start(poczatek, poczatek + n);
  // No replay of it for the map until it has ended.
  okno->opisSzukania = OpisSzukania();
  WynikMetody wynik = SzukajWedlugTabeli(start.data(), parametry, krok);
  if (wynik.porzucony) {
    // No result and no course of the run; the box only when the window is
    // not closing.
    okno->przebiegSzukania.Wyczysc();
    const QString komunikat =
        KomunikatPorzucenia(QCoreApplication::translate("TabelaMetod", opis.nazwaKrotka));
    okno->SBopbl->setText(komunikat);
    if (!okno->CzekaNaZamkniecie())
      PokazKomunikat(komunikat, QCoreApplication::translate("MetodaMinim", "Komunikat metody"));
    return false;
  }
  // A core that shows no point of its own shows where its table stands.
  if (wynik.koniec != szukanie::Koniec::ZmienPunktStartowy &&
      wynik.punkt.size() != static_cast<std::size_t>(n))
    wynik.punkt.assign(okno->wartosciZmiennych, okno->wartosciZmiennych + n);
  // Filled only for rows that can be replayed. An abandoned run returns earlier and leaves the
  // empty description set above, with `wazny` not set here.
  if (opis.mapa.powtorz != nullptr) {
    OpisSzukania& o = okno->opisSzukania;
    o.metoda = &opis;
    o.n = n;
    o.start = start;
    o.parametry = parametry;
    o.koniec = wynik.koniec;
    o.obliczenia = stan.obliczenia;
    o.limit = stan.limitOsiagniety;
    o.wynik = wynik.punkt;
    o.wazny = true;
  }
  koszt = wynik.koszt;
  powod = wynik.powod;
  szukano = true;
  return PokazKoniec(wynik.koniec, wynik.punkt);
}

// False means that no point was shown; for ZmienPunktStartowy `wynik` isn't read and may be empty.
bool MetodaMinim::PokazKoniec(szukanie::Koniec koniec, const Punkt& wynik) {
  switch (koniec) {
    case szukanie::Koniec::ZmienPunktStartowy:
      PokazKomunikat(QCoreApplication::translate("MetodaMinim", "Zmień punkt startowy."),
                     QCoreApplication::translate("MetodaMinim", "Komunikat metody"));
      return false;
    case szukanie::Koniec::Przerwano:
      PokazPrzerwanyWynik(wynik);
      return true;
    case szukanie::Koniec::Wynik:
      break;
  }
  PokazWynik(wynik);
  return true;
}

void MetodaMinim::PrzerwijSzukanie() {
  if (!wTrakcie) return;
  // A threaded run is stopped through its waiting object. Otherwise the progress object gets the
  // request, and if it declines, the flag is set here for Przerwac to report to the core.
  if (czekanie)
    czekanie->Przerwij();
  else if (!postep->Przerwij())
    przerwano = true;
}

ZrodloPrzebiegu MetodaMinim::Zrodlo() const {
  return {&Form1->parser, Form1->wartosciZmiennych, Form1->ilzm, &Form1->przebiegSzukania};
}

void MetodaMinim::RozpocznijPrzebieg() {
  // The course of this run is that of the function as it was compiled for it.
  Form1->funkcjaPrzebiegu = Form1->Ef->text();
  stan.limit = Form1->limitObliczen;
  stan.krok = krokDoPokazania;
  wTrakcie = true;
  przerwano = false;
  liczbaObliczen = 0;
  // Starts at infinity so that the first finite value becomes the best.
  najlepszaWartosc = HUGE_VAL;
  postep->Rozpocznij();
}

// Copies the totals from `stan` into the public counters, so `stan` must be final before the guard
// calls this.
void MetodaMinim::ZakonczPrzebieg() {
  liczbaObliczen = stan.obliczenia;
  najlepszaWartosc = stan.najlepsza;
  czasPrzebiegu = stan.czas;
  wTrakcie = false;
  postep->Zamknij();
}

void MetodaMinim::Postep(const StanPrzebiegu& s) {
  liczbaObliczen = s.obliczenia;
  najlepszaWartosc = s.najlepsza;
  // The callback only raises the flag; the search itself ends when the core next asks Przerwac.
  postep->Pokaz(s, Form1, Form1->Koniec1, krokDoPokazania, opis.nazwaKroku,
                [this] { przerwano = true; });
}
