// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/MetodaMinim.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/OknoPostepu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"

namespace {

constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepZdarzen = std::chrono::milliseconds(50);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);

}  // namespace

MetodaMinim::MetodaMinim() = default;
MetodaMinim::~MetodaMinim() = default;

double MetodaMinim::WartoscFunkcji(const double* punkt) {
  TForm1* okno = Form1;
  std::copy_n(punkt, okno->ilzm, okno->wartosciZmiennych);
  const double wartosc = okno->parser.WartoscWyrazenia();
  if (okno->parser.komunikatBledu != nullptr) ZglosBladWykonania(wartosc);
  ++liczbaObliczen;
  if (wartosc < najlepszaWartosc) najlepszaWartosc = wartosc;
  return wartosc;
}

double MetodaMinim::ZglosBladWykonania(double wartosc) {
  TForm1* okno = Form1;
  okno->SBopbl->setText(okno->RaportBleduWykonania());
  okno->Lwartf->setText(QStringLiteral("ERR"));
  return wartosc;
}

void MetodaMinim::PokazWynik(const double* punkt) {
  const double v = WartoscFunkcji(punkt);
  TForm1* okno = Form1;
  QString tekst = QStringLiteral("wynik:\n");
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
  const std::uint64_t przed = liczbaObliczen;
  PokazWynik(punkt);
  Form1->SBopbl->setText(
      QStringLiteral("Szukanie przerwane przez użytkownika po %1 obliczeniach wartości funkcji; "
                     "pokazano najlepszy punkt osiągnięty do tej pory.")
          .arg(przed));
}

void MetodaMinim::PrzerwijSzukanie() {
  if (!wTrakcie) return;
  if (oknoPostepu)
    oknoPostepu->Przerwij();
  else
    przerwano = true;
}

MetodaMinim::Zrodlo MetodaMinim::ZrodloPrzebiegu() const {
  return {&Form1->parser, Form1->wartosciZmiennych, Form1->ilzm, &Form1->przebiegSzukania};
}

void MetodaMinim::RozpocznijPrzebieg() {
  // A new course, on the function as it was compiled for this run; first,
  // as it may run out of memory before anything else has changed.
  Form1->przebiegSzukania.Zacznij(Form1->ilzm, krokDoPokazania != nullptr);
  Form1->funkcjaPrzebiegu = Form1->Ef->text();
  wTrakcie = true;
  przerwano = false;
  liczbaObliczen = 0;
  najlepszaWartosc = HUGE_VAL;
  poczatek = Zegar::now();
  ostatnieZdarzenia = poczatek;
  ostatnieOdswiezenie = poczatek;
}

void MetodaMinim::ZakonczPrzebieg() {
  czasPrzebiegu = Zegar::now() - poczatek;
  wTrakcie = false;
  ZamknijOknoPostepu();
}

double MetodaMinim::SprawdzPostep(double wartosc) {
  const Zegar::time_point teraz = Zegar::now();
  if (!oknoPostepu) {
    if (teraz - poczatek < kOpoznienieOkna) return wartosc;
    // While it is open no other command can reach the tables the search
    // works on; "Koniec" (Ctrl+X) closes the main window from over it too.
    oknoPostepu = std::make_unique<OknoPostepu>(Form1);
    oknoPostepu->naPrzerwanie = [this] { przerwano = true; };
    oknoPostepu->addAction(Form1->Koniec1);
    oknoPostepu->pokazKrok(krokDoPokazania != nullptr);
    oknoPostepu->odswiez(liczbaObliczen, najlepszaWartosc,
                         krokDoPokazania ? *krokDoPokazania : 0.0);
    oknoPostepu->show();
    ostatnieOdswiezenie = teraz;
  } else if (teraz - ostatnieOdswiezenie >= kOdstepOdswiezania) {
    oknoPostepu->odswiez(liczbaObliczen, najlepszaWartosc,
                         krokDoPokazania ? *krokDoPokazania : 0.0);
    ostatnieOdswiezenie = teraz;
  }
  if (teraz - ostatnieZdarzenia >= kOdstepZdarzen) {
    ostatnieZdarzenia = teraz;
    QApplication::processEvents();
  }
  return wartosc;
}

void MetodaMinim::ZamknijOknoPostepu() {
  if (!oknoPostepu) return;
  oknoPostepu->naPrzerwanie = nullptr;
  oknoPostepu->hide();
  oknoPostepu.reset();
}
