// The editing and cursor keys of text entry.
#include "flexled.h"

#include <cstdlib>

// Returns whichever end of the record lies closer to the column, and the start column on a tie.
// For example, with Coluna 5, ColunaFinal 11 and column 8, both distances are 3, so the result is
// 5.
int TFlexLed::BordaMaisProxima(const TCfgChar& registro, int coluna) const
{
    const int ate = std::abs(registro.ColunaFinal() - coluna);
    const int desde = std::abs(registro.Coluna - coluna);
    return ate < desde ? registro.ColunaFinal() : registro.Coluna;
}

// Looks at every record whose rows span the clicked LED's row and tries its start and end columns.
// It keeps the one nearest the clicked column, with ties going to the lower column. For example,
// records at 1–6 and 6–12 clicked at 8 give candidates 1, 6, 6 and 12, and 6 wins. It returns
// false when no record covers the row, and then the caller moves to the end instead.
bool TFlexLed::PosicionarCursorNaLinha(const TLed& led)
{
    const TCfgChar* escolhido = nullptr;
    int borda = 0;
    int distancia = 0;
    for (const TCfgChar& registro : mTexto) {
        if (led.Linha < registro.Linha || led.Linha > registro.LinhaFinal()) {
            continue;
        }
        // Each boundary of the line once: a character's end is the next one's start.
        for (const int candidata : {registro.Coluna, registro.ColunaFinal()}) {
            const int d = std::abs(candidata - led.Coluna);
            // The first candidate is always taken. After that, only a strictly nearer boundary, or
            // an equally near one at a lower column, replaces it.
            if (!escolhido || d < distancia || (d == distancia && candidata < borda)) {
                escolhido = &registro;
                borda = candidata;
                distancia = d;
            }
        }
    }
    if (!escolhido) {
        return false;
    }
    mColunaCursor = borda;
    mLinhaCursor = escolhido->Linha;
    TomarFonte(escolhido->Fonte);
    Disparar(AoAlterarPropriedade);
    ManterCursor();
    RecalcularOrdemNoCursor();
    return true;
}

// True only when there is no scrolling, the cursor is on the panel's last column, and the record
// at the index ends one column past the panel and is the last record of the cursor's band. For
// example, on a 32-column panel the record ends at 33 while the cursor stands at 32.
bool TFlexLed::CursorAposLinhaCheia(int indice) const
{
    // The cursor cannot stand past the panel's last column, so after a line
    // that fills the panel it is kept on that column, inside the last
    // character: for Backspace it still stands right after it.
    const TCfgChar& registro = mTexto[static_cast<std::size_t>(indice)];
    return mRolagem == tsNenhum && mColunaCursor == mNroColunas
           && registro.ColunaFinal() == mNroColunas + 1
           && UltimoDaFaixa(mLinhaCursor, AlturaAtual()) == &registro;
}

// Deletes the character before the cursor in one of three ways: the record holding the cursor
// after a full line, the record before one whose Ordem is at least 2, or else the first record
// whose span (end included) holds the cursor. The cursor moves to the start of the deleted record.
void TFlexLed::Backspace()
{
    int largura = 0;
    const int i = IndiceQueContem(mColunaCursor, mLinhaCursor);
    if (i >= 0 && CursorAposLinhaCheia(i)) {
        // Copied by value, so its fields stay readable whatever Excluir does to mTexto.
        const TCfgChar ultimo = mTexto[static_cast<std::size_t>(i)];
        largura = ultimo.Largura;
        mColunaCursor = ultimo.Coluna;
        mLinhaCursor = ultimo.Linha;
        Excluir(i);
    } else if (i >= 0 && mTexto[static_cast<std::size_t>(i)].Ordem >= 2) {
        const TCfgChar anterior = mTexto[static_cast<std::size_t>(i) - 1];
        largura = anterior.Largura;
        mColunaCursor = anterior.Coluna;
        mLinhaCursor = anterior.Linha;
        Excluir(i - 1);
    } else {
        // Right after the last character the cursor stands on its end
        // column, which no record contains.
        for (std::size_t k = 0; k < mTexto.size(); ++k) {
            const TCfgChar registro = mTexto[k];
            if (registro.Linha <= mLinhaCursor && mLinhaCursor <= registro.LinhaFinal()
                && registro.Coluna <= mColunaCursor && mColunaCursor <= registro.ColunaFinal()) {
                largura = registro.Largura;
                mColunaCursor = registro.Coluna;
                mLinhaCursor = registro.Linha;
                Excluir(static_cast<int>(k));
                break;
            }
        }
    }
    // When nothing was deleted, largura stays 0 and the view does not move.
    SeguirCursor(-largura);
    ManterCursor();
}

