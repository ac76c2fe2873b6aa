// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/DrogaSzukania.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <string>
#include <utility>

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
// x1 and x2 are in gnuplot's default system for them, "first".
void DopiszPunktPodstawy(std::string& tekst, const double* x) {
  DopiszLiczbeDokladnie(tekst, x[0]);
  tekst += ", ";
  DopiszLiczbeDokladnie(tekst, x[1]);
  tekst += ", graph -0.5";
}

bool Skonczony(const ZapisPrzebiegu& z, std::size_t i) {
  return std::isfinite(z.X(i)[0]) && std::isfinite(z.X(i)[1]);
}

// A row as a point of up to three coordinates (x1, x2 where there is one,
// f), each scaled by its range over the path so that none outweighs the
// others; what is not finite counts as 0.
struct Punkty {
  explicit Punkty(const ZapisPrzebiegu& z) : wymiar(z.Zmienne() + 1), p(z.Wiersze()) {
    std::array<double, 3> min, max;
    min.fill(INFINITY);
    max.fill(-INFINITY);
    for (std::size_t i = 0; i < p.size(); ++i) {
      for (int j = 0; j < wymiar; ++j) {
        const double v = j + 1 < wymiar ? z.X(i)[j] : z.F(i);
        p[i][j] = std::isfinite(v) ? v : 0.0;
        min[j] = std::min(min[j], p[i][j]);
        max[j] = std::max(max[j], p[i][j]);
      }
    }
    for (auto& q : p)
      for (int j = 0; j < wymiar; ++j) {
        const double rozpietosc = max[j] - min[j];
        q[j] = rozpietosc > 0 && std::isfinite(rozpietosc) ? (q[j] - min[j]) / rozpietosc : 0.0;
      }
  }

  // The square of the distance of point i from the segment a-b.
  double Odleglosc2(std::size_t i, std::size_t a, std::size_t b) const {
    double ab[3] = {0, 0, 0}, ai[3] = {0, 0, 0};
    double dlugosc2 = 0, rzut = 0;
    for (int j = 0; j < wymiar; ++j) {
      ab[j] = p[b][j] - p[a][j];
      ai[j] = p[i][j] - p[a][j];
      dlugosc2 += ab[j] * ab[j];
      rzut += ab[j] * ai[j];
    }
    const double t = dlugosc2 > 0 ? std::clamp(rzut / dlugosc2, 0.0, 1.0) : 0.0;
    double wynik = 0;
    for (int j = 0; j < wymiar; ++j) {
      const double d = ai[j] - t * ab[j];
      wynik += d * d;
    }
    return wynik;
  }

  int wymiar;
  std::vector<std::array<double, 3>> p;
};

// The stretch a-b of the path and its point farthest from the segment a-b.
struct Odcinek {
  double odleglosc2;
  std::size_t a, b, najdalszy;
  bool operator<(const Odcinek& o) const {
    // The farthest first; of equals, the earlier stretch, so the choice does
    // not depend on the heap's order.
    return odleglosc2 != o.odleglosc2 ? odleglosc2 < o.odleglosc2 : a > o.a;
  }
};

Odcinek Zmierz(const Punkty& punkty, std::size_t a, std::size_t b) {
  Odcinek o{-1.0, a, b, a};
  for (std::size_t i = a + 1; i < b; ++i) {
    const double d = punkty.Odleglosc2(i, a, b);
    if (d > o.odleglosc2) {
      o.odleglosc2 = d;
      o.najdalszy = i;
    }
  }
  return o;
}

