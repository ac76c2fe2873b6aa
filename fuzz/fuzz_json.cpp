// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise files' JSON reader on arbitrary bytes: a value or a fault,
// never a crash (nesting is bounded); a value written by PiszJson reads back
// as the same value, numbers bit for bit, and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "app/DokumentJson.h"

namespace {

bool Rowne(const Json& a, const Json& b) {
  if (a.typ != b.typ || a.logiczna != b.logiczna || a.tekst != b.tekst ||
      std::memcmp(&a.liczba, &b.liczba, sizeof a.liczba) != 0 ||
      a.elementy.size() != b.elementy.size() || a.nazwy != b.nazwy ||
      a.pola.size() != b.pola.size())
    return false;
  for (std::size_t i = 0; i < a.elementy.size(); ++i)
    if (!Rowne(a.elementy[i], b.elementy[i])) return false;
  for (std::size_t i = 0; i < a.pola.size(); ++i)
    if (!Rowne(a.pola[i], b.pola[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  Json w;
  std::string blad;
  std::size_t pozycja = 0;
  if (!CzytajJson(tekst, w, blad, pozycja)) {
    if (blad.empty() || pozycja > rozmiar) __builtin_trap();
    return 0;
  }
  std::string zapis;
  PiszJson(zapis, w);
  Json ponownie;
  if (!CzytajJson(zapis, ponownie, blad, pozycja) || !Rowne(w, ponownie)) __builtin_trap();
  std::string drugi;
  PiszJson(drugi, ponownie);
  if (drugi != zapis) __builtin_trap();
  return 0;
}
