// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZapisCsv.h"

#include "app/WyborPliku.h"

namespace {

const char* const kFiltrZwykly = "Pliki CSV (*.csv)";
// Serves both as the entry offered by FiltryCsv and as the text WybierzPlikCsv compares the choice
// with, so the two must stay identical.
const char* const kFiltrExcela = "CSV dla Excela (średniki) (*.csv)";

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// A number as the program writes it: [-+]digits[.digits][e[-+]digits], or
// inf, -inf, nan.
bool Liczba(std::string_view t) {
  if (t == "inf" || t == "-inf" || t == "nan") return true;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // Each run of digits remembers its start, so that an empty run is refused: "-", ".5", "1." and
  // "1e" are not numbers.
  const std::size_t cyfry = i;
  while (i < t.size() && Cyfra(t[i])) ++i;
  if (i == cyfry) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    const std::size_t ulamek = i;
    while (i < t.size() && Cyfra(t[i])) ++i;
    if (i == ulamek) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t wykladnik = i;
    while (i < t.size() && Cyfra(t[i])) ++i;
    if (i == wykladnik) return false;
  }
  // The whole field must be used up, so a date or a version such as "1.2.3" stays text and keeps
  // its points.
  return i == t.size();
}

}  // namespace

QString FiltryCsv() {
  return QString::fromUtf8(kFiltrZwykly) + QStringLiteral(";;") + QString::fromUtf8(kFiltrExcela) +
         QStringLiteral(";;Wszystkie pliki (*)");
}

QString WybierzPlikCsv(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                       RodzajCsv& rodzaj) {
  // Cleared first, so a function that sets no filter, or an earlier choice, cannot lead to the
  // Excel kind.
  UstawWybranyFiltr(QString());
  const QString plik = WybierzPlikDoZapisu(wlasciciel, tytul, nazwa, FiltryCsv());
  rodzaj = WybranyFiltr() == QString::fromUtf8(kFiltrExcela) ? RodzajCsv::Excel : RodzajCsv::Zwykly;
  return plik;
}

std::string_view PoczatekCsv(RodzajCsv rodzaj) {
  // The UTF-8 byte order mark, by which Excel recognises the encoding. It belongs once, at the
  // very start of the file, which is why DopiszCsv does not add it.
  return rodzaj == RodzajCsv::Excel ? std::string_view("\xEF\xBB\xBF") : std::string_view();
}

// Appends `csv` to `cel`, for Excel with semicolons between fields and decimal commas: x,1.5,"a,b"
// becomes x;1,5;"a,b". Reading starts at a field's beginning, so a text passed in pieces must not
// be cut inside a field.
void DopiszCsv(std::string& cel, std::string_view csv, RodzajCsv rodzaj) {
  if (rodzaj == RodzajCsv::Zwykly) {
    cel.append(csv);
    return;
  }
  // Each character is replaced by exactly one, so the length is known beforehand.
  cel.reserve(cel.size() + csv.size());
  std::size_t i = 0;
  while (i < csv.size()) {
    // One field, up to the comma or the line end after it.
    if (csv[i] == '"') {
      std::size_t j = i + 1;
      while (j < csv.size()) {
        if (csv[j] == '"') {
          // A doubled quote stands for a quote inside the field and does not close it.
          if (j + 1 < csv.size() && csv[j + 1] == '"') {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
      // Copied with its quotes and unchanged, so commas, points and line ends inside it survive.
      cel.append(csv.substr(i, j - i));
      i = j;
    } else {
      std::size_t j = i;
      while (j < csv.size() && csv[j] != ',' && csv[j] != '\n') ++j;
      const std::string_view pole = csv.substr(i, j - i);
      if (Liczba(pole))
        for (char c : pole) cel += c == '.' ? ',' : c;
      else
        cel.append(pole);
      i = j;
    }
    if (i < csv.size()) {
      // Only the separating comma changes; a line end is copied as it is.
      cel += csv[i] == ',' ? ';' : csv[i];
      ++i;
    }
  }
}
