// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Labels of the main window size themselves to their text, as the form's
// labels do; the text of a label and the width it wraps at, where it has
// one, are the only things that change its size.

#include <QEvent>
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

// The status line: text that stays until it is replaced (the toolkit's
// temporary messages and menu hints never cover it). It is one line high;
// a text wider than the window wraps at its words, and the line grows by as
// many lines as that takes (up to kNajwiecejLinii), never widening the window
// (on a small screen that would push the window's right edge off it). What
// still does not fit, a word wider than the window, is cut at its edge; the
// tooltip holds the whole text.
class PasekStanu : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kNajwiecejLinii = 4;
  explicit PasekStanu(QWidget* rodzic = nullptr) : QStatusBar(rodzic), etykieta(new QLabel(this)) {
    etykieta->setObjectName(QStringLiteral("SBopblTekst"));
    etykieta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    etykieta->setWordWrap(true);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addWidget(etykieta, 1);
    setSizeGripEnabled(true);
    wysokoscLinii = qMax(19, sizeHint().height());
    setFixedHeight(wysokoscLinii);
    etykieta->installEventFilter(this);
  }
  void setText(const QString& tekst) {
    if (tekst == etykieta->text()) return;
    etykieta->setText(tekst);
    etykieta->setToolTip(tekst);
    Dopasuj();
  }
  QString text() const { return etykieta->text(); }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    // The label's width follows the window's: the text wraps anew.
    if (obiekt == etykieta && zdarzenie->type() == QEvent::Resize) Dopasuj();
    return QStatusBar::eventFilter(obiekt, zdarzenie);
  }

 private:
  // One line's height, and a line more for each further line the text
  // takes at the label's width.
  void Dopasuj() {
    const int szerokosc = etykieta->width();
    int dodatek = 0;
    if (szerokosc > 0 && !etykieta->text().isEmpty()) {
      const int linia = etykieta->fontMetrics().lineSpacing();
      const int jedna = etykieta->heightForWidth(QWIDGETSIZE_MAX);
      dodatek =
          qBound(0, etykieta->heightForWidth(szerokosc) - jedna, (kNajwiecejLinii - 1) * linia);
    }
    if (height() != wysokoscLinii + dodatek) setFixedHeight(wysokoscLinii + dodatek);
  }

  QLabel* etykieta;
  int wysokoscLinii = 19;
};
