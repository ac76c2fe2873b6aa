// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SzukanieWOknie.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/Komunikat.h"
#include "app/OknoPostepu.h"
#include "app/TekstyLiczbQt.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"

namespace {

constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepZdarzen = std::chrono::milliseconds(50);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);

}  // namespace

int CzytajPunktStartowy(QLineEdit* const* pola, int n, double* wartosci, QWidget* rodzic) {
  for (int i = 0; i < n; ++i) {
    const QString tekst = pola[i]->text();
    if (tekst.isEmpty()) {
      PokazKomunikat(
          QCoreApplication::translate("SzukanieWOknie", "Proszę wypełnić wszystkie pola!"),
          QString(), IkonaKomunikatu::Brak, rodzic);
      return i;
    }
    try {
      wartosci[i] = QLiczbaZTekstu(tekst);
    } catch (const BladKonwersjiLiczby&) {
      PokazKomunikat(QCoreApplication::translate(
                         "SzukanieWOknie", "Proszę wpisać poprawną liczbę zmiennoprzecinkową!"),
                     QString(), IkonaKomunikatu::Brak, rodzic);
      return i;
    }
  }
  return -1;
}

QString RaportBleduKompilacji(const ObliczanieWyrazenia& parser) {
  QString raport =
      QCoreApplication::translate("SzukanieWOknie", "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ") +
      QString::fromUtf8(parser.komunikatBledu);
  if (parser.szczegolBledu != nullptr)
    raport += QCoreApplication::translate("SzukanieWOknie", " (błąd: ") +
              QString::fromUtf8(parser.szczegolBledu) + QStringLiteral(")");
  return raport;
}

QString RaportBleduWykonania(const ObliczanieWyrazenia& parser) {
  return QCoreApplication::translate("SzukanieWOknie",
                                     "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ") +
         QString::fromUtf8(parser.komunikatBledu);
}

PostepSzukania::PostepSzukania() = default;
PostepSzukania::~PostepSzukania() = default;

void PostepSzukania::Rozpocznij() { ostatnieZdarzenia = ostatnieOdswiezenie = Zegar::now(); }

void PostepSzukania::Pokaz(const StanPrzebiegu& s, QWidget* wlasciciel, QAction* koniec,
                           const double* krok, const char* nazwaKroku,
                           const std::function<void()>& naPrzerwanie) {
  const Zegar::time_point teraz = s.poczatek + s.czas;
  if (!okno) {
    if (s.czas < kOpoznienieOkna) return;
    // While it is open no other command can reach the tables the search
    // works on; "Koniec" (Ctrl+X) closes the main window from over it too.
    okno = std::make_unique<OknoPostepu>(wlasciciel);
    okno->naPrzerwanie = naPrzerwanie;
    okno->addAction(koniec);
    okno->pokazKrok(krok != nullptr, QCoreApplication::translate(
                                         "TabelaMetod", nazwaKroku != nullptr ? nazwaKroku : ""));
    okno->odswiez(s.obliczenia, s.najlepsza, krok ? *krok : 0.0);
    okno->show();
    ostatnieOdswiezenie = teraz;
  } else if (teraz - ostatnieOdswiezenie >= kOdstepOdswiezania) {
    okno->odswiez(s.obliczenia, s.najlepsza, krok ? *krok : 0.0);
    ostatnieOdswiezenie = teraz;
  }
  if (teraz - ostatnieZdarzenia >= kOdstepZdarzen) {
    ostatnieZdarzenia = teraz;
    QApplication::processEvents();
  }
}

bool PostepSzukania::Przerwij() {
  if (!okno) return false;
  okno->Przerwij();
  return true;
}

void PostepSzukania::Zamknij() {
  if (!okno) return;
  okno->naPrzerwanie = nullptr;
  okno->hide();
  okno.reset();
}
