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

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The first lit and the first dark cell of a panel, as `render` draws them.
struct Cells {
    int litRow = 0, litColumn = 0, darkRow = 0, darkColumn = 0;
};

Cells FindCells(const std::string& project, const char* position)
{
    const auto drawn = RunCli({"render", project, "--number", "1", "--position", position});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    Cells cells;
    std::size_t at = drawn.out.find('\n') + 1;
    for (int row = 1; at < drawn.out.size(); ++row) {
        const std::size_t end = drawn.out.find('\n', at);
        const std::string line = drawn.out.substr(at, end - at);
        const auto lit = line.find('#');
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
    WriteProject(project, {{1, 1, "CENTRO"}, {3, 1, "42", false, 8, 64}, {1, 2, "OUTRO"}});

    QSize sizes[2];
    int index = 0;
    for (int led : {4, 7}) {
        const std::string png = dir.File("n" + std::to_string(led) + ".png");
        const auto result = RunCli(
            {"render", project, "--number", "1", "--png", png, "--led-size", std::to_string(led)});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(
            Has(result.out, std::to_string(image.width()) + " x " + std::to_string(image.height())))
            << result.out;
        sizes[index++] = image.size();

        // Two panels of 8 rows: the front (128 columns) sets the width; each
        // panel stands under a caption, one pixel apart.
        const int caption = (image.height() - 3 - 16 * led) / 2 - 1;
        ASSERT_GT(caption, 8);
        const int frontTop = 1 + caption + 1;
        const int rearTop = frontTop + 8 * led + 1 + caption + 1;
        struct Case {
            const char* position;
            int top;
        };
        for (const Case& c : {Case{"F", frontTop}, Case{"T", rearTop}}) {
            const Cells cells = FindCells(project, c.position);
            ASSERT_GT(cells.litRow, 0);
            const auto centre = [&](int row, int column) {
                return QPoint(10 + (column - 1) * led + led / 2, c.top + (row - 1) * led + led / 2);
            };
            // The fixture keeps no colour: the matrix's yellow.
            EXPECT_EQ(image.pixelColor(centre(cells.litRow, cells.litColumn)), QColor(Qt::yellow))
                << c.position << " led " << led;
            EXPECT_EQ(image.pixelColor(centre(cells.darkRow, cells.darkColumn)), QColor(Qt::black))
                << c.position << " led " << led;
        }
    }
    EXPECT_EQ(sizes[1].width() - sizes[0].width(), 3 * 128);
    EXPECT_EQ(sizes[1].height() - sizes[0].height(), 3 * (8 + 8));
}

TEST(PicturesCommand, SeveralNumbersGoIntoAFolderOneFileEach)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    WriteProject(project, {{1, 1, "UM"}, {1, 2, "DOIS"}, {1, 4, "QUATRO"}});
    const auto range = RunCli({"render", project, "--number", "1-3", "--png", dir.File("out")});
    ASSERT_EQ(range.status, 0) << range.err;
    EXPECT_TRUE(
        Has(range.out, "wrote 2 pictures into " + dir.File("out") + " (1 number has no panel)"))
        << range.out;
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("out/0001.png"))).isNull());
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("out/0002.png"))).isNull());
    EXPECT_TRUE(QImage(QString::fromStdString(dir.File("out/0003.png"))).isNull());

    const auto all = RunCli({"render", project, "--all", "--png", dir.File("all")});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_TRUE(Has(all.out, "wrote 3 pictures")) << all.out;
    EXPECT_FALSE(QImage(QString::fromStdString(dir.File("all/0004.png"))).isNull());
}

TEST(PicturesCommand, AnimateWritesOneLoopingCycleOfTheSimulation)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    // A scrolling front longer than its panel and a side with two slots.
    projectfixture::Panel front{1, 1, "TERMINAL CENTRO VIA AVENIDA BRASIL"};
    front.scrolls = true;
    front.columns = 64;
    projectfixture::Panel side{2, 1, "CENTRO", false, 8, 80};
    side.moreSlots = {"BRASIL"};
    WriteProject(project, {front, side});

    const auto result =
        RunCli({"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--led-size", "6"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const auto gif = testsupport::DecodeGif(dir.File("a.gif"));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_TRUE(gif.loopsForever);
    // The side's two slots of 2 s make the longest cycle.
    EXPECT_EQ(std::accumulate(gif.delaysCs.begin(), gif.delaysCs.end(), 0), 400);
    EXPECT_TRUE(Has(result.out, std::to_string(gif.delaysCs.size()) + " frames, 4.00 s"))
        << result.out;
    const auto png = RunCli(
        {"render", project, "--number", "1", "--png", dir.File("still.png"), "--led-size", "6"});
    ASSERT_EQ(png.status, 0);
    const QImage picture(QString::fromStdString(dir.File("still.png")));
    EXPECT_EQ(QSize(gif.width, gif.height), picture.size());

    const auto shorter =
        RunCli({"animate", project, "--number", "1", "-o", dir.File("b"), "--seconds", "3"});
    ASSERT_EQ(shorter.status, 0) << shorter.err;
    const auto three = testsupport::DecodeGif(dir.File("b"));
    EXPECT_EQ(std::accumulate(three.delaysCs.begin(), three.delaysCs.end(), 0), 300);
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
    for (const Case& c : std::vector<Case>{
             {{"animate", project, "--number", "1"}, 2, "-o OUT.gif"},
             {{"animate", project, "--number", "1", "-o", dir.File("a.gif"), "--seconds", "0"},
              2,
              "--seconds"},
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
        EXPECT_EQ(result.status, c.status) << c.args.back() << ": " << result.err;
        EXPECT_TRUE(Has(result.err, c.message)) << result.err;
    }
    const auto help = RunCli({"animate", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Has(help.out, "Usage: letreiro-cli animate PROJECT.ov1 --number N")) << help.out;
}

TEST(PicturesCommand, ListingWithPicturesDrawsTheFrontsAsShapes)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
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
    EXPECT_FALSE(Has(pdf, "/Subtype /Image"));
}
