// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/ZapisPrzebiegu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

ZapisPrzebiegu::ZapisPrzebiegu(std::size_t najwiecejWierszy)
    : najwiecej(std::max<std::size_t>(najwiecejWierszy, 2)) {
  Wyczysc();
}

void ZapisPrzebiegu::Zacznij(int zmienne, bool krok) {
  // A course of the same width keeps the storage of the one before, so that
  // run after run of a search does not allocate it anew.
  // A row without a step still has room for the step's store of Dodaj.
  const std::size_t x1 = krok ? 3 : 2;
  const std::size_t nowa = std::max<std::size_t>(static_cast<std::size_t>(zmienne) + x1, 3);
  if (nowa != szerokosc || !dane) {
    Wyczysc();
    szerokosc = nowa;
    Przydziel(0);
  }
  n = zmienne;
  zKrokiem = krok;
  poczatekX = x1;
  wolne = baza;
  wolneObl = bazaObl;
  wszystkie = 0;
  prog = 0;
  przerzedzony = false;
  rzadLin = 0;
  poziomLog = kPoziomLog;
  doRzadkiego = static_cast<std::uint64_t>(ostatnie - baza) / szerokosc + 1;
}

void ZapisPrzebiegu::Wyczysc() {
  // The storage goes too: a course of many variables may hold much of it.
  dane.reset();
  obliczenia.reset();
  pojemnosc = 0;
  n = 0;
  zKrokiem = false;
  poczatekX = 3;
  szerokosc = 3;
  baza = wolne = ostatnie = brakZmiennych;
  bazaObl = wolneObl = brakObliczen;
  wszystkie = 0;
  prog = 0;
  doRzadkiego = 1;
  przerzedzony = false;
  rzadLin = 0;
  poziomLog = kPoziomLog;
}

void ZapisPrzebiegu::Zamien(ZapisPrzebiegu& b) noexcept {
  // Every member, each once: a member added to the class must be added here
  // too (the size below, on the one platform that checks it, is there to say
  // so).
#if defined(__linux__) && defined(__x86_64__)
  static_assert(sizeof(ZapisPrzebiegu) == 184, "ZapisPrzebiegu::Zamien must trade every member");
#endif
  // The places point into the block, or, before any course, into the
  // object's own room of one row: kept as offsets from their base.
  const std::ptrdiff_t aWolne = wolne - baza, aOstatnie = ostatnie - baza,
                       aWolneObl = wolneObl - bazaObl;
  const std::ptrdiff_t bWolne = b.wolne - b.baza, bOstatnie = b.ostatnie - b.baza,
                       bWolneObl = b.wolneObl - b.bazaObl;
  const bool aWlasne = baza == brakZmiennych, bWlasne = b.baza == b.brakZmiennych;
  std::swap(najwiecej, b.najwiecej);
  std::swap(n, b.n);
  std::swap(zKrokiem, b.zKrokiem);
  std::swap(poczatekX, b.poczatekX);
  std::swap(szerokosc, b.szerokosc);
  std::swap(dane, b.dane);
  std::swap(obliczenia, b.obliczenia);
  std::swap(pojemnosc, b.pojemnosc);
  std::swap(baza, b.baza);
  std::swap(bazaObl, b.bazaObl);
  std::swap(brakZmiennych, b.brakZmiennych);
  std::swap(brakObliczen, b.brakObliczen);
  std::swap(wszystkie, b.wszystkie);
  std::swap(prog, b.prog);
  std::swap(doRzadkiego, b.doRzadkiego);
  std::swap(przerzedzony, b.przerzedzony);
  std::swap(rzadLin, b.rzadLin);
  std::swap(poziomLog, b.poziomLog);
  std::swap(ostatniLin, b.ostatniLin);
  std::swap(ostatniLog, b.ostatniLog);
  if (bWlasne) {
    baza = brakZmiennych;
    bazaObl = brakObliczen;
  }
  if (aWlasne) {
    b.baza = b.brakZmiennych;
    b.bazaObl = b.brakObliczen;
  }
  wolne = baza + bWolne;
  ostatnie = baza + bOstatnie;
  wolneObl = bazaObl + bWolneObl;
  b.wolne = b.baza + aWolne;
  b.ostatnie = b.baza + aOstatnie;
  b.wolneObl = b.bazaObl + aWolneObl;
}

