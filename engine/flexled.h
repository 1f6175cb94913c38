#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "aparencialed.h"
#include "flexledtipos.h"
#include "ledbits.h"
#include "ledstore.h"
#include "matrixhost.h"
#include "packedcontent.h"
#include "tcfgchar.h"
#include "tipofonte.h"
#include "tled.h"

enum class BotaoMouse { Esquerdo, Direito, Meio };

// Key codes the text entry handles on key-down.
constexpr int kTeclaBackspace = 8;
constexpr int kTeclaEnter = 13;
constexpr int kTeclaEnd = 35;
constexpr int kTeclaHome = 36;
constexpr int kTeclaLeft = 37;
constexpr int kTeclaUp = 38;
constexpr int kTeclaRight = 39;
constexpr int kTeclaDown = 40;
constexpr int kTeclaDelete = 46;

// The LED matrix of one panel: its cells, the typed characters laid out on
// them, the modes and the content stream. The screen is reached through a
// MatrixHost; with none, nothing is painted and the keyboard sink counts as
// focused once text entry starts, so a batch caller can type.
class TFlexLed {
  public:
    explicit TFlexLed(MatrixHost* host = nullptr);
    TFlexLed(const TFlexLed&) = delete;
    TFlexLed& operator=(const TFlexLed&) = delete;
    virtual ~TFlexLed() = default;

    void SetHost(MatrixHost* host) noexcept { mHost = host; }
    MatrixHost* Host() const noexcept { return mHost; }

    // ---- Properties ----------------------------------------------------
    int NroLinhas() const noexcept { return mNroLinhas; }
    void SetNroLinhas(int valor);
    int NroColunas() const noexcept { return mNroColunas; }
    void SetNroColunas(int valor);
    int TamanhoLed() const noexcept { return mTamanhoLed; }
    void SetTamanhoLed(int valor);
    int Largura() const noexcept { return mNroColunas * mTamanhoLed; }
    int Altura() const noexcept { return mNroLinhas * mTamanhoLed; }
    TTipoFonte FonteUtilizada() const noexcept { return mFonte; }
    void SetFonteUtilizada(TTipoFonte valor);
    TCor CorLed() const noexcept { return mCorLed; }
    void SetCorLed(TCor valor);
    TCor CorLedNaDivisao() const noexcept { return mCorLedNaDivisao; }
    void SetCorLedNaDivisao(TCor valor);
    TCor CorFundo() const noexcept { return mCorFundo; }
    void SetCorFundo(TCor valor);
    int DivisaoNaColuna() const noexcept { return mDivisao; }
    void SetDivisaoNaColuna(int valor);
    TRolagem Rolagem() const noexcept { return mRolagem; }
    void SetRolagem(TRolagem valor);
    TAlinhamento Alinhamento() const noexcept { return mAlinhamento; }
    void SetAlinhamento(TAlinhamento valor);
    TModo Modo() const noexcept { return mModo; }
    void SetModo(TModo valor);
    bool Regua() const noexcept { return mRegua; }
    void SetRegua(bool valor);
    bool CursorLigado() const noexcept { return mCursorLigado; }
    void SetCursorLigado(bool valor) noexcept { mCursorLigado = valor; }
    int EspessuraLapis() const noexcept { return mEspessuraLapis; }
    void SetEspessuraLapis(int valor) noexcept { mEspessuraLapis = valor; }
    // The characters of rows 1..NroLinhas, row by row, in text order.
    std::string Rotulo() const;
    // No lit cell inside the panel (looks every cell of it up, creating it).
    bool EstaVazio();

    // Fired when a mouse button is released over the matrix; starts text
    // entry unless replaced.
    std::function<void(TFlexLed&)> OnRecebeFoco;
    // Fired when the font changes and after the cursor keys.
    std::function<void(TFlexLed&)> AoAlterarPropriedade;
    // When set, takes the right button's press instead of the matrix.
    std::function<void(TFlexLed&, int x, int y)> AoClicarMouseOpcoes;

