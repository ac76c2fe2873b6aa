// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/metody/MetodaHookeJeevesa.h"

#include <vector>

#include "methods/CelPowtorki.h"
#include "methods/HookJeeves.h"
#include "methods/TekstKroku.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace przebieg {

// Flattened: the core and the run's object become one function, so the
// run's counters stay in registers.
[[gnu::flatten]] szukanie::Koniec HookeJeeves(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                                              const ZrodloPrzebiegu& z,
                                              ObliczaniePrzyrostowe* przyrostowe,
                                              const double* start, double& tau, double beta,
                                              double epsilon, szukanie::Punkt& wynik) {
  // tau and wynik are captured by reference: the core shortens the caller's tau in place, and the
  // value left there at the end is what the cost and the reason for the end are worked out from.
  return Uruchom(stan, wlasciciel, z, przyrostowe, [&](auto& cel) {
    return szukanie::HookeJeeves(cel, static_cast<std::size_t>(z.n), start, tau, beta, epsilon,
                                 wynik);
  });
}

}  // namespace przebieg

KosztSzukania KosztHookeJeeves(const StanPrzebiegu& stan, szukanie::Koniec koniec, double tau,
                               double epsilon) {
  // A first sweep that fails returns before the core reports a new base or a shorter step, hence
  // the iteration added by hand in that case alone.
  switch (koniec) {
    case szukanie::Koniec::ZmienPunktStartowy: {
      // The first sweep ended without a new point or a shorter step.
      KosztSzukania k = KosztPrzebiegu(stan, tau, PowodKonca::ZmienPunktStartowy);
      ++k.iteracje;
      return k;
    }
    case szukanie::Koniec::Przerwano:
      return KosztPrzebiegu(stan, tau, PowodPrzerwania(stan));
    case szukanie::Koniec::Wynik:
      break;
  }
  // The core returns Wynik when the step falls below epsilon or no longer changes any coordinate,
  // and the final tau tells which. From 0.0001 with beta 0.5 and epsilon 1e-11, 24 halvings give
  // about 6e-12, below epsilon. If all coordinates lie near 10^6, where doubles are about 1.2e-10
  // apart, the search stops after 22 halvings at about 2.4e-11, still above epsilon:
  // KrokNiePrzesuwa.
  return KosztPrzebiegu(
      stan, tau, tau >= epsilon ? PowodKonca::KrokNiePrzesuwa : PowodKonca::TauPonizejEpsilon);
}

namespace {

using szukanie::Obliczenie;

// The parameters in the row's order.
enum { kTau, kBeta, kEpsilon };

WynikMetody Rdzen(ZadanieMetody& z) {
  const double beta = z.parametry[kBeta], epsilon = z.parametry[kEpsilon];
  WynikMetody w;
  // *z.krok goes in by reference and comes back shortened, so the cost has to be taken after this
  // call.
  w.koniec = przebieg::HookeJeeves(z.stan, z.wlasciciel, z.zrodlo, z.przyrostowe, z.start, *z.krok,
                                   beta, epsilon, w.punkt);
  w.koszt = KosztHookeJeeves(z.stan, w.koniec, *z.krok, epsilon);
  // The core leaves wynik unwritten on this end; the point is emptied so that it holds no result.
  if (w.koniec == szukanie::Koniec::ZmienPunktStartowy) w.punkt.clear();
  return w;
}

void Powtorz(CelPowtorki& cel, const OpisSzukania& o, WynikPowtorki& w) {
  // A copy, because the core shortens its step in place while the description must keep the
  // starting value for the texts.
  double tau = o.parametry[kTau];
  const double epsilon = o.parametry[kEpsilon];
  w.koniec = szukanie::HookeJeeves(cel, static_cast<std::size_t>(o.n), o.start.data(), tau,
                                   o.parametry[kBeta], epsilon, w.punkt);
  // The same test as in KosztHookeJeeves, on the shortened tau. It tells apart the two ways to
  // reach Wynik; the other ends are told by w.koniec.
  w.zakonczenie = tau >= epsilon ? Zdarzenie::KoniecKrokStoi : Zdarzenie::KoniecEpsilon;
}

// The sweep ends with the old base point of its end test.
std::size_t KoniecEtapu(const ZapisKrokow& z, std::size_t i) {
  // Each sweep that runs to its end test closes with a StaraBaza row. A record cut short has none
  // after i, and then its last row is returned. The record must not be empty.
  for (; i + 1 < z.Rozmiar(); ++i)
    if (z[i].rodzaj == Obliczenie::StaraBaza) return i;
  return z.Rozmiar() - 1;
}

// The pattern point after a successful sweep, as the search forms it.
std::vector<double> PunktWzorcowy(const double* nowa, const double* stara, int n) {
  std::vector<double> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Doubled first, then the old base taken off, in the same order as in the core, so that
    // rounding gives the same point as the search used. For a new base of 3 and an old one of 1
    // the result is 5.
    const double dwaRazy = 2.0 * nowa[i];
    p[static_cast<std::size_t>(i)] = dwaRazy - stara[i];
  }
  return p;
}

