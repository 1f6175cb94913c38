#include "textos.h"

namespace {

using V = VarianteTexto;

// The messages of the route-list and transit-feed imports, the pictures and
// the content texts: errors, warnings and summaries (IMPORT_, GTFS_, ...).
// Key, variant, then the Portuguese, Spanish and English defaults (UTF-8),
// with %1 ... %9 where a message's arguments go; "\r\n" breaks a line.
// clang-format off
const std::vector<EntradaTexto> kTabelaImportacao = {
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosImportacao()
{
    return kTabelaImportacao;
}
