#pragma once

// The window over a long search: how many evaluations it has made, the best
// value so far and, where the method has one, its current step; "Przerwij"
// (and Escape, and closing the window) asks the search to stop.

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

class OknoPostepu : public QDialog {
  Q_OBJECT
 public:
  explicit OknoPostepu(QWidget* wlasciciel);

  void pokazKrok(bool tak);
  void odswiez(std::uint64_t obliczenia, double najlepsza, double krok);

  QLabel* Lobliczenia = nullptr;
  QLabel* Lnajlepsza = nullptr;
  QLabel* Lkrok = nullptr;
  QPushButton* Bprzerwij = nullptr;
  std::function<void()> naPrzerwanie;

  void reject() override;  // Escape and the close box

 private:
  void Przerwij();
};
