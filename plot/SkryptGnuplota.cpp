// SPDX-License-Identifier: GPL-3.0-or-later
// The gnuplot script: where its file comes from, what goes into it, and the
// function text rewritten into gnuplot's notation.
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"
#include "plot/DrogaSzukania.h"
#include "plot/TForm2.h"
#include "plot/ZapisGnuplota.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#endif

namespace {

// The script: 27 lines, each ending CR LF whatever the platform, UTF-8 text.
// The eight places are filled in this order: the dimension of the chart,
// line 4, xrmin, xrmax, yrmin, yrmax, the "s" of splot, the function.
constexpr char szablonSkryptu[] =
    "set title \"Wykres funkcji %d-D  (klawisze \\\"q\\\" i \\\"w\\\" zmieniają granice "
    "przedziałów)\"\r\n"
    "set contour\r\n"
    "set isosamples 30\r\n"
    "%s\r\n"
    "xrmin = %s\r\n"
    "xrmax = %s\r\n"
    "yrmin = %s\r\n"
    "yrmax = %s\r\n"
    "bind q \" \\\r\n"
    "  xrmin = xrmin - 0.5; \\\r\n"
    "  xrmax = xrmax + 0.5; \\\r\n"
    "  yrmin = yrmin - 0.5; \\\r\n"
    "  yrmax = yrmax + 0.5; \\\r\n"
    "  set xrange [xrmin:xrmax]; \\\r\n"
    "  set yrange [yrmin:yrmax]; \\\r\n"
    "  replot \\\r\n"
    "  \"\r\n"
    "bind w \" \\\r\n"
    "  xrmin = xrmin + 0.5; \\\r\n"
    "  xrmax = xrmax - 0.5; \\\r\n"
    "  yrmin = yrmin + 0.5; \\\r\n"
    "  yrmax = yrmax - 0.5; \\\r\n"
    "  set xrange [xrmin:xrmax]; \\\r\n"
    "  set yrange [yrmin:yrmax]; \\\r\n"
    "  replot \\\r\n"
    "  \"\r\n"
    "%splot [xrmin:xrmax] [yrmin:yrmax] %s\r\n";

// Fills the template. The texts go in byte for byte, so a text holding "%"
// or any other character is written as it stands.
QByteArray TekstSkryptu(int ilzm, const QByteArray& funkcja, const QByteArray& xrmin,
                        const QByteArray& xrmax, const QByteArray& yrmin, const QByteArray& yrmax) {
  const QByteArray miejsca[] = {
      QByteArray::number(ilzm + 1),
      ilzm == 1 ? QByteArray("set zeroaxis") : QByteArray(),
      xrmin,
      xrmax,
      yrmin,
      yrmax,
      ilzm == 2 ? QByteArray("s") : QByteArray(),
      funkcja,
  };
  QByteArray wynik;
  int nastepne = 0;
  for (const char* z = szablonSkryptu; *z != '\0'; ++z) {
    if (*z == '%' && (z[1] == 'd' || z[1] == 's')) {
      wynik += miejsca[nastepne++];
      ++z;
    } else {
      wynik += *z;
    }
  }
  return wynik;
}

}  // namespace

QByteArray PierwszyWierszSkryptu(int ilzm) {
  const QByteArray skrypt = TekstSkryptu(ilzm, {}, {}, {}, {}, {});
  return skrypt.left(skrypt.indexOf("\r\n") + 2);
}

QString TForm1::GimmeTmpFileName() {
#ifdef Q_OS_WIN
  static char katalog[0x10000];
  static char nazwa[0x10000];
  const DWORD dlugosc = GetTempPathA(0x10000, katalog);
  if (dlugosc == 0 || dlugosc > 0x10000) return QStringLiteral("gplottmp");
  if (GetTempFileNameA(katalog, "min", 0, nazwa) != 0) return QString::fromLocal8Bit(nazwa);
  const QString katalogTekst = QString::fromLocal8Bit(katalog);
#else
  // The temporary directory is TMPDIR, /tmp when it is not set. A TMPDIR that
  // is empty or longer than 65,536 bytes cannot be used: the script then goes
  // to "gplottmp" in the current directory.
  const char* tmpdir = std::getenv("TMPDIR");
  const QByteArray katalog = tmpdir != nullptr ? QByteArray(tmpdir) : QByteArray("/tmp");
  if (katalog.isEmpty() || katalog.size() > 0x10000) return QStringLiteral("gplottmp");
  QByteArray wzorzec = katalog;
  if (!wzorzec.endsWith('/')) wzorzec += '/';
  wzorzec += "minXXXXXX";
  // mkstemp creates the file exclusively, empty, readable by its owner only.
  const int deskryptor = mkstemp(wzorzec.data());
  if (deskryptor >= 0) {
    ::close(deskryptor);
    return QString::fromLocal8Bit(wzorzec);
  }
  const QString katalogTekst = QString::fromLocal8Bit(katalog);
#endif
  PokazKomunikat(QStringLiteral("Problem z tworzeniem pliku tymczasowego w katalogu \"") +
                 katalogTekst + QStringLiteral("\" (GimmeTmpFileName())!"));
  return QStringLiteral("ERROR");
}

