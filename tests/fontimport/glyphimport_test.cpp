/*
 * Imports glyphs from bitmap and outline font files into one of the program's fonts, checking the
 * report and the target font afterwards. A small bitmap font built in the test covers the ordinary
 * cases: glyphs the target already has, glyphs it lacks, glyphs taller than it, a glyph reaching
 * left of the pen and one too wide to store. A bold outline font from the system is drawn at the
 * size whose capitals fill the 16-row font, then at a size that is asked for. Bad inputs must each
 * raise an error with its English message and leave the target unmodified.
 */
#include <gtest/gtest.h>

#include "bdffixture.h"
#include "flexled.h"
#include "glyphimport.h"
#include "readfile.h"
#include "testsupport.h"
#include "usertexts.h"

using testsupport::Bdf;
using testsupport::BdfGlyph;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

using Rows = std::vector<std::string>;

// The outline test needs this system font and fails at once without it. Its bytes are also cut
// short to make a damaged TrueType file.
const char* const kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A 7-pixel font (6 above the baseline, 1 below) with capitals 5 rows high:
// a descender, an accented capital 7 rows high, a bracket that reaches one
// column left of the pen and a line wider than a font-file value holds.
std::string TinyBdf()
{
    // The last two numbers give the font's rows above and below the baseline. Each glyph gives its
    // character, advance width, pen offsets and rows.
    return Bdf(
        {
            {'A', 5, 0, 0, {".##.", "#..#", "####", "#..#", "#..#"}},
            {'H', 5, 0, 0, {"#..#", "#..#", "####", "#..#", "#..#"}},
            {'x', 4, 0, 0, {"#.#", ".#.", "#.#"}},
            {'g', 4, 0, -1, {".##", "#.#", ".##", "..#", "##."}},
            {0xDA, 5, 0, 0, {"..#.", ".#..", "#..#", "#..#", "#..#", "#..#", ".##."}},
            {'(', 2, -1, 0, {".#", "#.", "#.", "#.", ".#"}},
            {'_', 500, 0, 0, {"####"}},
        },
        6, 1);
}

class GlyphImport : public ::testing::Test {
  protected:
    // A program directory of its own for each test, so font files written here do not carry over
    // to other tests.
    testsupport::ScopedProgramDirectory dir;

    // Feeds bytes as if they came from a file named tiny.bdf. That name is what every error
    // message below quotes. Size 0 leaves the pixel size to the importer.
    ImportReport Import(const std::string& bytes, FontGlyphs& target, const std::string& chars,
                        bool replace = false, int size = 0)
    {
        ImportRequest request;
        request.characters = chars;
        request.replace = replace;
        request.pixelSize = size;
        return ImportGlyphsFromBytes(bytes, "tiny.bdf", target, request);
    }
};

// Finds a character's entry in the report, throwing if the report has none for it.
const ImportedGlyph& Of(const ImportReport& report, unsigned char character)
{
    for (const auto& glyph : report.glyphs) {
        if (glyph.character == character) {
            return glyph;
        }
    }
    throw std::logic_error("not in the report");
}

} // namespace

TEST_F(GlyphImport, FillsOnlyWhatTheFontLacksAndNamesWhatDoesNotFit)
{
    // The depot's 5x5 font has no x, g, z or Ú.
    WriteFile(TFlexLed::CaminhoFontes(), "[Lumivaria 5x5]\r\n120=\r\n103=\r\n122=\r\n218=\r\n");
    FontGlyphs target(tfLumivaria5x5);
    const std::string builtInA = target.Value('A');
    const ImportReport report = Import(TinyBdf(), target, "Axgz\xDA");

    EXPECT_FALSE(report.outline);
    // The capitals are 5 rows in both fonts, so the glyphs go in unscaled.
    EXPECT_EQ(report.pixelSize, 7);
    EXPECT_EQ(report.capHeight, 5);
    EXPECT_EQ(report.targetCapHeight, 5);
    // Without replacing, 'A' is kept, and 'z' is missing from the source file.
    EXPECT_EQ(Of(report, 'A').outcome, ImportOutcome::AlreadyPresent);
    EXPECT_EQ(Of(report, 'x').outcome, ImportOutcome::Taken);
    EXPECT_EQ(Of(report, 'z').outcome, ImportOutcome::Absent);
    const auto& g = Of(report, 'g');
    // The 5x5 font has no rows below its baseline. g's one-row descender makes it too tall, and
    // Ú's 7 rows exceed 5 by two above.
    EXPECT_EQ(g.outcome, ImportOutcome::TooTall);
    EXPECT_EQ(g.rowsAbove, 0);
    EXPECT_EQ(g.rowsBelow, 1);
    const auto& u = Of(report, 0xDA);
    EXPECT_EQ(u.outcome, ImportOutcome::TooTall);
    EXPECT_EQ(u.rowsAbove, 2);
    EXPECT_EQ(u.rowsBelow, 0);
    EXPECT_EQ(report.Count(ImportOutcome::Taken), 1);
    EXPECT_EQ(report.Count(ImportOutcome::Refused), 0);

    // x stands on the baseline with its advance width; nothing else moved.
    EXPECT_EQ(target.Picture('x').ToRows(), (Rows{"....", "....", "#.#.", ".#..", "#.#."}));
    // Only the glyph that was taken counts as edited.
    EXPECT_EQ(target.Edited(), (std::vector<unsigned char>{'x'}));
    EXPECT_EQ(target.Value('A'), builtInA);
    EXPECT_FALSE(target.Has('g'));
    EXPECT_FALSE(target.Has(0xDA));
}

