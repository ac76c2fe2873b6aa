// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator.
//
// Grammar (blanks — space and tab — may stand between any two tokens):
//   wyrazenie  := skladnik (("+" | "-") skladnik)*
//   skladnik   := czynnik (("*" | "/") czynnik)*
//   czynnik    := ("-" | "+") czynnik | potega
//   potega     := podstawa ("^" czynnik)?          right-associative
//   podstawa   := liczba | zmienna | "pi" | funkcja "(" wyrazenie ")"
//               | "(" wyrazenie ")"
//   liczba     := cyfry ["." [cyfry]] [wykladnik] | "." cyfry [wykladnik]
//   wykladnik  := ("e" | "E") ["+" | "-"] cyfry
// so 2^3^2 = 2^9, -x1^2 = -(x1^2), 2^-1 = 0.5 and 2*-3 = -6. Names are
// case-sensitive; the variable names handed to Parsuj come first, then the
// functions and constants of the table in JezykWyrazen.h (sin cos tan asin
// acos atan sinh cosh tanh exp log (natural) log10 sqrt abs sgn floor ceil,
// and pi). Numbers are read with
// std::from_chars: correctly rounded and independent of the locale; a number
// too small for a double is 0, one too large is refused.
//
// Parsuj turns the whole text at once into postfix code (KodWyrazenia.h) with
// an explicit operator stack, so every syntax error is found there and no
// input can exhaust the call stack; parentheses and pending operators nest at
// most GlebokoscMaks deep. On the way it folds operations on constants (only
// when the result is finite, so a runtime error stays a runtime error) and
// fuses a constant or variable right operand into its binary op, a push of
// "variable op constant" and of "variable^2" into one op, and an addition of a
// square into one op (same arithmetic in the same order: bit-identical). A constant
// exponent 2 becomes t*t, which is the correctly rounded square; every other
// power calls std::pow.
//
// WartoscWyrazenia runs the code in a fast pass with no per-op checks
// (direct-threaded through computed goto where the compiler has it, a switch
// in a loop elsewhere or with MINIM_ROZDZIAL_SWITCH): a non-finite
// intermediate either reaches the result or meets one of the ops that can
// turn it back into a finite value (a divisor, the arguments of pow, and the
// functions the table marks, such as exp, atan, tanh, sgn), whose inputs add
// `x*0` into a sticky sum that becomes
// NaN then. Only when the result is not finite or the sum is not 0 is the code
// run again in a checked pass, which stops at the first op whose result is not
// finite; since its inputs were finite, the op and its inputs tell the cause
// (division by zero, a domain error, overflow, a variable holding NaN or inf).
//
// Where it can, Parsuj also translates the code into machine code
// (JitWyrazenia.cpp) that does what the fast pass does; WartoscWyrazenia then
// calls it instead of the fast pass, and the checked pass stays the slow path.

#include "evaluator/ObliczanieWyrazenia.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "evaluator/KodWyrazenia.h"

using wyrazenie::Kod;
using wyrazenie::KodBledu;
using wyrazenie::Rozkaz;

namespace wyrazenie {

const char* WzorKomunikatu(KodBledu kod) {
  static const char* const wzory[] = {
#define WYRAZENIE_WZOR(kod, komunikat) komunikat,
      WYRAZENIE_BLEDY(WYRAZENIE_WZOR)
#undef WYRAZENIE_WZOR
  };
  return wzory[static_cast<int>(kod)];
}

}  // namespace wyrazenie

namespace {

constexpr std::size_t GlebokoscMaks = 10000;
constexpr std::size_t DlugoscTokenuMaks = 40;  // longer tokens are shortened in messages

bool Skonczona(double x) { return std::fabs(x) <= std::numeric_limits<double>::max(); }

bool JestCyfra(char c) { return c >= '0' && c <= '9'; }
bool JestLitera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

enum class Token { Liczba, Nazwa, Plus, Minus, Razy, Przez, Potega, Otworz, Zamknij, Koniec };

// An entry of the operator stack.
enum class Operator : std::uint8_t {
  Nawias,
  Funkcja,
  Plus,
  Minus,
  Razy,
  Przez,
  Potega,
  MinusJedno
};

int Priorytet(Operator o) {
  switch (o) {
    case Operator::Plus:
    case Operator::Minus:
      return 1;
    case Operator::Razy:
    case Operator::Przez:
      return 2;
    case Operator::MinusJedno:
      return 3;
    case Operator::Potega:
      return 4;
    default:
      return 0;  // parentheses are never popped by an operator
  }
}

struct WpisOperatora {
  Operator op;
  Kod funkcja;       // for Operator::Funkcja
  std::size_t poz;   // byte offset of its token
  std::size_t dlug;  // length of its token
};

class Kompilator {
 public:
  Kompilator(const char* tekst, std::size_t dlugosc, std::vector<Rozkaz>& kod)
      : tekst(tekst), dlugosc(dlugosc), kod(kod) {}

  std::unordered_map<std::string_view, int> zmienne;
  const double** wskazniki = nullptr;

