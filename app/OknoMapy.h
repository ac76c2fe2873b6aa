// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window "Mapa szukania": the last search on a map of its function,
// every evaluation in order, step by step. For two variables the function
// as a colour map with contour lines; for one its curve; for more a slice
// through the point of the current step along two coordinates chosen in the
// window. Each evaluation is drawn by its kind (rejected and accepted
// trials, the path of the accepted points, pattern points, start, result),
// and a panel says what the current one is and why. Modeless; Odswiez runs
// the last search again over a compiled copy of its function to record it:
// only while the window is shown (a hidden one does it when it is shown
// next), at once when that is short, else on a thread of its own with a
// progress bar and "Przerwij" while the window goes on.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Poziomice.h"
#include "app/SciezkaPorownania.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/PowtorkaSzukania.h"
#include "methods/ZapisKrokow.h"

struct FunkcjaTestowa;
struct OstatnieSzukanie;
class QCPItemText;
class QCPCurve;
class KotwicaMapy;
class MapaBasenow;
class LegendaMapy;
class MapaFunkcji;
class PasekMapy;
class PostepPowtorki;
class PunktyMapy;
class RysunekSympleksu;
class RysunekWzorca;
class QCustomPlot;
class QAction;
class QComboBox;
class QMenuBar;
class QLabel;
class QMouseEvent;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTimer;

class OknoMapy : public QWidget {
  Q_OBJECT
 public:
  // The map of `szukanie` (which outlives it).
  OknoMapy(const OstatnieSzukanie& szukanie, QWidget* wlasciciel);
  ~OknoMapy() override;

  // Records the main window's last search anew and shows it from the start.
  void Odswiez();
  // A replay for the map is being made on its own thread.
  bool Powtarza() const { return powtorka != nullptr; }
  // The runs of the comparison window on the same function, each drawn as
  // the path of its course in the run's colour: asked for anew
  // (PotrzebneSciezki), drawn when they come (RysujSciezki), and after each
  // change of them in the comparison window.
  void RysujPorownanie();
  // Their paths as drawn, in the order of the comparison window's rows.
  const std::vector<QCPCurve*>& SciezkiPorownania() const { return porownanie; }
  // The basins of a series of runs over the map (app/MapaBasenow.h).
  MapaBasenow& Baseny() { return *baseny; }

  // Steps: the number of evaluations shown, 0 … Rozmiar().
  void UstawPozycje(std::size_t pozycja);
  std::size_t Pozycja() const { return pozycja; }
  void BkrokClick();
  void BetapClick();
  void BwsteczClick();
  void BpoczatekClick();
  void BkoniecClick();
  void BodtwarzajClick();
  void BzakresyClick();
  void BzapiszClick();
  // The ranges that hold the whole path (start, bases, result), with a margin.
  void BdrogaClick();
  // On to the next evaluation that changed the base point or the step (or
  // ended the search).
  void NastepnaZmiana();
  // The presentation mode: the map and the step's text alone, in the whole
  // window (full screen), large fonts and markers, numbers with 5 digits.
  void UstawTrybPokazu(bool wlaczony);
  bool TrybPokazu() const { return trybPokazu; }
  // Gives the memory the process has freed back to the system (glibc keeps
  // it otherwise): after a new record, and once a closed map is gone.
  static void OddajPamiec();
  // Writes the map as a figure with its title to `nazwa`: a PNG of the size
  // chosen in the window, or for a name ending in .pdf an A4 page (see
  // app/EksportMapy.h); false after a message when that fails.
  bool ZapiszObraz(const QString& nazwa);

  const ZapisKrokow& Zapis() const { return zapis; }
  // Nelder-Mead's simplex as drawn at the current step.
  const RysunekSympleksu& Sympleks() const { return *sympleks; }
  // Hooke-Jeeves' (and Gauss-Seidel's) figure as drawn at the current step.
  const RysunekWzorca& Wzorzec() const { return *wzorzec; }
  // The text the panel shows.
  QString TekstPanelu() const;

  QLabel* Lopis = nullptr;
  QCustomPlot* Wykres = nullptr;
  PasekMapy* Pasek = nullptr;  // the course below the map
  QLabel* Panel = nullptr;
  QPushButton* Bpoczatek = nullptr;
  QPushButton* Bwstecz = nullptr;
  QPushButton* Bkrok = nullptr;
  QPushButton* Betap = nullptr;
  QPushButton* Bkoniec = nullptr;
  QPushButton* Bodtwarzaj = nullptr;
  QComboBox* Cszybkosc = nullptr;
  QSlider* Suwak = nullptr;
  QLabel* Lpozycja = nullptr;
  QLabel* Lwspolrzedne = nullptr;
  QComboBox* Cos1 = nullptr;  // the coordinates of the slice (n > 2)
  QComboBox* Cos2 = nullptr;
  QPushButton* Bzakresy = nullptr;
  QPushButton* Bstart = nullptr;  // checkable: a click on the map sets the start point
  QPushButton* Bzapisz = nullptr;
  QPushButton* Bdroga = nullptr;
  QAction* Trybpokazu1 = nullptr;       // "Widok → Tryb pokazu" (F11)
  QAction* Nastepnazmiana1 = nullptr;   // "Widok → Następna zmiana bazy lub kroku" (.)
  QAction* Pasekprzebiegu1 = nullptr;   // "Widok → Pasek przebiegu": the strip shown
  QLabel* PanelPokazu = nullptr;        // the step's text below the map in the show
  QCPItemText* napisPostoju = nullptr;  // "f nie maleje od obliczenia N", when it stalled
  QSpinBox* Eszerokosc = nullptr;
  QSpinBox* Ewysokosc = nullptr;
  // The progress of a long replay, and its stop.
  QWidget* Wpowtorka = nullptr;
  QProgressBar* Ppowtorka = nullptr;
  QPushButton* Bprzerwij = nullptr;

