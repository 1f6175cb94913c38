/*
 * Tests `fonts --import`, which copies glyphs from a BDF file into one font of the FONTES17.INI in
 * the program folder. The FontsImport fixture writes that file with empty keys, plus a small BDF
 * built by Bdf. Import runs the command with --font 1, a fixed --chars list and --lang pt,
 * followed by any extra options. Tests compare the report, the font file's exact bytes, and what
 * `type` draws once a glyph has been written.
 */
#include <gtest/gtest.h>

#include "bdffixture.h"
#include "testsupport.h"

using testsupport::Bdf;
using testsupport::Has;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A program folder whose 5x5 font lacks x, g, z and Ú, and a small BDF
// (capitals 5 rows, one row of descent) with A, H, x, g and Ú.
class FontsImport : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The keys 120, 103, 122 and 218 all start empty. Later tests compare the whole file
        // against kFontFile to see which keys changed.
        WriteFile(dir.File("FONTES17.INI"), kFontFile);
        // g carries -1 where the other glyphs carry 0, and Ú has seven rows against five for A and
        // H. These two are the glyphs the report lists with rows above and below the font.
        WriteFile(dir.File("tiny.bdf"),
                  Bdf(
                      {
                          {'A', 5, 0, 0, {".##.", "#..#", "####", "#..#", "#..#"}},
                          {'H', 5, 0, 0, {"#..#", "#..#", "####", "#..#", "#..#"}},
                          {'x', 4, 0, 0, {"#.#", ".#.", "#.#"}},
                          {'g', 4, 0, -1, {".##", "#.#", ".##", "..#", "##."}},
                          {0xDA, 5, 0, 0, {"..#.", ".#..", "#..#", "#..#", "#..#", "#..#", ".##."}},
                      },
                      6, 1));
    }

    // --chars asks for A, x, g, z and Ú in UTF-8. RunCli gets dir as the program folder, so the
    // fixture's font file is the one read and written.
    testsupport::CliResult Import(std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"fonts",        "--import", dir.File("tiny.bdf"),
                                         "--font",       "1",        "--chars",
                                         "Axgz\xC3\x9A", "--lang",   "pt"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args, dir.Path());
    }

    // The \r\n line ends are part of the bytes that tests compare exactly.
    static constexpr const char* kFontFile = "[Lumivaria 5x5]\r\n120=\r\n103=\r\n122=\r\n218=\r\n";
    TempDir dir;
};

// The report, the same with and without --dry-run.
const char* const kReport =
    "Tomados: 1 x\n"
    "Pulados: 4 (j\xC3\xA1 presentes 1, altos demais 2, ausentes do arquivo 1)\n"
    "  'g' (103) alto demais: 0 linhas acima do topo da fonte e 1 abaixo da \xC3\xBAltima; "
    "n\xC3\xA3o \xC3\xA9 cortado\n"
    "  '\xC3\x9A' (218) alto demais: 2 linhas acima do topo da fonte e 0 abaixo da "
    "\xC3\xBAltima; n\xC3\xA3o \xC3\xA9 cortado\n"
    "  ausentes do arquivo: 'z' (122)\n"
    "Recusados: 0\n";

} // namespace

TEST_F(FontsImport, ADryRunShowsTheGlyphsAndWritesNothing)
{
    const auto r = Import({"--dry-run"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The taken x is drawn four columns wide, with its three BDF rows under two blank rows to fill
    // the five-row height.
    EXPECT_EQ(r.out, "Tiny Regular: bitmap de 7 pixels, como desenhado; mai\xC3\xBAsculas de 5 "
                     "linhas (Lumivaria 5x5: 5).\n"
                     "\n"
                     "120 x  largura 4\n"
                     "  ....\n"
                     "  ....\n"
                     "  #.#.\n"
                     "  .#..\n"
                     "  #.#.\n"
                     "\n" + std::string(kReport)
                         + "Nada foi gravado (--dry-run).\n");
    EXPECT_EQ(ReadFile(dir.File("FONTES17.INI")), kFontFile);
}

TEST_F(FontsImport, TakenGlyphsAreWrittenAndTypedAsImported)
{
    const auto r = Import({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, kReport)) << r.out;
    EXPECT_TRUE(Has(r.out, "1 glifos gravados na fonte Lumivaria 5x5 em ")) << r.out;
    // Only the key of x changed.
    EXPECT_EQ(ReadFile(dir.File("FONTES17.INI")),
              "[Lumivaria 5x5]\r\n120=00101000100010100000\r\n103=\r\n122=\r\n218=\r\n");
    // On a 5 by 10 panel, the imported x fills the first four columns of the bottom three rows,
    // and A follows from column five.
    const auto typed =
        RunCli({"type", "--rows", "5", "--cols", "10", "--font", "1", "xA"}, dir.Path());
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_TRUE(Has(typed.out, ".....##...\n"
                               "....#..#..\n"
                               "#.#.####..\n"
                               ".#..#..#..\n"
                               "#.#.#..#..\n"))
        << typed.out;
    // Again: x is there now, so nothing is taken.
    const auto again = Import({});
    // The second run finds 120 filled and takes nothing.
    EXPECT_TRUE(Has(again.out, "Tomados: 0\n")) << again.out;
    EXPECT_TRUE(Has(again.out, "Nenhum glifo tomado")) << again.out;
}

TEST_F(FontsImport, BadFilesAndOptionsChangeNothing)
{
    WriteFile(dir.File("notes.bdf"), "route 12 runs at night\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"fonts", "--import", dir.File("notes.bdf"), "--font", "1"},
         1,
         "notes.bdf n\xC3\xA3o \xC3\xA9 um arquivo de fonte"},
        {{"fonts", "--import", dir.File("none.bdf"), "--font", "1"},
         1,
         "n\xC3\xA3o foi encontrado"},
        {{"fonts", "--import", dir.File("tiny.bdf"), "--font", "1", "--chars", "BCD"},
         1,
         "n\xC3\xA3o tem nenhum dos caracteres pedidos"},
        {{"fonts", "--import", dir.File("tiny.bdf"), "--font", "1", "--size", "9"},
         1,
         "n\xC3\xA3o tem glifos de 9 pixels; os tamanhos dele s\xC3\xA3o: 7."},
        {{"fonts", "--import", dir.File("tiny.bdf")}, 2, "--import precisa de --font N"},
        {{"fonts", "--import", dir.File("tiny.bdf"), "--font", "14"}, 2, "--font"},
        {{"fonts", "--font", "1", "--dry-run"}, 2, "s\xC3\xB3 valem com --import"},
    };
    // Status 1 marks an unusable file or nothing to take; status 2 marks a misused option. In
    // every case the font file must still equal kFontFile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = testsupport::RunCliInLanguageOfFile(c.args, dir.Path());
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_EQ(ReadFile(dir.File("FONTES17.INI")), kFontFile);
    }
}
