// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/ZapisKrokow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/CelPowtorki.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"

double OpisSzukania::Krok() const {
  if (metoda == nullptr || metoda->krok < 0) return 0.0;
  return parametry.at(static_cast<std::size_t>(metoda->krok));
}

KopiaPrzebiegu::KopiaPrzebiegu(const ZapisPrzebiegu& przebieg, std::uint64_t doObliczen) {
  Ustaw(przebieg, doObliczen);
}

void KopiaPrzebiegu::Ustaw(const ZapisPrzebiegu& przebieg, std::uint64_t doObliczen) {
  n = przebieg.Zmienne();
  zKrokiem = przebieg.ZKrokiem();
  wszystkie = przebieg.Wszystkie();
  std::size_t wiersze = 0;
  while (wiersze < przebieg.Wiersze() && przebieg.Obliczenia(wiersze) <= doObliczen) ++wiersze;
  const std::size_t szerokosc = static_cast<std::size_t>(n);
  // Sized once and written in place: a course of 10^5 rows copied row by
  // row with a growth check at every value took longer than the rest of
  // starting a replay.
  numer.resize(wiersze);
  obl.resize(wiersze);
  f.resize(wiersze);
  tau.resize(wiersze);
  x.resize(wiersze * szerokosc);
  for (std::size_t i = 0; i < wiersze; ++i) {
    numer[i] = przebieg.Numer(i);
    obl[i] = przebieg.Obliczenia(i);
    f[i] = przebieg.F(i);
    tau[i] = przebieg.Tau(i);
    std::copy_n(przebieg.X(i), szerokosc, x.data() + i * szerokosc);
  }
}

std::size_t ZapisKrokow::Limit(int n) {
  // Bytes of one evaluation with its point. If KrokSzukania takes 32 bytes, n = 4 gives 64 and the
  // cap of 1,000,000 evaluations holds; n = 5 gives 72 and the byte cap leaves 932,067.
  const std::size_t naKrok = sizeof(KrokSzukania) + sizeof(double) * static_cast<std::size_t>(n);
  return std::min(kNajwiecejKrokow, kNajwiecejBajtow / naKrok);
}

ZapisKrokow::ZapisKrokow(const OpisSzukania& o, std::size_t najwiecej)
    : opis(o), n(o.n), limit(najwiecej == 0 ? Limit(o.n) : najwiecej) {}

void ZapisKrokow::Dodaj(const double* punkt, double f, double tau) {
  ++obliczenia;
  if (kroki.size() >= limit) {
    uciety = true;
    return;
  }
  kroki.push_back({f, std::numeric_limits<double>::quiet_NaN(), tau, 0,
                   szukanie::Obliczenie::Poczatek, Zdarzenie::Brak,
                   szukanie::OperacjaSympleksu::Brak, 0});
  punkty.insert(punkty.end(), punkt, punkt + n);
}

void ZapisKrokow::Oznacz(szukanie::Obliczenie co, std::size_t j, double porownanie) {
  if (!OstatniZapisany()) return;
  KrokSzukania& k = kroki.back();
  k.rodzaj = co;
  k.j = static_cast<std::uint32_t>(j);
  k.porownanie = porownanie;
}

void ZapisKrokow::Zdarz(Zdarzenie z) {
  // One event per evaluation: a later one replaces the earlier.
  if (OstatniZapisany()) kroki.back().zdarzenie = z;
}

void ZapisKrokow::Operacja(szukanie::OperacjaSympleksu co, std::size_t wierzcholek) {
  if (!OstatniZapisany()) return;
  kroki.back().operacja = co;
  kroki.back().wierzcholek = static_cast<std::uint8_t>(wierzcholek);
}

void ZapisKrokow::Iteracja(const std::uint64_t* numery) {
  // Only while the record holds the iteration's first evaluation and every
  // vertex: past the cap the rest is not shown.
  if (obliczenia >= limit || obliczenia != kroki.size()) return;
  poczatki.push_back(static_cast<std::uint32_t>(obliczenia));
  for (int j = 0; j <= n; ++j) sympleksy.push_back(static_cast<std::uint32_t>(numery[j] - 1));
}

std::ptrdiff_t ZapisKrokow::IteracjaKroku(std::size_t i) const {
  const auto za = std::upper_bound(poczatki.begin(), poczatki.end(), i);
  return (za - poczatki.begin()) - 1;
}

std::size_t ZapisKrokow::Rozmiar(const OpisSzukania& opis, std::size_t limit) {
  const std::size_t cap = limit == 0 ? Limit(opis.n) : limit;
  return static_cast<std::size_t>(std::min<std::uint64_t>(cap, opis.obliczenia));
}

std::uint64_t ZapisKrokow::ZasiegSprawdzenia(const OpisSzukania& opis, std::size_t limit) {
  const std::size_t cap = limit == 0 ? Limit(opis.n) : limit;
  if (opis.obliczenia <= cap) return std::numeric_limits<std::uint64_t>::max();
  // A replay past the cap stops at the next look at its stop: within a
  // sweep (at most 2n + 1 evaluations) of the cap.
  return cap + 4 * static_cast<std::uint64_t>(opis.n) + 16;
}

