// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MetodaZTabeli.h"

#include <QCoreApplication>

#include "app/CzekanieNaPrzebieg.h"
#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "methods/TabelaMetod.h"

MetodaZTabeli::MetodaZTabeli(const OpisMetody& o) : MetodaMinim(o) {
  if (o.krok >= 0 && o.krokZmienny) krokDoPokazania = &krok;
}

void MetodaZTabeli::OKilzm() { PokazPola(true); }

void MetodaZTabeli::OdNowa() { PokazPola(false); }

bool MetodaZTabeli::WyliczMinimum() {
  if (!CzytajPola(parametry)) return false;
  // The search starts from the start point that the compute command has
  // just read into the value table.
  return Wylicz(Form1->wartosciZmiennych, parametry, krok);
}
