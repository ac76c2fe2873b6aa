// SPDX-License-Identifier: GPL-3.0-or-later
// The gnuplot script: where its file comes from, what goes into it, and the
// function text rewritten into gnuplot's notation.
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <cstdio>

#include "app/Komunikat.h"
#include "app/TForm1.h"
#include "plot/DrogaSzukania.h"
#include "plot/TForm2.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>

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
  if (RysujDroge()) skrypt = SkryptZDroga(skrypt, przebiegSzukania);
  // As with the one formatted print it stands for, a short write is not
  // tested here; a write error that the buffer held back shows at closing.
  std::fwrite(skrypt.constData(), 1, static_cast<std::size_t>(skrypt.size()), plik);
  if (std::fclose(plik) != 0) {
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

// Drops the leading zeros of every number: gnuplot reads 010 as the octal 8,
// and 08 not at all. A zero that a digit follows goes (010 -> 10, 007.5 ->
// 7.5); 0, 0.5 and the digits of a name (log10) or of an exponent stay.
QString BezZerWiodacych(const QString& tekst) {
  QString wynik;
  wynik.reserve(tekst.size());
  const qsizetype n = tekst.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar z = tekst[i];
    if (ZnakNazwy(z)) {  // a name, with the digits in it
      while (i < n && (ZnakNazwy(tekst[i]) || Cyfra(tekst[i]))) wynik += tekst[i++];
      continue;
    }
    if (!Cyfra(z) && !(z == QLatin1Char('.') && i + 1 < n && Cyfra(tekst[i + 1]))) {
      wynik += tekst[i++];
      continue;
    }
    // A number: the whole part without its leading zeros, then the rest as
    // it stands (fraction and exponent).
    while (i + 1 < n && tekst[i] == QLatin1Char('0') && Cyfra(tekst[i + 1])) ++i;
    while (i < n && Cyfra(tekst[i])) wynik += tekst[i++];
    if (i < n && tekst[i] == QLatin1Char('.')) {
      wynik += tekst[i++];
      while (i < n && Cyfra(tekst[i])) wynik += tekst[i++];
    }
    if (i < n && (tekst[i] == QLatin1Char('e') || tekst[i] == QLatin1Char('E'))) {
      qsizetype j = i + 1;
      if (j < n && (tekst[j] == QLatin1Char('+') || tekst[j] == QLatin1Char('-'))) ++j;
      if (j < n && Cyfra(tekst[j])) {
        while (j < n && Cyfra(tekst[j])) ++j;
        wynik += QStringView(tekst).mid(i, j - i);
        i = j;
      }
    }
  }
  return wynik;
}

}  // namespace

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
  return BezZerWiodacych(wynik);
}
