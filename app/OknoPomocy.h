// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help window on the expression language: a Polish page shipped inside
// the program, shown modeless; one window for the whole run. Escape closes
// it.

#include <QString>
#include <QWidget>

class QKeyEvent;
struct ParametryNauki;
class QTextBrowser;

class OknoPomocy : public QWidget {
  Q_OBJECT
 public:
  explicit OknoPomocy(QWidget* wlasciciel);
  // Shows the window (created on first use) and brings it to the front; at
  // the section `kotwica` of the page (its anchor: "mapa", "porownanie",
  // "przebieg" …) when one is given.
  static OknoPomocy* Pokaz(QWidget* wlasciciel, const QString& kotwica = QString());
  // F1 in `okno` (anywhere in the window) opens the help at `kotwica`, the
  // section on that window.
  static void KlawiszPomocy(QWidget* okno, const QString& kotwica);
  QTextBrowser* przegladarka = nullptr;
  // The table of the test functions as the page shows it (HTML).
  static QString TabelaFunkcjiTestowych();
  // A row's teaching parameters as its cell shows them (HTML).
  static QString TekstNauki(const ParametryNauki& parametry);

 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;
};