  // The grid of the colour map, and the contour levels drawn.
  const Siatka& SiatkaMapy() const;
  const std::vector<double>& Poziomy() const;
  // The coordinates shown on the axes (0 = x1); for n = 1 only the first.
  int OsPozioma() const { return os1; }
  int OsPionowa() const { return os2; }

 public Q_SLOTS:
  void RysujSciezki(const std::vector<SciezkaPorownania>& sciezki);

 Q_SIGNALS:
  // The comparison's runs are wanted (for a new record, other axes).
  void PotrzebneSciezki();

 protected:
  void showEvent(QShowEvent* zdarzenie) override;
  void hideEvent(QHideEvent* zdarzenie) override;

 private:
  // The builders of the window's parts (app/OknoMapyBudowa.cpp).
  void ZbudujWykres();
  QPushButton* Przycisk(const char* nazwa, const QString& tekst, void (OknoMapy::*obsluga)());
  void ZbudujPrzyciskiKrokow();
  void ZbudujUstawienia();
  void UlozOkno();
  void ZbudujLewa();
  void ZbudujPanel(QWidget* kolumna);
  QWidget* ZbudujPrawa();
  void ZbudujMenu();
  void ZbudujSkroty();
  void ZbudujPostep();

  // The replay of the main window's last search: started, ended (the
  // record shown), given up (a new one comes, the window is hidden).
  void ZacznijPowtorke();
  void UruchomPowtorke(const OpisSzukania& opis);
  void KoniecPowtorki();
  void PorzucPowtorke();
  void PokazZapis();
  void PokazNaglowek();
  void UstawOsie();
  // The f_min of the colour scale: a test function's known minimum, else
  // the least value found.
  double NajmniejszaWartosc() const;
  // Fonts, markers and lines at the size of the view (larger in the show).
  void RozmiaryWykresu();
  double SkalaPokazu() const;
  void closeEvent(QCloseEvent* zdarzenie) override;
  // Nothing shown, with `komunikat` in the heading. With `zwolnij` the
  // storage of the series goes too; else it is kept for the record to come.
  void Wyczysc(const QString& komunikat, bool zwolnij = true);
  void ZbudujSerie();
  void RysujPunkty(bool wszystko);
  void RysujMape();
  void OpiszPrzekroj();
  // The point of the current step (the start before the first).
  const double* PunktBiezacy() const;
  double WartoscW(const double* x);
  void ZakresyZOpcji();
  void Klikniecie(QMouseEvent* zdarzenie);
  // A coordinate chosen for the horizontal axis (else the vertical one).
  void ZmianaOsi(bool pozioma);
  void ZmianaZakresu();
  void KrokOdtwarzania();
  void UstawPrzyciski();

  // The plot's elements.
  std::unique_ptr<MapaFunkcji> funkcja;
  std::unique_ptr<PunktyMapy> punkty;
  std::unique_ptr<RysunekSympleksu> sympleks;
  std::unique_ptr<RysunekWzorca> wzorzec;
  std::unique_ptr<MapaBasenow> baseny;
  LegendaMapy* legenda = nullptr;
  KotwicaMapy* kotwica = nullptr;
  PostepPowtorki* postep = nullptr;
  QMenuBar* pasekMenu = nullptr;

  const OstatnieSzukanie& szukanie;
  // Mutable: the panel's text asks the function why a value failed.
  mutable ObliczanieWyrazenia parser;
  mutable std::vector<double> tabela;
  std::string BladObliczenia(std::size_t i) const;
  ZapisKrokow zapis;
  std::unique_ptr<PowtorkaSzukania> powtorka;
  KopiaPrzebiegu kopiaPrzebiegu;    // the storage of the last replay's copy of the course
  std::uint64_t numerPowtorki = 0;  // of the replay whose end is awaited
  bool doPowtorzenia = false;       // the record is to be made when the window is shown
  QString funkcjaZapisu;            // the function of the search replayed
  bool jest = false;                // a record to show
  std::size_t pozycja = 0;
  int n = 0;
  int os1 = 0;
  int os2 = 1;

  std::vector<double> przekroj;  // the point the slice was drawn through
  std::vector<QCPCurve*> porownanie;
  QWidget* lewa = nullptr;   // the heading, the map, the slider
  QWidget* prawa = nullptr;  // the column of the buttons and the panel
  QScrollArea* przewijaniePanelu = nullptr;
  QTimer* odtwarzanie = nullptr;
  QTimer* przerysowanie = nullptr;  // the map after a zoom or a drag
  bool wTrakcieZmianyZakresu = false;
  bool trybPokazu = false;
  bool normalnieZmaksymalizowane = false;  // the window before the show
  // The test function of the search (null for another), and the f_min of
  // the colour scale: its known minimum, else the least value found.
  const FunkcjaTestowa* funkcjaTestowa = nullptr;
  double fMinimum = 0;
};
