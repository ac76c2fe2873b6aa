// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's side of a run on a thread of its own (methods/PrzebiegWWatku.h):
// it waits for the run with the window's event loop going, so that the
// windows repaint and "Przerwij", Escape, the close box and Ctrl+X work
// also while the method evaluates nothing. A short run ends within the
// first wait, before any event is handled. After that the progress window
// takes the user's input (as for a run on the window's thread), and shows
// itself once the run has lasted half a second; the run's runtime errors go
// to the window as they come. A run asked to stop that has not ended
// kOkresLaski later is left to its thread (abandoned): the thread ends on its
// own, if ever, and reaches nothing of the windows.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class OknoPostepu;
class PrzebiegWWatku;
class QAction;
class QWidget;

class CzekanieNaPrzebieg {
 public:
  // The progress window's owner, the action whose shortcut works over it
  // ("Koniec"), the name of the step it shows (null: none shown).
  CzekanieNaPrzebieg(QWidget* wlasciciel, QAction* koniec, const char* nazwaKroku);
  ~CzekanieNaPrzebieg();
  CzekanieNaPrzebieg(const CzekanieNaPrzebieg&) = delete;
  CzekanieNaPrzebieg& operator=(const CzekanieNaPrzebieg&) = delete;

  // How long a run asked to stop may take to end before it is left.
  static constexpr std::chrono::milliseconds kOkresLaski{500};

  // Starts the run and waits for its end (true) or its abandonment (false);
  // `naBlad` takes the evaluator's message of the last runtime error, each
  // time there were new ones.
  bool Czekaj(const std::shared_ptr<PrzebiegWWatku>& przebieg,
              const std::function<void(const std::string&)>& naBlad);
  // What "Przerwij" does, from the window that waits (its close, Ctrl+X).
  void Przerwij();

 private:
  void ZadajPrzerwania();

  QWidget* wlasciciel;
  QAction* koniec;
  const char* nazwaKroku;
  std::shared_ptr<PrzebiegWWatku> przebieg;
  std::unique_ptr<OknoPostepu> oknoPostepu;
  bool przerwanie = false;         // asked to stop
  bool przerwanieWczesne = false;  // asked before the run began
  std::chrono::steady_clock::time_point czasPrzerwania;
};

// The message of an abandoned run of the method named `metoda`.
QString KomunikatPorzucenia(const QString& metoda);
