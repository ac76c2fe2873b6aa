// SPDX-License-Identifier: GPL-3.0-or-later
// Translation of the compiled code into x86-64 machine code (scalar SSE2).
//
// The generated function has no arguments: the variable pointers are fixed
// at Parsuj time, so each variable is read through a base register loaded
// with one of them plus a 32-bit displacement (or through its own absolute
// address when it lies too far away). The top of the value stack lives in
// xmm0, the elements under it in xmm1 ... xmm12 and, deeper, in a stack
// frame; xmm13 and xmm14 are scratch and xmm15 holds the sticky sum `z` of
// the fast pass. A call to libm clobbers every xmm register, so the live
// stack elements and z are stored to their frame slots before it and read
// from there afterwards (an element is read once, when its op consumes it).
//
// Every op does what the interpreter's fast pass does, in the same order and
// with the same functions (std::pow and the implementations of the table of
// JezykWyrazen.h, called through their addresses; sqrt, fabs, floor and ceil
// are single instructions with the same correctly rounded or exact results),
// and adds `x*0` of the same inputs to z. An op with no lowering here makes
// the whole translation fail, and the interpreter then serves the
// expression. The function returns t in xmm0 and the flag t*0 + z in xmm1,
// which is 0 exactly when t is finite and z is 0; its prolog and epilog come
// from asmjit's FuncFrame for the host's calling convention. Under the
// Windows x64 convention a structure of two doubles comes back through
// memory instead: the caller passes its address in rcx, which the code keeps
// in rsi (preserved across the calls there) and returns in rax after
// storing t and the flag into it.

#include "evaluator/JitWyrazenia.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "evaluator/KodWyrazenia.h"

// x86-64 under the System V convention (WynikMaszynowy comes back in xmm0
// and xmm1) or the Windows x64 one (through memory).
#if defined(MINIM_JIT) && (defined(__x86_64__) || defined(_M_X64))
#define MINIM_JIT_X86 1
#include <asmjit/x86.h>
#ifdef _WIN32
#define MINIM_JIT_WIN64 1
#endif
#endif

namespace wyrazenie {

namespace {
std::atomic<int> trybMaszynowy{-1};  // -1 not read yet, 0 off, 1 on
}  // namespace

bool KodMaszynowyWlaczony() {
  int t = trybMaszynowy.load(std::memory_order_relaxed);
  if (t < 0) {
    const char* e = std::getenv("MINIM_BEZ_JIT");
    t = (e != nullptr && *e != '\0' && std::strcmp(e, "0") != 0) ? 0 : 1;
    int oczekiwany = -1;
    // A test may have switched it meanwhile: its choice wins.
    if (!trybMaszynowy.compare_exchange_strong(oczekiwany, t)) t = oczekiwany;
  }
  return t == 1;
}

void WlaczKodMaszynowy(bool wlaczony) { trybMaszynowy.store(wlaczony ? 1 : 0); }

#ifdef MINIM_JIT_X86

namespace x86 = asmjit::x86;

struct KodMaszynowy::Srodowisko {
  asmjit::JitRuntime runtime;
};

namespace {

// Records the first error of the assembler instead of throwing.
class Bledy : public asmjit::ErrorHandler {
 public:
  asmjit::Error blad = asmjit::kErrorOk;
  void handleError(asmjit::Error err, const char*, asmjit::BaseEmitter*) override {
    if (blad == asmjit::kErrorOk) blad = err;
  }
};

constexpr int Rejestry = 12;  // stack elements 0 ... 11 live in xmm1 ... xmm12
const x86::Xmm T = x86::xmm0, S1 = x86::xmm13, S2 = x86::xmm14, Z = x86::xmm15;
#ifdef MINIM_JIT_WIN64
const x86::Gp AdresWyniku = x86::rsi;  // where the result goes
#endif

using Dwie = double (*)(double, double);

bool Potega(Kod k) { return Bazowy(k) == Kod::Poteguj && k < Kod::ZmiennaDodajStala; }

// floor and ceil are one instruction with SSE4.1, else calls.
bool Zaokraglenie(Kod k) { return k == Kod::Floor || k == Kod::Ceil; }

// Whether the op calls a function (which clobbers every xmm register).
bool Wywoluje(Kod k, bool sse41) {
  if (Potega(k)) return true;
  if (!JestFunkcja(k)) return false;
  return Funkcja(k).obnizenie == Obnizenie::Wywolanie || (Zaokraglenie(k) && !sse41);
}

bool Wklada(Kod k) {
  return k == Kod::StalaNaStos || k == Kod::ZmiennaNaStos ||
         (k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaKwadrat);
}

bool Zdejmuje(Kod k) { return (k >= Kod::Dodaj && k <= Kod::Poteguj) || k == Kod::DodajKwadrat; }

// An op on the top alone, with a constant or a variable or neither, that is
// one instruction on a register and neither calls nor adds to z.
bool NaJednymRejestrze(Kod k) {
  return (k >= Kod::DodajStala && k <= Kod::DzielStala) ||
         (k >= Kod::DodajZmienna && k <= Kod::MnozZmienna) || k == Kod::Neguj || k == Kod::Kwadrat;
}

// An operand of an op: a register or a memory place.
struct Argument {
  bool wRejestrze;
  x86::Xmm rej;
  x86::Mem pam;
};

class Tlumacz {
 public:
  Tlumacz(x86::Assembler& a, const std::vector<Rozkaz>& kod, bool sse41,
          const CzescKodu* czesc = nullptr)
      : a(a),
        kod(kod),
        sse41(sse41),
        zapisy(czesc != nullptr ? &czesc->zapisy : nullptr),
        czesc(czesc) {}

