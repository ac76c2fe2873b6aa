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
  const std::size_t nowa = static_cast<std::size_t>(zmienne) + 3;
  if (nowa != szerokosc || dane.empty()) {
    Wyczysc();
    szerokosc = nowa;
    Przydziel(std::min<std::size_t>(64, najwiecej - 1), 0);
  }
  n = zmienne;
  zKrokiem = krok;
  wolne = baza;
  co = 1;
  doZachowania = 1;
}

void ZapisPrzebiegu::Wyczysc() {
  // The storage goes too: a course of many variables may hold much of it.
  std::vector<double>().swap(dane);
  n = 0;
  zKrokiem = false;
  szerokosc = 3;
  baza = wolne = ostatnie = brakZmiennych;
  co = 1;
  doZachowania = 1;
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

void ZapisPrzebiegu::Pelny() {
  const std::size_t zachowane = Zachowane();
  if (zachowane < najwiecej - 1) {
    // Grows by doubling up to the bound, never past it; the row stays kept.
    Przydziel(std::min(std::max<std::size_t>(2 * zachowane, 64), najwiecej - 1),
              (zachowane + 1) * szerokosc);
    wolne += szerokosc;
    doZachowania = co;
    return;
  }
  // Keeps the kept rows at even places, those at multiples of 2·co. The new
  // row, the zachowane-th multiple of co, is one of them when zachowane is
  // even; else it is the last row until the next comes, co rows on.
  const std::size_t pozostaje = (zachowane + 1) / 2;
  for (std::size_t j = 1; j < pozostaje; ++j)
    std::copy_n(baza + 2 * j * szerokosc, szerokosc, baza + j * szerokosc);
  if (pozostaje < zachowane)
    std::copy_n(baza + zachowane * szerokosc, szerokosc, baza + pozostaje * szerokosc);
  wolne = baza + pozostaje * szerokosc;
  if (zachowane % 2 == 0) {
    wolne += szerokosc;
    doZachowania = 2 * co;
  } else {
    doZachowania = co;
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
