#pragma once

// Compiled form of an expression: a linear array of ops over a value stack
// whose top is kept apart (in a register while evaluating). Every op reads at
// most the top, the element under it and one immediate operand (a constant or
// a pointer to a variable), so a native code tier can translate it op by op.
//
// The arithmetic of each op lives here once, in ObliczRozkaz, so that the fast
// pass, the checked pass and constant folding give bit-identical results.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "evaluator/JitWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"

namespace wyrazenie {

enum class Kod : std::uint8_t {
  // push an operand: t := c, t := *p (the old top goes onto the stack)
  StalaNaStos,
  ZmiennaNaStos,
  // binary over the stack: t := s[top] op t, the stack loses one element
  Dodaj,
  Odejmij,
  Mnoz,
  Dziel,
  Poteguj,
  // binary with a constant right operand: t := t op c
  DodajStala,
  OdejmijStala,
  MnozStala,
  DzielStala,
  PotegujStala,
  // binary with a variable right operand: t := t op *p
  DodajZmienna,
  OdejmijZmienna,
  MnozZmienna,
  DzielZmienna,
  PotegujZmienna,
  // push (v op c) for a variable v and a constant c, and push v*v
  ZmiennaDodajStala,
  ZmiennaOdejmijStala,
  ZmiennaMnozStala,
  ZmiennaDzielStala,
  ZmiennaKwadrat,
  // t := s[top] + t*t (the stack loses one element), t := t + v*v
  DodajKwadrat,
  DodajKwadratZmiennej,
  // unary on the top: t := f(t)
  Neguj,
  Kwadrat,  // t*t: the value of t^2, correctly rounded like std::pow(t, 2)
  Sin,
  Cos,
  Tan,
  Asin,
  Acos,
  Atan,
  Sinh,
  Cosh,
  Tanh,
  Exp,
  Log,
  Log10,
  Sqrt,
  Abs,
  Sgn,
  Floor,
  Ceil,
  Koniec  // result is t
};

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

inline double Sygnum(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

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

inline double Jednoargumentowo(Kod kod, double x) {
  switch (kod) {
    case Kod::Neguj:
      return -x;
    case Kod::Kwadrat:
      return x * x;
    case Kod::Sin:
      return std::sin(x);
    case Kod::Cos:
      return std::cos(x);
    case Kod::Tan:
      return std::tan(x);
    case Kod::Asin:
      return std::asin(x);
    case Kod::Acos:
      return std::acos(x);
    case Kod::Atan:
      return std::atan(x);
    case Kod::Sinh:
      return std::sinh(x);
    case Kod::Cosh:
      return std::cosh(x);
    case Kod::Tanh:
      return std::tanh(x);
    case Kod::Exp:
      return std::exp(x);
    case Kod::Log:
      return std::log(x);
    case Kod::Log10:
      return std::log10(x);
    case Kod::Sqrt:
      return std::sqrt(x);
    case Kod::Abs:
      return std::fabs(x);
    case Kod::Sgn:
      return Sygnum(x);
    case Kod::Floor:
      return std::floor(x);
    case Kod::Ceil:
      return std::ceil(x);
    default:
      return x;
  }
}

}  // namespace wyrazenie

struct ObliczanieWyrazenia::Stan {
  std::vector<wyrazenie::Rozkaz> kod;    // ends with Koniec; empty until a Parsuj succeeds
  std::vector<double> stos;              // evaluation stack, sized at compile time
  std::vector<std::string> nazwy;        // variable names, for runtime messages
  std::string komunikat;                 // storage of komunikatBledu when it is built
  std::string szczegol;                  // storage of szczegolBledu
  wyrazenie::KodMaszynowy kodMaszynowy;  // owner of the machine code
};
