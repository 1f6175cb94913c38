#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tipofonte.h"

// Editing the glyphs of one font of the font file: the font's glyphs are
// loaded once, changed in memory, checked, and saved back changing only the
// keys that were edited. Characters are Windows-1252 codes.

// A glyph as a picture of LEDs, rows by columns, counted from 0 at the top
// left. Its width is the advance width: the spacing column at the right is
// one of its columns.
class GlyphPicture final {
  public:
    GlyphPicture() = default;
    // All dark.
    GlyphPicture(int height, int width);

    // The complete columns of a glyph string ('1' lit, anything else dark);
    // the characters of an incomplete last column are left out.
    static GlyphPicture FromGlyphString(std::string_view glyph, int height);
    // Rows drawn with '#' lit and anything else dark; rows shorter than the
    // longest are dark to its width.
    static GlyphPicture FromRows(const std::vector<std::string>& rows);

    int Height() const noexcept { return mHeight; }
    int Width() const noexcept { return mWidth; }
    // Out of the picture is dark.
    bool Lit(int row, int column) const noexcept;
    // Out of the picture does nothing.
    void Set(int row, int column, bool lit) noexcept;
    // Keeps the columns that stay; new ones are dark, at the right.
    void SetWidth(int width);
    // Whether any LED is lit.
    bool AnyLit() const noexcept;

    // Column by column, top row first, '1' lit and '0' dark: the font
    // file's form.
    std::string ToGlyphString() const;
    // '#' lit and '.' dark, top row first.
    std::vector<std::string> ToRows() const;

    bool operator==(const GlyphPicture& other) const noexcept
    {
        return mHeight == other.mHeight && mWidth == other.mWidth && mLeds == other.mLeds;
    }
    bool operator!=(const GlyphPicture& other) const noexcept { return !(*this == other); }

  private:
    int mHeight = 0;
    int mWidth = 0;
    std::vector<bool> mLeds; // column by column
};

// Why a glyph cannot go into a font.
enum class GlyphProblem {
    None,
    TallerThanFont,  // more rows than the font's height
    ShorterThanFont, // fewer rows: where it stands in the font is not known
    WiderThanFile,   // its value would be longer than a font-file value is read
    NoColumns,       // a glyph has at least one column; "none" is a removal
};

// The language-text key that says why (the texts are in i18n/): its %1 is
// the glyph's rows (taller, shorter) or columns (wider), %2 the font's name,
// %3 the font's rows or the widest glyph the file holds (MaxColumns).
// nullptr for None.
const char* GlyphProblemKey(GlyphProblem problem) noexcept;

// Where the letters of a font stand, from its built-in 'H': the row its
// capitals stand on (the baseline, counted from 0 at the top) and their
// height in rows. The guides of the editor and the place of an imported glyph.
struct FontGuides {
    int height = 0;
    int baselineRow = 0;
    int capHeight = 0;
};
FontGuides GuidesOf(TTipoFonte font);

// The printable Windows-1252 characters, in code order: 32 to 126 and 128
// to 255 without the five codes the code page leaves undefined.
const std::vector<unsigned char>& PrintableCharacters();

// The glyphs of one of the fonts 1..13 as the font file holds them, with
// their edits.
class FontGlyphs final {
  public:
    // A font-file value is read through a buffer of this many characters:
    // a longer glyph would come back cut.
    static constexpr int kMaxValueLength = 2047;
    // The widest glyph of this font the file holds.
    int MaxColumns() const noexcept { return mHeight > 0 ? kMaxValueLength / mHeight : 0; }

    // Reads the font's section of the font file (TFlexLed::CaminhoFontes())
    // as the engine reads it: the first section of its name, the first line
    // of each key. A character whose key the file lacks counts with its
    // built-in glyph, which the next matrix made writes into the file.
    // Raises platform::ReadError for a file that cannot be read.
    explicit FontGlyphs(TTipoFonte font);

    TTipoFonte Font() const noexcept { return mFont; }
    int Height() const noexcept { return mHeight; }

    // Whether the font has a glyph for the character now.
    bool Has(unsigned char character) const;
    // The value as it stands (edits included), as the font file holds it.
    const std::string& Value(unsigned char character) const;
    GlyphPicture Picture(unsigned char character) const;
    // Complete columns; 0 without a glyph.
    int AdvanceWidth(unsigned char character) const;

    // The built-in glyph, the one "restore" puts back.
    bool HasBuiltIn(unsigned char character) const;
    const std::string& BuiltInValue(unsigned char character) const;
    // The glyph now is not the built-in one (a character with neither
    // counts as the same).
    bool DiffersFromBuiltIn(unsigned char character) const;

    // Whether a picture may be the glyph of a character of this font.
    GlyphProblem Check(const GlyphPicture& picture) const;
    // Makes the picture the character's glyph; a picture with a problem
    // changes nothing and its problem is returned.
    GlyphProblem Set(unsigned char character, const GlyphPicture& picture);
    // Puts back a value as it was (undo): any value, loose characters and
    // all; an empty one means no glyph.
    void SetValue(unsigned char character, std::string value);
    // The built-in glyph, or none where the font has no built-in one.
    void RestoreBuiltIn(unsigned char character);
    // The character loses its glyph (an empty value in the file).
    void Remove(unsigned char character);

    // Characters whose value differs from the one loaded.
    std::vector<unsigned char> Edited() const;
    bool Modified() const { return !Edited().empty(); }

    // Writes the edited keys into the font file through the atomic writer,
    // every other line as it was; the next character typed uses the new
    // glyphs. The file is read again first, so keys changed by hand since
    // the load are kept. Raises platform::WriteError (the file stays as it
    // was) or platform::ReadError; after a save nothing counts as edited.
    void Save();

  private:
    TTipoFonte mFont;
    int mHeight = 0;
    std::array<std::string, 256> mLoaded;
    std::array<std::string, 256> mValues;
    std::array<const std::string*, 256> mBuiltIn{};
};
