#include "exportacaoprojeto.h"

#include <algorithm>
#include <string>

#include "dtm_destino.h"
#include "geracaoarquivo.h"
#include "linhaexportada.h"
#include "rowbits.h"
#include "textosexportacao.h"
#include "usererror.h"

using store::MemTable;

namespace {

// Rows of the kind the table shows that go into the file, for one panel
// number, in index order.
template <typename Acao> void PercorrerPainel(const MemTable& tabela, int painel, Acao acao)
{
    const CamposExportados campos(tabela);
    for (int posicao = 0; posicao < tabela.RecordCount(); ++posicao) {
        const LinhaExportada linha(campos, tabela.RowAt(posicao));
        if (linha.Exportada() && linha.Painel() == painel) {
            acao(linha);
        }
    }
}

// A record's slots: the bits made as the file was read when there are
// such, the row's streams otherwise. An empty text means the bits are made.
template <typename Registro>
void PreencherConteudo(const LinhaExportada& linha, const RowBits* lidos, Registro& registro)
{
    registro.Conteudo.clear();
    registro.Bits.clear();
    if (!lidos) {
        registro.Conteudo = linha.ConteudoDosSlots();
        return;
    }
    registro.QtdeRotativos = 1;
    if (const RowBits::Content* conteudo = lidos->Find(linha.Valores())) {
        registro.Bits = conteudo->bits;
        registro.QtdeRotativos = conteudo->rotatingTexts;
    }
}

} // namespace

void ExportacaoProjeto::ExportarEndereco(TDtm_Destino& dados, int endereco,
                                         TGeracaoArquivo& gerador, const RowBits* lidos)
{
    MemTable& tabela = dados.Cds_DestinosExtras();
    TPainel& painel = gerador.Painel(endereco);
    // Address 5 repeats the side panel, whose rows are saved under 2.
    const int numeroPainel = endereco == 5 ? 2 : endereco;

    dados.DefinirExtra(false);
    PanelSize tamanho;
    PercorrerPainel(tabela, numeroPainel, [&](const LinhaExportada& linha) {
        TDestinos& destino = painel.Destino(linha.Numero());
        if (tamanho.Take(false, linha.Inteiro(linha.Campos().linhas),
                         linha.Inteiro(linha.Campos().colunas))) {
            painel.NroLinhas = tamanho.rows;
            painel.NroColunas = tamanho.columns;
        }
        linha.Preencher(destino);
        PreencherConteudo(linha, lidos, destino);
    });

    dados.DefinirExtra(true);
    PercorrerPainel(tabela, numeroPainel, [&](const LinhaExportada& linha) {
        TExtras& extra = painel.Extra(linha.Numero());
        linha.Preencher(extra);
        PreencherConteudo(linha, lidos, extra);
    });
}

void ExportacaoProjeto::Preencher(TDtm_Destino& dados, const std::vector<PanelPosition>& posicoes,
                                  TGeracaoArquivo& gerador, const RowBits* lidos)
{
    const bool tipoAnterior = dados.ModoExtra();
    const bool comRotulos = dados.Cds_Rotulos().IsOpen();
    // The grid waits for the end of the walk instead of following every switch.
    dados.GuardarPosicao();
    dados.Cds_Rotulos().SuspendNotifications();
    auto restaurar = [&] {
        dados.DefinirExtra(tipoAnterior);
        if (comRotulos) {
            dados.MontarRotulos(true);
        }
        dados.Cds_Rotulos().ResumeNotifications();
        dados.RestaurarPosicao();
    };
    try {
        bool algumDestino = false;
        for (PanelPosition posicao : store::AllPanelPositions()) {
            if (std::find(posicoes.begin(), posicoes.end(), posicao) == posicoes.end()) {
                continue;
            }
            for (int endereco : store::PanelAddresses(posicao)) {
                ExportarEndereco(dados, endereco, gerador, lidos);
                algumDestino = algumDestino || !gerador.Painel(endereco).Destinos.empty();
            }
        }
        // A file without a destination would show nothing on the bus: a
        // project whose file lacks the panel or number columns gets here.
        if (!algumDestino) {
            throw platform::UserError(textosexportacao::NaoGravado(
                textosexportacao::SemDestinos(dados.ColunasAusentes())));
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

std::vector<PanelPosition> ExportacaoProjeto::PosicoesDaTabela(const TDtm_Destino& dados)
{
    const MemTable& tabela = dados.Cds_DestinosExtras();
    std::vector<PanelPosition> posicoes;
    if (!tabela.IsOpen()) {
        return posicoes;
    }
    const CamposExportados campos(tabela);
    for (const MemTable::Values* valores : tabela.AllRows()) {
        const LinhaExportada linha(campos, *valores);
        const auto posicao = store::PanelPositionFromNumber(linha.Painel());
        if (posicao && std::find(posicoes.begin(), posicoes.end(), *posicao) == posicoes.end()) {
            posicoes.push_back(*posicao);
        }
    }
    std::sort(posicoes.begin(), posicoes.end());
    return posicoes;
}
