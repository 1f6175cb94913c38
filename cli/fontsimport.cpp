// letreiro-cli fonts --import: glyphs taken from an existing font file into
// one of the glyph fonts.
#include "fontsimport.h"

#include <ostream>

#include "flexled.h"
#include "fontedit.h"
#include "glyphart.h"
#include "glyphimport.h"
#include "usertexts.h"

namespace {

using platform::Cp1252Text;
using platform::TextArgument;
using platform::Utf8Text;

// The language text of `key` for the terminal, with its arguments.
std::string Say(const std::string& key, std::vector<TextArgument> args = {})
{
    // Renders straight to UTF-8 bytes without MessageToTerminal, so nothing in the text is escaped
    // here.
    return RenderTextUtf8(platform::UserText(key, std::move(args))).Bytes();
}

Cp1252Text Character(unsigned char character)
{
    return Cp1252Text(std::string(1, static_cast<char>(character)));
}

// "'Ú' (218)": the character and its code, so that a space or a character
// the terminal cannot show is still named.
Utf8Text Named(unsigned char character)
{
    // Character 218 gives "'Ú' (218)"; a control byte appears in its escaped form with its code
    // after it.
    return Utf8Text("'" + ToTerminal(std::string(1, static_cast<char>(character))) + "' ("
                    + std::to_string(character) + ")");
}

Cp1252Text FontName(TTipoFonte font)
{
    std::string name;
    TFlexLed::NomeFonte(font, name);
    return Cp1252Text(name);
}

void PrintPicture(const ImportedGlyph& glyph, std::ostream& out)
{
    // A header with the code, the character and the picture's width, then each row indented by two
    // spaces.
    out << "\n"
        << Say("IMPORTAR_GLIFO_FONTES",
               {glyph.character, Character(glyph.character), glyph.picture.Width()})
        << "\n";
    for (const auto& row : glyph.picture.ToRows()) {
        out << "  " << row << "\n";
    }
}

platform::UserText Why(const ImportedGlyph& glyph, const FontGlyphs& target)
{
    // A refused glyph that records no problem is reported as damaged.
    if (glyph.problem == GlyphProblem::None) {
        return platform::UserText("IMPORTAR_GLIFO_DANIFICADO_FONTES");
    }
    // Only a glyph too wide reaches here: the height was checked before.
    return platform::UserText(GlyphProblemKey(glyph.problem),
                              {glyph.columns, FontName(target.Font()), target.MaxColumns()});
}

void PrintReport(const ImportReport& report, const std::string& file, const FontGlyphs& target,
                 bool dryRun, std::ostream& out)
{
    // The file's own name for itself, else the name it was given by.
    TextArgument source = Utf8Text(file);
    // A family "Mono" with style "Bold" gives "Mono Bold"; with no style it gives just "Mono";
    // with no family it gives the path.
    if (!report.familyName.empty()) {
        source = Cp1252Text(report.familyName
                            + (report.styleName.empty() ? "" : " " + report.styleName));
    }
    out << Say(report.outline ? "IMPORTAR_ORIGEM_CONTORNO_FONTES" : "IMPORTAR_ORIGEM_BITMAP_FONTES",
               {source, report.pixelSize, report.capHeight, FontName(target.Font()),
                report.targetCapHeight})
        << "\n";
    // A dry run shows the picture of each glyph that would be taken before the counts.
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
    // The count, then each taken character on the same line.
    out << Say("IMPORTAR_TOMADOS_FONTES", {report.Count(ImportOutcome::Taken)});
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::Taken) {
            out << " " << ToTerminal(std::string(1, static_cast<char>(glyph.character)));
        }
    }
    out << "\n"
        << Say("IMPORTAR_PULADOS_FONTES", {present + tall + absent, present, tall, absent}) << "\n";
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::TooTall) {
            out << "  "
                << Say("IMPORTAR_ALTO_FONTES",
                       {Named(glyph.character), glyph.rowsAbove, glyph.rowsBelow})
                << "\n";
        }
    }
    // Absent characters share one line, while each too-tall one above got its own line with its
    // rows above and below.
    if (absent > 0) {
        std::string listed;
        for (const auto& glyph : report.glyphs) {
            if (glyph.outcome == ImportOutcome::Absent) {
                listed += (listed.empty() ? "" : " ") + Named(glyph.character).Bytes();
            }
        }
        out << "  " << Say("IMPORTAR_AUSENTES_FONTES", {Utf8Text(listed)}) << "\n";
    }
    // The refused count is printed even when it is zero.
    out << Say("IMPORTAR_RECUSADOS_FONTES", {report.Count(ImportOutcome::Refused)}) << "\n";
    for (const auto& glyph : report.glyphs) {
        if (glyph.outcome == ImportOutcome::Refused) {
            out << "  "
                << Say("IMPORTAR_RECUSADO_FONTES", {Named(glyph.character), Why(glyph, target)})
                << "\n";
        }
    }
}

} // namespace

int RunFontsImport(CliArgs& args, const std::string& file, std::ostream& out, std::ostream& err)
{
    // The fallback 0 lies outside 1 to kUltimaFonteUsavel, so it can only mean the option was
    // absent; an explicit "--font 0" fails the range check instead.
    const int font = args.Integer("font", 0, 1, kUltimaFonteUsavel);
    std::string chars;
    const bool charsGiven = args.Value("chars", chars);
    ImportRequest request;
    request.pixelSize = args.Integer("size", 0, 1, kMaxImportPixelSize);
    request.replace = args.Flag("replace");
    const bool dryRun = args.Flag("dry-run");
    // Finish runs before the font test, so an unknown option is reported first; any positional
    // argument left over is refused.
    if (!args.Finish().empty()) {
        throw UsageError(platform::UserText("IMPORTAR_CARACTERES_COM_CHARS_FONTES"));
    }
    if (font == 0) {
        throw UsageError(platform::UserText("IMPORTAR_PRECISA_FONTE_FONTES"));
    }
    if (charsGiven) {
        // Converted to the code page so the characters match the font's codes; characters outside
        // it are dropped with a warning.
        request.characters = FromTerminal(chars, Utf8Text("--chars"), err);
    }

    FontGlyphs target(static_cast<TTipoFonte>(font));
    const ImportReport report = ImportGlyphs(file, file, target, request);
    PrintReport(report, file, target, dryRun, out);
    const int taken = report.Count(ImportOutcome::Taken);
    // A dry run never saves, even when glyphs were taken, and Save runs only when at least one
    // glyph was taken.
    if (dryRun) {
        out << Say("IMPORTAR_NADA_GRAVADO_FONTES") << "\n";
    } else if (taken == 0) {
        out << Say("IMPORTAR_NADA_TOMADO_FONTES") << "\n";
    } else {
        target.Save();
        out << Say("IMPORTAR_GRAVADOS_FONTES",
                   {taken, FontName(target.Font()), Utf8Text(TFlexLed::CaminhoFontes())})
            << "\n";
    }
    return 0;
}

bool ImportOnlyOptionsGiven(CliArgs& args)
{
    std::string ignored;
    bool any = args.Value("chars", ignored);
    // The call comes before "|| any", so every option is consumed even after one was found, and
    // none is left for Finish to reject.
    any = args.Flag("replace") || any;
    any = args.Flag("dry-run") || any;
    any = args.Value("size", ignored) || any;
    return any;
}
