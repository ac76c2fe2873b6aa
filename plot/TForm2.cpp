// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/TForm2.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "app/Komunikat.h"
#include "app/Rozmieszczenie.h"
#include "app/TekstyLiczbQt.h"
#include "app/Uklad.h"

TForm2* Form2 = nullptr;

namespace {

// Caption shared by the three mirror buttons.
const char* const podpisPrzycisku =
    QT_TRANSLATE_NOOP("TForm2", "Przenies z góry z odwróconym znakiem");

// Horizontal positions are in layout units (see app/Uklad.h).
int X(int jednostki) {
  static const double skala = SkalaPozioma(CzcionkaFormularza(QFont()));
  return qRound(jednostki * skala);
}

// Labels size themselves to their text.
QLabel* NowaEtykieta(QWidget* okno, const QString& tekst, int lewa, int gora) {
  auto* etykieta = new QLabel(tekst, okno);
  etykieta->move(X(lewa), gora);
  etykieta->adjustSize();
  return etykieta;
}

QLineEdit* NowePole(QWidget* okno, const QString& tekst, int gora) {
  auto* pole = new QLineEdit(tekst, okno);
  pole->setMaxLength(std::numeric_limits<int>::max());  // any text, of any length
  pole->setGeometry(X(88), gora, X(89), 21);
  return pole;
}

QPushButton* NowyPrzycisk(QWidget* okno, int gora) {
  auto* przycisk = new QPushButton(QCoreApplication::translate("TForm2", podpisPrzycisku), okno);
  przycisk->setGeometry(X(192), gora, X(209), 25);
  return przycisk;
}

// Copies the number of `zrodlo` with its sign reversed into `cel`. A text that
// is not a number leaves `cel` alone and sends the user back to `zrodlo`.
void PrzeniesZOdwroconymZnakiem(TForm2* okno, QLineEdit* zrodlo, QLineEdit* cel) {
  double wartosc;
  try {
    wartosc = QLiczbaZTekstu(zrodlo->text());
  } catch (const BladKonwersjiLiczby&) {
    PokazBlad(QCoreApplication::translate("TForm2", "Proszę wpisać poprawną liczbę!"), okno);
    zrodlo->setFocus();
    return;
  }
  wartosc = -wartosc;
  cel->setText(QTekstZLiczby(wartosc));  // a zero of either sign reads "0"
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(tr("Ustawienia wykresu"));
  // The outer frame is 431 x 189 at (282, 259); the client area inside a
  // classic frame (4-pixel borders, 23-pixel caption) is 423 x 162.
  setFont(CzcionkaFormularza(font()));
  move(282, 259);
  resize(X(423), 162);
  TrzymajNaEkranie(this);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  Label1 = NowaEtykieta(this, QStringLiteral("xmin"), 32, 16);
  Label2 = NowaEtykieta(this, QStringLiteral("xmax"), 32, 48);
  Label3 = NowaEtykieta(this, QStringLiteral("ymin"), 32, 80);
  Label4 = NowaEtykieta(this, QStringLiteral("ymax"), 32, 112);

  // Focus order: the four fields top to bottom, then the three buttons.
  Edit1 = NowePole(this, QStringLiteral("-5"), 16);
  Edit2 = NowePole(this, QStringLiteral("5"), 48);
  Edit3 = NowePole(this, QStringLiteral("-5"), 80);
  Edit4 = NowePole(this, QStringLiteral("5"), 112);
  Button1 = NowyPrzycisk(this, 48);
  Button2 = NowyPrzycisk(this, 80);
  Button3 = NowyPrzycisk(this, 112);

  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
}

void TForm2::Button1Click() { PrzeniesZOdwroconymZnakiem(this, Edit1, Edit2); }
void TForm2::Button2Click() { PrzeniesZOdwroconymZnakiem(this, Edit2, Edit3); }
void TForm2::Button3Click() { PrzeniesZOdwroconymZnakiem(this, Edit3, Edit4); }
