// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/GaussSeidel.h"

#include <QLineEdit>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"

GaussSeidel::GaussSeidel() {
  Form1->setWindowTitle(Form1->tytul + QStringLiteral(" - ") +
                        QStringLiteral("met. Gaussa-Seidela"));
  Form1->Lnazwametody->setText(QStringLiteral("met. Gaussa-Seidela"));
}

void GaussSeidel::OKilzm() {
  Form1->Ltau->show();
  Form1->Etau->show();
}

void GaussSeidel::OdNowa() {
  Form1->Ltau->hide();
  Form1->Etau->hide();
}

bool GaussSeidel::CzytajParametry() {
  const QString tekst = Form1->Etau->text();
  if (tekst.isEmpty()) {
    PokazBlad(QStringLiteral("Proszę wypełnić tau!"));
    Form1->Etau->setFocus();
    return false;
  }
  try {
    tau = QLiczbaZTekstu(tekst);
  } catch (const BladKonwersjiLiczby&) {
    PokazBlad(QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!"));
    Form1->Etau->setFocus();
    return false;
  }
  return true;
}

szukanie::Koniec GaussSeidel::Szukaj() {
  // Every sweep starts over at x1, so its trials change the first terms of
  // a sum and would re-add nearly all of it: the whole evaluation is faster.
  return Uruchom([&](StanPrzebiegu& s, WlascicielPrzebiegu& w, const ZrodloPrzebiegu& z) {
    return przebieg::GaussSeidel(s, w, z, tau);
  });
}

bool GaussSeidel::WyliczMinimum() {
  if (!CzytajParametry()) return false;
  // The search starts from the start point that the compute command has
  // just read into the value table, and works there.
  OpisSzukania& opis = Form1->opisSzukania;
  opis = OpisSzukania();
  opis.hookeJeeves = false;
  opis.n = Form1->ilzm;
  opis.start.assign(Form1->wartosciZmiennych, Form1->wartosciZmiennych + Form1->ilzm);
  opis.tau = tau;
  const szukanie::Koniec koniec = Szukaj();
  koszt = KosztGaussSeidel(Stan(), koniec, tau);
  szukano = true;
  const Punkt x(Form1->wartosciZmiennych, Form1->wartosciZmiennych + Form1->ilzm);
  opis.koniec = koniec;
  opis.obliczenia = Stan().obliczenia;
  opis.limit = Stan().limitOsiagniety;
  opis.wynik = x;
  opis.wazny = true;
  if (koniec == szukanie::Koniec::Przerwano)
    PokazPrzerwanyWynik(x);
  else
    PokazWynik(x);
  return true;
}
