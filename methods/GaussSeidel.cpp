#include "methods/GaussSeidel.h"

#include <QLineEdit>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"

GaussSeidel::GaussSeidel() {
  Form1->setWindowTitle(Form1->tytul + QStringLiteral(" - ") +
                        QStringLiteral("met. Gaussa-Seidela"));
  Form1->Lnazwametody->setText(QStringLiteral("met. Gaussa-Seidela"));
}

void GaussSeidel::OKilzm() {
  Form1->Ltau->show();
  Form1->Etau->show();
}

void GaussSeidel::OdNowa() {
  Form1->Ltau->hide();
  Form1->Etau->hide();
}

bool GaussSeidel::CzytajParametry() {
  const QString tekst = Form1->Etau->text();
  if (tekst.isEmpty()) {
    PokazBlad(QStringLiteral("Proszę wypełnić tau!"));
    Form1->Etau->setFocus();
    return false;
  }
  try {
    tau = QLiczbaZTekstu(tekst);
  } catch (const BladKonwersjiLiczby&) {
    PokazBlad(QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau)!"));
    Form1->Etau->setFocus();
    return false;
  }
  return true;
}

bool GaussSeidel::WyliczMinimum() {
  if (!CzytajParametry()) return false;
  const int n = Form1->ilzm;
  Punkt x(Form1->wartosciZmiennych, Form1->wartosciZmiennych + n);
  Przebieg przebieg(*this);
  bool start = true;

  for (;;) {
    // The user stopped a long run: x is the last accepted point.
    if (Przerwano()) {
      PokazPrzerwanyWynik(x);
      return true;
    }
    // 3. A sweep starts with a fresh evaluation at the current point.
    const double fb = WartoscFunkcji(x);
    if (start) ZapiszPunkt(fb, x);
    start = false;
    bool przesunieto = false;
    // 4. Plus tau, then minus tau, along each coordinate; the first move
    // that lowers the function starts the next sweep at x1. A value that is
    // not smaller (or not a number) is no improvement.
    for (int i = 0; i < n; ++i) {
      x[i] = x[i] + tau;
      const double fPlus = WartoscFunkcji(x);
      if (fPlus < fb) {
        ZapiszPunkt(fPlus, x);
        przesunieto = true;
        break;
      }
      const double dwaTau = 2 * tau;
      x[i] = x[i] - dwaTau;
      const double fMinus = WartoscFunkcji(x);
      if (fMinus < fb) {
        ZapiszPunkt(fMinus, x);
        przesunieto = true;
        break;
      }
      x[i] = x[i] + tau;
    }
    // 5. No coordinate moved: the search ends here.
    if (!przesunieto) break;
  }
  PokazWynik(x);
  return true;
}
