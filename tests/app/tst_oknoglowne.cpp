// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its own controls and handlers: start-up,
// set-up and restart, the key filters, the compute checks, the examples,
// method selection and the three window states.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/Tlumaczenie.h"
#include "methods/GaussSeidel.h"
#include "methods/HookJeeves.h"
#include "wspolne/Okno.h"

// Types the text key by key, as a keyboard would (QTest's own key clicks
// take ASCII only).
void WpiszZnaki(QWidget* w, const QString& tekst) {
  for (QChar z : tekst) {
    // For ASCII the upper-case code is also Qt's key code: 'a' (97) becomes 65, which is
    // Qt::Key_A. A letter such as 'ą' gets key 0 and travels only in the event's text, which is
    // what an edit field inserts.
    const int klawisz = z.unicode() < 128 ? QChar(z).toUpper().unicode() : 0;
    QKeyEvent nacis(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(z));
    // sendEvent delivers the event before it returns and does not take ownership, so both events
    // can live on the stack.
    QApplication::sendEvent(w, &nacis);
    QKeyEvent pusc(QEvent::KeyRelease, klawisz, Qt::NoModifier, QString(z));
    QApplication::sendEvent(w, &pusc);
  }
}

// Qt Test calls init() and cleanup() around each test slot and each data row, so a test starts
// with a new main window in its start-up state and may leave it in any state, even closed.
class TestOknoGlowne : public QObject {
  Q_OBJECT

 private:
  // Owned through a pointer so that cleanup() can destroy the window at a chosen moment, before it
  // checks what is left.
  std::unique_ptr<OknoTestowe> t;
  // Valid only between init() and cleanup(); after t.reset() there is no window to return.
  TForm1* okno() { return t->okno; }

  // The visible controls that tell the three states apart.
  void SprawdzStanLiczbyZmiennych() {
    // On failure QVERIFY and QCOMPARE return from this helper only. The test is marked as failed,
    // but the calling slot goes on with its next line.
    QVERIFY(okno()->Eilzm->isEnabled());
    QVERIFY(okno()->Bokilzm->isEnabled());
    // The casts give the braced list one element type, which the range-for needs. isHidden() asks
    // about the control's own state, so it does not depend on whether the window itself is on
    // screen; a failure reports the control's object name.
    for (QWidget* w :
         {(QWidget*)okno()->Lfop, (QWidget*)okno()->Lznrown, (QWidget*)okno()->Ef,
          (QWidget*)okno()->Blicz, (QWidget*)okno()->Bprzyklad, (QWidget*)okno()->Brysujwykres,
          (QWidget*)okno()->Bodnowa, (QWidget*)okno()->Lwartf, (QWidget*)okno()->Lwynik,
          (QWidget*)okno()->Ltau, (QWidget*)okno()->Etau, (QWidget*)okno()->Lbeta,
          (QWidget*)okno()->Ebeta, (QWidget*)okno()->Lepsilon, (QWidget*)okno()->Eepsilon})
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(okno()->Ef->text(), QString());
    // With no variables set up the count is 0 and the four tables are null pointers, so code that
    // indexes them must first know that a set-up took place.
    QCOMPARE(okno()->ilzm, 0);
    QVERIFY(okno()->Edynx == nullptr);
    QVERIFY(okno()->nazwyZmiennych == nullptr);
    QVERIFY(okno()->wskZmiennych == nullptr);
    QVERIFY(okno()->wartosciZmiennych == nullptr);
    QVERIFY(okno()->Ldynx.isEmpty());
    QCOMPARE(okno()->SBopbl->text(), QString());
    // The window's focusWidget() is the child that has the focus or would get it, so this holds
    // even when the window is not the active one.
    QCOMPARE(okno()->focusWidget(), okno()->Eilzm);
  }

 private Q_SLOTS:
  void init() { t = std::make_unique<OknoTestowe>(); }
  void cleanup() {
    // The window has to go first: the check after it runs on what remains once the test's own
    // window is destroyed.
    t.reset();
    SprawdzBezOkien();
  }

