// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Poziomice.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the edge from a (value va) to b (value vb) crosses the level.
PunktPoziomicy Przeciecie(double xa, double ya, double va, double xb, double yb, double vb,
                          double poziom) {
  // Called for edges with one end at or above the level and the other below, so va and vb differ
  // and t lies in 0 to 1. Values 2 and 6 at level 3 give t = 0.25.
  const double t = (poziom - va) / (vb - va);
  return {xa + t * (xb - xa), ya + t * (yb - ya)};
}

}  // namespace

std::vector<PunktPoziomicy> Poziomica(const Siatka& s, double poziom) {
  std::vector<PunktPoziomicy> odcinki;
  if (s.nx < 2 || s.ny < 2) return odcinki;
  for (int k = 0; k + 1 < s.ny; ++k) {
    const double y0 = s.Y(k), y1 = s.Y(k + 1);
    for (int i = 0; i + 1 < s.nx; ++i) {
      // Corners a (bottom left), b (bottom right), c (top right), d (top left).
      const double a = s.W(i, k), b = s.W(i + 1, k), c = s.W(i + 1, k + 1), d = s.W(i, k + 1);
      if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        continue;
      const int przypadek = (a >= poziom ? 1 : 0) | (b >= poziom ? 2 : 0) | (c >= poziom ? 4 : 0) |
                            (d >= poziom ? 8 : 0);
      if (przypadek == 0 || przypadek == 15) continue;
      const double x0 = s.X(i), x1 = s.X(i + 1);
      // The crossings of the four edges.
      auto dol = [&] { return Przeciecie(x0, y0, a, x1, y0, b, poziom); };
      auto prawa = [&] { return Przeciecie(x1, y0, b, x1, y1, c, poziom); };
      auto gora = [&] { return Przeciecie(x0, y1, d, x1, y1, c, poziom); };
      auto lewa = [&] { return Przeciecie(x0, y0, a, x0, y1, d, poziom); };
      // A level through (or next to) a corner crosses both of its edges
      // there: a segment of no length, which is no line; drawn in a
      // translucent pen into a PDF it is an empty path, which readers report
      // as a syntax error.
      const double malo = 1e-9;
      auto odcinek = [&](PunktPoziomicy p, PunktPoziomicy q) {
        if (std::abs(p.x - q.x) <= malo * (x1 - x0) && std::abs(p.y - q.y) <= malo * (y1 - y0))
          return;
        odcinki.push_back(p);
        odcinki.push_back(q);
      };
      const bool srodekPowyzej = (a + b + c + d) / 4 >= poziom;
      switch (przypadek) {
        case 1:
        case 14:
          odcinek(lewa(), dol());
          break;
        case 2:
        case 13:
          odcinek(dol(), prawa());
          break;
        case 3:
        case 12:
          odcinek(lewa(), prawa());
          break;
        case 4:
        case 11:
          odcinek(prawa(), gora());
          break;
        case 6:
        case 9:
          odcinek(dol(), gora());
          break;
        case 7:
        case 8:
          odcinek(lewa(), gora());
          break;
        case 5:  // a and c above
          if (srodekPowyzej) {
            odcinek(dol(), prawa());
            odcinek(lewa(), gora());
          } else {
            odcinek(lewa(), dol());
            odcinek(prawa(), gora());
          }
          break;
        case 10:  // b and d above
          if (srodekPowyzej) {
            odcinek(lewa(), dol());
            odcinek(prawa(), gora());
          } else {
            odcinek(dol(), prawa());
            odcinek(lewa(), gora());
          }
          break;
        default:
          break;
      }
    }
  }
  return odcinki;
}

std::vector<double> PoziomyPoziomic(const std::vector<double>& wartosci, int ile,
                                    bool& logarytmicznie) {
  logarytmicznie = false;
  std::vector<double> poziomy;
  std::vector<double> skonczone;
  skonczone.reserve(wartosci.size());
  for (double v : wartosci)
    if (std::isfinite(v)) skonczone.push_back(v);
  if (skonczone.empty() || ile < 1) return poziomy;
  const auto [najmniejsza, najwieksza] = std::minmax_element(skonczone.begin(), skonczone.end());
  const double fmin = *najmniejsza, fmax = *najwieksza;
  // A constant function has no level between its extremes, and past this point roznice holds at
  // least one entry.
  if (!(fmax > fmin)) return poziomy;

  // The differences above the smallest value; the lowest percent of them
  // says where the levels begin, so that a single grid point near the
  // minimum does not stretch the scale.
  std::vector<double> roznice;
  roznice.reserve(skonczone.size());
  for (double v : skonczone)
    if (v - fmin > 0) roznice.push_back(v - fmin);
  // Below 100 differences this is index 0, the smallest; 250 differences give index 2, the third
  // smallest. nth_element puts just that entry in its sorted place, without a full sort.
  const std::size_t procent = roznice.size() / 100;
  std::nth_element(roznice.begin(), roznice.begin() + static_cast<std::ptrdiff_t>(procent),
                   roznice.end());
  const double dolna = roznice[procent];
  const double gorna = fmax - fmin;
  if (dolna > 0 && gorna / dolna > 100) {
    logarytmicznie = true;
    // The levels start at dolna and stop one factor short of the maximum: dolna 1, gorna 10000 and
    // ile 4 give a factor of 10 and levels 1, 10, 100 and 1000 above fmin.
    const double iloraz = std::pow(gorna / dolna, 1.0 / ile);
    double g = dolna;
    for (int k = 0; k < ile; ++k, g *= iloraz) poziomy.push_back(fmin + g);
    return poziomy;
  }
  // Dividing by ile + 1 keeps the levels off both extremes: 0 to 10 with ile 4 gives 2, 4, 6 and
  // 8.
  for (int k = 1; k <= ile; ++k) poziomy.push_back(fmin + (fmax - fmin) * k / (ile + 1));
  return poziomy;
}
