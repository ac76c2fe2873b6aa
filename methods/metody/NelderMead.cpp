// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/metody/NelderMead.h"

#include <cmath>
#include <utility>

#include "methods/CelPowtorki.h"
#include "methods/TabelaMetod.h"
#include "methods/TekstKroku.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace neldermead {

// Runs a Nelder-Mead search as one row of the program's method table and explains its evaluations
// on the map in Polish. Szukaj in the header does the searching and calls Porzadek here to rank
// the vertices, so the ranking decides which of several equal vertices is treated as the worst.
// The run (Rdzen) and the replay (Powtorz) both read their settings through Parametry and go
// through Szukaj, so equal inputs give the same sequence of points. The describing functions work
// from the recorded steps and simplices, and repeat Szukaj's comparisons and coefficients instead
// of storing its decisions.
const char* TekstPowodu(Powod p) {
  switch (p) {
    case Powod::Tolerancje:
      // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and yields it
      // untranslated, so whoever shows the text has to translate it with the same context.
      return QT_TRANSLATE_NOOP("Przebieg", "tolerancje x i f osiągnięte");
    case Powod::LimitIteracji:
      return QT_TRANSLATE_NOOP("Przebieg", "limit iteracji");
    case Powod::LimitObliczen:
      return QT_TRANSLATE_NOOP("Przebieg", "limit obliczeń");
    case Powod::Przerwano:
      // Leaves the switch for the shared return below, so a value outside the enumerators also
      // gets a text and not a null pointer.
      break;
  }
  return QT_TRANSLATE_NOOP("Przebieg", "przerwano");
}

