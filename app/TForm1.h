// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: the whole problem being solved (number of variables,
// names and values handed to the evaluator, start-point fields, the current
// minimisation method and the evaluator itself) and the commands that move
// the window between its three states.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Etykieta.h"
#include "app/OstatnieSzukanie.h"
#include "app/PlikZadania.h"
#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Przebieg.h"
#include "methods/ZapisKrokow.h"
#include "methods/ZapisPrzebiegu.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class MetodaMinim;
class OknoMapy;
class OknoLimitu;
class OknoPorownania;
class OknoSerii;
class OknoPrzebiegu;
struct OpisMetody;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* owner = nullptr);
  ~TForm1() override;

  // --- Controls of the form, in the order of the form definition ---
  QScrollArea* przewijanie = nullptr;  // scrolls the form when it is larger than the window
  QWidget* formularz = nullptr;        // the client area that holds the controls
  Etykieta* Lilzm = nullptr;
  QLineEdit* Eilzm = nullptr;
  QPushButton* Bokilzm = nullptr;
  Etykieta* Lnazwametody = nullptr;
  QPushButton* Brysujwykres = nullptr;
  Etykieta* Lfop = nullptr;
  Etykieta* Lznrown = nullptr;
  QLineEdit* Ef = nullptr;
  QPushButton* Bprzyklad = nullptr;
  QPushButton* Blicz = nullptr;
  Etykieta* Ltau = nullptr;
  QLineEdit* Etau = nullptr;
  Etykieta* Lbeta = nullptr;
  QLineEdit* Ebeta = nullptr;
  Etykieta* Lepsilon = nullptr;
  QLineEdit* Eepsilon = nullptr;
  Etykieta* Lwartf = nullptr;
  QPushButton* Bodnowa = nullptr;
  Etykieta* Lwynik = nullptr;
  Etykieta* Lkoszt = nullptr;  // below the result: what the last search cost and why it ended
  PasekStanu* SBopbl = nullptr;

  QMenu* Plik1 = nullptr;
  QAction* Nowy1 = nullptr;
  QAction* Otworz1 = nullptr;           // Ctrl+O
  QAction* Zapisz1 = nullptr;           // Ctrl+S; enabled while a problem is set up
  QAction* Zapiszjako1 = nullptr;       // as Zapisz1
  QMenu* Ostatnieotwierane1 = nullptr;  // the files last opened, newest first
  QAction* Koniec1 = nullptr;
  QMenu* Metoda1 = nullptr;
  // One item per row of the method table (methods/TabelaMetod.h), in its
  // order; the first two are the table's rows "HookaJeevsa1" and
  // "GaussaSeidla1".
  QList<QAction*> Metody1;
  QAction* HookaJeevsa1 = nullptr;
  QAction* GaussaSeidla1 = nullptr;
  QAction* Porownaniemetod1 = nullptr;  // enabled while a problem is set up
  QAction* Seriauruchomien1 = nullptr;  // as Porownaniemetod1
  QMenu* Funkcjetestowe1 = nullptr;     // one item per row of FunkcjeTestowe()
  QMenu* Opcje1 = nullptr;
  QAction* Opcjewykresu1 = nullptr;
  QAction* Przebiegszukania1 = nullptr;
  QAction* Rysujdrogszukania1 = nullptr;  // checkable, off at start
  QAction* Mapaszukania1 = nullptr;
  QAction* Limitobliczen1 = nullptr;
  QMenu* Jezyk1 = nullptr;  // Opcje → Język / Language: Polski, English
  QMenu* Pomoc1 = nullptr;
  QAction* Oprogramie1 = nullptr;
  QAction* Pomocdoparserawyraearytmetycznych1 = nullptr;
  QAction* N1 = nullptr;
  QAction* PomocGnuplota1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Licencja1 = nullptr;

  // --- The window's own data ---
  QLineEdit** Edynx = nullptr;  // the n start-point fields; null while no problem is set up
  MetodaMinim* metoda = nullptr;
  int LdynxGora;
  int EdynxGora;
  int LdynxLewa;
  int EdynxLewa;
  int dynxOdstep;
  int EdynxSzerokosc;
  int EdynxWysokosc;
  double wartoscStartowa;
  const char* sciezkaGnuplota = nullptr;
  int ilzm = 0;
  ObliczanieWyrazenia parser;
  const char** nazwyZmiennych = nullptr;
  const double** wskZmiennych = nullptr;
  double* wartosciZmiennych = nullptr;
  QString tytul;

  // The labels created by "OK", one per variable, so that a restart destroys
  // exactly those, last-created first.
  QList<Etykieta*> Ldynx;
  // Counter of the examples, shared by both lists, for the whole run.
  quint32 nrPrzykladu = 0;

  // --- Set-up and restart ---
  void BokilzmClick();
  void PrzygotujZmienne();
  void BodnowaClick();
  void ZwolnijZmienne();

  // Key filters. A key-press handler may set the character to 0, which
  // discards it; a key-down handler receives the key code and the modifiers.
  void EilzmNaKlawiszNacis(QChar& klawisz);
  void EilzmNaKlawiszDol(int klawisz, Qt::KeyboardModifiers shift);
  void EfNaKlawiszNacis(QChar& klawisz);
  void EfNaKlawiszDol(int klawisz, Qt::KeyboardModifiers shift);
  void EdynxNaKlawiszNacis(QChar& klawisz);
  void EdynxNaKlawiszDol(int klawisz, Qt::KeyboardModifiers shift);

  // --- Compute ---
  void BliczClick();
  bool CzytajPunktStartowy();
  bool SprawdzWyrazenie();
  bool PokazWartoscStartowa();
  // The report of the evaluator's last runtime error, for the status line.
  QString RaportBleduWykonania() const;

  // --- Method selection ---
  void HookaJeevsa1Click();
  void GaussaSeidla1Click();
  // Selects the method of row `nr` of the method table.
  void WybierzMetode(int nr);

  // The field of a method parameter, by its object name (the own Etau,
  // Ebeta, Eepsilon, or one made from the method table), and its label;
  // both null for a check box (ParametrMetody::wybor), which PoleWyboru
  // gives. WidzetParametru gives either kind.
  QLineEdit* PoleParametru(const char* pole) const;
  Etykieta* EtykietaParametru(const char* pole) const;
  QCheckBox* PoleWyboru(const char* pole) const;
  QWidget* WidzetParametru(const char* pole) const;
  // The text of a parameter's field of either kind (a check box's is "1"
  // or "0"), and the field set from such a text.
  static QString TekstParametru(const QWidget* pole);
  static void UstawTekstParametru(QWidget* pole, const QString& tekst);
  // Whether the field is one of the window's own rather than one made from
  // the method table.
  static bool PoleWlasne(const char* pole);
  // Puts the row's fields made from the table on the parameter line, after
  // the own fields the row uses.
  void UlozPolaMetody(const OpisMetody& opis);
  // Reads the row's parameter fields, each the field `pole` gives for the
  // main window's field of that name, into `wartosci` with the row's checks
  // (CzytajParametry of methods/TabelaMetod.h) for n variables; a failed
  // check shows its error box over `okno` and moves the focus to its field.
  static bool CzytajPolaMetody(const OpisMetody& opis,
                               const std::function<QWidget*(const char*)>& pole, int n,
                               QWidget* okno, std::vector<double>& wartosci);

  // --- Examples, help, about ---
  void BprzykladClick();
  void Koniec1Click();
  void Oprogramie1Click();
  void Licencja1Click();  // the licence the program is distributed under
  void Pomocdoparserawyraearytmetycznych1Click();

  // --- Plots ---
  void Opcjewykresu1Click();
  void BrysujwykresClick();
  void PomocGnuplota1Click();
  // `plikBledow`, when given, receives the program's error output;
  // `zmienne` (NAME=VALUE) are added to the program's environment.
  bool RunExternalProgram(const QString& file, const QString& parameters,
                          const QString& plikBledow = QString(),
                          const QStringList& zmienne = QStringList());
  QString GimmeTmpFileName();
  bool PrepareFileForGnuplot(const QString& name);
  static QString TranslateForGnuplot(const QString& expression);

  // Horizontal scale of the form: positions and widths are given in the
  // units of the layout, X() turns them into pixels of this font.
  double skalaX = 1.0;
  int X(int jednostki) const { return qRound(jednostki * skalaX); }

  // The most evaluations a search may make before it stops as "Przerwij"
  // stops it; 0 (at start): no limit. Set in "Opcje -> Limit obliczeń".
  std::uint64_t limitObliczen = 0;
  void Limitobliczen1Click();
  OknoLimitu* oknoLimitu = nullptr;  // made on first use

  // --- Test functions ---
  // Sets the problem up as the user would: back to the number of variables
  // if needed, n and "OK", the function, the start point, the plot ranges.
  void FunkcjaTestowa1Click(int nr);
  // The row of the test function that the problem is, or -1: the one last
  // chosen, while n and the function text are still its own.
  int FunkcjaTestowaProblemu() const;
  int nrFunkcjiTestowej = -1;

  // --- What the last search cost ---
  // The line below the result, after every compute that searched.
  void PokazKoszt();
  void PolozKoszt();  // puts it below the result again
  // Its text for a cost, and the distance of the result to the nearest known
  // minimum (NaN: not a test function, or no result).
  static QString TekstKosztu(const KosztSzukania& koszt, double odleglosc);
  // The same for a method whose step is called `nazwaKroku` (none: nullptr)
  // and which tells its end in words (`powod`; empty: koszt.powod).
  // A stall (postoj, see PostojFunkcji) other than 0 adds its line.
  static QString TekstKosztu(const KosztSzukania& koszt, double odleglosc, const char* nazwaKroku,
                             const std::string& powod, std::uint64_t postoj = 0);
  // The evaluation after which f fell by no more than an ulp of its values,
  // where that was so for more than 90 % of a run of `obliczenia`
  // evaluations; 0 where f went on falling. The student reads there that a
  // long run's later evaluations changed nothing (x1^2+x2^2 from (1, 0)
  // stops improving after a few thousand of its 2 * 10^8).
  static std::uint64_t PostojFunkcji(const ZapisPrzebiegu& przebieg, std::uint64_t obliczenia);

  // --- Exercise files (app/PlikZadania.h) ---
  void Nowy1Click();
  void Otworz1Click();
  bool Zapisz1Click();  // true when the file was written
  bool Zapiszjako1Click();
  // Opens the file as the user would type its problem in, without computing;
  // a bad file changes nothing and says why. False when nothing was opened.
  bool OtworzPlik(const QString& sciezka);
  // Writes the problem in the window to `sciezka`, which becomes the file of
  // the window; a failure says why and keeps the "changed" mark.
  bool ZapiszZadanieDoPliku(const QString& sciezka);
  // The problem in the window as data; nothing, with `blad`, when a field
  // holds no number.
  std::optional<ZadaniePliku> ZadanieOkna(QString& blad) const;
  // Puts the problem into the window as a user would: the method by its menu
  // item, n and "OK", the function, the start, the parameters, the chart's
  // ranges, the limit and the path option. False when "OK" failed.
  bool UstawZadanie(const ZadaniePliku& z);
  QString plikZadania;  // the file opened or last saved; empty: none
  // The series' plan of the file opened ("seria"), if it had one.
  const std::optional<PlanSerii>& PlanSeriiZadania() const {
    return resztaZadania.seriaPrzeczytana;
  }
  // True when a file is the window's and the problem in the window is not
  // the one last opened or saved (with no problem set up there is nothing
  // to save).
  bool Zmieniony() const;
  // The window title: the file's name, "*" when changed, then the method's.
  void OdswiezTytul();
  // Asks whether to save the changes before they are left; false: cancelled
  // (or the save failed), so the step that asked does not go on.
  bool PorzucZmiany();

  // --- Comparison of methods ---
  void Porownaniemetod1Click();
  OknoPorownania* oknoPorownania = nullptr;  // made on first use
  // --- A series of runs ---
  void Seriauruchomien1Click();
  OknoSerii* oknoSerii = nullptr;  // made on first use
  // True when a close of the window waits for a search to end.
  bool CzekaNaZamkniecie() const { return zamknijPoSzukaniu; }

  // The message shown instead of a crash when memory runs out.
  void PokazBrakPamieci();

  // --- The last search ---
  OstatnieSzukanie ostatnieSzukanie;
  // Its parts by the names the methods write them under.
  ZapisPrzebiegu& przebiegSzukania = ostatnieSzukanie.przebieg;
  QString& funkcjaPrzebiegu = ostatnieSzukanie.funkcja;
  OpisSzukania& opisSzukania = ostatnieSzukanie.opis;
  OknoPrzebiegu* oknoPrzebiegu = nullptr;  // made on first use
  void Przebiegszukania1Click();
  // The map of the last search, every evaluation step by step.
  OknoMapy* oknoMapy = nullptr;  // made on first use
  void Mapaszukania1Click();
  // The map and the comparison window joined by their signals, once both are.
  void PolaczMapeZPorownaniem();
  void Rysujdrogszukania1Click();
  // Shows the course anew in its window, when that is open.
  void PrzebiegZmieniony();
  // True when the plot is to show the path: the option is on and the last
  // search ran on the function now in Ef, of 1 or 2 variables.
  bool RysujDroge() const;

 protected:
  // Closing the window during a search stops the search first and closes the
  // window once the compute command is over.
  void closeEvent(QCloseEvent* zdarzenie) override;
  // A file dropped on the window is opened.
  void dragEnterEvent(QDragEnterEvent* zdarzenie) override;
  void dropEvent(QDropEvent* zdarzenie) override;

 private:
  bool zamknijPoSzukaniu = false;

  // The problem as its fields show it, to tell a change since the file was
  // opened or saved; and what the file held beyond the problem.
  QStringList StanZadania() const;
  QStringList stanZapisany;
  ResztaDokumentu resztaZadania;
  bool podlaczonoForm2 = false;  // the chart ranges' fields report their changes
  void OdswiezOstatnie();

  struct Podlaczenie {
    void (TForm1::*naKlawiszNacis)(QChar&);
    void (TForm1::*naKlawiszDol)(int, Qt::KeyboardModifiers);
  };
  QHash<QObject*, Podlaczenie> podlaczenia;  // edit field -> its key handlers

  // The parameter fields by their object names: label and field.
  QHash<QString, QPair<Etykieta*, QLineEdit*>> polaParametrow;
  QHash<QString, QCheckBox*> polaWyboru;  // the check boxes by their object names
  void ZbudujFormularz();
  void ZbudujMenu();
  void PodlaczKlawisze(QLineEdit* pole, void (TForm1::*naKlawiszNacis)(QChar&),
                       void (TForm1::*naKlawiszDol)(int, Qt::KeyboardModifiers));
  void DopasujFormularz();
  void DopasujWynik();
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// The single main window. Assigned before the constructor's own steps run,
// since the method object that the constructor creates reaches the window
// through it.
extern TForm1* Form1;
