#include "app/Komunikat.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void PokazOknoKomunikatu(const Komunikat& k) {
  QMessageBox okno(
      k.ikona == IkonaKomunikatu::Informacja ? QMessageBox::Information : QMessageBox::NoIcon,
      k.tytul.isEmpty() ? QGuiApplication::applicationDisplayName() : k.tytul, k.tekst,
      QMessageBox::Ok, k.wlasciciel);
  okno.exec();
}

FunkcjaKomunikatu& BiezacaFunkcja() {
  static FunkcjaKomunikatu funkcja = PokazOknoKomunikatu;
  return funkcja;
}

}  // namespace

void PokazKomunikat(const QString& tekst, const QString& tytul, IkonaKomunikatu ikona,
                    QWidget* wlasciciel) {
  // A copy, so that a recorder may replace itself while it runs.
  FunkcjaKomunikatu funkcja = BiezacaFunkcja();
  funkcja(Komunikat{tekst, tytul, ikona, wlasciciel});
}

void PokazBlad(const QString& tekst, QWidget* wlasciciel) {
  PokazKomunikat(tekst, QStringLiteral("Błąd"), IkonaKomunikatu::Brak, wlasciciel);
}

FunkcjaKomunikatu UstawFunkcjeKomunikatu(FunkcjaKomunikatu funkcja) {
  FunkcjaKomunikatu poprzednia = BiezacaFunkcja();
  BiezacaFunkcja() = funkcja ? std::move(funkcja) : FunkcjaKomunikatu(PokazOknoKomunikatu);
  return poprzednia;
}