  void Tlumacz_();

 private:
  x86::Assembler& a;
  const std::vector<Rozkaz>& kod;
  const bool sse41;
  const std::vector<ZapisWyniku>* zapisy;
  // A part of several stores, whose function takes the bases of the
  // variables and of the stores (else null: a function of no arguments).
  const CzescKodu* czesc;
  // At op i, the store that follows it (an index into zapisy), else -1.
  std::vector<int> zapisPo;
  x86::Gp bazaWyjscia;

  int glebokosc = 0;           // elements under the top
  bool maSzczyt = false;       // the top holds a value
  std::vector<char> wPamieci;  // element i (< Rejestry) is in its frame slot, not in its register
  // Where z is: nowhere while it is still 0 (before the first op that adds
  // to it), in xmm15, or in its frame slot (after a call).
  enum class GdzieZ { Zero, Rejestr, Pamiec } gdzieZ = GdzieZ::Zero;
  bool wywolania = false;
  bool ramka = false;         // the code needs frame slots (else it keeps everything in registers)
  bool bezObnizenia = false;  // an op has no lowering: the translation fails
  int przesuniecie = 0;       // offset of the frame slots from rsp
  int miejsca = 0;            // frame slots: the elements, z, the kept values
  int miejsceZ = 0;
  // Common subexpressions: at op b, the last op of a repeated subexpression
  // that starts there (else -1) and the op that ended its first occurrence;
  // at op i, the frame slot that keeps its value for a repetition (else -1).
  std::vector<int> powtorzenieDo, pierwszeWystapienie, zachowaj;
  // At op i, the first op of the subexpression that ends there.
  std::vector<std::size_t> poczatek;
  // Lone constants on the left of + and *: at such an op, the op that would
  // push its constant (else -1); that push is left out (pominiety) and the
  // op takes the constant as its right operand.
  std::vector<int> stalaZLewej;
  std::vector<char> pominiety;
  x86::Gp baza;
  std::intptr_t adresBazy = 0;
  bool jestBaza = false;

  struct Stala {
    std::uint64_t bity;
    asmjit::Label etykieta;
  };
  std::vector<Stala> stale;                                  // 8-byte constants
  asmjit::Label maskaZnaku, maskaModulu, jeden, minusJeden;  // 16-byte constants

  x86::Mem Miejsce(int i) { return x86::qword_ptr(x86::rsp, przesuniecie + 8 * i); }
  x86::Mem MiejsceZ() { return Miejsce(miejsceZ); }
  x86::Xmm Rej(int i) { return x86::xmm(static_cast<std::uint32_t>(1 + i)); }

  x86::Mem StalaPam(double c) {
    std::uint64_t b;
    std::memcpy(&b, &c, sizeof b);
    for (const Stala& s : stale)
      if (s.bity == b) return x86::qword_ptr(s.etykieta);
    stale.push_back({b, a.newLabel()});
    return x86::qword_ptr(stale.back().etykieta);
  }

  x86::Mem ZmiennaPam(const double* p) {
    const std::intptr_t d = reinterpret_cast<std::intptr_t>(p) - adresBazy;
    if (jestBaza && d >= INT32_MIN && d <= INT32_MAX)
      return x86::qword_ptr(baza, static_cast<std::int32_t>(d));
    // A part's variables are read through its base only.
    if (czesc != nullptr) bezObnizenia = true;
    a.mov(x86::rax, reinterpret_cast<std::uint64_t>(p));
    return x86::qword_ptr(x86::rax);
  }
  x86::Mem WyjsciePam(const double* p) {
    const std::intptr_t d =
        reinterpret_cast<std::intptr_t>(p) - reinterpret_cast<std::intptr_t>(czesc->wyjscie);
    if (d < INT32_MIN || d > INT32_MAX) bezObnizenia = true;
    return x86::qword_ptr(bazaWyjscia, static_cast<std::int32_t>(d));
  }

  // The old top goes onto the stack.
  void Odloz() {
    if (!maSzczyt) {
      maSzczyt = true;
      return;
    }
    const int i = glebokosc++;
    if (i < Rejestry) {
      a.movapd(Rej(i), T);
      wPamieci[static_cast<std::size_t>(i)] = 0;
    } else {
      a.movsd(Miejsce(i), T);
    }
  }

  // Takes the element under the top off the stack.
  Argument Zdejmij() {
    const int i = --glebokosc;
    if (i < Rejestry && !wPamieci[static_cast<std::size_t>(i)]) return {true, Rej(i), {}};
    return {false, {}, Miejsce(i)};
  }

  void DoRejestru(const x86::Xmm& cel, const Argument& x) {
    if (x.wRejestrze)
      a.movapd(cel, x.rej);
    else
      a.movsd(cel, x.pam);
  }

