// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mapa szukania" (offscreen), as the user drives it:
//   open    the map of the last search made anew: the replay with every
//           evaluation recorded, the colour map and its contour lines, the
//           first drawing; on Rosenbrock from (-1.2, 1) with the default
//           parameters (about 9,000 evaluations);
//   krok    one step ("Krok", or "Wstecz" back) with about 10^5 evaluations
//           recorded, drawn;
//   suwak   a move of the slider to another place of the same record, drawn;
//   liczenie  "Wylicz minimum" of a search of about 10^6 evaluations
//           (Gauss-Seidel), interleaved: with the map closed; with it open
//           (the compute as the user waits for it: the replay goes on on its
//           own thread); and with it open until the map shows the new
//           search (this thread's time, and that of all threads, the
//           replay's thread with it);
//   memory  the resident memory of the process (RSS) with the map of a long
//           search open, after the first and the fifth run of it again, and
//           after the map is closed: x1^2+x2^2 from (1, 0) with the default parameters
//           (some 2 * 10^8 evaluations, a whole record of 10^6).
// Times are the thread's CPU time, the fastest of the repetitions (the
// machine may be shared). The last lines sum it up:
//   map: open X ms (Rosenbrock, N evaluations), step Y ms, slider Z ms (M evaluations)
//   map compute (N evaluations): closed X ms, open Y ms (R x), until shown Z ms (R x), all
//   threads W ms; record B bytes per evaluation
//   map memory: before A MB, open B MB, first run C MB, fifth run D MB, closed E MB

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/OknoMapy.h"
#include "app/Qcp.h"
#include "app/TForm1.h"
#include "bench/Przeplot.h"
#include "methods/MetodaMinim.h"
#include "plot/TForm2.h"

