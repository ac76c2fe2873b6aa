// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SeriaBezOkna.h"

#include <QString>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/PlikZadania.h"
#include "methods/Seria.h"
#include "methods/TabelaMetod.h"

#ifdef _WIN32
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifndef MINIM_WERSJA
// Runs a series of searches from the command line and gives the exit code. UruchomBezOkna first
// looks for one of the program's own options and, finding none, returns before doing anything
// else. Otherwise it reads the arguments strictly and hands them to Seria_, which loads the
// exercise file, checks its plan, starts the series and polls it until it ends, then writes the
// CSV and prints the summary. The signal handler and the polling loop share one flag, and the loop
// does the stopping. Help and version go to standard output, messages and progress to standard
// error.
#define MINIM_WERSJA "?"
#endif

namespace {

// Written by the handler, read by the loop of Seria_; volatile sig_atomic_t is a type that a
// signal handler may portably write.
volatile std::sig_atomic_t sygnal = 0;

// The first SIGINT or SIGTERM stops the series (the runs ended are written);
// a second one ends the program at once.
extern "C" void NaSygnal(int s) {
  sygnal = s;
  // The default action returns for this signal number alone: after a SIGINT, SIGTERM still comes
  // here.
  std::signal(s, SIG_DFL);
}

// Asks about standard error, where the progress goes, so redirecting standard output changes
// nothing.
bool NaTerminalu() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

void Blad(const std::string& tekst) {
  std::fprintf(stderr, "minimalizacja: %s\n", tekst.c_str());
  std::fflush(stderr);
}

const char* const kPomoc =
    "Składnia: minimalizacja [PLIK.minim]\n"
    "   albo:  minimalizacja --seria PLIK.minim --wyniki WYNIKI.csv [--watki N]\n"
    "                        [--czesc K/N] [--postep]\n"
    "\n"
    "Bez opcji uruchamia program okienkowy (i otwiera podany PLIK.minim).\n"
    "Z opcją --seria liczy serię uruchomień zapisaną w pliku zadania (obiekt\n"
    "\"seria\") bez okna i bez ekranu, i zapisuje jej wyniki jako CSV.\n"
    "\n"
    "  --seria PLIK.minim   plik zadania z planem serii\n"
    "  --wyniki WYNIKI.csv  plik CSV wyników: wiersz nagłówka i wiersz na uruchomienie\n"
    "  --watki N            liczba wątków (domyślnie tyle, ile rdzeni procesora)\n"
    "  --czesc K/N          tylko uruchomienia o numerach dających resztę K z dzielenia\n"
    "                       przez N (1 <= K <= N); N części złączonych (nagłówek raz,\n"
    "                       wiersze według numeru) daje CSV całej serii\n"
    "  --postep             postęp na standardowe wyjście błędów także wtedy, gdy nie\n"
    "                       jest ono terminalem (na terminalu zawsze; raz na sekundę)\n"
    "  --pomoc              ten opis\n"
    "  --wersja             wersja programu\n"
    "\n"
    "Kody wyjścia: 0 seria policzona; 1 błędne dane (nic nie zapisano); 2 przerwana\n"
    "sygnałem SIGINT albo SIGTERM (zapisano uruchomienia zakończone do tej pory).\n";

// The whole text must be a number without a sign or blanks: "4x" stops at "x" and fails, as do
// "-1" and a value beyond 64 bits. After a failure w may still have changed ("4x" leaves 4 in it),
// so it counts only when the result is true.
bool LiczbaCalkowita(std::string_view t, std::uint64_t& w) {
  if (t.empty()) return false;
  const std::from_chars_result r = std::from_chars(t.data(), t.data() + t.size(), w);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// The shortest text that reads back as the same double, with "." in every locale. to_chars puts no
// zero at the end, hence the length taken from r.ptr.
std::string Liczba(double v) {
  char b[32];
  const std::to_chars_result r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

// Takes a fraction, not a percentage: 0.1234 gives "12.3".
std::string Procent(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", 100 * v);
  return b;
}

// What the series found, one line per parameter set, then the whole.
void Podsumowanie(const Seria& s, const PodsumowanieSerii& p, double sekundy,
                  const std::string& wyniki) {
  const UkladSerii& u = s.Uklad();
  for (const PodsumowanieZestawu& z : p.zestawy) {
    // A set none of whose runs ended has no statistics to show.
    if (z.uruchomienia == 0) continue;
    const UkladSerii::Zestaw& zs = u.Zestawy()[z.zestaw];
    const OpisMetody& opis = TabelaMetod()[static_cast<std::size_t>(zs.wiersz)];
    std::string t = opis.nazwa;
    // A NaN is not equal to itself, so the comparison leaves out the parameters that hold no
    // number.
    for (std::size_t i = 0; i < zs.parametry.size(); ++i)
      if (zs.parametry[i] == zs.parametry[i])
        t += std::string(" ") + opis.parametry[i].nazwa + "=" + Liczba(zs.parametry[i]);
    t += ": uruchomienia " + std::to_string(z.uruchomienia) + ", sukcesy " +
         std::to_string(z.sukcesy) + " (" + Procent(z.sukces) + " %, przedział 95 % " +
         Procent(z.sukcesOd) + "–" + Procent(z.sukcesDo) + " %), obliczenia: mediana " +
         Liczba(z.mediana) + ", kwartyle " + Liczba(z.kwartyl1) + "–" + Liczba(z.kwartyl3) +
         ", najmniej " + std::to_string(z.najmniej) + ", najwięcej " + std::to_string(z.najwiecej);
    if (!z.minima.empty()) {
      t += "; minima (nr ×uruchomienia):";
      // Minima are indexed from 0 and shown from 1.
      for (std::size_t m = 0; m < z.minima.size(); ++m)
        t += std::string(m > 0 ? "," : "") + " " + std::to_string(z.minima[m].minimum + 1) + " ×" +
             std::to_string(z.minima[m].uruchomienia);
    }
    t += "; nieudane " + std::to_string(z.nieudane);
    std::fprintf(stderr, "%s\n", t.c_str());
  }
  std::string t = p.czesciowe ? "seria przerwana, wyniki częściowe: " : "seria: ";
  // The time is rounded to milliseconds before Liczba prints it in full: 1.23456 s becomes 1235 /
  // 1000, shown as 1.235.
  t += "uruchomienia " + std::to_string(p.uruchomienia) + " z " + std::to_string(s.Wszystkie()) +
       ", obliczenia " + std::to_string(p.obliczenia) + ", minima " +
       std::to_string(p.minima.size()) + ", czas " + Liczba(std::round(sekundy * 1000) / 1000) +
       " s; zapisano " + wyniki;
  std::fprintf(stderr, "%s\n", t.c_str());
  std::fflush(stderr);
}

// Each failure up to the start of the series returns 1 before the results file is touched.
int Seria_(const std::string& plik, const std::string& wyniki, int watki, std::uint64_t czesc,
           std::uint64_t czesci, bool postep) {
  QString blad;
  const std::optional<ZadaniePliku> z =
      CzytajPlikZadania(QString::fromLocal8Bit(plik.c_str()), blad);
  if (!z) {
    Blad("nie można otworzyć pliku „" + plik + "”: " + blad.toStdString());
    return 1;
  }
  if (!z->seria) {
    Blad("plik „" + plik + "” nie ma planu serii (obiektu \"seria\")");
    return 1;
  }
  const ProblemSerii problem = ProblemSeriiZadania(*z);
  // An empty text means that the plan is good; it is checked before the series is built from it.
  const std::string b = SprawdzPlan(problem, *z->seria);
  if (!b.empty()) {
    Blad("plik „" + plik + "”: " + b);
    return 1;
  }
  Seria seria(problem, *z->seria, czesc, czesci);
  const auto poczatek = std::chrono::steady_clock::now();
  // The handlers are in place before the runs start, so an early signal is kept in the flag until
  // the loop sees it. While the file is being read, a signal still has its previous action.
  std::signal(SIGINT, NaSygnal);
  std::signal(SIGTERM, NaSygnal);
  seria.Uruchom(watki);
  const bool pokazuj = postep || NaTerminalu();
  auto ostatni = poczatek;
  while (!seria.Zakonczona()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The flag is never cleared, so after a signal this is called on each pass until the series
    // reports its end.
    if (sygnal != 0) seria.Przerwij();
    const auto teraz = std::chrono::steady_clock::now();
    // Counted from the start, so a series shorter than a second prints no progress line.
    if (pokazuj && teraz - ostatni >= std::chrono::seconds(1)) {
      ostatni = teraz;
      const std::uint64_t gotowe = seria.Gotowe(), wszystkie = seria.Wszystkie();
      const double s = std::chrono::duration<double>(teraz - poczatek).count();
      std::string t = "seria: " + std::to_string(gotowe) + " z " + std::to_string(wszystkie) +
                      " uruchomień (" +
                      Procent(wszystkie ? double(gotowe) / double(wszystkie) : 1) + " %)";
      // The time left assumes the pace so far: 25 of 100 runs in 10 s give 10 * 75 / 25 = 30 s.
      // Adding 0.5 rounds to whole seconds, and with no run ended there is nothing to divide by.
      if (gotowe > 0)
        t += ", zostało ok. " +
             std::to_string(
                 static_cast<long long>(s * double(wszystkie - gotowe) / double(gotowe) + 0.5)) +
             " s";
      std::fprintf(stderr, "%s\n", t.c_str());
      std::fflush(stderr);
    }
  }
  seria.Czekaj();
  const double sekundy =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
  const PodsumowanieSerii p = seria.Podsumuj();
  // The CSV is made whole in memory and written after an interruption too. If writing fails the
  // code is 1, even for an interrupted series, and no summary is printed.
  const std::string csv = CsvSerii(seria);
  if (!ZapiszPlik(QString::fromLocal8Bit(wyniki.c_str()), QByteArray::fromStdString(csv), blad)) {
    Blad("nie można zapisać pliku „" + wyniki + "”: " + blad.toStdString());
    return 1;
  }
  Podsumowanie(seria, p, sekundy, wyniki);
  // The series' own state decides, not the flag: a signal that comes when all is done need not
  // make the result partial.
  return p.czesciowe ? 2 : 0;
}

}  // namespace

std::optional<int> UruchomBezOkna(int argc, char** argv) {
  // Only the program's own options make it a program without a window; a
  // file name or Qt's options start the window.
  const std::vector<std::string_view> wlasne{"--seria",  "--wyniki", "--watki", "--czesc",
                                             "--postep", "--pomoc",  "--wersja"};
  bool bezOkna = false;
  // An option counts alone or followed by "=": "--watki=4" matches, "--watkiX" does not. One match
  // is enough to put all the arguments under the strict reading below.
  for (int i = 1; i < argc && !bezOkna; ++i) {
    const std::string_view a = argv[i];
    for (std::string_view w : wlasne)
      if (a == w || (a.starts_with(w) && a.size() > w.size() && a[w.size()] == '=')) bezOkna = true;
  }
  if (!bezOkna) return std::nullopt;
#ifdef _WIN32
  // A program of the window subsystem: its output goes to the console it
  // was started from.
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    // Attaching does not redirect the C streams, so they are opened again on the console. Without
    // a parent console they stay as they were.
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
#endif
  std::string plik, wyniki;
  // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
  int watki = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Part 1 of 1 is the whole series.
  std::uint64_t czesc = 1, czesci = 1;
  bool postep = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    std::string_view wartosc;
    bool zWartoscia = false;
    // Splits at the first "=", so a value may hold more of them: "--seria=a=b.minim" gives
    // "a=b.minim".
    if (const std::size_t r = a.find('='); a.starts_with("--") && r != std::string_view::npos) {
      wartosc = a.substr(r + 1);
      a = a.substr(0, r);
      zWartoscia = true;
    }
    // Gives the value after "=", else the next argument, moving i past it so that the loop does
    // not read it as an option. That argument is taken whatever it looks like, even with "--" in
    // front.
    auto nastepna = [&](std::string_view& w) {
      if (zWartoscia) {
        w = wartosc;
        return true;
      }
      if (i + 1 >= argc) return false;
      w = argv[++i];
      return true;
    };
    std::string_view w;
    // Ends the reading at once: later arguments are not looked at, but an error in an earlier one
    // has already returned 1.
    if (a == "--pomoc") {
      std::fputs(kPomoc, stdout);
      return 0;
    }
    if (a == "--wersja") {
      std::printf(
          "minimalizacja %s\n"
          "Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej "
          "<https://gnu.org/licenses/gpl.html>.\n"
          "To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.\n"
          "Nie ma ŻADNEJ GWARANCJI w granicach dozwolonych przez prawo.\n",
          MINIM_WERSJA);
      return 0;
    }
    // With a value, as in "--postep=1", it falls through to the unknown options.
    if (a == "--postep" && !zWartoscia) {
      postep = true;
    } else if (a == "--seria" || a == "--wyniki" || a == "--watki" || a == "--czesc") {
      if (!nastepna(w)) {
        Blad("opcja " + std::string(a) + " wymaga wartości\nWięcej: minimalizacja --pomoc");
        return 1;
      }
      if (a == "--seria") {
        plik = w;
      } else if (a == "--wyniki") {
        wyniki = w;
      } else if (a == "--watki") {
        std::uint64_t n = 0;
        // The range is checked on 64 bits, before the number is narrowed to int.
        if (!LiczbaCalkowita(w, n) || n < 1 || n > 4096) {
          Blad("--watki: liczba wątków musi być liczbą całkowitą od 1 do 4096 („" + std::string(w) +
               "”)");
          return 1;
        }
        watki = static_cast<int>(n);
      } else {
        // "2/5" gives kk = 2 and nn = 5. "0/5", "6/5" and "3" are refused, and so is "1/2/3",
        // whose rest "2/3" is not a number.
        const std::size_t k = w.find('/');
        std::uint64_t kk = 0, nn = 0;
        if (k == std::string_view::npos || !LiczbaCalkowita(w.substr(0, k), kk) ||
            !LiczbaCalkowita(w.substr(k + 1), nn) || nn < 1 || kk < 1 || kk > nn) {
          Blad("--czesc: część musi być podana jako K/N, 1 <= K <= N („" + std::string(w) + "”)");
          return 1;
        }
        czesc = kk;
        czesci = nn;
      }
    } else {
      Blad("nieznana opcja albo argument „" + std::string(argv[i]) +
           "”\nWięcej: minimalizacja --pomoc");
      return 1;
    }
  }
  // Checked after the loop, since the options come in any order; an empty value, as in "--seria=",
  // ends here too.
  if (plik.empty()) {
    Blad("brak opcji --seria PLIK.minim\nWięcej: minimalizacja --pomoc");
    return 1;
  }
  if (wyniki.empty()) {
    Blad("brak opcji --wyniki WYNIKI.csv\nWięcej: minimalizacja --pomoc");
    return 1;
  }
  // An exception from the run, such as one for lack of memory, becomes a message and code 1.
  try {
    return Seria_(plik, wyniki, watki, czesc, czesci, postep);
  } catch (const std::exception& e) {
    Blad(std::string("błąd: ") + e.what());
    return 1;
  }
}
