/*
 * Types one route line's keys on a real TFlexLed driven by a HeadlessHost, then copies back what
 * the matrix holds. The matrix is given the line's rows, columns, font, scrolling and division,
 * and is painted once before typing is turned on. PlayKeys sends each key, and a missing glyph is
 * passed to the caller's callback along with the font in use at that moment. The packed content,
 * label, last lit column, time font and time area are written into `line`, and the host's beep
 * count is returned.
 */
#include "routetyping.h"

#include "flexled.h"
#include "fontfilesnapshot.h"
#include "headlesshost.h"
#include "keyscript.h"

namespace import {
int TypeRouteLine(
    RouteLine& line, const std::string& keys,
    const std::function<void(const MissingGlyphKey& key, const std::string& font)>& missingGlyph)
{
    // The font file is looked at once for the line, not at every key.
    const FontFileSnapshot fonts;
    HeadlessHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(line.rows);
    matrix.SetNroColunas(line.columns);
    matrix.SetFonteUtilizada(static_cast<TTipoFonte>(line.font));
    matrix.SetRolagem(line.scroll ? tsEsquerda : tsNenhum);
    matrix.SetDivisaoNaColuna(line.division);
    matrix.Pintar(nullptr);
    matrix.AtivarDigitacao();
    PlayKeys(
        matrix, keys,
        [&](const MissingGlyphKey& key) {
            std::string font;
            // The name is looked up at each missing key, from the font the matrix is using when
            // that key is played.
            TFlexLed::NomeFonte(matrix.FonteUtilizada(), font);
            missingGlyph(key, font);
        },
        CursorTimer::BetweenKeys);
    // Packed with the line's own size, which the matrix was set to above.
    line.content = matrix.EmpacotarConteudo(line.rows, line.columns);
    line.label = matrix.Rotulo();
    line.lastLit = matrix.UltimaColunaAcesa();
    line.timeFont = TFlexLed::CodigoFonteNumerico(matrix.FonteHorario());
    line.timeArea = {matrix.HorarioColunaInicial(), matrix.HorarioColunaFinal(),
                     matrix.HorarioLinhaInicial(), matrix.HorarioLinhaFinal()};
    return host.beeps;
}

} // namespace import
