// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlikZadania.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/TekstyLiczb.h"
#include "methods/TabelaMetod.h"

std::string TekstDokladny(double wartosc) {
  char bufor[64];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc);
  return std::string(bufor, wynik.ptr);
}

namespace {

QString Cytat(const QString& tekst) { return QStringLiteral("„%1”").arg(tekst); }

// The number of a JSON value when it is a finite one.
std::optional<double> Liczba(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// An integer value, exactly, when the JSON value is one.
std::optional<qint64> Calkowita(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  const QVariant w = v.toVariant();
  if (w.typeId() == QMetaType::LongLong) return w.toLongLong();
  const double d = v.toDouble();
  if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
  return static_cast<qint64>(d);
}

const OpisMetody* MetodaONazwie(const std::string& nazwa) {
  for (const OpisMetody& m : TabelaMetod())
    if (nazwa == m.nazwa) return &m;
  return nullptr;
}

// --- Writing: JSON text with the known keys first, in order. ---

void Wciecie(QByteArray& out, int poziom) { out.append(QByteArray(2 * poziom, ' ')); }

void PiszTekst(QByteArray& out, const QString& tekst) {
  out.append('"');
  for (const char c : tekst.toUtf8()) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default:
        if (u < 0x20) {
          char bufor[8];
          std::snprintf(bufor, sizeof bufor, "\\u%04x", u);
          out.append(bufor);
        } else {
          out.append(c);
        }
    }
  }
  out.append('"');
}

void PiszWartosc(QByteArray& out, const QJsonValue& v, int poziom);

void PiszLiczbe(QByteArray& out, const QJsonValue& v) {
  const QVariant w = v.toVariant();
  if (w.typeId() == QMetaType::LongLong) {
    out.append(QByteArray::number(w.toLongLong()));
    return;
  }
  const double d = v.toDouble();
  if (!std::isfinite(d)) {
    out.append("null");
    return;
  }
  out.append(TekstDokladny(d).c_str());
}

// An object with the keys of `kolejnosc` first (those present), then the
// others in Qt's order.
void PiszObiekt(QByteArray& out, const QJsonObject& o, int poziom,
                const QStringList& kolejnosc = {}) {
  if (o.isEmpty()) {
    out.append("{}");
    return;
  }
  QStringList klucze;
  for (const QString& k : kolejnosc)
    if (o.contains(k)) klucze << k;
  for (const QString& k : o.keys())
    if (!kolejnosc.contains(k)) klucze << k;
  out.append("{\n");
  for (qsizetype i = 0; i < klucze.size(); ++i) {
    Wciecie(out, poziom + 1);
    PiszTekst(out, klucze[i]);
    out.append(": ");
    PiszWartosc(out, o.value(klucze[i]), poziom + 1);
    if (i + 1 < klucze.size()) out.append(',');
    out.append('\n');
  }
  Wciecie(out, poziom);
  out.append('}');
}

void PiszWartosc(QByteArray& out, const QJsonValue& v, int poziom) {
  switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      out.append("null");
      break;
    case QJsonValue::Bool:
      out.append(v.toBool() ? "true" : "false");
      break;
    case QJsonValue::Double:
      PiszLiczbe(out, v);
      break;
    case QJsonValue::String:
      PiszTekst(out, v.toString());
      break;
    case QJsonValue::Array: {
      const QJsonArray a = v.toArray();
      // Arrays of numbers on one line (the start point), others a value a line.
      bool proste = true;
      for (const QJsonValue& e : a) proste = proste && !e.isArray() && !e.isObject();
      out.append('[');
      for (qsizetype i = 0; i < a.size(); ++i) {
        if (!proste) {
          out.append('\n');
          Wciecie(out, poziom + 1);
        }
        PiszWartosc(out, a[i], poziom + 1);
        if (i + 1 < a.size()) out.append(proste ? ", " : ",");
      }
      if (!proste && !a.isEmpty()) {
        out.append('\n');
        Wciecie(out, poziom);
      }
      out.append(']');
      break;
    }
    case QJsonValue::Object:
      PiszObiekt(out, v.toObject(), poziom);
      break;
  }
}

