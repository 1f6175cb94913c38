#include "panelfitting.h"

#include <algorithm>
#include <optional>
#include <utility>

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

using platform::Cp1252Text;
using platform::UserText;

// The texts typed are Windows-1252.
Cp1252Text Quoted(const std::string& text)
{
    return Cp1252Text("\"" + text + "\"");
}

Cp1252Text FontName(int font)
{
    std::string name;
    TFlexLed::NomeFonte(static_cast<TTipoFonte>(font), name);
    return Cp1252Text(name);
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

int FontHeight(int font)
{
    int height = 0;
    TFlexLed::AlturaFonte(static_cast<TTipoFonte>(font), height);
    return height;
}

// On panels this tall a headsign is one line of a tall font or two lines
// of half the panel; it never shrinks below either.
constexpr int kTallPanel = 13;
constexpr int kTallLine = 11;
constexpr int kHalfLine = 7;

} // namespace

PanelFitter::PanelFitter(const PositionLayout& layout, const GlyphTable& glyphs)
    : mLayout(layout), mGlyphs(glyphs)
{
}

std::vector<int> PanelFitter::BestFonts(const std::string& text) const
{
    return BestFonts(text, 0, mLayout.rows);
}

// The fonts of the list from `lowest` to `highest` rows that leave out the
// fewest characters of the text, and of those the ones that type the fewest
// as their plain letter, in the list's order.
std::vector<int> PanelFitter::BestFonts(const std::string& text, int lowest, int highest) const
{
    std::vector<int> fonts;
    for (int font : mLayout.fonts) {
        const int height = FontHeight(font);
        if (height >= lowest && height <= highest) {
            fonts.push_back(font);
        }
    }
    auto losses = [&](int font) {
        return std::make_pair(mGlyphs.Missing(font, text).size(), mGlyphs.Plain(font, text).size());
    };
    if (fonts.empty()) {
        return fonts;
    }
    auto fewest = losses(fonts.front());
    for (int font : fonts) {
        fewest = std::min(fewest, losses(font));
    }
    fonts.erase(std::remove_if(fonts.begin(), fonts.end(),
                               [&](int font) { return losses(font) != fewest; }),
                fonts.end());
    return fonts;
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

int PanelFitter::NarrowestWidth(const std::string& text) const
{
    int narrowest = 0;
    for (int font : BestFonts(text)) {
        const int width = mGlyphs.Width(font, mGlyphs.Typeable(font, text));
        narrowest = narrowest == 0 ? width : std::min(narrowest, width);
    }
    return narrowest + 1;
}

// A font lower than the panel sits in the middle of its rows.
int PanelFitter::Row(int font) const
{
    return (mLayout.rows - FontHeight(font)) / 2 + 1;
}

// The short name centred left of the division, placed with the cursor (as
// alignment does nothing on a scrolling panel), then the cursor past the
// division; `row` and `column` are where the cursor is left.
std::string PanelFitter::LeftScript(const std::string& left, int leftFont, int division, int& row,
                                    int& column) const
{
    std::string keys;
    row = 1;
    column = 1;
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
        column = division + 1;
    }
    return keys;
}

// The keys a user would type: the left part, then the main text in the
// middle rows and its alignment.
std::string PanelFitter::Script(const std::string& left, int leftFont, int division,
                                const std::string& main, int mainFont, bool scroll) const
{
    int row = 1;
    int column = 1;
    std::string keys = LeftScript(left, leftFont, division, row, column);
    const int mainRow = Row(mainFont);
    keys += "{Font:" + std::to_string(mainFont) + "}";
    keys += mainRow > row ? Repeated("{Down}", mainRow - row) : Repeated("{Up}", row - mainRow);
    keys += Escaped(main);
    if (!scroll) {
        keys += AlignKey(mLayout.alignment);
    }
    return keys;
}