namespace detal {

namespace {

// Partitions of more elements than this are split, smaller ones sorted by
// insertion (numpy's SMALL_QUICKSORT).
constexpr std::ptrdiff_t kMalaCzesc = 15;

// The whole part of the base-2 logarithm, found by halving until 1 is left: 17 goes 8, 4, 2, 1 and
// gives 4. Both 0 and 1 give 0.
int NajwyzszyBit(std::size_t n) {
  int d = 0;
  while (n > 1) {
    n >>= 1;
    ++d;
  }
  return d;
}

}  // namespace

// h(i) is element i of the heap, counted from 1 as numpy counts it.
void PorzadekKopca(const double* v, std::size_t* t, std::ptrdiff_t n) {
  // Counting from 1 puts the children of i at 2i and 2i + 1, which is what the shifts and
  // doublings of j below rely on.
  const auto h = [t](std::ptrdiff_t i) -> std::size_t& { return t[i - 1]; };
  // Builds the heap with the greatest value at the root. Elements past n / 2 have no children, so
  // sifting starts at the last parent and goes back to the root.
  for (std::ptrdiff_t l = n >> 1; l > 0; --l) {
    const std::size_t tmp = h(l);
    std::ptrdiff_t i = l, j = l << 1;
    while (j <= n) {
      if (j < n && Mniejsze(v[h(j)], v[h(j + 1)])) j += 1;
      // The held index settles once neither child is greater. j already points at the greater
      // child, so one comparison is enough.
      if (!Mniejsze(v[tmp], v[h(j)])) break;
      h(i) = h(j);
      i = j;
      j += j;
    }
    h(i) = tmp;
  }
  // The root holds the greatest value left: it goes to the end, the heap shrinks by one, and the
  // index displaced from the end is sifted down from the root.
  while (n > 1) {
    const std::size_t tmp = h(n);
    h(n) = h(1);
    n -= 1;
    std::ptrdiff_t i = 1, j = 2;
    while (j <= n) {
      if (j < n && Mniejsze(v[h(j)], v[h(j + 1)])) ++j;
      if (!Mniejsze(v[tmp], v[h(j)])) break;
      h(i) = h(j);
      i = j;
      j += j;
    }
    h(i) = tmp;
  }
}

// Only the indices in t move; v is read and stays as it is, so the caller can permute several
// arrays by the one result.
void Porzadek(const double* v, std::size_t* t, std::size_t num) {
  for (std::size_t i = 0; i < num; ++i) t[i] = i;
  // With num = 0 the pointer to the last element would lie before t, and a single index is already
  // in order.
  if (num < 2) return;
  struct Czesc {
    std::size_t* pl;
    std::size_t* pr;
    int glebokosc;
  };
  std::vector<Czesc> stos;
  std::size_t* pl = t;
  std::size_t* pr = t + num - 1;
  // Twice the base-2 logarithm of the size: 17 elements allow a depth of 8. Each split uses up one
  // level, which keeps badly chosen pivots from costing quadratic time.
  int glebokosc = NajwyzszyBit(num) * 2;
  for (;;) {
    // The depth is looked at only when a part is taken up, not between the splits of the loop
    // below. A part past the limit is sorted whole by the heap, and the next one is then taken
    // from the stack.
    if (glebokosc < 0) {
      PorzadekKopca(v, pl, pr - pl + 1);
    } else {
      // pr points at the last element, not past it, so a difference of 16 means 17 elements. Parts
      // of 16 or fewer are left to the insertion sort.
      while (pr - pl > kMalaCzesc) {
        // Median of three as the pivot, then the partition.
        std::size_t* pm = pl + ((pr - pl) >> 1);
        // The three swaps put the first, middle and last elements in order: 7, 2, 5 becomes 2, 7,
        // 5 and then 2, 5, 7. The ends then bound the scans below, which have no range check of
        // their own.
        if (Mniejsze(v[*pm], v[*pl])) std::swap(*pm, *pl);
        if (Mniejsze(v[*pr], v[*pm])) std::swap(*pr, *pm);
        if (Mniejsze(v[*pm], v[*pl])) std::swap(*pm, *pl);
        const double vp = v[*pm];
        std::size_t* pi = pl;
        std::size_t* pj = pr - 1;
        // The pivot waits next to the end, outside the part being divided. The upward scan stops
        // at it at the latest, the downward one at pl, whose value is not greater than the pivot.
        std::swap(*pm, *pj);
        for (;;) {
          // Both scans also stop at values equal to the pivot. Equal values are thus exchanged and
          // spread over both sides, which keeps the split even but can change their order.
          do ++pi;
          while (Mniejsze(v[*pi], vp));
          do --pj;
          while (Mniejsze(vp, v[*pj]));
          if (pi >= pj) break;
          std::swap(*pi, *pj);
        }
        // Puts the pivot in its final place. Neither part includes it, so each split leaves less
        // to sort.
        std::swap(*pi, *(pr - 1));
        // The larger part waits, the smaller goes on.
        if (pi - pl < pr - pi) {
          // What goes on is at most half of the part, so the number of waiting parts stays within
          // the base-2 logarithm of num.
          stos.push_back({pi + 1, pr, glebokosc - 1});
          pr = pi - 1;
        } else {
          stos.push_back({pl, pi - 1, glebokosc - 1});
          pl = pi + 1;
        }
        --glebokosc;
      }
      // Each index moves left past strictly greater values only, so equal ones keep their order
      // within this step.
      for (std::size_t* pi = pl + 1; pi <= pr; ++pi) {
        const std::size_t vi = *pi;
        const double vp = v[vi];
        std::size_t* pj = pi;
        std::size_t* pk = pi - 1;
        while (pj > pl && Mniejsze(vp, v[*pk])) *pj-- = *pk--;
        *pj = vi;
      }
    }
    if (stos.empty()) break;
    pl = stos.back().pl;
    pr = stos.back().pr;
    glebokosc = stos.back().glebokosc;
    stos.pop_back();
  }
}

}  // namespace detal

}  // namespace neldermead

