// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A family of methods added as the program's own are (methods/metody/):
// this file, and one line that registers it. A compass search with a fixed
// step: from the point, the best of its 2n neighbours at ±delta along the
// axes (the first of equal ones), while it is lower. Its core, run as a run
// of the program and replayed for the map over the same code; its cost and
// the words of its end; the text of each of its evaluations on the map; the
// map's title and path; its row, with one parameter of its own (a field
// the main window makes from the row), no step, at least two variables.

#include <cstddef>
#include <string>
#include <vector>

#include "methods/CelPowtorki.h"
#include "methods/Przebieg.h"
#include "methods/TabelaMetod.h"
#include "methods/TekstKroku.h"
#include "methods/ZapisKrokow.h"

namespace kompas {

// The core over any Cel of methods/Szukanie.h, the point its table.
template <class Cel>
szukanie::Koniec Szukaj(Cel& cel, std::size_t n, double delta) {
  using szukanie::Obliczenie;
  const double* x = cel.Punkt();
  double f = cel.Wartosc();
  cel.Obliczono(Obliczenie::Poczatek, 0, f);
  cel.Start(x, f, 0.0);
  for (;;) {
    std::size_t najlepszy = 2 * n;
    double fn = f;
    for (std::size_t k = 0; k < 2 * n; ++k) {
      const std::size_t i = k / 2;
      const double stara = x[i];
      cel.Ustaw(i, stara + (k % 2 == 0 ? delta : -delta));
      const double g = cel.Wartosc();
      cel.Obliczono(g < fn ? Obliczenie::WPrzodLepsza : Obliczenie::WPrzodGorsza, i, fn);
      cel.Ustaw(i, stara);
      if (g < fn) {
        fn = g;
        najlepszy = k;
      }
      if (cel.Przerwano()) return szukanie::Koniec::Przerwano;
    }
    if (najlepszy == 2 * n) return szukanie::Koniec::Wynik;
    const std::size_t i = najlepszy / 2;
    cel.Ustaw(i, x[i] + (najlepszy % 2 == 0 ? delta : -delta));
    f = fn;
    cel.Ruch(x, f, 0.0);
  }
}

inline constexpr const char* kKoniec = "brak lepszego sąsiada";

inline WynikMetody Rdzen(ZadanieMetody& z) {
  const std::size_t n = static_cast<std::size_t>(z.zrodlo.n);
  WynikMetody w;
  w.koniec = przebieg::Uruchom(z.stan, z.wlasciciel, z.zrodlo, nullptr,
                               [&](auto& cel) { return Szukaj(cel, n, z.parametry[0]); });
  w.koszt.obliczenia = z.stan.obliczenia;
  w.koszt.iteracje = z.stan.iteracje;
  if (w.koniec == szukanie::Koniec::Przerwano)
    w.koszt.powod = PowodPrzerwania(z.stan);
  else
    w.powod = kKoniec;
  w.punkt.assign(z.zrodlo.tabela, z.zrodlo.tabela + n);
  return w;
}

inline void Powtorz(CelPowtorki& cel, const OpisSzukania& o, WynikPowtorki& w) {
  const std::size_t n = static_cast<std::size_t>(o.n);
  cel.UstawWszystkie(o.start.data(), n);
  w.koniec = Szukaj(cel, n, o.parametry[0]);
  w.punkt.assign(cel.Punkt(), cel.Punkt() + n);
  w.zakonczenie = Zdarzenie::KoniecSlowami;
  w.powod = kKoniec;
}

inline std::string OpiszKrok(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec,
                             const PisanieKroku& p) {
  const KrokSzukania& k = z[i];
  std::string t = "Obliczenie " + std::to_string(i + 1) + ". ";
  if (k.rodzaj == szukanie::Obliczenie::Poczatek)
    t += "Punkt startowy kompasu x = " + p.P(z.X(i), z.Zmienne()) + ": " + p.RowneF(k.f, i) + ".";
  else
    t += "Sąsiad wzdłuż " + PisanieKroku::Os(k.j) + ": " + p.RowneF(k.f, i) +
         (k.rodzaj == szukanie::Obliczenie::WPrzodLepsza ? ", najlepszy dotąd." : ".");
  return t + KoniecWybierajacej(z, koniec);
}

inline std::vector<std::string> ParametryMapy(const OpisSzukania& o, const PisanieKroku& p) {
  return {"δ = " + p.L(o.parametry[0])};
}

inline const char* Dodatnia(double v) { return v > 0 ? nullptr : "Delta musi być dodatnia."; }

inline void Dodaj(WierszeMetod& tabela) {
  tabela.push_back(OpisMetody{
      .nazwa = "Kompas",
      .obiekt = "Kompas1",
      .pozycjaMenu = "Kompas (próbna)",
      .skrot = "",
      .separatorPrzed = true,
      .tytul = "met. kompasu",
      .nazwaKrotka = "kompasu",
      .parametry = {{.nazwa = "delta",
                     .etykieta = "δ:",
                     .podpowiedz = "delta",
                     .pole = "Edelta",
                     .domyslna = "0.25",
                     .kolumna = "δ",
                     .komunikatPusty = "Proszę wypełnić deltę!",
                     .komunikatLiczby = "Proszę wpisać poprawną liczbę (delta)!",
                     .sprawdz = Dodatnia}},
      .najmniejszeN = 2,
      .komunikatN = "Metoda kompasu wymaga co najmniej dwóch zmiennych.",
      .rdzen = Rdzen,
      .mapa = {.powtorz = Powtorz,
               .opiszKrok = OpiszKrok,
               .parametry = ParametryMapy,
               .tytul = "Metoda kompasu",
               .droga = "droga: kolejne punkty kompasu"},
  });
}

}  // namespace kompas
