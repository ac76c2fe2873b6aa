// SPDX-License-Identifier: GPL-3.0-or-later
// The plot commands of the main window: the chart settings, the plot itself
// and gnuplot's own manual.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "plot/SprzatanieSkryptu.h"
#include "plot/TForm2.h"
#include "plot/UruchomienieProgramu.h"
#include "plot/ZapisGnuplota.h"

namespace {

// After the start gnuplot gets 900 ms in any case, and the script is deleted
// as soon as gnuplot has run it through (closed it again) or has ended, so
// that whatever gnuplot says about it is in; 5 s after the start at the
// latest.
constexpr int czekanieMs = 900;
constexpr int czekanieNajdluzejMs = 5000;

// Deletes the script; false, after the message, when it cannot. Only a file
// is deleted, never a directory of that name.
bool UsunSkrypt(const QString& nazwa) {
  if (QFile::remove(nazwa)) return true;
  PokazKomunikat(QStringLiteral("Problem z usunieciem pliku tymczasowego (") + nazwa +
                 QStringLiteral(")!"));
  return false;
}

// Set by tests in place of the places where the manual is looked for.
QStringList* podrecznikiZastepcze = nullptr;

}  // namespace

void UstawPodrecznikiGnuplota(const QStringList& sciezki) {
  delete podrecznikiZastepcze;
  podrecznikiZastepcze = sciezki.isEmpty() ? nullptr : new QStringList(sciezki);
}

namespace {

// The lines of a script as gnuplot counts them, every one ended by CR LF.
int LiczbaWierszy(const QString& nazwa) {
  QFile plik(nazwa);
  if (!plik.open(QIODevice::ReadOnly)) return 0;
  return static_cast<int>(plik.readAll().count("\r\n"));
}

}  // namespace

QStringList PodrecznikiGnuplota() {
  if (podrecznikiZastepcze != nullptr) return *podrecznikiZastepcze;
#ifdef Q_OS_WIN
  // gnuplot for Windows keeps its manual as wgnuplot.chm beside gnuplot.exe.
  QStringList podreczniki;
  for (const QString& gnuplot : MiejscaGnuplota(QStringLiteral("wgnuplot/gnuplot.exe")))
    podreczniki << QFileInfo(gnuplot).dir().filePath(QStringLiteral("wgnuplot.chm"));
  return podreczniki;
#else
  // Where Debian's gnuplot-doc puts the manual, the PDF first.
  return {QStringLiteral("/usr/share/doc/gnuplot/gnuplot.pdf"),
          QStringLiteral("/usr/share/doc/gnuplot-doc/gnuplot.pdf"),
          QStringLiteral("/usr/share/doc/gnuplot/htmldocs/index.html"),
          QStringLiteral("/usr/share/doc/gnuplot-doc/htmldocs/index.html")};
#endif
}

void TForm1::Opcjewykresu1Click() {
  OdswiezTytul();  // from now on a change of the ranges marks the title
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

void TForm1::BrysujwykresClick() {
  // One plot at a time: the command does not start again from inside its
  // own wait (input is kept out then; this holds whatever else would call).
  static bool trwa = false;
  if (trwa) return;
  trwa = true;
  struct Koniec {
    ~Koniec() { trwa = false; }
  } koniec;

  try {
    if (!SprawdzWyrazenie()) return;
  } catch (const std::bad_alloc&) {
    PokazBrakPamieci();
    return;
  }
  // A function that gnuplot has no counterpart of cannot be drawn: said
  // before anything is written or started.
  const QStringList bezGnuplota = FunkcjeBezGnuplota(Ef->text());
  if (!bezGnuplota.isEmpty()) {
    PokazKomunikat(KomunikatFunkcjiBezGnuplota(bezGnuplota));
    return;
  }
  const QString name = GimmeTmpFileName();
  if (name == QStringLiteral("ERROR")) return;
  // From here until it is deleted, a signal that ends the program deletes it.
  const PilnowanySkrypt pilnowany(name);
  if (!PrepareFileForGnuplot(name)) {
    UsunSkrypt(name);
    return;
  }
  // Watched from before the start, so that no open of the script is missed.
  ObserwatorOtwarcia obserwator(name);
  // gnuplot tells what it cannot do only on its error output, which no one
  // sees when the program was started from the desktop: kept for the wait.
  WyjscieBledow bledy;
  // A signal deletes that file with the script.
  const PilnowanySkrypt pilnowaneBledy(bledy.nazwa());
  const bool uruchomiony =
      RunExternalProgram(QString::fromUtf8(sciezkaGnuplota), ParametryGnuplota(name), bledy.nazwa(),
                         ZmienneGnuplota({screen(), QGuiApplication::primaryScreen()}));
  const qint64 pid = PidOstatniegoProgramu();
  // During the wait clicks and keys do nothing (they are dropped, not put
  // off), but the window can be closed: the wait then ends at once.
  const bool widoczne = isVisible();
  {
    const BlokadaWejscia blokada(Koniec1);
    CzekajNaOtwarcie(obserwator, pid, czekanieMs, czekanieNajdluzejMs,
                     [&] { return widoczne && !isVisible(); });
  }
  const bool zamkniete = widoczne && !isVisible();
  // Whether it has ended first: then all it wrote is in the file.
  const bool zakonczony = pid > 0 && ProcesZakonczony(pid);
  const QByteArray wyjscie = bledy.tekst();
  bledy.usun();
  const bool zawiodl = uruchomiony && GnuplotZawiodl(wyjscie, zakonczony);
  // The plot command is the script's last line; the message names it.
  const int wierszRysowania = zawiodl ? LiczbaWierszy(name) : 0;
  // After an error in its script gnuplot ends by itself; one that lingers
  // has nothing left to draw, and goes with whatever it started.
  if (zawiodl && !zakonczony) ZakonczProces(pid);
  if (zamkniete) {
    QFile::remove(name);  // no message once the window has gone
    return;
  }
  UsunSkrypt(name);
  if (!zawiodl) return;
  PokazKomunikat(KomunikatBleduGnuplota(wyjscie, wierszRysowania));
}

void TForm1::PomocGnuplota1Click() {
  for (const QString& podrecznik : PodrecznikiGnuplota()) {
    if (QFileInfo::exists(podrecznik)) {
      const QString sciezka = QFileInfo(podrecznik).absoluteFilePath();
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka)))
        PokazKomunikat(QStringLiteral("Nie można otworzyć podręcznika programu gnuplot (") +
                       sciezka + QStringLiteral(")."));
      return;
    }
  }
#ifdef Q_OS_WIN
  PokazKomunikat(
      QStringLiteral("Nie znaleziono podręcznika programu gnuplot (wgnuplot.chm obok "
                     "gnuplot.exe). Pobierz gnuplot dla Windows ze strony http://www.gnuplot.info "
                     "i skopiuj jego katalog bin jako wgnuplot do katalogu programu."));
#else
  PokazKomunikat(
      QStringLiteral("Podręcznik programu gnuplot nie jest zainstalowany. Zainstaluj pakiet "
                     "gnuplot-doc."));
#endif
}
