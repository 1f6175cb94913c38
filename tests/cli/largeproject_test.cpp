// A project built like the scale benchmark's, from a generated route list of
// a large fleet: the controller file, the list and the drawings it gives
// are fixed to the byte, so making the commands faster changes none of them.
// The digests were taken with the commands as they were before they were
// made to scale, on this same generated list; only a deliberate change of
// typing, drawing or the controller file may change them. The drawings were
// taken again when typing came to end a scrolling text one column past its
// last glyph and render to draw that column, and again when every font
// came to draw the whole Windows-1252 repertoire (commas, quotes, accented
// capitals) and its capital O came apart from its zero.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "sampleroutelist.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// FNV-1a, 64 bits: a fingerprint of the bytes, enough to see any change.
std::string Digest(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

} // namespace

TEST(LargeProject, CommandsGiveTheSameBytes)
{
    TempDir program;
    TempDir dir;
    WriteFile(dir.File("routes.csv"), sampleroutes::RouteListCsv(250, 6));
    const std::string project = dir.File("fleet.ov1");
    const auto imported = RunCli({"import", dir.File("routes.csv"), "-o", project}, program.Path());
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto exported = RunCli({"export", project, "-o", dir.File("PAINEL.ovn")}, program.Path());
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(Digest(ReadFile(dir.File("PAINEL.ovn"))), "a8fd4b219e5682b0")
        << "the controller file";

    const struct {
        std::vector<std::string> args;
        const char* digest;
    } kOutputs[] = {
        {{"list", project, "--lang", "pt"}, "136e058719927072"},
        {{"list", project, "--extras", "--lang", "pt"}, "b7d249be7e0e51e7"},
        {{"render", project, "--number", "1"}, "51e2f44e79d63a5c"},
        {{"render", project, "--number", "124"}, "dca209b950ec3b4e"},
        {{"render", project, "--number", "250", "--position", "L"}, "1f156f5256eaf81b"},
        {{"render", project, "--number", "6", "--extras"}, "86f5a39f476ddb92"},
    };
    for (const auto& output : kOutputs) {
        const auto run = RunCli(output.args, program.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Digest(run.out), output.digest) << output.args[0] << " " << output.args[2];
    }
}
