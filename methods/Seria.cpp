// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/Seria.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"

namespace {

// Checks, lays out, runs and summarises a series: the plan's methods with the combinations of
// their parameter values, from a grid or random set of starts. UkladSerii turns a run number,
// counted from 1, into a parameter set and a start by arithmetic, and relies on a plan that
// SprawdzPlan accepts. Uruchom starts workers that write to separate slots of wyniki, and Czekaj
// joins them. Podsumuj then groups the ends into minima and writes the group numbers back into
// wyniki, where the CSV functions read them. The targets here must stay in decreasing order,
// because Cele walks them once.
constexpr std::array<double, kCeleSerii> kCele{1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};

// Exact match by a linear scan. An unknown name gives null and leaves *indeks as it was.
const OpisMetody* RzadMetody(const std::string& nazwa, int* indeks = nullptr) {
  const WierszeMetod& t = TabelaMetod();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (nazwa == t[i].nazwa) {
      if (indeks != nullptr) *indeks = static_cast<int>(i);
      return &t[i];
    }
  return nullptr;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double,
// with a point whatever the locale. It needs at most 24 characters, as in
// -2.2250738585072014e-308, so the buffer of 32 suffices.
void DopiszLiczbe(std::string& t, double v) {
  if (std::isnan(v)) {
    t += "nan";
  } else if (std::isinf(v)) {
    t += v > 0 ? "inf" : "-inf";
  } else {
    char bufor[32];
    const std::to_chars_result r = std::to_chars(bufor, bufor + sizeof bufor, v);
    t.append(bufor, r.ptr);
  }
}

void DopiszCalkowita(std::string& t, std::uint64_t v) {
  char bufor[24];
  const std::to_chars_result r = std::to_chars(bufor, bufor + sizeof bufor, v);
  t.append(bufor, r.ptr);
}

// A CSV field: in quotes (each quote doubled) when it holds a comma, a quote
// or a line end.
void DopiszPole(std::string& t, const std::string& pole) {
  if (pole.find_first_of(",\"\r\n") == std::string::npos) {
    t += pole;
    return;
  }
  // For example, the field a"b becomes "a""b".
  t += '"';
  for (char c : pole) {
    if (c == '"') t += '"';
    t += c;
  }
  t += '"';
}

// The names x1 ... xn and the compiled function over a value table of its
// own.
struct Funkcja {
  std::vector<double> tabela;
  std::vector<std::string> nazwy;
  std::vector<const char*> wskNazw;
  std::vector<const double*> wskWartosci;
  ObliczanieWyrazenia parser;
  // The parser gets pointers into tabela and nazwy, so neither may be resized afterwards; new
  // values are copied into the table in place. A compile error does not throw here: it is left in
  // parser.komunikatBledu for the caller to test.
  Funkcja(int n, const std::string& tekst) : tabela(static_cast<std::size_t>(n), 0.0) {
    const std::size_t ile = static_cast<std::size_t>(n);
    nazwy.reserve(ile);
    for (std::size_t i = 0; i < ile; ++i) nazwy.push_back("x" + std::to_string(i + 1));
    // The pointers are taken in a second loop, once the names are complete. A short string may
    // keep its characters inside the string object, so a vector that grew would leave earlier
    // pointers dangling.
    for (std::size_t i = 0; i < ile; ++i) {
      wskNazw.push_back(nazwy[i].c_str());
      wskWartosci.push_back(&tabela[i]);
    }
    parser.Parsuj(n, wskNazw.data(), wskWartosci.data(), tekst.data(), tekst.size());
  }
};

// Euclidean distance. Squares too large for a double give infinity, so such points simply count as
// far apart.
double Odleglosc(const double* a, const double* b, std::size_t n) {
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(s);
}

// The first evaluations at which each target below f* was reached, at the
// accepted points of a course.
void Cele(const ZapisPrzebiegu& zapis, double fOdniesienia,
          std::array<std::uint64_t, kCeleSerii>& doCelu) {
  // Zero means that the target was not reached; the summary tests for it.
  doCelu.fill(0);
  int k = 0;
  const std::size_t wiersze = zapis.Wiersze();
  for (std::size_t i = 0; i < wiersze && k < kCeleSerii; ++i) {
    const double d = zapis.F(i) - fOdniesienia;
    // One point may pass several targets at once. With d = 5e-4 as the first point, the targets
    // 1e-1, 1e-2 and 1e-3 get the same evaluation count and k stops at 1e-4. A NaN difference
    // passes none, and a value below f* passes those that remain.
    while (k < kCeleSerii && d < kCele[static_cast<std::size_t>(k)])
      doCelu[static_cast<std::size_t>(k++)] = zapis.Obliczenia(i);
  }
}

// A worker: the function compiled over its own table, the incremental
// evaluation, a course and a run's state, used for one run after another.
class Pracownik : private WlascicielPrzebiegu {
 public:
  // The problem and the layout are held by reference and must outlive the worker. The function is
  // compiled here, once for the runs that follow. A null `stop` means that the runs cannot be
  // asked to stop.
  Pracownik(const ProblemSerii& p, const UkladSerii& u, const std::atomic<bool>* stop)
      : problem(p), uklad(u), funkcja(p.n, p.funkcja), zatrzymanie(stop) {
    start.resize(static_cast<std::size_t>(p.n));
  }

  // Run `nr` into `w`; false when it was stopped (w is then no result).
  // `fOdniesienia`: the targets' f*, or NaN for none.
  bool Wykonaj(std::uint64_t nr, double fOdniesienia, WynikUruchomienia& w) {
    const std::size_t n = static_cast<std::size_t>(problem.n);
    const std::size_t z = uklad.ZestawUruchomienia(nr);
    const UkladSerii::Zestaw& zestaw = uklad.Zestawy()[z];
    const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(zestaw.wiersz)];
    // The caller may pass the same object for run after run, so what an earlier run left is
    // cleared first.
    w.minimum = -1;
    w.bladStartu = false;
    w.bledy = 0;
    w.koniec = szukanie::Koniec::Wynik;
    w.koszt = KosztSzukania();
    w.powod.clear();
    w.doCelu.fill(0);
    w.zestaw = static_cast<std::uint32_t>(z);
    w.start = uklad.StartUruchomienia(nr);
    uklad.Start(w.start, start);
    // Copied in place, since the compiled function reads its variables from this storage.
    std::copy(start.begin(), start.end(), funkcja.tabela.begin());
    ObliczanieWyrazenia& parser = funkcja.parser;
    // The value at the start first, as the main window shows it before a
    // search: an error there is the run's end.
    const double f0 = parser.WartoscWyrazenia();
    if (parser.komunikatBledu != nullptr) {
      // The run still returns true: it keeps its number and is counted, with the message as its
      // reason, but Udany rejects it and it joins no minimum.
      w.bladStartu = true;
      w.powod =
          std::string("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ") + parser.komunikatBledu;
      w.f = f0;
      w.x = start;
      w.nr = nr;
      return true;
    }
    bledy = 0;
    StanPrzebiegu stan;
    stan.limit = uklad.Limit();
    stan.zatrzymanie = zatrzymanie;
    double krok = 0.0;
    const ZrodloPrzebiegu zrodlo{&parser, funkcja.tabela.data(), problem.n, &zapis};
    // A row that the windows run on a thread of its own runs there without
    // the incremental evaluation (methods/PrzebiegWWatku.h); here too.
    WynikMetody wynik =
        UruchomMetode(opis, stan, *this, zrodlo, opis.osobnyWatek ? nullptr : &przyrostowe,
                      start.data(), zestaw.parametry, krok);
    // Tested after the method returns, because a run cut short still hands back a point. A run
    // that finished by itself just as the stop came is dropped as well.
    if (zatrzymanie != nullptr && zatrzymanie->load(std::memory_order_relaxed)) return false;
    w.koniec = wynik.koniec;
    w.koszt = wynik.koszt;
    w.powod = std::move(wynik.powod);
    w.bledy = bledy;
    // The end point is the start when the method asks for another start, otherwise the point it
    // returned. If that does not have n coordinates, the values the run left in the table are
    // taken.
    if (w.koniec == szukanie::Koniec::ZmienPunktStartowy)
      w.x = start;
    else if (wynik.punkt.size() == n)
      w.x = std::move(wynik.punkt);
    else
      w.x = funkcja.tabela;
    // The value at the point shown, as the result report evaluates it.
    std::copy(w.x.begin(), w.x.end(), funkcja.tabela.begin());
    w.f = parser.WartoscWyrazenia();
    // NaN means that f* is not known yet; the targets then stay 0 until Podsumuj finds a least
    // value and repeats the runs.
    if (!std::isnan(fOdniesienia)) Cele(zapis, fOdniesienia, w.doCelu);
    // A nonzero number marks a filled slot; Podsumuj and CsvSerii skip those with 0.
    w.nr = nr;
    return true;
  }

 private:
  void BladWykonania() override { ++bledy; }
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override {
    return zatrzymanie != nullptr && zatrzymanie->load(std::memory_order_relaxed);
  }

  const ProblemSerii& problem;
  const UkladSerii& uklad;
  Funkcja funkcja;
  ObliczaniePrzyrostowe przyrostowe;
  ZapisPrzebiegu zapis;
  const std::atomic<bool>* zatrzymanie;
  std::vector<double> start;
  std::uint64_t bledy = 0;
};

// The least known value, or NaN when the problem lists no minima, which Wykonaj takes as no
// targets.
double FZnane(const ProblemSerii& p) {
  double f = HUGE_VAL;
  for (const MinimumZnane& m : p.znaneMinima) f = std::min(f, m.wartosc);
  return p.znaneMinima.empty() ? std::numeric_limits<double>::quiet_NaN() : f;
}

// The values must already be sorted upwards. The quantile is interpolated at position (size -
// 1)·p: for 10, 20, 40, 80 and p = 0.25 the position is 0.75, which gives 10 + 0.75·10 = 17.5. An
// empty list gives NaN.
double Kwantyl(const std::vector<std::uint64_t>& v, double p) {
  if (v.empty()) return std::numeric_limits<double>::quiet_NaN();
  const double h = static_cast<double>(v.size() - 1) * p;
  const std::size_t i = static_cast<std::size_t>(std::floor(h));
  const double a = static_cast<double>(v[i]);
  // The last value has no right neighbour to interpolate with.
  if (i + 1 >= v.size()) return a;
  return a + (h - static_cast<double>(i)) * (static_cast<double>(v[i + 1]) - a);
}

}  // namespace

