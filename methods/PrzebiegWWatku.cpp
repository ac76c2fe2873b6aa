// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/PrzebiegWWatku.h"

#include <cmath>

#include "evaluator/FunkcjaZmiennych.h"

// Carries one search on a separate thread and publishes its outcome through one flag. Wykonaj
// passes this object to the core as the run's owner, so progress comes back through Postep into
// relaxed atomics and runtime errors through BladWykonania under the mutex. The plain result
// members are written before koniec is stored with release. A reader therefore has to see koniec
// true, through Zakonczony or Czekaj, before touching them.
PrzebiegWWatku::PrzebiegWWatku(const OpisMetody& o, int liczba, const std::string& funkcja,
                               const double* s, const std::vector<double>& p, std::uint64_t limit,
                               std::unique_ptr<ZapisPrzebiegu> z)
    : tabela(s, s + liczba),
      zapis(std::move(z)),
      opis(o),
      n(liczba),
      start(s, s + liczba),
      parametry(p) {
  KompilujFunkcje(parser, n, tabela.data(), funkcja);
  bladKompilacji = parser.komunikatBledu;
  stan.limit = limit;
  stan.zatrzymanie = &zatrzymaj;
  // Until the first progress report a reader sees infinity, which cannot pass for a best value
  // already found.
  najlepsza.store(HUGE_VAL, std::memory_order_relaxed);
}

PrzebiegWWatku::~PrzebiegWWatku() = default;

std::thread PrzebiegWWatku::Uruchom(const std::shared_ptr<PrzebiegWWatku>& p) {
  return std::thread([p] { p->Wykonaj(); });
}

void PrzebiegWWatku::Wykonaj() {
  try {
    const ZrodloPrzebiegu z{&parser, tabela.data(), n, zapis.get()};
    wynik = UruchomMetode(opis, stan, *this, z, nullptr, start.data(), parametry, krok);
  } catch (...) {
    // An exception that left the thread's function would end the program, so it is kept for the
    // thread that waits.
    wyjatek = std::current_exception();
  }
  // What the run leaves to the thread that waits names nothing of this one.
  stan.zatrzymanie = nullptr;
  stan.krok = nullptr;
  {
    // Storing the flag under the mutex keeps Czekaj from missing the notification between its test
    // of koniec and its sleep.
    std::lock_guard<std::mutex> l(blokada);
    koniec.store(true, std::memory_order_release);
  }
  zakonczenie.notify_all();
}

bool PrzebiegWWatku::Czekaj(std::chrono::nanoseconds czas) {
  std::unique_lock<std::mutex> l(blokada);
  return zakonczenie.wait_for(l, czas, [this] { return koniec.load(std::memory_order_acquire); });
}

PrzebiegWWatku::Odczyt PrzebiegWWatku::Postep() const {
  Odczyt o;
  o.obliczenia = obliczenia.load(std::memory_order_relaxed);
  o.najlepsza = najlepsza.load(std::memory_order_relaxed);
  o.krok = krokTeraz.load(std::memory_order_relaxed);
  return o;
}

std::uint64_t PrzebiegWWatku::Bledy(std::string* komunikat) const {
  std::lock_guard<std::mutex> l(blokada);
  if (komunikat != nullptr) *komunikat = ostatniBlad;
  return bledy;
}

void PrzebiegWWatku::BladWykonania() {
  std::lock_guard<std::mutex> l(blokada);
  ++bledy;
  const char* k = parser.komunikatBledu;
  // Comparing first spares a string copy when the same error repeats.
  if (k != nullptr && ostatniBlad != k) ostatniBlad = k;
}

void PrzebiegWWatku::Postep(const StanPrzebiegu& s) {
  obliczenia.store(s.obliczenia, std::memory_order_relaxed);
  najlepsza.store(s.najlepsza, std::memory_order_relaxed);
  if (s.krok != nullptr) krokTeraz.store(*s.krok, std::memory_order_relaxed);
}
