#include "methods/MetodaMinim.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/OknoPostepu.h"
#include "app/TForm1.h"
#include "app/TekstyLiczbQt.h"

namespace {

// Evaluations between two looks at the clock. Cheap enough that reading the
// clock costs far below 1% of a search, frequent enough that even slow
// functions are looked at every few milliseconds.
constexpr std::uint32_t kObliczenMiedzySprawdzeniami = 1024;
constexpr auto kOpoznienieOkna = std::chrono::milliseconds(500);
constexpr auto kOdstepZdarzen = std::chrono::milliseconds(50);
constexpr auto kOdstepOdswiezania = std::chrono::milliseconds(250);

}  // namespace

MetodaMinim::MetodaMinim() = default;
MetodaMinim::~MetodaMinim() = default;

double MetodaMinim::WartoscFunkcji(const double* punkt) {
  TForm1* okno = Form1;
  std::copy_n(punkt, okno->ilzm, okno->wartosciZmiennych);
  return Ocen(okno->parser);
}

void MetodaMinim::ZglosBladWykonania() {
  TForm1* okno = Form1;
  okno->SBopbl->setText(okno->RaportBleduWykonania());
  okno->Lwartf->setText(QStringLiteral("ERR"));
}

void MetodaMinim::PokazWynik(const double* punkt) {
  const double v = WartoscFunkcji(punkt);
  TForm1* okno = Form1;
  QString tekst = QStringLiteral("wynik:\n");
  QString podpis = QStringLiteral("f( ");
  for (int i = 1; i <= okno->ilzm; ++i) {
    tekst += QStringLiteral("x%1 = %2\n").arg(i).arg(QTekstZLiczby(punkt[i - 1]));
    podpis += QString::fromUtf8(okno->nazwyZmiennych[i - 1]);
    if (i < okno->ilzm) podpis += QStringLiteral(", ");
  }
  tekst += podpis + QStringLiteral(" ) = ") + QTekstZLiczby(v);
  okno->Lwynik->setText(tekst);
  okno->Lwynik->show();
  okno->Lwartf->setText(QTekstZLiczby(v));
}

void MetodaMinim::PokazPrzerwanyWynik(const Punkt& punkt) {
  const std::uint64_t przed = liczbaObliczen;
  PokazWynik(punkt);
  Form1->SBopbl->setText(
      QStringLiteral("Szukanie przerwane przez użytkownika po %1 obliczeniach wartości funkcji; "
                     "pokazano najlepszy punkt osiągnięty do tej pory.")
          .arg(przed));
}

MetodaMinim::Przebieg::Przebieg(MetodaMinim& m)
    : metoda(m),
      parser(Form1->parser),
      tabela(Form1->wartosciZmiennych),
      zapis(Form1->przebiegSzukania) {
  // A new course, on the function as it was compiled for this run.
  zapis.Zacznij(Form1->ilzm, metoda.krokDoPokazania != nullptr);
  Form1->funkcjaPrzebiegu = Form1->Ef->text();
  metoda.wTrakcie = true;
  metoda.przerwano = false;
  metoda.liczbaObliczen = 0;
  metoda.najlepszaWartosc = HUGE_VAL;
  metoda.doSprawdzenia = kObliczenMiedzySprawdzeniami;
  metoda.poczatek = Zegar::now();
  metoda.ostatnieZdarzenia = metoda.poczatek;
  metoda.ostatnieOdswiezenie = metoda.poczatek;
}

MetodaMinim::Przebieg::~Przebieg() {
  metoda.wTrakcie = false;
  metoda.ZamknijOknoPostepu();
}

void MetodaMinim::SprawdzPostep() {
  doSprawdzenia = kObliczenMiedzySprawdzeniami;
  const Zegar::time_point teraz = Zegar::now();
  if (!oknoPostepu) {
    if (teraz - poczatek < kOpoznienieOkna) return;
    // Modal over the main window: while the search runs, no other command can
    // reach the tables it works on.
    oknoPostepu = std::make_unique<OknoPostepu>(Form1);
    oknoPostepu->naPrzerwanie = [this] { przerwano = true; };
    oknoPostepu->pokazKrok(krokDoPokazania != nullptr);
    oknoPostepu->odswiez(liczbaObliczen, najlepszaWartosc,
                         krokDoPokazania ? *krokDoPokazania : 0.0);
    oknoPostepu->show();
    ostatnieOdswiezenie = teraz;
  } else if (teraz - ostatnieOdswiezenie >= kOdstepOdswiezania) {
    oknoPostepu->odswiez(liczbaObliczen, najlepszaWartosc,
                         krokDoPokazania ? *krokDoPokazania : 0.0);
    ostatnieOdswiezenie = teraz;
  }
  if (teraz - ostatnieZdarzenia >= kOdstepZdarzen) {
    ostatnieZdarzenia = teraz;
    QApplication::processEvents();
  }
}

void MetodaMinim::ZamknijOknoPostepu() {
  if (!oknoPostepu) return;
  oknoPostepu->naPrzerwanie = nullptr;
  oknoPostepu->hide();
  oknoPostepu.reset();
}
