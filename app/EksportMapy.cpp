// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EksportMapy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <new>

#include "app/Etykieta.h"
#include "app/Komunikat.h"
#include "app/OpisKrokow.h"
#include "app/Qcp.h"
#include "app/TekstyLiczbQt.h"
#include "app/ZapisPliku.h"
#include "methods/TabelaMetod.h"
#include "methods/TekstKroku.h"
#include "methods/ZapisKrokow.h"

namespace {

// The figure in its logical pixels: the title lines over the chart.
struct Rysunek {
  QStringList tytul;  // one line, or one for each part of the title
  QFont czcionka;
  double wysokoscTytulu = 0;
};

// The title in one line when it fits in `szerokosc`, else in its two parts
// (each cut with "…" when even that is too wide).
Rysunek UlozTytul(const QCustomPlot& wykres, const QString& tytul, int szerokosc,
                  QPaintDevice* urzadzenie) {
  Rysunek r;
  r.czcionka = wykres.xAxis->labelFont();
  r.czcionka.setPointSizeF(r.czcionka.pointSizeF() * 1.15);
  const QFontMetricsF miary(r.czcionka, urzadzenie);
  const double miejsce = szerokosc - 2 * miary.averageCharWidth();
  const QStringList czesci = tytul.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QString razem = czesci.join(QStringLiteral(", "));
  if (miary.horizontalAdvance(razem) <= miejsce)
    r.tytul << razem;
  else
    for (const QString& c : czesci) r.tytul << miary.elidedText(c, Qt::ElideRight, miejsce);
  r.wysokoscTytulu =
      r.tytul.isEmpty() ? 0.0 : miary.lineSpacing() * r.tytul.size() + miary.height() * 0.6;
  return r;
}

// Draws the figure on `malarz` in a szerokosc × wysokosc area of logical
// pixels at its origin.
void Rysuj(QCustomPlot& wykres, QCPPainter& malarz, const Rysunek& r, int szerokosc, int wysokosc) {
  const int wysokoscTytulu = static_cast<int>(std::ceil(r.wysokoscTytulu));
  const int wysokoscWykresu = std::max(1, wysokosc - wysokoscTytulu);
  // The chart's legend places its items by the width of the chart being
  // laid out; a first pass on a device of one pixel lays the chart out at
  // the figure's size, the second draws it so laid out.
  {
    QImage proba(1, 1, QImage::Format_RGB32);
    QCPPainter p(&proba);
    wykres.toPainter(&p, szerokosc, wysokoscWykresu);
  }
  malarz.save();
  malarz.setPen(Qt::black);
  malarz.setFont(r.czcionka);
  const QFontMetricsF miary(r.czcionka, malarz.device());
  for (int i = 0; i < r.tytul.size(); ++i)
    malarz.drawText(
        QRectF(0, miary.height() * 0.3 + i * miary.lineSpacing(), szerokosc, miary.lineSpacing()),
        Qt::AlignHCenter | Qt::AlignTop, r.tytul[i]);
  malarz.translate(0, wysokoscTytulu);
  wykres.toPainter(&malarz, szerokosc, wysokoscWykresu);
  malarz.restore();
}

// The PNG: a figure larger than kSzerokoscRysunku × kWysokoscRysunku is
// drawn at about that logical size and scaled up to the pixels asked for; a
// smaller one at its own size. Empty when there was no memory for the image.
QByteArray Png(QCustomPlot& wykres, const QString& tytul, int szerokosc, int wysokosc) {
  const double skala = std::max(
      1.0, std::min(double(szerokosc) / kSzerokoscRysunku, double(wysokosc) / kWysokoscRysunku));
  const int w = std::max(1, static_cast<int>(std::lround(szerokosc / skala)));
  const int h = std::max(1, static_cast<int>(std::lround(wysokosc / skala)));
  QByteArray bajty;
  {
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    if (obraz.isNull()) return bajty;
    obraz.fill(Qt::white);
    {
      QCPPainter malarz(&obraz);
      if (!malarz.isActive()) return bajty;
      malarz.setMode(QCPPainter::pmNonCosmetic);
      malarz.scale(skala, skala);
      Rysuj(wykres, malarz, UlozTytul(wykres, tytul, w, &obraz), w, h);
    }
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "png");
    if (!pisarz.write(obraz)) bajty.clear();
  }
  return bajty;
}

