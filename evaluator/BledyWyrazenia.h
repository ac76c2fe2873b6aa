// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Errors of the evaluator: a code and where it arose, and one table of their
// Polish messages. komunikatBledu and szczegolBledu are formed from them.
// The messages are marked for Qt's translation tools (lupdate), which
// gather QT_TRANSLATE_NOOP(context, text) wherever it stands; the evaluator
// knows nothing of Qt, so here the mark is the text itself (spelled as Qt
// spells it, so that Qt's own definition may follow). The windows translate
// a message where they show it.

#include <cstddef>
#include <cstdint>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// X(code, message): "%" in a message stands for the name of the function or
// of the variable the error is about.
// clang-format off
#define WYRAZENIE_BLEDY(X)                                                     \
  X(Brak,                     "")                                              \
  /* Parsuj */                                                                 \
  X(PusteWyrazenie,           QT_TRANSLATE_NOOP("Wyrazenie", "puste wyrażenie")) \
  X(NieoczekiwanyZnak,        QT_TRANSLATE_NOOP("Wyrazenie", "nieoczekiwany znak")) \
  X(NiepoprawnaLiczba,        QT_TRANSLATE_NOOP("Wyrazenie", "niepoprawny zapis liczby")) \
  X(LiczbaPozaZakresem,       QT_TRANSLATE_NOOP("Wyrazenie", "liczba poza zakresem")) \
  X(NieznanaNazwa,            QT_TRANSLATE_NOOP("Wyrazenie", "nieznana nazwa")) \
  X(BrakNawiasuPoFunkcji,     QT_TRANSLATE_NOOP("Wyrazenie", "brak nawiasu po nazwie funkcji")) \
  X(ZbytGlebokie,             QT_TRANSLATE_NOOP("Wyrazenie", "zbyt głębokie zagnieżdżenie")) \
  X(NieoczekiwanyOperator,    QT_TRANSLATE_NOOP("Wyrazenie", "nieoczekiwany operator")) \
  X(NadmiarowyNawias,         QT_TRANSLATE_NOOP("Wyrazenie", "nadmiarowy nawias zamykający")) \
  X(PusteNawiasy,             QT_TRANSLATE_NOOP("Wyrazenie", "puste nawiasy")) \
  X(BrakArgumentuFunkcji,     QT_TRANSLATE_NOOP("Wyrazenie", "brak argumentu funkcji")) \
  X(BrakArgumentuOperatora,   QT_TRANSLATE_NOOP("Wyrazenie", "brak argumentu operatora")) \
  X(NieoczekiwanyKoniec,      QT_TRANSLATE_NOOP("Wyrazenie", "nieoczekiwany koniec wyrażenia")) \
  X(BrakNawiasuZamykajacego,  QT_TRANSLATE_NOOP("Wyrazenie", "brak nawiasu zamykającego")) \
  X(OczekiwanoOperatora,      QT_TRANSLATE_NOOP("Wyrazenie", "oczekiwano operatora")) \
  /* WartoscWyrazenia */                                                       \
  X(BrakWyrazenia,            QT_TRANSLATE_NOOP("Wyrazenie", "brak poprawnie skompilowanego wyrażenia")) \
  X(DzieleniePrzezZero,       QT_TRANSLATE_NOOP("Wyrazenie", "dzielenie przez zero")) \
  X(PrzepelnienieDodawania,   QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie przy dodawaniu")) \
  X(PrzepelnienieOdejmowania, QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie przy odejmowaniu")) \
  X(PrzepelnienieMnozenia,    QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie przy mnożeniu")) \
  X(PrzepelnienieDzielenia,   QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie przy dzieleniu")) \
  X(PrzepelnieniePotegowania, QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie przy potęgowaniu")) \
  X(PotegaUjemnej,            QT_TRANSLATE_NOOP("Wyrazenie", "potęga liczby ujemnej o wykładniku niecałkowitym")) \
  X(PotegaZera,               QT_TRANSLATE_NOOP("Wyrazenie", "potęga zera o wykładniku ujemnym")) \
  X(PierwiastekUjemnej,       QT_TRANSLATE_NOOP("Wyrazenie", "pierwiastek kwadratowy z liczby ujemnej")) \
  X(LogarytmNiedodatniej,     QT_TRANSLATE_NOOP("Wyrazenie", "logarytm (%) z liczby niedodatniej")) \
  X(PozaPrzedzialem,          QT_TRANSLATE_NOOP("Wyrazenie", "% z liczby spoza przedziału [-1, 1]")) \
  X(PrzepelnienieFunkcji,     QT_TRANSLATE_NOOP("Wyrazenie", "przepełnienie w funkcji %")) \
  X(WynikFunkcji,             QT_TRANSLATE_NOOP("Wyrazenie", "wynik funkcji % nie jest liczbą skończoną")) \
  X(ZmiennaNieLiczba,         QT_TRANSLATE_NOOP("Wyrazenie", "wartość zmiennej % nie jest liczbą")) \
  X(ZmiennaNieskonczona,      QT_TRANSLATE_NOOP("Wyrazenie", "wartość zmiennej % jest nieskończona"))
// clang-format on

// The words of szczegolBledu: the quoted text (its opening quote) and its
// position, or a character that cannot be shown, by its code.
#define WYRAZENIE_CUDZYSLOW QT_TRANSLATE_NOOP("Wyrazenie", "„")
#define WYRAZENIE_NA_POZYCJI QT_TRANSLATE_NOOP("Wyrazenie", " na pozycji ")
#define WYRAZENIE_ZNAK_O_KODZIE QT_TRANSLATE_NOOP("Wyrazenie", "znak o kodzie ")
#define WYRAZENIE_BAJT QT_TRANSLATE_NOOP("Wyrazenie", "bajt 0x")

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