  // The failure: its code and the text it names.
  wyrazenie::Blad blad;

  bool Kompiluj();

 private:
  const char* tekst;
  std::size_t dlugosc;
  std::vector<Rozkaz>& kod;
  std::vector<WpisOperatora> operatory;

  std::size_t poz = 0;  // next byte to read
  Token token = Token::Koniec;
  std::size_t tokPoz = 0, tokDlug = 0;
  std::size_t ostPoz = 0, ostDlug = 0;  // the token before the current one
  double tokLiczba = 0.0;

  bool Nastepny();
  bool Liczba();
  std::size_t Cyfry(std::size_t p, long long& rzad) const;
  bool Wykladnik(std::size_t& p, long long& wykladnik);
  bool Blad(KodBledu kod, std::size_t p, std::size_t d);
  bool BladZnaku(std::size_t p);
  void Zdejmij();  // pops one operator into the code
  void Dopisz(const Rozkaz& r);
  void DopiszJedno(Kod k);
  void DopiszDwa(Kod ogolny);
  bool Odloz(const WpisOperatora& w);  // pushes an operator, if the stack has room
  bool Nazwa(bool& operand);
  bool Operand(bool& operand);
  bool PoOperandzie(bool& operand, bool& koniec);
  bool Dwuargumentowy(Operator op);
  bool ZamknijNawias();
  bool Zakoncz();
};

bool Kompilator::Blad(KodBledu k, std::size_t p, std::size_t d) {
  blad.kod = k;
  blad.pozycja = p;
  blad.dlugosc = d;
  return false;
}

// An unexpected character names the whole of a well-formed UTF-8 sequence.
bool Kompilator::BladZnaku(std::size_t p) {
  const auto b = static_cast<unsigned char>(tekst[p]);
  std::size_t d = 0;  // length of a well-formed UTF-8 sequence starting here
  if (b >= 0xC2 && b <= 0xF4) {
    d = b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4);
    if (p + d > dlugosc) d = 0;
    for (std::size_t i = 1; i < d; ++i)
      if ((static_cast<unsigned char>(tekst[p + i]) & 0xC0) != 0x80) d = 0;
  }
  return Blad(KodBledu::NieoczekiwanyZnak, p, d > 0 ? d : 1);
}

// The detail of a failed Parsuj: the text the error names, in quotes (cut
// after DlugoscTokenuMaks bytes), or the code of a character that cannot be
// shown, and its position counted from 1. Empty when it names nothing.
std::string Szczegol(const wyrazenie::Blad& b, const char* tekst) {
  if (b.dlugosc == 0) return {};
  std::string s;
  const auto c = static_cast<unsigned char>(tekst[b.pozycja]);
  if (b.kod == KodBledu::NieoczekiwanyZnak && b.dlugosc == 1 && !(c > 0x20 && c < 0x7F)) {
    if (c < 0x80) {
      s = WYRAZENIE_ZNAK_O_KODZIE + std::to_string(c);
    } else {
      static const char cyfry[] = "0123456789ABCDEF";
      s = std::string(WYRAZENIE_BAJT) + cyfry[c >> 4] + cyfry[c & 15];
    }
  } else {
    s = WYRAZENIE_CUDZYSLOW;
    if (b.dlugosc > DlugoscTokenuMaks) {
      s.append(tekst + b.pozycja, DlugoscTokenuMaks);
      s += "…";
    } else {
      s.append(tekst + b.pozycja, b.dlugosc);
    }
    s += "”";
  }
  s += WYRAZENIE_NA_POZYCJI + std::to_string(b.pozycja + 1);
  return s;
}

// The message of an error, its "%" replaced by the name of its function or
// variable.
std::string Komunikat(const wyrazenie::Blad& b, const std::vector<std::string>& nazwy) {
  std::string s = wyrazenie::WzorKomunikatu(b.kod);
  if (const std::size_t p = s.find('%'); p != std::string::npos) {
    const std::string nazwa = b.funkcja != nullptr ? std::string(b.funkcja)
                              : b.zmienna >= 0     ? nazwy[static_cast<std::size_t>(b.zmienna)]
                                                   : std::string();
    s.replace(p, 1, nazwa);
  }
  return s;
}

// The token of a single character, Token::Koniec for one that starts none.
Token TokenZnaku(char c) {
  switch (c) {
    case '+':
      return Token::Plus;
    case '-':
      return Token::Minus;
    case '*':
      return Token::Razy;
    case '/':
      return Token::Przez;
    case '^':
      return Token::Potega;
    case '(':
      return Token::Otworz;
    case ')':
      return Token::Zamknij;
    default:
      return Token::Koniec;
  }
}

