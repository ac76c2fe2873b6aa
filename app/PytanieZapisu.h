// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question before work that was not saved is left ("Zapisać zmiany w
// …?"). It goes through ZapytajOZapis, so that tests can put an answer in
// place of the modal box.

#include <QString>
#include <functional>

class QWidget;

enum class OdpowiedzZapisu { Zapisz, NieZapisuj, Anuluj };

// `plik` is the file's name as the question shows it.
using FunkcjaPytaniaOZapis =
    std::function<OdpowiedzZapisu(QWidget* wlasciciel, const QString& plik)>;

// Asks "Zapisać zmiany w „plik”?" with the buttons "Zapisz", "Nie zapisuj"
// and "Anuluj" (also Escape and the close box).
OdpowiedzZapisu ZapytajOZapis(QWidget* wlasciciel, const QString& plik);

// Replaces the function that asks; returns the one it replaced. An empty
// function restores the real box.
FunkcjaPytaniaOZapis UstawFunkcjePytaniaOZapis(FunkcjaPytaniaOZapis funkcja);
