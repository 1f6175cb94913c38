#include "textos.h"

namespace {

using V = VarianteTexto;

// The texts of the glyph fonts: why a glyph cannot go into a font, importing
// glyphs from font files, and the font editor's window. Key, variant, then
// the Portuguese, Spanish and English defaults (UTF-8).
// clang-format off
const std::vector<EntradaTexto> kTabelaFontes = {
    // Why a glyph is refused (engine's GlyphProblem): %1 the glyph's rows or
    // columns, %2 the font, %3 the font's rows or the widest the file holds.
    {"GLIFO_MAIS_ALTO_FONTES", V::Comum,
     {"O glifo tem %1 linhas e a fonte %2 só %3: ele não é cortado.",
      "El glifo tiene %1 filas y la fuente %2 solo %3: no se corta.",
      "The glyph has %1 rows and the font %2 only %3: it is not cut."}},
    {"GLIFO_MAIS_BAIXO_FONTES", V::Comum,
     {"O glifo tem %1 linhas e a fonte %2 tem %3.",
      "El glifo tiene %1 filas y la fuente %2 tiene %3.",
      "The glyph has %1 rows and the font %2 has %3."}},
    {"GLIFO_LARGO_FONTES", V::Comum,
     {"O glifo tem %1 colunas; o arquivo de fontes guarda no máximo %3 na fonte %2.",
      "El glifo tiene %1 columnas; el archivo de fuentes guarda como máximo %3 en la fuente %2.",
      "The glyph has %1 columns; the font file holds at most %3 in the font %2."}},
    {"GLIFO_SEM_COLUNAS_FONTES", V::Comum,
     {"O glifo precisa de pelo menos uma coluna.",
      "El glifo necesita al menos una columna.",
      "The glyph needs at least one column."}},
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosFontes()
{
    return kTabelaFontes;
}
