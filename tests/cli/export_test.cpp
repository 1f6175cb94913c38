/*
 * Exercises the `export` subcommand end to end. Each test builds a project with WriteProject or
 * `import`, runs the CLI through RunCli, and checks the exit status, stderr and the exported file
 * as `inspect` prints it. Block and the drawing lambda cut one header's text out of that printout,
 * so labels and pixel drawings can be compared per address. Failing runs must also leave no output
 * file. Some tests pass an empty TempDir as the program folder, so no font file is present when
 * they start.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include "projectfixture.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::Has;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// The text `inspect` prints for the block whose first line starts with `header`.
std::string Block(const std::string& shown, const std::string& header)
{
    // Matching a newline before header means the header must start a line. A header on the very
    // first line of shown has nothing before it and gives the empty string.
    const auto start = shown.find("\n" + header);
    if (start == std::string::npos) {
        return {};
    }
    // The block ends at the next blank line, or at the end of the text when there is none. For
    // shown "x\nH a\nb\n\nc" and header "H": start is 1 and end is 7, so the substring is taken
    // from 2 with length 5, giving "H a\nb".
    const auto end = shown.find("\n\n", start + 1);
    return shown.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

} // namespace

TEST(ExportCommand, WritesEveryAddressOfThePositionsInUse)
{
    TempDir dir;
    const std::string project = dir.File("linha.ov1");
    // Going by the checks below, the first number is the address and the second the destination
    // number. A true in fourth place makes the row an extra. The row with an empty text and a
    // trailing true becomes destination 3, which export must leave out.
    WriteProject(project, {{1, 1, "CENTRO"},
                           {2, 1, "VIA"},
                           {1, 2, "BAIRRO"},
                           {2, 2, "SUL"},
                           {1, 3, "", false, 8, 128, true},
                           {1, 1, "EXPRESSO", true}});
    const auto result = RunCli({"export", project, "-o", dir.File("PAINEL.ovn")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, dir.File("PAINEL.ovn"))) << result.out;

    const auto shown = RunCli({"inspect", dir.File("PAINEL.ovn")});
    ASSERT_EQ(shown.status, 0) << shown.err << shown.out;
    for (const char* block :
         {"destination 1, address 1,", "destination 2, address 1,", "destination 1, address 2,",
          "destination 2, address 5,", "extra 1, address 1,"}) {
        EXPECT_TRUE(Has(shown.out, block)) << block << "\n" << shown.out;
    }
    EXPECT_FALSE(Has(shown.out, "destination 3,")) << "the placeholder is not exported";
    // The typed texts reach the file on their addresses; 5 repeats 2.
    EXPECT_TRUE(Has(Block(shown.out, "destination 1, address 1,"), "label \"CENTRO\""))
        << shown.out;
    EXPECT_TRUE(Has(Block(shown.out, "destination 2, address 1,"), "label \"BAIRRO\""))
        << shown.out;
    EXPECT_TRUE(Has(Block(shown.out, "extra 1, address 1,"), "label \"EXPRESSO\"")) << shown.out;
    // Cuts each block from " columns of " on, so two addresses are compared by their drawing
    // alone. The marker must be present, because substr throws when find returns npos.
    auto drawing = [&](const std::string& header) {
        const std::string block = Block(shown.out, header);
        return block.substr(block.find(" columns of "));
    };
    // Address 5 repeats address 2's drawing, while address 2 still differs between destinations 1
    // and 2.
    EXPECT_EQ(drawing("destination 2, address 5,"), drawing("destination 2, address 2,"));
    EXPECT_NE(drawing("destination 2, address 2,"), drawing("destination 1, address 2,"));
}

TEST(ExportCommand, KeepsAnExistingFileUnlessForced)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "A"}});
    const std::string target = dir.File("OUT.ovn");
    testsupport::WriteFile(target, "old");

    // Without --force the run fails with status 1, says the file exists and leaves "old" in it.
    const auto declined = RunCli({"export", project, "-o", target});
    EXPECT_EQ(declined.status, 1);
    EXPECT_TRUE(Has(declined.err, "exists")) << declined.err;
    EXPECT_EQ(ReadFile(target), "old");

    const auto forced = RunCli({"export", project, "-o", target, "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(ReadFile(target), "old");
}

TEST(ExportCommand, RefusesProjectsWithoutDestinationsAndBadFiles)
{
    TempDir dir;
    const std::string extrasOnly = dir.File("extras.ov1");
    WriteProject(extrasOnly, {{1, 1, "X", true}});
    testsupport::WriteFile(dir.File("text.ov1"), "not a project");

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 1 marks files that cannot be exported. Status 2 marks misused options: no -o, or -o
    // with nothing after it.
    const std::vector<Case> cases = {
        {{"export", extrasOnly, "-o", dir.File("a.ovn"), "--lang", "pt"},
         1,
         "Arquivo n\xC3\xA3o cont\xC3\xA9m destinos informados"},
        {{"export", dir.File("text.ov1"), "-o", dir.File("b.ovn")},
         1,
         "is not a letreiro project file"},
        {{"export", dir.File("missing.ov1"), "-o", dir.File("c.ovn")}, 1, "no such file"},
        {{"export", extrasOnly}, 2, "-o FILE"},
        {{"export", extrasOnly, "-o"}, 2, "needs a file name"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[1] << ": " << result.err;
        EXPECT_TRUE(Has(result.err, c.message)) << result.err;
    }
    // access returns -1 for an absent file, so none of the failing runs may have created its
    // target.
    for (const char* name : {"a.ovn", "b.ovn", "c.ovn"}) {
        EXPECT_EQ(access(dir.File(name).c_str(), F_OK), -1) << name;
    }
}

namespace {

// A copy of a project without one column, as an older tool may write it.
void CopyWithoutColumn(const std::string& project, const std::string& copy,
                       const std::string& column)
{
    // The copy starts as the project's bytes, and SQLite then drops the column in place. The
    // ASSERT returns from this helper only, so the caller goes on even if the open fails.
    testsupport::WriteFile(copy, ReadFile(project));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    const std::string sql = "ALTER TABLE Cds_DestinosExtras DROP COLUMN " + column;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    // Searching again from at + 1 also counts overlapping matches: Count("aaa", "aa") is 2.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(ExportCommand, AProjectMissingAColumnIsNamedAndNeverExportsEmpty)
{
    TempDir dir;
    TempDir program; // Portuguese, with no font file yet
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "CENTRO"}, {1, 2, "BAIRRO"}, {1, 1, "{Time}", true}});
    struct Case {
        const char* column;
        bool exports;
    };
    // Dropping NRO_DESTINO or PAINEL must make export fail with status 1. Its message names the
    // column, and no output file appears. Dropping the other two columns must still export. For
    // every column, both list and export print the warning once.
    for (const Case& c : {Case{"NRO_DESTINO", false}, Case{"PAINEL", false},
                          Case{"TAMANHO_MENSAGEM", true}, Case{"FONTE_HORARIO", true}}) {
        SCOPED_TRACE(c.column);
        const std::string copy = dir.File(std::string(c.column) + ".ov1");
        CopyWithoutColumn(project, copy, c.column);
        const std::string warning =
            std::string("AVISO: o arquivo do projeto n\xC3\xA3o tem a coluna ") + c.column;
        const auto listed = RunCli({"list", copy, "--lang", "pt"}, program.Path());
        // Count, not Has, so a warning printed twice fails.
        EXPECT_EQ(Count(listed.err, warning), 1u) << listed.err;

        const std::string output = dir.File(std::string(c.column) + ".ovn");
        const auto exported =
            RunCli({"export", copy, "-o", output, "--lang", "pt"}, program.Path());
        EXPECT_EQ(Count(exported.err, warning), 1u) << exported.err;
        EXPECT_EQ(exported.status, c.exports ? 0 : 1) << exported.err;
        if (!c.exports) {
            EXPECT_TRUE(Has(exported.err, "nenhum destino do projeto tem painel e n\xC3\xBAmero"))
                << exported.err;
            EXPECT_TRUE(Has(exported.err, std::string("as colunas: ") + c.column)) << exported.err;
            EXPECT_EQ(access(output.c_str(), F_OK), -1);
        }
    }
}

TEST(ExportCommand, APanelWithExtrasOnlyIsNamedWithItsPosition)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // An extra at address 14 with no destination on that panel must be refused. The message names
    // the position and the address, and shows no unfilled "= 0".
    WriteProject(project, {{1, 1, "CENTRO"}, {14, 1, "PROXIMA PARADA", true, 8, 96}});
    const auto result = RunCli({"export", project, "-o", dir.File("p.ovn"), "--lang", "pt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Has(result.err, "I1 (endere\xC3\xA7o 14) tem extras mas nenhum destino"))
        << result.err;
    EXPECT_FALSE(Has(result.err, "= 0")) << result.err;
}

TEST(ExportCommand, CompletesAFreshFontFileBeforeReadingTheDepartureTimeDigits)
{
    TempDir dir;
    TempDir program; // a fresh install: no FONTES17.INI beside the program
    const std::string project = dir.File("p.ov1");
    testsupport::WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,text\n"
                                              "D,1,F,8,128,CENTRO\nE,1,F,8,128,{Time}\n");
    ASSERT_EQ(RunCli({"import", dir.File("r.csv"), "-o", project}).status, 0);
    // With an empty program folder, export must create FONTES17.INI there and still write the
    // {Time} extra with one font table.
    const auto result = RunCli({"export", project, "-o", dir.File("p.ovn")}, program.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(access(program.File("FONTES17.INI").c_str(), F_OK), 0);
    EXPECT_TRUE(Has(RunCli({"inspect", dir.File("p.ovn")}).out, "1 extra, 1 font table\n"))
        << result.out;
}