    // ---- Cells -------------------------------------------------------------
    TLed* Led(int linha, int coluna, bool criar)
    {
        if (TLed* led = mLeds.Find(linha, coluna)) {
            return led;
        }
        return criar ? mLeds.Create(linha, coluna) : nullptr;
    }
    // The cell shown at the point, edges included: left of the division the
    // fixed part, from it on the column the view has reached.
    TLed* LedNoPonto(int x, int y) const;
    // The column shown at place x (1-based) of the view.
    int ColunaNaVista(int x) const noexcept;
    const TLeds& Leds() const noexcept { return mLeds.Cells(); }
    void Limpar();
    int MaiorColunaCriada() const noexcept { return mLeds.MaiorColuna(); }
    int UltimaColunaAcesa() const { return mLeds.MaiorColunaAcesa(); }
    void DefinirCores(TCor corDivisao, TCor corLed, TCor corFundo);
    void DefinirColunaInicial(int coluna);
    void DefinirColunaCursor(int coluna) noexcept { mColunaCursor = coluna; }
    // Called through TLed::SetAcesa: changes the cell and repaints it.
    void AlterarLed(TLed& led, bool acesa)
    {
        mLeds.SetAcesa(led, acesa);
        if (mHost) {
            mHost->RepaintCell(led);
        }
    }

    // ---- Text entry --------------------------------------------------------
    int ColunaCursor() const noexcept { return mColunaCursor; }
    int LinhaCursor() const noexcept { return mLinhaCursor; }
    int ColunaInicial() const noexcept { return mColunaInicial; }
    int LinhaInicial() const noexcept { return mLinhaInicial; }
    bool FaseCursor() const noexcept { return mFaseCursor; }
    int OrdemNoCursor() const noexcept { return mOrdemNoCursor; }
    bool Ocupado() const noexcept { return mOcupado; }
    const TTextoDigitado& TextoDigitado() const noexcept { return mTexto; }

    void AtivarDigitacao();
    void DesativarDigitacao();
    // Typing goes on only while this holds (see the class comment).
    bool DigitacaoAtiva() const;
    void DesenharCursor(bool visivel, bool parar);
    void PosicionarCursor(int coluna, int linha);
    void DigitarCaractere(char caractere, bool horario);
    void DigitarNaFonte(TTipoFonte fonte, char caractere, bool horario);
    void InserirHorario();
    // Shows `horario` ("08:45") in the departure-time field, as the sign
    // fills it in; the field keeps its place and width.
    void MostrarHorario(std::string_view horario);
    void AumentarDistancia(int colunaInicial, int colunaFinal);
    void DiminuirDistancia(int colunaInicial, int colunaFinal);
    void IrParaFim();
    TTipoFonte FonteHorario() const;
    int HorarioColunaInicial() const;
    int HorarioColunaFinal() const;
    int HorarioLinhaInicial() const;
    int HorarioLinhaFinal() const;

    // The keyboard sink's events: key-down with its key code, key-press
    // with the Windows-1252 character.
    void TeclaPressionada(int tecla, bool ctrl);
    void CaracterePressionado(char caractere);
    // The 200 ms cursor timer.
    void TemporizadorCursor();

    // ---- Modes, mouse and painting ------------------------------------------
    PointerShape Ponteiro() const noexcept { return mPonteiro; }
    void BotaoPressionado(BotaoMouse botao, int x, int y);
    void PonteiroMovido(int x, int y);
    void Clique();
    void BotaoSolto();
    // The cell the pencil changed last in the current stroke, or none.
    const TLed* UltimoLedAlterado() const;

    // The drawn square of the cell at (linha, coluna) in the current view.
    Retangulo QuadradoDoLed(int linha, int coluna) const;
    AparenciaLed Aparencia(const TLed& led) const;
    // Paints the whole control: every cell of the view, one beyond the panel
    // each way, column by column (creating them). Overlays come after.
    void Pintar(const std::function<void(const AparenciaLed&)>& pintarLed);
    std::vector<Traco> LinhasDivisao() const;
    std::vector<Traco> CaixaHorario() const;
    // The text cursor while it shows; empty otherwise.
    std::vector<Traco> LinhasCursor() const;

