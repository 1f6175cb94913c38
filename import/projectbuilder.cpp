#include "projectbuilder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>
#include <variant>

#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "gravacaopainel.h"
#include "panelposition.h"
#include "projectfile.h"
#include "savefile.h"

namespace import {
namespace {

// One panel of a number, described as the designer describes what its
// editor holds, so "Salvar Destino" and the import store the same row.
// The slots' content texts are left empty: they are made as the row is
// written.
store::PainelGravado DescribePanel(const std::vector<const RouteLine*>& slots, int tipoOnibus)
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
    for (const RouteLine* s : slots) {
        store::SlotGravado& slot = painel.rotativos[static_cast<std::size_t>(s->slot - 1)];
        slot.vazio = false;
        slot.tempo = s->time;
        slot.sentido = s->scroll ? 1 : 0;
        slot.rotulo = s->label;
        slot.fonteHorario = s->timeFont;
        std::copy(s->timeArea.begin(), s->timeArea.end(), slot.areaHorario.begin());
    }
    return painel;
}

// Each slot's content text, made from the line typed for it when the
// writer asks for the row's stream.
class SlotContents final {
  public:
    explicit SlotContents(const store::MemTable& table)
        : mExtra(Field(table, "EXTRA")), mPainel(Field(table, "PAINEL")),
          mNumero(Field(table, "NRO_DESTINO")),
          mSlotOfField(static_cast<std::size_t>(table.FieldCount()), 0)
    {
        for (int i = 1; i <= store::kSlotCount; ++i) {
            mSlotOfField[Field(table, store::NumberedField("CONFIG_PAINEL", i))] = i;
        }
    }

    void Add(const RouteLine& line)
    {
        Slots& slots =
            mRows[std::make_tuple(line.extra, store::PanelNumber(line.position), line.number)];
        slots[static_cast<std::size_t>(line.slot - 1)] = &line;
    }

    bool Make(const store::MemTable::Values& row, int field, std::string& bytes)
    {
        const int slot = mSlotOfField[static_cast<std::size_t>(field)];
        if (slot == 0) {
            return false;
        }
        if (&row != mLastRow) {
            mLastRow = &row;
            mLastSlots = nullptr;
            const auto* extra = std::get_if<bool>(&row[mExtra]);
            const auto* painel = std::get_if<std::int32_t>(&row[mPainel]);
            const auto* numero = std::get_if<std::int32_t>(&row[mNumero]);
            if (extra && painel && numero) {
                const auto found = mRows.find(std::make_tuple(*extra, *painel, *numero));
                mLastSlots = found == mRows.end() ? nullptr : &found->second;
            }
        }
        const RouteLine* line =
            mLastSlots ? (*mLastSlots)[static_cast<std::size_t>(slot - 1)] : nullptr;
        if (!line) {
            return false;
        }
        line->content.AppendTo(bytes);
        return true;
    }

  private:
    using Slots = std::array<const RouteLine*, store::kSlotCount>;
    static std::size_t Field(const store::MemTable& table, const std::string& name)
    {
        return static_cast<std::size_t>(table.RequireField(name));
    }

    std::size_t mExtra;
    std::size_t mPainel;
    std::size_t mNumero;
    std::vector<int> mSlotOfField; // 0 for the fields that hold no slot's text
    std::map<std::tuple<bool, std::int32_t, std::int32_t>, Slots> mRows;
    const store::MemTable::Values* mLastRow = nullptr;
    const Slots* mLastSlots = nullptr;
};

} // namespace

std::uint64_t EstimatedProjectBytes(const std::vector<RouteLine>& lines)
{
    // A row's other fields, its labels and SQLite's pages: well under this.
    constexpr std::uint64_t kPerSlot = 1024;
    constexpr std::uint64_t kPage = store::kProjectPageBytes;
    std::map<std::tuple<bool, int, PanelPosition>, std::uint64_t> rows;
    for (const RouteLine& line : lines) {
        rows[{line.extra, line.number, line.position}] += line.content.Size() + kPerSlot;
    }
    // The file's first page and the table's root.
    std::uint64_t bytes = 2 * kPage;
    for (const auto& [row, payload] : rows) {
        // A page leaves unused at most the row that did not fit in it, and
        // the last overflow page of a large row at most a page.
        bytes += payload + std::min(payload, kPage);
    }
    // Large values span overflow pages, which keep a few bytes of each for links.
    return bytes + bytes / 32;
}

std::string DescribeBytes(std::uint64_t bytes)
{
    char text[32];
    if (bytes >= 1000000000) {
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
    } else {
        std::snprintf(text, sizeof text, "%.0f MB", static_cast<double>(bytes) / 1e6);
    }
    return text;
}

platform::UserText CharactersSummary(int plainLetters, int leftOut)
{
    return platform::UserText(plainLetters == 1 ? "IMPORT_RESUMO_UMA_LETRA_SIMPLES"
                                                : "IMPORT_RESUMO_LETRAS_SIMPLES",
                              {plainLetters, leftOut});
}

int WriteProject(const std::vector<RouteLine>& lines, int tipoOnibus, const std::string& path)
{
    const std::uint64_t needed = EstimatedProjectBytes(lines);
    if (const auto free = platform::FreeBytesFor(path); free && *free < needed) {
        throw platform::UserError(
            platform::UserText("IMPORT_DISCO_CHEIO",
                               {platform::Utf8Text(path), platform::Utf8Text(DescribeBytes(needed)),
                                platform::Utf8Text(DescribeBytes(*free))}));
    }
    TDtm_Destino dados;
    dados.AbrirTabela("");
    SlotContents contents(dados.Cds_DestinosExtras());
    std::map<std::tuple<bool, int, PanelPosition>, std::vector<const RouteLine*>> panels;
    for (const RouteLine& s : lines) {
        panels[std::make_tuple(s.extra, s.number, s.position)].push_back(&s);
        contents.Add(s);
    }
    for (const auto& [key, panelSlots] : panels) {
        const RouteLine& first = *panelSlots.front();
        if (dados.ModoExtra() != first.extra) {
            dados.DefinirExtra(first.extra);
            dados.MontarRotulos(true);
        }
        store::GravarPainel(dados, DescribePanel(panelSlots, tipoOnibus), first.number);
    }
    dados.WriteProjectFile(
        path, [&contents](const store::MemTable::Values& row, int field, std::string& bytes) {
            return contents.Make(row, field, bytes);
        });
    return static_cast<int>(panels.size());
}

} // namespace import
