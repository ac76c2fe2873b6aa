// SPDX-License-Identifier: GPL-3.0-or-later
// The values a sweep of Hooke-Jeeves asks for, foretold (PrzemiatanieNaprzod)
// and worked out ahead by the evaluation by changes: every value the same,
// bit for bit, as the whole evaluation's, in the searches themselves and in
// the program's run.

#include <QtTest>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"
#include "methods/PrzemiatanieNaprzod.h"
#include "methods/Szukanie.h"
#include "methods/ZapisPrzebiegu.h"
#include "methods/metody/MetodaGaussaSeidla.h"
#include "methods/metody/MetodaHookeJeevesa.h"
#include "wspolne/Zmienne.h"

namespace {

std::uint64_t Bity(double x) { return std::bit_cast<std::uint64_t>(x); }

// A sum of n squares of one variable each, v op c, in a random order of
// variables now and then, with a term of two variables or a function among
// them now and then (which the values ahead stop at).
std::string Suma(std::mt19937_64& los, int n) {
  static const char* const ops[] = {"-", "+", "*", "/"};
  std::vector<int> kolejnosc(n);
  for (int i = 0; i < n; ++i) kolejnosc[i] = i + 1;
  if (los() % 4 == 0) std::shuffle(kolejnosc.begin(), kolejnosc.end(), los);
  std::string s;
  for (int k = 0; k < n; ++k) {
    if (k > 0) s.append("+");
    const std::string x = std::string("x").append(std::to_string(kolejnosc[k]));
    const int r = static_cast<int>(los() % 40);
    char c[32];
    std::snprintf(c, sizeof c, "%.3f", 0.25 + static_cast<double>(los() % 4000) / 1000.0);
    if (r == 0)
      s.append("(").append(x).append("-x").append(std::to_string(1 + los() % n)).append(")^2");
    else if (r == 1)
      s.append("sin(").append(x).append(")^2");
    else
      s.append("(").append(x).append(ops[los() % 4]).append(c).append(")^2");
  }
  return s;
}

// The search's Cel: the evaluation by changes as the program's run uses it,
// the whole evaluation beside it, every value compared.
struct Oboma : szukanie::BezZapisu, szukanie::WTabeli<Oboma> {
  ObliczanieWyrazenia& pelne;
  ObliczaniePoZmianach poZmianach;
  std::vector<double>& x;
  const std::string& tekst;
  int oceny = 0;
  int naprzod = 0;  // values given from the chains worked out ahead
  double* Punkt() { return x.data(); }
  bool Przerwano() const { return oceny > 20000 || QTest::currentTestFailed(); }
  double Wartosc() {
    ++oceny;
    const double a = pelne.WartoscWyrazenia();
    const double b = poZmianach.Wartosc();
    if (poZmianach.obliczanie.Podany() > 0) ++naprzod;
    if (Bity(a) != Bity(b) && !QTest::currentTestFailed())
      QTest::qFail(qPrintable(QString("%1: whole %2, by changes %3 after %4 values")
                                  .arg(QString::fromStdString(tekst))
                                  .arg(a, 0, 'g', 17)
                                  .arg(b, 0, 'g', 17)
                                  .arg(oceny)),
                   __FILE__, __LINE__);
    return a;
  }
  void Zmieniona(std::size_t i) { poZmianach.Zmieniona(i); }
  void ZmienioneWszystkie() { poZmianach.ZmienioneWszystkie(); }
  void Przemiatanie(double krok) { poZmianach.Przemiatanie(krok); }
};

struct BezOkna : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

}  // namespace

