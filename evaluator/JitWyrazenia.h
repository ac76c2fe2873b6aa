// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Native code tier of the evaluator: Parsuj translates the compiled code
// (KodWyrazenia.h) op by op into x86-64 machine code, which computes the same
// arithmetic in the same order as the fast pass of the interpreter and, like
// it, only reports whether the checked pass must run again. Where machine code
// cannot be made (another processor or calling convention, no executable
// memory, an assembler error, an op it has no lowering for) Kompiluj gives
// null and the interpreter serves alone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"

namespace wyrazenie {

struct Rozkaz;

// A store in a translation of several subexpressions: after op `poRozkazie`,
// the last of a subexpression that stands alone on the stack, its value
// (squared, then negated, where told) goes to `cel` and off the stack.
struct ZapisWyniku {
  std::size_t poRozkazie;
  double* cel;
  bool kwadrat;
  bool minus;
};

// The code of one function of several stores: whole subexpressions one
// after another, each taken off the stack by its store, and Koniec. The
// function (FunkcjaCzesci) takes two addresses, of the variables and of the
// stores: each variable the code reads at p is read at p - zmienne plus the
// first, each store to c goes to c - wyjscie plus the second; so one
// function serves every set of variables and places laid out alike, and
// with zmienne and wyjscie it reads and stores where the code says. It
// returns the last subexpression's value, and as its flag 0 exactly when
// every one of them was finite and no value that is not finite entered an
// op that could hide it. Every address must lie within 2 GiB of its base.
struct CzescKodu {
  std::vector<Rozkaz> kod;
  std::vector<ZapisWyniku> zapisy;
  const double* zmienne = nullptr;
  double* wyjscie = nullptr;
};

using WynikMaszynowy = ObliczanieWyrazenia::WynikMaszynowy;
using FunkcjaMaszynowa = ObliczanieWyrazenia::FunkcjaMaszynowa;
using FunkcjaCzesci = WynikMaszynowy (*)(const double* zmienne, double* wyjscie);

// Owner of the generated code of one evaluator: one function at a time, or
// one set of them.
class KodMaszynowy {
 public:
  KodMaszynowy();
  ~KodMaszynowy();
  KodMaszynowy(const KodMaszynowy&) = delete;
  KodMaszynowy& operator=(const KodMaszynowy&) = delete;

  // Releases the previous function and translates `kod` (ending with
  // Koniec); null when machine code cannot be made.
  FunkcjaMaszynowa Kompiluj(const std::vector<Rozkaz>& kod);
  // Releases the previous functions and translates each part into a
  // function of its own, all in one piece of memory: their addresses in
  // order, or none when machine code cannot be made.
  std::vector<FunkcjaCzesci> Kompiluj(const std::vector<CzescKodu>& czesci);
  // Releases the current functions, if any.
  void Zwolnij();

 private:
  struct Srodowisko;  // the executable memory of the functions
  std::unique_ptr<Srodowisko> srodowisko;
  void* kod = nullptr;  // the memory of the functions
};

// Whether Parsuj makes machine code: on by default where the tier is built,
// off when the environment variable MINIM_BEZ_JIT is set to anything but 0
// (read once). Tests switch it to compare both tiers in one process; the
// switch applies to the following Parsuj calls.
bool KodMaszynowyWlaczony();
void WlaczKodMaszynowy(bool wlaczony);

}  // namespace wyrazenie