// Two lines in one font, the first from the top row, the second right
// under it, each aligned on its own. Aligning the first leaves the cursor
// at its end; the second starts again just past the division.
std::string PanelFitter::TwoLineScript(const std::string& left, int leftFont, int division,
                                       const std::string& first, const std::string& second,
                                       int font) const
{
    int row = 1;
    int column = 1;
    std::string keys = LeftScript(left, leftFont, division, row, column);
    // Lines that leave rows free sit in the middle.
    const int top = (mLayout.rows - 2 * FontHeight(font)) / 2 + 1;
    keys += "{Font:" + std::to_string(font) + "}";
    keys += top > row ? Repeated("{Down}", top - row) : Repeated("{Up}", row - top);
    keys += Escaped(first) + AlignKey(mLayout.alignment);
    const int width = mGlyphs.Width(font, first);
    int start = column;
    switch (mLayout.alignment) {
    case SignAlignment::Center:
        start = division + (mLayout.columns - division - width) / 2 + 1;
        break;
    case SignAlignment::Right:
        start = mLayout.columns - width;
        break;
    case SignAlignment::Left:
        start = division > 0 ? division : 1;
        break;
    }
    const int end = std::max(start, 1) + width;
    keys += Repeated("{Down}", FontHeight(font)) + Repeated("{Left}", end - column);
    keys += Escaped(second) + AlignKey(mLayout.alignment);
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
                              std::vector<UserText>& warnings, CharacterCounts& counts) const
{
    const UserText place("IMPORT_DESTINO_NO_PAINEL",
                         {number, Cp1252Text(std::string(store::PanelCode(mLayout.position)))});
    for (const std::string& code : text.outside) {
        ++counts.leftOut;
        warnings.push_back(
            text.origin.Describe(UserText("IMPORT_FORA_DO_1252", {Cp1252Text(code), place})));
    }
    for (char c : mGlyphs.Plain(font, text.text)) {
        ++counts.plainLetters;
        warnings.push_back(text.origin.Describe(
            UserText("IMPORT_SEM_GLIFO_DIGITADO",
                     {Quoted(std::string(1, c)), FontName(font),
                      Quoted(mGlyphs.Form(font, static_cast<unsigned char>(c)).text), place})));
    }
    for (char c : mGlyphs.Missing(font, text.text)) {
        ++counts.leftOut;
        warnings.push_back(text.origin.Describe(UserText(
            "IMPORT_SEM_GLIFO_OMITIDO", {Quoted(std::string(1, c)), FontName(font), place})));
    }
}

namespace {

// The text broken at the blank that leaves its two lines closest in width;
// nothing for a single word.
std::optional<std::pair<std::string, std::string>> BalancedBreak(const GlyphTable& glyphs, int font,
                                                                 const std::string& text)
{
    std::optional<std::pair<std::string, std::string>> best;
    int bestWidth = 0;
    for (std::size_t blank = text.find(' '); blank != std::string::npos;
         blank = text.find(' ', blank + 1)) {
        std::string first = text.substr(0, blank);
        std::string second = text.substr(blank + 1);
        const int width = std::max(glyphs.Width(font, first), glyphs.Width(font, second));
        if (!best || width < bestWidth) {
            best.emplace(std::move(first), std::move(second));
            bestWidth = width;
        }
    }
    return best;
}

// A route number too wide for one line breaks after its last dash
// ("208V-" over "10"), or else at its last blank.
std::optional<std::pair<std::string, std::string>> NumberBreak(const std::string& number)
{
    std::size_t at = number.find_last_of('-');
    if (at != std::string::npos && at + 1 < number.size()) {
        return std::make_pair(number.substr(0, at + 1), number.substr(at + 1));
    }
    at = number.find_last_of(' ');
    if (at != std::string::npos && at > 0 && at + 1 < number.size()) {
        return std::make_pair(number.substr(0, at), number.substr(at + 1));
    }
    return std::nullopt;
}

} // namespace