// Removes the record that holds the cursor and puts the cursor on that record's start column and
// top row. With no such record, only ManterCursor runs.
void TFlexLed::Delete()
{
    const int i = IndiceQueContem(mColunaCursor, mLinhaCursor);
    if (i >= 0) {
        mColunaCursor = mTexto[static_cast<std::size_t>(i)].Coluna;
        mLinhaCursor = mTexto[static_cast<std::size_t>(i)].Linha;
        Excluir(i);
    }
    ManterCursor();
}

// Steps one column left. If that column falls inside a record, the cursor jumps to the record's
// start and the view follows by the record's width instead of 1. The beep marks reaching column 0
// with no scrolling. The cursor is not clamped here before ManterCursor runs.
void TFlexLed::Esquerda()
{
    mColunaCursor -= 1;
    int passo = 1;
    const int i = IndiceQueContem(mColunaCursor, mLinhaCursor);
    if (i >= 0) {
        const TCfgChar& registro = mTexto[static_cast<std::size_t>(i)];
        mColunaCursor = registro.Coluna;
        mLinhaCursor = registro.Linha;
        TomarFonte(registro.Fonte);
        passo = registro.Largura;
    }
    if (mRolagem == tsNenhum && mColunaCursor <= 0) {
        Bipe();
    }
    Disparar(AoAlterarPropriedade);
    SeguirCursor(-passo);
    ManterCursor();
}

// Mirror of Esquerda: it lands on the record's end column and beeps once the cursor passes the
// panel's last column with no scrolling.
void TFlexLed::Direita()
{
    mColunaCursor += 1;
    int passo = 1;
    const int i = IndiceQueContem(mColunaCursor, mLinhaCursor);
    if (i >= 0) {
        const TCfgChar& registro = mTexto[static_cast<std::size_t>(i)];
        mColunaCursor = registro.ColunaFinal();
        mLinhaCursor = registro.Linha;
        TomarFonte(registro.Fonte);
        passo = registro.Largura;
    }
    if (mRolagem == tsNenhum && mColunaCursor > mNroColunas) {
        Bipe();
    }
    Disparar(AoAlterarPropriedade);
    SeguirCursor(passo);
    ManterCursor();
}

// Goes to the first character of the cursor's band, or to column 1 if the band is empty, and
// scrolls the view back to column 1.
void TFlexLed::Home()
{
    if (const TCfgChar* primeiro = PrimeiroDaFaixa(mLinhaCursor, AlturaAtual())) {
        mColunaCursor = primeiro->Coluna;
        mLinhaCursor = primeiro->Linha;
        TomarFonte(primeiro->Fonte);
    } else {
        mColunaCursor = 1;
    }
    if (mRolagem == tsNenhum && mColunaCursor <= 0) {
        Bipe();
    }
    Disparar(AoAlterarPropriedade);
    DefinirColunaInicial(1);
    ManterCursor();
}

void TFlexLed::IrParaFim()
{
    if (const TCfgChar* ultimo = UltimoDaFaixa(mLinhaCursor, AlturaAtual())) {
        mColunaCursor = ultimo->ColunaFinal();
        mLinhaCursor = ultimo->Linha;
        TomarFonte(ultimo->Fonte);
    } else {
        mColunaCursor = 1;
    }
    // Scrolls so that the end column lands on the panel's last column. For example, an end at 40
    // on a 32-column panel gives 8.
    SeguirCursor(mColunaCursor - mNroColunas);
    ManterCursor();
}

