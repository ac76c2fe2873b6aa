// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh main window for each test, shown on the offscreen platform, with
// every message box recorded instead of shown and a watchdog against any
// other modal window.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "app/TForm1.h"
#include "plot/TForm2.h"
#include "wspolne/Pomocnicy.h"

struct OknoTestowe {
  OknoTestowe() {
    okno = new TForm1();
    if (Form2 == nullptr) Form2 = new TForm2();
    okno->show();
  }
  ~OknoTestowe() { delete okno; }
  OknoTestowe(const OknoTestowe&) = delete;
  OknoTestowe& operator=(const OknoTestowe&) = delete;

  // "OK" with the given text in the number-of-variables field.
  void UstawIlosc(const QString& n) {
    okno->Eilzm->setText(n);
    okno->BokilzmClick();
  }
  // Types a whole problem into the fields (the start point as texts).
  void Wpisz(const QString& funkcja, const QStringList& start) {
    okno->Ef->setText(funkcja);
    for (int i = 0; i < start.size(); ++i) okno->Edynx[i]->setText(start[i]);
  }
  void Parametry(const QString& tau, const QString& beta = QStringLiteral("0.5"),
                 const QString& epsilon = QStringLiteral("0.00000000001")) {
    okno->Etau->setText(tau);
    okno->Ebeta->setText(beta);
    okno->Eepsilon->setText(epsilon);
  }

  StraznikOkienModalnych straznik;
  RejestratorKomunikatow komunikaty;
  TForm1* okno = nullptr;
};

// Opens the item's menu with a click on its title in the menu bar, then
// clicks the item in the menu that drops down.
inline void WybierzZMenu(TForm1* okno, QAction* pozycja) {
  QMenu* menu = nullptr;
  for (QAction* tytul : okno->menuBar()->actions())
    if (tytul->menu() && tytul->menu()->actions().contains(pozycja)) menu = tytul->menu();
  QVERIFY(menu != nullptr);
  QMenuBar* pasek = okno->menuBar();
  QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  const QPoint punkt = menu->actionGeometry(pozycja).center();
  QTest::mouseMove(menu, punkt);
  QTest::mouseClick(menu, Qt::LeftButton, {}, punkt);
  QTRY_VERIFY(!menu->isVisible());
}

// Types a text into a field as a user does: into the field, over what it
// held.
inline void Wpisz(QLineEdit* pole, const QString& tekst) {
  pole->setFocus();
  pole->selectAll();
  QTest::keyClick(pole, Qt::Key_Backspace);
  QTest::keyClicks(pole, tekst);
}
