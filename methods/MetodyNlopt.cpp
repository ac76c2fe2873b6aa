// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/MetodyNlopt.h"

namespace metodynlopt {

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
  return NLOPT_LN_BOBYQA;
}

int NajmniejZmiennych(Algorytm a) { return a == Algorytm::Bobyqa ? 2 : 1; }

bool Interpoluje(Algorytm a) { return a == Algorytm::Cobyla || a == Algorytm::Bobyqa; }

Optymalizator::Optymalizator(Algorytm a, int n, const Parametry& p)
    : opt(nlopt_create(AlgorytmNlopt(a), static_cast<unsigned>(n))) {
  if (opt == nullptr) throw std::bad_alloc();
  // No bounds (NLopt's default is -inf .. +inf), the initial step the same
  // along every coordinate, the tolerances and the limit; a setting NLopt
  // refuses (only out of memory, as the parameters are checked before) ends
  // the object as the constructor does.
  const bool dobrze = nlopt_set_initial_step1(opt, p.krok) == NLOPT_SUCCESS &&
                      nlopt_set_xtol_abs1(opt, p.tolX) == NLOPT_SUCCESS &&
                      nlopt_set_ftol_abs(opt, p.tolF) == NLOPT_SUCCESS &&
                      nlopt_set_maxeval(opt, static_cast<int>(p.limit)) == NLOPT_SUCCESS;
  if (!dobrze) {
    nlopt_destroy(opt);
    throw std::bad_alloc();
  }
}

nlopt_result Optymalizator::Minimalizuj(nlopt_func f, void* dane, double* x, double& fx) {
  if (nlopt_set_min_objective(opt, f, dane) != NLOPT_SUCCESS) return NLOPT_INVALID_ARGS;
  // The generator is per thread and seeded in the thread that runs.
  nlopt_srand(kZiarno);
  return nlopt_optimize(opt, x, &fx);
}

const char* TekstKodu(nlopt_result kod) {
  if (kod == kBezWartosci) return "punkt bez wartości f, metoda nie może iść dalej";
  switch (kod) {
    case NLOPT_SUCCESS:
      return "zakończono";
    case NLOPT_STOPVAL_REACHED:
      return "osiągnięto zadaną wartość f";
    case NLOPT_FTOL_REACHED:
      return "zmiana f mniejsza niż tolerancja f";
    case NLOPT_XTOL_REACHED:
      return "zmiana x mniejsza niż tolerancja x";
    case NLOPT_MAXEVAL_REACHED:
      return "limit obliczeń metody";
    case NLOPT_MAXTIME_REACHED:
      return "limit czasu";
    case NLOPT_FAILURE:
      return "błąd biblioteki NLopt";
    case NLOPT_INVALID_ARGS:
      return "NLopt odrzuca parametry";
    case NLOPT_OUT_OF_MEMORY:
      return "brak pamięci";
    case NLOPT_ROUNDOFF_LIMITED:
      return "błędy zaokrągleń nie pozwalają iść dalej";
    case NLOPT_FORCED_STOP:
      return "przerwano";
    default:
      break;
  }
  return "nieznany kod NLopt";
}

}  // namespace metodynlopt

namespace przebieg {

szukanie::Koniec Nlopt(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                       const ZrodloPrzebiegu& z, metodynlopt::Algorytm a, const double* start,
                       const metodynlopt::Parametry& p, szukanie::Punkt& wynik, nlopt_result& kod) {
  // NLopt moves every coordinate at once: the whole function each time.
  return Uruchom(stan, wlasciciel, z, nullptr, [&](auto& cel) {
    return metodynlopt::Szukaj(cel, static_cast<std::size_t>(z.n), a, start, p, wynik, kod);
  });
}

}  // namespace przebieg
