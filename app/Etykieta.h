// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Labels of the main window size themselves to their text, as the form's
// labels do; the text of a label is the only thing that changes its size.

#include <QLabel>
#include <QStatusBar>

class Etykieta : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  void setText(const QString& tekst) {
    if (tekst == text()) return;  // a search may report the same text at every step
    QLabel::setText(tekst);
    adjustSize();
  }
};

// The status line: one line of text that stays until it is replaced (the
// toolkit's temporary messages and menu hints never cover it). A text wider
// than the window is cut at its edge, never widening the window (on a small
// screen that would push the window's right edge off it); its tooltip holds
// the whole text.
class PasekStanu : public QStatusBar {
  Q_OBJECT
 public:
  explicit PasekStanu(QWidget* rodzic = nullptr) : QStatusBar(rodzic), etykieta(new QLabel(this)) {
    etykieta->setObjectName(QStringLiteral("SBopblTekst"));
    etykieta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(etykieta, 1);
    setSizeGripEnabled(true);
  }
  void setText(const QString& tekst) {
    if (tekst == etykieta->text()) return;
    etykieta->setText(tekst);
    etykieta->setToolTip(tekst);
  }
  QString text() const { return etykieta->text(); }

 private:
  QLabel* etykieta;
};
