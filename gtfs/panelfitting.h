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

    // The panel of destination `number`: `left` (may be null) left of the
    // column `division` (0 for none), and the `main` parts, joined by blanks,
    // on the rest. The main text takes the first font of the list in which
    // it fits, else scrolls in the first one that covers it when the layout
    // lets it scroll, else is cut to what fits. Every character typed as its
    // plain form or left out, and every cut, is described in `warnings`;
    // the characters are counted in `counts`.
    RouteLine Fit(int number, const SignText* left, const std::vector<const SignText*>& main,
                  int division, std::vector<std::string>& warnings, CharacterCounts& counts) const;

  private:
    struct Typed {
        RouteLine line;
        bool fits = false;
    };

    std::vector<int> BestFonts(const std::string& text) const;
    int Row(int font) const;
    std::string Script(const std::string& left, int leftFont, int division, const std::string& main,
                       int mainFont, bool scroll) const;
    Typed Type(int number, int firstFont, int division, bool scroll,
               const std::string& script) const;
    void ReportDrops(int number, const SignText& text, int font, std::vector<std::string>& warnings,
                     CharacterCounts& counts) const;

    const PositionLayout& mLayout;
    const GlyphTable& mGlyphs;
};

} // namespace gtfs
