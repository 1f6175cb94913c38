#pragma once

#include <QString>
#include <optional>

#include "listingpainter.h"

class QWidget;

namespace store {
class MemTable;
}

// The destination listing: one line per number of the label table with the
// label of each panel the project has. It lives for one print only.
class TRpt_ListagemDestinos final {
  public:
    // Lays the listing out and shows it in the preview window until the user
    // closes it. False, with nothing shown, when the label table has no rows.
    static bool Imprimir(const QString& tituloJanela, const store::MemTable& rotulos,
                         const listing::PositionFlags& presentes, QWidget* parent = nullptr);

    // What Imprimir prints, read from the label table's visible rows; none
    // when it has no rows.
    static std::optional<listing::ListingContent> Preparar(const QString& tituloJanela,
                                                           const store::MemTable& rotulos,
                                                           const listing::PositionFlags& presentes);
};
