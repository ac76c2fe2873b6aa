// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator on arbitrary bytes as a text of known length,
// compiled over one, two and three variables and, when it compiles,
// evaluated at a few points. Besides crashes, hangs, leaks and undefined
// behaviour, it checks the promises of the interface: the return value of
// Parsuj agrees with komunikatBledu, a failed evaluation gives NaN, the
// error code is set exactly when komunikatBledu is, and a failed Parsuj
// names a part of the text.
// Where the machine-code tier is built, a second evaluator compiled without
// it must give the same bits and the same messages at every point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "evaluator/ObliczanieWyrazenia.h"
#ifdef MINIM_JIT
#include "evaluator/JitWyrazenia.h"
#endif

namespace {
bool TeSameTeksty(const char* a, const char* b) {
  return (a == nullptr) == (b == nullptr) && (a == nullptr || std::strcmp(a, b) == 0);
}
bool KodZgodny(const ObliczanieWyrazenia& e) {
  return (e.OstatniBlad().kod == wyrazenie::KodBledu::Brak) == (e.komunikatBledu == nullptr);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const char* nazwy[] = {"x1", "x2", "x3"};
  double wartosci[3] = {0, 0, 0};
  const double* wskazniki[] = {&wartosci[0], &wartosci[1], &wartosci[2]};
  static const double punkty[][3] = {{0, 0, 0}, {1, 1, 1}, {-2.5, -2.5, -2.5}, {1, -2.5, 0}};

  ObliczanieWyrazenia parser;
  ObliczanieWyrazenia interpreter;
  for (int n = 1; n <= 3; ++n) {
    const char* tekst = reinterpret_cast<const char*>(dane);
    const int kod = parser.Parsuj(n, nazwy, wskazniki, tekst, rozmiar);
#ifdef MINIM_JIT
    wyrazenie::WlaczKodMaszynowy(false);
    interpreter.Parsuj(n, nazwy, wskazniki, tekst, rozmiar);
    wyrazenie::WlaczKodMaszynowy(true);
#else
    interpreter.Parsuj(n, nazwy, wskazniki, tekst, rozmiar);
#endif
    if (!TeSameTeksty(parser.komunikatBledu, interpreter.komunikatBledu)) __builtin_trap();
    if ((kod == 0) != (parser.komunikatBledu == nullptr)) __builtin_trap();
    if (!KodZgodny(parser) || parser.OstatniBlad().kod != interpreter.OstatniBlad().kod)
      __builtin_trap();
    if (kod != 0 && parser.OstatniBlad().pozycja + parser.OstatniBlad().dlugosc > rozmiar)
      __builtin_trap();
    if (parser.komunikatBledu) {
      // The texts must be readable, whole.
      volatile std::size_t d = std::strlen(parser.komunikatBledu);
      if (parser.szczegolBledu) d = d + std::strlen(parser.szczegolBledu);
      (void)d;
      continue;
    }
    for (const auto& punkt : punkty) {
      std::memcpy(wartosci, punkt, sizeof wartosci);
      const double v = parser.WartoscWyrazenia();
      const double w = interpreter.WartoscWyrazenia();
      if (std::memcmp(&v, &w, sizeof v) != 0 && !(std::isnan(v) && std::isnan(w))) __builtin_trap();
      if (!TeSameTeksty(parser.komunikatBledu, interpreter.komunikatBledu)) __builtin_trap();
      if (!KodZgodny(parser) || !KodZgodny(interpreter)) __builtin_trap();
      if (parser.komunikatBledu) {
        volatile std::size_t d = std::strlen(parser.komunikatBledu);
        (void)d;
        if (!std::isnan(v)) __builtin_trap();
      }
    }
  }
  return 0;
}
