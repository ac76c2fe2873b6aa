// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/MetodyNlopt.h"

#include <climits>
#include <string>

#include "methods/TabelaMetod.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace metodynlopt {

// Offers five derivative-free NLopt algorithms as rows of the method table and runs them.
// DodajMetodyNlopt gives each row its field checks, a run closure from Rdzen and a closure that
// describes the search for a replay. When a row runs, Rdzen turns the field values into Parametry
// and calls przebieg::Nlopt, which wraps the function in a Przebieg and hands it to the search.
// The ending comes back as an NLopt code, put into words by TekstKodu, while the cost is read from
// the shared run state. The user's texts are only marked for translation here.
nlopt_algorithm AlgorytmNlopt(Algorytm a) {
  switch (a) {
    case Algorytm::NelderMead:
      return NLOPT_LN_NELDERMEAD;
    case Algorytm::Sbplx:
      return NLOPT_LN_SBPLX;
    case Algorytm::Praxis:
      return NLOPT_LN_PRAXIS;
    case Algorytm::Cobyla:
      return NLOPT_LN_COBYLA;
    case Algorytm::Bobyqa:
      break;
  }
  // Bobyqa leaves the switch to get here, so each path returns a value. Without a default, a
  // compiler can warn about a new enumerator that has no case; until it gets one it would run as
  // BOBYQA.
  return NLOPT_LN_BOBYQA;
}

// The result becomes the row's najmniejszeN; a value above 1 also makes DodajMetodyNlopt attach
// the message about two variables.
int NajmniejZmiennych(Algorytm a) { return a == Algorytm::Bobyqa ? 2 : 1; }

const char* NazwaMetody(Algorytm a) {
  switch (a) {
    case Algorytm::NelderMead:
      return QT_TRANSLATE_NOOP("TabelaMetod", "Metoda Neldera-Meada (NLopt)");
    case Algorytm::Sbplx:
      return QT_TRANSLATE_NOOP("TabelaMetod", "Metoda Sbplx (NLopt)");
    case Algorytm::Praxis:
      return QT_TRANSLATE_NOOP("TabelaMetod", "Metoda PRAXIS (NLopt)");
    case Algorytm::Cobyla:
      return QT_TRANSLATE_NOOP("TabelaMetod", "Metoda COBYLA (NLopt)");
    case Algorytm::Bobyqa:
      break;
  }
  return QT_TRANSLATE_NOOP("TabelaMetod", "Metoda BOBYQA (NLopt)");
}

// True for the two methods that fit a model of f to sampled points: a linear one in COBYLA, a
// quadratic one in BOBYQA.
bool Interpoluje(Algorytm a) { return a == Algorytm::Cobyla || a == Algorytm::Bobyqa; }

bool KoniecPrzyNieskonczonej(Algorytm a) { return a == Algorytm::Cobyla; }

// n must not be negative, as it is cast to unsigned. p.limit has to fit an int, which is what
// nlopt_set_maxeval takes; LimitMetody holds the field to that range, and 0 means no limit to
// NLopt.
Optymalizator::Optymalizator(Algorytm a, int n, const Parametry& p)
    : opt(nlopt_create(AlgorytmNlopt(a), static_cast<unsigned>(n))) {
  // Nothing has been allocated yet, so there is nothing to release before the throw.
  if (opt == nullptr) throw std::bad_alloc();
  // No bounds (NLopt's default is -inf .. +inf), the initial step the same
  // along every coordinate, the tolerances and the limit; a setting NLopt
  // refuses (only out of memory, as the parameters are checked before) ends
  // the object as the constructor does.
  const bool dobrze = nlopt_set_initial_step1(opt, p.krok) == NLOPT_SUCCESS &&
                      nlopt_set_xtol_abs1(opt, p.tolX) == NLOPT_SUCCESS &&
                      nlopt_set_ftol_abs(opt, p.tolF) == NLOPT_SUCCESS &&
                      nlopt_set_maxeval(opt, static_cast<int>(p.limit)) == NLOPT_SUCCESS;
  // The destructor does not run for an object whose constructor throws, so the handle has to be
  // destroyed here or it would leak.
  if (!dobrze) {
    nlopt_destroy(opt);
    throw std::bad_alloc();
  }
}