    // ---- Content stream ------------------------------------------------------
    std::string GerarConteudo(int linhas, int colunas);
    // What GerarConteudo writes, packed; makes the cells it names, as
    // writing the text does.
    PackedContent EmpacotarConteudo(int linhas, int colunas);
    // The lit cells and the typed characters alone, in a content text that
    // reads back into a cleared matrix as the same picture: much shorter
    // than a whole panel's, and the same for two matrices that look alike.
    std::string GerarConteudoAceso() const;
    std::optional<std::string> SalvarNoStream(int linhas, int colunas);
    // Throws ErroConteudo on a row or column that is not a number.
    void CarregarConteudo(std::string_view conteudo);
    void CarregarDoStream(const std::optional<std::string>& stream);
    static std::string LerTextoDoStream(const std::optional<std::string>& stream);
    static std::string RecortarConteudo(int linhas, int colunaLimite, std::string_view conteudo);
    // A content text put on a panel of `linhas` × `colunas` (the longest
    // scrolling text's columns for a scrolling panel) by whole characters:
    // a character whose glyph would not lie whole on the panel is left out
    // with its cells, as typing refuses it; cells past the panel go dark.
    static std::string ClipToWholeCharacters(int linhas, int colunas, std::string_view conteudo);

    // ---- Glyph fonts: stateless, need no matrix -------------------------

    // Full path of the font file beside the executable.
    static std::string CaminhoFontes();
    static bool AlturaFonte(TTipoFonte fonte, int& altura);
    static bool LarguraFonte(TTipoFonte fonte, int& largura);
    static bool NomeFonte(TTipoFonte fonte, std::string& nome);
    // "1".."13", or empty for the fonts without a section.
    static std::string CodigoFonte(TTipoFonte fonte);
    // Exactly "1".."13" give a font; any other text gives tfNenhum.
    static TTipoFonte FonteDoCodigo(std::string_view codigo);
    // The font's text code as a number, 0 when it has none (FONTE_HORARIO).
    static int CodigoFonteNumerico(TTipoFonte fonte);
    // The glyph string of a Windows-1252 character code, as stored; found
    // when it is not blank.
    static bool LerGlifo(TTipoFonte fonte, unsigned char caractere, std::string& glifo);
    // LerGlifo for every key (font × 256 + character code) of the map at
    // once; a character without a glyph gets an empty string.
    static void LerGlifos(std::unordered_map<int, std::string>& glifos);
    // Complete columns of a glyph string: floor(length / height).
    static int ColunasGlifo(std::string_view glifo, int altura);
    // Pads a glyph with blank columns to the font's nominal width, an odd
    // extra column on the left; false for a font without a width.
    static bool CentralizarGlifo(TTipoFonte fonte, std::string_view glifo, bool completar,
                                 std::string& resultado, int& colunas);
    // Writes every default key missing from the font file; user edits stay.
    static void GravarFontesPadrao();

    // ---- Content stream, stateless ------------------------------------

    // One '1' or '0' per LED record of a content text (or of several texts
    // written one after another), in record order; character groups skipped.
    static std::string ConteudoParaBits(std::string_view conteudo);
    // The same, a bit per LED.
    static LedBits ConteudoParaLeds(std::string_view conteudo);

  private:
    // Layout helpers (flexled_layout.cpp).
    int AlturaAtual() const;
    const TCfgChar* UltimoDaFaixa(int linha, int altura) const;
    const TCfgChar* PrimeiroDaFaixa(int linha, int altura) const;
    int IndiceQueContem(int coluna, int linha) const;
    int AlvoNaFaixa(int primeira, int ultima, int coluna) const;
    int RegistroEm(int linha, int coluna) const;
    void RecalcularOrdemNoCursor();
    void ApagarCelulas(const TCfgChar& registro);
    // Draws a glyph; gives its column count and the column after it.
    std::pair<int, int> DesenharGlifo(const std::string& glifo, int altura, int linha, int coluna);
    void RenderizarTodos();
    // The cells a change of some records touched: where each moved record
    // was and where it is now, as one rectangle.
    struct CelulasAlteradas {
        int linha1 = 0, coluna1 = 0, linha2 = -1,
            coluna2 = -1; // inclusive; empty when linha2 < linha1

