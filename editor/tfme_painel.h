#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editkind.h"
#include "editorsnapshot.h"
#include "flexledtipos.h"
#include "tcfgrotativo.h"
#include "tipofonte.h"

class LedMatrixWidget;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;
class QUndoStack;
class SpinArrows;
class TFlexLed;
class TFme_CoresLED;
class TFme_Fontes;
class TFme_Graficos;
class TFme_Rolagem;
class TFme_Rotativo;
struct PaineisAtivos;

// The editing surface of a project: one LED matrix per present panel
// position, stacked under their captions, with the tool frames, the model
// list, the size arrows and the simulator above and the rotating texts below.
class TFme_Painel final : public QWidget {
    Q_OBJECT
  public:
    // One flag per position, in the order of kNumerosPaineis.
    using Presencas = std::array<bool, 11>;

    TFme_Painel(QWidget* parent, const Presencas& presentes);
    ~TFme_Painel() override;

    // Fired when the simulator is switched on (first) and off (last).
    std::function<void(TFme_Painel&)> OnSimulador;
    // After a rotating slot was loaded: whether it is slot 1.
    std::function<void(bool)> OnRotativoCarregado;
    // "Gravar Animação": the owner writes the simulation of the number shown.
    std::function<void(TFme_Painel&)> OnGravarAnimacao;
    // A character typed on a matrix that its font has no glyph for
    // (Windows-1252 code, the font): the owner says so to the user.
    std::function<void(unsigned char, TTipoFonte)> OnGlifoAusente;
    // The model list or the size arrows asked for another size of the
    // active panel (panel, rows, columns). The size belongs to the position
    // in every number: the owner asks and applies it with AplicarTamanho;
    // without an owner it is applied at once.
    std::function<void(int, int, int)> OnTamanhoPedido;
    // When set, a matrix that gets the focus or changes a property becomes
    // the active one and the tool frames follow it. The owner clears it
    // while it loads a destination.
    bool VincularFerramentas = false;

    void MontarPaineis(const Presencas& presentes);
    LedMatrixWidget* PainelAtivo();
    void DefinirPainelAtivo(int painel) noexcept { mPainelAtivo = painel; }
    int NumeroPainelAtivo() const noexcept { return mPainelAtivo; }
    // Any number that is no position's gives the front panel's matrix.
    LedMatrixWidget* Matriz(int painel) const;
    void DefinirTamanho(int painel, int linhas, int colunas);
    // The size set as an edit of the panel; refused, the size controls show
    // the active panel's size again.
    void AplicarTamanho(int painel, int linhas, int colunas);
    void MostrarTamanhoAtivo();
    void Reiniciar(bool reiniciarFerramentas);
    void Organizar();
    void Focar();
    void VincularAtivo();
    void Vincular(LedMatrixWidget& matriz);
    void GuardarRotativo();
    // A copy of the panel's record of the current slot holding what its
    // matrix shows now, as GuardarRotativo would store it; nothing is stored.
    TCfgRotativo RegistroMostrado(int painel);
    void CarregarRotativo();
    void LimparRotativo();
    // The slot boxes show which slots hold something and each one's time.
    void AtualizarMarcasSlots();

    // The user's actions and the simulator.
    void Cbo_ModeloChange();
    void Sbt_LINHASTopClick();
    void Sbt_LINHASBottomClick();
    void Sbt_COLUNASTopClick();
    void Sbt_COLUNASBottomClick();
    void Btn_IniciaSimuladorClick();
    void Btn_FinalizaSimuladorClick();
    void Tmr_SimuladorTimer();
    bool SimuladorLigado() const noexcept { return mSimuladorLigado; }
    int ContadorSimulador() const noexcept { return mContadorSimulador; }

