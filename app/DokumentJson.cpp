// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DokumentJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "app/TekstyLiczb.h"

// Reads JSON text into a tree of Json values by recursive descent, and writes such a tree back as
// text. CzytajJson runs a CzytnikJson, whose one position only moves forward: Wartosc picks the
// parser by the first character, and objects and arrays call it again one level deeper. The first
// fault ends the reading, and its message and position go back to the caller. PiszJson walks the
// tree recursively, leaving strings to PiszTekstJson and numbers it does not write as integers to
// TekstDokladny.
std::string TekstDokladny(double wartosc) {
  char bufor[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  // to_chars writes no closing null; the length comes from `wynik.ptr`.
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc);
  return std::string(bufor, wynik.ptr);
}

namespace {

// Holds a view, so the text must outlive the reader. Each value parser starts with `poz` on the
// first character of its value and, on success, leaves it just past the last one.
class CzytnikJson {
 public:
  explicit CzytnikJson(std::string_view t) : tekst(t) {}

  // The whole document as one value; false, with Blad(), on a fault.
  bool Czytaj(Json& wynik) {
    // A byte-order mark, as some editors write one, is passed over.
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") poz = 3;
    Odstepy();
    if (!Wartosc(wynik, 0)) return false;
    Odstepy();
    // One value only: "{} x" is refused at byte 3.
    if (poz != tekst.size()) return Zle("zbędny tekst po dokumencie");
    return true;
  }
  const std::string& Blad() const { return blad; }
  std::size_t Pozycja() const { return poz; }

 private:
  std::string_view tekst;
  std::size_t poz = 0;
  std::string blad;
  static constexpr int kGlebokosc = 200;  // nesting this deep is no exercise

  // Returns false so that a parser can end with `return Zle(...)`. `poz` stays where it is and
  // becomes the reported position.
  bool Zle(const char* co) {
    blad = co;
    return false;
  }
  bool Koniec() const { return poz >= tekst.size(); }
  // The '\0' at the end matches no character the grammar expects, so callers can test Znak()
  // without asking Koniec() first.
  char Znak() const { return Koniec() ? '\0' : tekst[poz]; }
  void Odstepy() {
    while (!Koniec() && (Znak() == ' ' || Znak() == '\t' || Znak() == '\n' || Znak() == '\r'))
      ++poz;
  }
  // Checks the beginning only: in "truex" the word is accepted and the "x" is refused by whatever
  // looks for a comma, a bracket or the end next.
  bool Slowo(std::string_view s) {
    if (tekst.substr(poz, s.size()) != s) return Zle("nieznana wartość");
    poz += s.size();
    return true;
  }

  bool Wartosc(Json& w, int glebokosc) {
    // Bounds the recursion, and with it the stack. The outermost value has depth 0, so one at
    // depth 200 is still read and one at 201 refused.
    if (glebokosc > kGlebokosc) return Zle("zbyt głębokie zagnieżdżenie");
    w.od = poz;
    bool dobrze = false;
    switch (Znak()) {
      case '{':
        w.typ = Json::Typ::Obiekt;
        dobrze = Obiekt(w, glebokosc);
        break;
      case '[':
        w.typ = Json::Typ::Tablica;
        dobrze = Tablica(w, glebokosc);
        break;
      case '"':
        w.typ = Json::Typ::Tekst;
        dobrze = Tekst(w.tekst);
        break;
      case 't':
        w.typ = Json::Typ::Bool;
        w.logiczna = true;
        dobrze = Slowo("true");
        break;
      case 'f':
        w.typ = Json::Typ::Bool;
        dobrze = Slowo("false");
        break;
      // The type stays at the default of a fresh Json, which is Null.
      case 'n':
        dobrze = Slowo("null");
        break;
      default:
        w.typ = Json::Typ::Liczba;
        dobrze = Liczba(w);
    }
    // The range leaves out the spaces around the value: in "[1, 25]" the 25 gets `od` 4 and
    // `dlugosc` 2.
    w.dlugosc = poz - w.od;
    return dobrze;
  }

