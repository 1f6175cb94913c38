// Geometry, painting and the mouse: everything the widget needs to draw the
// matrix and to forward its events.
#include "flexled.h"

#include <algorithm>

namespace {

int FloorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

Retangulo TFlexLed::QuadradoDoLed(int linha, int coluna) const
{
    // Columns left of the division stay put while the view scrolls.
    const bool fixa = mDivisao > 0 && coluna < mDivisao;
    const int x = fixa ? coluna : coluna - mColunaInicial + 1;
    const int y = fixa ? linha : linha - mLinhaInicial + 1;
    const int s = mTamanhoLed;
    Retangulo r;
    r.esquerda = x * s - s;
    r.topo = y * s - s;
    r.direita = r.esquerda + s - 1;
    r.base = r.topo + s - 1;
    return r;
}

int TFlexLed::ColunaNaVista(int x) const noexcept
{
    return mDivisao > 0 && x < mDivisao ? x : x + mColunaInicial - 1;
}

TLed* TFlexLed::LedNoPonto(int x, int y) const
{
    const int s = mTamanhoLed;
    if (s <= 0) {
        return nullptr;
    }
    const int xi = FloorDiv(x, s) + 1;
    const int yi = FloorDiv(y, s) + 1;
    const bool fixa = mDivisao > 0 && xi < mDivisao;
    return mLeds.Find(fixa ? yi : yi + mLinhaInicial - 1, ColunaNaVista(xi));
}

AparenciaLed TFlexLed::Aparencia(const TLed& led) const
{
    AparenciaLed a;
    a.led = &led;
    a.quadrado = QuadradoDoLed(led.Linha, led.Coluna);
    a.areaFundo = a.quadrado;
    a.areaFundo.direita += 1;
    a.areaFundo.base += 1;
    a.fundo = mCorFundo;
    a.corLed = mDivisao > 0 && led.Coluna < mDivisao ? mCorLedNaDivisao : mCorLed;
    a.acesa = led.Acesa();
    a.grade = mRegua;
    a.contornoGrade = a.areaFundo;
    a.corGrade = mCorFundo == kCorPrata ? kCorVermelha : kCorPrata;
    return a;
}

void TFlexLed::Pintar(const std::function<void(const AparenciaLed&)>& pintarLed)
{
    if (mHost && mHost->ControlVisible()) {
        mHost->ResizeControl(Largura(), Altura());
    }
    // Each place of the view shows one cell: left of the division the fixed
    // part, however far the view has scrolled, and from the division on the
    // column the view has reached. A scrolled column never covers the fixed
    // part, and the fixed part is painted even when the view starts past it.
    for (int x = 1; x <= mNroColunas + 1; ++x) {
        const int coluna = ColunaNaVista(x);
        for (int linha = mLinhaInicial; linha <= mLinhaInicial + mNroLinhas; ++linha) {
            const TLed* led = Led(linha, coluna, true);
            if (pintarLed) {
                pintarLed(Aparencia(*led));
            }
        }
    }
}

std::vector<Traco> TFlexLed::LinhasDivisao() const
{
    if (mDivisao <= 0 || mModo == ModoSimulador) {
        return {};
    }
    // The line stays at the division's place while the view scrolls.
    const int s = mTamanhoLed;
    const int x = (mDivisao - 1) * s;
    const int topo = 0;
    const int base = mNroLinhas * s - 1;
    const TCor cor = mCorFundo == kCorBranca ? kCorVermelha : kCorBranca;
    return {{x, topo, x, base, cor}, {x + 1, topo, x + 1, base, cor}};
}

std::vector<Traco> TFlexLed::CaixaHorario() const
{
    if (std::none_of(mTexto.begin(), mTexto.end(), [](const TCfgChar& r) { return r.Horario; })) {
        return {};
    }
    const int a = HorarioColunaInicial();
    // The field's last glyph ends with its spacing column c - 1: the box
    // closes at that column's left edge, right after the last lit column.
    const int c = HorarioColunaFinal();
    const int t = HorarioLinhaInicial();
    const int b = HorarioLinhaFinal();
    const int esquerda = QuadradoDoLed(t, a).esquerda;
    const int direita = QuadradoDoLed(t, c - 1).esquerda;
    const int topo = QuadradoDoLed(t, a).topo;
    const int base = QuadradoDoLed(b, a).base;
    return {
        {esquerda, topo, esquerda, base, kCorFucsia},
        {esquerda, topo, direita, topo, kCorFucsia},
        {esquerda, base, direita, base, kCorFucsia},
        {direita, topo, direita, base, kCorFucsia},
    };
}

std::vector<Traco> TFlexLed::LinhasCursor() const
{
    if (!mCursorVisivel) {
        return {};
    }
    const int h = AlturaAtual();
    const Retangulo topo = QuadradoDoLed(mLinhaCursor, mColunaCursor);
    const Retangulo base = QuadradoDoLed(mLinhaCursor + h - 1, mColunaCursor);
    const TCor cor = mCorFundo == kCorAgua ? kCorVermelha : kCorAgua;
    const int x = topo.esquerda;
    return {{x, topo.topo, x, base.base, cor}, {x + 1, topo.topo, x + 1, base.base, cor}};
}

const TLed* TFlexLed::UltimoLedAlterado() const
{
    return mTemUltimoAlterado ? mLeds.Find(mUltimoLinha, mUltimoColuna) : nullptr;
}

void TFlexLed::BotaoPressionado(BotaoMouse botao, int x, int y)
{
    if (botao == BotaoMouse::Direito && AoClicarMouseOpcoes) {
        AoClicarMouseOpcoes(*this, x, y);
        return;
    }
    mMouseX = x;
    mMouseY = y;
    mBotaoPressionado = true;
    mTemUltimoAlterado = false;
}

void TFlexLed::PonteiroMovido(int x, int y)
{
    mMouseX = x;
    mMouseY = y;
    if (mBotaoPressionado) {
        AcaoNoPonto();
    }
}

void TFlexLed::Clique()
{
    AcaoNoPonto();
}

void TFlexLed::BotaoSolto()
{
    mBotaoPressionado = false;
    mTemUltimoAlterado = false;
    Disparar(OnRecebeFoco);
}

void TFlexLed::AcaoNoPonto()
{
    // The last drawn square ends one pixel before Largura: a point on the
    // control's far edge would reach the hidden cell beyond the panel.
    if (mMouseX < 0 || mMouseX >= Largura() || mMouseY < 0 || mMouseY >= Altura()) {
        return;
    }
    TLed* led = LedNoPonto(mMouseX, mMouseY);
    if (led == nullptr || mModo == ModoMarcacao || mModo == ModoSimulador) {
        return;
    }
    if (mModo == ModoGrafico) {
        // A drag changes each cell once per entry, however the pointer
        // wiggles inside it.
        if (mTemUltimoAlterado && mUltimoLinha == led->Linha && mUltimoColuna == led->Coluna) {
            return;
        }
        led->SetAcesa(!led->Acesa());
        mTemUltimoAlterado = true;
        mUltimoLinha = led->Linha;
        mUltimoColuna = led->Coluna;
    } else if (mModo == ModoTexto) {
        // A click on a line puts the cursor where it was clicked, as an edit
        // box does; elsewhere it goes to the end of the text.
        if (!PosicionarCursorNaLinha(*led)) {
            IrParaFim();
        }
        AtivarDigitacao();
    }
}
