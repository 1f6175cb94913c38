// letreiro-cli fonts: the glyph fonts as pictures, to look at and review.
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <ostream>
#include <sys/stat.h>

#include "command.h"
#include "flexled.h"
#include "fontsimport.h"
#include "glyphart.h"
#include "offscreengui.h"
#include "savefile.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

// A character code paired with the glyph string TFlexLed::LerGlifo gave for it.
struct ShownGlyph {
    int code;
    std::string glyph;
};

// The font's characters as the font file holds them now (edits included),
// in the order of the built-in table, or only those asked for.
std::vector<ShownGlyph> GlyphsOf(TTipoFonte font, const std::string& only)
{
    // With no characters asked for, the codes follow DefaultGlyphs' order. Otherwise each byte
    // asked for gives one code, so a character typed twice is shown twice.
    std::vector<int> codes;
    if (only.empty()) {
        for (const auto& entry : DefaultGlyphs(font)) {
            codes.push_back(entry.code);
        }
    } else {
        // Reading bytes as unsigned char keeps codes above 127 in 128..255 instead of negative.
        for (unsigned char c : only) {
            codes.push_back(c);
        }
    }
    std::vector<ShownGlyph> shown;
    for (int code : codes) {
        std::string glyph;
        TFlexLed::LerGlifo(font, static_cast<unsigned char>(code), glyph);
        shown.push_back({code, glyph});
    }
    return shown;
}

std::string CharacterName(int code)
{
    // A space gets a named label, since the character itself would print as nothing.
    if (code == 32) {
        return ToTerminal(UserText("CLI_FONTS_ESPACO"));
    }
    return ToTerminal(std::string(1, static_cast<char>(code)));
}

void PrintFont(TTipoFonte font, const std::string& only, std::ostream& out)
{
    std::string name;
    int height = 0;
    TFlexLed::NomeFonte(font, name);
    TFlexLed::AlturaFonte(font, height);
    out << ToTerminal(UserText(
        "CLI_FONTS_FONTE",
        {Utf8Text(ToTerminal(name)), static_cast<int>(font),
         UserText(height == 1 ? "VERIFICACAO_LINHAS_1" : "VERIFICACAO_LINHAS_N", {height})}))
        << "\n";
    for (const auto& shown : GlyphsOf(font, only)) {
        out << "\n" << shown.code << " " << CharacterName(shown.code);
        // A glyph that is empty or holds only spaces and tabs is reported without a drawing, and
        // no advance is computed for it.
        if (shown.glyph.find_first_not_of(" \t") == std::string::npos) {
            out << "  " << ToTerminal(UserText("CLI_FONTS_SEM_DESENHO")) << "\n";
            continue;
        }
        const int advance = TFlexLed::ColunasGlifo(shown.glyph, height);
        // Loose is what remains past the whole columns. Example: height 7, a 38-character glyph
        // and advance 5 leave 38-35 = 3. Only a positive remainder is printed.
        const int loose = static_cast<int>(shown.glyph.size()) - advance * height;
        out << "  " << ToTerminal(UserText("CLI_FONTS_AVANCO", {advance}));
        if (loose > 0) {
            out << " " << ToTerminal(UserText("CLI_FONTS_SOLTAS", {loose}));
        }
        out << "\n";
        for (const auto& row : GlyphToRows(shown.glyph, height)) {
            out << "  " << row << "\n";
        }
    }
}

