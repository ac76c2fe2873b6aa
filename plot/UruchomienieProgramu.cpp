// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/UruchomienieProgramu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/Komunikat.h"
#include "app/TForm1.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace {

qint64 pidOstatniego = 0;

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// gnuplot's plot window needs a graphical display; without one it tries to
// reach it again and again and never ends.
bool JestEkran() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
#endif

// A name the command line keeps whole.
QString Zacytowany(const QString& nazwa) {
  if (!nazwa.contains(QLatin1Char(' ')) && !nazwa.contains(QLatin1Char('"')) &&
      !nazwa.contains(QLatin1Char('\t')))
    return nazwa;
  QString wynik = nazwa;
  wynik.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));  // a quote inside quotes
  return QLatin1Char('"') + wynik + QLatin1Char('"');
}

}  // namespace

QString ParametryGnuplota(const QString& nazwaSkryptu) {
  // The script is UTF-8 (its title holds Polish letters); gnuplot reads it
  // so only when told, on Windows above all, where it would take the
  // system's code page. Said before the script, which stays as it is.
  // gnuplot's input is the null device (the program has no terminal, nor
  // has a program started from a desktop menu): it would read end-of-input
  // at once and end. So it waits in "pause mouse close" until the user
  // closes the plot window; the q and w bindings work meanwhile.
  return QStringLiteral("-persist -e \"set encoding utf8\" ") + Zacytowany(nazwaSkryptu) +
         QStringLiteral(" -e \"pause mouse close\"");
}

#ifdef Q_OS_WIN
QStringList MiejscaGnuplota(const QString& sciezka) {
  // wgnuplot\gnuplot.exe beside the program, then below the current
  // directory, then gnuplot.exe along PATH, then the folder of gnuplot's
  // own installer.
  const QString wzgledna = QDir::fromNativeSeparators(sciezka);
  QStringList miejsca{QDir(QCoreApplication::applicationDirPath()).filePath(wzgledna),
                      QDir::current().filePath(wzgledna)};
  const QString wSciezce = QStandardPaths::findExecutable(QFileInfo(wzgledna).fileName());
  if (!wSciezce.isEmpty()) miejsca << wSciezce;
  for (const char* zmienna : {"ProgramFiles", "ProgramW6432"}) {
    const QString katalog = qEnvironmentVariable(zmienna);
    if (!katalog.isEmpty())
      miejsca << QDir::fromNativeSeparators(katalog) + QStringLiteral("/gnuplot/bin/") +
                     QFileInfo(wzgledna).fileName();
  }
  miejsca.removeDuplicates();
  return miejsca;
}
#endif

qint64 PidOstatniegoProgramu() { return pidOstatniego; }

bool TForm1::RunExternalProgram(const QString& file, const QString& parameters,
                                const QString& plikBledow, const QStringList& zmienne) {
  pidOstatniego = 0;
  // The message names the whole command; why it could not run, and what to
  // do about it, stands below it.
  auto odmowa = [&](const QString& powod) {
    PokazKomunikat(QStringLiteral("Nie można uruchomić zewnętrznego programu \"") + file +
                       QLatin1Char(' ') + parameters + QLatin1Char('"'),
                   QString(), IkonaKomunikatu::Brak, nullptr, powod);
    return false;
  };

  // A path with a directory in it resolves against the current directory, a
  // bare name is looked up along PATH; gnuplot on Windows in the places of
  // MiejscaGnuplota.
  QString program;
  const bool gnuplot =
      QFileInfo(QDir::fromNativeSeparators(file)).baseName() == QStringLiteral("gnuplot");
#ifdef Q_OS_WIN
  if (gnuplot) {
    for (const QString& miejsce : MiejscaGnuplota(file)) {
      if (QFileInfo(miejsce).isFile()) {
        program = miejsce;
        break;
      }
    }
    if (program.isEmpty())
      return odmowa(
          QStringLiteral("Nie znaleziono programu gnuplot, który rysuje wykresy. Pobierz "
                         "gnuplot dla Windows ze strony http://www.gnuplot.info i zainstaluj go "
                         "jego instalatorem w domyślnym katalogu (Program Files\\gnuplot) albo "
                         "skopiuj jego katalog bin jako wgnuplot do katalogu programu, tak aby "
                         "powstał plik ") +
          QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath())
                                       .filePath(QDir::fromNativeSeparators(file))) +
          QLatin1Char('.'));
  } else
