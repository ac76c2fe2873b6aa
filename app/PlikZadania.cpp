// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlikZadania.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "app/DokumentJson.h"
#include "app/TekstyLiczb.h"
#include "methods/TabelaMetod.h"

namespace {

QString Cytat(const QString& tekst) { return QStringLiteral("„%1”").arg(tekst); }
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const OpisMetody* MetodaONazwie(const std::string& nazwa) {
  for (const OpisMetody& m : TabelaMetod())
    if (nazwa == m.nazwa) return &m;
  return nullptr;
}

// The members of `o` whose names are not among `znane`, as their texts stood.
ResztaDokumentu::Pola Reszta(const Json& o, std::string_view dokument,
                             std::initializer_list<std::string_view> znane) {
  ResztaDokumentu::Pola wynik;
  for (std::size_t i = 0; i < o.nazwy.size(); ++i) {
    bool znany = false;
    for (std::string_view z : znane) znany = znany || o.nazwy[i] == z;
    if (!znany)
      wynik.emplace_back(o.nazwy[i], std::string(dokument.substr(o.pola[i].od, o.pola[i].dlugosc)));
  }
  return wynik;
}

// --- Writing ---

void Wciecie(std::string& out, int poziom) {
  out.append(static_cast<std::size_t>(2 * poziom), ' ');
}

// The shortest text that reads back as `d`.
void PiszLiczbe(std::string& out, double d) { out += TekstDokladny(d); }

// An object's members, each "name": written by its function, at `poziom`.
class PisarzObiektu {
 public:
  PisarzObiektu(std::string& o, int p) : out(o), poziom(p) { out += '{'; }
  template <class F>
  void Pole(std::string_view nazwa, F&& wartosc) {
    out += pierwszy ? "\n" : ",\n";
    pierwszy = false;
    Wciecie(out, poziom + 1);
    PiszTekstJson(out, nazwa);
    out += ": ";
    wartosc();
  }
  void Reszta(const ResztaDokumentu::Pola& pola) {
    for (const auto& pole : pola) Pole(pole.first, [&] { out += pole.second; });
  }
  void Zamknij() {
    if (!pierwszy) {
      out += '\n';
      Wciecie(out, poziom);
    }
    out += '}';
  }

 private:
  std::string& out;
  int poziom;
  bool pierwszy = true;
};

}  // namespace

