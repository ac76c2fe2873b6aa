#include "methods/HookJeeves.h"

#include <QLineEdit>
#include <algorithm>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"

HookJeeves::HookJeeves() {
  krokDoPokazania = &tau;
  Form1->setWindowTitle(Form1->tytul + QStringLiteral(" - ") +
                        QStringLiteral("met. Hooka-Jeevesa"));
  Form1->Lnazwametody->setText(QStringLiteral("met. Hooka-Jeevesa"));
}

void HookJeeves::OKilzm() {
  Form1->Ltau->show();
  Form1->Etau->show();
  Form1->Lbeta->show();
  Form1->Ebeta->show();
  Form1->Lepsilon->show();
  Form1->Eepsilon->show();
  ilzm = Form1->ilzm;
  tau = beta = epsilon = 0.0;
  punktStartowy.assign(ilzm, 0.0);
  kierunki.assign(static_cast<std::size_t>(ilzm + 1) * ilzm, 0.0);
  if (!UstawKierunki(kierunki, ilzm + 1, ilzm)) {
    PokazKomunikat(
        QStringLiteral("BŁĄD (HookJeeves::OKilzm())! To się nigdy nie powinno zdarzyć. KONIEC"),
        QStringLiteral("BŁĄD!"));
    Form1->close();
  }
}

bool HookJeeves::UstawKierunki(std::vector<double>& macierz, int wiersze, int kolumny) {
  if (wiersze < 1 || kolumny < 1) return false;
  if (static_cast<long long>(wiersze) * kolumny > static_cast<long long>(macierz.size()))
    return false;
  if (wiersze != kolumny && wiersze != kolumny + 1) return false;
  std::fill(macierz.begin(), macierz.end(), 0.0);
  const int d = (wiersze == kolumny) ? 0 : 1;  // a zero first row when there is one row more
  for (int i = 0; i < kolumny; ++i) macierz[static_cast<std::size_t>(i + d) * kolumny + i] = 1.0;
  return true;
}

bool HookJeeves::CzytajParametry() {
  const QString tekstTau = Form1->Etau->text();
  const QString tekstBeta = Form1->Ebeta->text();
  const QString tekstEpsilon = Form1->Eepsilon->text();
  if (tekstTau.isEmpty() || tekstBeta.isEmpty() || tekstEpsilon.isEmpty()) {
    PokazBlad(QStringLiteral("Proszę wypełnić wszystkie pola (tau, beta, epsilon)!"));
    Form1->Etau->setFocus();
    return false;
  }
  try {
    tau = QLiczbaZTekstu(tekstTau);
    beta = QLiczbaZTekstu(tekstBeta);
    epsilon = QLiczbaZTekstu(tekstEpsilon);
  } catch (const BladKonwersjiLiczby&) {
    PokazBlad(
        QStringLiteral("Proszę wpisać poprawną liczbę zmiennoprzecinkową (tau, beta, epsilon)!"));
    Form1->Etau->setFocus();
    return false;
  }
  if (beta >= 1 || !(beta > 0)) {
    PokazBlad(QStringLiteral("Beta musi być z przedziału (0;1)."));
    Form1->Ebeta->setFocus();
    return false;
  }
  return true;
}

bool HookJeeves::WyliczMinimum() {
  if (!CzytajParametry()) return false;
  std::copy_n(Form1->wartosciZmiennych, ilzm, punktStartowy.begin());
  return SzukajMinimum();
}

// True when a trial of the sweep, forward (x + krok) or backward from there
// (x + krok - 2·krok), still changes some coordinate of the point; once
// neither changes any, every further sweep would probe the same point.
bool HookJeeves::KrokPrzesuwa(const Punkt& punkt, double krok) {
  return std::any_of(punkt.begin(), punkt.end(), [krok](double x) {
    const double wprzod = x + krok;
    const double dwaKroki = 2 * krok;
    return wprzod != x || wprzod - dwaKroki != x;
  });
}

