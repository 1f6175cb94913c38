#pragma once

#include <QDateTime>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "listinglayout.h"
#include "listingrows.h"

class QPagedPaintDevice;
class QPainter;

namespace listing {

// What one run of the listing prints.
struct ListingContent {
    QString windowTitle; // the main window's title, at the top of every page
    QDateTime printedAt;
    PositionFlags present{};
    std::vector<ListingRow> rows;
    // When set, draws a row's picture of its front panel into the room
    // given (at most the left part of the front's cell) and answers the
    // width it took; the label follows to its right.
    std::function<double(QPainter&, const QRectF& room, const ListingRow& row)> frontPicture = {};
};

// Lays the listing out into pages and paints them: the one painter behind
// the preview, the printer, the PDF file and letreiro-cli. The pages are
// counted when it is made, so every footer can name the total.
class ListingPainter final {
  public:
    explicit ListingPainter(ListingContent content);

    // A4 landscape, 10 mm margins on every side.
    static QPageLayout PageLayout();
    // Detail rows that fit between the page's header bands and its footer.
    static int RowsPerPage();

    int PageCount() const noexcept { return static_cast<int>(mPages.size()); }
    // The rows printed on a page (1-based), as indexes into the content's rows.
    const std::vector<int>& RowsOnPage(int page) const
    {
        return mPages.at(static_cast<std::size_t>(page - 1));
    }
    const ListingContent& Content() const noexcept { return mContent; }

    // Every page on a printer or PDF writer whose page layout is already
    // set; `progress` hears the per cent done after each page. False when
    // the device cannot be painted on (a printer that fails to start).
    bool Print(QPagedPaintDevice& device, const std::function<void(int)>& progress = {}) const;
    // One page (1-based), with the painter's origin at the top-left corner of
    // the printable area and `scale` device pixels per report unit.
    void PaintPage(QPainter& painter, double scale, int page) const;

  private:
    void PaintPageHeader(QPainter& painter, double scale) const;
    void PaintColumnHeader(QPainter& painter, double scale, double top) const;
    void PaintDetail(QPainter& painter, double scale, double top, const ListingRow& row) const;
    void PaintPageFooter(QPainter& painter, double scale, double top, int page) const;

    ListingContent mContent;
    std::vector<ListingColumn> mColumns;
    std::vector<std::vector<int>> mPages;
};

} // namespace listing
