#include <gtest/gtest.h>

#include <cerrno>

#include "flexled.h"
#include "fontedit.h"
#include "fontfilesnapshot.h"
#include "keyscript.h"
#include "matrixfixture.h"
#include "savefile.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

constexpr TTipoFonte F5 = tfLumivaria5x5;

// A font file as a user leaves it after hand edits: LF line ends in one
// place, a comment, a key in odd case spacing, a glyph with a loose
// character, another section in between, and the 5x5 section repeated
// (only its first copy counts).
const std::string kHandEdited = "; glyphs of the depot\r\n"
                                "[Lumivaria 5x5]\r\n"
                                "66=1111100100001000010000000\r\n"
                                " 67 = 0111010001100011000100000 \r\n"
                                "32=00000000000\r\n"
                                "[Lumivaria 8x7]\r\n"
                                "65=0\n"
                                "[Lumivaria 5x5]\r\n"
                                "68=1111110001100010111000000\r\n";

class FontEdit : public ::testing::Test {
  protected:
    testsupport::ScopedProgramDirectory dir;
};

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

TEST_F(FontEdit, LoadsTheFontAsTheEngineReadsIt)
{
    WriteFile(TFlexLed::CaminhoFontes(), kHandEdited);
    const FontGlyphs font(F5);
    EXPECT_EQ(font.Height(), 5);
    // In the file, edited by hand: it differs from the built-in glyph.
    EXPECT_TRUE(font.Has('B'));
    EXPECT_EQ(font.Value('B'), "1111100100001000010000000");
    EXPECT_EQ(font.AdvanceWidth('B'), 5);
    EXPECT_TRUE(font.DiffersFromBuiltIn('B'));
    EXPECT_EQ(font.Picture('B').ToRows(),
              (std::vector<std::string>{"#....", "#....", "####.", "#....", "#...."}));
    EXPECT_EQ(font.Value('C'), "0111010001100011000100000");
    // Not in the file: the built-in glyph, which a matrix writes there.
    EXPECT_EQ(font.Value('A'), font.BuiltInValue('A'));
    EXPECT_FALSE(font.DiffersFromBuiltIn('A'));
    // A key of the repeated section is not read, as the engine does not.
    EXPECT_EQ(font.Value('D'), font.BuiltInValue('D'));
    // A space with a loose character keeps it; the picture shows the
    // complete columns.
    EXPECT_EQ(font.Value(' '), "00000000000");
    EXPECT_EQ(font.AdvanceWidth(' '), 2);
    EXPECT_EQ(font.Picture(' ').Width(), 2);
    for (unsigned char c : {'B', 'C', 'A', ' '}) {
        std::string glyph;
        TFlexLed::LerGlifo(F5, c, glyph);
        EXPECT_EQ(glyph.empty() ? font.BuiltInValue(c) : glyph, font.Value(c)) << c;
    }
    // Nothing built in and nothing in the file.
    EXPECT_FALSE(font.Has(0x81));
    EXPECT_FALSE(font.HasBuiltIn(0x81));
    EXPECT_FALSE(font.DiffersFromBuiltIn(0x81));
}

TEST_F(FontEdit, SavingChangesOnlyTheEditedKeysAndTheNextCharacterTypedUsesThem)
{
    WriteFile(TFlexLed::CaminhoFontes(), kHandEdited);
    // A snapshot held across the save, as a command typing many lines
    // holds one: typing still sees the new glyphs.
    FontFileSnapshot snapshot;
    Panel before(5, 8, F5); // completes the file with the built-in glyphs
    PlayKeys(*before.m, "B");
    const auto old = Lines(ReadFile(TFlexLed::CaminhoFontes()));

    FontGlyphs font(F5);
    const GlyphPicture bar = GlyphPicture::FromRows({"#..", "#..", "#..", "#..", "#.."});
    ASSERT_EQ(font.Set('B', bar), GlyphProblem::None);
    ASSERT_EQ(font.Set(0x81, bar), GlyphProblem::None); // no key in the file
    EXPECT_EQ(font.Edited(), (std::vector<unsigned char>{'B', 0x81}));
    font.Save();
    EXPECT_FALSE(font.Modified());

    // Line by line: B rewritten in its place, 129 added after the last line
    // of the first 5x5 section, every other line byte for byte.
    const auto lines = Lines(ReadFile(TFlexLed::CaminhoFontes()));
    ASSERT_EQ(lines.size(), old.size() + 1);
    size_t added = 0;
    while (added < old.size() && old[added] != "[Lumivaria 8x7]") {
        ++added;
    }
    for (size_t i = 0, j = 0; i < lines.size(); ++i) {
        if (i == added) {
            EXPECT_EQ(lines[i], "129=111110000000000");
        } else if (old[j] == "66=1111100100001000010000000") {
            EXPECT_EQ(lines[i], "66=111110000000000");
            ++j;
        } else {
            EXPECT_EQ(lines[i], old[j]) << i;
            ++j;
        }
    }

    Panel after(5, 12, F5);
    PlayKeys(*after.m, "BAB");
    EXPECT_EQ(Picture(*after.m, 5, 11), "#...##..#..\n"
                                        "#..#..#.#..\n"
                                        "#..####.#..\n"
                                        "#..#..#.#..\n"
                                        "#..#..#.#..\n");
    // What was typed before the save keeps its LEDs.
    EXPECT_EQ(Picture(*before.m, 5, 5), "#....\n"
                                        "#....\n"
                                        "####.\n"
                                        "#....\n"
                                        "#....\n");
}

