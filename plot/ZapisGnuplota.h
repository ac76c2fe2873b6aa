// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The function text in gnuplot's notation: the names gnuplot gives the
// functions and constants of the language (the gnuplot column of the
// language's table), and the functions gnuplot has no counterpart of.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>

#include "evaluator/KodWyrazenia.h"

// The functions of the language as the plot sees them: the table of
// JezykWyrazen.h.
std::span<const wyrazenie::WpisFunkcji> FunkcjeDlaWykresu();
// Replaces that table (for tests); an empty span restores it.
void UstawFunkcjeDlaWykresu(std::span<const wyrazenie::WpisFunkcji> funkcje);

// gnuplot's name of a function or constant of the language: "" when gnuplot
// has none, nullptr when `nazwa` is neither.
const char* NazwaWGnuplocie(const QString& nazwa);

// The functions of `wyrazenie` (the user's text) that gnuplot cannot
// compute, each once, in the order they first appear.
QStringList FunkcjeBezGnuplota(const QString& wyrazenie);

// The message for a function text with such functions.
QString KomunikatFunkcjiBezGnuplota(const QStringList& funkcje);

// The first line of the plot script for `ilzm` variables, its line end
// included.
QByteArray PierwszyWierszSkryptu(int ilzm);
