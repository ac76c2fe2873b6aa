// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "methods/MetodaMinim.h"

// Hooke-Jeeves pattern search: exploratory sweeps along the coordinate
// directions, pattern moves after each successful sweep, and a step that
// shrinks by beta after each failed one until it drops below epsilon.
class HookJeeves : public MetodaMinim {
 public:
  // Of the method table's row "HookaJeevsa1", or of `opis`.
  HookJeeves();
  explicit HookJeeves(const OpisMetody& opis);

  void OKilzm() override;
  bool WyliczMinimum() override;
  void OdNowa() override;

  bool CzytajParametry();
  bool SzukajMinimum();
  // The search alone, from punktStartowy with the current parameters,
  // without showing anything; wynik is the point to show.
  szukanie::Koniec Szukaj(Punkt& wynik);
  static bool UstawKierunki(std::vector<double>& kierunki, int wiersze, int kolumny);
  // Whether a sweep with this step can still move the point at all.
  static bool KrokPrzesuwa(const Punkt& punkt, double krok);

  int ilzm = 0;
  double tau = 0.0;
  double beta = 0.0;
  double epsilon = 0.0;
  Punkt punktStartowy;
  std::vector<double> kierunki;  // n + 1 rows of n, row by row; row 0 unused
};

// The method table's way to make it.
MetodaMinim* UtworzHookJeeves(const OpisMetody& opis);