TEST_F(FontEdit, PicturesThatCannotBeAGlyphAreRefusedWithTheReason)
{
    TFlexLed::GravarFontesPadrao();
    const std::string file = ReadFile(TFlexLed::CaminhoFontes());
    FontGlyphs small(F5);
    FontGlyphs tall(tfLumivaria16x7);
    struct Case {
        FontGlyphs& font;
        GlyphPicture picture;
        GlyphProblem problem;
    } cases[] = {
        {small, GlyphPicture(5, 3), GlyphProblem::None},
        {small, GlyphPicture(6, 3), GlyphProblem::TallerThanFont},
        {small, GlyphPicture(4, 3), GlyphProblem::ShorterThanFont},
        {small, GlyphPicture(5, 0), GlyphProblem::NoColumns},
        // 2047 characters are read back whole: 409 columns of 5 are, 410 not.
        {small, GlyphPicture(5, 409), GlyphProblem::None},
        {small, GlyphPicture(5, 410), GlyphProblem::WiderThanFile},
        {tall, GlyphPicture(16, 127), GlyphProblem::None},
        {tall, GlyphPicture(16, 128), GlyphProblem::WiderThanFile},
    };
    for (auto& c : cases) {
        const std::string before = c.font.Value('A');
        EXPECT_EQ(c.font.Check(c.picture), c.problem)
            << c.picture.Height() << "x" << c.picture.Width();
        EXPECT_EQ(c.font.Set('A', c.picture), c.problem);
        if (c.problem != GlyphProblem::None) {
            EXPECT_EQ(c.font.Value('A'), before);
        }
        c.font.SetValue('A', c.font.BuiltInValue('A'));
    }
    small.Save();
    tall.Save();
    EXPECT_EQ(ReadFile(TFlexLed::CaminhoFontes()), file);
}

TEST_F(FontEdit, RestoringPutsBackTheBuiltInGlyphOrNone)
{
    WriteFile(TFlexLed::CaminhoFontes(), kHandEdited);
    FontGlyphs font(F5);
    font.RestoreBuiltIn('B');
    font.SetValue(0x81, "1111100000");
    font.Save();
    font.RestoreBuiltIn(0x81); // no built-in glyph: none
    font.Remove('C');
    font.Save();
    const FontGlyphs read(F5);
    EXPECT_EQ(read.Value('B'), read.BuiltInValue('B'));
    EXPECT_FALSE(read.DiffersFromBuiltIn('B'));
    EXPECT_FALSE(read.Has(0x81));
    EXPECT_FALSE(read.Has('C'));
    EXPECT_TRUE(read.DiffersFromBuiltIn('C'));
    std::string glyph;
    EXPECT_FALSE(TFlexLed::LerGlifo(F5, 0x81, glyph));
    EXPECT_FALSE(TFlexLed::LerGlifo(F5, 'C', glyph));
    // A removed glyph stays removed: the defaults do not come back over it.
    TFlexLed::GravarFontesPadrao();
    EXPECT_FALSE(TFlexLed::LerGlifo(F5, 'C', glyph));
    // Undoing back to the value loaded leaves nothing to save.
    FontGlyphs again(F5);
    again.Remove(' ');
    again.SetValue(' ', "00000000000");
    EXPECT_FALSE(again.Modified());
}

TEST_F(FontEdit, AFailedSaveLeavesTheFileAsItWas)
{
    WriteFile(TFlexLed::CaminhoFontes(), kHandEdited);
    FontGlyphs font(F5);
    font.Set('B', GlyphPicture(5, 2));
    platform::SetWriteCallForTests([](int, const void*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_THROW(font.Save(), platform::WriteError);
    platform::SetWriteCallForTests(nullptr);
    EXPECT_EQ(ReadFile(TFlexLed::CaminhoFontes()), kHandEdited);
    // The edit is still there to save again.
    EXPECT_TRUE(font.Modified());
    font.Save();
    EXPECT_EQ(FontGlyphs(F5).Value('B'), "0000000000");
}

TEST_F(FontEdit, PicturesRoundTripThroughTheFontFileForm)
{
    GlyphPicture p = GlyphPicture::FromRows({"#.#", ".#", "###"});
    EXPECT_EQ(p.Height(), 3);
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.ToRows(), (std::vector<std::string>{"#.#", ".#.", "###"}));
    EXPECT_EQ(p.ToGlyphString(), "101011101");
    EXPECT_EQ(GlyphPicture::FromGlyphString("1010111010", 3), p); // the loose '0' left out
    p.SetWidth(4);
    EXPECT_EQ(p.ToRows(), (std::vector<std::string>{"#.#.", ".#..", "###."}));
    p.SetWidth(1);
    EXPECT_EQ(p.ToGlyphString(), "101");
    p.Set(1, 0, true);
    p.Set(7, 7, true); // outside: nothing
    EXPECT_EQ(p.ToGlyphString(), "111");
    EXPECT_FALSE(GlyphPicture(3, 2).AnyLit());
}

TEST(FontGuides, TheCapitalsStandOnTheBaseline)
{
    struct Case {
        TTipoFonte font;
        int baselineRow;
        int capHeight;
    } cases[] = {
        {tfLumivaria5x5, 4, 5},
        {tfLumivaria8x5, 7, 8},
        {tfLumivaria11x6, 10, 11},
        {tfLumivaria16x7, 15, 16},
    };
    for (const auto& c : cases) {
        const FontGuides guides = GuidesOf(c.font);
        EXPECT_EQ(guides.baselineRow, c.baselineRow) << int(c.font);
        EXPECT_EQ(guides.capHeight, c.capHeight) << int(c.font);
    }
    EXPECT_EQ(PrintableCharacters().size(), 218u);
}
