// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file dialogs start: never in the current directory, which is
// the program's own folder when it was started from the Windows Start menu
// (here made so on purpose), but in the folder of the last file chosen,
// else in the user's Documents, else in the home folder. First through
// "Zapisz CSV…" of the course window with the dialog answered by the test,
// then with the real dialog (Qt's own, typed into as a user does), which
// also keeps the last folder in the settings for the next start. The
// settings go to a folder of the test's own. Runs on Linux and, as the
// Windows program's test, under wine.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/OknoPrzebiegu.h"
#include "app/WyborPliku.h"
#include "wspolne/Okno.h"

namespace {

QString Katalog(const QString& sciezka) { return QFileInfo(sciezka).absolutePath(); }

QSettings Ustawienia() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Minimalizacja"),
                   QStringLiteral("minimalizacja"));
}

}  // namespace

class TestWyborPliku : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QString katalogPrzed;
  QString programu;
  // The user's Documents as the test sees it: on Linux a folder of the
  // test's own (user-dirs.dirs), on Windows the user's folder.
  QString dokumenty;

  QString Sciezka(const QString& nazwa) const { return QDir::cleanPath(tmp.filePath(nazwa)); }
  void UstawDokumenty(const QString& katalog) {
#ifdef Q_OS_WIN
    Q_UNUSED(katalog);
#else
    QDir().mkpath(Sciezka(QStringLiteral("konfiguracja")));
    QFile plik(Sciezka(QStringLiteral("konfiguracja/user-dirs.dirs")));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(katalog) + "\"\n");
#endif
  }
  // The folder a dialog starts in when none was chosen yet.
  QString BezWyboru() const { return QFileInfo(dokumenty).isDir() ? dokumenty : QDir::homePath(); }

  // Answers the next real file dialog: `odpowiedz` typed into its name
  // field and Enter, or Escape when empty. Returns at once; what the dialog
  // showed lands in `widziany` (its folder) and `proponowany` (its name).
  QString widziany, proponowany;
  void OdpowiedzDialogowi(const QString& odpowiedz) {
    widziany = proponowany = QStringLiteral("(no dialog)");
    auto* zegar = new QTimer(this);
    auto* czekanie = new QElapsedTimer;
    czekanie->start();
    connect(zegar, &QTimer::timeout, this, [=, this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) {
        if (czekanie->elapsed() < 20000) return;
        if (QWidget* inne = QApplication::activeModalWidget()) inne->close();
      } else {
        widziany = QDir::cleanPath(dialog->directory().absolutePath());
        auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proponowany = pole ? pole->text() : QStringLiteral("(no name field)");
        if (odpowiedz.isEmpty() || pole == nullptr) {
          QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
          pole->selectAll();
          QTest::keyClicks(pole, QDir::toNativeSeparators(odpowiedz));
          QTest::keyClick(pole, Qt::Key_Return);
        }
      }
      zegar->stop();
      zegar->deleteLater();
      delete czekanie;
    });
    zegar->start(50);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(tmp.isValid());
    // Started from the Start menu: the current directory is the program's.
    katalogPrzed = QDir::currentPath();
    programu = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QVERIFY(QDir::setCurrent(programu));
    // The settings, and Qt's own dialog's state (QtProject), in a folder of
    // the test's own.
    for (QSettings::Format f : {QSettings::IniFormat, QSettings::NativeFormat})
      QSettings::setPath(f, QSettings::UserScope, Sciezka(QStringLiteral("ustawienia")));
    // Qt's own dialog, which the test can type into, also where the desktop has one.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifdef Q_OS_WIN
    dokumenty =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#else
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Sciezka(QStringLiteral("konfiguracja"))));
    dokumenty = Sciezka(QStringLiteral("Dokumenty"));
    QVERIFY(QDir().mkpath(dokumenty));
    UstawDokumenty(dokumenty);
    QCOMPARE(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
             dokumenty);
