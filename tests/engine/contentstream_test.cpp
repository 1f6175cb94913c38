#include <gtest/gtest.h>

#include <set>
#include <sys/resource.h>

#include "contentbits.h"
#include "erroconteudo.h"
#include "fontfixture.h"
#include "inifile.h"
#include "keyscript.h"
#include "keytext.h"
#include "matrixfixture.h"
#include "testsupport.h"

namespace {

constexpr TTipoFonte F5 = tfLumivaria5x5;
constexpr TTipoFonte F8 = tfLumivaria8x7;

class ContentStream : public ::testing::Test {
  protected:
    void SetUp() override { WriteStandardFixture(); }
    testsupport::ScopedProgramDirectory dir;
};

// What the editor does with a stored text: clear, read, End.
void Load(TFlexLed& m, const std::string& text)
{
    m.Limpar();
    m.CarregarConteudo(text);
    m.IrParaFim();
}

std::string Flags(const TFlexLed& m)
{
    std::string out;
    for (const auto& r : m.TextoDigitado()) {
        out += r.Horario ? 'H' : '.';
        out += std::to_string(static_cast<int>(r.Fonte)) + ":" + std::to_string(r.Altura) + " ";
    }
    return out;
}

TEST_F(ContentStream, WritesCellsColumnByColumnThenTheCharacters)
{
    Panel p(5, 6, F5);
    PlayKeys(*p.m, "A");
    EXPECT_EQ(p.m->GerarConteudo(5, 6), "1-1-F|2-1-T|3-1-T|4-1-T|5-1-T|"
                                        "1-2-T|2-2-F|3-2-T|4-2-F|5-2-F|"
                                        "1-3-T|2-3-F|3-3-T|4-3-F|5-3-F|"
                                        "1-4-F|2-4-T|3-4-T|4-4-T|5-4-T|"
                                        "1-5-F|2-5-F|3-5-F|4-5-F|5-5-F|"
                                        "1-6-F|2-6-F|3-6-F|4-6-F|5-6-F"
                                        "(1-1-A-1)");

    // No characters, no group; no rows, no LED section.
    Panel empty(2, 2, F5);
    EXPECT_EQ(empty.m->GerarConteudo(2, 2), "1-1-F|2-1-F|1-2-F|2-2-F");
    EXPECT_EQ(empty.m->GerarConteudo(0, 2), "");
    EXPECT_FALSE(empty.m->SalvarNoStream(0, 2).has_value());
    EXPECT_EQ(*empty.m->SalvarNoStream(1, 1), "1-1-F");
}

// Every cell is written in its place whatever the digits of its row and
// column, lit or not as the matrix holds it, and the characters follow:
// in brackets after cells, with a closing bracket only when no cell is
// written. The packed form gives the same text, and says its length.
TEST_F(ContentStream, EveryCellIsWrittenWhateverTheDigitsOfItsPlace)
{
    struct Case {
        int rows;
        int cols;
        bool scroll;
        const char* keys;
        int rowsWritten;
    };
    const Case cases[] = {
        {1, 1, false, "", 1},          {5, 9, false, "A", 5},
        {9, 10, false, "AB", 9},       {10, 11, false, "", 10},
        {16, 128, false, "HELLO", 16}, {8, 40, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 8},
        {16, 1000, false, "", 16},     {5, 9, false, "A", 0},
        {16, 128, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols) + " " + c.keys);
        Panel p(c.rows, c.cols, F5, c.scroll);
        PlayKeys(*p.m, c.keys);
        for (int coluna = 1; coluna <= c.cols; coluna += 3) {
            for (int linha = 1; linha <= c.rows; linha += 2) {
                p.m->Led(linha, coluna, true)->SetAcesa((linha * 7 + coluna) % 5 == 0);
            }
        }
        const int columns = c.scroll ? p.m->MaiorColunaCriada() - 1 : c.cols;
        std::string expected;
        for (int coluna = 1; c.rowsWritten > 0 && coluna <= columns; ++coluna) {
            for (int linha = 1; linha <= c.rowsWritten; ++linha) {
                const TLed* led = p.m->Led(linha, coluna, false);
                expected += (expected.empty() ? "" : "|") + std::to_string(linha) + "-"
                            + std::to_string(coluna) + "-" + (led && led->Acesa() ? "T" : "F");
            }
        }
        std::string characters;
        for (const TCfgChar& r : p.m->TextoDigitado()) {
            characters += (characters.empty() ? "" : "|") + std::to_string(r.Linha) + "-"
                          + std::to_string(r.Coluna) + "-" + r.Caractere + "-"
                          + TFlexLed::CodigoFonte(r.Fonte);
        }
        if (!characters.empty()) {
            expected += (expected.empty() ? "" : "(") + characters + ")";
        }
        const PackedContent packed = p.m->EmpacotarConteudo(c.rowsWritten, c.cols);
        EXPECT_EQ(packed.Text(), expected);
        EXPECT_EQ(packed.Size(), expected.size());
        EXPECT_EQ(p.m->GerarConteudo(c.rowsWritten, c.cols), expected);
    }
}

