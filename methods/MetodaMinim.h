#pragma once

// The interface of a minimisation method, and the two services every method
// uses: the function's value at a point, and the report of the final point.

#include <vector>

using Punkt = std::vector<double>;  // n doubles, element 0 holding x1

class MetodaMinim {
public:
  virtual ~MetodaMinim() = default;

  virtual void OKilzm() = 0;
  virtual bool WyliczMinimum() = 0;
  virtual void OdNowa() = 0;

  // Writes the point into the main window's value table and evaluates the
  // compiled function there; a runtime error goes to the status line and to
  // the value label, and the search goes on with the value returned.
  double WartoscFunkcji(const Punkt& punkt);
  // Shows the final point and the function's value there.
  void PokazWynik(const Punkt& punkt);
};
