// letreiro-cli fonts: the glyph fonts as pictures, to look at and review.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <ostream>
#include <sys/stat.h>

#include "command.h"
#include "flexled.h"
#include "glyphart.h"

namespace {

struct ShownGlyph {
    int code;
    std::string glyph;
};

// The font's characters as the font file holds them now (edits included),
// in the order of the built-in table, or only those asked for.
std::vector<ShownGlyph> GlyphsOf(TTipoFonte font, const std::string& only)
{
    std::vector<int> codes;
    if (only.empty()) {
        for (const auto& entry : DefaultGlyphs(font)) {
            codes.push_back(entry.code);
        }
    } else {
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
    if (code == 32) {
        return "space";
    }
    return ToTerminal(std::string(1, static_cast<char>(code)));
}

void PrintFont(TTipoFonte font, const std::string& only, std::ostream& out)
{
    std::string name;
    int height = 0;
    TFlexLed::NomeFonte(font, name);
    TFlexLed::AlturaFonte(font, height);
    out << "[" << name << "] font " << static_cast<int>(font) << ", " << height << " rows\n";
    for (const auto& shown : GlyphsOf(font, only)) {
        out << "\n" << shown.code << " " << CharacterName(shown.code);
        if (shown.glyph.find_first_not_of(" \t") == std::string::npos) {
            out << "  (no glyph)\n";
            continue;
        }
        const int advance = TFlexLed::ColunasGlifo(shown.glyph, height);
        const int loose = static_cast<int>(shown.glyph.size()) - advance * height;
        out << "  advance " << advance;
        if (loose > 0) {
            out << " +" << loose << " loose";
        }
        out << "\n";
        for (const auto& row : GlyphToRows(shown.glyph, height)) {
            out << "  " << row << "\n";
        }
    }
}

// One sheet per font: every glyph as yellow LEDs on black, labelled.
bool WriteSheet(TTipoFonte font, const std::string& folder, std::ostream& err)
{
    std::string name;
    int height = 0;
    TFlexLed::NomeFonte(font, name);
    TFlexLed::AlturaFonte(font, height);
    const auto glyphs = GlyphsOf(font, std::string());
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
        painter.drawText(x0, y0 + 11,
                         QString::fromStdString(CharacterName(glyphs[i].code) + " "
                                                + std::to_string(advance)));
        const int columns = height ? (static_cast<int>(glyph.size()) + height - 1) / height : 0;
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < height; ++r) {
                const size_t at = static_cast<size_t>(c * height + r);
                const QRect dot(x0 + c * led, y0 + labelHeight + r * led, led - 1, led - 1);
                painter.setPen(Qt::NoPen);
                if (at < glyph.size() && glyph[at] == '1') {
                    painter.setBrush(c < advance ? QColor(255, 220, 0) : QColor(255, 120, 0));
                } else {
                    painter.setBrush(c < advance ? QColor(60, 60, 60) : QColor(90, 40, 40));
                }
                painter.drawEllipse(dot);
            }
        }
    }
    painter.end();
    std::string file = name;
    for (auto& c : file) {
        if (c == ' ') {
            c = '_';
        }
    }
    const std::string path = folder + "/" + file + ".png";
    if (!sheet.save(QString::fromStdString(path), "PNG")) {
        err << "letreiro-cli fonts: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int RunFonts(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err)
{
    CliArgs args(argv);
    const int only = args.Integer("font", 0, 1, kUltimaFonte);
    std::string pngFolder;
    const bool png = args.Value("png", pngFolder);
    const auto positional = args.Finish();
    if (positional.size() > 1) {
        throw UsageError("give the characters to show as one argument");
    }
    const std::string chars = positional.empty() ? std::string() : FromTerminal(positional[0]);

    TFlexLed::GravarFontesPadrao();
    const int first = only ? only : 1;
    const int last = only ? only : kUltimaFonteUsavel;

    if (png) {
        mkdir(pngFolder.c_str(), 0755);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        int argc = 1;
        char program[] = "letreiro-cli";
        char* qtArgv[] = {program, nullptr};
        QGuiApplication app(argc, qtArgv);
        bool ok = true;
        for (int f = first; f <= last; ++f) {
            ok = WriteSheet(static_cast<TTipoFonte>(f), pngFolder, err) && ok;
        }
        return ok ? 0 : 1;
    }
    for (int f = first; f <= last; ++f) {
        if (f != first) {
            out << "\n";
        }
        PrintFont(static_cast<TTipoFonte>(f), chars, out);
    }
    return 0;
}

}  // namespace

LETREIRO_CLI_COMMAND("fonts", "fonts [--font N] [CHARACTERS] [--png DIR]",
                     "prints the glyphs of the fonts as pictures with their advance widths, or "
                     "writes one PNG sheet per font",
                     RunFonts);
