// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpisKrokow.h"

#include "app/TekstyLiczb.h"
#include "methods/TabelaMetod.h"
#include "methods/TekstKroku.h"

std::string TekstPunktu(const double* x, int n, int najwiecej, int cyfry) {
  std::string t = "(";
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += ", ";
    // The cut comes after the separator, so a shortened point ends in ", …": eight coordinates
    // with `najwiecej` 6 give six numbers and the mark, while exactly six give no mark.
    if (i == najwiecej) {
      t += "…";
      break;
    }
    t += TekstZLiczby(x[i], cyfry);
  }
  return t + ")";
}

std::string OpisKroku(const ZapisKrokow& z, std::size_t i, const OpcjeOpisu& opcje) {
  // The row of the search tells it, with the program's numbers.
  const int cyfry = opcje.cyfry;
  const PisanieKroku pisanie{[cyfry](double v) { return TekstZLiczby(v, cyfry); },
                             opcje.bladObliczenia};
  // Only the last evaluation carries the search's end. Written as i + 1, the test cannot wrap
  // round on an empty record, as Rozmiar() - 1 would.
  const Zdarzenie koniec = i + 1 == z.Rozmiar() ? z.Zakonczenie() : Zdarzenie::Brak;
  const OpisMetody* metoda = z.Opis().metoda;
  if (metoda == nullptr || metoda->mapa.opiszKrok == nullptr) return std::string();
  return metoda->mapa.opiszKrok(z, i, koniec, pisanie);
}
