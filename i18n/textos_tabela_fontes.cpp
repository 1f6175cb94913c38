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
    {"SUBSTITUIR_FONTES", V::Comum,
     {"Substituir os glifos existentes", "Reemplazar los glifos existentes", "Replace existing glyphs"}},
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

    // Glyphs taken from a font file (letreiro-cli fonts --import, and the
    // editor's import). %1 is the font file's name as the user gave it.
    {"IMPORTAR_NAO_ENCONTRADO_FONTES", V::Comum,
     {"O arquivo de fonte %1 não foi encontrado.",
      "No se encontró el archivo de fuente %1.",
      "The font file %1 was not found."}},
    {"IMPORTAR_NAO_E_FONTE_FONTES", V::Comum,
     {"%1 não é um arquivo de fonte (BDF, PCF, OTB, TrueType ou OpenType).",
      "%1 no es un archivo de fuente (BDF, PCF, OTB, TrueType u OpenType).",
      "%1 is not a font file (BDF, PCF, OTB, TrueType or OpenType)."}},
    {"IMPORTAR_DANIFICADO_FONTES", V::Comum,
     {"O arquivo de fonte %1 está danificado e não pode ser lido.",
      "El archivo de fuente %1 está dañado y no se puede leer.",
      "The font file %1 is damaged and cannot be read."}},
    // %2 the memory a font file may take ("64 MiB").
    {"IMPORTAR_GRANDE_FONTES", V::Comum,
     {"O arquivo de fonte %1 declara tamanhos grandes demais para ser lido (glifos maiores do que uma fonte tem, ou mais de %2 de memória).",
      "El archivo de fuente %1 declara tamaños demasiado grandes para leerlo (glifos mayores de lo que tiene una fuente, o más de %2 de memoria).",
      "The font file %1 declares sizes too large to read (glyphs larger than any font has, or more than %2 of memory)."}},
    // %2 the file's character set as it names it ("ISO8859-15"), or "?".
    {"IMPORTAR_SEM_UNICODE_FONTES", V::Comum,
     {"O arquivo de fonte %1 não numera seus glifos em Unicode (conjunto %2): não se sabe que caractere é cada um.",
      "El archivo de fuente %1 no numera sus glifos en Unicode (conjunto %2): no se sabe qué carácter es cada uno.",
      "The font file %1 does not number its glyphs in Unicode (character set %2): which character each one is cannot be known."}},
    // %2 the size asked for, %3 the sizes the file has.
    {"IMPORTAR_TAMANHO_BITMAP_FONTES", V::Comum,
     {"O arquivo de fonte %1 não tem glifos de %2 pixels; os tamanhos dele são: %3.",
      "El archivo de fuente %1 no tiene glifos de %2 píxeles; sus tamaños son: %3.",
      "The font file %1 has no glyphs of %2 pixels; its sizes are: %3."}},
    {"IMPORTAR_SEM_CARACTERES_FONTES", V::Comum,
     {"O arquivo de fonte %1 não tem nenhum dos caracteres pedidos.",
      "El archivo de fuente %1 no tiene ninguno de los caracteres pedidos.",
      "The font file %1 has none of the characters asked for."}},
    {"IMPORTAR_PRECISA_FONTE_FONTES", V::Comum,
     {"--import precisa de --font N, a fonte que recebe os glifos (1 a 13).",
      "--import necesita --font N, la fuente que recibe los glifos (1 a 13).",
      "--import needs --font N, the font that receives the glyphs (1 to 13)."}},
    {"IMPORTAR_CARACTERES_COM_CHARS_FONTES", V::Comum,
     {"Com --import, os caracteres vão em --chars.",
      "Con --import, los caracteres van en --chars.",
      "With --import, the characters go in --chars."}},
    {"IMPORTAR_SO_COM_IMPORT_FONTES", V::Comum,
     {"--chars, --size, --replace e --dry-run só valem com --import.",
      "--chars, --size, --replace y --dry-run solo valen con --import.",
      "--chars, --size, --replace and --dry-run go only with --import."}},
    // What was read: %1 the file's family and style, %2 the pixel size,
    // %3 the rows of its capitals, %4 the target font, %5 the rows of its
    // capitals.
    {"IMPORTAR_ORIGEM_BITMAP_FONTES", V::Comum,
     {"%1: bitmap de %2 pixels, como desenhado; maiúsculas de %3 linhas (%4: %5).",
      "%1: bitmap de %2 píxeles, tal como está dibujado; mayúsculas de %3 filas (%4: %5).",
      "%1: %2-pixel bitmap, as drawn; capitals %3 rows high (%4: %5)."}},
    {"IMPORTAR_ORIGEM_CONTORNO_FONTES", V::Comum,
     {"%1: contornos desenhados a %2 pixels em uma cor, com hinting; maiúsculas de %3 linhas (%4: %5).",
      "%1: contornos dibujados a %2 píxeles en un color, con hinting; mayúsculas de %3 filas (%4: %5).",
      "%1: outlines drawn at %2 pixels in one colour, hinted; capitals %3 rows high (%4: %5)."}},
    // A glyph shown by --dry-run: %1 its code, %2 the character, %3 its
    // advance width.
    {"IMPORTAR_GLIFO_FONTES", V::Comum,
     {"%1 %2  largura %3", "%1 %2  ancho %3", "%1 %2  advance %3"}},
    // The counts: %1 how many, then the parts of the skipped ones.
    {"IMPORTAR_TOMADOS_FONTES", V::Comum,
     {"Tomados: %1", "Tomados: %1", "Taken: %1"}},
    {"IMPORTAR_PULADOS_FONTES", V::Comum,
     {"Pulados: %1 (já presentes %2, altos demais %3, ausentes do arquivo %4)",
      "Omitidos: %1 (ya presentes %2, demasiado altos %3, ausentes del archivo %4)",
      "Skipped: %1 (already present %2, too tall %3, absent from the file %4)"}},
    {"IMPORTAR_RECUSADOS_FONTES", V::Comum,
     {"Recusados: %1", "Rechazados: %1", "Refused: %1"}},
    // A glyph too tall, named: %1 the character, %2 rows above the font's
    // top row, %3 rows below its last row.
    {"IMPORTAR_ALTO_FONTES", V::Comum,
     {"%1 alto demais: %2 linhas acima do topo da fonte e %3 abaixo da última; não é cortado",
      "%1 demasiado alto: %2 filas por encima de la fuente y %3 por debajo de la última; no se corta",
      "%1 too tall: %2 rows above the font's top row and %3 below its last row; it is not cut"}},
    {"IMPORTAR_AUSENTES_FONTES", V::Comum,
     {"ausentes do arquivo: %1", "ausentes del archivo: %1", "absent from the file: %1"}},
    // %1 the character, %2 why.
    {"IMPORTAR_RECUSADO_FONTES", V::Comum,
     {"%1 recusado: %2", "%1 rechazado: %2", "%1 refused: %2"}},
    {"IMPORTAR_GLIFO_DANIFICADO_FONTES", V::Comum,
     {"o glifo do arquivo não pode ser desenhado.",
      "el glifo del archivo no se puede dibujar.",
      "the file's glyph cannot be drawn."}},
    {"IMPORTAR_NADA_GRAVADO_FONTES", V::Comum,
     {"Nada foi gravado (--dry-run).", "No se grabó nada (--dry-run).",
      "Nothing was written (--dry-run)."}},
    {"IMPORTAR_NADA_TOMADO_FONTES", V::Comum,
     {"Nenhum glifo tomado: o arquivo de fontes ficou como estava.",
      "Ningún glifo tomado: el archivo de fuentes quedó como estaba.",
      "No glyph taken: the font file is as it was."}},
    // %1 how many, %2 the font, %3 the font file's path.
    {"IMPORTAR_GRAVADOS_FONTES", V::Comum,
     {"%1 glifos gravados na fonte %2 em %3.", "%1 glifos grabados en la fuente %2 en %3.",
      "%1 glyphs written into the font %2 in %3."}},
};
// clang-format on

} // namespace

const std::vector<EntradaTexto>& TabelaTextosFontes()
{
    return kTabelaFontes;
}