namespace {

std::map<std::string, std::size_t> rozmiary;

// Until the map's replay, if any goes on, has ended and the map shows it:
// the event loop waits for it without spending time.
void CzekajNaMape(OknoMapy* mapa) {
  while (mapa->Powtarza()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The CPU time of all threads of the process so far, in nanoseconds.
std::int64_t CzasProcesu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A main window that has run the search, with its map open.
void Licz(TForm1& okno, bool gauss, const char* funkcja, const QStringList& start,
          const char* tau) {
  if (gauss) okno.GaussaSeidla1->trigger();
  okno.Eilzm->setText(QString::number(start.size()));
  okno.BokilzmClick();
  okno.Ef->setText(QString::fromUtf8(funkcja));
  for (int i = 0; i < start.size(); ++i) okno.Edynx[i]->setText(start[i]);
  okno.Etau->setText(QString::fromUtf8(tau));
  okno.Blicz->click();
  okno.Mapaszukania1->trigger();
  CzekajNaMape(okno.oknoMapy);
}

void Otwarcie(benchmark::State& stan) {
  TForm1 okno;
  Licz(okno, false, "100*(x2-x1^2)^2+(1-x1)^2", {QStringLiteral("-1.2"), QStringLiteral("1")},
       "0.0001");
  OknoMapy* mapa = okno.oknoMapy;
  for (auto _ : stan) {
    mapa->Odswiez();
    mapa->Wykres->repaint();
  }
  rozmiary["open"] = mapa->Zapis().Rozmiar();
  stan.counters["evals"] = static_cast<double>(mapa->Zapis().Rozmiar());
}

// About 10^5 evaluations: Gauss-Seidel's small fixed step on a long way.
void DlugiZapis(TForm1& okno) {
  Licz(okno, true, "(x1-3)^2+(x2-2)^2", {QStringLiteral("0"), QStringLiteral("0")}, "0.00013");
  okno.oknoMapy->UstawPozycje(okno.oknoMapy->Zapis().Rozmiar() / 2);
  okno.oknoMapy->Wykres->repaint();
}

void Krok(benchmark::State& stan) {
  TForm1 okno;
  DlugiZapis(okno);
  OknoMapy* mapa = okno.oknoMapy;
  bool wprzod = true;
  for (auto _ : stan) {
    (wprzod ? mapa->Bkrok : mapa->Bwstecz)->click();
    mapa->Wykres->repaint();
    wprzod = !wprzod;
  }
  rozmiary["step"] = mapa->Zapis().Rozmiar();
  stan.counters["evals"] = static_cast<double>(mapa->Zapis().Rozmiar());
}

void Suwak(benchmark::State& stan) {
  TForm1 okno;
  DlugiZapis(okno);
  OknoMapy* mapa = okno.oknoMapy;
  const std::size_t n = mapa->Zapis().Rozmiar();
  std::size_t k = 0;
  const std::size_t miejsca[] = {n / 3, 2 * n / 3, n / 5, n - 1};
  for (auto _ : stan) {
    mapa->UstawPozycje(miejsca[k++ % 4]);
    mapa->Wykres->repaint();
  }
  stan.counters["evals"] = static_cast<double>(n);
}

// A compute of about 10^6 evaluations with the map closed and open.
przeplot::Najlepsze liczenie;
std::size_t obliczeniaLiczenia = 0;
double bajtyNaObliczenie = 0;
double wszystkieWatki = 0;  // ns, the fastest

void Liczenie(benchmark::State& stan) {
  TForm1 okno;
  Licz(okno, true, "(x1-3)^2+(x2-2)^2", {QStringLiteral("0"), QStringLiteral("0")}, "0.000013");
  OknoMapy* mapa = okno.oknoMapy;
  obliczeniaLiczenia = okno.metoda->liczbaObliczen;
  mapa->hide();
  wszystkieWatki = std::numeric_limits<double>::infinity();
  const std::vector<przeplot::Sposob> sposoby = {
      {"closed", [&] { okno.Blicz->click(); },
       [&] {
         mapa->show();
         QCoreApplication::processEvents();
       }},
      {"open", [&] { okno.Blicz->click(); }, [&] { CzekajNaMape(mapa); }},
      {"shown",
       [&] {
         const std::int64_t przed = CzasProcesu();
         okno.Blicz->click();
         CzekajNaMape(mapa);
         wszystkieWatki = std::min(wszystkieWatki, static_cast<double>(CzasProcesu() - przed));
       },
       [&] {
         mapa->hide();
         QCoreApplication::processEvents();
       }},
  };
  przeplot::Uruchom(stan, "compute", sposoby, liczenie);
  bajtyNaObliczenie =
      static_cast<double>(mapa->Zapis().Pamiec()) / static_cast<double>(mapa->Zapis().Rozmiar());
  stan.counters["evals"] = static_cast<double>(mapa->Zapis().Rozmiar());
}

// The resident memory of the process, in MB (0 where it cannot be read).
double PamiecRezydentna() {
  std::FILE* plik = std::fopen("/proc/self/statm", "r");
  if (plik == nullptr) return 0;
  unsigned long long strony = 0, rezydentne = 0;
  const int przeczytane = std::fscanf(plik, "%llu %llu", &strony, &rezydentne);
  std::fclose(plik);
  return przeczytane == 2 ? static_cast<double>(rezydentne) * 4096.0 / (1 << 20) : 0;
}

// The search run, the map opened, the search run five times more with the
// map open (it shows each anew), the map closed.
std::string PamiecMapy() {
  TForm1 okno;
  okno.Eilzm->setText(QStringLiteral("2"));
  okno.BokilzmClick();
  okno.Ef->setText(QStringLiteral("x1^2+x2^2"));
  okno.Edynx[0]->setText(QStringLiteral("1"));
  okno.Edynx[1]->setText(QStringLiteral("0"));
  okno.Blicz->click();
  QApplication::processEvents();
  const double przed = PamiecRezydentna();
  okno.Mapaszukania1->trigger();
  CzekajNaMape(okno.oknoMapy);
  QApplication::processEvents();
  const double otwarta = PamiecRezydentna();
  double pierwszy = 0, piaty = 0;
  for (int i = 0; i < 5; ++i) {
    okno.Blicz->click();
    CzekajNaMape(okno.oknoMapy);
    QApplication::processEvents();
    (i == 0 ? pierwszy : piaty) = PamiecRezydentna();
  }
  okno.oknoMapy->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  const double zamknieta = PamiecRezydentna();
  char linia[160];
  std::snprintf(linia, sizeof linia,
                "map memory: before %.1f MB, open %.1f MB, first run %.1f MB, fifth run %.1f MB, "
                "closed %.1f MB\n",
                przed, otwarta, pierwszy, piaty, zamknieta);
  return linia;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  Form2 = new TForm2();

  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 5);
  argc = argumenty.Argc();
  argv = argumenty.Argv();

  auto najszybsza = [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  };
  benchmark::RegisterBenchmark("map/open", Otwarcie)
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", najszybsza);
  benchmark::RegisterBenchmark("map/krok", Krok)
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", najszybsza);
  benchmark::RegisterBenchmark("map/suwak", Suwak)
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", najszybsza);
  benchmark::RegisterBenchmark("map/liczenie", Liczenie)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->ComputeStatistics("min", najszybsza);
  benchmark::Initialize(&argc, argv);
  // First, while the process has made nothing else to keep.
  const std::string pamiec = PamiecMapy();
  przeplot::Zbieracz zbieracz;
  benchmark::RunSpecifiedBenchmarks(&zbieracz);

  std::printf(
      "map: open %.1f ms (Rosenbrock, %zu evaluations), step %.2f ms, slider %.2f ms (%zu "
      "evaluations)\n",
      zbieracz.czas["map/open"], rozmiary["open"], zbieracz.czas["map/krok"],
      zbieracz.czas["map/suwak"], rozmiary["step"]);
  const double zamknieta = liczenie["compute/closed"] / 1e6;
  const double otwarta = liczenie["compute/open"] / 1e6;
  const double pokazana = liczenie["compute/shown"] / 1e6;
  std::printf(
      "map compute (%zu evaluations): closed %.2f ms, open %.2f ms (%.2fx), until shown %.2f ms "
      "(%.2fx), all threads %.2f ms; record %.1f bytes per evaluation\n",
      obliczeniaLiczenia, zamknieta, otwarta, otwarta / zamknieta, pokazana, pokazana / zamknieta,
      wszystkieWatki / 1e6, bajtyNaObliczenie);
  std::fputs(pamiec.c_str(), stdout);
  delete Form2;
  Form2 = nullptr;
  return 0;
}
