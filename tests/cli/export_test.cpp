#include <gtest/gtest.h>

#include "projectfixture.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

bool Has(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

// The text `inspect` prints for the block whose first line starts with `header`.
std::string Block(const std::string& shown, const std::string& header)
{
    const auto start = shown.find("\n" + header);
    if (start == std::string::npos) {
        return {};
    }
    const auto end = shown.find("\n\n", start + 1);
    return shown.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

} // namespace

TEST(ExportCommand, WritesEveryAddressOfThePositionsInUse)
{
    TempDir dir;
    const std::string project = dir.File("linha.ov1");
    WriteProject(project, {{1, 1, "CENTRO"},
                           {2, 1, "VIA"},
                           {1, 2, "BAIRRO"},
                           {2, 2, "SUL"},
                           {1, 3, "", false, 8, 128, true},
                           {1, 1, "EXPRESSO", true}});
    const auto result = RunCli({"export", project, "-o", dir.File("PAINEL")});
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
    auto drawing = [&](const std::string& header) {
        const std::string block = Block(shown.out, header);
        return block.substr(block.find(" columns of "));
    };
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
    const std::vector<Case> cases = {
        {{"export", extrasOnly, "-o", dir.File("a.ovn")},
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
    for (const char* name : {"a.ovn", "b.ovn", "c.ovn"}) {
        EXPECT_EQ(access(dir.File(name).c_str(), F_OK), -1) << name;
    }
}
