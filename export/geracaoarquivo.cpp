/*
 * Turns the sixteen controller addresses into one controller file and writes it. Montar creates
 * any missing panel, checks each panel's size and builds its blocks, then writes a header, three
 * offset tables and the blocks, in an order that lets each table point into them. Gravar asks
 * before replacing an existing file and builds every byte before writing. Painel creates panels on
 * first request, and the first one created gives the header its counts.
 */
#include "geracaoarquivo.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "codificacao.h"
#include "funcaohexa.h"
#include "idiomas.h"
#include "mensagem.h"
#include "savefile.h"
#include "textosfixos.h"
#include "usererror.h"

using codificacao::CamposDoBloco;
using textosexportacao::Campo;
using textosexportacao::Registro;

namespace {

// Controller addresses run from 1 to kEnderecos; Painel refuses any other.
constexpr int kEnderecos = 16;

std::vector<const TTabela*> PorNumero(const std::vector<TTabela>& blocos)
{
    // Blocks are built address by address; the file wants them number by
    // number, addresses ascending within a number.
    std::vector<const TTabela*> ordem;
    ordem.reserve(blocos.size());
    for (const auto& bloco : blocos) {
        ordem.push_back(&bloco);
    }
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const TTabela* a, const TTabela* b) { return a->Numero < b->Numero; });
    return ordem;
}

