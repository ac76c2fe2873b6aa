// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/SprzatanieSkryptu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cstring>

#include "plot/UruchomienieProgramu.h"
#include "plot/ZapisGnuplota.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#endif

namespace {

#ifdef Q_OS_UNIX

// A few slots, though the plot command holds one script at a time: a second
// one may start while the first still waits, if anything runs a plot from
// inside that wait.
constexpr int kMiejsc = 4;
constexpr std::size_t kDlugoscSciezki = 4096;  // PATH_MAX of Linux, with the zero

// A slot is written only while its flag is 0 and read by the handler only
// while it is 1. The handler may run on any thread, so the flag is an atomic
// that needs no lock.
struct Miejsce {
  std::atomic<int> zajete{0};
  char sciezka[kDlugoscSciezki];
};
static_assert(std::atomic<int>::is_always_lock_free);
Miejsce miejsca[kMiejsc];

constexpr int kSygnaly[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void PoSygnale(int sygnal) {
  // Only what a signal handler may do: unlink() of paths stored in advance,
  // then the signal's default action, raised again. The signal stays blocked
  // until the handler returns, and then ends the program.
  const int zachowanyErrno = errno;
  for (Miejsce& m : miejsca)
    if (m.zajete.load(std::memory_order_acquire) == 1) ::unlink(m.sciezka);
  struct sigaction domyslna {};
  domyslna.sa_handler = SIG_DFL;
  sigemptyset(&domyslna.sa_mask);
  ::sigaction(sygnal, &domyslna, nullptr);
  ::raise(sygnal);
  errno = zachowanyErrno;
}

void ZainstalujObsluge() {
  static bool zainstalowana = false;
  if (zainstalowana) return;
  zainstalowana = true;
  for (int sygnal : kSygnaly) {
    struct sigaction poprzednia {};
    if (::sigaction(sygnal, nullptr, &poprzednia) != 0) continue;
    // Ignored (nohup) or caught by someone else: left as it is.
    if ((poprzednia.sa_flags & SA_SIGINFO) || poprzednia.sa_handler != SIG_DFL) continue;
    struct sigaction nowa {};
    nowa.sa_handler = PoSygnale;
    sigemptyset(&nowa.sa_mask);
    for (int inny : kSygnaly) sigaddset(&nowa.sa_mask, inny);  // one handler at a time
    nowa.sa_flags = SA_RESTART;
    ::sigaction(sygnal, &nowa, nullptr);
  }
}

#endif

}  // namespace

PilnowanySkrypt::PilnowanySkrypt(const QString& nazwa) {
#ifdef Q_OS_UNIX
  ZainstalujObsluge();
  if (nazwa.isEmpty()) return;
  // Absolute, so that it still names the file whatever the current directory.
  const QByteArray sciezka = QFile::encodeName(QFileInfo(nazwa).absoluteFilePath());
  if (sciezka.isEmpty() || static_cast<std::size_t>(sciezka.size()) >= kDlugoscSciezki) return;
  for (int i = 0; i < kMiejsc; ++i) {
    Miejsce& m = miejsca[i];
    if (m.zajete.load(std::memory_order_relaxed) != 0) continue;
    std::memcpy(m.sciezka, sciezka.constData(), static_cast<std::size_t>(sciezka.size()) + 1);
    m.zajete.store(1, std::memory_order_release);
    miejsce = i;
    return;
  }
#else
  Q_UNUSED(nazwa);
#endif
}

PilnowanySkrypt::~PilnowanySkrypt() {
#ifdef Q_OS_UNIX
  if (miejsce >= 0) miejsca[miejsce].zajete.store(0, std::memory_order_release);
#endif
}

int UsunPozostawionePliki(int wiekSekund) {
#ifdef Q_OS_UNIX
  // The two directories the program writes into: GimmeTmpFileName's, and
  // QDir::tempPath() of the error output (the same unless TMPDIR is empty).
  QStringList katalogi;
  const char* tmpdir = std::getenv("TMPDIR");
  const QByteArray katalog = tmpdir != nullptr ? QByteArray(tmpdir) : QByteArray("/tmp");
  if (!katalog.isEmpty() && katalog.size() <= 0x10000) katalogi << QFile::decodeName(katalog);
  if (!katalogi.contains(QDir::tempPath())) katalogi << QDir::tempPath();

  static const QRegularExpression nazwaSkryptu(QStringLiteral("^min[A-Za-z0-9]{6}$"));
  static const QRegularExpression nazwaBledow(QStringLiteral("^min[A-Za-z0-9]{6}\\.bledy$"));
  // The first line of every plot script, for 1 and for 2 variables.
  const QByteArray poczatkiSkryptu[] = {PierwszyWierszSkryptu(1), PierwszyWierszSkryptu(2)};
  const std::time_t teraz = std::time(nullptr);
  int usuniete = 0;
  for (const QString& k : katalogi) {
    const QDir dir(k);
    for (const QString& nazwa :
         dir.entryList({QStringLiteral("min*")}, QDir::Files | QDir::System | QDir::Hidden)) {
      const bool skrypt = nazwaSkryptu.match(nazwa).hasMatch();
      if (!skrypt && !nazwaBledow.match(nazwa).hasMatch()) continue;
      const QByteArray sciezka = QFile::encodeName(dir.filePath(nazwa));
      // Looked at through the open file, so that what is checked is what
      // is removed; a link is not followed.
      const int d = ::open(sciezka.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (d < 0) continue;
      struct stat stan {};
      struct stat poNazwie {};
      bool pasuje = ::fstat(d, &stan) == 0 && ::lstat(sciezka.constData(), &poNazwie) == 0 &&
                    stan.st_dev == poNazwie.st_dev && stan.st_ino == poNazwie.st_ino &&
                    S_ISREG(stan.st_mode) && stan.st_uid == ::geteuid() && stan.st_nlink == 1 &&
                    (stan.st_mode & 07777) == 0600 && stan.st_mtime <= teraz - wiekSekund;
      if (pasuje) {
        char bufor[128];
        const ssize_t n = ::read(d, bufor, sizeof bufor);
        const QByteArray poczatek(bufor, n > 0 ? static_cast<qsizetype>(n) : 0);
        pasuje = skrypt ? (poczatek.startsWith(poczatkiSkryptu[0]) ||
                           poczatek.startsWith(poczatkiSkryptu[1]))
                        : poczatek.startsWith(WyjscieBledow::Naglowek());
      }
      ::close(d);
      if (pasuje && ::unlink(sciezka.constData()) == 0) ++usuniete;
    }
  }
  return usuniete;
#else
  Q_UNUSED(wiekSekund);
  return 0;
#endif
}