// The PDF: one A4 landscape page, the chart filling it within the margins.
QByteArray Pdf(QCustomPlot& wykres, const QString& tytul) {
  QByteArray bajty;
  QBuffer bufor(&bajty);
  bufor.open(QIODevice::WriteOnly);
  {
    QPdfWriter pisarz(&bufor);
    pisarz.setCreator(QStringLiteral("Minimalizacja"));
    pisarz.setTitle(QString(tytul).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    pisarz.setResolution(kRozdzielczoscPdf);
    const QMarginsF marginesy(kMarginesStronyMm, kMarginesStronyMm, kMarginesStronyMm,
                              kMarginesStronyMm);
    pisarz.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, marginesy,
                                     QPageLayout::Millimeter));
    const QRect obszar = pisarz.pageLayout().paintRectPixels(kRozdzielczoscPdf);
    QCPPainter malarz;
    if (!malarz.begin(&pisarz)) return QByteArray();
    malarz.setMode(QCPPainter::pmVectorized);
    malarz.setMode(QCPPainter::pmNoCaching);
    malarz.setMode(QCPPainter::pmNonCosmetic);
    Rysuj(wykres, malarz, UlozTytul(wykres, tytul, obszar.width(), &pisarz), obszar.width(),
          obszar.height());
    if (!malarz.end()) return QByteArray();
  }
  return bajty;
}

// Writes `bajty` to `nazwa` through QSaveFile (see ZapiszPrzebiegCsv):
// unbuffered, so that every short write shows, and committed only when all
// of it was written. Empty on success, else why not.
QString Zapisz(const QString& nazwa, const QByteArray& bajty) {
  QSaveFile plik(nazwa);
  QFileDevice::FileError blad = QFileDevice::NoError;
  if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    blad = QFileDevice::OpenError;
  else if (plik.write(bajty) != bajty.size())
    blad = QFileDevice::WriteError;
  else if (plik.commit())
    return QString();
  else
    blad = plik.error() != QFileDevice::NoError ? plik.error() : QFileDevice::WriteError;

  return PowodNieudanegoZapisu(plik, blad);
}

}  // namespace

QString TytulObrazuMapy(const ZapisKrokow& zapis, const QString& funkcja, std::size_t pozycja,
                        const QString& przekroj) {
  const OpisSzukania& o = zapis.Opis();
  QString punktPrzekroju = przekroj;  // the window's line, without its closing colon
  if (punktPrzekroju.endsWith(QLatin1Char(':'))) punktPrzekroju.chop(1);
  const MapaMetody& mapa = o.metoda->mapa;
  const QString metoda = QString::fromUtf8(mapa.tytul);
  QStringList parametry;
  if (mapa.parametry != nullptr) {
    const PisanieKroku pisanie{[](double v) { return TekstZLiczby(v); }, nullptr};
    for (const std::string& p : mapa.parametry(o, pisanie)) parametry << QString::fromStdString(p);
  }
  return metoda + QStringLiteral(", f = ") + SkrotFunkcji(funkcja) + QLatin1Char('\n') +
         QStringLiteral("start ") + QString::fromStdString(TekstPunktu(o.start.data(), o.n)) +
         QStringLiteral(", ") + parametry.join(QStringLiteral(", ")) +
         QStringLiteral(": obliczenie %1 z %2").arg(pozycja).arg(zapis.Rozmiar()) +
         (punktPrzekroju.isEmpty() ? QString() : QLatin1Char('\n') + punktPrzekroju);
}

bool ZapiszObrazMapy(QCustomPlot& wykres, const QString& nazwa, int szerokosc, int wysokosc,
                     const QString& tytul, QWidget* wlasciciel) {
  const bool pdf = nazwa.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
  if (!pdf && double(szerokosc) * wysokosc > double(kNajwiecejPikseli)) {
    PokazBlad(QCoreApplication::translate(
                  "OknoMapy",
                  "Obraz %1 × %2 pikseli jest za duży, by go zapisać do pliku „%3”: "
                  "najwyżej %4 pikseli (np. 8000 × 8000).")
                  .arg(szerokosc)
                  .arg(wysokosc)
                  .arg(nazwa)
                  .arg(kNajwiecejPikseli),
              wlasciciel);
    return false;
  }
  QByteArray bajty;
  try {
    bajty = pdf ? Pdf(wykres, tytul) : Png(wykres, tytul, szerokosc, wysokosc);
  } catch (const std::bad_alloc&) {
    bajty.clear();
  }
  // Drawing the figure laid the chart out at the figure's size; the window
  // shows it, and maps clicks, by the layout of its own size: the first
  // replot places the legend's items for the window's width, the second
  // lays the chart out with them.
  wykres.replot(QCustomPlot::rpImmediateRefresh);
  wykres.replot(QCustomPlot::rpImmediateRefresh);
  QString powod;
  if (bajty.isEmpty())
    powod =
        pdf ? QCoreApplication::translate("OknoMapy", "nie udało się utworzyć dokumentu PDF")
            : QCoreApplication::translate("OknoMapy", "za mało pamięci na obraz %1 × %2 pikseli")
                  .arg(szerokosc)
                  .arg(wysokosc);
  else
    powod = Zapisz(nazwa, bajty);
  if (powod.isEmpty()) return true;
  PokazBlad(QCoreApplication::translate("OknoMapy",
                                        "Nie udało się zapisać obrazu do pliku „%1”: %2. "
                                        "Plik o tej nazwie, jeśli istniał, nie został zmieniony.")
                .arg(nazwa, powod),
            wlasciciel);
  return false;
}
