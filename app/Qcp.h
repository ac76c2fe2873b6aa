// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// QCustomPlot, the library of the windows' charts. Its header writes the
// words signals, slots and foreach, which the program turns off (QT_NO_KEYWORDS, so
// that they clash with no other name); here they stand for Qt's macros while
// that header is read, and nowhere else. Include this, not qcustomplot.h.

#define signals Q_SIGNALS
#define slots Q_SLOTS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef slots
#undef foreach

// Every axis of the chart writes its numbers as the program does: the
// labels of the usual tickers (linear, logarithmic, fixed) become the texts
// of TekstZLiczby ("0.8", "1E-5"; a dot, whatever the locale), also of a
// ticker an axis is given later, and the chart's locale is the C locale for
// anything else it writes. Called once, on the chart's creation.
void UstawLiczbyOsi(QCustomPlot* wykres);