bool TForm1::PrepareFileForGnuplot(const QString& name) {
#ifdef Q_OS_UNIX
  // Past a file-size limit a write would end the program by SIGXFSZ; ignored,
  // the write fails instead and is reported as any other.
  static const bool bezSygnaluRozmiaru = [] {
    struct sigaction poprzednia {};
    if (::sigaction(SIGXFSZ, nullptr, &poprzednia) == 0 && !(poprzednia.sa_flags & SA_SIGINFO) &&
        poprzednia.sa_handler == SIG_DFL)
      std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  Q_UNUSED(bezSygnaluRozmiaru);
#endif
  // Binary mode: the line ends are written as the template holds them.
  std::FILE* plik = std::fopen(QFile::encodeName(name).constData(), "wb");
  if (plik == nullptr) {
    PokazKomunikat(QStringLiteral("Problem z otwarciem do dopisywania pliku tymczasowego \"") +
                   name + QStringLiteral("\" (PrepareFileForGnuplot())!"));
    return false;
  }
  const QByteArray funkcja = TranslateForGnuplot(Ef->text()).toUtf8();
  QByteArray skrypt =
      TekstSkryptu(ilzm, funkcja, Form2->Edit1->text().toUtf8(), Form2->Edit2->text().toUtf8(),
                   Form2->Edit3->text().toUtf8(), Form2->Edit4->text().toUtf8());
  // The path of the last search, when asked for; otherwise the 27 lines alone.
  if (RysujDroge()) {
    // The base plane's path is cut to the box the ranges give, when they are
    // numbers (gnuplot reads them as expressions, which may be more).
    std::optional<PrzedzialPodstawy> przedzial;
    try {
      przedzial = PrzedzialPodstawy{
          QLiczbaZTekstu(Form2->Edit1->text()), QLiczbaZTekstu(Form2->Edit2->text()),
          QLiczbaZTekstu(Form2->Edit3->text()), QLiczbaZTekstu(Form2->Edit4->text())};
    } catch (const BladKonwersjiLiczby&) {
    }
    skrypt = SkryptZDroga(skrypt, przebiegSzukania, przedzial);
  }
  // Every byte must reach the file: a short write (a full disk, a size
  // limit) leaves a cut script, which gnuplot would run as far as it goes.
  // Large writes bypass the buffer, so the count of fwrite is what tells;
  // what the buffer still holds shows at the flush.
  const auto rozmiar = static_cast<std::size_t>(skrypt.size());
  const bool zapisany = std::fwrite(skrypt.constData(), 1, rozmiar, plik) == rozmiar &&
                        std::fflush(plik) == 0 && std::ferror(plik) == 0;
  if (std::fclose(plik) != 0 || !zapisany) {
    PokazKomunikat(QStringLiteral("Problem z zamknieciem pliku tymczasowego \"") + name +
                   QStringLiteral("\" (PrepareFileForGnuplot())!"));
    return false;
  }
  return true;
}

namespace {

bool ZnakNazwy(QChar z) {
  return (z >= QLatin1Char('a') && z <= QLatin1Char('z')) ||
         (z >= QLatin1Char('A') && z <= QLatin1Char('Z')) || z == QLatin1Char('_');
}

bool Cyfra(QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); }

// Whether the number that begins at `poczatek` of `tekst` (gnuplot's
// notation, powers already "**") is the whole exponent of a power: "**"
// before it, with only signs, blanks and opening parentheses between, and
// after it, up to `koniec`, blanks and at least as many closing ones.
bool Wykladnik(const QString& tekst, qsizetype poczatek, qsizetype koniec) {
  int nawiasy = 0;
  qsizetype i = poczatek;
  while (i > 0) {
    const QChar z = tekst[i - 1];
    if (z == QLatin1Char('(')) {
      ++nawiasy;
    } else if (z != QLatin1Char('+') && z != QLatin1Char('-') && z != QLatin1Char(' ')) {
      break;
    }
    --i;
  }
  if (i < 2 || tekst[i - 1] != QLatin1Char('*') || tekst[i - 2] != QLatin1Char('*')) return false;
  for (qsizetype j = koniec; j < tekst.size() && nawiasy > 0; ++j) {
    if (tekst[j] == QLatin1Char(')'))
      --nawiasy;
    else if (tekst[j] != QLatin1Char(' '))
      break;
  }
  return nawiasy == 0;
}

// Whether the whole number `tekst[poczatek, koniec)` is, or ends, the base of
// a power that gnuplot's 64-bit integers could get wrong: "**" after it,
// with only blanks and closing parentheses between; except a power written
// as a plain tower of whole numbers right after it (2**3**2) whose value is
// at most 2^53, which gnuplot's integers give exactly, as the evaluator's
// doubles do.
bool PodstawaPotegi(const QString& tekst, qsizetype poczatek, qsizetype koniec) {
  qsizetype j = koniec;
  bool nawias = false;
  while (j < tekst.size() && (tekst[j] == QLatin1Char(' ') || tekst[j] == QLatin1Char(')'))) {
    nawias = true;
    ++j;
  }
  if (j + 1 >= tekst.size() || tekst[j] != QLatin1Char('*') || tekst[j + 1] != QLatin1Char('*'))
    return false;
  if (nawias) return true;
  std::vector<double> wieza;
  while (j + 1 < tekst.size() && tekst[j] == QLatin1Char('*') && tekst[j + 1] == QLatin1Char('*')) {
    qsizetype k = j + 2;
    while (k < tekst.size() && Cyfra(tekst[k])) ++k;
    if (k == j + 2) return true;  // a sign, a parenthesis, a name: not a plain tower
    wieza.push_back(QStringView(tekst).mid(j + 2, k - j - 2).toDouble());
    j = k;
  }
  if (j < tekst.size() && (tekst[j] == QLatin1Char('.') || tekst[j] == QLatin1Char('e') ||
                           tekst[j] == QLatin1Char('E') || ZnakNazwy(tekst[j])))
    return true;
  constexpr double kDokladne = 9007199254740992.0;  // 2^53
  double wykladnik = wieza.back();
  for (std::size_t k = wieza.size() - 1; k-- > 0;) {
    wykladnik = std::pow(wieza[k], wykladnik);
    if (!(wykladnik <= kDokladne)) return true;
  }
  const double podstawa = QStringView(tekst).mid(poczatek, koniec - poczatek).toDouble();
  return !(std::pow(podstawa, wykladnik) <= kDokladne);
}

// Whether the whole number that ends at `koniec` is multiplied by another
// whole number (no fraction, no exponent) right after it ("*", blanks around it allowed): gnuplot
// multiplies them in 64-bit integers, which wrap; made a real, the first
// factor makes the product one of doubles.
bool CzynnikIloczynuCalkowitego(const QString& tekst, qsizetype koniec) {
  qsizetype j = koniec;
  while (j < tekst.size() && tekst[j] == QLatin1Char(' ')) ++j;
  if (j >= tekst.size() || tekst[j] != QLatin1Char('*')) return false;
  ++j;
  if (j < tekst.size() && tekst[j] == QLatin1Char('*')) return false;
  while (j < tekst.size() && tekst[j] == QLatin1Char(' ')) ++j;
  const qsizetype cyfry = j;
  while (j < tekst.size() && Cyfra(tekst[j])) ++j;
  return j > cyfry &&
         !(j < tekst.size() && (tekst[j] == QLatin1Char('.') || tekst[j] == QLatin1Char('e') ||
                                tekst[j] == QLatin1Char('E')));
}

// The names and numbers of a text that the three passes have put into
// gnuplot's notation:
// - a function or constant of the language gets its name in gnuplot, from
//   the language's table (other names, x and y among them, stay);
// - every number loses its leading zeros: gnuplot reads 010 as the octal 8,
//   and 08 not at all (010 -> 10, 007.5 -> 7.5; 0 and 0.5 stay);
// - a whole number that is the base of a power gets ".0", unless it is
//   itself the exponent of a power or the power is exact in 64-bit
//   integers: gnuplot works out whole numbers in 64-bit integers and lets a
//   power of them wrap (100000**4 is 7766279631452241920 there) or cut
//   (2**-1 is 0), while a whole exponent keeps a power of a negative base
//   real; so does a whole number multiplied by another one right after it
//   (gnuplot's integer products wrap too). Every other number stays as
//   written.
QString NazwyILiczby(const QString& tekst) {
  QString wynik;
  wynik.reserve(tekst.size() + tekst.size() / 4);
  const qsizetype n = tekst.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar z = tekst[i];
    if (ZnakNazwy(z)) {  // a name, with the digits in it
      const qsizetype poczatek = i;
      while (i < n && (ZnakNazwy(tekst[i]) || Cyfra(tekst[i]))) ++i;
      const QString nazwa = tekst.mid(poczatek, i - poczatek);
      const char* wGnuplocie = NazwaWGnuplocie(nazwa);
      wynik +=
          wGnuplocie != nullptr && *wGnuplocie != '\0' ? QString::fromLatin1(wGnuplocie) : nazwa;
      continue;
    }
    if (!Cyfra(z) && !(z == QLatin1Char('.') && i + 1 < n && Cyfra(tekst[i + 1]))) {
      wynik += tekst[i++];
      continue;
    }
    // A number: the whole part without its leading zeros, then the rest as
    // it stands (fraction and exponent).
    const qsizetype poczatek = i;
    bool calkowita = true;
    while (i + 1 < n && tekst[i] == QLatin1Char('0') && Cyfra(tekst[i + 1])) ++i;
    while (i < n && Cyfra(tekst[i])) wynik += tekst[i++];
    if (i < n && tekst[i] == QLatin1Char('.')) {
      calkowita = false;
      wynik += tekst[i++];
      while (i < n && Cyfra(tekst[i])) wynik += tekst[i++];
    }
    if (i < n && (tekst[i] == QLatin1Char('e') || tekst[i] == QLatin1Char('E'))) {
      qsizetype j = i + 1;
      if (j < n && (tekst[j] == QLatin1Char('+') || tekst[j] == QLatin1Char('-'))) ++j;
      if (j < n && Cyfra(tekst[j])) {
        calkowita = false;
        while (j < n && Cyfra(tekst[j])) ++j;
        wynik += QStringView(tekst).mid(i, j - i);
        i = j;
      }
    }
    if (calkowita && !Wykladnik(tekst, poczatek, i) &&
        (PodstawaPotegi(tekst, poczatek, i) || CzynnikIloczynuCalkowitego(tekst, i)))
      wynik += QStringLiteral(".0");
  }
  return wynik;
}

}  // namespace