TEST_F(ContentStream, DelimiterCharactersReadBackAsTyped)
{
    struct Case {
        const char* keys;
        const char* group;
    };
    const Case cases[] = {
        {"-", "(1-1---1)"},
        {"(", "(1-1-(-1)"},
        {")", "(1-1-)-1)"},
        {"|", "(1-1-|-1)"},
        {"\"", "(1-1-\"-1)"},
        {")({Time}", "(1-1-)-1|1-5-(-1|1-9-0-1\"|1-14-0-1\"|1-19-:-1\"|1-21-0-1\"|1-26-0-1\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Panel p(5, 40, F5);
        PlayKeys(*p.m, c.keys);
        const std::string text = p.m->GerarConteudo(5, 40);
        EXPECT_EQ(text.substr(text.find("-F(") + 2), c.group);

        Panel q(5, 40, F5);
        Load(*q.m, text);
        EXPECT_EQ(Records(*q.m), Records(*p.m));
        EXPECT_EQ(Flags(*q.m), Flags(*p.m));
        EXPECT_EQ(q.m->GerarConteudo(5, 40), text);
    }
}

TEST_F(ContentStream, RoundTripKeepsEveryCellAndRecord)
{
    Panel p(16, 96, F8);
    PlayKeys(*p.m, "AB{Time}{Enter}{Font:1}C-A");
    // Pencil cells, the bottom-right one among them.
    for (auto [r, c] : {std::pair{16, 96}, {16, 1}, {1, 96}, {12, 50}}) {
        p.m->Led(r, c, true)->SetAcesa(true);
    }
    const std::string text = p.m->GerarConteudo(16, 96);

    Panel q(16, 96, F5);
    Load(*q.m, text);
    EXPECT_EQ(q.m->GerarConteudo(16, 96), text);
    EXPECT_EQ(Records(*q.m), Records(*p.m));
    EXPECT_EQ(Flags(*q.m), Flags(*p.m));
    EXPECT_TRUE(q.m->Led(16, 96, false)->Acesa());
    EXPECT_EQ(q.m->HorarioColunaInicial(), p.m->HorarioColunaInicial());
    EXPECT_EQ(q.m->HorarioColunaFinal(), p.m->HorarioColunaFinal());
    EXPECT_EQ(q.m->Rotulo(), "AB00:00C-A");

    // The width comes from the font file at reading time.
    WriteFontFixture({{F8, "66 B\n###.\n###.\n###.\n###.\n###.\n###.\n###.\n###.\n"}});
    Panel r(16, 96, F8);
    Load(*r.m, text);
    EXPECT_EQ(r.m->TextoDigitado()[1].Largura, 4);
}

TEST_F(ContentStream, TheLitTextReadsBackAsTheSamePanelWhicheverCellsWereMade)
{
    Panel p(16, 96, F8);
    PlayKeys(*p.m, "AB{Time}{Enter}{Font:1}C-A");
    p.m->Led(16, 96, true)->SetAcesa(true);
    p.m->Led(12, 50, true)->SetAcesa(true);
    const std::string lit = p.m->GerarConteudoAceso();
    EXPECT_LT(lit.size() * 4, p.m->GerarConteudo(16, 96).size()) << "dark cells are left out";

    Panel q(16, 96, F5);
    Load(*q.m, lit);
    EXPECT_EQ(q.m->GerarConteudo(16, 96), p.m->GerarConteudo(16, 96));
    EXPECT_EQ(Records(*q.m), Records(*p.m));
    EXPECT_EQ(Flags(*q.m), Flags(*p.m));
    // Cells made in another order, and dark cells made beyond the panel,
    // give the same text.
    q.m->Led(3, 200, true);
    q.m->Pintar(nullptr);
    EXPECT_EQ(q.m->GerarConteudoAceso(), lit);

    Panel empty(16, 96, F5);
    EXPECT_EQ(empty.m->GerarConteudoAceso(), "");
}

TEST_F(ContentStream, ReadingSetsTheCursorAndKeepsWhatIsThere)
{
    struct Case {
        const char* text;
        const char* records;
        int cursor; // before End
    };
    const Case cases[] = {
        {"1-1-T|1-2-F", "", 0},
        {"1-1-T(1-9-B-7|1-1-A-7)", "B:1:9:8 A:1:1:8", 9},
        // An unknown font code: font 0, no height, no width.
        {"1-1-T(1-3-A-14)", "A:1:3:0", 3},
        // No glyph for the character: no width.
        {"1-1-T(1-3-\x81-1)", "\x81:1:3:0", 3},
        // The same place twice: the record is updated, not repeated.
        {"1-1-T(1-3-A-1|1-3-B-1)", "B:1:3:4", 3},
        // A group cut short still gives its last character.
        {"1-1-T(1-3-A-1|1-9-B-1", "A:1:3:5 B:1:9:4", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Panel p(5, 20, F5);
        p.m->Led(3, 3, true)->SetAcesa(true);
        p.m->CarregarConteudo(c.text);
        EXPECT_EQ(Records(*p.m), c.records);
        EXPECT_EQ(p.m->ColunaCursor(), c.cursor);
        EXPECT_TRUE(p.m->Led(1, 1, false)->Acesa());
        EXPECT_TRUE(p.m->Led(3, 3, false)->Acesa()) << "reading does not clear";
    }
}

// Rows and columns far from the panel cost memory by the records that name
// them, not by a grid up to the highest row and column; a cell made far out
// is found again, once, when later cells reach its column.
TEST_F(ContentStream, FarCellsCostWhatTheirRecordsCost)
{
    Panel p(16, 128, F8);
    std::string text = "1-6000-T";
    for (int column = 1; column <= 20000; ++column) {
        text += "|1024-" + std::to_string(column) + "-T";
    }
    for (int column = 1; column <= 5000; ++column) {
        text += "|1-" + std::to_string(column) + "-F";
    }
    text += "|1-6000-F|1048576-32767-T|1-6000-T";
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    p.m->CarregarConteudo(text);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
    std::set<std::pair<int, int>> places;
    for (const TLed& led : p.m->Leds()) {
        places.emplace(led.Linha, led.Coluna);
    }
    EXPECT_EQ(places.size(), p.m->Leds().size()) << "no cell is made twice";
    EXPECT_TRUE(p.m->Led(1, 6000, false)->Acesa());
    EXPECT_TRUE(p.m->Led(1024, 20000, false)->Acesa());
    EXPECT_EQ(p.m->MaiorColunaCriada(), 32767);
    EXPECT_EQ(p.m->UltimaColunaAcesa(), 32767);
    p.m->Led(1048576, 32767, false)->SetAcesa(false);
    EXPECT_EQ(p.m->UltimaColunaAcesa(), 20000);
}

TEST_F(ContentStream, BadNumbersStopReadingWithAClearMessage)
{
    struct Case {
        const char* text;
        const char* message;
        int appliedCells; // lit cells in row 1 before the bad record
    };
    const Case cases[] = {
        {"1-1-T|1-2-T|1-x-T|1-4-T", "CONTEUDO_NAO_E_DIGITO(\"x\", CONTEUDO_COLUNA, 3, 15)", 2},
        {"1-1-T| 1-2-T", "CONTEUDO_NAO_E_DIGITO(\" \", CONTEUDO_LINHA, 2, 7)", 1},
        {"1-1-T|1-2-T|1-99999999999-T", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_COLUNA, 3, ", 2},
        // Past the longest scrolling text: 11 bytes would ask for 190 MB.
        {"1-1-T|1-1048576-T", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_COLUNA, 2, 14, 32767)", 1},
        {"1-1-T|1-32768-T", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_COLUNA, 2, ", 1},
        {"1-1-T|4294967297-1-T", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_LINHA, 2, ", 1},
        {"1-1-T|1048577-1-T", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_LINHA, 2, ", 1},
        {"1-1-T(1-2147483647-A-1)", "CONTEUDO_GRANDE_DEMAIS(CONTEUDO_COLUNA, 2, ", 1},
        {"1-1-T(1a-1-A-1)", "CONTEUDO_NAO_E_DIGITO(\"a\", CONTEUDO_LINHA, 2, ", 1},
        // A control byte is named by its code, not printed.
        {"1-1-T|1-\x01-T", "CONTEUDO_NAO_E_DIGITO(\"\\x01\", CONTEUDO_COLUNA, 2, 9)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Panel p(5, 20, F5);
        try {
            p.m->CarregarConteudo(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ErroConteudo& e) {
            // The key and its values: "KEY(value, ...)".
            const std::string said = testsupport::KeyText(e.Text());
            EXPECT_EQ(said.rfind(c.message, 0), 0u) << said;
        }
        int lit = 0;
        for (int col = 1; col <= 20; ++col) {
            lit += p.m->Led(1, col, true)->Acesa() ? 1 : 0;
        }
        EXPECT_EQ(lit, c.appliedCells);
        EXPECT_TRUE(p.m->TextoDigitado().empty());
    }
}

TEST_F(ContentStream, ScrollingTextKeepsEveryColumnUpToTheHighestCell)
{
    Panel p(16, 32, F8, true);
    PlayKeys(*p.m, "ABCAA");
    const int highest = p.m->MaiorColunaCriada();
    ASSERT_GE(highest, 40); // the last A spans 33 to 40
    const std::string text = p.m->GerarConteudo(16, 32);
    const std::string bits = TFlexLed::ConteudoParaBits(text);
    EXPECT_EQ(bits.size(), static_cast<size_t>(16 * (highest - 1)));
    EXPECT_NE(text.find("|16-" + std::to_string(highest - 1) + "-F("), std::string::npos);

    // Read back and written unchanged, it is the same text, however far the
    // cursor, the view and painting reach past it: an active panel stands
    // at the end of its text, an inactive one does not.
    struct Case {
        const char* name;
        bool cursorShown;
        bool viewAtEnd;
    };
    for (const Case& c : {Case{"inactive", false, false}, Case{"active", true, true},
                          Case{"view at the end only", false, true}}) {
        SCOPED_TRACE(c.name);
        Panel q(16, 32, F8, true);
        Load(*q.m, text);
        EXPECT_EQ(q.m->ColunaCursor(), 41);
        if (c.cursorShown) {
            q.m->DesenharCursor(true, false);
        }
        if (c.viewAtEnd) {
            q.m->DefinirColunaInicial(q.m->ColunaCursor());
        }
        q.m->Pintar(nullptr);
        EXPECT_GT(q.m->MaiorColunaCriada(), highest);
        EXPECT_TRUE(q.m->GerarConteudo(16, 32) == text) << "written back otherwise";

        // Typing on past the text makes it longer again.
        PlayKeys(*q.m, "A");
        const std::string longer = q.m->GerarConteudo(16, 32);
        EXPECT_GT(TFlexLed::ConteudoParaBits(longer).size(), bits.size());
        EXPECT_EQ(longer.substr(0, longer.find('(')).find(text.substr(0, text.find('('))), 0u)
            << "the cells of the text come first, as they were";
    }
}

TEST_F(ContentStream, AScrollingTextStopsAtTheLongestThereIs)
{
    // Read: the highest column there may be is taken, and what is written
    // back stays far from the size a field may hold.
    Panel read(16, 128, F8, true);
    Load(*read.m, "1-32767-T");
    const std::string written = read.m->GerarConteudo(16, 128);
    EXPECT_EQ(TFlexLed::ConteudoParaBits(written).size(), 16u * 32767)
        << "as wide as it was read, its last lit cell kept";
    EXPECT_LT(written.size(), 8u * 1024 * 1024);

    // Typed: a glyph 10,000 columns wide fits three times.
    platform::WriteProfileString(TFlexLed::CaminhoFontes(), "Lumivaria 5x5", "87",
                                 std::string(5 * 10000, '1'));
    Panel typed(5, 40, F5, true);
    PlayKeys(*typed.m, "WWWW");
    EXPECT_EQ(typed.host.beeps, 1);
    EXPECT_EQ(typed.m->TextoDigitado().size(), 3u);
    EXPECT_EQ(typed.m->UltimaColunaAcesa(), 30000);

    // A scrolling matrix without cells (none painted yet) writes nothing.
    TFlexLed empty;
    empty.SetNroLinhas(16);
    empty.SetNroColunas(128);
    empty.SetRolagem(tsEsquerda);
    EXPECT_EQ(empty.GerarConteudo(16, 128), "");

    // Drawn past it: refused when written, not cut.
    Panel drawn(5, 40, F5, true);
    drawn.m->Led(2, 40000, true)->SetAcesa(true);
    EXPECT_THROW(drawn.m->GerarConteudo(5, 40), ErroConteudo);
}

TEST_F(ContentStream, BitsOfAPanel)
{
    Panel p(16, 96, F8);
    PlayKeys(*p.m, "AB");
    const std::string bits = TFlexLed::ConteudoParaBits(p.m->GerarConteudo(16, 96));
    ASSERT_EQ(bits.size(), 1536u);
    // Column 1 of the 8x7 A: rows 2 to 8 lit.
    EXPECT_EQ(bits.substr(0, 16), "0111111100000000");
}

// The export reads a record's rotating texts one after another without
// joining them: a cut anywhere, even inside a record or a character group,
// must give the bits of the whole.
TEST(ContentBitsPieces, ACutAnywhereGivesTheBitsOfTheWhole)
{
    const std::string texts[] = {
        "1-1-T|2-1-F|1-2-T(1-1-A-7|1-9-)-7)2-2-T",
        "1-1-T(1-1-|-7|1-2-\"-1\")1-3-F|2-3-T",
        "1-1-T1-2-F(1-1-(-1)",
    };
    for (const std::string& text : texts) {
        const std::string whole = TFlexLed::ConteudoParaBits(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            ContentBits bits;
            bits.Add(std::string_view(text).substr(0, cut));
            bits.Add(std::string_view(text).substr(cut));
            EXPECT_EQ(bits.Take().Texto(), whole) << text << " cut at " << cut;
        }
    }
}

TEST_F(ContentStream, ClippingKeepsWhatLiesLeftOfTheColumn)
{
    Panel p(16, 96, F8);
    PlayKeys(*p.m, "ABCAB"); // at columns 1, 9, 17, 25 and 33
    p.m->Led(16, 96, true)->SetAcesa(true);
    const std::string text = p.m->GerarConteudo(16, 96);
    const std::string clipped = TFlexLed::RecortarConteudo(16, 28, text);

    Panel q(16, 96, F8);
    Load(*q.m, clipped);
    // A record starting left of the column stays, its cells there go dark.
    EXPECT_EQ(Records(*q.m), "A:1:1:8 B:1:9:8 C:1:17:8 A:1:25:8");
    const std::string bits = TFlexLed::ConteudoParaBits(clipped);
    const std::string original = TFlexLed::ConteudoParaBits(text);
    ASSERT_EQ(bits.size(), 1536u);
    EXPECT_EQ(bits.substr(0, 27 * 16), original.substr(0, 27 * 16));
    EXPECT_EQ(bits.find('1', 27 * 16), std::string::npos);
    EXPECT_NE(clipped.find("|1-28-F|"), std::string::npos);
    EXPECT_EQ(clipped.substr(clipped.find('(')), "(1-1-A-7|1-9-B-7|1-17-C-7|1-25-A-7)");

    struct Case {
        int rows;
        int limit;
        const char* text;
        const char* clipped;
    };
    const Case cases[] = {
        {2, 3, "1-1-T|3-1-T|1-3-T", "1-1-T|3-1-F|1-3-F"},
        // The group is closed even when its last character is dropped, and
        // left out when nothing in it is kept, so a text after it still counts.
        {5, 9, "1-1-T(1-1-A-1|1-9-B-1)", "1-1-T(1-1-A-1)"},
        {5, 9, "1-1-T(1-9-A-1|1-1-)-1)", "1-1-T(1-1-)-1)"},
        {5, 9, "1-1-T(1-9-A-1)1-1-T", "1-1-T1-1-T"},
        {5, 9, "1-1-T(6-1-A-1\")", "1-1-T"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TFlexLed::RecortarConteudo(c.rows, c.limit, c.text), c.clipped) << c.text;
    }
}

TEST_F(ContentStream, PastingClipsByWholeCharacters)
{
    // "ABC" typed at columns 1, 9 and 17, eight columns each with the
    // spacing, and two drawn LEDs: one under the A, one in the far corner.
    Panel source(16, 96, F8);
    PlayKeys(*source.m, "ABC");
    const std::pair<int, int> drawn[] = {{12, 3}, {16, 96}};
    for (const auto& [row, column] : drawn) {
        source.m->Led(row, column, true)->SetAcesa(true);
    }
    const std::string copied = source.m->GerarConteudoAceso();

    struct Case {
        const char* what;
        int rows;
        int columns;
        const char* records;
    };
    const Case cases[] = {
        {"every character inside", 16, 24, "A:1:1:8 B:1:9:8 C:1:17:8"},
        {"C crosses the right edge", 16, 20, "A:1:1:8 B:1:9:8"},
        {"C's spacing column is past the edge", 16, 23, "A:1:1:8 B:1:9:8"},
        {"every character crosses the bottom edge", 7, 96, ""},
        {"the whole panel", 16, 96, "A:1:1:8 B:1:9:8 C:1:17:8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel target(c.rows, c.columns, F8);
        Load(*target.m, TFlexLed::ClipToWholeCharacters(c.rows, c.columns, copied));
        EXPECT_EQ(Records(*target.m), c.records);
        // The picture is the one typing the same keys and drawing the LEDs
        // that lie on the panel gives: nothing of a character left out stays.
        Panel typed(c.rows, c.columns, F8);
        PlayKeys(*typed.m, "ABC");
        for (const auto& [row, column] : drawn) {
            if (row <= c.rows && column <= c.columns) {
                typed.m->Led(row, column, true)->SetAcesa(true);
            }
        }
        EXPECT_EQ(target.m->GerarConteudoAceso(), typed.m->GerarConteudoAceso());
    }

    // A scrolling panel runs as far as the longest text, never below its rows.
    EXPECT_EQ(TFlexLed::ClipToWholeCharacters(16, kMaiorColunaTexto, copied), copied);
}

TEST_F(ContentStream, StreamsAreTheTextsBytes)
{
    Panel p(2, 2, F5);
    p.m->Led(2, 2, true)->SetAcesa(true);
    const auto stream = p.m->SalvarNoStream(2, 2);
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(TFlexLed::LerTextoDoStream(stream), "1-1-F|2-1-F|1-2-F|2-2-T");
    EXPECT_EQ(TFlexLed::LerTextoDoStream(std::nullopt), "");

    Panel q(2, 2, F5);
    q.m->CarregarDoStream(std::nullopt);
    EXPECT_FALSE(q.m->Led(2, 2, true)->Acesa());
    q.m->CarregarDoStream(stream);
    EXPECT_TRUE(q.m->Led(2, 2, true)->Acesa());
}

} // namespace