// Zero means not set: the plan's limit goes first, then the problem's, then the default.
std::uint64_t LimitSerii(std::uint64_t limitPlanu, std::uint64_t limitProblemu) {
  if (limitPlanu != 0) return limitPlanu;
  return limitProblemu != 0 ? limitProblemu : kDomyslnyLimitSerii;
}

// The k-th number of the SplitMix64 sequence for this seed, computed directly without stepping
// through the earlier ones. It depends on the seed and k alone, so a start comes out the same on
// whichever thread and in whatever order it is asked for. The unsigned arithmetic wraps by design.
// The top 53 bits scaled by 2^-53 give a double in [0, 1).
double LosowaLiczbaSerii(std::uint64_t ziarno, std::uint64_t k) {
  std::uint64_t z = ziarno + (k + 1) * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// Returns the message for the first rule broken, or an empty string. The order matters, since
// sizes are checked before the elements are read. With zFunkcja false the function is not
// compiled, which leaves its syntax unchecked.
std::string SprawdzPlan(const ProblemSerii& problem, const PlanSerii& plan, bool zFunkcja) {
  const int n = problem.n;
  if (n < 1 || n > 99) return "Liczba zmiennych musi być z przedziału 1…99.";
  if (problem.start.size() != static_cast<std::size_t>(n))
    return "Punkt startowy musi mieć tyle współrzędnych, ile jest zmiennych.";
  const StartySerii& s = plan.starty;
  std::uint64_t starty = 0;
  // With one variable there is no second axis, so osie is not looked at and a grid has a single
  // count.
  const bool osieDwie = n >= 2;
  if (osieDwie) {
    if (s.osie[0] < 0 || s.osie[0] >= n || s.osie[1] < 0 || s.osie[1] >= n ||
        s.osie[0] == s.osie[1])
      return "Osie serii muszą być dwiema różnymi zmiennymi problemu.";
  }
  if (s.rodzaj == StartySerii::Rodzaj::Siatka) {
    if (s.siatka.size() != (osieDwie ? 2u : 1u))
      return osieDwie ? "Siatka startów musi mieć liczbę punktów na każdej z dwóch osi."
                      : "Siatka startów musi mieć jedną liczbę punktów.";
    starty = 1;
    for (std::uint64_t k : s.siatka) {
      if (k == 0) return "Siatka startów musi mieć co najmniej 1 punkt na osi.";
      // Testing k by itself first keeps the product from overflowing: both factors are then at
      // most 1000000, so it is at most 10^12. A grid of 2000 by 1000 is refused here.
      if (k > kNajwiecejUruchomien || starty * k > kNajwiecejUruchomien)
        return "Seria może mieć co najwyżej 1000000 uruchomień.";
      starty *= k;
    }
    // Written as a negated comparison so that a NaN bound is refused too.
    const bool zle = !(problem.xmin < problem.xmax) || (osieDwie && !(problem.ymin < problem.ymax));
    if (zle) return "Zakres wykresu musi mieć wartość minimalną mniejszą od maksymalnej.";
  } else {
    if (s.losowe == 0) return "Liczba losowych startów musi być co najmniej 1.";
    if (s.losowe > kNajwiecejUruchomien) return "Seria może mieć co najwyżej 1000000 uruchomień.";
    if (s.ziarno > kNajwiekszeZiarno)
      return "Ziarno musi być liczbą całkowitą z przedziału 0…4294967295.";
    starty = s.losowe;
    // With neither bound given, the starts are drawn from the chart's range on the chosen axes.
    // Giving just one of the two lists is refused by the size check below.
    if (s.od.empty() && s.do_.empty()) {
      const bool zle =
          !(problem.xmin < problem.xmax) || (osieDwie && !(problem.ymin < problem.ymax));
      if (zle) return "Zakres wykresu musi mieć wartość minimalną mniejszą od maksymalnej.";
    } else {
      if (s.od.size() != static_cast<std::size_t>(n) || s.do_.size() != static_cast<std::size_t>(n))
        return "Granice losowania „od” i „do” muszą mieć tyle liczb, ile jest zmiennych.";
      for (std::size_t i = 0; i < s.od.size(); ++i)
        if (!(s.od[i] < s.do_[i]) || !std::isfinite(s.od[i]) || !std::isfinite(s.do_[i]))
          return "Granica losowania „od” musi być mniejsza od „do” dla każdej zmiennej.";
    }
  }
  if (plan.metody.empty()) return "Seria musi mieć co najmniej jedną metodę.";
  std::uint64_t wszystkie = 0;
  for (const MetodaSerii& m : plan.metody) {
    const OpisMetody* opis = RzadMetody(m.metoda);
    if (opis == nullptr) return "Nieznana metoda serii: " + m.metoda + ".";
    if (m.parametry.size() != opis->parametry.size())
      return "Metoda " + m.metoda + " serii musi mieć listę wartości każdego parametru.";
    // The number of parameter sets is the product of the list lengths: lists of 2 and 3 values
    // make 6 sets. It is checked after each factor, so it cannot wrap.
    std::uint64_t zestawy = 1;
    for (std::size_t i = 0; i < m.parametry.size(); ++i) {
      const ParametrMetody& p = opis->parametry[i];
      if (m.parametry[i].empty())
        return std::string("Lista wartości parametru ") + p.nazwa + " metody " + m.metoda +
               " jest pusta.";
      for (double v : m.parametry[i]) {
        // NaN stands for a parameter left empty. It is refused where the parameter has a message
        // for that, and otherwise passes without going through sprawdz.
        if (std::isnan(v) && p.komunikatPusty != nullptr) return p.komunikatPusty;
        if (!std::isnan(v) && p.sprawdz != nullptr)
          if (const char* k = p.sprawdz(v)) return k;
      }
      if (m.parametry[i].size() > kNajwiecejUruchomien)
        return "Seria może mieć co najwyżej 1000000 uruchomień.";
      zestawy *= m.parametry[i].size();
      if (zestawy > kNajwiecejUruchomien) return "Seria może mieć co najwyżej 1000000 uruchomień.";
    }
    if (n < opis->najmniejszeN)
      return opis->komunikatN != nullptr ? opis->komunikatN : "Za mało zmiennych dla metody.";
    // Neither operation can wrap, as both factors and the earlier total have been held to the
    // limit.
    wszystkie += zestawy * starty;
    if (zestawy * starty > kNajwiecejUruchomien || wszystkie > kNajwiecejUruchomien)
      return "Seria może mieć co najwyżej 1000000 uruchomień.";
  }
  // The tolerance must be above zero because Podsumuj divides coordinates by twice its value; the
  // negated test also catches NaN.
  if (!(plan.tolerancja > 0) || !std::isfinite(plan.tolerancja))
    return "Tolerancja minimów musi być liczbą dodatnią.";
  // A limit of 0 passes, since LimitSerii reads it as not set.
  if (plan.limit > kNajwiekszyLimitSerii)
    return "Limit obliczeń jednego uruchomienia musi być liczbą całkowitą od 1 do "
           "999999999999999999.";
  if (!zFunkcja) return std::string();
  // Compiled just to obtain the parser's message; each worker compiles the function again for
  // itself.
  Funkcja f(n, problem.funkcja);
  if (f.parser.komunikatBledu != nullptr) {
    std::string k = std::string("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ") + f.parser.komunikatBledu;
    if (f.parser.szczegolBledu != nullptr)
      k += std::string(" (błąd: ") + f.parser.szczegolBledu + ")";
    return k;
  }
  return std::string();
}

// ---------------------------------------------------------------------------
// Layout

UkladSerii::UkladSerii(const ProblemSerii& p, const PlanSerii& pl)
    : problem(p), plan(pl.starty), limit(LimitSerii(pl.limit, p.limit)) {
  // The layout needs the start, the ranges and n from its copy of the problem, so the text and the
  // minima are dropped.
  problem.funkcja.clear();
  problem.znaneMinima.clear();
  if (plan.rodzaj == StartySerii::Rodzaj::Siatka) {
    starty = 1;
    for (std::uint64_t k : plan.siatka) starty *= k;
  } else {
    starty = plan.losowe;
  }
  // Sets are laid out method by method, and each takes a block of `starty` consecutive run
  // numbers. ZestawUruchomienia and StartUruchomienia divide on that basis, so a change of the
  // order here renumbers the runs.
  for (std::size_t m = 0; m < pl.metody.size(); ++m) {
    const MetodaSerii& ms = pl.metody[m];
    int wiersz = 0;
    RzadMetody(ms.metoda, &wiersz);
    std::uint64_t ile = 1;
    for (const std::vector<double>& l : ms.parametry) ile *= l.size();
    for (std::uint64_t z = 0; z < ile; ++z) {
      Zestaw zs;
      zs.metoda = static_cast<int>(m);
      zs.wiersz = wiersz;
      zs.pierwsze = wszystkie;
      zs.parametry.resize(ms.parametry.size());
      // The set's index is read as a number with mixed bases, the last parameter changing fastest.
      // With lists of 3 and 2 values, z = 3 gives 3 % 2 = 1 for the last parameter and then 1 % 3
      // = 1 for the first, so both take their second value.
      std::uint64_t reszta = z;
      for (std::size_t i = ms.parametry.size(); i-- > 0;) {
        const std::size_t d = ms.parametry[i].size();
        zs.parametry[i] = ms.parametry[i][reszta % d];
        reszta /= d;
      }
      zestawy.push_back(std::move(zs));
      wszystkie += starty;
    }
  }
}

// Run numbers begin at 1, so nr must not be 0. With 25 starts, run 25 belongs to set 0 and run 26
// to set 1.
std::size_t UkladSerii::ZestawUruchomienia(std::uint64_t nr) const {
  return static_cast<std::size_t>((nr - 1) / starty);
}

// The start's index counts from 0: with 25 starts, run 27 uses start 1.
std::uint64_t UkladSerii::StartUruchomienia(std::uint64_t nr) const { return (nr - 1) % starty; }

// The first axis runs fastest. On a grid of 5 by 4, start 13 is at 13 % 5 = 3 on the first axis
// and 13 / 5 = 2 on the second. Random starts form a single row.
std::uint64_t UkladSerii::KomorkaI(std::uint64_t s) const {
  return plan.rodzaj == StartySerii::Rodzaj::Siatka ? s % plan.siatka[0] : s;
}

std::uint64_t UkladSerii::KomorkaJ(std::uint64_t s) const {
  return plan.rodzaj == StartySerii::Rodzaj::Siatka && plan.siatka.size() > 1 ? s / plan.siatka[0]
                                                                              : 0;
}

void UkladSerii::Start(std::uint64_t s, std::vector<double>& punkt) const {
  const std::size_t n = static_cast<std::size_t>(problem.n);
  // Coordinates that are not drawn or placed on an axis keep the problem's own start.
  punkt = problem.start;
  auto os = [](double a, double b, std::uint64_t t, std::uint64_t k) {
    // A single point goes to the middle of the range, which also avoids dividing by k - 1 = 0.
    if (k == 1) return (a + b) / 2;
    // The last point returns b itself, so rounding cannot move it off the end. For 0 to 10 with 5
    // points the values are 0, 2.5, 5, 7.5 and 10.
    if (t == k - 1) return b;
    return a + (b - a) * static_cast<double>(t) / static_cast<double>(k - 1);
  };
  const std::size_t i = n >= 2 ? static_cast<std::size_t>(plan.osie[0]) : 0;
  const std::size_t j = n >= 2 ? static_cast<std::size_t>(plan.osie[1]) : 0;
  if (plan.rodzaj == StartySerii::Rodzaj::Siatka) {
    punkt[i] = os(problem.xmin, problem.xmax, KomorkaI(s), plan.siatka[0]);
    if (n >= 2) punkt[j] = os(problem.ymin, problem.ymax, KomorkaJ(s), plan.siatka[1]);
    return;
  }
  auto los = [&](double a, double b, std::uint64_t c) {
    // Each start has its own block of n numbers in the sequence, so starts share no draws. With n
    // = 3, start 2 owns numbers 6, 7 and 8, even when just the two axes are drawn.
    const double u = LosowaLiczbaSerii(plan.ziarno, s * n + c);
    const double v = a + (b - a) * u;
    return v < b ? v : a;  // rounding may reach b; the box is [a, b)
  };
  if (!plan.od.empty()) {
    for (std::size_t c = 0; c < n; ++c) punkt[c] = los(plan.od[c], plan.do_[c], c);
    return;
  }
  punkt[i] = los(problem.xmin, problem.xmax, 0);
  if (n >= 2) punkt[j] = los(problem.ymin, problem.ymax, 1);
}

// ---------------------------------------------------------------------------
// Results

std::string WynikUruchomienia::TekstKonca() const {
  // A start error or the method's own text goes before the general text for the stopping reason.
  if (bladStartu || !powod.empty()) return powod;
  return TekstPowodu(koszt.powod);
}

// Decides whether the end may join a minimum. Runs cut off by the limit or a stop are left out, as
// they need not have settled anywhere. The test for finite coordinates also protects the grouping,
// which converts them to integer cells.
bool WynikUruchomienia::Udany() const {
  if (nr == 0 || bladStartu || koniec != szukanie::Koniec::Wynik) return false;
  if (koszt.powod == PowodKonca::LimitObliczen || koszt.powod == PowodKonca::Przerwano ||
      koszt.powod == PowodKonca::ZmienPunktStartowy)
    return false;
  if (!std::isfinite(f)) return false;
  for (double v : x)
    if (!std::isfinite(v)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// The series

Seria::Seria(const ProblemSerii& p, const PlanSerii& pl, std::uint64_t k, std::uint64_t n)
    : problem(p), plan(pl), uklad(p, pl), czesc(k), czesci(n) {
  // The part number is checked before the division by czesci below.
  if (czesci == 0 || czesc == 0 || czesc > czesci)
    throw std::invalid_argument("czesc must be 1 ... czesci");
  const std::uint64_t wszystkie = uklad.Uruchomienia();
  // This part holds runs czesc, czesc + czesci and so on. For part 2 of 3 and 10 runs the count is
  // (10 - 2) / 3 + 1 = 3, namely runs 2, 5 and 8. A part beyond the last run is treated apart
  // because the unsigned subtraction would wrap.
  const std::uint64_t ile = czesc > wszystkie ? 0 : (wszystkie - czesc) / czesci + 1;
  wyniki.resize(static_cast<std::size_t>(ile));
}

// Destroying a std::thread that is still joinable ends the program, so the workers are asked to
// stop and then joined.
Seria::~Seria() {
  Przerwij();
  for (std::thread& t : watki)
    if (t.joinable()) t.join();
}

void Seria::Uruchom(int liczba) {
  liczba = std::max(1, liczba);
  // The number asked for is remembered before it is cut to the number of results; Podsumuj uses it
  // for its repeated runs.
  liczbaWatkow = liczba;
  if (static_cast<std::uint64_t>(liczba) > wyniki.size())
    liczba = static_cast<int>(std::max<std::size_t>(1, wyniki.size()));
  // Set before the first thread starts, since a quick worker may subtract itself at once.
  pracujace.store(liczba, std::memory_order_release);
  watki.reserve(static_cast<std::size_t>(liczba));
  for (int i = 0; i < liczba; ++i) {
    try {
      watki.emplace_back([this] { Pracuj(); });
    } catch (...) {
      // The threads not started count as finished.
      pracujace.fetch_sub(liczba - i, std::memory_order_acq_rel);
      // The threads already started are told to stop; the destructor or Czekaj joins them.
      Przerwij();
      throw;
    }
  }
}

void Seria::Pracuj() {
  try {
    Pracownik p(problem, uklad, &zatrzymaj);
    const double fOdn = FZnane(problem);
    // Runs are taken kPorcja at a time: the workers meet at the counter
    // and write their results' lines of memory once a portion.
    constexpr std::uint64_t kPorcja = 64;
    const std::uint64_t wszystkie = wyniki.size();
    bool dalej = true;
    while (dalej && !zatrzymaj.load(std::memory_order_relaxed)) {
      // The atomic addition gives each worker a range of its own. For 150 results the ranges begin
      // at 0, 64 and 128, the last one cut to 150; the next worker gets 192 and leaves. Relaxed
      // order is enough because the results are handed over by the join.
      const std::uint64_t od = nastepny.fetch_add(kPorcja, std::memory_order_relaxed);
      if (od >= wszystkie) break;
      const std::uint64_t doK = std::min(wszystkie, od + kPorcja);
      std::uint64_t ile = 0;
      for (std::uint64_t i = od; i < doK; ++i, ++ile) {
        WynikUruchomienia& w = wyniki[static_cast<std::size_t>(i)];
        // Slot i holds run czesc + czesci·i, so in part 2 of 3 slot 1 is run 5.
        if (!p.Wykonaj(czesc + czesci * i, fOdn, w)) {
          w = WynikUruchomienia();  // stopped: no result
          dalej = false;
          break;
        }
      }
      // Counts the runs completed, which may be fewer than a portion after a stop.
      gotowe.fetch_add(ile, std::memory_order_relaxed);
    }
  } catch (...) {
    std::lock_guard<std::mutex> l(blokada);
    // The first exception is kept for Czekaj, and the stop flag brings the other workers to an
    // end.
    if (!wyjatek) wyjatek = std::current_exception();
    zatrzymaj.store(true, std::memory_order_relaxed);
  }
  // Placed after the try block so that a worker that failed is counted as finished too.
  pracujace.fetch_sub(1, std::memory_order_acq_rel);
}

// Joining makes the workers' results visible to the caller and lets wyjatek be read without the
// mutex. The exception is not cleared, so a further call throws it again.
void Seria::Czekaj() {
  for (std::thread& t : watki)
    if (t.joinable()) t.join();
  watki.clear();
  if (wyjatek) std::rethrow_exception(wyjatek);
}

// Repeats one run by its number on the calling thread. With no stop flag the run cannot be
// dropped, so Wykonaj's answer need not be tested.
WynikUruchomienia Seria::JednoUruchomienie(const ProblemSerii& problem, const UkladSerii& uklad,
                                           std::uint64_t nr) {
  Pracownik p(problem, uklad, nullptr);
  WynikUruchomienia w;
  p.Wykonaj(nr, FZnane(problem), w);
  return w;
}

// Call it once the workers have ended, because it reads and changes wyniki without a lock. The
// known minima are put first in s.minima, so an index below `znane` means a known one, and the
// found ones follow.
PodsumowanieSerii Seria::Podsumuj() {
  PodsumowanieSerii s;
  const std::size_t n = static_cast<std::size_t>(problem.n);
  const double tol = plan.tolerancja;
  for (const MinimumZnane& m : problem.znaneMinima) {
    PodsumowanieSerii::Minimum mm;
    mm.f = m.wartosc;
    mm.x = m.punkt;
    mm.znane = true;
    s.minima.push_back(std::move(mm));
  }
  const std::size_t znane = s.minima.size();
  s.fZnane = znane > 0;
  // Grouping, in order of the run numbers. The found minima's grouping
  // points (their first runs' ends), by cells of 2 x the tolerance over the
  // first two coordinates: an end within the tolerance of a point lies in
  // its cell or a neighbouring one.
  std::vector<std::vector<double>> wzorce;
  struct Komorki {
    double bok;
    struct Skrot {
      std::size_t operator()(const std::array<std::int64_t, 2>& k) const {
        return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(k[0]) * 1000003u +
                                          static_cast<std::uint64_t>(k[1]));
      }
    };
    std::unordered_map<std::array<std::int64_t, 2>, std::vector<std::size_t>, Skrot> mapa;
    std::array<std::int64_t, 2> Klucz(const std::vector<double>& x) const {
      auto k = [this](double v) {
        // The value is clamped before the cast, as converting a double outside the integer's range
        // is undefined; the bound also leaves room for the neighbours at ±1. With a tolerance of
        // 0.01 the side is 0.02, so 0.05 falls in cell 2 and -0.01 in cell -1.
        const double c = std::floor(v / bok);
        return static_cast<std::int64_t>(std::clamp(c, -1e18, 1e18));
      };
      return {k(x[0]), x.size() > 1 ? k(x[1]) : 0};
    }
  } komorki{2 * tol, {}};
  // Groups depend on the order in which ends arrive. Going by slot rather than by time of
  // finishing makes the outcome independent of the number of threads.
  for (WynikUruchomienia& w : wyniki) {
    if (w.nr == 0) continue;
    ++s.uruchomienia;
    s.obliczenia += w.koszt.obliczenia;
    w.minimum = -1;
    if (!w.Udany()) continue;
    int najblizsze = -1;
    double odl = HUGE_VAL;
    for (std::size_t m = 0; m < znane; ++m) {
      const double d = Odleglosc(w.x.data(), s.minima[m].x.data(), n);
      if (d < odl) {
        odl = d;
        najblizsze = static_cast<int>(m);
      }
    }
    // A known minimum within the tolerance wins even if a found one lies nearer.
    if (znane == 0 || !(odl <= tol)) {
      // Not a known one: the nearest of those found, among the cells next
      // to the end's own.
      najblizsze = -1;
      odl = HUGE_VAL;
      const std::array<std::int64_t, 2> k = komorki.Klucz(w.x);
      for (std::int64_t i = -1; i <= 1; ++i)
        for (std::int64_t j = -1; j <= 1; ++j) {
          const auto it = komorki.mapa.find({k[0] + i, k[1] + j});
          if (it == komorki.mapa.end()) continue;
          for (std::size_t m : it->second) {
            // wzorce holds the found minima alone, hence the shift by the number of known ones.
            const double d = Odleglosc(w.x.data(), wzorce[m - znane].data(), n);
            // Cells are not visited in order of index, so an equal distance is settled in favour
            // of the earlier minimum.
            if (d < odl || (d == odl && static_cast<int>(m) < najblizsze)) {
              odl = d;
              najblizsze = static_cast<int>(m);
            }
          }
        }
    }
    // The nearest candidate from the neighbouring cells may still be farther than the tolerance,
    // in which case the end opens a group.
    if (najblizsze < 0 || !(odl <= tol)) {
      PodsumowanieSerii::Minimum mm;
      mm.f = w.f;
      mm.x = w.x;
      s.minima.push_back(std::move(mm));
      najblizsze = static_cast<int>(s.minima.size() - 1);
      // This vector and s.minima grow together; the shift by `znane` depends on it.
      wzorce.push_back(w.x);
      komorki.mapa[komorki.Klucz(w.x)].push_back(s.minima.size() - 1);
    }
    PodsumowanieSerii::Minimum& mm = s.minima[static_cast<std::size_t>(najblizsze)];
    // A found minimum takes the value and point of its best run (the first
    // at a tie); its grouping point stays the first run's, so that groups
    // do not move as runs join them.
    if (!mm.znane && w.f < mm.f) {
      mm.f = w.f;
      mm.x = w.x;
    }
    ++mm.uruchomienia;
    w.minimum = najblizsze;
  }
  // f*: the known one, or the least value found.
  if (s.fZnane) {
    s.fOdniesienia = FZnane(problem);
  } else {
    // If no run joined a minimum, f* stays infinite and the repeated runs are skipped.
    s.fOdniesienia = HUGE_VAL;
    for (const WynikUruchomienia& w : wyniki)
      if (w.minimum >= 0) s.fOdniesienia = std::min(s.fOdniesienia, w.f);
    // The targets of each run that may have reached one, from its course,
    // by running it again (the same run, bit for bit).
    // On as many threads as the series had.
    if (std::isfinite(s.fOdniesienia)) {
      std::vector<std::size_t> znowu;
      for (std::size_t i = 0; i < wyniki.size(); ++i) {
        WynikUruchomienia& w = wyniki[i];
        if (w.nr == 0 || w.bladStartu) continue;
        // A run whose end is 0.1 or more above f* is not repeated, and a NaN value fails the test
        // as well; their targets are cleared.
        if (w.f - s.fOdniesienia < kCele[0])
          znowu.push_back(i);
        else
          w.doCelu.fill(0);
      }
      std::atomic<std::size_t> kolejny{0};
      const double fOdn = s.fOdniesienia;
      auto licz = [&] {
        Pracownik p(problem, uklad, nullptr);
        WynikUruchomienia znow;
        for (std::size_t k; (k = kolejny.fetch_add(1, std::memory_order_relaxed)) < znowu.size();) {
          WynikUruchomienia& w = wyniki[znowu[k]];
          p.Wykonaj(w.nr, fOdn, znow);
          // Just the targets are taken over, since the repeated result has its minimum reset to
          // -1.
          w.doCelu = znow.doCelu;
        }
      };
      // One thread for about 64 repeated runs, up to the series' number: 130 runs allow 130 / 64 +
      // 1 = 3. The calling thread is one of them, so the loop below starts at 1.
      const std::size_t ile =
          std::min<std::size_t>(static_cast<std::size_t>(liczbaWatkow), znowu.size() / 64 + 1);
      std::vector<std::thread> pomocnicy;
      std::exception_ptr blad;
      std::mutex b;
      for (std::size_t t = 1; t < ile; ++t)
        pomocnicy.emplace_back([&] {
          try {
            licz();
          } catch (...) {
            std::lock_guard<std::mutex> l(b);
            if (!blad) blad = std::current_exception();
          }
        });
      try {
        // An exception here is held back until the helpers are joined, because they use this
        // function's local variables.
        licz();
      } catch (...) {
        std::lock_guard<std::mutex> l(b);
        if (!blad) blad = std::current_exception();
      }
      for (std::thread& t : pomocnicy) t.join();
      if (blad) std::rethrow_exception(blad);
    }
  }
  // Per parameter set.
  const std::vector<UkladSerii::Zestaw>& zestawy = uklad.Zestawy();
  s.zestawy.resize(zestawy.size());
  std::vector<std::vector<std::uint64_t>> obliczenia(zestawy.size());
  std::vector<std::vector<std::uint64_t>> trafienia(zestawy.size(),
                                                    std::vector<std::uint64_t>(s.minima.size()));
  std::vector<std::array<double, kCeleSerii>> sumy(zestawy.size());
  for (auto& a : sumy) a.fill(0.0);
  for (std::size_t z = 0; z < zestawy.size(); ++z) s.zestawy[z].zestaw = z;
  // With known minima, a success is an end in one of their groups. Otherwise the group's best
  // value must lie within the tolerance of f*, so the same number serves here as a difference of
  // values: with f* = 1 and 0.01, a group at 1.005 counts.
  auto sukces = [&](const WynikUruchomienia& w) {
    if (w.minimum < 0) return false;
    const PodsumowanieSerii::Minimum& m = s.minima[static_cast<std::size_t>(w.minimum)];
    if (s.fZnane) return m.znane;
    return m.f - s.fOdniesienia <= tol;
  };
  for (const WynikUruchomienia& w : wyniki) {
    if (w.nr == 0) continue;
    PodsumowanieZestawu& p = s.zestawy[w.zestaw];
    ++p.uruchomienia;
    if (w.minimum < 0)
      ++p.nieudane;
    else
      ++trafienia[w.zestaw][static_cast<std::size_t>(w.minimum)];
    if (sukces(w)) ++p.sukcesy;
    obliczenia[w.zestaw].push_back(w.koszt.obliczenia);
    for (std::size_t k = 0; k < kCeleSerii; ++k) {
      const std::uint64_t c = w.doCelu[k];
      if (c != 0) {
        ++p.osiagniete[k];
        // Hits on the different targets go into one list, so a run may add several entries.
        p.ecdf.push_back(c);
      }
      // A run that missed the target adds its whole cost, which the ratio for `ert` below needs.
      sumy[w.zestaw][k] += static_cast<double>(c != 0 ? c : w.koszt.obliczenia);
    }
  }
  const double z = 1.959963984540054;
  for (std::size_t i = 0; i < zestawy.size(); ++i) {
    PodsumowanieZestawu& p = s.zestawy[i];
    // Minima without a hit are left out; CsvPodsumowania fills in their zeros.
    for (std::size_t m = 0; m < s.minima.size(); ++m)
      if (trafienia[i][m] > 0) p.minima.push_back({static_cast<int>(m), trafienia[i][m]});
    std::vector<std::uint64_t>& v = obliczenia[i];
    std::sort(v.begin(), v.end());
    std::sort(p.ecdf.begin(), p.ecdf.end());
    // A set may have no runs after a stop or in a small part, and front() and back() need at least
    // one value.
    if (p.uruchomienia > 0) {
      const double nn = static_cast<double>(p.uruchomienia);
      const double q = static_cast<double>(p.sukcesy) / nn;
      // The Wilson score interval at 95% for the success rate, which keeps a sensible width at
      // rates of 0 and 1. For 8 successes in 10 runs, q = 0.8, the centre is about 0.717 and the
      // half-width 0.227, giving 0.490 to 0.943.
      const double mian = 1 + z * z / nn;
      const double srodek = (q + z * z / (2 * nn)) / mian;
      const double pol = z * std::sqrt(q * (1 - q) / nn + z * z / (4 * nn * nn)) / mian;
      p.sukces = q;
      // Rounding may carry the ends slightly outside 0 to 1.
      p.sukcesOd = std::max(0.0, srodek - pol);
      p.sukcesDo = std::min(1.0, srodek + pol);
      p.najmniej = v.front();
      p.najwiecej = v.back();
      for (std::uint64_t e : v) p.suma += e;
    }
    // Outside the condition above, so a set without runs gets NaN quartiles.
    p.mediana = Kwantyl(v, 0.5);
    p.kwartyl1 = Kwantyl(v, 0.25);
    p.kwartyl3 = Kwantyl(v, 0.75);
    // The expected number of evaluations per hit: the cost of hits and misses together, divided by
    // the hits. Hits at 40 and 60 and a miss that cost 300 give 400 / 2 = 200. Without a hit it is
    // infinite.
    for (std::size_t k = 0; k < kCeleSerii; ++k)
      p.ert[k] = p.osiagniete[k] > 0 ? sumy[i][k] / static_cast<double>(p.osiagniete[k]) : HUGE_VAL;
  }
  // Slots left empty mean that the series was stopped early.
  s.czesciowe = s.uruchomienia < wyniki.size();
  return s;
}

// ---------------------------------------------------------------------------
// CSV

namespace {

// The parameters' ASCII names over the plan's rows, in order of first
// appearance, and for each set where each of its row's parameters goes.
std::vector<std::string> NazwyParametrow(const Seria& seria) {
  // Methods that share a parameter name share its column. The header and the rows both take their
  // columns from this list, which keeps them aligned.
  std::vector<std::string> nazwy;
  for (const MetodaSerii& m : seria.Plan().metody) {
    const OpisMetody* opis = RzadMetody(m.metoda);
    if (opis == nullptr) continue;
    for (const ParametrMetody& p : opis->parametry)
      if (std::find(nazwy.begin(), nazwy.end(), p.nazwa) == nazwy.end())
        nazwy.emplace_back(p.nazwa);
  }
  return nazwy;
}

void DopiszParametry(std::string& t, const std::vector<std::string>& nazwy,
                     const UkladSerii::Zestaw& z) {
  const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(z.wiersz)];
  for (const std::string& nazwa : nazwy) {
    // The comma is written before the search, so a parameter the method lacks, or one left empty
    // (NaN), still takes up a blank column.
    t += ',';
    for (std::size_t i = 0; i < opis.parametry.size(); ++i)
      if (nazwa == opis.parametry[i].nazwa) {
        if (!std::isnan(z.parametry[i])) DopiszLiczbe(t, z.parametry[i]);
        break;
      }
  }
}

}  // namespace

// The order of columns here must match DopiszWierszCsvSerii, which writes its fields without
// names.
std::string NaglowekCsvSerii(const Seria& seria) {
  std::string t = "nr,metoda";
  for (const std::string& nazwa : NazwyParametrow(seria)) {
    t += ',';
    DopiszPole(t, nazwa);
  }
  const int n = seria.Problem().n;
  for (int i = 1; i <= n; ++i) t += ",start_x" + std::to_string(i);
  t += ",obliczenia,iteracje,koniec,f";
  for (int i = 1; i <= n; ++i) t += ",x" + std::to_string(i);
  t += ",minimum\n";
  return t;
}

void DopiszWierszCsvSerii(std::string& t, const Seria& seria, const WynikUruchomienia& w) {
  const UkladSerii& u = seria.Uklad();
  const UkladSerii::Zestaw& z = u.Zestawy()[w.zestaw];
  DopiszCalkowita(t, w.nr);
  t += ',';
  DopiszPole(t, TabelaMetod()[static_cast<std::size_t>(z.wiersz)].nazwa);
  DopiszParametry(t, NazwyParametrow(seria), z);
  std::vector<double> start;
  // The start is computed again from its index, as the result stores just the number.
  u.Start(w.start, start);
  for (double v : start) {
    t += ',';
    DopiszLiczbe(t, v);
  }
  t += ',';
  DopiszCalkowita(t, w.koszt.obliczenia);
  t += ',';
  DopiszCalkowita(t, w.koszt.iteracje);
  t += ',';
  DopiszPole(t, w.TekstKonca());
  t += ',';
  DopiszLiczbe(t, w.f);
  for (double v : w.x) {
    t += ',';
    DopiszLiczbe(t, v);
  }
  t += ',';
  // Minima are numbered from 1 in the file. The field is blank for a run that joined none, and for
  // any run before Podsumuj.
  if (w.minimum >= 0) DopiszCalkowita(t, static_cast<std::uint64_t>(w.minimum) + 1);
  t += '\n';
}

std::string CsvSerii(const Seria& seria) {
  std::string t = NaglowekCsvSerii(seria);
  for (const WynikUruchomienia& w : seria.Wyniki())
    if (w.nr != 0) DopiszWierszCsvSerii(t, seria, w);
  return t;
}

// `p` must be the summary of this same series, because its set numbers index the series' layout.
// The fields below follow the order of the header, and ert_1 belongs to the widest target.
std::string CsvPodsumowania(const Seria& seria, const PodsumowanieSerii& p) {
  const std::vector<std::string> nazwy = NazwyParametrow(seria);
  std::string t = "metoda";
  for (const std::string& nazwa : nazwy) {
    t += ',';
    DopiszPole(t, nazwa);
  }
  t += ",uruchomienia,nieudane,sukcesy,sukces,sukces_od,sukces_do,obliczenia_min,obliczenia_q1,"
       "obliczenia_mediana,obliczenia_q3,obliczenia_max";
  for (int k = 1; k <= kCeleSerii; ++k) t += ",ert_" + std::to_string(k);
  for (std::size_t m = 0; m < p.minima.size(); ++m) t += ",minimum_" + std::to_string(m + 1);
  t += '\n';
  const std::vector<UkladSerii::Zestaw>& zestawy = seria.Uklad().Zestawy();
  for (const PodsumowanieZestawu& z : p.zestawy) {
    const UkladSerii::Zestaw& zs = zestawy[z.zestaw];
    DopiszPole(t, TabelaMetod()[static_cast<std::size_t>(zs.wiersz)].nazwa);
    DopiszParametry(t, nazwy, zs);
    for (std::uint64_t v : {z.uruchomienia, z.nieudane, z.sukcesy}) {
      t += ',';
      DopiszCalkowita(t, v);
    }
    for (double v : {z.sukces, z.sukcesOd, z.sukcesDo}) {
      t += ',';
      DopiszLiczbe(t, v);
    }
    t += ',';
    DopiszCalkowita(t, z.najmniej);
    for (double v : {z.kwartyl1, z.mediana, z.kwartyl3}) {
      t += ',';
      DopiszLiczbe(t, v);
    }
    t += ',';
    DopiszCalkowita(t, z.najwiecej);
    for (double v : z.ert) {
      t += ',';
      DopiszLiczbe(t, v);
    }
    // The sparse list of hits is spread over one column per minimum: with 4 minima, 5 hits on
    // index 1 and 2 on index 3 become 0, 5, 0, 2.
    std::vector<std::uint64_t> ile(p.minima.size(), 0);
    for (const PodsumowanieZestawu::Trafienie& tr : z.minima)
      ile[static_cast<std::size_t>(tr.minimum)] = tr.uruchomienia;
    for (std::uint64_t v : ile) {
      t += ',';
      DopiszCalkowita(t, v);
    }
    t += '\n';
  }
  return t;
}
