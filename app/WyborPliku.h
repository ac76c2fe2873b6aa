// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every choice of a file to save goes through WybierzPlikDoZapisu, so that
// tests can put an answer in place of the modal file dialog.
//
// The dialog starts in the folder of the last file chosen, else in the
// user's Documents, never in the current directory: started from the
// Windows Start menu or Explorer, that is the program's own folder (Program
// Files, where a standard user cannot write). The last folder is kept for
// the session and, by the real dialog only, in the user's settings
// (QSettings, INI format: Minimalizacja/minimalizacja.ini in the user's
// configuration folder, %APPDATA% on Windows), so that the next start of
// the program begins there too. A remembered folder that is gone or is not
// a folder any more is passed over; nothing else is read from there.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Returns the name chosen, or an empty text when the user cancelled.
// `nazwa` is the proposed file's whole path: its folder is where the
// dialog starts.
using FunkcjaWyboruPliku = std::function<QString(QWidget* wlasciciel, const QString& tytul,
                                                 const QString& nazwa, const QString& filtr)>;

// Shows the desktop's dialog for a file to save, proposing `nazwa` (a bare
// file name) in the starting folder, KatalogPoczatkowy(); a choice made
// becomes the last folder used.
QString WybierzPlikDoZapisu(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                            const QString& filtr);

// Replaces the function that asks for the file; returns the one it replaced.
// An empty function restores the real dialog. While another function is in
// place the settings are neither read nor written: the session's last
// folder alone counts.
FunkcjaWyboruPliku UstawFunkcjeWyboruPliku(FunkcjaWyboruPliku funkcja);

// The folder the next file dialog starts in: the session's last folder if
// it still exists; else, with the real dialog, the one remembered in the
// settings if it exists; else the user's Documents if it exists; else the
// home folder. Always an absolute path.
QString KatalogPoczatkowy();

// Forgets the session's last folder, as a new start of the program does
// (the one in the settings stays).
void ZapomnijOstatniKatalog();

// The same for a file to open: the desktop's dialog for an existing file,
// starting in KatalogPoczatkowy(); a choice made becomes the last folder.
QString WybierzPlikDoOtwarcia(QWidget* wlasciciel, const QString& tytul, const QString& filtr);

// Replaces the function that asks for a file to open (its `nazwa` is the
// starting folder); returns the one it replaced. An empty function restores
// the real dialog; while another is in place the settings are neither read
// nor written, as for the save dialog.
FunkcjaWyboruPliku UstawFunkcjeWyboruPlikuDoOtwarcia(FunkcjaWyboruPliku funkcja);

// The files last opened or saved, newest first, at most kOstatnichPlikow.
// Kept for the session and, while both dialogs are the real ones, in the
// settings; names of files that are gone are kept (opening one says so).
inline constexpr int kOstatnichPlikow = 8;
QStringList OstatniePliki();
// Puts `sciezka` (made absolute) first in the list.
void DodajOstatniPlik(const QString& sciezka);
// Empties the session's list (the one in the settings stays).
void ZapomnijOstatniePliki();

// The key of the settings under which the real dialog keeps the last folder.
inline constexpr const char* kKluczOstatniegoKatalogu = "Pliki/ostatniKatalog";
// The key of the list of the files last opened.
inline constexpr const char* kKluczOstatnichPlikow = "Pliki/ostatnie";

// The main window's place: its frame's rectangle and its own size as the
// window last closed (and whether it was maximised), kept in the same
// settings. Nothing of the problem is kept there. Only the program's
// start-up (app/main.cpp) reads and writes it, before the window shows and
// after it has closed: a window made by a test is never placed from, nor
// kept in, the user's settings.
inline constexpr const char* kKluczPolozeniaOkna = "Okno/ramka";
inline constexpr const char* kKluczRozmiaruOkna = "Okno/rozmiar";
inline constexpr const char* kKluczMaksymalizacji = "Okno/zmaksymalizowane";
void ZapamietajPolozenieOkna(const QWidget* okno);
// Places the window as remembered, within the available area of the screen
// its frame was on (the primary screen when that one is gone), never larger
// than that area; false, and the window left as it was, when nothing is
// remembered. `maksymalizuj` says whether it was maximised.
bool PrzywrocPolozenieOkna(QWidget* okno, bool& maksymalizuj);
// The frame's rectangle `ramka` moved and shrunk into `obszar` (shrunk
// first, to at most the area's size, then moved by as little as puts it
// inside).
QRect RamkaWObszarze(QRect ramka, const QRect& obszar);

// The entry of the filter that the user chose in the last dialog (the real
// dialog sets it; a test's function may); empty when none was chosen, which
// means the first.
QString WybranyFiltr();
void UstawWybranyFiltr(const QString& filtr);
