// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// QCustomPlot's header, for a program built with QT_NO_KEYWORDS: the header
// declares its signals with the keyword and loops with `foreach`, which
// stand for Q_SIGNALS and Q_FOREACH here.

#pragma push_macro("signals")
#pragma push_macro("foreach")
#undef signals
#undef foreach
#define signals Q_SIGNALS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#pragma pop_macro("foreach")
#pragma pop_macro("signals")
