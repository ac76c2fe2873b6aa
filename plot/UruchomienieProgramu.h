// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting gnuplot on its own and watching it pick up its script, so that the
// plot command deletes the script only once gnuplot no longer needs it.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <functional>

class QAction;
class QScreen;

// The parameters of the gnuplot start for the script `nazwaSkryptu`, as one
// command-line text; RunExternalProgram splits it into the arguments by the
// shell's rules for blanks and double quotes. The name is put between double
// quotes when it holds a blank or a quote:
// -persist -e "set encoding utf8" NAME -e "pause mouse close".
QString ParametryGnuplota(const QString& nazwaSkryptu);

#ifdef Q_OS_WIN
// Where RunExternalProgram looks for gnuplot on Windows, in order, for the
// relative path `sciezka` (wgnuplot\gnuplot.exe): beside the program, below
// the current directory, along PATH, in gnuplot's installation folder.
QStringList MiejscaGnuplota(const QString& sciezka);
#endif

// The process id of the program that RunExternalProgram started last; 0 when
// the last start failed or none happened.
qint64 PidOstatniegoProgramu();

// Watches one file from before a program starts until the program has opened
// it and read it through, or ended. Uses inotify where it is available and
// the program's open files under /proc as well.
class ObserwatorOtwarcia {
 public:
  explicit ObserwatorOtwarcia(const QString& nazwaPliku);
  ~ObserwatorOtwarcia();
  ObserwatorOtwarcia(const ObserwatorOtwarcia&) = delete;
  ObserwatorOtwarcia& operator=(const ObserwatorOtwarcia&) = delete;

  // True once the file has been opened by anyone since the watch began, or
  // the process `pid` has the file open now.
  bool otwarty(qint64 pid);
  // True once the file has been opened and the process `pid` no longer has
  // it open, that is has read it through (also when the file was opened by
  // another process, or the open files of `pid` cannot be seen).
  bool przeczytany(qint64 pid);

 private:
  // Whether the process `pid` has the file open now.
  bool MaOtwarty(qint64 pid) const;
  QByteArray sciezka;  // absolute path of the file
  int inotify = -1;
  bool widzianoOtwarcie = false;
  bool poOtwarciu = false;  // przeczytany has seen the open once
};

// True when the process has ended (gone, or a zombie waiting for its parent).
bool ProcesZakonczony(qint64 pid);

// How long a process asked to end by ZakonczProces has before it is killed.
constexpr int kCzasNaZakonczenieMs = 1000;

// Asks the process to end (SIGTERM), with every process of its own process
// group, that is with the programs it started; a pid of 0 or less is left
// alone. What of them is still there kCzasNaZakonczenieMs later (a program
// that ignores SIGTERM) is killed (SIGKILL) by a timer of the event loop:
// the call itself returns at once. When the program ends before that, its
// end waits out what is left of the time and then kills what remains.
void ZakonczProces(qint64 pid);

// Waits at least `minimumMs`, and beyond that until the program `pid` has
// read the file through or ended, `maksimumMs` at most (both from the call);
// at once when `przerwij` says so (asked every 20 ms). A pid of 0 waits
// `minimumMs` only. Every event is handled meanwhile: a BlokadaWejscia keeps
// the user's input out.
void CzekajNaOtwarcie(ObserwatorOtwarcia& obserwator, qint64 pid, int minimumMs, int maksimumMs,
                      const std::function<bool()>& przerwij = {});

// While it lives, the key and mouse input of every window of the program is
// dropped (not put off until later): a click during a wait runs nothing,
// then or afterwards. What closes a window (its close box) still comes
// through, and so does the shortcut of `przepuszczana` (the program's end).
class BlokadaWejscia : public QObject {
 public:
  explicit BlokadaWejscia(const QAction* przepuszczana = nullptr);
  ~BlokadaWejscia() override;
  // Input events dropped so far.
  int odrzucone = 0;

 protected:
  bool eventFilter(QObject* cel, QEvent* zdarzenie) override;

 private:
  const QAction* przepuszczana;
};

// Keeps what a started program writes to its error output: a private file
// in the temporary directory (minXXXXXX.bledy), created exclusively and
// readable by its owner only, removed by usun() or when the object goes.
// The file begins with the line Naglowek(), which tells it from any other.
class WyjscieBledow {
 public:
  WyjscieBledow();
  static const QByteArray& Naglowek();
  // Where the program's error output goes; empty when no file could be made.
  QString nazwa() const;
  // Everything the program has written so far.
  QByteArray tekst();
  void usun();

 private:
  QTemporaryFile plik;
  bool jest = false;
};

// The environment gnuplot is started with beyond the program's own, as
// NAME=VALUE texts: the size of the qt terminal's plot area when the default
// window would not fit into the available area of one of `ekrany` (the
// scale of the screen taken into account). Empty where it fits, and where
// the user has chosen a terminal of their own (GNUTERM).
QStringList ZmienneGnuplota(const QList<const QScreen*>& ekrany);

// Whether gnuplot could not draw: it has reported an error (a line
// `"FILE" line N: TEXT` that is not a warning), or it has ended and written
// anything at all (its exit status cannot be had: it is no child of ours).
bool GnuplotZawiodl(const QByteArray& wyjscie, bool zakonczony);

// The message for the user, with gnuplot's own lines. `wierszRysowania` is
// the line of the script that holds the plot command: 27, or later when the
// search path's data stand before it.
QString KomunikatBleduGnuplota(const QByteArray& wyjscie, int wierszRysowania = 27);

// Where gnuplot's own manual may lie, in the order they are tried.
QStringList PodrecznikiGnuplota();
// Replaces that list (for tests); an empty list restores it.
void UstawPodrecznikiGnuplota(const QStringList& sciezki);