#endif
    QVERIFY(BezWyboru() != programu);
  }
  void cleanupTestCase() {
    UstawFunkcjeWyboruPliku({});
    ZapomnijOstatniKatalog();
    QDir::setCurrent(katalogPrzed);
    QStringList otwarte;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) otwarte << w->metaObject()->className();
    QCOMPARE(otwarte, QStringList());
  }
  void init() { ZapomnijOstatniKatalog(); }
  void cleanup() { SprawdzBezOkien(); }

  // The main window's remembered frame put back into the screen's
  // available area: shrunk to it at most, then moved in by as little as
  // it takes.
  void ramkaWObszarze_data() {
    QTest::addColumn<QRect>("ramka");
    QTest::addColumn<QRect>("wynik");
    // The area of a screen right of another, less a panel at its top.
    QTest::newRow("inside") << QRect(1500, 100, 600, 400) << QRect(1500, 100, 600, 400);
    QTest::newRow("past the right edge")
        << QRect(2700, 100, 600, 400) << QRect(2320, 100, 600, 400);
    QTest::newRow("left of the area") << QRect(100, 100, 600, 400) << QRect(1280, 100, 600, 400);
    QTest::newRow("under the panel") << QRect(1500, 0, 600, 400) << QRect(1500, 30, 600, 400);
    QTest::newRow("past the bottom") << QRect(1500, 900, 600, 400) << QRect(1500, 680, 600, 400);
    QTest::newRow("wider and taller")
        << QRect(1000, -50, 3000, 2000) << QRect(1280, 30, 1640, 1050);
    QTest::newRow("as large") << QRect(1280, 30, 1640, 1050) << QRect(1280, 30, 1640, 1050);
  }
  void ramkaWObszarze() {
    QFETCH(QRect, ramka);
    QFETCH(QRect, wynik);
    QCOMPARE(RamkaWObszarze(ramka, QRect(1280, 30, 1640, 1050)), wynik);
  }

  // "Zapisz CSV…" of the course window proposes przebieg.csv in Documents,
  // then in the folder of the file last saved while that exists. A test's
  // own answer in place of the dialog neither reads the settings (a folder
  // remembered there is passed over) nor writes them.
  void courseWindowStartsInDocumentsThenInTheLastFolder() {
    Ustawienia().setValue(QLatin1String(kKluczOstatniegoKatalogu),
                          Sciezka(QStringLiteral("zapamietany")));
    QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("zapamietany"))));
    QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("a"))));
    QVERIFY(QDir().mkpath(Sciezka(QStringLiteral("b"))));

    OknoTestowe t;
    t.UstawIlosc(QStringLiteral("1"));
    t.Parametry(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.3"));
    t.Wpisz(QStringLiteral("(x1-3)^2"), {QStringLiteral("0")});
    QTest::mouseClick(t.okno->Blicz, Qt::LeftButton);
    t.okno->Przebiegszukania1->trigger();
    OknoPrzebiegu* przebieg = t.okno->oknoPrzebiegu;
    QVERIFY(przebieg != nullptr && przebieg->BzapiszCSV->isEnabled());

    QStringList proponowane;
    QString odpowiedz;
    const FunkcjaWyboruPliku poprzednia = UstawFunkcjeWyboruPliku(
        [&](QWidget*, const QString&, const QString& nazwa, const QString&) {
          proponowane << nazwa;
          return odpowiedz;
        });
    odpowiedz = Sciezka(QStringLiteral("a/przebieg.csv"));
    QTest::mouseClick(przebieg->BzapiszCSV, Qt::LeftButton);
    QVERIFY(QFile::exists(odpowiedz));
    odpowiedz.clear();  // cancelled: the last folder stays
    QTest::mouseClick(przebieg->BzapiszCSV, Qt::LeftButton);
    QTest::mouseClick(przebieg->BzapiszCSV, Qt::LeftButton);
    QVERIFY(QDir(Sciezka(QStringLiteral("a"))).removeRecursively());
    odpowiedz = Sciezka(QStringLiteral("b/wynik.csv"));
    QTest::mouseClick(przebieg->BzapiszCSV, Qt::LeftButton);
    QVERIFY(QFile::exists(odpowiedz));
    QTest::mouseClick(przebieg->BzapiszCSV, Qt::LeftButton);
    UstawFunkcjeWyboruPliku(poprzednia);

    QCOMPARE(proponowane.size(), 5);
    for (const QString& p : proponowane) {
      QVERIFY2(QFileInfo(p).isAbsolute(), qPrintable(p));
      QCOMPARE(QFileInfo(p).fileName(), QStringLiteral("przebieg.csv"));
      QVERIFY2(Katalog(p) != programu, qPrintable(p));
    }
    const QStringList katalogi{Katalog(proponowane[0]), Katalog(proponowane[1]),
                               Katalog(proponowane[2]), Katalog(proponowane[3]),
                               Katalog(proponowane[4])};
    QCOMPARE(katalogi,
             (QStringList{BezWyboru(), Sciezka(QStringLiteral("a")), Sciezka(QStringLiteral("a")),
                          BezWyboru(), Sciezka(QStringLiteral("b"))}));
    QCOMPARE(Ustawienia().value(QLatin1String(kKluczOstatniegoKatalogu)).toString(),
             Sciezka(QStringLiteral("zapamietany")));
    QVERIFY(t.komunikaty.teksty().isEmpty());
    QVERIFY(t.straznik.nieoczekiwane.isEmpty());
  }

  // The real dialog: it opens in Documents (not in the program's folder,
  // the current directory), in the folder remembered in the settings at a
  // new start, and in the last folder chosen, which it remembers there.
  void realDialogStartsWhereItShouldAndRemembers() {
    Ustawienia().remove(QLatin1String(kKluczOstatniegoKatalogu));
    const QString drugi = Sciezka(QStringLiteral("drugi"));
    const QString trzeci = Sciezka(QStringLiteral("trzeci"));
    QVERIFY(QDir().mkpath(drugi));
    QVERIFY(QDir().mkpath(trzeci));
    const QString filtr = QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)");

    // Nothing chosen yet, nothing remembered; Escape changes nothing.
    OdpowiedzDialogowi({});
    QCOMPARE(
        WybierzPlikDoZapisu(nullptr, QStringLiteral("Zapisz"), QStringLiteral("mapa.png"), filtr),
        QString());
    QCOMPARE(widziany, BezWyboru());
    QVERIFY(widziany != programu);
    QCOMPARE(proponowany, QStringLiteral("mapa.png"));
    QVERIFY(!Ustawienia().contains(QLatin1String(kKluczOstatniegoKatalogu)));

    // A file chosen in another folder: the next dialog starts there.
    OdpowiedzDialogowi(drugi + QStringLiteral("/wynik.csv"));
    QCOMPARE(WybierzPlikDoZapisu(nullptr, QStringLiteral("Zapisz"), QStringLiteral("przebieg.csv"),
                                 filtr),
             drugi + QStringLiteral("/wynik.csv"));
    QCOMPARE(widziany, BezWyboru());
    OdpowiedzDialogowi({});
    WybierzPlikDoZapisu(nullptr, QStringLiteral("Zapisz"), QStringLiteral("przebieg.csv"), filtr);
    QCOMPARE(widziany, drugi);
    QCOMPARE(proponowany, QStringLiteral("przebieg.csv"));
    QCOMPARE(Ustawienia().value(QLatin1String(kKluczOstatniegoKatalogu)).toString(), drugi);

    // A new start of the program begins in the remembered folder...
    ZapomnijOstatniKatalog();
    OdpowiedzDialogowi(trzeci + QStringLiteral("/porownanie.csv"));
    WybierzPlikDoZapisu(nullptr, QStringLiteral("Zapisz"), QStringLiteral("porownanie.csv"), filtr);
    QCOMPARE(widziany, drugi);
    QCOMPARE(Ustawienia().value(QLatin1String(kKluczOstatniegoKatalogu)).toString(), trzeci);
    // ...and passes over one that is gone, or a file in its place.
    ZapomnijOstatniKatalog();
    QVERIFY(QDir(trzeci).removeRecursively());
    QCOMPARE(KatalogPoczatkowy(), BezWyboru());
    QFile zamiast(trzeci);
    QVERIFY(zamiast.open(QIODevice::WriteOnly));
    zamiast.close();
    OdpowiedzDialogowi({});
    WybierzPlikDoZapisu(nullptr, QStringLiteral("Zapisz"), QStringLiteral("mapa.png"), filtr);
    QCOMPARE(widziany, BezWyboru());
    // A remembered folder that is no path at all.
    Ustawienia().setValue(QLatin1String(kKluczOstatniegoKatalogu), QStringLiteral("wzgledny"));
    QCOMPARE(KatalogPoczatkowy(), BezWyboru());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

#ifndef Q_OS_WIN
  // Without a Documents folder, the home folder.
  void withoutDocumentsTheHomeFolder() {
    UstawDokumenty(Sciezka(QStringLiteral("brak")));
    QCOMPARE(KatalogPoczatkowy(), QDir::homePath());
    UstawDokumenty(dokumenty);
    QCOMPARE(KatalogPoczatkowy(), dokumenty);
  }
#endif
};

QTEST_MAIN(TestWyborPliku)
#include "tst_wyborpliku.moc"
