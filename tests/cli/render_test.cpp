/*
 * Checks the `render` command on projects built by the fixture and on files made by `import` and
 * `export`. The expected drawings are not written by hand: each comes from running `type` with the
 * same keys and size, with the position code, slot, size and label put in front. Lookups that find
 * no panel exit with 1, and bad arguments exit with 2; both name the cause on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "projectfixture.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// What `render` should print for a front or rear panel typed with these
// keys: the label and the lit cells that `type` gives for them.
std::string Typed(const char* code, const std::string& keys, int rows, int columns)
{
    const auto typed =
        RunCli({"type", "--rows", std::to_string(rows), "--cols", std::to_string(columns), keys});
    EXPECT_EQ(typed.status, 0) << typed.err;
    const std::string& text = typed.out;
    const std::string label = text.substr(7, text.find('\n') - 7); // after "label: "
    // Walking back from the end, the first rfind lands on the final newline and each later one
    // goes up a line. After rows + 1 steps (nine for 8 rows), start sits just before the last
    // `rows` lines, which are the lit matrix.
    std::size_t start = text.size();
    for (int line = 0; line <= rows; ++line) {
        start = text.rfind('\n', start - 1);
    }
    return std::string(code) + " slot 1, " + std::to_string(rows) + " x " + std::to_string(columns)
           + ", label \"" + label + "\"\n" + text.substr(start + 1);
}

} // namespace

TEST(RenderCommand, DrawsWhatWasTypedOnEachPanel)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // Panel 1 gives the F block and panel 3 the T block. The second panel-1 row for number 1 is an
    // extra, so the default output leaves it out and `--extras` shows only that row.
    WriteProject(project, {{1, 1, "CENTRO"},
                           {3, 1, "{AlignRight}42", false, 8, 64},
                           {1, 2, "OUTRO"},
                           {1, 1, "EXTRA", true}});

    const auto all = RunCli({"render", project, "--number", "1"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, Typed("F", "CENTRO", 8, 128) + Typed("T", "{AlignRight}42", 8, 64));

    const auto rear =
        RunCli({"render", project, "--number", "1", "--position", "T", "--slot", "1"});
    EXPECT_EQ(rear.out, Typed("T", "{AlignRight}42", 8, 64));
    const auto extra = RunCli({"render", project, "--number", "1", "--extras"});
    EXPECT_EQ(extra.out, Typed("F", "EXTRA", 8, 128));
    // Both sides of the comparisons above come from the same typing code, so this check pins one
    // literal row of the drawing.
    EXPECT_NE(all.out.find("label \"CENTRO\"\n.#####."), std::string::npos) << all.out;

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Number 2 has only an F panel, so asking for L fails the same way as a number with no panels.
    for (const Case& c : std::vector<Case>{
             {{"render", project, "--number", "3"}, 1, "destination 3 has no panel"},
             {{"render", project, "--number", "2", "--position", "L"},
              1,
              "destination 2 has no panel"},
             {{"render", project, "--number", "1", "--position", "X"}, 2, "--position"},
             {{"render", project}, 2, "--number is required"},
             {{"render", project, "--number", "1", "--slot", "9"}, 2, "--slot"},
         }) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(RenderCommand, ShowsEveryColumnTheControllerFileHoldsOfAScrollingText)
{
    TempDir dir;
    testsupport::WriteFile(dir.File("r.csv"), "kind,number,position,rows,cols,scroll,text\n"
                                              "D,1,L,8,80,1,TERMINAL CENTRO H\n"
                                              "D,2,L,8,80,1,CENTRO\n");
    ASSERT_EQ(RunCli({"import", dir.File("r.csv"), "-o", dir.File("r.ov1")}).status, 0);
    ASSERT_EQ(RunCli({"export", dir.File("r.ov1"), "-o", dir.File("r.ovn")}).status, 0);
    const auto shown = RunCli({"inspect", dir.File("r.ovn")});
    for (const char* number : {"1", "2"}) {
        SCOPED_TRACE(number);
        // The column count is read from the first line after this block that holds " columns of ".
        // stoul skips that line's leading spaces.
        const auto block = shown.out.find(std::string("destination ") + number + ", address 2,");
        ASSERT_NE(block, std::string::npos) << shown.out;
        // "  122 columns of 8 rows:"
        const auto columnsLine = shown.out.rfind('\n', shown.out.find(" columns of ", block)) + 1;
        const auto columns = std::stoul(shown.out.substr(columnsLine));
        const auto rendered = RunCli({"render", dir.File("r.ov1"), "--number", number});
        ASSERT_EQ(rendered.status, 0) << rendered.err;
        const auto firstRow = rendered.out.find('\n') + 1;
        // The first output line is the label header, so the second line is the top matrix row and
        // its length is the drawn width.
        const auto width = rendered.out.find('\n', firstRow) - firstRow;
        // A text shorter than the panel still shows the whole panel.
        EXPECT_EQ(width, std::max<std::size_t>(columns, 80)) << rendered.out;
        if (std::string(number) == "1") {
            EXPECT_EQ(columns, 122u) << "the file holds up to the last lit column";
        }
    }
}
