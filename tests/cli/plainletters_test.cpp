// Characters a font file lacks, through the imports and `type`: typed as
// their plain letter where the font draws that, else left out, each named
// with its place, and counted in the summary.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "cp1252.h"
#include "glyphart.h"
#include "importtexts.h"
#include "repertoire.h"
#include "smallfeed.h"
#include "testsupport.h"

using importtexts::At;
using importtexts::Quoted;
using importtexts::Said;
using platform::UserText;
using platform::Utf8Text;
using testsupport::Has;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A user's font file in which no font has 'ú', 'Ú' or '#': blank values
// count as no glyph, and writing the defaults keeps them.
std::string FontsLackingU()
{
    // One section per usable font, with keys for the three codes and no values, so every font
    // lacks those glyphs.
    std::string ini;
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        std::string name;
        // The section name is the font's name as given by TFlexLed::NomeFonte.
        TFlexLed::NomeFonte(static_cast<TTipoFonte>(f), name);
        ini += "[" + name + "]\r\n250=\r\n218=\r\n35=\r\n";
    }
    return ini;
}

bool Exists(const std::string& path)
{
    // Any existing path counts, file or folder alike.
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// What `render` draws for a panel, without its heading line.
std::string Rendered(const std::string& project, int number, const std::string& position,
                     const std::string& programDir = {})
{
    // When programDir is given, the CLI runs with it, which is how the fixture's font file gets
    // used.
    const auto r =
        RunCli({"render", project, "--number", std::to_string(number), "--position", position},
               programDir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Drops the heading line so that renders of different numbers can be compared as they are.
    return r.out.substr(r.out.find('\n') + 1);
}

// "; N characters typed as their plain letter, M left out".
std::string Characters(int plain, int leftOut)
{
    // A count of exactly 1 selects the singular message; any other count, 0 included, selects the
    // plural.
    return Said(plain == 1 ? "IMPORT_RESUMO_UMA_LETRA_SIMPLES" : "IMPORT_RESUMO_LETRAS_SIMPLES",
                {plain, leftOut});
}

// The warning of a character the font lacks, typed as `typed` or, when
// that is empty, left out of destination `number` on `panel`.
std::string NoGlyph(const std::string& where, const std::string& character, const std::string& font,
                    const std::string& typed, int number, const std::string& panel)
{
    // The destination and panel are built first, since both message forms end with them.
    const Utf8Text place(Said("IMPORT_DESTINO_NO_PAINEL", {number, Utf8Text(panel)}));
    // An empty replacement means the character is left out, which has its own message.
    if (typed.empty()) {
        return where + Said("IMPORT_SEM_GLIFO_OMITIDO", {Quoted(character), Utf8Text(font), place});
    }
    return where
           + Said("IMPORT_SEM_GLIFO_DIGITADO",
                  {Quoted(character), Utf8Text(font), Quoted(typed), place});
}

class PlainLetterImport : public ::testing::Test {
  protected:
    // The font file is written into the program folder before each test; RunCli is handed
    // program.Path() so the CLI loads these fonts instead of its own.
    void SetUp() override { WriteFile(program.File("FONTES17.INI"), FontsLackingU()); }
    TempDir program;
    // Holds the inputs and outputs of each test, apart from the program folder.
    TempDir dir;
};

} // namespace

TEST_F(PlainLetterImport, ARouteListTypesThePlainLetterAndNamesEachPlace)
{
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\n"
                                 "D,1,F,16,128,GRAJAÚ\n"
                                 "D,1,L,8,80,Saúde\n"
                                 "D,2,F,16,128,LINHA #2\n"
                                 "D,2,L,8,80,GRAJAU\n");
    const std::string project = dir.File("r.ov1");
    // Runs once without --strict and once with it, against the same input.
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict ? "--strict" : "");
        std::vector<std::string> args = {"import", dir.File("r.csv"), "-o", project, "--force"};
        if (strict) {
            args.push_back("--strict");
        }
        const auto result = RunCli(args, program.Path());
        // The project is written either way; --strict says it is not whole.
        EXPECT_EQ(result.status, strict ? 1 : 0) << result.err;
        // Four destinations are summed up as 2 characters typed plainly and 1 left out; the two
        // Ú's become U and u, and the # is dropped.
        EXPECT_TRUE(Has(result.out, Said("IMPORT_RESUMO",
                                         {4, UserText("IMPORT_PAINEIS", {4}), Utf8Text(project),
                                          UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {2, 1})})
                                        + "\n"))
            << result.out;
        const std::string routes = dir.File("r.csv");
        // Each warning names the input row, the character, the font of the panel and what was
        // typed; the 16x7 font goes with the 16-row fronts and the 8x7 font with the 8-row sides.
        for (const std::string& warning :
             {NoGlyph(At(routes, 2, "text"), "Ú", "Lumivaria 16x7", "U", 1, "F") + "\n",
              NoGlyph(At(routes, 3, "text"), "ú", "Lumivaria 8x7", "u", 1, "L") + "\n",
              NoGlyph(At(routes, 4, "text"), "#", "Lumivaria 16x7", "", 2, "F") + "\n"}) {
            EXPECT_TRUE(Has(result.err, warning)) << warning << "in\n" << result.err;
        }
        ASSERT_TRUE(Exists(project));
        // "LINHA #2" loses only its '#' and becomes "LINHA 2"; the accented letters show up
        // unaccented in the list.
        EXPECT_TRUE(Has(RunCli({"list", project}).out, "1\tGRAJAU\tSaude\n2\tLINHA 2\tGRAJAU\n"));
    }
}

