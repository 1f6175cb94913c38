/*
 * Edits a font's glyphs, kept as 256 strings in three layers: the built-in defaults, the values
 * loaded from the font file's section (built-in where the file has none), and the current values
 * the editor changes. Edited compares the current values with the loaded ones, and Save writes
 * only those codes back and then treats them as loaded. GlyphPicture holds a glyph as a
 * column-major grid of LEDs and converts it to and from the glyph string and rows of '#' and '.'.
 * Check gates each picture before Set stores it.
 */
#include "fontedit.h"

#include "flexled.h"
#include "fontfilesnapshot.h"
#include "glyphart.h"
#include "inifile.h"

namespace {

// Only spaces and tabs count as blank, so an empty string is blank too.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The same glyph as the matrix draws it: a character other than '1' or '2'
// is dark whatever it is.
std::string Drawn(std::string_view value)
{
    // A blank value comes out empty, so any two blank values compare equal.
    if (IsBlank(value)) {
        return std::string();
    }
    std::string out(value);
    for (char& c : out) {
        if (c != '1' && c != '2') {
            c = '0';
        }
    }
    return out;
}

// One shared empty string. Its address marks built-in slots that have no default glyph, and the
// constructor recognises those slots by comparing addresses.
const std::string& NoValue()
{
    static const std::string none;
    return none;
}

} // namespace

// Negative sizes become 0, and every LED starts dark.
GlyphPicture::GlyphPicture(int height, int width)
    : mHeight(height > 0 ? height : 0), mWidth(width > 0 ? width : 0),
      mLeds(static_cast<size_t>(mHeight) * static_cast<size_t>(mWidth), false)
{
}

// Reads the string column by column, each column height characters long. Only '1' lights an LED.
GlyphPicture GlyphPicture::FromGlyphString(std::string_view glyph, int height)
{
    const int columns = TFlexLed::ColunasGlifo(glyph, height);
    GlyphPicture picture(height, columns);
    for (size_t i = 0; i < picture.mLeds.size(); ++i) {
        picture.mLeds[i] = glyph[i] == '1';
    }
    return picture;
}

// The width is that of the longest row. Shorter rows leave their remaining LEDs dark, and only '#'
// is lit.
GlyphPicture GlyphPicture::FromRows(const std::vector<std::string>& rows)
{
    size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.size());
    }
    GlyphPicture picture(static_cast<int>(rows.size()), static_cast<int>(width));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            picture.Set(static_cast<int>(r), static_cast<int>(c), rows[r][c] == '#');
        }
    }
    return picture;
}

// Outside the grid reads as dark. The index is column * height + row; for example, height 7, row
// 2, column 3 gives 23.
bool GlyphPicture::Lit(int row, int column) const noexcept
{
    if (row < 0 || row >= mHeight || column < 0 || column >= mWidth) {
        return false;
    }
    return mLeds[static_cast<size_t>(column) * static_cast<size_t>(mHeight)
                 + static_cast<size_t>(row)];
}

void GlyphPicture::Set(int row, int column, bool lit) noexcept
{
    if (row < 0 || row >= mHeight || column < 0 || column >= mWidth) {
        return;
    }
    mLeds[static_cast<size_t>(column) * static_cast<size_t>(mHeight) + static_cast<size_t>(row)] =
        lit;
}

// Because the storage is column-major, narrowing drops the rightmost columns and widening appends
// dark ones.
void GlyphPicture::SetWidth(int width)
{
    mWidth = width > 0 ? width : 0;
    // Column by column: the columns kept keep their place.
    mLeds.resize(static_cast<size_t>(mHeight) * static_cast<size_t>(mWidth), false);
}

bool GlyphPicture::AnyLit() const noexcept
{
    for (bool lit : mLeds) {
        if (lit) {
            return true;
        }
    }
    return false;
}

// Same column-major order that FromGlyphString reads.
std::string GlyphPicture::ToGlyphString() const
{
    std::string glyph;
    glyph.reserve(mLeds.size());
    for (bool lit : mLeds) {
        glyph += lit ? '1' : '0';
    }
    return glyph;
}

