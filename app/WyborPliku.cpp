// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WyborPliku.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

namespace {

using WskaznikDialogu = QString (*)(QWidget*, const QString&, const QString&, const QString&);

// Shared by the save dialog, which writes it through UstawWybranyFiltr, and the callers of
// WybranyFiltr. The open dialog leaves it alone.
QString& Wybrany() {
  static QString filtr;
  return filtr;
}

QString PokazOknoWyboru(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                        const QString& filtr) {
  // The dialog itself asks before it lets an existing file be chosen.
  QString wybrany;
  const QString plik = QFileDialog::getSaveFileName(wlasciciel, tytul, nazwa, filtr, &wybrany);
  // Stored whatever the outcome, so the filter of an earlier dialog does not linger after this
  // one.
  UstawWybranyFiltr(wybrany);
  return plik;
}

QString PokazOknoOtwarcia(QWidget* wlasciciel, const QString& tytul, const QString& katalog,
                          const QString& filtr) {
  return QFileDialog::getOpenFileName(wlasciciel, tytul, katalog, filtr);
}

FunkcjaWyboruPliku& FunkcjaOtwarcia() {
  static FunkcjaWyboruPliku funkcja = PokazOknoOtwarcia;
  return funkcja;
}

// std::function::target gives a pointer only when the stored callable has exactly the type asked
// for. A lambda therefore yields null, and another plain function of the same signature is told
// apart by its address.
bool PrawdziweOtwarcie() {
  const WskaznikDialogu* w = FunkcjaOtwarcia().target<WskaznikDialogu>();
  return w != nullptr && *w == &PokazOknoOtwarcia;
}

// Holds the function that asks for a file to save. Being a reference, it lets
// UstawFunkcjeWyboruPliku swap the function in place; FunkcjaOtwarcia does the same for opening.
FunkcjaWyboruPliku& BiezacaFunkcja() {
  static FunkcjaWyboruPliku funkcja = PokazOknoWyboru;
  return funkcja;
}

// The session's last folder (empty until a file is chosen).
QString& OstatniKatalog() {
  static QString katalog;
  return katalog;
}

bool PrawdziwyDialog() {
  const WskaznikDialogu* w = BiezacaFunkcja().target<WskaznikDialogu>();
  return w != nullptr && *w == &PokazOknoWyboru;
}

// Each call makes a fresh object for the same INI file. QSettings cannot be copied, so the object
// has to be returned directly from the constructor expression.
QSettings Ustawienia() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Minimalizacja"),
                   QStringLiteral("minimalizacja"));
}

// `katalog` made absolute and clean when it names an existing folder, else empty.
QString IstniejacyKatalog(const QString& katalog) {
  if (katalog.isEmpty()) return {};
  const QFileInfo info(katalog);
  // A relative path is refused, since its meaning would depend on the current directory.
  return info.isAbsolute() && info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

// The session's list of the files last opened; read from the settings on
// first use when the dialogs are the real ones.
QStringList& Ostatnie() {
  static QStringList lista;
  static bool wczytana = false;
  // The flag is set only when the settings are really read. While a replacement dialog is in place
  // the list lives in memory alone, and the first call with both real dialogs back replaces it
  // with the stored one.
  if (!wczytana && PrawdziwyDialog() && PrawdziweOtwarcie()) {
    wczytana = true;
    lista = Ustawienia().value(QLatin1String(kKluczOstatnichPlikow)).toStringList();
    while (lista.size() > kOstatnichPlikow) lista.removeLast();
  }
  return lista;
}

}  // namespace

QString KatalogPoczatkowy() {
  // Each candidate passes through IstniejacyKatalog, so a folder deleted meanwhile gives an empty
  // text and the next candidate is tried.
  if (QString k = IstniejacyKatalog(OstatniKatalog()); !k.isEmpty()) return k;
  if (PrawdziwyDialog()) {
    const QString zapamietany =
        Ustawienia().value(QLatin1String(kKluczOstatniegoKatalogu)).toString();
    if (QString k = IstniejacyKatalog(zapamietany); !k.isEmpty()) return k;
  }
  const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (QString k = IstniejacyKatalog(dokumenty); !k.isEmpty()) return k;
  return QDir::homePath();
}

void ZapomnijOstatniKatalog() { OstatniKatalog().clear(); }

QString WybierzPlikDoZapisu(QWidget* wlasciciel, const QString& tytul, const QString& nazwa,
                            const QString& filtr) {
  // Asked before the dialog runs, because the function may replace itself and the answer would
  // then concern another function.
  const bool prawdziwy = PrawdziwyDialog();
  // Joins the starting folder and the bare name into the whole path that the function expects.
  const QString poczatek = QDir(KatalogPoczatkowy()).filePath(nazwa);
  // A copy: the function may replace itself while it runs.
  FunkcjaWyboruPliku funkcja = BiezacaFunkcja();
  const QString wybrana = funkcja(wlasciciel, tytul, poczatek, filtr);
  // A cancelled dialog returns an empty text and leaves both the session's folder and the settings
  // unchanged.
  if (!wybrana.isEmpty()) {
    const QString katalog = QFileInfo(wybrana).absolutePath();
    OstatniKatalog() = katalog;
    if (prawdziwy) Ustawienia().setValue(QLatin1String(kKluczOstatniegoKatalogu), katalog);
  }
  return wybrana;
}

