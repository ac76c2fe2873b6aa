// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PodzialkaLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/TekstyLiczbQt.h"

namespace {

// m times 10^k, as exactly as a double holds it. Up to 10^22 the power is an
// exact double, so the quotient or the product is rounded once; beyond it
// the power itself would be rounded (and not the same way by every C
// library), so the decimal text "m e k" is read instead, which from_chars
// rounds correctly everywhere.
double Okragla(double m, int k) {
  constexpr int kDokladnePotegi = 22;
  if (k >= 0 && k <= kDokladnePotegi) return m * std::pow(10.0, k);
  if (k < 0 && -k <= kDokladnePotegi) return m / std::pow(10.0, -k);
  char tekst[64];
  char* koniec = std::to_chars(tekst, tekst + 32, m).ptr;
  *koniec++ = 'e';
  koniec = std::to_chars(koniec, tekst + sizeof tekst, k).ptr;
  double v = 0.0;
  std::from_chars(tekst, koniec, v);
  return v;
}

}  // namespace

std::vector<double> PodzialkaLog(double od, double do_, int najwiecej) {
  std::vector<double> wynik;
  if (!(od > 0) || !(do_ >= od) || !std::isfinite(do_)) return wynik;
  najwiecej = std::max(najwiecej, 2);
  const double margines = 1e-9;
  const double dolna = od * (1 - margines), gorna = do_ * (1 + margines);
  const int k0 = static_cast<int>(std::floor(std::log10(od))) - 1;
  const int k1 = static_cast<int>(std::ceil(std::log10(do_))) + 1;

  std::vector<double> jedenDwaPiec;
  for (int k = k0; k <= k1; ++k)
    for (double m : {1.0, 2.0, 5.0}) {
      const double v = Okragla(m, k);
      if (v >= dolna && v <= gorna) jedenDwaPiec.push_back(v);
    }
  if (jedenDwaPiec.size() > static_cast<std::size_t>(najwiecej)) {
    // Powers of ten, every krok-th of them.
    const int e0 = static_cast<int>(std::ceil(std::log10(dolna)));
    const int e1 = static_cast<int>(std::floor(std::log10(gorna)));
    for (int krok = 1;; krok *= 10) {
      for (int m : {1, 2, 5}) {
        const int co = krok * m;
        const int pierwszy = static_cast<int>(std::ceil(static_cast<double>(e0) / co)) * co;
        if (pierwszy > e1 || (e1 - pierwszy) / co + 1 <= najwiecej) {
          for (int e = pierwszy; e <= e1; e += co) wynik.push_back(Okragla(1, e));
          // Never a single label on an axis of many values: the outermost
          // powers of ten, or where only one lies on the axis, the
          // outermost of 1, 2 and 5 times them.
          if (wynik.size() < 2) {
            wynik.clear();
            if (e1 > e0)
              wynik = {Okragla(1, e0), Okragla(1, e1)};
            else
              wynik = {jedenDwaPiec.front(), jedenDwaPiec.back()};
          }
          return wynik;
        }
      }
    }
  }
  if (jedenDwaPiec.size() >= 3) return jedenDwaPiec;

  // Evenly spaced: the step is m times 10^k, from small to large.
  const int najwiecejRowno = std::min(najwiecej, 6);
  const int kd = static_cast<int>(std::floor(std::log10(do_ - od > 0 ? do_ - od : do_))) - 2;
  for (int k = kd;; ++k) {
    for (double m : {1.0, 2.0, 5.0}) {
      // The values i·m·10^k for whole i.
      const double krok = Okragla(m, k);
      const double i0 = std::ceil(dolna / krok), i1 = std::floor(gorna / krok);
      if (i1 - i0 + 1 > najwiecejRowno) continue;
      for (double i = i0; i <= i1; ++i) wynik.push_back(Okragla(i * m, k));
      return wynik;
    }
  }
}

void PodzialkaLogQcp::generate(const QCPRange& zakres, const QLocale&, QChar, int,
                               QVector<double>& podzialka, QVector<double>* drobne,
                               QVector<QString>* etykiety) {
  if (zakres.lower != zakresPodzialki.lower || zakres.upper != zakresPodzialki.upper ||
      tickCount() != liczbaPodzialki) {
    const std::vector<double> v = PodzialkaLog(zakres.lower, zakres.upper, tickCount());
    podzialkaOstatnia = QVector<double>(v.begin(), v.end());
    etykietyOstatnie.clear();
    etykietyOstatnie.reserve(podzialkaOstatnia.size());
    for (double t : podzialkaOstatnia) etykietyOstatnie.append(QTekstZLiczby(t));
    zakresPodzialki = zakres;
    liczbaPodzialki = tickCount();
  }
  podzialka = podzialkaOstatnia;
  if (drobne) drobne->clear();
  if (etykiety) *etykiety = etykietyOstatnie;
}