std::vector<std::string> GlyphPicture::ToRows() const
{
    std::vector<std::string> rows(static_cast<size_t>(mHeight),
                                  std::string(static_cast<size_t>(mWidth), '.'));
    for (int r = 0; r < mHeight; ++r) {
        for (int c = 0; c < mWidth; ++c) {
            if (Lit(r, c)) {
                rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
            }
        }
    }
    return rows;
}

const char* GlyphProblemKey(GlyphProblem problem) noexcept
{
    switch (problem) {
    case GlyphProblem::None:
        return nullptr;
    case GlyphProblem::TallerThanFont:
        return "GLIFO_MAIS_ALTO_FONTES";
    case GlyphProblem::ShorterThanFont:
        return "GLIFO_MAIS_BAIXO_FONTES";
    case GlyphProblem::WiderThanFile:
        return "GLIFO_LARGO_FONTES";
    case GlyphProblem::NoColumns:
        return "GLIFO_SEM_COLUNAS_FONTES";
    }
    return nullptr;
}

// Defaults to a baseline on the bottom row and a cap height equal to the font height. If the
// built-in 'H' has lit LEDs, its lowest lit row becomes the baseline and its lit span becomes the
// cap height. For example, with height 8 and lit rows 1 to 6, the baseline is 6 and the cap height
// is 6.
FontGuides GuidesOf(TTipoFonte font)
{
    FontGuides guides;
    TFlexLed::AlturaFonte(font, guides.height);
    guides.baselineRow = guides.height - 1;
    guides.capHeight = guides.height;
    for (const auto& glyph : DefaultGlyphs(font)) {
        if (glyph.code != 'H') {
            continue;
        }
        const GlyphPicture h = GlyphPicture::FromGlyphString(glyph.glyph, guides.height);
        int top = -1;
        int bottom = -1;
        for (int r = 0; r < h.Height(); ++r) {
            for (int c = 0; c < h.Width(); ++c) {
                if (h.Lit(r, c)) {
                    top = top < 0 ? r : top;
                    bottom = r;
                }
            }
        }
        if (top >= 0) {
            guides.baselineRow = bottom;
            guides.capHeight = bottom - top + 1;
        }
    }
    return guides;
}

// Codes 32 to 255 without 127 and the five listed codes, built once on the first call.
const std::vector<unsigned char>& PrintableCharacters()
{
    static const std::vector<unsigned char> characters = [] {
        std::vector<unsigned char> out;
        for (int c = 32; c <= 255; ++c) {
            if (c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
                continue;
            }
            out.push_back(static_cast<unsigned char>(c));
        }
        return out;
    }();
    return characters;
}

