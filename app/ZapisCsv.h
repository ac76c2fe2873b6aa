// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two kinds of CSV that "Zapisz CSV…" writes, chosen by the filter of
// the file dialog: the program's own (a comma between fields, a decimal
// point, UTF-8 without a BOM, "\n" line ends) and the one that Excel set to
// Polish opens in columns ("CSV dla Excela (średniki)"): a semicolon
// between fields, a decimal comma in the fields that are numbers and
// nowhere else, and a UTF-8 BOM before the first line.

#include <QString>
#include <string>
#include <string_view>

class QWidget;

enum class RodzajCsv { Zwykly, Excel };

// The filters the dialog offers, the program's own CSV first.
QString FiltryCsv();

// Asks for the name of a CSV file to save (empty when the user cancelled)
// and which kind it is to be, by the filter chosen.
QString WybierzPlikCsv(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                       RodzajCsv& rodzaj);

// What comes before the first line of a file of this kind.
std::string_view PoczatekCsv(RodzajCsv rodzaj);

// Appends whole lines of the program's CSV (`csv`: fields between commas,
// text fields in double quotes, each quote in them doubled) to `cel` as
// the kind says: as they are, or with a semicolon between fields and a
// decimal comma in every field that is a number. Quoted fields stay as
// they are, quotes and all.
void DopiszCsv(std::string& cel, std::string_view csv, RodzajCsv rodzaj);
