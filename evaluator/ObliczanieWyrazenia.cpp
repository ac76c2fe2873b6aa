// Placeholder until the compiler lands: every text is refused.
#include "evaluator/ObliczanieWyrazenia.h"

#include <cmath>
#include <cstring>

struct ObliczanieWyrazenia::Stan {};

ObliczanieWyrazenia::ObliczanieWyrazenia() : stan(std::make_unique<Stan>()) {}
ObliczanieWyrazenia::~ObliczanieWyrazenia() = default;

int ObliczanieWyrazenia::Parsuj(int n, const char** nazwy, const double** wskazniki,
                                const char* tekst) {
  return Parsuj(n, nazwy, wskazniki, tekst, std::strlen(tekst));
}

int ObliczanieWyrazenia::Parsuj(int, const char**, const double**, const char*, std::size_t) {
  komunikatBledu = "nie zaimplementowano";
  szczegolBledu = nullptr;
  return 1;
}

double ObliczanieWyrazenia::WartoscWyrazenia() {
  komunikatBledu = "nie zaimplementowano";
  return std::nan("");
}
