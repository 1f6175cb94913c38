// The manual pages made from the programs' help: man renders them without a
// warning, and the page of letreiro-cli has a section for every command its
// help lists.
#include <gtest/gtest.h>

#include "desktopsupport.h"

namespace {

using desktoptest::Quote;
using testsupport::Has;

std::string Rendered(const std::string& page, std::string& warnings)
{
    // A fixed width of 100 columns keeps the rendering the same on any terminal; man's warnings
    // arrive on standard error.
    const auto shown = desktoptest::Shell("MANWIDTH=100 man --warnings -E UTF-8 -l "
                                          + Quote(LETREIRO_BUILD_DIR "/desktop/" + page));
    warnings = shown.err;
    return shown.out;
}

TEST(ManualPages, RenderCleanlyWithEverySection)
{
    const struct {
        const char* page;
        std::vector<std::string> headings;
    } pages[] = {
        {"letreiro.1", {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES"}},
        {"letreiro-cli.1", {"NAME", "SYNOPSIS", "COMMANDS", "EXIT STATUS", "FILES", "EXAMPLES"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        std::string warnings;
        const std::string text = Rendered(p.page, warnings);
        EXPECT_EQ(warnings, "");
        for (const std::string& heading : p.headings) {
            // A heading counts only on a line of its own.
            EXPECT_TRUE(Has(text, "\n" + heading + "\n")) << heading;
        }
    }

    std::string warnings;
    const std::string page = Rendered("letreiro-cli.1", warnings);
    const auto help = testsupport::RunCli({"--help"});
    // Walks the lines of the CLI help that start with two spaces; `at` is on the newline, so at +
    // 3 is the first character after the indent. Deeper-indented lines are skipped, and the word
    // up to the next space or newline is taken as a command, e.g. a line "  export ..." gives
    // "export".
    for (size_t at = help.out.find("\n  "); at != std::string::npos;
         at = help.out.find("\n  ", at + 1)) {
        if (help.out[at + 3] != ' ') {
            const std::string name =
                help.out.substr(at + 3, help.out.find_first_of(" \n", at + 3) - at - 3);
            // In the rendered page each command stands alone on its line, indented three spaces.
            EXPECT_TRUE(Has(page, "\n   " + name + "\n")) << name;
        }
    }
}

} // namespace
