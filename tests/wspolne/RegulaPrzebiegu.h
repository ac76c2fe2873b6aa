// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows a course keeps, worked out from all the counts of evaluations it
// was given and the divisions it reports, written apart from its own code:
// before the first thinning every row; after it the first row, the last,
// and each row whose count falls into a part of the even or of the
// logarithmic division that no row before it fell into.

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "methods/ZapisPrzebiegu.h"

// The part of stretches of 2^s evaluations.
inline std::uint64_t CzescRowna(std::uint64_t obl, int s) {
  return s >= 64 ? 0 : obl / (std::uint64_t{1} << s);
}

// The part of the logarithmic division of level p, as (doubling, part
// within it): for p >= 0 each doubling [2^e, 2^(e+1)) in 2^p equal parts,
// or each count its own part where the doubling has fewer counts; for p < 0
// the doublings in groups of 2^-p, the counts 0 and 1 in the first.
inline std::pair<int, std::uint64_t> CzescLog(std::uint64_t obl, int p) {
  if (obl == 0) return {p < 0 ? 0 : -1, 0};
  const int e = 63 - std::countl_zero(obl);
  if (p < 0) return {(e + 1) / (1 << -p), 0};
  const std::uint64_t odPoczatku = obl - (std::uint64_t{1} << e);
  return {e, e < p ? odPoczatku : odPoczatku / (std::uint64_t{1} << (e - p))};
}

inline std::vector<std::size_t> WierszeWedlugReguly(const std::vector<std::uint64_t>& obl,
                                                    const ZapisPrzebiegu& z) {
  std::vector<std::size_t> wynik;
  if (obl.empty()) return wynik;
  const int s = z.RzadLiniowy(), p = z.PoziomLog();
  std::uint64_t rowna = CzescRowna(obl[0], s);
  std::pair<int, std::uint64_t> log = CzescLog(obl[0], p);
  wynik.push_back(0);
  for (std::size_t i = 1; i < obl.size(); ++i) {
    const std::uint64_t r = CzescRowna(obl[i], s);
    const std::pair<int, std::uint64_t> l = CzescLog(obl[i], p);
    if (!z.Przerzedzony() || r > rowna || l > log || i + 1 == obl.size()) wynik.push_back(i);
    if (r > rowna) rowna = r;
    if (l > log) log = l;
  }
  return wynik;
}