#endif
      if (file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))) {
    const QFileInfo plik(QDir::current(), QDir::fromNativeSeparators(file));
    if (plik.isFile() && plik.isExecutable()) program = plik.absoluteFilePath();
  } else {
    program = QStandardPaths::findExecutable(file);
  }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
  if (!JestEkran())
    return odmowa(
        QStringLiteral("Brak ekranu graficznego (zmienne DISPLAY i WAYLAND_DISPLAY nie są "
                       "ustawione)."));
#endif
  if (program.isEmpty()) {
    if (gnuplot)
      return odmowa(
          QStringLiteral("Nie znaleziono programu gnuplot, który rysuje wykresy. Zainstaluj "
                         "pakiet gnuplot-qt z pakietów swojego systemu (w Debianie i Ubuntu: "
                         "sudo apt install gnuplot-qt), tak aby program gnuplot był w jednym z "
                         "katalogów zmiennej PATH, na przykład /usr/bin. Potem wystarczy "
                         "nacisnąć „Pokaż wykres funkcji” jeszcze raz."));
    return odmowa(QStringLiteral("Nie znaleziono programu ") + file + QLatin1Char('.'));
  }

  // Started on its own: it outlives this program, which never waits for it.
  // Its input and output are the null device; its error output goes to the
  // file given, or else stays ours.
  QProcess proces;
  proces.setProgram(program);
  proces.setArguments(QProcess::splitCommand(parameters));
  proces.setStandardInputFile(QProcess::nullDevice());
  proces.setStandardOutputFile(QProcess::nullDevice());
  // Appended to: the file begins with a line of its own (WyjscieBledow).
  if (!plikBledow.isEmpty()) proces.setStandardErrorFile(plikBledow, QIODevice::Append);
  if (!zmienne.isEmpty()) {
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const QString& z : zmienne) srodowisko.insert(z.section('=', 0, 0), z.section('=', 1));
    proces.setProcessEnvironment(srodowisko);
  }
#ifdef Q_OS_WIN
  // gnuplot.exe is a console program: no console window of its own beside
  // the plot window.
  proces.setCreateProcessArgumentsModifier(
      [](QProcess::CreateProcessArguments* argumenty) { argumenty->flags |= CREATE_NO_WINDOW; });
#endif
  qint64 pid = 0;
  if (!proces.startDetached(&pid)) return odmowa(QString());
  pidOstatniego = pid;
  return true;
}

ObserwatorOtwarcia::ObserwatorOtwarcia(const QString& nazwaPliku) {
  const QFileInfo plik(nazwaPliku);
  const QString kanoniczna = plik.canonicalFilePath();
  sciezka = QFile::encodeName(kanoniczna.isEmpty() ? plik.absoluteFilePath() : kanoniczna);
#ifdef Q_OS_LINUX
  inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify >= 0 && inotify_add_watch(inotify, sciezka.constData(), IN_OPEN) < 0) {
    ::close(inotify);
    inotify = -1;
  }
#endif
}

ObserwatorOtwarcia::~ObserwatorOtwarcia() {
#ifdef Q_OS_LINUX
  if (inotify >= 0) ::close(inotify);
#endif
}

