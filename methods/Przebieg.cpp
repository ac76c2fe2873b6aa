// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/Przebieg.h"

#include "methods/Tlumaczone.h"

namespace przebieg {

// Holds the rare paths of a run, the words for its endings and the summary of its cost. Przebieg
// calls Sprawdz when its countdown reaches zero, having first written its count into stan, since
// the limit is compared with that count. The value passed in is returned unchanged.
double Sprawdz(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel, double wartosc) {
  stan.czas = StanPrzebiegu::Zegar::now() - stan.poczatek;
  wlasciciel.Postep(stan);
  if (wlasciciel.Przerwac()) stan.przerwano = true;
  if (stan.limit != 0 && stan.obliczenia >= stan.limit) {
    // The search stops at its next look, as when the user stops it.
    stan.limitOsiagniety = true;
    stan.przerwano = true;
  }
  // Brings the next look forward near the limit: with a limit of 1500 and 1024 evaluations made,
  // it comes after 476 more, exactly at 1500.
  stan.nastepneSprawdzenie = stan.DoSprawdzenia();
  return wartosc;
}

double ZglosBlad(WlascicielPrzebiegu& wlasciciel, double wartosc) {
  wlasciciel.BladWykonania();
  return wartosc;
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
    case PowodKonca::Slowami:
      break;
  }
  return "";
}

KosztSzukania KosztPrzebiegu(const StanPrzebiegu& stan, double tau, PowodKonca powod) {
  KosztSzukania k;
  k.obliczenia = stan.obliczenia;
  k.iteracje = stan.iteracje;
  k.tau = tau;
  k.powod = powod;
  return k;
}

// Needs limitOsiagniety, as Sprawdz sets przerwano for both kinds of stop.
PowodKonca PowodPrzerwania(const StanPrzebiegu& stan) {
  return stan.limitOsiagniety ? PowodKonca::LimitObliczen : PowodKonca::Przerwano;
}