// x holds the start on entry and NLopt's point on return, with fx its value; dane is passed on to
// f at each evaluation. Seeding with the same kZiarno before each run makes a method that draws
// random numbers, as PRAXIS does, draw the same ones again. If the objective is refused, x and fx
// stay as they were.
nlopt_result Optymalizator::Minimalizuj(nlopt_func f, void* dane, double* x, double& fx) {
  if (nlopt_set_min_objective(opt, f, dane) != NLOPT_SUCCESS) return NLOPT_INVALID_ARGS;
  // The generator is per thread and seeded in the thread that runs.
  nlopt_srand(kZiarno);
  return nlopt_optimize(opt, x, &fx);
}

const char* TekstKodu(nlopt_result kod) {
  // Tested ahead of NLopt's own codes, so that this ending keeps its own words.
  if (kod == kBezWartosci)
    return QT_TRANSLATE_NOOP("Przebieg", "punkt bez wartości f, metoda nie może iść dalej");
  switch (kod) {
    case NLOPT_SUCCESS:
      return QT_TRANSLATE_NOOP("Przebieg", "zakończono");
    case NLOPT_STOPVAL_REACHED:
      return QT_TRANSLATE_NOOP("Przebieg", "osiągnięto zadaną wartość f");
    case NLOPT_FTOL_REACHED:
      return QT_TRANSLATE_NOOP("Przebieg", "zmiana f mniejsza niż tolerancja f");
    case NLOPT_XTOL_REACHED:
      return QT_TRANSLATE_NOOP("Przebieg", "zmiana x mniejsza niż tolerancja x");
    case NLOPT_MAXEVAL_REACHED:
      return QT_TRANSLATE_NOOP("Przebieg", "limit obliczeń metody");
    case NLOPT_MAXTIME_REACHED:
      return QT_TRANSLATE_NOOP("Przebieg", "limit czasu");
    case NLOPT_FAILURE:
      return QT_TRANSLATE_NOOP("Przebieg", "błąd biblioteki NLopt");
    case NLOPT_INVALID_ARGS:
      return QT_TRANSLATE_NOOP("Przebieg", "NLopt odrzuca parametry");
    case NLOPT_OUT_OF_MEMORY:
      return QT_TRANSLATE_NOOP("Przebieg", "brak pamięci");
    case NLOPT_ROUNDOFF_LIMITED:
      return QT_TRANSLATE_NOOP("Przebieg", "błędy zaokrągleń nie pozwalają iść dalej");
    case NLOPT_FORCED_STOP:
      return QT_TRANSLATE_NOOP("Przebieg", "przerwano");
    default:
      break;
  }
  // A code without a case still gets a text, so the result is never null and Rdzen can assign it
  // to w.powod directly.
  return QT_TRANSLATE_NOOP("Przebieg", "nieznany kod NLopt");
}

}  // namespace metodynlopt

namespace przebieg {

// cel lives just for this call. Its destructor hands the final evaluation count, iterations and
// time to stan, so the caller may read them only after the return.
szukanie::Koniec Nlopt(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                       const ZrodloPrzebiegu& z, metodynlopt::Algorytm a, const double* start,
                       const metodynlopt::Parametry& p, szukanie::Punkt& wynik, nlopt_result& kod,
                       bool* najlepszyZamiastNlopt) {
  // NLopt moves every coordinate at once: the whole function each time.
  Przebieg<ObliczanieZawsze> cel(stan, wlasciciel, z, ObliczanieZawsze{*z.parser});
  return metodynlopt::Szukaj(cel, static_cast<std::size_t>(z.n), a, start, p, wynik, kod,
                             najlepszyZamiastNlopt);
}

}  // namespace przebieg