  // z += x*0
  void Trucizna(const Argument& x) {
    DoRejestru(S2, x);
    a.mulsd(S2, StalaPam(0.0));
    if (gdzieZ == GdzieZ::Zero) {
      a.movapd(Z, S2);  // 0 + x*0 has the same zero-or-NaN outcome as x*0
    } else {
      if (gdzieZ == GdzieZ::Pamiec) a.movsd(Z, MiejsceZ());
      a.addsd(Z, S2);
    }
    gdzieZ = GdzieZ::Rejestr;
  }
  void Trucizna(const x86::Xmm& x) { Trucizna(Argument{true, x, {}}); }

  // Stores the live elements and z before a call.
  void PrzedWywolaniem() {
    for (int i = 0; i < glebokosc && i < Rejestry; ++i) {
      if (!wPamieci[static_cast<std::size_t>(i)]) {
        a.movsd(Miejsce(i), Rej(i));
        wPamieci[static_cast<std::size_t>(i)] = 1;
      }
    }
    if (gdzieZ == GdzieZ::Rejestr) {
      a.movsd(MiejsceZ(), Z);
      gdzieZ = GdzieZ::Pamiec;
    }
  }

  void Wywolaj(const void* f) {
    a.mov(x86::rax, reinterpret_cast<std::uint64_t>(f));
    a.call(x86::rax);
  }

  // t := pow(t, b) with b already in xmm1.
  void Pow() { Wywolaj(reinterpret_cast<const void*>(static_cast<Dwie>(std::pow))); }

  // t := s op t for the element s under the top.
  template <typename Op>
  void ZeStosuNieprzemienne(Op op) {
    const Argument s = Zdejmij();
    if (s.wRejestrze) {
      op(s.rej, T);
      a.movapd(T, s.rej);
    } else {
      a.movsd(S1, s.pam);
      op(S1, T);
      a.movapd(T, S1);
    }
  }
  template <typename Op>
  void ZeStosuPrzemienne(Op op) {
    // a + b and a * b are commutative in IEEE arithmetic, bit for bit.
    const Argument s = Zdejmij();
    if (s.wRejestrze)
      op(T, s.rej);
    else
      op(T, s.pam);
  }

  void Przygotuj();
  void Po(int i);
  void Poczatki();
  int Wspolne(int pierwszeMiejsce);
  bool Ramka(asmjit::FuncDetail& opis, asmjit::FuncFrame& ramkaFunkcji, x86::Gp& argumentZmiennych,
             x86::Gp& argumentWyjscia);
  void Prolog(const asmjit::FuncFrame& ramkaFunkcji, const x86::Gp& argumentZmiennych,
              const x86::Gp& argumentWyjscia);
  bool Cialo();
  void DopiszStale();
  void Skroty(std::vector<std::uint64_t>& skrot,
              std::vector<std::vector<std::size_t>>& konce) const;
  bool Rowne(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) const;
  bool Znany(const std::unordered_multimap<std::uint64_t, std::size_t>& pierwsze, std::uint64_t h,
             std::size_t od, std::size_t doo) const;
  bool Powtorzenie(std::size_t& b, const std::vector<std::uint64_t>& skrot,
                   const std::vector<std::size_t>& konceOdB,
                   const std::unordered_multimap<std::uint64_t, std::size_t>& pierwsze,
                   int pierwszeMiejsce, int& zachowane);
  void StaleZLewej();
  bool Rozkaz_(const Rozkaz& r);
  int Polaczony(int u);
  void NaRejestrze(const Rozkaz& r, const x86::Xmm& cel);
  bool Wywolanie(Kod k);
  void Koniec();

 public:
  // Whether every op had a lowering (after Tlumacz_).
  bool Udane() const { return !bezObnizenia; }
};

// Sizes the frame and picks the base of the variable addresses.
void Tlumacz::Przygotuj() {
  zapisPo.assign(kod.size(), -1);
  if (zapisy != nullptr)
    for (std::size_t j = 0; j < zapisy->size(); ++j)
      zapisPo[(*zapisy)[j].poRozkazie] = static_cast<int>(j);
  int g = 0, maks = 0;
  bool szczyt = false;
  for (std::size_t i = 0; i < kod.size(); ++i) {
    const Rozkaz& r = kod[i];
    if (Wklada(r.kod)) {
      if (szczyt) maks = std::max(maks, ++g);
      szczyt = true;
    } else if (Zdejmuje(r.kod)) {
      --g;
    }
    if (zapisPo[i] >= 0) szczyt = false;  // the store takes the value off the stack
    if (Wywoluje(r.kod, sse41)) wywolania = true;
    if (r.zmienna != nullptr && !jestBaza && czesc == nullptr) {
      jestBaza = true;
      adresBazy = reinterpret_cast<std::intptr_t>(r.zmienna);
    }
  }
  wPamieci.assign(static_cast<std::size_t>(std::max(maks, 1)), 0);
  miejsceZ = maks;
  Poczatki();
  const int zachowane = Wspolne(maks + 1);
  StaleZLewej();
  miejsca = maks + 1 + zachowane;
  ramka = wywolania || maks > Rejestry || zachowane > 0;
  // rbx (and r12) survive calls; without calls a scratch register will do.
  baza = wywolania ? x86::rbx : x86::rdx;
  bazaWyjscia = wywolania ? x86::r12 : x86::r8;
  if (czesc != nullptr) {
    jestBaza = true;
    adresBazy = reinterpret_cast<std::intptr_t>(czesc->zmienne);
  }
}

// c + e and c * e are e + c and e * c bit for bit (IEEE addition and
// multiplication are commutative), so a constant that is the whole left
// operand of + or * need not be pushed and held under e: the op adds or
// multiplies it in as DodajStala and MnozStala do. Both ops come after the
// constant in every subexpression that holds either, so a kept or repeated
// subexpression holds both or neither.
void Tlumacz::StaleZLewej() {
  const std::size_t n = kod.size() - 1;
  stalaZLewej.assign(n, -1);
  pominiety.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Kod k = kod[i].kod;
    if (!Zdejmuje(k)) continue;
    const std::size_t lewy = poczatek[i - 1] - 1;  // the last op of the left operand
    if ((k == Kod::Dodaj || k == Kod::Mnoz) && kod[lewy].kod == Kod::StalaNaStos) {
      stalaZLewej[i] = static_cast<int>(lewy);
      pominiety[lewy] = 1;
    }
  }
}

// Where the subexpression that ends at each op begins: a push begins its
// own, a binary op the one of its left operand, any other op that of its
// operand.
void Tlumacz::Poczatki() {
  const std::size_t n = kod.size() - 1;
  poczatek.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Kod k = kod[i].kod;
    if (Wklada(k))
      poczatek[i] = i;
    else if (Zdejmuje(k))
      poczatek[i] = poczatek[poczatek[i - 1] - 1];
    else
      poczatek[i] = poczatek[i - 1];
  }
}

