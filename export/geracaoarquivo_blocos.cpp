// The three kinds of data block: destinations, extras and the digit tables
// of the departure-time fonts.
#include <algorithm>

#include "codificacao.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "usererror.h"

using codificacao::CamposDoBloco;
using textosexportacao::Campo;
using textosexportacao::Registro;

namespace {

// The size field counts the column bytes that follow, so that the controller
// can step over a block whatever its direction or number of texts.
constexpr long long kMaiorBloco = 0xFFFF;

void VerificarColunas(const CamposDoBloco& campos, long long colunas, int bytes)
{
    const long long tamanho = colunas * bytes;
    if (colunas < 0 || tamanho > kMaiorBloco) {
        campos.Recusar(Campo::TamanhoDados, tamanho, 0, kMaiorBloco);
    }
}

// The glyph of a departure-time character, its complete columns only:
// a loose tail would shift every column after it.
std::string GlifoHorario(TTipoFonte fonte, char caractere, int altura, const std::string& nomeFonte)
{
    std::string glifo;
    if (!TFlexLed::LerGlifo(fonte, static_cast<unsigned char>(caractere), glifo)) {
        throw platform::UserError(textosexportacao::FonteSemCaractere(nomeFonte, caractere));
    }
    const int colunas = TFlexLed::ColunasGlifo(glifo, altura);
    glifo.resize(static_cast<std::size_t>(colunas) * static_cast<std::size_t>(altura));
    return glifo;
}

} // namespace

void TGeracaoArquivo::MontarDestinos(TPainel& painel)
{
    const int linhas = painel.NroLinhas;
    const int bytes = codificacao::BytesPorColuna(linhas);
    VerificarMaiorNumero(painel, painel.MaiorDestino());
    for (TDestinos* registro : painel.DestinosEmOrdem()) {
        TDestinos& destino = *registro;
        const int n = destino.Numero;
        // A record filled from bits made as the file was read has no text.
        if (!destino.Conteudo.empty()) {
            destino.Bits = TFlexLed::ConteudoParaBits(destino.Conteudo);
        }
        mMaiorDestino = std::max(mMaiorDestino, n);
        TTabela bloco(painel.Endereco, n);
        CamposDoBloco campos(bloco.Dados, painel.Endereco, Registro::Destino, n);
        if (painel.Endereco == 1) {
            codificacao::GravarRotulo(destino.Rotulo, bloco.Dados);
        }
        campos.Inteiro(painel.Endereco, 1, Campo::Numero);
        campos.Inteiro(0, 1, Campo::Numero);

        const int codigo = CodigoSentidoArquivo(destino.Sentido());
        const long long colunas = codificacao::ColunasDoBloco(
            codigo != 0, destino.TamanhoMensagem, painel.NroColunas, destino.QtdeRotativos);
        VerificarColunas(campos, colunas, bytes);
        if (destino.Sentido() == tsNenhum || destino.Sentido() == tsEsquerda) {
            campos.Inteiro(colunas * bytes, 2, Campo::TamanhoDados);
        }
        campos.Inteiro(destino.TempoExposicao, 1, Campo::TempoExposicao);
        campos.Inteiro(codigo, 1, Campo::Numero);
        if (codigo != 0) {
            campos.Inteiro(destino.PosXInicial, 1, Campo::PosXInicial, 1);
            campos.Inteiro(destino.PosYInicial, 1, Campo::PosYInicial, 1);
            campos.Inteiro(destino.PosXFinal, 1, Campo::PosXFinal, 1);
            campos.Inteiro(destino.PosYFinal, 1, Campo::PosYFinal, 1);
            campos.Inteiro(0, 1, Campo::Numero);
        }
        codificacao::GravarColunas(destino.Bits, linhas, colunas, bloco.Dados);
        mBlocosDestinos.push_back(std::move(bloco));
    }
}