FontGlyphs::FontGlyphs(TTipoFonte font) : mFont(font)
{
    TFlexLed::AlturaFonte(font, mHeight);
    mBuiltIn.fill(&NoValue());
    // When the defaults repeat a code, the first glyph wins.
    for (const auto& glyph : DefaultGlyphs(font)) {
        auto& slot = mBuiltIn[static_cast<size_t>(glyph.code)];
        if (slot == &NoValue()) {
            slot = &glyph.glyph;
        }
    }
    std::string section;
    if (!TFlexLed::NomeFonte(font, section)) {
        // Without a section name, the constructor returns before filling mLoaded and mValues.
        return;
    }
    std::array<bool, 256> inFile{};
    const std::string wanted = Lower(section);
    for (auto& entry : platform::IniFile(TFlexLed::CaminhoFontes()).Entries()) {
        if (!entry.firstSection || Lower(entry.section) != wanted) {
            continue;
        }
        // Keys are decimal codes without leading zeros, as the engine asks.
        const std::string& key = entry.key;
        if (key.empty() || key.size() > 3 || (key.size() > 1 && key[0] == '0')
            || key.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int code = std::stoi(key);
        // Codes above 255 are skipped, and a code repeated in the section keeps its first value.
        if (code > 255 || inFile[static_cast<size_t>(code)]) {
            continue;
        }
        inFile[static_cast<size_t>(code)] = true;
        mLoaded[static_cast<size_t>(code)] = std::move(entry.value);
    }
    // Codes the file lacks take the built-in glyph, so file entries override the defaults.
    for (size_t code = 0; code < 256; ++code) {
        if (!inFile[code]) {
            mLoaded[code] = *mBuiltIn[code];
        }
    }
    // mValues starts equal to mLoaded, so Edited is empty until something changes.
    mValues = mLoaded;
}

bool FontGlyphs::Has(unsigned char character) const
{
    return !IsBlank(mValues[character]);
}

const std::string& FontGlyphs::Value(unsigned char character) const
{
    return mValues[character];
}

// A missing glyph gives a picture of the font's height with no columns.
GlyphPicture FontGlyphs::Picture(unsigned char character) const
{
    if (!Has(character)) {
        return GlyphPicture(mHeight, 0);
    }
    return GlyphPicture::FromGlyphString(mValues[character], mHeight);
}

int FontGlyphs::AdvanceWidth(unsigned char character) const
{
    return Has(character) ? TFlexLed::ColunasGlifo(mValues[character], mHeight) : 0;
}

bool FontGlyphs::HasBuiltIn(unsigned char character) const
{
    return !IsBlank(*mBuiltIn[character]);
}

const std::string& FontGlyphs::BuiltInValue(unsigned char character) const
{
    return *mBuiltIn[character];
}

// Compares drawn forms. For example, "1a0" and "100" count as the same glyph.
bool FontGlyphs::DiffersFromBuiltIn(unsigned char character) const
{
    return Drawn(mValues[character]) != Drawn(*mBuiltIn[character]);
}

// Height is checked before width, so a picture of the wrong height reports that even when it has
// no columns.
GlyphProblem FontGlyphs::Check(const GlyphPicture& picture) const
{
    if (picture.Height() > mHeight) {
        return GlyphProblem::TallerThanFont;
    }
    if (picture.Height() < mHeight) {
        return GlyphProblem::ShorterThanFont;
    }
    if (picture.Width() == 0) {
        return GlyphProblem::NoColumns;
    }
    if (picture.Width() > MaxColumns()) {
        return GlyphProblem::WiderThanFile;
    }
    return GlyphProblem::None;
}

// Stores the picture only when it passes Check. Otherwise the value is left unchanged and the
// problem is returned.
GlyphProblem FontGlyphs::Set(unsigned char character, const GlyphPicture& picture)
{
    const GlyphProblem problem = Check(picture);
    if (problem == GlyphProblem::None) {
        mValues[character] = picture.ToGlyphString();
    }
    return problem;
}

void FontGlyphs::SetValue(unsigned char character, std::string value)
{
    mValues[character] = std::move(value);
}

void FontGlyphs::RestoreBuiltIn(unsigned char character)
{
    mValues[character] = *mBuiltIn[character];
}

void FontGlyphs::Remove(unsigned char character)
{
    // An empty value makes Has false, and Edited reports the code if the loaded value differed.
    mValues[character].clear();
}

std::vector<unsigned char> FontGlyphs::Edited() const
{
    std::vector<unsigned char> edited;
    for (size_t code = 0; code < 256; ++code) {
        if (mValues[code] != mLoaded[code]) {
            edited.push_back(static_cast<unsigned char>(code));
        }
    }
    return edited;
}

// Writes only the edited codes, under plain decimal keys that the constructor's key rules accept,
// and does nothing when there are none. Afterwards, mLoaded matches mValues, so Edited is empty
// again.
void FontGlyphs::Save()
{
    const std::vector<unsigned char> edited = Edited();
    std::string section;
    if (edited.empty() || !TFlexLed::NomeFonte(mFont, section)) {
        return;
    }
    platform::IniFile file(TFlexLed::CaminhoFontes());
    for (unsigned char character : edited) {
        file.WriteString(section, std::to_string(character), mValues[character]);
    }
    file.UpdateFile();
    FontFileWritten();
    mLoaded = mValues;
}
