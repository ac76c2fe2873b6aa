// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/ObliczaniePrzyrostowe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

#include "evaluator/KodWyrazenia.h"

using wyrazenie::Kod;
using wyrazenie::Rozkaz;

namespace {

bool Skonczona(double x) { return std::fabs(x) <= std::numeric_limits<double>::max(); }

// How an op moves the stack of the compiled code: it pushes a new value,
// combines the top with the element under it, or works on the top alone.
bool Wklada(Kod k) {
  return k == Kod::StalaNaStos || k == Kod::ZmiennaNaStos ||
         (k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaKwadrat);
}
bool Zdejmuje(Kod k) { return (k >= Kod::Dodaj && k <= Kod::Poteguj) || k == Kod::DodajKwadrat; }
bool ZeStala(Kod k) { return k >= Kod::DodajStala && k <= Kod::PotegujStala; }
bool ZeZmienna(Kod k) {
  return (k >= Kod::DodajZmienna && k <= Kod::PotegujZmienna) || k == Kod::DodajKwadratZmiennej;
}

// Whether an op may give a finite value from a left operand that is not
// finite (a finite right operand given): a power, a function that can hide
// such a value (atan(inf) is finite); +, -, *, / and squares cannot.
bool Ukrywa(Kod k) {
  const Kod b = wyrazenie::Bazowy(k);
  if (b == Kod::Dodaj || b == Kod::Odejmij || b == Kod::Mnoz || b == Kod::Dziel) return false;
  if (k == Kod::DodajKwadrat || k == Kod::DodajKwadratZmiennej) return false;
  if (k == Kod::Neguj || k == Kod::Kwadrat) return false;
  return true;
}

// Below this share of the whole evaluation's work, on average over the
// variables, the chain is worth keeping.
constexpr double kOplacalnosc = 0.6;
// The work of one value besides its terms and steps, in ops.
constexpr double kNarzut = 8.0;

// The times behind Oplacalne, in nanoseconds, as the search benchmark
// (bench_szukanie) measures them. The whole evaluation: per op in machine
// code, where the ops of one step run side by side, but no faster than one
// step of the chain after another (each waits for the one before), and per
// call of it; per op of the interpreter; per call of a function of the
// language or a power (the same either way). Evaluation by changes of a
// chain that is not a sum: per op of a changed term, per step of the chain
// evaluated again, per value besides its terms and steps. Of a sum, whose
// values ahead are worked out eight at once, so that one pass along the
// chain and its planning serve several values: per value, per step after
// the first changed one, and per value whose terms are not one term v op c
// besides their ops (kNsOpMaszynowy each in machine code, else
// kNsOpSkladnika).
constexpr double kNsOpMaszynowy = 0.06;
constexpr double kNsKrokMaszynowy = 0.33;
constexpr double kNsCalosc = 1.5;
constexpr double kNsOpInterpretowany = 1.1;
constexpr double kNsWywolanie = 8.0;
constexpr double kNsOpSkladnika = 1.7;
constexpr double kNsKrok = 1.5;
constexpr double kNsWartosc = 10.6;
constexpr double kNsWartoscSumy = 14.0;
constexpr double kNsKrokSumy = 0.05;
constexpr double kNsSkladnikiSumy = 22.0;

// Whether an op calls out: a function of the language or a power.
bool Wywoluje(Kod k) { return wyrazenie::JestFunkcja(k) || wyrazenie::Bazowy(k) == Kod::Poteguj; }

// N chains side by side, each lane added as its own chain would be: one
// add per lane and step, the same add as alone. With GCC and clang, two
// lanes share a vector register.
template <int N>
struct Pasma {
#if defined(__GNUC__)
  typedef double Dwie __attribute__((vector_size(16)));
  Dwie d[N / 2];
  explicit Pasma(const double* x) {
#pragma GCC unroll 8
    for (int i = 0; i < N / 2; ++i) std::memcpy(&d[i], x + 2 * i, sizeof d[i]);
  }
  void Dodaj(double b) {
    const Dwie bb = {b, b};
#pragma GCC unroll 8
    for (Dwie& v : d) v = v + bb;
  }
  void Dodaj(const double* b) {
#pragma GCC unroll 8
    for (int i = 0; i < N / 2; ++i) {
      Dwie v;
      std::memcpy(&v, b + 2 * i, sizeof v);
      d[i] = d[i] + v;
    }
  }
  double operator[](int t) const { return d[t / 2][t % 2]; }
  void Zapisz(double* cel) const {
#pragma GCC unroll 8
    for (int i = 0; i < N / 2; ++i) std::memcpy(cel + 2 * i, &d[i], sizeof d[i]);
  }
#else
  double d[N];
  explicit Pasma(const double* x) { std::copy_n(x, N, d); }
  void Dodaj(double b) {
    for (double& v : d) v = v + b;
  }
  void Dodaj(const double* b) {
    for (int t = 0; t < N; ++t) d[t] = d[t] + b[t];
  }
  double operator[](int t) const { return d[t]; }
  void Zapisz(double* cel) const { std::copy_n(d, N, cel); }
#endif
};

}  // namespace

