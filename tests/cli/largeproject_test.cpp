// A project built like the scale benchmark's, from a generated route list of
// a large fleet: every command that shows a panel must show the same bytes.
// What render draws for a number and position is what inspect decodes from
// the exported controller file for that address, and the labels list gives
// are the ones the file keeps, so making one command faster cannot change
// what it shows without the others disagreeing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sampleroutelist.h"
#include "testsupport.h"

using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

struct Drawn {
    std::string label;
    std::vector<std::string> rows;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The label and drawn rows inspect shows for one block ("destination 1,
// address 1, ..."); an empty label when the block is missing.
Drawn InspectedBlock(const std::string& inspected, const std::string& kind, int number, int address)
{
    const std::vector<std::string> lines = Lines(inspected);
    const std::string head =
        kind + " " + std::to_string(number) + ", address " + std::to_string(address) + ",";
    Drawn block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(head, 0) != 0) {
            continue;
        }
        for (++i; i < lines.size() && !lines[i].empty(); ++i) {
            const std::string line = lines[i].substr(2);
            if (line.rfind("label \"", 0) == 0) {
                block.label = line.substr(7, line.size() - 8);
            } else if (line.find_first_not_of("#.") == std::string::npos) {
                block.rows.push_back(line);
            }
        }
        break;
    }
    return block;
}

// What render shows of one panel's first slot: "F slot 1, 16 x 128, label
// "..."" and the rows under it.
Drawn RenderedSlot(const std::string& rendered)
{
    const std::vector<std::string> lines = Lines(rendered);
    Drawn slot;
    if (lines.empty()) {
        return slot;
    }
    const auto label = lines[0].find("label \"");
    slot.label = lines[0].substr(label + 7, lines[0].size() - label - 8);
    for (std::size_t i = 1; i < lines.size() && lines[i].find(" slot ") == std::string::npos; ++i) {
        slot.rows.push_back(lines[i]);
    }
    return slot;
}

} // namespace

TEST(LargeProject, CommandsShowTheSameBytes)
{
    TempDir program;
    TempDir dir;
    WriteFile(dir.File("routes.csv"), sampleroutes::RouteListCsv(250, 6));
    const std::string project = dir.File("fleet.ov1");
    const auto imported = RunCli({"import", dir.File("routes.csv"), "-o", project}, program.Path());
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto exported = RunCli({"export", project, "-o", dir.File("PAINEL.ovn")}, program.Path());
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto inspected = RunCli({"inspect", dir.File("PAINEL.ovn")}, program.Path());
    ASSERT_EQ(inspected.status, 0) << inspected.err;

    // The controller file keeps the first 12 bytes of the front's label:
    // number 1's route number 137 and the destination the generated list
    // gives it, typed right after the number.
    EXPECT_EQ(InspectedBlock(inspected.out, "destination", 1, 1).label,
              "137S\xC3\x83O JOS\xC3\x89");

    // list shows each number's labels, the slots apart by "|", front then
    // side; the file keeps the start of the front's.
    std::vector<std::vector<std::string>> listed[2];
    for (bool extras : {false, true}) {
        std::vector<std::string> args = {"list", project};
        if (extras) {
            args.push_back("--extras");
        }
        const auto run = RunCli(args, program.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), extras ? 7u : 251u) << run.out;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            SCOPED_TRACE(lines[n]);
            std::vector<std::string> columns;
            for (std::size_t start = 0; start <= lines[n].size();) {
                const auto tab = std::min(lines[n].find('\t', start), lines[n].size());
                columns.push_back(lines[n].substr(start, tab - start));
                start = tab + 1;
            }
            ASSERT_EQ(columns.size(), 3u);
            EXPECT_EQ(columns[0], std::to_string(n));
            const std::string held = InspectedBlock(inspected.out, extras ? "extra" : "destination",
                                                    static_cast<int>(n), 1)
                                         .label;
            EXPECT_FALSE(held.empty());
            EXPECT_EQ(columns[1].rfind(held, 0), 0u) << held;
            listed[extras].push_back(columns);
        }
    }

    // render draws, for a number and position, what the file holds for that
    // address, under the label list shows.
    const struct {
        int number;
        const char* position;
        int address;
    } kPanels[] = {{1, "F", 1}, {125, "F", 1}, {250, "F", 1}, {1, "L", 2}, {250, "L", 2}};
    for (const auto& panel : kPanels) {
        SCOPED_TRACE(std::to_string(panel.number) + panel.position);
        const auto rendered = RunCli({"render", project, "--number", std::to_string(panel.number),
                                      "--position", panel.position, "--slot", "1"},
                                     program.Path());
        ASSERT_EQ(rendered.status, 0) << rendered.err;
        const Drawn drawn = RenderedSlot(rendered.out);
        const std::string& label =
            listed[0][static_cast<std::size_t>(panel.number) - 1][panel.address == 1 ? 1 : 2];
        EXPECT_EQ(drawn.label, label.substr(0, label.find('|')));
        const Drawn held =
            InspectedBlock(inspected.out, "destination", panel.number, panel.address);
        ASSERT_EQ(drawn.rows.size(), held.rows.size()) << rendered.out;
        ASSERT_FALSE(held.rows.empty());
        for (std::size_t row = 0; row < held.rows.size(); ++row) {
            // A text shorter than the panel still shows the whole panel, dark
            // past what the file holds.
            const std::string& line = drawn.rows[row];
            ASSERT_GE(line.size(), held.rows[row].size()) << "row " << row;
            EXPECT_EQ(line.substr(0, held.rows[row].size()), held.rows[row]) << "row " << row;
            EXPECT_EQ(line.find('#', held.rows[row].size()), std::string::npos) << "row " << row;
        }
    }
}