namespace {
std::span<const wyrazenie::WpisFunkcji> funkcjeZastepcze;
}  // namespace

std::span<const wyrazenie::WpisFunkcji> FunkcjeDlaWykresu() {
  return funkcjeZastepcze.empty() ? std::span<const wyrazenie::WpisFunkcji>(wyrazenie::Funkcje)
                                  : funkcjeZastepcze;
}

void UstawFunkcjeDlaWykresu(std::span<const wyrazenie::WpisFunkcji> funkcje) {
  funkcjeZastepcze = funkcje;
}

const char* NazwaWGnuplocie(const QString& nazwa) {
  for (const wyrazenie::WpisFunkcji& f : FunkcjeDlaWykresu())
    if (nazwa == QLatin1String(f.nazwa)) return f.gnuplot;
  for (const wyrazenie::WpisStalej& c : wyrazenie::Stale)
    if (nazwa == QLatin1String(c.nazwa)) return c.gnuplot;
  return nullptr;
}

QStringList FunkcjeBezGnuplota(const QString& wyrazenie) {
  QStringList wynik;
  const qsizetype n = wyrazenie.size();
  for (qsizetype i = 0; i < n;) {
    if (!ZnakNazwy(wyrazenie[i])) {
      // Digits go with what they stand in: a number or a name.
      ++i;
      while (i < n && Cyfra(wyrazenie[i])) ++i;
      continue;
    }
    const qsizetype poczatek = i;
    while (i < n && (ZnakNazwy(wyrazenie[i]) || Cyfra(wyrazenie[i]))) ++i;
    const QString nazwa = wyrazenie.mid(poczatek, i - poczatek);
    const char* wGnuplocie = NazwaWGnuplocie(nazwa);
    if (wGnuplocie != nullptr && *wGnuplocie == '\0' && !wynik.contains(nazwa)) wynik << nazwa;
  }
  return wynik;
}

