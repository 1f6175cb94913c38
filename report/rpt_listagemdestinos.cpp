#include "rpt_listagemdestinos.h"

#include "frm_previewquickreport.h"
#include "memtable.h"

std::optional<listing::ListingContent>
TRpt_ListagemDestinos::Preparar(const QString& tituloJanela, const store::MemTable& rotulos,
                                const listing::PositionFlags& presentes)
{
    std::vector<listing::ListingRow> rows = listing::ReadListingRows(rotulos);
    if (rows.empty()) {
        return std::nullopt;
    }
    return listing::ListingContent{tituloJanela, QDateTime::currentDateTime(), presentes,
                                   std::move(rows)};
}

bool TRpt_ListagemDestinos::Imprimir(const QString& tituloJanela, const store::MemTable& rotulos,
                                     const listing::PositionFlags& presentes, QWidget* parent)
{
    std::optional<listing::ListingContent> content = Preparar(tituloJanela, rotulos, presentes);
    if (!content) {
        return false;
    }
    // The rows are copied out first, so the window pages through what was
    // asked for even while the table changes behind it.
    const listing::ListingPainter painter(std::move(*content));
    TFrm_PreviewQuickReport preview(painter, parent);
    // Modal: the main window must not close, or print again, while this call
    // waits for the preview.
    preview.exec();
    return true;
}
