// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/PrzemiatanieNaprzod.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

}  // namespace

PrzemiatanieNaprzod::PrzemiatanieNaprzod(ObliczaniePrzyrostowe& o, const double* t, int liczba)
    : obliczanie(o), tabela(t), n(liczba), historie(static_cast<std::size_t>(liczba), 0) {
  for (int h = 0; h < kHistorie; ++h) {
    wprzod[h] = h % 3 == static_cast<int>(Wynik::Wprzod) ? 2 : 1;
    wstecz[h] = h % 3 == static_cast<int>(Wynik::Zaden) ? 1 : 2;
  }
  obliczanie.Przewiduj(this);
}

PrzemiatanieNaprzod::~PrzemiatanieNaprzod() { obliczanie.Przewiduj(nullptr); }

void PrzemiatanieNaprzod::Przemiatanie(double k) {
  NauczPodanych();
  plan = true;
  krok = k;
  opisy[obliczanie.Podany()] = {};
}

// The points foretold with the last pass that have been asked for since
// (all up to the one given last): each forward trial among them tells what
// the coordinate before it gave.
void PrzemiatanieNaprzod::NauczPodanych() {
  const int podany = obliczanie.Podany();
  for (int t = nauczone + 1; t <= podany; ++t)
    if (opisy[t].wczesniejszy >= 0)
      Naucz(opisy[t].v - 1, static_cast<Wynik>(opisy[t].wczesniejszy));
  nauczone = std::max(nauczone, podany);
}

// What the value asked for is in the sweep, from the changes since the
// value given last; what the coordinate before it did is learnt on the way.
PrzemiatanieNaprzod::Opis PrzemiatanieNaprzod::Rozpoznaj(const int* zmienione, int ile) {
  if (!plan) return {};
  const Opis& ostatni = opisy[obliczanie.Podany()];
  const double* const znane = obliczanie.OstatniPunkt();
  const double dwaKroki = 2 * krok;
  if (ile == 1) {
    const int v = zmienione[0];
    const double x = tabela[v];
    const auto u = static_cast<std::size_t>(v);
    if (ostatni.rodzaj == Rodzaj::Wprzod && ostatni.v == v && Bity(x) == Bity(ostatni.f - dwaKroki))
      return {v, Rodzaj::Wstecz, ostatni.r, ostatni.f};
    if (Bity(x) == Bity(znane[u] + krok)) {
      if (v > 0 && ostatni.v == v - 1 && ostatni.rodzaj != Rodzaj::Inny)
        Naucz(v - 1, ostatni.rodzaj == Rodzaj::Wprzod ? Wynik::Wprzod : Wynik::Wstecz);
      return {v, Rodzaj::Wprzod, znane[u], x};
    }
  } else if (ile == 2) {
    const int a = zmienione[0], v = zmienione[1];
    const auto u = static_cast<std::size_t>(v);
    if (ostatni.rodzaj == Rodzaj::Wstecz && a == ostatni.v && v == a + 1 &&
        Bity(tabela[a]) == Bity(ostatni.r) && Bity(tabela[v]) == Bity(znane[u] + krok)) {
      Naucz(a, Wynik::Zaden);
      return {v, Rodzaj::Wprzod, znane[u], tabela[v]};
    }
  }
  return {};
}

// The points that may be asked for after the value asked for now: along
// the sweep, each coordinate as it went the last time.
int PrzemiatanieNaprzod::Przewiduj(const int* zmienione, int ile, NastepnyPunkt* nastepne,
                                   int najwiecej) {
  NauczPodanych();
  const Opis opis = Rozpoznaj(zmienione, ile);
  opisy[0] = opis;
  nauczone = 0;
  if (opis.rodzaj == Rodzaj::Inny || !obliczanie.Naprzod(opis.v)) return 0;
  const double dwaKroki = 2 * krok;
  int c = opis.v;
  Rodzaj rodzaj = opis.rodzaj;
  double r = opis.r, f = opis.f;
  int k = 0;
  while (k < najwiecej) {
    const unsigned char h = historie[static_cast<std::size_t>(c)];
    NastepnyPunkt& p = nastepne[k];
    if (rodzaj == Rodzaj::Wprzod && !PrzewidzianyWprzod(h)) {
      // The backward trial.
      p.ile = 1;
      p.zmienna[0] = c;
      p.wartosc[0] = f - dwaKroki;
      opisy[++k] = {c, Rodzaj::Wstecz, r, f};
      rodzaj = Rodzaj::Wstecz;
      continue;
    }
    // The next coordinate's forward trial, this one back where it was if
    // neither of its trials was better.
    const int nc = c + 1;
    if (nc >= n || !obliczanie.Naprzod(nc)) break;
    p.ile = 0;
    Wynik wczesniejszy = rodzaj == Rodzaj::Wprzod ? Wynik::Wprzod : Wynik::Wstecz;
    if (rodzaj == Rodzaj::Wstecz && PrzewidzianyPoWprzod(h) == Wynik::Zaden) {
      p.zmienna[p.ile] = c;
      p.wartosc[p.ile++] = r;
      wczesniejszy = Wynik::Zaden;
    }
    r = tabela[nc];
    f = r + krok;
    p.zmienna[p.ile] = nc;
    p.wartosc[p.ile++] = f;
    opisy[++k] = {nc, Rodzaj::Wprzod, r, f, static_cast<signed char>(wczesniejszy)};
    c = nc;
    rodzaj = Rodzaj::Wprzod;
  }
  return k;
}
