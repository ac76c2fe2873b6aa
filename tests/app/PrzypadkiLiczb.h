// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cases of the number texts as plain tables, shared by their Qt test and by
// the Qt-free check of the core that is also built for Windows, where they
// must come out bit for bit the same.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace przypadki {

struct TekstLiczby {
  std::string nazwa;
  double wartosc;
  std::string tekst;  // TekstZLiczby(wartosc)
};

struct OdczytLiczby {
  std::string nazwa;
  std::string tekst;
  bool poprawna;  // else LiczbaZTekstu throws BladKonwersjiLiczby
  double wynik;   // bit for bit
};

// The table of shown numbers.
inline std::vector<TekstLiczby> TekstyLiczb() {
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"0", 0.0, std::string("0")},
      {"-0.5", -0.5, std::string("-0.5")},
      {"12.5", 12.5, std::string("12.5")},
      {"1500", 1500.0, std::string("1500")},
      {"0.0001", 0.0001, std::string("0.0001")},
      {"0.00001", 0.00001, std::string("1E-5")},
      {"1E-11", 1E-11, std::string("1E-11")},
      {"-2.5E-7", -2.5E-7, std::string("-2.5E-7")},
      {"1/3", 1.0 / 3, std::string("0.333333333333333")},
      {"2/3", 2.0 / 3, std::string("0.666666666666667")},
      {"0.1+0.2", 0.1 + 0.2, std::string("0.3")},
      {"123456789012345", 123456789012345.0, std::string("123456789012345")},
      {"1E15", 1E15, std::string("1E15")},
      {"1234567890123456", 1234567890123456.0, std::string("1.23456789012346E15")},
      // Zeros, non-numbers and infinities.
      {"-0", -0.0, std::string("0")},
      {"NaN", std::nan(""), std::string("NAN")},
      {"-NaN", -std::nan(""), std::string("NAN")},
      {"INF", inf, std::string("INF")},
      {"-INF", -inf, std::string("-INF")},
      // Limits of the fixed form: E = -3 and E = 15.
      {"0.000123", 0.000123, std::string("0.000123")},
      {"0.0000999", 0.0000999, std::string("9.99E-5")},
      {"999999999999999", 999999999999999.0, std::string("999999999999999")},
      {"-1E16", -1E16, std::string("-1E16")},
      {"1", 1.0, std::string("1")},
      {"100", 100.0, std::string("100")},
      {"123.456", 123.456, std::string("123.456")},
      // Rounding carries into a new leading digit and moves the form.
      {"999999999999999.5", 999999999999999.5, std::string("1E15")},
      {"0.99999999999999999", 0.9999999999999999, std::string("1")},
      {"9.9999999999999995E-5", 0.000099999999999999995, std::string("0.0001")},
      // Exact binary halves at the 16th digit round away from zero (rounding
      // to even would give ...344 and ...4).
      {"123456789012344.5", 123456789012344.5, std::string("123456789012345")},
      {"-123456789012344.5", -123456789012344.5, std::string("-123456789012345")},
      {"1234567890123445", 1234567890123445.0, std::string("1.23456789012345E15")},
      {"1234567890123455", 1234567890123455.0, std::string("1.23456789012346E15")},
      // Not a half in binary: the double lies below 0.1234567890123455.
      {"0.1234567890123455", 0.1234567890123455, std::string("0.123456789012345")},
      // Just below a half, digits 17 on would round up to a half at 16 digits.
      {"0.30000000000000004", 0.30000000000000004, std::string("0.3")},
      // Extremes.
      {"max", std::numeric_limits<double>::max(), std::string("1.79769313486232E308")},
      {"min normal", std::numeric_limits<double>::min(), std::string("2.2250738585072E-308")},
      {"min subnormal", std::numeric_limits<double>::denorm_min(),
       std::string("4.94065645841247E-324")},
      {"-1E-300", -1E-300, std::string("-1E-300")},
      {"1E100", 1E100, std::string("1E100")},
  };
}

