// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between doubles and texts. Neither depends on the process
// locale: digits come from std::to_chars and std::from_chars, which always
// use ".", and the grammar of the accepted texts is checked here by hand.
#include "app/TekstyLiczb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

constexpr int kCyfryZnaczace = 15;

// The largest double as TekstZLiczby shows it: 1.79769313486232E308. Its
// 15 digits lie a little above the largest double, so without this bound the
// program would refuse its own text of the largest number.
constexpr std::string_view kCyfryNajwiekszej = "179769313486232";
constexpr std::int64_t kWykladnikNajwiekszej = 309;  // 0.179769313486232E309

bool Cyfra(char z) { return z >= '0' && z <= '9'; }

// Adds without overflow, clamping at a bound far beyond any exponent that
// still matters (every text is shorter than that bound).
std::int64_t DodajZOgraniczeniem(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kGranica = std::int64_t{1} << 62;
  std::int64_t suma = a + b;  // |a|, |b| <= 2^62: no overflow
  if (suma > kGranica) return kGranica;
  if (suma < -kGranica) return -kGranica;
  return suma;
}

}  // namespace

std::string TekstZLiczby(double wartosc) { return TekstZLiczby(wartosc, kCyfryZnaczace); }

std::string TekstZLiczby(double wartosc, int cyfryZnaczace) {
  cyfryZnaczace = std::clamp(cyfryZnaczace, 1, kCyfryZnaczace);
  if (wartosc == 0) return "0";
  if (std::isnan(wartosc)) return "NAN";
  if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";

  // The exact decimal expansion of the binary value: a double has at most 767
  // significant digits, so 766 after the point loses nothing. Rounding the
  // exact digits ourselves gives a true half rounded away from zero (to_chars
  // with 15 digits would round a half to even).
  char bufor[800];
  auto wynik = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc),
                             std::chars_format::scientific, 766);
  // bufor: d.ddd...e[+-]xx
  const char* koniec = wynik.ptr;
  const char* litera = bufor;
  while (*litera != 'e') ++litera;
  int wykladnik10 = 0;  // value = d.ddd × 10^wykladnik10
  std::from_chars(litera + 1 + (litera[1] == '+'), koniec, wykladnik10);

  std::string cyfry;
  cyfry.reserve(kCyfryZnaczace + 1);
  cyfry.push_back(bufor[0]);
  const char* p = bufor + 2;
  while (p < litera && static_cast<int>(cyfry.size()) < cyfryZnaczace) cyfry.push_back(*p++);
  if (p < litera && *p >= '5') {
    // Round up, carrying through nines.
    int i = static_cast<int>(cyfry.size()) - 1;
    while (i >= 0 && cyfry[i] == '9') cyfry[i--] = '0';
    if (i >= 0) {
      ++cyfry[i];
    } else {
      cyfry.insert(cyfry.begin(), '1');
      cyfry.pop_back();
      ++wykladnik10;
    }
  }
  while (cyfry.size() > 1 && cyfry.back() == '0') cyfry.pop_back();

  const int k = static_cast<int>(cyfry.size());
  const int e = wykladnik10 + 1;  // value = 0.d1...dk × 10^e
  std::string tekst;
  if (wartosc < 0) tekst.push_back('-');
  if (e >= -3 && e <= cyfryZnaczace) {
    if (e <= 0) {
      tekst += "0.";
      tekst.append(static_cast<std::size_t>(-e), '0');
      tekst += cyfry;
    } else if (k <= e) {
      tekst += cyfry;
      tekst.append(static_cast<std::size_t>(e - k), '0');
    } else {
      tekst.append(cyfry, 0, static_cast<std::size_t>(e));
      tekst.push_back('.');
      tekst.append(cyfry, static_cast<std::size_t>(e));
    }
  } else {
    tekst.push_back(cyfry[0]);
    if (k > 1) {
      tekst.push_back('.');
      tekst.append(cyfry, 1);
    }
    tekst.push_back('E');
    tekst += std::to_string(e - 1);
  }
  return tekst;
}

