// SPDX-License-Identifier: GPL-3.0-or-later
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
// In a sum (every step adds or subtracts a term, the square of a term, a
// variable or a constant) each step's operand is kept, and the terms that
// read a variable are evaluated together, in machine code where the parser
// makes it: a change costs those terms and one add per step after the
// first one changed. A sum also works out ahead, in the same pass and
// several chains at once, the values at points that its owner foretells
// (through Przewidywanie) may be asked for next; such a value is given only
// when the table holds, bit for bit, the point it was worked out for.
//
// Plain C++, no Qt.

#include <bit>
#include <cstdint>
#include <vector>

#include "evaluator/KodWyrazenia.h"
#include "evaluator/ObliczanieWyrazenia.h"

// A point that may be asked for after the one before it: that point with up
// to two variables (index 0 is x1) set to these values.
struct NastepnyPunkt {
  int ile;
  int zmienna[2];
  double wartosc[2];
};

// What foretells the points that may be asked for next, asked by
// ObliczaniePrzyrostowe when a value needs a pass along the chain.
class Przewidywanie {
 public:
  virtual ~Przewidywanie() = default;
  // The value asked for now is at the point the table holds, which differs
  // from that of the value given last in the `ile` variables `zmienione`
  // (in the order they were told). Writes up to `najwiecej` points that may
  // be asked for after it, in their order, and returns how many.
  virtual int Przewiduj(const int* zmienione, int ile, NastepnyPunkt* nastepne, int najwiecej) = 0;
};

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

  // Whether the expression Przygotuj took is worth evaluating so rather than
  // as a whole by the parser as it stands (machine code where it has it):
  // the estimated time of one value after one changed variable, averaged
  // over the variables, against that of the whole evaluation. Przygotuj
  // weighs only the work; machine code does the same ops several times
  // faster than the code that walks the chain, so a chain that pays against
  // the interpreter may not pay against it.
  bool Oplacalne() const { return przygotowane && szacunek < kZapas * szacunekCalosci; }
  // The two estimates, in nanoseconds of a typical machine.
  double Szacunek() const { return szacunek; }
  double SzacunekCalosci() const { return szacunekCalosci; }

  // Variable i (index 0 is x1), or every variable, may have changed since
  // the last value. Every change of the table must be told so.
  void Zmieniona(int i) {
    if (ileZmienionych < kZmienionych)
      zmienione[ileZmienionych++] = i;
    else
      wszystkie = true;
  }
  void ZmienioneWszystkie() { wszystkie = true; }

  // The points to work out ahead are asked of `p` (none while it is null).
  void Przewiduj(Przewidywanie* p) { przewidywanie = p; }
  // Points that may be asked for after the next value, besides it, at most.
  static constexpr int kNaprzod = 7;
  // Whether a change of variable v can be worked out ahead: in a sum.
  bool Naprzod(int v) const { return suma && v >= 0 && v < n; }
  // Which value the last was: 0 the one its pass was made for, t the point
  // foretold t-th for it.
  int Podany() const { return przyjety; }
  // In a sum, the variables' values at the last value given.
  const double* OstatniPunkt() const { return punkt; }

  // The value at the point the table holds, with the parser's
  // komunikatBledu as its WartoscWyrazenia would leave it. Inline, the
  // point unchanged or that of the chain worked out ahead that comes next;
  // the rest out of line.
  double Wartosc() {
    if (aktualne && !wszystkie && suma) {
      const int ile = ileZmienionych;
      if (ile == 0) {
        parser->komunikatBledu = nullptr;
        return wynikiPasow[przyjety];
      }
      if (nastepny < pasow && Pasuje(punktyPasow[nastepny], ile)) {
        ileZmienionych = 0;
        const double w = wynikiPasow[nastepny];
        for (int j = 0; j < ile; ++j) punkt[zmienione[j]] = tabela[zmienione[j]];
        przyjety = nastepny++;
        parser->komunikatBledu = nullptr;
        return w;
      }
    }
    return Wolniej();
  }
  // The error of the last value: the parser's komunikatBledu.
  const char* komunikatBledu() const { return parser->komunikatBledu; }

 private:
  struct Krok;
  struct Skladnik;

  static constexpr int kZmienionych = 8;
  // How much faster than the whole evaluation the estimate must be, to
  // leave room for what it does not see.
  static constexpr double kZapas = 0.8;
  // Chains worked out at once in a sum of squares: the value asked for and
  // those that may follow it.
  static constexpr int kPasy = kNaprzod + 1;
  Przewidywanie* przewidywanie = nullptr;

  ObliczanieWyrazenia* parser = nullptr;
  bool przygotowane = false;
  // What the last Przygotuj was given besides the parser and the table.
  int nPrzygotowania = -1;
  bool maszynowyPrzygotowania = false;
  std::vector<wyrazenie::Rozkaz> kodPrzygotowania;
  double szacunek = 0.0;
  double szacunekCalosci = 0.0;
  const double* tabela = nullptr;
  int n = 0;
  std::vector<Krok> kroki;          // kroki[0] holds the chain's first term
  bool suma = false;                // every step after the first adds its operand
  std::vector<Skladnik> skladniki;  // the terms, each with its own code
  // Per step its operand (in a sum, what the step adds: the term's value,
  // its square or its negation) and the chain's value after it, side by
  // side: the loop over the chain then reads and writes one stream. In a
  // sum, the values after the steps from `pasOd` on are in `pasma` instead.
  struct Ogniwo {
    double b;
    double s;
  };
  std::vector<Ogniwo> lancuch;
  std::vector<int> pierwszyKrok;            // per variable: the first step that reads it
  std::vector<std::vector<int>> czytajace;  // per variable: the terms that read it
  std::vector<double> stos;                 // for the terms' code
  std::uint32_t epoka = 0;
  bool aktualne = false;  // the chain holds the values at the last point
  bool wszystkie = true;
  int ileZmienionych = 0;
  int zmienione[kZmienionych];
  // Per variable whose one reader is a term v op c of the sum: that term's
  // step, op and constant and what the step makes of it, so that a change of
  // it is worked out with no look at the term's code; krok is -1 for the
  // other variables.
  struct Prosty {
    int krok = -1;
    wyrazenie::Kod kod = wyrazenie::Kod::Koniec;
    double stala = 0.0;
    bool kwadrat = false;
    bool minus = false;
  };
  std::vector<Prosty> proste;

  // --- A sum: the point its terms read, its own copy (`punkt`, the
  // variables' values at the last value given between passes), then the
  // operands its terms' code gives, per step (`operandy`). The terms of
  // each variable and of the whole sum are one function of machine code
  // each where the parser makes machine code (else the interpreter runs
  // each term's code), over this copy: so a term can be evaluated at a
  // point the table does not hold.
  std::vector<double> pamiec;
  double* punkt = nullptr;
  double* operandy = nullptr;
  std::vector<std::vector<int>> krokiZmiennej;  // per variable: the steps whose term reads it
  std::vector<int> krokiSkladnikow;             // the steps with a term
  // The function of a variable's terms, called with the variable's place
  // in the copy and the place of its first step's operand: variables whose
  // terms are laid out alike around them (as in a chain, one term after
  // another) share one, whose code then stays in the processor's caches and
  // whose calls it foretells.
  struct FunkcjaZmiennej {
    wyrazenie::FunkcjaCzesci f = nullptr;
    int krok = 0;
  };
  wyrazenie::KodMaszynowy kodMaszynowy;
  std::vector<FunkcjaZmiennej> funkcjeZmiennych;  // per variable; f is null without machine code
  wyrazenie::FunkcjaCzesci funkcjaWszystkich = nullptr;

  // --- A sum: the chains worked out ahead. A chain's point is that of the
  // chain before it with up to two variables set so; the value there.
  NastepnyPunkt punktyPasow[kPasy];
  double wynikiPasow[kPasy];
  int pasow = 0;              // chains of the last pass; the first is the value it gave
  int nastepny = 0;           // the chain that may be asked for next
  int przyjety = 0;           // the chain of the last value given: its value and what it was
  int pasOd = 0;              // the first step of the last pass
  int pasDo = 0;              // and the step after the last it kept in pasma
  std::vector<double> pasma;  // per step from pasOd on, the kPasy chains' values after it
  // The steps whose operand differs between the chains of the last pass,
  // each with its operand in every chain; `kolejnosc` gives them in the
  // order of the steps, and `wierszKroku` (while they are planned) the row
  // of a step, or -1.
  static constexpr int kWierszy = 4 * kPasy;
  struct Zmiana {
    double b[kPasy];
    int krok;
  };
  Zmiana zmiany[kWierszy];
  int kolejnosc[kWierszy];
  int ileZmian = 0;
  std::vector<int> wierszKroku;

  bool PrzygotujOdNowa(ObliczanieWyrazenia& parser, const double* tabela, int n);
  // Its stages, in order.
  int NowySkladnik(const std::vector<wyrazenie::Rozkaz>& kod, int od, int doo);
  void Zejdz(const std::vector<wyrazenie::Rozkaz>& kod, const std::vector<int>& poczatek,
             std::size_t najwiecej, std::vector<Krok>& odGory);
  int Numer(const double* zmienna, int liczba) const;  // its index in the table, or -1
  void OznaczSume(const std::vector<wyrazenie::Rozkaz>& kod, int liczba);
  std::vector<int> Czyta(const Krok& krok, int liczba) const;
  bool Zasiegi(int liczba, std::vector<double>& koszt, std::vector<double>& ns);
  void ZnajdzProste(int liczba);
  void Szacuj(const std::vector<wyrazenie::Rozkaz>& kod, int liczba, bool maszynowy,
              const std::vector<double>& koszt, const std::vector<double>& ns);
  // The state of a new start: nothing known of the table's values, no
  // chains worked out.
  void Zacznij();
  static bool JedenRozkaz(const Skladnik& s);
  bool Policz(Skladnik& s);
  bool Przelicz(int v);
  bool PrzeliczWSumie(int v);
  bool SkladnikiZmiennej(int v);
  bool WszystkieSkladniki();
  bool PoliczWSumie(int k);
  void PrzygotujSume(int dlugosc);
  std::size_t ZmienneSumy();
  using Ksztalt = std::vector<std::uint64_t>;
  wyrazenie::CzescKodu Czesc(const std::vector<int>& kroki, const double* zmienne, double* wyjscie,
                             Ksztalt* ksztalt) const;
  void KodSumy();
  double Calkowicie();
  double WartoscSumy();
  static std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }
  // Whether the point the table holds is that of chain p, the point of the
  // value given last being that of the chain before it: every variable
  // changed since is one that p sets, and each that p sets has p's value.
  bool Pasuje(const NastepnyPunkt& p, int ile) const {
    for (int j = 0; j < ile; ++j) {
      const int v = zmienione[j];
      if (v != p.zmienna[0] && (p.ile < 2 || v != p.zmienna[1])) return false;
    }
    for (int i = 0; i < p.ile; ++i)
      if (Bity(tabela[p.zmienna[i]]) != Bity(p.wartosc[i])) return false;
    return true;
  }
  double Wolniej();
  int Przejdz(int k, int q, const double* poczatek, double* pasmo, double* konce);
  void ZaplanujPasy(int ile);
  bool Wiersz(int krok, int t, double b);
};
