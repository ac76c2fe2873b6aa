// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlikZadania.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "app/DokumentJson.h"
#include "app/FunkcjeTestowe.h"
#include "app/TekstyLiczb.h"
#include "methods/TabelaMetod.h"

namespace {

QString Cytat(const QString& tekst) {
  return QCoreApplication::translate("PlikZadania", "„%1”").arg(tekst);
}
// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Compares names exactly, byte for byte, and gives a pointer into the method table, not a copy.
// Null stands for an unknown name, so the reading functions turn it into a message and the writing
// ones fall back.
const OpisMetody* MetodaONazwie(const std::string& nazwa) {
  for (const OpisMetody& m : TabelaMetod())
    if (nazwa == m.nazwa) return &m;
  return nullptr;
}

// The members of `o` whose names are not among `znane`, as their texts stood.
ResztaDokumentu::Pola Reszta(const Json& o, std::string_view dokument,
                             std::initializer_list<std::string_view> znane) {
  // `nazwy` and `pola` run in parallel. `pola` holds byte offsets, so `dokument` must be the very
  // text that `o` was parsed from.
  ResztaDokumentu::Pola wynik;
  for (std::size_t i = 0; i < o.nazwy.size(); ++i) {
    bool znany = false;
    for (std::string_view z : znane) znany = znany || o.nazwy[i] == z;
    // The value is copied as raw text, not rebuilt from the parsed tree, so the spelling of its
    // numbers and its inner layout survive a read and a save.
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
  // The opening brace goes out at once into the shared string. Writers nest by appending to that
  // same string, so an inner one has to be closed before its outer one goes on, and Zamknij must
  // be called by hand, as no destructor does it.
  PisarzObiektu(std::string& o, int p) : out(o), poziom(p) { out += '{'; }
  template <class F>
  void Pole(std::string_view nazwa, F&& wartosc) {
    // The separator goes before a member, not after it, so the last one leaves no trailing comma,
    // which JSON forbids.
    out += pierwszy ? "\n" : ",\n";
    pierwszy = false;
    Wciecie(out, poziom + 1);
    PiszTekstJson(out, nazwa);
    out += ": ";
    // The callback appends the value straight to `out`. It runs before Pole returns, which is why
    // callers can capture their locals and loop variables by reference.
    wartosc();
  }
  void Reszta(const ResztaDokumentu::Pola& pola) {
    // Values kept from the file go out unparsed and unescaped, with the line breaks and
    // indentation they had; only the name is written anew.
    for (const auto& pole : pola) Pole(pole.first, [&] { out += pole.second; });
  }
  void Zamknij() {
    // An object without members closes on the same line, as "{}".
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

// The "parametry" object of method `opis` into `wynik`, each value checked
// as the fields check it; false, with `blad`, on a fault.
bool CzytajParametryMetody(const OpisMetody& opis, const Json* parametry, int n,
                           std::vector<std::pair<std::string, std::optional<double>>>& wynik,
                           QString& blad) {
  using T = Json::Typ;
  // Sets the message and gives false, so that each fault can leave the function in one statement.
  // `wynik` may hold some parameters by then, so callers drop it on false.
  auto zle = [&blad](const QString& tekst) {
    blad = tekst;
    return false;
  };
  const std::string_view nazwaMetody = opis.nazwa;
  if (parametry == nullptr || parametry->typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "brak obiektu \"parametry\""));
  // Names the method does not have are refused rather than kept as a remainder: a misspelt
  // parameter would otherwise pass unnoticed. For this reason no Reszta is collected for
  // "parametry".
  for (const std::string& nazwa : parametry->nazwy) {
    bool jest = false;
    for (const ParametrMetody& pm : opis.parametry) jest = jest || nazwa == pm.nazwa;
    if (!jest)
      return zle(QCoreApplication::translate("PlikZadania", "metoda %1 nie ma parametru %2")
                     .arg(Cytat(Q(nazwaMetody)), Cytat(Q(nazwa))));
  }
  // One text per parameter, in the order of the method's table and not of the file, just as the
  // window's fields would hold them. CzytajParametry takes them by position, so each pass of the
  // loop has to add exactly one.
  std::vector<std::string> teksty;
  for (const ParametrMetody& pm : opis.parametry) {
    const Json* v = parametry->Pole(pm.nazwa);
    std::optional<double> d;
    if (pm.wybor) {
      // A check box: true or false (as written), or 1 or 0; a file written
      // before the row had it leaves it as it starts.
      if (v == nullptr)
        d = std::strcmp(pm.domyslna, "1") == 0 ? 1.0 : 0.0;
      else if (v->typ == T::Bool)
        d = v->logiczna ? 1.0 : 0.0;
      else if (v->typ == T::Liczba)
        d = v->liczba;
      else
        return zle(QCoreApplication::translate("PlikZadania",
                                               "parametr %1 musi być wartością logiczną (true, "
                                               "false) albo liczbą 1 lub 0")
                       .arg(Cytat(Q(pm.nazwa))));
      // A check box always ends up with a value, never with nullopt, and skips the rules below,
      // under which a missing member is a fault and null is allowed.
      wynik.emplace_back(pm.nazwa, d);
      teksty.push_back(TekstDokladny(*d));
      continue;
    }
    // A numeric parameter has to be present, even if as null. Only check boxes may be absent.
    if (v == nullptr)
      return zle(
          QCoreApplication::translate("PlikZadania", "brak parametru %1").arg(Cytat(Q(pm.nazwa))));
    if (v->typ == T::Liczba)
      d = v->liczba;
    else if (v->typ != T::Null)
      return zle(QCoreApplication::translate("PlikZadania", "parametr %1 musi być liczbą albo null")
                     .arg(Cytat(Q(pm.nazwa))));
    // Null in the file becomes nullopt in the result and an empty text for the checks, which is
    // how an empty field looks. PiszParametry turns it back into null.
    wynik.emplace_back(pm.nazwa, d);
    teksty.push_back(d ? TekstDokladny(*d) : std::string());
  }
  // The checks of the fields, as the compute command makes them; the
  // number of variables a method needs is its own message at compute time.
  std::vector<double> wartosci;
  // The numbers go through text so that the same check serves both the file and the fields.
  // TekstDokladny reads back as the same double, so nothing is lost on the way. `wartosci` is
  // needed only for the call.
  const BladParametrow b = CzytajParametry(opis, teksty, n, LiczbaZTekstu, wartosci);
  // The messages are compared by content, not by pointer. The null test has to come first, since a
  // string_view cannot be made from a null pointer.
  if (b && !(opis.komunikatN != nullptr && std::string_view(b.komunikat) == opis.komunikatN))
    return zle(QCoreApplication::translate("PlikZadania", "parametry metody: %1")
                   .arg(QString::fromUtf8(b.komunikat)));
  return true;
}

// The "seria" object of the document: the plan, checked against the
// problem already read as the series checks it (the function aside).
std::optional<PlanSerii> CzytajSerie(const Json& s, std::string_view dokument, ZadaniePliku& z,
                                     QString& blad) {
  using T = Json::Typ;
  // Returns nullopt itself, which converts to the function's empty result, and puts the object's
  // name before the message, so that a fault here is told from the same fault in "problem".
  auto zle = [&blad](const QString& tekst) {
    blad = QStringLiteral("\"seria\": ") + tekst;
    return std::nullopt;
  };
  // Gives a whole number from 0 to `najwiecej`. Zero passes, so callers that need at least 1 test
  // for it themselves. The sign is tested before the cast, without which -1 would turn into
  // 18446744073709551615 and pass the UINT64_MAX bound.
  auto dodatnia = [](const Json* v, std::uint64_t najwiecej) -> std::optional<std::uint64_t> {
    if (v == nullptr || v->typ != T::Liczba || !v->calkowita || !v->mieszczaca ||
        v->wartoscCalkowita < 0 || static_cast<std::uint64_t>(v->wartoscCalkowita) > najwiecej)
      return std::nullopt;
    return static_cast<std::uint64_t>(v->wartoscCalkowita);
  };
  if (s.typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "musi być obiektem"));
  PlanSerii plan;
  const Json* starty = s.Pole("starty");
  if (starty == nullptr || starty->typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "brak obiektu \"starty\""));
  const Json* siatka = starty->Pole("siatka");
  const Json* losowe = starty->Pole("losowe");
  // The two sides are equal when both members are there or both are missing, so this lets through
  // exactly one of them.
  if ((siatka == nullptr) == (losowe == nullptr))
    return zle(QCoreApplication::translate("PlikZadania",
                                           "\"starty\" musi mieć \"siatka\" albo \"losowe\""));
  // A grid spans two coordinates at most, however many variables the function has; with one
  // variable it has a single axis.
  const std::size_t osie = z.n >= 2 ? 2 : 1;
  if (siatka != nullptr) {
    plan.starty.rodzaj = StartySerii::Rodzaj::Siatka;
    const QString opis =
        osie == 2 ? QCoreApplication::translate(
                        "PlikZadania", "\"siatka\" musi być tablicą 2 liczb całkowitych od 0")
                  : QCoreApplication::translate("PlikZadania",
                                                "\"siatka\" musi być liczbą całkowitą od 0");
    // For one variable both 5 and [5] are accepted and give the same plan. For two or more only an
    // array of two will do, such as [5, 7].
    if (osie == 1 && siatka->typ == T::Liczba) {
      const std::optional<std::uint64_t> k = dodatnia(siatka, UINT64_MAX);
      if (!k) return zle(opis);
      plan.starty.siatka = {*k};
    } else {
      if (siatka->typ != T::Tablica || siatka->elementy.size() != osie) return zle(opis);
      for (const Json& e : siatka->elementy) {
        const std::optional<std::uint64_t> k = dodatnia(&e, UINT64_MAX);
        if (!k) return zle(opis);
        plan.starty.siatka.push_back(*k);
      }
    }
  } else {
    plan.starty.rodzaj = StartySerii::Rodzaj::Losowe;
    const std::optional<std::uint64_t> m = dodatnia(losowe, UINT64_MAX);
    if (!m)
      return zle(
          QCoreApplication::translate("PlikZadania", "\"losowe\" musi być liczbą całkowitą od 0"));
    plan.starty.losowe = *m;
    const Json* ziarno = starty->Pole("ziarno");
    // Without "ziarno" the plan keeps the seed it was created with.
    if (ziarno != nullptr) {
      const std::optional<std::uint64_t> zi = dodatnia(ziarno, UINT64_MAX);
      if (!zi)
        return zle(QCoreApplication::translate("PlikZadania",
                                               "\"ziarno\" musi być liczbą całkowitą od 0"));
      plan.starty.ziarno = *zi;
    }
    // Either bound may be absent, which leaves its vector empty. One that is given needs a number
    // for each of the n variables, not just for the two axes of the window.
    for (const char* nazwa : {"od", "do"}) {
      const Json* g = starty->Pole(nazwa);
      if (g == nullptr) continue;
      // The first letter is enough to tell "od" from "do".
      std::vector<double>& cel = nazwa[0] == 'o' ? plan.starty.od : plan.starty.do_;
      const QString opis =
          QCoreApplication::translate("PlikZadania", "\"%1\" musi być tablicą %2 liczb")
              .arg(QLatin1String(nazwa))
              .arg(z.n);
      if (g->typ != T::Tablica || g->elementy.size() != static_cast<std::size_t>(z.n))
        return zle(opis);
      for (const Json& e : g->elementy) {
        if (e.typ != T::Liczba) return zle(opis);
        cel.push_back(e.liczba);
      }
    }
  }
  // The file numbers variables from 1 and the plan from 0, so [1, 3] becomes {0, 2}. ZapiszZadanie
  // adds the 1 back.
  if (const Json* o = starty->Pole("osie")) {
    const QString opis =
        QCoreApplication::translate("PlikZadania",
                                    "\"osie\" musi być tablicą 2 numerów zmiennych od 1 do %1")
            .arg(z.n);
    if (o->typ != T::Tablica || o->elementy.size() != 2) return zle(opis);
    for (std::size_t i = 0; i < 2; ++i) {
      const std::optional<std::uint64_t> k =
          dodatnia(&o->elementy[i], static_cast<std::uint64_t>(z.n));
      // `dodatnia` lets 0 through, and here it would become axis -1.
      if (!k || *k == 0) return zle(opis);
      plan.starty.osie[i] = static_cast<int>(*k - 1);
    }
  }
  const Json* metody = s.Pole("metody");
  if (metody == nullptr || metody->typ != T::Tablica)
    return zle(QCoreApplication::translate("PlikZadania", "\"metody\" musi być tablicą"));
  for (const Json& m : metody->elementy) {
    // An entry that is not an object is treated like one without "metoda", so Pole is not asked of
    // a number or a text.
    const Json* nazwa = m.typ == T::Obiekt ? m.Pole("metoda") : nullptr;
    if (nazwa == nullptr || nazwa->typ != T::Tekst)
      return zle(QCoreApplication::translate("PlikZadania",
                                             "każda z \"metody\" musi mieć \"metoda\" (tekst)"));
    const OpisMetody* opis = MetodaONazwie(nazwa->tekst);
    if (opis == nullptr)
      return zle(QCoreApplication::translate("PlikZadania", "nieznana metoda %1")
                     .arg(Cytat(Q(nazwa->tekst))));
    const Json* parametry = m.Pole("parametry");
    if (parametry == nullptr || parametry->typ != T::Obiekt)
      return zle(QCoreApplication::translate("PlikZadania", "metoda %1: brak obiektu \"parametry\"")
                     .arg(Cytat(Q(nazwa->tekst))));
    // As in CzytajParametryMetody, a name the method lacks is a fault, not something to carry
    // along.
    for (const std::string& pn : parametry->nazwy) {
      bool jest = false;
      for (const ParametrMetody& pm : opis->parametry) jest = jest || pn == pm.nazwa;
      if (!jest)
        return zle(QCoreApplication::translate("PlikZadania", "metoda %1 nie ma parametru %2")
                       .arg(Cytat(Q(nazwa->tekst)), Cytat(Q(pn))));
    }
    MetodaSerii ms;
    ms.metoda = nazwa->tekst;
    for (const ParametrMetody& pm : opis->parametry) {
      const Json* v = parametry->Pole(pm.nazwa);
      const QString opisP =
          QCoreApplication::translate(
              "PlikZadania", "metoda %1: parametr %2 musi być liczbą, null albo tablicą ich")
              .arg(Cytat(Q(nazwa->tekst)), Cytat(Q(pm.nazwa)));
      std::vector<double> lista;
      // Unlike in "problem", a parameter missing here is no fault and takes its default.
      if (v == nullptr) {
        // The row's default, as a field made from the row starts with.
        const std::string d = pm.domyslna != nullptr ? pm.domyslna : "";
        // NaN stands for an empty field in a plan, where the single method's parameters use
        // nullopt. An empty default is caught before LiczbaZTekstu, so it does not depend on how
        // that reads an empty text.
        lista.push_back(d.empty() ? std::numeric_limits<double>::quiet_NaN() : LiczbaZTekstu(d));
        ms.parametry.push_back(std::move(lista));
        continue;
      }
      // Appends one value to `lista`, null as NaN, and gives false for a value of another type.
      auto wartosc = [&](const Json& e) {
        if (e.typ == T::Liczba) {
          lista.push_back(e.liczba);
          return true;
        }
        if (e.typ == T::Null) {
          lista.push_back(std::numeric_limits<double>::quiet_NaN());
          return true;
        }
        return false;
      };
      // A single value is a list of one. So 0.5 gives {0.5}, and [0.1, null] gives {0.1, NaN}. An
      // empty array gives an empty list, which this step does not refuse.
      if (v->typ == T::Tablica) {
        for (const Json& e : v->elementy)
          if (!wartosc(e)) return zle(opisP);
      } else if (!wartosc(*v)) {
        return zle(opisP);
      }
      // The lists carry no names: their order, that of the method's table, is the only link to the
      // parameters. The branch for a missing one must therefore add its list too, or those after
      // it would shift by one place.
      ms.parametry.push_back(std::move(lista));
    }
    plan.metody.push_back(std::move(ms));
  }
  if (const Json* t = s.Pole("tolerancja")) {
    if (t->typ != T::Liczba)
      return zle(QCoreApplication::translate("PlikZadania", "\"tolerancja\" musi być liczbą"));
    plan.tolerancja = t->liczba;
  }
  // Each run's limit of evaluations; absent: the default (LimitSerii).
  if (const Json* l = s.Pole("limit")) {
    // Zero is refused because in the plan it means that no limit was given, and ZapiszZadanie then
    // leaves the member out.
    const std::optional<std::uint64_t> v = dodatnia(l, kNajwiekszyLimitSerii);
    if (!v || *v == 0)
      return zle(QStringLiteral("\"limit\" musi być liczbą całkowitą od 1 do %1")
                     .arg(kNajwiekszyLimitSerii));
    plan.limit = *v;
  }
  // The problem is built from what `z` holds at this moment, so n, the function, the start, the
  // ranges and the limit must already be read. CzytajZadanie calls this after them for that
  // reason.
  const std::string b = SprawdzPlan(ProblemSeriiZadania(z), plan, false);
  if (!b.empty()) return zle(QString::fromStdString(b));
  // The remainder, the raw text and a copy of the plan are stored only once every check has
  // passed. The last two belong together: ZapiszZadanie writes the raw text back as long as the
  // plan still equals the copy, so changing one without the other would save stale text.
  z.reszta.seria = Reszta(s, dokument, {"starty", "metody", "tolerancja", "limit"});
  z.reszta.tekstSerii = std::string(dokument.substr(s.od, s.dlugosc));
  z.reszta.seriaPrzeczytana = plan;
  return plan;
}

// The "porownanie" object of the document: the comparison's rows, each a
// method with its parameters, checked as the problem's are.
std::optional<std::vector<MetodaZParametrami>> CzytajPorownanie(const Json& o,
                                                                std::string_view dokument,
                                                                ZadaniePliku& z, QString& blad) {
  using T = Json::Typ;
  // Works as its namesake in CzytajSerie, with the prefix of this object.
  auto zle = [&blad](const QString& tekst) {
    blad = QStringLiteral("\"porownanie\": ") + tekst;
    return std::nullopt;
  };
  if (o.typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "musi być obiektem"));
  const Json* wiersze = o.Pole("wiersze");
  if (wiersze == nullptr || wiersze->typ != T::Tablica)
    return zle(QCoreApplication::translate("PlikZadania", "\"wiersze\" musi być tablicą"));
  std::vector<MetodaZParametrami> wynik;
  for (std::size_t i = 0; i < wiersze->elementy.size(); ++i) {
    const Json& w = wiersze->elementy[i];
    // Rows are counted from 1 in messages, so the first entry of the array is "wiersz 1".
    const QString ktory = QCoreApplication::translate("PlikZadania", "wiersz %1: ").arg(i + 1);
    const Json* nazwa = w.typ == T::Obiekt ? w.Pole("metoda") : nullptr;
    if (nazwa == nullptr || nazwa->typ != T::Tekst)
      return zle(ktory + QCoreApplication::translate("PlikZadania", "brak \"metoda\" (tekst)"));
    const OpisMetody* opis = MetodaONazwie(nazwa->tekst);
    if (opis == nullptr)
      return zle(ktory + QCoreApplication::translate("PlikZadania", "nieznana metoda %1")
                             .arg(Cytat(Q(nazwa->tekst))));
    MetodaZParametrami m;
    m.metoda = nazwa->tekst;
    QString b;
    // "parametry" may be missing here; the called function takes the null pointer and reports it.
    // Its message goes to a local text first, so that the row's number can be put before it.
    if (!CzytajParametryMetody(*opis, w.Pole("parametry"), z.n, m.parametry, b))
      return zle(ktory + b);
    wynik.push_back(std::move(m));
  }
  // Kept for ZapiszZadanie in the same way as the series: unknown members, the text as it stood
  // and the rows read from it, to tell whether they have changed since. Only members beside
  // "wiersze" are kept, not unknown ones inside a row.
  z.reszta.porownanie = Reszta(o, dokument, {"wiersze"});
  z.reszta.tekstPorownania = std::string(dokument.substr(o.od, o.dlugosc));
  z.reszta.porownaniePrzeczytane = wynik;
  return wynik;
}

