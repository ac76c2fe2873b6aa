// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/Przebieg.h"

#include "methods/Tlumaczone.h"

namespace przebieg {

double Sprawdz(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel, double wartosc) {
  stan.czas = StanPrzebiegu::Zegar::now() - stan.poczatek;
  wlasciciel.Postep(stan);
  if (wlasciciel.Przerwac()) stan.przerwano = true;
  if (stan.limit != 0 && stan.obliczenia >= stan.limit) {
    // The search stops at its next look, as when the user stops it.
    stan.limitOsiagniety = true;
    stan.przerwano = true;
  }
  stan.nastepneSprawdzenie = stan.DoSprawdzenia();
  return wartosc;
}

double ZglosBlad(WlascicielPrzebiegu& wlasciciel, double wartosc) {
  wlasciciel.BladWykonania();
  return wartosc;
}

// Flattened: the core and the run's object become one function, so the
// run's counters stay in registers.
[[gnu::flatten]] szukanie::Koniec HookeJeeves(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                                              const ZrodloPrzebiegu& z,
                                              ObliczaniePrzyrostowe* przyrostowe,
                                              const double* start, double& tau, double beta,
                                              double epsilon, szukanie::Punkt& wynik) {
  return Uruchom(stan, wlasciciel, z, przyrostowe, [&](auto& cel) {
    return szukanie::HookeJeeves(cel, static_cast<std::size_t>(z.n), start, tau, beta, epsilon,
                                 wynik);
  });
}

[[gnu::flatten]] szukanie::Koniec GaussSeidel(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                                              const ZrodloPrzebiegu& z, double tau) {
  return Uruchom(stan, wlasciciel, z, nullptr, [&](auto& cel) {
    return szukanie::GaussSeidel(cel, static_cast<std::size_t>(z.n), tau);
  });
}

}  // namespace przebieg

const char* TekstPowodu(PowodKonca powod) {
  switch (powod) {
    case PowodKonca::TauPonizejEpsilon:
      return QT_TRANSLATE_NOOP("Przebieg", "τ < ε");
    case PowodKonca::KrokNiePrzesuwa:
      return QT_TRANSLATE_NOOP("Przebieg", "krok τ nie zmienia już punktu");
    case PowodKonca::BrakRuchu:
      return QT_TRANSLATE_NOOP("Przebieg", "żaden krok ±τ nie zmniejsza f");
    case PowodKonca::Przerwano:
      return QT_TRANSLATE_NOOP("Przebieg", "przerwano");
    case PowodKonca::LimitObliczen:
      return QT_TRANSLATE_NOOP("Przebieg", "limit obliczeń");
    case PowodKonca::ZmienPunktStartowy:
      return QT_TRANSLATE_NOOP("Przebieg", "Zmień punkt startowy");
  }
  return "";
}

namespace {

KosztSzukania Koszt(const StanPrzebiegu& stan, double tau, PowodKonca powod) {
  KosztSzukania k;
  k.obliczenia = stan.obliczenia;
  k.iteracje = stan.iteracje;
  k.tau = tau;
  k.powod = powod;
  return k;
}

}  // namespace

KosztSzukania KosztHookeJeeves(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau,
                               double epsilon) {
  switch (koniec) {
    case szukanie::Koniec::ZmienPunktStartowy: {
      // The first sweep ended without a new point or a shorter step.
      KosztSzukania k = Koszt(stan, tau, PowodKonca::ZmienPunktStartowy);
      ++k.iteracje;
      return k;
    }
    case szukanie::Koniec::Przerwano:
      return Koszt(stan, tau,
                   stan.limitOsiagniety ? PowodKonca::LimitObliczen : PowodKonca::Przerwano);
    case szukanie::Koniec::Wynik:
      break;
  }
  return Koszt(stan, tau,
               tau >= epsilon ? PowodKonca::KrokNiePrzesuwa : PowodKonca::TauPonizejEpsilon);
}

KosztSzukania KosztGaussSeidel(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau) {
  if (koniec == szukanie::Koniec::Przerwano)
    return Koszt(stan, tau,
                 stan.limitOsiagniety ? PowodKonca::LimitObliczen : PowodKonca::Przerwano);
  // The last sweep moved nothing.
  KosztSzukania k = Koszt(stan, tau, PowodKonca::BrakRuchu);
  ++k.iteracje;
  return k;
}