bool Kompilator::Nastepny() {
  while (poz < dlugosc && (tekst[poz] == ' ' || tekst[poz] == '\t')) ++poz;
  tokPoz = poz;
  if (poz >= dlugosc) {
    token = Token::Koniec;
    tokDlug = 0;
    return true;
  }
  const char c = tekst[poz];
  if (JestCyfra(c) || (c == '.' && poz + 1 < dlugosc && JestCyfra(tekst[poz + 1]))) return Liczba();
  if (JestLitera(c)) {
    std::size_t p = poz + 1;
    while (p < dlugosc && (JestLitera(tekst[p]) || JestCyfra(tekst[p]))) ++p;
    token = Token::Nazwa;
    tokDlug = p - poz;
    poz = p;
    return true;
  }
  token = TokenZnaku(c);
  if (token == Token::Koniec) return BladZnaku(poz);
  tokDlug = 1;
  ++poz;
  return true;
}

// The digits of a number from `p` on, to its exponent or its end. `rzad`
// gets the count of digits from the first non-zero one to the point when
// there is a non-zero digit before the point, else minus the count of zeros
// after the point before the first non-zero digit: the decimal magnitude of
// the number without its exponent.
std::size_t Kompilator::Cyfry(std::size_t p, long long& rzad) const {
  bool calkowitePrzed = false;  // a non-zero digit before the point
  long long zeraPoKropce = 0;   // zeros after the point before the first non-zero digit
  bool niezerowa = false;
  long long cyfryCalkowite = 0;  // digits from the first non-zero one to the point
  while (p < dlugosc && JestCyfra(tekst[p])) {
    if (tekst[p] != '0') niezerowa = calkowitePrzed = true;
    if (calkowitePrzed) ++cyfryCalkowite;
    ++p;
  }
  if (p < dlugosc && tekst[p] == '.') {
    ++p;
    while (p < dlugosc && JestCyfra(tekst[p])) {
      if (tekst[p] != '0') niezerowa = true;
      if (!niezerowa) ++zeraPoKropce;
      ++p;
    }
  }
  rzad = calkowitePrzed ? cyfryCalkowite : -zeraPoKropce;
  return p;
}

// The exponent of a number at `p` ("e" or "E"), if there is one: `p` moves
// past it. False (the error set) when the "e" has no digits.
bool Kompilator::Wykladnik(std::size_t& p, long long& wykladnik) {
  wykladnik = 0;
  if (p >= dlugosc || (tekst[p] != 'e' && tekst[p] != 'E')) return true;
  std::size_t q = p + 1;
  bool ujemny = false;
  if (q < dlugosc && (tekst[q] == '+' || tekst[q] == '-')) ujemny = tekst[q++] == '-';
  if (q >= dlugosc || !JestCyfra(tekst[q])) return Blad(KodBledu::NiepoprawnaLiczba, poz, q - poz);
  while (q < dlugosc && JestCyfra(tekst[q])) {
    if (wykladnik < 100000000) wykladnik = wykladnik * 10 + (tekst[q] - '0');
    ++q;
  }
  if (ujemny) wykladnik = -wykladnik;
  p = q;
  return true;
}

// A number at `poz`.
bool Kompilator::Liczba() {
  long long rzad = 0;
  std::size_t p = Cyfry(poz, rzad);
  long long wykladnik = 0;
  if (!Wykladnik(p, wykladnik)) return false;
  // A letter or a further point right after a number is not a separate token.
  if (p < dlugosc && (JestLitera(tekst[p]) || tekst[p] == '.'))
    return Blad(KodBledu::NiepoprawnaLiczba, poz, p + 1 - poz);
  const auto wynik = std::from_chars(tekst + poz, tekst + p, tokLiczba, std::chars_format::general);
  if (wynik.ec == std::errc::result_out_of_range) {
    // Below the smallest double it is 0.
    if (rzad + wykladnik > 0) return Blad(KodBledu::LiczbaPozaZakresem, poz, p - poz);
    tokLiczba = 0.0;
  } else if (wynik.ec != std::errc() || wynik.ptr != tekst + p) {
    return Blad(KodBledu::NiepoprawnaLiczba, poz, p - poz);
  }
  token = Token::Liczba;
  tokDlug = p - poz;
  poz = p;
  return true;
}

void Kompilator::Dopisz(const Rozkaz& r) { kod.push_back(r); }

void Kompilator::DopiszJedno(Kod k) {
  Rozkaz& ost = kod.back();
  if (ost.kod == Kod::StalaNaStos) {
    const double w = wyrazenie::Jednoargumentowo(k, ost.stala);
    if (Skonczona(w)) {
      ost.stala = w;
      return;
    }
  }
  Rozkaz r{};
  r.kod = k;
  kod.push_back(r);
}

// Offsets of the other forms from the stack form of a binary op.
constexpr int DoStalej = static_cast<int>(Kod::DodajStala) - static_cast<int>(Kod::Dodaj);
constexpr int DoZmiennej = static_cast<int>(Kod::DodajZmienna) - static_cast<int>(Kod::Dodaj);
constexpr int DoZmiennejStalej =
    static_cast<int>(Kod::ZmiennaDodajStala) - static_cast<int>(Kod::Dodaj);

Kod Przesun(Kod k, int o) { return static_cast<Kod>(static_cast<int>(k) + o); }

