// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window "Przebieg szukania": the course of the last search as a table
// (no., evaluations, f, τ, x1 … xn), as a chart of f against the number of
// evaluations (both axes logarithmic; the axis of f linear as the user
// chooses), and "Zapisz CSV…", which writes the rows to a file.
// Modeless; it shows whatever the course holds when Odswiez is called (the
// chart of a hidden window when it is shown).

#include <QAbstractTableModel>
#include <QSharedPointer>
#include <QWidget>

#include "app/ZapisCsv.h"
#include "methods/ZapisPrzebiegu.h"

class PodzialkaLogQcp;
class QComboBox;
class QCustomPlot;
class QLabel;
class QPushButton;
class QTableView;

// The rows of a course for a table view; reads the course as it is.
class ModelPrzebiegu : public QAbstractTableModel {
  Q_OBJECT
 public:
  ModelPrzebiegu(const ZapisPrzebiegu& zapis, QObject* wlasciciel);
  int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
  int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
  QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation kierunek,
                      int rola = Qt::DisplayRole) const override;
  // After the course has changed.
  void Odswiez();
  // The header of the step column; empty: no such column (a method
  // without a step).
  void UstawKrok(const QString& naglowek);

 private:
  int Stale() const { return krok.isEmpty() ? 3 : 4; }
  const ZapisPrzebiegu& zapis;
  QString krok = QStringLiteral("τ");
  int wiersze = 0;
  int kolumny = 0;
};

class OknoPrzebiegu : public QWidget {
  Q_OBJECT
 public:
  OknoPrzebiegu(const ZapisPrzebiegu& zapis, QWidget* wlasciciel);

  // Shows the course anew; `opis` says what was searched (method, function),
  // `podpowiedz` is the heading's tooltip (the whole of a long function).
  void Odswiez(const QString& opis, const QString& podpowiedz = QString());
  // The header of the course table's step column (the method's name of its
  // step, "τ" at first); empty: the method has none, nor the column.
  void UstawKrok(const QString& naglowek);
  void BzapiszCSVClick();

  QLabel* Lopis = nullptr;
  QTableView* Tprzebieg = nullptr;
  QCustomPlot* Wykres = nullptr;
  // The scale of the axis of f: logarytmiczna (of f − f_min where f is not
  // above 0 everywhere), liniowa.
  QComboBox* Cskala = nullptr;
  QPushButton* BzapiszCSV = nullptr;
  QPushButton* Bmapa = nullptr;  // opens the map of the same search (the main window wires it)
  ModelPrzebiegu* model = nullptr;

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  void RysujWykres();
  void UstawLiczbePodzialek();
  const ZapisPrzebiegu& zapis;
  QSharedPointer<PodzialkaLogQcp> podzialkaX, podzialkaY;
  bool wykresDoNarysowania = false;
};

// Writes the rows as CSV of the kind given (app/ZapisCsv.h) into `nazwa`
// through a temporary file in the same directory, renamed over `nazwa` only
// once all of it is written; false, after a message, when that fails
// (nothing of the old file is touched).
bool ZapiszPrzebiegCsv(const ZapisPrzebiegu& zapis, const QString& nazwa, QWidget* wlasciciel,
                       RodzajCsv rodzaj = RodzajCsv::Zwykly);
