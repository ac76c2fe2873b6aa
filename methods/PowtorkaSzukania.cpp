// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/PowtorkaSzukania.h"

#include <chrono>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "evaluator/FunkcjaZmiennych.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"

// Replays a search on a separately compiled copy of its function, either at once or on a thread.
// What the replay touches lives in a Stan held by shared_ptr, so a thread left behind by the
// destructor still has valid data. The results are written before gotowa is set, so they may be
// read once Gotowa() is true; Wynik and OddajKopie join the thread and move them out, so each
// gives its content once.
PowtorkaSzukania::PowtorkaSzukania(const OpisSzukania& opis, std::string funkcja,
                                   const ZapisPrzebiegu& przebieg, std::size_t limit,
                                   KopiaPrzebiegu* zapas)
    : stan(std::make_shared<Stan>()) {
  stan->opis = opis;
  stan->funkcja = std::move(funkcja);
  stan->limit = limit;
  if (zapas != nullptr) stan->przebieg = std::move(*zapas);
  stan->przebieg.Ustaw(przebieg, ZapisKrokow::ZasiegSprawdzenia(opis, limit));
  najwiecej = ZapisKrokow::Rozmiar(opis, limit);
}

PowtorkaSzukania::~PowtorkaSzukania() {
  if (!watek.joinable()) return;
  stan->sterowanie.przerwij.store(true, std::memory_order_relaxed);
  {
    std::unique_lock<std::mutex> blokada(stan->mutex);
    // The thread calls poKoncu under this mutex, so a call in progress ends first and none can
    // start afterwards.
    stan->poKoncu = nullptr;
    if (!stan->koniec.wait_for(blokada, std::chrono::seconds(1), [this] { return Gotowa(); })) {
      // The thread keeps its own hold on the state.
      watek.detach();
      return;
    }
  }
  watek.join();
}

// Multiplies the record's size by a cost per evaluation. With 10000 rows, a function of 46 bytes,
// n = 2 and no NLopt work, that is 10000 * 48 = 480000, which is within the bound.
bool PowtorkaSzukania::Krotka(const OpisSzukania& opis, std::size_t dlugoscFunkcji) {
  const std::uint64_t n = static_cast<std::uint64_t>(opis.n);
  const std::uint64_t praca = opis.metoda != nullptr ? opis.metoda->mapa.pracaNaPunkt : 0;
  const std::uint64_t naObliczenie = dlugoscFunkcji + n + praca * n * n;
  return static_cast<std::uint64_t>(ZapisKrokow::Rozmiar(opis)) * naObliczenie <= 2000000;
}

void PowtorkaSzukania::Stan::Wykonaj() {
  try {
    const int n = opis.n;
    std::vector<double> tabela(static_cast<std::size_t>(n), 0.0);
    ObliczanieWyrazenia parser;
    KompilujFunkcje(parser, n, tabela.data(), funkcja);
    if (parser.komunikatBledu != nullptr) {
      poprzedni = ZapisKrokow();
      blad = parser.komunikatBledu;
      return;
    }
    zapis = ZapisKrokow::Powtorz(opis, parser, tabela.data(), &przebieg, limit, &sterowanie,
                                 &poprzedni);
  } catch (const std::bad_alloc&) {
    zapis = ZapisKrokow();
    brakPamieci = true;
  }
}

void PowtorkaSzukania::Wykonaj() {
  stan->Wykonaj();
  stan->gotowa.store(true, std::memory_order_release);
}

void PowtorkaSzukania::Uruchom(std::function<void()> poKoncu) {
  stan->poKoncu = std::move(poKoncu);
  const auto wykonaj = [](const std::shared_ptr<Stan>& s) {
    s->Wykonaj();
    // gotowa is set before the callback, so that poKoncu already finds the replay ready.
    std::lock_guard<std::mutex> blokada(s->mutex);
    s->gotowa.store(true, std::memory_order_release);
    if (s->poKoncu) s->poKoncu();
    s->koniec.notify_all();
  };
  try {
    watek = std::thread([s = stan, wykonaj] { wykonaj(s); });
  } catch (const std::system_error&) {
    wykonaj(stan);  // no thread to be had: here, then
  }
}

void PowtorkaSzukania::Przerwij() {
  stan->sterowanie.przerwij.store(true, std::memory_order_relaxed);
}

ZapisKrokow PowtorkaSzukania::Wynik() {
  if (watek.joinable()) watek.join();
  return std::move(stan->zapis);
}

KopiaPrzebiegu PowtorkaSzukania::OddajKopie() {
  if (watek.joinable()) watek.join();
  return std::move(stan->przebieg);
}
