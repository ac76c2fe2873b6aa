// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last search of the main window, as one object apart from the windows
// that show it: what it was asked and how it ended (the record the map
// replays), its course, and the function text it ran on. The main window's
// runs fill it; the map, the course window and the main window's plot read
// it.

#include <QString>

#include "methods/ZapisKrokow.h"
#include "methods/ZapisPrzebiegu.h"

struct OstatnieSzukanie {
  // Filled by the methods while they search; emptied by every restart, and
  // so by every change of method.
  ZapisPrzebiegu przebieg;
  QString funkcja;    // the function text of that search
  OpisSzukania opis;  // what it was asked and how it ended
};
