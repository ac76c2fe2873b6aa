// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random searches of both methods as the Linux build ends them: how each
// ended, its evaluations, its end point (its doubles' bits folded into one
// word) and the value there. Rows printed by `sprawdz_rdzen --szukania` on
// Linux; they change only when the problems or the searches do.

#include <cstdint>

namespace odniesienie {

struct Szukanie {
  int koniec;  // szukanie::Koniec
  std::uint64_t obliczenia;
  std::uint64_t punkt;
  double wartosc;
};

inline constexpr Szukanie Szukania[] = {
    // clang-format off
    {0, 405u, 0x804b37c2a6eca15bu, 0x1.f3104743df087p-2},
    {0, 814u, 0x446546525f523a30u, 0x1.61e32fb54dcc5p+0},
    {0, 757u, 0x5c0a1b4c174814c8u, -0x1.4f2c5202bc6e6p-4},
    {0, 3824u, 0x27375c854f12ed24u, 0x1.f7b5877ffb66fp-14},
    {2, 200003u, 0x5ba6a23cbddd73c0u, 0x1.26cae71e438eep-14},
    {0, 22u, 0x1a2c3d15e0d3d55fu, 0x1.14cc09762bd91p-4},
    {2, 200006u, 0xeb1ed35cb3a91d16u, 0x1.5423300031fa5p-24},
    {0, 15u, 0xf3eafb3b3c479ac9u, 0x1.70e40116e1177p-4},
    {0, 437u, 0x79b37541a9635faau, 0x1.4b8238f238067p+0},
    {0, 344u, 0xeace089882a8814cu, -0x1.c832a611b259p-4},
    {2, 200004u, 0x9b523dc54201d4b8u, 0x1.43a8a9bef7377p-6},
    {0, 77u, 0xbc85efe08835e8b3u, 0x1.36ab9e231d194p-2},
    {2, 200005u, 0x6176285776ff18d5u, 0x1.75f236036229dp-37},
    {0, 33u, 0xe48d6a1e152df9f5u, 0x1.b01b21558453ap-11},
    {2, 200004u, 0x7ad90b4856449120u, 0x1.db3193d9adde1p-25},
    {0, 8001u, 0x5150dfaf4dc80affu, -0x1.9978f2a9ae4ebp-10},
    {0, 1554u, 0x8f105e5e487af206u, -0x1.e0276e4b601f8p-1},
    {0, 590u, 0xc0e8a2f95a0f51f3u, 0x1.4be57cc8a7849p-7},
    {0, 1033u, 0x44984ed8ce7ae471u, -0x1.46710a2b4eb2cp-7},
    {0, 41u, 0x40958f6c7f34f807u, 0x1.754336f6c2574p-3},
    {0, 420u, 0x78757d5570f9564bu, 0x1.6a6afb7e90ffap-90},
    {0, 12u, 0xb541c7b0c9882d79u, 0x1.91054c22f960dp-15},
    {0, 810u, 0xcf8e7157b4171eedu, -0x1.08c1eed89147cp-3},
    {0, 736u, 0x63cb46aee43176beu, 0x1.8c63da63095d4p-4},
    {0, 229u, 0xb624d8da246edff9u, -0x1.3592578a5d975p+1},
    {0, 119u, 0x6404ff0ec281d1dbu, -0x1.596cb2d89f8bap+0},
    {2, 200005u, 0xfe5ed95e2f2b32dau, 0x1.6d96bdb842d37p-4},
    {0, 647u, 0xfe9018991cc2ef37u, -0x1.c671021aadf09p-4},
    {2, 200004u, 0x5552182e6919b216u, 0x1.b905f22b79212p-14},
    {0, 237u, 0x66ade08c1c9c1225u, 0x1.99913e36d721ep-3},
    {0, 683u, 0x6fd54a8edf600f9du, 0x1.038222fe42174p+0},
    {0, 1066u, 0xccbdde7bd17f4343u, -0x1.6f11671ab2ceep+2},
    {0, 2341u, 0x5afe669ab6373ea4u, 0x1.382116b9d7dp-7},
    {0, 72u, 0xb0939ac3a8282ffbu, 0x1.80bf9a0a77dcp-4},
    {0, 2243u, 0xcdf60595397b7499u, 0x1.ba235ea3e3f8ap-7},
    {0, 14857u, 0x67097b9363938059u, 0x1.5b037dd815e4p-24},
    {0, 198u, 0xd37d47173c4b1972u, 0x1.232e873b0e351p-13},
    {0, 13u, 0xa48774173c49b2e9u, 0x1.3c3a309f8e8bbp-9},
    {0, 1230u, 0x4ddff6d26c7e254fu, -0x1.4fed344ab38e9p+1},
    {0, 286u, 0x81762d544a5c78b6u, -0x1.90241fc9f22fp-4},
    {0, 146u, 0x99b6892b028c1373u, 0x1.92fc4bdcf410bp-20},
    {0, 25u, 0x17838a21e08cb7d5u, 0x1.0fbca0b604246p-4},
    {2, 200001u, 0xc1e55e8b0043a649u, 0x1.1864ca79717a7p-15},
    {0, 195u, 0x2d1cc69cbffde07cu, 0x1.46a21bd99b97ep-14},
    {0, 55u, 0x9f4878eafec2b579u, 0x1.2cc2443d0b002p-21},
    {0, 1674u, 0x9e13dcf6064a4aa5u, -0x1.546c485bd3f2dp+0},
    {2, 200008u, 0x6f9e8ef402e4d41eu, 0x1.5c7adad9eff27p-26},
    {0, 147u, 0x0a900ad4fce8a6f7u, 0x1.3918bb3df2b19p-2},
    // clang-format on
};

}  // namespace odniesienie
