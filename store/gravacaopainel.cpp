/*
 * Moves one panel of one destination number between a PainelGravado and its row in the destination
 * table, whose key is kind, panel and number. GravarPainel finds that row or appends one carrying
 * the key, has EscreverCamposPainel fill the panel's fields and slots, then posts it. LerPainel
 * finds the row of the shown kind and rebuilds a PainelGravado from it, and LerPaineis does so for
 * each panel position. GravamOMesmo decides whether two panels would store the same thing.
 */
#include "gravacaopainel.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "dtm_destino.h"
#include "panelposition.h"

namespace store {

namespace {

// Returns false when there is no data; otherwise Locate moves the cursor to the row matching kind,
// panel and number, if there is one.
bool LocalizarLinha(TDtm_Destino& dados, bool extra, int painel, int numero)
{
    MemTable& tabela = dados.Cds_DestinosExtras();
    if (!dados.TemDados()) {
        return false;
    }
    return tabela.Locate({{tabela.RequireField("EXTRA"), extra},
                          {tabela.RequireField("PAINEL"), std::int32_t{painel}},
                          {tabela.RequireField("NRO_DESTINO"), std::int32_t{numero}}});
}

// Written only into a freshly appended row, since a located row already carries these keys.
void EscreverChave(TDtm_Destino& dados, const PainelGravado& painel, int numero)
{
    dados.Campo("TIPOONIBUS").SetInteger(painel.tipoOnibus);
    dados.Campo("NRO_DESTINO").SetInteger(numero);
    dados.Campo("PAINEL").SetInteger(painel.painel);
    dados.Campo("EXTRA").SetBoolean(painel.extra);
}

void EscreverArea(TDtm_Destino& dados, const std::array<int, 4>& area)
{
    dados.Campo("POSXINICIAL").SetInteger(area[0]);
    dados.Campo("POSXFINAL").SetInteger(area[1]);
    dados.Campo("POSYINICIAL").SetInteger(area[2]);
    dados.Campo("POSYFINAL").SetInteger(area[3]);
}

} // namespace

void GravarPainel(TDtm_Destino& dados, const PainelGravado& painel, int numero)
{
    // Always the row of the number asked for: wherever the table's cursor
    // stands, a panel never lands in another number's row.
    if (LocalizarLinha(dados, painel.extra, painel.painel, numero)) {
        dados.Editar();
    } else {
        dados.NovaLinha(painel.painel);
        EscreverChave(dados, painel, numero);
    }
    EscreverCamposPainel(dados, painel);
    dados.Gravar();
}

// Compares slot by slot over a's slot count: empty slots only by emptiness, filled ones by time,
// direction and content. Labels and time fonts are not compared.
bool GravamOMesmo(const PainelGravado& a, const PainelGravado& b)
{
    for (std::size_t i = 0; i < a.rotativos.size(); ++i) {
        const SlotGravado& x = a.rotativos[i];
        const SlotGravado& y = b.rotativos[i];
        if (x.vazio != y.vazio) {
            return false;
        }
        if (!x.vazio
            && std::tie(x.tempo, x.sentido, x.conteudo)
                   != std::tie(y.tempo, y.sentido, y.conteudo)) {
            return false;
        }
    }
    const bool algum = std::any_of(a.rotativos.begin(), a.rotativos.end(),
                                   [](const SlotGravado& slot) { return !slot.vazio; });
    if (!algum) {
        // A panel with nothing in it stores nothing worth keeping.
        return true;
    }
    // The division colour counts only when there is a division, so divisao 0 with colours 5 and 7
    // compares equal.
    const auto divisao = [](const PainelGravado& p) {
        return std::make_pair(p.divisao, p.divisao > 0 ? p.corDivisao : 0);
    };
    return std::tie(a.painel, a.extra, a.linhas, a.colunas, a.corPadrao, a.rolagem)
               == std::tie(b.painel, b.extra, b.linhas, b.colunas, b.corPadrao, b.rolagem)
           && divisao(a) == divisao(b);
}

void EscreverCamposPainel(TDtm_Destino& dados, const PainelGravado& painel)
{
    // Every slot with a time font overwrites FONTE_HORARIO and this pointer, so the last such slot
    // decides both.
    const std::array<int, 4>* areaDoSlot = nullptr;
    for (int i = 1; i <= kSlotCount; ++i) {
        const SlotGravado& slot = painel.rotativos[static_cast<std::size_t>(i - 1)];
        if (slot.fonteHorario > 0) {
            dados.Campo("FONTE_HORARIO").SetInteger(slot.fonteHorario);
            areaDoSlot = &slot.areaHorario;
        }
        // An empty slot nulls its five fields; a filled one writes its own index i as its
        // NRO_ROTATIVO.
        if (slot.vazio) {
            dados.CampoNumerado("NRO_ROTATIVO", i).Clear();
            dados.CampoNumerado("TPO_ROTATIVO", i).Clear();
            dados.CampoNumerado("SENTIDO_ROTATIVO", i).Clear();
            dados.CampoNumerado("ROTULO", i).Clear();
            dados.CampoBlob("CONFIG_PAINEL", i).Clear();
        } else {
            dados.CampoNumerado("NRO_ROTATIVO", i).SetInteger(i);
            dados.CampoNumerado("TPO_ROTATIVO", i).SetInteger(slot.tempo);
            dados.CampoNumerado("SENTIDO_ROTATIVO", i).SetInteger(slot.sentido);
            dados.CampoNumerado("ROTULO", i).SetString(slot.rotulo);
            dados.CampoBlob("CONFIG_PAINEL", i).SetString(slot.conteudo);
        }
    }
    dados.Campo("TAMANHO_MENSAGEM").SetInteger(painel.ultimaColunaAcesa);
    dados.Campo("NRO_LINHAS").SetInteger(painel.linhas);
    dados.Campo("NRO_COLUNAS").SetInteger(painel.colunas);
    dados.Campo("COR_FUNDO").SetInteger(painel.corFundo);
    dados.Campo("COR_PADRAO").SetInteger(painel.corPadrao);
    dados.Campo("ROLAGEM").SetBoolean(painel.rolagem);
    if (!painel.extra) {
        // A regular panel's area follows its size: columns run from the division (1 without one)
        // to the last column, and rows from 1 to the last row. For example, 16 rows, 128 columns
        // and division 40 give 40, 128, 1, 16.
        EscreverArea(dados,
                     {painel.divisao != 0 ? painel.divisao : 1, painel.colunas, 1, painel.linhas});
    } else if (painel.painel != 1) {
        // An extra on any panel but the front one takes the panel's own recorded area.
        EscreverArea(dados, painel.areaHorario);
    } else if (areaDoSlot) {
        // The front panel's extra keeps the area its departure-time slot
        // recorded; without one the row's area stays as it was.
        EscreverArea(dados, *areaDoSlot);
    }
    // Without a division, both division fields are cleared to null.
    if (painel.divisao >= 1) {
        dados.Campo("DIV_COLUNA").SetInteger(painel.divisao);
        dados.Campo("COR_DIVISAO").SetInteger(painel.corDivisao);
    } else {
        dados.Campo("DIV_COLUNA").Clear();
        dados.Campo("COR_DIVISAO").Clear();
    }
    // DIV_LINHA and NOVO are reset to false on every write.
    dados.Campo("DIV_LINHA").SetBoolean(false);
    dados.Campo("EXTRA").SetBoolean(painel.extra);
    dados.Campo("NOVO").SetBoolean(false);
}

// Reads the row of the shown kind; when none exists it returns false and `lido` is left as it was,
// since the result is built locally and moved in only at the end.
bool LerPainel(TDtm_Destino& dados, int painel, int numero, PainelGravado& lido)
{
    if (!LocalizarLinha(dados, dados.ModoExtra(), painel, numero)) {
        return false;
    }
    PainelGravado linha;
    linha.painel = painel;
    linha.extra = dados.ModoExtra();
    linha.tipoOnibus = dados.Campo("TIPOONIBUS").AsInteger();
    linha.linhas = dados.Campo("NRO_LINHAS").AsInteger();
    linha.colunas = dados.Campo("NRO_COLUNAS").AsInteger();
    linha.ultimaColunaAcesa = dados.Campo("TAMANHO_MENSAGEM").AsInteger();
    linha.corFundo = dados.Campo("COR_FUNDO").AsInteger();
    linha.corPadrao = dados.Campo("COR_PADRAO").AsInteger();
    linha.corDivisao = dados.Campo("COR_DIVISAO").AsInteger();
    linha.divisao = dados.Campo("DIV_COLUNA").AsInteger();
    linha.rolagem = dados.Campo("ROLAGEM").AsBoolean();
    const int fonte = dados.Campo("FONTE_HORARIO").AsInteger();
    const std::array<int, 4> area{
        dados.Campo("POSXINICIAL").AsInteger(), dados.Campo("POSXFINAL").AsInteger(),
        dados.Campo("POSYINICIAL").AsInteger(), dados.Campo("POSYFINAL").AsInteger()};
    linha.areaHorario = area;
    for (int i = 1; i <= kSlotCount; ++i) {
        const FieldRef conteudo = dados.CampoBlob("CONFIG_PAINEL", i);
        // A slot counts as filled only when its content field exists and is not null; other slots
        // stay as a default SlotGravado leaves them.
        if (!conteudo || conteudo.IsNull()) {
            continue;
        }
        SlotGravado& slot = linha.rotativos[static_cast<std::size_t>(i - 1)];
        slot.vazio = false;
        slot.tempo = dados.CampoNumerado("TPO_ROTATIVO", i).AsInteger();
        slot.sentido = dados.CampoNumerado("SENTIDO_ROTATIVO", i).AsInteger();
        slot.rotulo = dados.CampoNumerado("ROTULO", i).AsString();
        slot.conteudo = conteudo.AsString();
        // The row's single time font and area are given to slot 1 only.
        if (i == 1) {
            slot.fonteHorario = fonte;
            slot.areaHorario = area;
        }
    }
    lido = std::move(linha);
    return true;
}

// Holds one entry per panel position that has a row for `numero` in the shown kind, in
// AllPanelPositions order; positions without a row are skipped.
std::vector<PainelGravado> LerPaineis(TDtm_Destino& dados, int numero)
{
    std::vector<PainelGravado> paineis;
    for (PanelPosition posicao : AllPanelPositions()) {
        PainelGravado lido;
        if (LerPainel(dados, PanelNumber(posicao), numero, lido)) {
            paineis.push_back(std::move(lido));
        }
    }
    return paineis;
}

} // namespace store