  bool Obiekt(Json& w, int glebokosc) {
    ++poz;
    Odstepy();
    // The closing brace is accepted here or after a member, but not after a comma, so {"a":1,} is
    // refused.
    if (Znak() == '}') {
      ++poz;
      return true;
    }
    for (;;) {
      Odstepy();
      if (Znak() != '"') return Zle("oczekiwano nazwy w cudzysłowie");
      std::string nazwa;
      if (!Tekst(nazwa)) return false;
      Odstepy();
      if (Znak() != ':') return Zle("oczekiwano „:”");
      ++poz;
      Odstepy();
      Json wartosc;
      if (!Wartosc(wartosc, glebokosc + 1)) return false;
      // Name and value are added together, and only once the value is read, so nazwy[i] belongs to
      // pola[i]. Duplicate names are all kept.
      w.nazwy.push_back(std::move(nazwa));
      w.pola.push_back(std::move(wartosc));
      Odstepy();
      if (Znak() == ',') {
        ++poz;
        continue;
      }
      if (Znak() == '}') {
        ++poz;
        return true;
      }
      return Zle("oczekiwano „,” albo „}”");
    }
  }

  bool Tablica(Json& w, int glebokosc) {
    ++poz;
    Odstepy();
    if (Znak() == ']') {
      ++poz;
      return true;
    }
    for (;;) {
      Odstepy();
      Json element;
      // After a comma a value must follow: in "[1,]" the bracket reaches Liczba, which refuses it.
      if (!Wartosc(element, glebokosc + 1)) return false;
      w.elementy.push_back(std::move(element));
      Odstepy();
      if (Znak() == ',') {
        ++poz;
        continue;
      }
      if (Znak() == ']') {
        ++poz;
        return true;
      }
      return Zle("oczekiwano „,” albo „]”");
    }
  }

  // The lead byte tells the length, and each further byte carries six bits: 0x20AC becomes E2 82
  // AC.
  static void DopiszUtf8(std::string& s, std::uint32_t kod) {
    if (kod < 0x80) {
      s += static_cast<char>(kod);
    } else if (kod < 0x800) {
      s += static_cast<char>(0xC0 | (kod >> 6));
      s += static_cast<char>(0x80 | (kod & 0x3F));
    } else if (kod < 0x10000) {
      s += static_cast<char>(0xE0 | (kod >> 12));
      s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (kod >> 18));
      s += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (kod & 0x3F));
    }
  }

  bool Hex4(std::uint32_t& kod) {
    // The length is checked once for all four digits, so the loop can index without looking for
    // the end.
    if (poz + 4 > tekst.size()) return Zle("niepełne \\u");
    kod = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = tekst[poz++];
      kod <<= 4;
      if (c >= '0' && c <= '9')
        kod |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        kod |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        kod |= static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return Zle("zła cyfra szesnastkowa w \\u");
    }
    return true;
  }

  bool Tekst(std::string& s) {
    ++poz;  // the opening quote
    for (;;) {
      if (Koniec()) return Zle("niezamknięty tekst");
      const char c = tekst[poz++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of UTF-8 letters would be negative and pass
      // for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Zle("znak sterujący w tekście");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (Koniec()) return Zle("niezamknięty tekst");
      const char e = tekst[poz++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          s += e;
          break;
        case 'b':
          s += '\b';
          break;
        case 'f':
          s += '\f';
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        case 't':
          s += '\t';
          break;
        case 'u': {
          std::uint32_t kod = 0;
          if (!Hex4(kod)) return false;
          if (kod >= 0xD800 && kod <= 0xDBFF) {
            std::uint32_t drugi = 0;
            if (tekst.substr(poz, 2) != "\\u") return Zle("samotny surogat w \\u");
            poz += 2;
            if (!Hex4(drugi)) return false;
            if (drugi < 0xDC00 || drugi > 0xDFFF) return Zle("samotny surogat w \\u");
            // Each half gives ten bits: for D83D and DE00 that is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            kod = 0x10000 + ((kod - 0xD800) << 10) + (drugi - 0xDC00);
          } else if (kod >= 0xDC00 && kod <= 0xDFFF) {
            return Zle("samotny surogat w \\u");
          }
          DopiszUtf8(s, kod);
          break;
        }
        default:
          return Zle("nieznana sekwencja \\ w tekście");
      }
    }
  }

  static bool Cyfra(char c) { return c >= '0' && c <= '9'; }

  bool Liczba(Json& w) {
    const std::size_t poczatek = poz;
    if (Znak() == '-') ++poz;
    // A leading zero stands alone: in "01" the 1 is left over and refused by the caller's next
    // check.
    if (Znak() == '0') {
      ++poz;
    } else if (Cyfra(Znak())) {
      while (Cyfra(Znak())) ++poz;
    } else {
      return Zle("nieznana wartość");
    }
    // Goes by the spelling, not the value: 1.0 and 1e3 do not count as integers.
    w.calkowita = true;
    if (Znak() == '.') {
      w.calkowita = false;
      ++poz;
      if (!Cyfra(Znak())) return Zle("zła liczba");
      while (Cyfra(Znak())) ++poz;
    }
    if (Znak() == 'e' || Znak() == 'E') {
      w.calkowita = false;
      ++poz;
      if (Znak() == '+' || Znak() == '-') ++poz;
      if (!Cyfra(Znak())) return Zle("zła liczba");
      while (Cyfra(Znak())) ++poz;
    }
    const char* a = tekst.data() + poczatek;
    const char* b = tekst.data() + poz;
    const auto wynik = std::from_chars(a, b, w.liczba);
    // from_chars gives the same code for too large and too small and leaves the value unset, so
    // the text is read a second time to tell them apart.
    if (wynik.ec == std::errc::result_out_of_range) {
      // Too small for a double reads as its nearest value (a subnormal or a
      // zero of its sign), as the fields read it; too large is no number.
      try {
        w.liczba = LiczbaZTekstu(std::string_view(a, static_cast<std::size_t>(b - a)));
      } catch (const BladKonwersjiLiczby&) {
        return Zle("liczba poza zakresem double");
      }
    } else if (wynik.ec != std::errc() || wynik.ptr != b) {
      return Zle("zła liczba");
    }
    // Read again as an integer because a double is exact only up to 2^53: 9007199254740993 would
    // turn into 9007199254740992.
    if (w.calkowita) {
      const auto c = std::from_chars(a, b, w.wartoscCalkowita);
      w.mieszczaca = c.ec == std::errc() && c.ptr == b;
    }
    return true;
  }
};

}  // namespace

