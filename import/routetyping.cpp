#include "routetyping.h"

#include "flexled.h"
#include "fontfilesnapshot.h"
#include "keyscript.h"
#include "matrixhost.h"

namespace import {
namespace {

// Counts the beeps that tell a key could not be typed (no glyph, no room).
class TypingHost final : public MatrixHost {
  public:
    void Beep() override { ++beeps; }
    void EnableKeyboardSink(bool enabled) override { mEnabled = enabled; }
    void FocusKeyboardSink() override { mFocused = mEnabled; }
    bool KeyboardSinkHasFocus() const override { return mFocused && mEnabled; }
    int beeps = 0;

  private:
    bool mEnabled = false;
    bool mFocused = false;
};

} // namespace

int TypeRouteLine(RouteLine& line, const std::string& keys,
                  const std::function<void(char character, const std::string& font)>& missingGlyph)
{
    // The font file is looked at once for the line, not at every key.
    const FontFileSnapshot fonts;
    TypingHost host;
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
        [&](char c) {
            std::string font;
            TFlexLed::NomeFonte(matrix.FonteUtilizada(), font);
            missingGlyph(c, font);
        },
        CursorTimer::BetweenKeys);
    line.content = matrix.EmpacotarConteudo(line.rows, line.columns);
    line.label = matrix.Rotulo();
    line.lastLit = matrix.UltimaColunaAcesa();
    line.timeFont = TFlexLed::CodigoFonteNumerico(matrix.FonteHorario());
    line.timeArea = {matrix.HorarioColunaInicial(), matrix.HorarioColunaFinal(),
                     matrix.HorarioLinhaInicial(), matrix.HorarioLinhaFinal()};
    return host.beeps;
}

} // namespace import
