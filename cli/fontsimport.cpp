// letreiro-cli fonts --import: glyphs taken from an existing font file into
// one of the glyph fonts.
#include "fontsimport.h"

#include <ostream>

#include "flexled.h"
#include "fontedit.h"
#include "glyphart.h"
#include "glyphimport.h"
#include "textos.h"

namespace {

// The language text of `key` for the terminal, each %N replaced by the
// N-th of `args` (UTF-8, as the terminal gave them or made for it).
std::string Say(const std::string& key, const std::vector<std::string>& args = {})
{
    const std::string text = ToTerminal(Texto(key));
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "'Ú' (218)": the character and its code, so that a space or a character
// the terminal cannot show is still named.
std::string Named(unsigned char character)
{
    return "'" + ToTerminal(std::string(1, static_cast<char>(character))) + "' ("
           + std::to_string(character) + ")";
}

std::string FontName(TTipoFonte font)
{
    std::string name;
    TFlexLed::NomeFonte(font, name);
    return ToTerminal(name);
}

void PrintPicture(const ImportedGlyph& glyph, std::ostream& out)
{
    out << "\n"
        << Say("IMPORTAR_GLIFO_FONTES",
               {std::to_string(glyph.character),
                ToTerminal(std::string(1, static_cast<char>(glyph.character))),
                std::to_string(glyph.picture.Width())})
        << "\n";
    for (const auto& row : glyph.picture.ToRows()) {
        out << "  " << row << "\n";
    }
}

std::string Why(const ImportedGlyph& glyph, const FontGlyphs& target)
{
    if (glyph.problem == GlyphProblem::None) {
        return Say("IMPORTAR_GLIFO_DANIFICADO_FONTES");
    }
    // Only a glyph too wide reaches here: the height was checked before.
    return Say(GlyphProblemKey(glyph.problem),
               {std::to_string(glyph.columns), FontName(target.Font()),
                std::to_string(target.MaxColumns())});
}

void PrintReport(const ImportReport& report, const std::string& file, const FontGlyphs& target,
                 bool dryRun, std::ostream& out)
{
    // The file's own name for itself, else the name it was given by.
    std::string source = file;
    if (!report.familyName.empty()) {
        source = report.familyName;
        if (!report.styleName.empty()) {
            source += " " + report.styleName;
        }
    }
    out << Say(report.outline ? "IMPORTAR_ORIGEM_CONTORNO_FONTES" : "IMPORTAR_ORIGEM_BITMAP_FONTES",
               {MessageToTerminal(source), std::to_string(report.pixelSize),
                std::to_string(report.capHeight), FontName(target.Font()),
                std::to_string(report.targetCapHeight)})
        << "\n";
    if (dryRun) {
        for (const auto& glyph : report.glyphs) {
            if (glyph.outcome == ImportOutcome::Taken) {
                PrintPicture(glyph, out);
            }
        }
        out << "\n";
    }
    const int present = report.Count(ImportOutcome::AlreadyPresent);
    const int tall = report.Count(ImportOutcome::TooTall);
    const int absent = report.Count(ImportOutcome::Absent);
    out << Say("IMPORTAR_TOMADOS_FONTES", {std::to_string(report.Count(ImportOutcome::Taken))});
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::Taken) {
            out << " " << ToTerminal(std::string(1, static_cast<char>(glyph.character)));
        }
    }
    out << "\n"
        << Say("IMPORTAR_PULADOS_FONTES",
               {std::to_string(present + tall + absent), std::to_string(present),
                std::to_string(tall), std::to_string(absent)})
        << "\n";
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::TooTall) {
            out << "  "
                << Say("IMPORTAR_ALTO_FONTES", {Named(glyph.character), std::to_string(glyph.rowsAbove),
                                                std::to_string(glyph.rowsBelow)})
                << "\n";
        }
    }
    if (absent > 0) {
        std::string listed;
        for (const auto& glyph : report.glyphs) {
            if (glyph.outcome == ImportOutcome::Absent) {
                listed += (listed.empty() ? "" : " ") + Named(glyph.character);
            }
        }
        out << "  " << Say("IMPORTAR_AUSENTES_FONTES", {listed}) << "\n";
    }
    out << Say("IMPORTAR_RECUSADOS_FONTES", {std::to_string(report.Count(ImportOutcome::Refused))})
        << "\n";
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::Refused) {
            out << "  " << Say("IMPORTAR_RECUSADO_FONTES", {Named(glyph.character), Why(glyph, target)})
                << "\n";
        }
    }
}

} // namespace

int RunFontsImport(CliArgs& args, const std::string& file, std::ostream& out, std::ostream& err)
{
    const int font = args.Integer("font", 0, 1, kUltimaFonteUsavel);
    std::string chars;
    const bool charsGiven = args.Value("chars", chars);
    ImportRequest request;
    request.pixelSize = args.Integer("size", 0, 1, kMaxImportPixelSize);
    request.replace = args.Flag("replace");
    const bool dryRun = args.Flag("dry-run");
    if (!args.Finish().empty()) {
        throw UsageError(Say("IMPORTAR_CARACTERES_COM_CHARS_FONTES"));
    }
    if (font == 0) {
        throw UsageError(Say("IMPORTAR_PRECISA_FONTE_FONTES"));
    }
    if (charsGiven) {
        request.characters = FromTerminal(chars, "--chars", err);
    }

    FontGlyphs target(static_cast<TTipoFonte>(font));
    ImportReport report;
    try {
        report = ImportGlyphs(file, file, target, request);
    } catch (const FontImportError& e) {
        std::vector<std::string> shown = e.Args();
        for (size_t i = 1; i < shown.size(); ++i) {
            shown[i] = MessageToTerminal(shown[i]);
        }
        throw CommandError(Say(e.Key(), shown));
    }
    PrintReport(report, file, target, dryRun, out);
    const int taken = report.Count(ImportOutcome::Taken);
    if (dryRun) {
        out << Say("IMPORTAR_NADA_GRAVADO_FONTES") << "\n";
    } else if (taken == 0) {
        out << Say("IMPORTAR_NADA_TOMADO_FONTES") << "\n";
    } else {
        target.Save();
        out << Say("IMPORTAR_GRAVADOS_FONTES", {std::to_string(taken), FontName(target.Font()),
                                                 MessageToTerminal(TFlexLed::CaminhoFontes())})
            << "\n";
    }
    return 0;
}

bool ImportOnlyOptionsGiven(CliArgs& args)
{
    std::string ignored;
    bool any = args.Value("chars", ignored);
    any = args.Flag("replace") || any;
    any = args.Flag("dry-run") || any;
    any = args.Value("size", ignored) || any;
    return any;
}