// A method's "parametry" object at `poziom`: check boxes as true or false,
// empty fields as null.
void PiszParametry(std::string& out, int poziom, const MetodaZParametrami& m) {
  PisarzObiektu pp(out, poziom);
  const OpisMetody* opis = MetodaONazwie(m.metoda);
  // Tells whether the method's table marks the parameter as a check box. With a method not in the
  // table nothing counts as one, and the values are written as plain numbers.
  const auto wybor = [opis](const std::string& nazwa) {
    if (opis != nullptr)
      for (const ParametrMetody& pm : opis->parametry)
        if (nazwa == pm.nazwa) return pm.wybor;
    return false;
  };
  for (const auto& parametr : m.parametry)
    pp.Pole(parametr.first, [&] {
      // A check box given as 1 in the file therefore comes out as true once the object is written
      // anew. Any value other than 1 comes out as false.
      if (parametr.second && wybor(parametr.first))
        out += *parametr.second == 1 ? "true" : "false";
      else if (parametr.second)
        PiszLiczbe(out, *parametr.second);
      else
        out += "null";
    });
  pp.Zamknij();
}

// The reverse of the list reading in CzytajSerie: {0.5} gives 0.5, {0.1, NaN} gives [0.1, null],
// and an empty list gives [], so each form reads back as the list it came from.
void PiszLista(std::string& out, const std::vector<double>& l) {
  auto jedna = [&](double v) {
    // JSON has no NaN, and in a plan it means an empty field, so it is written as null.
    if (std::isnan(v))
      out += "null";
    else
      out += TekstDokladny(v);
  };
  if (l.size() == 1) {
    jedna(l[0]);
    return;
  }
  out += '[';
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) out += ", ";
    jedna(l[i]);
  }
  out += ']';
}

}  // namespace

