// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/TabelaMetod.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "methods/GaussSeidel.h"
#include "methods/HookJeeves.h"
#include "methods/MetodyNlopt.h"
#include "methods/NelderMead.h"
#include "methods/Tlumaczone.h"

namespace {

const char* BetaWPrzedziale(double beta) {
  return beta >= 1 || !(beta > 0)
             ? QT_TRANSLATE_NOOP("TabelaMetod", "Beta musi być z przedziału (0;1).")
             : nullptr;
}

WynikMetody RdzenHookeJeeves(ZadanieMetody& z) {
  const double beta = z.parametry[1], epsilon = z.parametry[2];
  WynikMetody w;
  w.koniec = przebieg::HookeJeeves(z.stan, z.wlasciciel, z.zrodlo, z.przyrostowe, z.start, *z.krok,
                                   beta, epsilon, w.punkt);
  w.koszt = KosztHookeJeeves(z.stan, w.koniec, *z.krok, epsilon);
  if (w.koniec == szukanie::Koniec::ZmienPunktStartowy) w.punkt.clear();
  return w;
}

WynikMetody RdzenGaussSeidel(ZadanieMetody& z) {
  // The search works in the source's table, which holds the start point,
  // and ends there with the point to show.
  WynikMetody w;
  w.koniec = przebieg::GaussSeidel(z.stan, z.wlasciciel, z.zrodlo, *z.krok);
  w.koszt = KosztGaussSeidel(z.stan, w.koniec, *z.krok);
  w.punkt.assign(z.zrodlo.tabela, z.zrodlo.tabela + z.zrodlo.n);
  return w;
}

std::vector<OpisMetody> Tabela() {
  std::vector<OpisMetody> t;
  {
    // The three checks share their messages, and a field left empty or not
    // a number sends the focus to tau's field.
    const char* pusty =
        QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić wszystkie pola (tau, beta, epsilon)!");
    const char* liczby = QT_TRANSLATE_NOOP(
        "TabelaMetod", "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!");
    OpisMetody hj{
        "Hooke-Jeeves",
        "HookaJeevsa1",
        QT_TRANSLATE_NOOP("TabelaMetod", "Hooka-Jeevesa"),
        "Ctrl+H",
        nullptr,
        false,
        QT_TRANSLATE_NOOP("TabelaMetod", "met. Hooka-Jeevesa"),
        QT_TRANSLATE_NOOP("TabelaMetod", "Hooke’a-Jeevesa"),
        {{"tau", "τ:", "tau", "Etau", "0.0001", "τ", pusty, liczby, 0},
         {"beta", "β:", "beta", "Ebeta", "0.5", "β", pusty, liczby, 0, BetaWPrzedziale},
         {"epsilon", "ε:", "epsilon", "Eepsilon", "0.00000000001", "ε", pusty, liczby, 0}}};
    hj.krok = 0;
    hj.nazwaKroku = "τ";
    hj.krokZmienny = true;
    hj.rdzen = RdzenHookeJeeves;
    hj.utworz = UtworzHookJeeves;
    t.push_back(std::move(hj));
  }
  {
    OpisMetody gs{"Gauss-Seidel",
                  "GaussaSeidla1",
                  QT_TRANSLATE_NOOP("TabelaMetod", "Gaussa-Seidla"),
                  "",
                  nullptr,
                  false,
                  QT_TRANSLATE_NOOP("TabelaMetod", "met. Gaussa-Seidela"),
                  QT_TRANSLATE_NOOP("TabelaMetod", "Gaussa-Seidla"),
                  {{"tau", "τ:", "tau", "Etau", "0.0001", "τ",
                    QT_TRANSLATE_NOOP("TabelaMetod", "Proszę wypełnić tau!"),
                    QT_TRANSLATE_NOOP("TabelaMetod",
                                      "Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!")}}};
    gs.krok = 0;
    gs.nazwaKroku = "τ";
    gs.rdzen = RdzenGaussSeidel;
    gs.utworz = UtworzGaussSeidel;
    t.push_back(std::move(gs));
  }
  DodajMetodyNlopt(t);
  DodajNelderaMeada(t);
  return t;
}

}  // namespace

std::vector<OpisMetody>& TabelaMetod() {
  static std::vector<OpisMetody> tabela = Tabela();
  return tabela;
}

int IndeksMetody(std::string_view obiekt) {
  const std::vector<OpisMetody>& t = TabelaMetod();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (obiekt == t[i].obiekt) return static_cast<int>(i);
  return -1;
}

BladParametrow CzytajParametry(const OpisMetody& opis, const std::vector<std::string>& teksty,
                               int n, double (*naLiczbe)(std::string_view),
                               std::vector<double>& wartosci) {
  const std::vector<ParametrMetody>& p = opis.parametry;
  const std::size_t ile = p.size();
  wartosci.resize(ile, 0.0);
  auto pole = [&](std::size_t i) { return p[i].poleBledu >= 0 ? p[i].poleBledu : int(i); };
  for (std::size_t i = 0; i < ile; ++i)
    if (teksty.at(i).empty() && p[i].komunikatPusty != nullptr)
      return BladParametrow{p[i].komunikatPusty, pole(i)};
  for (std::size_t i = 0; i < ile; ++i) {
    if (teksty[i].empty()) {
      wartosci[i] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    try {
      wartosci[i] = naLiczbe(teksty[i]);
    } catch (const std::invalid_argument&) {
      return BladParametrow{p[i].komunikatLiczby, pole(i)};
    }
  }
  for (std::size_t i = 0; i < ile; ++i)
    if (p[i].sprawdz != nullptr && !(teksty[i].empty() && p[i].komunikatPusty == nullptr))
      if (const char* k = p[i].sprawdz(wartosci[i])) return BladParametrow{k, int(i)};
  if (n < opis.najmniejszeN) return BladParametrow{opis.komunikatN, -1};
  return BladParametrow{};
}

WynikMetody UruchomMetode(const OpisMetody& opis, StanPrzebiegu& stan,
                          WlascicielPrzebiegu& wlasciciel, const ZrodloPrzebiegu& zrodlo,
                          ObliczaniePrzyrostowe* przyrostowe, const double* start,
                          const std::vector<double>& parametry, double& krok) {
  const bool zKrokiem = opis.krok >= 0;
  if (zKrokiem) krok = parametry.at(static_cast<std::size_t>(opis.krok));
  stan.krok = zKrokiem && opis.krokZmienny ? &krok : nullptr;
  ZadanieMetody z{
      stan, wlasciciel, zrodlo, przyrostowe, start, parametry.data(), zKrokiem ? &krok : nullptr};
  return opis.rdzen(z);
}
