// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZapisPliku.h"

#include <QCoreApplication>
#include <QSaveFile>

// Both functions end a failed QSaveFile save the same way, taking the error text first and then
// cancelling; one turns the error code into a translated message, the other does the whole save
// itself.
QString PowodNieudanegoZapisu(QSaveFile& plik, QFileDevice::FileError blad) {
  QString powod;
  switch (blad) {
    case QFileDevice::OpenError:
      powod =
          QCoreApplication::translate("ZapisPliku",
                                      "nie można utworzyć pliku w tym katalogu (brak katalogu albo "
                                      "prawa do zapisu)");
      break;
    case QFileDevice::RenameError:
      powod = QCoreApplication::translate("ZapisPliku", "nie można zastąpić pliku o tej nazwie");
      break;
    default:
      powod = QCoreApplication::translate("ZapisPliku",
                                          "zapis się nie powiódł (np. brak miejsca na dysku)");
      break;
  }
  const QString szczegol = plik.errorString();
  // The code comes from the caller, so `plik` may hold no error of its own; then the general
  // sentence stands alone.
  if (plik.error() != QFileDevice::NoError && !szczegol.isEmpty())
    powod += QStringLiteral(" (") + szczegol + QLatin1Char(')');
  // Cancelling sets an error text of its own, so the reason is read before it.
  plik.cancelWriting();
  return powod;
}

bool ZapiszCalyTekst(const QString& nazwa, std::string_view tekst, QString& szczegol) {
  QSaveFile plik(nazwa);
  const auto rozmiar = static_cast<qint64>(tekst.size());
  // The chain stops at the first failure: if 4 of 10 bytes are written, commit() is not reached.
  // An empty text passes as 0 == 0 and commits an empty file.
  if (plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      plik.write(tekst.data(), rozmiar) == rozmiar && plik.commit())
    return true;
  szczegol = plik.errorString();
  plik.cancelWriting();
  return false;
}