  void startUp() {
    QCOMPARE(Form1, okno());
    QCOMPARE(okno()->windowTitle(),
             QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. Hooka-Jeevesa"));
    QCOMPARE(okno()->Lnazwametody->text(), QStringLiteral("met. Hooka-Jeevesa"));
    QCOMPARE(okno()->Eilzm->text(), QStringLiteral("2"));
    // The caption alone would not prove which method runs; the cast looks at the real type of the
    // method object.
    QVERIFY(dynamic_cast<HookJeeves*>(okno()->metoda) != nullptr);
    QCOMPARE(okno()->Etau->text(), QStringLiteral("0.0001"));
    QCOMPARE(okno()->Ebeta->text(), QStringLiteral("0.5"));
    // The texts are compared, not the numbers: 1e-11 would be the same value but a different text
    // in the field.
    QCOMPARE(okno()->Eepsilon->text(), QStringLiteral("0.00000000001"));
    QCOMPARE(okno()->Ltau->text(), QStringLiteral("τ:"));
    QCOMPARE(okno()->Lbeta->text(), QStringLiteral("β:"));
    QCOMPARE(okno()->Lepsilon->text(), QStringLiteral("ε:"));
    QCOMPARE(okno()->Eilzm->maxLength(), 2);
    QCOMPARE(okno()->Koniec1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(okno()->HookaJeevsa1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(okno()->Pomoc1->title(), QStringLiteral("P&omoc"));
    QCOMPARE(okno()->PomocGnuplota1->text(), QStringLiteral("(Pomoc &Gnuplota)"));
    QVERIFY(okno()->N1->isSeparator());
    // The number field already offers "2", yet nothing is set up until that number is accepted, so
    // ilzm is still 0 here.
    SprawdzStanLiczbyZmiennych();
  }

  // Tab order: the form's controls, then the start-point fields in the
  // order they were made.
  void focusOrder() {
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Eilzm->setEnabled(true);
    okno()->Bokilzm->setEnabled(true);
    okno()->Bodnowa->show();
    const QList<QWidget*> oczekiwana = {okno()->Eilzm,        okno()->Bokilzm,  okno()->Ef,
                                        okno()->Blicz,        okno()->Bodnowa,  okno()->Etau,
                                        okno()->Ebeta,        okno()->Eepsilon, okno()->Bprzyklad,
                                        okno()->Brysujwykres, okno()->Edynx[0], okno()->Edynx[1]};
    QList<QWidget*> kolejnosc;
    QWidget* w = okno()->Eilzm;
    // The focus chain is a ring through all of the window's widgets, labels and inner parts
    // included. The loop keeps only the expected ones, in the order first met, and the limit of 80
    // steps ends the walk if one of them is missing.
    for (int i = 0; i < 80 && kolejnosc.size() < oczekiwana.size(); ++i, w = w->nextInFocusChain())
      if (oczekiwana.contains(w) && !kolejnosc.contains(w)) kolejnosc << w;
    QCOMPARE(kolejnosc, oczekiwana);
  }

  // No label reaches into the control to its right, and every caption fits
  // its button.
  void nothingClippedOrOverlapping() {
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Ef->setText(QStringLiteral("x1^2+x2^2"));
    okno()->Edynx[0]->setText(QStringLiteral("1"));
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.01"));
    // Computing first puts the window in its result state, so the geometry is checked with the
    // result on show.
    okno()->BliczClick();
    // QRect::right() is x + width - 1, the last column inside. A label at x = 10 with width 20 has
    // right() = 29, so a field at 30 passes and one at 29 fails.
    QVERIFY(okno()->Lilzm->geometry().right() < okno()->Eilzm->x());
    QVERIFY(okno()->Ltau->geometry().right() < okno()->Etau->x());
    QVERIFY(okno()->Lbeta->geometry().right() < okno()->Ebeta->x());
    QVERIFY(okno()->Lepsilon->geometry().right() < okno()->Eepsilon->x());
    QVERIFY(okno()->Ldynx[1]->geometry().right() < okno()->Edynx[1]->x());
    QVERIFY(okno()->Lnazwametody->geometry().right() < okno()->width());
    // findChildren also returns hidden buttons, so a caption has to fit even in a state where its
    // button is not shown.
    for (QPushButton* b : okno()->formularz->findChildren<QPushButton*>()) {
      const int potrzeba = b->fontMetrics().horizontalAdvance(b->text()) + 6;
      QVERIFY2(potrzeba <= b->width(), qPrintable(b->text()));
    }
  }

  // Every start-point label, x10: to x99: too, is shown whole in the font
  // it is drawn with, beside its field and clear of the field before it.
  void startPointLabelsReadWhole_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("9") << 9;
    QTest::newRow("99") << 99;
  }
  void startPointLabelsReadWhole() {
    QFETCH(int, n);
    t->UstawIlosc(QString::number(n));
    for (int i = 0; i < n; ++i) {
      Etykieta* l = okno()->Ldynx[i];
      const QRect etykieta = l->geometry();
      const QRect pole = okno()->Edynx[i]->geometry();
      const QString opis = l->text();
      QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= etykieta.width(),
               qPrintable(opis));
      // One free column must stay between label and field: for a field starting at 48 the label's
      // right() may be 46 at most, which leaves column 47 empty.
      QVERIFY2(etykieta.right() + 1 < pole.left(), qPrintable(opis));
      // The two vertical ranges must overlap, which is what puts the label on the same row as its
      // field.
      QVERIFY2(etykieta.top() < pole.bottom() && etykieta.bottom() > pole.top(), qPrintable(opis));
      // The first label has no field before it, so the index i - 1 is used only from the second
      // one on.
      if (i > 0)
        QVERIFY2(okno()->Edynx[i - 1]->geometry().right() + 1 < etykieta.left(), qPrintable(opis));
    }
  }

  void setUp_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("podpis");
    QTest::addColumn<bool>("przyklady");
    // The last column says whether the example and plot buttons appear: they do for one and two
    // variables and stay hidden from three on.
    QTest::newRow("1") << "1" << 1 << "f( x1 ) = " << true;
    QTest::newRow("2") << "2" << 2 << "f( x1, x2 ) = " << true;
    QTest::newRow("3") << "3" << 3 << "f( x1, x2, x3 ) = " << false;
    // A leading zero is accepted and the number is read as decimal, so "07" means seven variables.
    QTest::newRow("07") << "07" << 7 << "f( x1, x2, x3, x4, x5, x6, x7 ) = " << false;
  }
  void setUp() {
    QFETCH(QString, tekst);
    QFETCH(int, n);
    QFETCH(QString, podpis);
    QFETCH(bool, przyklady);
    t->UstawIlosc(tekst);
    QCOMPARE(okno()->ilzm, n);
    QCOMPARE(okno()->Lfop->text(), podpis);
    QVERIFY(okno()->Ef->isVisible());
    QVERIFY(okno()->Blicz->isVisible());
    QCOMPARE(okno()->Bprzyklad->isVisible(), przyklady);
    QCOMPARE(okno()->Brysujwykres->isVisible(), przyklady);
    QVERIFY(!okno()->Eilzm->isEnabled());
    QVERIFY(!okno()->Bokilzm->isEnabled());
    // A set-up alone does not offer the restart button; it appears after a successful compute.
    QVERIFY(okno()->Bodnowa->isHidden());
    QVERIFY(okno()->Lwartf->isHidden());
    // After a set-up the next thing to type is the function, so the focus moves from the number
    // field to Ef.
    QCOMPARE(okno()->focusWidget(), okno()->Ef);
    QVERIFY(okno()->Etau->isVisible() && okno()->Ebeta->isVisible() &&
            okno()->Eepsilon->isVisible());
    QCOMPARE(okno()->Ldynx.size(), n);
    for (int i = 0; i < n; ++i) {
      QCOMPARE(QString::fromUtf8(okno()->nazwyZmiennych[i]), QStringLiteral("x%1").arg(i + 1));
      // The pointer table must aim at the value with the same index. A number written to
      // wartosciZmiennych[i] is then seen through wskZmiennych[i] without copying.
      QCOMPARE(okno()->wskZmiennych[i], &okno()->wartosciZmiennych[i]);
      QCOMPARE(okno()->wartosciZmiennych[i], 0.0);
      QLineEdit* pole = okno()->Edynx[i];
      QCOMPARE(pole->text(), QStringLiteral("0"));
      // Fields stand 90 form units apart, starting at 48: the third one (i = 2) is at X(228).
      // Horizontal measures go through X(), while the vertical ones are plain pixels.
      QCOMPARE(pole->x(), okno()->X(48 + 90 * i));
      QCOMPARE(pole->y(), 120);
      QCOMPARE(pole->width(), okno()->X(70));
      QCOMPARE(pole->height(), 21);
      QCOMPARE(okno()->Ldynx[i]->text(), QStringLiteral("x%1:").arg(i + 1));
      // The label ends just before its field, about where the form puts it.
      const QRect etykieta = okno()->Ldynx[i]->geometry();
      QCOMPARE(etykieta.y(), 120);
      // The label is tied to its field by the right edge: after its last column comes a gap of
      // X(2), then the field.
      QCOMPARE(etykieta.right() + 1 + okno()->X(2), pole->x());
      // The left edge gets a tolerance of X(4), because with the right edge fixed it moves with
      // the width of the text in the font in use.
      QVERIFY(qAbs(etykieta.x() - okno()->X(32 + 90 * i)) <= okno()->X(4));
    }
  }

