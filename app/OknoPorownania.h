// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Porównanie metod": runs the methods, each with its own parameters, on the
// main window's function and start point, one row of a table per run, and
// draws their f against the evaluations on one chart. It compiles the
// function into an evaluator of its own and runs the same search as
// "Wylicz minimum" (methods/Przebieg.h), so a row is bit for bit what the
// main window gives for the same method and parameters; the main window's
// method object, fields and state are only read. A long run shows the
// progress window, whose "Przerwij" stops it.

#include <QColor>
#include <QPen>
#include <QSharedPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/SciezkaPorownania.h"
#include "app/SzukanieWOknie.h"
#include "evaluator/ObliczaniePrzyrostowe.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"
#include "methods/ZapisPrzebiegu.h"

class QComboBox;
class QGridLayout;
class QCustomPlot;
class QLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class CzekanieNaPrzebieg;
class OknoPostepu;
class QCloseEvent;
class QHideEvent;
class PodzialkaLogQcp;
class TForm1;

class OknoPorownania : public QWidget, public WlascicielPrzebiegu {
  Q_OBJECT
 public:
  explicit OknoPorownania(TForm1* glowne);
  ~OknoPorownania() override;

  // The parameter fields take the main window's texts again; the rows of an
  // earlier problem go.
  void NowyProblem();

  // The methods it runs are the rows of the method table
  // (methods/TabelaMetod.h), in its order, as is the method list.

  // One run.
  struct Wiersz {
    int metoda;                 // its row in the method table
    double tau, beta, epsilon;  // as read; NaN for a method without such a parameter
    QString funkcja;            // the function it ran on
    KosztSzukania koszt;
    std::string powod;              // the end in words, when the method says it so
    std::vector<double> parametry;  // as read, in the order of the method's parameters
    std::vector<double> punkt;      // the point shown (the start, when there is none)
    double f;                       // the function's value there
    double odleglosc;               // to the nearest known minimum; NaN when not known
    double czasMs;
    std::unique_ptr<ZapisPrzebiegu> przebieg;  // its course, for the chart
    // Of the values of f in its course, for the chart's scale: whether all
    // are at least 0, whether one is 0, the least above 0 (HUGE_VAL: none).
    struct WartosciKrzywej {
      bool nieujemne = true, zera = false;
      double najmniejsza = HUGE_VAL;
    };
    WartosciKrzywej wartosciKrzywej = {};
  };
  const std::vector<Wiersz>& Wiersze() const { return wiersze; }

  // Rows to run, as an exercise file keeps them: a method (its row in the
  // method table) with its parameters in the method's order (NaN: the
  // field empty). UstawWierszeDoUruchomienia takes the place of the rows
  // shown with them and puts the first into the fields; "Uruchom wiersze z
  // pliku" runs them in their order, each as "Uruchom" would.
  struct WierszDoUruchomienia {
    int metoda;
    std::vector<double> parametry;
  };
  void UstawWierszeDoUruchomienia(std::vector<WierszDoUruchomienia> w);
  const std::vector<WierszDoUruchomienia>& WierszeDoUruchomienia() const { return doUruchomienia; }
  void BuruchomWierszeClick();

  bool Szuka() const { return wTrakcie; }
  // Whether rows were run since the table was last exported to CSV or
  // saved, by their methods and parameters, in the exercise file
  // (Zapisano).
  bool Niezapisane() const { return niezapisane && !wiersze.empty(); }
  void Zapisano() { niezapisane = false; }
  // Stops a running search as "Przerwij" does.
  void Przerwij();

 protected:
  // Closed (or hidden) during a run, the window stops it as "Przerwij"
  // does and closes when it has ended; the run adds no row.
  void closeEvent(QCloseEvent* zdarzenie) override;
  void hideEvent(QHideEvent* zdarzenie) override;

 public:
  QLabel* Lproblem = nullptr;
  QComboBox* CBmetoda = nullptr;
  // The parameter fields, one per field of the methods' rows, named "P" and
  // the main window's field (PEtau …); those of the main window's own three:
  QLineEdit* Etau = nullptr;
  QLineEdit* Ebeta = nullptr;
  QLineEdit* Eepsilon = nullptr;
  // The field of the main window's field `pole`, and its label; Widzet
  // gives a check box too.
  QLineEdit* Pole(const char* pole) const;
  QWidget* Widzet(const char* pole) const;
  QPushButton* Buruchom = nullptr;
  QPushButton* BuruchomWiersze = nullptr;  // shown while there are rows to run
  QPushButton* Busun = nullptr;
  QPushButton* BzapiszCSV = nullptr;
  QTableWidget* tabela = nullptr;
  QCustomPlot* wykres = nullptr;
  QLabel* Lstan = nullptr;