// The problem as the series takes it, copied field by field from the exercise. CzytajSerie uses it
// while the exercise is still being read, so only the fields set by then count.
ProblemSerii ProblemSeriiZadania(const ZadaniePliku& z) {
  ProblemSerii p;
  p.n = z.n;
  p.funkcja = z.funkcja;
  p.start = z.start;
  p.xmin = z.xmin;
  p.xmax = z.xmax;
  p.ymin = z.ymin;
  p.ymax = z.ymax;
  p.limit = z.limit;
  // The known minima are not stored in the file; they are looked up by n and the function's text.
  p.znaneMinima = ZnaneMinimaFunkcji(z.n, z.funkcja);
  return p;
}

std::optional<ZadaniePliku> CzytajZadanie(const QByteArray& bajty, QString& blad) {
  {
    // Decoded only to find out whether the bytes are valid UTF-8; the decoded text is dropped at
    // the end of the block. The parser works on the bytes themselves, so its positions are byte
    // offsets into the file, as the message says and as Reszta needs.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(bajty);
    if (utf8.hasError()) {
      blad = QCoreApplication::translate("PlikZadania", "plik nie jest zapisany w UTF-8");
      return std::nullopt;
    }
  }
  // A view of the caller's bytes, without a copy. The parts kept in `z.reszta` are made into
  // strings of their own, so the result does not depend on `bajty` afterwards.
  const std::string_view dokument(bajty.constData(), static_cast<std::size_t>(bajty.size()));
  Json o;
  std::string bladJson;
  std::size_t pozycja = 0;
  if (!CzytajJson(dokument, o, bladJson, pozycja)) {
    blad =
        QCoreApplication::translate("PlikZadania", "plik nie jest poprawnym JSON-em (bajt %1: %2)")
            .arg(pozycja)
            .arg(Q(bladJson));
    return std::nullopt;
  }
  auto zle = [&blad](const QString& tekst) {
    blad = tekst;
    return std::nullopt;
  };
  using T = Json::Typ;
  // Checked before anything else, so that some other JSON file is told apart by one clear message
  // and not by the first member it lacks.
  const Json* format = o.typ == T::Obiekt ? o.Pole("format") : nullptr;
  if (format == nullptr || format->typ != T::Tekst || format->tekst != "minimalizacja")
    return zle(QCoreApplication::translate("PlikZadania",
                                           "to nie jest plik zadania programu Minimalizacja "
                                           "(brak \"format\": \"minimalizacja\")"));
  // An integer value within [od, do].
  auto calkowita = [](const Json* v, std::int64_t od,
                      std::int64_t doN) -> std::optional<std::int64_t> {
    // A missing member, another type and a number that is not a whole one all give nullopt, so one
    // test at the caller covers them. `wartoscCalkowita` is read only after both flags hold.
    if (v == nullptr || v->typ != T::Liczba || !v->calkowita || !v->mieszczaca) return std::nullopt;
    if (v->wartoscCalkowita < od || v->wartoscCalkowita > doN) return std::nullopt;
    return v->wartoscCalkowita;
  };
  const Json* wersja = o.Pole("wersja");
  // The version is settled before the problem is read: a file of a newer format should be reported
  // as such, not fail on a member that has changed.
  if (calkowita(wersja, 1, std::numeric_limits<std::int64_t>::max()) == std::nullopt)
    return zle(
        QCoreApplication::translate("PlikZadania", "\"wersja\" musi być liczbą całkowitą od 1"));
  // `wersja` cannot be null here, since `calkowita` gives nullopt for a null pointer. Files with a
  // lower version go on and are read by the same code.
  if (wersja->wartoscCalkowita > kWersjaPlikuZadania)
    return zle(
        QCoreApplication::translate("PlikZadania",
                                    "plik jest w wersji %1 formatu, nowszej niż ta, którą zna ten "
                                    "program (%2); otwórz go nowszą wersją programu")
            .arg(wersja->wartoscCalkowita)
            .arg(kWersjaPlikuZadania));
  const Json* p = o.Pole("problem");
  if (p == nullptr || p->typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "brak obiektu \"problem\""));

  ZadaniePliku z;
  // n comes first because the length of "start", the check of the parameters and the axes and
  // bounds of the series all depend on it. The range also makes the cast to int below harmless.
  const std::optional<std::int64_t> n = calkowita(p->Pole("n"), 1, 99);
  if (!n)
    return zle(
        QCoreApplication::translate("PlikZadania", "\"n\" musi być liczbą całkowitą od 1 do 99"));
  z.n = static_cast<int>(*n);

  const Json* funkcja = p->Pole("funkcja");
  if (funkcja == nullptr || funkcja->typ != T::Tekst)
    return zle(QCoreApplication::translate("PlikZadania", "\"funkcja\" musi być tekstem"));
  z.funkcja = funkcja->tekst;

  const Json* start = p->Pole("start");
  if (start == nullptr || start->typ != T::Tablica ||
      start->elementy.size() != static_cast<std::size_t>(z.n))
    return zle(
        QCoreApplication::translate("PlikZadania", "\"start\" musi być tablicą %1 liczb").arg(z.n));
  for (const Json& v : start->elementy) {
    if (v.typ != T::Liczba)
      return zle(QCoreApplication::translate("PlikZadania", "\"start\" musi być tablicą %1 liczb")
                     .arg(z.n));
    z.start.push_back(v.liczba);
  }

  const Json* metoda = p->Pole("metoda");
  if (metoda == nullptr || metoda->typ != T::Tekst)
    return zle(QCoreApplication::translate("PlikZadania", "\"metoda\" musi być tekstem"));
  z.metoda = metoda->tekst;
  const OpisMetody* opis = MetodaONazwie(z.metoda);
  if (opis == nullptr)
    return zle(
        QCoreApplication::translate("PlikZadania", "nieznana metoda %1").arg(Cytat(Q(z.metoda))));

  // This call writes its message straight into `blad`, so there is nothing to pass to `zle`.
  if (!CzytajParametryMetody(*opis, p->Pole("parametry"), z.n, z.parametry, blad))
    return std::nullopt;

  const Json* w = p->Pole("wykres");
  if (w == nullptr || w->typ != T::Obiekt)
    return zle(QCoreApplication::translate("PlikZadania", "brak obiektu \"wykres\""));
  // The two arrays run in parallel: each pointer leads to the field of `z` for the name at the
  // same index. Only the type is checked here, not whether a minimum lies below its maximum.
  double* zakresy[] = {&z.xmin, &z.xmax, &z.ymin, &z.ymax};
  const char* nazwyZakresow[] = {"xmin", "xmax", "ymin", "ymax"};
  for (int i = 0; i < 4; ++i) {
    const Json* v = w->Pole(nazwyZakresow[i]);
    if (v == nullptr || v->typ != T::Liczba)
      return zle(QCoreApplication::translate("PlikZadania", "\"wykres\": %1 musi być liczbą")
                     .arg(Cytat(Q(nazwyZakresow[i]))));
    *zakresy[i] = v->liczba;
  }

  const Json* limit = p->Pole("limit");
  // Null leaves z.limit as it was created. A missing member is not the same as null: the pointer
  // is then null, `calkowita` gives nullopt and the file is refused.
  if (limit == nullptr || limit->typ != T::Null) {
    const std::optional<std::int64_t> l =
        calkowita(limit, 1, static_cast<std::int64_t>(kNajwiekszyLimit));
    if (!l)
      return zle(QCoreApplication::translate(
                     "PlikZadania", "\"limit\" musi być liczbą całkowitą od 1 do %1 albo null")
                     .arg(kNajwiekszyLimit));
    z.limit = static_cast<std::uint64_t>(*l);
  }

  const Json* droga = p->Pole("droga");
  if (droga == nullptr || droga->typ != T::Bool)
    return zle(QCoreApplication::translate("PlikZadania", "\"droga\" musi być true albo false"));
  z.droga = droga->logiczna;

  // Both objects below are optional, and an exercise without them leaves the optionals empty. They
  // come after the whole of "problem" because their checks use its n, function, ranges and limit.
  if (const Json* seria = o.Pole("seria")) {
    QString b;
    std::optional<PlanSerii> plan = CzytajSerie(*seria, dokument, z, b);
    if (!plan) return zle(b);
    z.seria = std::move(plan);
  }
  if (const Json* porownanie = o.Pole("porownanie")) {
    QString b;
    std::optional<std::vector<MetodaZParametrami>> wiersze =
        CzytajPorownanie(*porownanie, dokument, z, b);
    if (!wiersze) return zle(b);
    z.porownanie = std::move(wiersze);
  }

  // Each list has to name every member this function reads at that level. One left out would be
  // kept as unknown as well, and ZapiszZadanie would then write it twice.
  z.reszta.glowna = Reszta(o, dokument, {"format", "wersja", "problem", "porownanie", "seria"});
  z.reszta.problem = Reszta(
      *p, dokument, {"n", "funkcja", "start", "metoda", "parametry", "wykres", "limit", "droga"});
  z.reszta.wykres = Reszta(*w, dokument, {"xmin", "xmax", "ymin", "ymax"});
  return z;
}

