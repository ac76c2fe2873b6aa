// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Limit obliczeń" at its smallest, as a small screen at a large
// scale leaves it: the field shows its whole number (10000000 at first, and
// a number of twelve digits), not only its last digits.

#include <QLineEdit>
#include <QTest>

#include "app/OknoLimitu.h"

class TestOknoLimitu : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void wholeNumberAtTheSmallestSize() {
    OknoLimitu okno(nullptr);
    okno.Pokaz(0);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.resize(okno.minimumSizeHint());
    QTest::qWait(20);
    for (const QString& tekst : {QStringLiteral("10000000"), QStringLiteral("999999999999")}) {
      okno.Elimit->setText(tekst);
      okno.Elimit->setCursorPosition(tekst.size());
      const int potrzeba = okno.Elimit->fontMetrics().horizontalAdvance(tekst);
      QVERIFY2(okno.Elimit->contentsRect().width() - 4 >= potrzeba,
               qPrintable(QStringLiteral("%1: %2 px for %3 px")
                              .arg(tekst)
                              .arg(okno.Elimit->contentsRect().width())
                              .arg(potrzeba)));
    }
    okno.close();
  }
};

QTEST_MAIN(TestOknoLimitu)
#include "tst_oknolimitu.moc"