TEST_F(GlyphImport, GlyphsStandOnTheTargetsBaselineAsDrawn)
{
    // Replacing, built-in glyphs included; the 8-row font has room above
    // its capitals for the accent, none below its baseline.
    struct Case {
        TTipoFonte font;
        unsigned char character;
        ImportOutcome outcome;
        Rows picture;
    } cases[] = {
        {tfLumivaria5x5, 'A', ImportOutcome::Taken, {".##..", "#..#.", "####.", "#..#.", "#..#."}},
        // One column left of the pen: the glyph grows by it, never cut.
        {tfLumivaria5x5, '(', ImportOutcome::Taken, {".#.", "#..", "#..", "#..", ".#."}},
        {tfLumivaria8x5,
         'A',
         ImportOutcome::Taken,
         {".....", ".....", ".....", ".##..", "#..#.", "####.", "#..#.", "#..#."}},
        {tfLumivaria8x5,
         0xDA,
         ImportOutcome::Taken,
         {".....", "..#..", ".#...", "#..#.", "#..#.", "#..#.", "#..#.", ".##.."}},
        {tfLumivaria8x5, 'g', ImportOutcome::TooTall, {}},
        // 500 columns of 5 rows: more than the 2047 characters a value holds.
        {tfLumivaria5x5, '_', ImportOutcome::Refused, {}},
        {tfLumivaria16x7, '_', ImportOutcome::Refused, {}},
    };
    for (const auto& c : cases) {
        FontGlyphs target(c.font);
        // The old value is kept so the cases that are not taken can show the target is unchanged.
        const std::string before = target.Value(c.character);
        const ImportReport report =
            Import(TinyBdf(), target, std::string(1, char(c.character)), true);
        const auto& glyph = Of(report, c.character);
        EXPECT_EQ(glyph.outcome, c.outcome) << int(c.font) << " " << c.character;
        if (c.outcome == ImportOutcome::Taken) {
            EXPECT_EQ(glyph.picture.ToRows(), c.picture) << int(c.font) << " " << c.character;
            EXPECT_EQ(target.Picture(c.character).ToRows(), c.picture);
        } else {
            EXPECT_EQ(target.Value(c.character), before);
        }
        if (c.outcome == ImportOutcome::Refused) {
            EXPECT_EQ(glyph.problem, GlyphProblem::WiderThanFile);
            EXPECT_EQ(glyph.columns, 500);
        }
    }
}