  void BuruchomClick();
  void BusunClick();
  void BzapiszCSVClick();
  // The table as CSV: "." as the decimal point, numbers with 17 significant
  // digits, a header line, "\n" line ends; each row's method by both its
  // names (ASCII and Polish), and at its end the problem: the function and
  // the start point. "Zapisz CSV…" writes it so, or for Excel
  // (app/ZapisCsv.h), as the user chooses in the dialog.
  std::string TekstCsv() const;

  // The method's name as the table shows it (the row's nazwaKrotka).
  static QString NazwaMetody(int m);
  // The colour of row k's curve (on the chart here and on the map), and
  // the chart's pen of it.
  static QColor Kolor(std::size_t k);
  static QPen Pioro(std::size_t k);
  // Whether row k is shown (its check box in the column "nr"): its curve
  // here and its path on the map.
  bool Pokazany(std::size_t k) const;

 public Q_SLOTS:
  // Sends the runs shown, as paths to draw (Sciezki).
  void PodajSciezki();

 Q_SIGNALS:
  // The runs shown, after each change of them and when asked for.
  void Sciezki(const std::vector<SciezkaPorownania>& sciezki);

 private:
  void BladWykonania() override;
  void Postep(const StanPrzebiegu& s) override;
  bool Przerwac() override { return przerwano; }

  void PokazPola();
  void UstawPodzialkeILegende();
  int UlozLegende();  // the lines the legend takes
  void DodajWierszTabeli(const Wiersz& w);
  void Rysuj();
  bool CzytajParametry(int m, std::vector<double>& wartosci);
  bool Uruchom(int m, const std::vector<double>& parametry);
  // The value of parameter `nazwa` of a row; null when its method has none
  // or it was left empty. Its text ("" then).
  static const double* WartoscParametru(const Wiersz& w, const char* nazwa);
  static QString TekstParametru(const Wiersz& w, const char* nazwa);

  // The fields, labels and table columns formed from the method table.
  struct PoleMetod {
    QString pole;  // the main window's field
    QLabel* etykieta;
    QLineEdit* e;  // null for a check box
    QCheckBox* wybor = nullptr;
    QWidget* Widzet() const;
  };
  std::vector<PoleMetod> pola;
  QGridLayout* ukladPol = nullptr;
  int liniePol = 1;
  QString polaPokazane;  // the fields laid out now, by name
  struct Kolumna {
    int rodzaj;         // one of the fixed columns, or kParametr
    const char* nazwa;  // the parameter's name (kParametr)
  };
  std::vector<Kolumna> kolumny;
  // The parameters of the main window's own fields, which come after the
  // method, and of the fields made from the table, which come at the end.
  std::vector<const char*> parametryPoMetodzie;
  std::vector<const char*> parametryNaKoncu;

  TForm1* glowne;
  std::vector<Wiersz> wiersze;
  std::vector<WierszDoUruchomienia> doUruchomienia;
  bool niezapisane = false;
  void PokazDoUruchomienia();
  // The chart's ticks, and the foot of the log axis where zeros are drawn.
  QSharedPointer<PodzialkaLogQcp> podzialkaX, podzialkaY;
  double podstawaZer = 0.0;
  QString ukladLegendy;  // what the legend was laid out for
  // The evaluator of its own, with the names and the value table it reads.
  ObliczanieWyrazenia parser;
  ObliczaniePrzyrostowe przyrostowe;
  std::vector<double> wartosci;

  using Zegar = std::chrono::steady_clock;
  bool wTrakcie = false;
  int metodaPrzebiegu = 0;  // the method of the run going on
  bool przerwano = false;
  int bledy = 0;
  PostepSzukania postep;
  std::unique_ptr<CzekanieNaPrzebieg> czekanie;  // while a run on a thread of its own goes on
  bool zamknijPoSzukaniu = false;                // closed during the run
};
