#pragma once

// Evaluation again after a few variables have changed, for an expression
// whose top is a chain of binary ops applied from the left, such as a sum of
// many terms: ((t0 + t1) + t2) + ... Only the terms that read a changed
// variable are evaluated again, and the chain is applied again from the first
// changed term upward, by the same ops in the same order as the whole
// expression, so the value is that of ObliczanieWyrazenia::WartoscWyrazenia
// bit for bit. Whatever is not finite on the way goes to the whole
// evaluation, which then gives the value and the error report.
//
// Plain C++, no Qt.

#include <cstdint>
#include <vector>

#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"

class ObliczaniePrzyrostowe {
 public:
  ObliczaniePrzyrostowe();
  ~ObliczaniePrzyrostowe();
  ObliczaniePrzyrostowe(const ObliczaniePrzyrostowe&) = delete;
  ObliczaniePrzyrostowe& operator=(const ObliczaniePrzyrostowe&) = delete;

  // Takes the expression that `parser` last compiled, whose n variables are
  // the values of `tabela` (the values its pointers show). False when the
  // expression has no chain long enough to gain from this: the whole
  // evaluation is as fast then. The first value is a whole evaluation.
  bool Przygotuj(ObliczanieWyrazenia& parser, const double* tabela, int n);

  // Variable i (index 0 is x1), or every variable, may have changed since
  // the last value. Every change of the table must be told so.
  void Zmieniona(int i) {
    if (ileZmienionych < kZmienionych)
      zmienione[ileZmienionych++] = i;
    else
      wszystkie = true;
  }
  // The same, where the caller knows the value variable i will take next if
  // its trial fails (the backward trial after the forward one): the value
  // there is worked out alongside, at little more cost, and is given at once
  // if the next change is exactly that.
  void Zmieniona(int i, double kolejna) {
    Zmieniona(i);
    podpowiedz = i;
    podpowiedzWartosc = kolejna;
  }
  void ZmienioneWszystkie() { wszystkie = true; }

  // The value at the point the table holds, with the parser's
  // komunikatBledu as its WartoscWyrazenia would leave it.
  double Wartosc();
  // The error of the last value: the parser's komunikatBledu.
  const char* komunikatBledu() const { return parser->komunikatBledu; }

 private:
  struct Krok;
  struct Skladnik;

  static constexpr int kZmienionych = 8;

  ObliczanieWyrazenia* parser = nullptr;
  const double* tabela = nullptr;
  std::vector<Krok> kroki;          // kroki[0] holds the chain's first term
  bool sumaKwadratow = false;       // every step after the first adds the square of a term
  std::vector<Skladnik> skladniki;  // the terms, each with its own code
  // Per step its operand (in a sum of squares, the square of the term from
  // step 1 on) and the chain's value after it, side by side: the loop over
  // the chain then reads and writes one stream.
  struct Ogniwo {
    double b;
    double s;
  };
  std::vector<Ogniwo> lancuch;
  std::vector<int> pierwszyKrok;            // per variable: the first step that reads it
  std::vector<std::vector<int>> czytajace;  // per variable: the terms that read it
  std::vector<double> stos;                 // for the terms' code
  std::uint32_t epoka = 0;
  bool aktualne = false;  // lancuch holds the values at the last point
  bool wszystkie = true;
  int ileZmienionych = 0;
  int zmienione[kZmienionych];
  int podpowiedz = -1;  // the variable of the last hint, or -1
  double podpowiedzWartosc = 0.0;
  // The value worked out ahead: variable `zmienna` at `wartosc`, its step's
  // operand and the chain from step `od` on, in `kolejne`; zmienna is -1 when
  // there is none.
  struct Spekulacja {
    int zmienna = -1;
    double wartosc = 0.0;
    double skladnik = 0.0;
    int od = 0;
  } spekulacja;
  std::vector<double> kolejne;
  // After a value worked out ahead was given: the chain from this step on
  // is in `kolejne`, not yet in lancuch; else -1.
  int zaleglosc = -1;
  // Per variable whose one reader is a term v op c of the sum of squares:
  // that term's step, op and constant, so that a change of it is worked out
  // with no look at the term's code; krok is -1 for the other variables.
  struct Prosty {
    int krok = -1;
    wyrazenie::Kod kod = wyrazenie::Kod::Koniec;
    double stala = 0.0;
  };
  std::vector<Prosty> proste;

  static bool JedenRozkaz(const Skladnik& s);
  bool Policz(Skladnik& s);
  double Calkowicie();
};
