// Text entry: the keyboard sink, the cursor and typing one character.
#include "flexled.h"

#include <algorithm>

#include "fitrules.h"
#include "plainform.h"

void TFlexLed::AtivarDigitacao()
{
    if (mOcupado || mModo != ModoTexto || (mHost && !mHost->ControlEnabled())) {
        return;
    }
    mSinkHabilitado = true;
    if (mHost) {
        mHost->EnableKeyboardSink(true);
        mHost->FocusKeyboardSink();
        mHost->StartCursorTimer();
    }
}

void TFlexLed::DesativarDigitacao()
{
    if (mOcupado) {
        return;
    }
    mSinkHabilitado = false;
    if (mHost) {
        mHost->StopCursorTimer();
        mHost->EnableKeyboardSink(false);
    }
    DesenharCursor(false, false);
}

bool TFlexLed::DigitacaoAtiva() const
{
    // With no screen there is no focus to lose: the sink counts as focused
    // from the moment text entry starts until it stops.
    return mHost ? mHost->KeyboardSinkHasFocus() : mSinkHabilitado;
}

void TFlexLed::DesenharCursor(bool visivel, bool parar)
{
    if (parar && mHost) {
        mHost->StopCursorTimer();
    }
    if (visivel && mCursorLigado && mModo == ModoTexto) {
        // The cursor's ends are looked up like any cell, which makes them.
        Led(mLinhaCursor, mColunaCursor, true);
        Led(mLinhaCursor + AlturaAtual() - 1, mColunaCursor, true);
        mCursorVisivel = true;
    } else {
        for (int i = 0; i < mNroLinhas; ++i) {
            const TLed* led = Led(mLinhaCursor + i, mColunaCursor, true);
            if (mHost) {
                mHost->RepaintCell(*led);
            }
        }
        mCursorVisivel = false;
    }
    RepintarSobreposicoes();
}

void TFlexLed::TemporizadorCursor()
{
    mFaseCursor = !mFaseCursor;
    if (mModo == ModoTexto) {
        ManterCursor();
    } else {
        DesativarDigitacao();
    }
    RepintarSobreposicoes();
}

void TFlexLed::ManterCursor()
{
    if (mColunaCursor < 1) {
        mColunaCursor = 1;
    }
    if (mRolagem == tsNenhum && mColunaCursor >= mNroColunas) {
        mColunaCursor = mNroColunas;
    }
    DesenharCursor(mFaseCursor, false);
}

void TFlexLed::PosicionarCursor(int coluna, int linha)
{
    mColunaCursor = coluna;
    mLinhaCursor = linha;
    ManterCursor();
}

void TFlexLed::SeguirCursor(int passo)
{
    if (mColunaCursor <= mNroColunas) {
        DefinirColunaInicial(1);
        return;
    }
    // The view moves a step at a time while it shows the cursor. A view left
    // elsewhere (the simulator puts it back at column 1, the cursor staying
    // at the end) goes to the cursor at once, and never starts left of
    // column 1: the text would shift right behind blank columns.
    const int v = mColunaInicial;
    if (mColunaCursor > v + mNroColunas) {
        DefinirColunaInicial(std::max(v + passo, mColunaCursor - mNroColunas));
    } else if (mColunaCursor < v) {
        DefinirColunaInicial(std::max(std::min(v - mNroColunas, mColunaCursor), 1));
    }
}