// One step of the chain: s := s op b, the operand b being a term's value, a
// variable or a constant (none, for an op on s alone). Step 0 is the
// chain's first term itself.
struct ObliczaniePrzyrostowe::Krok {
  Kod kod;
  int skladnik;           // the term, or -1
  const double* zmienna;  // the variable that is the operand, or null
  double stala;
  // Whether a value that is not finite may come from this step although s
  // was not finite before it (else only the last value needs a look), or its
  // operand is a variable, which may hold any value.
  bool sprawdz;
  // In a sum: the operand is the square of the term's value, and its
  // negation (s - b is s + (-b), bit for bit).
  bool kwadrat = false;
  bool minus = false;
};

struct ObliczaniePrzyrostowe::Skladnik {
  std::vector<Rozkaz> kod;      // the term's ops and Koniec
  std::vector<Rozkaz> kodSumy;  // in a sum: the same over the sum's own copy of the point
  int krok = 0;                 // the step whose operand it is
  bool jedenRozkaz = false;     // one op v op c: no code to run, no flag
  std::uint32_t epoka = 0;      // the value at which it was last evaluated
};

ObliczaniePrzyrostowe::ObliczaniePrzyrostowe() = default;
ObliczaniePrzyrostowe::~ObliczaniePrzyrostowe() = default;

namespace {

bool TenSamKod(const std::vector<Rozkaz>& a, const std::vector<Rozkaz>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].kod != b[i].kod || a[i].nrZmiennej != b[i].nrZmiennej ||
        a[i].zmienna != b[i].zmienna ||
        std::bit_cast<std::uint64_t>(a[i].stala) != std::bit_cast<std::uint64_t>(b[i].stala))
      return false;
  return true;
}

}  // namespace

// The same code over the same table as the last time (a search run again on
// the same function) is taken as it was, with the state of a new start:
// working out what the chain is and what it costs takes longer than a short
// search.
bool ObliczaniePrzyrostowe::Przygotuj(ObliczanieWyrazenia& p, const double* t, int liczba) {
  const bool maszynowy = p.MaKodMaszynowy();
  if (&p == parser && t == tabela && liczba == nPrzygotowania &&
      maszynowy == maszynowyPrzygotowania && TenSamKod(p.Skompilowane().kod, kodPrzygotowania)) {
    Zacznij();
    return przygotowane;
  }
  PrzygotujOdNowa(p, t, liczba);
  nPrzygotowania = liczba;
  maszynowyPrzygotowania = maszynowy;
  kodPrzygotowania = p.Skompilowane().kod;
  return przygotowane;
}

namespace {

// Where the subexpression that ends at each op begins.
std::vector<int> Poczatki(const std::vector<Rozkaz>& kod, int dlugosc) {
  std::vector<int> poczatek(static_cast<std::size_t>(dlugosc));
  for (int i = 0; i < dlugosc; ++i) {
    const Kod k = kod[static_cast<std::size_t>(i)].kod;
    if (Wklada(k))
      poczatek[static_cast<std::size_t>(i)] = i;
    else if (Zdejmuje(k))
      poczatek[static_cast<std::size_t>(i)] =
          poczatek[static_cast<std::size_t>(poczatek[static_cast<std::size_t>(i - 1)] - 1)];
    else
      poczatek[static_cast<std::size_t>(i)] = poczatek[static_cast<std::size_t>(i - 1)];
  }
  return poczatek;
}

// Whether a step of this op adds its operand (or subtracts it).
bool Dodaje(Kod k) {
  return k == Kod::Dodaj || k == Kod::Odejmij || k == Kod::DodajKwadrat || k == Kod::DodajStala ||
         k == Kod::OdejmijStala || k == Kod::DodajZmienna || k == Kod::OdejmijZmienna ||
         k == Kod::DodajKwadratZmiennej;
}

}  // namespace

// The term of the ops od..doo of the code, with its own Koniec.
int ObliczaniePrzyrostowe::NowySkladnik(const std::vector<Rozkaz>& kod, int od, int doo) {
  Skladnik s;
  s.kod.assign(kod.begin() + od, kod.begin() + doo + 1);
  s.kod.push_back(kod.back());
  skladniki.push_back(std::move(s));
  return static_cast<int>(skladniki.size()) - 1;
}

// Down the left side from the top: each op with its right operand, at most
// `najwiecej` steps; the rest is the first term.
void ObliczaniePrzyrostowe::Zejdz(const std::vector<Rozkaz>& kod, const std::vector<int>& poczatek,
                                  std::size_t najwiecej, std::vector<Krok>& odGory) {
  odGory.clear();
  skladniki.clear();
  int i = static_cast<int>(poczatek.size()) - 1;
  bool dwuargumentowy = false;  // a step with a right operand has been taken
  while (odGory.size() < najwiecej) {
    const Rozkaz& r = kod[static_cast<std::size_t>(i)];
    if (Zdejmuje(r.kod)) {
      const int p0 = poczatek[static_cast<std::size_t>(i - 1)];
      odGory.push_back({r.kod, NowySkladnik(kod, p0, i - 1), nullptr, 0.0, Ukrywa(r.kod)});
      i = p0 - 1;
      dwuargumentowy = true;
    } else if (ZeStala(r.kod)) {
      odGory.push_back({r.kod, -1, nullptr, r.stala, Ukrywa(r.kod) || !Skonczona(r.stala)});
      --i;
      dwuargumentowy = true;
    } else if (ZeZmienna(r.kod)) {
      odGory.push_back({r.kod, -1, r.zmienna, 0.0, true});
      --i;
      dwuargumentowy = true;
    } else if (!Wklada(r.kod) && !dwuargumentowy) {
      // An op on the whole chain's value (sqrt of a sum); below the chain's
      // steps such an op belongs to its first term.
      odGory.push_back({r.kod, -1, nullptr, 0.0, Ukrywa(r.kod)});
      --i;
    } else {
      break;
    }
  }
  odGory.push_back({Kod::Koniec, NowySkladnik(kod, 0, i), nullptr, 0.0, false});
}

