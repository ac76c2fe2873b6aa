// SPDX-License-Identifier: GPL-3.0-or-later
// A run on a thread of its own: for each NLopt method it gives what the run
// on the calling thread gives, bit for bit (end, cost, point, state, value
// table, every row of the course); a stop request reaches it at the next
// evaluation, not only at a look at the clock; runtime errors reach its
// reader with their message. And the trade of two courses that carries the
// run's course into the window's: whole, empty or thinned, either way.

#include <QTest>
#include <cmath>
#include <cstring>
#include <thread>

#include "methods/PrzebiegWWatku.h"
#include "methods/TabelaMetod.h"
#include "wspolne/PrzypadkiNlopt.h"
#include "wspolne/Zmienne.h"

using namespace przypadkinlopt;

namespace {

// The row of an NLopt algorithm, by its name.
const OpisMetody& Wiersz(const QByteArray& metoda) { return MetodaONazwie(metoda.toStdString()); }

// The parameters as the rows read them: krok, tol. x, tol. f, limit.
std::vector<double> Wartosci(const metodynlopt::Parametry& p) {
  return {p.krok, p.tolX, std::nan(""), double(p.limit)};
}

bool TeSame(const ZapisPrzebiegu& a, const ZapisPrzebiegu& b) {
  if (a.Wiersze() != b.Wiersze() || a.Wszystkie() != b.Wszystkie() || a.Zmienne() != b.Zmienne() ||
      a.ZKrokiem() != b.ZKrokiem())
    return false;
  for (std::size_t i = 0; i < a.Wiersze(); ++i)
    if (a.Numer(i) != b.Numer(i) || a.Obliczenia(i) != b.Obliczenia(i) ||
        std::memcmp(a.X(i), b.X(i), sizeof(double) * std::size_t(a.Zmienne())) != 0)
      return false;
  for (std::size_t i = 0; i < a.Wiersze(); ++i) {
    const double fa = a.F(i), fb = b.F(i);
    if (std::memcmp(&fa, &fb, sizeof fa) != 0) return false;
  }
  return true;
}

std::shared_ptr<PrzebiegWWatku> Przebieg(const QByteArray& metoda, const Przypadek& c,
                                         const metodynlopt::Parametry& p, std::uint64_t limit = 0) {
  return std::make_shared<PrzebiegWWatku>(Wiersz(metoda), int(c.start.size()), c.wyrazenie,
                                          c.start.data(), Wartosci(p), limit,
                                          std::make_unique<ZapisPrzebiegu>());
}

}  // namespace

