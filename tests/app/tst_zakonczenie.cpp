// SPDX-License-Identifier: GPL-3.0-or-later
// How the real program ends when it is told to from outside: a signal
// during the plot command leaves no script behind, a signal at rest ends it
// as before, and a close of the main window during a long search ends it
// at once with 0, also when plots and a search were asked for just before
// it. The main window starts where it was when the program last ended,
// within the screen, and its place is kept when it ends. The program runs
// on an X server of the test's own (Xvfb),
// so that no other test's windows take its keys, driven by real key presses
// (xdotool) and, for the close box, by the message that a window manager
// sends.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#ifdef MINIM_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// The display of the test's own X server, ":N".
QString ekran;

QByteArray CzytajPlik(const QString& nazwa) {
  QFile plik(nazwa);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// xdotool with the arguments; its output, or a null string when it fails.
QString Xdotool(const QStringList& argumenty) {
  QProcess proces;
  QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
  srodowisko.insert(QStringLiteral("DISPLAY"), ekran);
  srodowisko.remove(QStringLiteral("XAUTHORITY"));
  proces.setProcessEnvironment(srodowisko);
  proces.start(QStringLiteral("xdotool"), argumenty);
  if (!proces.waitForFinished(10000) || proces.exitStatus() != QProcess::NormalExit ||
      proces.exitCode() != 0)
    return QString();
  const QString wynik = QString::fromLocal8Bit(proces.readAllStandardOutput()).trimmed();
  return wynik.isNull() ? QStringLiteral("") : wynik;
}

#ifdef MINIM_XCB
// Asks the window to close, as a window manager does for its close box:
// WM_PROTOCOLS with WM_DELETE_WINDOW, sent to the window's own client.
bool ZamknijOkno(quint32 okno) {
  xcb_connection_t* polaczenie = xcb_connect(ekran.toLocal8Bit().constData(), nullptr);
  if (xcb_connection_has_error(polaczenie)) {
    xcb_disconnect(polaczenie);
    return false;
  }
  auto atom = [&](const char* nazwa) {
    const xcb_intern_atom_cookie_t c =
        xcb_intern_atom(polaczenie, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa);
    xcb_intern_atom_reply_t* odpowiedz = xcb_intern_atom_reply(polaczenie, c, nullptr);
    const xcb_atom_t wynik = odpowiedz != nullptr ? odpowiedz->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(odpowiedz);
    return wynik;
  };
  xcb_client_message_event_t zdarzenie;
  std::memset(&zdarzenie, 0, sizeof zdarzenie);
  zdarzenie.response_type = XCB_CLIENT_MESSAGE;
  zdarzenie.format = 32;
  zdarzenie.window = okno;
  zdarzenie.type = atom("WM_PROTOCOLS");
  zdarzenie.data.data32[0] = atom("WM_DELETE_WINDOW");
  zdarzenie.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(polaczenie, 0, okno, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&zdarzenie));
  // A round trip after it: the server handles a client's requests in order,
  // so once the reply is in, the event has gone to the program. Without it,
  // a busy server may drop a request that was still unread when this
  // connection closed.
  xcb_get_input_focus_reply_t* odpowiedz =
      xcb_get_input_focus_reply(polaczenie, xcb_get_input_focus(polaczenie), nullptr);
  const bool dobrze = odpowiedz != nullptr;
  std::free(odpowiedz);
  xcb_disconnect(polaczenie);
  return dobrze;
}
#endif

}  // namespace

class TestZakonczenie : public QObject {
  Q_OBJECT

  QTemporaryDir* tmp = nullptr;
  QTemporaryDir* bin = nullptr;
  QProcess* program = nullptr;
  QProcess xvfb;  // the test's own X server

  QStringList PlikiMin() const { return QDir(tmp->path()).entryList({"min*"}, QDir::AllEntries); }
  qint64 PidZastepcy() const {
    return CzytajPlik(bin->filePath(QStringLiteral("czeka"))).trimmed().toLongLong();
  }

  // The first visible window of the program whose title starts so.
  QString Okno(const QString& tytul, int czekajMs = 20000) {
    QElapsedTimer czas;
    czas.start();
    do {
      const QString okna = Xdotool({"search", "--all", "--onlyvisible", "--pid",
                                    QString::number(program->processId()), "--name", "^" + tytul});
      if (!okna.isEmpty()) return okna.section('\n', 0, 0);
      QTest::qWait(50);
    } while (czas.elapsed() < czekajMs && program->state() == QProcess::Running);
    return QString();
  }