int ObliczaniePrzyrostowe::Numer(const double* z, int liczba) const {
  const std::ptrdiff_t d = z - tabela;
  return d >= 0 && d < liczba ? static_cast<int>(d) : -1;
}

// A sum: every step after the first adds or subtracts a term, its square,
// a variable, its square or a constant. Its steps then say what they add,
// and a variable as an operand becomes a term of one op.
void ObliczaniePrzyrostowe::OznaczSume(const std::vector<Rozkaz>& kod, int liczba) {
  const int m = static_cast<int>(kroki.size());
  suma = m >= 2;
  for (int k = 1; k < m && suma; ++k) suma = Dodaje(kroki[static_cast<std::size_t>(k)].kod);
  if (!suma) return;
  for (int k = 1; k < m; ++k) {
    Krok& krok = kroki[static_cast<std::size_t>(k)];
    krok.kwadrat = krok.kod == Kod::DodajKwadrat || krok.kod == Kod::DodajKwadratZmiennej;
    krok.minus = krok.kod == Kod::Odejmij || krok.kod == Kod::OdejmijStala ||
                 krok.kod == Kod::OdejmijZmienna;
    if (krok.zmienna == nullptr) continue;
    Skladnik z;
    z.kod.push_back({Kod::ZmiennaNaStos, Numer(krok.zmienna, liczba), krok.zmienna, 0.0});
    z.kod.push_back(kod.back());
    skladniki.push_back(std::move(z));
    krok.skladnik = static_cast<int>(skladniki.size()) - 1;
    krok.zmienna = nullptr;
  }
}

// The variables a step reads, each once, in order (-1 for one outside the
// table).
std::vector<int> ObliczaniePrzyrostowe::Czyta(const Krok& krok, int liczba) const {
  std::vector<int> czyta;
  if (krok.zmienna != nullptr) czyta.push_back(Numer(krok.zmienna, liczba));
  if (krok.skladnik >= 0)
    for (const Rozkaz& r : skladniki[static_cast<std::size_t>(krok.skladnik)].kod)
      if (r.zmienna != nullptr) czyta.push_back(Numer(r.zmienna, liczba));
  std::sort(czyta.begin(), czyta.end());
  czyta.erase(std::unique(czyta.begin(), czyta.end()), czyta.end());
  return czyta;
}

// Which steps each variable reaches, and what a change of it costs: per
// variable the ops of the terms that read it (`koszt`) and their time
// (`ns`). False when a step reads a variable outside the table.
bool ObliczaniePrzyrostowe::Zasiegi(int liczba, std::vector<double>& koszt,
                                    std::vector<double>& ns) {
  const int m = static_cast<int>(kroki.size());
  pierwszyKrok.assign(static_cast<std::size_t>(liczba), m);
  czytajace.assign(static_cast<std::size_t>(liczba), {});
  koszt.assign(static_cast<std::size_t>(liczba), 0.0);
  ns.assign(static_cast<std::size_t>(liczba), 0.0);
  for (int k = 0; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    for (int v : Czyta(krok, liczba)) {
      if (v < 0) return false;  // a variable outside the table
      const auto u = static_cast<std::size_t>(v);
      pierwszyKrok[u] = std::min(pierwszyKrok[u], k);
      if (krok.skladnik < 0) continue;
      czytajace[u].push_back(krok.skladnik);
      const Skladnik& s = skladniki[static_cast<std::size_t>(krok.skladnik)];
      koszt[u] += static_cast<double>(s.kod.size());
      for (const Rozkaz& r : s.kod)
        ns[u] += Wywoluje(r.kod) ? kNsWywolanie : r.kod == Kod::Koniec ? 0.0 : kNsOpSkladnika;
    }
  }
  return true;
}

// The variables whose one reader is a term v op c of the sum: a change of
// them is worked out without the term's code.
void ObliczaniePrzyrostowe::ZnajdzProste(int liczba) {
  proste.assign(static_cast<std::size_t>(liczba), {});
  for (int v = 0; v < liczba; ++v) {
    const auto u = static_cast<std::size_t>(v);
    if (!suma || czytajace[u].size() != 1) continue;
    const Skladnik& s = skladniki[static_cast<std::size_t>(czytajace[u][0])];
    const Krok& krok = kroki[static_cast<std::size_t>(s.krok)];
    if (s.krok > 0 && s.jedenRozkaz)
      proste[u] = {s.krok, s.kod[0].kod, s.kod[0].stala, krok.kwadrat, krok.minus};
  }
}

