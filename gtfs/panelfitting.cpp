#include "panelfitting.h"

#include <algorithm>

#include "flexled.h"
#include "routetyping.h"

namespace gtfs {
namespace {

// Braces start key names in the key notation; the feed's own are typed.
std::string Escaped(const std::string& text)
{
    std::string keys;
    for (char c : text) {
        keys += c;
        if (c == '{' || c == '}') {
            keys += c;
        }
    }
    return keys;
}

std::string Repeated(const char* key, int times)
{
    std::string keys;
    for (int i = 0; i < times; ++i) {
        keys += key;
    }
    return keys;
}

// The warnings are Windows-1252, as the texts typed are.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string FontName(int font)
{
    std::string name;
    TFlexLed::NomeFonte(static_cast<TTipoFonte>(font), name);
    return name;
}

std::string Joined(const std::vector<const SignText*>& parts)
{
    std::string text;
    for (const SignText* part : parts) {
        if (!part->text.empty()) {
            text += (text.empty() ? "" : " ") + part->text;
        }
    }
    return text;
}

const char* AlignKey(SignAlignment alignment)
{
    switch (alignment) {
    case SignAlignment::Left:
        return "{AlignLeft}";
    case SignAlignment::Right:
        return "{AlignRight}";
    default:
        return "{AlignCenter}";
    }
}

} // namespace

PanelFitter::PanelFitter(const PositionLayout& layout, const GlyphTable& glyphs)
    : mLayout(layout), mGlyphs(glyphs)
{
}

std::vector<int> PanelFitter::BestFonts(const std::string& text) const
{
    auto losses = [&](int font) {
        return std::make_pair(mGlyphs.Missing(font, text).size(), mGlyphs.Plain(font, text).size());
    };
    auto fewest = losses(mLayout.fonts.front());
    for (int font : mLayout.fonts) {
        fewest = std::min(fewest, losses(font));
    }
    std::vector<int> best;
    for (int font : mLayout.fonts) {
        if (losses(font) == fewest) {
            best.push_back(font);
        }
    }
    return best;
}

int PanelFitter::LeftFont(const std::string& text, int limit) const
{
    for (int font : BestFonts(text)) {
        if (mGlyphs.Width(font, mGlyphs.Typeable(font, text)) <= limit) {
            return font;
        }
    }
    return 0;
}

// A font lower than the panel sits in the middle of its rows.
int PanelFitter::Row(int font) const
{
    int height = 0;
    TFlexLed::AlturaFonte(static_cast<TTipoFonte>(font), height);
    return (mLayout.rows - height) / 2 + 1;
}

// The keys a user would type: the short name centred left of the division
// (placed with the cursor, as alignment does nothing on a scrolling panel),
// then the cursor past the division, then the main text and its alignment.
std::string PanelFitter::Script(const std::string& left, int leftFont, int division,
                                const std::string& main, int mainFont, bool scroll) const
{
    std::string keys;
    int row = 1;
    int column = 1;
    if (division > 0) {
        if (!left.empty()) {
            const int width = mGlyphs.Width(leftFont, left);
            const int start = (division - width) / 2 + 1;
            row = Row(leftFont);
            keys += "{Font:" + std::to_string(leftFont) + "}" + Repeated("{Down}", row - 1)
                    + Repeated("{Right}", start - 1) + Escaped(left);
            column = start + width;
        }
        keys += Repeated("{Right}", division + 1 - column);
    }
    const int mainRow = Row(mainFont);
    keys += "{Font:" + std::to_string(mainFont) + "}";
    keys += mainRow > row ? Repeated("{Down}", mainRow - row) : Repeated("{Up}", row - mainRow);
    keys += Escaped(main);
    if (!scroll) {
        keys += AlignKey(mLayout.alignment);
    }
    return keys;
}

PanelFitter::Typed PanelFitter::Type(int number, int firstFont, int division, bool scroll,
                                     const std::string& script) const
{
    Typed typed;
    RouteLine& line = typed.line;
    line.number = number;
    line.position = mLayout.position;
    line.rows = mLayout.rows;
    line.columns = mLayout.columns;
    line.font = firstFont;
    line.division = division;
    line.scroll = scroll;
    // Characters without a glyph are reported from the table, per text.
    const int beeps =
        import::TypeRouteLine(line, script, [](const MissingGlyphKey&, const std::string&) {});
    // The last lit column guards a fit check that measures from the end of
    // the text rather than from the cursor.
    typed.fits = beeps == 0 && (scroll || line.lastLit <= mLayout.columns);
    return typed;
}

void PanelFitter::ReportDrops(int number, const SignText& text, int font,
                              std::vector<std::string>& warnings, CharacterCounts& counts) const
{
    const std::string place = "destination " + std::to_string(number) + " on "
                              + std::string(store::PanelCode(mLayout.position));
    const std::string where = " it is left out of " + place;
    for (const std::string& code : text.outside) {
        ++counts.leftOut;
        warnings.push_back(text.origin.Describe() + ": " + code + " is no Windows-1252 character;"
                           + where);
    }
    auto noGlyph = [&](char c) {
        return text.origin.Describe() + ": " + Quoted(std::string(1, c)) + " has no glyph in the font "
               + FontName(font) + ";";
    };
    for (char c : mGlyphs.Plain(font, text.text)) {
        ++counts.plainLetters;
        warnings.push_back(noGlyph(c) + " typed as "
                           + Quoted(mGlyphs.Form(font, static_cast<unsigned char>(c)).text) + " in "
                           + place);
    }
    for (char c : mGlyphs.Missing(font, text.text)) {
        ++counts.leftOut;
        warnings.push_back(noGlyph(c) + where);
    }
}

RouteLine PanelFitter::Fit(int number, const SignText* left,
                           const std::vector<const SignText*>& main, int division,
                           std::vector<std::string>& warnings, CharacterCounts& counts) const
{
    const std::string leftText = left && division > 0 ? left->text : std::string();
    const int leftFont = leftText.empty() ? 0 : LeftFont(leftText, division - 1);
    const std::string mainText = Joined(main);
    const std::vector<int> fonts = BestFonts(mainText);
    const int first = leftFont != 0 ? leftFont : fonts.front();
    auto attempt = [&](const std::string& text, int font, bool scroll) {
        return Type(number, first, division, scroll,
                    Script(mGlyphs.Typeable(leftFont, leftText), leftFont, division,
                           mGlyphs.Typeable(font, text), font, scroll));
    };
    auto report = [&](int font) {
        if (leftFont != 0) {
            ReportDrops(number, *left, leftFont, warnings, counts);
        }
        for (const SignText* part : main) {
            ReportDrops(number, *part, font, warnings, counts);
        }
    };
    // A text wider than the room it is typed into would beep for certain:
    // only the others are typed.
    const int room = mLayout.columns - division;
    for (int font : fonts) {
        if (mGlyphs.Width(font, mGlyphs.Typeable(font, mainText)) > room) {
            continue;
        }
        Typed typed = attempt(mainText, font, false);
        if (typed.fits) {
            report(font);
            return typed.line;
        }
    }
    if (mLayout.scroll) {
        report(fonts.front());
        return attempt(mainText, fonts.front(), true).line;
    }
    // Not allowed to scroll: the longest beginning that fits in the last font.
    const int font = fonts.back();
    report(font);
    std::string cut = mainText;
    Typed typed;
    do {
        cut.pop_back();
        while (!cut.empty() && cut.back() == ' ') {
            cut.pop_back();
        }
        typed = attempt(cut, font, false);
    } while (!typed.fits && !cut.empty());
    warnings.push_back(main.back()->origin.Describe() + ": \"" + mainText + "\" does not fit "
                       + std::string(store::PanelCode(mLayout.position))
                       + " in any font of its list and may not scroll; destination "
                       + std::to_string(number) + " shows \"" + cut + "\"");
    return typed.line;
}

} // namespace gtfs
