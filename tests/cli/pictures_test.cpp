/*
 * Runs the command-line tool's render, animate and listing commands on projects written by
 * WriteProject, and checks the files they leave behind: PNG sizes and LED colours, GIF frame
 * delays and repeated frames, and PDF size and content. FindCells asks `render` for the text
 * picture of one panel and finds its first lit and dark cells. The PNG test turns those 1-based
 * cells into pixel centres, using a margin, a caption height and an LED size that it derives from
 * the image height. The animation tests decode the GIF and sum its delays in centiseconds, so each
 * cycle length is checked against the fixture's scroll steps and slot times.
 */
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <numeric>
#include <regex>

#include "decodedgif.h"
#include "projectfixture.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// Plain substring test; an empty part is always found.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The first lit and the first dark cell of a panel, as `render` draws them.
struct Cells {
    // Rows and columns count from 1, so a litRow of 0 means no lit cell was found.
    int litRow = 0, litColumn = 0, darkRow = 0, darkColumn = 0;
};

Cells FindCells(const std::string& project, const char* position)
{
    // The text picture starts with a heading line, then one line per LED row, with '#' for lit and
    // '.' for dark.
    const auto drawn = RunCli({"render", project, "--number", "1", "--position", position});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    Cells cells;
    // Skips the heading so that row 1 is the panel's top LED row.
    std::size_t at = drawn.out.find('\n') + 1;
    for (int row = 1; at < drawn.out.size(); ++row) {
        // Each row is read up to its newline, so every row, the last included, is taken to end
        // with one.
        const std::size_t end = drawn.out.find('\n', at);
        const std::string line = drawn.out.substr(at, end - at);
        const auto lit = line.find('#');
        // Only the first row with a lit LED is kept; the dark cell is the first '.' of that same
        // row, so both cells lie on one row.
        if (lit != std::string::npos && cells.litRow == 0) {
            cells = {row, static_cast<int>(lit) + 1, row, static_cast<int>(line.find('.')) + 1};
        }
        at = end + 1;
    }
    return cells;
}

} // namespace

TEST(PicturesCommand, RenderPngDrawsEveryPanelOfTheNumberInItsLedColour)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // Number 2's panel sits in the project so that only number 1's two panels go into the picture;
    // the height formula below counts exactly two panels.
    WriteProject(project, {{1, 1, "CENTRO"}, {3, 1, "42", false, 8, 64}, {1, 2, "OUTRO"}});

    QSize sizes[2];
    int index = 0;
    // Two LED sizes are drawn so that the size differences checked at the end isolate how the
    // image grows per LED.
    for (int led : {4, 7}) {
        const std::string png = dir.File("n" + std::to_string(led) + ".png");
        const auto result = RunCli(
            {"render", project, "--number", "1", "--png", png, "--led-size", std::to_string(led)});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        // The command reports the picture's size as "W x H", which must match the file it wrote.
        EXPECT_TRUE(
            Has(result.out, std::to_string(image.width()) + " x " + std::to_string(image.height())))
            << result.out;
        sizes[index++] = image.size();

        // Two panels of 8 rows: the front (128 columns) sets the width; each
        // panel stands under a caption, one pixel apart.
        const int caption = (image.height() - 3 - 16 * led) / 2 - 1;
        // Fails the test early if the derived caption leaves no room, instead of probing pixels in
        // the wrong place.
        ASSERT_GT(caption, 8);
        const int frontTop = 1 + caption + 1;
        // The rear starts after the front's 8 LED rows, a gap, its own caption and another gap.
        const int rearTop = frontTop + 8 * led + 1 + caption + 1;
        struct Case {
            const char* position;
            int top;
        };
        // "F" is checked against the front's top and "T" against the rear's top.
        for (const Case& c : {Case{"F", frontTop}, Case{"T", rearTop}}) {
            const Cells cells = FindCells(project, c.position);
            ASSERT_GT(cells.litRow, 0);
            const auto centre = [&](int row, int column) {
                // Columns start 10 pixels from the left edge, and led / 2 aims at the middle of an
                // LED; at led 4, column 3 and row 1 give x = 10 + 8 + 2 = 20 and y = top + 2.
                return QPoint(10 + (column - 1) * led + led / 2, c.top + (row - 1) * led + led / 2);
            };
            // The fixture keeps no colour: the matrix's yellow.
            EXPECT_EQ(image.pixelColor(centre(cells.litRow, cells.litColumn)), QColor(Qt::yellow))
                << c.position << " led " << led;
            EXPECT_EQ(image.pixelColor(centre(cells.darkRow, cells.darkColumn)), QColor(Qt::black))
                << c.position << " led " << led;
        }
    }
    // Going from led 4 to led 7 adds 3 pixels to each of the 128 columns, so the width is 128 *
    // led plus a part that does not depend on the LED size.
    EXPECT_EQ(sizes[1].width() - sizes[0].width(), 3 * 128);
    // The height likewise grows by 3 pixels for each of the 16 rows in the two panels, so captions
    // and gaps do not scale with the LED size.
    EXPECT_EQ(sizes[1].height() - sizes[0].height(), 3 * (8 + 8));
}