// What a value costs so, against the whole evaluation. In a sum, the
// values after a change of a variable are worked out ahead, several at
// once, its terms by their own machine code where there is machine code.
void ObliczaniePrzyrostowe::Szacuj(const std::vector<Rozkaz>& kod, int liczba, bool maszynowy,
                                   const std::vector<double>& koszt,
                                   const std::vector<double>& ns) {
  const int m = static_cast<int>(kroki.size());
  szacunek = 0.0;
  for (int v = 0; v < liczba; ++v) {
    const auto u = static_cast<std::size_t>(v);
    const double krokow = static_cast<double>(m - pierwszyKrok[u]);
    if (suma && proste[u].krok >= 0)
      szacunek += kNsWartoscSumy + kNsKrokSumy * krokow;
    else if (suma)
      szacunek += kNsWartoscSumy + kNsKrokSumy * krokow + kNsSkladnikiSumy +
                  (maszynowy ? kNsOpMaszynowy * koszt[u] : ns[u]);
    else
      szacunek += kNsWartosc + ns[u] + kNsKrok * krokow;
  }
  szacunek /= liczba;
  double ops = 0.0, wywolania = 0.0;
  const int dlugosc = static_cast<int>(kod.size()) - 1;
  for (int k = 0; k < dlugosc; ++k) {
    if (Wywoluje(kod[static_cast<std::size_t>(k)].kod))
      wywolania += kNsWywolanie;
    else
      ops += maszynowy ? kNsOpMaszynowy : kNsOpInterpretowany;
  }
  if (maszynowy) ops = std::max(ops, kNsKrokMaszynowy * m) + kNsCalosc;
  szacunekCalosci = ops + wywolania;
}

bool ObliczaniePrzyrostowe::PrzygotujOdNowa(ObliczanieWyrazenia& p, const double* t, int n) {
  parser = &p;
  tabela = t;
  przygotowane = false;
  kroki.clear();
  skladniki.clear();
  suma = false;
  funkcjeZmiennych.clear();
  funkcjaWszystkich = nullptr;
  kodMaszynowy.Zwolnij();
  Zacznij();
  const std::vector<Rozkaz>& kod = p.Skompilowane().kod;
  if (kod.size() < 3 || n < 1) return false;

  const int dlugosc = static_cast<int>(kod.size()) - 1;  // Koniec comes last
  const std::vector<int> poczatek = Poczatki(kod, dlugosc);
  std::vector<Krok> odGory;
  Zejdz(kod, poczatek, kod.size(), odGory);
  // A chain whose upper steps make a sum and whose lower ones do not (the
  // first term's own ops, as 100*(x2-x1^2)^2 + ..., or a product under a
  // sum) is taken as that sum, the lower steps its first term, when the
  // sum is most of the chain.
  std::size_t gorne = 0;
  while (gorne + 1 < odGory.size() && Dodaje(odGory[gorne].kod)) ++gorne;
  if (gorne + 1 < odGory.size() && gorne >= 3 && 2 * gorne >= odGory.size())
    Zejdz(kod, poczatek, gorne, odGory);
  kroki.assign(odGory.rbegin(), odGory.rend());
  const int m = static_cast<int>(kroki.size());
  OznaczSume(kod, n);
  for (int k = 0; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    if (krok.skladnik >= 0) skladniki[static_cast<std::size_t>(krok.skladnik)].krok = k;
  }
  lancuch.assign(static_cast<std::size_t>(m), {0.0, 0.0});
  for (int k = 0; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    lancuch[static_cast<std::size_t>(k)].b = krok.minus ? -krok.stala : krok.stala;
  }

  std::vector<double> koszt, ns;
  if (!Zasiegi(n, koszt, ns)) return false;
  for (Skladnik& s : skladniki) s.jedenRozkaz = JedenRozkaz(s);
  ZnajdzProste(n);
  double srednio = 0.0;
  for (int v = 0; v < n; ++v)
    srednio += koszt[static_cast<std::size_t>(v)] +
               (m - pierwszyKrok[static_cast<std::size_t>(v)]) + kNarzut;
  srednio /= n;
  if (m < 4 || srednio > kOplacalnosc * dlugosc) {
    kroki.clear();
    skladniki.clear();
    return false;
  }
  Szacuj(kod, n, p.MaKodMaszynowy(), koszt, ns);
  przygotowane = true;
  stos.assign(p.Skompilowane().stos.size() + 2, 0.0);
  this->n = n;
  pasma.assign(static_cast<std::size_t>(m) * kPasy, 0.0);
  if (suma) PrzygotujSume(dlugosc);
  return true;
}

// The sum's own copy of the point, its terms' code over it, and their
// machine code: one function per variable for the terms that read it, one
// for every term.
void ObliczaniePrzyrostowe::PrzygotujSume(int dlugosc) {
  const std::size_t rozkazy = ZmienneSumy();
  funkcjeZmiennych.assign(static_cast<std::size_t>(n), {});
  funkcjaWszystkich = nullptr;
  kodMaszynowy.Zwolnij();
  // Machine code where the parser has it, and unless the terms of every
  // variable together are far longer than the expression (terms that each
  // read many variables, which the cost model refuses anyway).
  if (!parser->MaKodMaszynowy() || rozkazy > 16 * static_cast<std::size_t>(dlugosc) + 4096) return;
  KodSumy();
}