// Clips the segment p-q to the box (Liang-Barsky); false when nothing of it
// lies inside. A box given the wrong way round is the same box.
bool Przytnij(const PrzedzialPodstawy& box, double p[2], double q[2]) {
  const double xmin = std::min(box.xmin, box.xmax), xmax = std::max(box.xmin, box.xmax);
  const double ymin = std::min(box.ymin, box.ymax), ymax = std::max(box.ymin, box.ymax);
  const double dx = q[0] - p[0], dy = q[1] - p[1];
  double t0 = 0, t1 = 1;
  const double kroki[4] = {-dx, dx, -dy, dy};
  const double brzegi[4] = {p[0] - xmin, xmax - p[0], p[1] - ymin, ymax - p[1]};
  for (int k = 0; k < 4; ++k) {
    if (kroki[k] == 0) {
      if (brzegi[k] < 0) return false;
      continue;
    }
    const double t = brzegi[k] / kroki[k];
    if (kroki[k] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double p0[2] = {p[0], p[1]};
  p[0] = p0[0] + t0 * dx;
  p[1] = p0[1] + t0 * dy;
  q[0] = p0[0] + t1 * dx;
  q[1] = p0[1] + t1 * dy;
  return true;
}

bool WPrzedziale(const std::optional<PrzedzialPodstawy>& box, const double* x) {
  if (!box) return true;
  return x[0] >= std::min(box->xmin, box->xmax) && x[0] <= std::max(box->xmin, box->xmax) &&
         x[1] >= std::min(box->ymin, box->ymax) && x[1] <= std::max(box->ymin, box->ymax);
}

}  // namespace

std::vector<std::size_t> PunktyDrogi(const ZapisPrzebiegu& zapis, std::size_t najwiecej) {
  const std::size_t wiersze = zapis.Pusty() ? 0 : zapis.Wiersze();
  std::vector<std::size_t> wynik;
  if (wiersze <= std::max<std::size_t>(najwiecej, 2)) {
    for (std::size_t i = 0; i < wiersze; ++i) wynik.push_back(i);
    return wynik;
  }
  const Punkty punkty(zapis);
  std::vector<char> zachowany(wiersze, 0);
  zachowany[0] = zachowany[wiersze - 1] = 1;
  std::size_t ile = 2;
  std::priority_queue<Odcinek> kolejka;
  kolejka.push(Zmierz(punkty, 0, wiersze - 1));
  while (ile < najwiecej && !kolejka.empty()) {
    const Odcinek o = kolejka.top();
    kolejka.pop();
    if (o.najdalszy == o.a) continue;  // no point between
    zachowany[o.najdalszy] = 1;
    ++ile;
    kolejka.push(Zmierz(punkty, o.a, o.najdalszy));
    kolejka.push(Zmierz(punkty, o.najdalszy, o.b));
  }
  for (std::size_t i = 0; i < wiersze; ++i)
    if (zachowany[i]) wynik.push_back(i);
  return wynik;
}

bool DrogaPrzerzedzona(const ZapisPrzebiegu& zapis) {
  return !zapis.Pusty() && zapis.Wiersze() > kNajwiecejPunktowDrogi;
}

QByteArray SkryptZDroga(const QByteArray& skrypt, const ZapisPrzebiegu& zapis,
                        std::optional<PrzedzialPodstawy> przedzial, std::size_t najwiecej) {
  const int n = zapis.Zmienne();
  if (zapis.Pusty() || (n != 1 && n != 2) || !skrypt.endsWith(kKoniecWiersza)) return skrypt;
  const std::vector<std::size_t> punkty = PunktyDrogi(zapis, najwiecej);
  const std::size_t wiersze = punkty.size();

  std::string blok = "$droga << EOD";
  blok += kKoniecWiersza;
  for (const std::size_t i : punkty) {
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
    // The path over the base plane, one headless arrow per step in the
    // path's style, each cut to the plotted box (an arrow is drawn wherever
    // it lies). The arrows are numbered downwards, so gnuplot puts each new
    // one at the head of its list instead of walking the whole list for it.
    blok += std::string("set style arrow 1 nohead lw 1.5 lc rgb \"") + kKolorDrogi + "\" front" +
            kKoniecWiersza;
    for (std::size_t k = wiersze - 1; k >= 1; --k) {
      const std::size_t i = punkty[k - 1], j = punkty[k];
      if (!Skonczony(zapis, i) || !Skonczony(zapis, j)) continue;
      double od[2] = {zapis.X(i)[0], zapis.X(i)[1]};
      double doP[2] = {zapis.X(j)[0], zapis.X(j)[1]};
      if (przedzial && !Przytnij(*przedzial, od, doP)) continue;
      blok += "set arrow " + std::to_string(k) + " from ";
      DopiszPunktPodstawy(blok, od);
      blok += " to ";
      DopiszPunktPodstawy(blok, doP);
      blok += " as 1";
      blok += kKoniecWiersza;
    }
    // The start and the final point on the base plane, inside the box.
    const std::pair<std::size_t, const char*> znaki[] = {{punkty.front(), kKolorStartu},
                                                         {punkty.back(), kKolorKonca}};
    int numer = 1;
    for (const auto& [i, kolor] : znaki) {
      const int etykieta = numer++;
      if (!Skonczony(zapis, i) || !WPrzedziale(przedzial, zapis.X(i))) continue;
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