void ZapisPrzebiegu::Przydziel(std::size_t zajete) {
  std::unique_ptr<double[]> nowe(new double[najwiecej * szerokosc]);
  std::unique_ptr<std::uint64_t[]> noweObl(new std::uint64_t[najwiecej]);
  std::copy_n(baza, zajete * szerokosc, nowe.get());
  std::copy_n(bazaObl, zajete, noweObl.get());
  wolne = nowe.get() + (wolne - baza);
  wolneObl = noweObl.get() + (wolneObl - bazaObl);
  dane = std::move(nowe);
  obliczenia = std::move(noweObl);
  pojemnosc = najwiecej;
  baza = dane.get();
  bazaObl = obliczenia.get();
  ostatnie = baza + (najwiecej - 1) * szerokosc;
}

void ZapisPrzebiegu::Rzadki() {
  const std::size_t z = Zachowane();  // the row just added
  if (!przerzedzony) {
    // The row came to the last place of the block.
    if (z == najwiecej - 1) {
      Przerzedz(z);
      return;
    }
    // The room of one row before any course: the block comes, and the row
    // stays kept.
    Przydziel(z + 1);
    wolne = baza + (z + 1) * szerokosc;
    wolneObl = bazaObl + z + 1;
    doRzadkiego = najwiecej - 1 - z;
    return;
  }
  doRzadkiego = 1;
  const std::uint64_t obl = Obliczenia(z);
  const std::uint64_t lin = KluczLiniowy(obl, rzadLin);
  const std::uint64_t log = KluczLog(obl, poziomLog);
  // A count that went back (never in a search) or the saturated least
  // count: the row is the last one, not one to keep.
  if (lin <= ostatniLin && log <= ostatniLog) return;
  if (z == najwiecej - 1) {
    Przerzedz(z);
    return;
  }
  ostatniLin = std::max(ostatniLin, lin);
  ostatniLog = std::max(ostatniLog, log);
  prog = std::min(ProgLiniowy(ostatniLin, rzadLin), ProgLog(ostatniLog, poziomLog));
  wolne += szerokosc;
  ++wolneObl;
}

void ZapisPrzebiegu::Przerzedz(std::size_t z) {
  // At most half of the block stays, so that a thinning comes only after
  // as many rows have been kept again: the passes over the block cost a
  // constant share of a kept row each. The parts grow with the count, so
  // the rows kept past the first are no more than the parts of each
  // division from that of the first row's count to that of the greatest:
  // the divisions are made coarser until those are few enough, with no
  // pass over the rows. Where the rows lie at least as densely as the
  // parts (the parts, not the rows, are then what is too many), that is
  // close to the rows that stay.
  const std::size_t cel = std::max<std::size_t>((najwiecej - 1) / 2, 1);
  const std::uint64_t pierwszy = bazaObl[0];
  const std::uint64_t najwiekszy = std::max(pierwszy, *std::max_element(bazaObl, bazaObl + z + 1));
  for (;;) {
    const std::uint64_t lin = KluczLiniowy(najwiekszy, rzadLin) - KluczLiniowy(pierwszy, rzadLin);
    const std::uint64_t log = KluczLog(najwiekszy, poziomLog) - KluczLog(pierwszy, poziomLog);
    if (lin < cel && log < cel && 1 + lin + log <= cel) break;
    if (log > lin && poziomLog > kNajrzadszyPoziomLog)
      --poziomLog;
    else if (rzadLin < 64)
      ++rzadLin;
    else if (poziomLog > kNajrzadszyPoziomLog)
      --poziomLog;
    else
      break;  // the first row alone
  }
  ostatniLin = KluczLiniowy(Obliczenia(0), rzadLin);
  ostatniLog = KluczLog(Obliczenia(0), poziomLog);
  std::size_t j = 1;
  for (std::size_t i = 1; i <= z; ++i) {
    const std::uint64_t obl = Obliczenia(i);
    const std::uint64_t l = KluczLiniowy(obl, rzadLin), g = KluczLog(obl, poziomLog);
    const bool zostaje = l > ostatniLin || g > ostatniLog;
    ostatniLin = std::max(ostatniLin, l);
    ostatniLog = std::max(ostatniLog, g);
    // Row z, not kept, is the last row all the same.
    if (zostaje || i == z) {
      if (j != i) {
        std::copy_n(baza + i * szerokosc, szerokosc, baza + j * szerokosc);
        bazaObl[j] = obl;
      }
      if (zostaje) ++j;
    }
  }
  wolne = baza + j * szerokosc;
  wolneObl = bazaObl + j;
  przerzedzony = true;
  doRzadkiego = 1;
  prog = std::min(ProgLiniowy(ostatniLin, rzadLin), ProgLog(ostatniLog, poziomLog));
}

