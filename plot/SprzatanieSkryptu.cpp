// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/SprzatanieSkryptu.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <csignal>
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
