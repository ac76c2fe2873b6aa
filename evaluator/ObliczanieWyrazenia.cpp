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
// functions sin cos tan asin acos atan sinh cosh tanh exp log (natural) log10
// sqrt abs sgn floor ceil, then the constant pi. Numbers are read with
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
// WartoscWyrazenia runs the code in a fast pass (direct-threaded dispatch
// through computed goto, a GCC and Clang extension) with no per-op checks: a
// non-finite intermediate either reaches the result or meets one of the ops
// that can turn it back into a finite value (a divisor, the arguments of pow,
// exp, atan, tanh, sgn), whose inputs add `x*0` into a sticky sum that becomes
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
using wyrazenie::Rozkaz;

namespace {

constexpr std::size_t GlebokoscMaks = 10000;
constexpr std::size_t DlugoscTokenuMaks = 40;  // longer tokens are shortened in messages

struct Funkcja {
  const char* nazwa;
  Kod kod;
};
constexpr Funkcja Funkcje[] = {
    {"sin", Kod::Sin},   {"cos", Kod::Cos},   {"tan", Kod::Tan},   {"asin", Kod::Asin},
    {"acos", Kod::Acos}, {"atan", Kod::Atan}, {"sinh", Kod::Sinh}, {"cosh", Kod::Cosh},
    {"tanh", Kod::Tanh}, {"exp", Kod::Exp},   {"log", Kod::Log},   {"log10", Kod::Log10},
    {"sqrt", Kod::Sqrt}, {"abs", Kod::Abs},   {"sgn", Kod::Sgn},   {"floor", Kod::Floor},
    {"ceil", Kod::Ceil},
};

const char* NazwaFunkcji(Kod kod) {
  for (const Funkcja& f : Funkcje)
    if (f.kod == kod) return f.nazwa;
  return "?";
}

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

  // Message and detail of the failure; detail empty when there is nothing to name.
  const char* komunikat = nullptr;
  std::string szczegol;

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
  bool Blad(const char* komunikat, std::size_t p, std::size_t d);
  bool BladZnaku(std::size_t p);
  void Zdejmij();  // pops one operator into the code
  void Dopisz(const Rozkaz& r);
  void DopiszJedno(Kod k);
  void DopiszDwa(Kod ogolny);
};

// Positions count characters; every error is found at or before the first
// byte that is not ASCII, so up to there characters and bytes coincide.
bool Kompilator::Blad(const char* k, std::size_t p, std::size_t d) {
  komunikat = k;
  szczegol = "„";
  if (d > DlugoscTokenuMaks) {
    szczegol.append(tekst + p, DlugoscTokenuMaks);
    szczegol += "…";
  } else {
    szczegol.append(tekst + p, d);
  }
  szczegol += "” na pozycji " + std::to_string(p + 1);
  return false;
}

