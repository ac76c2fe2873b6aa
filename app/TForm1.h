#pragma once

// The main window: the whole problem being solved (number of variables,
// names and values handed to the evaluator, start-point fields, the current
// minimisation method and the evaluator itself) and the commands that move
// the window between its three states.

#include <QList>
#include <QMainWindow>
#include <QString>

#include "evaluator/ObliczanieWyrazenia.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QStatusBar;
class MetodaMinim;

class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit TForm1(QWidget* owner = nullptr);
  ~TForm1() override;

  // --- Controls of the form, in the order of the form definition ---
  QScrollArea* przewijanie = nullptr;  // scrolls the form when it is larger than the window
  QWidget* formularz = nullptr;        // the client area that holds the controls
  QLabel* Lilzm = nullptr;
  QLineEdit* Eilzm = nullptr;
  QPushButton* Bokilzm = nullptr;
  QLabel* Lnazwametody = nullptr;
  QPushButton* Brysujwykres = nullptr;
  QLabel* Lfop = nullptr;
  QLabel* Lznrown = nullptr;
  QLineEdit* Ef = nullptr;
  QPushButton* Bprzyklad = nullptr;
  QPushButton* Blicz = nullptr;
  QLabel* Ltau = nullptr;
  QLineEdit* Etau = nullptr;
  QLabel* Lbeta = nullptr;
  QLineEdit* Ebeta = nullptr;
  QLabel* Lepsilon = nullptr;
  QLineEdit* Eepsilon = nullptr;
  QLabel* Lwartf = nullptr;
  QPushButton* Bodnowa = nullptr;
  QLabel* Lwynik = nullptr;
  QStatusBar* SBopbl = nullptr;

  QMenu* Plik1 = nullptr;
  QAction* Koniec1 = nullptr;
  QMenu* Metoda1 = nullptr;
  QAction* HookaJeevsa1 = nullptr;
  QAction* GaussaSeidla1 = nullptr;
  QMenu* Opcje1 = nullptr;
  QAction* Opcjewykresu1 = nullptr;
  QMenu* Pomoc1 = nullptr;
  QAction* Oprogramie1 = nullptr;
  QAction* Pomocdoparserawyraearytmetycznych1 = nullptr;
  QAction* N1 = nullptr;
  QAction* PomocGnuplota1 = nullptr;

  // --- The window's own data ---
  QLineEdit** Edynx = nullptr;  // the n start-point fields; null while no problem is set up
  MetodaMinim* metoda = nullptr;
  int LdynxGora = 120;
  int EdynxGora = 120;
  int LdynxLewa = 32;
  int EdynxLewa = 48;
  int dynxOdstep = 20;
  int EdynxSzerokosc = 70;
  int EdynxWysokosc = 21;
  double wartoscStartowa = 0.0;
  const char* sciezkaGnuplota = nullptr;
  int ilzm = 0;
  ObliczanieWyrazenia parser;
  const char** nazwyZmiennych = nullptr;
  const double** wskZmiennych = nullptr;
  double* wartosciZmiennych = nullptr;
  QString tytul;

  // The labels created by "OK", one per variable, so that a restart destroys
  // exactly those, last-created first.
  QList<QLabel*> Ldynx;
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

  // --- Method selection ---
  void HookaJeevsa1Click();
  void GaussaSeidla1Click();

  // --- Examples, help, about ---
  void BprzykladClick();
  void Koniec1Click();
  void Oprogramie1Click();
  void Pomocdoparserawyraearytmetycznych1Click();

  // --- Plots ---
  void Opcjewykresu1Click();
  void BrysujwykresClick();
  void PomocGnuplota1Click();
  bool RunExternalProgram(const QString& file, const QString& parameters);
  QString GimmeTmpFileName();
  bool PrepareFileForGnuplot(const QString& name);
  static QString TranslateForGnuplot(const QString& expression);

private:
  void ZbudujFormularz();
  void ZbudujMenu();
  void PodlaczKlawisze(QLineEdit* pole, void (TForm1::*naKlawiszNacis)(QChar&),
                       void (TForm1::*naKlawiszDol)(int, Qt::KeyboardModifiers));
  void DopasujFormularz();
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// The single main window. Assigned before the constructor's own steps run,
// since the method object that the constructor creates reaches the window
// through it.
extern TForm1* Form1;
