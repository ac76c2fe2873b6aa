// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CzekanieNaPrzebieg.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

#include "app/OknoPostepu.h"
#include "methods/PrzebiegWWatku.h"

namespace {

using Zegar = std::chrono::steady_clock;

// The wait before the event loop takes over: most runs end within it, and
// it keeps the loop away far below what a user notices.
constexpr auto kPierwszeCzekanie = std::chrono::milliseconds(50);
// How often the loop looks at the run.
constexpr int kOdstepSprawdzaniaMs = 10;
// Counted from the start of the run, so the first 50 ms wait is part of it.
constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);

}  // namespace

CzekanieNaPrzebieg::CzekanieNaPrzebieg(QWidget* w, QAction* k, const char* nazwa)
    : wlasciciel(w), koniec(k), nazwaKroku(nazwa) {}

// The callback holds `this`, so it is dropped before the members it would touch are destroyed.
CzekanieNaPrzebieg::~CzekanieNaPrzebieg() {
  if (oknoPostepu) oknoPostepu->naPrzerwanie = nullptr;
}

bool CzekanieNaPrzebieg::Czekaj(const std::shared_ptr<PrzebiegWWatku>& p,
                                const std::function<void(const std::string&)>& naBlad) {
  przebieg = p;
  // A stop asked for before there was a run only set a flag; now that `przebieg` is set it is
  // passed on, before the thread starts.
  if (przerwanieWczesne) ZadajPrzerwania();
  const Zegar::time_point poczatek = Zegar::now();
  std::thread watek = PrzebiegWWatku::Uruchom(p);
  std::uint64_t bledy = 0;
  // Compares the run's error count with the last one seen: several errors between two looks give
  // one call of `naBlad`, an unchanged count gives none.
  auto zglosBledy = [&] {
    std::string komunikat;
    const std::uint64_t teraz = p->Bledy(&komunikat);
    if (teraz != bledy) {
      bledy = teraz;
      naBlad(komunikat);
    }
  };
  bool porzucony = false;
  if (!p->Czekaj(kPierwszeCzekanie)) {
    // From here on the progress window takes the input, shown or not.
    oknoPostepu = std::make_unique<OknoPostepu>(wlasciciel);
    oknoPostepu->naPrzerwanie = [this] { ZadajPrzerwania(); };
    if (koniec != nullptr) oknoPostepu->addAction(koniec);
    oknoPostepu->pokazKrok(
        nazwaKroku != nullptr,
        QCoreApplication::translate("TabelaMetod", nazwaKroku != nullptr ? nazwaKroku : ""));
    // The window did not exist when this stop was asked for. If its callback leads back to
    // ZadajPrzerwania, that returns at once, `przerwanie` being set.
    if (przerwanie) oknoPostepu->Przerwij();
    bool widoczne = false;
    Zegar::time_point odswiezone = poczatek;
    QEventLoop petla;
    QTimer zegar;
    zegar.setInterval(kOdstepSprawdzaniaMs);
    QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
      zglosBledy();
      // Looked at before the grace period, so a run that ended late, but before this tick, still
      // counts as finished and is joined.
      if (p->Zakonczony()) {
        petla.quit();
        return;
      }
      const Zegar::time_point teraz = Zegar::now();
      if (przerwanie && teraz - czasPrzerwania >= kOkresLaski) {
        porzucony = true;
        petla.quit();
        return;
      }
      if (!oknoPostepu) return;
      // The window first shows about 500 ms into the run and is then refreshed at about 750 ms,
      // 1000 ms and so on.
      const bool doOdswiezenia =
          widoczne ? teraz - odswiezone >= kOdstepOdswiezania : teraz - poczatek >= kOpoznienieOkna;
      if (doOdswiezenia) {
        const PrzebiegWWatku::Odczyt o = p->Postep();
        oknoPostepu->odswiez(o.obliczenia, o.najlepsza, o.krok);
        odswiezone = teraz;
        if (!widoczne) {
          widoczne = true;
          oknoPostepu->show();
        }
      }
    });
    zegar.start();
    petla.exec();
    zegar.stop();
    oknoPostepu->naPrzerwanie = nullptr;
    oknoPostepu->hide();
    oknoPostepu.reset();
  }
  // A std::thread still joinable when destroyed terminates the program, so either branch must
  // settle it.
  if (porzucony) {
    // The thread keeps the run, which reaches nothing of the windows.
    watek.detach();
  } else {
    watek.join();
    // Catches errors that came after the last tick, or in a run too short for the loop.
    zglosBledy();
  }
  przebieg.reset();
  return !porzucony;
}

void CzekanieNaPrzebieg::Przerwij() {
  if (oknoPostepu)
    oknoPostepu->Przerwij();
  else
    ZadajPrzerwania();
}

// Only the first request during a run counts: a repeat returns before `czasPrzerwania` is set
// again, so it cannot prolong the grace period.
void CzekanieNaPrzebieg::ZadajPrzerwania() {
  if (!przebieg) {
    przerwanieWczesne = true;
    return;
  }
  if (przerwanie) return;
  przerwanie = true;
  czasPrzerwania = Zegar::now();
  przebieg->Przerwij();
}

// The "0.5" is plain text: a change of kOkresLaski has to be repeated here.
QString KomunikatPorzucenia(const QString& metoda) {
  return QCoreApplication::translate(
             "CzekanieNaPrzebieg",
             "Szukanie porzucone: metoda %1 nie skończyła szukania w ciągu %2 s po przerwaniu "
             "(przestała obliczać wartości funkcji). Wynik nie jest pokazany; metoda może "
             "jeszcze liczyć w tle, do końca programu.")
      .arg(metoda)
      .arg(QStringLiteral("0.5"));
}