TEST_F(PlainLetterImport, ThePlainLetterStandsWhereTheLetterWouldLedByLed)
{
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\n"
                                 "D,1,F,16,128,GRAJAÚ\n"
                                 "D,2,F,16,128,GRAJAU\n");
    const std::string project = dir.File("r.ov1");
    ASSERT_EQ(RunCli({"import", dir.File("r.csv"), "-o", project}, program.Path()).status, 0);
    // Number 2 is written with a plain U, so if the two renders are identical, the replacement
    // took the same LEDs the accented letter would have.
    EXPECT_EQ(Rendered(project, 1, "F", program.Path()), Rendered(project, 2, "F", program.Path()));
}

TEST_F(PlainLetterImport, ATextWithEveryGlyphIsStrictlyWhole)
{
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\nD,1,F,16,128,CENTRO\n");
    const auto result =
        RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--strict"}, program.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // With nothing missing, the summary still reports both counts as zero, and --strict exits 0.
    EXPECT_TRUE(Has(result.out, Characters(0, 0) + "\n")) << result.out;
}

TEST_F(PlainLetterImport, ATransitFeedTypesThePlainLetterOnEveryPanel)
{
    const std::string feed = dir.File("feed");
    // One route with one trip, whose headsign carries the letter that the fonts lack.
    smallfeed::WriteFeedFolder(feed, "route_id,route_short_name,route_long_name\nR1,1,Linha Um\n",
                               "route_id,trip_id,trip_headsign\nR1,t1,GRAJAÚ\n");
    const std::string project = dir.File("f.ov1");
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict ? "--strict" : "");
        std::vector<std::string> args = {"import-gtfs", feed, "-o", project, "--force"};
        if (strict) {
            args.push_back("--strict");
        }
        const auto result = RunCli(args, program.Path());
        EXPECT_EQ(result.status, strict ? 1 : 0) << result.err;
        // The front and the side show the headsign; the rear the short name.
        EXPECT_TRUE(Has(result.out, Characters(2, 0) + "\n")) << result.out;
        // The warnings name the headsign's place in trips.txt as the location.
        const std::string headsign = At(feed + "/trips.txt", 2, "trip_headsign");
        EXPECT_TRUE(Has(result.err, NoGlyph(headsign, "Ú", "Lumivaria 16x7", "U", 1, "F") + "\n"))
            << result.err;
        EXPECT_TRUE(Has(result.err, NoGlyph(headsign, "Ú", "Lumivaria 8x7", "U", 1, "L") + "\n"))
            << result.err;
        ASSERT_TRUE(Exists(project));
        // The label is the feed's own "SHORT HEADSIGN", whatever the panels'
        // fonts lack.
        EXPECT_TRUE(Has(RunCli({"list", project}).out, "1 GRAJA\xC3\x9A"))
            << RunCli({"list", project}).out;
    }
}