// The table of read texts.
inline std::vector<OdczytLiczby> OdczytyLiczb() {
  const double max = std::numeric_limits<double>::max();
  return {
      {" 1.5 ", std::string(" 1.5 "), true, 1.5},
      {"+2", std::string("+2"), true, 2.0},
      {"-.5", std::string("-.5"), true, -0.5},
      {"5.", std::string("5."), true, 5.0},
      {"1e-3", std::string("1e-3"), true, 0.001},
      {"2E+3", std::string("2E+3"), true, 2000.0},
      {"1E", std::string("1E"), true, 1.0},
      {"empty", std::string(), false, 0.0},
      {"blanks", std::string("   "), false, 0.0},
      {"+", std::string("+"), false, 0.0},
      {"-", std::string("-"), false, 0.0},
      {"1,5", std::string("1,5"), false, 0.0},
      {"1 000", std::string("1 000"), false, 0.0},
      {"0x10", std::string("0x10"), false, 0.0},
      {"abc", std::string("abc"), false, 0.0},
      // The initial method parameters.
      {"0.0001", std::string("0.0001"), true, 1E-4},
      {"0.5", std::string("0.5"), true, 0.5},
      {"0.00000000001", std::string("0.00000000001"), true, 1E-11},
      // Signs, zeros, exponents.
      {"-0", std::string("-0"), true, -0.0},
      {"-0.0e5", std::string("-0.0e5"), true, -0.0},
      {"0", std::string("0"), true, 0.0},
      {"1e+", std::string("1e+"), true, 1.0},
      {"1e-", std::string("1e-"), true, 1.0},
      {".5E1", std::string(".5E1"), true, 5.0},
      {"007", std::string("007"), true, 7.0},
      {"  -12.75e-1  ", std::string("  -12.75e-1  "), true, -1.275},
      {"0.1", std::string("0.1"), true, 0.1},
      {"1e0000000000000000000000002", std::string("1e0000000000000000000000002"), true, 100.0},
      // A lone point has neither digits nor a sign problem: it reads as 0.
      {".", std::string("."), true, 0.0},
      {"-.e7", std::string("-.e7"), true, -0.0},
      // Rejected forms.
      {"e5", std::string("e5"), false, 0.0},
      {"-e5", std::string("-e5"), false, 0.0},
      {"+-1", std::string("+-1"), false, 0.0},
      {"1..2", std::string("1..2"), false, 0.0},
      {"1e5e", std::string("1e5e"), false, 0.0},
      {"1e2.5", std::string("1e2.5"), false, 0.0},
      {"1 e5", std::string("1 e5"), false, 0.0},
      {"- 1", std::string("- 1"), false, 0.0},
      {"tab", std::string("\t1"), false, 0.0},
      {"newline", std::string("1\n"), false, 0.0},
      {"NUL", std::string("1\0", 2), false, 0.0},
      {"NUL inside",
       std::string("1\0"
                   "5",
                   3),
       false, 0.0},
      {"non-ASCII", std::string("1\xC2\xA0"), false, 0.0},
      {"INF", std::string("INF"), false, 0.0},
      {"nan", std::string("nan"), false, 0.0},
      {"1d5", std::string("1d5"), false, 0.0},
      {"1f", std::string("1f"), false, 0.0},
      {"0x1p3", std::string("0x1p3"), false, 0.0},
      {"2,5", std::string("2,5"), false, 0.0},
      {"2.5", std::string("2.5"), true, 2.5},
      // Range: beyond the largest double is refused; the largest double as it
      // is shown still reads back; a tiny number reads as a subnormal or zero.
      {"1e400", std::string("1e400"), false, 0.0},
      {"-1e400", std::string("-1e400"), false, 0.0},
      {"1e309", std::string("1e309"), false, 0.0},
      {"1e99999999999999999999", std::string("1e99999999999999999999"), false, 0.0},
      {"1.7976931348623157e308", std::string("1.7976931348623157e308"), true, max},
      {"1.79769313486232E308", std::string("1.79769313486232E308"), true, max},
      {"-1.79769313486232E308", std::string("-1.79769313486232E308"), true, -max},
      {"179769313486232e294", std::string("179769313486232e294"), true, max},
      {"1.797693134862320000001E308", std::string("1.797693134862320000001E308"), false, 0.0},
      {"1.79769313486233E308", std::string("1.79769313486233E308"), false, 0.0},
      {"1e-400", std::string("1e-400"), true, 0.0},
      {"-1e-400", std::string("-1e-400"), true, -0.0},
      {"1e-99999999999999999999", std::string("1e-99999999999999999999"), true, 0.0},
      {"4.94065645841247E-324", std::string("4.94065645841247E-324"), true,
       std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062328e-324", std::string("2.4703282292062328e-324"), true,
       std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062327e-324", std::string("2.4703282292062327e-324"), true, 0.0},
      {"1e-320", std::string("1e-320"), true, 1e-320},
      // Exponent and point position offset each other.
      {"0.0000001e7", std::string("0.0000001e7"), true, 1.0},
      {"1000e-3", std::string("1000e-3"), true, 1.0},
      {"0.000e99999", std::string("0.000e99999"), true, 0.0},
      // Halfway between two doubles: 2^53 + 1 rounds to even; a tail beyond
      // the digits kept still decides the rounding.
      {"9007199254740993", std::string("9007199254740993"), true, 9007199254740992.0},
      {"9007199254740993 + tail", "9007199254740993." + std::string(2000, '0') + "1", true,
       9007199254740994.0},
      {"9007199254740993 + zeros", "9007199254740993." + std::string(2000, '0'), true,
       9007199254740992.0},
  };
}

}  // namespace przypadki
