// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/NelderMead.h"

#include <cmath>
#include <utility>

#include "methods/TabelaMetod.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace neldermead {

// Puts a Nelder-Mead simplex search into the method table and provides an index sort that orders
// values without moving them. DodajNelderaMeada describes the fields and registers Rdzen, which
// converts their values with Parametry and runs the search through przebieg::NelderMead. The
// search leaves its iterations, simplex size and reason for ending in a neldermead::Stan, from
// which Rdzen fills in the cost and, through TekstPowodu, the words. The sort, Porzadek, is a
// quicksort that turns to insertion for small parts and to PorzadekKopca when splitting goes too
// deep.
const char* TekstPowodu(Powod p) {
  switch (p) {
    case Powod::Tolerancje:
      return QT_TRANSLATE_NOOP("Przebieg", "tolerancje x i f osiągnięte");
    case Powod::LimitIteracji:
      return QT_TRANSLATE_NOOP("Przebieg", "limit iteracji");
    case Powod::LimitObliczen:
      return QT_TRANSLATE_NOOP("Przebieg", "limit obliczeń");
    case Powod::Przerwano:
      break;
  }
  return QT_TRANSLATE_NOOP("Przebieg", "przerwano");
}

namespace detal {

namespace {

// Partitions of more elements than this are split, smaller ones sorted by
// insertion (numpy's SMALL_QUICKSORT).
constexpr std::ptrdiff_t kMalaCzesc = 15;

// The whole part of the base-2 logarithm, and 0 for n of 0 or 1. For 16 the shifts give 8, 4, 2,
// 1, so the result is 4.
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
  const auto h = [t](std::ptrdiff_t i) -> std::size_t& { return t[i - 1]; };
  // Builds a heap with the largest value on top. Elements past n / 2 have no children, so sifting
  // starts there and goes down: with n = 5 it handles 2, then 1.
  for (std::ptrdiff_t l = n >> 1; l > 0; --l) {
    const std::size_t tmp = h(l);
    std::ptrdiff_t i = l, j = l << 1;
    while (j <= n) {
      // Takes the larger child; j < n has to come first, as the last parent may have just one
      // child.
      if (j < n && Mniejsze(v[h(j)], v[h(j + 1)])) j += 1;
      if (!Mniejsze(v[tmp], v[h(j)])) break;
      h(i) = h(j);
      i = j;
      j += j;
    }
    h(i) = tmp;
  }
  // Moves the largest remaining element to the end, shortens the heap and sifts the displaced one
  // down from the top, which leaves t in ascending order.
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

// Fills t, which needs room for num indexes, so that v[t[0]], v[t[1]] and so on ascend by
// Mniejsze; v is not changed. For v = {3, 1, 2} the insertion part alone gives t = {1, 2, 0}.
// Equal values may come out in either order.
void Porzadek(const double* v, std::size_t* t, std::size_t num) {
  for (std::size_t i = 0; i < num; ++i) t[i] = i;
  // With num = 0 the end pointer below would fall before the array.
  if (num < 2) return;
  struct Czesc {
    std::size_t* pl;
    std::size_t* pr;
    int glebokosc;
  };
  std::vector<Czesc> stos;
  std::size_t* pl = t;
  std::size_t* pr = t + num - 1;
  // The allowance of splits: 1000 elements give 9 * 2 = 18. A part taken up with a negative
  // allowance goes to the heap sort, which keeps bad pivots from making the time quadratic.
  int glebokosc = NajwyzszyBit(num) * 2;
  for (;;) {
    if (glebokosc < 0) {
      PorzadekKopca(v, pl, pr - pl + 1);
    } else {
      // pr points at the last element, so the difference is one less than the count: 17 elements
      // are split, 16 go to insertion.
      while (pr - pl > kMalaCzesc) {
        // Median of three as the pivot, then the partition.
        std::size_t* pm = pl + ((pr - pl) >> 1);
        if (Mniejsze(v[*pm], v[*pl])) std::swap(*pm, *pl);
        if (Mniejsze(v[*pr], v[*pm])) std::swap(*pr, *pm);
        if (Mniejsze(v[*pm], v[*pl])) std::swap(*pm, *pl);
        const double vp = v[*pm];
        std::size_t* pi = pl;
        std::size_t* pj = pr - 1;
        // The pivot waits next to the end. It stops the upward scan, and the element at pl, not
        // greater than the pivot, stops the downward one, so neither scan needs a bounds check.
        std::swap(*pm, *pj);
        for (;;) {
          do ++pi;
          while (Mniejsze(v[*pi], vp));
          do --pj;
          while (Mniejsze(vp, v[*pj]));
          if (pi >= pj) break;
          std::swap(*pi, *pj);
        }
        // Puts the pivot in its final place, which is why both parts leave pi out.
        std::swap(*pi, *(pr - 1));
        // The larger part waits, the smaller goes on.
        if (pi - pl < pr - pi) {
          stos.push_back({pi + 1, pr, glebokosc - 1});
          pr = pi - 1;
        } else {
          stos.push_back({pl, pi - 1, glebokosc - 1});
          pl = pi + 1;
        }
        --glebokosc;
      }
      for (std::size_t* pi = pl + 1; pi <= pr; ++pi) {
        const std::size_t vi = *pi;
        const double vp = v[vi];
        std::size_t* pj = pi;
        // pk stays one place below pj. At the start of the part it would point before pl, so pj >
        // pl must be tested before it is read.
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
  return neldermead::Szukaj(cel, static_cast<std::size_t>(z.n), start, p, wynik, s);
}

}  // namespace przebieg

namespace {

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
// The bound is 2 to the power 53, up to which a double holds every whole number exactly, so the
// cast in Parametry loses nothing.
const char* LimitMetody(double v) {
  return v >= 0 && v <= 9007199254740992.0 && v == std::floor(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Limit obliczeń metody musi być liczbą całkowitą nieujemną.");
}
const char* KrokDodatni(double v) {
  return v > 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Krok początkowy musi być dodatni.");
}
// Serves as the message for an empty field, for text that is no number and for a number other than
// 0 or 1.
constexpr const char* kTakAlboNie =
    QT_TRANSLATE_NOOP("TabelaMetod", "Współczynniki adaptacyjne: 1 (tak) albo 0 (nie).");
const char* ZeroAlboJeden(double v) { return v == 0 || v == 1 ? nullptr : kTakAlboNie; }

// The parameters read, in the row's order: tol. x, tol. f, the step (NaN
// when its field is empty), the limit, the adaptive coefficients (1: yes).
neldermead::Parametry Parametry(const double* w) {
  neldermead::Parametry p;
  p.tolX = w[0];
  p.tolF = w[1] == w[1] ? w[1] : 0.0;
  p.krok = w[2];
  // An empty field, read as NaN, leaves both default limits in place. A given number limits
  // evaluations only: 500 allows 500 of them and any number of iterations, while 0 lifts both
  // limits.
  if (w[3] == w[3]) {
    p.limitObliczen = w[3] == 0 ? neldermead::kBezLimitu : static_cast<std::uint64_t>(w[3]);
    p.limitIteracji = neldermead::kBezLimitu;
  }
  p.adaptacyjne = w[4] == 1;
  return p;
}

// Iterations come from s, because z.stan counts the rows of the recorded course less one.
WynikMetody Rdzen(ZadanieMetody& z) {
  WynikMetody w;
  neldermead::Stan s;
  w.koniec = przebieg::NelderMead(z.stan, z.wlasciciel, z.zrodlo, z.start, Parametry(z.parametry),
                                  w.punkt, s);
  w.koszt.obliczenia = z.stan.obliczenia;
  w.koszt.iteracje = s.iteracje;
  // The simplex size travels in the field meant for the step; nazwaKroku in the table row gives it
  // its proper name.
  w.koszt.tau = s.rozmiar;
  // Reaching the run's limit also arrives as Przerwano; limitOsiagniety tells it from a stop by
  // the user.
  if (w.koniec == szukanie::Koniec::Przerwano)
    w.koszt.powod = z.stan.limitOsiagniety ? PowodKonca::LimitObliczen : PowodKonca::Przerwano;
  else
    w.powod = neldermead::TekstPowodu(s.powod);
  return w;
}

}  // namespace

void DodajNelderaMeada(std::vector<OpisMetody>& tabela) {
  const char* pusty = QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić pole tol. x!");
  const char* liczby = QT_TRANSLATE_NOOP(
      "TabelaMetod",
      "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tol. x, tol. f, krok, limit)!");
  OpisMetody m;
  m.nazwa = "Nelder-Mead-wlasna";
  m.obiekt = "NelderaMeada2";
  m.pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada");
  m.skrot = "";
  m.separatorPrzed = true;
  m.tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Neldera-Meada (własna)");
  m.nazwaKrotka = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada (własna)");
  // Fields of its own: the NLopt rows' tol. x and step have other defaults.
  m.parametry = {
      {"tolx", QT_TRANSLATE_NOOP("TabelaMetod", "tol. x:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja x (max |xᵢ − x_najl.|)"), "Etolxnm", "0.0001",
       "tol. x", pusty, liczby, 0, TolerancjaX},
      {"tolf", QT_TRANSLATE_NOOP("TabelaMetod", "tol. f:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja f (max |fᵢ − f_najl.|, puste: bez)"), "Etolfnm",
       "0.0001", "tol. f", nullptr, liczby, 0, TolerancjaF},
      {"krok", QT_TRANSLATE_NOOP("TabelaMetod", "krok:"),
       QT_TRANSLATE_NOOP("TabelaMetod",
                         "krok sympleksu początkowego (puste: x_k·1,05, przy zerze 0,00025)"),
       "Ekroknm", "", QT_TRANSLATE_NOOP("TabelaMetod", "krok"), nullptr, liczby, 0, KrokDodatni},
      {"limit", QT_TRANSLATE_NOOP("TabelaMetod", "limit:"),
       QT_TRANSLATE_NOOP("TabelaMetod",
                         "limit obliczeń metody (puste: 200·n obliczeń i 200·n iteracji, 0: bez)"),
       "Elimitnm", "", "limit", nullptr, liczby, 0, LimitMetody},
      {"adaptacyjne", QT_TRANSLATE_NOOP("TabelaMetod", "adapt."),
       QT_TRANSLATE_NOOP("TabelaMetod",
                         "współczynniki adaptacyjne Gao i Hana (2012): ekspansja 1 + 2/n, "
                         "kontrakcja 0,75 − 1/(2n), redukcja 1 − 1/n"),
       "CBadaptnm", "0", "adapt.", kTakAlboNie, kTakAlboNie, -1, ZeroAlboJeden, true},
  };
  m.nazwaKroku = QT_TRANSLATE_NOOP("TabelaMetod", "rozpięcie sympleksu");
  m.rdzen = Rdzen;
  // Uses the same conversion as Rdzen, so the replay is described with the run's own parameters.
  m.opisPowtorki = [](const double* wartosci, OpisSzukania& o) {
    o.nelderMead = true;
    o.parametryNelderMead = Parametry(wartosci);
  };
  tabela.push_back(std::move(m));
}