// Finds the subexpressions (of two ops or more) that occur again after their
// first occurrence: the variables cannot change while the code runs, so the
// first value, computed by the same ops in the same order, is the value of
// each repetition bit for bit. The first occurrence also gave z its share,
// and the checked pass, which runs the whole code, gives the messages.
// Returns the number of frame slots for the kept values, from pierwszeMiejsce on.
int Tlumacz::Wspolne(int pierwszeMiejsce) {
  const std::size_t n = kod.size() - 1;
  std::vector<std::uint64_t> skrot(n);
  std::vector<std::vector<std::size_t>> konce(n);  // ends of the subexpressions starting at b
  Skroty(skrot, konce);
  std::unordered_multimap<std::uint64_t, std::size_t> pierwsze;
  powtorzenieDo.assign(n, -1);
  pierwszeWystapienie.assign(n, -1);
  zachowaj.assign(n, -1);
  int zachowane = 0;
  for (std::size_t b = 0; b < n;) {
    // The longest repeated subexpression starting at b: b moves past it.
    if (Powtorzenie(b, skrot, konce[b], pierwsze, pierwszeMiejsce, zachowane)) continue;
    if (poczatek[b] < b && !Znany(pierwsze, skrot[b], poczatek[b], b))
      pierwsze.emplace(skrot[b], b);
    ++b;
  }
  return zachowane;
}

// The hash of each subexpression (of the one ending at each op), and for
// each op the ends of the subexpressions that start there.
void Tlumacz::Skroty(std::vector<std::uint64_t>& skrot,
                     std::vector<std::vector<std::size_t>>& konce) const {
  auto mieszaj = [](std::uint64_t h, std::uint64_t x) {
    h ^= x + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDu;
  };
  for (std::size_t i = 0; i < skrot.size(); ++i) {
    const Rozkaz& r = kod[i];
    std::uint64_t stala;
    std::memcpy(&stala, &r.stala, sizeof stala);
    std::uint64_t h = mieszaj(static_cast<std::uint64_t>(r.kod), stala);
    h = mieszaj(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(r.zmienna)));
    if (Zdejmuje(r.kod)) {
      const std::size_t lewy = poczatek[i - 1] - 1;
      h = mieszaj(mieszaj(h, skrot[lewy]), skrot[i - 1]);
    } else if (!Wklada(r.kod)) {
      h = mieszaj(h, skrot[i - 1]);
    }
    skrot[i] = h;
    konce[poczatek[i]].push_back(i);
  }
}

// Whether the ops a0..a1 and b0..b1 are the same, op for op.
bool Tlumacz::Rowne(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) const {
  if (a1 - a0 != b1 - b0) return false;
  for (std::size_t k = 0; k <= a1 - a0; ++k) {
    const Rozkaz &x = kod[a0 + k], &y = kod[b0 + k];
    if (x.kod != y.kod || x.zmienna != y.zmienna ||
        std::memcmp(&x.stala, &y.stala, sizeof x.stala) != 0)
      return false;
  }
  return true;
}

// Whether a first occurrence of the subexpression od..doo, of hash h, is known.
bool Tlumacz::Znany(const std::unordered_multimap<std::uint64_t, std::size_t>& pierwsze,
                    std::uint64_t h, std::size_t od, std::size_t doo) const {
  const auto [pierwszy, zaOstatnim] = pierwsze.equal_range(h);
  for (auto it = pierwszy; it != zaOstatnim; ++it)
    if (Rowne(poczatek[it->second], it->second, od, doo)) return true;
  return false;
}