FunkcjaWyboruPliku UstawFunkcjeWyboruPliku(FunkcjaWyboruPliku funkcja) {
  // Copied before the assignment below overwrites it, so that the caller can put it back later.
  FunkcjaWyboruPliku poprzednia = BiezacaFunkcja();
  BiezacaFunkcja() = funkcja ? std::move(funkcja) : FunkcjaWyboruPliku(PokazOknoWyboru);
  return poprzednia;
}

QString WybranyFiltr() { return Wybrany(); }

void UstawWybranyFiltr(const QString& filtr) { Wybrany() = filtr; }

QString WybierzPlikDoOtwarcia(QWidget* wlasciciel, const QString& tytul, const QString& filtr) {
  // Both dialogs must be the real ones here, while WybierzPlikDoZapisu checks only its own. A test
  // that replaces either one thus keeps opened files from changing the stored folder.
  const bool prawdziwy = PrawdziweOtwarcie() && PrawdziwyDialog();
  FunkcjaWyboruPliku funkcja = FunkcjaOtwarcia();
  const QString wybrana = funkcja(wlasciciel, tytul, KatalogPoczatkowy(), filtr);
  if (!wybrana.isEmpty()) {
    const QString katalog = QFileInfo(wybrana).absolutePath();
    OstatniKatalog() = katalog;
    if (prawdziwy) Ustawienia().setValue(QLatin1String(kKluczOstatniegoKatalogu), katalog);
  }
  return wybrana;
}

FunkcjaWyboruPliku UstawFunkcjeWyboruPlikuDoOtwarcia(FunkcjaWyboruPliku funkcja) {
  FunkcjaWyboruPliku poprzednia = FunkcjaOtwarcia();
  FunkcjaOtwarcia() = funkcja ? std::move(funkcja) : FunkcjaWyboruPliku(PokazOknoOtwarcia);
  return poprzednia;
}

QStringList OstatniePliki() { return Ostatnie(); }

void DodajOstatniPlik(const QString& sciezka) {
  // One spelling for each path lets removeAll find the earlier entry: "/a/x/../b" and "/a/b" both
  // become "/a/b".
  const QString pelna = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
  QStringList& lista = Ostatnie();
  // Removing before prepending moves a known file to the front instead of listing it twice. A new
  // file added to a full list of 8 makes 9, and the oldest is dropped.
  lista.removeAll(pelna);
  lista.prepend(pelna);
  while (lista.size() > kOstatnichPlikow) lista.removeLast();
  if (PrawdziwyDialog() && PrawdziweOtwarcie())
    Ustawienia().setValue(QLatin1String(kKluczOstatnichPlikow), lista);
}

void ZapomnijOstatniePliki() { Ostatnie().clear(); }

QRect RamkaWObszarze(QRect ramka, const QRect& obszar) {
  // Shrinking comes first because std::clamp needs its lower bound not above the upper one, which
  // holds only once the frame fits the area.
  ramka.setWidth(std::min(ramka.width(), obszar.width()));
  ramka.setHeight(std::min(ramka.height(), obszar.height()));
  // QRect::right() is left + width - 1, hence the + 1. With an area from 0 to 1919 and a frame 400
  // wide at 1800, the upper bound is 1919 + 1 - 400 = 1520, so the frame moves to 1520.
  ramka.moveLeft(std::clamp(ramka.left(), obszar.left(), obszar.right() + 1 - ramka.width()));
  ramka.moveTop(std::clamp(ramka.top(), obszar.top(), obszar.bottom() + 1 - ramka.height()));
  return ramka;
}

void ZapamietajPolozenieOkna(const QWidget* okno) {
  QSettings u = Ustawienia();
  const bool maks = okno->isMaximized();
  u.setValue(QLatin1String(kKluczMaksymalizacji), maks);
  // A maximised window keeps the place it had before.
  if (maks) return;
  // Both are kept because the frame includes the title bar and borders and size() does not;
  // PrzywrocPolozenieOkna takes their difference.
  u.setValue(QLatin1String(kKluczPolozeniaOkna), okno->frameGeometry());
  u.setValue(QLatin1String(kKluczRozmiaruOkna), okno->size());
}

bool PrzywrocPolozenieOkna(QWidget* okno, bool& maksymalizuj) {
  const QSettings u = Ustawienia();
  const QRect ramka = u.value(QLatin1String(kKluczPolozeniaOkna)).toRect();
  const QSize rozmiar = u.value(QLatin1String(kKluczRozmiaruOkna)).toSize();
  // Set before the checks, so the caller gets it even when the function returns false.
  maksymalizuj = u.value(QLatin1String(kKluczMaksymalizacji)).toBool();
  // Missing entries read as an invalid rectangle or size. A window larger than its frame would
  // make the borders below negative.
  if (!ramka.isValid() || !rozmiar.isValid() || rozmiar.width() > ramka.width() ||
      rozmiar.height() > ramka.height())
    return false;
  // The centre may lie on no screen, for instance after a monitor was unplugged; the primary
  // screen then serves.
  const QScreen* ekran = QGuiApplication::screenAt(ramka.center());
  if (ekran == nullptr) ekran = QGuiApplication::primaryScreen();
  if (ekran == nullptr) return false;
  // The frame as it was around the window (title bar, borders).
  const QSize obramowanie = ramka.size() - rozmiar;
  const QRect r = RamkaWObszarze(ramka, ekran->availableGeometry());
  // resize() takes the size without the frame, move() the frame's corner. A frame of 816x639
  // around 800x600 has borders of 16x39; shrunk to 800x600, it leaves a window of 784x561.
  okno->resize(r.size() - obramowanie);
  okno->move(r.topLeft());
  return true;
}
