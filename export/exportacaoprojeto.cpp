#include "exportacaoprojeto.h"

#include <algorithm>
#include <optional>
#include <string>

#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "rowbits.h"
#include "sentido.h"
#include "textosexportacao.h"
#include "usererror.h"

using store::MemTable;
using store::Value;

namespace {

// Reads one row's fields by name; null integers read as 0.
class Linha final {
  public:
    Linha(const MemTable& tabela, const MemTable::Values& valores)
        : mTabela(tabela), mValores(valores)
    {
    }

    const Value& Campo(const std::string& nome) const
    {
        return mValores[static_cast<std::size_t>(mTabela.RequireField(nome))];
    }
    int Inteiro(const std::string& nome) const
    {
        const auto* valor = std::get_if<std::int32_t>(&Campo(nome));
        return valor ? *valor : 0;
    }
    bool Logico(const std::string& nome) const
    {
        const auto* valor = std::get_if<bool>(&Campo(nome));
        return valor && *valor;
    }
    std::string Texto(const std::string& nome) const
    {
        const auto* valor = std::get_if<std::string>(&Campo(nome));
        return valor ? *valor : std::string();
    }
    const MemTable::Values& Valores() const noexcept { return mValores; }
    // The slot's stream where the table keeps it; null for an empty slot.
    const std::string* Blob(int slot) const
    {
        return std::get_if<std::string>(&Campo(store::NumberedField("CONFIG_PAINEL", slot)));
    }

  private:
    const MemTable& mTabela;
    const MemTable::Values& mValores;
};

template <typename Registro> void PreencherArea(const Linha& linha, Registro& registro)
{
    registro.Rotulo = linha.Texto("ROTULO");
    registro.TempoExposicao = linha.Inteiro("TPO_ROTATIVO1");
    registro.TamanhoMensagem = linha.Inteiro("TAMANHO_MENSAGEM");
    registro.PosXInicial = linha.Inteiro("POSXINICIAL");
    registro.PosXFinal = linha.Inteiro("POSXFINAL");
    registro.PosYInicial = linha.Inteiro("POSYINICIAL");
    registro.PosYFinal = linha.Inteiro("POSYFINAL");
}

// What destination and extra records share: the slots and the area. The
// slots come from the bits made as the file was read, or from the table.
template <typename Registro>
void PreencherComum(const Linha& linha, const RowBits* lidos, Registro& registro)
{
    registro.QtdeRotativos = 1;
    registro.Conteudo.clear();
    registro.Bits.clear();
    if (lidos) {
        if (const RowBits::Content* conteudo = lidos->Find(linha.Valores())) {
            registro.Bits = conteudo->bits;
            registro.QtdeRotativos = conteudo->rotatingTexts;
        }
        PreencherArea(linha, registro);
        return;
    }
    // The streams are copied once, straight into the record.
    std::size_t tamanho = 0;
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (const std::string* blob = linha.Blob(slot)) {
            tamanho += blob->size();
        }
    }
    std::string conteudo;
    conteudo.reserve(tamanho);
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (const std::string* blob = linha.Blob(slot)) {
            registro.QtdeRotativos = slot;
            conteudo += *blob;
        }
    }
    registro.Conteudo = std::move(conteudo);
    PreencherArea(linha, registro);
}

// Rows of the kind the table shows, for one panel number, in index order.
template <typename Acao> void PercorrerPainel(const MemTable& tabela, int painel, Acao acao)
{
    for (int posicao = 0; posicao < tabela.RecordCount(); ++posicao) {
        const Linha linha(tabela, tabela.RowAt(posicao));
        if (!linha.Logico("NOVO") && linha.Inteiro("PAINEL") == painel
            && std::holds_alternative<std::int32_t>(linha.Campo("NRO_DESTINO"))) {
            acao(linha);
        }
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
    PercorrerPainel(tabela, numeroPainel, [&](const Linha& linha) {
        TDestinos& destino = painel.Destino(linha.Inteiro("NRO_DESTINO"));
        painel.NroLinhas = linha.Inteiro("NRO_LINHAS");
        painel.NroColunas = linha.Inteiro("NRO_COLUNAS");
        // The direction goes first: a still destination clears its area.
        destino.DefinirSentido(RolagemDoCodigoArquivo(linha.Inteiro("SENTIDO_ROTATIVO1")));
        PreencherComum(linha, lidos, destino);
    });

    dados.DefinirExtra(true);
    PercorrerPainel(tabela, numeroPainel, [&](const Linha& linha) {
        TExtras& extra = painel.Extra(linha.Inteiro("NRO_DESTINO"));
        PreencherComum(linha, lidos, extra);
        extra.Sentido = RolagemDoCodigoArquivo(linha.Inteiro("SENTIDO_ROTATIVO1"));
        const Value& fonte = linha.Campo("FONTE_HORARIO");
        extra.FonteHorario =
            store::IsNull(fonte)
                ? tfNenhum
                : TFlexLed::FonteDoCodigo(std::to_string(std::get<std::int32_t>(fonte)));
        if (extra.FonteHorario != tfNenhum) {
            extra.Sentido = tsHorario;
        }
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
            throw platform::UserError(textosexportacao::SemDestinos(dados.ColunasAusentes()));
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
    for (const MemTable::Values* valores : tabela.AllRows()) {
        const Linha linha(tabela, *valores);
        const auto posicao = store::PanelPositionFromNumber(linha.Inteiro("PAINEL"));
        if (posicao && std::find(posicoes.begin(), posicoes.end(), *posicao) == posicoes.end()) {
            posicoes.push_back(*posicao);
        }
    }
    std::sort(posicoes.begin(), posicoes.end());
    return posicoes;
}
