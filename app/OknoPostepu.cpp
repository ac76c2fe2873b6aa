// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoPostepu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/TekstyLiczbQt.h"

OknoPostepu::OknoPostepu(QWidget* wlasciciel) : QDialog(wlasciciel) {
  setObjectName(QStringLiteral("OknoPostepu"));
  setWindowTitle(QCoreApplication::translate("OknoPostepu", "Szukanie minimum"));
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* opis =
      new QLabel(QCoreApplication::translate("OknoPostepu", "Trwa szukanie minimum…"), this);
  Lobliczenia = new QLabel(this);
  Lnajlepsza = new QLabel(this);
  Lkrok = new QLabel(this);
  Bprzerwij = new QPushButton(QCoreApplication::translate("OknoPostepu", "Przerwij"), this);
  Bprzerwij->setObjectName(QStringLiteral("Bprzerwij"));
  Bprzerwij->setDefault(true);

  auto* pola = new QFormLayout;
  pola->addRow(QCoreApplication::translate("OknoPostepu", "Obliczenia wartości funkcji:"),
               Lobliczenia);
  pola->addRow(QCoreApplication::translate("OknoPostepu", "Najmniejsza wartość:"), Lnajlepsza);
  pola->addRow(QCoreApplication::translate("OknoPostepu", "Bieżący krok τ:"), Lkrok);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(opis);
  uklad->addLayout(pola);
  uklad->addWidget(Bprzerwij, 0, Qt::AlignRight);
  connect(Bprzerwij, &QPushButton::clicked, this, &OknoPostepu::Przerwij);
  setMinimumWidth(360);

  qApp->installEventFilter(this);
}

OknoPostepu::~OknoPostepu() { qApp->removeEventFilter(this); }

void OknoPostepu::pokazKrok(bool tak, const QString& nazwa) {
  Lkrok->setVisible(tak);
  if (auto* pola = findChild<QFormLayout*>()) {
    if (QWidget* opis = pola->labelForField(Lkrok)) {
      opis->setVisible(tak);
      if (auto* etykieta = qobject_cast<QLabel*>(opis))
        etykieta->setText(QCoreApplication::translate("OknoPostepu", "Bieżący krok ") + nazwa +
                          QStringLiteral(":"));
    }
  }
}

void OknoPostepu::odswiez(std::uint64_t obliczenia, double najlepsza, double krok) {
  Lobliczenia->setText(QString::number(obliczenia));
  Lnajlepsza->setText(QTekstZLiczby(najlepsza));
  Lkrok->setText(QTekstZLiczby(krok));
}

void OknoPostepu::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  if (zdarzenie->spontaneous()) return;
  // The search started from the main window, which keeps the focus unless
  // this window asks for it; the window manager may still refuse.
  Bprzerwij->setFocus();
  raise();
  activateWindow();
}

void OknoPostepu::reject() { Przerwij(); }

void OknoPostepu::Przerwij() {
  Bprzerwij->setEnabled(false);
  Bprzerwij->setText(QCoreApplication::translate("OknoPostepu", "Przerywanie…"));
  if (naPrzerwanie) naPrzerwanie();
}

bool OknoPostepu::Przepuszcza(QObject* obiekt) const {
  // The actions added to this window (their shortcuts), this window itself,
  // and any modal window (a message box that the search shows) with what
  // pops up from it.
  if (auto* akcja = qobject_cast<QAction*>(obiekt)) return actions().contains(akcja);
  for (QObject* o = obiekt; o != nullptr; o = o->parent()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr) continue;
    const QWidget* okno = w->window();
    return okno == this || okno->isModal() || okno->windowType() == Qt::Popup;
  }
  return false;
}

bool OknoPostepu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Input goes to a window first and from there to its widgets, which
      // are the ones judged; a shortcut goes to its action or shortcut object.
      if (obiekt->isWidgetType() || zdarzenie->type() == QEvent::Shortcut) {
        if (Przepuszcza(obiekt)) return false;
        zdarzenie->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}