// `wynik` should be a fresh Json, as members are appended and defaults relied on. After a fault it
// may hold the part read so far.
bool CzytajJson(std::string_view tekst, Json& wynik, std::string& blad, std::size_t& pozycja) {
  CzytnikJson czytnik(tekst);
  const bool dobrze = czytnik.Czytaj(wynik);
  blad = czytnik.Blad();
  pozycja = czytnik.Pozycja();
  return dobrze;
}

void PiszTekstJson(std::string& out, std::string_view tekst) {
  out += '"';
  for (const char c : tekst) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          char bufor[8];
          std::snprintf(bufor, sizeof bufor, "\\u%04x", u);
          out += bufor;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The shortest text that reads back as `d`.

void PiszJson(std::string& out, const Json& w) {
  switch (w.typ) {
    case Json::Typ::Null:
      out += "null";
      break;
    case Json::Typ::Bool:
      out += w.logiczna ? "true" : "false";
      break;
    case Json::Typ::Liczba:
      // Minus zero read as an integer loses its sign, so it goes through TekstDokladny, which
      // gives "-0".
      if (w.calkowita && w.mieszczaca && !(w.liczba == 0 && std::signbit(w.liczba)))
        out += std::to_string(w.wartoscCalkowita);
      else
        out += TekstDokladny(w.liczba);
      break;
    case Json::Typ::Tekst:
      PiszTekstJson(out, w.tekst);
      break;
    case Json::Typ::Tablica:
      out += '[';
      for (std::size_t i = 0; i < w.elementy.size(); ++i) {
        if (i > 0) out += ", ";
        PiszJson(out, w.elementy[i]);
      }
      out += ']';
      break;
    case Json::Typ::Obiekt:
      out += '{';
      // Walks both lists by one index, so a tree built by hand needs a value in `pola` for each
      // name.
      for (std::size_t i = 0; i < w.nazwy.size(); ++i) {
        if (i > 0) out += ", ";
        PiszTekstJson(out, w.nazwy[i]);
        out += ": ";
        PiszJson(out, w.pola[i]);
      }
      out += '}';
      break;
  }
}