        void Incluir(const TCfgChar& registro)
        {
            if (registro.Largura <= 0 || registro.Altura <= 0) {
                return;
            }
            const bool vazia = linha2 < linha1;
            linha1 = vazia ? registro.Linha : std::min(linha1, registro.Linha);
            coluna1 = vazia ? registro.Coluna : std::min(coluna1, registro.Coluna);
            linha2 = vazia ? registro.LinhaFinal() : std::max(linha2, registro.LinhaFinal());
            coluna2 =
                vazia ? registro.ColunaFinal() - 1 : std::max(coluna2, registro.ColunaFinal() - 1);
        }
        bool Cruza(const TCfgChar& registro) const
        {
            return registro.Largura > 0 && registro.Linha <= linha2
                   && registro.LinhaFinal() >= linha1 && registro.Coluna <= coluna2
                   && registro.ColunaFinal() - 1 >= coluna1;
        }
    };
    // Draws again, in text order, only the records with a cell in `area`:
    // what a whole redraw would give, for work that grows with the change
    // and not with the text.
    void RenderizarArea(const CelulasAlteradas& area);
    void RenderizarSe(const std::function<bool(const TCfgChar&)>& desenhar);
    void Excluir(int indice);
    void Alinhar();
    bool LinhaCabeEm(int inicio, const std::function<bool(const TCfgChar&)>& daLinha) const;
    void SeguirCursor(int passo);
    void ManterCursor();
    void TomarFonte(TTipoFonte fonte) noexcept { mFonte = fonte; }
    void Disparar(const std::function<void(TFlexLed&)>& evento);

    // The keys (flexled_teclas.cpp).
    void Backspace();
    void Delete();
    void Esquerda();
    void Direita();
    void Home();
    void Enter();
    void Abaixo();
    void Acima();
    int BordaMaisProxima(const TCfgChar& registro, int coluna) const;
    bool CursorAposLinhaCheia(int indice) const;

    void AcaoNoPonto();
    // Puts the cursor on the boundary between characters of the line at the
    // cell that is nearest to it; false when no character stands in that row.
    bool PosicionarCursorNaLinha(const TLed& led);
    void AcrescentarCaracteres(std::string& texto) const;
    // The character records joined by "|", without the group's brackets.
    void EscreverCaracteres(std::string& texto) const;
    void Repintar();
    void RepintarSobreposicoes();
    void Bipe();

    MatrixHost* mHost = nullptr;
    LedStore mLeds{this};
    TTextoDigitado mTexto;

    int mNroLinhas = 0;
    int mNroColunas = 0;
    int mTamanhoLed = 8;
    TTipoFonte mFonte = tfLumivaria8x7;
    TCor mCorLed = kCorAmarela;
    TCor mCorLedNaDivisao = kCorAmarela;
    TCor mCorFundo = kCorPreta;
    int mDivisao = 0;
    TRolagem mRolagem = tsNenhum;
    TAlinhamento mAlinhamento = taLeftJustify;
    TModo mModo = ModoTexto;
    bool mRegua = false;
    bool mCursorLigado = true;
    int mEspessuraLapis = 1;

    int mColunaCursor = 1;
    int mLinhaCursor = 1;
    bool mFaseCursor = false;
    int mColunaInicial = 1;
    int mLinhaInicial = 1;
    bool mOcupado = false;
    int mOrdemNoCursor = 0;
    // The columns of the scrolling text last read into the cleared matrix:
    // while what it holds stays within them, it is written back as wide,
    // whatever painting and the cursor made since.
    int mColunasLidas = 0;
    // Without a host the sink is modelled here: focused while enabled.
    bool mSinkHabilitado = false;
    bool mCursorVisivel = false;

    PointerShape mPonteiro = PointerShape::IBeam;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mBotaoPressionado = false;
    bool mTemUltimoAlterado = false;
    int mUltimoLinha = 0;
    int mUltimoColuna = 0;
};

inline void TLed::SetAcesa(bool acesa)
{
    Matriz->AlterarLed(*this, acesa);
}