// The longest subexpression starting at b that repeats a first occurrence:
// marked as its repetition (the first one kept in the next frame slot,
// counted in `zachowane`), and b moved past it. False when there is none.
bool Tlumacz::Powtorzenie(std::size_t& b, const std::vector<std::uint64_t>& skrot,
                          const std::vector<std::size_t>& konceOdB,
                          const std::unordered_multimap<std::uint64_t, std::size_t>& pierwsze,
                          int pierwszeMiejsce, int& zachowane) {
  for (auto j = konceOdB.rbegin(); j != konceOdB.rend() && *j > b; ++j) {
    const auto [od, doo] = pierwsze.equal_range(skrot[*j]);
    for (auto it = od; it != doo; ++it) {
      const std::size_t i = it->second;
      if (!Rowne(poczatek[i], i, b, *j)) continue;
      if (zachowaj[i] < 0) zachowaj[i] = pierwszeMiejsce + zachowane++;
      powtorzenieDo[b] = static_cast<int>(*j);
      pierwszeWystapienie[b] = static_cast<int>(i);
      b = *j + 1;
      return true;
    }
  }
  return false;
}

void Tlumacz::Tlumacz_() {
  Przygotuj();
  asmjit::FuncDetail opis;
  asmjit::FuncFrame ramkaFunkcji;
  x86::Gp argumentZmiennych, argumentWyjscia;
  if (!Ramka(opis, ramkaFunkcji, argumentZmiennych, argumentWyjscia)) {
    bezObnizenia = true;
    return;
  }
  Prolog(ramkaFunkcji, argumentZmiennych, argumentWyjscia);
  if (!Cialo()) {
    bezObnizenia = true;
    return;
  }
  Koniec();
  a.emitEpilog(ramkaFunkcji);
  DopiszStale();
}

// The frame for the host's calling convention: the registers it must keep
// that the code writes (rbx; on Windows also xmm6 and up), the slots, the
// stack aligned for the calls and the space the callees may claim; for a
// part, the registers its two arguments come in. False when asmjit cannot
// make it.
bool Tlumacz::Ramka(asmjit::FuncDetail& opis, asmjit::FuncFrame& ramkaFunkcji,
                    x86::Gp& argumentZmiennych, x86::Gp& argumentWyjscia) {
#ifdef MINIM_JIT_WIN64
  // The address of the result comes in and goes out again.
  const asmjit::FuncSignatureT<void*, void*> sygnatura(asmjit::CallConvId::kHost);
  const asmjit::FuncSignatureT<void*, void*, const double*, double*> sygnaturaCzesci(
      asmjit::CallConvId::kHost);
  const std::size_t pierwszyArgument = 1;
#else
  const asmjit::FuncSignatureT<double> sygnatura(asmjit::CallConvId::kHost);
  const asmjit::FuncSignatureT<double, const double*, double*> sygnaturaCzesci(
      asmjit::CallConvId::kHost);
  const std::size_t pierwszyArgument = 0;
#endif
  const asmjit::FuncSignature& wybrana =
      czesc != nullptr ? static_cast<const asmjit::FuncSignature&>(sygnaturaCzesci)
                       : static_cast<const asmjit::FuncSignature&>(sygnatura);
  if (opis.init(wybrana, a.environment()) != asmjit::kErrorOk ||
      ramkaFunkcji.init(opis) != asmjit::kErrorOk)
    return false;
  if (czesc != nullptr) {
    const asmjit::FuncValue& z = opis.arg(pierwszyArgument);
    const asmjit::FuncValue& w = opis.arg(pierwszyArgument + 1);
    if (!z.isReg() || !w.isReg()) return false;
    argumentZmiennych = x86::gpq(z.regId());
    argumentWyjscia = x86::gpq(w.regId());
    ramkaFunkcji.addDirtyRegs(bazaWyjscia);
  }
  const int rejestryStosu = std::min(static_cast<int>(wPamieci.size()), Rejestry);
  for (int i = 0; i <= rejestryStosu; ++i)
    ramkaFunkcji.addDirtyRegs(x86::xmm(static_cast<std::uint32_t>(i)));
  ramkaFunkcji.addDirtyRegs(S1, S2, Z);
  if (jestBaza) ramkaFunkcji.addDirtyRegs(baza);
#ifdef MINIM_JIT_WIN64
  ramkaFunkcji.addDirtyRegs(AdresWyniku);
#endif
  if (wywolania) {
    ramkaFunkcji.setFuncCalls();
    ramkaFunkcji.setCallStackSize(opis.callConv().spillZoneSize());
  }
  ramkaFunkcji.setLocalStackSize(ramka ? static_cast<std::uint32_t>(8 * miejsca) : 0);
  ramkaFunkcji.setLocalStackAlignment(16);
  return ramkaFunkcji.finalize() == asmjit::kErrorOk;
}

// The prologue: the frame taken, the bases of the variables (and of a
// part's stores) in their registers, the labels of the constants made.
void Tlumacz::Prolog(const asmjit::FuncFrame& ramkaFunkcji, const x86::Gp& argumentZmiennych,
                     const x86::Gp& argumentWyjscia) {
  przesuniecie = static_cast<int>(ramkaFunkcji.localStackOffset());
  // Touch the pages of a large frame in order before taking it, so it cannot
  // step over a guard page.
  const int rozmiar = static_cast<int>(ramkaFunkcji.finalStackSize()) + 16;
  for (int o = 4096; o <= rozmiar; o += 4096) a.or_(x86::qword_ptr(x86::rsp, -o), 0);
  a.emitProlog(ramkaFunkcji);
#ifdef MINIM_JIT_WIN64
  a.mov(AdresWyniku, x86::rcx);
#endif
  if (czesc != nullptr) {
    // The bases come as arguments; the one of the stores first, in case
    // the base of the variables takes its register.
    if (bazaWyjscia != argumentWyjscia) a.mov(bazaWyjscia, argumentWyjscia);
    if (baza != argumentZmiennych) a.mov(baza, argumentZmiennych);
  } else if (jestBaza) {
    a.mov(baza, static_cast<std::uint64_t>(adresBazy));
  }
  maskaZnaku = a.newLabel();
  maskaModulu = a.newLabel();
  jeden = a.newLabel();
  minusJeden = a.newLabel();
}

