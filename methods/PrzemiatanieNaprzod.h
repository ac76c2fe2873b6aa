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
// sweep, each coordinate as it has lately gone after the last two outcomes
// it had (learnt over every coordinate of the search: a coordinate that
// took the backward step last time often takes the forward one next). A
// foretold value is given only where the table holds its point bit for
// bit, so a wrong guess costs time, never a bit of a value.
//
// Plain C++, no Qt.

#include <cstddef>
#include <cstdint>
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
  // A point foretold as the forward trial of v also says what v - 1 gave
  // (wczesniejszy, an outcome; -1 for the others): it is learnt once that
  // point has been asked for.
  struct Opis {
    int v = -1;
    Rodzaj rodzaj = Rodzaj::Inny;
    double r = 0.0;
    double f = 0.0;
    signed char wczesniejszy = -1;
  };
  // What a coordinate's trials gave: the forward trial was better, the
  // backward one, or neither.
  enum class Wynik : unsigned char { Wprzod, Wstecz, Zaden };
  // A coordinate's last two outcomes, 3·before-last + last (at the start
  // both Wprzod), and per such history two counters from 0 to 3, each a
  // step towards the outcome that came after it: whether the forward trial
  // was better (2 and up: foretold so), and, where it was not, whether the
  // backward one was (2 and up) or neither. At first each foretells the
  // history's last outcome.
  static constexpr int kHistorie = 9;
  bool PrzewidzianyWprzod(unsigned char h) const { return wprzod[h] >= 2; }
  Wynik PrzewidzianyPoWprzod(unsigned char h) const {
    return wstecz[h] >= 2 ? Wynik::Wstecz : Wynik::Zaden;
  }
  // Coordinate c's trials gave w: its history's counters step towards it
  // (written only when they change: a run of the same outcome then makes
  // no chain through memory), and its history takes it.
  void Naucz(int c, Wynik w) {
    unsigned char& h = historie[static_cast<std::size_t>(c)];
    unsigned char& f = wprzod[h];
    if (w == Wynik::Wprzod) {
      if (f < 3) ++f;
    } else {
      if (f > 0) --f;
      unsigned char& b = wstecz[h];
      if (w == Wynik::Wstecz) {
        if (b < 3) ++b;
      } else if (b > 0) {
        --b;
      }
    }
    h = static_cast<unsigned char>(3 * (h % 3) + static_cast<int>(w));
  }

  Opis Rozpoznaj(const int* zmienione, int ile);
  void NauczPodanych();

  ObliczaniePrzyrostowe& obliczanie;
  const double* const tabela;
  const int n;
  bool plan = false;
  double krok = 0.0;
  std::vector<unsigned char> historie;  // per coordinate
  unsigned char wprzod[kHistorie];
  unsigned char wstecz[kHistorie];
  // What the value of the last pass (0) and each point foretold with it were.
  Opis opisy[ObliczaniePrzyrostowe::kNaprzod + 1];
  int nauczone = 0;  // the points foretold with the last pass whose outcomes have been learnt
};
