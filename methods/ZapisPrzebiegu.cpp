// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/ZapisPrzebiegu.h"

#include <algorithm>
#include <charconv>
#include <cmath>

ZapisPrzebiegu::ZapisPrzebiegu(std::size_t najwiecejWierszy)
    : najwiecej(std::max<std::size_t>(najwiecejWierszy, 2)) {
  Wyczysc();
}

void ZapisPrzebiegu::Zacznij(int zmienne, bool krok) {
  // A course of the same width keeps the storage of the one before, so that
  // run after run of a search does not allocate it anew.
  // A row without a step still has room for the step's store of Dodaj.
  const std::size_t x1 = krok ? 3 : 2;
  const std::size_t nowa = std::max<std::size_t>(static_cast<std::size_t>(zmienne) + x1, 3);
  if (nowa != szerokosc || dane.empty()) {
    Wyczysc();
    szerokosc = nowa;
    Przydziel(std::min<std::size_t>(64, najwiecej - 1), 0);
  }
  n = zmienne;
  zKrokiem = krok;
  poczatekX = x1;
  wolne = baza;
  przesuniecie = static_cast<std::ptrdiff_t>(szerokosc);
  co = 1;
  doRzadkiego = static_cast<std::uint64_t>(ostatnie - baza) / szerokosc + 1;
}

void ZapisPrzebiegu::Wyczysc() {
  // The storage goes too: a course of many variables may hold much of it.
  std::vector<double>().swap(dane);
  n = 0;
  zKrokiem = false;
  poczatekX = 3;
  szerokosc = 3;
  baza = wolne = ostatnie = brakZmiennych;
  przesuniecie = 3;
  co = 1;
  doRzadkiego = 1;
}

void ZapisPrzebiegu::Przydziel(std::size_t pojemnosc, std::size_t zajete) {
  std::vector<double> nowe;
  nowe.reserve((pojemnosc + 1) * szerokosc);
  nowe.resize((pojemnosc + 1) * szerokosc);
  std::copy_n(baza, zajete, nowe.data());
  dane.swap(nowe);
  wolne = dane.data() + (wolne - baza);
  baza = dane.data();
  ostatnie = baza + pojemnosc * szerokosc;
}

void ZapisPrzebiegu::Rzadki() {
  if (co == 1) {
    // The row came to the last place of the block.
    const std::size_t z = Zachowane() - 1;
    if (z == najwiecej - 1) {
      wolne -= szerokosc;
      Przerzedz(z);
      return;
    }
    // Grows by doubling up to the bound, never past it; the row stays kept.
    const std::size_t pojemnosc = std::min(std::max<std::size_t>(2 * z, 64), najwiecej - 1);
    Przydziel(pojemnosc, (z + 1) * szerokosc);
    doRzadkiego = pojemnosc - z;
    return;
  }
  const std::size_t z = Zachowane();
  if (z == najwiecej - 1) {
    Przerzedz(z);
    return;
  }
  wolne += szerokosc;
  doRzadkiego = co;
}

// Keeps the kept rows at even places, those at multiples of 2·co. Row z,
// the z-th multiple of co, is one of them when z is even; else it is the
// last row until the next comes, co rows on.
void ZapisPrzebiegu::Przerzedz(std::size_t z) {
  const std::size_t pozostaje = (z + 1) / 2;
  for (std::size_t j = 1; j < pozostaje; ++j)
    std::copy_n(baza + 2 * j * szerokosc, szerokosc, baza + j * szerokosc);
  if (pozostaje < z) std::copy_n(baza + z * szerokosc, szerokosc, baza + pozostaje * szerokosc);
  wolne = baza + pozostaje * szerokosc;
  przesuniecie = 0;
  if (z % 2 == 0) {
    wolne += szerokosc;
    doRzadkiego = 2 * co;
  } else {
    doRzadkiego = co;
  }
  co *= 2;
}

std::uint64_t ZapisPrzebiegu::Numer(std::size_t i) const {
  return i < Zachowane() ? static_cast<std::uint64_t>(i) * co + 1 : Wszystkie();
}

void DopiszLiczbeDokladnie(std::string& tekst, double v) {
  if (std::isnan(v)) {
    tekst += "nan";
    return;
  }
  if (std::isinf(v)) {
    tekst += v < 0 ? "-inf" : "inf";
    return;
  }
  char bufor[32];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::general, 17);
  tekst.append(bufor, wynik.ptr);
}

namespace {

void DopiszCalkowita(std::string& tekst, std::uint64_t v) {
  char bufor[24];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
  tekst.append(bufor, wynik.ptr);
}

}  // namespace

void DopiszNaglowekCsv(std::string& tekst, const ZapisPrzebiegu& zapis) {
  tekst += "nr,obliczenia,f,tau";
  for (int j = 1; j <= zapis.Zmienne(); ++j) {
    tekst += ",x";
    DopiszCalkowita(tekst, static_cast<std::uint64_t>(j));
  }
  tekst += '\n';
}

void DopiszWierszCsv(std::string& tekst, const ZapisPrzebiegu& zapis, std::size_t i) {
  DopiszCalkowita(tekst, zapis.Numer(i));
  tekst += ',';
  DopiszCalkowita(tekst, zapis.Obliczenia(i));
  tekst += ',';
  DopiszLiczbeDokladnie(tekst, zapis.F(i));
  tekst += ',';
  if (zapis.ZKrokiem()) DopiszLiczbeDokladnie(tekst, zapis.Tau(i));
  const double* x = zapis.X(i);
  for (int j = 0; j < zapis.Zmienne(); ++j) {
    tekst += ',';
    DopiszLiczbeDokladnie(tekst, x[j]);
  }
  tekst += '\n';
}

std::string TekstCsv(const ZapisPrzebiegu& zapis) {
  std::string tekst;
  DopiszNaglowekCsv(tekst, zapis);
  for (std::size_t i = 0; i < zapis.Wiersze(); ++i) DopiszWierszCsv(tekst, zapis, i);
  return tekst;
}