    // Undo. With a history, each edit the user makes (keys, pencil strokes,
    // the tool frames, the slot's clear and time, the size) is pushed on it
    // as a command of its kind; without one nothing is recorded.
    void DefinirHistorico(QUndoStack* historico) noexcept { mHistorico = historico; }
    // The owner's undo and redo actions, offered in the panels' menu.
    void DefinirAcoesHistorico(QAction* desfazer, QAction* refazer);
    QUndoStack* Historico() const noexcept { return mHistorico; }
    // Runs an edit and records it; an edit inside another one, or while the
    // history is suspended, belongs to the outer one.
    void Editar(EditKind tipo, const std::function<void()>& edicao);
    // An edit that spans several events (a pencil stroke).
    void ComecarEdicao(EditKind tipo);
    void TerminarEdicao();
    // The editor as it is now, sharing the pieces that did not change since
    // the last snapshot.
    EditorSnapshot Retrato();
    // Puts the editor back as the snapshot shows it; records nothing.
    void Restaurar(const EditorSnapshot& retrato);
    // While one lives, the editor records no edit of its own: the owner's
    // command holds what happens.
    void SuspenderHistorico() noexcept { ++mSuspensoes; }
    void RetomarHistorico() noexcept
    {
        if (mSuspensoes > 0) {
            --mSuspensoes;
        }
    }
    class HistoricoSuspenso final {
      public:
        explicit HistoricoSuspenso(TFme_Painel& editor) : mEditor(editor)
        {
            mEditor.SuspenderHistorico();
        }
        ~HistoricoSuspenso() { mEditor.RetomarHistorico(); }
        HistoricoSuspenso(const HistoricoSuspenso&) = delete;
        HistoricoSuspenso& operator=(const HistoricoSuspenso&) = delete;

      private:
        TFme_Painel& mEditor;
    };

    // "Copiar painel" and "Colar painel": what the panel shows, onto another
    // panel, slot or number; pasted larger than the target it is clipped,
    // with a beep when anything is left out.
    void CopiarPainel(int painel);
    // True when the panel was too small for all of it.
    bool ColarPainel(int painel);
    QAction* Act_CopiarPainel() const noexcept { return mActCopiarPainel; }
    QAction* Act_ColarPainel() const noexcept { return mActColarPainel; }

    // The LED size of every panel in pixels, 3 to 16; the layout follows.
    static constexpr int kMenorLed = 3;
    static constexpr int kMaiorLed = 16;
    static constexpr int kLedPadrao = 7;
    void DefinirTamanhoLed(int pixels);
    int TamanhoLed() const noexcept { return mTamanhoLed; }

    // The header, footer and scroll box colours: button face when the
    // program file is named "Lumivaria10.exe".
    void AplicarAparencia(const QString& nomeExecutavel);

