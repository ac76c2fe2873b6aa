// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPomocy.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/Rozmieszczenie.h"

OknoPomocy::OknoPomocy(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Window) {
  // The page lives in the resources of the static core library, which the
  // linker leaves unregistered unless someone asks for them.
  Q_INIT_RESOURCE(zasoby);
  setObjectName(QStringLiteral("OknoPomocy"));
  setWindowTitle(QStringLiteral("Pomoc do parsera wyrażeń arytmetycznych"));
  setAttribute(Qt::WA_QuitOnClose, false);
  przegladarka = new QTextBrowser(this);
  przegladarka->setOpenExternalLinks(false);
  przegladarka->setSource(QUrl(QStringLiteral("qrc:/pomoc/wyrazenia.html")));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przegladarka);
  resize(640, 560);
  TrzymajNaEkranie(this);
}

void OknoPomocy::keyPressEvent(QKeyEvent* zdarzenie) {
  // The page does not take Escape; it closes the window.
  if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(zdarzenie);
}

OknoPomocy* OknoPomocy::Pokaz(QWidget* wlasciciel) {
  static QPointer<OknoPomocy> okno;
  if (!okno) okno = new OknoPomocy(wlasciciel);
  okno->show();
  okno->raise();
  okno->activateWindow();
  return okno;
}
