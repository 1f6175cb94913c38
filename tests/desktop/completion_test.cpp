// The bash completion of letreiro-cli, as bash runs it on a command line.
#include <gtest/gtest.h>

#include "desktopsupport.h"

namespace {

using desktoptest::Quote;

// The words bash offers after `line` (the last word is the one being
// completed), one a line, sorted, run in `folder`.
std::string Complete(const std::string& folder, const std::string& line)
{
    // Sources the completion script inside `folder`, so file names come back relative to it, and
    // fills COMP_WORDS from `line` unquoted: bash splits it into words, and a trailing '' becomes
    // an empty word to complete. COMP_CWORD points at that last word. With an empty COMPREPLY,
    // printf still prints one newline, which is why the `--number ''` case expects "\n".
    const std::string script = "cd " + Quote(folder) + " && source "
                               + Quote(LETREIRO_BUILD_DIR "/desktop/completion/letreiro-cli")
                               + " && COMP_WORDS=(" + line
                               + ") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1))"
                               + " && _letreiro_cli && printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    const auto result = desktoptest::Shell(script);
    // A failing script is reported with its error output, but whatever it printed is still
    // returned and compared.
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

TEST(Completion, CommandsOptionsValuesAndFilesByExtension)
{
    testsupport::TempDir dir;
    // One file per extension; the cases show each command and option offering only its own kind of
    // file.
    for (const char* file : {"linha.ov1", "PAINEL.ovn", "rotas.csv", "notas.txt"}) {
        testsupport::WriteFile(dir.File(file), "x");
    }
    const struct {
        const char* line;
        const char* offered;
    } cases[] = {
        {"letreiro-cli ex", "export\n"},
        {"letreiro-cli im", "import\nimport-gtfs\n"},
        {"letreiro-cli --v", "--version\n"},
        {"letreiro-cli export ''", "linha.ov1\n"},
        {"letreiro-cli export linha.ov1 --", "--check\n--force\n--help\n"},
        {"letreiro-cli export linha.ov1 -o ''", "PAINEL.ovn\n"},
        {"letreiro-cli import ''", "rotas.csv\n"},
        {"letreiro-cli import rotas.csv -o ''", "linha.ov1\n"},
        {"letreiro-cli inspect ''", "PAINEL.ovn\n"},
        {"letreiro-cli render linha.ov1 --position L", "L\nLA1\nLA2\nLA3\nLA4\n"},
        {"letreiro-cli render linha.ov1 --position I", "I1\nI2\nI3\n"},
        {"letreiro-cli type --font 1", "1\n10\n11\n12\n13\n"},
        {"letreiro-cli fonts --font ''", "1\n10\n11\n12\n13\n2\n3\n4\n5\n6\n7\n8\n9\n"},
        {"letreiro-cli render linha.ov1 --number ''", "\n"},
    };
    // Each case runs a fresh bash; sort orders as text, so fonts come 1, 10, 11, 12, 13, 2, 3 and
    // so on.
    for (const auto& c : cases) {
        EXPECT_EQ(Complete(dir.Path(), c.line), c.offered) << c.line;
    }
}

} // namespace
