// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The expression language in one table: every function and every constant.
// The parser's names, the ops of the compiled code, the interpreter's
// dispatch, the arithmetic of constant folding and of the checked pass, the
// machine-code lowering, the runtime messages and the tests of the help page
// are all formed from it, so a new function is one new row here (and, when it
// is lowered by instructions of its own, one case in JitWyrazenia.cpp).
//
// WYRAZENIE_JEZYK(F, C) calls F once per function of one argument:
//   F(op, name, implementation, hides, error, lowering, help, gnuplot)
//   op              its op in the compiled code (wyrazenie::Kod::op)
//   name            what the user types before "("
//   implementation  a function double(double); the interpreter calls it and
//                   the machine code calls it through its address
//   hides           true when it can turn a value that is not finite into a
//                   finite one (atan(inf) = pi/2): its argument then feeds the
//                   sticky flag of the fast pass, so the checked pass runs
//   error           the runtime error (wyrazenie::KodBledu) when its result is
//                   not finite while its argument is
//   lowering        Wywolanie: the machine code calls the implementation;
//                   Wlasne: JitWyrazenia.cpp has instructions of its own for it
//   help            how the help page lists it (its table of functions)
//   gnuplot         its name in gnuplot, which the plot script writes in its
//                   place; "" where gnuplot has none (the plot command then
//                   says it cannot draw the function, before gnuplot starts)
// and C once per constant:
//   C(name, value, help, gnuplot)

#include <cmath>

namespace wyrazenie {

inline double Sygnum(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

}  // namespace wyrazenie

// clang-format off
#define WYRAZENIE_JEZYK(F, C)                                                                     \
  F(Sin,   "sin",   std::sin,           false, WynikFunkcji,         Wywolanie, "sin(x)",   "sin")   \
  F(Cos,   "cos",   std::cos,           false, WynikFunkcji,         Wywolanie, "cos(x)",   "cos")   \
  F(Tan,   "tan",   std::tan,           false, WynikFunkcji,         Wywolanie, "tan(x)",   "tan")   \
  F(Asin,  "asin",  std::asin,          false, PozaPrzedzialem,      Wywolanie, "asin(x)",  "asin")  \
  F(Acos,  "acos",  std::acos,          false, PozaPrzedzialem,      Wywolanie, "acos(x)",  "acos")  \
  F(Atan,  "atan",  std::atan,          true,  WynikFunkcji,         Wywolanie, "atan(x)",  "atan")  \
  F(Sinh,  "sinh",  std::sinh,          false, PrzepelnienieFunkcji, Wywolanie, "sinh(x)",  "sinh")  \
  F(Cosh,  "cosh",  std::cosh,          false, PrzepelnienieFunkcji, Wywolanie, "cosh(x)",  "cosh")  \
  F(Tanh,  "tanh",  std::tanh,          true,  WynikFunkcji,         Wywolanie, "tanh(x)",  "tanh")  \
  F(Exp,   "exp",   std::exp,           true,  PrzepelnienieFunkcji, Wywolanie, "exp(x)",   "exp")   \
  F(Log,   "log",   std::log,           false, LogarytmNiedodatniej, Wywolanie, "log(x)",   "log")   \
  F(Log10, "log10", std::log10,         false, LogarytmNiedodatniej, Wywolanie, "log10(x)", "log10") \
  F(Sqrt,  "sqrt",  std::sqrt,          false, PierwiastekUjemnej,   Wlasne,    "sqrt(x)",  "sqrt")  \
  F(Abs,   "abs",   std::fabs,          false, WynikFunkcji,         Wlasne,    "abs(x)",   "abs")   \
  F(Sgn,   "sgn",   wyrazenie::Sygnum,  true,  WynikFunkcji,         Wlasne,    "sgn(x)",   "sgn")   \
  F(Floor, "floor", std::floor,         false, WynikFunkcji,         Wlasne,    "floor(x)", "floor") \
  F(Ceil,  "ceil",  std::ceil,          false, WynikFunkcji,         Wlasne,    "ceil(x)",  "ceil")  \
  C("pi", 3.141592653589793238462643383279502884, "pi", "pi")
// clang-format on

namespace wyrazenie {

// How the machine code computes a function (the lowering column).
enum class Obnizenie { Wywolanie, Wlasne };

}  // namespace wyrazenie
