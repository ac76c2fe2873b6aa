#include "evaluator/ObliczaniePrzyrostowe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "evaluator/KodWyrazenia.h"

using wyrazenie::Kod;
using wyrazenie::Rozkaz;

namespace {

bool Skonczona(double x) { return std::fabs(x) <= std::numeric_limits<double>::max(); }

const double NaN = std::numeric_limits<double>::quiet_NaN();

std::uint64_t Bity(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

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
};

struct ObliczaniePrzyrostowe::Skladnik {
  std::vector<Rozkaz> kod;   // the term's ops and Koniec
  int krok = 0;              // the step whose operand it is
  bool jedenRozkaz = false;  // one op v op c: no code to run, no flag
  std::uint32_t epoka = 0;   // the value at which it was last evaluated
};

ObliczaniePrzyrostowe::ObliczaniePrzyrostowe() = default;
ObliczaniePrzyrostowe::~ObliczaniePrzyrostowe() = default;

bool ObliczaniePrzyrostowe::Przygotuj(ObliczanieWyrazenia& p, const double* t, int n) {
  parser = &p;
  tabela = t;
  kroki.clear();
  skladniki.clear();
  aktualne = false;
  wszystkie = true;
  ileZmienionych = 0;
  const std::vector<Rozkaz>& kod = p.Skompilowane().kod;
  if (kod.size() < 3 || n < 1) return false;

  // Where the subexpression that ends at each op begins.
  const int dlugosc = static_cast<int>(kod.size()) - 1;  // Koniec comes last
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

  // Down the left side from the top: each op with its right operand.
  auto nowySkladnik = [&](int od, int doo) {
    Skladnik s;
    s.kod.assign(kod.begin() + od, kod.begin() + doo + 1);
    s.kod.push_back(kod.back());
    skladniki.push_back(std::move(s));
    return static_cast<int>(skladniki.size()) - 1;
  };
  std::vector<Krok> odGory;
  int i = dlugosc - 1;
  bool dwuargumentowy = false;  // a step with a right operand has been taken
  for (;;) {
    const Rozkaz& r = kod[static_cast<std::size_t>(i)];
    if (Zdejmuje(r.kod)) {
      const int p0 = poczatek[static_cast<std::size_t>(i - 1)];
      odGory.push_back({r.kod, nowySkladnik(p0, i - 1), nullptr, 0.0, Ukrywa(r.kod)});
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
  odGory.push_back({Kod::Koniec, nowySkladnik(0, i), nullptr, 0.0, false});
  kroki.assign(odGory.rbegin(), odGory.rend());
  const int m = static_cast<int>(kroki.size());
  sumaKwadratow = true;
  for (int k = 0; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    if (krok.skladnik >= 0) skladniki[static_cast<std::size_t>(krok.skladnik)].krok = k;
    if (k > 0 && (krok.kod != Kod::DodajKwadrat || krok.skladnik < 0)) sumaKwadratow = false;
  }
  lancuch.assign(static_cast<std::size_t>(m), {0.0, 0.0});
  kolejne.assign(static_cast<std::size_t>(m), 0.0);
  spekulacja.zmienna = -1;
  podpowiedz = -1;
  zaleglosc = -1;
  for (int k = 0; k < m; ++k)
    lancuch[static_cast<std::size_t>(k)].b = kroki[static_cast<std::size_t>(k)].stala;

  // Which steps each variable reaches, and what a change of it costs.
  pierwszyKrok.assign(static_cast<std::size_t>(n), m);
  czytajace.assign(static_cast<std::size_t>(n), {});
  auto numer = [&](const double* z) {
    const std::ptrdiff_t d = z - tabela;
    return d >= 0 && d < n ? static_cast<int>(d) : -1;
  };
  std::vector<double> koszt(static_cast<std::size_t>(n), 0.0);
  for (int k = 0; k < m; ++k) {
    const Krok& krok = kroki[static_cast<std::size_t>(k)];
    std::vector<int> czyta;
    if (krok.zmienna != nullptr) czyta.push_back(numer(krok.zmienna));
    if (krok.skladnik >= 0)
      for (const Rozkaz& r : skladniki[static_cast<std::size_t>(krok.skladnik)].kod)
        if (r.zmienna != nullptr) czyta.push_back(numer(r.zmienna));
    std::sort(czyta.begin(), czyta.end());
    czyta.erase(std::unique(czyta.begin(), czyta.end()), czyta.end());
    for (int v : czyta) {
      if (v < 0) return false;  // a variable outside the table
      const auto u = static_cast<std::size_t>(v);
      pierwszyKrok[u] = std::min(pierwszyKrok[u], k);
      if (krok.skladnik >= 0) {
        czytajace[u].push_back(krok.skladnik);
        koszt[u] +=
            static_cast<double>(skladniki[static_cast<std::size_t>(krok.skladnik)].kod.size());
      }
    }
  }
  for (Skladnik& s : skladniki) s.jedenRozkaz = JedenRozkaz(s);
  // The variables whose one reader is a term v op c of the sum of squares:
  // their next value can be worked out alongside.
  proste.assign(static_cast<std::size_t>(n), {});
  for (int v = 0; v < n; ++v) {
    const auto u = static_cast<std::size_t>(v);
    if (!sumaKwadratow || czytajace[u].size() != 1) continue;
    const Skladnik& s = skladniki[static_cast<std::size_t>(czytajace[u][0])];
    if (s.krok > 0 && s.jedenRozkaz) proste[u] = {s.krok, s.kod[0].kod, s.kod[0].stala};
  }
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
  stos.assign(p.Skompilowane().stos.size() + 2, 0.0);
  return true;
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
  lancuch[static_cast<std::size_t>(s.krok)].b = sumaKwadratow && s.krok > 0 ? w * w : w;
  return Skonczona(w) && zly == 0.0;
}

// The whole evaluation gives the value and the report; the chain is
// evaluated afresh next time.
double ObliczaniePrzyrostowe::Calkowicie() {
  aktualne = false;
  zaleglosc = -1;
  return parser->WartoscWyrazenia();
}

double ObliczaniePrzyrostowe::Wartosc() {
  // Every variable may have changed: the whole evaluation is the fastest
  // way to the value, and the chain is built again when a value after a
  // few changes first needs it.
  if (wszystkie) {
    wszystkie = false;
    ileZmienionych = 0;
    podpowiedz = -1;
    spekulacja.zmienna = -1;
    return Calkowicie();
  }
  const int m = static_cast<int>(kroki.size());
  ++epoka;
  int od = m;  // the first step whose value may have changed
  const bool odNowa = !aktualne;
  const int ile = ileZmienionych;
  const int podpowiedziana = podpowiedz;
  wszystkie = false;
  ileZmienionych = 0;
  podpowiedz = -1;
  Ogniwo* const o = lancuch.data();

  // The one change since the last value is the one worked out ahead: its
  // chain is taken over when the next value needs it.
  const Spekulacja przewidziana = spekulacja;
  spekulacja.zmienna = -1;
  if (!odNowa && ile == 1 && zmienione[0] == przewidziana.zmienna &&
      Bity(tabela[przewidziana.zmienna]) == Bity(przewidziana.wartosc)) {
    o[przewidziana.od].b = przewidziana.skladnik;
    zaleglosc = przewidziana.od;
    parser->komunikatBledu = nullptr;
    return kolejne[static_cast<std::size_t>(m - 1)];
  }

  if (odNowa) {
    zaleglosc = -1;
    for (Skladnik& s : skladniki)
      if (!Policz(s)) return Calkowicie();
    od = 0;
  } else {
    for (int j = 0; j < ile; ++j) {
      const auto v = static_cast<std::size_t>(zmienione[j]);
      od = std::min(od, pierwszyKrok[v]);
      const Prosty& z = proste[v];
      if (z.krok >= 0) {
        const double b = wyrazenie::Dwuargumentowo(z.kod, tabela[v], z.stala);
        if (!Skonczona(b)) return Calkowicie();
        o[z.krok].b = b * b;
        continue;
      }
      for (int sk : czytajace[v]) {
        Skladnik& s = skladniki[static_cast<std::size_t>(sk)];
        if (s.epoka != epoka && !Policz(s)) return Calkowicie();
      }
    }
  }

  // The chain below step od stays; the part of it taken over is copied in.
  if (zaleglosc >= 0) {
    for (int k = zaleglosc; k < od; ++k) o[k].s = kolejne[static_cast<std::size_t>(k)];
    zaleglosc = -1;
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
  if (sumaKwadratow) {
    // The terms are finite, and s + b*b keeps a value that is not finite so.
    // Each step is one add of the square kept for it and one store, so that
    // the next value's chain can start while this one's is still under way.
    // Where the variable's next value is known, the chain for it runs
    // alongside: two independent chains take the time of one.
    double b2 = NaN;
    int kp = m;  // the foretold variable's step: the two chains part there
    if (podpowiedziana >= 0 && proste[static_cast<std::size_t>(podpowiedziana)].krok >= 0) {
      const Prosty& z = proste[static_cast<std::size_t>(podpowiedziana)];
      kp = z.krok;
      b2 = wyrazenie::Dwuargumentowo(z.kod, podpowiedzWartosc, z.stala);
      b2 = Skonczona(b2) ? b2 * b2 : NaN;
    }
    if (b2 == b2 && kp >= k && kp < m) {
#pragma GCC unroll 4
      for (; k < kp; ++k) {
        s = s + o[k].b;
        o[k].s = s;
      }
      double* const q = kolejne.data();
      double s2 = s + b2;
      s = s + o[k].b;
      o[k].s = s;
      q[k] = s2;
#pragma GCC unroll 4
      for (++k; k < m; ++k) {
        const double c = o[k].b;
        s = s + c;
        s2 = s2 + c;
        o[k].s = s;
        q[k] = s2;
      }
      if (Skonczona(s2)) spekulacja = {podpowiedziana, podpowiedzWartosc, b2, kp};
    } else {
#pragma GCC unroll 4
      for (; k < m; ++k) {
        s = s + o[k].b;
        o[k].s = s;
      }
    }
  } else {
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
  }
  if (!Skonczona(s)) return Calkowicie();
  parser->komunikatBledu = nullptr;
  aktualne = true;
  return s;
}
