// SPDX-License-Identifier: GPL-3.0-or-later
// The chart settings window: its controls, showing it from the main window,
// and the three mirror buttons.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TForm1.h"
#include "app/Uklad.h"
#include "plot/TForm2.h"
#include "wspolne/Pomocnicy.h"

// Runs each test on a fresh pair of forms: init() builds TForm1 and then TForm2, and cleanup()
// deletes them in reverse, so texts typed in one test or data row cannot reach the next. The tests
// reach the controls through the global Form1 and Form2 pointers. The mirror tests are driven by
// data rows and rest on one layout rule: button k reads field k and writes its negation into field
// k+1. Both create the message recorder before the clicks, and it must stay empty for valid
// numbers and hold exactly one entry for a bad source.
class TestUstawieniaWykresu : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // Cleared first, so that the check below passes only if constructing TForm1 set the global;
    // the result of new is not stored here.
    Form1 = nullptr;
    new TForm1();
    QVERIFY(Form1 != nullptr);
    Form2 = new TForm2();
  }

  void cleanup() {
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    SprawdzBezOkien();
  }

  void poczatek() {
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Ustawienia wykresu"));
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form2->pos(), QPoint(282, 259));
    const QList<QPair<QLabel*, QString>> etykiety = {{Form2->Label1, "xmin"},
                                                     {Form2->Label2, "xmax"},
                                                     {Form2->Label3, "ymin"},
                                                     {Form2->Label4, "ymax"}};
    for (const auto& [etykieta, tekst] : etykiety) QCOMPARE(etykieta->text(), tekst);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("-5"));
    QCOMPARE(Form2->Edit2->text(), QStringLiteral("5"));
    QCOMPARE(Form2->Edit3->text(), QStringLiteral("-5"));
    QCOMPARE(Form2->Edit4->text(), QStringLiteral("5"));
    // Horizontal positions in layout units, stretched for the font.
    const double s = SkalaPozioma(CzcionkaFormularza(QFont()));
    // Position and width are rounded separately, while vertical values stay unscaled. With s =
    // 1.25, X(88) is 110 and X(89) is 111 (from 111.25).
    auto X = [s](int u) { return qRound(u * s); };
    QCOMPARE(Form2->Edit1->geometry(), QRect(X(88), 16, X(89), 21));
    QCOMPARE(Form2->Edit4->geometry(), QRect(X(88), 112, X(89), 21));
    QCOMPARE(Form2->Button1->geometry(), QRect(X(192), 48, X(209), 25));
    QCOMPARE(Form2->Button3->geometry(), QRect(X(192), 112, X(209), 25));
    // Nothing clipped: labels end before their fields, captions fit.
    for (QLabel* l : {Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4})
      QVERIFY(l->geometry().right() < Form2->Edit1->x());
    QVERIFY(Form2->Button1->fontMetrics().horizontalAdvance(Form2->Button1->text()) + 6 <=
            Form2->Button1->width());
    // QRect::right() is x + width - 1, so a strict comparison still lets the button end on the
    // window's last pixel column.
    QVERIFY(Form2->Button1->geometry().right() < Form2->width());
    for (QPushButton* b : {Form2->Button1, Form2->Button2, Form2->Button3})
      QCOMPARE(b->text(), QStringLiteral("Przenies z góry z odwróconym znakiem"));
    // 32767 is QLineEdit's default limit.
    QVERIFY(Form2->Edit1->maxLength() >= 32767);  // no limit of its own
    // Focus order: the fields top to bottom, then the buttons.
    QCOMPARE(Form2->Edit4->nextInFocusChain(), Form2->Button1);
    QCOMPARE(Form2->Button1->nextInFocusChain(), Form2->Button2);
  }

  // Shown modeless; a second choice only brings it to the front; the texts
  // survive hiding and showing.
  void pokazanie() {
    Form1->show();
    // Triggering the action also tests its connection; the later calls go straight to the handler.
    Form1->Opcjewykresu1->trigger();
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form2->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Differs from the initial "-5", so the last comparison would notice fields being reset on
    // reopening.
    Form2->Edit1->setText(QStringLiteral("-7"));
    Form1->Opcjewykresu1Click();
    QVERIFY(Form2->isVisible());
    Form2->close();
    QVERIFY(!Form2->isVisible());
    Form1->Opcjewykresu1Click();
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("-7"));
    Form1->close();
  }

  // Each row: the four texts before, the buttons pressed in turn, the four
  // texts after.
  void lustro_data() {
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QString>("przyciski");
    QTest::addColumn<QStringList>("po");
    const QStringList poczatkowe{"-5", "5", "-5", "5"};
    QTest::newRow("poczatkowe, po kolei")
        << poczatkowe << "123" << QStringList{"-5", "5", "-5", "5"};
    // Each button reads what the one before it wrote: -2.5 gives 2.5, then -2.5, then 2.5,
    // replacing all three old values.
    QTest::newRow("-2.5 po kolei") << QStringList{"-2.5", "5", "-5", "5"} << "123"
                                   << QStringList{"-2.5", "2.5", "-2.5", "2.5"};
    // Negating zero must give "0", not "-0".
    QTest::newRow("zero") << QStringList{"0", "5", "-5", "5"} << "1"
                          << QStringList{"0", "0", "-5", "5"};
    QTest::newRow("minus zero") << QStringList{"-0", "5", "-5", "5"} << "1"
                                << QStringList{"-0", "0", "-5", "5"};
    QTest::newRow("1e3") << QStringList{"1e3", "5", "-5", "5"} << "1"
                         << QStringList{"1e3", "-1000", "-5", "5"};
    // Blanks around a number are accepted, and the source keeps them; only the target gets the
    // plain form "-7".
    QTest::newRow("blanki wokol") << QStringList{"1", " 7 ", "-5", "5"} << "2"
                                  << QStringList{"1", " 7 ", "-7", "5"};
    QTest::newRow("trzeci przycisk")
        << QStringList{"1", "2", "0.125", "5"} << "3" << QStringList{"1", "2", "0.125", "-0.125"};
    // No button is pressed: a minimum above its maximum stays as typed and raises no message.
    QTest::newRow("odwrocone granice")
        << QStringList{"3", "1", "-5", "5"} << "" << QStringList{"3", "1", "-5", "5"};
  }

  void lustro() {
    QFETCH(QStringList, przed);
    QFETCH(QString, przyciski);
    QFETCH(QStringList, po);
    QLineEdit* pola[] = {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
    for (int i = 0; i < 4; ++i) pola[i]->setText(przed[i]);
    RejestratorKomunikatow rejestr;
    for (QChar p : przyciski) {
      QPushButton* przycisk = p == '1'   ? Form2->Button1
                              : p == '2' ? Form2->Button2
                                         : Form2->Button3;
      QTest::mouseClick(przycisk, Qt::LeftButton);
    }
    QVERIFY(rejestr.komunikaty.isEmpty());
    for (int i = 0; i < 4; ++i) QCOMPARE(pola[i]->text(), po[i]);
  }

  // A source that is not a number: the error box, the focus on the source,
  // the target unchanged.
  void lustroBlad_data() {
    QTest::addColumn<int>("przycisk");
    QTest::addColumn<QString>("zrodlo");
    QTest::newRow("pusty") << 1 << "";
    QTest::newRow("przecinek") << 1 << "2,5";
    QTest::newRow("abc") << 2 << "abc";
    QTest::newRow("same blanki") << 3 << "   ";
    // A leading number is not enough; the whole text must convert.
    QTest::newRow("liczba i tekst") << 3 << "5x";
  }

  void lustroBlad() {
    QFETCH(int, przycisk);
    QFETCH(QString, zrodlo);
    QLineEdit* pola[] = {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
    QPushButton* przyciski[] = {Form2->Button1, Form2->Button2, Form2->Button3};
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // For przycisk = 1 the source is pola[0] (Edit1), the target pola[1] (Edit2) and the button
    // przyciski[0].
    pola[przycisk - 1]->setText(zrodlo);
    pola[przycisk]->setText(QStringLiteral("cel"));
    // Focus starts on the target, so finding it on the source at the end proves that the click
    // moved it.
    pola[przycisk]->setFocus();
    RejestratorKomunikatow rejestr;
    przyciski[przycisk - 1]->click();
    QCOMPARE(rejestr.teksty(), QStringList{QStringLiteral("Proszę wpisać poprawną liczbę!")});
    QCOMPARE(rejestr.komunikaty[0].tytul, QStringLiteral("Błąd"));
    QCOMPARE(rejestr.komunikaty[0].ikona, IkonaKomunikatu::Brak);
    QCOMPARE(pola[przycisk]->text(), QStringLiteral("cel"));
    QCOMPARE(pola[przycisk - 1]->text(), zrodlo);
    // QWidget::focusWidget() reports the form's own focus child, so the check does not need the
    // window to be active.
    QCOMPARE(Form2->focusWidget(), pola[przycisk - 1]);
  }
};

QTEST_MAIN(TestUstawieniaWykresu)
#include "tst_UstawieniaWykresu.moc"
