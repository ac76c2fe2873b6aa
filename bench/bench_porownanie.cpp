// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Porównanie metod" (offscreen), as the user drives it: every
// method of the method table run in turn on Rosenbrock's function from
// (-1.2, 1) with its default parameters ("Uruchom" once per method, the
// window drawn after each), against the same searches alone (the same row
// of the method table, evaluator, incremental evaluation and course of 4000
// rows as the window runs, with no window). Both ways interleaved, in the
// process's CPU time (the window runs the NLopt methods on a thread of its
// own), the fastest of the repetitions (the machine may be shared). The window's time less the
// searches' is what it spends on its table and its chart. The last line sums it up:
//   comparison: window X ms, searches Y ms, drawing X-Y ms = R of the searches (at most 1)

#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/OknoPorownania.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "app/TekstyLiczb.h"
#include "bench/Przeplot.h"
#include "evaluator/FunkcjaZmiennych.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/TabelaMetod.h"
#include "methods/ZapisPrzebiegu.h"
#include "plot/TForm2.h"

namespace {

const char* const kFunkcja = "100*(x2-x1^2)^2+(1-x1)^2";
const double kStart[] = {-1.2, 1.0};
constexpr std::size_t kWierszyKrzywej = 4000;  // as the window keeps

struct BezOkna : WlascicielPrzebiegu {
  void BladWykonania() override {}
  void Postep(const StanPrzebiegu&) override {}
  bool Przerwac() override { return false; }
};

double NaLiczbe(std::string_view t) {
  try {
    return LiczbaZTekstu(t);
  } catch (const BladKonwersjiLiczby&) {
    throw std::invalid_argument("no number");
  }
}

// The CPU time of the whole process so far, in nanoseconds.
std::int64_t CzasProcesu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

przeplot::Najlepsze najlepsze;
std::uint64_t obliczeniaOkna = 0, obliczeniaSamych = 0;

void Porownanie(benchmark::State& stan) {
  TForm1 okno;
  okno.show();
  okno.Eilzm->setText(QStringLiteral("2"));
  okno.BokilzmClick();
  okno.Ef->setText(QString::fromUtf8(kFunkcja));
  okno.Edynx[0]->setText(QStringLiteral("-1.2"));
  okno.Edynx[1]->setText(QStringLiteral("1"));
  okno.Porownaniemetod1->trigger();
  OknoPorownania* p = okno.oknoPorownania;
  p->resize(900, 600);
  QApplication::processEvents();
  const int metody = static_cast<int>(TabelaMetod().size());

  // The searches alone: the window's own parameters, as it reads them.
  std::vector<std::vector<double>> parametry(static_cast<std::size_t>(metody));
  for (int m = 0; m < metody; ++m) {
    const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(m)];
    std::vector<std::string> teksty;
    for (const ParametrMetody& q : opis.parametry)
      teksty.push_back(TForm1::TekstParametru(p->Widzet(q.pole)).toStdString());
    CzytajParametry(opis, teksty, 2, NaLiczbe, parametry[static_cast<std::size_t>(m)]);
  }
  ObliczanieWyrazenia parser;
  ObliczaniePrzyrostowe przyrostowe;
  double tabela[2];
  KompilujFunkcje(parser, 2, tabela, kFunkcja);
  BezOkna bezOkna;

  std::vector<przeplot::Sposob> sposoby = {
      {"window",
       [&] {
         for (int m = 0; m < metody; ++m) {
           p->CBmetoda->setCurrentIndex(m);
           p->Buruchom->click();
           // What the window has queued (a replot, its repaint) done now.
           QApplication::processEvents();
         }
         obliczeniaOkna = 0;
         for (const OknoPorownania::Wiersz& w : p->Wiersze()) obliczeniaOkna += w.koszt.obliczenia;
       },
       [&] {
         p->tabela->selectAll();
         p->Busun->click();
         QApplication::processEvents();
       }},
      {"searches",
       [&] {
         obliczeniaSamych = 0;
         for (int m = 0; m < metody; ++m) {
           const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(m)];
           std::copy(std::begin(kStart), std::end(kStart), tabela);
           auto zapis = std::make_unique<ZapisPrzebiegu>(kWierszyKrzywej);
           StanPrzebiegu s;
           const ZrodloPrzebiegu z{&parser, tabela, 2, zapis.get()};
           double krok = 0.0;
           WynikMetody wynik = UruchomMetode(opis, s, bezOkna, z, &przyrostowe, kStart,
                                             parametry[static_cast<std::size_t>(m)], krok);
           benchmark::DoNotOptimize(wynik.punkt.data());
           obliczeniaSamych += wynik.koszt.obliczenia;
         }
       }},
  };
  // Interleaved as przeplot::Uruchom does, but timed in the process's CPU
  // time: the window runs some methods on a thread of its own while its
  // own thread waits, and that run is the window's work too.
  std::vector<double> tu(sposoby.size(), std::numeric_limits<double>::infinity());
  for (auto _ : stan) {
    for (std::size_t i = 0; i < sposoby.size(); ++i) {
      const std::int64_t poczatek = CzasProcesu();
      sposoby[i].uruchom();
      tu[i] = std::min(tu[i], static_cast<double>(CzasProcesu() - poczatek));
      if (sposoby[i].po) sposoby[i].po();
    }
  }
  for (std::size_t i = 0; i < sposoby.size(); ++i) {
    const std::string klucz = "porownanie/" + sposoby[i].nazwa;
    auto it = najlepsze.find(klucz);
    najlepsze[klucz] = it == najlepsze.end() ? tu[i] : std::min(it->second, tu[i]);
    stan.counters[sposoby[i].nazwa + "_us"] = tu[i] / 1000.0;
  }
  p->close();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  Form2 = new TForm2();

  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 5);
  argc = argumenty.Argc();
  argv = argumenty.Argv();
  benchmark::RegisterBenchmark("comparison/7 methods on Rosenbrock", Porownanie)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  const double okno = najlepsze["porownanie/window"] / 1e6;
  const double same = najlepsze["porownanie/searches"] / 1e6;
  int kod = 0;
  if (obliczeniaOkna != obliczeniaSamych) {
    std::printf("the window's runs made %llu evaluations, the searches alone %llu\n",
                static_cast<unsigned long long>(obliczeniaOkna),
                static_cast<unsigned long long>(obliczeniaSamych));
    kod = 1;
  }
  std::printf(
      "comparison: window %.1f ms, searches %.1f ms, drawing %.1f ms = %.2f of the searches "
      "(at most 1)\n",
      okno, same, okno - same, (okno - same) / same);
  delete Form2;
  Form2 = nullptr;
  return kod;
}
