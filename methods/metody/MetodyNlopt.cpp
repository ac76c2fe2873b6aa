// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/metody/MetodyNlopt.h"

#include <climits>
#include <stdexcept>
#include <string>

#include "methods/CelPowtorki.h"
#include "methods/TabelaMetod.h"
#include "methods/TekstKroku.h"
#include "methods/Tlumaczone.h"
#include "methods/ZapisKrokow.h"

namespace {

// Null means the value passes; otherwise the result is the message to show, a string literal the
// caller must not free. QT_TRANSLATE_NOOP only marks the text for translation, so what comes back
// is still the Polish source text. NaN fails v > 0 and +infinity fails isfinite, so both are
// refused, as is a step of 0.
const char* KrokDodatni(double v) {
  return v > 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Krok początkowy musi być dodatni.");
}
// Unlike the step, a tolerance of 0 passes here; NaN, infinity and negative values do not.
const char* TolerancjaX(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja x musi być nieujemna.");
}
// COBYLA's own bounds (methods/metody/MetodyNlopt.h), after the checks of
// the family.
const char* KrokCobyla(double v) {
  // The family's check goes first, so each bad value gets the message that fits it: 0 or NaN is
  // told the step must be positive, while 1e-200, positive but too small, gets the range message
  // below. Both ends of the range are accepted.
  if (const char* blad = KrokDodatni(v)) return blad;
  return v >= metodynlopt::kNajmniejszyKrokCobyla && v <= metodynlopt::kNajwiekszyKrokCobyla
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Krok początkowy metody COBYLA musi być między 1E-150 a 1E+150.");
}
const char* TolerancjaXCobyla(double v) {
  // A tolerance of -1 stops here with the family's message; 0 passes this check and is refused by
  // the next one, since COBYLA needs at least 1e-150.
  if (const char* blad = TolerancjaX(v)) return blad;
  return v >= metodynlopt::kNajmniejszaTolXCobyla
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod",
                                 "Tolerancja x metody COBYLA musi wynosić co najmniej 1E-150 "
                                 "(przy mniejszej metoda nie kończy szukania).");
}

}  // namespace