void TGeracaoArquivo::MontarExtras(TPainel& painel)
{
    const int linhas = painel.NroLinhas;
    const int bytes = codificacao::BytesPorColuna(linhas);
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
        campos.Inteiro(painel.Endereco, 1, Campo::Numero);
        campos.Inteiro(0, 1, Campo::Numero);

        const long long colunas =
            codificacao::ColunasDoBloco(false, 0, painel.NroColunas, extra.QtdeRotativos);
        VerificarColunas(campos, colunas, bytes);
        campos.Inteiro(colunas * bytes, 2, Campo::TamanhoDados);
        campos.Inteiro(extra.TempoExposicao, 1, Campo::TempoExposicao);
        campos.Inteiro(CodigoSentidoArquivo(extra.Sentido), 1, Campo::Numero);
        if (extra.Sentido != tsNenhum) {
            // Rows of the window count from 0 at the bottom, as half-open ranges.
            int altura = 0;
            if (!TFlexLed::AlturaFonte(extra.FonteHorario, altura)) {
                throw platform::UserError(textosexportacao::HorarioSemFonte(painel.Endereco, n));
            }
            const long long base =
                static_cast<long long>(linhas) - (extra.PosYInicial - 1) - altura;
            campos.Inteiro(IndiceFonte(extra.FonteHorario), 2, Campo::IndiceFonte);
            campos.Inteiro(extra.PosXInicial, 1, Campo::PosXInicial, 1);
            campos.Inteiro(base, 1, Campo::HorarioBase);
            campos.Inteiro(extra.PosXFinal, 1, Campo::PosXFinal, 1);
            campos.Inteiro(base + altura, 1, Campo::HorarioTopo);
            campos.Inteiro(0, 1, Campo::Numero);
        }
        if (!extra.Conteudo.empty()) {
            extra.Bits = TFlexLed::ConteudoParaBits(extra.Conteudo);
        }
        codificacao::GravarColunas(extra.Bits, linhas, colunas, bloco.Dados);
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
        TFlexLed::GravarFontesPadrao();
        int altura = 0;
        std::string nome;
        TFlexLed::AlturaFonte(fonte, altura);
        TFlexLed::NomeFonte(fonte, nome);
        const std::size_t h = static_cast<std::size_t>(altura);

        int largura = 0;
        std::string zero;
        TFlexLed::CentralizarGlifo(fonte, GlifoHorario(fonte, '0', altura, nome), true, zero,
                                   largura);
        extra.Glifos = zero;
        for (char digito = '1'; digito <= '9'; ++digito) {
            std::string glifo;
            int colunas = 0;
            TFlexLed::CentralizarGlifo(fonte, GlifoHorario(fonte, digito, altura, nome), true,
                                       glifo, colunas);
            // Every digit must fill exactly the width of '0', or the
            // controller would cut the next digit into it.
            if (colunas > largura) {
                throw platform::UserError(
                    textosexportacao::DigitoLargo(nome, digito, colunas, largura));
            }
            extra.Glifos += std::string(static_cast<std::size_t>(largura - colunas) * h, '0');
            extra.Glifos += glifo;
        }
        const std::string doisPontos = GlifoHorario(fonte, ':', altura, nome);
        extra.Glifos += doisPontos;
        const long long colunas = 10LL * largura + TFlexLed::ColunasGlifo(doisPontos, altura);

        TTabela tabela(0, fonte);
        CamposDoBloco campos(tabela.Dados, 0, Registro::Fonte, fonte);
        const int bytes = codificacao::BytesPorColuna(altura);
        campos.Inteiro(largura, 1, Campo::LarguraDigitos);
        campos.Inteiro(altura, 1, Campo::NroLinhas);
        VerificarColunas(campos, colunas, bytes);
        campos.Inteiro(colunas * bytes, 2, Campo::TamanhoDados);
        codificacao::GravarColunas(extra.Glifos, altura, colunas, tabela.Dados);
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
