// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Cel of a replay for the map (ZapisKrokow::Powtorz), over which each
// family runs its core again (MapaMetody::powtorz, methods/metody/). Plain C++.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "evaluator/ObliczanieWyrazenia.h"
#include "methods/Szukanie.h"
#include "methods/ZapisKrokow.h"

namespace powtorka {

inline bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool TeSameBity(const double* a, const double* b, int n) {
  return std::memcmp(a, b, sizeof(double) * static_cast<std::size_t>(n)) == 0;
}

}  // namespace powtorka

// The Cel of a replay: the whole function evaluated at every call (the
// program's run may save an evaluation at an unchanged point, never its
// value or its count), each evaluation recorded, each point of the course
// compared with the run's course as it comes, and a stop where the run was
// stopped, where the record is full, or where the replay is asked to stop.
struct CelPowtorki : szukanie::BezZapisu, szukanie::WTabeli<CelPowtorki> {
  CelPowtorki(ObliczanieWyrazenia& p, double* t, ZapisKrokow& z, const KopiaPrzebiegu* r,
              std::uint64_t stop, double k, SterowaniePowtorki* s)
      : parser(p), tabela(t), zapis(z), przebieg(r), doZatrzymania(stop), krok(k), sterowanie(s) {}
  ObliczanieWyrazenia& parser;
  double* tabela;
  ZapisKrokow& zapis;
  const KopiaPrzebiegu* przebieg;
  std::uint64_t doZatrzymania;  // the run was stopped after so many evaluations
  double krok;
  SterowaniePowtorki* sterowanie;
  bool zatrzymany = false;  // stopped on request, before the run's own end

  // The course: rows so far, the next kept row of the run's course to
  // compare with, and the first difference.
  std::uint64_t wiersze = 0;
  std::size_t nastepny = 0;
  std::string roznica;

  double* Punkt() { return tabela; }
  double Wartosc() {
    const double f = parser.WartoscWyrazenia();
    zapis.Dodaj(tabela, f, krok);
    return f;
  }
  bool Przerwano() {
    if (zapis.obliczenia >= doZatrzymania || zapis.obliczenia > zapis.limit) return true;
    if (sterowanie == nullptr) return false;
    sterowanie->obliczenia.store(zapis.obliczenia, std::memory_order_relaxed);
    if (sterowanie->przerwij.load(std::memory_order_relaxed)) zatrzymany = true;
    return zatrzymany;
  }
  void Obliczono(szukanie::Obliczenie co, std::size_t j, double porownanie) {
    zapis.Oznacz(co, j, porownanie);
  }
  static constexpr bool kSympleks = true;
  void IteracjaSympleksu(const std::uint64_t* numery, std::size_t /*n*/) { zapis.Iteracja(numery); }
  void KrokSympleksu(szukanie::OperacjaSympleksu co, std::size_t wierzcholek) {
    zapis.Operacja(co, wierzcholek);
  }
  void Start(const double* p, double f, double k) {
    zapis.Zdarz(Zdarzenie::Start);
    Wiersz(p, f, k);
  }
  void NowaBaza(const double* p, double f, double k) {
    zapis.Zdarz(Zdarzenie::NowaBaza);
    Wiersz(p, f, k);
  }
  void KrotszyKrok(const double* p, double f, double k) {
    zapis.Zdarz(Zdarzenie::KrotszyKrok);
    Wiersz(p, f, k);
    krok = k;
  }
  void Ruch(const double* p, double f, double k) {
    zapis.Zdarz(Zdarzenie::Ruch);
    Wiersz(p, f, k);
    ostatni.assign(p, p + zapis.n);
  }
  // The point of the last accepted move (NLopt's best point).
  std::vector<double> ostatni;
  const double* OstatniPunkt() const { return ostatni.data(); }

  // Row `wiersze` of the course, compared with the run's where that kept it.
  void Wiersz(const double* p, double f, double k) {
    ++wiersze;
    if (przebieg == nullptr || !roznica.empty()) return;
    if (nastepny >= przebieg->Wiersze() || przebieg->Numer(nastepny) != wiersze) return;
    const std::size_t i = nastepny++;
    const bool zgodny =
        przebieg->Obliczenia(i) == zapis.obliczenia && powtorka::TeSameBity(przebieg->F(i), f) &&
        (!przebieg->ZKrokiem() || powtorka::TeSameBity(przebieg->Tau(i), k)) &&
        przebieg->Zmienne() == zapis.n && powtorka::TeSameBity(przebieg->X(i), p, zapis.n);
    if (!zgodny)
      roznica = std::string("wiersz ").append(std::to_string(wiersze)) +
                " przebiegu jest inny niż w szukaniu";
  }
};
