// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ticks of a logarithmic axis of the charts, at round values whatever
// the span of the axis:
//  - 1, 2 and 5 times the powers of ten, when three or more of them fall on
//    the axis and no more than `najwiecej`;
//  - fewer of them (a span of many decades): the powers of ten alone, or
//    every 2nd, 5th, 10th, 20th ... of them, the first of those steps that
//    gives at most `najwiecej` — and at least two: where that step leaves
//    one, the outermost powers of ten on the axis (or, with one power of
//    ten on it, the outermost of the 1, 2 and 5 times);
//  - more finely (a span of about a decade or less, where the axis is
//    almost linear): evenly spaced values of a step 1, 2 or 5 times a
//    power of ten, the smallest step that gives at most `najwiecej` and at
//    most 6 of them.
// Ticks lie in [od, do_] (with a margin of rounding); od > 0.

#include <QSharedPointer>
#include <vector>

#include "app/Qcp.h"

std::vector<double> PodzialkaLog(double od, double do_, int najwiecej);

// The same as a ticker of a QCustomPlot axis of logarithmic scale, the
// labels as the program writes numbers. Its tickCount() is the greatest
// number of ticks.
class PodzialkaLogQcp : public QCPAxisTicker {
 public:
  void generate(const QCPRange& zakres, const QLocale& jezyk, QChar format, int dokladnosc,
                QVector<double>& podzialka, QVector<double>* drobne,
                QVector<QString>* etykiety) override;

 private:
  // The ticks and labels of the last range, given again while it and the
  // count stay (every drawing asks, mostly for the same range).
  QCPRange zakresPodzialki{0.0, 0.0};
  int liczbaPodzialki = -1;
  QVector<double> podzialkaOstatnia;
  QVector<QString> etykietyOstatnie;
};
