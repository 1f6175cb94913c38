#include "textos.h"

namespace {

using V = VarianteTexto;

// The designer's own texts that the other tables do not hold yet: captions,
// popups, headers and message boxes of the windows.
// Key, variant, then the Portuguese, Spanish and English defaults (UTF-8),
// with %1 ... %9 where a message's arguments go; "\r\n" breaks a line.
// clang-format off
const std::vector<EntradaTexto> kTabelaJanelas = {
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosJanelas()
{
    return kTabelaJanelas;
}
