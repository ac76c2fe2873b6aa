// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help window: pages shipped inside the program, Polish or English as
// the program's texts are (the expression language, the methods, the map,
// the comparison, the course), linked to one another, shown modeless; one
// window for the whole run. Escape closes it.

#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
struct ParametryNauki;
class QTextBrowser;

class OknoPomocy : public QWidget {
  Q_OBJECT
 public:
  explicit OknoPomocy(QWidget* wlasciciel);
  // The pages, the expression language's first: the file in the resources,
  // the window's title on it (the caption of its item in "Pomoc" too) and
  // the object name of that item.
  struct Strona {
    const char* plik;
    const char* tytul;
    const char* pozycja;
  };
  static const std::vector<Strona>& Strony();
  // Shows the window (created on first use) and brings it to the front, at
  // the page `adres` ("mapa.html", "metody.html#koszt" …; empty: the
  // expression language), at its top or at the section that the part after
  // "#" names.
  static OknoPomocy* Pokaz(QWidget* wlasciciel, const QString& adres = QString());
  // F1 in `okno` (anywhere in the window) opens the help at `adres`, the
  // page on that window.
  static void KlawiszPomocy(QWidget* okno, const QString& adres);
  // The folder of the pages in the language of the program's texts
  // ("qrc:/pomoc/", the English set "qrc:/pomoc/en/"); each set links
  // within itself.
  static QString Katalog();
  QTextBrowser* przegladarka = nullptr;
  // The table of the test functions as the page shows it (HTML).
  static QString TabelaFunkcjiTestowych();
  // A row's teaching parameters as its cell shows them (HTML).
  static QString TekstNauki(const ParametryNauki& parametry);

 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;
};
