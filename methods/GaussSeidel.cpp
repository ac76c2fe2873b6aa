// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/GaussSeidel.h"

#include "app/TForm1.h"
#include "methods/TabelaMetod.h"

GaussSeidel::GaussSeidel() : GaussSeidel(TabelaMetod().at(IndeksMetody("GaussaSeidla1"))) {}

GaussSeidel::GaussSeidel(const OpisMetody& o) : MetodaMinim(o) {}

MetodaMinim* UtworzGaussSeidel(const OpisMetody& opis) { return new GaussSeidel(opis); }

// Ltau and Etau, as the row gives them.
void GaussSeidel::OKilzm() { PokazPola(true); }

void GaussSeidel::OdNowa() { PokazPola(false); }

bool GaussSeidel::CzytajParametry() {
  std::vector<double> wartosci{tau};
  const bool dobre = CzytajPola(wartosci);
  tau = wartosci[0];
  return dobre;
}

szukanie::Koniec GaussSeidel::Szukaj() {
  // Every sweep starts over at x1, so its trials change the first terms of
  // a sum and would re-add nearly all of it: its core evaluates the whole
  // function. It works in the value table, which holds the start point, and
  // ends there with the point to show; the step stays as it is.
  double krok = tau;
  return SzukajWedlugTabeli(Form1->wartosciZmiennych, {tau}, krok).koniec;
}

bool GaussSeidel::WyliczMinimum() {
  if (!CzytajParametry()) return false;
  // The search starts from the start point that the compute command has
  // just read into the value table, and works there; the step stays as it is.
  double krok = tau;
  return Wylicz(Form1->wartosciZmiennych, {tau}, krok);
}
