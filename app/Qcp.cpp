// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Qcp.h"

#include <typeinfo>
#include <utility>

#include "app/TekstyLiczbQt.h"

namespace {

// The ticks of another ticker, labelled with the program's number texts.
class EtykietyProgramu : public QCPAxisTicker {
 public:
  explicit EtykietyProgramu(QSharedPointer<QCPAxisTicker> podzialka)
      : podzialka(std::move(podzialka)) {}

  void generate(const QCPRange& zakres, const QLocale& jezyk, QChar format, int dokladnosc,
                QVector<double>& kreski, QVector<double>* drobne,
                QVector<QString>* etykiety) override {
    podzialka->generate(zakres, jezyk, format, dokladnosc, kreski, drobne, etykiety);
    if (etykiety == nullptr) return;
    etykiety->resize(kreski.size());
    for (qsizetype i = 0; i < kreski.size(); ++i) (*etykiety)[i] = QTekstZLiczby(kreski[i]);
  }

 private:
  QSharedPointer<QCPAxisTicker> podzialka;
};

// Whether the ticker writes its labels with the locale (QCustomPlot's own
// tickers of numbers); one of the program's own, or one of text, dates or
// times, is left as it is.
bool PiszeLiczbyJezykiem(const QCPAxisTicker* p) {
  const std::type_info& typ = typeid(*p);
  return typ == typeid(QCPAxisTicker) || typ == typeid(QCPAxisTickerLog) ||
         typ == typeid(QCPAxisTickerFixed);
}

}  // namespace

void UstawLiczbyOsi(QCustomPlot* wykres) {
  // QCustomPlot writes with the widget's locale, the system's by default: a
  // decimal comma, digit groups and "1E+00" under Polish settings.
  wykres->setLocale(QLocale::c());
  // Looked at before every drawing, so that a ticker set after this call is
  // covered too. Every axis, the colour scale's among them, is a child of
  // the chart.
  QObject::connect(wykres, &QCustomPlot::beforeReplot, wykres, [wykres] {
    for (QCPAxis* os : wykres->findChildren<QCPAxis*>()) {
      const QSharedPointer<QCPAxisTicker> podzialka = os->ticker();
      if (!podzialka.isNull() && PiszeLiczbyJezykiem(podzialka.data()))
        os->setTicker(QSharedPointer<EtykietyProgramu>::create(podzialka));
    }
  });
}