// The ops, lowered one by one; false at one that has no lowering.
bool Tlumacz::Cialo() {
  const int n = static_cast<int>(kod.size()) - 1;  // Koniec comes last
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (powtorzenieDo[u] >= 0) {
      // The value of a subexpression computed before: push it again.
      Odloz();
      a.movsd(T, Miejsce(zachowaj[static_cast<std::size_t>(pierwszeWystapienie[u])]));
      i = powtorzenieDo[u];
      if (zapisPo[static_cast<std::size_t>(i)] >= 0) Po(i);
      continue;
    }
    if (pominiety[u]) continue;
    if (stalaZLewej[u] >= 0) {
      Rozkaz zeStala{};
      zeStala.kod = kod[u].kod == Kod::Dodaj ? Kod::DodajStala : Kod::MnozStala;
      zeStala.stala = kod[static_cast<std::size_t>(stalaZLewej[u])].stala;
      NaRejestrze(zeStala, T);
      Po(i);
      continue;
    }
    const int polaczony = Polaczony(i);
    if (polaczony > i) {
      i = polaczony;
      Po(i);
      continue;
    }
    if (!Rozkaz_(kod[u])) return false;
    Po(i);
  }
  return true;
}

// The constants, after the code.
void Tlumacz::DopiszStale() {
  a.align(asmjit::AlignMode::kData, 16);
  const std::uint64_t szesnastki[4][2] = {{0x8000000000000000u, 0x8000000000000000u},
                                          {0x7FFFFFFFFFFFFFFFu, 0x7FFFFFFFFFFFFFFFu},
                                          {0x3FF0000000000000u, 0},
                                          {0xBFF0000000000000u, 0}};
  const asmjit::Label etykiety[4] = {maskaZnaku, maskaModulu, jeden, minusJeden};
  for (int i = 0; i < 4; ++i) {
    a.bind(etykiety[i]);
    a.embed(szesnastki[i], sizeof szesnastki[i]);
  }
  for (const Stala& s : stale) {
    a.bind(s.etykieta);
    a.embedUInt64(s.bity);
  }
}

// After op i, which left its value in T: the value kept for a repetition,
// and the store that follows the op, which adds t*0 to z (as the end of the
// code does for its value) and takes the value off the stack.
void Tlumacz::Po(int i) {
  const auto u = static_cast<std::size_t>(i);
  if (zachowaj[u] >= 0) a.movsd(Miejsce(zachowaj[u]), T);
  if (zapisPo[u] < 0) return;
  const ZapisWyniku& z = (*zapisy)[static_cast<std::size_t>(zapisPo[u])];
  Trucizna(T);
  x86::Xmm w = T;
  if (z.kwadrat || z.minus) {
    w = S1;
    a.movapd(S1, T);
    if (z.kwadrat) a.mulsd(S1, S1);
    if (z.minus) a.xorpd(S1, x86::xmmword_ptr(maskaZnaku));
  }
  a.movsd(WyjsciePam(z.cel), w);
  maSzczyt = false;
}

// Lowers one op; false when there is no lowering for it.
bool Tlumacz::Rozkaz_(const Rozkaz& r) {
  const Kod k = r.kod;
  if (JestFunkcja(k) && Funkcja(k).ukrywa) Trucizna(T);
  if (Wklada(k) || NaJednymRejestrze(k)) {
    if (Wklada(k)) Odloz();
    NaRejestrze(r, T);
    return true;
  }
  switch (k) {
    case Kod::Dodaj:
      ZeStosuPrzemienne([&](auto x, auto y) { a.addsd(x, y); });
      break;
    case Kod::Odejmij:
      ZeStosuNieprzemienne([&](auto x, auto y) { a.subsd(x, y); });
      break;
    case Kod::Mnoz:
      ZeStosuPrzemienne([&](auto x, auto y) { a.mulsd(x, y); });
      break;
    case Kod::Dziel:
      Trucizna(T);
      ZeStosuNieprzemienne([&](auto x, auto y) { a.divsd(x, y); });
      break;
    case Kod::Poteguj: {
      const Argument s = Zdejmij();
      Trucizna(s);
      Trucizna(T);
      PrzedWywolaniem();
      a.movapd(S1, T);
      DoRejestru(T, s);  // s may be xmm1 itself, hence the detour through S1
      a.movapd(x86::xmm1, S1);
      Pow();
      break;
    }
    case Kod::PotegujStala:
      Trucizna(T);
      PrzedWywolaniem();
      a.movsd(x86::xmm1, StalaPam(r.stala));
      Pow();
      break;
    case Kod::DzielZmienna:
      a.movsd(S1, ZmiennaPam(r.zmienna));
      Trucizna(S1);
      a.divsd(T, S1);
      break;
    case Kod::PotegujZmienna:
      a.movsd(S1, ZmiennaPam(r.zmienna));
      Trucizna(T);
      Trucizna(S1);
      PrzedWywolaniem();
      a.movapd(x86::xmm1, S1);
      Pow();
      break;
    case Kod::DodajKwadrat:
      a.mulsd(T, T);
      ZeStosuPrzemienne([&](auto x, auto y) { a.addsd(x, y); });
      break;
    case Kod::DodajKwadratZmiennej:
      a.movsd(S1, ZmiennaPam(r.zmienna));
      a.mulsd(S1, S1);
      a.addsd(T, S1);
      break;
    case Kod::Sqrt:
      a.sqrtsd(T, T);
      break;
    case Kod::Abs:
      a.andpd(T, x86::xmmword_ptr(maskaModulu));
      break;
    case Kod::Sgn:
      // (t < 0 ? -1 : 0) | (0 < t ? 1 : 0); NaN gives 0 like Sygnum.
      a.movapd(S2, T);
      a.cmpsd(S2, StalaPam(0.0), 1);  // S2 < 0
      a.andpd(S2, x86::xmmword_ptr(minusJeden));
      a.xorpd(S1, S1);
      a.cmpsd(S1, T, 1);  // 0 < T
      a.andpd(S1, x86::xmmword_ptr(jeden));
      a.orpd(S1, S2);
      a.movapd(T, S1);
      break;
    case Kod::Floor:
    case Kod::Ceil:
      if (!sse41) return Wywolanie(k);
      a.roundsd(T, T, k == Kod::Floor ? 9 : 10);  // exact, like std::floor and std::ceil
      break;
    default:
      return Wywolanie(k);
  }
  return true;
}

