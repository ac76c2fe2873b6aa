// SPDX-License-Identifier: GPL-3.0-or-later
// The two number-text conversions together. The first 8 bytes are a double:
// its text must read back as a double shown by the same text (15 digits do
// not hold every double exactly, so that is the round trip that holds). The
// whole input is also a text: a number read from it, shown and read again,
// lies within the rounding of 15 digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "app/TekstyLiczb.h"

namespace {

void SprawdzPowrot(double x) {
  const std::string tekst = TekstZLiczby(x);
  double y = 0;
  try {
    y = LiczbaZTekstu(tekst);
  } catch (const BladKonwersjiLiczby&) {
    __builtin_trap();  // the program refuses a number it showed
  }
  if (TekstZLiczby(y) != tekst) __builtin_trap();
  // 15 digits are within 5e-15 relative; a subnormal also loses its grid.
  const double dopuszczalny = 1e-14 * std::fabs(x) + std::numeric_limits<double>::denorm_min();
  if (!(std::fabs(y - x) <= dopuszczalny)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  if (rozmiar >= sizeof(double)) {
    double v;
    std::memcpy(&v, dane, sizeof v);
    if (std::isfinite(v)) {
      SprawdzPowrot(v);
    } else {
      const std::string t = TekstZLiczby(v);
      if (t != (std::isnan(v) ? "NAN" : v < 0 ? "-INF" : "INF")) __builtin_trap();
    }
  }
  try {
    SprawdzPowrot(LiczbaZTekstu(std::string_view(reinterpret_cast<const char*>(dane), rozmiar)));
  } catch (const BladKonwersjiLiczby&) {
  }
  return 0;
}
