// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free core — the evaluator's interpreter, the number texts and the
// search cores — checked without Qt, so that the builds without it (the
// Windows cross build with mingw-w64, run under wine) are held to the same
// cases: the case tables of the Qt tests, the values glibc gives on Linux for
// the functions of the expression language (WartosciOdniesienia.h), and the
// ends of random searches on Linux (SzukaniaOdniesienia.h).
//
//   sprawdz_rdzen               runs every check; exit code 1 on a failure
//   sprawdz_rdzen --odniesienie prints the rows of WartosciOdniesienia.h
//                               from this build's values (run on Linux)
//   sprawdz_rdzen --szukania    prints the rows of SzukaniaOdniesienia.h:
//                               random searches of both methods (run on Linux)

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/PrzypadkiLiczb.h"
#include "app/TekstyLiczb.h"
#include "evaluator/JezykWyrazen.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "evaluator/PrzypadkiWyrazen.h"
#include "methods/Szukanie.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "rdzen/SzukaniaOdniesienia.h"
#include "rdzen/WartosciOdniesienia.h"
#include "wspolne/Zmienne.h"

namespace {

int porazki = 0, sprawdzen = 0;

void Sprawdz(bool dobrze, const std::string& opis) {
  ++sprawdzen;
  if (!dobrze) {
    ++porazki;
    std::printf("FAIL: %s\n", opis.c_str());
  }
}

std::uint64_t Bity(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

std::string Opis(double x) {
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.17g (%a)", x, x);
  return bufor;
}

std::string Tekst(const char* t) { return t != nullptr ? t : "(null)"; }

// Distance in units in the last place between two finite doubles.
std::uint64_t Ulp(double a, double b) {
  auto klucz = [](double x) {
    const std::int64_t i = static_cast<std::int64_t>(Bity(x));
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
  };
  const std::int64_t ka = klucz(a), kb = klucz(b);
  return ka > kb ? static_cast<std::uint64_t>(ka) - static_cast<std::uint64_t>(kb)
                 : static_cast<std::uint64_t>(kb) - static_cast<std::uint64_t>(ka);
}

// Whether this build's value w of an expression of the reference table
// (at x) is close enough to glibc's: the same bits on glibc itself. Its
// arithmetic, sqrt, fabs, floor and ceil are exact everywhere (IEEE 754), so
// only what calls into libm may differ elsewhere.
bool Zgodne(const std::string& tekst, double x, double w, double glibc) {
  if (Bity(w) == Bity(glibc)) return true;
#ifdef __MINGW32__
  if (!std::isfinite(w)) return false;
  // mingw-w64's libm is accurate to a few ulp but not correctly rounded like
  // glibc's: 2 ulp at most on the table's points (tanh, tan), 16 allowed.
  if (Ulp(w, glibc) <= 16) return true;
  // Its sin and cos use the x87 fsin and fcos instructions, whose argument
  // reduction works with a 66-bit pi: the error is absolute and grows with
  // |x|. On 20000 points of [1e5, 1e6] it was measured up to |x|*2^-68.8,
  // which near a zero of the function is tens of thousands of ulp (the
  // table's 100000*pi has one); allowed: |x|*2^-66.
  const bool sinCos =
      tekst.find("sin(") != std::string::npos || tekst.find("cos(") != std::string::npos;
  return sinCos && std::fabs(w - glibc) <= std::ldexp(std::fabs(x), -66);
#else
  (void)tekst;
  (void)x;
  return false;
#endif
}

void SprawdzWartosci() {
  for (const przypadki::Wartosc& p : przypadki::Wartosci()) {
    Zmienne z(2);
    ObliczanieWyrazenia e;
    const int kod = z.Parsuj(e, p.tekst);
    Sprawdz(kod == 0 && e.komunikatBledu == nullptr, p.nazwa + ": " + Tekst(e.komunikatBledu));
    z.wartosci = {p.x1, p.x2};
    const double w = e.WartoscWyrazenia();
    Sprawdz(e.komunikatBledu == nullptr, p.nazwa + ": " + Tekst(e.komunikatBledu));
    Sprawdz(Bity(w) == Bity(p.oczekiwana),
            p.nazwa + ": " + Opis(w) + " instead of " + Opis(p.oczekiwana));
  }
}

void SprawdzBledyKompilacji() {
  for (const przypadki::BladKompilacji& p : przypadki::BledyKompilacji()) {
    Zmienne z(2);
    ObliczanieWyrazenia e;
    Sprawdz(z.Parsuj(e, p.tekst) != 0, p.nazwa + ": compiles");
    const wyrazenie::Blad& b = e.OstatniBlad();
    Sprawdz(b.kod == p.kod && b.pozycja == p.pozycja && b.dlugosc == p.dlugosc,
            p.nazwa + ": code " + std::to_string(static_cast<int>(b.kod)) + " at " +
                std::to_string(b.pozycja) + "+" + std::to_string(b.dlugosc));
    Sprawdz(Tekst(e.komunikatBledu) == wyrazenie::WzorKomunikatu(p.kod),
            p.nazwa + ": " + Tekst(e.komunikatBledu));
    Sprawdz(Tekst(e.szczegolBledu) == p.szczegol, p.nazwa + ": " + Tekst(e.szczegolBledu));
  }
}

void SprawdzBledyWykonania() {
  for (const przypadki::BladWykonania& p : przypadki::BledyWykonania()) {
    Zmienne z(2);
    ObliczanieWyrazenia e;
    Sprawdz(z.Parsuj(e, p.tekst) == 0, p.nazwa + ": " + Tekst(e.komunikatBledu));
    z.wartosci = {p.x1, p.x2};
    const double w = e.WartoscWyrazenia();
    Sprawdz(std::isnan(w), p.nazwa + ": " + Opis(w));
    Sprawdz(e.OstatniBlad().kod == p.kod,
            p.nazwa + ": code " + std::to_string(static_cast<int>(e.OstatniBlad().kod)));
    Sprawdz(Tekst(e.komunikatBledu) == p.komunikat, p.nazwa + ": " + Tekst(e.komunikatBledu));
  }
}

void SprawdzTekstyLiczb() {
  for (const przypadki::TekstLiczby& p : przypadki::TekstyLiczb())
    Sprawdz(TekstZLiczby(p.wartosc) == p.tekst, p.nazwa + ": " + TekstZLiczby(p.wartosc));
  for (const przypadki::OdczytLiczby& p : przypadki::OdczytyLiczb()) {
    bool poprawna = true;
    double w = 0.0;
    try {
      w = LiczbaZTekstu(p.tekst);
    } catch (const BladKonwersjiLiczby&) {
      poprawna = false;
    }
    Sprawdz(poprawna == p.poprawna, p.nazwa + (poprawna ? ": accepted" : ": refused"));
    if (poprawna && p.poprawna)
      Sprawdz(Bity(w) == Bity(p.wynik), p.nazwa + ": " + Opis(w) + " instead of " + Opis(p.wynik));
  }
}

double Wartosc(const std::string& tekst, double x) {
  Zmienne z(1);
  ObliczanieWyrazenia e;
  if (z.Parsuj(e, tekst) != 0) return std::nan("");
  z.wartosci[0] = x;
  return e.WartoscWyrazenia();
}

void SprawdzOdniesienie() {
  for (const odniesienie::Wartosc& o : odniesienie::Wartosci) {
    const double w = Wartosc(o.tekst, o.x1);
    const std::uint64_t ulp = std::isfinite(w) ? Ulp(w, o.wartosc) : UINT64_MAX;
    Sprawdz(Zgodne(o.tekst, o.x1, w, o.wartosc), std::string(o.tekst) + " at " + Opis(o.x1) + ": " +
                                                     Opis(w) + ", glibc " + Opis(o.wartosc) + ", " +
                                                     std::to_string(ulp) + " ulp");
  }
}

// Rows of the reference table: every function of the language at points
// across its domain (sin and cos up to 1e6), and the example functions.
void DrukujOdniesienie() {
  std::vector<std::pair<std::string, std::vector<double>>> wiersze;
  const std::vector<double> ogolne = {-7.25, -2.5, -0.5, 0.3, 0.7, 1.5, 3.7, 12.5, 100.25};
  const std::vector<double> duze = {1e5 + 0.3, 2.5e5,  314159.2653589793,
                                    4.321e5,   7.77e5, 1e6 - 0.5};
#define WYRAZENIE_BEZ_STALYCH(...)
#define WYRAZENIE_WIERSZ(op, nazwa, ...) wiersze.push_back({std::string(nazwa) + "(x1)", ogolne});
  WYRAZENIE_JEZYK(WYRAZENIE_WIERSZ, WYRAZENIE_BEZ_STALYCH)
#undef WYRAZENIE_WIERSZ
#undef WYRAZENIE_BEZ_STALYCH
  wiersze.push_back({"sin(x1)", duze});
  wiersze.push_back({"cos(x1)", duze});
  wiersze.push_back({"log(x1)", {1e-300, 1e10, 1e300}});
  wiersze.push_back({"log10(x1)", {1000.0, 1e-5, 12345.678}});
  wiersze.push_back({"exp(x1)", {-700.0, 0.5, 700.0}});
  wiersze.push_back({"x1^2.5", {0.3, 1.7, 3.3}});
  wiersze.push_back({"2^x1", {-10.3, 0.5, 10.3}});
  wiersze.push_back({"x1^x1", {0.3, 2.5, 7.25}});
  for (const char* p : {"sin(x1)", "x1*cos(x1)", "-sin(abs(x1))/abs(x1)", "x1^2*sin(x1)"})
    wiersze.push_back({p, {-2.0, 0.5, 3.7}});
  for (const auto& [tekst, punkty] : wiersze) {
    for (double x : punkty) {
      const double w = Wartosc(tekst, x);
      if (!std::isfinite(w)) continue;  // outside the function's domain
      std::printf("    {\"%s\", %a, %a},\n", tekst.c_str(), x, w);
    }
  }
}

// Random searches of both methods over the interpreter, n = 1 to 6, on
// sums of weighted squares with cross terms (no function of libm, whose
// results may differ between C libraries), each with its own start point and
// parameters, capped at kLimitSzukania evaluations. Their evaluation counts,
// end points and values are held bit for bit to those of the Linux build.
constexpr std::uint64_t kLimitSzukania = 200000;
constexpr int kSzukan = 48;

// A small generator of its own, so that every C library gives the same
// problems.
struct Generator {
  std::uint64_t stan;
  std::uint32_t Dalej() {
    stan = stan * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(stan >> 33);
  }
  double Z(double od, double doo, int miejsc) {  // a decimal with `miejsc` places
    const double skala = std::pow(10.0, miejsc);
    return std::round((od + (doo - od) * (Dalej() / 2147483648.0)) * skala) / skala;
  }
};

struct ProblemSzukania {
  bool hooke;
  int n;
  std::string funkcja;
  std::vector<double> start;
  double tau, beta, epsilon;
};

ProblemSzukania Problem(int k) {
  Generator g{0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(k + 1)};
  ProblemSzukania p;
  p.hooke = k % 2 == 0;
  p.n = 1 + static_cast<int>(g.Dalej() % 6);
  char bufor[96];
  for (int i = 1; i <= p.n; ++i) {
    // One draw after the other: the order of a call's arguments is the
    // compiler's choice.
    const double waga = g.Z(0.5, 4, 5);
    const double srodek = g.Z(-3, 3, 5);
    std::snprintf(bufor, sizeof bufor, "+%.5f*(x%d-%.5f)^2", waga, i, srodek);
    p.funkcja += bufor;
    if (i > 1 && g.Dalej() % 3 == 0) {
      std::snprintf(bufor, sizeof bufor, "+%.3f*x%d*x%d", g.Z(-0.5, 0.5, 3), i - 1, i);
      p.funkcja += bufor;
    }
    p.start.push_back(g.Z(-3, 3, 3));
  }
  const double taus[] = {0.5, 0.1, 0.05, 0.01, 0.001};
  const double bety[] = {0.5, 0.3, 0.7};
  const double epsilony[] = {1e-3, 1e-6, 1e-9};
  p.tau = taus[g.Dalej() % 5];
  p.beta = bety[g.Dalej() % 3];
  p.epsilon = epsilony[g.Dalej() % 3];
  return p;
}

struct CelSprawdzenia : szukanie::BezZapisu, szukanie::WTabeli<CelSprawdzenia> {
  ObliczanieWyrazenia& parser;
  double* x;
  std::uint64_t obliczenia = 0;
  double* Punkt() { return x; }
  double Wartosc() {
    ++obliczenia;
    return parser.WartoscWyrazenia();
  }
  bool Przerwano() const { return obliczenia >= kLimitSzukania; }
};

odniesienie::Szukanie Szukaj(int k) {
  const ProblemSzukania p = Problem(k);
  Zmienne z(p.n);
  ObliczanieWyrazenia parser;
  odniesienie::Szukanie w{};
  if (z.Parsuj(parser, p.funkcja) != 0) return w;
  CelSprawdzenia cel{{}, {}, parser, z.wartosci.data()};
  std::vector<double> wynik;
  szukanie::Koniec koniec;
  if (p.hooke) {
    double tau = p.tau;
    koniec = szukanie::HookeJeeves(cel, static_cast<std::size_t>(p.n), p.start.data(), tau, p.beta,
                                   p.epsilon, wynik);
    if (koniec == szukanie::Koniec::ZmienPunktStartowy) wynik = p.start;
  } else {
    std::copy(p.start.begin(), p.start.end(), z.wartosci.begin());
    koniec = szukanie::GaussSeidel(cel, static_cast<std::size_t>(p.n), p.tau);
    wynik = z.wartosci;
  }
  std::copy(wynik.begin(), wynik.end(), z.wartosci.begin());
  w.koniec = static_cast<int>(koniec);
  w.obliczenia = cel.obliczenia;
  // The end point's bits, folded into one word (FNV-1a over its doubles).
  w.punkt = 1469598103934665603ULL;
  for (double x : wynik) w.punkt = (w.punkt ^ Bity(x)) * 1099511628211ULL;
  w.wartosc = parser.WartoscWyrazenia();
  return w;
}

void SprawdzSzukania() {
  Sprawdz(std::size(odniesienie::Szukania) == kSzukan, "rows of SzukaniaOdniesienia.h");
  for (int k = 0; k < kSzukan && k < static_cast<int>(std::size(odniesienie::Szukania)); ++k) {
    const odniesienie::Szukanie w = Szukaj(k), &o = odniesienie::Szukania[k];
    Sprawdz(w.koniec == o.koniec && w.obliczenia == o.obliczenia && w.punkt == o.punkt &&
                Bity(w.wartosc) == Bity(o.wartosc),
            "search " + std::to_string(k) + " (" + Problem(k).funkcja + "): end " +
                std::to_string(w.koniec) + ", " + std::to_string(w.obliczenia) +
                " evaluations, f " + Opis(w.wartosc) + "; Linux: end " + std::to_string(o.koniec) +
                ", " + std::to_string(o.obliczenia) + ", f " + Opis(o.wartosc));
  }
}

void DrukujSzukania() {
  for (int k = 0; k < kSzukan; ++k) {
    const odniesienie::Szukanie w = Szukaj(k);
    std::printf("    {%d, %" PRIu64 "u, 0x%016" PRIx64 "u, %a},\n", w.koniec, w.obliczenia, w.punkt,
                w.wartosc);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--szukania") == 0) {
    DrukujSzukania();
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--odniesienie") == 0) {
    DrukujOdniesienie();
    return 0;
  }
  SprawdzWartosci();
  SprawdzBledyKompilacji();
  SprawdzBledyWykonania();
  SprawdzTekstyLiczb();
  SprawdzOdniesienie();
  SprawdzSzukania();
  std::printf("%d checks, %d failed\n", sprawdzen, porazki);
  return porazki == 0 ? 0 : 1;
}
