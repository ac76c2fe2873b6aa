// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message box of the program goes through PokazKomunikat, so that tests
// can put a recorder in place of the modal window.

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

enum class IkonaKomunikatu { Brak, Informacja };

struct Komunikat {
  QString tekst;
  QString tytul;  // empty: the application's default title (a plain message)
  IkonaKomunikatu ikona = IkonaKomunikatu::Brak;
  QWidget* wlasciciel = nullptr;
  // Shown below the text, in the same box (QMessageBox's informative text);
  // empty: none.
  QString informacja = QString();
};

using FunkcjaKomunikatu = std::function<void(const Komunikat&)>;

// Shows a modal box with one OK button and returns when it is closed.
void PokazKomunikat(const QString& tekst, const QString& tytul = QString(),
                    IkonaKomunikatu ikona = IkonaKomunikatu::Brak, QWidget* wlasciciel = nullptr,
                    const QString& informacja = QString());

// The real message box for `k`, at least as wide as its caption needs;
// PokazKomunikat shows it modally unless a test has replaced it.
std::unique_ptr<QMessageBox> OknoKomunikatu(const Komunikat& k);

// An error box: caption "Błąd", no icon.
void PokazBlad(const QString& tekst, QWidget* wlasciciel = nullptr);

// Replaces the function that shows the boxes; returns the one it replaced.
// An empty function restores the real message box.
FunkcjaKomunikatu UstawFunkcjeKomunikatu(FunkcjaKomunikatu funkcja);
