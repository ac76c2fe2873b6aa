// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PytanieZapisu.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Asks about saving through a function that can be exchanged. ZapytajOZapis calls the one held by
// BiezacaFunkcja, at first PokazPytanie, and UstawFunkcjePytaniaOZapis puts another in its place.
// PokazPytanie blocks in a modal box and turns the clicked button into the answer; whatever is
// neither of the first two buttons counts as Anuluj.
OdpowiedzZapisu PokazPytanie(QWidget* wlasciciel, const QString& plik) {
  QMessageBox okno(QMessageBox::Warning, QStringLiteral("Minimalizacja"),
                   QCoreApplication::translate("PytanieZapisu", "Zapisać zmiany w „%1”?").arg(plik),
                   QMessageBox::NoButton, wlasciciel);
  QPushButton* zapisz = okno.addButton(QCoreApplication::translate("PytanieZapisu", "Zapisz"),
                                       QMessageBox::AcceptRole);
  QPushButton* nie = okno.addButton(QCoreApplication::translate("PytanieZapisu", "Nie zapisuj"),
                                    QMessageBox::DestructiveRole);
  QPushButton* anuluj = okno.addButton(QCoreApplication::translate("PytanieZapisu", "Anuluj"),
                                       QMessageBox::RejectRole);
  okno.setDefaultButton(zapisz);
  okno.setEscapeButton(anuluj);
  okno.exec();
  if (okno.clickedButton() == zapisz) return OdpowiedzZapisu::Zapisz;
  if (okno.clickedButton() == nie) return OdpowiedzZapisu::NieZapisuj;
  return OdpowiedzZapisu::Anuluj;
}

// Returns a reference to the one stored function, made at the first call, so that the setter can
// assign through it.
FunkcjaPytaniaOZapis& BiezacaFunkcja() {
  static FunkcjaPytaniaOZapis funkcja = PokazPytanie;
  return funkcja;
}

}  // namespace

OdpowiedzZapisu ZapytajOZapis(QWidget* wlasciciel, const QString& plik) {
  FunkcjaPytaniaOZapis funkcja = BiezacaFunkcja();  // a copy: it may replace itself
  return funkcja(wlasciciel, plik);
}

FunkcjaPytaniaOZapis UstawFunkcjePytaniaOZapis(FunkcjaPytaniaOZapis funkcja) {
  FunkcjaPytaniaOZapis poprzednia = BiezacaFunkcja();
  // An empty function is never stored, as calling one would throw std::bad_function_call.
  BiezacaFunkcja() = funkcja ? std::move(funkcja) : FunkcjaPytaniaOZapis(PokazPytanie);
  return poprzednia;
}