std::string OpiszKrok(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec,
                      const PisanieKroku& pis) {
  const KrokSzukania& k = z[i];
  const int n = z.Zmienne();
  const OpisSzukania& o = z.Opis();
  const auto L = [&pis](double v) { return pis.L(v); };
  const std::string p = pis.P(z.X(i), n);
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  switch (k.rodzaj) {
    case Obliczenie::Poczatek:
      if (i == 0) {
        t += "Punkt startowy x = " + p + ": " + pis.RowneF(k.f, i) + ". ";
        t += "Pierwszy ruch próbny z krokiem τ = " + L(k.tau) +
             ": wzdłuż każdej osi po kolei próba +τ, a gdy nie zmniejsza wartości, −τ.";
      } else if (z[i - 1].zdarzenie == Zdarzenie::NowaBaza) {
        // A later sweep starts right after the StaraBaza row of the one before, so the event on
        // row i - 1 tells whether this start is a pattern point or a return to the base.
        t += "Punkt wzorcowy " + p + ": f = " + L(k.f) +
             ". Od niego zaczyna się ruch próbny z krokiem τ = " + L(k.tau) +
             "; próby porównuje się z tą wartością.";
      } else {
        t += "Powrót do bazy " + p + " z krótszym krokiem τ = " + L(k.tau) + ": f = " + L(k.f) +
             ". Od niej zaczyna się nowy ruch próbny.";
      }
      break;
    case Obliczenie::WPrzodLepsza:
    case Obliczenie::WPrzodGorsza:
    case Obliczenie::WsteczLepsza:
    case Obliczenie::WsteczGorsza:
      t += ProbaWzdluzOsi(z, i, pis, " (najlepsza wartość tego ruchu próbnego)",
                          ", ruch próbny idzie dalej z tego punktu.");
      break;
    case Obliczenie::KoniecRuchu:
      t += "Koniec ruchu próbnego: punkt " + p +
           ", do którego doszedł, obliczony ponownie: f = " + L(k.f) + ".";
      break;
    case Obliczenie::StaraBaza: {
      t += "Stara baza " + p + " obliczona ponownie: f = " + L(k.f) + ". ";
      // For a StaraBaza row the core passes fN, the value at the sweep's end, as the value
      // compared with; k.f is the old base's own value. The sweep succeeded only if fN < k.f, so a
      // NaN on either side counts as a failure.
      const std::string fN = L(k.porownanie);
      // The core evaluates the sweep's end just before the old base, so the row before holds that
      // point. The test of i only keeps the index in range.
      const double* koniecRuchu = i > 0 ? z.X(i - 1) : z.X(i);
      if (k.zdarzenie == Zdarzenie::NowaBaza) {
        const std::vector<double> w = PunktWzorcowy(koniecRuchu, z.X(i), n);
        t += fN + " < " + L(k.f) + ": ruch próbny udany, " + pis.P(koniecRuchu, n) +
             " jest nową bazą. Krok wzorcowy: następny ruch próbny zacznie się od punktu "
             "wzorcowego 2·(nowa baza) − (stara baza) = " +
             pis.P(w.data(), n) + ".";
      } else if (koniec == Zdarzenie::ZmienPunktStartowy) {
        t += fN + " nie jest mniejsze od " + L(k.f) +
             ": już pierwszy ruch próbny nie znalazł punktu lepszego od startowego. Metoda nie "
             "skraca kroku, tylko kończy z komunikatem „Zmień punkt startowy.”";
      } else {
        const double beta = o.parametry[kBeta], epsilon = o.parametry[kEpsilon];
        // The row is reported before the core shortens the step, so k.tau is still the step of the
        // failed sweep and the product is formed again here: 0.5 · 0.0001 = 0.00005.
        const double krotszy = beta * k.tau;
        t += fN + " nie jest mniejsze od " + L(k.f) + ": ruch próbny nieudany. Powrót do bazy " +
             p + " i krótszy krok: τ = β·τ = " + L(beta) + "·" + L(k.tau) + " = " + L(krotszy) +
             ". ";
        // The first two branches are the two ends with a result; in the last one the next sweep
        // starts from the same base with the shorter step.
        if (koniec == Zdarzenie::KoniecEpsilon)
          t += "τ = " + L(krotszy) + " < ε = " + L(epsilon) + ": koniec szukania. Wynik: x = " + p +
               ", f = " + L(k.f) + ".";
        else if (koniec == Zdarzenie::KoniecKrokStoi)
          t += "Krok τ = " + L(krotszy) +
               " nie zmienia już żadnej współrzędnej: koniec szukania. Wynik: x = " + p +
               ", f = " + L(k.f) + ".";
        else
          t += "τ = " + L(krotszy) + " ≥ ε = " + L(epsilon) + ": szukanie trwa.";
      }
      break;
    }
  }
  if (koniec == Zdarzenie::Przerwano && o.limit)
    t += " Tu szukanie zatrzymał limit obliczeń; wynikiem jest ostatnia baza.";
  else if (koniec == Zdarzenie::Przerwano)
    t += " Tu użytkownik przerwał szukanie; wynikiem jest ostatnia baza.";
  return t;
}