std::size_t ZapisKrokow::KoniecEtapu(std::size_t i) const {
  if (kroki.empty()) return 0;
  if (opis.metoda == nullptr || opis.metoda->mapa.koniecEtapu == nullptr) return kroki.size() - 1;
  return opis.metoda->mapa.koniecEtapu(*this, i);
}

ZapisKrokow ZapisKrokow::Powtorz(const OpisSzukania& opis, ObliczanieWyrazenia& parser,
                                 double* tabela, const ZapisPrzebiegu* przebieg,
                                 std::size_t limit) {
  if (przebieg == nullptr) return Powtorz(opis, parser, tabela, nullptr, limit, nullptr);
  const KopiaPrzebiegu kopia(*przebieg, ZasiegSprawdzenia(opis, limit));
  return Powtorz(opis, parser, tabela, &kopia, limit, nullptr);
}

ZapisKrokow ZapisKrokow::Powtorz(const OpisSzukania& opis, ObliczanieWyrazenia& parser,
                                 double* tabela, const KopiaPrzebiegu* przebieg, std::size_t limit,
                                 SterowaniePowtorki* sterowanie, ZapisKrokow* poprzedni) {
  ZapisKrokow zapis(opis, limit);
  if (opis.metoda == nullptr || opis.metoda->mapa.powtorz == nullptr) {
    zapis.niezgodnosc = "metoda nie ma powtórki";
    return zapis;
  }
  const std::size_t n = static_cast<std::size_t>(opis.n);
  const bool przerwany = opis.koniec == szukanie::Koniec::Przerwano;
  CelPowtorki cel(parser, tabela, zapis, przebieg,
                  przerwany ? opis.obliczenia : std::numeric_limits<std::uint64_t>::max(),
                  opis.Krok(), sterowanie);
  // The whole record at once, from the run's count: it never grows by
  // copies (a replay that goes past that count differs anyway).
  const std::size_t rozmiar = Rozmiar(opis, zapis.limit);
  if (poprzedni != nullptr) {
    // Taken where it holds the new record and not much more, else let go.
    const auto pasuje = [](std::size_t ma, std::size_t trzeba) {
      return ma >= trzeba && ma / 2 <= trzeba;
    };
    if (pasuje(poprzedni->kroki.capacity(), rozmiar) &&
        pasuje(poprzedni->punkty.capacity(), rozmiar * n)) {
      zapis.kroki = std::move(poprzedni->kroki);
      zapis.punkty = std::move(poprzedni->punkty);
      zapis.kroki.clear();
      zapis.punkty.clear();
    }
    *poprzedni = ZapisKrokow();
  }
  zapis.kroki.reserve(rozmiar);
  zapis.punkty.reserve(rozmiar * n);

  // The row's core over the Cel of the replay.
  WynikPowtorki w;
  opis.metoda->mapa.powtorz(cel, opis, w);
  const szukanie::Koniec koniec = w.koniec;
  const std::vector<double>& wynik = w.punkt;
  if (koniec == szukanie::Koniec::Wynik) {
    zapis.zakonczenie = w.zakonczenie;
    zapis.slowaKonca = std::move(w.powod);
  }
  if (koniec == szukanie::Koniec::ZmienPunktStartowy)
    zapis.zakonczenie = Zdarzenie::ZmienPunktStartowy;
  if (koniec == szukanie::Koniec::Przerwano) zapis.zakonczenie = Zdarzenie::Przerwano;
  // Stopped on request: what was recorded so far, checked as far as it goes.
  if (cel.zatrzymany) zapis.uciety = zapis.przerwany = true;
  if (zapis.uciety) zapis.zakonczenie = Zdarzenie::Brak;
  if (sterowanie != nullptr)
    sterowanie->obliczenia.store(zapis.obliczenia, std::memory_order_relaxed);

  // What the run ended on, bit for bit; a record cut short only up to where
  // it ends.
  std::string& roznica = zapis.niezgodnosc;
  roznica = cel.roznica;
  if (roznica.empty() && !zapis.uciety) {
    if (koniec != opis.koniec)
      roznica = "szukanie skończyło się inaczej";
    else if (zapis.obliczenia != opis.obliczenia)
      roznica = std::string("liczba obliczeń ").append(std::to_string(zapis.obliczenia)) +
                " zamiast " + std::to_string(opis.obliczenia);
    else if (koniec != szukanie::Koniec::ZmienPunktStartowy &&
             (wynik.size() != opis.wynik.size() ||
              !powtorka::TeSameBity(wynik.data(), opis.wynik.data(), opis.n)))
      roznica = "inny punkt wyniku";
    else if (przebieg != nullptr && cel.wiersze != przebieg->Wszystkie())
      roznica = "inna liczba wierszy przebiegu";
  }
  return zapis;
}