bool EmBranco(const std::string& texto)
{
    // Every byte at or below a space counts as blank, so an empty name, or one of only spaces and
    // control characters, is refused.
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace

TGeracaoArquivo::VerificacaoPainel TGeracaoArquivo::VerificarPainel(int endereco, int linhas,
                                                                    int colunas, bool temDestinos,
                                                                    bool temExtras)
{
    VerificacaoPainel verificacao;
    // The export sizes a panel from its destination rows alone.
    const bool semTamanho = colunas == 0 || linhas == 0;
    // A panel with extras but no size and no destination is reported as lacking a destination
    // rather than as a bad size, since nothing could have sized it.
    if (semTamanho && !temDestinos && temExtras) {
        verificacao.problema = ProblemaPainel::SemDestino;
        verificacao.motivo = textosexportacao::PainelSemDestino(endereco);
        return verificacao;
    }
    // An empty panel may stay 0 by 0, but a panel with any record needs at least 1 column and 1
    // row. Columns are checked first, so when both are out of range only the columns are named.
    const int menor = temDestinos || temExtras ? 1 : 0;
    if (colunas < menor || colunas > kMaiorColunas) {
        verificacao.problema = ProblemaPainel::Colunas;
        verificacao.motivo = textosexportacao::ValorNaoCabe(
            endereco, Registro::Nenhum, 0, Campo::NroColunas, colunas, menor, kMaiorColunas);
    } else if (linhas < menor || linhas > kMaiorLinhas) {
        verificacao.problema = ProblemaPainel::Linhas;
        verificacao.motivo = textosexportacao::ValorNaoCabe(
            endereco, Registro::Nenhum, 0, Campo::NroLinhas, linhas, menor, kMaiorLinhas);
    }
    return verificacao;
}

void TGeracaoArquivo::Limpar()
{
    // Unlike LimparBlocos, this also forgets the format and every panel.
    LimparBlocos();
    mFormato = 0;
    mPaineis.clear();
}

void TGeracaoArquivo::LimparBlocos()
{
    mMaiorDestino = 0;
    mMaiorExtra = 0;
    mFontes.clear();
    mBlocosDestinos.clear();
    mBlocosExtras.clear();
    mTabelasFontes.clear();
}

TPainel& TGeracaoArquivo::Painel(int endereco)
{
    if (endereco < 1 || endereco > kEnderecos) {
        throw std::out_of_range("controller address " + std::to_string(endereco)
                                + " is not 1 to 16");
    }
    for (auto& painel : mPaineis) {
        if (painel->Endereco == endereco) {
            return *painel;
        }
    }
    // Each panel is held through unique_ptr, so references already handed out stay valid as
    // mPaineis grows.
    mPaineis.push_back(std::make_unique<TPainel>(endereco));
    return *mPaineis.back();
}

TPainel* TGeracaoArquivo::PrimeiroPainel() const
{
    // The first panel created, which is the first address the export asked for; null while no
    // panel exists.
    return mPaineis.empty() ? nullptr : mPaineis.front().get();
}

bool TGeracaoArquivo::Gravar()
{
    if (EmBranco(mArquivo)) {
        throw platform::UserError(
            platform::Cp1252Text(ErroNomeArquivoNaoInformado(TIdiomas::IdiomaAtual())));
    }
    // If existence cannot be checked, exists returns false with the error code set, and the file
    // is written without asking.
    std::error_code erro;
    if (std::filesystem::exists(mArquivo, erro)) {
        const int resposta = TMensagem::Perguntar(
            PerguntaSobreporArquivo(TIdiomas::IdiomaAtual()), TMensagem::kConfirmacao,
            TMensagem::kSim | TMensagem::kNao, TMensagem::kResultadoNao);
        if (resposta != TMensagem::kResultadoSim) {
            return false;
        }
    }
    // Encoded whole before the first byte goes out: a refused value leaves
    // the old file as it was, and so does a failed write.
    const std::string bytes = Montar();
    platform::WriteFileAtomically(mArquivo, bytes);
    return true;
}

std::string TGeracaoArquivo::Montar()
{
    LimparBlocos();
    for (int endereco = 1; endereco <= kEnderecos; ++endereco) {
        // Painel creates any missing address, so all sixteen exist after this loop and
        // PrimeiroPainel below is never null.
        TPainel& painel = Painel(endereco);
        const VerificacaoPainel verificacao =
            VerificarPainel(painel.Endereco, painel.NroLinhas, painel.NroColunas,
                            !painel.Destinos.empty(), !painel.Extras.empty());
        if (verificacao.problema != ProblemaPainel::Nenhum) {
            throw platform::UserError(textosexportacao::NaoGravado(verificacao.motivo));
        }
        MontarDestinos(painel);
        MontarExtras(painel);
        MontarFontes(painel);
    }
    const TPainel& primeiro = *PrimeiroPainel();

    std::string nada;
    // The fields go into a string that is thrown away, so these calls only check that the largest
    // destination and extra numbers fit the 2-byte fields.
    CamposDoBloco cabecalho(nada, primeiro.Endereco, Registro::Nenhum, 0);
    cabecalho.Inteiro(mMaiorDestino, 2, Campo::Numero);
    cabecalho.Inteiro(mMaiorExtra, 2, Campo::Numero);

    const auto destinos = PorNumero(mBlocosDestinos);
    const auto extras = PorNumero(mBlocosExtras);
    const long long fontes = static_cast<long long>(mTabelasFontes.size());
    // Data starts after the header and one 4-byte offset per destination number, extra number and
    // font table: with largest numbers 3 and 2 and one font table, that is 24 bytes after the
    // header.
    const long long inicioDados = kTamanhoCabecalho + 4LL * (mMaiorDestino + mMaiorExtra + fontes);
    long long total = inicioDados;
    for (const auto* lista : {&mBlocosDestinos, &mBlocosExtras, &mTabelasFontes}) {
        for (const auto& bloco : *lista) {
            total += static_cast<long long>(bloco.Dados.size());
        }
    }
    // A total above kMaiorArquivo is refused before any memory is reserved for it.
    if (total < 0 || static_cast<std::uint64_t>(total) > kMaiorArquivo) {
        cabecalho.Recusar(Campo::Deslocamento, total, 0, static_cast<long long>(kMaiorArquivo));
    }

    std::string arquivo;
    arquivo.reserve(static_cast<std::size_t>(total));
    CamposDoBloco campos(arquivo, primeiro.Endereco, Registro::Nenhum, 0);
    // Header: format (1 byte), total length (4), destination, extra and font counts (2 each), then
    // columns and rows of each address (1 byte each), three table offsets and 20 zero bytes.
    campos.Inteiro(mFormato, 1, Campo::Numero);
    campos.Inteiro(total, 4, Campo::Deslocamento);
    // The controller reads both counts from the first panel the export filled.
    campos.Inteiro(primeiro.QtdeDestinos(), 2, Campo::Numero);
    campos.Inteiro(primeiro.QtdeExtras(), 2, Campo::Numero);
    campos.Inteiro(fontes, 2, Campo::Numero);
    for (int endereco = 1; endereco <= kEnderecos; ++endereco) {
        const TPainel& painel = Painel(endereco);
        TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(painel.NroColunas), 1, arquivo);
        TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(painel.NroLinhas), 1, arquivo);
    }
    const long long tabelaExtras = kTamanhoCabecalho + 4LL * mMaiorDestino;
    TFuncaoHexa::GravarInteiro(kTamanhoCabecalho, 4, arquivo);
    // Pointing at the extras table whenever there are extras keeps the
    // extras of later panels reachable when the first panel has none.
    TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(mMaiorExtra > 0 ? tabelaExtras : 0), 4,
                               arquivo);
    TFuncaoHexa::GravarInteiro(
        static_cast<std::uint64_t>(fontes > 0 ? tabelaExtras + 4LL * mMaiorExtra : 0), 4, arquivo);
    arquivo.append(20, '\0');

    // Offset tables: each number points at its first block; a number with
    // no block points at whatever follows.
    long long posicao = inicioDados;
    // posicao carries on from table to table, so the extra offsets start where the destination
    // blocks end, and so on, matching the order the blocks are appended below. With destination
    // blocks numbered 1, 1 and 3 of 10, 12 and 8 bytes, numbers 1, 2 and 3 get inicioDados, then
    // 22 more, then 22 more again.
    auto gravarTabela = [&](const std::vector<const TTabela*>& blocos, int maior) {
        std::size_t i = 0;
        for (int numero = 1; numero <= maior; ++numero) {
            TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(posicao), 4, arquivo);
            // Relies on the blocks being sorted by number, as PorNumero gives them.
            for (; i < blocos.size() && blocos[i]->Numero == numero; ++i) {
                posicao += static_cast<long long>(blocos[i]->Dados.size());
            }
        }
    };
    gravarTabela(destinos, mMaiorDestino);
    gravarTabela(extras, mMaiorExtra);
    for (const auto& tabela : mTabelasFontes) {
        TFuncaoHexa::GravarInteiro(static_cast<std::uint64_t>(posicao), 4, arquivo);
        posicao += static_cast<long long>(tabela.Dados.size());
    }

    // The blocks are appended in the same order their offsets were counted above.
    for (const auto* bloco : destinos) {
        arquivo += bloco->Dados;
    }
    for (const auto* bloco : extras) {
        arquivo += bloco->Dados;
    }
    for (const auto& tabela : mTabelasFontes) {
        arquivo += tabela.Dados;
    }
    return arquivo;
}