void DopiszLiczbeDokladnie(std::string& tekst, double v) {
  if (std::isnan(v)) {
    tekst += "nan";
    return;
  }
  if (std::isinf(v)) {
    tekst += v < 0 ? "-inf" : "inf";
    return;
  }
  char bufor[32];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::general, 17);
  tekst.append(bufor, wynik.ptr);
}

namespace {

void DopiszCalkowita(std::string& tekst, std::uint64_t v) {
  char bufor[24];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
  tekst.append(bufor, wynik.ptr);
}

}  // namespace

void DopiszNaglowekCsv(std::string& tekst, const ZapisPrzebiegu& zapis) {
  tekst += "nr,obliczenia,f,tau";
  for (int j = 1; j <= zapis.Zmienne(); ++j) {
    tekst += ",x";
    DopiszCalkowita(tekst, static_cast<std::uint64_t>(j));
  }
  tekst += '\n';
}

void DopiszWierszCsv(std::string& tekst, const ZapisPrzebiegu& zapis, std::size_t i) {
  DopiszCalkowita(tekst, zapis.Numer(i));
  tekst += ',';
  DopiszCalkowita(tekst, zapis.Obliczenia(i));
  tekst += ',';
  DopiszLiczbeDokladnie(tekst, zapis.F(i));
  tekst += ',';
  if (zapis.ZKrokiem()) DopiszLiczbeDokladnie(tekst, zapis.Tau(i));
  const double* x = zapis.X(i);
  for (int j = 0; j < zapis.Zmienne(); ++j) {
    tekst += ',';
    DopiszLiczbeDokladnie(tekst, x[j]);
  }
  tekst += '\n';
}

std::string TekstCsv(const ZapisPrzebiegu& zapis) {
  std::string tekst;
  DopiszNaglowekCsv(tekst, zapis);
  for (std::size_t i = 0; i < zapis.Wiersze(); ++i) DopiszWierszCsv(tekst, zapis, i);
  return tekst;
}

std::uint64_t ZapisPrzebiegu::OstatniaPoprawa() const {
  const std::size_t w = Wiersze();
  if (w == 0) return 0;
  // An ulp of the values' scale, the largest of their magnitudes: a fall
  // smaller than that does not show in the function's values as a whole
  // (x1^2+x2^2 from (1, 0) falls from 1 to 1E-26 in a thousand
  // evaluations, then by ever smaller amounts for 2 * 10^8 more).
  double skala = 0.0;
  for (std::size_t i = 0; i < w; ++i)
    if (std::isfinite(F(i))) skala = std::max(skala, std::abs(F(i)));
  const double ulp = std::nextafter(skala, HUGE_VAL) - skala;
  double najmniejsza = F(0);
  std::uint64_t gdzie = Obliczenia(0);
  for (std::size_t i = 1; i < w; ++i) {
    const double f = F(i);
    if (najmniejsza - f > ulp) gdzie = Obliczenia(i);
    if (f < najmniejsza) najmniejsza = f;
  }
  return gdzie;
}
