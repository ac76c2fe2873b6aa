// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The methods of the program, one row each: its names, its menu item, its
// parameters (label, field, default, checks and messages), how its result
// and cost are told, and its core, the Qt-free run of methods/Przebieg.h.
// The "Metoda" menu, the parameter fields the main window shows for a
// method, the course table's step column, the comparison window's method
// list, fields and columns and the benchmarks' cases are all formed from
// these rows, so a method is added by adding its row. Plain C++.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "methods/Przebieg.h"

class MetodaMinim;
class ZapisKrokow;
struct CelPowtorki;
struct OpisMetody;
struct OpisSzukania;
struct PisanieKroku;
struct WynikPowtorki;
enum class Zdarzenie : unsigned char;

// One parameter of a method, read from a field of the main window (and from
// the comparison window's field of the same name).
struct ParametrMetody {
  const char* nazwa = nullptr;       // in the code and in CSV files, ASCII: "tau"
  const char* etykieta = nullptr;    // the label before the field, UTF-8: "τ:"
  const char* podpowiedz = nullptr;  // the label's hint: "tau"
  // The field's object name. Etau, Ebeta and Eepsilon are the main window's
  // own fields; any other is made from the first row that names it (with
  // that row's label, hint and default) and shared by every row that names
  // it, keeping its text across changes of method as the own fields do.
  const char* pole = nullptr;
  const char* domyslna = nullptr;  // the text a field made from the row starts with
  const char* kolumna = nullptr;   // the comparison table's column header: "τ"
  // The message when the field is empty; nullptr: it may stay empty, and
  // the value is then NaN.
  const char* komunikatPusty = nullptr;
  // The message when the text is not a number.
  const char* komunikatLiczby = nullptr;
  // The parameter whose field takes the focus after either message (its
  // index in the row); -1: its own.
  int poleBledu = -1;
  // The range check of the value read: nullptr when the value will do, else
  // the message (the focus goes to the parameter's own field).
  const char* (*sprawdz)(double wartosc) = nullptr;
  // A check box in place of a text field: its value is 1 when it is
  // checked, else 0 (as the text "1" or "0" it gives to CzytajParametry),
  // `etykieta` is the box's own caption and `domyslna` "1" or "0".
  bool wybor = false;
  // The value a test function sets it to for a first look at its map
  // (app/FunkcjeTestowe.h): the name of its teaching value ("tau", "tauGS",
  // "epsilon", "krok", "tolx"), or "0" for zero; nullptr: none, the field
  // keeps the user's text.
  const char* nauka = nullptr;
};

// What a core is given for one run.
struct ZadanieMetody {
  StanPrzebiegu& stan;
  WlascicielPrzebiegu& wlasciciel;
  const ZrodloPrzebiegu&
      zrodlo;  // the evaluator, its value table (holding the start), n, the course
  ObliczaniePrzyrostowe* przyrostowe;  // the incremental evaluation it may use; may be null
  const double* start;                 // the start point, n doubles
  const double* parametry;             // the values read, in the order of the row's parameters
  // The step of the run: the step parameter's value at the start, changed in
  // place by a core whose step shrinks (the progress window shows it then);
  // null when the row has no step.
  double* krok;
  std::size_t ileParametrow;  // the values at `parametry`
};

// How a run ended, for the result, the cost line and the comparison table.
struct WynikMetody {
  szukanie::Koniec koniec = szukanie::Koniec::Wynik;
  // The cost: evaluations, iterations, the step at the end (where there is
  // one) and why it ended (PowodKonca, unless `powod` says it in words).
  KosztSzukania koszt;
  std::string powod;  // the end in the cost line's words (UTF-8); empty: TekstPowodu(koszt.powod)
  std::vector<double> punkt;  // the point to show; empty when there is none (ZmienPunktStartowy)
  // The run was asked to stop and did not end in time, and was left to its
  // thread (methods/PrzebiegWWatku.h): nothing above holds.
  bool porzucony = false;
};

using RdzenMetody = std::function<WynikMetody(ZadanieMetody&)>;

// What the map of a search (which runs the search again, methods/ZapisKrokow.h)
// asks of a row: its core once more over the replay's Cel, and how the
// evaluations it records are drawn and told. Rows of one family share it.
struct MapaMetody {
  // The row's core over the replay's Cel (methods/CelPowtorki.h), from the
  // record's start with the record's parameters; null: the map shows no run
  // of the row.
  void (*powtorz)(CelPowtorki& cel, const OpisSzukania& opis, WynikPowtorki& wynik) = nullptr;
  // The text of evaluation i of a record, `koniec` how the search ended
  // after it (Zdarzenie::Brak: it went on), its numbers written by `pisanie`.
  std::string (*opiszKrok)(const ZapisKrokow& zapis, std::size_t i, Zdarzenie koniec,
                           const PisanieKroku& pisanie) = nullptr;
  // The last evaluation of the stage (sweep, iteration) that evaluation i is in.
  std::size_t (*koniecEtapu)(const ZapisKrokow& zapis, std::size_t i) = nullptr;
  // The parameters of a run as the map's image names them: "τ = 1", ...
  std::vector<std::string> (*parametry)(const OpisSzukania& opis,
                                        const PisanieKroku& pisanie) = nullptr;
  const char* tytul = nullptr;  // the method in the map's heading: "Metoda Hooke’a-Jeevesa"
  const char* droga = nullptr;  // the legend of its path: "droga: kolejne bazy"
  // The evaluation after a new base point is a pattern point, drawn as one.
  bool wzorcowe = false;
  // The method chooses each point itself: it neither accepts nor refuses
  // trials, its points are drawn as chosen ones.
  bool wybiera = false;
  // The record holds the method's simplices (methods/ZapisKrokow.h).
  bool sympleks = false;
  // The textbook figure of a step the map can draw over the family's
  // evaluations (app/RysunekWzorca): none, the exploratory cross with the
  // pattern move, or the moves along the axes.
  enum class Rysunek { Brak, Wzorzec, Osie };
  Rysunek rysunek = Rysunek::Brak;
  // A library's own work per point, in units of n² (weighs the replay's
  // length, PowtorkaSzukania::Krotka).
  unsigned pracaNaPunkt = 0;
};