// A binary op over the two subexpressions at the end of the code. A whole
// subexpression that ends with a push is that push, so when the right operand
// is a push, the left one ends at the op before it.
void Kompilator::DopiszDwa(Kod ogolny) {
  Rozkaz& b = kod.back();
  const bool poteguj = ogolny == Kod::Poteguj;
  if (b.kod == Kod::StalaNaStos) {
    const bool kwadrat = poteguj && b.stala == 2.0;
    Rozkaz& a = kod[kod.size() - 2];
    if (a.kod == Kod::StalaNaStos) {
      const double w =
          kwadrat ? a.stala * a.stala : wyrazenie::Dwuargumentowo(ogolny, a.stala, b.stala);
      if (Skonczona(w)) {
        a.stala = w;
        kod.pop_back();
        return;
      }
    }
    if (a.kod == Kod::ZmiennaNaStos && (kwadrat || !poteguj)) {
      a.kod = kwadrat ? Kod::ZmiennaKwadrat : Przesun(ogolny, DoZmiennejStalej);
      a.stala = b.stala;
      kod.pop_back();
      return;
    }
    b.kod = kwadrat ? Kod::Kwadrat : Przesun(ogolny, DoStalej);
    return;
  }
  if (b.kod == Kod::ZmiennaNaStos) {
    b.kod = Przesun(ogolny, DoZmiennej);
    return;
  }
  if (ogolny == Kod::Dodaj && b.kod == Kod::Kwadrat) {
    b.kod = Kod::DodajKwadrat;
    return;
  }
  if (ogolny == Kod::Dodaj && b.kod == Kod::ZmiennaKwadrat) {
    b.kod = Kod::DodajKwadratZmiennej;
    return;
  }
  Rozkaz r{};
  r.kod = ogolny;
  kod.push_back(r);
}

void Kompilator::Zdejmij() {
  const WpisOperatora w = operatory.back();
  operatory.pop_back();
  switch (w.op) {
    case Operator::Plus:
      DopiszDwa(Kod::Dodaj);
      break;
    case Operator::Minus:
      DopiszDwa(Kod::Odejmij);
      break;
    case Operator::Razy:
      DopiszDwa(Kod::Mnoz);
      break;
    case Operator::Przez:
      DopiszDwa(Kod::Dziel);
      break;
    case Operator::Potega:
      DopiszDwa(Kod::Poteguj);
      break;
    case Operator::MinusJedno:
      DopiszJedno(Kod::Neguj);
      break;
    case Operator::Funkcja:
      DopiszJedno(w.funkcja);
      break;
    case Operator::Nawias:
      break;
  }
}

// The operand of a name: a variable, a function with its "(", or a constant.
bool Kompilator::Nazwa(bool& operand) {
  const std::string_view nazwa(tekst + tokPoz, tokDlug);
  if (const auto it = zmienne.find(nazwa); it != zmienne.end()) {
    Rozkaz r{};
    r.kod = Kod::ZmiennaNaStos;
    r.zmienna = wskazniki[it->second];
    r.nrZmiennej = it->second;
    Dopisz(r);
    operand = false;
    return true;
  }
  const wyrazenie::WpisFunkcji* f = nullptr;
  for (const wyrazenie::WpisFunkcji& g : wyrazenie::Funkcje)
    if (nazwa == g.nazwa) f = &g;
  if (f != nullptr) {
    const std::size_t p = tokPoz, d = tokDlug;
    if (!Nastepny()) return false;
    if (token != Token::Otworz) return Blad(KodBledu::BrakNawiasuPoFunkcji, p, d);
    return Odloz({Operator::Funkcja, f->kod, tokPoz, tokDlug});
  }
  const wyrazenie::WpisStalej* c = nullptr;
  for (const wyrazenie::WpisStalej& g : wyrazenie::Stale)
    if (nazwa == g.nazwa) c = &g;
  if (c != nullptr) {
    Rozkaz r{};
    r.kod = Kod::StalaNaStos;
    r.stala = c->wartosc;
    Dopisz(r);
    operand = false;
    return true;
  }
  return Blad(KodBledu::NieznanaNazwa, tokPoz, tokDlug);
}

bool Kompilator::Odloz(const WpisOperatora& w) {
  if (operatory.size() >= GlebokoscMaks) return Blad(KodBledu::ZbytGlebokie, tokPoz, tokDlug);
  operatory.push_back(w);
  return true;
}