namespace {

using metodynlopt::Algorytm;

// Like the other checks here, returns null for an accepted value and the message otherwise. NaN
// fails v > 0, and infinity is caught by isfinite.
const char* KrokDodatni(double v) {
  return v > 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Krok początkowy musi być dodatni.");
}
const char* TolerancjaX(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja x musi być nieujemna.");
}
// COBYLA's own bounds (methods/MetodyNlopt.h), after the checks of all five.
const char* KrokCobyla(double v) {
  // The general check goes first so that -1 is told it must be positive, and only a positive
  // finite step outside COBYLA's range gets the range message.
  if (const char* blad = KrokDodatni(v)) return blad;
  return v >= metodynlopt::kNajmniejszyKrokCobyla && v <= metodynlopt::kNajwiekszyKrokCobyla
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Krok początkowy metody COBYLA musi być między 1E-150 a 1E+150.");
}
const char* TolerancjaXCobyla(double v) {
  if (const char* blad = TolerancjaX(v)) return blad;
  return v >= metodynlopt::kNajmniejszaTolXCobyla
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Tolerancja x metody COBYLA musi wynosić co najmniej 1E-150 "
                                 "(przy mniejszej metoda nie kończy szukania).");
}
const char* TolerancjaF(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja f musi być nieujemna.");
}
// The upper bound is that of the int NLopt takes. The floor test refuses fractions: 2.5 differs
// from its floor 2, while 0 passes.
const char* LimitMetody(double v) {
  return v >= 0 && v <= INT_MAX && v == std::floor(v)
             ? nullptr
             : QT_TRANSLATE_NOOP(
                   "TabelaMetod",
                   "Limit obliczeń metody musi być liczbą całkowitą od 0 do 2147483647.");
}

// The parameters read (in the row's order) as the run takes them: an empty
// tolerance on f is none.
metodynlopt::Parametry Parametry(const double* w) {
  metodynlopt::Parametry p;
  p.krok = w[0];
  p.tolX = w[1];
  // Only NaN differs from itself, so an empty field, read as NaN, becomes 0.0 and a number such as
  // 0.001 is kept.
  p.tolF = w[2] == w[2] ? w[2] : 0.0;
  // The cast relies on LimitMetody having accepted the value: converting a negative or too large
  // double would be undefined.
  p.limit = static_cast<std::uint32_t>(w[3]);
  return p;
}

// The closure keeps its own copy of a, so it stays valid after the table has been built.
RdzenMetody Rdzen(Algorytm a) {
  return [a](ZadanieMetody& z) {
    WynikMetody w;
    // Starts as a failure, so that a search that sets no code is not reported as a success.
    nlopt_result kod = NLOPT_FAILURE;
    bool najlepszy = false;
    w.koniec = przebieg::Nlopt(z.stan, z.wlasciciel, z.zrodlo, a, z.start, Parametry(z.parametry),
                               w.punkt, kod, &najlepszy);
    w.koszt.obliczenia = z.stan.obliczenia;
    w.koszt.iteracje = z.stan.iteracje;
    // Reaching the limit also sets stan.przerwano, so both kinds of stop can arrive as Przerwano
    // and limitOsiagniety tells them apart. In the other branch koszt.powod keeps its default,
    // Slowami, and the words go into w.powod.
    if (w.koniec == szukanie::Koniec::Przerwano) {
      w.koszt.powod = z.stan.limitOsiagniety ? PowodKonca::LimitObliczen : PowodKonca::Przerwano;
    } else {
      w.powod = metodynlopt::TekstKodu(kod);
      if (najlepszy) w.powod += metodynlopt::kDopiskNajlepszego;
    }
    return w;
  };
}

}  // namespace

