// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the series without a window when the options ask for it; else
// the application object, the main window (where it was when the program
// last ended), the chart settings window, the exercise file named on the
// command line, and the message loop, inside one guard that shows an
// escaping exception and still returns 0.

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <exception>
#include <optional>

#include "app/Komunikat.h"
#include "app/SeriaBezOkna.h"
#include "app/TForm1.h"
#include "app/Tlumaczenie.h"
#include "app/WyborPliku.h"
#include "plot/SprzatanieSkryptu.h"
#include "plot/TForm2.h"

namespace {

// The program's icon in every size shipped, for every window of the program.
QIcon IkonaProgramu() {
  QIcon ikona;
  for (int rozmiar : {16, 32, 48, 64, 128, 256})
    ikona.addFile(QStringLiteral(":/ikony/%1/minimalizacja.png").arg(rozmiar),
                  QSize(rozmiar, rozmiar));
  return ikona;
}

}  // namespace

int main(int argc, char** argv) {
  // The series from the command line needs no display: decided before any
  // application object.
  if (const std::optional<int> kod = UruchomBezOkna(argc, argv)) return *kod;
  // Qt 6 scales by the screen's device pixel ratio on its own (no attribute
  // to set); QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS work as usual.
  QApplication aplikacja(argc, argv);
  // The resources (help page, icon) live in the static core library, whose
  // registration the linker would otherwise leave out.
  Q_INIT_RESOURCE(zasoby);
  // The name of the installed desktop entry, minimalizacja.desktop: lets the
  // desktop match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("minimalizacja"));
  try {
    QApplication::setWindowIcon(IkonaProgramu());
    ZaladujJezyk(aplikacja, WybierzJezyk(QCoreApplication::arguments()));
    // What an instance that was killed during a plot left in the temporary
    // directory.
    UsunPozostawionePliki();

    new TForm1();  // assigns Form1 itself before its own steps run
    Form2 = new TForm2();
    Form2->setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    // Where the window was when the program last ended.
    bool maksymalizuj = false;
    PrzywrocPolozenieOkna(Form1, maksymalizuj);
    if (maksymalizuj)
      Form1->showMaximized();
    else
      Form1->show();
    // "minimalizacja PLIK.minim" (a double click in a file manager) opens the
    // exercise; a bad file says so over the window as it starts.
    const QStringList argumenty = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumenty.size(); ++i)
      if (!argumenty[i].startsWith(QLatin1Char('-')) && !WartoscOpcjiJezyka(argumenty, i)) {
        Form1->OtworzPlik(argumenty[i]);
        break;
      }
    aplikacja.exec();
    ZapamietajPolozenieOkna(Form1);
    delete Form2;
    delete Form1;
  } catch (const std::exception& blad) {
    PokazKomunikat(QString::fromLocal8Bit(blad.what()));
  } catch (...) {
    PokazKomunikat(QString());
  }
  return 0;
}
