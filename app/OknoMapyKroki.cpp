// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mapa szukania": its steps through the record, and the panel
// that narrates the current one.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "app/OknoMapy.h"
#include "app/OpisKrokow.h"
#include "app/PasekMapy.h"
#include "app/Qcp.h"

// ---------------------------------------------------------------------------
// Steps

void OknoMapy::UstawPozycje(std::size_t p) {
  if (!jest) return;
  // pozycja counts the evaluations already shown, from 0 to Rozmiar(), so callers may overshoot
  // the end and are held at it.
  pozycja = std::min(p, zapis.Rozmiar());
  if (Suwak->value() != static_cast<int>(pozycja)) {
    // Blocked signals keep setValue from emitting valueChanged while the position is still being
    // set here.
    Suwak->blockSignals(true);
    Suwak->setValue(static_cast<int>(pozycja));
    Suwak->blockSignals(false);
  }
  Lpozycja->setText(QStringLiteral("%1 / %2").arg(pozycja).arg(zapis.Rozmiar()));
  Panel->setText(TekstPanelu());
  if (trybPokazu) PanelPokazu->setText(Panel->text());
  Pasek->UstawKrok(pozycja);
  UstawPrzyciski();
  // A slice through the current point follows it.
  bool nowyPrzekroj = false;
  if (n > 2) {
    const double* p0 = PunktBiezacy();
    if (przekroj.size() != std::size_t(n)) {
      nowyPrzekroj = true;
    } else {
      // The two axes of the map are skipped, since moving along them stays in the same slice. The
      // comparison is by bits: a NaN equals itself and forces no redraw, while 0.0 and -0.0
      // differ.
      for (int i = 0; i < n && !nowyPrzekroj; ++i)
        if (i != os1 && i != os2 && std::memcmp(&przekroj[std::size_t(i)], &p0[i], sizeof(double)))
          nowyPrzekroj = true;
    }
  }
  if (nowyPrzekroj) {
    RysujMape();
    RysujPunkty(false);
    Wykres->replot();
  } else {
    RysujPunkty(false);
    Wykres->layer(QStringLiteral("punkty"))->replot();
  }
}

QString OknoMapy::TekstPanelu() const {
  if (!jest) return QString();
  if (pozycja == 0)
    return QCoreApplication::translate(
               "OknoMapy",
               "Szukanie zapisane obliczenie po obliczeniu: %1. Naciśnij „Krok” (strzałka w "
               "prawo), aby zobaczyć pierwsze, „Etap”, aby przejść do końca ruchu, albo "
               "„Odtwarzaj” (spacja).")
        .arg(zapis.Rozmiar());
  OpcjeOpisu opcje;
  opcje.cyfry = trybPokazu ? 5 : 15;
  opcje.bladObliczenia = [this](std::size_t i) { return BladObliczenia(i); };
  // Position p describes evaluation p - 1; position 0 has returned above, so the unsigned
  // subtraction cannot wrap.
  QString t = QString::fromStdString(OpisKroku(zapis, pozycja - 1, opcje));
  if (pozycja == zapis.Rozmiar() && zapis.Uciety())
    t += zapis.Przerwany()
             ? QCoreApplication::translate(
                   "OknoMapy", " Dalszych obliczeń nie zapisano (powtarzanie przerwano).")
             : QCoreApplication::translate("OknoMapy",
                                           " Dalszych obliczeń nie zapisano (granica zapisu: %1).")
                   .arg(zapis.Rozmiar());
  return t;
}

// Evaluates the recorded point i again just for its error message and drops the value. Though
// const, it overwrites tabela and the parser's state. An empty string means no error.
std::string OknoMapy::BladObliczenia(std::size_t i) const {
  std::copy_n(zapis.X(i), n, tabela.data());
  parser.WartoscWyrazenia();
  return parser.komunikatBledu != nullptr ? std::string(parser.komunikatBledu) : std::string();
}