class TestPrzebiegWWatku : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jakWWatkuOkna_data() {
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QByteArray>("metoda");
    const std::vector<Przypadek> przypadki = Przypadki();
    for (int c : {0, 1, 3})
      for (const std::string& m : MetodyNlopt())
        QTest::addRow("%s %s", m.c_str(), przypadki[c].nazwa) << c << QByteArray(m.c_str());
  }
  void jakWWatkuOkna() {
    QFETCH(int, przypadek);
    QFETCH(QByteArray, metoda);
    const Przypadek c = Przypadki()[przypadek];
    const metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt(metoda.toStdString()));
    // On this thread, as the row's core runs for a window.
    Problem r(int(c.start.size()), c.wyrazenie);
    std::copy(c.start.begin(), c.start.end(), r.z.wartosci.begin());
    const ZrodloPrzebiegu zrodlo{&r.e, r.z.wartosci.data(), int(c.start.size()), &r.zapis};
    double krok = 0.0;
    const WynikMetody w = UruchomMetode(Wiersz(metoda), r.stan, r.wlasciciel, zrodlo, nullptr,
                                        c.start.data(), Wartosci(p), krok);
    // On its own thread.
    auto q = Przebieg(metoda, c, p);
    QCOMPARE(q->BladKompilacji(), nullptr);
    std::thread t = PrzebiegWWatku::Uruchom(q);
    QVERIFY(q->Czekaj(std::chrono::seconds(60)));
    t.join();
    QVERIFY(q->Zakonczony());
    QVERIFY(!q->wyjatek);
    QCOMPARE(q->wynik.koniec, w.koniec);
    QCOMPARE(q->wynik.powod, w.powod);
    QCOMPARE(q->wynik.koszt.obliczenia, w.koszt.obliczenia);
    QCOMPARE(q->wynik.koszt.iteracje, w.koszt.iteracje);
    QVERIFY(TeSameBity(q->wynik.punkt, w.punkt));
    QVERIFY(TeSameBity(q->tabela, r.z.wartosci));
    QCOMPARE(q->stan.obliczenia, r.stan.obliczenia);
    QCOMPARE(q->stan.najlepsza, r.stan.najlepsza);
    QCOMPARE(q->stan.zatrzymanie, nullptr);
    QVERIFY(TeSame(*q->zapis, r.zapis));
    QCOMPARE(q->Bledy(nullptr), std::uint64_t(0));
  }

  // A long run (Nelder-Mead on 99 variables, no tolerance, no limit)
  // stopped from another thread: it ends at the next evaluation, with the
  // best point, between two looks at the clock.
  void przerwanyOdRazu() {
    const Przypadek c = Przypadki()[2];
    metodynlopt::Parametry p = ParametryPrzypadku(c, AlgorytmNlopt("Nelder-Mead"));
    p.tolX = 0;
    p.limit = 0;
    auto q = Przebieg("Nelder-Mead", c, p);
    std::thread t = PrzebiegWWatku::Uruchom(q);
    QVERIFY(!q->Czekaj(std::chrono::milliseconds(200)));
    QVERIFY(q->Postep().obliczenia > 0);
    q->Przerwij();
    QVERIFY(q->Czekaj(std::chrono::seconds(5)));
    t.join();
    QCOMPARE(q->wynik.koniec, szukanie::Koniec::Przerwano);
    QCOMPARE(q->wynik.koszt.powod, PowodKonca::Przerwano);
    const ZapisPrzebiegu& z = *q->zapis;
    QVERIFY(TeSameBity(q->wynik.punkt,
                       std::vector<double>(z.X(z.Wiersze() - 1), z.X(z.Wiersze() - 1) + 99)));
    // Not at a look (a multiple of the evaluations between looks), unless
    // by chance.
    QVERIFY(q->stan.obliczenia > 0);
    if (q->stan.obliczenia % StanPrzebiegu::kObliczenMiedzySprawdzeniami == 0)
      qInfo("stopped at a look by chance");
  }

  // Runtime errors: counted, with the evaluator's message.
  void bledy() {
    const Przypadek c{"Sqrt", "sqrt(x1)+(x2-2)^2", nullptr, {0.3, 0}, {0, 2}};
    const metodynlopt::Parametry p =
        ParametryPrzypadku(Przypadki()[0], AlgorytmNlopt("Nelder-Mead"));
    auto q = Przebieg("Nelder-Mead", c, p);
    std::thread t = PrzebiegWWatku::Uruchom(q);
    QVERIFY(q->Czekaj(std::chrono::seconds(60)));
    t.join();
    std::string komunikat;
    QVERIFY(q->Bledy(&komunikat) > 0);
    QVERIFY(!komunikat.empty());
  }

  // Two courses traded: each holds the other's rows and state, whether it
  // was whole, empty (never started) or thinned; each goes on from there.
  void zamiana() {
    ZapisPrzebiegu a(16), b(16), pusty(16);
    a.Zacznij(2, true);
    b.Zacznij(3, false);
    double x[3] = {1, 2, 3};
    for (int i = 0; i < 5; ++i) a.Dodaj(std::uint64_t(i + 1), 10.0 - i, 0.5, x);
    for (int i = 0; i < 100; ++i) b.Dodaj(std::uint64_t(3 * i + 1), 1000.0 - i, 0.0, x);
    QVERIFY(b.Przerzedzony());
    const std::uint64_t wierszeB = b.Wiersze(), wszystkieB = b.Wszystkie();
    a.Zamien(b);
    QCOMPARE(a.Zmienne(), 3);
    QCOMPARE(a.Wiersze(), std::size_t(wierszeB));
    QCOMPARE(a.Wszystkie(), wszystkieB);
    QVERIFY(a.Przerzedzony());
    QCOMPARE(b.Zmienne(), 2);
    QCOMPARE(b.Wiersze(), std::size_t(5));
    QCOMPARE(b.F(4), 6.0);
    QCOMPARE(b.Tau(4), 0.5);
    // Each goes on where the other left off.
    b.Dodaj(6, 5.0, 0.25, x);
    QCOMPARE(b.Wiersze(), std::size_t(6));
    a.Dodaj(400, 1.0, 0.0, x);
    QCOMPARE(a.F(a.Wiersze() - 1), 1.0);
    // With a course never started, both ways.
    pusty.Zamien(b);
    QVERIFY(b.Pusty());
    QCOMPARE(pusty.Wiersze(), std::size_t(6));
    b.Zacznij(1, false);
    b.Dodaj(1, 2.0, 0.0, x);
    QCOMPARE(b.Wiersze(), std::size_t(1));
    ZapisPrzebiegu nowy(16);
    b.Zamien(nowy);
    QVERIFY(b.Pusty());
    QCOMPARE(nowy.Wiersze(), std::size_t(1));
    b.Zacznij(2, false);
    b.Dodaj(1, 3.0, 0.0, x);
    QCOMPARE(b.F(0), 3.0);
  }
};

QTEST_GUILESS_MAIN(TestPrzebiegWWatku)
#include "tst_przebiegwwatku.moc"
