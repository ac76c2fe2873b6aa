// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the help's page on the window it was pressed in: the expression
// language from the main window, "Porównanie metod" from the comparison
// window, "Przebieg szukania …" from the course window, "Mapa szukania"
// from the map, "Seria uruchomień" from the series window.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "app/OknoMapy.h"
#include "app/OknoPomocy.h"
#include "app/OknoPorownania.h"
#include "app/OknoPrzebiegu.h"
#include "app/OknoSerii.h"
#include "app/TForm1.h"
#include "wspolne/Okno.h"

namespace {

// The text of the heading at the top of the help's view.
QString NaGorze(OknoPomocy* pomoc) {
  QTextBrowser* p = pomoc->przegladarka;
  return p->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

}  // namespace

class TestPomocF1 : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SprawdzBezOkien(); }
  void f1OpensTheWindowsSection() {
    OknoTestowe t;
    t.UstawIlosc(QStringLiteral("2"));
    t.Wpisz(QStringLiteral("(x1-1)^2+(x2-2)^2"), {"0", "0"});
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    auto pomoc = [&] { return t.okno->findChild<OknoPomocy*>(); };

    t.okno->Porownaniemetod1->trigger();
    QWidget* porownanie = t.okno->oknoPorownania;
    t.okno->Przebiegszukania1->trigger();
    QWidget* przebieg = t.okno->oknoPrzebiegu;
    t.okno->Mapaszukania1->trigger();
    QWidget* mapa = t.okno->oknoMapy;
    t.okno->Seriauruchomien1->trigger();
    QWidget* seria = t.okno->oknoSerii;
    const struct {
      QWidget* okno;
      const char* naglowek;
      const char* plik;
      const char* tytul;
    } przypadki[] = {
        {porownanie, "Porównanie metod", "porownanie.html", "Pomoc do porównania metod"},
        {przebieg, "Przebieg szukania i droga na wykresie", "przebieg.html",
         "Pomoc do przebiegu szukania"},
        {mapa, "Mapa szukania", "mapa.html", "Pomoc do mapy szukania"},
        {seria, "Seria uruchomień", "seria.html", "Pomoc do serii uruchomień"},
        {t.okno, "Wyrażenia arytmetyczne", "wyrazenia.html",
         "Pomoc do parsera wyrażeń arytmetycznych"}};
    for (const auto& p : przypadki) {
      QVERIFY(p.okno != nullptr);
      p.okno->raise();
      p.okno->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(p.okno));
      // The key goes where the focus is, inside the window.
      QWidget* cel = p.okno->focusWidget();
      for (QWidget* w = p.okno->nextInFocusChain(); cel == nullptr && w != p.okno;
           w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) cel = w;
      QVERIFY(cel != nullptr);
      cel->setFocus();
      QTRY_VERIFY(cel->hasFocus());
      QTest::keyClick(cel, Qt::Key_F1);
      OknoPomocy* okno = pomoc();
      if (okno == nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* o = qobject_cast<OknoPomocy*>(w)) okno = o;
      QVERIFY2(okno != nullptr && okno->isVisible(), p.naglowek);
      QTest::qWait(20);
      QCOMPARE(NaGorze(okno), QString::fromUtf8(p.naglowek));
      // The window's own page, the window named after it.
      QCOMPARE(okno->przegladarka->source().fileName(), QLatin1String(p.plik));
      QCOMPARE(okno->windowTitle(), QString::fromUtf8(p.tytul));
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* o = qobject_cast<OknoPomocy*>(w)) delete o;
  }
};

QTEST_MAIN(TestPomocF1)
#include "tst_pomocf1.moc"
