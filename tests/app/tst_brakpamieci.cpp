// SPDX-License-Identifier: GPL-3.0-or-later
// Running out of memory: the allocator of this test program can be told to
// refuse the next allocation of a given size, and the window must answer
// with a message, stay in the state it was in, and go on working.

#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <new>

#include "app/TForm1.h"
#include "methods/HookJeeves.h"
#include "wspolne/Okno.h"

namespace {
std::atomic<std::size_t> odmowRozmiar{0};  // 0: refuse nothing
std::atomic<bool> tablicowa{false};

void* Przydziel(std::size_t rozmiar, bool tablica) {
  if (rozmiar != 0 && rozmiar == odmowRozmiar.load() && tablica == tablicowa.load()) {
    odmowRozmiar = 0;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(rozmiar ? rozmiar : 1)) return p;
  throw std::bad_alloc();
}

void OdmowNastepnej(std::size_t rozmiar, bool tablica) {
  tablicowa = tablica;
  odmowRozmiar = rozmiar;
}
}  // namespace

void* operator new(std::size_t n) { return Przydziel(n, false); }
void* operator new[](std::size_t n) { return Przydziel(n, true); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

class TestBrakPamieci : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SprawdzBezOkien(); }
  // The value table of 97 variables cannot be had: back to the
  // number-of-variables state, everything made so far released.
  void duringSetUp() {
    OknoTestowe t;
    const int dzieci = t.okno->formularz->children().size();
    OdmowNastepnej(97 * sizeof(double), true);
    t.UstawIlosc(QStringLiteral("97"));
    QCOMPARE(odmowRozmiar.load(), std::size_t(0));  // the refusal happened
    QCOMPARE(t.komunikaty.komunikaty.size(), 1);
    QVERIFY(t.komunikaty.teksty()[0].startsWith(QStringLiteral("Za mało pamięci")));
    QCOMPARE(t.okno->ilzm, 0);
    QVERIFY(t.okno->wskZmiennych == nullptr && t.okno->wartosciZmiennych == nullptr);
    QVERIFY(t.okno->Eilzm->isEnabled());
    QVERIFY(t.okno->Ef->isHidden());
    QCOMPARE(t.okno->formularz->children().size(), dzieci);
    QCOMPARE(t.okno->Eilzm->text(), QStringLiteral("97"));
    // And the program goes on.
    t.UstawIlosc(QStringLiteral("97"));
    QCOMPARE(t.okno->ilzm, 97);
  }

  // The working points of a search cannot be had: a message, the window in
  // the result state as it was, and the next compute runs.
  void duringSearch() {
    OknoTestowe t;
    t.UstawIlosc(QStringLiteral("7"));
    t.Wpisz(QStringLiteral("(x1-1)^2+x7^2"), {"0", "0", "0", "0", "0", "0", "0"});
    t.Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.1"));
    OdmowNastepnej(3 * 7 * sizeof(double), false);  // the working points of the search
    t.okno->BliczClick();
    QCOMPARE(odmowRozmiar.load(), std::size_t(0));
    QCOMPARE(t.komunikaty.komunikaty.size(), 1);
    QVERIFY(t.komunikaty.teksty()[0].startsWith(QStringLiteral("Za mało pamięci")));
    QVERIFY(t.okno->Bodnowa->isVisible());
    QVERIFY(t.okno->Lwynik->isHidden());
    t.okno->BliczClick();
    QCOMPARE(t.okno->Lwynik->text(),
             QStringLiteral("wynik:\nx1 = 1\nx2 = 0\nx3 = 0\nx4 = 0\nx5 = 0\nx6 = 0\nx7 = 0\n"
                            "f( x1, x2, x3, x4, x5, x6, x7 ) = 0"));
  }

  // A method that cannot be made leaves the old one in place.
  void duringMethodSelection() {
    OknoTestowe t;
    MetodaMinim* stara = t.okno->metoda;
    OdmowNastepnej(sizeof(HookJeeves), false);
    t.okno->HookaJeevsa1Click();
    QCOMPARE(odmowRozmiar.load(), std::size_t(0));
    QCOMPARE(t.komunikaty.komunikaty.size(), 1);
    QCOMPARE(t.okno->metoda, stara);
    t.UstawIlosc(QStringLiteral("1"));
    QVERIFY(t.okno->Etau->isVisible());
  }
};

QTEST_MAIN(TestBrakPamieci)
#include "tst_brakpamieci.moc"
