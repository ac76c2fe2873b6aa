// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WyborPliku.h"

#include <QFileDialog>

namespace {

QString PokazOknoWyboru(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                        const QString& filtr) {
  // The dialog itself asks before it lets an existing file be chosen.
  return QFileDialog::getSaveFileName(wlasciciel, tytul, nazwa, filtr);
}

// Built on the first call, so it holds the real dialog until replaced; the reference lets the
// setter assign in place.
FunkcjaWyboruPliku& BiezacaFunkcja() {
  static FunkcjaWyboruPliku funkcja = PokazOknoWyboru;
  return funkcja;
}

}  // namespace

QString WybierzPlikDoZapisu(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                            const QString& filtr) {
  // A copy, so that the called function may itself install another without destroying the one
  // running.
  FunkcjaWyboruPliku funkcja = BiezacaFunkcja();
  return funkcja(wlasciciel, tytul, nazwa, filtr);
}

FunkcjaWyboruPliku UstawFunkcjeWyboruPliku(FunkcjaWyboruPliku funkcja) {
  FunkcjaWyboruPliku poprzednia = BiezacaFunkcja();
  // Calling an empty std::function throws std::bad_function_call, so one is never stored.
  BiezacaFunkcja() = funkcja ? std::move(funkcja) : FunkcjaWyboruPliku(PokazOknoWyboru);
  return poprzednia;
}