// Spaces in the font name become underscores. For example, a font named "Big 7" gives
// folder/Big_7.png.
std::string SheetPath(TTipoFonte font, const std::string& folder)
{
    std::string name;
    TFlexLed::NomeFonte(font, name);
    for (auto& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return folder + "/" + name + ".png";
}

// One sheet per font: every glyph as yellow LEDs on black, labelled. Each
// column stands where the matrix draws it, so a column ending in '2' lies
// under the one drawn over it.
void WriteSheet(TTipoFonte font, const std::string& path)
{
    std::string name;
    int height = 0;
    TFlexLed::NomeFonte(font, name);
    TFlexLed::AlturaFonte(font, height);
    const auto glyphs = GlyphsOf(font, std::string());
    // Layout in pixels: 16 cells a row, each 12 LEDs of 6 px wide. Example: height 7 gives a cell
    // height of 16+42+10 = 68, and 100 glyphs give 7 rows, so the sheet is 1172 by 36+476+10 =
    // 522.
    const int led = 6;
    const int perRow = 16;
    const int cellWidth = 12 * led;
    const int labelHeight = 16;
    const int cellHeight = labelHeight + height * led + 10;
    const int rows = (static_cast<int>(glyphs.size()) + perRow - 1) / perRow;
    QImage sheet(perRow * cellWidth + 20, 36 + rows * cellHeight + 10, QImage::Format_RGB32);
    sheet.fill(QColor(32, 32, 32));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont label("DejaVu Sans", 8);
    painter.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(10, 22, QString::fromStdString(name));
    painter.setFont(label);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int x0 = 10 + static_cast<int>(i % perRow) * cellWidth;
        const int y0 = 36 + static_cast<int>(i / perRow) * cellHeight;
        const auto& glyph = glyphs[i].glyph;
        const int advance = TFlexLed::ColunasGlifo(glyph, height);
        painter.setPen(QColor(180, 180, 180));
        painter.drawText(
            x0, y0 + 11,
            QString::fromStdString(CharacterName(glyphs[i].code) + " " + std::to_string(advance)));
        painter.setPen(Qt::NoPen);
        const std::vector<int> offsets = GlyphColumnOffsets(glyph, height);
        for (size_t c = 0; c < offsets.size(); ++c) {
            // Columns past the advance are tinted orange or red instead of yellow or grey, to show
            // that they do not count.
            const bool counted = static_cast<int>(c) < advance;
            // A column with the same offset as the one before it is drawn over that one.
            const bool overPrevious = c > 0 && offsets[c] == offsets[c - 1];
            for (int r = 0; r < height; ++r) {
                // The glyph string holds one column after another, height characters each, so a
                // glyph's LED at column c and row r is at c*height+r.
                const size_t at = c * static_cast<size_t>(height) + static_cast<size_t>(r);
                // An incomplete column drawn over another covers only its own rows.
                if (at >= glyph.size() && overPrevious) {
                    continue;
                }
                const QRect dot(x0 + offsets[c] * led, y0 + labelHeight + r * led, led - 1,
                                led - 1);
                // Only '1' is a lit LED. Any other character, or a place past the string's end,
                // draws as unlit.
                if (at < glyph.size() && glyph[at] == '1') {
                    painter.setBrush(counted ? QColor(255, 220, 0) : QColor(255, 120, 0));
                } else {
                    painter.setBrush(counted ? QColor(60, 60, 60) : QColor(90, 40, 40));
                }
                painter.drawEllipse(dot);
            }
        }
    }
    // Painting is ended before the image is encoded as PNG.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    platform::WriteFileAtomically(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

int RunFonts(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err)
{
    CliArgs args(argv);
    std::string importFile;
    // With --import, every other option goes to the import. Without it, options that only the
    // import takes are refused.
    if (args.Value("import", importFile)) {
        return RunFontsImport(args, importFile, out, err);
    }
    if (ImportOnlyOptionsGiven(args)) {
        throw UsageError(platform::UserText("IMPORTAR_SO_COM_IMPORT_FONTES"));
    }
    // The default 0 means no single font: fonts 1 through kUltimaFonteUsavel are shown.
    const int only = args.Integer("font", 0, 1, kUltimaFonte);
    std::string pngFolder;
    const bool png = args.Value("png", pngFolder);
    const bool force = args.Flag("force");
    const auto positional = args.Finish();
    if (positional.size() > 1) {
        throw UsageError(UserText("CLI_CARACTERES_UM_ARGUMENTO"));
    }
    const std::string chars =
        positional.empty() ? std::string()
                           : FromTerminal(positional[0], UserText("CLI_NOME_CARACTERES"), err);

    TFlexLed::GravarFontesPadrao();
    const int first = only ? only : 1;
    const int last = only ? only : kUltimaFonteUsavel;

    if (png) {
        // Every sheet's path is checked before any sheet is written, so a refused file stops the
        // command before any sheet is written.
        MakeOutputFolder(pngFolder);
        for (int f = first; f <= last; ++f) {
            CheckOutputFile(SheetPath(static_cast<TTipoFonte>(f), pngFolder), {}, force);
        }
        const OffscreenGui gui;
        // Sheets ignore the characters argument: each holds every glyph of its font.
        for (int f = first; f <= last; ++f) {
            const auto font = static_cast<TTipoFonte>(f);
            WriteSheet(font, SheetPath(font, pngFolder));
        }
        return 0;
    }
    for (int f = first; f <= last; ++f) {
        // A blank line separates consecutive fonts.
        if (f != first) {
            out << "\n";
        }
        PrintFont(static_cast<TTipoFonte>(f), chars, out);
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("fonts", "CLI_USO_FONTS", "CLI_AJUDA_FONTS", RunFonts);