    TFme_Rotativo* Fme_Rotativo() const noexcept { return mFmeRotativo; }
    TFme_Fontes* Fme_Fontes() const noexcept { return mFmeFontes; }
    TFme_Rolagem* Fme_Rolagem() const noexcept { return mFmeRolagem; }
    TFme_CoresLED* Fme_CoresLED() const noexcept { return mFmeCoresLED; }
    TFme_Graficos* Fme_Graficos() const noexcept { return mFmeGraficos; }
    QComboBox* Cbo_Modelo() const noexcept { return mCboModelo; }
    QLabel* Lbl_LINHAS1() const noexcept { return mLblLinhas; }
    QLabel* Lbl_COLUNAS1() const noexcept { return mLblColunas; }
    QToolButton* Btn_IniciaSimulador() const noexcept { return mBtnInicia; }
    QToolButton* Btn_FinalizaSimulador() const noexcept { return mBtnFinaliza; }
    QToolButton* Btn_GravarAnimacao() const noexcept { return mBtnGravarAnimacao; }
    // The choices of the button's menu: the simulator's pace, or a sign's
    // on the street.
    QAction* Act_VelocidadeSimulador() const noexcept { return mActVelocidadeSimulador; }
    QAction* Act_VelocidadeRua() const noexcept { return mActVelocidadeRua; }
    // How fast a scrolling text moves in the animation, in columns a second.
    int ColunasPorSegundoAnimacao() const;
    QTimer* Tmr_Simulador() const noexcept { return mTmrSimulador; }
    QMenu* PopupMenu1() const noexcept { return mPopup; }
    QLabel* Rotulo(int painel) const;
    QFrame* Pnl_Cabecalho() const noexcept { return mCabecalho; }
    QFrame* Pnl_Rodape() const noexcept { return mRodape; }
    QScrollArea* ScrollBox1() const noexcept { return mScrollBox; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    struct Posicao {
        int painel;
        const char* chaveRotulo;
        QLabel* rotulo = nullptr;
        LedMatrixWidget* matriz = nullptr;
        TModo modoAntesSimulacao = ModoTexto;
        int colunaCursorAntesSimulacao = 1;
    };

    void MontarCabecalho();
    void LigarFerramentas();
    void AplicarTextos();
    void PreencherModelos();
    void MostrarTamanho(int linhas, int colunas);
    void PedirTamanho(int linhas, int colunas);
    void AoReceberFoco(Posicao& posicao);
    void AoClicarOpcoes(TFlexLed& matriz, int x, int y);
    void AoAlterarRolagem();
    void AoAlterarCores();
    PaineisAtivos RetornaPainelAtivo() const;
    void LigarSimulacao(bool ligar);
    void MostrarBotoesSimulador(bool ligado);
    void PassoRolagem();
    void PassoRotativo();
    template <typename F> void ParaCadaMatriz(F&& f)
    {
        for (auto& posicao : mPosicoes) {
            if (posicao.matriz) {
                f(posicao);
            }
        }
    }

    MatrixSnapshot RetratoMatriz(const Posicao& posicao) const;
    LedMatrixWidget* MatrizPresente(int painel) const;
    int PainelDoMenu();
    struct PainelCopiado {
        std::string conteudo;
        int acesos = 0;
        int caracteres = 0;
    };
    void RestaurarMatriz(TFlexLed& matriz, const MatrixSnapshot& retrato);

    std::array<Posicao, 11> mPosicoes;
    QUndoStack* mHistorico = nullptr;
    std::optional<PainelCopiado> mPainelCopiado;
    int mPainelDoMenu = 0;
    int mTamanhoLed = kLedPadrao;
    EditorSnapshot mUltimoRetrato;
    EditorSnapshot mAntesDaEdicao;
    EditKind mTipoEdicao = EditKind::Typing;
    int mProfundidadeEdicao = 0;
    bool mGravandoEdicao = false;
    int mSuspensoes = 0;
    int mPainelAtivo = 0;
    bool mNoFoco = false;
    bool mSimuladorLigado = false;
    int mContadorSimulador = 0;
    int mSlotAntesSimulacao = 1;

    QFrame* mCabecalho;
    QFrame* mRodape;
    QScrollArea* mScrollBox;
    QWidget* mConteudoScroll;
    TFme_Graficos* mFmeGraficos;
    TFme_CoresLED* mFmeCoresLED;
    TFme_Rolagem* mFmeRolagem;
    TFme_Fontes* mFmeFontes;
    TFme_Rotativo* mFmeRotativo;
    QGroupBox* mGbxModelo;
    QGroupBox* mGbxColunas;
    QGroupBox* mGbxSimulador;
    QComboBox* mCboModelo;
    SpinArrows* mSbtLinhas;
    SpinArrows* mSbtColunas;
    QLabel* mLblLinhas;
    QLabel* mLblColunas;
    QToolButton* mBtnInicia;
    QToolButton* mBtnFinaliza;
    QToolButton* mBtnGravarAnimacao;
    QAction* mActVelocidadeSimulador;
    QAction* mActVelocidadeRua;
    QTimer* mTmrSimulador;
    QMenu* mPopup;
    QAction* mActAlinhaEsquerda = nullptr;
    QAction* mActAlinhaCentro = nullptr;
    QAction* mActAlinhaDireita = nullptr;
    QAction* mActCopiarPainel;
    QAction* mActColarPainel;
};
