// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of a method's core (a row of methods/TabelaMetod.h) on a thread of
// its own, with everything it touches its own: the function compiled again
// over a value table of its own, the run's state, its course, the start and
// the parameters. The window that waits for it keeps its event loop going
// and reads what the run tells its owner (progress, runtime errors) through
// this object, which is safe from any thread; a stop request reaches the
// run at its next evaluation. Should the core never return (a library that
// loops without evaluating), the window can leave the run to its thread:
// the thread holds this object until it ends, and nothing of the window is
// reached from it. Plain C++.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"

class PrzebiegWWatku : private WlascicielPrzebiegu {
 public:
  // The run of row `opis` from `start` (n doubles) with the values of its
  // parameters, over `funkcja` (UTF-8) of x1…xn, stopped by `limit`
  // evaluations (0: none), its course into `zapis`. Throws std::bad_alloc.
  PrzebiegWWatku(const OpisMetody& opis, int n, const std::string& funkcja, const double* start,
                 const std::vector<double>& parametry, std::uint64_t limit,
                 std::unique_ptr<ZapisPrzebiegu> zapis);
  ~PrzebiegWWatku() override;
  PrzebiegWWatku(const PrzebiegWWatku&) = delete;
  PrzebiegWWatku& operator=(const PrzebiegWWatku&) = delete;

  // The compiler's message when the function did not compile; null when it
  // did (as it has for the window that asks).
  const char* BladKompilacji() const { return bladKompilacji; }

  // Starts the run on a new thread, which holds `p` until the run ends; the
  // caller joins the thread after the end, or detaches it to leave the run.
  static std::thread Uruchom(const std::shared_ptr<PrzebiegWWatku>& p);

  // From any thread: asks the run to stop (it ends at its next evaluation,
  // with the best point, as after "Przerwij").
  void Przerwij() { zatrzymaj.store(true, std::memory_order_relaxed); }
  // Whether the run has ended, and waiting for that at most `czas`.
  bool Zakonczony() const { return koniec.load(std::memory_order_acquire); }
  bool Czekaj(std::chrono::nanoseconds czas);
  // Where the run stood at its last look at the clock.
  struct Odczyt {
    std::uint64_t obliczenia = 0;
    double najlepsza = 0.0;
    double krok = 0.0;
  };
  Odczyt Postep() const;
  // Runtime errors so far, and the evaluator's message of the last one.
  std::uint64_t Bledy(std::string* komunikat) const;

  // Once the run has ended (Zakonczony()), to the thread that waited: the
  // core's result or the exception it ended with, the run's state (without
  // the stop request), its step, the value table as the run left it, and
  // its course.
  WynikMetody wynik;
  std::exception_ptr wyjatek;
  StanPrzebiegu stan;
  double krok = 0.0;
  std::vector<double> tabela;
  std::unique_ptr<ZapisPrzebiegu> zapis;

 private:
  void BladWykonania() override;
  void Postep(const StanPrzebiegu& s) override;
  bool Przerwac() override { return zatrzymaj.load(std::memory_order_relaxed); }
  void Wykonaj();

  OpisMetody opis;
  int n;
  std::vector<double> start;
  std::vector<double> parametry;
  ObliczanieWyrazenia parser;
  const char* bladKompilacji = nullptr;

  std::atomic<bool> zatrzymaj{false};
  std::atomic<bool> koniec{false};
  std::atomic<std::uint64_t> obliczenia{0};
  std::atomic<double> najlepsza{0.0};
  std::atomic<double> krokTeraz{0.0};
  mutable std::mutex blokada;  // the errors, and the end for Czekaj
  std::condition_variable zakonczenie;
  std::uint64_t bledy = 0;
  std::string ostatniBlad;
};
