// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Compiled form of an expression: a linear array of ops over a value stack
// whose top is kept apart (in a register while evaluating). Every op reads at
// most the top, the element under it and one immediate operand (a constant or
// a pointer to a variable), so a native code tier can translate it op by op.
//
// The arithmetic of each op lives here once (Dwuargumentowo, Jednoargumentowo
// and the implementations of the table of JezykWyrazen.h), so that the fast
// pass, the checked pass and constant folding give bit-identical results.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "evaluator/BledyWyrazenia.h"
#include "evaluator/JezykWyrazen.h"
#include "evaluator/JitWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"

// The ops that are not functions, in this order: the fused forms of a binary
// op keep the order of the plain ones (Bazowy), and the functions of
// WYRAZENIE_JEZYK follow Kwadrat.
#define WYRAZENIE_ROZKAZY(X)                                                   \
  /* push an operand: t := c, t := *p (the old top goes onto the stack) */     \
  X(StalaNaStos)                                                               \
  X(ZmiennaNaStos)                                                             \
  /* binary over the stack: t := s[top] op t, the stack loses one element */   \
  X(Dodaj)                                                                     \
  X(Odejmij)                                                                   \
  X(Mnoz)                                                                      \
  X(Dziel)                                                                     \
  X(Poteguj)                                                                   \
  /* binary with a constant right operand: t := t op c */                      \
  X(DodajStala)                                                                \
  X(OdejmijStala)                                                              \
  X(MnozStala)                                                                 \
  X(DzielStala)                                                                \
  X(PotegujStala)                                                              \
  /* binary with a variable right operand: t := t op *p */                     \
  X(DodajZmienna)                                                              \
  X(OdejmijZmienna)                                                            \
  X(MnozZmienna)                                                               \
  X(DzielZmienna)                                                              \
  X(PotegujZmienna)                                                            \
  /* push (v op c) for a variable v and a constant c, and push v*v */          \
  X(ZmiennaDodajStala)                                                         \
  X(ZmiennaOdejmijStala)                                                       \
  X(ZmiennaMnozStala)                                                          \
  X(ZmiennaDzielStala)                                                         \
  X(ZmiennaKwadrat)                                                            \
  /* t := s[top] + t*t (the stack loses one element), t := t + v*v */          \
  X(DodajKwadrat)                                                              \
  X(DodajKwadratZmiennej)                                                      \
  /* unary on the top: t := -t, and t*t, the value of t^2 correctly rounded */ \
  X(Neguj)                                                                     \
  X(Kwadrat)

// For the column of WYRAZENIE_JEZYK that a use does not need.
#define WYRAZENIE_POMIN(...)