TEST(PicturesCommand, SeveralNumbersGoIntoAFolderOneFileEach)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // Number 3 has no panel, so the range 1-3 yields two pictures, and --all picks up number 4.
    WriteProject(project, {{1, 1, "UM"}, {1, 2, "DOIS"}, {1, 4, "QUATRO"}});
    // When several numbers are asked for, the --png value is used as a folder.
    const auto range = RunCli({"render", project, "--number", "1-3", "--png", dir.File("out")});
    ASSERT_EQ(range.status, 0) << range.err;
    EXPECT_TRUE(
        Has(range.out, "wrote 2 pictures into " + dir.File("out") + " (1 number has no panel)"))
        << range.out;
    // Files are named by number with four digits.
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("out/0001.png"))).isNull());
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("out/0002.png"))).isNull());
    // A number without a panel gets no file at all, not an empty picture.
    EXPECT_TRUE(QImage(QString::fromStdString(dir.File("out/0003.png"))).isNull());

    const auto all = RunCli({"render", project, "--all", "--png", dir.File("all")});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_TRUE(Has(all.out, "wrote 3 pictures")) << all.out;
    // --all writes only the numbers that exist, so number 4 is written and no file is made for
    // number 3.
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("all/0004.png"))).isNull());
}

TEST(PicturesCommand, AnimateLoopsWholeCyclesOfEveryPanel)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // A scrolling front whose pass takes 160 steps of 5 ms (its last lit
    // column is 159), and a side with two slots of 2 s: both start over
    // together after 4 s.
    projectfixture::Panel front{1, 1, "TERMINAL VILA MARIANA 1"};
    // Scrolls over a 64-column panel; the comment above gives 160 steps at 5 ms, which is 0.8 s
    // per pass.
    front.scrolls = true;
    front.columns = 64;
    projectfixture::Panel side{2, 1, "CENTRO", false, 8, 80};
    // A second slot makes the side alternate between two texts, 2 s each, so its turn lasts 4 s.
    side.moreSlots = {"BRASIL"};
    WriteProject(project, {front, side});

    const auto result =
        RunCli({"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--led-size", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const auto gif = testsupport::DecodeGif(dir.File("a.gif"));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_TRUE(gif.loopsForever);
    // 4 s is 400 centiseconds: five passes of the front, 0.8 s each, line up with one 4 s turn of
    // the side.
    EXPECT_EQ(std::accumulate(gif.delaysCs.begin(), gif.delaysCs.end(), 0), 400);
    // The frame count in the output must match the frames decoded from the file.
    EXPECT_TRUE(Has(result.out, std::to_string(gif.delaysCs.size()) + " frames, 4.00 s, "))
        << result.out;
    const auto png = RunCli(
        {"render", project, "--number", "1", "--png", dir.File("still.png"), "--led-size", "3"});
    ASSERT_EQ(png.status, 0);
    const QImage picture(QString::fromStdString(dir.File("still.png")));
    // An animation frame is laid out like the still picture at the same LED size.
    EXPECT_EQ(QSize(gif.width, gif.height), picture.size());

    // Twice as long, the same frames come again: the frame after the last
    // one of the single cycle is its first, so its loop shows no jump.
    const auto twice = RunCli({"animate", project, "--number", "1", "-o", dir.File("b.gif"),
                               "--led-size", "3", "--seconds", "9"});
    ASSERT_EQ(twice.status, 0) << twice.err;
    const auto two = testsupport::DecodeGif(dir.File("b.gif"));
    const std::size_t frames = gif.canvases.size();
    ASSERT_EQ(two.canvases.size(), 2 * frames);
    EXPECT_EQ(std::accumulate(two.delaysCs.begin(), two.delaysCs.end(), 0), 800);
    // Frame `frames` opens the second cycle and must equal the first frame of the single cycle.
    EXPECT_TRUE(two.canvases[frames] == gif.canvases.front());
    EXPECT_TRUE(two.canvases[frames - 1] == gif.canvases.back());
    // Makes sure the seam check above compares different frames and is not trivially true.
    EXPECT_FALSE(gif.canvases.back() == gif.canvases.front());
}

TEST(PicturesCommand, AnimateTakesTheSpeedAndSaysWhenCyclesDoNotMeet)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    projectfixture::Panel front{1, 1, "TERMINAL VILA MARIANA 1"};
    front.scrolls = true;
    front.columns = 64;
    projectfixture::Panel still{2, 1, "CENTRO", false, 8, 80};
    WriteProject(project, {front, still});
    // A pass of 155 steps, 0.775 s, beside two slots of 2 s.
    projectfixture::Panel other{1, 1, "TERMINAL CENTRO NORTE"};
    other.scrolls = true;
    other.columns = 64;
    projectfixture::Panel side{2, 1, "CENTRO", false, 8, 80};
    side.moreSlots = {"BRASIL"};
    WriteProject(dir.File("q.ov1"), {other, side});
    struct Case {
        std::string project;
        std::vector<std::string> options;
        int lengthCs;
        std::string said;
    };
    // Each case writes the same a.gif, hence the --force that every run adds.
    for (const Case& c : std::vector<Case>{
             // Beside a still side, one pass of the front: 160 steps.
             {project, {}, 80, "frames, 0.80 s"},
             // 25 columns a second: a step of 40 ms.
             {project, {"--speed", "25"}, 640, "frames, 6.40 s"},
             // Passes of 0.775 s and a turn of 4 s meet after 124 s, past
             // the 10 s an animation takes unasked: twelve whole passes.
             {dir.File("q.ov1"), {}, 930, "start over together only after 124.00 s"},
             {dir.File("q.ov1"), {"--seconds", "5"}, 465, "frames, 4.65 s"},
         }) {
        std::vector<std::string> args = {"animate",    c.project, "--number",
                                         "1",          "-o",      dir.File("a.gif"),
                                         "--led-size", "3",       "--force"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto result = RunCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(Has(result.out, c.said)) << result.out;
        const auto gif = testsupport::DecodeGif(dir.File("a.gif"));
        EXPECT_EQ(std::accumulate(gif.delaysCs.begin(), gif.delaysCs.end(), 0), c.lengthCs)
            << result.out;
    }
}

TEST(PicturesCommand, BadRequestsAreRefusedWithTheirReason)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "UM"}});
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Exit status 2 marks a malformed request, checked before any work is done; status 1 marks a
    // request that is well formed but fails on the project or the file system.
    for (const Case& c : std::vector<Case>{
             {{"animate", project, "--number", "1"}, 2, "-o OUT.gif"},
             {{"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--seconds", "0"},
              2,
              "--seconds"},
             {{"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--speed", "201"},
              2,
              "--speed"},
             {{"animate", project, "--number", "9", "-o", dir.File("a.gif")},
              1,
              "destination 9 has no panel"},
             {{"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--extras"},
              1,
              "extra 1 has no panel"},
             {{"render", project, "--number", "2-1", "--png", dir.File("x")}, 2, "--number"},
             {{"render", project, "--number", "1", "--all", "--png", dir.File("x")}, 2, "--all"},
             {{"render", project, "--number", "1", "--png", dir.File("x.png"), "--led-size", "0"},
              2,
              "--led-size"},
             {{"render", project, "--number", "1", "--png", dir.File("no/such/folder/x.png")},
              1,
              "Unable to write"},
         }) {
        const auto result = RunCli(c.args);
        // The last argument is printed so that a failure shows which case broke.
        EXPECT_EQ(result.status, c.status) << c.args.back() << ": " << result.err;
        EXPECT_TRUE(Has(result.err, c.message)) << result.err;
    }
    // --help succeeds without a project and prints the usage line.
    const auto help = RunCli({"animate", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "Usage: letreiro-cli animate PROJECT.ov1 --number N")) << help.out;
}