bool ObserwatorOtwarcia::otwarty(qint64 pid) {
#ifdef Q_OS_LINUX
  if (widzianoOtwarcie) return true;
  if (inotify >= 0) {
    alignas(inotify_event) char bufor[4096];
    ssize_t dlugosc;
    while ((dlugosc = ::read(inotify, bufor, sizeof bufor)) > 0) {
      for (ssize_t i = 0; i < dlugosc;) {
        const auto* zdarzenie = reinterpret_cast<const inotify_event*>(bufor + i);
        if (zdarzenie->mask & IN_OPEN) widzianoOtwarcie = true;
        i += static_cast<ssize_t>(sizeof(inotify_event) + zdarzenie->len);
      }
    }
  }
  if (!widzianoOtwarcie && pid > 0) widzianoOtwarcie = MaOtwarty(pid);
  return widzianoOtwarcie;
#else
  Q_UNUSED(pid);
  return false;
#endif
}

bool ObserwatorOtwarcia::przeczytany(qint64 pid) {
  if (!otwarty(pid)) return false;
  if (pid <= 0) return true;
  // The open is reported a moment before the file shows among the open
  // files of the process: the first look after the open does not count.
  if (!poOtwarciu) {
    poOtwarciu = true;
    return false;
  }
  // gnuplot closes its script once it has run it to the end; the plot
  // window's helper that it starts inherits the open file, so only the
  // process itself is asked.
  return !MaOtwarty(pid);
}

bool ObserwatorOtwarcia::MaOtwarty(qint64 pid) const {
#ifdef Q_OS_LINUX
  // The open files of the process, as links under /proc/PID/fd.
  const QDir deskryptory(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QFileInfo& d :
       deskryptory.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
    if (QFile::encodeName(d.symLinkTarget()) == sciezka) return true;
#else
  Q_UNUSED(pid);
#endif
  return false;
}

bool ProcesZakonczony(qint64 pid) {
#ifdef Q_OS_LINUX
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  // A process that has ended but is not yet reaped still answers kill().
  QFile stan(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stan.open(QIODevice::ReadOnly)) return true;
  const QByteArray tekst = stan.readAll();
  const qsizetype koniecNazwy = tekst.lastIndexOf(')');
  if (koniecNazwy < 0 || koniecNazwy + 2 >= tekst.size()) return false;
  const char litera = tekst.at(koniecNazwy + 2);
  return litera == 'Z' || litera == 'X';
#else
  Q_UNUSED(pid);
  return false;
#endif
}

#ifdef Q_OS_LINUX
namespace {

// A process, or a whole process group, asked to end, and when its time for
// that runs out (on zegarKonczenia).
struct Konczony {
  pid_t cel;
  bool grupa;
  qint64 termin;
};
std::vector<Konczony> konczone;
QElapsedTimer zegarKonczenia;

// Whether any process of the group is still there and not yet ended (a
// zombie has ended: its parent merely has not reaped it).
bool GrupaTrwa(pid_t grupa) {
  if (::kill(-grupa, 0) != 0) return false;
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& s : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool liczba = false;
    const qint64 pid = s.toLongLong(&liczba);
    if (!liczba) continue;
    QFile stan(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stan.open(QIODevice::ReadOnly)) continue;
    // PID (NAME) STATE PPID PGRP ...; the name may hold anything but ends
    // at the last parenthesis.
    const QByteArray tekst = stan.readAll();
    const qsizetype koniecNazwy = tekst.lastIndexOf(')');
    if (koniecNazwy < 0) continue;
    const QList<QByteArray> pola = tekst.mid(koniecNazwy + 2).split(' ');
    if (pola.size() < 3 || pola[0] == "Z" || pola[0] == "X") continue;
    if (pola[2].toLongLong() == grupa) return true;
  }
  return false;
}

bool Trwa(const Konczony& k) { return k.grupa ? GrupaTrwa(k.cel) : !ProcesZakonczony(k.cel); }

void Zabij(const Konczony& k) { ::kill(k.grupa ? -k.cel : k.cel, SIGKILL); }

// Kills what is still there of everything whose time has run out, and
// forgets it, with everything that has ended.
void ZabijPoTerminie() {
  const qint64 teraz = zegarKonczenia.elapsed();
  std::erase_if(konczone, [&](const Konczony& k) {
    if (!Trwa(k)) return true;
    if (k.termin > teraz) return false;
    Zabij(k);
    return true;
  });
}

// At the program's end: waits until all that was asked to end has ended or
// its time has run out (kCzasNaZakonczenieMs at most), then kills the rest.
void ZabijPrzedKoncem() {
  while (!konczone.empty()) {
    ZabijPoTerminie();
    if (!konczone.empty()) ::usleep(10000);
  }
}

}  // namespace
#endif

