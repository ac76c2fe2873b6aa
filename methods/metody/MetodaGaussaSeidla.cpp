// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/metody/MetodaGaussaSeidla.h"

#include <vector>

#include "methods/CelPowtorki.h"
#include "methods/GaussSeidel.h"
#include "methods/TekstKroku.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace przebieg {

// Runs the coordinate search with a fixed step, works out its cost, replays it for the map and
// puts each evaluation into words. Rdzen makes the real run: it searches in the source's table,
// takes the cost from the run's state, then copies the point out. Powtorz runs the same core over
// a CelPowtorki; KoniecEtapu and OpiszKrok then read the recorded evaluations, so they depend on
// the order in which the core reports them. DodajGaussaSeidla ties these functions together in one
// row of the method table.
[[gnu::flatten]] szukanie::Koniec GaussSeidel(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                                              const ZrodloPrzebiegu& z, double tau) {
  return Uruchom(stan, wlasciciel, z, nullptr, [&](auto& cel) {
    return szukanie::GaussSeidel(cel, static_cast<std::size_t>(z.n), tau);
  });
}

}  // namespace przebieg

// The core looks for an interruption only after an accepted move, so an interrupted run has no
// unfinished sweep to add. Any other end comes from a sweep that returned without reporting a move
// to the observer, and that sweep is counted here by hand.
KosztSzukania KosztGaussSeidel(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau) {
  if (koniec == szukanie::Koniec::Przerwano)
    return KosztPrzebiegu(stan, tau, PowodPrzerwania(stan));
  // The last sweep moved nothing.
  KosztSzukania k = KosztPrzebiegu(stan, tau, PowodKonca::BrakRuchu);
  ++k.iteracje;
  return k;
}

