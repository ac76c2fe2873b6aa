// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random searches of both methods as the Linux build ends them: how each
// ended, its evaluations, its end point (its doubles' bits folded into one
// word) and the value there. Rows printed by `sprawdz_rdzen --szukania` on
// Linux; they change only when the problems or the searches do.

#include <cstdint>

namespace odniesienie {

// One search's outcome, filled by Szukaj and compared field by field in SprawdzSzukania. The table
// rows are brace-initialised by position, so the field order must stay the one DrukujSzukania
// prints. A function that fails to parse gives an all-zero record.
struct Szukanie {
  // Kept as a plain int, cast from the enum, so renumbering the enum's values invalidates the
  // rows.
  int koniec;  // szukanie::Koniec
  // May pass the cap of 200000, as in 200006: Przerwano only reports that the cap is reached, and
  // the search stops when it next asks. The closing evaluation that gives wartosc bypasses the
  // counter.
  std::uint64_t obliczenia;
  // Depends on coordinate order and on every bit, so even 0.0 and -0.0 give different words; the
  // point can't be read back from it.
  std::uint64_t punkt;
  // Written in hexadecimal so that the literal is the exact double, since the comparison is by
  // bits, without tolerance.
  double wartosc;
};

// Row k belongs to Problem(k), so rows can't be reordered, and their number must equal kSzukan.
// Even rows are HookeJeeves, odd ones GaussSeidel: row 0 ran into the cap, row 1 ended by itself
// after 740 evaluations.
inline constexpr Szukanie Szukania[] = {
    // clang-format off
    {2, 200006u, 0xd57232aae6223067u, 0x1.ff9cbb4a9e653p-2},
    {0, 740u, 0xd994724cacf88ceau, -0x1.96dde2d7cd7fp-1},
    {0, 800u, 0x9bc1b940ae7cd7c7u, 0x1.0026952c34a8cp-3},
    {0, 2420u, 0x642f5ee51755bc51u, 0x1.0848a78d3fa5bp-14},
    {2, 200003u, 0x5e8935c10bc3dd60u, 0x1.ec4f4005140ecp-17},
    {0, 19u, 0x7675923afb883114u, 0x1.364c7ea4e03a6p-3},
    {2, 200001u, 0x29b574e9ff80efbau, 0x1.204d0a19cd6bdp-18},
    {0, 11u, 0xf2a8b67d78a2c101u, 0x1.95d8e8dea1e5ep-4},
    {0, 563u, 0x4bd0ec1c976e245fu, 0x1.7375ac4e61ep-1},
    {0, 571u, 0x79b64365c353e92au, -0x1.f4dd6b525b5fep-5},
    {2, 200001u, 0x3515d174da0d18a5u, 0x1.2c3f639929346p-9},
    {0, 105u, 0x211b83e4bb38fddeu, -0x1.28f1aa7d9139p-2},
    {2, 200005u, 0x8e329278aba09878u, 0x1.ece3581181e55p-54},
    {0, 213u, 0x63e499e1ead20cd7u, 0x1.959eb6373af6dp-16},
    {2, 200003u, 0x84d22617ba2cc215u, 0x1.b00dc8ec228d5p-46},
    {0, 10369u, 0xfa391a5945c2c2b8u, 0x1.e4a5ed5a5aab5p-6},
    {0, 1512u, 0x2c318ca791eb48bcu, 0x1.c171f4875dfd6p+0},
    {0, 436u, 0x6088432109c6b039u, 0x1.b676379cd4bcep-8},
    {0, 1122u, 0x1c382bfdb290d5ebu, 0x1.1a10ccc3ad45ap-2},
    {0, 35u, 0x0494a96a7293f103u, 0x1.7850da50e076p-4},
    {2, 200002u, 0xff8c3bc757d1381fu, 0x1.8e791955ceeefp-27},
    {0, 3u, 0xc15a71725ec275bbu, 0x1.2175dec301f28p-4},
    {0, 809u, 0xeade845d48d58b31u, -0x1.9f3680dee8e61p-1},
    {0, 459u, 0x0ea6059eb7ee5b15u, -0x1.d2fd584f92376p-3},
    {0, 271u, 0xbbafb3513497972fu, -0x1.aef6f664888bep+0},
    {0, 55u, 0xfb5b4f3801ad6838u, -0x1.81eb4089c9c58p-4},
    {2, 200008u, 0x8448338ecb48102cu, 0x1.2e0bcbd66b18cp-9},
    {0, 766u, 0x43c95158c9d9c9a1u, 0x1.584d469610ca8p-1},
    {2, 200005u, 0x31f17787b1e4f78eu, 0x1.8110aa48a34ep-12},
    {0, 37u, 0x68cdf5ed7aea673cu, 0x1.179b2e916793p-9},
    {0, 721u, 0xe589dd8b4a503be5u, 0x1.0361fd5e0fff4p-2},
    {0, 1152u, 0xba7c5c18725a125du, 0x1.9d7e1f5298558p-1},
    {0, 2174u, 0xa3998bb8f99db8c2u, -0x1.18efd298b2388p-1},
    {0, 99u, 0x36e93ff9e686812au, 0x1.3f3561b205745p-2},
    {0, 1948u, 0x3ef45bbd57cb903eu, -0x1.798e644fcae47p+0},
    {0, 15406u, 0x3a58f98eda01bf34u, 0x1.30d6d9d8a795ep-22},
    {0, 424u, 0x89802f88a7145e45u, 0x1.adae2df181e5ep-11},
    {0, 7u, 0x870e9de1ead213a3u, 0x1.6fb3923165846p-12},
    {0, 1245u, 0xfa29880d20ea5312u, -0x1.f0bc2a5cce97p-2},
    {0, 171u, 0x494c70d81ec8efe4u, 0x1.2791388a6a2a5p+1},
    {0, 164u, 0x8e2da3908f0a1fb1u, 0x1.fa0cea5edb4cep-19},
    {0, 31u, 0x981f5763db46b9d9u, 0x1.eebafd0e73d48p-3},
    {2, 200006u, 0x73a963ea9b935c2au, 0x1.048974a852214p-12},
    {0, 181u, 0x7bafcdc51855ba0au, 0x1.307b3afe71b06p-9},
    {0, 97u, 0xf0540d3bcb1273aau, 0x1.f3a06aff75b84p-21},
    {0, 2371u, 0x7d6951663eaaac80u, -0x1.fff97afb2b10dp+1},
    {2, 200000u, 0xa5fafc044e98bdd7u, 0x1.7a36ff0ad1697p-21},
    {0, 112u, 0xf237f3998dc59c15u, 0x1.6dcf46275b7a1p-3},
    // clang-format on
};

}  // namespace odniesienie
