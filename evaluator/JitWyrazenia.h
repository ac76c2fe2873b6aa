// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Native code tier of the evaluator: Parsuj translates the compiled code
// (KodWyrazenia.h) op by op into x86-64 machine code, which computes the same
// arithmetic in the same order as the fast pass of the interpreter and, like
// it, only reports whether the checked pass must run again. Where machine code
// cannot be made (another processor or calling convention, no executable
// memory, an assembler error, an op it has no lowering for) Kompiluj gives
// null and the interpreter serves alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"

namespace wyrazenie {

struct Rozkaz;

using WynikMaszynowy = ObliczanieWyrazenia::WynikMaszynowy;
using FunkcjaMaszynowa = ObliczanieWyrazenia::FunkcjaMaszynowa;

// Owner of the generated code of one evaluator: one function at a time.
class KodMaszynowy {
 public:
  KodMaszynowy();
  ~KodMaszynowy();
  KodMaszynowy(const KodMaszynowy&) = delete;
  KodMaszynowy& operator=(const KodMaszynowy&) = delete;

  // Releases the previous function and translates `kod` (ending with
  // Koniec); null when machine code cannot be made.
  FunkcjaMaszynowa Kompiluj(const std::vector<Rozkaz>& kod);
  // Releases the current function, if any.
  void Zwolnij();

 private:
  struct Srodowisko;  // the executable memory of the functions
  std::unique_ptr<Srodowisko> srodowisko;
  FunkcjaMaszynowa funkcja = nullptr;
};

// Whether Parsuj makes machine code: on by default where the tier is built,
// off when the environment variable MINIM_BEZ_JIT is set to anything but 0
// (read once). Tests switch it to compare both tiers in one process; the
// switch applies to the following Parsuj calls.
bool KodMaszynowyWlaczony();
void WlaczKodMaszynowy(bool wlaczony);

}  // namespace wyrazenie
