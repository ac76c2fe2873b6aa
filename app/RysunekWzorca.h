// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own pattern searches drawn on the map of a search as a
// textbook draws them, at the current evaluation. Hooke-Jeeves: the ±τ
// cross of the exploratory sweep around the point it starts from (the base,
// or the pattern point after a pattern move), the current base highlighted,
// the last pattern move as arrows old base → new base → pattern point, the
// step τ written at the cross, and the trials of the current sweep at full
// strength over the earlier ones, which fade. Gauss-Seidel: the current
// point, the current axis with its ±τ, and the current sweep's trials
// likewise. For one variable the cross is the segment x1 ± τ at the value;
// for more than two only its arms along the slice's axes. Each element is a
// plottable or item of its own, made by a builder of its own.

#include <QPointF>
#include <QString>
#include <QVector>
#include <cstddef>

#include "methods/ZapisKrokow.h"

class QCustomPlot;
class QCPCurve;
class QCPItemLine;
class QCPItemText;
class QColor;

class RysunekWzorca {
 public:
  // How a search's method is drawn.
  enum class Rodzaj { Brak, Wzorzec, Osie };
  static Rodzaj RodzajMetody(const OpisSzukania& opis);

  // Made on the plot's axes, on `warstwa`, out of the legend and empty.
  RysunekWzorca(QCustomPlot* wykres, const QString& warstwa);

  // The figure at the step `pozycja` (evaluations shown) of `zapis`, in the
  // coordinates os1, os2 (n = 1: x1 and f). Nothing for another method.
  void Rysuj(const ZapisKrokow& zapis, std::size_t pozycja, int os1, int os2);
  void Wyczysc();
  // Its elements in the legend, named for the method of `opis` (none for
  // a method it does not draw).
  void WLegendzie(const OpisSzukania& opis);
  // Sizes of its markers and lines times `skala` (the presentation mode).
  void Skaluj(double skala);

  // What is drawn, for a look from outside: the evaluations of the point
  // the cross is around and of the current base (-1: none), the step
  // written, whether the pattern move is shown, the current sweep's trials.
  std::ptrdiff_t Srodek() const { return srodekKrzyza; }
  std::ptrdiff_t Baza() const { return baza; }
  QString NapisKroku() const;
  bool RuchWzorcowy() const;
  // The points the pattern move's arrows join: old base, new base and, once
  // evaluated, the pattern point (none when no move is shown).
  QVector<QPointF> Strzalki() const;
  QCPCurve* Krzyz() const { return krzyz; }
  QCPCurve* ProbyBiezace() const { return odrzucone; }
  QCPCurve* PrzyjeteBiezace() const { return przyjete; }

 private:
  QCPCurve* ZbudujKrzyz();
  QCPCurve* ZbudujBaze();
  QCPCurve* ZbudujProby(const QColor& kolor, double rozmiar);
  QCPCurve* ZbudujWzorcowy();
  QCPCurve* ZbudujRuch();
  QCPItemLine* ZbudujStrzalke();
  QCPItemText* ZbudujNapis();

  // The shown coordinates of evaluation i.
  void Punkt(const ZapisKrokow& z, std::size_t i, double& x, double& y) const;
  // The last evaluation at or before i that starts a sweep.
  static std::size_t PoczatekPrzemiatania(const ZapisKrokow& z, std::size_t i);
  // The last evaluation at or before i with a row of the course (the start,
  // a new base, a shorter step); -1 for none. The base it gives.
  static std::ptrdiff_t OstatnieZdarzenie(const ZapisKrokow& z, std::size_t i);
  static std::size_t BazaZdarzenia(const ZapisKrokow& z, std::size_t e);
  // The arms ±τ about evaluation s: along both shown axes, or along
  // coordinate j alone (j < 0: both).
  void RysujKrzyz(const ZapisKrokow& z, std::size_t s, double tau, std::ptrdiff_t j);
  void RysujProby(const ZapisKrokow& z, std::size_t od, std::size_t i);
  void RysujRuch(const ZapisKrokow& z, std::size_t e, std::size_t i);

  QCustomPlot* wykres;
  QString warstwa;
  int os1 = 0, os2 = 1;
  QCPCurve* krzyz = nullptr;
  QCPCurve* bazaZnak = nullptr;
  QCPCurve* ruch = nullptr;  // the legend's entry of the arrows
  QCPItemLine* strzalka1 = nullptr;
  QCPItemLine* strzalka2 = nullptr;
  QCPCurve* odrzucone = nullptr;
  QCPCurve* przyjete = nullptr;
  QCPCurve* wzorcowy = nullptr;  // the pattern point the current sweep starts from
  QCPItemText* napis = nullptr;
  std::ptrdiff_t srodekKrzyza = -1;
  std::ptrdiff_t baza = -1;
};
