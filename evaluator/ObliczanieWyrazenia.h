#pragma once

// The expression evaluator: compiles an arithmetic expression over named
// variables once, then evaluates it any number of times for the values that
// the bound pointers show at the moment of the call.
//
// Plain C++, no Qt: tests, benchmarks and fuzzers use it directly.

#include <cstddef>
#include <memory>

class ObliczanieWyrazenia {
 public:
  ObliczanieWyrazenia();
  ~ObliczanieWyrazenia();
  ObliczanieWyrazenia(const ObliczanieWyrazenia&) = delete;
  ObliczanieWyrazenia& operator=(const ObliczanieWyrazenia&) = delete;

  // Compiles `tekst` (zero-terminated) over the n variables `nazwy`, whose
  // values are read through `wskazniki` at every evaluation. Returns 0 on
  // success; on failure komunikatBledu (and, where there is a token to
  // name, szczegolBledu) are set.
  int Parsuj(int n, const char** nazwy, const double** wskazniki, const char* tekst);
  // The same for a text of known length, which may hold any byte, NUL
  // included (a NUL byte is then an unexpected character, not the end).
  int Parsuj(int n, const char** nazwy, const double** wskazniki, const char* tekst,
             std::size_t dlugosc);

  // Value of the last compiled expression. On a runtime error komunikatBledu
  // names the failing operation and the value is NaN; after a successful
  // call komunikatBledu is null.
  double WartoscWyrazenia();

  // Whether the last compiled expression runs as machine code (else the
  // interpreter evaluates it; the results are the same).
  bool MaKodMaszynowy() const;

  // Error message of the last Parsuj or WartoscWyrazenia; null on success.
  const char* komunikatBledu = nullptr;
  // Detail of a failed Parsuj (the offending token and its position), or null.
  const char* szczegolBledu = nullptr;

  struct Stan;  // compiled form and error texts

 private:
  std::unique_ptr<Stan> stan;
};
