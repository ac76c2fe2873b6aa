// The expression evaluator on arbitrary bytes as a text of known length,
// compiled over one, two and three variables and, when it compiles,
// evaluated at a few points. Besides crashes, hangs, leaks and undefined
// behaviour, it checks the promises of the interface: the return value of
// Parsuj agrees with komunikatBledu, and a failed evaluation gives NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "evaluator/ObliczanieWyrazenia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const char* nazwy[] = {"x1", "x2", "x3"};
  double wartosci[3] = {0, 0, 0};
  const double* wskazniki[] = {&wartosci[0], &wartosci[1], &wartosci[2]};
  static const double punkty[][3] = {{0, 0, 0}, {1, 1, 1}, {-2.5, -2.5, -2.5}, {1, -2.5, 0}};

  ObliczanieWyrazenia parser;
  for (int n = 1; n <= 3; ++n) {
    const int kod =
        parser.Parsuj(n, nazwy, wskazniki, reinterpret_cast<const char*>(dane), rozmiar);
    if ((kod == 0) != (parser.komunikatBledu == nullptr)) __builtin_trap();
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
      if (parser.komunikatBledu) {
        volatile std::size_t d = std::strlen(parser.komunikatBledu);
        (void)d;
        if (!std::isnan(v)) __builtin_trap();
      }
    }
  }
  return 0;
}