std::optional<ZadaniePliku> CzytajZadanie(const QByteArray& bajty, QString& blad) {
  {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(bajty);
    if (utf8.hasError()) {
      blad = QStringLiteral("plik nie jest zapisany w UTF-8");
      return std::nullopt;
    }
  }
  const std::string_view dokument(bajty.constData(), static_cast<std::size_t>(bajty.size()));
  Json o;
  std::string bladJson;
  std::size_t pozycja = 0;
  if (!CzytajJson(dokument, o, bladJson, pozycja)) {
    blad = QStringLiteral("plik nie jest poprawnym JSON-em (bajt %1: %2)")
               .arg(pozycja)
               .arg(Q(bladJson));
    return std::nullopt;
  }
  auto zle = [&blad](const QString& tekst) {
    blad = tekst;
    return std::nullopt;
  };
  using T = Json::Typ;
  const Json* format = o.typ == T::Obiekt ? o.Pole("format") : nullptr;
  if (format == nullptr || format->typ != T::Tekst || format->tekst != "minimalizacja")
    return zle(
        QStringLiteral("to nie jest plik zadania programu Minimalizacja "
                       "(brak \"format\": \"minimalizacja\")"));
  // An integer value within [od, do].
  auto calkowita = [](const Json* v, std::int64_t od,
                      std::int64_t doN) -> std::optional<std::int64_t> {
    if (v == nullptr || v->typ != T::Liczba || !v->calkowita || !v->mieszczaca) return std::nullopt;
    if (v->wartoscCalkowita < od || v->wartoscCalkowita > doN) return std::nullopt;
    return v->wartoscCalkowita;
  };
  const Json* wersja = o.Pole("wersja");
  if (calkowita(wersja, 1, std::numeric_limits<std::int64_t>::max()) == std::nullopt)
    return zle(QStringLiteral("\"wersja\" musi być liczbą całkowitą od 1"));
  if (wersja->wartoscCalkowita > kWersjaPlikuZadania)
    return zle(QStringLiteral("plik jest w wersji %1 formatu, nowszej niż ta, którą zna ten "
                              "program (%2); otwórz go nowszą wersją programu")
                   .arg(wersja->wartoscCalkowita)
                   .arg(kWersjaPlikuZadania));
  const Json* p = o.Pole("problem");
  if (p == nullptr || p->typ != T::Obiekt) return zle(QStringLiteral("brak obiektu \"problem\""));

  ZadaniePliku z;
  const std::optional<std::int64_t> n = calkowita(p->Pole("n"), 1, 99);
  if (!n) return zle(QStringLiteral("\"n\" musi być liczbą całkowitą od 1 do 99"));
  z.n = static_cast<int>(*n);

  const Json* funkcja = p->Pole("funkcja");
  if (funkcja == nullptr || funkcja->typ != T::Tekst)
    return zle(QStringLiteral("\"funkcja\" musi być tekstem"));
  z.funkcja = funkcja->tekst;

  const Json* start = p->Pole("start");
  if (start == nullptr || start->typ != T::Tablica ||
      start->elementy.size() != static_cast<std::size_t>(z.n))
    return zle(QStringLiteral("\"start\" musi być tablicą %1 liczb").arg(z.n));
  for (const Json& v : start->elementy) {
    if (v.typ != T::Liczba)
      return zle(QStringLiteral("\"start\" musi być tablicą %1 liczb").arg(z.n));
    z.start.push_back(v.liczba);
  }

  const Json* metoda = p->Pole("metoda");
  if (metoda == nullptr || metoda->typ != T::Tekst)
    return zle(QStringLiteral("\"metoda\" musi być tekstem"));
  z.metoda = metoda->tekst;
  const OpisMetody* opis = MetodaONazwie(z.metoda);
  if (opis == nullptr) return zle(QStringLiteral("nieznana metoda %1").arg(Cytat(Q(z.metoda))));

  const Json* parametry = p->Pole("parametry");
  if (parametry == nullptr || parametry->typ != T::Obiekt)
    return zle(QStringLiteral("brak obiektu \"parametry\""));
  for (const std::string& nazwa : parametry->nazwy) {
    bool jest = false;
    for (const ParametrMetody& pm : opis->parametry) jest = jest || nazwa == pm.nazwa;
    if (!jest)
      return zle(
          QStringLiteral("metoda %1 nie ma parametru %2").arg(Cytat(Q(z.metoda)), Cytat(Q(nazwa))));
  }
  std::vector<std::string> teksty;
  for (const ParametrMetody& pm : opis->parametry) {
    const Json* v = parametry->Pole(pm.nazwa);
    if (v == nullptr) return zle(QStringLiteral("brak parametru %1").arg(Cytat(Q(pm.nazwa))));
    std::optional<double> d;
    if (v->typ == T::Liczba)
      d = v->liczba;
    else if (v->typ != T::Null)
      return zle(QStringLiteral("parametr %1 musi być liczbą albo null").arg(Cytat(Q(pm.nazwa))));
    z.parametry.emplace_back(pm.nazwa, d);
    teksty.push_back(d ? TekstDokladny(*d) : std::string());
  }
  // The checks of the fields, as the compute command makes them; the
  // number of variables a method needs is its own message at compute time.
  std::vector<double> wartosci;
  const BladParametrow b = CzytajParametry(*opis, teksty, z.n, LiczbaZTekstu, wartosci);
  if (b && !(opis->komunikatN != nullptr && std::string_view(b.komunikat) == opis->komunikatN))
    return zle(QStringLiteral("parametry metody: %1").arg(QString::fromUtf8(b.komunikat)));

  const Json* w = p->Pole("wykres");
  if (w == nullptr || w->typ != T::Obiekt) return zle(QStringLiteral("brak obiektu \"wykres\""));
  double* zakresy[] = {&z.xmin, &z.xmax, &z.ymin, &z.ymax};
  const char* nazwyZakresow[] = {"xmin", "xmax", "ymin", "ymax"};
  for (int i = 0; i < 4; ++i) {
    const Json* v = w->Pole(nazwyZakresow[i]);
    if (v == nullptr || v->typ != T::Liczba)
      return zle(QStringLiteral("\"wykres\": %1 musi być liczbą").arg(Cytat(Q(nazwyZakresow[i]))));
    *zakresy[i] = v->liczba;
  }

  const Json* limit = p->Pole("limit");
  if (limit == nullptr || limit->typ != T::Null) {
    const std::optional<std::int64_t> l =
        calkowita(limit, 1, static_cast<std::int64_t>(kNajwiekszyLimit));
    if (!l)
      return zle(QStringLiteral("\"limit\" musi być liczbą całkowitą od 1 do %1 albo null")
                     .arg(kNajwiekszyLimit));
    z.limit = static_cast<std::uint64_t>(*l);
  }

  const Json* droga = p->Pole("droga");
  if (droga == nullptr || droga->typ != T::Bool)
    return zle(QStringLiteral("\"droga\" musi być true albo false"));
  z.droga = droga->logiczna;

  z.reszta.glowna = Reszta(o, dokument, {"format", "wersja", "problem"});
  z.reszta.problem = Reszta(
      *p, dokument, {"n", "funkcja", "start", "metoda", "parametry", "wykres", "limit", "droga"});
  z.reszta.wykres = Reszta(*w, dokument, {"xmin", "xmax", "ymin", "ymax"});
  return z;
}

