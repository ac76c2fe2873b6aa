// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window over a long search: how many evaluations it has made, the best
// value so far and, where the method has one, its current step; "Przerwij"
// (and Escape, and closing the window) asks the search to stop.
//
// While it is open, it alone takes the user's input: mouse, keys and
// shortcuts meant for any other window of the program are dropped (a
// message box the search opens takes its own). Unlike a modal window it
// leaves the other windows' close requests alone, so that the main window
// can be closed during a search; and the actions added to it (the main
// window's "Koniec") keep their shortcuts over it. It takes the focus when it
// opens, with "Przerwij" as its focus widget.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

class OknoPostepu : public QDialog {
  Q_OBJECT
 public:
  explicit OknoPostepu(QWidget* wlasciciel);
  ~OknoPostepu() override;

  // Shows the step, or not; `nazwa` is the method's name of it (τ).
  void pokazKrok(bool tak, const QString& nazwa = QStringLiteral("τ"));
  void odswiez(std::uint64_t obliczenia, double najlepsza, double krok);

  QLabel* Lobliczenia = nullptr;
  QLabel* Lnajlepsza = nullptr;
  QLabel* Lkrok = nullptr;
  QPushButton* Bprzerwij = nullptr;
  std::function<void()> naPrzerwanie;

  void reject() override;  // Escape and the close box
  // What "Przerwij" does: the button shows that the search is stopping, and
  // the search is asked to stop.
  void Przerwij();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  // Shown by the program, it takes the focus, so that its keys (Escape,
  // Ctrl+X) reach it at once.
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  bool Przepuszcza(QObject* obiekt) const;
};
