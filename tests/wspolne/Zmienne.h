// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A problem of n variables named x1 ... xn, as the main window sets it up for
// the evaluator: the names, the values and the pointers to them.

#include <string>
#include <vector>

#include "evaluator/FunkcjaZmiennych.h"

struct Zmienne {
  explicit Zmienne(int n)
      : nazwyTeksty(NazwyZmiennych(n)), wartosci(n, 0.0), nazwy(n), wskazniki(n) {
    for (int i = 0; i < n; ++i) {
      nazwy[i] = nazwyTeksty[i].c_str();
      wskazniki[i] = &wartosci[i];
    }
  }
  // Compiles `tekst` over these variables with any evaluator that has the
  // length-taking Parsuj.
  template <class Parser>
  int Parsuj(Parser& p, const std::string& tekst) {
    return p.Parsuj(static_cast<int>(nazwy.size()), nazwy.data(), wskazniki.data(), tekst.data(),
                    tekst.size());
  }
  std::vector<std::string> nazwyTeksty;
  std::vector<double> wartosci;
  std::vector<const char*> nazwy;
  std::vector<const double*> wskazniki;
};
