/*
 * Converts between scroll directions and the controller file's codes. The two switches mirror each
 * other, so each of the five listed directions survives a round trip.
 */
#include "sentido.h"

int CodigoSentidoArquivo(TRolagem sentido) noexcept
{
    switch (sentido) {
    case tsEsquerda:
        return 1;
    case tsBaixo:
        return 2;
    case tsCima:
        return 3;
    case tsDireita:
        return 4;
    case tsHorario:
        return 6;
    // Any other direction, tsNenhum included, writes 0, which reads back as tsNenhum.
    default:
        return 0;
    }
}

TRolagem RolagemDoCodigoArquivo(int codigo) noexcept
{
    switch (codigo) {
    case 1:
        return tsEsquerda;
    case 2:
        return tsBaixo;
    case 3:
        return tsCima;
    case 4:
        return tsDireita;
    case 6:
        return tsHorario;
    default:
        return tsNenhum;
    }
}