TEST(PicturesCommand, ListingWithPicturesDrawsTheFrontsAsShapes)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // The third entry belongs to number 1, so the listing counts 2 destinations: numbers 1 and 2.
    WriteProject(project, {{1, 1, "CENTRO"}, {1, 2, "BAIRRO"}, {3, 1, "42", false, 8, 64}});
    const auto plain = RunCli({"listing", project, "-o", dir.File("plain.pdf")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const auto pictures =
        RunCli({"listing", project, "-o", dir.File("pictures.pdf"), "--pictures"});
    ASSERT_EQ(pictures.status, 0) << pictures.err;
    EXPECT_TRUE(Has(pictures.out, "pictures.pdf: 1 page, 2 destinations")) << pictures.out;
    const std::string pdf = testsupport::ReadFile(dir.File("pictures.pdf"));
    // The LEDs are drawn, as shapes and not as an embedded bitmap.
    EXPECT_GT(pdf.size(), testsupport::ReadFile(dir.File("plain.pdf")).size() + 1000);
    // "/Subtype /Image" marks a raster image object in a PDF; its absence shows the LEDs are
    // vector shapes.
    EXPECT_FALSE(Has(pdf, "/Subtype /Image"));
}

TEST(PicturesCommand, ListingDrawsAScrollingFrontWholeAsOneStrip)
{
    // The same first 64 columns, "TERMINAL" and the rest of the line: the
    // front that scrolls brings the 95 columns past its edge into the
    // picture, LED by LED, where its first frame alone would draw only
    // what the still front shows.
    TempDir dir;
    // Both panels start with "TERMINAL" over 64 columns; only the scrolling one has more text past
    // its edge.
    projectfixture::Panel moving{1, 1, "TERMINAL VILA MARIANA 1"};
    moving.scrolls = true;
    moving.columns = 64;
    projectfixture::Panel still{1, 1, "TERMINAL"};
    still.columns = 64;
    WriteProject(dir.File("moving.ov1"), {moving});
    WriteProject(dir.File("still.ov1"), {still});
    for (const char* name : {"moving", "still"}) {
        const auto result = RunCli({"listing", dir.File(std::string(name) + ".ov1"), "-o",
                                    dir.File(std::string(name) + ".pdf"), "--pictures"});
        ASSERT_EQ(result.status, 0) << result.err;
    }
    const auto sizeOf = [&](const char* name) {
        return testsupport::ReadFile(dir.File(std::string(name) + ".pdf")).size();
    };
    // About 2 kB of LEDs; a longer label alone adds some 150 bytes.
    EXPECT_GT(sizeOf("moving"), sizeOf("still") + 1000) << sizeOf("still");
}
