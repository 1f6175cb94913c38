#pragma once

// Where a glyph may stand on a panel: the rules typing applies before it
// records a character, kept apart so that anything checking a text against
// its panel applies the same ones.
namespace fitrules {

// A glyph of `altura` rows typed at row `linha` lies on a panel of
// `nroLinhas` rows. Rows are checked whether or not the text scrolls: a
// text scrolls sideways only, so a row below the panel is never shown.
constexpr bool GlyphFitsRows(int linha, int altura, int nroLinhas) noexcept
{
    return linha >= 1 && linha + altura - 1 <= nroLinhas;
}

// A glyph `colunas` columns wide (its spacing included) typed with the
// cursor at `cursor`, on a line whose last character ends before
// `fimDaLinha` (0 for an empty line), ends on a panel of `nroColunas`
// columns. The glyph goes in at the cursor and pushes the line to the
// right, or stands past the line's end when the cursor is there: whichever
// comes later must still leave room for it.
constexpr bool GlyphFitsColumns(int fimDaLinha, int cursor, int colunas, int nroColunas) noexcept
{
    const int inicio = fimDaLinha > cursor ? fimDaLinha : cursor;
    return inicio + colunas - 1 <= nroColunas;
}

} // namespace fitrules