bool Kompilator::BladZnaku(std::size_t p) {
  komunikat = "nieoczekiwany znak";
  const auto b = static_cast<unsigned char>(tekst[p]);
  std::size_t d = 0;  // length of a well-formed UTF-8 sequence starting here
  if (b >= 0xC2 && b <= 0xF4) {
    d = b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4);
    if (p + d > dlugosc) d = 0;
    for (std::size_t i = 1; i < d; ++i)
      if ((static_cast<unsigned char>(tekst[p + i]) & 0xC0) != 0x80) d = 0;
  }
  if (d > 0 || (b > 0x20 && b < 0x7F)) return Blad(komunikat, p, d > 0 ? d : 1);
  if (b < 0x80) {
    szczegol = "znak o kodzie " + std::to_string(b);
  } else {
    static const char cyfry[] = "0123456789ABCDEF";
    szczegol = std::string("bajt 0x") + cyfry[b >> 4] + cyfry[b & 15];
  }
  szczegol += " na pozycji " + std::to_string(p + 1);
  return false;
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
  if (JestCyfra(c) || (c == '.' && poz + 1 < dlugosc && JestCyfra(tekst[poz + 1]))) {
    std::size_t p = poz;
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
    long long wykladnik = 0;
    if (p < dlugosc && (tekst[p] == 'e' || tekst[p] == 'E')) {
      std::size_t q = p + 1;
      bool ujemny = false;
      if (q < dlugosc && (tekst[q] == '+' || tekst[q] == '-')) ujemny = tekst[q++] == '-';
      if (q >= dlugosc || !JestCyfra(tekst[q]))
        return Blad("niepoprawny zapis liczby", poz, q - poz);
      while (q < dlugosc && JestCyfra(tekst[q])) {
        if (wykladnik < 100000000) wykladnik = wykladnik * 10 + (tekst[q] - '0');
        ++q;
      }
      if (ujemny) wykladnik = -wykladnik;
      p = q;
    }
    // A letter or a further point right after a number is not a separate token.
    if (p < dlugosc && (JestLitera(tekst[p]) || tekst[p] == '.'))
      return Blad("niepoprawny zapis liczby", poz, p + 1 - poz);
    const auto wynik =
        std::from_chars(tekst + poz, tekst + p, tokLiczba, std::chars_format::general);
    if (wynik.ec == std::errc::result_out_of_range) {
      // Decimal magnitude of the number: below the smallest double it is 0.
      const long long rzad = calkowitePrzed ? cyfryCalkowite + wykladnik : wykladnik - zeraPoKropce;
      if (rzad > 0) return Blad("liczba poza zakresem", poz, p - poz);
      tokLiczba = 0.0;
    } else if (wynik.ec != std::errc() || wynik.ptr != tekst + p) {
      return Blad("niepoprawny zapis liczby", poz, p - poz);
    }
    token = Token::Liczba;
    tokDlug = p - poz;
    poz = p;
    return true;
  }
  if (JestLitera(c)) {
    std::size_t p = poz + 1;
    while (p < dlugosc && (JestLitera(tekst[p]) || JestCyfra(tekst[p]))) ++p;
    token = Token::Nazwa;
    tokDlug = p - poz;
    poz = p;
    return true;
  }
  switch (c) {
    case '+':
      token = Token::Plus;
      break;
    case '-':
      token = Token::Minus;
      break;
    case '*':
      token = Token::Razy;
      break;
    case '/':
      token = Token::Przez;
      break;
    case '^':
      token = Token::Potega;
      break;
    case '(':
      token = Token::Otworz;
      break;
    case ')':
      token = Token::Zamknij;
      break;
    default:
      return BladZnaku(poz);
  }
  tokDlug = 1;
  ++poz;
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

