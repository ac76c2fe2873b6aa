// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpisKrokow.h"

#include <cmath>
#include <vector>

#include "app/TekstyLiczb.h"

namespace {

using szukanie::Obliczenie;

// The options of the text being written (OpisKroku sets them for its call).
thread_local const OpcjeOpisu* opcje = nullptr;

std::string L(double v) { return TekstZLiczby(v, opcje != nullptr ? opcje->cyfry : 15); }

// The point with the numbers of the text being written.
std::string P(const double* x, int n);

// "f = value", or in words that evaluation i gave no value, and why when
// the evaluator said so ("f = NAN" told a student nothing).
std::string RowneF(double f, std::size_t i) {
  if (!std::isnan(f)) return "f = " + L(f);
  std::string t = "wartości funkcji nie da się tu obliczyć";
  const std::string powod =
      opcje != nullptr && opcje->bladObliczenia ? opcje->bladObliczenia(i) : std::string();
  if (!powod.empty()) t += " (" + powod + ")";
  return t;
}

std::string Os(std::size_t j) { return std::string("x").append(std::to_string(j + 1)); }

// The pattern point after a successful sweep, as the search forms it.
std::vector<double> PunktWzorcowy(const double* nowa, const double* stara, int n) {
  std::vector<double> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double dwaRazy = 2.0 * nowa[i];
    p[static_cast<std::size_t>(i)] = dwaRazy - stara[i];
  }
  return p;
}

// The evaluation that the sweep of evaluation i started with.
std::size_t PoczatekEtapu(const ZapisKrokow& z, std::size_t i) {
  while (i > 0 && z[i].rodzaj != Obliczenie::Poczatek) --i;
  return i;
}

std::string Proba(const ZapisKrokow& z, std::size_t i) {
  const KrokSzukania& k = z[i];
  const bool wprzod = k.rodzaj == Obliczenie::WPrzodLepsza || k.rodzaj == Obliczenie::WPrzodGorsza;
  const bool lepsza = k.rodzaj == Obliczenie::WPrzodLepsza || k.rodzaj == Obliczenie::WsteczLepsza;
  std::string t = wprzod ? "Próba w przód wzdłuż " : "Próba wstecz wzdłuż ";
  t += Os(k.j) + ": " + Os(k.j) + " = " + L(z.X(i)[k.j]) + (wprzod ? " (+τ)" : " (−τ)") + ", " +
       RowneF(k.f, i);
  const std::string czym =
      z.HookeJeeves() ? " (najlepsza wartość tego ruchu próbnego)" : " (wartość w punkcie ruchu)";
  if (lepsza) {
    t += " < " + L(k.porownanie) + czym + ": próba przyjęta";
    t += z.HookeJeeves() ? ", ruch próbny idzie dalej z tego punktu."
                         : ". Następny ruch zaczyna się od tego punktu, znów od x1.";
  } else {
    if (std::isnan(k.f))
      t += ": próba odrzucona";
    else
      t += " nie jest mniejsze od " + L(k.porownanie) + czym + ": próba odrzucona";
    t += wprzod ? std::string("; teraz próba wstecz, x").append(std::to_string(k.j + 1)) + " − τ."
                : "; " + Os(k.j) + " wraca do wartości sprzed prób.";
  }
  return t;
}

// An evaluation of an NLopt method: the method chooses each point itself;
// what the record tells is whether it was a new best point.
std::string KrokNlopt(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec) {
  const KrokSzukania& k = z[i];
  const OpisSzukania& o = z.Opis();
  const std::string p = P(z.X(i), z.Zmienne());
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  if (k.rodzaj == Obliczenie::Poczatek)
    t += "Punkt startowy x = " + p + ": " + RowneF(k.f, i) + ". Metoda sama wybiera kolejne " +
         (o.nelderMead ? std::string("punkty: wierzchołki sympleksu początkowego, potem odbicia, "
                                     "ekspansje, kontrakcje i redukcje.")
                       : "punkty, zaczynając od kroku " + L(o.parametryNlopt.krok) + ".");
  else if (k.rodzaj == Obliczenie::WPrzodLepsza)
    t += "Punkt x = " + p + " wybrany przez metodę: f = " + L(k.f) + " < " + L(k.porownanie) +
         " (najmniejsza wartość dotąd): nowy najlepszy punkt, następny punkt drogi.";
  else if (std::isnan(k.f))
    t += "Punkt x = " + p + " wybrany przez metodę: " + RowneF(k.f, i) + ".";
  else
    t += "Punkt x = " + p + " wybrany przez metodę: f = " + L(k.f) + " nie jest mniejsze od " +
         L(k.porownanie) + " (najmniejsza wartość dotąd).";
  if (koniec == Zdarzenie::KoniecNlopt)
    t += " Tu metoda kończy szukanie: " + z.PowodNlopt() + ".";
  else if (koniec == Zdarzenie::Przerwano)
    t += o.limit ? " Tu szukanie zatrzymał limit obliczeń; wynikiem jest najlepszy punkt."
                 : " Tu użytkownik przerwał szukanie; wynikiem jest najlepszy punkt.";
  return t;
}

