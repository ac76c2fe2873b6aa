// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every choice of a file to save goes through WybierzPlikDoZapisu, so that
// tests can put an answer in place of the modal file dialog.

#include <QString>
#include <functional>

class QWidget;

// Returns the name chosen, or an empty text when the user cancelled.
using FunkcjaWyboruPliku = std::function<QString(QWidget* wlasciciel, const QString& tytul,
                                                 const QString& nazwa, const QString& filtr)>;

// Shows the desktop's dialog for a file to save, starting at `nazwa`.
QString WybierzPlikDoZapisu(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                            const QString& filtr);

// Replaces the function that asks for the file; returns the one it replaced.
// An empty function restores the real dialog.
FunkcjaWyboruPliku UstawFunkcjeWyboruPliku(FunkcjaWyboruPliku funkcja);