namespace metodynlopt {

// The table is built on the first call and stays at the same address until the program ends. The
// method rows rely on that: they keep pointers and references to its elements
// (OpisMetody::wariant, the closure of Rdzen), so it must not be returned by value or rebuilt.
const std::vector<Algorytm>& Algorytmy() {
  // Fields left out keep the defaults of Algorytm: at least one variable, no interpolation, and
  // null checks, which select the family's own. The designators must follow the order in which the
  // struct declares its fields. The order of the entries becomes the order of the rows.
  static const std::vector<Algorytm> algorytmy{
      {.kod = NLOPT_LN_NELDERMEAD,
       .nazwa = "Nelder-Mead",
       .obiekt = "NelderaMeada1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Neldera-Meada"),
       .nazwaKrotka = QT_TRANSLATE_NOOP("TabelaMetod", "Neldera-Meada"),
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda Neldera-Meada (NLopt)")},
      {.kod = NLOPT_LN_SBPLX,
       .nazwa = "Sbplx",
       .obiekt = "Sbplx1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "Sbplx (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. Sbplx"),
       .nazwaKrotka = "Sbplx",
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda Sbplx (NLopt)")},
      {.kod = NLOPT_LN_PRAXIS,
       .nazwa = "PRAXIS",
       .obiekt = "PRAXIS1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "PRAXIS (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. PRAXIS"),
       .nazwaKrotka = "PRAXIS",
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda PRAXIS (NLopt)")},
      {.kod = NLOPT_LN_COBYLA,
       .nazwa = "COBYLA",
       .obiekt = "COBYLA1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "COBYLA (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. COBYLA"),
       .nazwaKrotka = "COBYLA",
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda COBYLA (NLopt)"),
       .interpoluje = true,
       .koniecPrzyNieskonczonej = true,
       .sprawdzKrok = KrokCobyla,
       .sprawdzTolX = TolerancjaXCobyla},
      {.kod = NLOPT_LN_BOBYQA,
       .nazwa = "BOBYQA",
       .obiekt = "BOBYQA1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "BOBYQA (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. BOBYQA"),
       .nazwaKrotka = "BOBYQA",
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda BOBYQA (NLopt)"),
       .najmniejszeN = 2,
       .komunikatN =
           QT_TRANSLATE_NOOP("TabelaMetod", "Metoda BOBYQA wymaga co najmniej dwóch zmiennych."),
       .interpoluje = true},
      {.kod = NLOPT_LN_NEWUOA,
       .nazwa = "NEWUOA",
       .obiekt = "NEWUOA1",
       .pozycjaMenu = QT_TRANSLATE_NOOP("TabelaMetod", "NEWUOA (NLopt)"),
       .tytul = QT_TRANSLATE_NOOP("TabelaMetod", "met. NEWUOA"),
       .nazwaKrotka = "NEWUOA",
       .tytulMapy = QT_TRANSLATE_NOOP("OknoMapy", "Metoda NEWUOA (NLopt)"),
       .najmniejszeN = 2,
       .komunikatN =
           QT_TRANSLATE_NOOP("TabelaMetod", "Metoda NEWUOA wymaga co najmniej dwóch zmiennych."),
       .interpoluje = true},
  };
  return algorytmy;
}

const Algorytm& AlgorytmONazwie(std::string_view nazwa) {
  // The comparison is by content, exact and case-sensitive: "PRAXIS" is found, "praxis" ends in
  // the exception.
  for (const Algorytm& a : Algorytmy())
    if (nazwa == a.nazwa) return a;
  throw std::out_of_range("metodynlopt::AlgorytmONazwie");
}

// The limit reaches NLopt as an int, so p.limit must not exceed INT32_MAX; NLopt takes 0 as no
// limit. The values are not checked here: the rows do that through their sprawdz functions before
// a run.
Optymalizator::Optymalizator(const Algorytm& a, int n, const Parametry& p)
    : opt(nlopt_create(a.kod, static_cast<unsigned>(n))) {
  // With a null handle there is nothing to release yet, so this throws without nlopt_destroy,
  // unlike the failure below.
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
    // A constructor that throws never gets its destructor run, so the handle has to be released
    // here or it would leak.
    nlopt_destroy(opt);
    throw std::bad_alloc();
  }
}

// x is both the starting point and the place of the result. The objective is set anew on each
// call, so dane has to live only until this returns; Szukaj keeps it on its stack.
nlopt_result Optymalizator::Minimalizuj(nlopt_func f, void* dane, double* x, double& fx) {
  // Nothing has been evaluated at this point and x and fx are untouched; Szukaj sees a negative
  // code and falls back to the start.
  if (nlopt_set_min_objective(opt, f, dane) != NLOPT_SUCCESS) return NLOPT_INVALID_ARGS;
  // The generator is per thread and seeded in the thread that runs.
  nlopt_srand(kZiarno);
  // The code is passed on unchanged: positive for a normal end, negative for a failure or a forced
  // stop. Szukaj decides from it which point to show.
  return nlopt_optimize(opt, x, &fx);
}

const char* TekstKodu(nlopt_result kod) {
  // This value is not a code NLopt returns from a run: Szukaj puts it in place of
  // NLOPT_FORCED_STOP when the objective itself stopped the run on an unusable value. It is sorted
  // out before the switch, which handles NLopt's own codes.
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
    // This is the limit given as a parameter of the method. A stop requested through the Cel
    // arrives as NLOPT_FORCED_STOP instead.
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
    // Rdzen does not show this text, as it describes an interrupted run from the run's state;
    // Powtorz can, since it translates the code whatever the end was.
    case NLOPT_FORCED_STOP:
      return QT_TRANSLATE_NOOP("Przebieg", "przerwano");
    default:
      break;
  }
  // Reached for a code with no case above, so the caller gets a text and never null.
  return QT_TRANSLATE_NOOP("Przebieg", "nieznany kod NLopt");
}

}  // namespace metodynlopt

namespace przebieg {

// Joins the generic search to a real run: the Cel built here works on stan, so the counters and
// the course are there for the caller after the return. start must hold z.n doubles.
szukanie::Koniec Nlopt(StanPrzebiegu& stan, WlascicielPrzebiegu& wlasciciel,
                       const ZrodloPrzebiegu& z, const metodynlopt::Algorytm& a,
                       const double* start, const metodynlopt::Parametry& p, szukanie::Punkt& wynik,
                       nlopt_result& kod, bool* najlepszyZamiastNlopt) {
  // NLopt moves every coordinate at once: the whole function each time.
  Przebieg<ObliczanieZawsze> cel(stan, wlasciciel, z, ObliczanieZawsze{*z.parser});
  return metodynlopt::Szukaj(cel, static_cast<std::size_t>(z.n), a, start, p, wynik, kod,
                             najlepszyZamiastNlopt);
}

}  // namespace przebieg

namespace {

using metodynlopt::Algorytm;

// A 0 is accepted and means the same as an empty field, no stopping on f: Parametry turns the NaN
// of an empty field into 0 as well.
const char* TolerancjaF(double v) {
  return v >= 0 && std::isfinite(v)
             ? nullptr
             : QT_TRANSLATE_NOOP("TabelaMetod", "Tolerancja f musi być nieujemna.");
}
// NaN and infinity fail the range test, and 2.5 fails the comparison with its floor. What passes,
// such as 1000000, converts exactly to uint32_t in Parametry and then to int in Optymalizator.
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
  // The indices are the positions in the parameter list of DodajMetodyNlopt: krok, tolx, tolf,
  // limit. A change of order there must be repeated here.
  metodynlopt::Parametry p;
  p.krok = w[0];
  p.tolX = w[1];
  // Only NaN differs from itself, so this test picks out the empty field.
  p.tolF = w[2] == w[2] ? w[2] : 0.0;
  // Converting a double outside the target's range is undefined behaviour, so the value must have
  // passed LimitMetody first.
  p.limit = static_cast<std::uint32_t>(w[3]);
  return p;
}

// wariant carries no type, so this holds only for rows made by DodajMetodyNlopt, which stores the
// address of an Algorytm there.
const Algorytm& AlgorytmWiersza(const OpisMetody& m) {
  return *static_cast<const Algorytm*>(m.wariant);
}

// The closure outlives this call and keeps a reference to the algorithm itself, not a copy. Pass
// only elements of Algorytmy(), never a temporary.
RdzenMetody Rdzen(const Algorytm& a) {
  return [&a](ZadanieMetody& z) {
    WynikMetody w;
    nlopt_result kod = NLOPT_FAILURE;
    bool najlepszy = false;
    w.koniec = przebieg::Nlopt(z.stan, z.wlasciciel, z.zrodlo, a, z.start, Parametry(z.parametry),
                               w.punkt, kod, &najlepszy);
    // The counters are read after the run, however it ended, so an interrupted run reports its
    // cost too.
    w.koszt.obliczenia = z.stan.obliczenia;
    w.koszt.iteracje = z.stan.iteracje;
    // After an interruption NLopt's code says only that it was stopped; the actual reason is in
    // the run's state and goes into the cost. Otherwise the words come from the code.
    if (w.koniec == szukanie::Koniec::Przerwano) {
      w.koszt.powod = PowodPrzerwania(z.stan);
    } else {
      w.powod = metodynlopt::TekstKodu(kod);
      // Set only after a successful code with a worse returned point: if NLopt returns a point
      // with f = 1.5 after 1.2 was evaluated, the point at 1.2 is shown and this note says so.
      if (najlepszy) w.powod += metodynlopt::kDopiskNajlepszego;
    }
    return w;
  };
}

// Runs the same Szukaj as the real run, only over a CelPowtorki. The replay follows the same
// points because the parameters are read the same way and the generator gets the same seed. The
// flag for a replaced point is not asked for, but the replacement itself still takes place.
void Powtorz(CelPowtorki& cel, const OpisSzukania& o, WynikPowtorki& w) {
  nlopt_result kod = NLOPT_FAILURE;
  w.koniec = metodynlopt::Szukaj(cel, static_cast<std::size_t>(o.n), AlgorytmWiersza(*o.metoda),
                                 o.start.data(), Parametry(o.parametry.data()), w.punkt, kod);
  w.zakonczenie = Zdarzenie::KoniecSlowami;
  w.powod = metodynlopt::TekstKodu(kod);
}

std::string OpiszKrok(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec,
                      const PisanieKroku& p) {
  // This is the initial step, so the sentence names the same value for every i. Reading it through
  // Parametry keeps the order of the values in one place.
  const double krok = Parametry(z.Opis().parametry.data()).krok;
  return PunktWybrany(z, i, p, "punkty, zaczynając od kroku " + p.L(krok) + ".") +
         KoniecWybierajacej(z, koniec);
}

// Gives three or four texts: the tolerance on f is listed only when it takes part, so both an
// empty field and 0 leave it out.
std::vector<std::string> ParametryMapy(const OpisSzukania& o, const PisanieKroku& pis) {
  const metodynlopt::Parametry p = Parametry(o.parametry.data());
  std::vector<std::string> t{"krok = " + pis.L(p.krok), "tol. x = " + pis.L(p.tolX)};
  if (p.tolF > 0) t.push_back("tol. f = " + pis.L(p.tolF));
  t.push_back("limit = " + std::to_string(p.limit));
  return t;
}

}  // namespace

void DodajMetodyNlopt(WierszeMetod& tabela) {
  // The four checks share their messages, and a field left empty or not a
  // number sends the focus to the step's field.
  const char* pusty =
      QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić pola krok, tol. x i limit!");
  const char* liczby = QT_TRANSLATE_NOOP(
      "TabelaMetod",
      "Proszę wpisać poprawną liczbę zmiennoprzecinkową (krok, tol. x, tol. f, limit)!");
  // Fills in what the four parameters have in common. Inside the lambda the parameter pole hides
  // the lambda's own name.
  const auto pole = [&](const char* nazwa, const char* etykieta, const char* podpowiedz,
                        const char* pole, const char* domyslna, const char* kolumna,
                        const char* komunikatPusty, const char* (*sprawdz)(double)) {
    return ParametrMetody{.nazwa = nazwa,
                          .etykieta = etykieta,
                          .podpowiedz = podpowiedz,
                          .pole = pole,
                          .domyslna = domyslna,
                          .kolumna = kolumna,
                          .komunikatPusty = komunikatPusty,
                          .komunikatLiczby = liczby,
                          .poleBledu = 0,
                          .sprawdz = sprawdz};
  };
  // The order is binding: Parametry reads the values by position, and the loop below replaces the
  // checks at positions 0 and 1. Only tolf has no message for an empty field, as it may be left
  // empty.
  const std::vector<ParametrMetody> parametry{
      pole("krok", QT_TRANSLATE_NOOP("TabelaMetod", "krok:"),
           QT_TRANSLATE_NOOP("TabelaMetod", "krok początkowy"), "Ekrok", "0.0001",
           QT_TRANSLATE_NOOP("TabelaMetod", "krok"), pusty, KrokDodatni),
      pole("tolx", QT_TRANSLATE_NOOP("TabelaMetod", "tol. x:"),
           QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja x (bezwzględna)"), "Etolx", "0.00000001",
           "tol. x", pusty, TolerancjaX),
      pole("tolf", QT_TRANSLATE_NOOP("TabelaMetod", "tol. f:"),
           QT_TRANSLATE_NOOP("TabelaMetod", "tolerancja f (bezwzględna, puste: bez)"), "Etolf", "",
           "tol. f", nullptr, TolerancjaF),
      pole("limit", QT_TRANSLATE_NOOP("TabelaMetod", "limit:"),
           QT_TRANSLATE_NOOP("TabelaMetod", "limit obliczeń metody (0: bez)"), "Elimit", "1000000",
           "limit", pusty, LimitMetody),
  };

  const MapaMetody mapa{.powtorz = Powtorz,
                        .opiszKrok = OpiszKrok,
                        .parametry = ParametryMapy,
                        .droga = QT_TRANSLATE_NOOP("OknoMapy", "droga: nowe najlepsze punkty"),
                        .wybiera = true,
                        .pracaNaPunkt = 8};
  bool pierwszy = true;
  // The loop variable has to stay a reference: Rdzen(a) and &a are kept in the row, and with a
  // copy they would dangle after each pass.
  for (const Algorytm& a : metodynlopt::Algorytmy()) {
    // parametry and mapa are copied into the row, so the changes made below for one algorithm do
    // not carry over to the next.
    OpisMetody m{.nazwa = a.nazwa,
                 .obiekt = a.obiekt,
                 .pozycjaMenu = a.pozycjaMenu,
                 .skrot = "",
                 .separatorPrzed = pierwszy,
                 .tytul = a.tytul,
                 .nazwaKrotka = a.nazwaKrotka,
                 .parametry = parametry,
                 .najmniejszeN = a.najmniejszeN,
                 .komunikatN = a.komunikatN,
                 .rdzen = Rdzen(a),
                 .osobnyWatek = true,
                 .mapa = mapa,
                 .wariant = &a};
    m.mapa.tytul = a.tytulMapy;
    // An algorithm's own bounds on the step and the tolerance on x.
    m.parametry[0].sprawdz = a.sprawdzKrok != nullptr ? a.sprawdzKrok : KrokDodatni;
    // For COBYLA this puts in TolerancjaXCobyla; for an algorithm with a null check it leaves the
    // family's.
    m.parametry[1].sprawdz = a.sprawdzTolX != nullptr ? a.sprawdzTolX : TolerancjaX;
    m.parametry[0].nauka = "krok";
    m.parametry[1].nauka = "tolx";
    tabela.push_back(std::move(m));
    // Only the first row of the family asks for a separator, so the algorithms stand together as
    // one group in the menu.
    pierwszy = false;
  }
}