void DodajMetodyNlopt(std::vector<OpisMetody>& tabela) {
  // The four checks share their messages, and a field left empty or not a
  // number sends the focus to the step's field.
  const char* pusty =
      QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić pola krok, tol. x i limit!");
  const char* liczby = QT_TRANSLATE_NOOP(
      "TabelaMetod",
      "Proszę wpisać poprawną liczbę zmiennoprzecinkową (krok, tol. x, tol. f, limit)!");
  // The order is a contract with Parametry, which reads step, tolerance on x, tolerance on f and
  // limit as w[0] to w[3]. Only tolf has no message for an empty field, since it may be left
  // empty.
  const std::vector<ParametrMetody> parametry{
      {"krok", QT_TRANSLATE_NOOP("TabelaMetod", "krok:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "krok początkowy"), "Ekrok", "0.0001",
       QT_TRANSLATE_NOOP("TabelaMetod", "krok"), pusty, liczby, 0, KrokDodatni},
      {"tolx", QT_TRANSLATE_NOOP("TabelaMetod", "tol. x:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja x (bezwzględna)"), "Etolx", "0.00000001",
       "tol. x", pusty, liczby, 0, TolerancjaX},
      {"tolf", QT_TRANSLATE_NOOP("TabelaMetod", "tol. f:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja f (bezwzględna, puste: bez)"), "Etolf", "",
       "tol. f", nullptr, liczby, 0, TolerancjaF},
      {"limit", QT_TRANSLATE_NOOP("TabelaMetod", "limit:"),
       QT_TRANSLATE_NOOP("TabelaMetod", "limit obliczeń metody (0: bez)"), "Elimit", "1000000",
       "limit", pusty, liczby, 0, LimitMetody},
  };
  // What differs between the rows; the rest is filled in by the loop below.
  struct Wiersz {
    const char* nazwa;
    const char* obiekt;
    const char* pozycja;
    const char* tytul;
    const char* krotka;
    Algorytm algorytm;
  };
  const Wiersz wiersze[] = {
      {"Nelder-Mead", "NelderaMeada1", QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada (NLopt)"),
       QT_TRANSLATE_NOOP("TabelaMetod", "met. Neldera-Meada"),
       QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada"), Algorytm::NelderMead},
      {"Sbplx", "Sbplx1", QT_TRANSLATE_NOOP("TabelaMetod", "Sbplx (NLopt)"),
       QT_TRANSLATE_NOOP("TabelaMetod", "met. Sbplx"), "Sbplx", Algorytm::Sbplx},
      {"PRAXIS", "PRAXIS1", QT_TRANSLATE_NOOP("TabelaMetod", "PRAXIS (NLopt)"),
       QT_TRANSLATE_NOOP("TabelaMetod", "met. PRAXIS"), "PRAXIS", Algorytm::Praxis},
      {"COBYLA", "COBYLA1", QT_TRANSLATE_NOOP("TabelaMetod", "COBYLA (NLopt)"),
       QT_TRANSLATE_NOOP("TabelaMetod", "met. COBYLA"), "COBYLA", Algorytm::Cobyla},
      {"BOBYQA", "BOBYQA1", QT_TRANSLATE_NOOP("TabelaMetod", "BOBYQA (NLopt)"),
       QT_TRANSLATE_NOOP("TabelaMetod", "met. BOBYQA"), "BOBYQA", Algorytm::Bobyqa},
  };
  // COBYLA's step and tolerance on x with its own bounds.
  std::vector<ParametrMetody> parametryCobyli = parametry;
  // Indexes 0 and 1 are the step and tol. x of the list above and must follow it if it is
  // reordered. The change is made in a copy, so the other four rows keep the general checks.
  parametryCobyli[0].sprawdz = KrokCobyla;
  parametryCobyli[1].sprawdz = TolerancjaXCobyla;
  bool pierwszy = true;
  for (const Wiersz& w : wiersze) {
    OpisMetody m;
    m.nazwa = w.nazwa;
    m.obiekt = w.obiekt;
    m.pozycjaMenu = w.pozycja;
    m.skrot = "";
    // Only the first row asks for a separator, which sets the group apart from what precedes it.
    m.separatorPrzed = pierwszy;
    m.tytul = w.tytul;
    m.nazwaKrotka = w.krotka;
    m.parametry = w.algorytm == Algorytm::Cobyla ? parametryCobyli : parametry;
    m.najmniejszeN = metodynlopt::NajmniejZmiennych(w.algorytm);
    // The text can name BOBYQA outright because NajmniejZmiennych exceeds 1 for no other
    // algorithm.
    if (m.najmniejszeN > 1)
      m.komunikatN =
          QT_TRANSLATE_NOOP("TabelaMetod", "Metoda BOBYQA wymaga co najmniej dwóch zmiennych.");
    m.rdzen = Rdzen(w.algorytm);
    m.osobnyWatek = true;
    // The algorithm is captured by value, as w is gone once the loop ends. Values pass through the
    // same Parametry as in Rdzen, so the replay is described with the parameters the run used.
    m.opisPowtorki = [a = w.algorytm](const double* wartosci, OpisSzukania& o) {
      o.nlopt = static_cast<int>(a);
      o.parametryNlopt = Parametry(wartosci);
    };
    tabela.push_back(std::move(m));
    pierwszy = false;
  }
}
