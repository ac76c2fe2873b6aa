// Start-up: the application object, the main window, the chart settings
// window, and the message loop, inside one guard that shows an escaping
// exception and still returns 0.

#include <QApplication>
#include <exception>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/Tlumaczenie.h"
#include "plot/TForm2.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  try {
    ZaladujTlumaczenieQt(aplikacja);

    new TForm1();  // assigns Form1 itself before its own steps run
    Form2 = new TForm2();
    Form2->setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    Form1->show();
    aplikacja.exec();
    delete Form2;
    delete Form1;
  } catch (const std::exception& blad) {
    PokazKomunikat(QString::fromLocal8Bit(blad.what()));
  } catch (...) {
    PokazKomunikat(QString());
  }
  return 0;
}