void ZakonczProces(qint64 pid) {
#ifdef Q_OS_LINUX
  if (pid <= 0) return;
  // The program was started in a session and process group of its own
  // (with every program it starts in turn, a wrapper script's gnuplot too):
  // the whole group is ended. A group that is this program's own is never
  // signalled; then the process alone is.
  const pid_t grupa = ::getpgid(static_cast<pid_t>(pid));
  Konczony konczony{static_cast<pid_t>(pid), false, 0};
  if (grupa > 1 && grupa != ::getpgrp() && ::getsid(static_cast<pid_t>(pid)) == grupa)
    konczony = {grupa, true, 0};
  if (::kill(konczony.grupa ? -konczony.cel : konczony.cel, SIGTERM) != 0) return;
  // A program that ignores SIGTERM, or a child of it that does, is killed
  // once its time has run out; the window does not wait for that.
  if (!zegarKonczenia.isValid()) {
    zegarKonczenia.start();
    qAddPostRoutine(ZabijPrzedKoncem);
  }
  konczony.termin = zegarKonczenia.elapsed() + kCzasNaZakonczenieMs;
  konczone.push_back(konczony);
  QTimer::singleShot(kCzasNaZakonczenieMs + 10, QCoreApplication::instance(), ZabijPoTerminie);
#else
  Q_UNUSED(pid);
#endif
}

void CzekajNaOtwarcie(ObserwatorOtwarcia& obserwator, qint64 pid, int minimumMs, int maksimumMs,
                      const std::function<bool()>& przerwij) {
#ifndef Q_OS_LINUX
  pid = 0;  // nothing to watch here: the fixed wait alone
#endif
  QElapsedTimer czas;
  czas.start();
  QEventLoop petla;
  QTimer zegar;
  zegar.setInterval(20);
  QObject::connect(&zegar, &QTimer::timeout, &petla, [&] {
    if (przerwij && przerwij()) {
      petla.quit();
      return;
    }
    // Looked at on every tick, so that an open is seen even when it is over
    // before the fixed wait is. Read through, the script has run, and any
    // complaint of gnuplot about it is written.
    const bool gotowe = pid == 0 || obserwator.przeczytany(pid) || ProcesZakonczony(pid);
    const qint64 uplynelo = czas.elapsed();
    if (uplynelo >= maksimumMs || (uplynelo >= minimumMs && gotowe)) petla.quit();
  });
  zegar.start();
  petla.exec();
}

BlokadaWejscia::BlokadaWejscia(const QAction* przepuszczana) : przepuszczana(przepuszczana) {
  QCoreApplication::instance()->installEventFilter(this);
}

BlokadaWejscia::~BlokadaWejscia() { QCoreApplication::instance()->removeEventFilter(this); }

bool BlokadaWejscia::eventFilter(QObject* cel, QEvent* zdarzenie) {
  switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      ++odrzucone;
      return true;
    case QEvent::Shortcut:
      if (cel == przepuszczana) return false;
      ++odrzucone;
      return true;
    default:
      return false;
  }
}

const QByteArray& WyjscieBledow::Naglowek() {
  static const QByteArray naglowek = "# Minimalizacja: wyjście błędów programu gnuplot\n";
  return naglowek;
}

WyjscieBledow::WyjscieBledow() {
  plik.setFileTemplate(QDir::tempPath() + QStringLiteral("/minXXXXXX.bledy"));
  jest = plik.open() && plik.write(Naglowek()) == Naglowek().size() && plik.flush();
  if (!jest && plik.isOpen()) plik.remove();
}

