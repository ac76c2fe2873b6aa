// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/TekstKroku.h"

#include <cmath>

#include "methods/ZapisKrokow.h"

// Turns one recorded evaluation of a search into Polish sentences. The PisanieKroku methods write
// the pieces (a point, a value or the reason there is none, an axis name), and the free functions
// join them into the account of a trial along an axis or of a point the method chose itself.
// Evaluations are found by their index from 0 but numbered from 1 in the text. The closing
// sentence starts with a space or is empty, so it can be appended as it is.
std::string PisanieKroku::P(const double* x, int n) const {
  std::string t = "(";
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += ", ";
    // At most six coordinates are written: n = 6 gives all of them, n = 8 the first six and then
    // the ellipsis.
    if (i == 6) {
      t += "…";
      break;
    }
    t += liczba(x[i]);
  }
  return t + ")";
}

std::string PisanieKroku::RowneF(double f, std::size_t i) const {
  if (!std::isnan(f)) return "f = " + L(f);
  std::string t = "wartości funkcji nie da się tu obliczyć";
  // bladObliczenia may be unset; calling an empty std::function would throw, so it is tested
  // first.
  const std::string powod = bladObliczenia ? bladObliczenia(i) : std::string();
  if (!powod.empty()) t += " (" + powod + ")";
  return t;
}

std::string PisanieKroku::Os(std::size_t j) {
  return std::string("x").append(std::to_string(j + 1));
}

std::string ProbaWzdluzOsi(const ZapisKrokow& z, std::size_t i, const PisanieKroku& p,
                           const char* czym, const char* poPrzyjeciu) {
  using szukanie::Obliczenie;
  const KrokSzukania& k = z[i];
  // Any kind other than the four trial kinds would read as a rejected backward trial, so the
  // caller must pass only trials.
  const bool wprzod = k.rodzaj == Obliczenie::WPrzodLepsza || k.rodzaj == Obliczenie::WPrzodGorsza;
  const bool lepsza = k.rodzaj == Obliczenie::WPrzodLepsza || k.rodzaj == Obliczenie::WsteczLepsza;
  const std::string os = PisanieKroku::Os(k.j);
  std::string t = wprzod ? "Próba w przód wzdłuż " : "Próba wstecz wzdłuż ";
  t += os + ": " + os + " = " + p.L(z.X(i)[k.j]) + (wprzod ? " (+τ)" : " (−τ)") + ", " +
       p.RowneF(k.f, i);
  if (lepsza) {
    t += " < " + p.L(k.porownanie) + czym + ": próba przyjęta";
    t += poPrzyjeciu;
  } else {
    // A NaN is not smaller than anything, so such a trial is rejected; RowneF has already said
    // why, and a comparison with it would mean nothing.
    if (std::isnan(k.f))
      t += ": próba odrzucona";
    else
      t += " nie jest mniejsze od " + p.L(k.porownanie) + czym + ": próba odrzucona";
    // A rejected forward trial leads to the backward one, for j = 0 "x1 − τ"; after a rejected
    // backward trial the coordinate is restored.
    t += wprzod ? std::string("; teraz próba wstecz, x").append(std::to_string(k.j + 1)) + " − τ."
                : "; " + os + " wraca do wartości sprzed prób.";
  }
  return t;
}

std::string PunktWybrany(const ZapisKrokow& z, std::size_t i, const PisanieKroku& p,
                         const std::string& wybor) {
  using szukanie::Obliczenie;
  const KrokSzukania& k = z[i];
  const std::string x = p.P(z.X(i), z.Zmienne());
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  // The order of the cases matters: the start has nothing to be compared with, and NaN must be
  // caught before the last branch, which prints f as a number.
  if (k.rodzaj == Obliczenie::Poczatek)
    t += "Punkt startowy x = " + x + ": " + p.RowneF(k.f, i) + ". Metoda sama wybiera kolejne " +
         wybor;
  else if (k.rodzaj == Obliczenie::WPrzodLepsza)
    t += "Punkt x = " + x + " wybrany przez metodę: f = " + p.L(k.f) + " < " + p.L(k.porownanie) +
         " (najmniejsza wartość dotąd): nowy najlepszy punkt, następny punkt drogi.";
  else if (std::isnan(k.f))
    t += "Punkt x = " + x + " wybrany przez metodę: " + p.RowneF(k.f, i) + ".";
  else
    t += "Punkt x = " + x + " wybrany przez metodę: f = " + p.L(k.f) + " nie jest mniejsze od " +
         p.L(k.porownanie) + " (najmniejsza wartość dotąd).";
  return t;
}

std::string KoniecWybierajacej(const ZapisKrokow& z, Zdarzenie koniec) {
  if (koniec == Zdarzenie::KoniecSlowami)
    return " Tu metoda kończy szukanie: " + z.SlowaKonca() + ".";
  // A run stopped by its limit and one stopped by the user end with the same event; only the limit
  // in the record's description tells them apart.
  if (koniec == Zdarzenie::Przerwano)
    return z.Opis().limit ? " Tu szukanie zatrzymał limit obliczeń; wynikiem jest najlepszy punkt."
                          : " Tu użytkownik przerwał szukanie; wynikiem jest najlepszy punkt.";
  return std::string();
}
