#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fontedit.h"
#include "usererror.h"
#include "usertext.h"

// Glyphs taken from the font files that already exist, read through
// FreeType: bitmap fonts (BDF, PCF, compressed PCF, OTB and the bitmap
// strikes of other files) as they are drawn, outline fonts (TrueType,
// OpenType) drawn in one colour, hinted, at a pixel size. Each glyph stands
// on the target font's baseline; one that does not fit in the font's rows
// is never cut.

struct ImportRequest {
    // Windows-1252; empty: every printable character but the soft hyphen,
    // which is never typed.
    std::string characters;
    // 0: a bitmap font's strike whose capitals fit the target's, or the
    // outline size whose capitals are as tall as the target's.
    int pixelSize = 0;
    // Glyphs the target font has already are replaced, built-in or not.
    bool replace = false;
};

// The largest pixel size asked for: far above the tallest font (16 rows).
inline constexpr int kMaxImportPixelSize = 255;

enum class ImportOutcome {
    Taken,
    AlreadyPresent, // the target has a glyph and no replacing was asked
    TooTall,        // it reaches above the font's top row or below its last
    Absent,         // the file has no glyph for it
    Refused,        // the target cannot hold it (too wide), or the file's
                    // glyph cannot be drawn
};

struct ImportedGlyph {
    unsigned char character = 0;
    ImportOutcome outcome = ImportOutcome::Absent;
    // Taken: the glyph as it goes into the font.
    GlyphPicture picture;
    // TooTall: lit rows above the font's top row and below its last one.
    int rowsAbove = 0;
    int rowsBelow = 0;
    // The columns it takes, spacing included (Taken, Refused as too wide).
    int columns = 0;
    // Refused: why the target cannot hold it; None when the file's glyph
    // could not be drawn (damaged).
    GlyphProblem problem = GlyphProblem::None;
};

struct ImportReport {
    std::string familyName; // as the file names itself (ASCII, may be empty)
    std::string styleName;
    bool outline = false; // drawn from outlines, not from a bitmap strike
    int pixelSize = 0;
    // Rows of the file's 'H' as drawn (0 when it has none), and the target's.
    int capHeight = 0;
    int targetCapHeight = 0;
    std::vector<ImportedGlyph> glyphs; // in the order asked
    int Count(ImportOutcome outcome) const;
};

// A font file that cannot be used, as a key of the language texts (rows
// IMPORTAR_*_FONTES) with its arguments, %1 being the file's name as the
// user gave it.
class FontImportError : public platform::UserError {
  public:
    explicit FontImportError(platform::UserText text) : platform::UserError(std::move(text)) {}
};

// Heap FreeType may take for one file: faces of the fonts people use need a
// few megabytes; a file declaring glyphs of absurd sizes is stopped here.
inline constexpr std::size_t kMaxImportMemory = 64u * 1024u * 1024u;

// Reads the glyphs asked for from the font file `path` (named `shownName`,
// UTF-8, in messages) and sets the ones taken into `target`, which is not
// saved.
// Raises FontImportError, and platform::ReadError for a path that is no
// readable file.
ImportReport ImportGlyphs(const std::string& path, const std::string& shownName, FontGlyphs& target,
                          const ImportRequest& request);
// The same for the bytes of a whole font file.
ImportReport ImportGlyphsFromBytes(std::string_view bytes, const std::string& shownName,
                                   FontGlyphs& target, const ImportRequest& request);
