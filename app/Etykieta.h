// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Labels of the main window size themselves to their text, as the form's
// labels do; the text of a label and the width it wraps at, where it has
// one, are the only things that change its size.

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
  // A label given a width wraps its text at that width and is as tall as
  // the text then needs; 0 (the default) gives one label line per line of
  // the text, as wide as the widest.
  void UstawSzerokoscZawijania(int szerokosc) {
    if (szerokosc == szerokoscZawijania) return;
    szerokoscZawijania = szerokosc;
    setWordWrap(szerokosc > 0);
    adjustSize();
  }
  int SzerokoscZawijania() const { return szerokoscZawijania; }
  QSize sizeHint() const override {
    if (szerokoscZawijania > 0)
      return QSize(szerokoscZawijania, heightForWidth(szerokoscZawijania));
    return QLabel::sizeHint();
  }

 private:
  int szerokoscZawijania = 0;
};

// A function as a window's heading shows it: its beginning when it is long
// (a sum of 99 terms in full took half the window at a large screen scale),
// with "…" in place of the rest; SkrotFunkcji(f) != f says the tooltip is
// to hold it whole.
inline QString SkrotFunkcji(const QString& funkcja, int najdluzsza = 120) {
  return funkcja.size() <= najdluzsza ? funkcja : funkcja.left(najdluzsza - 1) + QChar(0x2026);
}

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
