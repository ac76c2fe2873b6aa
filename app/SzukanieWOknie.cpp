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

// Reads a start point, puts the evaluator's messages into the program's language and keeps a
// progress window alive during a search on the window's own thread. The evaluator gives finished
// texts, so a translation first finds the pattern a text was made from. For the progress, a run
// calls Rozpocznij once, Pokaz again and again, and Zamknij at its end; Pokaz compares the run's
// time with the stamps of the last refresh and the last event handling.
constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepZdarzen = std::chrono::milliseconds(50);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);

}  // namespace

// Stops at the first bad field; the values before it are already written to the table. Moving the
// focus to that field is left to the caller.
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

// Translates by pattern, since the finished message with a name in it is no key of the
// translations. A message that does not fit its pattern is returned untranslated.
QString KomunikatWyrazenia(const ObliczanieWyrazenia& parser) {
  if (parser.komunikatBledu == nullptr) return {};
  const QString komunikat = QString::fromUtf8(parser.komunikatBledu);
  const char* wzor = wyrazenie::WzorKomunikatu(parser.OstatniBlad().kod);
  const QString polski = QString::fromUtf8(wzor);
  const qsizetype znak = polski.indexOf(QLatin1Char('%'));
  // The message is its pattern with the name put in place of "%" (the
  // name is what the message holds beyond the pattern's words).
  if (!komunikat.startsWith(polski.left(znak < 0 ? polski.size() : znak)) ||
      (znak < 0 && komunikat != polski))
    return komunikat;
  QString tlumaczenie = QCoreApplication::translate("Wyrazenie", wzor);
  if (znak >= 0) {
    // The length of the pattern after "%". For "ab % cd" and the message "ab x1 cd", znak is 3 and
    // reszta 3, so the name is the 8 - 3 - 3 = 2 characters from index 3: "x1".
    const qsizetype reszta = polski.size() - znak - 1;
    if (!komunikat.endsWith(polski.mid(znak + 1))) return komunikat;
    tlumaczenie.replace(QLatin1Char('%'), komunikat.mid(znak, komunikat.size() - znak - reszta));
  }
  return tlumaczenie;
}

QString SzczegolWyrazenia(const ObliczanieWyrazenia& parser) {
  if (parser.szczegolBledu == nullptr) return {};
  QString szczegol = QString::fromUtf8(parser.szczegolBledu);
  auto tlumacz = [](const char* tekst) { return QCoreApplication::translate("Wyrazenie", tekst); };
  // The position ends the detail; the quoted text before it holds no
  // blank, a character shown by its code none either.
  const QString pozycja = QString::fromUtf8(WYRAZENIE_NA_POZYCJI);
  // The last occurrence is taken, as the position stands at the end.
  if (const qsizetype p = szczegol.lastIndexOf(pozycja); p >= 0)
    szczegol.replace(p, pozycja.size(), tlumacz(WYRAZENIE_NA_POZYCJI));
  for (const char* poczatek : {WYRAZENIE_CUDZYSLOW, WYRAZENIE_ZNAK_O_KODZIE, WYRAZENIE_BAJT}) {
    const QString p = QString::fromUtf8(poczatek);
    if (szczegol.startsWith(p)) {
      szczegol.replace(0, p.size(), tlumacz(poczatek));
      // A detail has one beginning; going on could match the text just translated.
      break;
    }
  }
  return szczegol;
}

QString RaportBleduKompilacji(const ObliczanieWyrazenia& parser) {
  QString raport =
      QCoreApplication::translate("SzukanieWOknie", "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ") +
      KomunikatWyrazenia(parser);
  if (parser.szczegolBledu != nullptr)
    raport += QCoreApplication::translate("SzukanieWOknie", " (błąd: ") +
              SzczegolWyrazenia(parser) + QStringLiteral(")");
  return raport;
}

QString RaportBleduWykonania(const ObliczanieWyrazenia& parser) {
  return QCoreApplication::translate("SzukanieWOknie",
                                     "BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ") +
         KomunikatWyrazenia(parser);
}

PostepSzukania::PostepSzukania() = default;
// Defined here, where OknoPostepu is a complete type, as the unique_ptr needs to delete it.
PostepSzukania::~PostepSzukania() = default;

void PostepSzukania::Rozpocznij() { ostatnieZdarzenia = ostatnieOdswiezenie = Zegar::now(); }

void PostepSzukania::Pokaz(const StanPrzebiegu& s, QWidget* wlasciciel, QAction* koniec,
                           const double* krok, const char* nazwaKroku,
                           const std::function<void()>& naPrzerwanie) {
  // The run's own reading of the clock serves all the comparisons, so the clock is not read again.
  const Zegar::time_point teraz = s.poczatek + s.czas;
  if (!okno) {
    // This return skips the event handling below as well: in the first half second the windows do
    // not respond.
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
  // When the window has just opened, over 50 ms have normally passed since Rozpocznij, so it is
  // painted in this same call.
  if (teraz - ostatnieZdarzenia >= kOdstepZdarzen) {
    ostatnieZdarzenia = teraz;
    // Handlers run inside this call, among them those that lead to Przerwij, so the stamps and the
    // window are set before it.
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
  // The callback goes first, so that hiding or destroying the window cannot report an interruption
  // of a run that has ended.
  okno->naPrzerwanie = nullptr;
  okno->hide();
  okno.reset();
}
