/*
 * Tests how a project file is sized and written from route lines. EstimatedProjectBytes predicts
 * the file's size, and WriteProject writes the lines to a path, refusing with both sizes when the
 * disk cannot hold the project. Lines builds the input, and FreeBytes sets the free-space figure
 * the writer sees for one scope and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "keytext.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "savefile.h"
#include "testsupport.h"
#include "usererror.h"
#include "usertext.h"

using testsupport::TempDir;

namespace {

// Every slot of the front and the side of `numbers` destinations, each a
// 16 x 128 panel with some LEDs lit.
std::vector<import::RouteLine> Lines(int numbers)
{
    // Gives 16 lines per number, eight slots on each of the front (F) and side (L), so 40 numbers
    // make 640 lines.
    std::vector<import::RouteLine> lines;
    for (int n = 1; n <= numbers; ++n) {
        for (PanelPosition position : {PanelPosition::F, PanelPosition::L}) {
            for (int slot = 1; slot <= 8; ++slot) {
                import::RouteLine line;
                line.number = n;
                line.position = position;
                line.rows = 16;
                line.columns = 128;
                line.slot = slot;
                line.content = PackedContent(16, 128);
                // Lights one LED in every third column, 43 columns from 1 to 127, in row 1 + c %
                // 16, so the lit row changes along the panel and no content is blank.
                for (int c = 1; c <= 128; c += 3) {
                    line.content.Acender(1 + c % 16, c);
                }
                line.label = "N" + std::to_string(n);
                lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

class FreeBytes {
  public:
    // Overrides the free space until this object is destroyed; copying is deleted so that only one
    // object resets it.
    explicit FreeBytes(std::uint64_t bytes) { platform::SetFreeBytesForTests(bytes); }
    ~FreeBytes() { platform::SetFreeBytesForTests(std::nullopt); }
    FreeBytes(const FreeBytes&) = delete;
    FreeBytes& operator=(const FreeBytes&) = delete;
};

} // namespace

// The estimate decides what a disk must hold: below the real size, a full
// disk would still be met halfway; far above, a project that fits would be
// refused.
TEST(ProjectBuilder, TheEstimateIsNeverBelowTheFileAndNotFarAbove)
{
    TempDir dir;
    for (int numbers : {1, 40}) {
        SCOPED_TRACE(numbers);
        const auto lines = Lines(numbers);
        const std::string path = dir.File("p" + std::to_string(numbers) + ".ov1");
        import::WriteProject(lines, store::TipoOnibusGravado(ModeloOnibus::moAvulso), path);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        const auto estimate = import::EstimatedProjectBytes(lines);
        EXPECT_GE(estimate, static_cast<std::uint64_t>(st.st_size));
        // The upper bound is three times the real size plus 256 KiB of slack.
        EXPECT_LE(estimate, static_cast<std::uint64_t>(st.st_size) * 3 + 256 * 1024);
    }
}

TEST(ProjectBuilder, AProjectTheDiskCannotHoldIsRefusedWithBothSizes)
{
    TempDir dir;
    const std::string path = dir.File("p.ov1");
    const auto lines = Lines(40);
    // 100000 free bytes, which the test expects to be too little for the project of 40 numbers.
    const FreeBytes nearlyFull(100000);
    try {
        import::WriteProject(lines, store::TipoOnibusGravado(ModeloOnibus::moAvulso), path);
        ADD_FAILURE() << "written";
    } catch (const platform::UserError& e) {
        // The message names the path, the estimate as DescribeBytes words it, and the free space,
        // where 100000 bytes shows as 0 MB.
        EXPECT_EQ(testsupport::KeyText(e.Text()),
                  "IMPORT_DISCO_CHEIO(" + path + ", "
                      + import::DescribeBytes(import::EstimatedProjectBytes(lines)) + ", 0 MB)");
    }
    // The refusal comes before anything is created at the path.
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}