QString KomunikatFunkcjiBezGnuplota(const QStringList& funkcje) {
  QStringList nazwy;
  for (const QString& f : funkcje) nazwy << QStringLiteral("„") + f + QStringLiteral("”");
  return QStringLiteral("Wykresu nie można narysować: program gnuplot nie ma funkcji ") +
         nazwy.join(QStringLiteral(", ")) +
         QStringLiteral(". Minimum tej funkcji można wyliczyć jak zwykle.");
}

QString TForm1::TranslateForGnuplot(const QString& expression) {
  // Passes, each over the result of the one before; QString::replace goes
  // left to right over non-overlapping occurrences and does not scan the
  // text it has just put in.
  QString wynik = expression;
  wynik.replace(QStringLiteral("^"), QStringLiteral("**"));
  wynik.replace(QStringLiteral("x1"), QStringLiteral("x"));
  wynik.replace(QStringLiteral("x2"), QStringLiteral("y"));
  // gnuplot divides whole numbers as whole numbers (1/2 is 0 there), also
  // the results of floor, ceil and sgn. Times 1.0 first makes every division
  // one of doubles; by left associativity a/b/c stays ((a*1.0)/b*1.0)/c.
  wynik.replace(QStringLiteral("/"), QStringLiteral("*1.0/"));
  return NazwyILiczby(wynik);
}