// The sum's copy of the point, its terms' code over it, and per variable
// the steps whose terms read it; the count of those terms' ops, over all
// variables.
std::size_t ObliczaniePrzyrostowe::ZmienneSumy() {
  const int m = static_cast<int>(kroki.size());
  pamiec.assign(static_cast<std::size_t>(n + m), 0.0);
  punkt = pamiec.data();
  operandy = punkt + n;
  wierszKroku.assign(static_cast<std::size_t>(m), -1);
  krokiSkladnikow.clear();
  for (int k = 0; k < m; ++k)
    if (kroki[static_cast<std::size_t>(k)].skladnik >= 0) krokiSkladnikow.push_back(k);
  for (Skladnik& s : skladniki) {
    s.kodSumy = s.kod;
    for (Rozkaz& r : s.kodSumy)
      if (r.zmienna != nullptr) r.zmienna = punkt + (r.zmienna - tabela);
  }
  krokiZmiennej.assign(static_cast<std::size_t>(n), {});
  std::size_t rozkazy = 0;
  for (int v = 0; v < n; ++v) {
    std::vector<int>& k = krokiZmiennej[static_cast<std::size_t>(v)];
    for (int sk : czytajace[static_cast<std::size_t>(v)]) {
      k.push_back(skladniki[static_cast<std::size_t>(sk)].krok);
      rozkazy += skladniki[static_cast<std::size_t>(sk)].kod.size();
    }
    std::sort(k.begin(), k.end());
  }
  return rozkazy;
}

// A part of the terms of these steps, read around `zmienne` and stored
// around `wyjscie`; its shape (every op, constant and store, each variable
// and place as where it lies from those), by which parts laid out alike
// share a function.
wyrazenie::CzescKodu ObliczaniePrzyrostowe::Czesc(const std::vector<int>& kroki_,
                                                  const double* zmienne, double* wyjscie,
                                                  Ksztalt* ksztalt) const {
  wyrazenie::CzescKodu c;
  c.zmienne = zmienne;
  c.wyjscie = wyjscie;
  for (int k : kroki_) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    const std::vector<Rozkaz>& kod = skladniki[static_cast<std::size_t>(krok.skladnik)].kodSumy;
    c.kod.insert(c.kod.end(), kod.begin(), kod.end() - 1);
    c.zapisy.push_back({c.kod.size() - 1, operandy + k, krok.kwadrat, krok.minus});
    if (ksztalt == nullptr) continue;
    for (auto r = kod.begin(); r != kod.end() - 1; ++r) {
      ksztalt->push_back(static_cast<std::uint64_t>(r->kod));
      ksztalt->push_back(std::bit_cast<std::uint64_t>(r->stala));
      ksztalt->push_back(r->zmienna == nullptr ? UINT64_MAX
                                               : static_cast<std::uint64_t>(r->zmienna - zmienne));
    }
    ksztalt->push_back(UINT64_MAX);  // a store, never an op
    ksztalt->push_back(static_cast<std::uint64_t>(operandy + k - wyjscie) * 4 +
                       (krok.kwadrat ? 2 : 0) + (krok.minus ? 1 : 0));
  }
  c.kod.push_back(skladniki[0].kodSumy.back());  // Koniec
  return c;
}

// The machine code of the sum's terms: one function per variable for the
// terms that read it, shared by the variables whose parts are alike, and
// one for every term.
void ObliczaniePrzyrostowe::KodSumy() {
  std::vector<wyrazenie::CzescKodu> czesci;
  std::map<Ksztalt, int> ksztalty;
  std::vector<int> czescZmiennej(static_cast<std::size_t>(n), -1);
  for (int v = 0; v < n; ++v) {
    const auto u = static_cast<std::size_t>(v);
    if (proste[u].krok >= 0 || krokiZmiennej[u].empty()) continue;
    const int k0 = krokiZmiennej[u][0];
    Ksztalt ksztalt;
    wyrazenie::CzescKodu c = Czesc(krokiZmiennej[u], punkt + v, operandy + k0, &ksztalt);
    const auto [it, nowy] = ksztalty.emplace(std::move(ksztalt), static_cast<int>(czesci.size()));
    if (nowy) czesci.push_back(std::move(c));
    czescZmiennej[u] = it->second;
    funkcjeZmiennych[u].krok = k0;
  }
  czesci.push_back(Czesc(krokiSkladnikow, punkt, operandy, nullptr));
  const std::vector<wyrazenie::FunkcjaCzesci> f = kodMaszynowy.Kompiluj(czesci);
  if (f.size() != czesci.size()) return;
  for (int v = 0; v < n; ++v) {
    const auto u = static_cast<std::size_t>(v);
    if (czescZmiennej[u] >= 0)
      funkcjeZmiennych[u].f = f[static_cast<std::size_t>(czescZmiennej[u])];
  }
  funkcjaWszystkich = f.back();
}

