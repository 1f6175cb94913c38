#include "exportacaoprojeto.h"

#include <algorithm>
#include <string>

#include "dtm_destino.h"
#include "geracaoarquivo.h"
#include "linhaexportada.h"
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

} // namespace

void ExportacaoProjeto::ExportarEndereco(TDtm_Destino& dados, int endereco,
                                         TGeracaoArquivo& gerador)
{
    MemTable& tabela = dados.Cds_DestinosExtras();
    TPainel& painel = gerador.Painel(endereco);
    // Address 5 repeats the side panel, whose rows are saved under 2.
    const int numeroPainel = endereco == 5 ? 2 : endereco;

    dados.DefinirExtra(false);
    PercorrerPainel(tabela, numeroPainel, [&](const LinhaExportada& linha) {
        TDestinos& destino = painel.Destino(linha.Numero());
        painel.NroLinhas = linha.Inteiro(linha.Campos().linhas);
        painel.NroColunas = linha.Inteiro(linha.Campos().colunas);
        linha.Preencher(destino);
        destino.Conteudo = linha.ConteudoDosSlots();
    });

    dados.DefinirExtra(true);
    PercorrerPainel(tabela, numeroPainel, [&](const LinhaExportada& linha) {
        TExtras& extra = painel.Extra(linha.Numero());
        linha.Preencher(extra);
        extra.Conteudo = linha.ConteudoDosSlots();
    });
}

void ExportacaoProjeto::Preencher(TDtm_Destino& dados, const std::vector<PanelPosition>& posicoes,
                                  TGeracaoArquivo& gerador)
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
                ExportarEndereco(dados, endereco, gerador);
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
