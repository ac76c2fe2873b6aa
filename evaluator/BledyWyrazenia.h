// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Errors of the evaluator: a code and where it arose, and one table of their
// Polish messages. komunikatBledu and szczegolBledu are formed from them.

#include <cstddef>
#include <cstdint>

// X(code, message): "%" in a message stands for the name of the function or
// of the variable the error is about.
// clang-format off
#define WYRAZENIE_BLEDY(X)                                                     \
  X(Brak,                     "")                                              \
  /* Parsuj */                                                                 \
  X(PusteWyrazenie,           "puste wyrażenie")                               \
  X(NieoczekiwanyZnak,        "nieoczekiwany znak")                            \
  X(NiepoprawnaLiczba,        "niepoprawny zapis liczby")                      \
  X(LiczbaPozaZakresem,       "liczba poza zakresem")                          \
  X(NieznanaNazwa,            "nieznana nazwa")                                \
  X(BrakNawiasuPoFunkcji,     "brak nawiasu po nazwie funkcji")                \
  X(ZbytGlebokie,             "zbyt głębokie zagnieżdżenie")                   \
  X(NieoczekiwanyOperator,    "nieoczekiwany operator")                        \
  X(NadmiarowyNawias,         "nadmiarowy nawias zamykający")                  \
  X(PusteNawiasy,             "puste nawiasy")                                 \
  X(BrakArgumentuFunkcji,     "brak argumentu funkcji")                        \
  X(BrakArgumentuOperatora,   "brak argumentu operatora")                      \
  X(NieoczekiwanyKoniec,      "nieoczekiwany koniec wyrażenia")                \
  X(BrakNawiasuZamykajacego,  "brak nawiasu zamykającego")                     \
  X(OczekiwanoOperatora,      "oczekiwano operatora")                          \
  /* WartoscWyrazenia */                                                       \
  X(BrakWyrazenia,            "brak poprawnie skompilowanego wyrażenia")       \
  X(DzieleniePrzezZero,       "dzielenie przez zero")                          \
  X(PrzepelnienieDodawania,   "przepełnienie przy dodawaniu")                  \
  X(PrzepelnienieOdejmowania, "przepełnienie przy odejmowaniu")                \
  X(PrzepelnienieMnozenia,    "przepełnienie przy mnożeniu")                   \
  X(PrzepelnienieDzielenia,   "przepełnienie przy dzieleniu")                  \
  X(PrzepelnieniePotegowania, "przepełnienie przy potęgowaniu")                \
  X(PotegaUjemnej,            "potęga liczby ujemnej o wykładniku niecałkowitym") \
  X(PotegaZera,               "potęga zera o wykładniku ujemnym")              \
  X(PierwiastekUjemnej,       "pierwiastek kwadratowy z liczby ujemnej")       \
  X(LogarytmNiedodatniej,     "logarytm (%) z liczby niedodatniej")            \
  X(PozaPrzedzialem,          "% z liczby spoza przedziału [-1, 1]")           \
  X(PrzepelnienieFunkcji,     "przepełnienie w funkcji %")                     \
  X(WynikFunkcji,             "wynik funkcji % nie jest liczbą skończoną")     \
  X(ZmiennaNieLiczba,         "wartość zmiennej % nie jest liczbą")            \
  X(ZmiennaNieskonczona,      "wartość zmiennej % jest nieskończona")
// clang-format on

namespace wyrazenie {

enum class KodBledu : std::uint8_t {
#define WYRAZENIE_KOD_BLEDU(kod, komunikat) kod,
  WYRAZENIE_BLEDY(WYRAZENIE_KOD_BLEDU)
#undef WYRAZENIE_KOD_BLEDU
};

// The message of a code, "%" standing for a name.
const char* WzorKomunikatu(KodBledu kod);

// The last error of an evaluator.
struct Blad {
  KodBledu kod = KodBledu::Brak;
  // Errors of Parsuj: the byte offset (from 0) and the length of the text
  // the error names; dlugosc is 0 when it names none (an empty expression).
  // Up to the error every character is ASCII, so the offset counts
  // characters too.
  std::size_t pozycja = 0;
  std::size_t dlugosc = 0;
  // Runtime errors about a variable: its index among the names given to
  // Parsuj; else -1.
  int zmienna = -1;
  // Runtime errors of a function: its name; else null.
  const char* funkcja = nullptr;
};

}  // namespace wyrazenie
