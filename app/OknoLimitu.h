// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Limit obliczeń": whether a search stops after a given number of
// evaluations of the function, and after how many. Not modal, like the chart
// settings: "OK" checks the number, hides the window and emits accepted().

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

class OknoLimitu : public QDialog {
  Q_OBJECT
 public:
  explicit OknoLimitu(QWidget* wlasciciel);

  // Shows `limit`, the limit now in force (0 for none), in the fields.
  void Pokaz(std::uint64_t limit);

  // The limit chosen: 0 for none.
  std::uint64_t Limit() const { return limit; }

  QCheckBox* CBlimit = nullptr;
  QLineEdit* Elimit = nullptr;
  QPushButton* Bok = nullptr;
  QPushButton* Banuluj = nullptr;

  void accept() override;

 private:
  std::uint64_t limit;
};