void OknoMapy::UstawPrzyciski() {
  // With an empty record both flags are true, so stepping is off in both directions.
  const bool poczatek = !jest || pozycja == 0;
  const bool koniec = !jest || pozycja >= zapis.Rozmiar();
  Bpoczatek->setEnabled(!poczatek);
  Bwstecz->setEnabled(!poczatek);
  Bkrok->setEnabled(!koniec);
  Betap->setEnabled(!koniec);
  Bkoniec->setEnabled(!koniec);
  Bodtwarzaj->setEnabled(jest);
  Suwak->setEnabled(jest);
  Bzapisz->setEnabled(jest);
  Bzakresy->setEnabled(jest);
  Bstart->setEnabled(jest);
  Bdroga->setEnabled(jest);
}

void OknoMapy::BkrokClick() {
  if (jest && pozycja < zapis.Rozmiar()) UstawPozycje(pozycja + 1);
}

void OknoMapy::BetapClick() {
  // KoniecEtapu gives an evaluation's index, and the position showing it is one more: a stage
  // ending at evaluation 9 leads to position 10.
  if (jest && pozycja < zapis.Rozmiar()) UstawPozycje(zapis.KoniecEtapu(pozycja) + 1);
}

void OknoMapy::BwsteczClick() {
  // At 0 the subtraction would wrap to a huge number, which UstawPozycje would clamp to the end of
  // the record.
  if (jest && pozycja > 0) UstawPozycje(pozycja - 1);
}

void OknoMapy::BpoczatekClick() { UstawPozycje(0); }

void OknoMapy::BkoniecClick() {
  if (jest) UstawPozycje(zapis.Rozmiar());
}

void OknoMapy::BodtwarzajClick() {
  if (!jest) return;
  if (odtwarzanie->isActive()) {
    odtwarzanie->stop();
    Bodtwarzaj->setText(QCoreApplication::translate("OknoMapy", "Odtwarzaj"));
    return;
  }
  // Playing from the end starts over from the beginning.
  if (pozycja >= zapis.Rozmiar()) UstawPozycje(0);
  const int szybkosc = Cszybkosc->currentData().toInt();
  // The timer never ticks faster than every 40 ms: speed 10 gives 100 ms, speed 100 would give 10
  // and gets 40. The inner max prevents division by zero when the box has no current data.
  odtwarzanie->setInterval(std::max(40, 1000 / std::max(1, szybkosc)));
  odtwarzanie->start();
  Bodtwarzaj->setText(QCoreApplication::translate("OknoMapy", "Zatrzymaj"));
}

void OknoMapy::KrokOdtwarzania() {
  const int szybkosc = Cszybkosc->currentData().toInt();
  // Makes up for the 40 ms floor by taking several steps per tick: speed 100 gives 100 * 40 / 1000
  // = 4. Slow speeds round down to 0, hence the minimum of 1.
  const std::size_t naTakt =
      std::max<std::size_t>(1, static_cast<std::size_t>(szybkosc) * odtwarzanie->interval() / 1000);
  UstawPozycje(pozycja + naTakt);
  if (pozycja >= zapis.Rozmiar()) {
    odtwarzanie->stop();
    Bodtwarzaj->setText(QCoreApplication::translate("OknoMapy", "Odtwarzaj"));
  }
}

void OknoMapy::NastepnaZmiana() {
  if (!jest || pozycja >= zapis.Rozmiar()) return;
  // Evaluation pozycja is the next one; the first of those from it that
  // led to a new base, a shorter step, an accepted point or the end.
  std::size_t i = pozycja;
  while (i + 1 < zapis.Rozmiar() && zapis[i].zdarzenie == Zdarzenie::Brak) ++i;
  // With no event at evaluations 3 and 4 and one at 5, position 3 moves to 6. If none follows, the
  // loop stops at the last evaluation and the end is shown.
  UstawPozycje(i + 1);
}