void ObliczaniePrzyrostowe::Zacznij() {
  aktualne = false;
  wszystkie = true;
  ileZmienionych = 0;
  pasow = nastepny = przyjety = pasOd = 0;
  ileZmian = 0;
  punktyPasow[0] = {};
  wynikiPasow[0] = 0.0;
}

// A term of one op v op c, which needs no code to run and raises no flag.
bool ObliczaniePrzyrostowe::JedenRozkaz(const Skladnik& s) {
  const Kod k = s.kod[0].kod;
  return s.kod.size() == 2 && k >= Kod::ZmiennaDodajStala && k <= Kod::ZmiennaDzielStala;
}

inline bool ObliczaniePrzyrostowe::Policz(Skladnik& s) {
  s.epoka = epoka;
  const Rozkaz& r = s.kod[0];
  double w, zly = 0.0;
  if (s.jedenRozkaz)
    w = wyrazenie::Dwuargumentowo(r.kod, *r.zmienna, r.stala);
  else
    w = wyrazenie::SzybkiPrzebieg(s.kod.data(), stos.data(), zly);
  lancuch[static_cast<std::size_t>(s.krok)].b = w;
  return Skonczona(w) && zly == 0.0;
}

// The whole evaluation gives the value and the report; the chain is
// evaluated afresh next time.
double ObliczaniePrzyrostowe::Calkowicie() {
  aktualne = false;
  return parser->WartoscWyrazenia();
}

// Runs at every value, as do Wolniej, ZaplanujPasy and WartoscSumy: kept
// whole, since split into steps of their own they made a value 8-20 %
// slower (bench_szukanie, HJ_Sum99).
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
double ObliczaniePrzyrostowe::Wolniej() {
  // Every variable may have changed: the whole evaluation is the fastest
  // way to the value, and the chain is built again when a value after a
  // few changes first needs it.
  if (wszystkie) {
    wszystkie = false;
    ileZmienionych = 0;
    if (suma) std::copy_n(tabela, n, punkt);
    return Calkowicie();
  }
  if (suma) return WartoscSumy();
  const int m = static_cast<int>(kroki.size());
  ++epoka;
  int od = m;  // the first step whose value may have changed
  const int ile = ileZmienionych;
  ileZmienionych = 0;
  Ogniwo* const o = lancuch.data();
  if (!aktualne) {
    for (Skladnik& s : skladniki)
      if (!Policz(s)) return Calkowicie();
    od = 0;
  } else {
    for (int j = 0; j < ile; ++j) {
      if (!Przelicz(zmienione[j])) return Calkowicie();
      od = std::min(od, pierwszyKrok[static_cast<std::size_t>(zmienione[j])]);
    }
  }

  // The chain again from step od, each step as the whole evaluation makes it.
  double s;
  int k = od;
  if (od == 0) {
    s = o[0].b;
    o[0].s = s;
    k = 1;
  } else {
    s = o[od - 1].s;
  }
  for (; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    const double b = krok.zmienna != nullptr ? *krok.zmienna : o[k].b;
    // A step that could hide a value that is not finite must not get one.
    if (krok.sprawdz && !(Skonczona(b) && Skonczona(s))) return Calkowicie();
    if (krok.kod == Kod::DodajKwadrat || krok.kod == Kod::DodajKwadratZmiennej)
      s = s + b * b;
    else if (Zdejmuje(krok.kod) || ZeStala(krok.kod) || ZeZmienna(krok.kod))
      s = wyrazenie::Dwuargumentowo(krok.kod, s, b);
    else
      s = wyrazenie::Jednoargumentowo(krok.kod, s);
    if (krok.sprawdz && !Skonczona(s)) return Calkowicie();
    o[k].s = s;
  }
  if (!Skonczona(s)) return Calkowicie();
  parser->komunikatBledu = nullptr;
  aktualne = true;
  return s;
}

// The operand of the steps that read variable v, at the value it has now.
inline bool ObliczaniePrzyrostowe::Przelicz(int v) {
  const auto u = static_cast<std::size_t>(v);
  for (int sk : czytajace[u]) {
    Skladnik& s = skladniki[static_cast<std::size_t>(sk)];
    if (s.epoka != epoka && !Policz(s)) return false;
  }
  return true;
}

namespace {

double Przeksztalc(double w, bool kwadrat, bool minus) {
  if (kwadrat) w = w * w;
  return minus ? -w : w;
}

}  // namespace

// In a sum, the operand of step k from its term's code, over the sum's copy
// of the point.
bool ObliczaniePrzyrostowe::PoliczWSumie(int k) {
  const Krok& krok = kroki[static_cast<std::size_t>(k)];
  const Skladnik& s = skladniki[static_cast<std::size_t>(krok.skladnik)];
  double zly = 0.0;
  const double w = wyrazenie::SzybkiPrzebieg(s.kodSumy.data(), stos.data(), zly);
  operandy[k] = Przeksztalc(w, krok.kwadrat, krok.minus);
  return Skonczona(w) && zly == 0.0;
}

// The operands of the steps whose terms read variable v, into `operandy`,
// at the point the sum's copy holds; false when a term is not finite or
// hid a value that is not finite.
inline bool ObliczaniePrzyrostowe::SkladnikiZmiennej(int v) {
  const FunkcjaZmiennej& f = funkcjeZmiennych[static_cast<std::size_t>(v)];
  if (f.f != nullptr) return f.f(punkt + v, operandy + f.krok).zly == 0.0;
  for (int k : krokiZmiennej[static_cast<std::size_t>(v)])
    if (!PoliczWSumie(k)) return false;
  return true;
}