std::vector<std::string> ParametryMapy(const OpisSzukania& o, const PisanieKroku& p) {
  return {"τ = " + p.L(o.parametry[kTau]), "β = " + p.L(o.parametry[kBeta]),
          "ε = " + p.L(o.parametry[kEpsilon])};
}

const char* BetaWPrzedziale(double beta) {
  // Written as !(beta > 0) so that NaN is refused too, as both of its comparisons are false. The
  // bounds 0 and 1 are refused as well: with a factor of 1 a failed sweep would leave the step as
  // it was, and the search could repeat it without end.
  return beta >= 1 || !(beta > 0)
             ? QT_TRANSLATE_NOOP("TabelaMetod", "Beta musi być z przedziału (0;1).")
             : nullptr;
}

}  // namespace

void DodajHookeJeevesa(WierszeMetod& tabela) {
  // The three checks share their messages, and a field left empty or not
  // a number sends the focus to tau's field.
  const char* pusty =
      QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić wszystkie pola (tau, beta, epsilon)!");
  const char* liczby = QT_TRANSLATE_NOOP(
      "TabelaMetod", "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!");
  // Fills in what the three parameters have in common; the name serves as the hint too. The
  // messages are captured by reference, which holds because the lambda is used only within this
  // function.
  const auto pole = [&](const char* nazwa, const char* etykieta, const char* pole,
                        const char* domyslna, const char* kolumna, const char* nauka) {
    return ParametrMetody{.nazwa = nazwa,
                          .etykieta = etykieta,
                          .podpowiedz = nazwa,
                          .pole = pole,
                          .domyslna = domyslna,
                          .kolumna = kolumna,
                          .komunikatPusty = pusty,
                          .komunikatLiczby = liczby,
                          .poleBledu = kTau,
                          .nauka = nauka};
  };
  // Built apart from the other two because it alone gets a range check, which has to be set before
  // the row copies it.
  ParametrMetody beta = pole("beta", "β:", "Ebeta", "0.5", "β", nullptr);
  beta.sprawdz = BetaWPrzedziale;
  // The order of parametry must match the enum kTau, kBeta, kEpsilon, by which Rdzen, Powtorz and
  // the texts index the values. krokZmienny goes with a core that shortens tau as it runs.
  tabela.push_back(OpisMetody{
      .nazwa = "Hooke-Jeeves",
      .obiekt = "HookaJeevsa1",
      .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Hooka-Jeevesa"),
      .skrot = "Ctrl+H",
      .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Hooka-Jeevesa"),
      .nazwaKrotka = QT_TRANSLATE_NOOP("TabelaMetod", "Hooke’a-Jeevesa"),
      .parametry = {pole("tau", "τ:", "Etau", "0.0001", "τ", "tau"), beta,
                    pole("epsilon", "ε:", "Eepsilon", "0.00000000001", "ε", "epsilon")},
      .krok = kTau,
      .nazwaKroku = "τ",
      .krokZmienny = true,
      .rdzen = Rdzen,
      .przyrostowe = true,
      .mapa = {.powtorz = Powtorz,
               .opiszKrok = OpiszKrok,
               .koniecEtapu = KoniecEtapu,
               .parametry = ParametryMapy,
               .tytul = QT_TRANSLATE_NOOP("OknoMapy", "Metoda Hooke’a-Jeevesa"),
               .droga = QT_TRANSLATE_NOOP("OknoMapy", "droga: kolejne bazy"),
               .wzorcowe = true,
               .rysunek = MapaMetody::Rysunek::Wzorzec},
      .utworz = UtworzHookJeeves,
  });
}
