#pragma once

#include <string>
#include <string_view>

#include "camposbloco.h"
#include "ledbits.h"
#include "textosexportacao.h"

// Pieces shared by the block builders of the controller file.
namespace codificacao {

// Bytes of one LED column: 1 up to 8 rows, 2 up to 16.
int BytesPorColuna(int linhas) noexcept;

// Appends columns 1..n of an LED bit string cut into columns of `linhas`
// bits, bottom row in bit 0. A column past the end of the bits is as short
// as what is left of them, or dark.
void GravarColunas(std::string_view bits, int linhas, long long colunas, std::string& fluxo);
void GravarColunas(const LedBits& bits, int linhas, long long colunas, std::string& fluxo);

// LED columns of a block: a text that stands still fills the panel's width
// once per rotating text; a moving one is as long as its message. Without
// either, the panel's width.
long long ColunasDoBloco(bool movimento, long long tamanhoMensagem, int nroColunas,
                         int qtdeRotativos) noexcept;

// The 12 label bytes of the front panel's blocks; a blank label is all zero.
void GravarRotulo(const std::string& rotulo, std::string& fluxo);

// Appends integers to one block and refuses, naming the block and the field,
// a value the field cannot hold: the controller would show garbage.
class CamposDoBloco final {
  public:
    CamposDoBloco(std::string& fluxo, int endereco, textosexportacao::Registro registro, int numero)
        : mFluxo(fluxo), mEndereco(endereco), mRegistro(registro), mNumero(numero)
    {
    }

    // Writes `valor - base`: fields counted from 0 hold values counted from 1.
    void Inteiro(long long valor, int largura, textosexportacao::Campo campo, long long base = 0);
    // Writes the field, or only checks it when it is not written.
    void Escrever(const camposbloco::CampoInteiro& campo);
    // Raises the error for a value outside [minimo, maximo].
    [[noreturn]] void Recusar(textosexportacao::Campo campo, long long valor, long long minimo,
                              long long maximo) const;

  private:
    std::string& mFluxo;
    int mEndereco;
    textosexportacao::Registro mRegistro;
    int mNumero;
};

} // namespace codificacao