// The same for every term.
bool ObliczaniePrzyrostowe::WszystkieSkladniki() {
  if (funkcjaWszystkich != nullptr) return funkcjaWszystkich(punkt, operandy).zly == 0.0;
  for (int k : krokiSkladnikow)
    if (!PoliczWSumie(k)) return false;
  return true;
}

// In a sum, the operands of the steps that read variable v, at the point
// the sum's copy holds.
inline bool ObliczaniePrzyrostowe::PrzeliczWSumie(int v) {
  const auto u = static_cast<std::size_t>(v);
  const Prosty& z = proste[u];
  Ogniwo* const o = lancuch.data();
  if (z.krok >= 0) {
    const double w = wyrazenie::Dwuargumentowo(z.kod, punkt[v], z.stala);
    o[z.krok].b = Przeksztalc(w, z.kwadrat, z.minus);
    return Skonczona(w);
  }
  if (!SkladnikiZmiennej(v)) return false;
  for (int k : krokiZmiennej[u]) o[k].b = operandy[k];
  return true;
}

// Chain t and those after it add b at step `krok`, the chains before it
// what they did: the step's row, new (the chains before t adding the
// operand of chain 0) or as it was. False when there is no room for a row.
inline bool ObliczaniePrzyrostowe::Wiersz(int krok, int t, double b) {
  int w = wierszKroku[static_cast<std::size_t>(krok)];
  if (w < 0) {
    if (ileZmian == kWierszy) return false;
    w = ileZmian++;
    wierszKroku[static_cast<std::size_t>(krok)] = w;
    zmiany[w].krok = krok;
    const double dotad = lancuch[static_cast<std::size_t>(krok)].b;
    double* const wiersz = zmiany[w].b;
#pragma GCC unroll 16
    for (int u = 0; u < kPasy; ++u) wiersz[u] = u < t ? dotad : b;
  } else {
    double* const wiersz = zmiany[w].b;
#pragma GCC unroll 16
    for (int u = 0; u < kPasy; ++u) wiersz[u] = u < t ? wiersz[u] : b;
  }
  return true;
}

// The chains that may be asked for after the value of chain 0: the points
// foretold (in pasy from 1 on, `ile` of them), as far as each is one whose
// changed terms are finite. With them, the operands in which they differ,
// one row per step whose operand any of them changes: a variable set by a
// chain stays so in the chains after it. Each chain's terms are evaluated
// at its point, set in the sum's copy of the point, which then holds the
// table's point again.
// Runs at every value, as do Wolniej, ZaplanujPasy and WartoscSumy: kept
// whole, since split into steps of their own they made a value 8-20 %
// slower (bench_szukanie, HJ_Sum99).
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void ObliczaniePrzyrostowe::ZaplanujPasy(int ile) {
  pasow = 1;
  ileZmian = 0;
  int ustawione[2 * kNaprzod];
  int ileUstawionych = 0;
  for (int t = 1; t <= ile; ++t) {
    const NastepnyPunkt& p = punktyPasow[t];
    bool dobry = true;
    for (int i = 0; i < p.ile; ++i) {
      const int v = p.zmienna[i];
      if (v < 0 || v >= n) {
        dobry = false;
        break;
      }
      punkt[v] = p.wartosc[i];
      ustawione[ileUstawionych++] = v;
    }
    for (int i = 0; i < p.ile && dobry; ++i) {
      const int v = p.zmienna[i];
      const Prosty& z = proste[static_cast<std::size_t>(v)];
      if (z.krok >= 0) {
        const double w = wyrazenie::Dwuargumentowo(z.kod, p.wartosc[i], z.stala);
        dobry = Skonczona(w) && Wiersz(z.krok, t, Przeksztalc(w, z.kwadrat, z.minus));
      } else {
        dobry = SkladnikiZmiennej(v);
        for (int k : krokiZmiennej[static_cast<std::size_t>(v)])
          if (dobry) dobry = Wiersz(k, t, operandy[k]);
      }
    }
    if (!dobry) break;
    pasow = t + 1;
  }
  for (int j = 0; j < ileUstawionych; ++j) punkt[ustawione[j]] = tabela[ustawione[j]];
  // The rows in the order of their steps (a few: by insertion).
  for (int q = 0; q < ileZmian; ++q) {
    wierszKroku[static_cast<std::size_t>(zmiany[q].krok)] = -1;
    int t = q;
    for (; t > 0 && zmiany[kolejnosc[t - 1]].krok > zmiany[q].krok; --t)
      kolejnosc[t] = kolejnosc[t - 1];
    kolejnosc[t] = q;
  }
}

