// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test helpers shared by the GUI tests: a recorder that takes the place of
// every message box, and a watchdog that fails the test instead of hanging
// when a modal window that the test did not expect appears.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "app/Komunikat.h"

// The top-level windows still shown, each by its class and title; widgets
// deleted later go first. A test's cleanup leaves none (SprawdzBezOkien).
QStringList PozostaleOkna();
// Fails the test when a top-level window is still shown after it, once
// the events pending have had a few seconds to close it.
void SprawdzBezOkien();

// Records every message box shown while it lives; none is shown for real.
class RejestratorKomunikatow {
 public:
  RejestratorKomunikatow();
  ~RejestratorKomunikatow();
  RejestratorKomunikatow(const RejestratorKomunikatow&) = delete;
  RejestratorKomunikatow& operator=(const RejestratorKomunikatow&) = delete;

  QList<Komunikat> komunikaty;
  // Texts of the recorded boxes, in order.
  QStringList teksty() const;
  void wyczysc() { komunikaty.clear(); }

 private:
  FunkcjaKomunikatu poprzednia;
};

// Checks every 200 ms for a modal widget; one that appears is closed and
// recorded, and the test that owns the watchdog fails in its destructor.
class StraznikOkienModalnych : public QObject {
  Q_OBJECT
 public:
  StraznikOkienModalnych();
  ~StraznikOkienModalnych() override;
  // Call when the test opens a modal window on purpose.
  void dozwolone(bool tak) { dozwoloneOkna = tak; }
  QStringList nieoczekiwane;

 private:
  void sprawdz();
  QTimer zegar;
  bool dozwoloneOkna = false;
};
