// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The legend of the map of a search and the note over it. The legend goes
// below the map, not over it: in a small window (or at a large scale of the
// screen) the map next to its colour scale is narrower than the legend,
// which then hid half of it. Its items fill as few rows as the width takes,
// evenly. The note, over the map's top left corner, tells of a long search
// whose value stopped falling long before it ended (its map shows the first
// evaluations, where nothing seems to move).

#include <QObject>
#include <cstdint>

class QCustomPlot;
class QCPItemText;
class QCPLayoutGrid;
class QFont;

class LegendaMapy : public QObject {
  Q_OBJECT
 public:
  // Lays the plot out: the map (and later its colour scale) in the top row,
  // the legend across the row below.
  LegendaMapy(QCustomPlot* wykres, const QFont& czcionka);

  // The top row, where the colour scale goes beside the map.
  QCPLayoutGrid* Gora() const { return gora; }
  // The legend's rows anew for the width laid out (after each layout of the
  // plot); true when they changed, and the plot is laid out again.
  bool Uloz();
  // Fonts and icons of the legend, and the note's font, for the view.
  void Skaluj(double skala, const QFont& czcionka, const QFont& tekst);
  // The note, made when the plot's items before it have been.
  void ZbudujNapisPostoju();
  // The note "f nie maleje od obliczenia N"; none for 0.
  void Postoj(std::uint64_t obliczenie);
  QCPItemText* NapisPostoju() const { return napisPostoju; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void ZbudujUklad();

  QCustomPlot* wykres;
  QCPLayoutGrid* gora = nullptr;
  QCPItemText* napisPostoju = nullptr;
};
