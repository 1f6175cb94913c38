/*
 * Checks the engine's font catalogue, its built-in glyph tables and the font file on disk.
 * Catalogue tests map each font type to a name, a numeric code, a height and a width, and check
 * that codes parse back strictly. Table tests hold each built-in table to an expected key set,
 * advance widths and spacing rules taken from a per-font row, and turn glyph pictures into column
 * strings and back. File tests run in a scoped program folder and cover writing defaults, reading
 * hand edits, snapshots, unreadable or linked files and write errors. The last tests cover column
 * counting, centring and the LED bit string of record text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "flexled.h"
#include "fontfilesnapshot.h"
#include "glyphart.h"
#include "inifile.h"
#include "readfile.h"
#include "savefile.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::ScopedProgramDirectory;
using testsupport::WriteFile;

namespace {

// The 91 characters of the full set, in table order.
std::vector<int> FullSet()
{
    // The codes here are space, '!', both brackets, '+', '-', '.' and '/'; digits with ':'
    // (48..58, 11 codes), capitals and lowercase follow, so 8 + 11 + 26 + 26 + 20 = 91.
    std::vector<int> codes = {32, 33, 40, 41, 43, 45, 46, 47};
    for (int c = 48; c <= 58; ++c)
        codes.push_back(c);
    for (int c = 65; c <= 90; ++c)
        codes.push_back(c);
    for (int c = 97; c <= 122; ++c)
        codes.push_back(c);
    // These are the twenty codes above 127, the same list that kAccented holds; a change to one
    // list must be made in the other.
    for (int c : {193, 194, 195, 199, 201, 202, 205, 211, 212, 213,
                  225, 226, 227, 231, 233, 234, 237, 243, 244, 245}) {
        codes.push_back(c);
    }
    return codes;
}

const std::vector<int> kAccented = {193, 194, 195, 199, 201, 202, 205, 211, 212, 213,
                                    225, 226, 227, 231, 233, 234, 237, 243, 244, 245};

// Keeps kAccented's order and drops the codes in kept, which lets a row state a font that lacks
// most accented codes.
std::vector<int> AccentedExcept(std::set<int> kept)
{
    std::vector<int> out;
    for (int c : kAccented) {
        if (!kept.count(c))
            out.push_back(c);
    }
    return out;
}

// Holds one expected row per font. keys is the size of the first table, missing and extra turn
// FullSet into that table's key set, and the int fields are widths in complete columns; spaceLoose
// counts the characters of the space left over after its columns.
struct FontTable {
    TTipoFonte font;
    int keys;
    std::vector<int> missing;
    std::vector<int> extra;
    int capitalAdvance;
    int spaceColumns;
    int spaceLoose;
    int zeroAdvance;
    int colonAdvance;
};

std::vector<FontTable> Tables()
{
    // The 5x5 font keeps only three accented codes and also lacks 119, so 17 + 1 codes are missing
    // and 91 - 18 = 73 keys remain.
    std::vector<int> m5x5 = AccentedExcept({205, 231, 237});
    m5x5.push_back(119);
    // In each row keys equals 91 minus the missing codes plus the extra ones; for 16x7 that is 91
    // - 15 + 2 = 78.
    return {
        {tfLumivaria5x5, 73, m5x5, {}, 5, 2, 3, 5, 2},
        {tfLumivaria6x5,
         79,
         {87, 201, 202, 211, 212, 213, 225, 226, 227, 233, 234, 237},
         {},
         6,
         3,
         0,
         6,
         2},
        {tfLumivaria6x6,
         80,
         {201, 202, 225, 226, 227, 233, 234, 237, 243, 244, 245},
         {},
         6,
         3,
         0,
         6,
         2},
        {tfLumivaria8x4, 91, {}, {}, 5, 3, 2, 5, 2},
        {tfLumivaria8x5, 89, {227, 245}, {}, 6, 3, 4, 6, 2},
        {tfLumivaria8x6, 91, {}, {}, 7, 3, 0, 7, 2},
        {tfLumivaria8x7, 91, {}, {}, 8, 3, 0, 8, 2},
        {tfLumivaria11x6, 91, {}, {}, 7, 3, 5, 7, 2},
        {tfLumivaria11x8, 87, {87, 243, 244, 245}, {}, 9, 3, 5, 9, 3},
        {tfLumivaria13x7, 88, {205, 243, 244}, {}, 8, 3, 0, 8, 3},
        {tfLumivaria13x8, 91, {}, {}, 9, 3, 6, 9, 3},
        {tfLumivaria13x9, 91, {}, {}, 10, 3, 0, 9, 3},
        {tfLumivaria16x7, 78, AccentedExcept({225, 226, 227, 233, 234}), {224, 232}, 8, 3, 0, 8, 4},
    };
}

// Returns 0 for a type with no catalogue height, since the height query writes 0 in that case.
int Height(TTipoFonte font)
{
    int h = 0;
    TFlexLed::AlturaFonte(font, h);
    return h;
}

} // namespace

TEST(FontCatalogue, NamesCodesAndSizes)
{
    struct Case {
        TTipoFonte font;
        const char* name;
        const char* code;
        int height;
        int width;
    };
    // tfNenhum and the 16x8 and 16x9 types have no name, code or size.
    const Case cases[] = {
        {tfNenhum, "", "", 0, 0},
        {tfLumivaria5x5, "Lumivaria 5x5", "1", 5, 5},
        {tfLumivaria8x7, "Lumivaria 8x7", "7", 8, 7},
        {tfLumivaria13x9, "Lumivaria 13x9", "12", 13, 9},
        {tfLumivaria16x7, "Lumivaria 16x7", "13", 16, 7},
        {tfLumivaria16x8, "", "", 0, 0},
        {tfLumivaria16x9, "", "", 0, 0},
    };
    for (const auto& c : cases) {
        std::string name;
        int h = -1;
        int w = -1;
        // *c.name != 0 is true only for a non-empty name, so each query must succeed exactly where
        // the row gives a value. The size queries must also write 0 over the -1 on failure.
        EXPECT_EQ(TFlexLed::NomeFonte(c.font, name), *c.name != 0);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(TFlexLed::CodigoFonte(c.font), c.code);
        EXPECT_EQ(TFlexLed::AlturaFonte(c.font, h), c.height != 0);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(TFlexLed::LarguraFonte(c.font, w), c.width != 0);
        EXPECT_EQ(w, c.width);
    }
    // Codes 1 to 13 map one-to-one onto the enum values, in both directions.
    for (int f = 1; f <= 13; ++f) {
        EXPECT_EQ(TFlexLed::FonteDoCodigo(std::to_string(f)), f);
        EXPECT_EQ(TFlexLed::CodigoFonteNumerico(static_cast<TTipoFonte>(f)), f);
    }
    // Parsing is strict: a leading zero, a padding space, a value outside 1..13 or an empty string
    // each give tfNenhum.
    for (const char* bad : {"", "0", "14", "01", " 7", "7 ", "x"}) {
        EXPECT_EQ(TFlexLed::FonteDoCodigo(bad), tfNenhum) << '"' << bad << '"';
    }
    // A type without a code reports numeric code 0 rather than failing.
    EXPECT_EQ(TFlexLed::CodigoFonteNumerico(tfLumivaria16x8), 0);
}

TEST(DefaultTables, KeySetsAndWidthsFollowTheFontTable)
{
    for (const auto& t : Tables()) {
        SCOPED_TRACE("font " + std::to_string(t.font));
        const int h = Height(t.font);
        const auto& glyphs = DefaultGlyphs(t.font);
        std::map<int, std::string> byCode;
        std::vector<int> order;
        for (const auto& g : glyphs) {
            // emplace fails on a repeated code, so each code may appear only once per table.
            EXPECT_TRUE(byCode.emplace(g.code, g.glyph).second) << "key " << g.code << " twice";
            order.push_back(g.code);
        }
        // The first table's keys come first; the glyphs the font gained
        // follow, each a code the first table does not have.
        std::set<int> gained;
        // The repertoire art draws the glyphs a font gained after its first table. Because no code
        // repeats, subtracting their count from the table size leaves the first table's key count.
        for (const auto& g : ParseGlyphArt(DefaultFontRepertoireArt(t.font), h)) {
            gained.insert(g.code);
        }
        ASSERT_GE(static_cast<int>(glyphs.size()), t.keys);
        EXPECT_EQ(static_cast<int>(glyphs.size() - gained.size()), t.keys);

        std::vector<int> expected;
        for (int c : FullSet()) {
            if (std::find(t.missing.begin(), t.missing.end(), c) == t.missing.end())
                expected.push_back(c);
        }
        for (int c : t.extra)
            expected.push_back(c);
        std::sort(expected.begin(), expected.end());
        // Only the first keys entries are checked against the expected set, and both sides are
        // sorted, so order inside the first table is free.
        std::vector<int> actual(order.begin(), order.begin() + t.keys);
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
        // Every entry past the first table must be one of the gained codes.
        for (size_t i = static_cast<size_t>(t.keys); i < order.size(); ++i) {
            EXPECT_EQ(gained.count(order[i]), 1u) << "key " << order[i] << " after the first table";
        }

        // The advance counts complete columns of h characters, the same count the matrix uses.
        auto advance = [&](int code) { return TFlexLed::ColunasGlifo(byCode[code], h); };
        int usual = 0;
        for (int c = 'A'; c <= 'Z'; ++c) {
            // Counts the capitals that are present and have the row's usual advance. Requiring 19
            // of 26 leaves room for wider or absent letters.
            usual += byCode.count(c) && advance(c) == t.capitalAdvance;
        }
        // O may be drawn wider than the usual capital, so as not to look like 0.
        EXPECT_GE(usual, 19) << "capital letters of the usual advance width";
        EXPECT_EQ(advance(32), t.spaceColumns);
        // The space is blank columns plus loose characters: in 5x5, 2 columns of 5 plus 3 loose
        // characters give 13.
        EXPECT_EQ(static_cast<int>(byCode[32].size()), t.spaceColumns * h + t.spaceLoose);
        // No character of the space, loose ones included, may be lit.
        EXPECT_EQ(byCode[32].find('1'), std::string::npos);
        EXPECT_EQ(advance('0'), t.zeroAdvance);
        EXPECT_EQ(advance(':'), t.colonAdvance);

        // Every glyph needs at least one complete column, a blank last column for spacing and,
        // except the spaces, one lit LED.
        for (const auto& [code, glyph] : byCode) {
            const int columns = TFlexLed::ColunasGlifo(glyph, h);
            if (columns < 1) {
                ADD_FAILURE() << "key " << code << " has no complete column";
                continue;
            }
            // The last complete column starts at (columns - 1) * h; for a 5-column 5x5 glyph that
            // is characters 20 to 24.
            EXPECT_EQ(glyph.substr(static_cast<size_t>((columns - 1) * h), static_cast<size_t>(h)),
                      std::string(static_cast<size_t>(h), '0'))
                << "key " << code << " needs a blank spacing column at its right";
            if (code != 32 && code != 160) { // the no-break space draws as the space
                EXPECT_NE(glyph.find('1'), std::string::npos) << "key " << code << " draws nothing";
            }
        }
        if (byCode.count(160)) {
            EXPECT_EQ(byCode[160], byCode[32]) << "the no-break space is drawn as the space";
        }
    }
}

TEST(DefaultTables, TellingEntriesAsWritten)
{
    struct Case {
        TTipoFonte font;
        int code;
        const char* glyph;
    };
    // Pins a few entries character for character. A code the table lacks leaves found empty and
    // fails.
    const Case cases[] = {
        {tfLumivaria5x5, 65, "0111110100101000111100000"},
        {tfLumivaria5x5, 32, "0000000000000"},
        {tfLumivaria5x5, 48, "0111010001100010111000000"},
        {tfLumivaria5x5, 49, "010001111100000"},
        {tfLumivaria5x5, 58, "0101000000"},
        {tfLumivaria8x7, 65, "0111111111111111100010001000100010001000111111110111111100000000"},
        {tfLumivaria8x7, 32, "000000000000000000000000"},
        {tfLumivaria8x7, 48, "0111111011111111100000011000000110000001111111110111111000000000"},
        {tfLumivaria8x7, 58, "0000101000000000"},
    };
    for (const auto& c : cases) {
        std::string found;
        // If a code appeared twice the last entry would win, though the table test allows only
        // one.
        for (const auto& g : DefaultGlyphs(c.font)) {
            if (g.code == c.code)
                found = g.glyph;
        }
        EXPECT_EQ(found, c.glyph) << "font " << int(c.font) << " key " << c.code;
    }
}

TEST(DefaultTables, SixteenRowCopiesEqualThirteenRowTables)
{
    // 16x8 equals 13x8 in both codes and glyphs, while 16x9 is compared on glyphs only. These
    // types still have no catalogue name and no section in the file.
    const auto& a = DefaultGlyphs(tfLumivaria16x8);
    const auto& b = DefaultGlyphs(tfLumivaria13x8);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].code, b[i].code);
        EXPECT_EQ(a[i].glyph, b[i].glyph);
    }
    const auto& c = DefaultGlyphs(tfLumivaria16x9);
    const auto& d = DefaultGlyphs(tfLumivaria13x9);
    ASSERT_EQ(c.size(), d.size());
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].glyph, d[i].glyph);
    }
    EXPECT_TRUE(DefaultGlyphs(tfNenhum).empty());
}

TEST(GlyphArt, PicturesBecomeColumnStringsAndBack)
{
    // Each glyph is a header line "code name", optionally with "+N" loose blank characters,
    // followed by h rows of '#' and '.'. "space +3" gives 2 columns of 5 plus 3, which is 13
    // zeros.
    const auto glyphs = ParseGlyphArt(
        "\n65 A\n.##..\n#..#.\n####.\n#..#.\n#..#.\n\n32 space +3\n..\n..\n..\n..\n..\n", 5);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].code, 65);
    // Columns are read top to bottom: the first column of A is '.', '#', '#', '#', '#', which
    // gives 01111.
    EXPECT_EQ(glyphs[0].glyph, "0111110100101000111100000");
    EXPECT_EQ(glyphs[1].glyph, "0000000000000");
    const std::vector<std::string> rows = {".##..", "#..#.", "####.", "#..#.", "#..#."};
    EXPECT_EQ(GlyphToRows(glyphs[0].glyph, 5), rows);
    // The loose '0' after the complete column shows as a partial column: its one row is drawn and
    // the rest are spaces, although ColunasGlifo counts only 1 column.
    EXPECT_EQ(GlyphToRows("011110", 5), (std::vector<std::string>{"..", "# ", "# ", "# ", "# "}));
    // A column ending in '2' lies under the next one, as the matrix draws it.
    EXPECT_EQ(GlyphToRows("11111010020010000000", 5),
              (std::vector<std::string>{"#..", "#..", "##.", "#..", "#.."}));
    // The '2'-ended second column and the third both sit at x 1, so four columns draw in three.
    // The third is drawn over the second, which is why the second's lit row 1 does not show.
    EXPECT_EQ(GlyphColumnOffsets("11111010020010000000", 5), (std::vector<int>{0, 1, 1, 2}));
    // A loose column over a '2' column covers only its own rows.
    EXPECT_EQ(GlyphToRows("1111111112001", 5),
              (std::vector<std::string>{"#.", "#.", "##", "##", "#."}));
    // A row shorter than the others, or a character other than '#' or '.', makes the parse throw
    // logic_error.
    EXPECT_THROW(ParseGlyphArt("65\n.#\n#\n", 2), std::logic_error);
    EXPECT_THROW(ParseGlyphArt("65\n.x\n..\n", 2), std::logic_error);
}

TEST(FontFile, WritingDefaultsCreatesTheFileAndRestoresOnlyMissingKeys)
{
    ScopedProgramDirectory dir;
    const std::string path = TFlexLed::CaminhoFontes();
    // The font file is FONTES17.INI in the program folder.
    EXPECT_EQ(path, dir.File("FONTES17.INI"));
    TFlexLed::GravarFontesPadrao();
    std::string glyph;
    ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
    EXPECT_EQ(glyph, "0111110100101000111100000");

    // A user redraws one glyph and deletes another key.
    std::string text = ReadFile(path);
    const std::string line = "\r\n48=";
    const auto at = text.find("[Lumivaria 8x7]");
    ASSERT_NE(at, std::string::npos);
    // Rewrites the value of key 48 in the 8x7 section, then deletes the line of key 65 together
    // with the CRLF before it.
    const auto b = text.find(line, at);
    text.replace(b + line.size(), text.find("\r\n", b + 2) - b - line.size(), "1111111100000000");
    const auto c = text.find("\r\n65=", at);
    text.erase(c, text.find("\r\n", c + 2) - c);
    WriteFile(path, text);
    ASSERT_FALSE(platform::IniFile(path).ValueExists("Lumivaria 8x7", "65"));

    TFlexLed::GravarFontesPadrao();
    platform::IniFile ini(path);
    // The redrawn 48 is kept, and only the deleted 65 comes back with its default.
    EXPECT_EQ(ini.ReadString("Lumivaria 8x7", "48", ""), "1111111100000000");
    std::string defaultC;
    for (const auto& g : DefaultGlyphs(tfLumivaria8x7)) {
        if (g.code == 65)
            defaultC = g.glyph;
    }
    EXPECT_EQ(ini.ReadString("Lumivaria 8x7", "65", ""), defaultC);
    // Only that one key was added back.
    const std::string after = ReadFile(path);
    // The file grows by exactly one CRLF, "65=" and the value, so no other line was rewritten or
    // moved.
    EXPECT_EQ(after.size(), text.size() + std::string("\r\n65=").size() + defaultC.size());
}

TEST(FontFile, LookUpsSeeEditsAtOnceAndTreatBlankValuesAsMissing)
{
    ScopedProgramDirectory dir;
    const std::string path = TFlexLed::CaminhoFontes();
    // A value made only of spaces counts as a missing key.
    WriteFile(path, "[Lumivaria 5x5]\r\n65=0111110100101000111100000\r\n66=   \r\n");
    std::string glyph;
    EXPECT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
    EXPECT_FALSE(TFlexLed::LerGlifo(tfLumivaria5x5, 'B', glyph)) << "spaces are no glyph";
    EXPECT_FALSE(TFlexLed::LerGlifo(tfLumivaria5x5, 'C', glyph));
    // Same size, written at once: still seen.
    WriteFile(path, "[Lumivaria 5x5]\r\n65=1111111111111111111111111\r\n66=   \r\n");
    ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
    EXPECT_EQ(glyph, "1111111111111111111111111");
    // The section name matches whatever its case, and a value shorter than a full glyph is still
    // returned as written.
    WriteFile(path, "[lumivaria 5X5]\r\n65=10101\r\n");
    ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
    EXPECT_EQ(glyph, "10101");
}

// A batch of typing holds a snapshot: the file is taken as it was first
// found, complete, until the batch ends. The next batch looks anew: a lost
// file is lost to it, and written back and seen at its first matrix; with no
// batch, a hand edit is seen at once.
TEST(FontFile, ASnapshotTrustsTheFileUntilItEnds)
{
    ScopedProgramDirectory dir;
    const std::string path = TFlexLed::CaminhoFontes();
    const std::string standard = "0111110100101000111100000";
    const std::string redrawn = "[Lumivaria 5x5]\r\n65=1111111111111111111111111\r\n";
    std::string glyph;
    {
        const FontFileSnapshot fonts;
        // Under the snapshot, the first matrix fills the file with the defaults, and lookups see
        // the result.
        TFlexLed first;
        ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
        EXPECT_EQ(glyph, standard);
        EXPECT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'B', glyph));
        // The hand edit made during the snapshot stays unseen, even after another matrix is made.
        WriteFile(path, redrawn);
        TFlexLed second;
        ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
        EXPECT_EQ(glyph, standard) << "the file as first found";
        EXPECT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'B', glyph));
    }

    unlink(path.c_str());
    {
        const FontFileSnapshot fonts;
        EXPECT_FALSE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph)) << "no file";
        EXPECT_FALSE(TFlexLed::LerGlifo(tfLumivaria5x5, 'B', glyph)) << "no file";
        TFlexLed next;
        ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph)) << "written back, and seen";
        EXPECT_EQ(glyph, standard);
    }

    // With no snapshot held, the rewritten file is read at once.
    WriteFile(path, redrawn);
    ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph));
    EXPECT_EQ(glyph, "1111111111111111111111111");
}

TEST(FontFile, FontsWithoutSectionHaveNoGlyphs)
{
    ScopedProgramDirectory dir;
    TFlexLed::GravarFontesPadrao();
    // Writing defaults adds no section for these types. Lookups fail, clear the output string that
    // was preset to "x", and report height 0.
    for (auto font : {tfNenhum, tfLumivaria16x8, tfLumivaria16x9}) {
        std::string glyph = "x";
        int h = -1;
        EXPECT_FALSE(TFlexLed::LerGlifo(font, 'A', glyph));
        EXPECT_TRUE(glyph.empty());
        EXPECT_FALSE(TFlexLed::AlturaFonte(font, h));
        EXPECT_EQ(h, 0);
    }
}

TEST(FontFile, UnwritableFolderRaisesTheWriteError)
{
    ScopedProgramDirectory dir;
    // A read-only folder makes writing the font file fail. The error text names the full path and
    // the system's reason.
    chmod(dir.Path().c_str(), 0555);
    try {
        TFlexLed::GravarFontesPadrao();
        ADD_FAILURE() << "no error";
    } catch (const platform::WriteError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + dir.File("FONTES17.INI") + ": Permission denied");
    }
    // Gives back the write permission that removing entries from the folder needs.
    chmod(dir.Path().c_str(), 0755);
}

TEST(FontFile, AFontFileThatCannotBeReadIsNamedAndNeverReplaced)
{
    ScopedProgramDirectory dir;
    const std::string path = TFlexLed::CaminhoFontes();
    // A folder or a FIFO at the font path cannot be read as a file. A lookup throws ReadError, and
    // writing defaults throws ReadError naming the path instead of replacing what is there.
    for (const char* kind : {"folder", "fifo"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(std::string(kind) == "folder" ? mkdir(path.c_str(), 0755)
                                                : mkfifo(path.c_str(), 0644),
                  0);
        std::string glyph;
        EXPECT_THROW(TFlexLed::LerGlifo(tfLumivaria5x5, 'A', glyph), platform::ReadError);
        try {
            TFlexLed::GravarFontesPadrao();
            ADD_FAILURE() << "the defaults were written";
        } catch (const platform::ReadError& e) {
            EXPECT_EQ(e.Path(), path);
        }
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "replaced by a file";
        // Removes this kind before the next kind is created at the same path.
        std::string(kind) == "folder" ? rmdir(path.c_str()) : unlink(path.c_str());
    }
}

TEST(FontFile, LinesEndingInCrAloneAreReadAndAUsersGlyphKept)
{
    ScopedProgramDirectory dir;
    const std::string path = TFlexLed::CaminhoFontes();
    // CR-only line ends are split like CRLF, so key 66 reads back as written.
    WriteFile(path, "[Lumivaria 5x5]\r65=1111100000111110000011111\r66=10101\r");
    std::string glyph;
    ASSERT_TRUE(TFlexLed::LerGlifo(tfLumivaria5x5, 'B', glyph));
    EXPECT_EQ(glyph, "10101");
    TFlexLed::GravarFontesPadrao();
    platform::IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Lumivaria 5x5", "65", ""), "1111100000111110000011111");
    const auto keys = ini.ReadSection("Lumivaria 5x5");
    // The user's 65 survives writing defaults, and no second 65 is appended after it.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "65"), 1) << "no default appended";
    // Each default key ends up in the section exactly once, with the 65 from the file counting as
    // one of them.
    EXPECT_EQ(keys.size(), DefaultGlyphs(tfLumivaria5x5).size());
}

TEST(FontFile, ALinkedFontFileIsWrittenThroughAndStaysALink)
{
    ScopedProgramDirectory dir;
    testsupport::TempDir shared;
    WriteFile(shared.File("fonts.ini"), "[Lumivaria 5x5]\r\n65=10101\r\n");
    // With the font path a symlink, the defaults go into its target, the link itself stays, and
    // the target's own 65 is kept.
    ASSERT_EQ(symlink(shared.File("fonts.ini").c_str(), TFlexLed::CaminhoFontes().c_str()), 0);
    TFlexLed::GravarFontesPadrao();
    struct stat st {};
    ASSERT_EQ(lstat(TFlexLed::CaminhoFontes().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    platform::IniFile ini(shared.File("fonts.ini"));
    EXPECT_EQ(ini.ReadString("Lumivaria 5x5", "65", ""), "10101");
    EXPECT_TRUE(ini.ValueExists("Lumivaria 16x7", "65")) << "the defaults went to the target";
}

TEST(GlyphColumns, CountAndCentring)
{
    // Only complete columns count: 6 characters at height 5 make 1 column and 25 make 5, while an
    // empty glyph or height 0 gives 0.
    EXPECT_EQ(TFlexLed::ColunasGlifo("011110", 5), 1);
    EXPECT_EQ(TFlexLed::ColunasGlifo("0111110100101000111100000", 5), 5);
    EXPECT_EQ(TFlexLed::ColunasGlifo("", 5), 0);
    EXPECT_EQ(TFlexLed::ColunasGlifo("0101", 0), 0);

    struct Case {
        TTipoFonte font;
        std::string glyph;
        bool pad;
        std::string expected;
        int columns;
    };
    const std::string one = "010001111100000"; // 5x5 '1': 3 columns
    const std::string blank(5, '0');
    // With pad set, blank columns bring a glyph up to 5 columns and the odd one goes left. Without
    // pad, or when the glyph is wider, the glyph is returned unchanged with its own column count.
    const Case cases[] = {
        {tfLumivaria5x5, one, true, blank + one + blank, 5}, // 2 missing: one each side
        {tfLumivaria5x5, "0101000000", true, blank + blank + "0101000000" + blank,
         5}, // 3: two left
        {tfLumivaria5x5, one, false, one, 3},
        {tfLumivaria5x5, std::string(30, '1'), true, std::string(30, '1'), 6},
    };
    for (const auto& c : cases) {
        std::string out;
        int columns = 0;
        ASSERT_TRUE(TFlexLed::CentralizarGlifo(c.font, c.glyph, c.pad, out, columns));
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(columns, c.columns);
    }
    std::string out;
    int columns = 0;
    // Centring fails for 16x8, a type with no catalogue size.
    EXPECT_FALSE(TFlexLed::CentralizarGlifo(tfLumivaria16x8, one, true, out, columns));
}

TEST(ContentBits, OneBitPerLedRecordAcrossTextsAndCharacterGroups)
{
    struct Case {
        const char* text;
        const char* bits;
    };
    // Each record ending in T or F gives one bit, 1 for T. A group in parentheses gives no bit,
    // even when it holds ')', '|' or '(' as characters, and empty text gives an empty string.
    const Case cases[] = {
        {"1-1-T|2-1-F|1-2-T", "101"},
        {"1-1-T|2-1-F(1-1-A-1)", "10"},
        {"1-1-T(1-1-A-1)1-1-F|2-1-T", "101"},    // two texts in a run
        {"1-1-T(1-1-)-1)1-1-T|2-1-T", "111"},    // ")" typed as a character
        {"1-1-T(1-1-|-1|1-9-(-7\")2-2-T", "11"}, // "|", "(" and the time flag
        {"(1-1---1)", ""},                       // a character group alone has no LED
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TFlexLed::ConteudoParaBits(c.text), c.bits) << c.text;
    }
}
