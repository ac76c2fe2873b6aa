// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/TabelaMetod.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "methods/metody/MetodyNlopt.h"
#include "methods/metody/NelderMead.h"

namespace {

// The families of methods/metody/, one line each, in the order of the menu.
WierszeMetod Tabela() {
  WierszeMetod t;
  DodajHookeJeevesa(t);
  DodajGaussaSeidla(t);
  DodajMetodyNlopt(t);
  DodajNelderaMeada(t);
  return t;
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so no static object
// elsewhere can meet it half made. The reference is writable: a row a caller adds is seen by every
// later call.
WierszeMetod& TabelaMetod() {
  static WierszeMetod tabela = Tabela();
  return tabela;
}

// Names are compared by content, and the first match wins, so a second row with the same name
// could not be reached here.
const OpisMetody& MetodaONazwie(std::string_view nazwa) {
  for (const OpisMetody& m : TabelaMetod())
    if (nazwa == m.nazwa) return m;
  throw std::out_of_range("MetodaONazwie");
}

int IndeksMetody(std::string_view obiekt) {
  const WierszeMetod& t = TabelaMetod();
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
  // A parameter may send the focus to another one's field: with poleBledu = 0 in row 2, its
  // message points at field 0; -1 gives 2.
  auto pole = [&](std::size_t i) { return p[i].poleBledu >= 0 ? p[i].poleBledu : int(i); };
  // at() throws when there are fewer texts than parameters. Once this loop has passed, an empty
  // text can only belong to a parameter that may stay empty.
  for (std::size_t i = 0; i < ile; ++i)
    if (teksty.at(i).empty() && p[i].komunikatPusty != nullptr)
      return BladParametrow{p[i].komunikatPusty, pole(i)};
  for (std::size_t i = 0; i < ile; ++i) {
    if (teksty[i].empty()) {
      wartosci[i] = std::numeric_limits<double>::quiet_NaN();
      continue;
    }
    // Only std::invalid_argument becomes a message; anything else naLiczbe throws goes on to the
    // caller.
    try {
      wartosci[i] = naLiczbe(teksty[i]);
    } catch (const std::invalid_argument&) {
      return BladParametrow{p[i].komunikatLiczby, pole(i)};
    }
  }
  // Range checks wait until every text is a number. A field left empty by right is skipped, so its
  // NaN never reaches sprawdz.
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
  // The state points at the caller's variable, not a copy, so krok must outlive its use through
  // stan. Null clears a pointer left from an earlier run.
  stan.krok = zKrokiem && opis.krokZmienny ? &krok : nullptr;
  ZadanieMetody z{stan,
                  wlasciciel,
                  zrodlo,
                  przyrostowe,
                  start,
                  parametry.data(),
                  zKrokiem ? &krok : nullptr,
                  parametry.size()};
  return opis.rdzen(z);
}
