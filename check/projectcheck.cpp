#include "projectcheck.h"

#include <algorithm>
#include <set>

#include "checkedrow.h"
#include "contentscan.h"
#include "dtm_destino.h"
#include "exportrules.h"
#include "glyphmetrics.h"
#include "idiomas.h"
#include "numberrules.h"
#include "sentido.h"
#include "textrules.h"

namespace {

using checkrules::CheckedRow;

bool InScope(const CheckScope& scope, bool extra) noexcept
{
    return extra ? scope.extras : scope.destinations;
}

// Reads each slot of a row once: whether it lights anything, what cannot be
// read, and the warnings of its text.
void CheckSlots(const checkrules::Context& context, const LinhaExportada& line, CheckedRow& row,
                bool warnings, ContentScan& scan)
{
    int slotsWithText = 0;
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        slotsWithText += line.Conteudo(slot) ? 1 : 0;
    }
    // The file moves a destination sideways when its first slot says so.
    const bool scrolls =
        !row.extra && RolagemDoCodigoArquivo(line.Inteiro(line.Campos().sentido)) == tsEsquerda;
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        const std::string* text = line.Conteudo(slot);
        if (!text) {
            continue;
        }
        scan.Read(*text);
        row.shown = row.shown || scan.anyLit;
        if (!scan.error.empty()) {
            context.Add(Rule::UnreadableContent, row, slot,
                        context.texts.UnreadableContent(scan.error));
        }
        if (warnings) {
            const int seconds =
                line.Inteiro(line.Campos().tempos[static_cast<std::size_t>(slot - 1)]);
            checkrules::CheckSlotText(context, row, slot, scan, {scrolls, slotsWithText, seconds});
        }
    }
}

} // namespace

int CheckReport::Errors() const noexcept
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.Level() == Severity::Error;
    }));
}

int CheckReport::Warnings() const noexcept
{
    return static_cast<int>(findings.size()) - Errors();
}

CheckReport CheckProject(const TDtm_Destino& dados, const std::vector<PanelPosition>& positions,
                         const CheckScope& scope)
{
    CheckReport report;
    const store::MemTable& table = dados.Cds_DestinosExtras();
    if (!table.IsOpen()) {
        return report;
    }
    std::vector<PanelPosition> checked = positions;
    std::sort(checked.begin(), checked.end());
    checked.erase(std::unique(checked.begin(), checked.end()), checked.end());

    const CamposExportados fields(table);
    const CheckTexts texts(TIdiomas::IdiomaAtual());
    GlyphMetrics glyphs;
    const checkrules::Context context{fields, texts, glyphs, report.findings};

    std::vector<CheckedRow> rows;
    rows.reserve(static_cast<std::size_t>(table.RecordCount()));
    std::set<int> numbers[2];
    ContentScan scan;
    for (const store::MemTable::Values* values : table.AllRows()) {
        const LinhaExportada line(fields, *values);
        const auto position = store::PanelPositionFromNumber(line.Painel());
        if (!line.Exportada() || !position
            || !std::binary_search(checked.begin(), checked.end(), *position)) {
            continue;
        }
        CheckedRow row{values,
                       line.Extra(),
                       line.Numero(),
                       *position,
                       line.Inteiro(fields.linhas),
                       line.Inteiro(fields.colunas),
                       false};
        if (InScope(scope, row.extra)) {
            numbers[row.extra].insert(row.number);
            CheckSlots(context, line, row, scope.warnings, scan);
        }
        rows.push_back(row);
    }
    report.destinations = static_cast<int>(numbers[0].size());
    report.extras = static_cast<int>(numbers[1].size());

    checkrules::CheckExport(context, rows, checked, dados.ColunasAusentes());
    if (!checked.empty()) {
        for (bool extra : {false, true}) {
            if (InScope(scope, extra)) {
                checkrules::CheckNumbers(context, rows, extra, checked.front());
            }
        }
    }

    auto& findings = report.findings;
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const Finding& f) {
                                      return !InScope(scope, f.extra)
                                             || (!scope.warnings && f.Level() == Severity::Warning);
                                  }),
                   findings.end());
    std::stable_sort(findings.begin(), findings.end(), ListedBefore);
    return report;
}
