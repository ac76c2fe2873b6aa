// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Rozmieszczenie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The frame around the window's client area. Until the window manager has
// framed a new window its frame is not known (it reads as none): a title bar
// and borders somewhat larger than the usual ones are assumed then, so that
// a window placed by the estimate lies inside the area with its real frame.
QMargins Ramka(const QWidget* okno) {
  if (okno->windowFlags() & Qt::FramelessWindowHint) return {};
  if (const QWindow* w = okno->windowHandle()) {
    const QMargins m = w->frameMargins();
    if (!m.isNull()) return m;
  }
  const int pasek = std::max(24, okno->fontMetrics().height() + 14);
  return QMargins(4, pasek, 4, 4);
}

// The screen at the window's position; the window's own screen when the
// position lies on none.
QScreen* EkranPolozenia(const QWidget* okno, const QRect& ramka) {
  if (QScreen* s = QGuiApplication::screenAt(ramka.topLeft())) return s;
  if (QScreen* s = QGuiApplication::screenAt(ramka.center())) return s;
  if (QScreen* s = okno->screen()) return s;
  return QGuiApplication::primaryScreen();
}

// Places the window as the header says. On the first look, at the show, a
// window without a position of its own is put over the window that owns it.
void Umiesc(QWidget* okno, bool przyPokazaniu) {
  const QMargins m = Ramka(okno);
  const QRect obecna(okno->pos(), okno->size().grownBy(m));
  QRect ramka = obecna;
  const bool bezPozycji = przyPokazaniu && !okno->testAttribute(Qt::WA_Moved);
  if (bezPozycji) {
    if (const QWidget* wlasciciel = okno->parentWidget(); wlasciciel && wlasciciel->isVisible())
      ramka.moveCenter(wlasciciel->window()->frameGeometry().center());
  }
  const QRect obszar = EkranPolozenia(okno, ramka)->availableGeometry();
  const QRect nowa = RamkaWObszarze(ramka, obszar, okno->minimumSize().grownBy(m));
  if (nowa == obecna && !bezPozycji) return;  // it fits where it is
  okno->setGeometry(nowa.marginsRemoved(m));
}

// Places its window at every show by the program, and once more when the
// window manager has shown it with its real frame.
class StraznikPolozenia : public QObject {
 public:
  explicit StraznikPolozenia(QWidget* okno) : QObject(okno), okno(okno) {
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (obiekt == okno && zdarzenie->type() == QEvent::Show && !zdarzenie->spontaneous()) {
      Umiesc(okno, true);
      if (QWindow* w = okno->windowHandle()) {
        if (w != uchwyt) {
          uchwyt = w;
          w->installEventFilter(this);
        }
        czekaNaRamke = true;
      }
    } else if (obiekt == uchwyt && zdarzenie->type() == QEvent::Expose && czekaNaRamke &&
               uchwyt->isExposed()) {
      czekaNaRamke = false;
      QTimer::singleShot(0, this, [this] {
        if (okno->isVisible()) Umiesc(okno, false);
      });
    }
    return false;
  }

 private:
  QWidget* okno;
  QPointer<QWindow> uchwyt;
  bool czekaNaRamke = false;
};

}  // namespace

void TrzymajNaEkranie(QWidget* okno) { new StraznikPolozenia(okno); }

QRect RamkaWObszarze(const QRect& ramka, const QRect& obszar, const QSize& najmniejsza) {
  const QSize rozmiar = ramka.size().boundedTo(obszar.size()).expandedTo(najmniejsza);
  // Left and top edges inside, then as far in as the size allows; a frame
  // larger than the area starts at its top left corner.
  const int x =
      std::max(obszar.left(), std::min(ramka.left(), obszar.right() + 1 - rozmiar.width()));
  const int y =
      std::max(obszar.top(), std::min(ramka.top(), obszar.bottom() + 1 - rozmiar.height()));
  return QRect(QPoint(x, y), rozmiar);
}
