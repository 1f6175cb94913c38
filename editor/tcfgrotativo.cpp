/*
 * Stores one panel's settings for one rotating slot. It offers a reset to defaults that leaves the
 * slot number and the panel alone, an equality over every field, and a two-way map between scroll
 * directions and their stored codes.
 */
#include "tcfgrotativo.h"

TCfgRotativo::TCfgRotativo(int painel, int numero) : Numero(numero), Painel(painel)
{
    Reiniciar();
}

void TCfgRotativo::Reiniciar()
{
    // Rotulo, Conteudo, the division, the row count and both colours are not reset here and keep
    // their values.
    Tempo = 2;
    Sentido = tsNenhum;
    Vazio = true;
    FonteHorario = 0;
    PosXInicial = 0;
    PosYInicial = 0;
    PosXFinal = 0;
    PosYFinal = 0;
}

bool TCfgRotativo::operator==(const TCfgRotativo& o) const
{
    return Numero == o.Numero && Tempo == o.Tempo && Rotulo == o.Rotulo && Sentido == o.Sentido
           && Conteudo == o.Conteudo && Vazio == o.Vazio && Painel == o.Painel
           && DivisaoNaColuna == o.DivisaoNaColuna && NroLinhas == o.NroLinhas
           && CorLedNaDivisao == o.CorLedNaDivisao && CorLed == o.CorLed
           && FonteHorario == o.FonteHorario && PosXInicial == o.PosXInicial
           && PosYInicial == o.PosYInicial && PosXFinal == o.PosXFinal && PosYFinal == o.PosYFinal;
}

int CodigoSentido(TRolagem sentido) noexcept
{
    switch (sentido) {
    case tsNenhum:
        return 0;
    case tsEsquerda:
        return 1;
    case tsBaixo:
        return 2;
    case tsCima:
        return 3;
    case tsDireita:
        return 4;
    case tsHorario:
        // No direction maps to 5, and RolagemDoCodigo turns 5, like any other unlisted code, into
        // tsNenhum.
        return 6;
    }
    return 0;
}

TRolagem RolagemDoCodigo(int codigo) noexcept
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