// The token where an operand is expected.
bool Kompilator::Operand(bool& operand) {
  switch (token) {
    case Token::Liczba: {
      Rozkaz r{};
      r.kod = Kod::StalaNaStos;
      r.stala = tokLiczba;
      Dopisz(r);
      operand = false;
      return true;
    }
    case Token::Nazwa:
      return Nazwa(operand);
    case Token::Otworz:
    case Token::Minus:
      return Odloz({token == Token::Otworz ? Operator::Nawias : Operator::MinusJedno, Kod::Koniec,
                    tokPoz, tokDlug});
    case Token::Plus:
      return true;  // unary plus changes nothing
    case Token::Razy:
    case Token::Przez:
    case Token::Potega:
      return Blad(KodBledu::NieoczekiwanyOperator, tokPoz, tokDlug);
    case Token::Zamknij: {
      if (operatory.empty()) return Blad(KodBledu::NadmiarowyNawias, tokPoz, tokDlug);
      const WpisOperatora& w = operatory.back();
      if (w.op == Operator::Nawias) return Blad(KodBledu::PusteNawiasy, tokPoz, tokDlug);
      if (w.op == Operator::Funkcja) return Blad(KodBledu::BrakArgumentuFunkcji, tokPoz, tokDlug);
      return Blad(KodBledu::BrakArgumentuOperatora, w.poz, w.dlug);
    }
    case Token::Koniec:
      break;
  }
  return Blad(KodBledu::NieoczekiwanyKoniec, ostPoz, ostDlug);
}

// ")" after an operand: the operators back to its parenthesis or function.
bool Kompilator::ZamknijNawias() {
  while (!operatory.empty() && operatory.back().op != Operator::Nawias &&
         operatory.back().op != Operator::Funkcja)
    Zdejmij();
  if (operatory.empty()) return Blad(KodBledu::NadmiarowyNawias, tokPoz, tokDlug);
  Zdejmij();  // the parenthesis, or the function with its argument
  return true;
}

// The end of the text after an operand: every operator left goes into the code.
bool Kompilator::Zakoncz() {
  while (!operatory.empty()) {
    const WpisOperatora& w = operatory.back();
    // Name the innermost parenthesis left open (a function's entry
    // holds the position of its parenthesis).
    if (w.op == Operator::Nawias || w.op == Operator::Funkcja)
      return Blad(KodBledu::BrakNawiasuZamykajacego, w.poz, 1);
    Zdejmij();
  }
  return true;
}

// A binary operator: "^" is right-associative; the others pop operators of
// the same priority.
bool Kompilator::Dwuargumentowy(Operator op) {
  const int pr = Priorytet(op);
  while (!operatory.empty() && (op == Operator::Potega ? Priorytet(operatory.back().op) > pr
                                                       : Priorytet(operatory.back().op) >= pr))
    Zdejmij();
  return Odloz({op, Kod::Koniec, tokPoz, tokDlug});
}

// The token where an operator, ")" or the end is expected; `koniec` is set at
// the end of the text.
bool Kompilator::PoOperandzie(bool& operand, bool& koniec) {
  switch (token) {
    case Token::Plus:
      operand = true;
      return Dwuargumentowy(Operator::Plus);
    case Token::Minus:
      operand = true;
      return Dwuargumentowy(Operator::Minus);
    case Token::Razy:
      operand = true;
      return Dwuargumentowy(Operator::Razy);
    case Token::Przez:
      operand = true;
      return Dwuargumentowy(Operator::Przez);
    case Token::Potega:
      operand = true;
      return Dwuargumentowy(Operator::Potega);
    case Token::Zamknij:
      return ZamknijNawias();
    case Token::Koniec:
      koniec = true;
      return Zakoncz();
    default:
      return Blad(KodBledu::OczekiwanoOperatora, tokPoz, tokDlug);
  }
}

bool Kompilator::Kompiluj() {
  bool operand = true;  // an operand is expected next (else an operator, ")" or the end)
  if (!Nastepny()) return false;
  if (token == Token::Koniec) {
    return Blad(KodBledu::PusteWyrazenie, 0, 0);
  }
  for (;;) {
    bool koniec = false;
    if (!(operand ? Operand(operand) : PoOperandzie(operand, koniec))) return false;
    if (koniec) return true;
    ostPoz = tokPoz;
    ostDlug = tokDlug;
    if (!Nastepny()) return false;
  }
}

}  // namespace

ObliczanieWyrazenia::ObliczanieWyrazenia() : stan(std::make_unique<Stan>()) {}
ObliczanieWyrazenia::~ObliczanieWyrazenia() = default;

int ObliczanieWyrazenia::Parsuj(int n, const char** nazwy, const double** wskazniki,
                                const char* tekst) {
  return Parsuj(n, nazwy, wskazniki, tekst, tekst != nullptr ? std::strlen(tekst) : 0);
}

