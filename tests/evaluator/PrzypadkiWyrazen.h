// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cases of the evaluator as plain tables, shared by its Qt test and by the
// Qt-free check of the core that is also built for Windows: values, compile
// errors with their codes and positions, runtime errors with their codes.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "evaluator/BledyWyrazenia.h"

namespace przypadki {

using wyrazenie::KodBledu;

// Pairs an expression and a point with the outcome the evaluator must give: a value here, an error
// in the two row types below. Each row type has one function that builds its table afresh and
// returns it by value, so callers share no state. Expected values start from numbers passed
// through Nieznana and go through the same chain of operations as the text. Rows are filled by
// position in braces, so the order of the fields is part of every table: swapping two neighbours
// of the same type, such as x1 and x2, still compiles.
struct Wartosc {
  // Label of the row. Rows made in a loop append their point to it, so that the same text at two
  // points keeps two names.
  std::string nazwa;
  std::string tekst;  // over x1 and x2
  // Both are set in every row; a variable the text does not use gets 0.0.
  double x1, x2;
  // Computed here by the same operations in the same order as the evaluator
  // does, so it must come out bit for bit.
  double oczekiwana;
};

// A text that must be refused before any point is known, hence no x1 and x2 here.
struct BladKompilacji {
  std::string nazwa;
  // A std::string and not a plain pointer, because one row holds a NUL in the middle and needs its
  // length kept.
  std::string tekst;  // over x1 and x2; may hold any byte
  // Close neighbours get different codes: "x1*(" ends where an operand is due and is
  // NieoczekiwanyKoniec, while "(x1+(x2)" has its operands and lacks only the bracket, so it is
  // BrakNawiasuZamykajacego.
  KodBledu kod;
  // Bytes and not characters: in "x1+ąb" the letter ą starts at 3 and has length 2, and the euro
  // sign has length 3. A byte that is not valid UTF-8 counts as 1.
  std::size_t pozycja, dlugosc;  // of the text the error names (from 0, in bytes)
  // Counts from 1, unlike pozycja: in every row the number printed here is pozycja + 1, so an edit
  // of the text has to change both. Characters that cannot be quoted are given by their code, as
  // in "znak o kodzie 10" for a newline or "bajt 0xFF" for a broken byte.
  std::string szczegol;          // szczegolBledu
};

// A text that compiles but must fail at the given point. Constant expressions belong here too:
// "1/0" is a runtime error and not a compile error.
struct BladWykonania {
  std::string nazwa;
  std::string tekst;  // over x1 and x2
  double x1, x2;
  // The error met first in the order of evaluation. With x1 = 0 and x2 = -1, "sqrt(x2)+1/x1"
  // reports the root and "1/x1+sqrt(x2)" the division.
  KodBledu kod;
  // Null in the rows where an operator fails (+, -, *, / or ^). It may be null, so test for that
  // before comparing, and compare the characters, not the pointers.
  const char* czego;      // the function or the variable the error is about, or null
  // The whole message; it carries no position, unlike szczegol.
  std::string komunikat;  // komunikatBledu
};

// x as the compiler cannot know it, so that the expected values below are
// computed when the test runs, by the same library functions the evaluator
// calls, and not folded at compile time (correctly rounded, which a libm
// need not be).
inline double Nieznana(double x) {
  // Reading a volatile is a side effect the compiler must keep, so even after inlining it cannot
  // assume that the result equals the argument. A plain local would be seen through.
  volatile double v = x;
  return v;
}

// Builds the rows in three groups: functions of x1 at three points, functions of both variables at
// three points, then the fixed list. Comparison is bit for bit, so an expected value must keep the
// grouping of its text; an algebraically equal form may round differently.
inline std::vector<Wartosc> Wartosci() {
  // The literal has more digits than a double holds and rounds to the nearest one. The "long
  // mantissa" row, with still more digits, must round to the same double. Half of it is not
  // exactly pi/2, so its tangent is huge but finite and the row expects a value, not an error.
  const double Pi = Nieznana(3.14159265358979323846);
  // a lies between 0 and 1, inside the domains of asin, acos, log and sqrt at once. b is negative
  // and not whole, so floor gives -2, ceil -1, sgn -1 and abs -b.
  const double a = Nieznana(0.7), b = Nieznana(-1.3);
  std::vector<Wartosc> w;
  // The example functions, at a few points.
  for (double x : {Nieznana(0.5), Nieznana(-2.0), Nieznana(3.7)}) {
    // std::to_string prints six decimals, 0.5 as "0.500000". This goes only into the name; the row
    // itself keeps the exact double.
    const std::string n = std::to_string(x);
    w.push_back({"sin " + n, "sin(x1)", x, 0.0, std::sin(x)});
    w.push_back({"x cos " + n, "x1*cos(x1)", x, 0.0, x * std::cos(x)});
    // Divides by abs(x1), so 0 must not join the points of this loop: it would turn the row into a
    // division by zero.
    w.push_back(
        {"sin abs " + n, "-sin(abs(x1))/abs(x1)", x, 0.0, -std::sin(std::fabs(x)) / std::fabs(x)});
    // Groups as (x * x) * sin(x). A square is expected as a plain product, while the "x^3" row
    // below expects std::pow.
    w.push_back({"x^2 sin " + n, "x1^2*sin(x1)", x, 0.0, x * x * std::sin(x)});
  }
  // std::pair{a, b} deduces pair<double, double> although a and b are const, so all elements of
  // the list have one type. No point is (0, 0), which the sinc row could not divide by.
  for (auto [x, y] : {std::pair{a, b}, std::pair{Nieznana(2.0), Nieznana(3.0)},
                      std::pair{Nieznana(-0.1), Nieznana(0.05)}}) {
    const std::string n = std::to_string(x) + "," + std::to_string(y);
    // The inner minus covers the whole sum: at (2, 3) the value is -exp(-13).
    w.push_back({"exp " + n, "-exp(-(x1^2+x2^2))", x, y, -std::exp(-(x * x + y * y))});
    // Squares the rounded product 0.1 * x, as the text does. Writing 0.01 * x * x could change the
    // last bits, since 0.1 has no exact binary form.
    w.push_back({"exp skala " + n, "-exp(-((0.1*x1)^2+(0.3*x2)^2))", x, y,
                 -std::exp(-((0.1 * x) * (0.1 * x) + (0.3 * y) * (0.3 * y)))});
    w.push_back({"sinc " + n, "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)", x, y,
                 -std::sin(std::sqrt(x * x + y * y)) / std::sqrt(x * x + y * y)});
  }
  // Texts are chosen so that a wrong grouping shows in the result: 2^3^2 is 2^9 = 512 and not 8^2
  // = 64, 64/4/2 is 8 and not 32, -x1^2 at 3 is -9 and not 9, and 2^-x1^2 at 2 is 2^-4 = 1/16.
  // Among the numbers, a literal too small for a double, such as 1e-400, is a valid 0, whereas one
  // too large is a compile error in the next table. Likewise exp(-1000) quietly gives 0.
  const std::vector<Wartosc> stale = {
      // Priority and associativity.
      {"* before +", "1+2*3", 0.0, 0.0, 7.0},
      {"- left", "10-4-3", 0.0, 0.0, 3.0},
      {"/ left", "64/4/2", 0.0, 0.0, 8.0},
      {"^ right", "2^3^2", 0.0, 0.0, 512.0},
      {"^ before *", "3*2^3", 0.0, 0.0, 24.0},
      {"parentheses", "(1+2)*3", 0.0, 0.0, 9.0},
      {"-x^2", "-x1^2", 3.0, 0.0, -9.0},
      {"(-x)^2", "(-x1)^2", 3.0, 0.0, 9.0},
      {"2^-1", "2^-1", 0.0, 0.0, 0.5},
      {"2^-1*3", "2^-1*3", 0.0, 0.0, 1.5},
      {"2^-x^2", "2^-x1^2", 2.0, 0.0, 1.0 / 16},
      {"--x", "--x1", 4.0, 0.0, 4.0},
      {"-+-x", "-+-x1", 4.0, 0.0, 4.0},
      {"+x", "+x1", 4.0, 0.0, 4.0},
      {"x--x", "x1--x2", 4.0, 1.0, 5.0},
      {"x*-y", "x1*-x2", 4.0, 2.0, -8.0},
      {"1--2*3", "1 - -2*3", 0.0, 0.0, 7.0},
      {"x-1 fused", "(x1-3)^2", 5.0, 0.0, 4.0},
      {"1-x", "1-x1", 5.0, 0.0, -4.0},
      {"rosenbrock", "100*(x2-x1^2)^2+(1-x1)^2", a, b,
       100 * ((b - a * a) * (b - a * a)) + (1 - a) * (1 - a)},
      {"fused forms", "x1/4-x2*3+x1^2+(x2+1)^2+x1*x2", a, b,
       a / 4 - b * 3 + a * a + (b + 1) * (b + 1) + a * b},
      {"c-x, c/x", "2-x1+3/x2", a, b, 2 - a + 3 / b},
      {"x^y", "x1^x2", 2.0, 10.0, 1024.0},
      {"x^3", "x1^3", a, 0.0, std::pow(a, 3.0)},
      {"blanks", " \t x1 *\t( x2 + 1 ) ", 2.0, 3.0, 8.0},

      // Functions and the constant.
      {"cos", "cos(x1)", a, 0.0, std::cos(a)},
      {"tan", "tan(x1)", a, 0.0, std::tan(a)},
      {"asin", "asin(x1)", a, 0.0, std::asin(a)},
      {"acos", "acos(x1)", a, 0.0, std::acos(a)},
      {"atan", "atan(x1)", a, 0.0, std::atan(a)},
      {"sinh", "sinh(x1)", a, 0.0, std::sinh(a)},
      {"cosh", "cosh(x1)", a, 0.0, std::cosh(a)},
      {"tanh", "tanh(x1)", a, 0.0, std::tanh(a)},
      {"exp", "exp(x1)", a, 0.0, std::exp(a)},
      {"log", "log(x1)", a, 0.0, std::log(a)},
      {"log10", "log10(x1)", 1000.0, 0.0, 3.0},
      {"sqrt", "sqrt(x1)", 2.0, 0.0, std::sqrt(2.0)},
      {"abs", "abs(x1)", b, 0.0, -b},
      {"sgn -", "sgn(x1)", b, 0.0, -1.0},
      {"sgn 0", "sgn(x1)", 0.0, 0.0, 0.0},
      {"sgn +", "sgn(x1)", a, 0.0, 1.0},
      {"floor", "floor(x1)", b, 0.0, -2.0},
      {"ceil", "ceil(x1)", b, 0.0, -1.0},
      {"pi", "pi", 0.0, 0.0, Pi},
      {"sin(pi/2)", "sin(pi/2)", 0.0, 0.0, 1.0},
      {"nested functions", "sqrt(abs(sin(x1)))", b, 0.0, std::sqrt(std::fabs(std::sin(b)))},
      {"function of sum", "exp(x1+x2)", a, b, std::exp(a + b)},
      {"-sin", "-sin(x1)^2", a, 0.0, -(std::sin(a) * std::sin(a))},
      {"tan near pi/2", "tan(pi/2)", 0.0, 0.0, std::tan(Pi / 2)},

      // Numbers.
      {"1e3", "1e3", 0.0, 0.0, 1000.0},
      {"1.5E-2", "1.5E-2", 0.0, 0.0, 0.015},
      {"2e+2", "2e+2", 0.0, 0.0, 200.0},
      {".5", ".5", 0.0, 0.0, 0.5},
      {"5.", "5.", 0.0, 0.0, 5.0},
      {".5e1", ".5e1", 0.0, 0.0, 5.0},
      {"0.1 rounded", "0.1", 0.0, 0.0, 0.1},
      {"long mantissa", "3.14159265358979323846264338327950288", 0.0, 0.0, Pi},
      {"underflow to 0", "1e-400", 0.0, 0.0, 0.0},
      {"underflow 0.000", "0.0001e-399", 0.0, 0.0, 0.0},
      {"denormal", "4.9406564584124654e-324", 0.0, 0.0, std::numeric_limits<double>::denorm_min()},
      {"largest", "1.7976931348623157e308", 0.0, 0.0, std::numeric_limits<double>::max()},
      {"zeros", "000.000", 0.0, 0.0, 0.0},

      // Constant operations folded and runtime operations must agree.
      {"folded 0.1*3", "0.1*3", 0.0, 0.0, 0.1 * 3},
      {"not folded x*0.1*3", "x1*0.1*3", 1.0, 0.0, 1.0 * 0.1 * 3},
      {"vanishing underflow", "exp(-1000)", 0.0, 0.0, 0.0},
  };
  // Copies the fixed rows behind the computed ones.
  w.insert(w.end(), stale.begin(), stale.end());
  return w;
}

// Lists texts that differ little but must blame different places. In "((x1)+(x2" the bracket named
// is the innermost one still open, at byte 6, not the first. "(x1+)" blames the operator, "sin()"
// the closing bracket and "sin x1" the function name.
inline std::vector<BladKompilacji> BledyKompilacji() {
  // In the NUL row the literal is split after \0, because a digit right behind it would join the
  // escape and make \01; the length 5 keeps the text from ending at the NUL. The "too large
  // digits" row has a 2 and 400 zeros, so its length is 401, but the message quotes only the first
  // 40 characters and an ellipsis. A malformed number is quoted up to the character that spoils
  // it: "2x" from "2x1", "1.2." from "1.2.3".
  return {
      {"unknown name", "x1 + abc", KodBledu::NieznanaNazwa, 5, 3, "„abc” na pozycji 6"},
      {"variable beyond n", "x3", KodBledu::NieznanaNazwa, 0, 2, "„x3” na pozycji 1"},
      {"case-sensitive", "Sin(x1)", KodBledu::NieznanaNazwa, 0, 3, "„Sin” na pozycji 1"},
      {"X1", "X1", KodBledu::NieznanaNazwa, 0, 2, "„X1” na pozycji 1"},
      {"no gnuplot extras", "besj0(x1)", KodBledu::NieznanaNazwa, 0, 5, "„besj0” na pozycji 1"},
      {"e is no constant", "e", KodBledu::NieznanaNazwa, 0, 1, "„e” na pozycji 1"},
      {"trailing +", "x1+", KodBledu::NieoczekiwanyKoniec, 2, 1, "„+” na pozycji 3"},
      {"only -", " -", KodBledu::NieoczekiwanyKoniec, 1, 1, "„-” na pozycji 2"},
      {"only +", "+", KodBledu::NieoczekiwanyKoniec, 0, 1, "„+” na pozycji 1"},
      {"unclosed", "(x1+(x2)", KodBledu::BrakNawiasuZamykajacego, 0, 1, "„(” na pozycji 1"},
      {"unclosed function", "1+sin (x1", KodBledu::BrakNawiasuZamykajacego, 6, 1,
       "„(” na pozycji 7"},
      {"innermost unclosed", "((x1)+(x2", KodBledu::BrakNawiasuZamykajacego, 6, 1,
       "„(” na pozycji 7"},
      {"open then end", "x1*(", KodBledu::NieoczekiwanyKoniec, 3, 1, "„(” na pozycji 4"},
      {"extra )", "x1)", KodBledu::NadmiarowyNawias, 2, 1, "„)” na pozycji 3"},
      {"extra ) first", ")", KodBledu::NadmiarowyNawias, 0, 1, "„)” na pozycji 1"},
      {"()", "x1*( )", KodBledu::PusteNawiasy, 5, 1, "„)” na pozycji 6"},
      {"sin()", "sin()", KodBledu::BrakArgumentuFunkcji, 4, 1, "„)” na pozycji 5"},
      {"sin without (", "sin x1", KodBledu::BrakNawiasuPoFunkcji, 0, 3, "„sin” na pozycji 1"},
      {"sin at end", "2*sin", KodBledu::BrakNawiasuPoFunkcji, 2, 3, "„sin” na pozycji 3"},
      {"x1+)", "(x1+)", KodBledu::BrakArgumentuOperatora, 3, 1, "„+” na pozycji 4"},
      {"**", "x1**2", KodBledu::NieoczekiwanyOperator, 3, 1, "„*” na pozycji 4"},
      {"leading *", "*x1", KodBledu::NieoczekiwanyOperator, 0, 1, "„*” na pozycji 1"},
      {"^ after (", "(^2)", KodBledu::NieoczekiwanyOperator, 1, 1, "„^” na pozycji 2"},
      {"two operands", "x1 x2", KodBledu::OczekiwanoOperatora, 3, 2, "„x2” na pozycji 4"},
      {"operand then (", "x1(2)", KodBledu::OczekiwanoOperatora, 2, 1, "„(” na pozycji 3"},
      {"pi()", "pi()", KodBledu::OczekiwanoOperatora, 2, 1, "„(” na pozycji 3"},
      {"two numbers", "1 2", KodBledu::OczekiwanoOperatora, 2, 1, "„2” na pozycji 3"},
      {"comma list", "sin(1,2)", KodBledu::NieoczekiwanyZnak, 5, 1, "„,” na pozycji 6"},
      {"assignment", "x1=2", KodBledu::NieoczekiwanyZnak, 2, 1, "„=” na pozycji 3"},
      {"decimal comma", "1,5", KodBledu::NieoczekiwanyZnak, 1, 1, "„,” na pozycji 2"},
      {"1e", "1e+x1", KodBledu::NiepoprawnaLiczba, 0, 3, "„1e+” na pozycji 1"},
      {"1E at end", "2*1E", KodBledu::NiepoprawnaLiczba, 2, 2, "„1E” na pozycji 3"},
      {"2x1", "2x1", KodBledu::NiepoprawnaLiczba, 0, 2, "„2x” na pozycji 1"},
      {"1.2.3", "1.2.3", KodBledu::NiepoprawnaLiczba, 0, 4, "„1.2.” na pozycji 1"},
      {"lone .", "x1+.", KodBledu::NieoczekiwanyZnak, 3, 1, "„.” na pozycji 4"},
      {"too large", "1e309", KodBledu::LiczbaPozaZakresem, 0, 5, "„1e309” na pozycji 1"},
      {"too large digits", "x1+2" + std::string(400, '0'), KodBledu::LiczbaPozaZakresem, 3, 401,
       "„2" + std::string(39, '0') + "…” na pozycji 4"},
      {"newline", "x1\n+1", KodBledu::NieoczekiwanyZnak, 2, 1, "znak o kodzie 10 na pozycji 3"},
      {"NUL",
       std::string("x1+\0"
                   "1",
                   5),
       KodBledu::NieoczekiwanyZnak, 3, 1, "znak o kodzie 0 na pozycji 4"},
      {"Polish letter", "x1+ąb", KodBledu::NieoczekiwanyZnak, 3, 2, "„ą” na pozycji 4"},
      {"euro sign", "x1*€", KodBledu::NieoczekiwanyZnak, 3, 3, "„€” na pozycji 4"},
      {"bad UTF-8", "x1+\xff", KodBledu::NieoczekiwanyZnak, 3, 1, "bajt 0xFF na pozycji 4"},
      {"cut UTF-8", "x1+\xc4", KodBledu::NieoczekiwanyZnak, 3, 1, "bajt 0xC4 na pozycji 4"},
      {"error after x2", "x2 - $", KodBledu::NieoczekiwanyZnak, 5, 1, "„$” na pozycji 6"},
  };
}

// The "vanishing" and "hidden" rows have a finite result in plain IEEE arithmetic: with x1 = 0,
// exp(-1/x1) is exp(-Inf) = 0. A check of the final value alone would miss them, so the error has
// to be caught where it arises.
inline std::vector<BladWykonania> BledyWykonania() {
  // pow(1, NaN) and pow(NaN, 0) are both 1 in the C library, so "1^x2" and "x1^0" fail only if the
  // variable itself is checked.
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  // An infinite divisor gives a harmless-looking 0, so 1/x1 at Inf must be reported as a bad
  // variable.
  const double Inf = std::numeric_limits<double>::infinity();
  // Points sit just past a limit, so that one particular operation fails. For 1e154 and 1.3e154
  // the squares, 1e308 and 1.69e308, still fit below about 1.797e308 and only their sum overflows,
  // hence PrzepelnienieDodawania; 1e160 already overflows when squared. exp fails at 710 because
  // the logarithm of the largest double is about 709.78. A zero divisor is DzieleniePrzezZero even
  // for 0/0, while 1e300/1e-300 is PrzepelnienieDzielenia. The root of -0.0 is no error, so that
  // row must report the division after it.
  return {
      {"x/0", "x1/x2", 1.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr, "dzielenie przez zero"},
      {"0/0", "x1/x2", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr, "dzielenie przez zero"},
      {"1/0 constant", "1/0", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"x/(y-y)", "x1/(x2-x2)", 1.0, 5.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing 1/(1/0)", "1/(1/x1)", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing exp(-1/0)", "exp(-1/x1)", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing sgn(1/0)", "sgn(1/x1)", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing atan", "atan(1/x1)", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing tanh", "tanh(x2/x1)", 0.0, 1.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing 1^(1/0)", "1^(1/x1)", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing (1/0)^0", "(1/x1)^0", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"vanishing (1/0)^x", "(1/x1)^x2", 0.0, 0.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"first in order", "sqrt(x2)+1/x1", 0.0, -1.0, KodBledu::PierwiastekUjemnej, "sqrt",
       "pierwiastek kwadratowy z liczby ujemnej"},
      {"first in order 2", "1/x1+sqrt(x2)", 0.0, -1.0, KodBledu::DzieleniePrzezZero, nullptr,
       "dzielenie przez zero"},
      {"sqrt", "sqrt(x1)", -1e-300, 0.0, KodBledu::PierwiastekUjemnej, "sqrt",
       "pierwiastek kwadratowy z liczby ujemnej"},
      {"sqrt(-0) ok is not error", "sqrt(x1)*0+1/x2", -0.0, 0.0, KodBledu::DzieleniePrzezZero,
       nullptr, "dzielenie przez zero"},
      {"log 0", "log(x1)", 0.0, 0.0, KodBledu::LogarytmNiedodatniej, "log",
       "logarytm (log) z liczby niedodatniej"},
      {"log -", "log(x1)", -2.0, 0.0, KodBledu::LogarytmNiedodatniej, "log",
       "logarytm (log) z liczby niedodatniej"},
      {"log10", "log10(x1)", -2.0, 0.0, KodBledu::LogarytmNiedodatniej, "log10",
       "logarytm (log10) z liczby niedodatniej"},
      {"log10 0 constant", "log10(0)", 0.0, 0.0, KodBledu::LogarytmNiedodatniej, "log10",
       "logarytm (log10) z liczby niedodatniej"},
      {"asin", "asin(x1)", 1.0000001, 0.0, KodBledu::PozaPrzedzialem, "asin",
       "asin z liczby spoza przedziału [-1, 1]"},
      {"acos", "acos(x1)", -2.0, 0.0, KodBledu::PozaPrzedzialem, "acos",
       "acos z liczby spoza przedziału [-1, 1]"},
      {"pow negative base", "x1^0.5", -4.0, 0.0, KodBledu::PotegaUjemnej, nullptr,
       "potęga liczby ujemnej o wykładniku niecałkowitym"},
      {"pow negative base var", "x1^x2", -8.0, 1.0 / 3, KodBledu::PotegaUjemnej, nullptr,
       "potęga liczby ujemnej o wykładniku niecałkowitym"},
      {"pow negative base stack", "(x1-1)^(x2+0)", -8.0, 0.5, KodBledu::PotegaUjemnej, nullptr,
       "potęga liczby ujemnej o wykładniku niecałkowitym"},
      {"0^-1", "x1^-1", 0.0, 0.0, KodBledu::PotegaZera, nullptr,
       "potęga zera o wykładniku ujemnym"},
      {"0^-2 const", "0^-2", 0.0, 0.0, KodBledu::PotegaZera, nullptr,
       "potęga zera o wykładniku ujemnym"},
      {"pow overflow", "x1^x2", 10.0, 400.0, KodBledu::PrzepelnieniePotegowania, nullptr,
       "przepełnienie przy potęgowaniu"},
      {"square overflow", "x1^2", 1e200, 0.0, KodBledu::PrzepelnieniePotegowania, nullptr,
       "przepełnienie przy potęgowaniu"},
      {"exp overflow", "exp(1000)", 0.0, 0.0, KodBledu::PrzepelnienieFunkcji, "exp",
       "przepełnienie w funkcji exp"},
      {"exp overflow var", "exp(x1)", 710.0, 0.0, KodBledu::PrzepelnienieFunkcji, "exp",
       "przepełnienie w funkcji exp"},
      {"sinh overflow", "sinh(x1)", 1000.0, 0.0, KodBledu::PrzepelnienieFunkcji, "sinh",
       "przepełnienie w funkcji sinh"},
      {"cosh overflow", "cosh(x1)", -1000.0, 0.0, KodBledu::PrzepelnienieFunkcji, "cosh",
       "przepełnienie w funkcji cosh"},
      {"mul overflow", "1e308*10", 0.0, 0.0, KodBledu::PrzepelnienieMnozenia, nullptr,
       "przepełnienie przy mnożeniu"},
      {"mul overflow var", "x1*x2", 1e200, 1e200, KodBledu::PrzepelnienieMnozenia, nullptr,
       "przepełnienie przy mnożeniu"},
      {"add overflow", "x1+x2", 1.7e308, 1.7e308, KodBledu::PrzepelnienieDodawania, nullptr,
       "przepełnienie przy dodawaniu"},
      {"sub overflow", "x1-x2", 1.7e308, -1.7e308, KodBledu::PrzepelnienieOdejmowania, nullptr,
       "przepełnienie przy odejmowaniu"},
      {"div overflow", "x1/x2", 1e300, 1e-300, KodBledu::PrzepelnienieDzielenia, nullptr,
       "przepełnienie przy dzieleniu"},
      {"vanishing overflow", "1/exp(x1)", 1000.0, 0.0, KodBledu::PrzepelnienieFunkcji, "exp",
       "przepełnienie w funkcji exp"},
      {"vanishing overflow exp", "exp(-x1*x1)", 1e200, 0.0, KodBledu::PrzepelnienieMnozenia,
       nullptr, "przepełnienie przy mnożeniu"},
      {"inf-inf", "exp(x1)-exp(x1)", 1000.0, 0.0, KodBledu::PrzepelnienieFunkcji, "exp",
       "przepełnienie w funkcji exp"},
      {"NaN variable", "x1+1", NaN, 0.0, KodBledu::ZmiennaNieLiczba, "x1",
       "wartość zmiennej x1 nie jest liczbą"},
      {"NaN fused variable", "1+x2", 0.0, NaN, KodBledu::ZmiennaNieLiczba, "x2",
       "wartość zmiennej x2 nie jest liczbą"},
      {"NaN hidden by pow", "1^x2", 0.0, NaN, KodBledu::ZmiennaNieLiczba, "x2",
       "wartość zmiennej x2 nie jest liczbą"},
      {"NaN hidden by ^0", "x1^0", NaN, 0.0, KodBledu::ZmiennaNieLiczba, "x1",
       "wartość zmiennej x1 nie jest liczbą"},
      {"NaN hidden by sgn", "sgn(x1)", NaN, 0.0, KodBledu::ZmiennaNieLiczba, "x1",
       "wartość zmiennej x1 nie jest liczbą"},
      {"square sum overflow", "x1^2+x2^2", 1e154, 1.3e154, KodBledu::PrzepelnienieDodawania,
       nullptr, "przepełnienie przy dodawaniu"},
      {"square of sum overflow", "x1+(x2+1)^2", 0.0, 1e160, KodBledu::PrzepelnieniePotegowania,
       nullptr, "przepełnienie przy potęgowaniu"},
      {"NaN in added square", "x1^2+x2^2", 1.0, NaN, KodBledu::ZmiennaNieLiczba, "x2",
       "wartość zmiennej x2 nie jest liczbą"},
      {"NaN in x-c", "(x1-3)^2", NaN, 0.0, KodBledu::ZmiennaNieLiczba, "x1",
       "wartość zmiennej x1 nie jest liczbą"},
      {"x/c overflow", "x1/0.5", 1.7e308, 0.0, KodBledu::PrzepelnienieDzielenia, nullptr,
       "przepełnienie przy dzieleniu"},
      {"inf variable", "1/x1", Inf, 0.0, KodBledu::ZmiennaNieskonczona, "x1",
       "wartość zmiennej x1 jest nieskończona"},
      {"inf fused divisor", "1/x2", 0.0, -Inf, KodBledu::ZmiennaNieskonczona, "x2",
       "wartość zmiennej x2 jest nieskończona"},
  };
}

}  // namespace przypadki
