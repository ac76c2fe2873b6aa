// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program opens wholly on the screen. A window opens at
// the position its form gives (or, without one, over the window that owns
// it) when the whole window, frame included, fits the available area of the
// screen there; otherwise it is moved, and shrunk if it must be, so that it
// lies inside that area.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps `okno` on the screen each time it is shown by the program. Call once,
// in the window's constructor.
void TrzymajNaEkranie(QWidget* okno);

// The frame rectangle `ramka` moved, and shrunk to at most the area's size,
// so that it lies inside `obszar`; unchanged when it lies there already. A
// frame that may not be smaller than `najmniejsza` and is larger than the
// area keeps that size and starts at the area's top left corner, so that its
// title bar stays reachable.
QRect RamkaWObszarze(const QRect& ramka, const QRect& obszar, const QSize& najmniejsza = QSize());
