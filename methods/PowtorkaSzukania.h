// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The replay of a search for its map (ZapisKrokow::Powtorz) over a compiled
// copy of the function of its own, with its own value table and a copy of
// the rows of the course it is checked against: so it may run on a thread
// of its own while the window goes on, and nothing it reads changes under
// it. It tells how far it has come and stops when asked to. Plain C++.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "methods/ZapisKrokow.h"

class PowtorkaSzukania {
 public:
  // The replay of the search `opis` of the function `funkcja` (UTF-8), with
  // the record's cap `limit` (0 = ZapisKrokow::Limit(n)), checked against
  // the rows of `przebieg` (copied here).
  // The copy goes into the storage of `zapas` (the copy of an earlier
  // replay, OddajKopie), if given.
  PowtorkaSzukania(const OpisSzukania& opis, std::string funkcja, const ZapisPrzebiegu& przebieg,
                   std::size_t limit = 0, KopiaPrzebiegu* zapas = nullptr);
  // Stops a replay on its thread and waits for it; one that does not stop
  // within about a second (a library that no longer looks at the stop) is
  // left to end on its own, and what it needs with it.
  ~PowtorkaSzukania();
  PowtorkaSzukania(const PowtorkaSzukania&) = delete;
  PowtorkaSzukania& operator=(const PowtorkaSzukania&) = delete;

  // Whether the replay is short enough to be made at once where the window
  // waits (a few milliseconds): its evaluations weighed by the length of
  // the function and, for an NLopt method, by the library's work per point.
  static bool Krotka(const OpisSzukania& opis, std::size_t dlugoscFunkcji);

  // An earlier record, no longer shown: its storage is used again where it
  // fits, else let go on the replay's thread.
  void Zwolnij(ZapisKrokow&& poprzedni) { stan->poprzedni = std::move(poprzedni); }

  // The replay here, now.
  void Wykonaj();
  // The replay on a thread of its own; `poKoncu` is called on that thread
  // when it has ended, unless the destructor has begun by then.
  void Uruchom(std::function<void()> poKoncu);
  // Asks the replay to stop: it keeps what it recorded so far.
  void Przerwij();

  bool Gotowa() const { return stan->gotowa.load(std::memory_order_acquire); }
  // Evaluations made so far, and the most it makes (the run's, up to the cap).
  std::uint64_t Obliczenia() const {
    return stan->sterowanie.obliczenia.load(std::memory_order_relaxed);
  }
  std::uint64_t Najwiecej() const { return najwiecej; }
  // Once Gotowa(): the record, and why there is none (the function does not
  // compile; no memory for it) when that is so.
  ZapisKrokow Wynik();
  // Once Gotowa(): the copy of the course, whose storage the next replay
  // may use again.
  KopiaPrzebiegu OddajKopie();
  const std::string& Blad() const { return stan->blad; }
  bool BrakPamieci() const { return stan->brakPamieci; }

 private:
  struct Stan {
    OpisSzukania opis;
    std::string funkcja;
    KopiaPrzebiegu przebieg;
    std::size_t limit = 0;
    SterowaniePowtorki sterowanie;
    ZapisKrokow zapis;
    ZapisKrokow poprzedni;
    std::string blad;
    bool brakPamieci = false;
    std::atomic<bool> gotowa{false};
    std::mutex mutex;
    std::condition_variable koniec;
    std::function<void()> poKoncu;  // under mutex
    void Wykonaj();
  };
  std::shared_ptr<Stan> stan;
  std::thread watek;
  std::uint64_t najwiecej = 0;
};