// A right operand that needs no stack of its own: a push (a constant, a
// variable, v op c or v*v) and then only ops on it alone with a constant or
// a variable (+, -, *, / by a constant, negation, a square), which +, -, *
// or + (...)^2 then combines with the top. It is worked out in a scratch
// register by the same ops in the same order and combined into the top
// where it stands, in the interpreter's order (s op t): a running sum or
// product is then never copied under the new value on its way through the
// terms. Returns the combining op, or u (emitting nothing) for any other op.
int Tlumacz::Polaczony(int u) {
  const int n = static_cast<int>(kod.size()) - 1;
  const auto pu = static_cast<std::size_t>(u);
  if (!maSzczyt || !Wklada(kod[pu].kod)) return u;
  int v = u;
  for (;;) {
    const auto pv = static_cast<std::size_t>(v);
    // A value kept for a repetition or stored must be in T when its op ends.
    if (zachowaj[pv] >= 0 || zapisPo[pv] >= 0 || v + 1 >= n) return u;
    const Kod k = kod[pv + 1].kod;
    if (k == Kod::Dodaj || k == Kod::Odejmij || k == Kod::Mnoz || k == Kod::DodajKwadrat) break;
    if (!NaJednymRejestrze(k)) return u;
    ++v;
  }
  const int laczacy = v + 1;
  if (stalaZLewej[static_cast<std::size_t>(laczacy)] >= 0) return u;
  for (int w = u; w <= v; ++w) NaRejestrze(kod[static_cast<std::size_t>(w)], S1);
  const Kod l = kod[static_cast<std::size_t>(laczacy)].kod;
  if (l == Kod::DodajKwadrat) a.mulsd(S1, S1);
  if (l == Kod::Odejmij)
    a.subsd(T, S1);
  else if (l == Kod::Mnoz)
    a.mulsd(T, S1);
  else
    a.addsd(T, S1);
  return laczacy;
}

// A push (without making room for it: the caller does) or an op on one
// register, worked on `cel`: the top, or S1 for an operand beside it.
void Tlumacz::NaRejestrze(const Rozkaz& r, const x86::Xmm& cel) {
  const Kod k = r.kod;
  switch (k) {
    case Kod::StalaNaStos:
      a.movsd(cel, StalaPam(r.stala));
      return;
    case Kod::ZmiennaNaStos:
      a.movsd(cel, ZmiennaPam(r.zmienna));
      return;
    case Kod::ZmiennaKwadrat:
      a.movsd(cel, ZmiennaPam(r.zmienna));
      a.mulsd(cel, cel);
      return;
    case Kod::DodajZmienna:
      a.addsd(cel, ZmiennaPam(r.zmienna));
      return;
    case Kod::OdejmijZmienna:
      a.subsd(cel, ZmiennaPam(r.zmienna));
      return;
    case Kod::MnozZmienna:
      a.mulsd(cel, ZmiennaPam(r.zmienna));
      return;
    case Kod::Neguj:
      a.xorpd(cel, x86::xmmword_ptr(maskaZnaku));
      return;
    case Kod::Kwadrat:
      a.mulsd(cel, cel);
      return;
    default:
      break;
  }
  // v op c loads v first; then the op with the constant, as for t op c.
  if (k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaDzielStala)
    a.movsd(cel, ZmiennaPam(r.zmienna));
  const x86::Mem c = StalaPam(r.stala);
  switch (k) {
    case Kod::ZmiennaDodajStala:
    case Kod::DodajStala:
      a.addsd(cel, c);
      break;
    case Kod::ZmiennaOdejmijStala:
    case Kod::OdejmijStala:
      a.subsd(cel, c);
      break;
    case Kod::ZmiennaMnozStala:
    case Kod::MnozStala:
      a.mulsd(cel, c);
      break;
    default:  // ZmiennaDzielStala, DzielStala
      a.divsd(cel, c);
      break;
  }
}

