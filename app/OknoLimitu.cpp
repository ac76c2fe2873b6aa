// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OknoLimitu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/Komunikat.h"
#include "app/Rozmieszczenie.h"

namespace {
// The field's text at the first look: a round number a long search reaches
// in a few seconds.
constexpr std::uint64_t kPodpowiedz = 10000000;
}  // namespace

// Builds the fields and buttons, then has Pokaz(0) put them in the state for no limit, so the
// dialog is consistent before its owner first calls Pokaz.
OknoLimitu::OknoLimitu(QWidget* wlasciciel) : QDialog(wlasciciel), limit(0) {
  setObjectName(QStringLiteral("OknoLimitu"));
  setWindowTitle(QCoreApplication::translate("OknoLimitu", "Limit obliczeń"));
  CBlimit = new QCheckBox(QCoreApplication::translate("OknoLimitu", "Zatrzymaj szukanie po"), this);
  CBlimit->setObjectName(QStringLiteral("CBlimit"));
  Elimit = new QLineEdit(this);
  Elimit->setObjectName(QStringLiteral("Elimit"));
  // Eighteen digits always fit in 64 bits, so a typed number cannot overflow. The pattern also
  // lets an empty field through, which accept() has to refuse.
  Elimit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,18}")), Elimit));
  connect(CBlimit, &QCheckBox::toggled, Elimit, &QWidget::setEnabled);
  // Room for twelve digits at any scale: a field narrower than its number
  // shows only its last digits ("000" for 10000000).
  {
    QStyleOptionFrame ramka;
    ramka.initFrom(Elimit);
    const int cyfry = Elimit->fontMetrics().horizontalAdvance(QStringLiteral("000000000000"));
    Elimit->setMinimumWidth(
        style()
            ->sizeFromContents(QStyle::CT_LineEdit, &ramka, QSize(cyfry + 8, 0), Elimit)
            .width());
  }
  // The words after the field wrap before the field gives way.
  auto* opis =
      new QLabel(QCoreApplication::translate("OknoLimitu", "obliczeniach wartości funkcji"), this);
  opis->setWordWrap(true);
  auto* uwaga =
      new QLabel(QCoreApplication::translate("OknoLimitu",
                                             "Szukanie kończy się wtedy tak jak po „Przerwij”: "
                                             "pokazuje najlepszy punkt osiągnięty do tej pory."),
                 this);
  uwaga->setWordWrap(true);
  auto* przyciski = new QDialogButtonBox(this);
  Bok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  Banuluj = przyciski->addButton(QCoreApplication::translate("OknoLimitu", "Anuluj"),
                                 QDialogButtonBox::RejectRole);
  Bok->setObjectName(QStringLiteral("Bok"));
  Banuluj->setObjectName(QStringLiteral("Banuluj"));
  // accept is virtual, so "OK" reaches the check in OknoLimitu::accept, not the plain QDialog one.
  connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* uklad = new QGridLayout(this);
  uklad->addWidget(CBlimit, 0, 0);
  uklad->addWidget(Elimit, 0, 1);
  uklad->addWidget(opis, 0, 2);
  uklad->addWidget(uwaga, 1, 0, 1, 3);
  uklad->addWidget(przyciski, 2, 0, 1, 3);
  Pokaz(0);
  TrzymajNaEkranie(this);
}

// Storing the limit here means that after a cancel Limit() still returns the value last shown, not
// what was typed. With no limit the field offers 10000000, greyed out.
void OknoLimitu::Pokaz(std::uint64_t obecny) {
  limit = obecny;
  CBlimit->setChecked(obecny != 0);
  Elimit->setText(QString::number(obecny != 0 ? obecny : kPodpowiedz));
  // Set directly as well, because toggled() is not emitted when the box already has the wanted
  // state, as in the constructor's first call.
  Elimit->setEnabled(obecny != 0);
}

void OknoLimitu::accept() {
  // Without the tick the number does not matter, so even an empty field is accepted.
  if (!CBlimit->isChecked()) {
    limit = 0;
    QDialog::accept();
    return;
  }
  bool liczba = false;
  const qulonglong wartosc = Elimit->text().toULongLong(&liczba);
  // Empty text fails to convert, and "0" or "000" gives zero, which would mean no limit. The
  // dialog then stays open with `limit` unchanged and the cursor in the field.
  if (!liczba || wartosc == 0) {
    PokazBlad(QCoreApplication::translate(
                  "OknoLimitu", "Proszę wpisać limit obliczeń: liczbę całkowitą większą od zera."),
              this);
    Elimit->setFocus();
    return;
  }
  // Stored before QDialog::accept(), which emits accepted(): a slot that reads Limit() must find
  // the new value.
  limit = wartosc;
  QDialog::accept();
}
