#include <QColor>
#include <gtest/gtest.h>

#include "signfixture.h"

using namespace signfixture;

TEST(SignPictureTest, SizeFollowsThePanelsAndTheLedSize)
{
    for (int led : {3, 6, 7}) {
        SignPicture picture(
            {MakePanel(1, 16, 128, {{{{1, 1}}}}), MakePanel(2, 8, 80, {{{{1, 1}}}})}, Options(led));
        const int caption = picture.CaptionHeight();
        // Both panels 10 pixels from the left edge, one pixel apart, under
        // their captions; the widest sets the width.
        EXPECT_EQ(picture.Size(),
                  QSize(10 + 128 * led + 10, 1 + 2 * (caption + 1) + (16 + 8) * led + 2))
            << led;
        EXPECT_EQ(picture.MatrixArea(0), QRect(10, 1 + caption + 1, 128 * led, 16 * led)) << led;
        EXPECT_EQ(picture.MatrixArea(1).top(), picture.MatrixArea(0).bottom() + 2 + caption + 1);
        EXPECT_EQ(picture.Draw(1).size(), picture.Size());
    }
}

TEST(SignPictureTest, LitLedsShowTheirColourAndDarkOnesBlack)
{
    // Division at column 10: the LEDs left of it take the division colour.
    constexpr int led = 6;
    SignPicture picture({MakePanel(1, 16, 64, {{{{1, 2}, {5, 20}, {16, 64}}}}, false, 10),
                         MakePanel(3, 8, 32, {{{{8, 32}}}})},
                        Options(led));
    const QImage image = picture.Draw(1);
    struct Case {
        std::size_t panel;
        int row;
        int column;
        QColor colour;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 2, Qt::green},
                                           {0, 5, 20, Qt::red},
                                           {0, 16, 64, Qt::red},
                                           {0, 1, 1, Qt::black},
                                           {0, 5, 21, Qt::black},
                                           {1, 8, 32, Qt::red},
                                           {1, 1, 1, Qt::black}}) {
        EXPECT_EQ(image.pixelColor(LedCentre(picture, c.panel, c.row, c.column, led)), c.colour)
            << c.panel << " " << c.row << "," << c.column;
    }
    // Between two LEDs the background shows, and outside the panels the
    // editor's sky blue.
    EXPECT_EQ(image.pixelColor(picture.MatrixArea(0).topLeft() + QPoint(led * 2 - 1, 0)),
              QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(2, 2), SignPicture::Backdrop());
}

TEST(SignPictureTest, APanelWithoutTheSlotShowsThePartLeftOfItsDivision)
{
    // The front has slot 1 only, the side slots 1 and 2: in slot 2 the front
    // keeps its route number left of the division, as the designer makes it.
    constexpr int led = 4;
    SignPicture picture({MakePanel(1, 16, 64, {{{{1, 2}, {1, 30}}}}, false, 10),
                         MakePanel(2, 8, 32, {{{{1, 1}}}, {{{2, 2}}}})},
                        Options(led));
    const QImage slot2 = picture.Draw(2);
    EXPECT_EQ(slot2.pixelColor(LedCentre(picture, 0, 1, 2, led)), QColor(Qt::green));
    EXPECT_EQ(slot2.pixelColor(LedCentre(picture, 0, 1, 30, led)), QColor(Qt::black));
    EXPECT_EQ(slot2.pixelColor(LedCentre(picture, 1, 1, 1, led)), QColor(Qt::black));
    EXPECT_EQ(slot2.pixelColor(LedCentre(picture, 1, 2, 2, led)), QColor(Qt::red));
}