  // Keys and text to the window that has the input focus.
  void Klawisze(const QStringList& klawisze) {
    QVERIFY(!Xdotool(QStringList{"key", "--delay", "30"} + klawisze).isNull());
  }
  void Tekst(const QString& tekst) {
    QVERIFY(!Xdotool({"type", "--delay", "30", "--", tekst}).isNull());
  }

  // Starts the program, waits for its main window and gives it the focus.
  // `czyta` non-empty: the stand-in gnuplot reads its script. `argumenty`:
  // the program's command line; `tytul`: how its window's title begins.
  QString Uruchom(const QByteArray& czyta = QByteArray(), const QStringList& argumenty = {},
                  const QString& tytul = QStringLiteral("Minimalizacja funkcji wielu zmiennych")) {
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MINIM_ZASTEPCA_CZYTA"), QString::fromLatin1(czyta));
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    srodowisko.insert(QStringLiteral("DISPLAY"), ekran);
    srodowisko.remove(QStringLiteral("XAUTHORITY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Under AddressSanitizer: the keyboard set-up of the xcb platform
    // (libxkbcommon-x11) hands strndup() names that are not zero-terminated,
    // which strict_string_checks reports although strndup reads no further
    // than its bound.
    QString asan = srodowisko.value(QStringLiteral("ASAN_OPTIONS"));
    asan.replace(QStringLiteral("strict_string_checks=1"),
                 QStringLiteral("strict_string_checks=0"));
    if (!asan.isEmpty()) srodowisko.insert(QStringLiteral("ASAN_OPTIONS"), asan);
    srodowisko.insert(QStringLiteral("TMPDIR"), tmp->path());
    // The settings (last folder, recent files) of the test's own.
    srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"),
                      tmp->filePath(QStringLiteral("ustawienia")));
    srodowisko.insert(QStringLiteral("PATH"),
                      bin->path() + QLatin1Char(':') + srodowisko.value(QStringLiteral("PATH")));
    program->setProcessEnvironment(srodowisko);
    program->setProcessChannelMode(QProcess::ForwardedChannels);
    program->start(qEnvironmentVariable("MINIM_PROGRAM"), argumenty);
    if (!program->waitForStarted(10000)) return QString();
    const QString okno = Okno(tytul);
    if (okno.isEmpty()) return okno;
    if (Xdotool({"windowfocus", "--sync", okno}).isNull()) return QString();
    QTest::qWait(300);
    return okno;
  }

  // Two variables and the function, from the keyboard: Enter in the field of
  // the number of variables ("2"), then the function.
  void UstawProblem(const QString& funkcja) {
    Klawisze({"Return"});
    QTest::qWait(300);
    Tekst(funkcja);
  }

 private Q_SLOTS:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("MINIM_PROGRAM")) QSKIP("MINIM_PROGRAM is not set");
    for (const char* program : {"Xvfb", "xdotool"}) {
      if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
        const QByteArray powod = QByteArray(program) + " is missing (packages xvfb, xdotool)";
        if (!qEnvironmentVariableIsEmpty("CI")) QFAIL(powod.constData());
        QSKIP(powod.constData());
      }
    }
    // The server picks a free display and writes its number to our pipe.
    xvfb.setProgram(QStringLiteral("Xvfb"));
    xvfb.setArguments(
        {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb.setStandardErrorFile(QProcess::nullDevice());
    xvfb.start();
    QVERIFY(xvfb.waitForStarted(10000));
    QElapsedTimer czas;
    czas.start();
    while (!xvfb.canReadLine() && czas.elapsed() < 20000) xvfb.waitForReadyRead(100);
    const QByteArray numer = xvfb.readLine().trimmed();
    QVERIFY2(!numer.isEmpty(), "Xvfb did not start");
    ekran = QLatin1Char(':') + QString::fromLatin1(numer);
  }

  void cleanupTestCase() {
    if (xvfb.state() != QProcess::NotRunning) {
      xvfb.terminate();
      if (!xvfb.waitForFinished(5000)) xvfb.kill();
    }
  }

  void init() {
    tmp = new QTemporaryDir();
    bin = new QTemporaryDir();
    QVERIFY(tmp->isValid() && bin->isValid());
    // A stand-in gnuplot that keeps running; unless told to read its script,
    // it never does, so that the program waits (5 s) with the script in place.
    QFile zastepca(bin->filePath(QStringLiteral("gnuplot")));
    QVERIFY(zastepca.open(QIODevice::WriteOnly));
    zastepca.write(
        "#!/bin/sh\n"
        "[ -n \"$MINIM_ZASTEPCA_CZYTA\" ] && cat \"$2\" > /dev/null\n"
        "echo $$ > '" +
        QFile::encodeName(bin->path()) + "/czeka'\nexec sleep 30\n");
    zastepca.close();
    QVERIFY(zastepca.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner));
    program = new QProcess();
  }

  void cleanup() {
    if (program != nullptr && program->state() != QProcess::NotRunning) {
      program->kill();
      program->waitForFinished(5000);
    }
    delete program;
    program = nullptr;
    if (bin != nullptr && PidZastepcy() > 0) ::kill(static_cast<pid_t>(PidZastepcy()), SIGKILL);
    const QStringList pozostale = tmp != nullptr ? PlikiMin() : QStringList();
    delete tmp;
    delete bin;
    tmp = bin = nullptr;
    QVERIFY2(pozostale.isEmpty(), qPrintable(pozostale.join(' ')));
  }

  // The signal arrives while the plot command waits for gnuplot, with the
  // script in the temporary directory: the program ends by that signal and
  // the script is gone. After a plot, with no script left, the signal ends
  // the program as it always did; a signal the program was started to
  // ignore (nohup) stays ignored, and the plot command deletes its script as
  // usual.
  void sygnal_data() {
    QTest::addColumn<int>("sygnal");
    QTest::addColumn<bool>("wTrakcie");
    QTest::addColumn<bool>("ignorowany");
    QTest::newRow("SIGTERM during the plot") << int(SIGTERM) << true << false;
    QTest::newRow("SIGINT during the plot") << int(SIGINT) << true << false;
    QTest::newRow("SIGHUP during the plot") << int(SIGHUP) << true << false;
    QTest::newRow("SIGTERM after the plot") << int(SIGTERM) << false << false;
    QTest::newRow("ignored SIGHUP during the plot") << int(SIGHUP) << true << true;
  }
  void sygnal() {
    QFETCH(int, sygnal);
    QFETCH(bool, wTrakcie);
    QFETCH(bool, ignorowany);
    if (ignorowany) program->setChildProcessModifier([sygnal] { ::signal(sygnal, SIG_IGN); });
    QVERIFY(!Uruchom(wTrakcie ? QByteArray() : QByteArray("1")).isEmpty());
    UstawProblem(QStringLiteral("x1*x2"));
    // "Pokaż wykres funkcji" is the sixth stop of the focus chain after the
    // function field ("Od nowa" is hidden); Space presses it.
    Klawisze({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
    QTRY_VERIFY_WITH_TIMEOUT(PidZastepcy() > 0, 10000);
    if (wTrakcie)  // the script and the file of gnuplot's error output
      QCOMPARE(PlikiMin().size(), 2);
    else
      QTRY_VERIFY_WITH_TIMEOUT(PlikiMin().isEmpty(), 10000);  // the command is over
    QCOMPARE(program->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(program->processId()), sygnal);
    if (ignorowany) {
      QVERIFY(!program->waitForFinished(500));
      QTRY_VERIFY_WITH_TIMEOUT(PlikiMin().isEmpty(), 10000);
      QCOMPARE(program->state(), QProcess::Running);
      return;
    }
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::CrashExit);
    QCOMPARE(program->exitCode(), sygnal);
    QVERIFY2(PlikiMin().isEmpty(), qPrintable(PlikiMin().join(' ')));
  }

  // A search that never ends on its own, closed from its progress window by
  // Ctrl+X (typed to the focus, which the progress window took when it
  // opened) or by the main window's close box: the program stops the search
  // and ends with 0 at once.
  void zamkniecieWTrakcieSzukania_data() {
    QTest::addColumn<bool>("skrot");
    QTest::newRow("close box") << false;
    QTest::newRow("Ctrl+X") << true;
  }
  void zamkniecieWTrakcieSzukania() {
    QFETCH(bool, skrot);
#ifndef MINIM_XCB
    if (!skrot) QSKIP("built without libxcb (package libxcb1-dev)");
#endif
    const QString glowne = Uruchom();
    QVERIFY(!glowne.isEmpty());
    // Hooke-Jeeves with epsilon -1 follows the slope for ever: from the
    // function field, Tab to the step (0.001), over beta, to epsilon (-1);
    // a field reached by Tab has its text selected, so typing replaces it.
    UstawProblem(QStringLiteral("-x1-x2"));
    Klawisze({"Tab", "Tab"});
    Tekst(QStringLiteral("0.001"));
    Klawisze({"Tab", "Tab"});
    Tekst(QStringLiteral("-1"));
    Klawisze({"Return"});
    const QString postep = Okno(QStringLiteral("Szukanie minimum"));
    QVERIFY2(!postep.isEmpty(), "no progress window");
    QTest::qWait(300);
    QCOMPARE(program->state(), QProcess::Running);

    QElapsedTimer czas;
    if (skrot) {
      // The progress window has taken the focus itself: the keys typed go
      // to it.
      QTRY_COMPARE_WITH_TIMEOUT(Xdotool({"getwindowfocus"}), postep, 5000);
      QTest::qWait(200);
      czas.start();
      Klawisze({"ctrl+x"});
    } else {
#ifdef MINIM_XCB
      czas.start();
      QVERIFY(ZamknijOkno(glowne.toUInt()));
#endif
    }
    QVERIFY(program->waitForFinished(10000));
    const qint64 trwalo = czas.elapsed();
    qInfo("the program ended %lld ms after the close", static_cast<long long>(trwalo));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    // The goal is 0.2 s; the bound leaves room for a loaded machine and the
    // sanitizers' work at exit.
    QVERIFY2(trwalo < 3000, qPrintable(QString::number(trwalo)));
  }

  // The close that once waited some 10 s: two clicks on the plot command
  // (gnuplot never reads its script, so that each plot would wait its
  // longest), then "Wylicz minimum" on a search that never ends, then the
  // main window's close box, each given before the one ahead has been
  // handled. The close is honoured at once: the program ends with 0, within
  // the same bound as a close during a search alone, with no script left.
  void zamkniecieZaWykresamiISzukaniem() {
#ifndef MINIM_XCB
    QSKIP("built without libxcb (package libxcb1-dev)");
#else
    const QString glowne = Uruchom();
    QVERIFY(!glowne.isEmpty());
    UstawProblem(QStringLiteral("-x1-x2"));
    Klawisze({"Tab", "Tab"});
    Tekst(QStringLiteral("0.001"));
    Klawisze({"Tab", "Tab"});
    Tekst(QStringLiteral("-1"));
    // From epsilon, Tab twice to "Pokaż wykres funkcji" (over "Przykłady"):
    // Space twice; then back five stops to "Wylicz minimum": Space.
    Klawisze({"Tab", "Tab", "space"});
    QTRY_VERIFY_WITH_TIMEOUT(PidZastepcy() > 0, 10000);
    Klawisze({"space", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space"});
    QElapsedTimer czas;
    czas.start();
    QVERIFY(ZamknijOkno(glowne.toUInt()));
    QVERIFY(program->waitForFinished(20000));
    const qint64 trwalo = czas.elapsed();
    qInfo("the program ended %lld ms after the close", static_cast<long long>(trwalo));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QVERIFY2(trwalo < 3000, qPrintable(QString::number(trwalo)));
#endif
  }

  // "minimalizacja PLIK.minim" opens the exercise: the title names the file;
  // a change marks it, and Escape then asks before the program ends; Enter
  // (the default answer, "Zapisz") saves the change and ends it with 0.
  // The window's place in the settings of the test's own, the window where
  // the settings say, within the 1280×1024 screen (the server has no window
  // manager; Qt then allows for a frame of its own guess, so a window moved
  // to an edge may end a few pixels further in), and its place kept when
  // Escape ends the program; nothing else is written there.
  void polozenieOkna_data() {
    QTest::addColumn<QRect>("zapisane");
    QTest::addColumn<bool>("tamSamo");
    QTest::newRow("as it was") << QRect(100, 80, 700, 500) << true;
    QTest::newRow("past the right and bottom edges") << QRect(1200, 900, 700, 500) << false;
    QTest::newRow("larger than the screen, above and left of it")
        << QRect(-300, -200, 3000, 2000) << false;
  }
  void polozenieOkna() {
    QFETCH(QRect, zapisane);
    QFETCH(bool, tamSamo);
    const QString ini = tmp->filePath(QStringLiteral("ustawienia/Minimalizacja/minimalizacja.ini"));
    {
      QSettings u(ini, QSettings::IniFormat);
      u.setValue(QStringLiteral("Okno/ramka"), zapisane);
      u.setValue(QStringLiteral("Okno/rozmiar"), zapisane.size());
    }
    const QString glowne = Uruchom();
    QVERIFY(!glowne.isEmpty());
    const auto polozenie = [&] {
      QRect r;
      for (const QString& l :
           Xdotool({"getwindowgeometry", "--shell", glowne}).split(QLatin1Char('\n'))) {
        const int v = l.section(QLatin1Char('='), 1).toInt();
        if (l.startsWith(QLatin1String("X="))) r.moveLeft(v);
        if (l.startsWith(QLatin1String("Y="))) r.moveTop(v);
        if (l.startsWith(QLatin1String("WIDTH="))) r.setWidth(v);
        if (l.startsWith(QLatin1String("HEIGHT="))) r.setHeight(v);
      }
      return r;
    };
    const QRect ekran(0, 0, 1280, 1024);
    if (tamSamo) QTRY_COMPARE_WITH_TIMEOUT(polozenie(), zapisane, 5000);
    QTest::qWait(300);
    const QRect r = polozenie();
    QVERIFY2(
        ekran.contains(r),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    if (zapisane.width() <= ekran.width()) {
      // Moved in by as little as it takes: to the edges it was past.
      QCOMPARE(r.size(), zapisane.size());
      QVERIFY(r.right() >= ekran.right() - 8 || tamSamo);
      QVERIFY(r.bottom() >= ekran.bottom() - 40 || tamSamo);
    } else {
      // As large as the screen (less a frame).
      QVERIFY(r.width() >= ekran.width() - 16 && r.height() >= ekran.height() - 64);
    }
    Klawisze({"Escape"});
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitCode(), 0);
    QSettings u(ini, QSettings::IniFormat);
    const QRect ramka = u.value(QStringLiteral("Okno/ramka")).toRect();
    QVERIFY(ramka.contains(r) && ekran.contains(ramka));
    QCOMPARE(u.value(QStringLiteral("Okno/rozmiar")).toSize(), r.size());
    QCOMPARE(u.value(QStringLiteral("Okno/zmaksymalizowane")).toBool(), false);
    QCOMPARE(u.allKeys(), (QStringList{QStringLiteral("Okno/ramka"), QStringLiteral("Okno/rozmiar"),
                                       QStringLiteral("Okno/zmaksymalizowane")}));
  }

  void plikZWierszaPolecen() {
    const QString plik = tmp->filePath(QStringLiteral("zadanie.minim"));
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"format": "minimalizacja", "wersja": 1, "problem": {"n": 2,
      "funkcja": "x1^2+x2^2", "start": [1, 2], "metoda": "Hooke-Jeeves",
      "parametry": {"tau": 0.5, "beta": 0.5, "epsilon": 1e-9},
      "wykres": {"xmin": -5, "xmax": 5, "ymin": -5, "ymax": 5}, "limit": null,
      "droga": false}})");
    f.close();
    const QString okno = Uruchom(QByteArray(), {plik}, QStringLiteral("zadanie\\.minim - "));
    QVERIFY(!okno.isEmpty());
    // The function field has the focus.
    Tekst(QStringLiteral("+1"));
    QVERIFY(!Okno(QStringLiteral("zadanie\\.minim\\* - ")).isEmpty());
    Klawisze({"Escape"});
    const QString pytanie = Okno(QStringLiteral("Minimalizacja$"));
    QVERIFY(!pytanie.isEmpty());
    QCOMPARE(program->state(), QProcess::Running);
    QVERIFY(!Xdotool({"windowfocus", "--sync", pytanie}).isNull());
    QTest::qWait(300);
    Klawisze({"Return"});
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QVERIFY(CzytajPlik(plik).contains("\"funkcja\": \"x1^2+x2^2+1\""));
  }
};

QTEST_MAIN(TestZakonczenie)
#include "tst_zakonczenie.moc"