bool HookJeeves::SzukajMinimum() {
  const int n = ilzm;
  const std::size_t nn = static_cast<std::size_t>(n);
  Przebieg przebieg(*this);

  // 1. Working data of this run.
  std::vector<double> punkty((nn + 1) * nn, 0.0);
  Punkt staraBaza(nn, 0.0);
  Punkt nowaBaza(nn, 0.0);
  auto P = [&](int j) { return punkty.data() + static_cast<std::size_t>(j) * nn; };
  auto D = [&](int j) { return kierunki.data() + static_cast<std::size_t>(j) * nn; };

  // 2. Start from the start point.
  std::copy_n(punktStartowy.data(), nn, P(0));
  std::copy_n(P(0), nn, staraBaza.data());
  bool pierwszaIteracja = true;

  for (;;) {
    // The user stopped a long run: the last accepted base point is the best.
    if (Przerwano()) {
      PokazPrzerwanyWynik(staraBaza);
      return true;
    }

    // 3. A new iteration starts from row 0.
    double wartoscBiezaca = WartoscFunkcji(P(0));
    if (pierwszaIteracja) ZapiszPunkt(wartoscBiezaca, P(0));  // the start point

    // 4. Exploratory sweep along each direction in turn.
    for (int j = 1; j <= n; ++j) {
      double* wiersz = P(j);
      const double* poprzedni = P(j - 1);
      const double* kierunek = D(j);

      // 4.1 Forward trial.
      for (std::size_t i = 0; i < nn; ++i) {
        const double krok = tau * kierunek[i];
        wiersz[i] = poprzedni[i] + krok;
      }
      // 4.2 A value that is not smaller (or not a number) is no improvement.
      const double fPlus = WartoscFunkcji(wiersz);
      if (fPlus < wartoscBiezaca) {
        wartoscBiezaca = fPlus;
        continue;
      }
      // 4.3 Backward trial, from the forward point, with 2·tau formed first.
      const double dwaTau = 2 * tau;
      for (std::size_t i = 0; i < nn; ++i) {
        const double krok = dwaTau * kierunek[i];
        wiersz[i] = wiersz[i] - krok;
      }
      // 4.4
      const double fMinus = WartoscFunkcji(wiersz);
      if (fMinus < wartoscBiezaca) {
        wartoscBiezaca = fMinus;
        continue;
      }
      // 4.5 Neither trial improved: stay where the sweep was.
      std::copy_n(poprzedni, nn, wiersz);
    }

    // 5. End test, both points evaluated anew.
    const double fN = WartoscFunkcji(P(n));
    const double fB = WartoscFunkcji(staraBaza);

    if (fN < fB) {
      // 6. The sweep succeeded: new base point and a pattern move.
      std::copy_n(P(n), nn, nowaBaza.data());
      for (std::size_t i = 0; i < nn; ++i) {
        const double dwaRazy = 2.0 * nowaBaza[i];
        P(0)[i] = dwaRazy - staraBaza[i];
      }
      staraBaza = nowaBaza;
      ZapiszPunkt(fN, staraBaza);
      pierwszaIteracja = false;
      continue;
    }

    // 7. The sweep failed.
    if (pierwszaIteracja) {
      PokazKomunikat(QStringLiteral("Zmień punkt startowy."), QStringLiteral("Komunikat metody"));
      return false;
    }
    std::copy_n(staraBaza.data(), nn, P(0));
    tau = beta * tau;
    ZapiszPunkt(fB, staraBaza);
    // A step that no longer moves any coordinate ends the search as a step
    // below epsilon does; so does a step of zero.
    if (tau >= epsilon && KrokPrzesuwa(staraBaza, tau)) continue;
    PokazWynik(staraBaza);
    return true;
  }
}

void HookJeeves::OdNowa() {
  Form1->Ltau->hide();
  Form1->Etau->hide();
  Form1->Lbeta->hide();
  Form1->Ebeta->hide();
  Form1->Lepsilon->hide();
  Form1->Eepsilon->hide();
}