  void setUpIgnoredOrRefused_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("komunikat");
    // An empty field and a zero are passed over without a message; a text that is no valid count
    // brings one.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("00") << "00" << false;
    QTest::newRow("pasted -3") << "-3" << true;
    QTest::newRow("pasted abc") << "abc" << true;
    QTest::newRow("pasted 99999") << "99999" << false;  // the field keeps two characters: 99
  }
  void setUpIgnoredOrRefused() {
    QFETCH(QString, tekst);
    QFETCH(bool, komunikat);
    t->UstawIlosc(tekst);
    // This row does set up, with 99 variables, so the checks below for a refused number do not
    // apply to it.
    if (tekst == QLatin1String("99999")) {
      QCOMPARE(okno()->ilzm, 99);
      return;
    }
    QCOMPARE(okno()->ilzm, 0);
    QVERIFY(okno()->Eilzm->isEnabled());
    QVERIFY(okno()->Ef->isHidden());
    // The field holds at most two characters, so after a refusal "abc" is left as "ab", while "-3"
    // stays whole.
    QCOMPARE(okno()->Eilzm->text(), tekst.left(2));
    QCOMPARE(t->komunikaty.komunikaty.size(), komunikat ? 1 : 0);
    // The first message may be read only when the row expects one; otherwise the list is empty.
    if (komunikat) QCOMPARE(t->komunikaty.komunikaty[0].tytul, QStringLiteral("Błąd"));
  }

  void ninetyNineVariablesScroll() {
    t->UstawIlosc(QStringLiteral("99"));
    // The last field has index 98, and 48 + 90 * 98 = 8868 in form units.
    QVERIFY(okno()->Edynx[98]->x() >= okno()->X(8868));
    // The form has to grow past the last field, since the scroll area can only reach what lies
    // inside it.
    QVERIFY(okno()->formularz->width() > okno()->Edynx[98]->geometry().right());
    QVERIFY(okno()->przewijanie->horizontalScrollBar()->maximum() > 0);
    QVERIFY(okno()->Lfop->text().endsWith(QStringLiteral(", x98, x99 ) = ")));
  }

  void restart() {
    t->UstawIlosc(QStringLiteral("3"));
    okno()->Edynx[0]->setText(QStringLiteral("5"));
    t->Wpisz(QStringLiteral("x1^2+x2^2+x3^2"), {"1", "2", "3"});
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.1"));
    okno()->BliczClick();
    QVERIFY(okno()->Bodnowa->isVisible());
    okno()->BodnowaClick();
    SprawdzStanLiczbyZmiennych();
    // Only the problem is dropped on restart; the number typed earlier stays in the field as the
    // next proposal.
    QCOMPARE(okno()->Eilzm->text(), QStringLiteral("3"));
    // Fresh fields, earlier start values forgotten; only the run-time labels
    // were destroyed.
    const int dzieci = okno()->formularz->children().size();
    t->UstawIlosc(QStringLiteral("3"));
    QCOMPARE(okno()->Edynx[0]->text(), QStringLiteral("0"));
    // Three variables add three labels and three fields, so the form has 6 more children than
    // before the set-up.
    QCOMPARE(okno()->formularz->children().size(), dzieci + 6);
    okno()->BodnowaClick();
    // The count is taken straight after the handler returns, so the labels and fields must already
    // be gone from the form by then, not at some later event.
    QCOMPARE(okno()->formularz->children().size(), dzieci);
  }

  void keyFilters_data() {
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wpisane");
    QTest::addColumn<QString>("zostaje");
    // Letters, the minus and the point are all dropped here, because a count has only digits.
    QTest::newRow("Eilzm digits only") << "Eilzm"
                                       << "1a-."
                                       << "1";
    // The filter works key by key: 'e', '+', ';', 'ą', the space and 'x' are dropped, and what
    // passes closes up to "-1.53". An exponent therefore cannot be typed.
    QTest::newRow("start point") << "Edynx"
                                 << "-1.5e+3;ą x"
                                 << "-1.53";
    QTest::newRow("comma is the decimal point") << "Edynx"
                                                << "-0,25"
                                                << "-0.25";
    QTest::newRow("comma in tau") << "Etau"
                                  << "0,5"
                                  << "0.5";
    // The upper-case 'E' is dropped like the lower-case one, so the 5 simply becomes a further
    // decimal: "0.015".
    QTest::newRow("tau") << "Etau"
                         << "0.01E5"
                         << "0.015";
    QTest::newRow("Ef takes all") << "Ef"
                                  << "sin(x1)+ą"
                                  << "sin(x1)+ą";
  }
  void keyFilters() {
    QFETCH(QString, pole);
    QFETCH(QString, wpisane);
    QFETCH(QString, zostaje);
    t->UstawIlosc(QStringLiteral("1"));
    // Rows name their field by a text because the data function runs before init(), when no window
    // exists yet. A name other than the three tested here means Ef.
    QLineEdit* e = pole == QLatin1String("Eilzm")   ? okno()->Eilzm
                   : pole == QLatin1String("Edynx") ? okno()->Edynx[0]
                   : pole == QLatin1String("Etau")  ? okno()->Etau
                                                    : okno()->Ef;
    // The set-up above disabled the number field, and a disabled widget ignores keys; the restart
    // enables it again.
    if (e == okno()->Eilzm) {
      okno()->BodnowaClick();
    }
    // Removes the default text, so that what is left at the end comes from the typed keys alone.
    e->clear();
    e->setFocus();
    WpiszZnaki(e, wpisane);
    QCOMPARE(e->text(), zostaje);
  }

  // Ctrl+V and Shift+Insert are typing: a filtered field discards them;
  // the function field pastes.
  void pastingByKeyboard() {
    t->UstawIlosc(QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QLineEdit* pole = okno()->Edynx[0];
    // The field starts with "0"; emptied, it shows even one pasted character.
    pole->clear();
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(pole->text(), QString());
    // Some platforms do not let a test keep text on the clipboard, so the pasting half runs only
    // if the text is really there.
    if (QApplication::clipboard()->text() == QLatin1String("abc")) {
      okno()->Ef->clear();
      QTest::keyClick(okno()->Ef, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(okno()->Ef->text(), QStringLiteral("abc"));
    }
  }

  void enterAndEscape() {
    // Enter in Eilzm sets up, Enter in epsilon computes.
    okno()->Eilzm->setText(QStringLiteral("1"));
    // Return in the number field must do the same as its button; the count shows that the set-up
    // ran.
    QTest::keyClick(okno()->Eilzm, Qt::Key_Return);
    QCOMPARE(okno()->ilzm, 1);
    t->Wpisz(QStringLiteral("(x1-3)^2"), {"0"});
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    QTest::keyClick(okno()->Eepsilon, Qt::Key_Return);
    // The result is expected without a fraction, so the search from 0 has to land exactly on the
    // minimum at 3.
    QCOMPARE(okno()->Lwynik->text(), QStringLiteral("wynik:\nx1 = 3\nf( x1 ) = 0"));
    // Escape in a start-point or parameter field does nothing.
    QTest::keyClick(okno()->Edynx[0], Qt::Key_Escape);
    // The fields that ignore Escape have to come first, since the Escape in Ef below closes the
    // window.
    QTest::keyClick(okno()->Etau, Qt::Key_Escape);
    QVERIFY(okno()->isVisible());
    // Escape in the function field closes the window.
    QTest::keyClick(okno()->Ef, Qt::Key_Escape);
    QVERIFY(!okno()->isVisible());
  }

  void escapeInNumberField() {
    QTest::keyClick(okno()->Eilzm, Qt::Key_Escape);
    QVERIFY(!okno()->isVisible());
  }

  void ctrlXEndsFromAnEditField() {
    t->UstawIlosc(QStringLiteral("2"));
    okno()->Ef->setText(QStringLiteral("x1"));
    // With the text selected, an ordinary Ctrl+X would cut it, so the unchanged text at the end
    // proves that the shortcut took the key.
    okno()->Ef->selectAll();
    okno()->activateWindow();
    okno()->Ef->setFocus();
    // Shortcuts fire only in the active window, so the key must wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(okno()));
    QTest::keyClick(okno()->Ef, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!okno()->isVisible());
    QCOMPARE(okno()->Ef->text(), QStringLiteral("x1"));  // not cut
  }

  void ctrlHSelectsHookeJeeves() {
    // The program starts with Hooke-Jeeves, so another method is chosen first; otherwise the cast
    // below would pass even if the shortcut did nothing.
    okno()->GaussaSeidla1Click();
    t->UstawIlosc(QStringLiteral("2"));
    okno()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno()));
    QTest::keyClick(okno()->Ef, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(dynamic_cast<HookJeeves*>(okno()->metoda) != nullptr);
    SprawdzStanLiczbyZmiennych();
  }

  void computeChecks_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<int>("fokus");  // index of the start field, -1 = Ef, -2 = unchanged
    // Fields 1 and 2 are both empty, and the focus goes to the first of them.
    QTest::newRow("two empty fields") << QStringList{"1", "", ""} << "x1"
                                      << "Proszę wypełnić wszystkie pola!" << 1;
    // Both the number and the function are wrong, but only the number is reported: the start point
    // is checked before the expression is compiled. The comma gets in because the text is set here
    // without the key filter.
    QTest::newRow("bad number before bad function")
        << QStringList{"1,5", "0", "0"} << "x1+"
        << "Proszę wpisać poprawną liczbę zmiennoprzecinkową!" << 0;
    // A blank passes the check for empty fields and fails as a number, so it gets the other
    // message.
    QTest::newRow("blanks are no number")
        << QStringList{"0", " ", "0"} << "x1"
        << "Proszę wpisać poprawną liczbę zmiennoprzecinkową!" << 1;
    // Well-formed, but beyond the largest double (about 1.8e308), so an overflow counts as a bad
    // number.
    QTest::newRow("1e400") << QStringList{"0", "0", "1e400"} << "x1"
                           << "Proszę wpisać poprawną liczbę zmiennoprzecinkową!" << 2;
    QTest::newRow("lone minus") << QStringList{"-", "0", "0"} << "x1"
                                << "Proszę wpisać poprawną liczbę zmiennoprzecinkową!" << 0;
  }
  void computeChecks() {
    QFETCH(QStringList, start);
    QFETCH(QString, funkcja);
    QFETCH(QString, komunikat);
    QFETCH(int, fokus);
    t->UstawIlosc(QStringLiteral("3"));
    t->Wpisz(funkcja, start);
    okno()->BliczClick();
    QCOMPARE(t->komunikaty.teksty(), QStringList{komunikat});
    QCOMPARE(t->komunikaty.komunikaty[0].tytul, QString());  // a plain message
    // The row's value is used directly as an index into three fields, so it must be 0, 1 or 2.
    QCOMPARE(okno()->focusWidget(), okno()->Edynx[fokus]);
    // The status line stays empty because the compute stops before the expression reaches the
    // parser.
    QCOMPARE(okno()->SBopbl->text(), QString());
    QVERIFY(okno()->Bodnowa->isHidden());
    for (int i = 0; i < 3; ++i) QCOMPARE(okno()->Edynx[i]->text(), start[i]);
    QCOMPARE(okno()->Ef->text(), funkcja);
  }

  void compileError() {
    t->UstawIlosc(QStringLiteral("1"));
    t->Wpisz(QStringLiteral("x1+"), {"0"});
    okno()->BliczClick();
    const QString status = okno()->SBopbl->text();
    QVERIFY(status.startsWith(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ")));
    // The message box and the status line carry the same text, and a single message is shown.
    QCOMPARE(t->komunikaty.teksty(), QStringList{status});
    QCOMPARE(okno()->focusWidget(), okno()->Ef);
    QVERIFY(okno()->Bodnowa->isHidden());
    QCOMPARE(okno()->Ef->text(), QStringLiteral("x1+"));

    // An empty text is an error without a detail: nothing is appended.
    t->komunikaty.wyczysc();
    okno()->Ef->clear();
    okno()->BliczClick();
    // A null detail means that the parser has nothing to add, so the status is just the prefix and
    // the parser's message, without parentheses.
    QCOMPARE(okno()->parser.szczegolBledu, nullptr);
    QCOMPARE(okno()->SBopbl->text(), QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ") +
                                         QString::fromUtf8(okno()->parser.komunikatBledu));

    // With a detail, it follows in parentheses.
    okno()->Ef->setText(QStringLiteral("x1+y"));
    okno()->BliczClick();
    QVERIFY(okno()->parser.szczegolBledu != nullptr);
    QVERIFY(okno()->SBopbl->text().endsWith(QStringLiteral(" (błąd: ") +
                                            QString::fromUtf8(okno()->parser.szczegolBledu) + ")"));
  }

  // Texts a person may paste into the function field: each gets the
  // compile report, and the field keeps exactly what was pasted.
  void badExpressionsKeepTheText_data() {
    QTest::addColumn<QString>("tekst");
    // Nesting this deep has to end in a normal error message, so the parser must not need stack
    // space for each level without a limit.
    QTest::newRow("100000 parentheses") << QString(100000, QLatin1Char('('));
    // 700000 times three characters and one more make 2100001; the error stands at the very end,
    // where '*' follows '+'.
    QTest::newRow("megabytes") << (QStringLiteral("x1+").repeated(700000) + QStringLiteral("*"));
    // A QString can hold a NUL, but a C string ends at it. Cut there, the text would be "x1",
    // which is a valid expression, so the row fails if the rest is silently lost.
    QTest::newRow("NUL byte") << (QStringLiteral("x1") + QChar(0) + QStringLiteral("+1"));
    QTest::newRow("outside ASCII") << QStringLiteral("x1·2 + ą");
    QTest::newRow("unknown name") << QStringLiteral("sin(x1) + y");
  }
  void badExpressionsKeepTheText() {
    QFETCH(QString, tekst);
    t->UstawIlosc(QStringLiteral("1"));
    okno()->Ef->setText(tekst);
    okno()->Edynx[0]->setText(QStringLiteral("1"));
    okno()->BliczClick();
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    QVERIFY(t->komunikaty.teksty()[0].startsWith(
        QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH: ")));
    // Compares the whole QString, so the part behind a NUL and the last of the megabytes must be
    // there too.
    QCOMPARE(okno()->Ef->text(), tekst);
    QCOMPARE(okno()->Edynx[0]->text(), QStringLiteral("1"));
    QVERIFY(okno()->Bodnowa->isHidden());
  }

  void runtimeErrorAtStartPoint() {
    t->UstawIlosc(QStringLiteral("1"));
    // In the problem state the value label gets "ERR" and stays hidden.
    t->Wpisz(QStringLiteral("sqrt(x1)"), {"-1"});
    okno()->BliczClick();
    const QString status = okno()->SBopbl->text();
    // sqrt(x1) compiles; it fails only when evaluated at -1, which is why the prefix here has
    // "(runtime)" and a plain syntax error's has not.
    QVERIFY(status.startsWith(QStringLiteral("BŁĄD PARSERA WYRAŻEŃ ARYTMETYCZNYCH (runtime): ")));
    QCOMPARE(t->komunikaty.teksty(), QStringList{status});
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("ERR"));
    QVERIFY(okno()->Lwartf->isHidden());
    QVERIFY(okno()->Bodnowa->isHidden());

    // A good compute shows the value; a later error shows "ERR" in the
    // visible label while the previous result stays.
    t->Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    t->Wpisz(QStringLiteral("(x1-3)^2"), {"0"});
    okno()->BliczClick();
    // Kept aside to show below that the failed compute does not touch the earlier result.
    const QString wynik = okno()->Lwynik->text();
    QCOMPARE(wynik, QStringLiteral("wynik:\nx1 = 3\nf( x1 ) = 0"));
    // The logarithm of 0 fails at the start point itself, before a search could give a new result.
    t->Wpisz(QStringLiteral("log(x1)"), {"0"});
    okno()->BliczClick();
    QCOMPARE(okno()->Lwartf->text(), QStringLiteral("ERR"));
    QVERIFY(okno()->Lwartf->isVisible());
    QCOMPARE(okno()->Lwynik->text(), wynik);
  }

  void statesAcrossCommands() {
    t->UstawIlosc(QStringLiteral("2"));
    t->Wpisz(QStringLiteral("(x1-0.5)^2+(x2-0.5)^2"), {"0", "0"});
    t->Parametry(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    okno()->BliczClick();
    QVERIFY(okno()->Bodnowa->isVisible());
    QVERIFY(okno()->Lwartf->isVisible());
    QVERIFY(okno()->Lwynik->isVisible());
    QCOMPARE(okno()->SBopbl->text(), QStringLiteral("wyrażenie OK"));

    // A method selection in the result state restarts everything.
    okno()->GaussaSeidla1Click();
    SprawdzStanLiczbyZmiennych();
    QCOMPARE(okno()->windowTitle(),
             QStringLiteral("Minimalizacja funkcji wielu zmiennych - met. Gaussa-Seidela"));
    QCOMPARE(okno()->Lnazwametody->text(), QStringLiteral("met. Gaussa-Seidela"));
    QCOMPARE(okno()->Eilzm->text(), QStringLiteral("2"));

    // Only tau is shown for Gauss-Seidel, with its earlier text.
    t->UstawIlosc(QStringLiteral("2"));
    QVERIFY(okno()->Etau->isVisible() && okno()->Ltau->isVisible());
    QVERIFY(okno()->Ebeta->isHidden() && okno()->Eepsilon->isHidden());
    // This is the value given before the switch, not the default 0.0001: parameter fields keep
    // their text through a change of method and a new set-up.
    QCOMPARE(okno()->Etau->text(), QStringLiteral("0.5"));

    // In the problem state a method selection is the way back too.
    okno()->HookaJeevsa1Click();
    SprawdzStanLiczbyZmiennych();
    okno()->HookaJeevsa1Click();  // the same method again: a new object
    SprawdzStanLiczbyZmiennych();
  }

  void examples_data() {
    QTest::addColumn<QList<int>>("kroki");  // n for each click; 0 = restart
    QTest::addColumn<QStringList>("teksty");
    const QString s1 = "sin(x1)", s2 = "x1*cos(x1)", s3 = "-sin(abs(x1))/abs(x1)",
                  s4 = "x1^2*sin(x1)";
    const QString d1 = "-exp(-(x1^2+x2^2))", d2 = "-exp(-((0.1*x1)^2+(0.3*x2)^2))",
                  d3 = "-sin(sqrt(x1^2+x2^2))/sqrt(x1^2+x2^2)";
    QTest::newRow("one variable") << QList<int>{1, 1, 1, 1, 1} << QStringList{s1, s2, s3, s4, s1};
    QTest::newRow("two variables") << QList<int>{2, 2, 2, 2} << QStringList{d1, d2, d3, d1};
    // One counter serves both lists: after two clicks with one variable, the third click shows the
    // third example for two variables, and the next wraps round to the first.
    QTest::newRow("two of one, then two") << QList<int>{1, 1, 2, 2} << QStringList{s1, s2, d3, d1};
    // The lists differ in length, four against three. After three clicks the counter stands at the
    // fourth place, which exists for one variable (s4) but would wrap to d1 for two.
    QTest::newRow("three of two, then one")
        << QList<int>{2, 2, 2, 1, 1} << QStringList{d1, d2, d3, s4, s1};
  }
  void examples() {
    QFETCH(QList<int>, kroki);
    QFETCH(QStringList, teksty);
    int n = 0;
    for (int i = 0; i < kroki.size(); ++i) {
      // The window is set up again only when the number of variables changes; clicks with the same
      // number follow each other in the same set-up.
      if (kroki[i] != n) {
        if (n != 0) okno()->GaussaSeidla1Click();  // the counter survives method selection
        t->UstawIlosc(QString::number(kroki[i]));
        n = kroki[i];
      }
      // An example replaces whatever the user typed, without asking.
      okno()->Ef->setText(QStringLiteral("typed by the user"));
      okno()->Edynx[0]->setFocus();
      okno()->BprzykladClick();
      QCOMPARE(okno()->Ef->text(), teksty[i]);
      // Filling in an example must not take the focus from the field the user is in.
      QCOMPARE(okno()->focusWidget(), okno()->Edynx[0]);
      // The example is only written into the field; it is not compiled, so the status line has
      // nothing to report.
      QCOMPARE(okno()->SBopbl->text(), QString());
    }
  }

  void about() {
    okno()->Oprogramie1Click();
    QCOMPARE(t->komunikaty.komunikaty.size(), 1);
    // A reference into the recorded list, good as long as no further message is added in this
    // test.
    const Komunikat& k = t->komunikaty.komunikaty[0];
    QCOMPARE(k.tytul, QStringLiteral("O programie"));
    QCOMPARE(k.ikona, IkonaKomunikatu::Informacja);
    const QStringList linie = k.tekst.split('\n');
    QCOMPARE(linie.size(), 4);
    QCOMPARE(linie[0], QStringLiteral("Minimalizacja funkcji wielu zmiennych"));
    QCOMPARE(linie[1], QString());
    QCOMPARE(linie[2], QStringLiteral("Minimalizacja, 2005"));
    QVERIFY(linie[3].startsWith('(') && linie[3].endsWith(')') && linie[3].contains("gnuplot"));
    // The version, as CMake's project gives it, below those four lines of
    // the real box, which keeps its one OK button.
    QVERIFY2(QRegularExpression(QStringLiteral("^Wersja [0-9]+\\.[0-9]+\\.[0-9]+$"))
                 .match(k.informacja)
                 .hasMatch(),
             qPrintable(k.informacja));
    // Builds the real box from the recorded message without running it, so its texts and buttons
    // can be read and the test does not wait for a click.
    const std::unique_ptr<QMessageBox> pudelko = OknoKomunikatu(k);
    QCOMPARE(pudelko->text(), k.tekst);
    QCOMPARE(pudelko->informativeText(), k.informacja);
    QCOMPARE(pudelko->buttons().size(), 1);
  }

  void expressionHelp() {
    okno()->Pomocdoparserawyraearytmetycznych1Click();
    // Looked up by object name below the main window, so the help window must stay its child and
    // keep that name.
    QWidget* pomoc = okno()->findChild<QWidget*>(QStringLiteral("OknoPomocy"));
    QVERIFY(pomoc != nullptr);
    QVERIFY(pomoc->isVisible());
    // Not modal, so the main window can still be used while the help is open.
    QVERIFY(!pomoc->isModal());
    auto* strona = pomoc->findChild<QTextBrowser*>();
    QVERIFY(strona != nullptr);
    QVERIFY(strona->toPlainText().contains(QStringLiteral("log10")));
    // Escape on the page closes the window.
    QTest::keyClick(strona, Qt::Key_Escape);
    QVERIFY(!pomoc->isVisible());
  }

  // Qt's own texts are Polish too: the edit fields' context menu.
  void qtTextsInPolish() {
    // The translation must be loaded before the lookups: without one, translate() gives back the
    // source text, here "&Undo".
    QVERIFY(ZaladujTlumaczenieQt(*QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Cofnij"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Wklej"));
  }

  // Many set-ups, restarts and method selections with 99 variables: every
  // table and field made is released again (the sanitizer build checks for
  // leaks; here the window's own bookkeeping is checked).
  void manyRestartsAndSelections() {
    // Taken before the first set-up, this is the number of children the form must return to.
    const int dzieci = okno()->formularz->children().size();
    // Even rounds choose Hooke-Jeeves and odd ones Gauss-Seidel, so the method object is replaced
    // in both directions. The selection also ends the set-up, which lets the next round start from
    // an enabled number field.
    for (int i = 0; i < 1000; ++i) {
      t->UstawIlosc(QStringLiteral("99"));
      if (i % 2)
        okno()->GaussaSeidla1Click();
      else
        okno()->HookaJeevsa1Click();
    }
    // Each set-up adds 198 labels and fields, so one object left behind per round would show here
    // as 1000 extra children.
    QCOMPARE(okno()->formularz->children().size(), dzieci);
    SprawdzStanLiczbyZmiennych();
  }
};

// Makes the main() that creates the QApplication, which widgets need, and runs the test slots in
// the order declared. The .moc file included after it is needed because a Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestOknoGlowne)
#include "tst_oknoglowne.moc"
