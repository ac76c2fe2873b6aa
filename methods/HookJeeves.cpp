// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/HookJeeves.h"

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "methods/TabelaMetod.h"
#include "methods/metody/MetodaHookeJeevesa.h"

HookJeeves::HookJeeves() : HookJeeves(TabelaMetod().at(IndeksMetody("HookaJeevsa1"))) {}

HookJeeves::HookJeeves(const OpisMetody& o) : MetodaMinim(o) { krokDoPokazania = &tau; }

MetodaMinim* UtworzHookJeeves(const OpisMetody& opis) { return new HookJeeves(opis); }

void HookJeeves::OKilzm() {
  // Ltau, Etau, Lbeta, Ebeta, Lepsilon, Eepsilon, as the row gives them.
  PokazPola(true);
  ilzm = Form1->ilzm;
  tau = beta = epsilon = 0.0;
  punktStartowy.assign(ilzm, 0.0);
  kierunki.assign(static_cast<std::size_t>(ilzm + 1) * ilzm, 0.0);
  if (!UstawKierunki(kierunki, ilzm + 1, ilzm)) {
    PokazKomunikat(
        QStringLiteral("BŁĄD (HookJeeves::OKilzm())! To się nigdy nie powinno zdarzyć. KONIEC"),
        QStringLiteral("BŁĄD!"));
    Form1->close();
  }
}

bool HookJeeves::UstawKierunki(std::vector<double>& macierz, int wiersze, int kolumny) {
  if (wiersze < 1 || kolumny < 1) return false;
  if (static_cast<long long>(wiersze) * kolumny > static_cast<long long>(macierz.size()))
    return false;
  if (wiersze != kolumny && wiersze != kolumny + 1) return false;
  std::fill(macierz.begin(), macierz.end(), 0.0);
  const int d = (wiersze == kolumny) ? 0 : 1;  // a zero first row when there is one row more
  for (int i = 0; i < kolumny; ++i) macierz[static_cast<std::size_t>(i + d) * kolumny + i] = 1.0;
  return true;
}

bool HookJeeves::CzytajParametry() {
  // tau, beta, epsilon: the values read before a failed check stay stored.
  std::vector<double> wartosci{tau, beta, epsilon};
  const bool dobre = CzytajPola(wartosci);
  tau = wartosci[0];
  beta = wartosci[1];
  epsilon = wartosci[2];
  return dobre;
}

bool HookJeeves::WyliczMinimum() {
  if (!CzytajParametry()) return false;
  std::copy_n(Form1->wartosciZmiennych, ilzm, punktStartowy.begin());
  return SzukajMinimum();
}

bool HookJeeves::KrokPrzesuwa(const Punkt& punkt, double krok) {
  return szukanie::KrokPrzesuwa(punkt.data(), punkt.size(), krok);
}

szukanie::Koniec HookJeeves::Szukaj(Punkt& wynik) {
  // A sweep tries the coordinates in order, each once or twice, so on a
  // long sum a trial re-adds half the terms on average.
  WynikMetody r = SzukajWedlugTabeli(punktStartowy.data(), {tau, beta, epsilon}, tau);
  wynik = std::move(r.punkt);
  return r.koniec;
}

bool HookJeeves::SzukajMinimum() { return Wylicz(punktStartowy.data(), {tau, beta, epsilon}, tau); }

void HookJeeves::OdNowa() { PokazPola(false); }