std::optional<ZadaniePliku> CzytajPlikZadania(const QString& sciezka, QString& blad) {
  const QFileInfo info(sciezka);
  if (!info.exists()) {
    blad = QCoreApplication::translate("PlikZadania", "nie ma takiego pliku");
    return std::nullopt;
  }
  // Tested apart from the opening, so that a folder gets a message of its own and not the
  // system's.
  if (info.isDir()) {
    blad = QCoreApplication::translate("PlikZadania", "to jest folder, nie plik");
    return std::nullopt;
  }
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) {
    blad = QCoreApplication::translate("PlikZadania", "nie można go czytać (%1)")
               .arg(plik.errorString());
    return std::nullopt;
  }
  // An oversized file is refused by its reported size, before any of it is read into memory.
  if (plik.size() > kNajwiekszyPlikZadania) {
    blad = QCoreApplication::translate("PlikZadania", "plik jest większy niż 10 MB");
    return std::nullopt;
  }
  // One byte more than allowed shows a file that grew while it was read, or
  // one whose size is not known in advance.
  const QByteArray bajty = plik.read(kNajwiekszyPlikZadania + 1);
  // read() returns whatever it got, so a failure halfway shows only in error(). Unchecked, a cut
  // file would be reported as faulty JSON.
  if (plik.error() != QFileDevice::NoError) {
    blad = QCoreApplication::translate("PlikZadania", "błąd odczytu (%1)").arg(plik.errorString());
    return std::nullopt;
  }
  if (bajty.size() > kNajwiekszyPlikZadania) {
    blad = QCoreApplication::translate("PlikZadania", "plik jest większy niż 10 MB");
    return std::nullopt;
  }
  return CzytajZadanie(bajty, blad);
}

