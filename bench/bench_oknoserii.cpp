// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Seria uruchomień" (offscreen) while a series runs: how long
// its event loop waits at most, and how soon "Przerwij" ends the series.
// A timer of 1 ms notes the longest stretch between two of its ticks from
// the click on "Uruchom" (made from the event loop, so its own work
// counts) to the results shown, the click on "Przerwij" and the drawing
// of the results included. Two series:
//   - full: Himmelblau on a 201 x 201 grid, Hooke-Jeeves tau 0.5, beta
//     0.5, epsilon 1e-9, with a limit of 10^5 evaluations, to its end
//     (40401 runs);
//   - a million: the same on a 1000 x 1000 grid with a limit of 10^4;
//   - stopped: Gauss-Seidel with tau 1e-5 on a 100 x 100 grid (runs of
//     some 10^6 evaluations each), "Przerwij" after 300 ms.
// Wall time, the slowest of the repetitions (a shared machine only ever
// adds); the last lines sum it up:
//   series: longest wait of the event loop X ms (at most 50)
//   series: "Przerwij" to the results shown Y ms (at most 100)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/FunkcjeTestowe.h"
#include "app/OknoSerii.h"
#include "app/TForm1.h"
#include "bench/Przeplot.h"
#include "plot/TForm2.h"

namespace {

double najdluzszaPrzerwa = 0, najdluzszePrzerwanie = 0;

// The window of Himmelblau's problem, with its first method row set.
OknoSerii* Okno(TForm1& okno, int metoda, const QString& siatka, const QStringList& parametry) {
  const std::vector<FunkcjaTestowa>& f = FunkcjeTestowe();
  for (std::size_t i = 0; i < f.size(); ++i)
    if (std::string(f[i].nazwa) == "Himmelblau") okno.FunkcjaTestowa1Click(static_cast<int>(i));
  okno.Seriauruchomien1->trigger();
  OknoSerii* s = okno.oknoSerii;
  s->Rsiatka->setChecked(true);
  s->Esiatka->setText(siatka);
  s->WierszeMetod().at(0).metoda->setCurrentIndex(metoda);
  for (int p = 0; p < parametry.size(); ++p)
    s->WierszeMetod().at(0).wartosci.at(static_cast<std::size_t>(p))->setText(parametry[p]);
  QApplication::processEvents();
  return s;
}

// Runs the series from the event loop, stopped after `przerwij` ms (0:
// never); the longest wait of the loop and the time from the stop to the
// results shown, in ms.
void Zmierz(OknoSerii* s, int przerwij, double& przerwa, double& przerwanie) {
  QElapsedTimer zegar;
  zegar.start();
  qint64 ostatni = 0, najdluzej = 0, zatrzymanie = -1, koniec = -1;
  QTimer tykanie;
  tykanie.setTimerType(Qt::PreciseTimer);
  tykanie.setInterval(1);
  QObject::connect(&tykanie, &QTimer::timeout, [&] {
    const qint64 teraz = zegar.nsecsElapsed();
    najdluzej = std::max(najdluzej, teraz - ostatni);
    ostatni = teraz;
    if (przerwij > 0 && zatrzymanie < 0 && teraz >= przerwij * 1000000LL) {
      zatrzymanie = zegar.nsecsElapsed();
      s->Bprzerwij->click();
    }
    if (!s->Trwa() && koniec < 0 && teraz > 2000000) koniec = zegar.nsecsElapsed();
  });
  ostatni = zegar.nsecsElapsed();
  tykanie.start();
  QTimer::singleShot(0, s, [s] { s->Buruchom->click(); });
  while (koniec < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // One turn more: what the end queued (the drawing) is waited for too.
  const qint64 ostatniPrzedKoncem = ostatni;
  while (ostatni == ostatniPrzedKoncem) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  tykanie.stop();
  przerwa = static_cast<double>(najdluzej) / 1e6;
  przerwanie = zatrzymanie >= 0 ? static_cast<double>(koniec - zatrzymanie) / 1e6 : 0.0;
}

void Pelna(benchmark::State& stan) {
  TForm1 okno;
  okno.show();
  // Some of its runs would never end (Hooke-Jeeves on a lattice whose f
  // falls by rounding alone): a limit of evaluations ends them.
  okno.limitObliczen = 100000;
  OknoSerii* s = Okno(okno, 0, QStringLiteral("201"),
                      {QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("1e-9")});
  double najdluzej = 0;
  for (auto _ : stan) {
    double przerwa = 0, przerwanie = 0;
    Zmierz(s, 0, przerwa, przerwanie);
    najdluzej = std::max(najdluzej, przerwa);
  }
  stan.counters["najdluzsza_przerwa_ms"] = najdluzej;
  najdluzszaPrzerwa = std::max(najdluzszaPrzerwa, najdluzej);
  s->close();
}

void Milion(benchmark::State& stan) {
  TForm1 okno;
  okno.show();
  okno.limitObliczen = 10000;
  OknoSerii* s = Okno(okno, 0, QStringLiteral("1000"),
                      {QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("1e-9")});
  double najdluzej = 0;
  for (auto _ : stan) {
    double przerwa = 0, przerwanie = 0;
    Zmierz(s, 0, przerwa, przerwanie);
    najdluzej = std::max(najdluzej, przerwa);
  }
  stan.counters["najdluzsza_przerwa_ms"] = najdluzej;
  najdluzszaPrzerwa = std::max(najdluzszaPrzerwa, najdluzej);
  s->close();
}

void Przerwana(benchmark::State& stan) {
  TForm1 okno;
  okno.show();
  OknoSerii* s = Okno(okno, 1, QStringLiteral("100"), {QStringLiteral("0.00001")});
  double najdluzej = 0, przerwanieNajdluzej = 0;
  for (auto _ : stan) {
    double przerwa = 0, przerwanie = 0;
    Zmierz(s, 300, przerwa, przerwanie);
    najdluzej = std::max(najdluzej, przerwa);
    przerwanieNajdluzej = std::max(przerwanieNajdluzej, przerwanie);
  }
  stan.counters["najdluzsza_przerwa_ms"] = najdluzej;
  stan.counters["przerwij_ms"] = przerwanieNajdluzej;
  najdluzszaPrzerwa = std::max(najdluzszaPrzerwa, najdluzej);
  najdluzszePrzerwanie = std::max(najdluzszePrzerwanie, przerwanieNajdluzej);
  s->close();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  Form2 = new TForm2();

  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 3);
  argc = argumenty.Argc();
  argv = argumenty.Argv();
  benchmark::RegisterBenchmark("series window/Himmelblau 201x201, to its end", Pelna)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::RegisterBenchmark("series window/Himmelblau 1000x1000, to its end", Milion)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::RegisterBenchmark("series window/Gauss-Seidel 100x100, stopped", Przerwana)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  std::printf("series: longest wait of the event loop %.1f ms (at most 50)\n", najdluzszaPrzerwa);
  std::printf("series: \"Przerwij\" to the results shown %.1f ms (at most 100)\n",
              najdluzszePrzerwanie);
  delete Form2;
  Form2 = nullptr;
  return 0;
}