// A function that the machine code calls: its implementation from the table.
bool Tlumacz::Wywolanie(Kod k) {
  if (!JestFunkcja(k)) return false;
  const WpisFunkcji& f = Funkcja(k);
  if (f.obnizenie != Obnizenie::Wywolanie && !Zaokraglenie(k)) return false;
  PrzedWywolaniem();
  Wywolaj(reinterpret_cast<const void*>(f.wartosc));
  return true;
}

// Flag in xmm1: t*0 + z, which is 0 exactly when t is finite and z is 0.
void Tlumacz::Koniec() {
  a.movapd(x86::xmm1, T);
  a.mulsd(x86::xmm1, StalaPam(0.0));
  if (gdzieZ == GdzieZ::Pamiec)
    a.addsd(x86::xmm1, MiejsceZ());
  else if (gdzieZ == GdzieZ::Rejestr)
    a.addsd(x86::xmm1, Z);
#ifdef MINIM_JIT_WIN64
  static_assert(offsetof(WynikMaszynowy, wartosc) == 0 && offsetof(WynikMaszynowy, zly) == 8);
  a.movsd(x86::qword_ptr(AdresWyniku), T);
  a.movsd(x86::qword_ptr(AdresWyniku, 8), x86::xmm1);
  a.mov(x86::rax, AdresWyniku);
#endif
}

}  // namespace

KodMaszynowy::KodMaszynowy() = default;

KodMaszynowy::~KodMaszynowy() { Zwolnij(); }

void KodMaszynowy::Zwolnij() {
  if (kod != nullptr) {
    srodowisko->runtime.release(kod);
    kod = nullptr;
  }
}

FunkcjaMaszynowa KodMaszynowy::Kompiluj(const std::vector<Rozkaz>& kodWyrazenia) {
  Zwolnij();
  if (kodWyrazenia.empty()) return nullptr;
  try {
    if (!srodowisko) srodowisko = std::make_unique<Srodowisko>();
    static const bool sse41 = asmjit::CpuInfo::host().features().x86().hasSSE4_1();
    asmjit::CodeHolder kodMaszynowy;
    Bledy bledy;
    if (kodMaszynowy.init(srodowisko->runtime.environment()) != asmjit::kErrorOk) return nullptr;
    kodMaszynowy.setErrorHandler(&bledy);
    x86::Assembler a(&kodMaszynowy);
    Tlumacz t(a, kodWyrazenia, sse41);
    t.Tlumacz_();
    if (!t.Udane() || bledy.blad != asmjit::kErrorOk) return nullptr;
    FunkcjaMaszynowa f = nullptr;
    if (srodowisko->runtime.add(&f, &kodMaszynowy) != asmjit::kErrorOk || f == nullptr)
      return nullptr;
    kod = reinterpret_cast<void*>(f);
    return f;
  } catch (const std::bad_alloc&) {
    return nullptr;  // the interpreter serves
  }
}

std::vector<FunkcjaCzesci> KodMaszynowy::Kompiluj(const std::vector<CzescKodu>& czesci) {
  Zwolnij();
  for (const CzescKodu& c : czesci)
    if (c.kod.empty()) return {};
  try {
    if (!srodowisko) srodowisko = std::make_unique<Srodowisko>();
    static const bool sse41 = asmjit::CpuInfo::host().features().x86().hasSSE4_1();
    asmjit::CodeHolder kodMaszynowy;
    Bledy bledy;
    if (kodMaszynowy.init(srodowisko->runtime.environment()) != asmjit::kErrorOk) return {};
    kodMaszynowy.setErrorHandler(&bledy);
    x86::Assembler a(&kodMaszynowy);
    // Each part from an entry of its own, with its constants after its code.
    std::vector<asmjit::Label> wejscia;
    for (const CzescKodu& c : czesci) {
      a.align(asmjit::AlignMode::kCode, 16);
      wejscia.push_back(a.newLabel());
      a.bind(wejscia.back());
      Tlumacz t(a, c.kod, sse41, &c);
      t.Tlumacz_();
      if (!t.Udane() || bledy.blad != asmjit::kErrorOk) return {};
    }
    void* poczatek = nullptr;
    if (srodowisko->runtime.add(&poczatek, &kodMaszynowy) != asmjit::kErrorOk ||
        poczatek == nullptr)
      return {};
    kod = poczatek;
    std::vector<FunkcjaCzesci> funkcje;
    for (const asmjit::Label& w : wejscia)
      funkcje.push_back(reinterpret_cast<FunkcjaCzesci>(static_cast<char*>(poczatek) +
                                                        kodMaszynowy.labelOffsetFromBase(w)));
    return funkcje;
  } catch (const std::bad_alloc&) {
    return {};  // the interpreter serves
  }
}

#else  // no native code tier on this build

struct KodMaszynowy::Srodowisko {};

KodMaszynowy::KodMaszynowy() = default;
KodMaszynowy::~KodMaszynowy() = default;
void KodMaszynowy::Zwolnij() { kod = nullptr; }
FunkcjaMaszynowa KodMaszynowy::Kompiluj(const std::vector<Rozkaz>&) { return nullptr; }
std::vector<FunkcjaCzesci> KodMaszynowy::Kompiluj(const std::vector<CzescKodu>&) { return {}; }

#endif

}  // namespace wyrazenie
