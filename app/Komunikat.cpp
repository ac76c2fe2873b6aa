// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Komunikat.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// The width that the caption needs in the title bar: its text in a bold
// title font, and room for the window's icon and buttons beside it.
int SzerokoscPodpisu(const QString& tytul) {
  QFont czcionka = QApplication::font("QMdiSubWindowTitleBar");
  czcionka.setBold(true);
  const QFontMetrics miara(czcionka);
  const int przycisk = std::max(24, miara.height() + 10);
  return miara.horizontalAdvance(tytul) + 4 * przycisk + 16;
}

void PokazOknoKomunikatu(const Komunikat& k) { OknoKomunikatu(k)->exec(); }

FunkcjaKomunikatu& BiezacaFunkcja() {
  static FunkcjaKomunikatu funkcja = PokazOknoKomunikatu;
  return funkcja;
}

}  // namespace

std::unique_ptr<QMessageBox> OknoKomunikatu(const Komunikat& k) {
  auto okno = std::make_unique<QMessageBox>(
      k.ikona == IkonaKomunikatu::Informacja ? QMessageBox::Information : QMessageBox::NoIcon,
      k.tytul.isEmpty() ? QGuiApplication::applicationDisplayName() : k.tytul, k.tekst,
      QMessageBox::Ok, k.wlasciciel);
  if (!k.informacja.isEmpty()) okno->setInformativeText(k.informacja);
  // The box sizes itself to its text; a short text under a long caption
  // would leave the caption cut in the title bar. An empty row as wide as
  // the caption needs (never wider than the screen) holds the box open.
  int szerokosc = SzerokoscPodpisu(okno->windowTitle());
  if (const QScreen* ekran = okno->screen())
    szerokosc = std::min(szerokosc, ekran->availableGeometry().width() - 40);
  if (auto* siatka = qobject_cast<QGridLayout*>(okno->layout()))
    siatka->addItem(new QSpacerItem(szerokosc, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                    siatka->rowCount(), 0, 1, siatka->columnCount());
  return okno;
}

void PokazKomunikat(const QString& tekst, const QString& tytul, IkonaKomunikatu ikona,
                    QWidget* wlasciciel, const QString& informacja) {
  // A copy, so that a recorder may replace itself while it runs.
  FunkcjaKomunikatu funkcja = BiezacaFunkcja();
  funkcja(Komunikat{tekst, tytul, ikona, wlasciciel, informacja});
}

void PokazBlad(const QString& tekst, QWidget* wlasciciel) {
  PokazKomunikat(tekst, QCoreApplication::translate("Komunikat", "Błąd"), IkonaKomunikatu::Brak,
                 wlasciciel);
}

FunkcjaKomunikatu UstawFunkcjeKomunikatu(FunkcjaKomunikatu funkcja) {
  FunkcjaKomunikatu poprzednia = BiezacaFunkcja();
  BiezacaFunkcja() = funkcja ? std::move(funkcja) : FunkcjaKomunikatu(PokazOknoKomunikatu);
  return poprzednia;
}
