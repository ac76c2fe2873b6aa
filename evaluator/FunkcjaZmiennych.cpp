// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/FunkcjaZmiennych.h"

#include <cstdio>

std::vector<std::string> NazwyZmiennych(int n) {
  std::vector<std::string> nazwy(static_cast<std::size_t>(n > 0 ? n : 0));
  for (std::size_t i = 0; i < nazwy.size(); ++i) {
    // Not "x" + std::to_string(): GCC 12 gives a false -Wrestrict on that.
    char nazwa[24];
    std::snprintf(nazwa, sizeof nazwa, "x%zu", i + 1);
    nazwy[i] = nazwa;
  }
  return nazwy;
}

int KompilujFunkcje(ObliczanieWyrazenia& parser, int n, const double* wartosci,
                    std::string_view tekst) {
  // Parsuj copies the names and the addresses it needs.
  const std::vector<std::string> nazwy = NazwyZmiennych(n);
  std::vector<const char*> wskNazw;
  std::vector<const double*> wskazniki;
  wskNazw.reserve(nazwy.size());
  wskazniki.reserve(nazwy.size());
  for (std::size_t i = 0; i < nazwy.size(); ++i) {
    wskNazw.push_back(nazwy[i].c_str());
    wskazniki.push_back(wartosci + i);
  }
  return parser.Parsuj(n, wskNazw.data(), wskazniki.data(), tekst.data(), tekst.size());
}