namespace wyrazenie {

// Every op: those above, one per function (t := f(t)), and Koniec (the
// result is t).
enum class Kod : std::uint8_t {
#define WYRAZENIE_KOD(op, ...) op,
  WYRAZENIE_ROZKAZY(WYRAZENIE_KOD) WYRAZENIE_JEZYK(WYRAZENIE_KOD, WYRAZENIE_POMIN)
#undef WYRAZENIE_KOD
      Koniec
};

// A function of the table, as the code that walks it sees it.
struct WpisFunkcji {
  const char* nazwa;
  Kod kod;
  double (*wartosc)(double);
  bool ukrywa;
  KodBledu blad;
  Obnizenie obnizenie;
  const char* pomoc;
  const char* gnuplot;
};

struct WpisStalej {
  const char* nazwa;
  double wartosc;
  const char* pomoc;
  const char* gnuplot;
};

inline constexpr WpisFunkcji Funkcje[] = {
#define WYRAZENIE_WPIS(op, nazwa, wartosc, ukrywa, blad, obnizenie, pomoc, gnuplot) \
  {nazwa,  Kod::op,        static_cast<double (*)(double)>(wartosc),                \
   ukrywa, KodBledu::blad, Obnizenie::obnizenie,                                    \
   pomoc,  gnuplot},
    WYRAZENIE_JEZYK(WYRAZENIE_WPIS, WYRAZENIE_POMIN)
#undef WYRAZENIE_WPIS
};

inline constexpr WpisStalej Stale[] = {
#define WYRAZENIE_WPIS(nazwa, wartosc, pomoc, gnuplot) {nazwa, wartosc, pomoc, gnuplot},
    WYRAZENIE_JEZYK(WYRAZENIE_POMIN, WYRAZENIE_WPIS)
#undef WYRAZENIE_WPIS
};

constexpr int PierwszaFunkcja = static_cast<int>(Kod::Kwadrat) + 1;
static_assert(static_cast<int>(Kod::Koniec) - PierwszaFunkcja ==
              static_cast<int>(sizeof Funkcje / sizeof Funkcje[0]));

inline bool JestFunkcja(Kod kod) {
  return static_cast<int>(kod) >= PierwszaFunkcja && kod < Kod::Koniec;
}

// The row of a function op.
inline const WpisFunkcji& Funkcja(Kod kod) {
  return Funkcje[static_cast<int>(kod) - PierwszaFunkcja];
}

struct Rozkaz {
  Kod kod;
  // Index of the variable (for messages of the checked pass), or -1.
  std::int32_t nrZmiennej;
  const double* zmienna;
  double stala;
};

// The plain binary op (Dodaj ... Poteguj) of every form of a binary op.
inline Kod Bazowy(Kod kod) {
  if (kod >= Kod::DodajStala && kod <= Kod::PotegujStala)
    return static_cast<Kod>(static_cast<int>(kod) - static_cast<int>(Kod::DodajStala) +
                            static_cast<int>(Kod::Dodaj));
  if (kod >= Kod::DodajZmienna && kod <= Kod::PotegujZmienna)
    return static_cast<Kod>(static_cast<int>(kod) - static_cast<int>(Kod::DodajZmienna) +
                            static_cast<int>(Kod::Dodaj));
  if (kod >= Kod::ZmiennaDodajStala && kod <= Kod::ZmiennaDzielStala)
    return static_cast<Kod>(static_cast<int>(kod) - static_cast<int>(Kod::ZmiennaDodajStala) +
                            static_cast<int>(Kod::Dodaj));
  return kod;
}

// Binary arithmetic, shared by every form of a binary op.
inline double Dwuargumentowo(Kod kod, double a, double b) {
  switch (Bazowy(kod)) {
    case Kod::Dodaj:
      return a + b;
    case Kod::Odejmij:
      return a - b;
    case Kod::Mnoz:
      return a * b;
    case Kod::Dziel:
      return a / b;
    default:
      return std::pow(a, b);
  }
}

// Unary arithmetic: Neguj, Kwadrat and the functions.
inline double Jednoargumentowo(Kod kod, double x) {
  switch (kod) {
    case Kod::Neguj:
      return -x;
    case Kod::Kwadrat:
      return x * x;
#define WYRAZENIE_WARTOSC(op, nazwa, wartosc, ...) \
  case Kod::op:                                    \
    return wartosc(x);
      WYRAZENIE_JEZYK(WYRAZENIE_WARTOSC, WYRAZENIE_POMIN)
#undef WYRAZENIE_WARTOSC
    default:
      return x;
  }
}

// The interpreter's fast pass over code that ends with Koniec, with a stack
// as deep as the code needs: the value, and in `zly` 0 or NaN as the machine
// code's flag (NaN: the checked pass must evaluate again).
double SzybkiPrzebieg(const Rozkaz* kod, double* stos, double& zly);

}  // namespace wyrazenie

struct ObliczanieWyrazenia::Stan {
  std::vector<wyrazenie::Rozkaz> kod;    // ends with Koniec; empty until a Parsuj succeeds
  std::vector<double> stos;              // evaluation stack, sized at compile time
  std::vector<std::string> nazwy;        // variable names, for runtime messages
  std::string komunikat;                 // storage of komunikatBledu when it is built
  std::string szczegol;                  // storage of szczegolBledu
  wyrazenie::Blad blad;                  // the last error, while komunikatBledu is set
  wyrazenie::KodMaszynowy kodMaszynowy;  // owner of the machine code
};
