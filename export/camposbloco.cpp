/*
 * Lists, in file order, the integer fields of a destination or extra block, built from its record
 * and the panel's geometry, so the writer and the project check go over the same values. The data
 * size is the block's LED columns times the bytes each column takes. The fields that follow the
 * first five depend on the direction code.
 */
#include "camposbloco.h"

#include "codificacao.h"
#include "destinos.h"
#include "extras.h"
#include "funcaohexa.h"
#include "sentido.h"

using textosexportacao::Campo;

namespace camposbloco {

bool CampoInteiro::Cabe() const noexcept
{
    // Offsetting by `base` lets a 1-based position 1 be stored as 0.
    return TFuncaoHexa::Cabe(valor - base, largura);
}

long long CampoInteiro::Maximo() const noexcept
{
    // One byte with base 1 gives 255 + 1 = 256.
    return static_cast<long long>((std::uint64_t{1} << (8 * largura)) - 1) + base;
}

long long ColunasDestino(const Geometria& painel, const TDestinos& destino) noexcept
{
    // Any nonzero direction code counts as moving, so the block is as long as the message.
    return codificacao::ColunasDoBloco(CodigoSentidoArquivo(destino.Sentido()) != 0,
                                       destino.TamanhoMensagem, painel.nroColunas,
                                       destino.QtdeRotativos);
}

long long ColunasExtra(const Geometria& painel, const TExtras& extra) noexcept
{
    // Extras never count as moving: their block is the panel width times the rotating texts.
    return codificacao::ColunasDoBloco(false, 0, painel.nroColunas, extra.QtdeRotativos);
}

std::vector<CampoInteiro> CamposDestino(const Geometria& painel, const TDestinos& destino)
{
    const int codigo = CodigoSentidoArquivo(destino.Sentido());
    // Three rotating texts on an 80-column, 16-row panel give 240 columns of 2 bytes each, so 480
    // bytes.
    const long long tamanho =
        ColunasDestino(painel, destino) * codificacao::BytesPorColuna(painel.nroLinhas);
    // The size field lets the controller step over the block; only still
    // and scrolling destinations carry it.
    const bool comTamanho = destino.Sentido() == tsNenhum || destino.Sentido() == tsEsquerda;
    std::vector<CampoInteiro> campos = {
        {Campo::Numero, painel.endereco, 1},
        {Campo::Numero, 0, 1},
        {Campo::TamanhoDados, tamanho, 2, 0, comTamanho},
        {Campo::TempoExposicao, destino.TempoExposicao, 1},
        {Campo::Numero, codigo, 1},
    };
    // Moving destinations add the 1-based corners of their area and a zero byte.
    if (codigo != 0) {
        campos.insert(campos.end(), {{Campo::PosXInicial, destino.PosXInicial, 1, 1},
                                     {Campo::PosYInicial, destino.PosYInicial, 1, 1},
                                     {Campo::PosXFinal, destino.PosXFinal, 1, 1},
                                     {Campo::PosYFinal, destino.PosYFinal, 1, 1},
                                     {Campo::Numero, 0, 1}});
    }
    return campos;
}

std::vector<CampoInteiro> CamposExtra(const Geometria& painel, const TExtras& extra,
                                      int indiceFonte, int alturaFonte)
{
    const long long tamanho =
        ColunasExtra(painel, extra) * codificacao::BytesPorColuna(painel.nroLinhas);
    std::vector<CampoInteiro> campos = {
        {Campo::Numero, painel.endereco, 1},
        {Campo::Numero, 0, 1},
        {Campo::TamanhoDados, tamanho, 2},
        {Campo::TempoExposicao, extra.TempoExposicao, 1},
        {Campo::Numero, CodigoSentidoArquivo(extra.Sentido), 1},
    };
    if (extra.Sentido != tsNenhum) {
        // Rows of the window count from 0 at the bottom, as half-open ranges.
        const long long base =
            static_cast<long long>(painel.nroLinhas) - (extra.PosYInicial - 1) - alturaFonte;
        // On a 16-row panel, a window from row 3 in a 7-row font gets base 16 - 2 - 7 = 7 and top
        // 14.
        campos.insert(campos.end(), {{Campo::IndiceFonte, indiceFonte, 2},
                                     {Campo::PosXInicial, extra.PosXInicial, 1, 1},
                                     {Campo::HorarioBase, base, 1},
                                     {Campo::PosXFinal, extra.PosXFinal, 1, 1},
                                     {Campo::HorarioTopo, base + alturaFonte, 1},
                                     {Campo::Numero, 0, 1}});
    }
    return campos;
}

} // namespace camposbloco