TEST_F(GlyphImport, OutlinesAreDrawnAtTheSizeWhoseCapitalsMatchTheFont)
{
    ASSERT_TRUE(platform::RegularFileExists(kDejaVuSansBold));
    FontGlyphs target(tfLumivaria16x7);
    ImportRequest request;
    request.characters = "GRAJ\xDA";
    request.replace = true;
    const ImportReport report =
        ImportGlyphs(kDejaVuSansBold, "DejaVuSans-Bold.ttf", target, request);
    EXPECT_TRUE(report.outline);
    EXPECT_EQ(report.familyName + " " + report.styleName, "DejaVu Sans Bold");
    // Size 22 is the one whose capitals are 16 rows, matching the 16-row target. At that size J's
    // tail needs 4 more rows below and Ú's accent 5 more above.
    EXPECT_EQ(report.pixelSize, 22);
    EXPECT_EQ(report.capHeight, 16);
    // Drawn in one colour with hinting, looked at and kept.
    EXPECT_EQ(Of(report, 'G').picture.ToRows(), (Rows{
                                                    "......########....",
                                                    "....###########...",
                                                    "...#####....###...",
                                                    "..####........#...",
                                                    "..####............",
                                                    ".####.............",
                                                    ".####.............",
                                                    ".####....#######..",
                                                    ".####....#######..",
                                                    ".####.......####..",
                                                    ".####.......####..",
                                                    "..####......####..",
                                                    "..####......####..",
                                                    "...#####....####..",
                                                    "....############..",
                                                    "......########....",
                                                }));
    EXPECT_EQ(Of(report, 'A').picture.ToRows(), (Rows{
                                                    "......#####......",
                                                    ".....#######.....",
                                                    ".....#######.....",
                                                    ".....#######.....",
                                                    "....####.####....",
                                                    "....####.####....",
                                                    "....###...###....",
                                                    "...####...####...",
                                                    "...####...####...",
                                                    "..####.....####..",
                                                    "..#############..",
                                                    "..#############..",
                                                    ".####.......####.",
                                                    ".####.......####.",
                                                    ".####.......####.",
                                                    "####.........####",
                                                }));
    EXPECT_EQ(Of(report, 'R').outcome, ImportOutcome::Taken);
    // The 16-row font's capitals fill it: J's tail and Ú's accent do not fit.
    EXPECT_EQ(Of(report, 'J').outcome, ImportOutcome::TooTall);
    EXPECT_EQ(Of(report, 'J').rowsBelow, 4);
    EXPECT_EQ(Of(report, 0xDA).outcome, ImportOutcome::TooTall);
    EXPECT_EQ(Of(report, 0xDA).rowsAbove, 5);

    // A size asked for is drawn as asked: smaller capitals, and Ú fits.
    FontGlyphs small(tfLumivaria16x7);
    // An explicit pixel size is used as given instead of the matched one. At 14 the capitals are
    // shorter than 16 rows, which leaves room for Ú's accent.
    request.pixelSize = 14;
    const ImportReport asked = ImportGlyphs(kDejaVuSansBold, "DejaVuSans-Bold.ttf", small, request);
    EXPECT_EQ(asked.pixelSize, 14);
    EXPECT_LT(asked.capHeight, 16);
    EXPECT_EQ(Of(asked, 0xDA).outcome, ImportOutcome::Taken);
}

TEST_F(GlyphImport, BadFilesAreRefusedWithTheirReasonAndChangeNothing)
{
    const std::string dejaVu = ReadFile(kDejaVuSansBold);
    std::string huge = TinyBdf();
    // The 11 characters of the first "BBX 4 5 0 0", the 'A' glyph's box, become a 30000 by 30000
    // box.
    huge.replace(huge.find("BBX 4 5 0 0"), 11, "BBX 30000 30000 0 0");
    struct Case {
        const char* what;
        std::string bytes;
        std::string chars;
        int size;
        std::string message; // in English
    } cases[] = {
        {"text", "hello, depot\n", "A", 0,
         "tiny.bdf is not a font file (BDF, PCF, OTB, TrueType or OpenType)."},
        {"empty", "", "A", 0, "tiny.bdf is not a font file (BDF, PCF, OTB, TrueType or OpenType)."},
        {"cut TrueType", dejaVu.substr(0, 3000), "A", 0,
         "The font file tiny.bdf is damaged and cannot be read."},
        {"cut BDF", TinyBdf().substr(0, 500), "A", 0,
         "The font file tiny.bdf is damaged and cannot be read."},
        {"huge glyph", huge, "A", 0,
         "The font file tiny.bdf declares sizes too large to read (glyphs larger than any font "
         "has, or more than 64 MiB of memory)."},
        {"Latin-9", Bdf({{'A', 5, 0, 0, {"#"}}}, 6, 1, "ISO8859", "15"), "A", 0,
         "The font file tiny.bdf does not number its glyphs in Unicode (character set "
         "ISO8859-15): which character each one is cannot be known."},
        {"none asked", TinyBdf(), "BCD", 0,
         "The font file tiny.bdf has none of the characters asked for."},
        {"no such size", TinyBdf(), "A", 12,
         "The font file tiny.bdf has no glyphs of 12 pixels; its sizes are: 7."},
    };
    // Each bad input must throw, never return. Its English message must match, and the target must
    // be left unmodified.
    for (const auto& c : cases) {
        FontGlyphs target(tfLumivaria5x5);
        try {
            Import(c.bytes, target, c.chars, true, c.size);
            ADD_FAILURE() << c.what << ": taken";
        } catch (const FontImportError& e) {
            EXPECT_EQ(DefaultTextUtf8(e.Text(), 2).Bytes(), c.message) << c.what;
        }
        EXPECT_FALSE(target.Modified()) << c.what;
    }
    FontGlyphs target(tfLumivaria5x5);
    try {
        // A missing file gets its own message.
        ImportGlyphs(dir.File("nothing.bdf"), "nothing.bdf", target, {});
        ADD_FAILURE() << "a missing file taken";
    } catch (const FontImportError& e) {
        EXPECT_EQ(DefaultTextUtf8(e.Text(), 2).Bytes(), "The font file nothing.bdf was not found.");
    }
    // A folder fails at the platform read, not as a font error.
    EXPECT_THROW(ImportGlyphs(dir.Path(), "folder", target, {}), platform::ReadError);
}
