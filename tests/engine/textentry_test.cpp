/*
 * Drives a TFlexLed panel with keys played by PlayKeys. Each test then checks the records laid out
 * (compared as text through Records), the cursor position, the beeps counted by the test host, the
 * label from Rotulo and the LEDs drawn by Picture. Every test builds a Panel from rows, columns
 * and font, and optionally scrolling and a division column. The cases cover typing and editing
 * keys at the panel's edges, alignment on either side of a division, spacing changes, the
 * departure time field, the focus needed for typing, the clipboard and the cursor timer.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "fontfixture.h"
#include "keyscript.h"
#include "matrixfixture.h"
#include "testsupport.h"

namespace {

constexpr TTipoFonte F5 = tfLumivaria5x5;
constexpr TTipoFonte F8 = tfLumivaria8x7;

class TextEntry : public ::testing::Test {
  protected:
    // Because dir is a member, it exists before SetUp runs and lasts until the test ends.
    void SetUp() override { WriteStandardFixture(); }
    testsupport::ScopedProgramDirectory dir;
};

TEST_F(TextEntry, KeysLayOutTheRecordsAndMoveTheCursor)
{
    struct Case {
        const char* name;
        int rows;
        int cols;
        TTipoFonte font;
        bool scroll;
        const char* keys;
        // Each record reads character:row:column:width, where the width is how far the glyph moves
        // the cursor.
        const char* records;
        // After a line that fills a 16-column panel, the cursor stands on column 16, not 17.
        int cursorCol;
        // Enter moves down the font's height plus one blank row, so in F5 the next line starts on
        // row 7. After a refused glyph, Enter still moves the cursor on to row 13.
        int cursorRow;
        // Beeps count refused keys: a glyph past the right or bottom edge, Left at column 1, a
        // move past an edge, and every key when the font is taller than the panel. A character
        // with no glyph, and any key in tfLumivaria16x8, is dropped silently.
        int beeps;
        // The label is the records' characters in order; Enter adds nothing to it.
        const char* label;
    };
    // F8 glyphs take 8 columns, so on 32 columns ABCA fills columns 1 to 32 and a fifth glyph
    // would need 33 to 40. Past the text each Right moves one column: 20 Rights after A leave the
    // cursor on 29, where B would need up to 36, while 16 leave 25. Up from column 5, inside A (1
    // to 5), lands on 6 because that edge is nearer.
    const Case cases[] = {
        {"two characters", 16, 32, F8, false, "AB", "A:1:1:8 B:1:9:8", 17, 1, 0, "AB"},
        {"insert at Home pushes the line", 16, 32, F8, false, "AB{Home}C",
         "C:1:1:8 A:1:9:8 B:1:17:8", 9, 1, 0, "CAB"},
        {"a glyph past the edge beeps", 16, 32, F8, false, "ABCAA",
         "A:1:1:8 B:1:9:8 C:1:17:8 A:1:25:8", 33, 1, 1, "ABCA"},
        {"scrolling takes it", 16, 32, F8, true, "ABCAA",
         "A:1:1:8 B:1:9:8 C:1:17:8 A:1:25:8 A:1:33:8", 41, 1, 0, "ABCAA"},
        {"Backspace after the last character", 16, 32, F8, false, "AB{Backspace}", "A:1:1:8", 9, 1,
         0, "A"},
        {"Backspace inside deletes the one before", 16, 32, F8, false,
         "ABC{Home}{Right}{Backspace}", "B:1:1:8 C:1:9:8", 1, 1, 0, "BC"},
        {"Delete under the cursor", 16, 32, F8, false, "ABC{Home}{Delete}", "B:1:1:8 C:1:9:8", 1, 1,
         0, "BC"},
        {"Enter leaves one blank row", 16, 32, F5, false, "AB{Enter}C", "A:1:1:5 B:1:6:4 C:7:1:4",
         5, 7, 0, "ABC"},
        // The sign could show only the top of a glyph reaching below the
        // last row: it is refused as at the right edge, scrolling or not.
        {"a glyph reaching below the last row beeps", 8, 32, F5, false, "AB{Enter}C{Enter}A",
         "A:1:1:5 B:1:6:4", 1, 13, 2, "AB"},
        {"a font taller than the panel types nothing", 8, 80, tfLumivaria16x7, false, "AB", "", 1,
         1, 2, ""},
        {"nor does it while scrolling", 8, 80, tfLumivaria16x7, true, "AB", "", 1, 1, 2, ""},
        // Past the end of the line the glyph goes in at the cursor, so the
        // cursor's column decides whether it fits.
        {"a glyph past the edge beeps with the cursor moved past the text", 16, 32, F8, false,
         "A{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
         "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}B",
         "A:1:1:8", 29, 1, 1, "A"},
        {"and fits when the cursor leaves it room", 16, 32, F8, false,
         "A{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
         "{Right}{Right}{Right}{Right}{Right}{Right}B",
         "A:1:1:8 B:1:25:8", 33, 1, 0, "AB"},
        {"Left at column 1 beeps", 16, 32, F8, false, "{Left}", "", 1, 1, 1, ""},
        {"Right past the edge beeps", 16, 16, F8, false, "AB{Right}", "A:1:1:8 B:1:9:8", 16, 1, 1,
         "AB"},
        {"Down past the bottom beeps", 8, 32, F8, false, "A{Down}", "A:1:1:8", 9, 1, 1, "A"},
        {"Up past the top beeps", 16, 32, F8, false, "A{Up}", "A:1:1:8", 9, 1, 1, "A"},
        {"Up lands on the nearer edge above", 16, 32, F5, false, "AB{Enter}C{Up}",
         "A:1:1:5 B:1:6:4 C:7:1:4", 6, 1, 0, "ABC"},
        {"Down from inside a character", 16, 32, F5, false, "AB{Enter}C{Up}{Down}",
         "A:1:1:5 B:1:6:4 C:7:1:4", 6, 7, 0, "ABC"},
        {"Home then End", 16, 32, F8, false, "AB{Home}{End}", "A:1:1:8 B:1:9:8", 17, 1, 0, "AB"},
        {"a character without a glyph is ignored", 16, 32, F8, false,
         "A\x01\x81"
         "B",
         "A:1:1:8 B:1:9:8", 17, 1, 0, "AB"},
        {"font 14 types nothing", 16, 32, tfLumivaria16x8, false, "AB", "", 1, 1, 0, ""},
    };
    // Each case builds its own Panel, so no key from an earlier case carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p(c.rows, c.cols, c.font, c.scroll);
        PlayKeys(*p.m, c.keys);
        EXPECT_EQ(Records(*p.m), c.records);
        EXPECT_EQ(p.m->ColunaCursor(), c.cursorCol);
        EXPECT_EQ(p.m->LinhaCursor(), c.cursorRow);
        EXPECT_EQ(p.host.beeps, c.beeps);
        EXPECT_EQ(p.m->Rotulo(), c.label);
    }
}

TEST_F(TextEntry, GlyphsAreDrawnAndRedrawnWhereTheRecordsSay)
{
    Panel p(5, 14, F5);
    PlayKeys(*p.m, "AB{Home}C");
    // In Picture, '#' is a lit LED. C, typed after Home, takes columns 1 to 4 and pushes A to 5
    // and B to 10.
    EXPECT_EQ(Picture(*p.m, 5, 14), "###..##..###..\n"
                                    "#...#..#.#.#..\n"
                                    "#...####.###..\n"
                                    "#...#..#.#.#..\n"
                                    "###.#..#.###..\n");
    // The cursor stands after C, on A: Delete takes A and B closes up.
    PlayKeys(*p.m, "{Delete}");
    // B now starts on column 5 and columns 9 to 14 are dark, so the old B was erased.
    EXPECT_EQ(Picture(*p.m, 5, 14), "###.###.......\n"
                                    "#...#.#.......\n"
                                    "#...###.......\n"
                                    "#...#.#.......\n"
                                    "###.###.......\n");
}

// Keys typed or erased inside a text redraw only what they move: the LEDs
// must still be what typing the final text straight gives, on every row and
// column the text reaches.
TEST_F(TextEntry, EditingInsideATextDrawsWhatTypingItStraightDraws)
{
    // At 8 columns each, 300 B's in F8 run to column 2400, far past the 32 shown.
    std::string longEdited(300, 'B');
    std::string longStraight = longEdited;
    longEdited += "C{Left}";
    // Keys i = 2, 5, ..., 38 are Backspaces: 13 of them against 27 B's, all typed before C, which
    // leaves 14 B's.
    for (int i = 0; i < 40; ++i) {
        longEdited += i % 3 == 2 ? "{Backspace}" : "B";
        longStraight += i % 3 == 2 ? "" : "B";
    }
    longStraight.resize(longStraight.size() - 13); // each Backspace took a B just typed
    longStraight += "C";
    struct Case {
        const char* name;
        int rows;
        int cols;
        TTipoFonte font;
        bool scroll;
        std::string edited;
        std::string straight;
    };
    const Case cases[] = {
        {"typing before the last character", 16, 32, F8, true, "BCBCBC{Left}BBC", "BCBCBBBCC"},
        {"Backspace and Delete inside", 16, 32, F8, true, "BCBCBC{Left}{Left}{Backspace}{Delete}B",
         "BCBBC"},
        {"Home pushes the whole line", 16, 32, F5, false, "BC-C{Home}(", "(BC-C"},
        {"a line below stays as it is", 16, 32, F5, false, "BC-{Enter}C{Up}{Home}(B{Backspace}",
         "(BC-{Enter}C"},
        {"the line below loses a character", 16, 32, F5, false, "BC{Enter}(CB{Home}{Delete}",
         "BC{Enter}CB"},
        {"a long scrolling text edited before its last character", 16, 32, F8, true, longEdited,
         longStraight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel edited(c.rows, c.cols, c.font, c.scroll);
        PlayKeys(*edited.m, c.edited);
        Panel straight(c.rows, c.cols, c.font, c.scroll);
        PlayKeys(*straight.m, c.straight);
        // ASSERT ends the case when the records differ, since a picture comparison would only
        // repeat that failure.
        ASSERT_EQ(Records(*edited.m), Records(*straight.m));
        // A scrolling text reaches past the panel, so every column the text has created is
        // compared.
        const int cols = std::max(c.cols, edited.m->MaiorColunaCriada());
        EXPECT_EQ(Picture(*edited.m, c.rows, cols), Picture(*straight.m, c.rows, cols));
    }
}

TEST_F(TextEntry, AnIncompleteColumnIsDrawnButNotCounted)
{
    // "011111" in a 5-row font: one complete column and a sixth character
    // that lights the top LED of the next column.
    testsupport::WriteFile(TFlexLed::CaminhoFontes(), "[Lumivaria 5x5]\r\n66=011111\r\n");
    Panel p(5, 6, F5);
    PlayKeys(*p.m, "B");
    // The width is 1 because only the complete column counts toward the advance.
    EXPECT_EQ(Records(*p.m), "B:1:1:1");
    EXPECT_EQ(Picture(*p.m, 5, 6), ".#....\n"
                                   "#.....\n"
                                   "#.....\n"
                                   "#.....\n"
                                   "#.....\n");
    // The next character starts on that column and draws over it.
    PlayKeys(*p.m, "A");
    // A starts on column 2, the column B lit only at the top.
    EXPECT_EQ(Records(*p.m), "B:1:1:1 A:1:2:5");
}

TEST_F(TextEntry, TheLabelLeavesOutRowsBelowThePanel)
{
    // Typing refuses such a glyph, but a content text may still hold one.
    Panel p(8, 32, F5);
    p.m->CarregarConteudo("(1-1-A-1|1-6-B-1|13-1-C-1)");
    // C's record puts it on row 13, below the panel's 8 rows, so the label keeps only A and B.
    EXPECT_EQ(p.m->Rotulo(), "AB");
}

TEST_F(TextEntry, AColumnEndingInTwoIsDrawnOverButCounted)
{
    // A: "11111" "01002" "00100" "00000": the third column is drawn over the
    // second, the glyph still advances four columns. B: "11111" "10101"
    // "10101" "00000".
    testsupport::WriteFile(TFlexLed::CaminhoFontes(),
                           "[Lumivaria 5x5]\r\n65=11111010020010000000\r\n"
                           "66=11111101011010100000\r\n");
    Panel p(5, 20, F5);
    PlayKeys(*p.m, "A");
    EXPECT_EQ(p.m->ColunaCursor(), 5) << "the cursor stands after the whole advance width";
    PlayKeys(*p.m, "B");
    // Both glyphs are 4 columns wide, so B starts at 5 even though A's third column was drawn on
    // its second.
    EXPECT_EQ(Records(*p.m), "A:1:1:4 B:1:5:4");
    EXPECT_EQ(p.m->Rotulo(), "AB");
    EXPECT_EQ(Picture(*p.m, 5, 9), "#...###..\n"
                                   "#...#....\n"
                                   "##..###..\n"
                                   "#...#....\n"
                                   "#...###..\n");
}

TEST_F(TextEntry, BackspaceAfterAFullLineDeletesItsLastCharacter)
{
    // "ABC" fills 24 columns; the cursor timer keeps the cursor on column
    // 24, inside C, which must not make Backspace take B instead.
    const struct {
        const char* keys;
        CursorTimer timer;
    } cases[] = {
        {"ABC{Backspace}", CursorTimer::Off},
        {"ABC{Backspace}", CursorTimer::BetweenKeys},
        {"ABC{End}{Backspace}", CursorTimer::Off},
        {"ABC{Home}{End}{Backspace}", CursorTimer::BetweenKeys},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Twenty-four columns hold exactly three F8 glyphs, so C ends on the last column.
        Panel p(8, 24, F8);
        PlayKeys(*p.m, c.keys, {}, c.timer);
        EXPECT_EQ(Records(*p.m), "A:1:1:8 B:1:9:8");
        // Once C is taken, the cursor stands where C began.
        EXPECT_EQ(p.m->ColunaCursor(), 17);
        EXPECT_EQ(p.host.beeps, 0);
    }
    // Inside the line Backspace still takes the character before the cursor.
    Panel p(8, 24, F8);
    // Left puts the cursor before C, so Backspace takes B.
    PlayKeys(*p.m, "ABC{Left}{Backspace}", {}, CursorTimer::BetweenKeys);
    EXPECT_EQ(Records(*p.m), "A:1:1:8 C:1:9:8");
}

TEST_F(TextEntry, ScrollingViewFollowsTheCursor)
{
    Panel p(16, 32, F8, true);
    PlayKeys(*p.m, "ABCAA");
    // Five F8 glyphs end on column 40, and a 32-column view starting at 9 ends there too.
    EXPECT_EQ(p.m->ColunaInicial(), 9);
    PlayKeys(*p.m, "{Home}");
    // Home brings the view back to the first column.
    EXPECT_EQ(p.m->ColunaInicial(), 1);
}

TEST_F(TextEntry, AlignmentWithinTheSegment)
{
    struct Case {
        const char* name;
        int division;
        int startCol;
        TAlinhamento align;
        int firstCol;
        int cursorCol;
    };
    // "ABC-" in 5x5 is a 17-column line on a 96-column panel.
    const Case cases[] = {
        {"centre", 0, 1, taCenter, 40, 57},
        {"right", 0, 1, taRightJustify, 79, 96},
        {"centre left of the division", 28, 1, taCenter, 6, 23},
        {"centre right of the division", 28, 40, taCenter, 54, 71},
        {"left right of the division", 28, 40, taLeftJustify, 28, 45},
        {"right in the left segment ends at the division", 28, 1, taRightJustify, 11, 28},
    };
    // In every case, the first column + 17 = the cursor column. Right alignment ends the line at
    // 96 on the whole panel and at the division, 28, in the left part. Left alignment in the right
    // part starts on the division column itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p(16, 96, F5, false, c.division);
        // The starting column chooses which side of the division the line is typed on.
        p.m->PosicionarCursor(c.startCol, 1);
        PlayKeys(*p.m, "ABC-");
        p.m->SetAlinhamento(c.align);
        const auto& t = p.m->TextoDigitado();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0].Coluna, c.firstCol);
        // ColunaFinal is one past the line's last column, which is where the cursor stands.
        EXPECT_EQ(t[3].ColunaFinal(), c.cursorCol);
        EXPECT_EQ(p.m->ColunaCursor(), c.cursorCol);
    }
}

// No two characters of one line share a column, and every one stays on the panel.
void ExpectLineInvariant(const TFlexLed& m)
{
    const TTextoDigitado& t = m.TextoDigitado();
    for (std::size_t a = 0; a < t.size(); ++a) {
        EXPECT_GE(t[a].Coluna, 1) << t[a].Caractere;
        // ColunaFinal is one past a glyph's last column, hence the - 1 against the panel width.
        EXPECT_LE(t[a].ColunaFinal() - 1, m.NroColunas()) << t[a].Caractere;
        for (std::size_t b = 0; b < a; ++b) {
            // Rows are compared inclusive of LinhaFinal and columns exclusive of ColunaFinal; two
            // records clash only when both spans overlap.
            const bool rows = t[a].Linha <= t[b].LinhaFinal() && t[b].Linha <= t[a].LinhaFinal();
            const bool cols = t[a].Coluna < t[b].ColunaFinal() && t[b].Coluna < t[a].ColunaFinal();
            EXPECT_FALSE(rows && cols) << t[a].Caractere << " on " << t[b].Caractere;
        }
    }
}

TEST_F(TextEntry, AligningAPartKeepsItsLineOnThePanelAndOffTheOtherPart)
{
    struct Case {
        const char* name;
        const char* keys;
        const char* records;
        int beeps;
    };
    // 16 x 96 in 8x7 with the division at 28.
    const Case cases[] = {
        {"right in the left part beside a centred right part",
         "123{Right}{Right}{Right}CENTRO{AlignCenter}{Home}{AlignCenter}{Home}{AlignRight}",
         "1:1:4:8 2:1:12:8 3:1:20:8 C:1:39:8 E:1:47:8 N:1:55:8 T:1:63:8 R:1:71:8 O:1:79:8", 0},
        {"then left in the left part",
         "123{Right}{Right}{Right}CENTRO{AlignCenter}{Home}{AlignCenter}{Home}{AlignRight}"
         "{AlignLeft}",
         "1:1:1:8 2:1:9:8 3:1:17:8 C:1:39:8 E:1:47:8 N:1:55:8 T:1:63:8 R:1:71:8 O:1:79:8", 0},
        // "A" starts left of the division and reaches over it: the right
        // part's "B" cannot start at the division.
        {"left in the right part would cover the left part's last character",
         "123{Right}AB{AlignRight}{AlignLeft}", "1:1:1:8 2:1:9:8 3:1:17:8 A:1:26:8 B:1:88:8", 1},
        {"centre in the right part after it", "123{Right}AB{AlignRight}{AlignCenter}",
         "1:1:1:8 2:1:9:8 3:1:17:8 A:1:26:8 B:1:59:8", 0},
    };
    // In the first case, right alignment in the left part puts 1 at column 4, so its 24 columns
    // end at 28. In the third case, A covers 26 to 33, so moving B to 28 is refused with one beep
    // and B stays at 88, ending at 96.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p(16, 96, F8, false, 28);
        PlayKeys(*p.m, c.keys);
        EXPECT_EQ(Records(*p.m), c.records);
        EXPECT_EQ(p.host.beeps, c.beeps);
        // The invariant is checked after every case, whether or not a key was refused.
        ExpectLineInvariant(*p.m);
    }
}

TEST_F(TextEntry, ALineWiderThanThePanelAlignsFromColumnOne)
{
    // Typed while scrolling, aligned right once scrolling is off: starting
    // at 16 - 22 would put the line where the content stream cannot say.
    Panel p(16, 16, F5, true);
    // ABCAB is 5 + 4 + 4 + 5 + 4 = 22 columns, wider than the 16 on the panel.
    PlayKeys(*p.m, "ABCAB");
    p.m->SetRolagem(tsNenhum);
    p.m->SetAlinhamento(taRightJustify);
    EXPECT_EQ(Records(*p.m), "A:1:1:5 B:1:6:4 C:1:10:4 A:1:14:5 B:1:19:4");
    Panel q(16, 16, F5);
    // Reloading the generated content must give the same records.
    q.m->CarregarConteudo(p.m->GerarConteudo(16, 16));
    EXPECT_EQ(Records(*q.m), Records(*p.m));
}

TEST_F(TextEntry, AlignmentLeavesScrollingTextAlone)
{
    Panel p(16, 96, F5, true);
    PlayKeys(*p.m, "ABC-{AlignCenter}");
    // Centring moves nothing while scrolling is on.
    EXPECT_EQ(Records(*p.m), "A:1:1:5 B:1:6:4 C:1:10:4 -:1:14:4");
}

TEST_F(TextEntry, NarrowingUndoesWidening)
{
    struct Case {
        const char* name;
        int cols;
        bool scroll;
        const char* keys;
        const char* widened;
    };
    // Widening adds a column to every glyph but the last: A goes from 5 to 6 and B from 4 to 5,
    // while C keeps 4.
    const Case cases[] = {
        {"one line", 96, false, "ABC", "A:1:1:6 B:1:7:5 C:1:12:4"},
        {"scrolling", 96, true, "ABC", "A:1:1:6 B:1:7:5 C:1:12:4"},
        // The last C belongs to line 1 but comes after line 2 in the text;
        // the shift runs over the whole text, and only line 1 is re-aligned.
        {"lines typed in between", 96, false, "AB{Enter}CB{Up}{End}C",
         "A:1:1:6 B:1:7:5 C:7:3:5 B:7:8:5 C:1:12:4"},
        {"stopped short of the right edge", 32, false, "{Font:7}ABCA", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p(16, c.cols, F5, c.scroll);
        PlayKeys(*p.m, c.keys);
        const std::string before = Records(*p.m);
        const std::string picture = Picture(*p.m, 16, c.cols);
        PlayKeys(*p.m, "{Wider}");
        // A null widened means widening must leave the records as they were.
        EXPECT_EQ(Records(*p.m), c.widened ? c.widened : before);
        PlayKeys(*p.m, "{Narrower}");
        EXPECT_EQ(Records(*p.m), before);
        // Narrowing must also darken the LEDs that widening lit.
        EXPECT_EQ(Picture(*p.m, 16, c.cols), picture);
        // At natural spacing there is nothing left to take.
        PlayKeys(*p.m, "{Narrower}");
        EXPECT_EQ(Records(*p.m), before);
    }
}

TEST_F(TextEntry, DepartureTimeField)
{
    struct Case {
        const char* name;
        int cols;
        const char* keys;
        int colInicial;
        int colFinal;
        int records;
        int beeps;
    };
    // The field spans 34 columns in five records: from column 1 it ends at 35, and after AB at 17
    // it ends at 51. On 32 columns only two of its records fit, ending at 33, and each of the
    // three left out beeps.
    const Case cases[] = {
        {"empty panel", 96, "{Time}", 1, 35, 5, 0},
        {"after text", 96, "AB{Time}", 17, 51, 7, 0},
        {"what does not fit is left out", 32, "AB{Time}", 17, 33, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p(16, c.cols, F8);
        PlayKeys(*p.m, c.keys);
        EXPECT_EQ(static_cast<int>(p.m->TextoDigitado().size()), c.records);
        EXPECT_EQ(p.host.beeps, c.beeps);
        EXPECT_EQ(p.m->HorarioColunaInicial(), c.colInicial);
        EXPECT_EQ(p.m->HorarioColunaFinal(), c.colFinal);
        EXPECT_EQ(p.m->HorarioLinhaInicial(), 1);
        EXPECT_EQ(p.m->HorarioLinhaFinal(), 8);
        EXPECT_EQ(p.m->FonteHorario(), F8);
        // The first record belongs to the field only when the field opens the line.
        EXPECT_FALSE(p.m->TextoDigitado().front().Horario && c.colInicial != 1);
        EXPECT_TRUE(p.m->TextoDigitado().back().Horario);
    }
    Panel none(16, 96, F8);
    PlayKeys(*none.m, "AB");
    EXPECT_EQ(none.m->FonteHorario(), tfNenhum);
    // Without a field, no font is set and the four bounds sum to 0.
    EXPECT_EQ(none.m->HorarioColunaInicial() + none.m->HorarioColunaFinal()
                  + none.m->HorarioLinhaInicial() + none.m->HorarioLinhaFinal(),
              0);
}

TEST_F(TextEntry, KeysNeedTheFocusedSink)
{
    Panel p(16, 32, F8);
    // With typing off, keys lay nothing out and the cursor timer does not run.
    p.m->DesativarDigitacao();
    PlayKeys(*p.m, "AB");
    EXPECT_EQ(Records(*p.m), "");
    EXPECT_FALSE(p.host.timerRunning);

    p.host.enabled = false; // a disabled control starts no text entry
    p.m->AtivarDigitacao();
    PlayKeys(*p.m, "AB");
    EXPECT_EQ(Records(*p.m), "");

    p.host.enabled = true;
    p.m->BotaoSolto(); // a mouse release starts it
    EXPECT_TRUE(p.host.timerRunning);
    PlayKeys(*p.m, "AB");
    EXPECT_EQ(Records(*p.m), "A:1:1:8 B:1:9:8");
}

TEST_F(TextEntry, ClipboardCopiesTheLabelAndPastesAsTyped)
{
    Panel p(16, 32, F5);
    PlayKeys(*p.m, "AB{Enter}C");
    // With the second argument true, 'C' copies and 'V' pastes; the copied label joins both lines
    // with no break.
    p.m->TeclaPressionada('C', true);
    EXPECT_EQ(p.host.clipboard, "ABC");
    p.host.clipboard = "B\x01"
                       "C";
    p.m->TeclaPressionada('V', true);
    // The paste types B and C after the C on row 7, and \x01, which has no glyph, is dropped.
    EXPECT_EQ(Records(*p.m), "A:1:1:5 B:1:6:4 C:7:1:4 B:7:5:4 C:7:9:4");
}

TEST_F(TextEntry, PropertyEventsAndTheCursorTimer)
{
    Panel p(16, 32, F8);
    int changes = 0;
    p.m->AoAlterarPropriedade = [&](TFlexLed&) { ++changes; };
    // Setting the font already in use raises no event.
    p.m->SetFonteUtilizada(F8);
    EXPECT_EQ(changes, 0);
    p.m->SetFonteUtilizada(F5);
    EXPECT_EQ(changes, 1);
    PlayKeys(*p.m, "A{Left}{Right}{Home}{End}{Enter}{Up}{Down}{Backspace}{Delete}");
    // The ten keys raise six events between them, so not every key reports a change.
    EXPECT_EQ(changes, 1 + 6);

    // The first tick turns the cursor phase on, and LinhasCursor then holds two entries.
    p.m->TemporizadorCursor();
    EXPECT_TRUE(p.m->FaseCursor());
    EXPECT_EQ(p.m->LinhasCursor().size(), 2u);
    p.m->SetCursorLigado(false);
    p.m->TemporizadorCursor();
    p.m->TemporizadorCursor();
    // With the cursor off, two more ticks leave nothing drawn.
    EXPECT_TRUE(p.m->LinhasCursor().empty());

    // Outside text mode the next tick ends text entry.
    p.m->SetModo(ModoGrafico);
    p.m->TemporizadorCursor();
    // Once the panel is in graphic mode, the tick stops the timer and drops the focus.
    EXPECT_FALSE(p.host.timerRunning);
    EXPECT_FALSE(p.host.focused);
}

} // namespace