int ObliczanieWyrazenia::Parsuj(int n, const char** nazwy, const double** wskazniki,
                                const char* tekst, std::size_t dlugosc) {
  Stan& s = *stan;
  maszynowa = BezKoduMaszynowego;
  s.kodMaszynowy.Zwolnij();
  s.kod.clear();
  s.nazwy.clear();
  komunikatBledu = nullptr;
  szczegolBledu = nullptr;
  if (tekst == nullptr) dlugosc = 0;

  Kompilator k(tekst, dlugosc, s.kod);
  k.wskazniki = wskazniki;
  for (int i = 0; i < n; ++i) {
    s.nazwy.emplace_back(nazwy[i]);
    k.zmienne.emplace(std::string_view(nazwy[i]), i);  // the first of equal names wins
  }
  if (!k.Kompiluj()) {
    s.kod.clear();
    s.blad = k.blad;
    s.komunikat = Komunikat(s.blad, s.nazwy);
    komunikatBledu = s.komunikat.c_str();
    s.szczegol = Szczegol(s.blad, tekst);
    if (!s.szczegol.empty()) szczegolBledu = s.szczegol.c_str();
    return 1;
  }
  Rozkaz koniec{};
  koniec.kod = Kod::Koniec;
  s.kod.push_back(koniec);

  // Depth of the stack below the top; the top itself lives apart.
  std::size_t glebokosc = 0, maks = 0;
  for (const Rozkaz& r : s.kod) {
    if (r.kod == Kod::StalaNaStos || r.kod == Kod::ZmiennaNaStos ||
        (r.kod >= Kod::ZmiennaDodajStala && r.kod <= Kod::ZmiennaKwadrat)) {
      maks = std::max(maks, ++glebokosc);
    } else if ((r.kod >= Kod::Dodaj && r.kod <= Kod::Poteguj) || r.kod == Kod::DodajKwadrat) {
      --glebokosc;
    }
  }
  s.stos.assign(maks + 1, 0.0);
  if (wyrazenie::KodMaszynowyWlaczony()) {
    if (FunkcjaMaszynowa f = s.kodMaszynowy.Kompiluj(s.kod)) maszynowa = f;
  }
  return 0;
}