void TFlexLed::DigitarCaractere(char caractere, bool horario)
{
    const auto codigo = static_cast<unsigned char>(caractere);
    if (codigo == kSoftHyphen || !DigitacaoAtiva()) {
        return;
    }
    std::string glifo;
    if (!LerGlifo(mFonte, codigo, glifo)) {
        // Control characters are no letters the user meant to see.
        if (mHost && codigo >= 0x20 && codigo != 0x7F) {
            mHost->MissingGlyph(codigo, mFonte);
        }
        return;
    }
    int h = 0;
    AlturaFonte(mFonte, h);
    const int n = ColunasGlifo(glifo, h);
    const int s = mColunaCursor;
    const int r = mLinhaCursor;

    // A glyph the panel cannot show whole is refused, at the bottom as at
    // the right edge: the sign would show only part of its letters. A
    // scrolling text runs past the panel, up to the longest one there is.
    if (!fitrules::GlyphFitsRows(r, h, mNroLinhas)) {
        Bipe();
        return;
    }
    const int limite = mRolagem == tsNenhum ? mNroColunas : kMaiorColunaTexto;
    const TCfgChar* ultimo = UltimoDaFaixa(r, h);
    if (!fitrules::GlyphFitsColumns(ultimo ? ultimo->ColunaFinal() : 0, s, n, limite)) {
        Bipe();
        return;
    }

    const int i = IndiceQueContem(s, r);
    if (i >= 0) {
        // Typing inside the text pushes the rest of the line to the right.
        // Only the moved records are drawn again, with what shares their
        // cells: a key typed early in a long scrolling text costs what it
        // moves, not the whole text.
        const int ordem = mTexto[static_cast<std::size_t>(i)].Ordem;
        CelulasAlteradas area;
        for (std::size_t k = static_cast<std::size_t>(i); k < mTexto.size(); ++k) {
            TCfgChar& registro = mTexto[k];
            registro.Ordem += 1;
            const bool dentro = registro.Linha >= r && registro.LinhaFinal() <= r + h - 1;
            const bool cobre = registro.Linha <= r && registro.LinhaFinal() >= r + h - 1;
            if (dentro || cobre) {
                area.Incluir(registro);
                ApagarCelulas(registro);
                registro.Coluna += n;
                area.Incluir(registro);
            }
        }
        TCfgChar novo;
        novo.Ordem = ordem;
        novo.Linha = r;
        novo.Coluna = s;
        mTexto.insert(mTexto.begin() + i, novo);
        RenderizarArea(area);
    }

    const auto desenho = DesenharGlifo(glifo, h, r, s);
    // The cursor goes past the whole advance width, as the record counts
    // it: a column ending in '2' is drawn over, but still takes a column.
    mColunaCursor = s + desenho.first;
    SeguirCursor(desenho.first);

    int onde = RegistroEm(r, s);
    if (onde < 0) {
        TCfgChar novo;
        novo.Ordem = static_cast<int>(mTexto.size()) + 1;
        mTexto.push_back(novo);
        onde = static_cast<int>(mTexto.size()) - 1;
    }
    TCfgChar& registro = mTexto[static_cast<std::size_t>(onde)];
    registro.Caractere = caractere;
    registro.Fonte = mFonte;
    registro.Horario = horario;
    registro.Altura = h;
    registro.Largura = desenho.first;
    registro.Linha = r;
    registro.Coluna = s;
    RecalcularOrdemNoCursor();
}

void TFlexLed::DigitarNaFonte(TTipoFonte fonte, char caractere, bool horario)
{
    SetFonteUtilizada(fonte);
    DigitarCaractere(caractere, horario);
}

void TFlexLed::InserirHorario()
{
    for (char c : {'0', '0', ':', '0', '0'}) {
        DigitarNaFonte(mFonte, c, true);
    }
    Repintar();
}

void TFlexLed::MostrarHorario(std::string_view horario)
{
    // The field's digits take the digits of `horario` in turn, each drawn in
    // its own font where the old one stood; the separators stay.
    std::size_t proximo = 0;
    for (TCfgChar& registro : mTexto) {
        if (!registro.Horario || registro.Caractere < '0' || registro.Caractere > '9') {
            continue;
        }
        while (proximo < horario.size() && (horario[proximo] < '0' || horario[proximo] > '9')) {
            ++proximo;
        }
        if (proximo >= horario.size()) {
            break;
        }
        const char digito = horario[proximo++];
        std::string glifo;
        int h = 0;
        if (!LerGlifo(registro.Fonte, static_cast<unsigned char>(digito), glifo)
            || !AlturaFonte(registro.Fonte, h) || ColunasGlifo(glifo, h) > registro.Largura) {
            continue;
        }
        ApagarCelulas(registro);
        registro.Caractere = digito;
        DesenharGlifo(glifo, h, registro.Linha, registro.Coluna);
    }
    Repintar();
}

void TFlexLed::CaracterePressionado(char caractere)
{
    if (mModo != ModoTexto || !DigitacaoAtiva()) {
        return;
    }
    DigitarCaractere(caractere, false);
}

void TFlexLed::TeclaPressionada(int tecla, bool ctrl)
{
    if (mModo != ModoTexto || !DigitacaoAtiva()) {
        return;
    }
    if (ctrl && tecla == 'C') {
        if (mHost) {
            mHost->SetClipboardText(Rotulo());
        }
        return;
    }
    if (ctrl && tecla == 'V') {
        const std::string texto = mHost ? mHost->ClipboardText() : std::string();
        for (char c : texto) {
            DigitarCaractere(c, false);
        }
        return;
    }
    switch (tecla) {
    case kTeclaBackspace:
        Backspace();
        break;
    case kTeclaEnter:
        Enter();
        break;
    case kTeclaEnd:
        IrParaFim();
        break;
    case kTeclaHome:
        Home();
        break;
    case kTeclaLeft:
        Esquerda();
        break;
    case kTeclaUp:
        Acima();
        break;
    case kTeclaRight:
        Direita();
        break;
    case kTeclaDown:
        Abaixo();
        break;
    case kTeclaDelete:
        Delete();
        break;
    default:
        break;
    }
    RecalcularOrdemNoCursor();
    RepintarSobreposicoes();
}