class TestNaprzod : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Searches over random sums, each value compared: most values come from
  // the chains worked out ahead, and every one is the whole evaluation's.
  void wartosciNaprzodSaWartosciamiCalosci() {
    std::mt19937_64 los(20261226);
    std::uniform_real_distribution<double> rownomierny(-2.0, 2.0);
    static const double taus[] = {0.5, 0.01, 1e-3, 3.0};
    long long oceny = 0, naprzod = 0;
    int przygotowanych = 0;
    for (int w = 0; w < 60 && !QTest::currentTestFailed(); ++w) {
      const int n = 20 + static_cast<int>(los() % 30);
      const std::string tekst = Suma(los, n);
      Zmienne z(n);
      ObliczanieWyrazenia pelne, wlasne;
      QCOMPARE(z.Parsuj(pelne, tekst), 0);
      QCOMPARE(z.Parsuj(wlasne, tekst), 0);
      ObliczaniePrzyrostowe p;
      if (!p.Przygotuj(wlasne, z.wartosci.data(), n)) continue;
      ++przygotowanych;
      PrzemiatanieNaprzod przewidywanie(p, z.wartosci.data(), n);
      std::vector<double> start(static_cast<std::size_t>(n));
      for (double& x : start) x = rownomierny(los);
      Oboma cel{{}, {}, pelne, {p, przewidywanie}, z.wartosci, tekst};
      double tau = taus[w % 4];
      szukanie::Punkt wynik;
      szukanie::HookeJeeves(cel, static_cast<std::size_t>(n), start.data(), tau, 0.5, 1e-7, wynik);
      oceny += cel.oceny;
      naprzod += cel.naprzod;
    }
    QVERIFY2(przygotowanych > 40, qPrintable(QString::number(przygotowanych)));
    QVERIFY2(naprzod > oceny / 2, qPrintable(QString("%1 of %2").arg(naprzod).arg(oceny)));
  }

  // The program's run of Hooke-Jeeves on a long sum takes the evaluation by
  // changes, and ends as the run evaluating the whole function does: the
  // same count, point and course, bit for bit.
  void przebiegZPrzyrostowymJakCaly() {
    std::mt19937_64 los(7);
    std::uniform_real_distribution<double> rownomierny(-2.0, 2.0);
    for (int w = 0; w < 6; ++w) {
      const int n = 60 + static_cast<int>(los() % 40);
      const std::string tekst = Suma(los, n);
      Zmienne z(n);
      ObliczanieWyrazenia parser;
      QCOMPARE(z.Parsuj(parser, tekst), 0);
      ObliczaniePrzyrostowe p;
      QVERIFY(p.Przygotuj(parser, z.wartosci.data(), n));
      QVERIFY2(
          p.Oplacalne(),
          qPrintable(QString("%1 ns against %2 ns").arg(p.Szacunek()).arg(p.SzacunekCalosci())));
      std::vector<double> start(static_cast<std::size_t>(n));
      for (double& x : start) x = rownomierny(los);
      const double tau0 = w % 2 ? 0.1 : 1e-3;
      struct Wynik {
        szukanie::Koniec koniec;
        std::uint64_t obliczenia;
        szukanie::Punkt punkt;
        std::vector<double> przebieg;
      };
      auto uruchom = [&](ObliczaniePrzyrostowe* przyrostowe) {
        StanPrzebiegu stan;
        stan.limit = 200000;
        BezOkna w;
        ZapisPrzebiegu zapis;
        const ZrodloPrzebiegu zrodlo{&parser, z.wartosci.data(), n, &zapis};
        double tau = tau0;
        Wynik r;
        r.koniec = przebieg::HookeJeeves(stan, w, zrodlo, przyrostowe, start.data(), tau, 0.5, 1e-9,
                                         r.punkt);
        r.obliczenia = stan.obliczenia;
        for (std::size_t i = 0; i < zapis.Wiersze(); ++i) r.przebieg.push_back(zapis.F(i));
        return r;
      };
      const Wynik a = uruchom(nullptr), b = uruchom(&p);
      QCOMPARE(static_cast<int>(b.koniec), static_cast<int>(a.koniec));
      QCOMPARE(b.obliczenia, a.obliczenia);
      QCOMPARE(b.punkt.size(), a.punkt.size());
      for (std::size_t i = 0; i < a.punkt.size(); ++i) QCOMPARE(Bity(b.punkt[i]), Bity(a.punkt[i]));
      QCOMPARE(b.przebieg.size(), a.przebieg.size());
      for (std::size_t i = 0; i < a.przebieg.size(); ++i)
        QCOMPARE(Bity(b.przebieg[i]), Bity(a.przebieg[i]));
    }
  }
};

QTEST_MAIN(TestNaprzod)
#include "tst_naprzod.moc"
