// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Przebieg szukania" with a full course of 99 variables: the
// main window runs a Gauss-Seidel walk of 99,998 accepted moves (99,999
// rows, the most a course holds before it is thinned), driven through its
// fields and handlers as the program runs it; then the course window is
// opened from the menu item again and again, each time a new window, up to
// its first painting. It prints
//   open: min X ms, runs A B C ... ms   (the thread's CPU time of an opening)
//   memory: start X MB, peak during the search Y MB, with the window open Z MB
// the memory read from the process (VmRSS, and VmHWM for the peak; with the
// window open after its first opening), and
// how much of it is the process's own (RssAnon), how much pages of files
// (RssFile: the libraries' code, fonts) and how much the course holds. The
// number of openings is that of --benchmark_repetitions (7 unless given);
// other arguments are ignored. The offscreen platform unless another one is
// set.

#include <time.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/OknoPrzebiegu.h"
#include "app/TForm1.h"

namespace {

double CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A field of /proc/self/status in MB (its value is in kB); -1 without it.
double PamiecMB(const char* pole) {
  QFile plik(QStringLiteral("/proc/self/status"));
  if (!plik.open(QIODevice::ReadOnly)) return -1;
  const QByteArray poczatek = QByteArray(pole) + ':';
  for (const QByteArray& linia : plik.readAll().split('\n'))
    if (linia.startsWith(poczatek))
      return linia.mid(poczatek.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int otwarcia = 7;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0)
      otwarcia = std::max(1, std::atoi(argv[i] + 24));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argcQt = 1;
  QApplication aplikacja(argcQt, argv);

  auto* okno = new TForm1();
  okno->show();
  QApplication::processEvents();
  const double naStart = PamiecMB("VmRSS");
  // sum of (xi - ci)^2 from 0 with step 1: ci moves along each xi.
  const int n = 99;
  std::string funkcja;
  for (int i = 1; i <= n; ++i) {
    const int c = i < n ? 1010 : 99998 - 1010 * (n - 1);
    if (i > 1) funkcja += '+';
    funkcja.append("(x").append(std::to_string(i)).append("-").append(std::to_string(c)).append(")^2");
  }
  okno->GaussaSeidla1->trigger();
  okno->Eilzm->setText(QString::number(n));
  okno->BokilzmClick();
  okno->Ef->setText(QString::fromStdString(funkcja));
  for (int i = 0; i < n; ++i) okno->Edynx[i]->setText(QStringLiteral("0"));
  okno->Etau->setText(QStringLiteral("1"));
  okno->BliczClick();
  QApplication::processEvents();
  const double wSzukaniu = PamiecMB("VmHWM");
  const std::size_t wiersze = okno->przebiegSzukania.Wiersze();
  if (wiersze != 99999 || okno->przebiegSzukania.Zmienne() != n) {
    std::printf("UNEXPECTED: the course has %zu rows of %d variables\n", wiersze,
                okno->przebiegSzukania.Zmienne());
    return 1;
  }

  // The memory with the window open is read after the first opening, when
  // the window is what the program makes; the later openings, each of a
  // new window (which the program never does: it keeps the one it made),
  // are for the time only.
  std::vector<double> czasy;
  double zOknem = 0, szczyt = 0, wlasna = 0, biblioteki = 0;
  for (int k = 0; k < otwarcia; ++k) {
    delete okno->oknoPrzebiegu;
    okno->oknoPrzebiegu = nullptr;
    QApplication::processEvents();
    const double t0 = CzasWatku();
    okno->Przebiegszukania1->trigger();
    QApplication::processEvents();
    okno->oknoPrzebiegu->repaint();
    czasy.push_back(CzasWatku() - t0);
    if (k == 0) {
      zOknem = PamiecMB("VmRSS");
      szczyt = PamiecMB("VmHWM");
      wlasna = PamiecMB("RssAnon");
      biblioteki = PamiecMB("RssFile");
    }
  }

  std::printf("course: %zu rows of %d variables\n", wiersze, n);
  std::printf("open: min %.1f ms, runs", *std::min_element(czasy.begin(), czasy.end()));
  for (double c : czasy) std::printf(" %.1f", c);
  std::printf(" ms\n");
  std::printf(
      "memory: start %.1f MB, peak during the search %.1f MB, with the window open %.1f MB "
      "(peak %.1f MB)\n",
      naStart, wSzukaniu, zOknem, szczyt);
  std::printf(
      "memory with the window open: %.1f MB the process's own, %.1f MB pages of files "
      "(libraries, fonts); the course holds %.1f MB\n",
      wlasna, biblioteki, static_cast<double>(okno->przebiegSzukania.Pamiec()) / 1048576.0);
  delete okno;
  return 0;
}