struct OpisMetody {
  const char* nazwa = nullptr;        // in the code and in CSV files, ASCII: "Hooke-Jeeves"
  const char* obiekt = nullptr;       // the menu item's object name: "HookaJeevsa1"
  const char* pozycjaMenu = nullptr;  // its caption: "Hooka-Jeevesa"
  const char* skrot = nullptr;        // its shortcut, as Qt writes it ("Ctrl+H"); "" none
  // Where the item goes: nullptr, straight into the "Metoda" menu; else the
  // caption of the submenu it goes into (consecutive rows share one).
  const char* podmenu = nullptr;
  bool separatorPrzed = false;  // a separator line before the item (or its submenu)
  const char* tytul =
      nullptr;  // after the window title's " - " and in the method label: "met. Hooka-Jeevesa"
  const char* nazwaKrotka =
      nullptr;  // in the comparison window's list, table and legend: "Hooke’a-Jeevesa"
  std::vector<ParametrMetody> parametry{};
  // The parameter that is the run's step (its index), or -1. `nazwaKroku` is
  // its name in the cost line ("końcowe τ: …") and the header of the course
  // table's step column; nullptr: neither. `krokZmienny`: the core shortens
  // the step as it goes, so the course records it and the progress window
  // shows it.
  int krok = -1;
  const char* nazwaKroku = nullptr;
  bool krokZmienny = false;
  // The fewest variables the method works with, and the message (an error
  // box) when the problem has fewer.
  int najmniejszeN = 1;
  const char* komunikatN = nullptr;
  RdzenMetody rdzen{};
  // The core may stop evaluating for good and never return (NLopt's COBYLA
  // loops so on some inputs): the windows run it on a thread of its own,
  // with everything it touches its own (methods/PrzebiegWWatku.h), keep
  // their event loop going meanwhile and leave it to its thread when it
  // does not end soon after a request to stop.
  bool osobnyWatek = false;
  // The core uses the incremental evaluation it is given (ZadanieMetody).
  bool przyrostowe = false;
  // The map of a run of the row.
  MapaMetody mapa{};
  // What a family keeps of its own for the row (NLopt's: the algorithm).
  const void* wariant = nullptr;
  // The main window's object of this method: nullptr, the one made from
  // the row alone (app/MetodaZTabeli.h); else a class of its own.
  MetodaMinim* (*utworz)(const OpisMetody& opis) = nullptr;
};

// The rows, in the order of the menu. The first is the method selected at
// start. Rows may be added before the main window is built (tests do); a
// row added stays where it is, so what points at a row stays good.
using WierszeMetod = std::deque<OpisMetody>;
WierszeMetod& TabelaMetod();
// The row named `nazwa` (OpisMetody::nazwa); throws std::out_of_range when
// there is none.
const OpisMetody& MetodaONazwie(std::string_view nazwa);
// The row whose menu item is named `obiekt`; -1 when there is none.
int IndeksMetody(std::string_view obiekt);

// A failed check: its message and the parameter whose field takes the focus
// (-1: none).
struct BladParametrow {
  const char* komunikat = nullptr;
  int pole = -1;
  explicit operator bool() const { return komunikat != nullptr; }
};

// Reads the texts of a row's fields (one per parameter, in order) as its
// checks say: first every field that may not be empty, then each text in
// order turned into its number by `naLiczbe` (which throws
// std::invalid_argument for a text that is not one; the values read before
// a failure stay in `wartosci`), then each range check, then n.
BladParametrow CzytajParametry(const OpisMetody& opis, const std::vector<std::string>& teksty,
                               int n, double (*naLiczbe)(std::string_view),
                               std::vector<double>& wartosci);

// Runs the row's core, as the main window, the comparison window and the
// benchmarks run it: `krok` receives the step at the end, where there is
// one.
WynikMetody UruchomMetode(const OpisMetody& opis, StanPrzebiegu& stan,
                          WlascicielPrzebiegu& wlasciciel, const ZrodloPrzebiegu& zrodlo,
                          ObliczaniePrzyrostowe* przyrostowe, const double* start,
                          const std::vector<double>& parametry, double& krok);