RouteLine PanelFitter::Fit(int number, const SignText* left,
                           const std::vector<const SignText*>& main, int division, bool routeNumber,
                           std::vector<UserText>& warnings, CharacterCounts& counts) const
{
    const std::string leftText = left && division > 0 ? left->text : std::string();
    const int leftFont = leftText.empty() ? 0 : LeftFont(leftText, division - 1);
    const std::string typedLeft = mGlyphs.Typeable(leftFont, leftText);
    const std::string mainText = Joined(main);
    auto attempt = [&](const std::string& text, int font, bool scroll) {
        return Type(
            number, leftFont != 0 ? leftFont : font, division, scroll,
            Script(typedLeft, leftFont, division, mGlyphs.Typeable(font, text), font, scroll));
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
    auto fitsIn = [&](const std::vector<int>& fonts, int& chosen) -> std::optional<RouteLine> {
        for (int font : fonts) {
            if (mGlyphs.Width(font, mGlyphs.Typeable(font, mainText)) > room) {
                continue;
            }
            Typed typed = attempt(mainText, font, false);
            if (typed.fits) {
                chosen = font;
                return std::move(typed.line);
            }
        }
        return std::nullopt;
    };
    auto twoLines = [&](int font, const std::optional<std::pair<std::string, std::string>>& lines)
        -> std::optional<RouteLine> {
        if (!lines || mGlyphs.Width(font, lines->first) > room
            || mGlyphs.Width(font, lines->second) > room) {
            return std::nullopt;
        }
        Typed typed =
            Type(number, leftFont != 0 ? leftFont : font, division, false,
                 TwoLineScript(typedLeft, leftFont, division, lines->first, lines->second, font));
        if (!typed.fits) {
            return std::nullopt;
        }
        report(font);
        return std::move(typed.line);
    };
    int chosen = 0;
    const bool mayScroll = mLayout.scroll && !routeNumber;
    if (mayScroll && mLayout.rows >= kTallPanel) {
        const std::vector<int> tall = BestFonts(mainText, kTallLine, mLayout.rows);
        if (!tall.empty()) {
            if (auto line = fitsIn(tall, chosen)) {
                report(chosen);
                return *line;
            }
            for (int font : BestFonts(mainText, kHalfLine, mLayout.rows / 2)) {
                if (auto line = twoLines(
                        font, BalancedBreak(mGlyphs, font, mGlyphs.Typeable(font, mainText)))) {
                    return *line;
                }
            }
            report(tall.front());
            return attempt(mainText, tall.front(), true).line;
        }
    }
    const std::vector<int> fonts = BestFonts(mainText);
    if (mayScroll) {
        // The tallest fonts that cover the text; a narrower one of the same
        // height before scrolling.
        std::vector<int> tallest;
        for (int font : fonts) {
            if (FontHeight(font) == FontHeight(fonts.front())) {
                tallest.push_back(font);
            }
        }
        if (auto line = fitsIn(tallest, chosen)) {
            report(chosen);
            return *line;
        }
        report(fonts.front());
        return attempt(mainText, fonts.front(), true).line;
    }
    if (auto line = fitsIn(fonts, chosen)) {
        report(chosen);
        return *line;
    }
    if (routeNumber) {
        for (int font : BestFonts(mainText, 0, mLayout.rows / 2)) {
            if (auto line = twoLines(font, NumberBreak(mGlyphs.Typeable(font, mainText)))) {
                return *line;
            }
        }
    }
    // Not allowed to scroll: the longest beginning that fits in the
    // narrowest font.
    int font = fonts.front();
    for (int f : fonts) {
        if (mGlyphs.Width(f, mGlyphs.Typeable(f, mainText))
            < mGlyphs.Width(font, mGlyphs.Typeable(font, mainText))) {
            font = f;
        }
    }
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
    warnings.push_back(main.back()->origin.Describe(
        UserText(routeNumber ? "GTFS_NUMERO_NAO_CABE" : "GTFS_TEXTO_NAO_CABE",
                 {platform::QuotedCp1252(mainText),
                  Cp1252Text(std::string(store::PanelCode(mLayout.position))), number,
                  platform::QuotedCp1252(cut)})));
    return typed.line;
}

} // namespace gtfs
