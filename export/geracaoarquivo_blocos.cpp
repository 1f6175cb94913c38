// The three kinds of data block: destinations, extras and the digit tables
// of the departure-time fonts.
#include <algorithm>

#include "camposbloco.h"
#include "codificacao.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "glifoshorario.h"
#include "usererror.h"

using codificacao::CamposDoBloco;
using textosexportacao::Campo;
using textosexportacao::NaoGravado;
using textosexportacao::Registro;

void TGeracaoArquivo::MontarDestinos(TPainel& painel)
{
    const camposbloco::Geometria geometria{painel.Endereco, painel.NroLinhas, painel.NroColunas};
    VerificarMaiorNumero(painel, painel.MaiorDestino());
    for (TDestinos* registro : painel.DestinosEmOrdem()) {
        TDestinos& destino = *registro;
        const int n = destino.Numero;
        // A record filled from bits made as the file was read has no text.
        if (!destino.Conteudo.empty()) {
            destino.Bits = TFlexLed::ConteudoParaLeds(destino.Conteudo);
        }
        mMaiorDestino = std::max(mMaiorDestino, n);
        TTabela bloco(painel.Endereco, n);
        CamposDoBloco campos(bloco.Dados, painel.Endereco, Registro::Destino, n);
        if (painel.Endereco == 1) {
            codificacao::GravarRotulo(destino.Rotulo, bloco.Dados);
        }
        for (const auto& campo : camposbloco::CamposDestino(geometria, destino)) {
            campos.Escrever(campo);
        }
        codificacao::GravarColunas(destino.Bits, painel.NroLinhas,
                                   camposbloco::ColunasDestino(geometria, destino), bloco.Dados);
        mBlocosDestinos.push_back(std::move(bloco));
    }
}

void TGeracaoArquivo::MontarExtras(TPainel& painel)
{
    const camposbloco::Geometria geometria{painel.Endereco, painel.NroLinhas, painel.NroColunas};
    VerificarMaiorNumero(painel, painel.MaiorExtra());
    for (TExtras* registro : painel.ExtrasEmOrdem()) {
        TExtras& extra = *registro;
        const int n = extra.Numero;
        mMaiorExtra = std::max(mMaiorExtra, n);
        TTabela bloco(painel.Endereco, n);
        CamposDoBloco campos(bloco.Dados, painel.Endereco, Registro::Extra, n);
        if (painel.Endereco == 1) {
            codificacao::GravarRotulo(extra.Rotulo, bloco.Dados);
        }
        int altura = 0;
        int indice = 0;
        if (extra.Sentido != tsNenhum) {
            if (!TFlexLed::AlturaFonte(extra.FonteHorario, altura)) {
                throw platform::UserError(
                    NaoGravado(textosexportacao::HorarioSemFonte(painel.Endereco, n)));
            }
            indice = IndiceFonte(extra.FonteHorario);
        }
        for (const auto& campo : camposbloco::CamposExtra(geometria, extra, indice, altura)) {
            campos.Escrever(campo);
        }
        if (!extra.Conteudo.empty()) {
            extra.Bits = TFlexLed::ConteudoParaLeds(extra.Conteudo);
        }
        codificacao::GravarColunas(extra.Bits, painel.NroLinhas,
                                   camposbloco::ColunasExtra(geometria, extra), bloco.Dados);
        mBlocosExtras.push_back(std::move(bloco));
    }
}

void TGeracaoArquivo::MontarFontes(TPainel& painel)
{
    for (TExtras* registro : painel.ExtrasEmOrdem()) {
        TExtras& extra = *registro;
        const TTipoFonte fonte = extra.FonteHorario;
        // Every font in the font list has its table, so the list and the
        // font offset table stay in step.
        if (extra.Sentido == tsNenhum
            || std::any_of(mTabelasFontes.begin(), mTabelasFontes.end(),
                           [fonte](const TTabela& tabela) { return tabela.Numero == fonte; })) {
            continue;
        }
        // The digits come from the font file, which the designer completes
        // with the built-in glyphs when it makes a matrix; an export made
        // without one (the command line) completes it the same way first.
        const GlifosHorario horario = GlifosHorario::Ler(fonte);
        if (!horario.problema.Empty()) {
            throw platform::UserError(NaoGravado(horario.problema));
        }
        extra.Glifos = horario.glifos;

        TTabela tabela(0, fonte);
        CamposDoBloco campos(tabela.Dados, 0, Registro::Fonte, fonte);
        const int bytes = codificacao::BytesPorColuna(horario.altura);
        campos.Inteiro(horario.largura, 1, Campo::LarguraDigitos);
        campos.Inteiro(horario.altura, 1, Campo::NroLinhas);
        campos.Inteiro(horario.colunas * bytes, 2, Campo::TamanhoDados);
        codificacao::GravarColunas(extra.Glifos, horario.altura, horario.colunas, tabela.Dados);
        mTabelasFontes.push_back(std::move(tabela));
    }
}

void TGeracaoArquivo::VerificarMaiorNumero(const TPainel& painel, int maior) const
{
    // The header counts the numbers in two bytes: a higher number is refused
    // as the header would refuse it, before a block is made for every number
    // up to it.
    std::string nada;
    const TPainel* primeiro = PrimeiroPainel();
    CamposDoBloco(nada, primeiro ? primeiro->Endereco : painel.Endereco, Registro::Nenhum, 0)
        .Inteiro(maior, 2, Campo::Numero);
}

int TGeracaoArquivo::IndiceFonte(TTipoFonte fonte)
{
    const auto achada = std::find(mFontes.begin(), mFontes.end(), static_cast<int>(fonte));
    if (achada != mFontes.end()) {
        return static_cast<int>(achada - mFontes.begin()) + 1;
    }
    mFontes.push_back(fonte);
    return static_cast<int>(mFontes.size());
}
