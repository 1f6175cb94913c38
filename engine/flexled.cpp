/*
 * Property setters and housekeeping for the matrix. Most setters store the value and call
 * Repintar, which repaints through the host and does nothing when there is none. SetFonteUtilizada
 * instead fires AoAlterarPropriedade on a real change and then keeps the cursor in place.
 * SetAlinhamento re-aligns the text rather than repainting.
 */
#include "flexled.h"

#include <algorithm>

TFlexLed::TFlexLed(MatrixHost* host) : mHost(host)
{
    // Writes any default font keys missing from the file, makes focus start text entry, and enters
    // text mode, which also starts typing.
    GravarFontesPadrao();
    OnRecebeFoco = [](TFlexLed& matriz) { matriz.AtivarDigitacao(); };
    SetModo(ModoTexto);
}

void TFlexLed::Repintar()
{
    if (mHost) {
        mHost->RepaintAll();
    }
}

void TFlexLed::RepintarSobreposicoes()
{
    if (mHost) {
        mHost->RepaintOverlays();
    }
}

void TFlexLed::Bipe()
{
    if (mHost) {
        mHost->Beep();
    }
}

void TFlexLed::Disparar(const std::function<void(TFlexLed&)>& evento)
{
    if (evento) {
        evento(*this);
    }
}

void TFlexLed::SetNroLinhas(int valor)
{
    mNroLinhas = valor;
    Repintar();
}

void TFlexLed::SetNroColunas(int valor)
{
    mNroColunas = valor;
    Repintar();
}

void TFlexLed::SetTamanhoLed(int valor)
{
    mTamanhoLed = valor;
    Repintar();
}

void TFlexLed::SetFonteUtilizada(TTipoFonte valor)
{
    // Compared before storing so the event fires only on a change; ManterCursor runs either way.
    const bool mudou = valor != mFonte;
    mFonte = valor;
    if (mudou) {
        Disparar(AoAlterarPropriedade);
    }
    ManterCursor();
}

void TFlexLed::SetCorLed(TCor valor)
{
    // A lit LED in the background colour would vanish.
    mCorLed = valor == mCorFundo ? kCorAmarela : valor;
    Repintar();
}

void TFlexLed::SetCorLedNaDivisao(TCor valor)
{
    mCorLedNaDivisao = valor;
    Repintar();
}

void TFlexLed::SetCorFundo(TCor valor)
{
    mCorFundo = valor;
    Repintar();
}

void TFlexLed::DefinirCores(TCor corDivisao, TCor corLed, TCor corFundo)
{
    // All three colours with one repaint and without SetCorLed's substitution, so the LED colour
    // may equal the background here.
    mCorLedNaDivisao = corDivisao;
    mCorLed = corLed;
    mCorFundo = corFundo;
    Repintar();
}

void TFlexLed::SetDivisaoNaColuna(int valor)
{
    // A division past the last column is ignored; one at exactly mNroColunas is accepted.
    if (valor > mNroColunas) {
        return;
    }
    mDivisao = valor;
    Repintar();
}

void TFlexLed::SetRolagem(TRolagem valor)
{
    mRolagem = valor;
    Repintar();
}

void TFlexLed::SetAlinhamento(TAlinhamento valor)
{
    mAlinhamento = valor;
    Alinhar();
}

void TFlexLed::SetRegua(bool valor)
{
    mRegua = valor;
    Repintar();
}

void TFlexLed::SetModo(TModo valor)
{
    mModo = valor;
    switch (valor) {
    case ModoGrafico:
        mPonteiro = PointerShape::PointingHand;
        break;
    case ModoTexto:
        mPonteiro = PointerShape::IBeam;
        // Text mode needs a cursor at row and column 1 or more, e.g. column 0 becomes 1.
        mColunaCursor = std::max(mColunaCursor, 1);
        mLinhaCursor = std::max(mLinhaCursor, 1);
        break;
    default:
        mPonteiro = PointerShape::Arrow;
        break;
    }
    if (mHost) {
        mHost->SetPointerShape(mPonteiro);
    }
    if (valor == ModoTexto) {
        AtivarDigitacao();
    }
}

std::string TFlexLed::Rotulo() const
{
    std::string rotulo;
    // Row by row, and within a row in mTexto order: "A" on row 2 before "B" on row 1 gives "BA";
    // rows outside 1..mNroLinhas are left out.
    for (int linha = 1; linha <= mNroLinhas; ++linha) {
        for (const auto& registro : mTexto) {
            if (registro.Linha == linha) {
                rotulo += registro.Caractere;
            }
        }
    }
    return rotulo;
}

bool TFlexLed::EstaVazio()
{
    bool vazio = true;
    for (int coluna = 1; coluna <= mNroColunas; ++coluna) {
        for (int linha = 1; linha <= mNroLinhas; ++linha) {
            // Passing true creates any missing cell, so this is not const; the scan runs to the
            // end even after a lit cell.
            if (Led(linha, coluna, true)->Acesa()) {
                vazio = false;
            }
        }
    }
    return vazio;
}

void TFlexLed::Limpar()
{
    // Busy for the whole clear; mColunasLidas is reset so the next read sets the stored width
    // afresh.
    mOcupado = true;
    mLeds.Clear();
    mTexto.clear();
    mColunasLidas = 0;
    mTemUltimoAlterado = false;
    mOrdemNoCursor = 0;
    mColunaCursor = 1;
    mLinhaCursor = 1;
    mColunaInicial = 1;
    mLinhaInicial = 1;
    Repintar();
    mOcupado = false;
}

void TFlexLed::DefinirColunaInicial(int coluna)
{
    // An unchanged column costs no repaint.
    if (coluna == mColunaInicial) {
        return;
    }
    mColunaInicial = coluna;
    Repintar();
}
