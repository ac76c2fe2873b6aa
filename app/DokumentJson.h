// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A JSON document read into values that keep the byte range of their text,
// and the pieces to write one, in plain C++: numbers through std::from_chars
// and std::to_chars (exact, -0 included, whatever the locale), strings as
// UTF-8. The reader checks the grammar of RFC 8259 (not the UTF-8 of the
// bytes: its caller does) and bounds the nesting.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Json {
  enum class Typ { Null, Bool, Liczba, Tekst, Tablica, Obiekt };
  Typ typ = Typ::Null;
  bool logiczna = false;
  double liczba = 0;
  bool calkowita = false;             // a number written without a fraction or an exponent
  std::int64_t wartoscCalkowita = 0;  // its value, when it fits
  bool mieszczaca = false;            // whether it fits in 64 bits
  std::string tekst;                  // a string's value (UTF-8)
  std::vector<Json> elementy;
  // An object's members: names and values side by side (a pair of an
  // incomplete type may not be a member of that type).
  std::vector<std::string> nazwy;
  std::vector<Json> pola;
  std::size_t od = 0, dlugosc = 0;  // where its text is in the document

  // The last member of that name (JSON leaves duplicates to the reader), or null.
  const Json* Pole(std::string_view nazwa) const {
    for (std::size_t i = nazwy.size(); i-- > 0;)
      if (nazwy[i] == nazwa) return &pola[i];
    return nullptr;
  }
};

// Reads `tekst` (a leading byte-order mark passed over) as one JSON value
// into `wynik`. False on a fault, with `blad` telling it and `pozycja` the
// byte where it was found.
bool CzytajJson(std::string_view tekst, Json& wynik, std::string& blad, std::size_t& pozycja);

// The shortest text that reads back to exactly `wartosc` (finite), in the
// form LiczbaZTekstu of app/TekstyLiczb.h reads too: "0.1", "1e-11", "-0".
std::string TekstDokladny(double wartosc);

// `tekst` (UTF-8) as a JSON string, quotes included, appended to `out`.
void PiszTekstJson(std::string& out, std::string_view tekst);

// The value's JSON text, appended to `out`: numbers as TekstDokladny gives
// them (integers that fit 64 bits as integers), objects and arrays on one
// line.
void PiszJson(std::string& out, const Json& w);
