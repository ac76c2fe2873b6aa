// SPDX-License-Identifier: GPL-3.0-or-later
// The search path on the plot: what the script with the path of a long
// search costs to write, how large it is, and how long gnuplot needs to draw
// it, with the path as the plot draws it (at most kNajwiecejPunktowDrogi
// points) against the whole course (every kept row, as it was drawn before
// the thinning). The course is that of a search of a million accepted
// points on two variables, a spiral that winds in, recorded into a
// ZapisPrzebiegu as a run of the program records it (which keeps 100,000
// rows of it); the script is the one the plot command writes (27 lines,
// then SkryptZDroga with the box of the default ranges).
//
// The two ways run interleaved (A, B, A, B ...), five rounds; writing is
// timed in the thread's CPU time, gnuplot in its own CPU time (user and
// system, from wait4), drawing the script in batch mode into a PNG file.
// The fastest round of each way is reported: other load only ever adds.
// The last line sums it up:
//   path: R rows -> P points, script A kB -> B kB, writing X ms -> Y ms,
//   gnuplot U s -> V s of CPU
// With --benchmark_min_time (as the sanitizer build runs every benchmark
// as a test) one round with 20,000 accepted points, and gnuplot only when
// it is installed.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "methods/ZapisPrzebiegu.h"
#include "plot/DrogaSzukania.h"

namespace {

double CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The first 27 lines of the script for x1*x2 with the default ranges, as
// the plot command writes them; only the last line matters to the path.
QByteArray Szablon() {
  QByteArray s =
      "set title \"Wykres funkcji 3-D  (klawisze \\\"q\\\" i \\\"w\\\" zmieniają granice "
      "przedziałów)\"\r\nset contour\r\nset isosamples 30\r\n\r\n"
      "xrmin = -5\r\nxrmax = 5\r\nyrmin = -5\r\nyrmax = 5\r\n";
  for (const char* k : {"q", "w"}) {
    s += QByteArray("bind ") + k + " \" \\\r\n";
    for (int i = 0; i < 7; ++i) s += "  replot; \\\r\n";
    s += "  \"\r\n";
  }
  return s + "splot [xrmin:xrmax] [yrmin:yrmax] 100.0*(y-x**2)**2+(1.0-x)**2\r\n";
}

// gnuplot's CPU time, in seconds, to draw the script into a PNG file; -1
// when it cannot be run or fails.
double CzasGnuplota(const QString& skrypt, const QString& obraz) {
  const std::string ustawienia =
      "set terminal pngcairo size 640,480; set output '" + obraz.toStdString() + "'";
  const std::string plik = skrypt.toStdString();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // No display: batch mode with a file terminal.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execlp("gnuplot", "gnuplot", "-e", ustawienia.c_str(), plik.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int stan = 0;
  rusage zuzycie{};
  if (wait4(pid, &stan, 0, &zuzycie) != pid || !WIFEXITED(stan) || WEXITSTATUS(stan) != 0)
    return -1;
  auto s = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return s(zuzycie.ru_utime) + s(zuzycie.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  bool krotko = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_min_time", 20) == 0) krotko = true;
  const int kroki = krotko ? 20000 : 1000000;
  const int rundy = krotko ? 1 : 5;

  ZapisPrzebiegu zapis;
  zapis.Zacznij(2, true);
  for (int k = 0; k < kroki; ++k) {
    const double t = k * (1e-4 * 1000000 / kroki), r = 4.0 * std::exp(-t / 20.0);
    const double x[2] = {1 + r * std::cos(t), 1 + r * std::sin(t)};
    zapis.Dodaj(static_cast<std::uint64_t>(3 * k + 1), r * r, 0.5, x);
  }
  const QByteArray szablon = Szablon();
  const PrzedzialPodstawy przedzial{-5, 5, -5, 5};
  QTemporaryDir katalog;
  if (!katalog.isValid()) return 1;
  const bool jestGnuplot = std::system("command -v gnuplot >/dev/null 2>&1") == 0;

  struct Sposob {
    const char* nazwa;
    std::size_t najwiecej;
    double pisanie = INFINITY, gnuplot = INFINITY;
    qsizetype bajty = 0;
    std::size_t punkty = 0;
  } sposoby[] = {{"whole course", zapis.Wiersze()}, {"thinned path", kNajwiecejPunktowDrogi}};

  for (int runda = 0; runda < rundy; ++runda) {
    for (Sposob& s : sposoby) {
      const double t0 = CzasWatku();
      const QByteArray skrypt = SkryptZDroga(szablon, zapis, przedzial, s.najwiecej);
      const double t1 = CzasWatku();
      s.pisanie = std::min(s.pisanie, t1 - t0);
      s.bajty = skrypt.size();
      s.punkty = PunktyDrogi(zapis, s.najwiecej).size();
      if (!jestGnuplot) continue;
      const QString nazwa = katalog.filePath(QStringLiteral("skrypt.gp"));
      QFile plik(nazwa);
      if (!plik.open(QIODevice::WriteOnly) || plik.write(skrypt) != skrypt.size()) return 1;
      plik.close();
      const double g = CzasGnuplota(nazwa, katalog.filePath(QStringLiteral("obraz.png")));
      if (g < 0) {
        std::fprintf(stderr, "gnuplot failed on the script of the %s\n", s.nazwa);
        return 1;
      }
      s.gnuplot = std::min(s.gnuplot, g);
    }
  }
  for (const Sposob& s : sposoby)
    std::printf("%-13s %7zu points  script %8.1f kB  writing %8.2f ms  gnuplot %6.3f s of CPU\n",
                s.nazwa, s.punkty, s.bajty / 1024.0, 1e3 * s.pisanie,
                jestGnuplot ? s.gnuplot : NAN);
  std::printf(
      "path: %zu rows -> %zu points, script %.0f kB -> %.0f kB, writing %.1f ms -> %.1f ms, "
      "gnuplot %.3f s -> %.3f s of CPU\n",
      zapis.Wiersze(), sposoby[1].punkty, sposoby[0].bajty / 1024.0, sposoby[1].bajty / 1024.0,
      1e3 * sposoby[0].pisanie, 1e3 * sposoby[1].pisanie, jestGnuplot ? sposoby[0].gnuplot : NAN,
      jestGnuplot ? sposoby[1].gnuplot : NAN);
  return 0;
}
