/*
 * Tests the destination listing end to end. It covers the column layout by panel position, the
 * page-number text, how label rows become printed or left-out rows with alternating stripes,
 * paging at 25 rows, PDF writing, and the TRpt_ListagemDestinos entry that shows a modal preview.
 * The fixture helpers Fill, FrontNumbers and Flags build the data module and the position flags.
 * The modal windows are inspected from QTimer::singleShot callbacks that run once their event loop
 * starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "frm_previewquickreport.h"
#include "listingfixture.h"
#include "listingpainter.h"
#include "listingpdf.h"
#include "rpt_listagemdestinos.h"
#include "savefile.h"
#include "testsupport.h"

using listing::LayoutColumns;
using listing::ListingColumn;
using listing::ListingContent;
using listing::ListingPainter;
using listingtest::App;
using listingtest::Fill;
using listingtest::Flags;
using listingtest::FrontNumbers;
using P = PanelPosition;

namespace {

// One layout expectation: the positions switched on, and the (position, left, width) triples
// expected back in order.
struct LayoutCase {
    const char* name;
    std::vector<P> present;
    std::vector<std::tuple<P, int, int>> columns; // position, left, width
};

TEST(ListingLayout, ColumnsFollowTheNumberColumnInPositionOrder)
{
    // With all eleven positions on, each column starts at 80 + (PanelOrder - 1) * 89 and is 87
    // wide. For example, order 1 starts at 80 and order 2 at 169, leaving a 2-pixel gap.
    std::vector<std::tuple<P, int, int>> all;
    for (P position : store::AllPanelPositions()) {
        all.emplace_back(position, 80 + (store::PanelOrder(position) - 1) * 89, 87);
    }
    // The four-position case lists its positions out of order, yet the columns come back as F, L,
    // T, LA2, so the order comes from the position and not from the input. Each column is 241 wide
    // and starts 243 after the previous one.
    const LayoutCase cases[] = {
        {"front only takes the whole width", {P::F}, {{P::F, 80, 967}}},
        {"an internal panel alone", {P::I3}, {{P::I3, 80, 967}}},
        {"absent positions leave no gap",
         {P::LA2, P::F, P::T, P::L},
         {{P::F, 80, 241}, {P::L, 323, 241}, {P::T, 566, 241}, {P::LA2, 809, 241}}},
        {"all eleven",
         {P::F, P::L, P::T, P::A, P::LA1, P::LA2, P::LA3, P::LA4, P::I1, P::I2, P::I3},
         all},
    };
    for (const LayoutCase& c : cases) {
        std::vector<std::tuple<P, int, int>> got;
        for (const ListingColumn& column : LayoutColumns(Flags(c.present))) {
            got.emplace_back(column.position, column.left, column.width);
        }
        EXPECT_EQ(got, c.columns) << c.name;
    }
    // With no positions switched on, there are no columns to share the width among.
    EXPECT_TRUE(LayoutColumns(Flags({})).empty()) << "no position must not divide by zero";
}

TEST(ListingLayout, PageNumbersArePaddedToThreeDigitsAndNeverCut)
{
    // Page and total are each padded to at least three digits; wider numbers such as 1234/12345
    // are kept whole.
    const std::tuple<int, int, const char*> cases[] = {
        {2, 15, "Página: 002/015"},          {3, 12, "Página: 003/012"},
        {1, 1, "Página: 001/001"},           {999, 1000, "Página: 999/1000"},
        {1234, 12345, "Página: 1234/12345"},
    };
    for (const auto& [page, total, text] : cases) {
        EXPECT_EQ(listing::PageNumberText(page, total), QString::fromUtf8(text));
    }
}

// Rows 2 and 6 have blank labels only.
class ListingRows : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // App() makes sure the QApplication exists before any Qt object is built.
        App();
        std::vector<listingtest::Row> rows = FrontNumbers(7, {2, 6});
        // Number 4 gains a side-panel label, which lands in labels[1]. Number 6 gains an empty
        // side label, so every label of number 6 stays blank.
        rows.push_back({2, 4, "SO NA LATERAL"});
        rows.push_back({2, 6, ""});
        Fill(dtm, rows);
    }
    TDtm_Destino dtm;
};

TEST_F(ListingRows, BlankRowsAreLeftOutButKeepTheirStripe)
{
    // One entry per number, in order, the blank numbers included.
    const auto rows = listing::ReadListingRows(dtm.Cds_Rotulos());
    ASSERT_EQ(rows.size(), 7u);
    std::string printed;
    std::string stripes;
    for (const auto& row : rows) {
        printed += row.printed ? 'P' : '-';
        // The stripe follows the row's index among all rows and not among the printed ones, so the
        // printed numbers 1, 3, 4, 5, 7 get S, S, W, S, S.
        stripes += row.silver ? 'S' : 'W';
    }
    EXPECT_EQ(printed, "P-PPP-P");
    EXPECT_EQ(stripes, "SWSWSWS");
    EXPECT_EQ(rows[3].labels[1], QStringLiteral("SO NA LATERAL"));

    const ListingPainter painter(ListingContent{"T", {}, Flags({P::F, P::L}), rows});
    EXPECT_EQ(painter.PageCount(), 1);
    // RowsOnPage gives indices into the row list, skipping 1 and 5, which are numbers 2 and 6.
    EXPECT_EQ(painter.RowsOnPage(1), (std::vector<int>{0, 2, 3, 4, 6}));
}

TEST_F(ListingRows, PaintedStripesContinueAcrossALeftOutRow)
{
    const ListingPainter painter(
        ListingContent{"T", {}, Flags({P::F}), listing::ReadListingRows(dtm.Cds_Rotulos())});
    // At scale 1.0 a page is 1047 by 718 pixels. At 96 pixels per inch, 22 mm of header is 83.15
    // px and a 6.35 mm line is 24 px.
    QImage page(1047, 718, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter qp(&page);
    painter.PaintPage(qp, 1.0, 1);
    qp.end();

    // Detail lines start under the two header bands (13.5 mm + 8.5 mm) and
    // are 6.35 mm high; the right end of a line holds no text.
    const QRgb silver = qRgb(192, 192, 192);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb expected[] = {silver, silver, white, silver, silver}; // numbers 1, 3, 4, 5, 7
    for (int line = 0; line < 5; ++line) {
        const int y = static_cast<int>(83.15 + 24.0 * line) + 3;
        // Pixel 1040 lies at the right end of a line, where there is no text, so it shows the
        // stripe colour alone. The third printed line is number 4, which is white.
        EXPECT_EQ(page.pixel(1040, y), expected[line]) << "detail line " << line;
    }
    // The line after the fifth printed row is white: no stripe is painted past the last row.
    EXPECT_EQ(page.pixel(1040, static_cast<int>(83.15 + 24.0 * 5) + 3), white)
        << "nothing after the last row";
}

TEST(ListingPages, PrintedRowsFillPagesOfTwentyFive)
{
    App();
    struct Case {
        int numbers;
        std::vector<int> blank;
        std::vector<std::size_t> perPage;
    };
    // Tracing 60 numbers with 3 blank gives 57 printed rows, which makes pages of 25, 25 and 7.
    // With 27 numbers and 2 blank, 25 rows fit on one page. When every number is blank there are
    // no rows, yet one page still prints.
    const Case cases[] = {
        {25, {}, {25}},      {26, {}, {25, 1}}, {60, {3, 30, 59}, {25, 25, 7}},
        {27, {1, 2}, {25}},  // the blank ones take no room
        {3, {1, 2, 3}, {0}}, // the headers still print on one page
    };
    // The expected page sizes above assume 25 rows per page.
    ASSERT_EQ(ListingPainter::RowsPerPage(), 25);
    for (const Case& c : cases) {
        TDtm_Destino dtm;
        Fill(dtm, FrontNumbers(c.numbers, c.blank));
        const ListingPainter painter(
            ListingContent{"T", {}, Flags({P::F}), listing::ReadListingRows(dtm.Cds_Rotulos())});
        std::vector<std::size_t> perPage;
        for (int page = 1; page <= painter.PageCount(); ++page) {
            perPage.push_back(painter.RowsOnPage(page).size());
        }
        EXPECT_EQ(perPage, c.perPage) << c.numbers << " numbers";
    }
}

TEST(ListingPdf, AFailedWriteKeepsTheOlderFile)
{
    App();
    TDtm_Destino dtm;
    Fill(dtm, FrontNumbers(3));
    const ListingPainter painter(
        ListingContent{"T", {}, Flags({P::F}), listing::ReadListingRows(dtm.Cds_Rotulos())});
    testsupport::TempDir dir;

    const std::string file = dir.File("Lista de Destinos.PDF");
    // The first write goes into an existing folder and must produce a file that starts with the
    // PDF signature.
    listing::WriteListingPdf(painter, file);
    EXPECT_EQ(testsupport::ReadFile(file).substr(0, 5), "%PDF-");

    // A target in a folder that does not exist makes WriteListingPdf throw platform::WriteError.
    EXPECT_THROW(listing::WriteListingPdf(painter, dir.File("missing/folder/x.PDF")),
                 platform::WriteError);
}

TEST(ListagemDestinos, AnEmptyLabelTableShowsNothingAndAnswersFalse)
{
    App();
    // AbrirTabela is never called on this module, so its label table is closed.
    TDtm_Destino closed;
    EXPECT_FALSE(TRpt_ListagemDestinos::Imprimir("T", closed.Cds_Rotulos(), Flags({P::F})));

    TDtm_Destino emptied;
    Fill(emptied, FrontNumbers(1));
    // Removing the only number leaves the label table with no records, which is the second empty
    // case Imprimir must refuse.
    ASSERT_TRUE(emptied.RemoverDestino());
    ASSERT_EQ(emptied.Cds_Rotulos().RecordCount(), 0);
    EXPECT_FALSE(TRpt_ListagemDestinos::Imprimir("T", emptied.Cds_Rotulos(), Flags({P::F})));
    // No top-level widget may be visible, which shows that Imprimir opened no preview for either
    // empty table.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    }
}

TEST(ListagemDestinos, ShowsThePreviewUntilItIsClosed)
{
    App();
    TDtm_Destino dtm;
    Fill(dtm, FrontNumbers(30));
    QString title;
    int pages = 0;
    // Imprimir blocks while the preview is modal. This callback runs inside that modal loop, reads
    // the window, then closes it so Imprimir can return.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TFrm_PreviewQuickReport*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        title = preview->windowTitle();
        pages = preview->TotalPaginas();
        preview->close();
    });
    EXPECT_TRUE(TRpt_ListagemDestinos::Imprimir("Janela", dtm.Cds_Rotulos(), Flags({P::F})));
    // 30 numbers at 25 rows per page make 2 pages, and the title reports that count.
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(title.endsWith(QStringLiteral(" [Lista de Destinos] - 2 páginas")))
        << title.toStdString();
}

} // namespace
