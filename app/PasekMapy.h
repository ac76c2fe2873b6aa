// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The strip under the map of a search: how far f lies above its minimum,
// and the step, against the evaluations, all on log axes, with the current
// step of the map marked. It is drawn from the course of the search, which
// spans all its evaluations (the map's record holds only the first 10^6),
// so that a long search shows whole: where it descends and where it creeps.

#include <cstdint>

#include "app/Qcp.h"

class ZapisPrzebiegu;

class PasekMapy : public QCustomPlot {
  Q_OBJECT
 public:
  explicit PasekMapy(QWidget* rodzic);

  // The course, f less fMin (points at or below it are left out) and, for a
  // course with a step, the step.
  void Ustaw(const ZapisPrzebiegu& przebieg, double fMin);
  void Wyczysc();
  // The map's current step: the evaluations shown (0: none yet). Redraws
  // only the marker.
  void UstawKrok(std::uint64_t obliczenia);
  // Fonts and lines times `skala` (the presentation mode).
  void UstawSkale(double skala);
  // Tall enough for two decades of labels and the axis's name.
  QSize sizeHint() const override { return QSize(400, fontMetrics().height() * 9); }

  QCPGraph* KrzywaF() const { return krzywaF; }
  QCPGraph* KrzywaKroku() const { return krzywaKroku; }
  QCPItemStraightLine* Znacznik() const { return znacznik; }

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  void ZbudujOsie();
  void ZbudujKrzywaF();
  void ZbudujKrzywaKroku();
  void ZbudujZnacznik();

  QCPGraph* krzywaF = nullptr;
  QCPGraph* krzywaKroku = nullptr;
  QCPItemStraightLine* znacznik = nullptr;
};