namespace przebieg {

szukanie::Koniec NelderMead(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                            const ZrodloPrzebiegu& z, const double* start,
                            const neldermead::Parametry& p, szukanie::Punkt& wynik,
                            neldermead::Stan& s) {
  // Every trial point moves every coordinate: the whole function each time.
  Przebieg<ObliczanieZawsze> cel(stan, wlasciciel, z, ObliczanieZawsze{*z.parser});
  // Szukaj reads n values from start and resets s first, so s may come from an earlier run. z.n
  // must not be negative, as the cast would turn it into a huge size.
  return neldermead::Szukaj(cel, static_cast<std::size_t>(z.n), start, p, wynik, s);
}

}  // namespace przebieg

namespace {

// Null means the value is accepted. NaN fails the first comparison and infinity the second test; 0
// is allowed and asks for vertices that coincide exactly.
const char* TolerancjaX(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja x musi być nieujemna.");
}
const char* TolerancjaF(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja f musi być nieujemna.");
}
// The upper bound is 2 to the 53rd, up to which a double holds every whole number exactly. It also
// keeps the later cast to a 64-bit integer in range. 2.5 fails the floor test.
const char* LimitMetody(double v) {
  return v >= 0 && v <= 9007199254740992.0 && v == std::floor(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Limit obliczeń metody musi być liczbą całkowitą nieujemną.");
}
// Zero is refused because adding it would leave every vertex of the initial simplex at the start.
const char* KrokDodatni(double v) {
  return v > 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Krok początkowy musi być dodatni.");
}
constexpr const char* kTakAlboNie =
    QT_TRANSLATE_NOOP("TabelaMetod", "Współczynniki adaptacyjne: 1 (tak) albo 0 (nie).");
const char* ZeroAlboJeden(double v) { return v == 0 || v == 1 ? nullptr : kTakAlboNie; }

// The parameters read, in the row's order: tol. x, tol. f, the step (NaN
// when its field is empty), the limit, the adaptive coefficients (1: yes;
// a record without that value: no).
neldermead::Parametry Parametry(const std::vector<double>& w) {
  neldermead::Parametry p;
  p.tolX = w[0];
  // A value unequal to itself is NaN, the mark of an empty field. Kept as NaN it would make every
  // comparison of the end test false, so the run could not end by its tolerances; 0 asks for equal
  // values instead.
  p.tolF = w[1] == w[1] ? w[1] : 0.0;
  p.krok = w[2];
  // An empty limit leaves both limits at 0, which Szukaj reads as 200·n: for n = 3, 600
  // evaluations and 600 iterations. A number given limits evaluations alone, so 50 means 50
  // evaluations and any number of iterations.
  if (w[3] == w[3]) {
    // The field's 0 means no limit, but in Parametry 0 means the default, so it has to be
    // translated here.
    p.limitObliczen = w[3] == 0 ? neldermead::kBezLimitu : static_cast<std::uint64_t>(w[3]);
    p.limitIteracji = neldermead::kBezLimitu;
  }
  p.adaptacyjne = w.size() > 4 && w[4] == 1;
  return p;
}

WynikMetody Rdzen(ZadanieMetody& z) {
  WynikMetody w;
  neldermead::Stan s;
  const std::vector<double> parametry(z.parametry, z.parametry + z.ileParametrow);
  w.koniec = przebieg::NelderMead(z.stan, z.wlasciciel, z.zrodlo, z.start, Parametry(parametry),
                                  w.punkt, s);
  // The evaluations are taken from the run's own state, while the iterations and the final simplex
  // size come from the method.
  w.koszt.obliczenia = z.stan.obliczenia;
  w.koszt.iteracje = s.iteracje;
  w.koszt.tau = s.rozmiar;
  // Only the run's state can tell what stopped it, so the method's own wording is used just for
  // runs that ended by themselves.
  if (w.koniec == szukanie::Koniec::Przerwano)
    w.koszt.powod = PowodPrzerwania(z.stan);
  else
    w.powod = neldermead::TekstPowodu(s.powod);
  return w;
}

// Repeats the search from the recorded start and parameters with cel in place of the run's
// evaluator, so cel receives the steps and simplices as Szukaj reports them.
void Powtorz(CelPowtorki& cel, const OpisSzukania& o, WynikPowtorki& w) {
  neldermead::Stan s;
  w.koniec = neldermead::Szukaj(cel, static_cast<std::size_t>(o.n), o.start.data(),
                                Parametry(o.parametry), w.punkt, s);
  w.zakonczenie = Zdarzenie::KoniecSlowami;
  w.powod = neldermead::TekstPowodu(s.powod);
}

// The iteration ends where the next starts.
std::size_t KoniecEtapu(const ZapisKrokow& z, std::size_t i) {
  // Halves the range to find the next iteration, which needs the starts in rising order. With
  // iterations starting at steps 3, 5 and 6, step 4 gives the one at 5, so the stage ends at 4.
  // Steps of the initial simplex end just before the first iteration, and the last iteration ends
  // with the record.
  std::size_t od = 0, do_ = z.Iteracje();  // the first iteration that starts after i
  while (od < do_) {
    const std::size_t s = od + (do_ - od) / 2;
    if (z.PoczatekIteracji(s) <= i)
      od = s + 1;
    else
      do_ = s;
  }
  if (od < z.Iteracje()) return z.PoczatekIteracji(od) - 1;
  return z.Rozmiar() - 1;
}

// The centroid of the simplex of iteration `it` without its worst vertex,
// summed vertex after vertex as the method sums it.
std::vector<double> Srodek(const ZapisKrokow& z, std::size_t it) {
  const int n = z.Zmienne();
  const std::uint32_t* s = z.Sympleks(it);
  // The sum starts from the best vertex and the loop stops before s[n], the worst. The order
  // matters because rounding depends on it. Vertices (0, 0) and (2, 0) with the worst at (0, 4)
  // give (1, 0).
  std::vector<double> c(z.X(s[0]), z.X(s[0]) + n);
  for (int j = 1; j < n; ++j)
    for (int i = 0; i < n; ++i) c[std::size_t(i)] = c[std::size_t(i)] + z.X(s[j])[i];
  for (double& v : c) v = v / static_cast<double>(n);
  return c;
}

// An evaluation: its operation in the iteration's simplex, and what its
// value decides.
std::string KrokSympleksu(const ZapisKrokow& z, std::size_t i, const PisanieKroku& pis) {
  using szukanie::OperacjaSympleksu;
  const auto L = [&pis](double v) { return pis.L(v); };
  const auto P = [&pis](const double* x, int n) { return pis.P(x, n); };
  const auto RowneF = [&pis](double f, std::size_t j) { return pis.RowneF(f, j); };
  const auto Os = PisanieKroku::Os;
  const KrokSzukania& k = z[i];
  const int n = z.Zmienne();
  const std::string p = P(z.X(i), n);
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  const std::ptrdiff_t it = z.IteracjaKroku(i);
  const bool adapt = Parametry(z.Opis().parametry).adaptacyjne;
  const double dn = static_cast<double>(n);
  // These must match Szukaj, where gamma is called chi and this rho is psi; its own rho is the
  // reflection coefficient. Adaptive values for n = 4 are 1.5, 0.625 and 0.75; for n = 2 they
  // equal the standard ones.
  const double gamma = adapt ? 1 + 2 / dn : 2, rho = adapt ? 0.75 - 1 / (2 * dn) : 0.5,
               sigma = adapt ? 1 - 1 / dn : 0.5;
  // A negative iteration belongs to the initial simplex and must not reach the cast to an unsigned
  // index below.
  if (k.operacja == OperacjaSympleksu::Wierzcholek || it < 0) {
    if (i == 0)
      t += "Punkt startowy x = " + p + ": " + RowneF(k.f, i) +
           ". To pierwszy wierzchołek sympleksu początkowego; pozostałe to start przesunięty "
           "wzdłuż każdej osi po kolei.";
    else
      t += "Wierzchołek " + std::to_string(i + 1) +
           " sympleksu początkowego (przesunięcie wzdłuż " + Os(i - 1) + "): x = " + p + ", " +
           RowneF(k.f, i) + ".";
    // Steps count from 0, so step n is the last of the n + 1 initial vertices.
    if (i == static_cast<std::size_t>(n))
      t += " Sympleks początkowy gotowy: " + std::to_string(n + 1) +
           " wierzchołków, uporządkowanych według wartości od najlepszego do najgorszego.";
  } else {
    // The entries are step indices in order of value as the iteration began: s[0] the best, s[n -
    // 1] the second worst, s[n] the worst. A replacement made during the iteration does not show
    // here.
    const std::uint32_t* s = z.Sympleks(static_cast<std::size_t>(it));
    const std::size_t h = s[n];
    const double fNaj = z[s[0]].f, fDrugi = z[s[n > 0 ? n - 1 : 0]].f, fH = z[h].f;
    const std::vector<double> c = Srodek(z, static_cast<std::size_t>(it));
    const std::string iter =
        "Iteracja " + std::to_string(it + 2) + ". ";  // the initial simplex is the first
    const std::string przyjeta = ": punkt przyjęty, zastępuje najgorszy wierzchołek.";
    switch (k.operacja) {
      case OperacjaSympleksu::Odbicie:
        t += iter + "Najgorszy wierzchołek x_h = " + P(z.X(h), n) + " (f = " + L(fH) +
             "), najlepszy f = " + L(fNaj) + ", drugi najgorszy f = " + L(fDrugi) +
             ". Środek ciężkości pozostałych x̄ = " + P(c.data(), n) +
             ". Odbicie x_r = x̄ + (x̄ − x_h) = " + p + ": " + RowneF(k.f, i);
        // The same tests in the same order as in Szukaj; changing one side alone would make the
        // text contradict the run. With values 1, 4 and 9, a reflection of 0 leads to expansion, 3
        // is taken, 6 leads to outside contraction and 9 to inside. NaN fails all three tests and
        // also ends up inside.
        if (k.f < fNaj)
          t += " < " + L(fNaj) +
               " (najlepszy): odbicie lepsze od wszystkich, teraz próba "
               "ekspansji.";
        else if (k.f < fDrugi)
          t += " < " + L(fDrugi) + " (drugi najgorszy)" + przyjeta;
        else if (k.f < fH)
          t += ", między drugim najgorszym (" + L(fDrugi) + ") a najgorszym (" + L(fH) +
               "): odbicie odrzucone, teraz kontrakcja zewnętrzna.";
        else
          t += " nie jest mniejsze od " + L(fH) +
               " (najgorszy): odbicie odrzucone, teraz kontrakcja wewnętrzna.";
        break;
      case OperacjaSympleksu::Ekspansja: {
        // An expansion is evaluated right after its reflection, so the previous step holds the
        // value it is compared with.
        const double fr = i > 0 ? z[i - 1].f : k.f;
        t += iter + "Ekspansja x_e = x̄ + " + L(gamma) + "·(x̄ − x_h) = " + p + ": " + RowneF(k.f, i);
        // A tie keeps the reflection, since Szukaj takes the expansion only when it is strictly
        // smaller.
        if (k.f < fr)
          t += " < " + L(fr) + " (odbicie): ekspansja przyjęta, zastępuje najgorszy wierzchołek.";
        else
          t += " nie jest mniejsze od " + L(fr) +
               " (odbicie): ekspansja odrzucona, najgorszy wierzchołek zastępuje odbicie.";
        break;
      }
      case OperacjaSympleksu::KontrakcjaZewnetrzna: {
        const double fr = i > 0 ? z[i - 1].f : k.f;
        t += iter + "Kontrakcja zewnętrzna x_c = x̄ + " + L(rho) + "·(x_r − x̄) = " + p + ": " +
             RowneF(k.f, i);
        // Unlike the expansion, an outside contraction equal to the reflection is accepted.
        if (k.f <= fr)
          t += " ≤ " + L(fr) + " (odbicie)" + przyjeta;
        else
          t += " > " + L(fr) +
               " (odbicie): kontrakcja odrzucona, teraz redukcja sympleksu ku "
               "najlepszemu wierzchołkowi.";
        break;
      }
      case OperacjaSympleksu::KontrakcjaWewnetrzna:
        t += iter + "Kontrakcja wewnętrzna x_cc = x̄ − " + L(rho) + "·(x̄ − x_h) = " + p + ": " +
             RowneF(k.f, i);
        // The inside contraction is measured against the worst vertex, not against the reflection,
        // which was no better than that vertex.
        if (k.f < fH)
          t += " < " + L(fH) + " (najgorszy)" + przyjeta;
        else
          t += " nie jest mniejsze od " + L(fH) +
               " (najgorszy): kontrakcja odrzucona, teraz redukcja sympleksu ku najlepszemu "
               "wierzchołkowi.";
        break;
      case OperacjaSympleksu::Redukcja: {
        // The step names its vertex by rank, and the simplex dates from the start of the
        // iteration, so this finds the position before the shrink. With σ = 0.5, a coordinate of 5
        // and a best one of 1 give 3.
        const std::size_t w = s[k.wierzcholek];
        t += iter + "Redukcja: wierzchołek " + P(z.X(w), n) + " (f = " + L(z[w].f) +
             ") przesuwa się ku najlepszemu " + P(z.X(s[0]), n) + ": x = x_1 + " + L(sigma) +
             "·(x − x_1) = " + p + ", " + RowneF(k.f, i) + ".";
        break;
      }
      default:
        t += "Punkt x = " + p + ": " + RowneF(k.f, i) + ".";
        break;
    }
  }
  return t;
}

std::string OpiszKrok(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec,
                      const PisanieKroku& p) {
  // Steps that carry no simplex operation get the general description of a chosen point; both
  // forms close with the same ending.
  if (z[i].operacja != szukanie::OperacjaSympleksu::Brak)
    return KrokSympleksu(z, i, p) + KoniecWybierajacej(z, koniec);
  return PunktWybrany(z, i, p,
                      "punkty: wierzchołki sympleksu początkowego, potem odbicia, ekspansje, "
                      "kontrakcje i redukcje.") +
         KoniecWybierajacej(z, koniec);
}

// Going through Parametry shows the values the run used: an empty tol. f appears as 0, and an
// empty step is left out because it has no single value to show.
std::vector<std::string> ParametryMapy(const OpisSzukania& o, const PisanieKroku& pis) {
  const neldermead::Parametry p = Parametry(o.parametry);
  std::vector<std::string> t{"tol. x = " + pis.L(p.tolX), "tol. f = " + pis.L(p.tolF)};
  if (p.krok == p.krok) t.push_back("krok = " + pis.L(p.krok));
  return t;
}

}  // namespace

void DodajNelderaMeada(WierszeMetod& tabela) {
  const char* pusty = QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić pole tol. x!");
  const char* liczby = QT_TRANSLATE_NOOP(
      "TabelaMetod",
      "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tol. x, tol. f, krok, limit)!");
  // Builds one numeric field; all of them share the text for a malformed number. The message for
  // an empty field is null where Parametry gives emptiness a meaning of its own: tol. f, the step
  // and the limit.
  const auto pole = [&](const char* nazwa, const char* etykieta, const char* podpowiedz,
                        const char* pole, const char* domyslna, const char* kolumna,
                        const char* komunikatPusty, const char* (*sprawdz)(double),
                        const char* nauka) {
    return ParametrMetody{.nazwa = nazwa,
                          .etykieta = etykieta,
                          .podpowiedz = podpowiedz,
                          .pole = pole,
                          .domyslna = domyslna,
                          .kolumna = kolumna,
                          .komunikatPusty = komunikatPusty,
                          .komunikatLiczby = liczby,
                          .poleBledu = 0,
                          .sprawdz = sprawdz,
                          .nauka = nauka};
  };
  // A check box, 1 or 0.
  const ParametrMetody adaptacyjne{
      .nazwa = "adaptacyjne",
      .etykieta = QT_TRANSLATE_NOOP("TabelaMetod", "adapt."),
      .podpowiedz = QT_TRANSLATE_NOOP("TabelaMetod",
                                      "współczynniki adaptacyjne Gao i Hana (2012): ekspansja 1 + "
                                      "2/n, kontrakcja 0,75 − 1/(2n), redukcja 1 − 1/n"),
      .pole = "CBadaptnm",
      .domyslna = "0",
      .kolumna = "adapt.",
      .komunikatPusty = kTakAlboNie,
      .komunikatLiczby = kTakAlboNie,
      .poleBledu = -1,
      .sprawdz = ZeroAlboJeden,
      .wybor = true};
  // The order of the entries in .parametry is a contract with Parametry, which reads them by
  // position. The check box stays last so that records holding only the first four values can
  // still be read.
  tabela.push_back(OpisMetody{
      .nazwa = "Nelder-Mead-wlasna",
      .obiekt = "NelderaMeada2",
      .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada"),
      .skrot = "",
      .separatorPrzed = true,
      .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Neldera-Meada (własna)"),
      .nazwaKrotka = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada (własna)"),
      // Fields of its own: the NLopt rows' tol. x and step have other defaults.
      .parametry =
          {pole("tolx", QT_TRANSLATE_NOOP("TabelaMetod", "tol. x:"),
                QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja x (max |xᵢ − x_najl.|)"), "Etolxnm",
                "0.0001", "tol. x", pusty, TolerancjaX, "tolx"),
           pole("tolf", QT_TRANSLATE_NOOP("TabelaMetod", "tol. f:"),
                QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja f (max |fᵢ − f_najl.|, puste: bez)"),
                "Etolfnm", "0.0001", "tol. f", nullptr, TolerancjaF, nullptr),
           pole("krok", QT_TRANSLATE_NOOP("TabelaMetod", "krok:"),
                QT_TRANSLATE_NOOP(
                    "TabelaMetod",
                    "krok sympleksu początkowego (puste: x_k·1,05, przy zerze 0,00025)"),
                "Ekroknm", "", QT_TRANSLATE_NOOP("TabelaMetod", "krok"), nullptr, KrokDodatni,
                "krok"),
           pole("limit", QT_TRANSLATE_NOOP("TabelaMetod", "limit:"),
                QT_TRANSLATE_NOOP(
                    "TabelaMetod",
                    "limit obliczeń metody (puste: 200·n obliczeń i 200·n iteracji, 0: bez)"),
                "Elimitnm", "", "limit", nullptr, LimitMetody, "0"),
           adaptacyjne},
      .nazwaKroku = QT_TRANSLATE_NOOP("TabelaMetod", "rozpięcie sympleksu"),
      .rdzen = Rdzen,
      .mapa = {.powtorz = Powtorz,
               .opiszKrok = OpiszKrok,
               .koniecEtapu = KoniecEtapu,
               .parametry = ParametryMapy,
               .tytul = QT_TRANSLATE_NOOP("OknoMapy", "Metoda Neldera-Meada"),
               .droga = QT_TRANSLATE_NOOP("OknoMapy", "droga: nowe najlepsze punkty"),
               .wybiera = true,
               .sympleks = true,
               .pracaNaPunkt = 8},
  });
}
