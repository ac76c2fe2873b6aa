// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "methods/MetodaMinim.h"

// Gauss-Seidel coordinate search with a fixed step: move one coordinate by
// plus or minus tau while that lowers the function, starting over at x1
// after every accepted move, and stop at the first point no such move
// improves.
class GaussSeidel : public MetodaMinim {
 public:
  // Of the method table's row "GaussaSeidla1", or of `opis`.
  GaussSeidel();
  explicit GaussSeidel(const OpisMetody& opis);

  void OKilzm() override;
  bool WyliczMinimum() override;
  void OdNowa() override;

  bool CzytajParametry();
  // The search alone, from the point in the main window's value table, with
  // the current tau; it ends with the point to show in that table.
  szukanie::Koniec Szukaj();

  double tau = 0.0;
};

// The method table's way to make it.
MetodaMinim* UtworzGaussSeidel(const OpisMetody& opis);
