#pragma once

#include <QByteArray>
#include <string>

namespace listing {

class ListingPainter;

// The listing as the bytes of a PDF file; empty when it cannot be drawn.
QByteArray ListingPdf(const ListingPainter& painter);

// Writes the listing's PDF file whole or not at all, so a failed save never
// leaves half a file over an older one; raises platform::WriteError.
void WriteListingPdf(const ListingPainter& painter, const std::string& path);

} // namespace listing
