// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LegendaMapy.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "app/Qcp.h"

namespace {

constexpr int kMargines = 4;  // the legend's, left and right

}  // namespace

LegendaMapy::LegendaMapy(QCustomPlot* w, const QFont& czcionka) : QObject(w), wykres(w) {
  wykres->legend->setVisible(true);
  QFont legenda = czcionka;
  legenda.setPointSizeF(legenda.pointSizeF() * 0.85);
  wykres->legend->setFont(legenda);
  wykres->legend->setIconSize(18, 12);
  wykres->legend->setRowSpacing(0);
  ZbudujUklad();
  wykres->installEventFilter(this);
  wykres->legend->setBrush(Qt::NoBrush);
  wykres->legend->setBorderPen(Qt::NoPen);
  wykres->legend->setMargins(QMargins(kMargines, 2, kMargines, 2));
}

void LegendaMapy::ZbudujUklad() {
  // The map and its scale share the top row; the legend has the whole
  // width of the row below.
  QCPAxisRect* const obszar = wykres->axisRect();
  wykres->plotLayout()->take(obszar);
  gora = new QCPLayoutGrid;
  wykres->plotLayout()->addElement(0, 0, gora);
  gora->addElement(0, 0, obszar);
  obszar->insetLayout()->take(wykres->legend);
  wykres->plotLayout()->addElement(1, 0, wykres->legend);
  wykres->plotLayout()->setRowStretchFactor(1, 0.001);
  wykres->legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
  // Its width follows the window's, never the other way round.
  wykres->legend->setMinimumSize(1, 0);
}

void LegendaMapy::ZbudujNapisPostoju() {
  // On the points' layer, over the map's top left corner.
  napisPostoju = new QCPItemText(wykres);
  napisPostoju->setLayer(QStringLiteral("punkty"));
  napisPostoju->setClipToAxisRect(true);
  napisPostoju->position->setType(QCPItemPosition::ptAxisRectRatio);
  napisPostoju->position->setCoords(0.02, 0.02);
  napisPostoju->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
  napisPostoju->setBrush(QColor(255, 255, 255, 220));
  napisPostoju->setPen(QPen(QColor(150, 0, 0)));
  napisPostoju->setColor(QColor(150, 0, 0));
  napisPostoju->setPadding(QMargins(4, 2, 4, 2));
  napisPostoju->setVisible(false);
}

void LegendaMapy::Postoj(std::uint64_t obliczenie) {
  napisPostoju->setVisible(obliczenie > 0);
  napisPostoju->setText(
      QCoreApplication::translate("OknoMapy", "f nie maleje od obliczenia %1").arg(obliczenie));
}

bool LegendaMapy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == wykres && zdarzenie->type() == QEvent::Resize) Uloz();
  return QObject::eventFilter(obiekt, zdarzenie);
}

bool LegendaMapy::Uloz() {
  QCPLegend* const legenda = wykres->legend;
  // The legend's cells: its items, and the empty cells that wrapping leaves.
  int najszersza = 0;
  int pozycje = 0;
  for (int i = 0; i < legenda->itemCount(); ++i) {
    if (QCPAbstractLegendItem* pozycja = legenda->item(i)) {
      najszersza = std::max(najszersza, pozycja->minimumOuterSizeHint().width());
      ++pozycje;
    }
  }
  if (najszersza == 0) return false;
  // The width laid out: the window's, or an exported figure's.
  const int szerokosc = wykres->viewport().width() - 2 * kMargines;
  const int odstep = legenda->columnSpacing();
  // As few rows as the width allows, filled column by column: the rows
  // then differ by one entry at most (filled row by row, seven entries in
  // rows of six left one alone in the second).
  const int mieszcza = std::clamp((szerokosc + odstep) / (najszersza + odstep), 1, pozycje);
  const int wiersze = (pozycje + mieszcza - 1) / mieszcza;
  // The columns share the width equally, each rounded to the nearest
  // pixel: a share of n + 0.5 rounded up in every column put the last one
  // past the plot's edge. The right margin takes what does not divide.
  const int kolumny = (pozycje + wiersze - 1) / wiersze;
  const int reszta = std::max(0, szerokosc - odstep * (kolumny - 1)) % kolumny;
  const QMargins marginesy(kMargines, 2, kMargines + reszta, 2);
  if (wiersze == legenda->wrap() && marginesy == legenda->margins()) return false;
  legenda->setMargins(marginesy);
  legenda->setWrap(wiersze);
  legenda->setFillOrder(QCPLayoutGrid::foRowsFirst, true);  // the items placed anew
  wykres->replot(QCustomPlot::rpQueuedReplot);
  return true;
}

void LegendaMapy::Skaluj(double s, const QFont& czcionka, const QFont& tekst) {
  QFont legenda = czcionka;
  legenda.setPointSizeF(czcionka.pointSizeF() * 0.85);
  wykres->legend->setFont(legenda);
  wykres->legend->setIconSize(qRound(18 * s), qRound(12 * s));
  napisPostoju->setFont(tekst);
  // The rows anew for the new font.
  wykres->legend->setWrap(0);
  Uloz();
}
