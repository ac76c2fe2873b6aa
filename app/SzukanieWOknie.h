// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window that computes on its own thread does before and during a
// search, written once for the main window and the comparison: the start
// point read from its fields, the evaluator's reports, and the progress
// window with the events handled while the run goes on.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class ObliczanieWyrazenia;
class OknoPostepu;
class QAction;
class QLineEdit;
class QWidget;
struct StanPrzebiegu;

// Reads the start point from the fields x1…xn into `wartosci`, as the
// compute reads it. An empty field or one that holds no number is told in a
// box over `rodzic`; the index of that field then, else -1.
int CzytajPunktStartowy(QLineEdit* const* pola, int n, double* wartosci, QWidget* rodzic);

// The evaluator's last error message and its detail (empty: none) in the
// language of the program's texts, with the name it holds kept.
QString KomunikatWyrazenia(const ObliczanieWyrazenia& parser);
QString SzczegolWyrazenia(const ObliczanieWyrazenia& parser);

// The reports of a function that did not compile (its detail in
// parentheses, where there is one) and of a runtime error.
QString RaportBleduKompilacji(const ObliczanieWyrazenia& parser);
QString RaportBleduWykonania(const ObliczanieWyrazenia& parser);

// The progress of a run on the window's thread: a progress window once the
// run has lasted half a second, refreshed every 250 ms, and the window's
// events every 50 ms.
class PostepSzukania {
 public:
  PostepSzukania();
  ~PostepSzukania();
  PostepSzukania(const PostepSzukania&) = delete;
  PostepSzukania& operator=(const PostepSzukania&) = delete;

  // At the start of a run: its clocks start.
  void Rozpocznij();
  // At the run's look at the clock. The progress window, when it opens,
  // belongs to `wlasciciel`, lets the shortcut of `koniec` ("Koniec") work
  // over it, shows the step `krok` (null: none) named `nazwaKroku` and calls
  // `naPrzerwanie` for its "Przerwij".
  void Pokaz(const StanPrzebiegu& s, QWidget* wlasciciel, QAction* koniec, const double* krok,
             const char* nazwaKroku, const std::function<void()>& naPrzerwanie);
  // What "Przerwij" does from the window (its close, Ctrl+X): the progress
  // window's own; false when none is open.
  bool Przerwij();
  // At the end of a run: the progress window goes.
  void Zamknij();

 private:
  using Zegar = std::chrono::steady_clock;
  Zegar::time_point ostatnieZdarzenia;
  Zegar::time_point ostatnieOdswiezenie;
  std::unique_ptr<OknoPostepu> okno;
};
