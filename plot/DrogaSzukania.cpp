// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/DrogaSzukania.h"

#include <cmath>
#include <string>

#include "methods/ZapisPrzebiegu.h"

namespace {

constexpr char kKoniecWiersza[] = "\r\n";
constexpr char kKolorDrogi[] = "#c00000";
constexpr char kKolorStartu[] = "#00a000";
constexpr char kKolorKonca[] = "#0000c0";

// gnuplot takes "NaN" in a data line as a point without a value.
void DopiszDana(std::string& tekst, double v) {
  if (std::isfinite(v))
    DopiszLiczbeDokladnie(tekst, v);
  else
    tekst += "NaN";
}

// A point of the base plane: x1 and x2 in the axes' units, and the height
// of the plane itself in the units of the plot box. gnuplot puts that plane
// half the z range below the lowest z (its default xyplane), that is at
// graph -0.5, wherever the q and w keys move the ranges.
void DopiszPunktPodstawy(std::string& tekst, const double* x) {
  tekst += "first ";
  DopiszLiczbeDokladnie(tekst, x[0]);
  tekst += ", first ";
  DopiszLiczbeDokladnie(tekst, x[1]);
  tekst += ", graph -0.5";
}

bool Skonczony(const ZapisPrzebiegu& z, std::size_t i) {
  return std::isfinite(z.X(i)[0]) && std::isfinite(z.X(i)[1]);
}

}  // namespace

QByteArray SkryptZDroga(const QByteArray& skrypt, const ZapisPrzebiegu& zapis) {
  const int n = zapis.Zmienne();
  if (zapis.Pusty() || (n != 1 && n != 2) || !skrypt.endsWith(kKoniecWiersza)) return skrypt;
  const std::size_t wiersze = zapis.Wiersze();

  std::string blok = "$droga << EOD";
  blok += kKoniecWiersza;
  for (std::size_t i = 0; i < wiersze; ++i) {
    const double* x = zapis.X(i);
    for (int j = 0; j < n; ++j) {
      DopiszDana(blok, x[j]);
      blok += ' ';
    }
    DopiszDana(blok, zapis.F(i));
    blok += kKoniecWiersza;
  }
  blok += "EOD";
  blok += kKoniecWiersza;

  if (n == 2) {
    // The path over the base plane, one headless arrow per step. The arrows
    // are numbered downwards, so gnuplot puts each new one at the head of
    // its list instead of walking the whole list for it.
    for (std::size_t i = wiersze - 1; i >= 1; --i) {
      if (!Skonczony(zapis, i - 1) || !Skonczony(zapis, i)) continue;
      blok += "set arrow " + std::to_string(i) + " from ";
      DopiszPunktPodstawy(blok, zapis.X(i - 1));
      blok += " to ";
      DopiszPunktPodstawy(blok, zapis.X(i));
      blok += std::string(" nohead lw 1.5 lc rgb \"") + kKolorDrogi + "\" front" + kKoniecWiersza;
    }
    // The start and the final point on the base plane.
    const std::pair<std::size_t, const char*> znaki[] = {{0, kKolorStartu},
                                                         {wiersze - 1, kKolorKonca}};
    int numer = 1;
    for (const auto& [i, kolor] : znaki) {
      const int etykieta = numer++;
      if (!Skonczony(zapis, i)) continue;
      blok += "set label " + std::to_string(etykieta) + " \"\" at ";
      DopiszPunktPodstawy(blok, zapis.X(i));
      blok += std::string(" point pt ") + (etykieta == 1 ? "7" : "5") + " ps 1.5 lc rgb \"" +
              kolor + "\" front" + kKoniecWiersza;
    }
  }

  // The path's plots, after the function's in the plot command.
  const std::string kolumny = n == 2 ? "1:2:3" : "1:2";
  const std::string bezPoziomic = n == 2 ? " nocontours" : "";
  const std::string ostatni = std::to_string(wiersze - 1);
  std::string wykres;
  wykres += ", $droga using " + kolumny + " with linespoints" + bezPoziomic +
            " lw 2 pt 7 ps 0.6 lc rgb \"" + kKolorDrogi + "\" title \"droga szukania\"";
  wykres += ", $droga every ::0::0 using " + kolumny + " with points" + bezPoziomic +
            " pt 7 ps 2 lc rgb \"" + kKolorStartu + "\" title \"start\"";
  wykres += ", $droga every ::" + ostatni + "::" + ostatni + " using " + kolumny + " with points" +
            bezPoziomic + " pt 5 ps 2 lc rgb \"" + kKolorKonca + "\" title \"koniec\"";

  // The plot command is the last line.
  const qsizetype koniecPoprzedniego = skrypt.lastIndexOf(kKoniecWiersza, skrypt.size() - 3);
  const qsizetype poczatek = koniecPoprzedniego < 0 ? 0 : koniecPoprzedniego + 2;
  QByteArray wynik;
  wynik.reserve(skrypt.size() + static_cast<qsizetype>(blok.size() + wykres.size()));
  wynik += skrypt.left(poczatek);
  wynik += QByteArray::fromStdString(blok);
  wynik += skrypt.mid(poczatek, skrypt.size() - poczatek - 2);
  wynik += QByteArray::fromStdString(wykres);
  wynik += kKoniecWiersza;
  return wynik;
}
