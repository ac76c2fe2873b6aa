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
  if (static_cast<std::size_t>(zmienne) + 2 != szerokosc) Wyczysc();
  zachowane = 0;
  jestOgon = false;
  ogonObliczenia = 0;
  wszystkie = 0;
  co = 1;
  n = zmienne;
  pojemnosc = obliczenia.size();
  zKrokiem = krok;
  szerokosc = static_cast<std::size_t>(n) + 2;
  ogon.assign(szerokosc, 0.0);
}

void ZapisPrzebiegu::Wyczysc() {
  // The storage goes too: a course of many variables may hold much of it.
  std::vector<std::uint64_t>().swap(obliczenia);
  std::vector<double>().swap(dane);
  pojemnosc = 0;
  n = 0;
  zKrokiem = false;
  szerokosc = 2;
  std::vector<double>(szerokosc, 0.0).swap(ogon);
  zachowane = 0;
  jestOgon = false;
  ogonObliczenia = 0;
  wszystkie = 0;
  co = 1;
}

double* ZapisPrzebiegu::Miejsce(std::uint64_t k, std::uint64_t obl) {
  if ((k & (co - 1)) == 0) {
    if (zachowane == najwiecej - 1) Przerzedz();
    if ((k & (co - 1)) == 0) {
      if (zachowane == pojemnosc) {
        // Grows by doubling up to the bound, never past it.
        pojemnosc = std::min(std::max<std::size_t>(2 * zachowane, 64), najwiecej - 1);
        obliczenia.reserve(pojemnosc);
        obliczenia.resize(pojemnosc);
        dane.reserve(pojemnosc * szerokosc);
        dane.resize(pojemnosc * szerokosc);
      }
      obliczenia[zachowane] = obl;
      jestOgon = false;
      return &dane[zachowane++ * szerokosc];
    }
  }
  ogonObliczenia = obl;
  jestOgon = true;
  return ogon.data();
}

// Keeps the kept rows at even places, those at multiples of 2·co.
void ZapisPrzebiegu::Przerzedz() {
  const std::size_t pozostaje = (zachowane + 1) / 2;
  for (std::size_t j = 1; j < pozostaje; ++j) {
    obliczenia[j] = obliczenia[2 * j];
    std::copy_n(&dane[2 * j * szerokosc], szerokosc, &dane[j * szerokosc]);
  }
  zachowane = pozostaje;
  co *= 2;
}

std::uint64_t ZapisPrzebiegu::Numer(std::size_t i) const {
  return i < zachowane ? static_cast<std::uint64_t>(i) * co + 1 : wszystkie;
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