// The new line starts h + 1 rows down. For example, with h = 7 a cursor on row 1 goes to row 9,
// and it is placed after whatever that band already holds.
void TFlexLed::Enter()
{
    // One blank row between lines.
    const int h = AlturaAtual();
    const int linha = mLinhaCursor + h + 1;
    const TCfgChar* ultimo = UltimoDaFaixa(linha, h);
    mColunaCursor = ultimo ? ultimo->ColunaFinal() : 1;
    mLinhaCursor = linha;
    Disparar(AoAlterarPropriedade);
    ManterCursor();
}

// Tries the band just below, then the band one row lower (the blank-row spacing Enter leaves), and
// snaps to the target's nearest edge. Otherwise, from inside a record, it drops h + 1 rows;
// failing both, it drops one row. For example, with h = 7 on 16 rows, a cursor on row 9 would
// reach row 17, whose band ends past row 16, so it stays and beeps when there is no scrolling.
void TFlexLed::Abaixo()
{
    const int h = AlturaAtual();
    const int r = mLinhaCursor;
    const int s = mColunaCursor;
    int alvo = AlvoNaFaixa(r + h, r + 2 * h - 1, s);
    if (alvo < 0) {
        alvo = AlvoNaFaixa(r + h + 1, r + 2 * h, s);
    }
    int contem = -1;
    if (alvo >= 0) {
        const TCfgChar& registro = mTexto[static_cast<std::size_t>(alvo)];
        mLinhaCursor = registro.Linha;
        mColunaCursor = BordaMaisProxima(registro, s);
        TomarFonte(registro.Fonte);
    } else if ((contem = IndiceQueContem(s, r)) >= 0) {
        mColunaCursor = BordaMaisProxima(mTexto[static_cast<std::size_t>(contem)], s);
        mLinhaCursor = r + h + 1;
    } else {
        mLinhaCursor = r + 1;
    }
    if (mRolagem == tsNenhum && mLinhaCursor + h - 1 > mNroLinhas) {
        mLinhaCursor = r;
        Bipe();
    }
    Disparar(AoAlterarPropriedade);
    ManterCursor();
}

// Unlike Abaixo, a record holding the cursor takes precedence over any target found above. The
// cursor then moves h + 1 rows up and re-snaps to the nearest edge of a record found there.
void TFlexLed::Acima()
{
    const int h = AlturaAtual();
    const int r = mLinhaCursor;
    const int s = mColunaCursor;
    int alvo = AlvoNaFaixa(r - h, r - 1, s);
    if (alvo < 0) {
        alvo = AlvoNaFaixa(r - h - 1, r - 2, s);
    }
    const int contem = IndiceQueContem(s, r);
    if (contem >= 0) {
        mColunaCursor = BordaMaisProxima(mTexto[static_cast<std::size_t>(contem)], s);
        mLinhaCursor = r - h - 1;
        const int novo = IndiceQueContem(mColunaCursor, mLinhaCursor);
        if (novo >= 0) {
            mColunaCursor = BordaMaisProxima(mTexto[static_cast<std::size_t>(novo)], mColunaCursor);
        }
    } else if (alvo >= 0) {
        const TCfgChar& registro = mTexto[static_cast<std::size_t>(alvo)];
        mLinhaCursor = registro.Linha;
        mColunaCursor = BordaMaisProxima(registro, s);
        TomarFonte(registro.Fonte);
    } else {
        mLinhaCursor = r - 1;
    }
    // Scrolling runs sideways only: a row above the panel could not be
    // written to the content stream, whose numbers have no sign.
    if (mLinhaCursor <= 0) {
        mLinhaCursor = r;
        Bipe();
    }
    Disparar(AoAlterarPropriedade);
    ManterCursor();
}
