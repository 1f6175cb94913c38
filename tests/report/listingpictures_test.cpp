/*
 * Checks the frontPicture hook of ListingContent. It is called once for each printed row with a
 * room inside the front column and returns the width it used. The painter then draws that row's
 * label after the picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "listingfixture.h"
#include "listingpainter.h"

using listing::ListingContent;
using listing::ListingPainter;
using P = PanelPosition;

TEST(ListingPictures, EachRowsFrontPictureTakesTheLeftOfItsCellAndTheLabelFollows)
{
    listingtest::App();
    TDtm_Destino dtm;
    // Number 1 has a front and a side label, and number 2 has a front label only. The hook is
    // called for the front column only, so it runs twice, in number order.
    listingtest::Fill(dtm, {{1, 1, "CENTRO"}, {2, 1, "LADO"}, {1, 2, "BAIRRO"}});
    ListingContent content{
        "T", {}, listingtest::Flags({P::F, P::L}), listing::ReadListingRows(dtm.Cds_Rotulos())};
    std::vector<std::pair<QString, QRectF>> asked;
    // The hook records which row asked and its room, paints the left half red, and reports half
    // the width as used.
    content.frontPicture = [&](QPainter& painter, const QRectF& room,
                               const listing::ListingRow& row) {
        asked.emplace_back(row.number, room);
        // A picture half the room's width, in a colour no label uses.
        painter.fillRect(QRectF(room.topLeft(), QSizeF(room.width() / 2, room.height())), Qt::red);
        return room.width() / 2;
    };
    const ListingPainter painter(std::move(content));
    QImage page(1047, 718, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter qp(&page);
    painter.PaintPage(qp, 1.0, 1);
    qp.end();

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, QStringLiteral("1"));
    EXPECT_EQ(asked[1].first, QStringLiteral("2"));
    const auto columns = listing::LayoutColumns(listingtest::Flags({P::F, P::L}));
    for (const auto& [number, room] : asked) {
        // Inside the front's cell, below the one before, at most 60 % wide.
        EXPECT_GE(room.left(), columns[0].left);
        // The room stays within the front column's left 60 %, with one pixel allowed for rounding,
        // and is taller than 15 px.
        EXPECT_LE(room.right(), columns[0].left + 0.6 * columns[0].width + 1);
        EXPECT_GT(room.height(), 15);
    }
    // Row 2's room starts below row 1's, so each row gets its own room.
    EXPECT_GT(asked[1].second.top(), asked[0].second.bottom());
    // The label's first dark pixel comes after the picture.
    const int y = static_cast<int>(asked[0].second.center().y());
    // The picture ends at half the room's width. The pixel two to its left must be red, which
    // shows the painter kept the drawing.
    const int pictureEnd = static_cast<int>(asked[0].second.left() + asked[0].second.width() / 2);
    EXPECT_EQ(page.pixelColor(pictureEnd - 2, y), QColor(Qt::red));
    int firstText = -1;
    // Scanning rightward from the picture's end up to the side column, across 13 pixel rows around
    // the room's centre, the first pixel with a gray level below 100 is taken as the label's
    // start.
    for (int x = pictureEnd + 1; x < columns[1].left && firstText < 0; ++x) {
        for (int dy = -6; dy <= 6; ++dy) {
            if (qGray(page.pixel(x, y + dy)) < 100) {
                firstText = x;
                break;
            }
        }
    }
    EXPECT_GT(firstText, pictureEnd);
}
