// The designer's command line, run as a user runs it.
#include <gtest/gtest.h>

#include "desktopsupport.h"

namespace {

using desktoptest::Quote;
using testsupport::Has;

TEST(DesignerCommandLine, VersionHelpAndUsageErrors)
{
    testsupport::TempDir dir;
    // A portable folder of its own, in English.
    const auto copied =
        desktoptest::Shell("cp " + Quote(LETREIRO_DESIGNER) + " " + Quote(dir.Path()));
    ASSERT_EQ(copied.status, 0);
    // The copy's settings file, with CRLF line endings, sits beside the executable in the
    // temporary folder.
    testsupport::WriteFile(dir.File("IDIOMAS93.INI"), "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n");
    // The offscreen platform lets the designer start without a display.
    const std::string designer = "QT_QPA_PLATFORM=offscreen " + Quote(dir.File("letreiro"));

    const auto version = desktoptest::Shell(designer + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "letreiro 2.1\n");

    const auto help = desktoptest::Shell(designer + " --help");
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can only match at the start, so the help must begin with the usage
    // line.
    EXPECT_EQ(help.out.rfind("Usage: letreiro [PROJECT.ov1]\n", 0), 0u) << help.out;
    EXPECT_TRUE(Has(help.out, "\nExit status:\n")) << help.out;
    EXPECT_EQ(help.out.find('\r'), std::string::npos);

    // Each wrong command line comes with the argument the error must name: with two files it is
    // the second, and with an unknown option before a file it is the option.
    const struct {
        const char* arguments;
        const char* named;
    } wrong[] = {
        {"--bogus", "--bogus"},
        {"a.ov1 b.ov1", "b.ov1"},
        {"-x a.ov1", "-x"},
    };
    for (const auto& c : wrong) {
        const auto result = desktoptest::Shell(designer + " " + c.arguments);
        // Usage errors exit with status 2 and print only to standard error.
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_TRUE(Has(result.err, std::string("letreiro: unknown option or one file too many: ")
                                        + c.named
                                        + "\n"
                                          "Usage: letreiro [PROJECT.ov1]"))
            << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
