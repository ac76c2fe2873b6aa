// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercise file (.minim): a problem as data, and its JSON document.
//
// The document is UTF-8 JSON:
//   {"format": "minimalizacja", "wersja": 1,
//    "problem": {"n": 2, "funkcja": "x1^2+x2^2", "start": [1, -2],
//                "metoda": "Hooke-Jeeves",
//                "parametry": {"tau": 0.0001, "beta": 0.5, "epsilon": 1e-11},
//                "wykres": {"xmin": -5, "xmax": 5, "ymin": -5, "ymax": 5},
//                "limit": null, "droga": false}}
// Numbers are written as the shortest text that reads back to the same
// double (std::to_chars) and read with std::from_chars, so that every double
// (-0 included) comes back bit for bit. Keys this program does not know (at
// the top and inside "problem", "wykres", "porownanie" and "seria")
// are kept as their text was and written again on save, after the known
// ones. The document is read and written here in plain C++; Qt serves only
// for the file and the texts of the messages.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DokumentJson.h"  // TekstDokladny
#include "methods/Seria.h"

// The newest version of the format this program reads and the one it writes.
inline constexpr int kWersjaPlikuZadania = 1;
// Larger files are refused before they are read.
inline constexpr qint64 kNajwiekszyPlikZadania = 10 * 1024 * 1024;
// The largest limit of evaluations (the limit window's field holds 18 digits).
inline constexpr std::uint64_t kNajwiekszyLimit = 999999999999999999ULL;

// A method with its parameters by their ASCII names, in the row's order; no
// value: the field is empty (a check box's value is 1 or 0).
struct MetodaZParametrami {
  std::string metoda;  // the method row's ASCII name (OpisMetody::nazwa)
  std::vector<std::pair<std::string, std::optional<double>>> parametry;
  bool operator==(const MetodaZParametrami&) const = default;
};

// The members of a document this program does not know: each name with its
// value's JSON text as it stood in the file.
struct ResztaDokumentu {
  using Pola = std::vector<std::pair<std::string, std::string>>;
  Pola glowna, problem, wykres;  // at the top, in "problem", in "wykres"
  Pola seria;                    // in "seria"
  // The "seria" object's text as it stood, and the plan read from it: the
  // text is written again as it was while the plan is unchanged.
  std::string tekstSerii;
  std::optional<PlanSerii> seriaPrzeczytana;
  // The same for "porownanie": its unknown members, its text, its rows.
  Pola porownanie;
  std::string tekstPorownania;
  std::optional<std::vector<MetodaZParametrami>> porownaniePrzeczytane;
  bool operator==(const ResztaDokumentu&) const = default;
};

struct ZadaniePliku {
  int n = 0;
  std::string funkcja;        // the text as typed (UTF-8)
  std::vector<double> start;  // n values
  std::string metoda;         // the method row's ASCII name (OpisMetody::nazwa)
  // The row's parameters in its order, by their ASCII names; no value: the
  // field is empty.
  std::vector<std::pair<std::string, std::optional<double>>> parametry;
  double xmin = -5, xmax = 5, ymin = -5, ymax = 5;  // the chart's ranges
  std::uint64_t limit = 0;                          // 0: no limit (null in the file)
  bool droga = false;                               // the path is drawn on the plot
  // The series' plan (the "seria" object), when the file has one:
  //   "seria": {"starty": {"siatka": [21, 21]},      (k per axis; one number
  //                                                  for n = 1; for n > 2
  //                                                  also "osie": [i, j],
  //                                                  1-based)
  //                   or {"losowe": 100, "ziarno": 7, "od": [...], "do": [...]}
  //                                                 ("od"/"do" optional)
  //             "metody": [{"metoda": "Hooke-Jeeves",
  //                         "parametry": {"tau": [0.5, 0.25], "beta": 0.5,
  //                                       "epsilon": 1e-9}}],
  //             "tolerancja": 0.001,
  //             "limit": 1000000}              (optional: each run's limit
  //                                            of evaluations, LimitSerii)
  // A parameter's value is a number, null (the field empty) or a list of
  // them (a run for each); a parameter left out takes the row's default.
  std::optional<PlanSerii> seria;
  // The comparison window's rows (the "porownanie" object), when the file
  // has them, each checked as the window's fields check it:
  //   "porownanie": {"wiersze": [{"metoda": "Gauss-Seidel",
  //                               "parametry": {"tau": 0.5}}, ...]}
  std::optional<std::vector<MetodaZParametrami>> porownanie;
  // What the document held beyond the above (empty for a new one), written
  // again on save.
  ResztaDokumentu reszta;
};

// Reads a document. On a fault returns nothing and sets `blad` to what is
// wrong, in words for the message ("plik nie jest poprawnym JSON-em: …").
// Every check the window's fields would make is made here: the method and
// its parameters by the method table, the values by the row's checks.
std::optional<ZadaniePliku> CzytajZadanie(const QByteArray& bajty, QString& blad);

// The series' problem of an exercise: n, function, start, chart's ranges,
// limit, and the known minima when the function is a test function's.
ProblemSerii ProblemSeriiZadania(const ZadaniePliku& z);

// Reads the file `sciezka` (at most kNajwiekszyPlikZadania bytes); on a fault
// `blad` tells it, read errors included.
std::optional<ZadaniePliku> CzytajPlikZadania(const QString& sciezka, QString& blad);

// The document of `z`, indented, UTF-8, ending with a line end.
QByteArray ZapiszZadanie(const ZadaniePliku& z);

// Writes `bajty` to `sciezka` through QSaveFile: the old file stays whole
// unless the new one was written whole. False, with `blad`, on a failure.
bool ZapiszPlik(const QString& sciezka, const QByteArray& bajty, QString& blad);