double LiczbaZTekstu(std::string_view tekst) {
  const char* p = tekst.data();
  const char* const koniec = p + tekst.size();
  auto blad = [] { return BladKonwersjiLiczby("niepoprawna liczba"); };

  while (p < koniec && *p == ' ') ++p;
  bool ujemna = false;
  if (p < koniec && (*p == '+' || *p == '-')) ujemna = *p++ == '-';

  // Mantissa. The significant digits (without leading zeros) are kept up to
  // a length beyond which only "some non-zero digit follows" matters for the
  // rounding to a double; `pozycja` is the decimal exponent of the first
  // significant digit as in 0.d1d2... × 10^pozycja.
  constexpr std::size_t kMaksCyfr = 800;
  std::string znaczace;
  bool obcieteNiezerowe = false;
  std::int64_t pozycja = 0;
  bool saCyfry = false;
  bool jestKropka = false;
  auto dodajCyfre = [&](char z, bool przedKropka) {
    saCyfry = true;
    if (znaczace.empty() && z == '0') {
      if (!przedKropka) --pozycja;  // a leading zero after the point
      return;
    }
    if (przedKropka) ++pozycja;
    if (znaczace.size() < kMaksCyfr)
      znaczace.push_back(z);
    else if (z != '0')
      obcieteNiezerowe = true;
  };
  for (; p < koniec && Cyfra(*p); ++p) dodajCyfre(*p, true);
  if (p < koniec && *p == '.') {
    jestKropka = true;
    for (++p; p < koniec && Cyfra(*p); ++p) dodajCyfre(*p, false);
  }
  if (!saCyfry && !jestKropka) throw blad();

  // Exponent; missing digits count as 0. Its value is clamped far beyond any
  // range that matters, so that huge exponents cannot overflow.
  std::int64_t wykladnik = 0;
  if (p < koniec && (*p == 'E' || *p == 'e')) {
    ++p;
    bool ujemnyWykladnik = false;
    if (p < koniec && (*p == '+' || *p == '-')) ujemnyWykladnik = *p++ == '-';
    constexpr std::int64_t kGranica = std::int64_t{1} << 62;
    for (; p < koniec && Cyfra(*p); ++p) {
      if (wykladnik < kGranica / 10) wykladnik = wykladnik * 10 + (*p - '0');
    }
    if (wykladnik > kGranica) wykladnik = kGranica;
    if (ujemnyWykladnik) wykladnik = -wykladnik;
  }

  while (p < koniec && *p == ' ') ++p;
  if (p != koniec) throw blad();

  const double zero = ujemna ? -0.0 : 0.0;
  if (znaczace.empty()) return zero;
  // Trailing zeros say nothing, unless a dropped non-zero tail follows them.
  if (!obcieteNiezerowe)
    while (znaczace.back() == '0') znaczace.pop_back();

  // Magnitude is 0.znaczace × 10^w.
  const std::int64_t w = DodajZOgraniczeniem(pozycja, wykladnik);
  const double najwieksza = std::numeric_limits<double>::max();
  auto zaDuza = [&] {
    // Beyond the range of a double; a text up to the largest double as it is
    // shown still reads as the largest double.
    // (A truncated text has 800 digits: it compares below the bound only if
    // it differs from it within the first 15.)
    const int porownanie = std::string_view(znaczace).compare(kCyfryNajwiekszej);
    if (w == kWykladnikNajwiekszej && (porownanie < 0 || (porownanie == 0 && !obcieteNiezerowe)))
      return ujemna ? -najwieksza : najwieksza;
    throw blad();
  };
  if (w > kWykladnikNajwiekszej) return zaDuza();
  if (w < -400) return zero;  // below half the smallest subnormal

  // A short canonical text for from_chars: 0.digits[1]e<w>. A dropped
  // non-zero tail is represented by a final 1, which rounds the same way.
  std::string kanon = "0.";
  kanon += znaczace;
  if (obcieteNiezerowe) kanon.push_back('1');
  kanon.push_back('e');
  kanon += std::to_string(w);
  double wartosc = 0;
  auto wynik = std::from_chars(kanon.data(), kanon.data() + kanon.size(), wartosc);
  if (wynik.ec == std::errc::result_out_of_range) {
    if (w > 0) return zaDuza();
    return zero;  // underflow to zero
  }
  if (wynik.ec != std::errc() || wynik.ptr != kanon.data() + kanon.size()) throw blad();
  return ujemna ? -wartosc : wartosc;
}
