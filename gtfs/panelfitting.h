#pragma once

#include <string>
#include <vector>

#include "glyphtable.h"
#include "routeline.h"
#include "signlayout.h"
#include "signtext.h"

namespace gtfs {

using import::RouteLine;

// How many characters the signs show as their plain form, and how many they
// lose, each one named in a warning.
struct CharacterCounts {
    int plainLetters = 0;
    int leftOut = 0;
};

// Chooses fonts for the texts of one panel position and types them on a
// real matrix, as a user of the designer would: a text fits when typing it
// gives no beep; fonts are tried in the layout's order; characters without
// a glyph make the next font of the list count before they are typed as
// their plain form, and that before they are dropped.
class PanelFitter final {
  public:
    PanelFitter(const PositionLayout& layout, const GlyphTable& glyphs);

    // The first font of the list with the fewest missing glyphs for `text`
    // (characters left out first, then those typed as their plain form)
    // in which it takes at most `limit` columns; 0 when there is none.
    int LeftFont(const std::string& text, int limit) const;

    // The columns the text needs in the narrowest font of the list that
    // covers it, a blank column after it included.
    int NarrowestWidth(const std::string& text) const;

    // The panel of destination `number`: `left` (may be null) left of the
    // column `division` (0 for none), and the `main` parts, joined by blanks,
    // on the rest. Height comes first: on a panel of 13 rows or more whose
    // list has a font of 11 rows or more, the main text is one line in such
    // a font, else two lines of half the panel each, else one tall line that
    // scrolls. On a lower panel it takes the tallest font that covers it,
    // scrolling when it is wider. A route number (`routeNumber`) never
    // scrolls: the tallest font it fits, else the narrowest, cut. Where the
    // layout forbids scrolling the text takes any font of the list it fits,
    // else is cut. Every character typed as its plain form or left out, and every
    // cut, is described in `warnings`; the characters are counted in `counts`.
    RouteLine Fit(int number, const SignText* left, const std::vector<const SignText*>& main,
                  int division, bool routeNumber, std::vector<platform::UserText>& warnings,
                  CharacterCounts& counts) const;

  private:
    struct Typed {
        RouteLine line;
        bool fits = false;
    };

    std::vector<int> BestFonts(const std::string& text) const;
    std::vector<int> BestFonts(const std::string& text, int lowest, int highest) const;
    int Row(int font) const;
    std::string LeftScript(const std::string& left, int leftFont, int division, int& row,
                           int& column) const;
    std::string Script(const std::string& left, int leftFont, int division, const std::string& main,
                       int mainFont, bool scroll) const;
    std::string TwoLineScript(const std::string& left, int leftFont, int division,
                              const std::string& first, const std::string& second, int font) const;
    Typed Type(int number, int firstFont, int division, bool scroll,
               const std::string& script) const;
    void ReportDrops(int number, const SignText& text, int font,
                     std::vector<platform::UserText>& warnings, CharacterCounts& counts) const;

    const PositionLayout& mLayout;
    const GlyphTable& mGlyphs;
};

} // namespace gtfs
