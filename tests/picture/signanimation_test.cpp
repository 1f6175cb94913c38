#include <QColor>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

#include "decodedgif.h"
#include "gifwriter.h"
#include "signanimation.h"
#include "signfixture.h"
#include "testsupport.h"
#include "usererror.h"

using namespace signfixture;

namespace {

testsupport::DecodedGif Decode(const std::string& bytes)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("a.gif"), bytes);
    return testsupport::DecodeGif(dir.File("a.gif"));
}

int Sum(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

std::uint32_t Rgb(QColor c)
{
    return c.rgb() & 0xFFFFFFu;
}

} // namespace

TEST(AnimationFrames, DelaysAddUpToTheLengthAndNoFrameIsTooShortToShow)
{
    simulation::PanelTimes scrolling;
    scrolling.scrolls = true;
    scrolling.lastLitColumn = 400;
    simulation::PanelTimes rotating;
    rotating.hasSlot = {true, true};
    rotating.exposureSeconds = {2, 3};
    struct Case {
        std::vector<simulation::PanelTimes> panels;
        int lengthMs;
        std::size_t frames;
    };
    for (const Case& c : std::vector<Case>{{{scrolling}, 2005, 100},
                                           {{scrolling, rotating}, 5000, 250},
                                           {{rotating}, 5000, 2},
                                           {{rotating}, 12000, 5},
                                           {{scrolling}, 3, 1}}) {
        const simulation::SimulationTimeline timeline(c.panels, 0);
        const auto frames = animation::PlanFrames(timeline, c.lengthMs);
        int total = 0;
        for (const auto& f : frames) {
            EXPECT_GE(f.delayCs, animation::kFrameMs / 10) << c.lengthMs;
            // Each frame starts where the delays before it end.
            EXPECT_EQ((f.startMs + 5) / 10, total) << c.lengthMs;
            total += f.delayCs;
        }
        EXPECT_EQ(frames.size(), c.frames) << c.lengthMs;
        EXPECT_EQ(total, (std::max(c.lengthMs, animation::kFrameMs) + 5) / 10) << c.lengthMs;
    }
}

TEST(SignAnimationTest, RotatingSlotsMakeOneFrameEachForTheirTimeAndLoop)
{
    // Slot 1 for 2 s and slot 2 for 3 s on the side; the rear has slot 1
    // only. Nothing scrolls: one frame per slot, no frame repeated.
    SignPicture picture(
        {MakePanel(2, 8, 32, {{{{1, 1}}, 2}, {{{2, 2}}, 3}}), MakePanel(3, 8, 16, {{{{1, 1}}}})},
        Options(5, false));
    const animation::Result result = animation::EncodeAnimation(picture, 2);
    EXPECT_EQ(result.lengthMs, 5000);
    const auto gif = Decode(result.bytes);
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_TRUE(gif.loopsForever);
    EXPECT_EQ(gif.delaysCs, (std::vector<int>{200, 300}));
    EXPECT_EQ(result.frames, 2);
    EXPECT_EQ(QSize(gif.width, gif.height), picture.Size());
    EXPECT_EQ(gif.Pixel(0, LedCentre(picture, 0, 1, 1, 5).x(), LedCentre(picture, 0, 1, 1, 5).y()),
              Rgb(Qt::red));
    EXPECT_EQ(gif.Pixel(1, LedCentre(picture, 0, 1, 1, 5).x(), LedCentre(picture, 0, 1, 1, 5).y()),
              Rgb(Qt::black));
    EXPECT_EQ(gif.Pixel(1, LedCentre(picture, 0, 2, 2, 5).x(), LedCentre(picture, 0, 2, 2, 5).y()),
              Rgb(Qt::red));

    // Up to 12 s: as many whole turns as fit, still one frame per change.
    const auto longer = Decode(animation::EncodeAnimation(picture, 2, 12000).bytes);
    EXPECT_EQ(longer.delaysCs, (std::vector<int>{200, 300, 200, 300}));
}