namespace {

// The error of the first step whose result is not finite, its inputs being
// finite: `kod` is a plain binary op (Dodaj ... Poteguj), Kwadrat or a function.
void Przyczyna(Kod kod, double a, double b, wyrazenie::Blad& blad) {
  blad.funkcja = nullptr;
  switch (kod) {
    case Kod::Dodaj:
      blad.kod = KodBledu::PrzepelnienieDodawania;
      return;
    case Kod::Odejmij:
      blad.kod = KodBledu::PrzepelnienieOdejmowania;
      return;
    case Kod::Mnoz:
      blad.kod = KodBledu::PrzepelnienieMnozenia;
      return;
    case Kod::Dziel:
      blad.kod = b == 0.0 ? KodBledu::DzieleniePrzezZero : KodBledu::PrzepelnienieDzielenia;
      return;
    case Kod::Poteguj:
      blad.kod = a < 0.0 && b != std::trunc(b) ? KodBledu::PotegaUjemnej
                 : a == 0.0 && b < 0.0         ? KodBledu::PotegaZera
                                               : KodBledu::PrzepelnieniePotegowania;
      return;
    case Kod::Kwadrat:
      blad.kod = KodBledu::PrzepelnieniePotegowania;
      return;
    default:
      blad.kod = wyrazenie::Funkcja(kod).blad;
      blad.funkcja = wyrazenie::Funkcja(kod).nazwa;
      return;
  }
}

// The fast pass, no per-op checks, the top of the stack in a register. `zly`
// becomes non-zero (NaN) when a non-finite value entered an op that could
// turn it back into a finite one. Direct-threaded code (each op jumps
// straight to the next one's handler) where the compiler has computed goto,
// else a switch in a loop; both from the same list of ops and handlers.
// A function that can hide a value that is not finite adds its argument,
// times 0, to the sticky sum.
template <bool ukrywa>
inline void Ukryj(double& z, double t) {
  if constexpr (ukrywa) z += t * 0.0;
}

#if defined(__GNUC__) && !defined(MINIM_ROZDZIAL_SWITCH)
#define WYRAZENIE_SKOKI 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#else
#define WYRAZENIE_SKOKI 0
#endif
// Its one jump per op (the dispatch of the threaded code, which must stay in
// one function: a label is local to its function) is what the complexity
// check counts; the ops themselves are straight code.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
double Szybko(const Rozkaz* r, double* sp, double& zly) {
  double t = 0.0, z = 0.0;
#if WYRAZENIE_SKOKI
  static void* const etykiety[] = {
#define WYRAZENIE_ETYKIETA(op, ...) &&op,
      WYRAZENIE_ROZKAZY(WYRAZENIE_ETYKIETA) WYRAZENIE_JEZYK(WYRAZENIE_ETYKIETA, WYRAZENIE_POMIN)
#undef WYRAZENIE_ETYKIETA
      && Koniec};
  static_assert(sizeof etykiety / sizeof etykiety[0] == static_cast<int>(Kod::Koniec) + 1);
#define ROZKAZ(op) \
  op:
#define DALEJ goto* etykiety[static_cast<int>((++r)->kod)]
  goto* etykiety[static_cast<int>(r->kod)];
#else
#define ROZKAZ(op) case Kod::op:
#define DALEJ break
  for (;; ++r) switch (r->kod) {
#endif
  ROZKAZ(StalaNaStos)
  *++sp = t;
  t = r->stala;
  DALEJ;
  ROZKAZ(ZmiennaNaStos)
  *++sp = t;
  t = *r->zmienna;
  DALEJ;
  ROZKAZ(Dodaj)
  t = *sp-- + t;
  DALEJ;
  ROZKAZ(Odejmij)
  t = *sp-- - t;
  DALEJ;
  ROZKAZ(Mnoz)
  t = *sp-- * t;
  DALEJ;
  ROZKAZ(Dziel)
  z += t * 0.0;
  t = *sp-- / t;
  DALEJ;
  ROZKAZ(Poteguj)
  z += *sp * 0.0 + t * 0.0;
  t = std::pow(*sp--, t);
  DALEJ;
  ROZKAZ(DodajStala)
  t += r->stala;
  DALEJ;
  ROZKAZ(OdejmijStala)
  t -= r->stala;
  DALEJ;
  ROZKAZ(MnozStala)
  t *= r->stala;
  DALEJ;
  ROZKAZ(DzielStala)
  t /= r->stala;
  DALEJ;
  ROZKAZ(PotegujStala)
  z += t * 0.0;
  t = std::pow(t, r->stala);
  DALEJ;
  ROZKAZ(DodajZmienna)
  t += *r->zmienna;
  DALEJ;
  ROZKAZ(OdejmijZmienna)
  t -= *r->zmienna;
  DALEJ;
  ROZKAZ(MnozZmienna)
  t *= *r->zmienna;
  DALEJ;
  ROZKAZ(DzielZmienna) {
    const double b = *r->zmienna;
    z += b * 0.0;
    t /= b;
    DALEJ;
  }
  ROZKAZ(PotegujZmienna) {
    const double b = *r->zmienna;
    z += t * 0.0 + b * 0.0;
    t = std::pow(t, b);
    DALEJ;
  }
  ROZKAZ(ZmiennaDodajStala)
  *++sp = t;
  t = *r->zmienna + r->stala;
  DALEJ;
  ROZKAZ(ZmiennaOdejmijStala)
  *++sp = t;
  t = *r->zmienna - r->stala;
  DALEJ;
  ROZKAZ(ZmiennaMnozStala)
  *++sp = t;
  t = *r->zmienna * r->stala;
  DALEJ;
  ROZKAZ(ZmiennaDzielStala)
  *++sp = t;
  t = *r->zmienna / r->stala;
  DALEJ;
  ROZKAZ(ZmiennaKwadrat) {
    *++sp = t;
    const double v = *r->zmienna;
    t = v * v;
    DALEJ;
  }
  ROZKAZ(DodajKwadrat)
  t = *sp-- + t * t;
  DALEJ;
  ROZKAZ(DodajKwadratZmiennej) {
    const double v = *r->zmienna;
    t = t + v * v;
    DALEJ;
  }
  ROZKAZ(Neguj)
  t = -t;
  DALEJ;
  ROZKAZ(Kwadrat)
  t = t * t;
  DALEJ;
  // t := f(t); a function that can hide a value that is not finite first adds its argument to z.
#define WYRAZENIE_FUNKCJA(op, nazwa, wartosc, ukrywa, ...) \
  ROZKAZ(op)                                               \
  Ukryj<ukrywa>(z, t);                                     \
  t = wartosc(t);                                          \
  DALEJ;
  WYRAZENIE_JEZYK(WYRAZENIE_FUNKCJA, WYRAZENIE_POMIN)
#undef WYRAZENIE_FUNKCJA
  ROZKAZ(Koniec)
  zly = z;
  return t;
#if !WYRAZENIE_SKOKI
}
#endif
#undef ROZKAZ
#undef DALEJ
}
#if WYRAZENIE_SKOKI
#pragma GCC diagnostic pop
#endif

// The checked pass: the same arithmetic in the same order, step by step,
// stopping at the first step whose result is not finite, whose error it
// gives in `blad`; NaN then.
#if defined(__GNUC__)
#define WYRAZENIE_RZADKO [[gnu::noinline, gnu::cold]]
#else
#define WYRAZENIE_RZADKO
#endif
class Sprawdzanie {
 public:
  explicit Sprawdzanie(wyrazenie::Blad& b) : blad(b) {}

  // One step of the code other than Koniec; false at a step whose result is
  // not finite, its error in `blad`.
  bool Krok(const Rozkaz& r);

  double t = 0.0;  // the top of the stack

 private:
  std::vector<double> stos;
  double v = 0.0;  // the variable last read
  wyrazenie::Blad& blad;