TEST_F(PlainLetterImport, TypeSaysWhatItTypedInstead)
{
    const auto result =
        RunCli({"type", "--rows", "8", "--cols", "80", "GRAJAÚ #1"}, program.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    // The label is the typed text: Ú becomes U and # is dropped, so "GRAJAÚ #1" becomes "GRAJAU
    // 1".
    EXPECT_TRUE(Has(result.out, "label: GRAJAU 1\n")) << result.out;
    EXPECT_EQ(result.err, "letreiro-cli type: keys 1: \"Ú\" has no glyph in the font Lumivaria "
                          "8x7; typed as \"U\"\n"
                          "letreiro-cli type: keys 1: \"#\" has no glyph in the font Lumivaria "
                          "8x7; it is left out\n");
}

// With the built-in fonts whole, nothing of any printable character is lost.
TEST(RepertoireImport, EveryPrintableCharacterReachesTheSign)
{
    const auto waiting = FontsAwaitingRepertoire();
    // Fonts whose glyphs are not all drawn yet make the test skip; it does not fail.
    if (!waiting.empty()) {
        GTEST_SKIP() << "the added glyphs are not drawn yet for " << FontNames(waiting);
    }
    // Every character, the blank in the middle (values are trimmed), braces
    // doubled for the key notation of a route list.
    std::string all;
    std::string keys;
    // Every code except the blank goes in once; a single blank follows 'M' so that it sits inside
    // the text and survives trimming.
    for (unsigned char code : RepertoireCodes()) {
        if (code != ' ') {
            all += static_cast<char>(code);
            keys += static_cast<char>(code);
            // Braces are doubled only in the route list text; the feed text keeps them single.
            if (code == '{' || code == '}') {
                keys += static_cast<char>(code);
            }
        }
        if (code == 'M') {
            all += ' ';
            keys += ' ';
        }
    }
    // Converts the text to UTF-8 and wraps it as a CSV field, doubling any quote inside it.
    auto csvField = [](const std::string& cp1252) {
        std::string quoted = "\"";
        for (char c : platform::Cp1252ToUtf8(cp1252)) {
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        return quoted + "\"";
    };
    TempDir dir;
    std::string routes = "kind,number,position,rows,cols,font,scroll,text\n";
    // One destination per usable font, with the font number in the font column and scrolling on,
    // each carrying the whole set of characters.
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        routes += "D," + std::to_string(f) + ",F,16,128," + std::to_string(f) + ",1,"
                  + csvField(keys) + "\n";
    }
    WriteFile(dir.File("r.csv"), routes);
    // --strict with empty stderr and zero counts shows that no character was replaced or dropped.
    const auto listed = RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--strict"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.err, "");
    EXPECT_TRUE(Has(listed.out, Characters(0, 0) + "\n")) << listed.out;

    const std::string feed = dir.File("feed");
    // The headsign takes `all`, with single braces, since the feed text does not use the route
    // list's key notation.
    smallfeed::WriteFeedFolder(feed, "route_id,route_short_name\nR1,1\n",
                               "route_id,trip_id,trip_headsign\nR1,t1," + csvField(all) + "\n");
    const auto imported = RunCli({"import-gtfs", feed, "-o", dir.File("f.ov1"), "--strict"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_TRUE(Has(imported.out, Characters(0, 0) + "\n")) << imported.out;
}

// The telling glyphs reach the sign as the fonts draw them, LED by LED.
TEST(RepertoireImport, TellingGlyphsAreRenderedAsDrawn)
{
    const auto waiting = FontsAwaitingRepertoire();
    if (!waiting.empty()) {
        GTEST_SKIP() << "the added glyphs are not drawn yet for " << FontNames(waiting);
    }
    // Each character goes to its own destination i + 1, rendered with fonts 1, 7 and 13.
    const std::string telling = "\xDA\xE7\xF1,\xBA\x80"; // Ú ç ñ , º €
    for (int font : {1, 7, 13}) {
        TempDir dir;
        std::string routes = "kind,number,position,rows,cols,font,text\n";
        for (std::size_t i = 0; i < telling.size(); ++i) {
            routes += "D," + std::to_string(i + 1) + ",F,16,32," + std::to_string(font) + ",\""
                      + platform::Cp1252ToUtf8(telling.substr(i, 1)) + "\"\n";
        }
        WriteFile(dir.File("r.csv"), routes);
        ASSERT_EQ(RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1")}).status, 0);
        int height = 0;
        // The font's height bounds how many rows of the glyph the panel shows.
        TFlexLed::AlturaFonte(static_cast<TTipoFonte>(font), height);
        for (std::size_t i = 0; i < telling.size(); ++i) {
            SCOPED_TRACE("font " + std::to_string(font) + " code "
                         + std::to_string(static_cast<unsigned char>(telling[i])));
            std::string glyph;
            // Looks up the default glyph for this code; if several match, the last one wins, and
            // if none does, glyph stays empty.
            for (const DefaultGlyph& g : DefaultGlyphs(static_cast<TTipoFonte>(font))) {
                if (g.code == static_cast<unsigned char>(telling[i])) {
                    glyph = g.glyph;
                }
            }
            // The glyph at the top left of a 16 x 32 panel, the rest dark.
            std::string expected;
            const auto rows = GlyphToRows(glyph, height);
            for (int r = 0; r < 16; ++r) {
                // Rows below the font's height are expected dark.
                std::string line = r < height ? rows[static_cast<std::size_t>(r)] : std::string();
                for (char& c : line) {
                    // Any mark other than '#' in the glyph art counts as a dark LED.
                    c = c == '#' ? '#' : '.';
                }
                // Each row is padded with dark LEDs to the panel's 32 columns.
                line.resize(32, '.');
                expected += line + "\n";
            }
            // The render of destination i + 1 must equal the drawn glyph, LED by LED.
            EXPECT_EQ(Rendered(dir.File("r.ov1"), static_cast<int>(i) + 1, "F"), expected);
        }
    }
}
