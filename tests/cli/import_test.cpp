/*
 * Tests `import`, which turns a CSV route list into a project file. The columns are kind, number,
 * position, rows, cols and text, with optional ones such as slot, time, font, division and scroll.
 * Passing runs are checked through `list`, `render`, `export` and `inspect`. Failing runs must
 * exit 1, print a message built by At and Said from a key and its arguments, and write no project.
 * TypedCells and InspectedCells cut lit cells from `type` and `inspect` output, so an exported
 * block can be compared with the same keys typed directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "importtexts.h"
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

// The lit cells `type` prints for keys on a panel, one line per row.
std::string TypedCells(const std::string& keys, int rows, int columns)
{
    const auto typed =
        RunCli({"type", "--rows", std::to_string(rows), "--cols", std::to_string(columns), keys});
    EXPECT_EQ(typed.status, 0) << typed.err;
    // Walking back rows + 1 newlines keeps the last rows lines, provided the output ends in a
    // newline. For rows 2 and output "h\nr1\nr2\n", the rfind calls land on 7, 4 and 1, and the
    // result is "r1\nr2\n".
    std::size_t start = typed.out.size();
    for (int line = 0; line <= rows; ++line) {
        start = typed.out.rfind('\n', start - 1);
    }
    return typed.out.substr(start + 1);
}

// The cells `inspect` draws for a block, without their indentation.
std::string InspectedCells(const std::string& shown, const std::string& header)
{
    const auto block = shown.find("\n" + header);
    if (block == std::string::npos) {
        return "(no block " + header + ")";
    }
    // Rows follow the " rows:" line. Each line indented by two spaces is appended without its
    // indent but with its newline, so the result has the same shape as TypedCells. The first
    // unindented line ends the block.
    auto at = shown.find(" rows:\n", block);
    std::string cells;
    for (at += 7; at < shown.size() && shown.compare(at, 2, "  ") == 0;
         at = shown.find('\n', at) + 1) {
        cells += shown.substr(at + 2, shown.find('\n', at) - at - 1);
    }
    return cells;
}

} // namespace

TEST(ImportCommand, ImportedTextsExportOnTheirAddresses)
{
    TempDir dir;
    // The header has a space before Number, lines end in \r\n, and a blank line sits in the
    // middle. The quoted fields keep their comma and turn doubled quotes into one, and position f
    // is given in lower case; the import must accept all of this.
    WriteFile(dir.File("rotas.csv"), "Kind, Number,Position,Rows,Cols,Text\r\n"
                                     "D,1,F,8,128,CENTRO\r\n"
                                     "D,1,L,8,128,\"VIA, NORTE\"\r\n"
                                     "\r\n"
                                     "D,2,F,8,128,\"DIZ \"\"OI\"\"\"\r\n"
                                     "E,1,f,8,128,{AlignCenter}S\xC3\x83O JOS\xC3\x89\r\n");
    const auto imported = RunCli({"import", dir.File("rotas.csv"), "-o", dir.File("rotas.ov1")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(Has(imported.out, dir.File("rotas.ov1"))) << imported.out;

    // list prints one line per destination, with the F label and then the L label after tabs.
    // Destination 2 has no L row, hence its trailing tab.
    const auto listed = RunCli({"list", dir.File("rotas.ov1")});
    // Labels are the characters typed, as the matrix makes them: the comma
    // and the quotes reach the sign too.
    EXPECT_TRUE(Has(listed.out, "\n1\tCENTRO\tVIA, NORTE\n2\tDIZ \"OI\"\t\n")) << listed.out;

    const auto exported = RunCli({"export", dir.File("rotas.ov1"), "-o", dir.File("PAINEL.ovn")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto shown = RunCli({"inspect", dir.File("PAINEL.ovn")});
    ASSERT_EQ(shown.status, 0) << shown.err;
    struct Case {
        const char* header;
        std::string keys;
    };
    // Each exported block must light exactly the cells `type` lights for its text on an 8 by 128
    // panel. The L text appears at both address 2 and address 5.
    for (const Case& c :
         std::vector<Case>{{"destination 1, address 1,", "CENTRO"},
                           {"destination 1, address 2,", "VIA, NORTE"},
                           {"destination 1, address 5,", "VIA, NORTE"},
                           {"destination 2, address 1,", "DIZ \"OI\""},
                           {"extra 1, address 1,", "{AlignCenter}S\xC3\x83O JOS\xC3\x89"}}) {
        EXPECT_EQ(InspectedCells(shown.out, c.header), TypedCells(c.keys, 8, 128)) << c.header;
    }
    // Only destination 1 has an L row.
    EXPECT_FALSE(Has(shown.out, "destination 2, address 2,")) << "L has no destination 2";
}

TEST(ImportCommand, ReadsSpreadsheetExportsInEitherEncodingAndSeparator)
{
    TempDir dir;
    // The first file is UTF-8 with a byte-order mark and a quoted field. The second is single-byte
    // Windows-1252 with no mark. Both use semicolons, and both must list the same.
    const std::string expected = "\n1\tS\xC3\xA3o Paulo\n2\tLAPA\n";
    for (const std::string& csv :
         {std::string("\xEF\xBB\xBFkind;number;position;rows;cols;text\r\n"
                      "D;1;F;8;128;S\xC3\xA3o Paulo\r\nD;2;F;8;128;\"LAPA\"\r\n"),
          std::string("kind;number;position;rows;cols;text\r\n"
                      "D;1;F;8;128;S\xE3o Paulo\r\nD;2;F;8;128;LAPA\r\n")}) {
        WriteFile(dir.File("r.csv"), csv);
        const auto imported =
            RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--force"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        const auto listed = RunCli({"list", dir.File("r.ov1")});
        EXPECT_TRUE(Has(listed.out, expected)) << listed.out;
    }
}

TEST(ImportCommand, ABadLineStopsTheImportNamingLineAndColumn)
{
    TempDir dir;
    const std::string bad = dir.File("bad.csv");
    struct Case {
        std::string csv;
        std::string message;
    };
    const std::string header = "kind,number,position,rows,cols,text\n";
    // At names the file, the line (counting the header as 1) and the column. The column is given
    // by its header name, or by its 1-based field number where it has no name, as with the 7 for
    // the extra field; an unclosed quote gives no column at all. The cases cover gaps in
    // destination or extra numbers, the ranges 1 to 9999 for number and 1 to 255 for cols, a
    // repeated slot, and a slot with another size. They also cover scroll on an extra, missing or
    // unknown header columns, and a comma that splits a text into a seventh field.
    const std::vector<Case> cases = {
        {header + "D,1,F,8,128,A\nD,1,Z,8,128,B\n",
         At(bad, 3, "position") + Said("IMPORT_POSICAO_DESCONHECIDA", {Quoted("Z")})},
        {header + "D,1,F,8,40,TERMINAL CENTRAL\n",
         At(bad, 2, "text") + Said("IMPORT_TEXTO_NAO_CABE", {8, 40})},
        {header + "D,1,F,8,128,A\nD,3,F,8,128,C\n",
         At(bad, 3, "number") + Said("IMPORT_DESTINO_FALTANDO", {2, 3})},
        {header + "D,1,F,8,128,A\nE,2,F,8,128,C\n",
         At(bad, 3, "number") + Said("IMPORT_EXTRA_FALTANDO", {1, 2})},
        {header + "D,x,F,8,128,A\n",
         At(bad, 2, "number") + Said("IMPORT_NUMERO_INVALIDO", {Quoted("x")})},
        {header + "D,0,F,8,128,A\n",
         At(bad, 2, "number") + Said("IMPORT_NUMERO_FORA_DA_FAIXA", {1, 9999, Utf8Text("0")})},
        {header + "X,1,F,8,128,A\n",
         At(bad, 2, "kind") + Said("IMPORT_TIPO_INVALIDO", {Quoted("X")})},
        {header + "D,1,F,8,128,{Nope}\n",
         At(bad, 2, "text") + Said("TECLAS_DESCONHECIDA", {platform::Cp1252Text("Nope")})},
        {header + "D,1,F,8,128,A\nD,1,F,8,128,B\n",
         At(bad, 3, "slot") + Said("IMPORT_SLOT_REPETIDO", {1, 2})},
        {header + "D,1,F,8,128,A\n\"D,1,F,16,128,B\n",
         At(bad, 3) + Said("IMPORT_ASPAS_NAO_FECHADAS")},
        {"kind,number,position,rows,cols,text,scroll\nE,1,F,8,128,A,1\n",
         At(bad, 2, "scroll") + Said("IMPORT_EXTRA_SEM_ROLAGEM")},
        {"kind,number,position,rows,cols,text,slot\nD,1,F,8,128,A,1\nD,1,F,16,128,B,2\n",
         At(bad, 3, "rows") + Said("IMPORT_SLOT_OUTRO_TAMANHO", {2})},
        {"kind,number,position,rows,text\nD,1,F,8,A\n",
         At(bad, 1, "cols") + Said("IMPORT_COLUNA_AUSENTE")},
        {"kind,number,position,rows,cols,text,color\n",
         At(bad, 1, "7") + Said("IMPORT_COLUNA_DESCONHECIDA", {Quoted("color")})},
        {header + "D,10000,F,8,128,A\n",
         At(bad, 2, "number") + Said("IMPORT_NUMERO_FORA_DA_FAIXA", {1, 9999, Utf8Text("10000")})},
        {header + "D,1,F,8,257,A\n",
         At(bad, 2, "cols") + Said("IMPORT_NUMERO_FORA_DA_FAIXA", {1, 255, Utf8Text("257")})},
        // A price in a text without quotes would lose its cents.
        {header + "D,1,F,8,128,Tarifa 4,40\n",
         At(bad, 2, "7") + Said("IMPORT_CAMPOS_ALEM_DO_CABECALHO", {7, 6, Quoted("40")})},
    };
    // The same bad.csv is rewritten for each case, and bad.ov1 must never appear.
    for (const Case& c : cases) {
        WriteFile(bad, c.csv);
        const auto result = RunCli({"import", bad, "-o", dir.File("bad.ov1")});
        EXPECT_EQ(result.status, 1) << c.csv;
        EXPECT_TRUE(Has(result.err, c.message)) << c.message << "\n" << result.err;
        EXPECT_EQ(access(dir.File("bad.ov1").c_str(), F_OK), -1) << "nothing written for\n"
                                                                 << c.csv;
    }
}

TEST(ImportCommand, ALongScrollingTextIsRefusedAndTheProjectKept)
{
    TempDir dir;
    const std::string project = dir.File("keep.ov1");
    // A 3000-letter scrolling text imports, and list must read back what import wrote.
    WriteFile(dir.File("short.csv"), "kind,number,position,rows,cols,scroll,text\n"
                                     "D,1,F,16,128,1,"
                                         + std::string(3000, 'W') + "\n");
    ASSERT_EQ(RunCli({"import", dir.File("short.csv"), "-o", project}).status, 0);
    const std::string kept = testsupport::ReadFile(project);
    const auto listed = RunCli({"list", project});
    EXPECT_EQ(listed.status, 0) << listed.err << "the reader takes what the import wrote";

    // 11,000 letters would run past the longest scrolling text there is.
    WriteFile(dir.File("long.csv"), "kind,number,position,rows,cols,scroll,text\n"
                                    "D,1,F,16,128,1,"
                                        + std::string(11000, 'W') + "\n");
    // With --force the import still refuses the 11000 letters, quoting 32767 in its message. The
    // existing project keeps its bytes.
    const auto result = RunCli({"import", dir.File("long.csv"), "-o", project, "--force"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Has(result.err,
                    At(dir.File("long.csv"), 2, "text") + Said("IMPORT_ROLAGEM_LONGA", {32767})))
        << result.err;
    EXPECT_TRUE(testsupport::ReadFile(project) == kept);
}

TEST(ImportCommand, SaysWhichCharactersItsFontsLeaveOut)
{
    // A font file whose 16x7 has no capital Á and no '#': the sign shows
    // "RODOVIARIA 5", and the user must hear of both.
    TempDir program;
    WriteFile(program.File("FONTES17.INI"), "[Lumivaria 16x7]\r\n193=\r\n35=\r\n");
    TempDir dir;
    WriteFile(dir.File("r.csv"),
              "kind,number,position,rows,cols,text\nD,1,F,16,128,RODOVIÁRIA #5\n");
    const auto result =
        RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1")}, program.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.err,
                    At(dir.File("r.csv"), 2, "text")
                        + Said("IMPORT_SEM_GLIFO_DIGITADO",
                               {Quoted("Á"), Utf8Text("Lumivaria 16x7"), Quoted("A"),
                                Utf8Text(Said("IMPORT_DESTINO_NO_PAINEL", {1, Utf8Text("F")}))})))
        << result.err;
    EXPECT_TRUE(Has(result.err,
                    At(dir.File("r.csv"), 2, "text")
                        + Said("IMPORT_SEM_GLIFO_OMITIDO",
                               {Quoted("#"), Utf8Text("Lumivaria 16x7"),
                                Utf8Text(Said("IMPORT_DESTINO_NO_PAINEL", {1, Utf8Text("F")}))})))
        << result.err;
    EXPECT_TRUE(Has(result.out, Said("IMPORT_RESUMO_UMA_LETRA_SIMPLES", {1, 1}) + "\n"))
        << result.out;
    EXPECT_TRUE(Has(RunCli({"list", dir.File("r.ov1")}).out, "RODOVIARIA 5"));
}

TEST(ImportCommand, StoresRowsAsTheDesignerDoes)
{
    TempDir dir;
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,slot,time,division,text\n"
                                 "D,1,T,16,96,1,5,20,AB\n"
                                 "D,1,T,16,96,3,7,20,CD\n"
                                 "D,1,L,8,80,1,2,0,LADO\n"
                                 "E,1,L,8,80,1,2,0,{Time}\n");
    ASSERT_EQ(
        RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--vehicle", "2"}).status, 0);
    const auto rendered = RunCli({"render", dir.File("r.ov1"), "--number", "1"});
    EXPECT_TRUE(Has(rendered.out, "T slot 1, 16 x 96, label \"AB\"\n")) << rendered.out;
    EXPECT_TRUE(Has(rendered.out, "T slot 3, 16 x 96, label \"CD\"\n")) << rendered.out;
    const auto exported = RunCli({"export", dir.File("r.ov1"), "-o", dir.File("R.ovn")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto shown = RunCli({"inspect", dir.File("R.ovn")});
    EXPECT_TRUE(Has(shown.out, "exposure time 5")) << shown.out;
    EXPECT_TRUE(Has(shown.out, "direction 6 (departure time)")) << shown.out;
}

// Route lists as fleets keep them, each showing one thing the import must
// say rather than guess or pass on to the export.
TEST(ImportCommand, RouteListsThatNeedAWord)
{
    TempDir dir;
    const std::string routes = dir.File("r.csv");
    const std::string header =
        "kind,number,position,rows,cols,slot,time,font,division,scroll,text\n";
    struct Case {
        const char* name;
        std::string csv;
        int status;
        std::vector<std::string> messages; // each on stderr
        std::string listed = {};           // a piece of `list` after it imported
    };
    const std::vector<Case> cases = {
        {"a font taller than the panel",
         header + "D,1,L,8,80,,,13,,,AB\n",
         1,
         {At(routes, 2, "text") + Said("IMPORT_TEXTO_NAO_CABE", {8, 80})}},
        {"a second line below the last row",
         header + "D,1,F,16,128,,,7,,,AB{Enter}CD\n",
         1,
         {At(routes, 2, "text") + Said("IMPORT_TEXTO_NAO_CABE", {16, 128})}},
        {"a panel with extras only",
         header
             + "D,1,F,16,128,,,,,,CENTRO\nD,1,L,8,80,,,,,,CENTRO\n"
               "E,1,I1,8,96,,,,,,{Font:5}PROXIMA PARADA\n",
         1,
         {At(routes, 4, "position") + Said("IMPORT_POSICAO_SO_COM_EXTRAS", {Utf8Text("I1")})}},
        {"more columns than the controller file holds",
         header + "D,1,F,16,256,,,,,,A\n",
         1,
         {At(routes, 2, "cols") + Said("IMPORT_NUMERO_FORA_DA_FAIXA", {1, 255, Utf8Text("256")})}},
        {"more rows than the controller file holds",
         header + "D,1,F,17,128,,,,,,A\n",
         1,
         {At(routes, 2, "rows") + Said("IMPORT_NUMERO_FORA_DA_FAIXA", {1, 16, Utf8Text("17")})}},
        {"a full-width digit echoed as written",
         header + "D,\xEF\xBC\x91,F,8,128,,,,,,A\n",
         1,
         {At(routes, 2, "number") + Said("IMPORT_NUMERO_INVALIDO", {Quoted("\xEF\xBC\x91")})
          + "\n"}},
        {"a character Windows-1252 lacks",
         header
             + "D,1,F,8,128,,,,,,A\xE2\x86\x92"
               "B\n",
         0,
         {At(routes, 2, "text")
          + Said("IMPORT_SEM_CODIGO_1252", {Utf8Text("\xE2\x86\x92 (U+2192)")})},
         "\n1\tAB\n"},
        {"a Windows-1252 file",
         header + "D,1,F,8,128,,,,,,LAPA\nD,2,F,8,128,,,,,,S\xC3O JOS\xC9\n",
         0,
         {Said("IMPORT_LIDO_COMO_1252", {Utf8Text(routes), 3})},
         "\n2\tS\xC3\x83O JOS\xC3\x89\n"},
        {"a UTF-8 file with a stray Windows-1252 line",
         header + "D,1,F,8,128,,,,,,S\xC3\x83O JOS\xC3\x89\nD,2,F,8,128,,,,,,JOS\xC9\n",
         1,
         {At(routes, 3) + Said("IMPORT_DUAS_CODIFICACOES", {2})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(routes, c.csv);
        const auto result = RunCli({"import", routes, "-o", dir.File("r.ov1"), "--force"});
        EXPECT_EQ(result.status, c.status) << result.err;
        for (const std::string& message : c.messages) {
            EXPECT_TRUE(Has(result.err, message)) << message << "\n" << result.err;
        }
        // No '?' may appear in stderr, so neither the full-width digit nor the arrow may be
        // printed as a question mark.
        EXPECT_FALSE(Has(result.err, "?")) << result.err;
        // Refused files leave no project, while accepted ones must list the expected piece.
        if (c.status != 0) {
            EXPECT_EQ(access(dir.File("r.ov1").c_str(), F_OK), -1) << "nothing written";
        } else {
            EXPECT_TRUE(Has(RunCli({"list", dir.File("r.ov1")}).out, c.listed));
        }
        // Removing the project keeps one case's output from passing the next case's absence check.
        unlink(dir.File("r.ov1").c_str());
    }
}

TEST(ImportCommand, KeepGoingNamesEveryBadLineAndWritesNothing)
{
    TempDir dir;
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\n"
                                 "D,1,F,8,128,CENTRO\n"
                                 "D,2,Z,8,128,LAPA\n"
                                 "D,3,F,8,40,TERMINAL CENTRAL\n"
                                 "D,4,F,8,128,{Nope}\n"
                                 "D,5,F,8,128,SE\n");
    const auto stopped = RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1")});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(Has(stopped.err, At(dir.File("r.csv"), 3, "position"))) << stopped.err;
    EXPECT_FALSE(Has(stopped.err, At(dir.File("r.csv"), 4, "text")))
        << "without --keep-going the first stops it";

    // --keep-going reports every bad line with its column and a count of 3. It still exits 1 and
    // writes nothing.
    const auto all = RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--keep-going"});
    EXPECT_EQ(all.status, 1);
    const std::string routes = dir.File("r.csv");
    for (const std::string& piece :
         {At(routes, 3, "position") + Said("IMPORT_POSICAO_DESCONHECIDA", {Quoted("Z")}),
          At(routes, 4, "text") + Said("IMPORT_TEXTO_NAO_CABE", {8, 40}),
          At(routes, 5, "text") + Said("TECLAS_DESCONHECIDA", {platform::Cp1252Text("Nope")}),
          Said("IMPORT_LINHAS_RUINS", {3})}) {
        EXPECT_TRUE(Has(all.err, piece)) << piece << "\n" << all.err;
    }
    // One bad line does not make its number look missing to the next.
    for (int line = 2; line <= 6; ++line) {
        EXPECT_FALSE(Has(all.err, At(routes, line, "number"))) << all.err;
    }
    EXPECT_EQ(access(dir.File("r.ov1").c_str(), F_OK), -1);
}

TEST(ImportCommand, CountsInWords)
{
    TempDir dir;
    WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\nD,1,F,8,128,A\n");
    // The whole stdout must equal one summary sentence. One line on one panel takes the singular
    // keys, and two lines on F and T take the plural ones.
    const auto one = RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1")});
    EXPECT_EQ(one.out, Said("IMPORT_RESUMO_UMA_LINHA",
                            {1, UserText("IMPORT_UM_PAINEL", {1}), Utf8Text(dir.File("r.ov1")),
                             UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})})
                           + "\n");
    WriteFile(dir.File("r.csv"),
              "kind,number,position,rows,cols,text\nD,1,F,8,128,A\nD,1,T,8,128,B\n");
    const auto two = RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1"), "--force"});
    EXPECT_EQ(two.out, Said("IMPORT_RESUMO",
                            {2, UserText("IMPORT_PAINEIS", {2}), Utf8Text(dir.File("r.ov1")),
                             UserText("IMPORT_RESUMO_LETRAS_SIMPLES", {0, 0})})
                           + "\n");
}
