#include "projectbuilder.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "dtm_destino.h"
#include "flexled.h"
#include "gravacaopainel.h"

namespace import {
namespace {

// One panel of a number, described as the designer describes what its
// editor holds, so "Salvar Destino" and the import store the same row.
store::PainelGravado DescribePanel(const std::vector<RouteLine*>& slots, int tipoOnibus)
{
    const RouteLine& first = *slots.front();
    store::PainelGravado painel;
    painel.painel = store::PanelNumber(first.position);
    painel.tipoOnibus = tipoOnibus;
    painel.extra = first.extra;
    painel.linhas = first.rows;
    painel.colunas = first.columns;
    painel.ultimaColunaAcesa = first.lastLit;
    painel.corFundo = static_cast<std::int32_t>(kCorPreta);
    painel.corPadrao = static_cast<std::int32_t>(kCorAmarela);
    painel.corDivisao = static_cast<std::int32_t>(kCorAmarela);
    painel.divisao = first.division;
    painel.rolagem = first.scroll;
    std::copy(first.timeArea.begin(), first.timeArea.end(), painel.areaHorario.begin());
    for (RouteLine* s : slots) {
        store::SlotGravado& slot = painel.rotativos[static_cast<std::size_t>(s->slot - 1)];
        slot.vazio = false;
        slot.tempo = s->time;
        slot.sentido = s->scroll ? 1 : 0;
        slot.rotulo = s->label;
        slot.conteudo = std::move(s->content);
        slot.fonteHorario = s->timeFont;
        std::copy(s->timeArea.begin(), s->timeArea.end(), slot.areaHorario.begin());
    }
    return painel;
}

} // namespace

int BuildProject(TDtm_Destino& dados, std::vector<RouteLine>& lines, int tipoOnibus)
{
    std::map<std::tuple<bool, int, PanelPosition>, std::vector<RouteLine*>> panels;
    for (RouteLine& s : lines) {
        panels[std::make_tuple(s.extra, s.number, s.position)].push_back(&s);
    }
    for (const auto& [key, panelSlots] : panels) {
        const RouteLine& first = *panelSlots.front();
        if (dados.ModoExtra() != first.extra) {
            dados.DefinirExtra(first.extra);
            dados.MontarRotulos(true);
        }
        store::GravarPainel(dados, DescribePanel(panelSlots, tipoOnibus), first.number);
    }
    return static_cast<int>(panels.size());
}

} // namespace import
