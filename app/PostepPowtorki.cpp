// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PostepPowtorki.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "methods/PowtorkaSzukania.h"

// Follows a replay by polling: a timer reads the count of the object given to Zacznij every 100 ms
// until Koniec stops it. The pointer is borrowed, so that object has to live until Koniec. The
// widget starts hidden and the first tick shows it, so a replay that ends sooner never appears.
PostepPowtorki::PostepPowtorki(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("Wpowtorka"));
  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(new QLabel(QCoreApplication::translate("OknoMapy", "Postęp:"), this));
  Pasek = new QProgressBar(this);
  Pasek->setObjectName(QStringLiteral("Ppowtorka"));
  Pasek->setFormat(QCoreApplication::translate("OknoMapy", "%v z %m obliczeń"));
  uklad->addWidget(Pasek, 1);
  Bprzerwij = new QPushButton(QStringLiteral("Przerwij"), this);
  Bprzerwij->setObjectName(QStringLiteral("Bprzerwij"));
  Bprzerwij->setToolTip(QCoreApplication::translate(
      "OknoMapy", "zatrzymuje powtarzanie: mapa pokaże obliczenia zapisane do tej chwili"));
  connect(Bprzerwij, &QPushButton::clicked, this, [this] {
    if (powtorka == nullptr) return;
    // One click asks for one stop; the button stays off until the next Zacznij.
    Bprzerwij->setEnabled(false);
    Q_EMIT Przerwij();
  });
  uklad->addWidget(Bprzerwij);
  hide();
  zegar = new QTimer(this);
  zegar->setInterval(100);
  connect(zegar, &QTimer::timeout, this, [this] {
    if (powtorka == nullptr) return;
    // The bar counts in int, so the 64-bit count is capped at the replay's maximum before it is
    // narrowed.
    Pasek->setValue(static_cast<int>(std::min(powtorka->Obliczenia(), powtorka->Najwiecej())));
    show();
  });
}

void PostepPowtorki::Zacznij(const PowtorkaSzukania* p, std::uint64_t najwiecej) {
  powtorka = p;
  Pasek->setRange(0, static_cast<int>(najwiecej));
  Pasek->setValue(0);
  Bprzerwij->setEnabled(true);
  zegar->start();
}

void PostepPowtorki::Koniec() {
  powtorka = nullptr;
  zegar->stop();
  hide();
}