  double Zdejmij() {
    const double a = stos.back();
    stos.pop_back();
    return a;
  }
  // Reads the variable of r into v; false when it holds NaN or an infinity.
  bool Zmienna(const Rozkaz& r) {
    v = *r.zmienna;
    if (Skonczona(v)) return true;
    blad.kod = std::isnan(v) ? KodBledu::ZmiennaNieLiczba : KodBledu::ZmiennaNieskonczona;
    blad.zmienna = r.nrZmiennej;
    return false;
  }
  // Checks the result w of step k over a (and b).
  bool Sprawdz(Kod k, double w, double a, double b) {
    if (Skonczona(w)) return true;
    Przyczyna(k, a, b, blad);
    return false;
  }
  // Checks w and makes it the top.
  bool Przyjmij(Kod k, double w, double a, double b) {
    if (!Sprawdz(k, w, a, b)) return false;
    t = w;
    return true;
  }
  bool DodajKwadrat(const Rozkaz& r);
};

bool Sprawdzanie::DodajKwadrat(const Rozkaz& r) {
  double a = t, q = 0.0;
  if (r.kod == Kod::DodajKwadrat) {
    q = t * t;
    if (!Sprawdz(Kod::Kwadrat, q, t, 0.0)) return false;
    a = Zdejmij();
  } else {
    if (!Zmienna(r)) return false;
    q = v * v;
    if (!Sprawdz(Kod::Kwadrat, q, v, 0.0)) return false;
  }
  return Przyjmij(Kod::Dodaj, a + q, a, q);
}

bool Sprawdzanie::Krok(const Rozkaz& r) {
  using wyrazenie::Dwuargumentowo;
  const Kod k = r.kod;
  const Kod baz = wyrazenie::Bazowy(k);
  if (k == Kod::StalaNaStos) {
    stos.push_back(t);
    t = r.stala;
    return true;
  }
  if (k == Kod::ZmiennaNaStos) {
    if (!Zmienna(r)) return false;
    stos.push_back(t);
    t = v;
    return true;
  }
  if (k >= Kod::Dodaj && k <= Kod::Poteguj) {
    const double a = Zdejmij();
    return Przyjmij(baz, Dwuargumentowo(k, a, t), a, t);
  }
  if (k >= Kod::DodajStala && k <= Kod::PotegujStala)
    return Przyjmij(baz, Dwuargumentowo(k, t, r.stala), t, r.stala);
  if (k >= Kod::DodajZmienna && k <= Kod::PotegujZmienna)
    return Zmienna(r) && Przyjmij(baz, Dwuargumentowo(k, t, v), t, v);
  if (k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaDzielStala) {
    if (!Zmienna(r)) return false;
    const double w = Dwuargumentowo(k, v, r.stala);
    stos.push_back(t);
    return Przyjmij(baz, w, v, r.stala);
  }
  if (k == Kod::ZmiennaKwadrat) {
    if (!Zmienna(r)) return false;
    stos.push_back(t);
    return Przyjmij(Kod::Kwadrat, v * v, v, 0.0);
  }
  if (k == Kod::DodajKwadrat || k == Kod::DodajKwadratZmiennej) return DodajKwadrat(r);
  return Przyjmij(k, wyrazenie::Jednoargumentowo(k, t), t, 0.0);
}

WYRAZENIE_RZADKO double Sprawdzajac(const ObliczanieWyrazenia::Stan& s, wyrazenie::Blad& blad) {
  blad = wyrazenie::Blad{};
  Sprawdzanie sprawdzanie(blad);
  for (const Rozkaz& r : s.kod) {
    if (r.kod == Kod::Koniec) break;
    if (!sprawdzanie.Krok(r)) return std::numeric_limits<double>::quiet_NaN();
  }
  return sprawdzanie.t;
}

}  // namespace

double wyrazenie::SzybkiPrzebieg(const Rozkaz* kod, double* stos, double& zly) {
  return Szybko(kod, stos, zly);
}

bool ObliczanieWyrazenia::MaKodMaszynowy() const { return maszynowa != BezKoduMaszynowego; }

ObliczanieWyrazenia::WynikMaszynowy ObliczanieWyrazenia::BezKoduMaszynowego() {
  return {0.0, std::numeric_limits<double>::quiet_NaN()};
}

const wyrazenie::Blad& ObliczanieWyrazenia::OstatniBlad() const {
  static const wyrazenie::Blad brak;
  return komunikatBledu != nullptr ? stan->blad : brak;
}

double ObliczanieWyrazenia::WartoscWolniej() {
  Stan& s = *stan;
  if (maszynowa == BezKoduMaszynowego) {
    if (s.kod.empty()) [[unlikely]] {
      s.blad = wyrazenie::Blad{};
      s.blad.kod = KodBledu::BrakWyrazenia;
      komunikatBledu = wyrazenie::WzorKomunikatu(s.blad.kod);
      return std::numeric_limits<double>::quiet_NaN();
    }
    double zly;
    const double w = Szybko(s.kod.data(), s.stos.data(), zly);
    if (Skonczona(w) && zly == 0.0) [[likely]] {
      komunikatBledu = nullptr;
      return w;
    }
  }
  // A runtime error: the checked pass finds the op and its cause.
  const double w2 = Sprawdzajac(s, s.blad);
  if (s.blad.kod == KodBledu::Brak) {
    komunikatBledu = nullptr;
  } else {
    s.komunikat = Komunikat(s.blad, s.nazwy);
    komunikatBledu = s.komunikat.c_str();
  }
  return w2;
}
