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
  const int n = Form1->ilzm;
  const std::vector<double> start(Form1->wartosciZmiennych, Form1->wartosciZmiennych + n);
  // No replay of it for the map, unless the row describes one (below).
  Form1->opisSzukania = OpisSzukania();
  WynikMetody wynik = SzukajWedlugTabeli(start.data(), parametry, krok);
  if (wynik.porzucony) {
    // No result and no course of the run; the box only when the window is
    // not closing.
    Form1->przebiegSzukania.Wyczysc();
    const QString komunikat =
        KomunikatPorzucenia(QCoreApplication::translate("TabelaMetod", Opis().nazwaKrotka));
    Form1->SBopbl->setText(komunikat);
    if (!Form1->CzekaNaZamkniecie())
      PokazKomunikat(komunikat, QCoreApplication::translate("MetodaMinim", "Komunikat metody"));
    return false;
  }
  // A core that shows no point of its own shows where its table stands.
  if (wynik.koniec != szukanie::Koniec::ZmienPunktStartowy &&
      wynik.punkt.size() != static_cast<std::size_t>(n))
    wynik.punkt.assign(Form1->wartosciZmiennych, Form1->wartosciZmiennych + n);
  if (Opis().opisPowtorki) {
    OpisSzukania& o = Form1->opisSzukania;
    o.hookeJeeves = false;
    o.n = n;
    o.start = start;
    Opis().opisPowtorki(parametry.data(), o);
    ZakonczOpisSzukania(wynik.koniec, wynik.punkt);
  }
  koszt = wynik.koszt;
  powod = wynik.powod;
  szukano = true;
  return PokazKoniec(wynik.koniec, wynik.punkt);
}