QJsonValue LiczbaJson(double d) { return QJsonValue(d); }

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
  QJsonParseError bladJson;
  const QJsonDocument dokument = QJsonDocument::fromJson(bajty, &bladJson);
  if (bladJson.error != QJsonParseError::NoError) {
    blad = QStringLiteral("plik nie jest poprawnym JSON-em (%1, bajt %2)")
               .arg(bladJson.errorString())
               .arg(bladJson.offset);
    return std::nullopt;
  }
  if (!dokument.isObject() || dokument.object().value(QStringLiteral("format")) !=
                                  QJsonValue(QStringLiteral("minimalizacja"))) {
    blad = QStringLiteral(
        "to nie jest plik zadania programu Minimalizacja "
        "(brak \"format\": \"minimalizacja\")");
    return std::nullopt;
  }
  const QJsonObject o = dokument.object();
  const std::optional<qint64> wersja = Calkowita(o.value(QStringLiteral("wersja")));
  if (!wersja || *wersja < 1) {
    blad = QStringLiteral("\"wersja\" musi być liczbą całkowitą od 1");
    return std::nullopt;
  }
  if (*wersja > kWersjaPlikuZadania) {
    blad = QStringLiteral(
               "plik jest w wersji %1 formatu, nowszej niż ta, którą zna ten program "
               "(%2); otwórz go nowszą wersją programu")
               .arg(*wersja)
               .arg(kWersjaPlikuZadania);
    return std::nullopt;
  }
  const QJsonValue wartoscProblemu = o.value(QStringLiteral("problem"));
  if (!wartoscProblemu.isObject()) {
    blad = QStringLiteral("brak obiektu \"problem\"");
    return std::nullopt;
  }
  const QJsonObject p = wartoscProblemu.toObject();
  auto zle = [&blad](const QString& tekst) {
    blad = tekst;
    return std::nullopt;
  };

  ZadaniePliku z;
  z.dokument = o;
  const std::optional<qint64> n = Calkowita(p.value(QStringLiteral("n")));
  if (!n || *n < 1 || *n > 99)
    return zle(QStringLiteral("\"n\" musi być liczbą całkowitą od 1 do 99"));
  z.n = static_cast<int>(*n);

  const QJsonValue funkcja = p.value(QStringLiteral("funkcja"));
  if (!funkcja.isString()) return zle(QStringLiteral("\"funkcja\" musi być tekstem"));
  z.funkcja = funkcja.toString().toStdString();

  const QJsonValue start = p.value(QStringLiteral("start"));
  if (!start.isArray() || start.toArray().size() != z.n)
    return zle(QStringLiteral("\"start\" musi być tablicą %1 liczb").arg(z.n));
  for (const QJsonValue& v : start.toArray()) {
    const std::optional<double> d = Liczba(v);
    if (!d) return zle(QStringLiteral("\"start\" musi być tablicą %1 liczb").arg(z.n));
    z.start.push_back(*d);
  }

  const QJsonValue metoda = p.value(QStringLiteral("metoda"));
  if (!metoda.isString()) return zle(QStringLiteral("\"metoda\" musi być tekstem"));
  z.metoda = metoda.toString().toStdString();
  const OpisMetody* opis = MetodaONazwie(z.metoda);
  if (opis == nullptr)
    return zle(QStringLiteral("nieznana metoda %1").arg(Cytat(metoda.toString())));

  const QJsonValue wartoscParametrow = p.value(QStringLiteral("parametry"));
  if (!wartoscParametrow.isObject()) return zle(QStringLiteral("brak obiektu \"parametry\""));
  const QJsonObject parametry = wartoscParametrow.toObject();
  for (const QString& k : parametry.keys()) {
    bool jest = false;
    for (const ParametrMetody& pm : opis->parametry) jest = jest || k == QLatin1String(pm.nazwa);
    if (!jest)
      return zle(
          QStringLiteral("metoda %1 nie ma parametru %2").arg(Cytat(metoda.toString()), Cytat(k)));
  }
  std::vector<std::string> teksty;
  for (const ParametrMetody& pm : opis->parametry) {
    const QString nazwa = QLatin1String(pm.nazwa);
    if (!parametry.contains(nazwa))
      return zle(QStringLiteral("brak parametru %1").arg(Cytat(nazwa)));
    const QJsonValue v = parametry.value(nazwa);
    std::optional<double> d;
    if (!v.isNull()) {
      d = Liczba(v);
      if (!d) return zle(QStringLiteral("parametr %1 musi być liczbą albo null").arg(Cytat(nazwa)));
    }
    z.parametry.emplace_back(pm.nazwa, d);
    teksty.push_back(d ? TekstDokladny(*d) : std::string());
  }
  // The checks of the fields, as the compute command makes them; the
  // number of variables a method needs is its own message at compute time.
  std::vector<double> wartosci;
  const BladParametrow b = CzytajParametry(*opis, teksty, z.n, LiczbaZTekstu, wartosci);
  if (b && !(opis->komunikatN != nullptr && std::string_view(b.komunikat) == opis->komunikatN))
    return zle(QStringLiteral("parametry metody: %1").arg(QString::fromUtf8(b.komunikat)));

  const QJsonValue wartoscWykresu = p.value(QStringLiteral("wykres"));
  if (!wartoscWykresu.isObject()) return zle(QStringLiteral("brak obiektu \"wykres\""));
  const QJsonObject w = wartoscWykresu.toObject();
  double* zakresy[] = {&z.xmin, &z.xmax, &z.ymin, &z.ymax};
  const char* nazwyZakresow[] = {"xmin", "xmax", "ymin", "ymax"};
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> d = Liczba(w.value(QLatin1String(nazwyZakresow[i])));
    if (!d)
      return zle(QStringLiteral("\"wykres\": %1 musi być liczbą")
                     .arg(Cytat(QLatin1String(nazwyZakresow[i]))));
    *zakresy[i] = *d;
  }

  const QJsonValue limit = p.value(QStringLiteral("limit"));
  if (!limit.isNull()) {
    const std::optional<qint64> l = Calkowita(limit);
    if (!l || *l < 1 || static_cast<std::uint64_t>(*l) > kNajwiekszyLimit)
      return zle(QStringLiteral("\"limit\" musi być liczbą całkowitą od 1 do %1 albo null")
                     .arg(kNajwiekszyLimit));
    z.limit = static_cast<std::uint64_t>(*l);
  }

  const QJsonValue droga = p.value(QStringLiteral("droga"));
  if (!droga.isBool()) return zle(QStringLiteral("\"droga\" musi być true albo false"));
  z.droga = droga.toBool();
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
  QJsonObject o = z.dokument;
  o.insert(QStringLiteral("format"), QStringLiteral("minimalizacja"));
  o.insert(QStringLiteral("wersja"), kWersjaPlikuZadania);

  QJsonObject p = o.value(QStringLiteral("problem")).toObject();
  p.insert(QStringLiteral("n"), z.n);
  p.insert(QStringLiteral("funkcja"), QString::fromStdString(z.funkcja));
  QJsonArray start;
  for (double d : z.start) start.append(LiczbaJson(d));
  p.insert(QStringLiteral("start"), start);
  p.insert(QStringLiteral("metoda"), QString::fromStdString(z.metoda));
  QJsonObject parametry;
  QStringList kolejnoscParametrow;
  for (const auto& [nazwa, wartosc] : z.parametry) {
    const QString k = QString::fromStdString(nazwa);
    parametry.insert(k, wartosc ? LiczbaJson(*wartosc) : QJsonValue(QJsonValue::Null));
    kolejnoscParametrow << k;
  }
  QJsonObject w = p.value(QStringLiteral("wykres")).toObject();
  w.insert(QStringLiteral("xmin"), LiczbaJson(z.xmin));
  w.insert(QStringLiteral("xmax"), LiczbaJson(z.xmax));
  w.insert(QStringLiteral("ymin"), LiczbaJson(z.ymin));
  w.insert(QStringLiteral("ymax"), LiczbaJson(z.ymax));
  p.insert(QStringLiteral("limit"),
           z.limit == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(static_cast<qint64>(z.limit)));
  p.insert(QStringLiteral("droga"), z.droga);

  // Written by hand for the order of the keys and the nested orders.
  QByteArray out;
  out.append("{\n");
  const QStringList kolejnosc = {QStringLiteral("format"), QStringLiteral("wersja"),
                                 QStringLiteral("problem")};
  QStringList klucze = kolejnosc;
  for (const QString& k : o.keys())
    if (!kolejnosc.contains(k)) klucze << k;
  for (qsizetype i = 0; i < klucze.size(); ++i) {
    const QString& k = klucze[i];
    Wciecie(out, 1);
    PiszTekst(out, k);
    out.append(": ");
    if (k == QLatin1String("problem")) {
      // The problem's keys in their order, the parameters in the row's.
      const QStringList kluczeProblemu = {QStringLiteral("n"),         QStringLiteral("funkcja"),
                                          QStringLiteral("start"),     QStringLiteral("metoda"),
                                          QStringLiteral("parametry"), QStringLiteral("wykres"),
                                          QStringLiteral("limit"),     QStringLiteral("droga")};
      QStringList wszystkie = kluczeProblemu;
      for (const QString& kp : p.keys())
        if (!kluczeProblemu.contains(kp)) wszystkie << kp;
      out.append("{\n");
      for (qsizetype j = 0; j < wszystkie.size(); ++j) {
        const QString& kp = wszystkie[j];
        Wciecie(out, 2);
        PiszTekst(out, kp);
        out.append(": ");
        if (kp == QLatin1String("parametry"))
          PiszObiekt(out, parametry, 2, kolejnoscParametrow);
        else if (kp == QLatin1String("wykres"))
          PiszObiekt(out, w, 2,
                     {QStringLiteral("xmin"), QStringLiteral("xmax"), QStringLiteral("ymin"),
                      QStringLiteral("ymax")});
        else
          PiszWartosc(out, p.value(kp), 2);
        if (j + 1 < wszystkie.size()) out.append(',');
        out.append('\n');
      }
      Wciecie(out, 1);
      out.append('}');
    } else {
      PiszWartosc(out, o.value(k), 1);
    }
    if (i + 1 < klucze.size()) out.append(',');
    out.append('\n');
  }
  out.append("}\n");
  return out;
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