std::optional<ZadaniePliku> CzytajPlikZadania(const QString& sciezka, QString& blad) {
  const QFileInfo info(sciezka);
  if (!info.exists()) {
    blad = QStringLiteral("nie ma takiego pliku");
    return std::nullopt;
  }
  if (info.isDir()) {
    blad = QStringLiteral("to jest folder, nie plik");
    return std::nullopt;
  }
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) {
    blad = QStringLiteral("nie można go czytać (%1)").arg(plik.errorString());
    return std::nullopt;
  }
  if (plik.size() > kNajwiekszyPlikZadania) {
    blad = QStringLiteral("plik jest większy niż 10 MB");
    return std::nullopt;
  }
  // One byte more than allowed shows a file that grew while it was read, or
  // one whose size is not known in advance.
  const QByteArray bajty = plik.read(kNajwiekszyPlikZadania + 1);
  if (plik.error() != QFileDevice::NoError) {
    blad = QStringLiteral("błąd odczytu (%1)").arg(plik.errorString());
    return std::nullopt;
  }
  if (bajty.size() > kNajwiekszyPlikZadania) {
    blad = QStringLiteral("plik jest większy niż 10 MB");
    return std::nullopt;
  }
  return CzytajZadanie(bajty, blad);
}

QByteArray ZapiszZadanie(const ZadaniePliku& z) {
  std::string out;
  PisarzObiektu glowny(out, 0);
  glowny.Pole("format", [&] { out += "\"minimalizacja\""; });
  glowny.Pole("wersja", [&] { out += std::to_string(kWersjaPlikuZadania); });
  glowny.Pole("problem", [&] {
    PisarzObiektu p(out, 1);
    p.Pole("n", [&] { out += std::to_string(z.n); });
    p.Pole("funkcja", [&] { PiszTekstJson(out, z.funkcja); });
    p.Pole("start", [&] {
      out += '[';
      for (std::size_t i = 0; i < z.start.size(); ++i) {
        if (i > 0) out += ", ";
        PiszLiczbe(out, z.start[i]);
      }
      out += ']';
    });
    p.Pole("metoda", [&] { PiszTekstJson(out, z.metoda); });
    p.Pole("parametry", [&] {
      PisarzObiektu pp(out, 2);
      for (const auto& parametr : z.parametry)
        pp.Pole(parametr.first, [&] {
          if (parametr.second)
            PiszLiczbe(out, *parametr.second);
          else
            out += "null";
        });
      pp.Zamknij();
    });
    p.Pole("wykres", [&] {
      PisarzObiektu w(out, 2);
      w.Pole("xmin", [&] { PiszLiczbe(out, z.xmin); });
      w.Pole("xmax", [&] { PiszLiczbe(out, z.xmax); });
      w.Pole("ymin", [&] { PiszLiczbe(out, z.ymin); });
      w.Pole("ymax", [&] { PiszLiczbe(out, z.ymax); });
      w.Reszta(z.reszta.wykres);
      w.Zamknij();
    });
    p.Pole("limit", [&] { out += z.limit == 0 ? std::string("null") : std::to_string(z.limit); });
    p.Pole("droga", [&] { out += z.droga ? "true" : "false"; });
    p.Reszta(z.reszta.problem);
    p.Zamknij();
  });
  glowny.Reszta(z.reszta.glowna);
  glowny.Zamknij();
  out += '\n';
  return QByteArray::fromStdString(out);
}

bool ZapiszPlik(const QString& sciezka, const QByteArray& bajty, QString& blad) {
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly)) {
    blad = plik.errorString();
    return false;
  }
  if (plik.write(bajty) != bajty.size()) {
    blad = plik.errorString();
    plik.cancelWriting();
    return false;
  }
  if (!plik.commit()) {
    blad = plik.errorString();
    return false;
  }
  return true;
}
