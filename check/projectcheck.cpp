/*
 * Runs the project check over the destination table. Each row goes to a ProjectChecker with its
 * slot contents as the export reads them, and Finish then applies the cross-row rules for the
 * requested positions. A table that is not open gives an empty report.
 */
#include "projectcheck.h"

#include <algorithm>

#include "dtm_destino.h"
#include "linhaexportada.h"
#include "projectchecker.h"

int CheckReport::Errors() const noexcept
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.Level() == Severity::Error;
    }));
}

int CheckReport::Warnings() const noexcept
{
    // Every finding is either an error or a warning, so the warnings are all the rest.
    return static_cast<int>(findings.size()) - Errors();
}

CheckReport CheckProject(const TDtm_Destino& dados, const std::vector<PanelPosition>& positions,
                         const CheckScope& scope)
{
    const store::MemTable& table = dados.Cds_DestinosExtras();
    if (!table.IsOpen()) {
        return {};
    }
    ProjectChecker checker(table, scope);
    const CamposExportados fields(table);
    for (const store::MemTable::Values* values : table.AllRows()) {
        const LinhaExportada line(fields, *values);
        checker.Take(*values, [&line](int slot) -> std::optional<std::string_view> {
            if (const std::string* text = line.Conteudo(slot)) {
                return *text;
            }
            return std::nullopt;
        });
    }
    return checker.Finish(positions, dados.ColunasAusentes());
}
