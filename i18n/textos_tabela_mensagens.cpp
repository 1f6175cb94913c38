#include "textos.h"

namespace {

using V = VarianteTexto;

// The messages of the core and of letreiro-cli: errors, warnings,
// findings, summaries and the commands' help, by area (ERRO_, CLI_, ...).
// Key, variant, then the Portuguese, Spanish and English defaults (UTF-8),
// with %1 ... %9 where a message's arguments go; "\r\n" breaks a line.
// clang-format off
const std::vector<EntradaTexto> kTabelaMensagens = {
    // letreiro-cli's own options.
    {"CLI_IDIOMA_INVALIDO", V::Comum,
     {"--lang aceita pt, es ou en, não %1",
      "--lang acepta pt, es o en, no %1",
      "--lang takes pt, es or en, not %1"}},
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosMensagens()
{
    return kTabelaMensagens;
}