bool Kompilator::Kompiluj() {
  bool operand = true;  // an operand is expected next (else an operator, ")" or the end)
  if (!Nastepny()) return false;
  if (token == Token::Koniec) {
    komunikat = "puste wyrażenie";
    return false;
  }
  for (;;) {
    if (operand) {
      switch (token) {
        case Token::Liczba: {
          Rozkaz r{};
          r.kod = Kod::StalaNaStos;
          r.stala = tokLiczba;
          Dopisz(r);
          operand = false;
          break;
        }
        case Token::Nazwa: {
          const std::string_view nazwa(tekst + tokPoz, tokDlug);
          if (const auto it = zmienne.find(nazwa); it != zmienne.end()) {
            Rozkaz r{};
            r.kod = Kod::ZmiennaNaStos;
            r.zmienna = wskazniki[it->second];
            r.nrZmiennej = it->second;
            Dopisz(r);
            operand = false;
            break;
          }
          const Funkcja* f = nullptr;
          for (const Funkcja& g : Funkcje)
            if (nazwa == g.nazwa) f = &g;
          if (f != nullptr) {
            const std::size_t p = tokPoz, d = tokDlug;
            if (!Nastepny()) return false;
            if (token != Token::Otworz) return Blad("brak nawiasu po nazwie funkcji", p, d);
            if (operatory.size() >= GlebokoscMaks)
              return Blad("zbyt głębokie zagnieżdżenie", tokPoz, tokDlug);
            operatory.push_back({Operator::Funkcja, f->kod, tokPoz, tokDlug});
            break;
          }
          if (nazwa == "pi") {
            Rozkaz r{};
            r.kod = Kod::StalaNaStos;
            r.stala = 3.141592653589793238462643383279502884;
            Dopisz(r);
            operand = false;
            break;
          }
          return Blad("nieznana nazwa", tokPoz, tokDlug);
        }
        case Token::Otworz:
        case Token::Minus:
          if (operatory.size() >= GlebokoscMaks)
            return Blad("zbyt głębokie zagnieżdżenie", tokPoz, tokDlug);
          operatory.push_back({token == Token::Otworz ? Operator::Nawias : Operator::MinusJedno,
                               Kod::Koniec, tokPoz, tokDlug});
          break;
        case Token::Plus:
          break;  // unary plus changes nothing
        case Token::Razy:
        case Token::Przez:
        case Token::Potega:
          return Blad("nieoczekiwany operator", tokPoz, tokDlug);
        case Token::Zamknij: {
          if (operatory.empty()) return Blad("nadmiarowy nawias zamykający", tokPoz, tokDlug);
          const WpisOperatora& w = operatory.back();
          if (w.op == Operator::Nawias) return Blad("puste nawiasy", tokPoz, tokDlug);
          if (w.op == Operator::Funkcja) return Blad("brak argumentu funkcji", tokPoz, tokDlug);
          return Blad("brak argumentu operatora", w.poz, w.dlug);
        }
        case Token::Koniec:
          return Blad("nieoczekiwany koniec wyrażenia", ostPoz, ostDlug);
      }
    } else {
      Operator op{};
      switch (token) {
        case Token::Plus:
          op = Operator::Plus;
          break;
        case Token::Minus:
          op = Operator::Minus;
          break;
        case Token::Razy:
          op = Operator::Razy;
          break;
        case Token::Przez:
          op = Operator::Przez;
          break;
        case Token::Potega:
          op = Operator::Potega;
          break;
        case Token::Zamknij:
          while (!operatory.empty() && operatory.back().op != Operator::Nawias &&
                 operatory.back().op != Operator::Funkcja)
            Zdejmij();
          if (operatory.empty()) return Blad("nadmiarowy nawias zamykający", tokPoz, tokDlug);
          Zdejmij();  // the parenthesis, or the function with its argument
          break;
        case Token::Koniec:
          while (!operatory.empty()) {
            const WpisOperatora& w = operatory.back();
            // Name the innermost parenthesis left open (a function's entry
            // holds the position of its parenthesis).
            if (w.op == Operator::Nawias || w.op == Operator::Funkcja)
              return Blad("brak nawiasu zamykającego", w.poz, 1);
            Zdejmij();
          }
          return true;
        default:
          return Blad("oczekiwano operatora", tokPoz, tokDlug);
      }
      if (token != Token::Zamknij) {
        // "^" is right-associative; the others pop operators of the same priority.
        const int pr = Priorytet(op);
        while (!operatory.empty() &&
               (op == Operator::Potega ? Priorytet(operatory.back().op) > pr
                                       : Priorytet(operatory.back().op) >= pr))
          Zdejmij();
        if (operatory.size() >= GlebokoscMaks)
          return Blad("zbyt głębokie zagnieżdżenie", tokPoz, tokDlug);
        operatory.push_back({op, Kod::Koniec, tokPoz, tokDlug});
        operand = true;
      }
    }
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
  maszynowa = nullptr;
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
    s.komunikat = k.komunikat;
    komunikatBledu = s.komunikat.c_str();
    if (!k.szczegol.empty()) {
      s.szczegol = std::move(k.szczegol);
      szczegolBledu = s.szczegol.c_str();
    }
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
  if (wyrazenie::KodMaszynowyWlaczony()) maszynowa = s.kodMaszynowy.Kompiluj(s.kod);
  return 0;
}

namespace {

// Message of the first step whose result is not finite, its inputs being
// finite: `kod` is a plain binary op (Dodaj ... Poteguj), Kwadrat or a function.
const char* Przyczyna(Kod kod, double a, double b, std::string& bufor) {
  switch (kod) {
    case Kod::Dodaj:
      return "przepełnienie przy dodawaniu";
    case Kod::Odejmij:
      return "przepełnienie przy odejmowaniu";
    case Kod::Mnoz:
      return "przepełnienie przy mnożeniu";
    case Kod::Dziel:
      return b == 0.0 ? "dzielenie przez zero" : "przepełnienie przy dzieleniu";
    case Kod::Poteguj:
      if (a < 0.0 && b != std::trunc(b)) return "potęga liczby ujemnej o wykładniku niecałkowitym";
      if (a == 0.0 && b < 0.0) return "potęga zera o wykładniku ujemnym";
      return "przepełnienie przy potęgowaniu";
    case Kod::Kwadrat:
      return "przepełnienie przy potęgowaniu";
    case Kod::Sqrt:
      return "pierwiastek kwadratowy z liczby ujemnej";
    case Kod::Log:
      return "logarytm (log) z liczby niedodatniej";
    case Kod::Log10:
      return "logarytm (log10) z liczby niedodatniej";
    case Kod::Asin:
      return "asin z liczby spoza przedziału [-1, 1]";
    case Kod::Acos:
      return "acos z liczby spoza przedziału [-1, 1]";
    case Kod::Exp:
    case Kod::Sinh:
    case Kod::Cosh:
      bufor = std::string("przepełnienie w funkcji ") + NazwaFunkcji(kod);
      return bufor.c_str();
    default:
      bufor = std::string("wynik funkcji ") + NazwaFunkcji(kod) + " nie jest liczbą skończoną";
      return bufor.c_str();
  }
}

// The fast pass: direct-threaded code (each op jumps straight to the next
// one's handler), the top of the stack in a register, no per-op checks. `zly`
// becomes non-zero (NaN) when a non-finite value entered an op that could
// turn it back into a finite one.
double Szybko(const Rozkaz* r, double* sp, double& zly) {
  static void* const etykiety[] = {&&StalaNaStos,
                                   &&ZmiennaNaStos,
                                   &&Dodaj,
                                   &&Odejmij,
                                   &&Mnoz,
                                   &&Dziel,
                                   &&Poteguj,
                                   &&DodajStala,
                                   &&OdejmijStala,
                                   &&MnozStala,
                                   &&DzielStala,
                                   &&PotegujStala,
                                   &&DodajZmienna,
                                   &&OdejmijZmienna,
                                   &&MnozZmienna,
                                   &&DzielZmienna,
                                   &&PotegujZmienna,
                                   &&ZmiennaDodajStala,
                                   &&ZmiennaOdejmijStala,
                                   &&ZmiennaMnozStala,
                                   &&ZmiennaDzielStala,
                                   &&ZmiennaKwadrat,
                                   &&DodajKwadrat,
                                   &&DodajKwadratZmiennej,
                                   &&Neguj,
                                   &&Kwadrat,
                                   &&Sin,
                                   &&Cos,
                                   &&Tan,
                                   &&Asin,
                                   &&Acos,
                                   &&Atan,
                                   &&Sinh,
                                   &&Cosh,
                                   &&Tanh,
                                   &&Exp,
                                   &&Log,
                                   &&Log10,
                                   &&Sqrt,
                                   &&Abs,
                                   &&Sgn,
                                   &&Floor,
                                   &&Ceil,
                                   &&Koniec};
  static_assert(sizeof etykiety / sizeof etykiety[0] == static_cast<int>(Kod::Koniec) + 1);
  double t = 0.0, z = 0.0;
#define DALEJ goto* etykiety[static_cast<int>((++r)->kod)]
  goto* etykiety[static_cast<int>(r->kod)];
StalaNaStos:
  *++sp = t;
  t = r->stala;
  DALEJ;
ZmiennaNaStos:
  *++sp = t;
  t = *r->zmienna;
  DALEJ;
Dodaj:
  t = *sp-- + t;
  DALEJ;
Odejmij:
  t = *sp-- - t;
  DALEJ;
Mnoz:
  t = *sp-- * t;
  DALEJ;
Dziel:
  z += t * 0.0;
  t = *sp-- / t;
  DALEJ;
Poteguj:
  z += *sp * 0.0 + t * 0.0;
  t = std::pow(*sp--, t);
  DALEJ;
DodajStala:
  t += r->stala;
  DALEJ;
OdejmijStala:
  t -= r->stala;
  DALEJ;
MnozStala:
  t *= r->stala;
  DALEJ;
DzielStala:
  t /= r->stala;
  DALEJ;
PotegujStala:
  z += t * 0.0;
  t = std::pow(t, r->stala);
  DALEJ;
DodajZmienna:
  t += *r->zmienna;
  DALEJ;
OdejmijZmienna:
  t -= *r->zmienna;
  DALEJ;
MnozZmienna:
  t *= *r->zmienna;
  DALEJ;
DzielZmienna : {
  const double b = *r->zmienna;
  z += b * 0.0;
  t /= b;
  DALEJ;
}
PotegujZmienna : {
  const double b = *r->zmienna;
  z += t * 0.0 + b * 0.0;
  t = std::pow(t, b);
  DALEJ;
}
ZmiennaDodajStala:
  *++sp = t;
  t = *r->zmienna + r->stala;
  DALEJ;
ZmiennaOdejmijStala:
  *++sp = t;
  t = *r->zmienna - r->stala;
  DALEJ;
ZmiennaMnozStala:
  *++sp = t;
  t = *r->zmienna * r->stala;
  DALEJ;
ZmiennaDzielStala:
  *++sp = t;
  t = *r->zmienna / r->stala;
  DALEJ;
ZmiennaKwadrat : {
  *++sp = t;
  const double v = *r->zmienna;
  t = v * v;
  DALEJ;
}
DodajKwadrat:
  t = *sp-- + t * t;
  DALEJ;
DodajKwadratZmiennej : {
  const double v = *r->zmienna;
  t = t + v * v;
  DALEJ;
}
Neguj:
  t = -t;
  DALEJ;
Kwadrat:
  t = t * t;
  DALEJ;
Sin:
  t = std::sin(t);
  DALEJ;
Cos:
  t = std::cos(t);
  DALEJ;
Tan:
  t = std::tan(t);
  DALEJ;
Asin:
  t = std::asin(t);
  DALEJ;
Acos:
  t = std::acos(t);
  DALEJ;
Atan:
  z += t * 0.0;
  t = std::atan(t);
  DALEJ;
Sinh:
  t = std::sinh(t);
  DALEJ;
Cosh:
  t = std::cosh(t);
  DALEJ;
Tanh:
  z += t * 0.0;
  t = std::tanh(t);
  DALEJ;
Exp:
  z += t * 0.0;
  t = std::exp(t);
  DALEJ;
Log:
  t = std::log(t);
  DALEJ;
Log10:
  t = std::log10(t);
  DALEJ;
Sqrt:
  t = std::sqrt(t);
  DALEJ;
Abs:
  t = std::fabs(t);
  DALEJ;
Sgn:
  z += t * 0.0;
  t = wyrazenie::Sygnum(t);
  DALEJ;
Floor:
  t = std::floor(t);
  DALEJ;
Ceil:
  t = std::ceil(t);
  DALEJ;
Koniec:
  zly = z;
  return t;
#undef DALEJ
}

// The checked pass: the same arithmetic in the same order, step by step,
// stopping at the first step whose result is not finite. Fills komunikat.
[[gnu::noinline, gnu::cold]] double Sprawdzajac(const ObliczanieWyrazenia::Stan& s,
                                                std::string& komunikat, bool& blad) {
  using wyrazenie::Dwuargumentowo;
  using wyrazenie::Jednoargumentowo;
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> stos;
  double t = 0.0, v = 0.0;
  blad = true;
  // Reads the variable of r into v; false when it holds NaN or an infinity.
  auto zmienna = [&](const Rozkaz& r) {
    v = *r.zmienna;
    if (Skonczona(v)) return true;
    komunikat = "wartość zmiennej " + s.nazwy[static_cast<std::size_t>(r.nrZmiennej)] +
                (std::isnan(v) ? " nie jest liczbą" : " jest nieskończona");
    return false;
  };
  // Checks the result w of step k over a (and b).
  auto krok = [&](Kod k, double w, double a, double b) {
    if (Skonczona(w)) return true;
    const char* p = Przyczyna(k, a, b, komunikat);
    if (p != komunikat.c_str()) komunikat = p;
    return false;
  };
  for (const Rozkaz& r : s.kod) {
    const Kod k = r.kod;
    const Kod baz = wyrazenie::Bazowy(k);
    if (k == Kod::Koniec) {
      blad = false;
      return t;
    } else if (k == Kod::StalaNaStos) {
      stos.push_back(t);
      t = r.stala;
    } else if (k == Kod::ZmiennaNaStos) {
      if (!zmienna(r)) return NaN;
      stos.push_back(t);
      t = v;
    } else if (k >= Kod::Dodaj && k <= Kod::Poteguj) {
      const double a = stos.back();
      stos.pop_back();
      const double w = Dwuargumentowo(k, a, t);
      if (!krok(baz, w, a, t)) return NaN;
      t = w;
    } else if (k >= Kod::DodajStala && k <= Kod::PotegujStala) {
      const double w = Dwuargumentowo(k, t, r.stala);
      if (!krok(baz, w, t, r.stala)) return NaN;
      t = w;
    } else if (k >= Kod::DodajZmienna && k <= Kod::PotegujZmienna) {
      if (!zmienna(r)) return NaN;
      const double w = Dwuargumentowo(k, t, v);
      if (!krok(baz, w, t, v)) return NaN;
      t = w;
    } else if (k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaDzielStala) {
      if (!zmienna(r)) return NaN;
      const double w = Dwuargumentowo(k, v, r.stala);
      if (!krok(baz, w, v, r.stala)) return NaN;
      stos.push_back(t);
      t = w;
    } else if (k == Kod::ZmiennaKwadrat) {
      if (!zmienna(r)) return NaN;
      const double w = v * v;
      if (!krok(Kod::Kwadrat, w, v, 0.0)) return NaN;
      stos.push_back(t);
      t = w;
    } else if (k == Kod::DodajKwadrat || k == Kod::DodajKwadratZmiennej) {
      double a = t, q = 0.0;
      if (k == Kod::DodajKwadrat) {
        q = t * t;
        if (!krok(Kod::Kwadrat, q, t, 0.0)) return NaN;
        a = stos.back();
        stos.pop_back();
      } else {
        if (!zmienna(r)) return NaN;
        q = v * v;
        if (!krok(Kod::Kwadrat, q, v, 0.0)) return NaN;
      }
      const double w = a + q;
      if (!krok(Kod::Dodaj, w, a, q)) return NaN;
      t = w;
    } else {
      const double w = Jednoargumentowo(k, t);
      if (!krok(k, w, t, 0.0)) return NaN;
      t = w;
    }
  }
  blad = false;
  return t;
}

}  // namespace

bool ObliczanieWyrazenia::MaKodMaszynowy() const { return maszynowa != nullptr; }

double ObliczanieWyrazenia::WartoscWolniej() {
  Stan& s = *stan;
  if (maszynowa == nullptr) {
    if (s.kod.empty()) [[unlikely]] {
      komunikatBledu = "brak poprawnie skompilowanego wyrażenia";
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
  bool blad = false;
  const double w2 = Sprawdzajac(s, s.komunikat, blad);
  komunikatBledu = blad ? s.komunikat.c_str() : nullptr;
  return w2;
}
