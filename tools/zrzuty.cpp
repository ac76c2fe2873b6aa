// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots for the README: builds the windows as the program does, fills
// them through their public members (as the tests do, since a bare X server
// without a window manager gives no keyboard focus to type into) and saves
// what each window paints, QWidget::grab(), as a PNG.
//
//   zrzuty KATALOG     writes KATALOG/okno.png, opcje.png, pomoc.png and
//                      przebieg.png

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QTextBrowser>
#include <QThread>
#include <cstdio>

#include "app/Komunikat.h"
#include "app/OknoPomocy.h"
#include "app/OknoPrzebiegu.h"
#include "app/OknoMapy.h"
#include "app/TForm1.h"
#include "app/Tlumaczenie.h"
#include "plot/TForm2.h"

namespace {

// Lets the windows lay themselves out and paint before they are grabbed.
void Odswiez() {
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

bool Zapisz(QWidget* okno, const QString& plik) {
  Odswiez();
  const bool ok = okno->grab().save(plik, "PNG");
  std::printf("%s: %s\n", qPrintable(plik), ok ? "zapisano" : "BŁĄD zapisu");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "użycie: zrzuty KATALOG\n");
    return 2;
  }
  Q_INIT_RESOURCE(zasoby);  // the help page and the icon, from the static core library
  const QDir katalog(QString::fromLocal8Bit(argv[1]));
  QGuiApplication::setDesktopFileName(QStringLiteral("minimalizacja"));
  QIcon ikona;
  for (int rozmiar : {16, 32, 48, 64, 128, 256})
    ikona.addFile(QStringLiteral(":/ikony/%1/minimalizacja.png").arg(rozmiar),
                  QSize(rozmiar, rozmiar));
  QApplication::setWindowIcon(ikona);
  ZaladujTlumaczenieQt(aplikacja);

  new TForm1();  // assigns Form1 itself
  Form2 = new TForm2();
  Form1->show();
  Odswiez();

  // The main window in the result state: the second two-variable example
  // from (1, 1) with the default parameters.
  Form1->Eilzm->setText(QStringLiteral("2"));
  Form1->BokilzmClick();
  Form1->Ef->setText(QStringLiteral("-exp(-((0.1*x1)^2+(0.3*x2)^2))"));
  Form1->Edynx[0]->setText(QStringLiteral("1"));
  Form1->Edynx[1]->setText(QStringLiteral("1"));
  Form1->BliczClick();
  bool ok = Zapisz(Form1, katalog.filePath(QStringLiteral("okno.png")));

  Form2->show();
  ok = Zapisz(Form2, katalog.filePath(QStringLiteral("opcje.png"))) && ok;
  Form2->hide();

  OknoPomocy* pomoc = OknoPomocy::Pokaz(Form1);
  ok = Zapisz(pomoc, katalog.filePath(QStringLiteral("pomoc.png"))) && ok;
  pomoc->hide();

  // The course of a Hooke-Jeeves search on Rosenbrock's function from
  // (-1.2, 1), step 0.5, factor 0.5, threshold 0.001.
  Form1->BodnowaClick();
  Form1->Eilzm->setText(QStringLiteral("2"));
  Form1->BokilzmClick();
  Form1->Ef->setText(QStringLiteral("100*(x2-x1^2)^2+(1-x1)^2"));
  Form1->Edynx[0]->setText(QStringLiteral("-1.2"));
  Form1->Edynx[1]->setText(QStringLiteral("1"));
  Form1->Etau->setText(QStringLiteral("0.5"));
  Form1->Eepsilon->setText(QStringLiteral("0.001"));
  Form1->BliczClick();
  Form1->Przebiegszukania1->trigger();
  ok = Zapisz(Form1->oknoPrzebiegu, katalog.filePath(QStringLiteral("przebieg.png"))) && ok;
  Form1->oknoPrzebiegu->hide();

  // The map of the same search, stopped in its seventh sweep, on the
  // valley of the function.
  Form2->Edit1->setText(QStringLiteral("-2"));
  Form2->Edit2->setText(QStringLiteral("2"));
  Form2->Edit3->setText(QStringLiteral("-1"));
  Form2->Edit4->setText(QStringLiteral("3"));
  Form1->Mapaszukania1->trigger();
  OknoMapy* mapa = Form1->oknoMapy;
  for (int etap = 0; etap < 7; ++etap) mapa->BetapClick();
  for (int krok = 0; krok < 3; ++krok) mapa->BkrokClick();
  ok = Zapisz(mapa, katalog.filePath(QStringLiteral("mapa.png"))) && ok;

  std::printf("ikona okna: %lld rozmiarów\n",
              static_cast<long long>(Form1->windowIcon().availableSizes().size()));
  delete Form2;
  delete Form1;
  return ok ? 0 : 1;
}
