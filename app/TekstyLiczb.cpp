// Placeholder conversions; replaced by the exact ones.
#include "app/TekstyLiczb.h"

#include <charconv>
#include <cmath>

std::string TekstZLiczby(double wartosc) {
  if (wartosc == 0) return "0";
  char bufor[64];
  auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::general, 15);
  return std::string(bufor, wynik.ptr);
}

double LiczbaZTekstu(std::string_view tekst) {
  double wartosc = 0;
  auto wynik = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
  if (wynik.ec != std::errc() || wynik.ptr != tekst.data() + tekst.size() || tekst.empty())
    throw BladKonwersjiLiczby("not a number");
  return wartosc;
}
