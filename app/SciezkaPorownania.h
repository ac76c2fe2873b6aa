// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run of the comparison window as the map of a search draws it: the path
// of its course in the run's colour. The comparison window sends its runs
// so (OknoPorownania::Sciezki) to whoever asks, the map among them; the
// course belongs to the comparison window and is read only while the
// signal is delivered.

#include <QColor>
#include <QString>
#include <cstddef>
#include <vector>

class ZapisPrzebiegu;

struct SciezkaPorownania {
  std::size_t wiersz;  // its row in the comparison (0 = the first)
  QString metoda;      // the method's name as the comparison shows it
  QColor kolor;
  QString funkcja;  // the function it ran on
  std::size_t zmienne;
  const ZapisPrzebiegu* przebieg;
};
