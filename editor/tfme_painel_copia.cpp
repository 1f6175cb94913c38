// A whole panel copied and pasted: the characters with their places and
// fonts and the drawn LEDs of the slot shown, onto another panel, another
// slot or another number. A larger panel is clipped to the target by whole
// characters, as typing refuses a glyph that does not fit.
#include <QAction>

#include "flexled.h"
#include "ledmatrixwidget.h"
#include "tfme_painel.h"

namespace {

int LedsAcesos(const TFlexLed& m)
{
    int acesos = 0;
    for (const TLed& led : m.Leds()) {
        acesos += led.Acesa() ? 1 : 0;
    }
    return acesos;
}

} // namespace

LedMatrixWidget* TFme_Painel::MatrizPresente(int painel) const
{
    for (const auto& posicao : mPosicoes) {
        if (posicao.painel == painel) {
            return posicao.matriz;
        }
    }
    return nullptr;
}

void TFme_Painel::CopiarPainel(int painel)
{
    LedMatrixWidget* widget = MatrizPresente(painel);
    if (!widget) {
        return;
    }
    const TFlexLed& m = widget->Matriz();
    mPainelCopiado = PainelCopiado{m.GerarConteudoAceso(), LedsAcesos(m),
                                   static_cast<int>(m.TextoDigitado().size())};
    mActColarPainel->setEnabled(true);
}

bool TFme_Painel::ColarPainel(int painel)
{
    LedMatrixWidget* widget = MatrizPresente(painel);
    if (!widget || !mPainelCopiado) {
        return false;
    }
    bool cortado = false;
    Editar(EditKind::PastePanel, [&] {
        TFlexLed& m = widget->Matriz();
        // A scrolling panel takes the longest text; any other ends at its last column.
        const int colunas = m.Rolagem() != tsNenhum ? kMaiorColunaTexto : m.NroColunas();
        const std::string recorte =
            TFlexLed::ClipToWholeCharacters(m.NroLinhas(), colunas, mPainelCopiado->conteudo);
        m.Limpar();
        m.CarregarConteudo(recorte);
        m.IrParaFim();
        widget->update();
        cortado = LedsAcesos(m) < mPainelCopiado->acesos
                  || static_cast<int>(m.TextoDigitado().size()) < mPainelCopiado->caracteres;
    });
    if (cortado) {
        widget->Beep();
    }
    DefinirPainelAtivo(painel);
    Focar();
    return cortado;
}

int TFme_Painel::PainelDoMenu()
{
    // The menu works on the panel it was opened on; the keys on the active one.
    if (mPainelDoMenu != 0 && MatrizPresente(mPainelDoMenu)) {
        return mPainelDoMenu;
    }
    return PainelAtivo() ? mPainelAtivo : 0;
}
