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
    // The main window's button and menu entry, and the window's title.
    {"EDITOR_FONTES_PRINCIPAL", V::Comum, {"Editor de Fontes", "Editor de Fuentes", "Font Editor"}},
    {"DICA_EDITOR_FONTES_PRINCIPAL", V::Comum,
     {"Desenhar os glifos das fontes, LED por LED",
      "Dibujar los glifos de las fuentes, LED por LED",
      "Draw the glyphs of the fonts, LED by LED"}},
    {"FONTE_FONTES", V::Comum, {"&Fonte:", "&Fuente:", "&Font:"}},
    {"CARACTERES_FONTES", V::Comum, {"Caracteres", "Caracteres", "Characters"}},
    {"LEGENDA_FONTES", V::Comum,
     {"Vermelho: sem glifo. Canto azul: diferente do original. *: não salvo.",
      "Rojo: sin glifo. Esquina azul: diferente del original. *: no guardado.",
      "Red: no glyph. Blue corner: differs from the original. *: not saved."}},
    {"SEM_GLIFO_FONTES", V::Comum, {"sem glifo", "sin glifo", "no glyph"}},
    {"DIFERENTE_FONTES", V::Comum,
     {"diferente do original", "diferente del original", "differs from the original"}},
    // The drawing grid's title: %1 the character, %2 its code.
    {"GLIFO_FONTES", V::Comum, {"Glifo '%1' (%2)", "Glifo '%1' (%2)", "Glyph '%1' (%2)"}},
    {"LARGURA_FONTES", V::Comum,
     {"&Largura (colunas):", "&Ancho (columnas):", "Advance &width (columns):"}},
    {"ALTURA_MAIUSCULAS_FONTES", V::Comum,
     {"altura das maiúsculas", "altura de las mayúsculas", "cap height"}},
    {"LINHA_BASE_FONTES", V::Comum, {"linha de base", "línea de base", "baseline"}},
    {"RESTAURAR_FONTES", V::Comum, {"Restaurar original", "Restaurar original", "Restore original"}},
    {"IMPORTAR_FONTES", V::Comum,
     {"Importar de arquivo de fonte…", "Importar de archivo de fuente…", "Import from font file…"}},
    {"PREVIA_FONTES", V::Comum, {"Prévia", "Vista previa", "Preview"}},
    {"TEXTO_EXEMPLO_FONTES", V::Comum,
     {"São Paulo — GRAJAÚ, Peña 123", "São Paulo — GRAJAÚ, Peña 123",
      "São Paulo — GRAJAÚ, Peña 123"}},
    {"SEU_TEXTO_FONTES", V::Comum, {"Seu &texto:", "Su &texto:", "Your &text:"}},
    {"AVISO_FONTES", V::Comum,
     {"Os textos já digitados mantêm os seus LEDs: digite-os de novo para usar os glifos novos.",
      "Los textos ya escritos mantienen sus LEDs: escríbalos de nuevo para usar los glifos nuevos.",
      "Texts already typed keep their LEDs: type them again to use the new glyphs."}},
    {"SALVAR_FONTES", V::Comum, {"&Salvar", "&Guardar", "&Save"}},
    {"FECHAR_FONTES", V::Comum, {"Fechar", "Cerrar", "Close"}},
    // The status line after a save: %1 the number of glyphs, %2 the file.
    {"SALVO_FONTES", V::Comum,
     {"%1 glifo(s) salvo(s) em %2.", "%1 glifo(s) guardado(s) en %2.", "%1 glyph(s) saved in %2."}},
    {"PERG_SALVAR_FONTES", V::Comum,
     {"Há glifos alterados não salvos. Salvar antes de fechar?",
      "Hay glifos cambiados sin guardar. ¿Guardar antes de cerrar?",
      "Some changed glyphs are not saved. Save them before closing?"}},
    // The names of the steps in the undo history.
    {"EDICAO_GLIFO_FONTES", V::Comum, {"Desenho do glifo", "Dibujo del glifo", "Glyph drawing"}},
    {"EDICAO_LARGURA_FONTES", V::Comum, {"Largura do glifo", "Ancho del glifo", "Glyph width"}},
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosFontes()
{
    return kTabelaFontes;
}
