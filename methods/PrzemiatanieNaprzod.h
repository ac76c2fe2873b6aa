// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a sweep of Hooke-Jeeves will ask for next, foretold for the
// evaluation by changes (evaluator/ObliczaniePrzyrostowe), which works the
// values out ahead, several at once, in the pass it makes for the value
// asked for now.
//
// A sweep starts from the point the table holds: the coordinates in turn
// from x1, each tried at x + krok, then at (x + krok) - 2·krok, and left as
// it was if neither is better. From the changes since the last value this
// tells what the value asked for is in the sweep (a forward or a backward
// trial of a coordinate, or something else), learns on the way what the
// coordinate before it did, and foretells the points that follow along the
// sweep, each coordinate as it went the last time. A foretold value is
// given only where the table holds its point bit for bit, so a wrong guess
// costs time, never a bit of a value.
//
// Plain C++, no Qt.

#include <cstddef>
#include <vector>

#include "evaluator/ObliczaniePrzyrostowe.h"

class PrzemiatanieNaprzod : public Przewidywanie {
 public:
  // For `obliczanie`, prepared over the n values of `tabela`; it asks this
  // object from now until this object goes.
  PrzemiatanieNaprzod(ObliczaniePrzyrostowe& obliczanie, const double* tabela, int n);
  ~PrzemiatanieNaprzod() override;
  PrzemiatanieNaprzod(const PrzemiatanieNaprzod&) = delete;
  PrzemiatanieNaprzod& operator=(const PrzemiatanieNaprzod&) = delete;

  // A sweep with this step starts from the point the table holds: its
  // values are foretold until every variable may have changed.
  void Przemiatanie(double krok);
  void ZmienioneWszystkie() { plan = false; }

  int Przewiduj(const int* zmienione, int ile, NastepnyPunkt* nastepne, int najwiecej) override;

 private:
  // What a value asked for was, in the sweep's course: a forward or a
  // backward trial of coordinate v (r its value before the sweep's trials
  // of it, f its forward value), or something else.
  enum class Rodzaj : char { Inny, Wprzod, Wstecz };
  struct Opis {
    int v = -1;
    Rodzaj rodzaj = Rodzaj::Inny;
    double r = 0.0;
    double f = 0.0;
  };
  // What a coordinate's trials gave the last time: the forward trial was
  // better, the backward one, or neither.
  enum class Wynik : char { Wprzod, Wstecz, Zaden };

  Opis Rozpoznaj(const int* zmienione, int ile);

  ObliczaniePrzyrostowe& obliczanie;
  const double* const tabela;
  const int n;
  bool plan = false;
  double krok = 0.0;
  std::vector<Wynik> wyniki;  // per coordinate: what its trials gave the last time
  // What the value of the last pass (0) and each point foretold with it were.
  Opis opisy[ObliczaniePrzyrostowe::kNaprzod + 1];
};
