/*
 * Builds projects directly through TDtm_Destino's table, then runs listing on them. A successful
 * run must print a one-line summary of what it wrote and produce a file that starts as a PDF, with
 * the expected number of page objects. Every refused run must exit with its status, name the
 * reason on stderr and leave the output file unwritten.
 */
#include <gtest/gtest.h>

#include <regex>

#include "dtm_destino.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// A project of `numbers` destinations on the given panels, each labelled
// with its number, and one extra on the front panel.
void WriteProject(const std::string& path, int numbers, const std::vector<int>& panels)
{
    TDtm_Destino dtm;
    ASSERT_TRUE(dtm.AbrirTabela(""));
    store::MemTable& table = dtm.Cds_DestinosExtras();
    auto add = [&](int panel, int number, bool extra, const std::string& label) {
        // Each row is appended, filled and saved with Gravar before the next one, failing the test
        // at the first row that does not save.
        table.Append();
        table.Set("PAINEL", std::int32_t{panel});
        table.Set("NRO_DESTINO", std::int32_t{number});
        table.Set("EXTRA", extra);
        table.Set("ROTULO1", label);
        ASSERT_TRUE(dtm.Gravar());
    };
    for (int number = 1; number <= numbers; ++number) {
        for (int panel : panels) {
            add(panel, number, false, "LINHA " + std::to_string(number));
        }
    }
    // The extra is added only when there are destinations, so a project of 0 numbers has neither
    // destinations nor extras.
    if (numbers > 0) {
        add(1, 1, true, "EXTRA 1");
    }
    ASSERT_TRUE(dtm.SalvarArquivo(path));
}

// Pages of a PDF file: its page objects.
int PageCount(const std::string& pdf)
{
    // "[^s]" keeps "/Type /Pages", the node that groups the pages, out of the count.
    // "/Type/Page\n" counts, "/Type /Pages" does not.
    static const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(ListingCommand, WritesTheListingOfAProjectAsPdf)
{
    TempDir dir;
    const std::string project = dir.File("linha.ov1");
    // 40 numbers on 4 panels: the summary counts numbers, 40, not labels, and the listing must
    // fill exactly 2 pages.
    WriteProject(project, 40, {1, 2, 3, 14});

    const auto result = RunCli({"listing", project, "-o", dir.File("lista.pdf")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "wrote " + dir.File("lista.pdf") + ": 2 pages, 40 destinations\n");
    const std::string pdf = ReadFile(dir.File("lista.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(PageCount(pdf), 2);

    // The output name has no extension and must be written as given; the summary counts the single
    // extra added by WriteProject.
    const auto extras = RunCli({"listing", project, "--extras", "-o", dir.File("extras")});
    ASSERT_EQ(extras.status, 0) << extras.err;
    EXPECT_EQ(extras.out, "wrote " + dir.File("extras") + ": 1 page, 1 extra message\n");
    EXPECT_EQ(PageCount(ReadFile(dir.File("extras"))), 1);
}

TEST(ListingCommand, RefusesWhatItCannotListAndWritesNothing)
{
    TempDir dir;
    const std::string empty = dir.File("vazio.ov1");
    WriteProject(empty, 0, {});
    testsupport::WriteFile(dir.File("texto.ov1"), "not a project");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string out = dir.File("out.pdf");
    const Case cases[] = {
        {{"listing", dir.File("missing.ov1"), "-o", out}, 1, "no such file"},
        {{"listing", dir.File("texto.ov1"), "-o", out}, 1, "is not a letreiro project file"},
        {{"listing", empty, "-o", out}, 1, "has no destinations"},
        {{"listing", empty, "--extras", "-o", out}, 1, "has no extra messages"},
        {{"listing", empty}, 2, "needs one project file and -o FILE"},
        {{"listing", empty, "-o"}, 2, "-o needs a file name"},
        {{"listing", empty, "-o", out, "--landscape"}, 2, "unknown option --landscape"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // No case may write out, so it is expected to read back empty after each one, whether the
        // run failed on input or on usage.
        EXPECT_EQ(ReadFile(out), "") << c.message;
    }
}

} // namespace
