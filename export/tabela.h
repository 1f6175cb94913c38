#pragma once

#include <string>

// One data block of the controller file in the making: a destination or
// extras block of one address, or the departure-time table of one font.
class TTabela final {
  public:
    TTabela(int endereco, int numero) : Endereco(endereco), Numero(numero) {}

    int Endereco; // 1..16; 0 for a font table
    int Numero;   // destination number, extra number, or font number
    std::string Dados;
};