// The centroid of the simplex of iteration `it` without its worst vertex,
// summed vertex after vertex as the method sums it.
std::vector<double> Srodek(const ZapisKrokow& z, std::size_t it) {
  const int n = z.Zmienne();
  const std::uint32_t* s = z.Sympleks(it);
  std::vector<double> c(z.X(s[0]), z.X(s[0]) + n);
  for (int j = 1; j < n; ++j)
    for (int i = 0; i < n; ++i) c[std::size_t(i)] = c[std::size_t(i)] + z.X(s[j])[i];
  for (double& v : c) v = v / static_cast<double>(n);
  return c;
}

// An evaluation of the program's own Nelder-Mead: its operation in the
// iteration's simplex, and what its value decides.
std::string KrokNeldera(const ZapisKrokow& z, std::size_t i, Zdarzenie koniec) {
  using szukanie::OperacjaSympleksu;
  const KrokSzukania& k = z[i];
  const OpisSzukania& o = z.Opis();
  const int n = z.Zmienne();
  const std::string p = P(z.X(i), n);
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";
  const std::ptrdiff_t it = z.IteracjaKroku(i);
  const bool adapt = o.parametryNelderMead.adaptacyjne;
  const double dn = static_cast<double>(n);
  const double gamma = adapt ? 1 + 2 / dn : 2, rho = adapt ? 0.75 - 1 / (2 * dn) : 0.5,
               sigma = adapt ? 1 - 1 / dn : 0.5;
  if (k.operacja == OperacjaSympleksu::Wierzcholek || it < 0) {
    if (i == 0)
      t += "Punkt startowy x = " + p + ": " + RowneF(k.f, i) +
           ". To pierwszy wierzchołek sympleksu początkowego; pozostałe to start przesunięty "
           "wzdłuż każdej osi po kolei.";
    else
      t += "Wierzchołek " + std::to_string(i + 1) +
           " sympleksu początkowego (przesunięcie wzdłuż " + Os(i - 1) + "): x = " + p + ", " +
           RowneF(k.f, i) + ".";
    if (i == static_cast<std::size_t>(n))
      t += " Sympleks początkowy gotowy: " + std::to_string(n + 1) +
           " wierzchołków, uporządkowanych według wartości od najlepszego do najgorszego.";
  } else {
    const std::uint32_t* s = z.Sympleks(static_cast<std::size_t>(it));
    const std::size_t h = s[n];
    const double fNaj = z[s[0]].f, fDrugi = z[s[n > 0 ? n - 1 : 0]].f, fH = z[h].f;
    const std::vector<double> c = Srodek(z, static_cast<std::size_t>(it));
    const std::string iter =
        "Iteracja " + std::to_string(it + 2) + ". ";  // the initial simplex is the first
    const std::string przyjeta = ": punkt przyjęty, zastępuje najgorszy wierzchołek.";
    switch (k.operacja) {
      case OperacjaSympleksu::Odbicie:
        t += iter + "Najgorszy wierzchołek x_h = " + P(z.X(h), n) + " (f = " + L(fH) +
             "), najlepszy f = " + L(fNaj) + ", drugi najgorszy f = " + L(fDrugi) +
             ". Środek ciężkości pozostałych x̄ = " + P(c.data(), n) +
             ". Odbicie x_r = x̄ + (x̄ − x_h) = " + p + ": " + RowneF(k.f, i);
        if (k.f < fNaj)
          t += " < " + L(fNaj) +
               " (najlepszy): odbicie lepsze od wszystkich, teraz próba "
               "ekspansji.";
        else if (k.f < fDrugi)
          t += " < " + L(fDrugi) + " (drugi najgorszy)" + przyjeta;
        else if (k.f < fH)
          t += ", między drugim najgorszym (" + L(fDrugi) + ") a najgorszym (" + L(fH) +
               "): odbicie odrzucone, teraz kontrakcja zewnętrzna.";
        else
          t += " nie jest mniejsze od " + L(fH) +
               " (najgorszy): odbicie odrzucone, teraz kontrakcja wewnętrzna.";
        break;
      case OperacjaSympleksu::Ekspansja: {
        const double fr = i > 0 ? z[i - 1].f : k.f;
        t += iter + "Ekspansja x_e = x̄ + " + L(gamma) + "·(x̄ − x_h) = " + p + ": " + RowneF(k.f, i);
        if (k.f < fr)
          t += " < " + L(fr) + " (odbicie): ekspansja przyjęta, zastępuje najgorszy wierzchołek.";
        else
          t += " nie jest mniejsze od " + L(fr) +
               " (odbicie): ekspansja odrzucona, najgorszy wierzchołek zastępuje odbicie.";
        break;
      }
      case OperacjaSympleksu::KontrakcjaZewnetrzna: {
        const double fr = i > 0 ? z[i - 1].f : k.f;
        t += iter + "Kontrakcja zewnętrzna x_c = x̄ + " + L(rho) + "·(x_r − x̄) = " + p + ": " +
             RowneF(k.f, i);
        if (k.f <= fr)
          t += " ≤ " + L(fr) + " (odbicie)" + przyjeta;
        else
          t += " > " + L(fr) +
               " (odbicie): kontrakcja odrzucona, teraz redukcja sympleksu ku "
               "najlepszemu wierzchołkowi.";
        break;
      }
      case OperacjaSympleksu::KontrakcjaWewnetrzna:
        t += iter + "Kontrakcja wewnętrzna x_cc = x̄ − " + L(rho) + "·(x̄ − x_h) = " + p + ": " +
             RowneF(k.f, i);
        if (k.f < fH)
          t += " < " + L(fH) + " (najgorszy)" + przyjeta;
        else
          t += " nie jest mniejsze od " + L(fH) +
               " (najgorszy): kontrakcja odrzucona, teraz redukcja sympleksu ku najlepszemu "
               "wierzchołkowi.";
        break;
      case OperacjaSympleksu::Redukcja: {
        const std::size_t w = s[k.wierzcholek];
        t += iter + "Redukcja: wierzchołek " + P(z.X(w), n) + " (f = " + L(z[w].f) +
             ") przesuwa się ku najlepszemu " + P(z.X(s[0]), n) + ": x = x_1 + " + L(sigma) +
             "·(x − x_1) = " + p + ", " + RowneF(k.f, i) + ".";
        break;
      }
      default:
        t += "Punkt x = " + p + ": " + RowneF(k.f, i) + ".";
        break;
    }
  }
  if (koniec == Zdarzenie::KoniecNlopt)
    t += " Tu metoda kończy szukanie: " + z.PowodNlopt() + ".";
  else if (koniec == Zdarzenie::Przerwano)
    t += o.limit ? " Tu szukanie zatrzymał limit obliczeń; wynikiem jest najlepszy punkt."
                 : " Tu użytkownik przerwał szukanie; wynikiem jest najlepszy punkt.";
  return t;
}

}  // namespace