QString WyjscieBledow::nazwa() const { return jest ? plik.fileName() : QString(); }

QByteArray WyjscieBledow::tekst() {
  if (!jest || !plik.seek(0)) return QByteArray();
  return plik.readAll().mid(Naglowek().size());
}

void WyjscieBledow::usun() {
  if (!jest) return;
  plik.remove();
  jest = false;
}

namespace {

// gnuplot's report on a line of a script: "FILE" line N: TEXT.
const QRegularExpression& WierszSkryptu() {
  static const QRegularExpression wzorzec(QStringLiteral("^\"[^\"]*\" line [0-9]+: (.*)$"));
  return wzorzec;
}

// The same report of an error, not a warning.
bool WierszBledu(const QString& wiersz) {
  const QRegularExpressionMatch m = WierszSkryptu().match(wiersz);
  return m.hasMatch() && !m.captured(1).startsWith(QStringLiteral("warning:"), Qt::CaseInsensitive);
}

QStringList Wiersze(const QByteArray& wyjscie) {
  QString tekst = QString::fromLocal8Bit(wyjscie);
  tekst.remove(QLatin1Char('\r'));
  QStringList wiersze = tekst.split(QLatin1Char('\n'));
  while (!wiersze.isEmpty() && wiersze.first().trimmed().isEmpty()) wiersze.removeFirst();
  while (!wiersze.isEmpty() && wiersze.last().trimmed().isEmpty()) wiersze.removeLast();
  return wiersze;
}

}  // namespace

bool GnuplotZawiodl(const QByteArray& wyjscie, bool zakonczony) {
  const QStringList wiersze = Wiersze(wyjscie);
  if (zakonczony && !wiersze.isEmpty()) return true;
  for (const QString& w : wiersze)
    if (WierszBledu(w)) return true;
  return false;
}

QStringList ZmienneGnuplota(const QList<const QScreen*>& ekrany) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  Q_UNUSED(ekrany);
  return {};
#else
  // The user's own choice of terminal stays.
  if (qEnvironmentVariableIsSet("GNUTERM")) return {};
  // The qt terminal's plot area is 640 x 480 unless told otherwise; its
  // window adds a tool bar and a status line (64 units), and the window
  // manager a frame. In the units of the screen's available area, which the
  // plot window's helper shares, since it inherits the scale.
  constexpr int szerokosc = 640, wysokosc = 480, ramkaX = 16, ramkaY = 64 + 48;
  int w = szerokosc, h = wysokosc;
  for (const QScreen* ekran : ekrany) {
    if (ekran == nullptr) continue;
    const QRect obszar = ekran->availableGeometry();
    w = std::min(w, obszar.width() - ramkaX);
    h = std::min(h, obszar.height() - ramkaY);
  }
  if (w == szerokosc && h == wysokosc) return {};
  w = std::max(w, 160);
  h = std::max(h, 120);
  return {QStringLiteral("GNUTERM=qt size %1,%2").arg(w).arg(h)};
#endif
}

QString KomunikatBleduGnuplota(const QByteArray& wyjscie, int wierszRysowania) {
  // A program that goes on complaining fills no screen: its first lines do.
  constexpr qsizetype najwiecejWierszy = 30;
  QStringList wiersze = Wiersze(wyjscie);
  if (wiersze.size() > najwiecejWierszy) {
    wiersze.resize(najwiecejWierszy);
    wiersze << QStringLiteral("…");
  }
  QString tekst =
      QStringLiteral("Program gnuplot nie mógł narysować wykresu funkcji. Jego komunikat:\n\n") +
      wiersze.join(QLatin1Char('\n'));
  // Which line of the script gnuplot means, told in the program's terms.
  if (wiersze.indexOf(WierszSkryptu()) >= 0)
    tekst += QStringLiteral(
                 "\n\nWiersze 5–8 skryptu dla programu gnuplot to granice przedziałów "
                 "(Opcje → Opcje wykresu), wiersz %1 to rysowana funkcja.")
                 .arg(wierszRysowania);
  return tekst;
}
