// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The expression evaluator: compiles an arithmetic expression over named
// variables once, then evaluates it any number of times for the values that
// the bound pointers show at the moment of the call.
//
// Plain C++, no Qt: tests, benchmarks and fuzzers use it directly.

#include <cstddef>
#include <memory>

#include "evaluator/BledyWyrazenia.h"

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
  double WartoscWyrazenia() {
    // The machine code answers alone unless it saw a value that is not
    // finite. Without machine code the function called only flags, so that
    // the common path has no test of its own.
    const WynikMaszynowy w = maszynowa();
    // The flag is a zero or NaN: one unordered compare tells them apart.
    if (w.zly == w.zly) [[likely]] {
      komunikatBledu = nullptr;
      return w.wartosc;
    }
    return WartoscWolniej();
  }

  // Whether the last compiled expression runs as machine code (else the
  // interpreter evaluates it; the results are the same).
  bool MaKodMaszynowy() const;

  // Error message of the last Parsuj or WartoscWyrazenia; null on success.
  const char* komunikatBledu = nullptr;
  // Detail of a failed Parsuj (the offending token and its position), or null.
  const char* szczegolBledu = nullptr;

  // The error behind komunikatBledu and szczegolBledu, as a code and where
  // it arose; its code is Brak while komunikatBledu is null.
  const wyrazenie::Blad& OstatniBlad() const;

  struct Stan;  // compiled form and error texts
  // The compiled form of the last successful Parsuj (its code is empty
  // before one), for evaluators that build on it.
  const Stan& Skompilowane() const { return *stan; }

  // Value and flag of one run of the machine code (returned in xmm0 and
  // xmm1): zly is 0 when the value is finite and no value that is not finite
  // entered an op that could hide it; otherwise (NaN) the checked pass of the
  // interpreter must evaluate again and tell the cause.
  struct WynikMaszynowy {
    double wartosc;
    double zly;
  };
  using FunkcjaMaszynowa = WynikMaszynowy (*)();

 private:
  // Machine code of the compiled expression, or BezKoduMaszynowego, which
  // flags every evaluation for WartoscWolniej.
  static WynikMaszynowy BezKoduMaszynowego();
  FunkcjaMaszynowa maszynowa = BezKoduMaszynowego;
  std::unique_ptr<Stan> stan;

  // The interpreter, and the checked pass after a flagged run of the machine code.
  double WartoscWolniej();
};
