// SPDX-License-Identifier: GPL-3.0-or-later
// LiczbaZTekstu on arbitrary bytes: either a double or BladKonwersjiLiczby,
// never a crash, and never an infinity or a NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/TekstyLiczb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  try {
    const double v = LiczbaZTekstu(tekst);
    if (!std::isfinite(v)) __builtin_trap();
  } catch (const BladKonwersjiLiczby&) {
  }
  return 0;
}