std::string TekstPunktu(const double* x, int n, int najwiecej, int cyfry) {
  std::string t = "(";
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += ", ";
    if (i == najwiecej) {
      t += "…";
      break;
    }
    t += TekstZLiczby(x[i], cyfry);
  }
  return t + ")";
}

namespace {
std::string P(const double* x, int n) {
  return TekstPunktu(x, n, 6, opcje != nullptr ? opcje->cyfry : 15);
}
}  // namespace

std::string OpisKroku(const ZapisKrokow& z, std::size_t i, const OpcjeOpisu& opcjeOpisu) {
  struct Ustaw {
    const OpcjeOpisu* poprzednie;
    explicit Ustaw(const OpcjeOpisu* o) : poprzednie(opcje) { opcje = o; }
    ~Ustaw() { opcje = poprzednie; }
  } ustaw(&opcjeOpisu);
  const KrokSzukania& k = z[i];
  const int n = z.Zmienne();
  const OpisSzukania& o = z.Opis();
  const std::string p = P(z.X(i), n);
  const Zdarzenie koniec = i + 1 == z.Rozmiar() ? z.Zakonczenie() : Zdarzenie::Brak;
  if (o.nelderMead && (k.operacja != szukanie::OperacjaSympleksu::Brak))
    return KrokNeldera(z, i, koniec);
  if (o.nlopt >= 0 || o.nelderMead) return KrokNlopt(z, i, koniec);
  std::string t = std::string("Obliczenie ").append(std::to_string(i + 1)) + ". ";

  switch (k.rodzaj) {
    case Obliczenie::Poczatek:
      if (i == 0) {
        t += "Punkt startowy x = " + p + ": " + RowneF(k.f, i) + ". ";
        t += z.HookeJeeves()
                 ? "Pierwszy ruch próbny z krokiem τ = " + L(k.tau) +
                       ": wzdłuż każdej osi po kolei próba +τ, a gdy nie zmniejsza wartości, −τ."
                 : "Ruch wzdłuż osi ze stałym krokiem τ = " + L(k.tau) +
                       ": po kolei x1, x2, … próba +τ, a gdy nie zmniejsza wartości, −τ.";
      } else if (!z.HookeJeeves()) {
        t += "Nowy ruch od przyjętego punktu " + p + ", znów od x1: f = " + L(k.f) +
             " obliczone ponownie.";
      } else if (z[i - 1].zdarzenie == Zdarzenie::NowaBaza) {
        t += "Punkt wzorcowy " + p + ": f = " + L(k.f) +
             ". Od niego zaczyna się ruch próbny z krokiem τ = " + L(k.tau) +
             "; próby porównuje się z tą wartością.";
      } else {
        t += "Powrót do bazy " + p + " z krótszym krokiem τ = " + L(k.tau) + ": f = " + L(k.f) +
             ". Od niej zaczyna się nowy ruch próbny.";
      }
      break;
    case Obliczenie::WPrzodLepsza:
    case Obliczenie::WPrzodGorsza:
    case Obliczenie::WsteczLepsza:
    case Obliczenie::WsteczGorsza:
      t += Proba(z, i);
      break;
    case Obliczenie::KoniecRuchu:
      t += "Koniec ruchu próbnego: punkt " + p +
           ", do którego doszedł, obliczony ponownie: f = " + L(k.f) + ".";
      break;
    case Obliczenie::StaraBaza: {
      t += "Stara baza " + p + " obliczona ponownie: f = " + L(k.f) + ". ";
      const std::string fN = L(k.porownanie);
      const double* koniecRuchu = i > 0 ? z.X(i - 1) : z.X(i);
      if (k.zdarzenie == Zdarzenie::NowaBaza) {
        const std::vector<double> w = PunktWzorcowy(koniecRuchu, z.X(i), n);
        t += fN + " < " + L(k.f) + ": ruch próbny udany, " + P(koniecRuchu, n) +
             " jest nową bazą. Krok wzorcowy: następny ruch próbny zacznie się od punktu "
             "wzorcowego 2·(nowa baza) − (stara baza) = " +
             P(w.data(), n) + ".";
      } else if (koniec == Zdarzenie::ZmienPunktStartowy) {
        t += fN + " nie jest mniejsze od " + L(k.f) +
             ": już pierwszy ruch próbny nie znalazł punktu lepszego od startowego. Metoda nie "
             "skraca kroku, tylko kończy z komunikatem „Zmień punkt startowy.”";
      } else {
        const double krotszy = o.beta * k.tau;
        t += fN + " nie jest mniejsze od " + L(k.f) + ": ruch próbny nieudany. Powrót do bazy " +
             p + " i krótszy krok: τ = β·τ = " + L(o.beta) + "·" + L(k.tau) + " = " + L(krotszy) +
             ". ";
        if (koniec == Zdarzenie::KoniecEpsilon)
          t += "τ = " + L(krotszy) + " < ε = " + L(o.epsilon) +
               ": koniec szukania. Wynik: x = " + p + ", f = " + L(k.f) + ".";
        else if (koniec == Zdarzenie::KoniecKrokStoi)
          t += "Krok τ = " + L(krotszy) +
               " nie zmienia już żadnej współrzędnej: koniec szukania. Wynik: x = " + p +
               ", f = " + L(k.f) + ".";
        else
          t += "τ = " + L(krotszy) + " ≥ ε = " + L(o.epsilon) + ": szukanie trwa.";
      }
      break;
    }
  }
  if (koniec == Zdarzenie::KoniecBezRuchu) {
    const std::size_t s = PoczatekEtapu(z, i);
    t += " Żadna próba tego ruchu nie zmniejszyła wartości: koniec szukania. Wynik: x = " +
         P(z.X(s), n) + ", f = " + L(z[s].f) + ".";
  }
  if (koniec == Zdarzenie::Przerwano && o.limit)
    t += " Tu szukanie zatrzymał limit obliczeń; wynikiem jest " +
         std::string(z.HookeJeeves() ? "ostatnia baza." : "ostatni przyjęty punkt.");
  else if (koniec == Zdarzenie::Przerwano)
    t += z.HookeJeeves()
             ? " Tu użytkownik przerwał szukanie; wynikiem jest ostatnia baza."
             : " Tu użytkownik przerwał szukanie; wynikiem jest ostatni przyjęty punkt.";
  return t;
}