// Builds the text in the order of the calls below. At each level the known members come first,
// then the unknown ones kept from reading, then Zamknij. The "seria" and "porownanie" objects go
// out exactly as they were read if nothing in them has changed. Nothing is checked here: the
// exercise is taken as valid.
QByteArray ZapiszZadanie(const ZadaniePliku& z) {
  std::string out;
  PisarzObiektu glowny(out, 0);
  // The format and the version have to be written, as CzytajZadanie refuses a file without them.
  // The version is the current one, whatever the file read had.
  glowny.Pole("format", [&] { out += "\"minimalizacja\""; });
  glowny.Pole("wersja", [&] { out += std::to_string(kWersjaPlikuZadania); });
  glowny.Pole("problem", [&] {
    // The inner writer's level is one more than its parent's, which lines up its members and its
    // closing brace. The same holds for each nested writer below.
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
    p.Pole("parametry", [&] { PiszParametry(out, 2, {z.metoda, z.parametry}); });
    p.Pole("wykres", [&] {
      PisarzObiektu w(out, 2);
      w.Pole("xmin", [&] { PiszLiczbe(out, z.xmin); });
      w.Pole("xmax", [&] { PiszLiczbe(out, z.xmax); });
      w.Pole("ymin", [&] { PiszLiczbe(out, z.ymin); });
      w.Pole("ymax", [&] { PiszLiczbe(out, z.ymax); });
      w.Reszta(z.reszta.wykres);
      w.Zamknij();
    });
    // Zero means no limit and is written as null. The member cannot be left out, because the
    // reader demands it.
    p.Pole("limit", [&] { out += z.limit == 0 ? std::string("null") : std::to_string(z.limit); });
    p.Pole("droga", [&] { out += z.droga ? "true" : "false"; });
    p.Reszta(z.reszta.problem);
    p.Zamknij();
  });
  if (z.porownanie) {
    glowny.Pole("porownanie", [&] {
      // The rows are compared with those read, and if equal the object's own text goes back, with
      // its layout and with unknown members even inside the rows. Rows written anew lose those.
      if (z.reszta.porownaniePrzeczytane && *z.reszta.porownaniePrzeczytane == *z.porownanie) {
        out += z.reszta.tekstPorownania;
        return;
      }
      PisarzObiektu po(out, 1);
      po.Pole("wiersze", [&] {
        out += '[';
        for (std::size_t i = 0; i < z.porownanie->size(); ++i) {
          const MetodaZParametrami& m = (*z.porownanie)[i];
          // Rows start on lines of their own at level 3, six spaces in, and the closing bracket
          // stands at level 2, four spaces in. An empty list stays "[]" on one line.
          out += i > 0 ? ",\n" : "\n";
          Wciecie(out, 3);
          PisarzObiektu mo(out, 3);
          mo.Pole("metoda", [&] { PiszTekstJson(out, m.metoda); });
          mo.Pole("parametry", [&] { PiszParametry(out, 4, m); });
          mo.Zamknij();
        }
        if (!z.porownanie->empty()) {
          out += '\n';
          Wciecie(out, 2);
        }
        out += ']';
      });
      po.Reszta(z.reszta.porownanie);
      po.Zamknij();
    });
  }
  if (z.seria) {
    const PlanSerii& plan = *z.seria;
    glowny.Pole("seria", [&] {
      // As with the comparison, a plan equal to the one read is written back as its original text.
      // Any difference, even in one value, has the whole object written anew.
      if (z.reszta.seriaPrzeczytana && *z.reszta.seriaPrzeczytana == plan) {
        out += z.reszta.tekstSerii;
        return;
      }
      PisarzObiektu s(out, 1);
      s.Pole("starty", [&] {
        PisarzObiektu st(out, 2);
        const StartySerii& p = plan.starty;
        // Writes any list as a one-line array, leaving the form of each element to `pisz`, so that
        // counts and doubles can share it.
        auto tablica = [&](auto&& l, auto&& pisz) {
          out += '[';
          for (std::size_t i = 0; i < l.size(); ++i) {
            if (i > 0) out += ", ";
            pisz(l[i]);
          }
          out += ']';
        };
        if (p.rodzaj == StartySerii::Rodzaj::Siatka) {
          st.Pole("siatka", [&] {
            // One variable gives a bare number, such as 5, and two axes give [5, 7]; the reader
            // takes both forms.
            if (z.n == 1 && p.siatka.size() == 1)
              out += std::to_string(p.siatka[0]);
            else
              tablica(p.siatka, [&](std::uint64_t k) { out += std::to_string(k); });
          });
        } else {
          st.Pole("losowe", [&] { out += std::to_string(p.losowe); });
          st.Pole("ziarno", [&] { out += std::to_string(p.ziarno); });
          // `od` decides for both bounds, so the two vectors are expected to be filled together.
          // Without them the members are left out, and on reading they stay empty.
          if (!p.od.empty()) {
            st.Pole("od", [&] { tablica(p.od, [&](double v) { PiszLiczbe(out, v); }); });
            st.Pole("do", [&] { tablica(p.do_, [&](double v) { PiszLiczbe(out, v); }); });
          }
        }
        // The axes are left out only when they say nothing new: at most two variables, in the
        // usual order. With n = 2 and {1, 0} they are written as [2, 1].
        if (z.n > 2 || p.osie != std::array<int, 2>{0, 1})
          st.Pole("osie", [&] {
            out += '[' + std::to_string(p.osie[0] + 1) + ", " + std::to_string(p.osie[1] + 1) + ']';
          });
        st.Zamknij();
      });
      s.Pole("metody", [&] {
        out += '[';
        for (std::size_t i = 0; i < plan.metody.size(); ++i) {
          const MetodaSerii& m = plan.metody[i];
          out += i > 0 ? ",\n" : "\n";
          Wciecie(out, 3);
          PisarzObiektu mo(out, 3);
          mo.Pole("metoda", [&] { PiszTekstJson(out, m.metoda); });
          mo.Pole("parametry", [&] {
            PisarzObiektu pp(out, 4);
            const OpisMetody* opis = MetodaONazwie(m.metoda);
            // The names come from the method's table by position, the reverse of how CzytajSerie
            // filled the lists. The "?" only guards the index when the method is unknown or has
            // fewer parameters than there are lists; the reader would refuse such a name.
            for (std::size_t j = 0; j < m.parametry.size(); ++j)
              pp.Pole(
                  opis != nullptr && j < opis->parametry.size() ? opis->parametry[j].nazwa : "?",
                  [&] { PiszLista(out, m.parametry[j]); });
            pp.Zamknij();
          });
          mo.Zamknij();
        }
        if (!plan.metody.empty()) {
          out += '\n';
          Wciecie(out, 2);
        }
        out += ']';
      });
      s.Pole("tolerancja", [&] { PiszLiczbe(out, plan.tolerancja); });
      // Zero means the default, and since the reader refuses 0 the member is left out instead.
      if (plan.limit != 0) s.Pole("limit", [&] { out += std::to_string(plan.limit); });
      s.Reszta(z.reszta.seria);
      s.Zamknij();
    });
  }
  // Unknown members of the document go last, wherever they stood in the file that was read.
  glowny.Reszta(z.reszta.glowna);
  glowny.Zamknij();
  out += '\n';
  return QByteArray::fromStdString(out);
}

bool ZapiszPlik(const QString& sciezka, const QByteArray& bajty, QString& blad) {
  // QSaveFile writes to a temporary file and puts it in place of the target only on commit(), so a
  // failure at any step before that leaves the earlier file as it was.
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly)) {
    blad = plik.errorString();
    return false;
  }
  // Fewer bytes written than asked for counts as a failure too. The message is taken before
  // cancelWriting, so that it is the one from the write.
  if (plik.write(bajty) != bajty.size()) {
    blad = plik.errorString();
    plik.cancelWriting();
    return false;
  }
  // Success is known only here: buffered data may still fail to reach the disk, or the file may
  // not be replaceable, even after a full write.
  if (!plik.commit()) {
    blad = plik.errorString();
    return false;
  }
  return true;
}