// The chains of a pass from step k (at `poczatek` before it) to the last;
// the rows of zmiany from the q-th in kolejnosc on give the steps where
// they differ. Their values after each step go into pasma from `pasmo` on
// up to the step after the last row, which is returned: beyond it every
// chain adds the same operands, and the value given last needs them only
// where a later change starts after it (see WartoscSumy). Their last values
// go to `konce`.
int ObliczaniePrzyrostowe::Przejdz(int k, int q, const double* poczatek, double* pasmo,
                                   double* konce) {
  const int m = static_cast<int>(kroki.size());
  const Ogniwo* const o = lancuch.data();
  Pasma<kPasy> s(poczatek);
  for (; q < ileZmian; ++q) {
    const Zmiana& z = zmiany[kolejnosc[q]];
    for (const int do_ = z.krok; k < do_; ++k, pasmo += kPasy) {
      s.Dodaj(o[k].b);
      s.Zapisz(pasmo);
    }
    s.Dodaj(z.b);
    s.Zapisz(pasmo);
    ++k;
    pasmo += kPasy;
  }
  const int zapisane = k;
#pragma GCC unroll 2
  for (; k < m; ++k) s.Dodaj(o[k].b);
  s.Zapisz(konce);
  return zapisane;
}

// A sum, at a point that is none of the chains worked out ahead: the chain
// again from the first changed step, with the chains that may follow it.
// Runs at every value, as do Wolniej, ZaplanujPasy and WartoscSumy: kept
// whole, since split into steps of their own they made a value 8-20 %
// slower (bench_szukanie, HJ_Sum99).
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
double ObliczaniePrzyrostowe::WartoscSumy() {
  const int m = static_cast<int>(kroki.size());
  const int ile = ileZmienionych;
  ileZmienionych = 0;
  // The points that may follow, foretold from the point of the value given
  // last and the changes since.
  // (The chains of the last pass are done with: a chain worked out ahead is
  // given only from the fast path, which a pass comes before.)
  const int przewidziane = przewidywanie != nullptr
                               ? przewidywanie->Przewiduj(zmienione, ile, punktyPasow + 1, kNaprzod)
                               : 0;
  Ogniwo* const o = lancuch.data();
  int od = m;  // the first step whose value may differ from the last value given
  if (!aktualne) {
    std::copy_n(tabela, n, punkt);
    if (!WszystkieSkladniki()) return Calkowicie();
    for (int k : krokiSkladnikow) o[k].b = operandy[k];
    od = 0;
  } else {
    // The operands at the point now: those of the chain given last (which
    // differs from the others only in the steps of zmiany), then those of
    // the variables changed since, whose new values come into the sum's
    // copy of the point first (a term may read several of them).
    for (int q = 0; q < ileZmian; ++q) o[zmiany[q].krok].b = zmiany[q].b[przyjety];
    for (int j = 0; j < ile; ++j) punkt[zmienione[j]] = tabela[zmienione[j]];
    for (int j = 0; j < ile; ++j) {
      const int v = zmienione[j];
      if (!PrzeliczWSumie(v)) return Calkowicie();
      od = std::min(od, pierwszyKrok[static_cast<std::size_t>(v)]);
    }
    // Below od the chain is that of the value given last; its part from the
    // last pass comes into the chain, and past the steps the pass kept it is
    // added again (the operands there are the same as in that pass).
    const int zapisane = std::min(od, pasDo);
    for (int k = pasOd; k < zapisane; ++k)
      o[k].s = pasma[static_cast<std::size_t>(k) * kPasy + static_cast<std::size_t>(przyjety)];
    for (int k = std::max(zapisane, pasOd); k < od; ++k) o[k].s = o[k - 1].s + o[k].b;
  }

  // The chains that may follow, each with the operands it sets.
  ZaplanujPasy(przewidziane);

  // The chains from the first step any of them changes; each step as the
  // whole evaluation makes it, one add of the operand kept for it.
  const int pierwszy = ileZmian > 0 ? zmiany[kolejnosc[0]].krok : m;
  const int poczatek = std::min(od, pierwszy);
  int k = poczatek, q = 0;
  double* pasmo = pasma.data() + static_cast<std::size_t>(k) * kPasy;
  double start[kPasy];
  if (k == 0) {
    if (pierwszy == 0) {
      std::copy_n(zmiany[kolejnosc[0]].b, kPasy, start);
      q = 1;
    } else {
      std::fill_n(start, kPasy, o[0].b);
    }
    std::copy_n(start, kPasy, pasmo);
    pasmo += kPasy;
    k = 1;
  } else {
    std::fill_n(start, kPasy, o[k - 1].s);
  }
  double wynik;
  if (pasow == 1) {
    double s0 = start[0];
#pragma GCC unroll 4
    for (; k < m; ++k, pasmo += kPasy) {
      s0 = s0 + o[k].b;
      *pasmo = s0;
    }
    wynik = s0;
    pasDo = m;
  } else {
    double konce[kPasy];
    pasDo = Przejdz(k, q, start, pasmo, konce);
    wynik = konce[0];
    for (int t = 1; t < pasow; ++t) {
      if (!Skonczona(konce[t])) {
        pasow = t;
        break;
      }
      wynikiPasow[t] = konce[t];
    }
  }
  if (!Skonczona(wynik)) return Calkowicie();
  pasOd = poczatek;
  przyjety = 0;
  nastepny = 1;
  wynikiPasow[0] = wynik;
  parser->komunikatBledu = nullptr;
  aktualne = true;
  return wynik;
}