TEST(SignAnimationTest, AScrollingFrameIsThePreviousMovedByItsColumns)
{
    // A text of 60 columns scrolls on a 32-column front; a side rotates two
    // slots.
    constexpr int led = 3;
    std::vector<Led> text;
    for (int column = 1; column <= 60; ++column) {
        text.push_back({1 + column % 8, column});
    }
    SignPicture picture(
        {MakePanel(1, 8, 32, {{text}}, true), MakePanel(2, 8, 16, {{{{1, 1}}, 1}, {{{2, 2}}, 1}})},
        Options(led, false));
    const animation::Result result = animation::EncodeAnimation(picture, 1);
    // The front's 61 steps of 5 ms and the side's 2 s meet only after 122 s:
    // the animation stops after the whole passes that fit in 10 s.
    EXPECT_EQ(result.lengthMs, 32 * 305);
    EXPECT_EQ(result.cycleMs, 122000);
    EXPECT_FALSE(result.whole);
    const auto gif = Decode(result.bytes);
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_TRUE(gif.loopsForever);
    EXPECT_EQ(Sum(gif.delaysCs), 976);
    EXPECT_EQ(gif.delaysCs.size(), 488u);

    // Every colour is one the picture uses: no dithering, no blending.
    const std::set<std::uint32_t> allowed{Rgb(Qt::red), Rgb(Qt::black),
                                          Rgb(SignPicture::Backdrop())};
    for (const auto& canvas : gif.canvases) {
        for (std::uint32_t pixel : canvas) {
            ASSERT_TRUE(allowed.count(pixel)) << std::hex << pixel;
        }
    }

    // Each 20 ms frame moves the text by four 5 ms steps, one column each,
    // until the view runs past the text's end (frame 15: view column 62).
    const int columns = animation::kFrameMs / simulation::kScrollStepMs;
    const QRect area = picture.MatrixArea(0);
    for (std::size_t f = 1; f < 15; ++f) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x + columns * led <= area.right(); ++x) {
                ASSERT_EQ(gif.Pixel(f, x, y), gif.Pixel(f - 1, x + columns * led, y))
                    << "frame " << f << " at " << x << "," << y;
            }
        }
    }
    // Frame 0 shows view column 2: the text's column 2 at the panel's first.
    const QPoint first = LedCentre(picture, 0, 1 + 2 % 8, 1, led);
    EXPECT_EQ(gif.Pixel(0, first.x(), first.y()), Rgb(Qt::red));
}

TEST(GifWriterTest, EqualFramesMergeAndLongDelaysGoOnInFramesThatChangeNothing)
{
    QImage red(8, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage spot = red;
    spot.setPixelColor(5, 2, Qt::blue);
    GifWriter writer(red.size());
    writer.AddFrame(red, 10);
    writer.AddFrame(red, 15); // the same picture: only longer
    writer.AddFrame(spot, 70000);
    writer.AddFrame(red, 5);
    const auto gif = Decode(writer.Finish());
    ASSERT_TRUE(gif.ok) << gif.error;
    // 70000 hundredths do not fit the field's 16 bits: the rest follows in a
    // frame that shows the same.
    EXPECT_EQ(gif.delaysCs, (std::vector<int>{25, 65535, 4465, 5}));
    EXPECT_EQ(gif.Pixel(1, 5, 2), Rgb(Qt::blue));
    EXPECT_EQ(gif.Pixel(2, 5, 2), Rgb(Qt::blue));
    EXPECT_EQ(gif.Pixel(3, 5, 2), Rgb(Qt::red));
    EXPECT_EQ(gif.Pixel(3, 0, 0), Rgb(Qt::red));

    GifWriter empty(red.size());
    EXPECT_THROW(empty.Finish(), platform::UserError);
}

TEST(AnimationLength, WholeCyclesOfEveryPanelUpToTheLimit)
{
    struct Case {
        std::vector<int> passes;
        int turnMs;
        int limitMs;
        bool fill;
        int ms;
        long long cycleMs;
        bool whole;
    };
    for (const Case& c : std::vector<Case>{
             // One pass beside still panels: the pass, not a rounder time.
             {{1070}, 0, 10000, false, 1070, 1070, true},
             // Passes that divide the turn of the slots.
             {{800}, 4000, 10000, false, 4000, 4000, true},
             {{800}, 4000, 9000, true, 8000, 4000, true},
             // Two scrolling panels meet at their least common length.
             {{600, 1000}, 0, 10000, false, 3000, 3000, true},
             // Too long to meet: whole passes of the longest text.
             {{305}, 2000, 10000, false, 9760, 122000, false},
             {{305, 500}, 2000, 10000, false, 10000, 122000, false},
             // Even one pass is longer than the seconds asked: they are kept,
             // so a long text's GIF can be made small; unasked, one pass.
             {{1200}, 4000, 1000, true, 1000, 12000, false},
             {{1200}, 4000, 1000, false, 1200, 12000, false},
             // Slots alone, and nothing moving at all.
             {{}, 5000, 12000, true, 10000, 5000, true},
             {{}, 0, 10000, false, animation::kFrameMs, 0, true},
         }) {
        const animation::Length length =
            animation::LoopLength(c.passes, c.turnMs, c.limitMs, c.fill);
        EXPECT_EQ(length.ms, c.ms) << c.limitMs;
        EXPECT_EQ(length.cycleMs, c.cycleMs) << c.limitMs;
        EXPECT_EQ(length.whole, c.whole) << c.limitMs;
    }
}
