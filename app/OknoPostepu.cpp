#include "app/OknoPostepu.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/TekstyLiczbQt.h"

OknoPostepu::OknoPostepu(QWidget* wlasciciel) : QDialog(wlasciciel) {
  setObjectName(QStringLiteral("OknoPostepu"));
  setWindowTitle(QStringLiteral("Szukanie minimum"));
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* opis = new QLabel(QStringLiteral("Trwa szukanie minimum…"), this);
  Lobliczenia = new QLabel(this);
  Lnajlepsza = new QLabel(this);
  Lkrok = new QLabel(this);
  Bprzerwij = new QPushButton(QStringLiteral("Przerwij"), this);
  Bprzerwij->setObjectName(QStringLiteral("Bprzerwij"));
  Bprzerwij->setDefault(true);

  auto* pola = new QFormLayout;
  pola->addRow(QStringLiteral("Obliczenia wartości funkcji:"), Lobliczenia);
  pola->addRow(QStringLiteral("Najmniejsza wartość:"), Lnajlepsza);
  pola->addRow(QStringLiteral("Bieżący krok τ:"), Lkrok);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(opis);
  uklad->addLayout(pola);
  uklad->addWidget(Bprzerwij, 0, Qt::AlignRight);
  connect(Bprzerwij, &QPushButton::clicked, this, &OknoPostepu::Przerwij);
  setMinimumWidth(360);
}

void OknoPostepu::pokazKrok(bool tak) {
  Lkrok->setVisible(tak);
  if (auto* pola = findChild<QFormLayout*>()) {
    if (QWidget* opis = pola->labelForField(Lkrok)) opis->setVisible(tak);
  }
}

void OknoPostepu::odswiez(std::uint64_t obliczenia, double najlepsza, double krok) {
  Lobliczenia->setText(QString::number(obliczenia));
  Lnajlepsza->setText(QTekstZLiczby(najlepsza));
  Lkrok->setText(QTekstZLiczby(krok));
}

void OknoPostepu::reject() { Przerwij(); }

void OknoPostepu::Przerwij() {
  Bprzerwij->setEnabled(false);
  Bprzerwij->setText(QStringLiteral("Przerywanie…"));
  if (naPrzerwanie) naPrzerwanie();
}
