// SPDX-License-Identifier: GPL-3.0-or-later
// "Zapisz obraz…" of the map window (offscreen), on the Rosenbrock map from
// (-1.2, 1) with τ = 0.5, into a temporary directory:
//   png1600  a PNG of 1600 × 1200 pixels (the window's default size);
//   png8000  a PNG of 8000 × 8000 pixels (the largest the window takes);
//   pdf      a PDF with 8000 × 8000 in the size fields (an A4 page).
// Times are the thread's CPU time of one save, the fastest of the
// repetitions. Memory is the growth of the peak resident set over one save,
// each case in a process of its own (the program runs itself with
// --pamiec=<case>), three runs; for the PNG beside the bytes of its image
// (width × height × 4). The last line sums it up:
//   export: png1600 X ms, png8000 Y ms, pdf Z ms; peak growth png8000 A/B/C MB (image I MB),
//   pdf D/E/F MB

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/OknoMapy.h"
#include "app/TForm1.h"
#include "bench/Przeplot.h"
#include "plot/TForm2.h"

namespace {

struct Przypadek {
  const char* nazwa;
  const char* plik;
  int szerokosc, wysokosc;
};
const Przypadek kPrzypadki[] = {
    {"png1600", "mapa.png", 1600, 1200},
    {"png8000", "mapa.png", 8000, 8000},
    {"pdf", "mapa.pdf", 8000, 8000},
};

// A main window that has run the search, with its map open at the size of
// the case.
void Przygotuj(TForm1& okno, const Przypadek& p) {
  okno.Eilzm->setText(QStringLiteral("2"));
  okno.BokilzmClick();
  okno.Ef->setText(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"));
  okno.Edynx[0]->setText(QStringLiteral("-1.2"));
  okno.Edynx[1]->setText(QStringLiteral("1"));
  okno.Etau->setText(QStringLiteral("0.5"));
  okno.Blicz->click();
  okno.Mapaszukania1->trigger();
  okno.oknoMapy->Eszerokosc->setValue(p.szerokosc);
  okno.oknoMapy->Ewysokosc->setValue(p.wysokosc);
}

void Zapis(benchmark::State& stan, const Przypadek& p) {
  TForm1 okno;
  Przygotuj(okno, p);
  QTemporaryDir katalog;
  const QString nazwa = katalog.filePath(QString::fromUtf8(p.plik));
  for (auto _ : stan)
    if (!okno.oknoMapy->ZapiszObraz(nazwa)) stan.SkipWithError("the save failed");
}

// The peak resident set of this process so far (KB): VmHWM, the peak of
// this program's memory, not ru_maxrss, which a process started by another
// inherits from the copy of its parent it was forked from.
long SzczytKB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& wiersz : status.readAll().split('\n'))
    if (wiersz.startsWith("VmHWM:")) return wiersz.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// One save in this process: prints the growth of the peak resident set (KB).
int Pamiec(const char* nazwa) {
  for (const Przypadek& p : kPrzypadki) {
    if (std::strcmp(p.nazwa, nazwa) != 0) continue;
    TForm1 okno;
    Przygotuj(okno, p);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QString::fromUtf8(p.plik));
    const long przed = SzczytKB();
    if (!okno.oknoMapy->ZapiszObraz(plik)) return 1;
    std::printf("%ld\n", SzczytKB() - przed);
    return 0;
  }
  return 2;
}

// The growth (MB) of `runs` runs of the case, each in a process of its own.
std::vector<double> PamiecWProcesach(const char* nazwa, int runs) {
  std::vector<double> mb;
  for (int i = 0; i < runs; ++i) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--pamiec=") + QString::fromUtf8(nazwa)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
      std::fprintf(stderr, "bench_eksport --pamiec=%s: %s\n", nazwa,
                   p.readAllStandardError().constData());
      mb.push_back(-1);
      continue;
    }
    mb.push_back(p.readAllStandardOutput().trimmed().toDouble() / 1024.0);
  }
  return mb;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  Form2 = new TForm2();
  int kod = -1;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--pamiec=", 9) == 0) kod = Pamiec(argv[i] + 9);
  if (kod >= 0) {
    delete Form2;
    Form2 = nullptr;
    return kod;
  }

  // Run as a test (one iteration of each case), the memory once each.
  int pomiary = 3;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) pomiary = 1;

  przeplot::ArgumentyPowtorzen argumenty(argc, argv, 5);
  argc = argumenty.Argc();
  argv = argumenty.Argv();
  auto najszybsza = [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  };
  for (const Przypadek& p : kPrzypadki)
    benchmark::RegisterBenchmark((std::string("export/") + p.nazwa).c_str(),
                                 [&p](benchmark::State& s) { Zapis(s, p); })
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", najszybsza);
  benchmark::Initialize(&argc, argv);
  przeplot::Zbieracz zbieracz;
  benchmark::RunSpecifiedBenchmarks(&zbieracz);

  auto trzy = [](const std::vector<double>& v) {
    std::string t;
    for (double x : v) t += (t.empty() ? "" : "/") + std::to_string(static_cast<long>(x + 0.5));
    return t;
  };
  const std::vector<double> png = PamiecWProcesach("png8000", pomiary);
  const std::vector<double> pdf = PamiecWProcesach("pdf", pomiary);
  std::printf(
      "export: png1600 %.1f ms, png8000 %.1f ms, pdf %.1f ms; peak growth png8000 %s MB (image "
      "%.0f MB), pdf %s MB\n",
      zbieracz.czas["export/png1600"], zbieracz.czas["export/png8000"], zbieracz.czas["export/pdf"],
      trzy(png).c_str(), 8000.0 * 8000.0 * 4 / (1024 * 1024), trzy(pdf).c_str());
  delete Form2;
  Form2 = nullptr;
  return 0;
}
