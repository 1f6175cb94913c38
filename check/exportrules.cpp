/*
 * Checks whether each panel position can be exported. The panel's size is taken from its rows,
 * TGeracaoArquivo judges the panel, each row must be stored at that size, and each integer field
 * must fit its place in the file. CheckExport walks the positions and calls CheckFields for each
 * row of a panel that passes. A single TimeFonts serves the whole walk, so each departure-time
 * font is read only once. A project with no destination on any position gets one finding that
 * names no position.
 */
#include "exportrules.h"

#include <map>

#include "camposbloco.h"
#include "destinos.h"
#include "exportacaoprojeto.h"
#include "extras.h"
#include "flexled.h"
#include "geracaoarquivo.h"
#include "glifoshorario.h"
#include "textosexportacao.h"

namespace checkrules {
namespace {

using textosexportacao::Registro;

// The departure-time fonts the extras use, each read once, numbered in the
// order the export lists them.
class TimeFonts final {
  public:
    // A font gets its number the first time it is seen: the first font met is 1, the next is 2.
    // Later calls return the stored number, and each font's problem is read only once.
    int Index(TTipoFonte font)
    {
        auto found = mFonts.find(font);
        if (found == mFonts.end()) {
            found = mFonts
                        .emplace(font, Font{static_cast<int>(mFonts.size()) + 1,
                                            GlifosHorario::Ler(font).problema})
                        .first;
        }
        return found->second.index;
    }
    // Uses at(), so it needs an earlier Index for the same font; CheckFields always calls Index
    // first.
    const platform::UserText& Problem(TTipoFonte font) const { return mFonts.at(font).problem; }

  private:
    struct Font {
        int index;
        platform::UserText problem;
    };
    std::map<TTipoFonte, Font> mFonts;
};

void CheckFields(const Context& context, const CheckedRow& row, const camposbloco::Geometria& panel,
                 TimeFonts& fonts)
{
    const LinhaExportada line(context.fields, *row.values);
    std::vector<camposbloco::CampoInteiro> fields;
    if (!row.extra) {
        TDestinos destination(row.number);
        line.Preencher(destination);
        // The streams themselves may be gone from the table by now.
        destination.QtdeRotativos = row.rotatingTexts;
        fields = camposbloco::CamposDestino(panel, destination);
    } else {
        TExtras extra(row.number);
        line.Preencher(extra);
        extra.QtdeRotativos = row.rotatingTexts;
        int height = 0;
        int index = 0;
        // Only an extra with a direction other than tsNenhum needs a departure-time font; the
        // others pass index 0 and height 0 to CamposExtra.
        if (extra.Sentido != tsNenhum) {
            // With no height for the font, the row gets this one finding and its fields are not
            // checked.
            if (!TFlexLed::AlturaFonte(extra.FonteHorario, height)) {
                context.Add(Rule::DepartureTimeFont, row, 0,
                            {textosexportacao::HorarioSemFonte(panel.endereco, row.number),
                             context.texts.DepartureTimeFontAction()});
                return;
            }
            index = fonts.Index(extra.FonteHorario);
            // A font with a problem still gets a number, and the row's fields are still checked.
            if (!fonts.Problem(extra.FonteHorario).Empty()) {
                context.Add(
                    Rule::DepartureTimeFont, row, 0,
                    {fonts.Problem(extra.FonteHorario), context.texts.DepartureTimeFontAction()});
            }
        }
        fields = camposbloco::CamposExtra(panel, extra, index, height);
    }
    // Each field that does not fit gives its own finding, which names the field, its value, its
    // base and its maximum.
    for (const camposbloco::CampoInteiro& field : fields) {
        if (!field.Cabe()) {
            context.Add(Rule::FieldValue, row, 0,
                        {textosexportacao::ValorNaoCabe(
                             panel.endereco, row.extra ? Registro::Extra : Registro::Destino,
                             row.number, field.campo, field.valor, field.base, field.Maximo()),
                         context.texts.FieldValueAction()});
        }
    }
}

} // namespace

void CheckExport(const Context& context, const std::vector<CheckedRow>& rows,
                 const std::vector<PanelPosition>& positions,
                 const std::vector<std::string>& missingColumns)
{
    TimeFonts fonts;
    bool anyDestination = false;
    for (PanelPosition position : positions) {
        // The panel's size as the export gives it, and the row it comes from.
        PanelSize size;
        const CheckedRow* sizing = nullptr;
        const CheckedRow* firstExtra = nullptr;
        for (const CheckedRow& row : rows) {
            if (row.position != position) {
                continue;
            }
            // Each row that Take accepts replaces sizing, so sizing ends up as the last row
            // accepted; the first row it refuses is kept as firstExtra.
            if (size.Take(row.extra, row.rows, row.columns)) {
                sizing = &row;
            } else if (!firstExtra) {
                firstExtra = &row;
            }
        }
        // Becomes true as soon as any position has a row that sizes it.
        anyDestination = anyDestination || sizing;
        const int address = store::PanelNumber(position);
        const camposbloco::Geometria panel{address, size.rows, size.columns};
        const auto verdict = TGeracaoArquivo::VerificarPainel(
            address, panel.nroLinhas, panel.nroColunas, sizing != nullptr, firstExtra != nullptr);
        using Problema = TGeracaoArquivo::ProblemaPainel;
        // The finding goes on firstExtra, and the position's rows are not checked further.
        if (verdict.problema == Problema::SemDestino) {
            context.Add(Rule::NoDestination, *firstExtra, 0,
                        {verdict.motivo, context.texts.ExtrasWithoutDestinationAction()});
            continue;
        }
        // Any other problem is reported on the sizing row, with the largest allowed rows and
        // columns in the action, and the position's rows are skipped.
        if (verdict.problema != Problema::Nenhum) {
            context.Add(
                Rule::PanelSize, *sizing, 0,
                {verdict.motivo, context.texts.PanelSizeAction(TGeracaoArquivo::kMaiorLinhas,
                                                               TGeracaoArquivo::kMaiorColunas)});
            continue;
        }
        for (const CheckedRow& row : rows) {
            if (row.position != position) {
                continue;
            }
            // A row stored at another size is reported, and it is still checked at the panel's
            // size.
            if (row.rows != panel.nroLinhas || row.columns != panel.nroColunas) {
                context.Add(Rule::PanelSize, row, 0,
                            context.texts.StoredAtOtherSize(row.rows, row.columns, panel.nroLinhas,
                                                            panel.nroColunas, sizing->number));
            }
            CheckFields(context, row, panel, fonts);
        }
    }
    // This finding carries no row and no position, so it names number 0, slot 0 and the missing
    // columns.
    if (!anyDestination) {
        context.Add(Rule::NoDestination, false, 0, std::nullopt, 0,
                    textosexportacao::SemDestinos(missingColumns),
                    context.texts.NoDestinationAction());
    }
}

} // namespace checkrules