namespace {

using szukanie::Obliczenie;

WynikMetody Rdzen(ZadanieMetody& z) {
  // The search works in the source's table, which holds the start point,
  // and ends there with the point to show.
  WynikMetody w;
  // The step goes in by value, so *z.krok is still the same tau when the cost is taken on the next
  // line.
  w.koniec = przebieg::GaussSeidel(z.stan, z.wlasciciel, z.zrodlo, *z.krok);
  w.koszt = KosztGaussSeidel(z.stan, w.koniec, *z.krok);
  // Copied only after the run, since the search moves the coordinates of this very table.
  w.punkt.assign(z.zrodlo.tabela, z.zrodlo.tabela + z.zrodlo.n);
  return w;
}

void Powtorz(CelPowtorki& cel, const OpisSzukania& o, WynikPowtorki& w) {
  const std::size_t n = static_cast<std::size_t>(o.n);
  cel.UstawWszystkie(o.start.data(), n);
  w.koniec = szukanie::GaussSeidel(cel, n, o.parametry[0]);
  w.punkt.assign(cel.Punkt(), cel.Punkt() + n);
  // A replay that is not interrupted can end in one way only: a whole sweep with no better trial.
  w.zakonczenie = Zdarzenie::KoniecBezRuchu;
}

// The sweep ends with the trial accepted, or with its last one.
std::size_t KoniecEtapu(const ZapisKrokow& z, std::size_t i) {
  // Stopping one row early keeps i in range and makes the last row the answer for a sweep with no
  // accepted trial. For rows Poczatek, WPrzodGorsza, WsteczLepsza and i = 0 it returns 2. The
  // record must hold at least one row, or Rozmiar() - 1 would wrap.
  for (; i + 1 < z.Rozmiar(); ++i)
    if (z[i].rodzaj == Obliczenie::WPrzodLepsza || z[i].rodzaj == Obliczenie::WsteczLepsza)
      return i;
  return z.Rozmiar() - 1;
}

// The evaluation that the sweep of evaluation i started with.
std::size_t PoczatekEtapu(const ZapisKrokow& z, std::size_t i) {
  while (i > 0 && z[i].rodzaj != Obliczenie::Poczatek) --i;
  return i;
}

std::string OpiszKrok(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec,
                      const PisanieKroku& pis) {
  const KrokSzukania& k = z[i];
  const int n = z.Zmienne();
  const std::string p = pis.P(z.X(i), n);
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  if (k.rodzaj == Obliczenie::Poczatek) {
    if (i == 0)
      t += "Punkt startowy x = " + p + ": " + pis.RowneF(k.f, i) + ". " +
           "Ruch wzdłuż osi ze stałym krokiem τ = " + pis.L(k.tau) +
           ": po kolei x1, x2, … próba +τ, a gdy nie zmniejsza wartości, −τ.";
    else
      t += "Nowy ruch od przyjętego punktu " + p + ", znów od x1: f = " + pis.L(k.f) +
           " obliczone ponownie.";
  } else {
    t += ProbaWzdluzOsi(z, i, pis, " (wartość w punkcie ruchu)",
                        ". Następny ruch zaczyna się od tego punktu, znów od x1.");
  }
  if (koniec == Zdarzenie::KoniecBezRuchu) {
    // Row i holds the last failed trial, shifted along the last axis, so the result is read from
    // the row that opened the sweep. With two variables and no move at all, the rows are 0 (start)
    // and 1 to 4 (trials): i = 4 gives s = 0.
    const std::size_t s = PoczatekEtapu(z, i);
    t += " Żadna próba tego ruchu nie zmniejszyła wartości: koniec szukania. Wynik: x = " +
         pis.P(z.X(s), n) + ", f = " + pis.L(z[s].f) + ".";
  }
  // One event stands for both kinds of interruption; the limit flag of the description tells them
  // apart.
  if (koniec == Zdarzenie::Przerwano && z.Opis().limit)
    t += " Tu szukanie zatrzymał limit obliczeń; wynikiem jest ostatni przyjęty punkt.";
  else if (koniec == Zdarzenie::Przerwano)
    t += " Tu użytkownik przerwał szukanie; wynikiem jest ostatni przyjęty punkt.";
  return t;
}

std::vector<std::string> ParametryMapy(const OpisSzukania& o, const PisanieKroku& p) {
  return {"τ = " + p.L(o.parametry[0])};
}

}  // namespace

void DodajGaussaSeidla(WierszeMetod& tabela) {
  // krok is an index into parametry, and Powtorz and ParametryMapy read parametry[0] too, so tau
  // has to stay the first parameter.
  tabela.push_back(OpisMetody{
      .nazwa = "Gauss-Seidel",
      .obiekt = "GaussaSeidla1",
      .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Gaussa-Seidla"),
      .skrot = "",
      .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Gaussa-Seidela"),
      .nazwaKrotka = QT_TRANSLATE_NOOP("TabelaMetod", "Gaussa-Seidla"),
      .parametry = {{.nazwa = "tau",
                     .etykieta = "τ:",
                     .podpowiedz = "tau",
                     .pole = "Etau",
                     .domyslna = "0.0001",
                     .kolumna = "τ",
                     .komunikatPusty = QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić tau!"),
                     .komunikatLiczby = QT_TRANSLATE_NOOP(
                         "TabelaMetod", "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!"),
                     .nauka = "tauGS"}},
      .krok = 0,
      .nazwaKroku = "τ",
      .rdzen = Rdzen,
      .mapa = {.powtorz = Powtorz,
               .opiszKrok = OpiszKrok,
               .koniecEtapu = KoniecEtapu,
               .parametry = ParametryMapy,
               .tytul = QT_TRANSLATE_NOOP("OknoMapy", "Metoda Gaussa-Seidla"),
               .droga = QT_TRANSLATE_NOOP("OknoMapy", "droga: przyjęte punkty"),
               .rysunek = MapaMetody::Rysunek::Osie},
      .utworz = UtworzGaussSeidel,
  });
}
