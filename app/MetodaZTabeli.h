// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's object of a method that is a row of the method table
// and nothing more (methods/TabelaMetod.h): it shows and hides the row's
// fields, reads them with the row's checks, runs the row's core and shows
// its result and cost as the two methods of the program do.

#include <vector>

#include "methods/MetodaMinim.h"

class MetodaZTabeli : public MetodaMinim {
 public:
  explicit MetodaZTabeli(const OpisMetody& opis);

  void OKilzm() override;
  bool WyliczMinimum() override;
  void OdNowa() override;

  // The values of the row's parameters, as the last run read them.
  std::vector<double> parametry;
  // The run's step (where the row has one), at the end of the last run.
  double krok = 0.0;
};
