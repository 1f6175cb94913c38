/*
 * Renders the listing as PDF bytes in memory and saves them with an atomic whole-file write. An
 * empty result stands for a failed drawing, and WriteListingPdf turns it into platform::WriteError
 * before the file is touched.
 */
#include "listingpdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "listingpainter.h"
#include "savefile.h"

namespace listing {

QByteArray ListingPdf(const ListingPainter& painter)
{
    QByteArray bytes;
    {
        // Writer and buffer live only inside this block, so both are gone before the bytes are
        // returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ListingPainter::PageLayout());
        writer.setTitle(ReportTitle());
        writer.setCreator(QStringLiteral("letreiro"));
        if (!painter.Print(writer)) {
            return {};
        }
    }
    return bytes;
}

void WriteListingPdf(const ListingPainter& painter, const std::string& path)
{
    const QByteArray bytes = ListingPdf(painter);
    if (bytes.isEmpty()) {
        throw platform::WriteError(path);
    }
    platform::WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace listing
