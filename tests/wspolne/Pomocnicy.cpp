// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Pomocnicy.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

QStringList PozostaleOkna() {
  // Destroys the widgets waiting on deleteLater() at once, so the list below doesn't count them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList okna;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible())
      okna << (QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" „") +
               w->windowTitle() + QStringLiteral("”"));
  return okna;
}

void SprawdzBezOkien() {
  // Runs the event loop between tries; a failure returns only from this function, so the caller
  // carries on.
  QTRY_VERIFY2(PozostaleOkna().isEmpty(),
               qPrintable(QStringLiteral("windows left: ") + PozostaleOkna().join(", ")));
}

RejestratorKomunikatow::RejestratorKomunikatow() {
  // The lambda holds this object's address, so the recorder must stay in place until its
  // destructor puts the previous function back.
  poprzednia = UstawFunkcjeKomunikatu([this](const Komunikat& k) { komunikaty.append(k); });
}

RejestratorKomunikatow::~RejestratorKomunikatow() { UstawFunkcjeKomunikatu(poprzednia); }

QStringList RejestratorKomunikatow::teksty() const {
  QStringList wynik;
  for (const Komunikat& k : komunikaty) wynik << k.tekst;
  return wynik;
}

StraznikOkienModalnych::StraznikOkienModalnych() {
  // A modal window's own event loop still delivers this timeout, so the check runs even while the
  // test is blocked in exec().
  connect(&zegar, &QTimer::timeout, this, &StraznikOkienModalnych::sprawdz);
  zegar.start(200);
}

StraznikOkienModalnych::~StraznikOkienModalnych() {
  if (!nieoczekiwane.isEmpty())
    QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: ") + nieoczekiwane.join(", ")),
                 __FILE__, __LINE__);
}

void StraznikOkienModalnych::sprawdz() {
  if (dozwoloneOkna) return;
  if (QWidget* okno = QApplication::activeModalWidget()) {
    // Title and class are read before close(), which may delete the window.
    nieoczekiwane << (okno->windowTitle() + QStringLiteral(" / ") +
                      okno->metaObject()->className());
    okno->close();
  }
}
