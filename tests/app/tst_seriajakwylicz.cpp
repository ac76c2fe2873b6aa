// SPDX-License-Identifier: GPL-3.0-or-later
// Each run of a series is what "Wylicz minimum" gives: 50 random starts of
// the Himmelblau series typed into the main window one after another, each
// computed with the button, give the series' count, iterations, end, point
// (bit for bit) and value, and the cost line says the series' end.

#include <QPushButton>
#include <QTest>
#include <charconv>
#include <cstring>

#include "app/TekstyLiczbQt.h"
#include "methods/MetodaMinim.h"
#include "methods/Seria.h"
#include "wspolne/Okno.h"

namespace {

// The shortest text without an exponent that reads back as v: the fields
// take digits, "." and "-" only.
QString Staly(double v) {
  char b[400];
  const std::to_chars_result r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
  return QString::fromLatin1(b, r.ptr - b);
}

}  // namespace

class TestSeriaJakWylicz : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void losoweStartyJakWylicz() {
    ProblemSerii p;
    p.n = 2;
    p.funkcja = "(x1^2+x2-11)^2+(x1+x2^2-7)^2";
    p.start = {0, 0};
    // No limit: the series' own (10^6 evaluations a run), which none of
    // these starts reaches, so the window without a limit runs the same
    // searches.
    PlanSerii plan;
    plan.starty.rodzaj = StartySerii::Rodzaj::Losowe;
    plan.starty.losowe = 50;
    plan.starty.ziarno = 2027;
    plan.metody = {{"Hooke-Jeeves", {{0.5}, {0.5}, {1e-9}}}};
    QCOMPARE(SprawdzPlan(p, plan), std::string());
    Seria s(p, plan);
    s.Uruchom(4);
    s.Czekaj();

    OknoTestowe t;
    t.UstawIlosc(QStringLiteral("2"));
    Wpisz(t.okno->Ef, QString::fromStdString(p.funkcja));
    Wpisz(t.okno->Etau, QStringLiteral("0.5"));
    Wpisz(t.okno->Ebeta, QStringLiteral("0.5"));
    Wpisz(t.okno->Eepsilon, QStringLiteral("0.000000001"));
    int zmien = 0;
    for (const WynikUruchomienia& w : s.Wyniki()) {
      QVERIFY(w.nr != 0);
      QVERIFY(w.koszt.powod != PowodKonca::LimitObliczen);
      std::vector<double> start;
      s.Uklad().Start(w.start, start);
      for (int i = 0; i < 2; ++i) Wpisz(t.okno->Edynx[i], Staly(start[std::size_t(i)]));
      t.komunikaty.wyczysc();
      QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
      const KosztSzukania& k = t.okno->metoda->koszt;
      QCOMPARE(k.obliczenia, w.koszt.obliczenia);
      QCOMPARE(k.iteracje, w.koszt.iteracje);
      QVERIFY(k.powod == w.koszt.powod);
      QVERIFY(std::memcmp(&k.tau, &w.koszt.tau, sizeof(double)) == 0);
      if (w.koszt.powod == PowodKonca::ZmienPunktStartowy) {
        ++zmien;
        QCOMPARE(t.komunikaty.teksty(), QStringList{QStringLiteral("Zmień punkt startowy.")});
        continue;
      }
      QCOMPARE(t.komunikaty.teksty(), QStringList());
      QVERIFY(std::memcmp(t.okno->wartosciZmiennych, w.x.data(), 2 * sizeof(double)) == 0);
      QCOMPARE(t.okno->Lwartf->text(), QTekstZLiczby(w.f));
      QVERIFY2(t.okno->Lkoszt->text().contains(QString::fromStdString(w.TekstKonca())),
               qPrintable(t.okno->Lkoszt->text()));
    }
    // Most starts end at a minimum; the test holds both kinds of end.
    QVERIFY(zmien < 50);
  }
};

QTEST_MAIN(TestSeriaJakWylicz)
#include "tst_seriajakwylicz.moc"
