// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The progress of a long replay of the map's search, and its stop: a bar
// of the evaluations recorded and "Przerwij". It shows up once a replay has
// taken a moment, not for one that ends at once.

#include <QWidget>
#include <cstdint>

class PowtorkaSzukania;
class QProgressBar;
class QPushButton;
class QTimer;

class PostepPowtorki : public QWidget {
  Q_OBJECT
 public:
  explicit PostepPowtorki(QWidget* rodzic);

  // Follows `powtorka` (of at most `najwiecej` evaluations) until Koniec.
  void Zacznij(const PowtorkaSzukania* powtorka, std::uint64_t najwiecej);
  void Koniec();

  QProgressBar* Pasek = nullptr;
  QPushButton* Bprzerwij = nullptr;

 Q_SIGNALS:
  // "Przerwij" clicked: the replay is to stop, keeping what it has.
  void Przerwij();

 private:
  const PowtorkaSzukania* powtorka = nullptr;
  QTimer* zegar = nullptr;
};
