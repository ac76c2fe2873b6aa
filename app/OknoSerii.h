// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Seria uruchomień": many runs of the main window's function at once, from
// a grid or random starts over the chart's ranges, for any rows of the
// method table each with lists of parameter values, on worker threads
// (methods/Seria.h) while the window goes on. The results, per method and
// parameter set: the distinct minima, the success rate, the evaluations and
// the expected running time to each target, an ECDF chart, a table of every
// run, CSV of the runs and of the summary; the basins of the starts on the
// map of the search (app/MapaBasenow.h).

#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "methods/Seria.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class QCloseEvent;
class ModelPrzebiegowSerii;
class TForm1;

class OknoSerii : public QWidget {
  Q_OBJECT
 public:
  explicit OknoSerii(TForm1* glowne);
  ~OknoSerii() override;

  // The problem of the main window: its function, n, the chart's ranges and
  // start point, the method with its parameter texts as the first row. The
  // results of another problem go.
  void NowyProblem();

  // A method row of the window: the method and its parameters' fields, each
  // a value or a list of values ("0.1; 0.5; 1").
  struct WierszMetody {
    QWidget* widget = nullptr;
    QComboBox* metoda = nullptr;
    QGridLayout* pola = nullptr;
    std::vector<QLabel*> etykiety;
    std::vector<QLineEdit*> wartosci;  // one per parameter of the row's method
    QPushButton* usun = nullptr;
  };
  const std::vector<WierszMetody>& WierszeMetod() const { return wierszeMetod; }
  void DodajWierszMetody(int metoda);
  // The fields as a plan says (an exercise file's "seria"): the starts, the
  // rows with their lists, the tolerance; random starts' own box over the
  // window's two coordinates.
  void UstawPlan(const PlanSerii& plan);
  void UsunWierszMetody(std::size_t k);

  // Reads the problem and the plan from the main window and the fields;
  // false after one message (PokazBlad), with the focus in the field to
  // correct where there is one.
  bool CzytajPlan(ProblemSerii& problem, PlanSerii& plan, bool zKomunikatem = true);
  // The plan of the fields for the exercise file, read without a message;
  // none when a field will not do (or a series runs).
  std::optional<PlanSerii> PlanDoZapisu();

  bool Trwa() const { return trwa; }
  // Whether the last series' results are neither exported to CSV nor, by
  // their plan, saved in the exercise file (Zapisano) since they ended.
  bool Niezapisane() const { return niezapisane; }
  void Zapisano() { niezapisane = false; }
  // Stops the series: the runs ended so far are kept and shown.
  void Przerwij();
  // The series last run (ended or stopped; null before the first and while
  // one runs) and its summary; the series running (null before it is laid
  // out, and when none runs).
  const Seria* OstatniaSeria() const { return seria.get(); }
  std::shared_ptr<Seria> SeriaWTrakcie() const;
  const PodsumowanieSerii* Podsumowanie() const { return podsumowanie.get(); }

  QLabel* Lproblem = nullptr;
  QRadioButton* Rsiatka = nullptr;
  QRadioButton* Rlosowe = nullptr;
  QLineEdit* Esiatka = nullptr;  // points per axis
  QLineEdit* Elosowe = nullptr;  // random starts
  QLineEdit* Eziarno = nullptr;
  QLineEdit* Exmin = nullptr;
  QLineEdit* Exmax = nullptr;
  QLineEdit* Eymin = nullptr;
  QLineEdit* Eymax = nullptr;
  QComboBox* Cos1 = nullptr;  // the coordinates of the starts (n > 2)
  QComboBox* Cos2 = nullptr;
  QLabel* Los = nullptr;
  QLabel* Lzakres1 = nullptr;  // "x1 od", the first axis of the box
  QLabel* Lzakres2 = nullptr;
  QLabel* Lzakres2do = nullptr;
  QPushButton* Bdodaj = nullptr;  // another method row
  QLineEdit* Elimit = nullptr;    // the limit of evaluations of each run
  QLineEdit* Etolerancja = nullptr;
  QLineEdit* Ewatki = nullptr;
  QPushButton* Buruchom = nullptr;
  QPushButton* Bprzerwij = nullptr;
  QProgressBar* Ppostep = nullptr;
  QLabel* Lpostep = nullptr;
  QTabWidget* zakladki = nullptr;
  QTableWidget* Tpodsumowanie = nullptr;
  QTableWidget* Tminima = nullptr;
  QCustomPlot* Wecdf = nullptr;
  QTableView* Tprzebiegi = nullptr;
  QPushButton* BzapiszPrzebiegi = nullptr;
  QPushButton* BzapiszPodsumowanie = nullptr;
  QPushButton* Bmapa = nullptr;
  QCheckBox* Ccieniowanie = nullptr;  // shading of the basins by log evaluations

  void BuruchomClick();
  void BzapiszPrzebiegiClick();
  void BzapiszPodsumowanieClick();
  void BmapaClick();
  // The run `k` of the series on the map of the search, step by step.
  void PokazPrzebiegNaMapie(std::size_t k);

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  void ZmianaRodzaju();
  void ZmianaMetody(std::size_t k);
  void Sprawdzaj();  // the timer's look at the series going on
  void Zakoncz();    // it has ended, or was stopped: the results shown
  void PokazWyniki();
  void RysujEcdf();
  void ZapiszCsv(const QString& tytul, const QString& nazwa, const std::string& csv);
  // A parameter set's name: the method and its values ("Hooke’a-Jeevesa
  // τ=0.5 β=0.5 ε=1E-9").
  QString NazwaZestawu(std::size_t zestaw) const;
  // The set whose basins the map shows: the summary's current row.
  std::size_t ZestawMapy() const;
  // The text of the main window's field for parameter `p` of row `m`, else
  // the default.
  QString TekstParametru(int m, std::size_t p) const;

  TForm1* glowne;
  std::vector<WierszMetody> wierszeMetod;
  QVBoxLayout* ukladMetod = nullptr;
  std::string funkcja;  // the function the plan is for
  int n = 0;
  std::optional<PlanSerii> planZadania;  // the exercise file's plan last put in the fields
  // The main window's limit the limit field last took (0: none).
  std::uint64_t limitGlownego = 0;

  // The series last run, shared with the basins on the map, which may
  // outlive a new one here; the one running, on its thread.
  std::shared_ptr<Seria> seria;
  struct Przebieg;
  std::unique_ptr<Przebieg> przebieg;
  bool trwa = false;
  bool niezapisane = false;
  std::unique_ptr<PodsumowanieSerii> podsumowanie;
  // Of the series last run: the indices of its ended runs, and per set its
  // failed runs by their end in words, with their counts.
  std::vector<std::size_t> zakonczone;
  std::vector<std::vector<std::pair<std::string, std::uint64_t>>> nieudane;
  QTimer* zegar = nullptr;
  std::chrono::steady_clock::time_point poczatek;
  ModelPrzebiegowSerii* modelPrzebiegow = nullptr;
  bool zamknijPoSerii = false;
};

// Makes run `nr` of an ended series the main window's last search, with
// its course (run once more, as the series ran it), and shows it on the
// open map of the search, step by step. False when it cannot be shown (no
// map open, a search going on, the run's start has no value).
bool PokazUruchomienieNaMapie(TForm1* glowne, const Seria& seria, std::uint64_t nr);
