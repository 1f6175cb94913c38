#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "flexledtipos.h"
#include "tcfgrotativo.h"

class LedMatrixWidget;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;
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
    void AoReceberFoco(Posicao& posicao);
    void AoClicarOpcoes(TFlexLed& matriz, int x, int y);
    void AoAlterarRolagem();
    void AoAlterarCores();
    PaineisAtivos RetornaPainelAtivo() const;
    void LigarSimulacao(bool ligar);
    void MostrarBotoesSimulador(bool ligado);
    void PassoRolagem();
    void PassoRotativo();
    template <typename F>
    void ParaCadaMatriz(F&& f)
    {
        for (auto& posicao : mPosicoes) {
            if (posicao.matriz) {
                f(posicao);
            }
        }
    }

    std::array<Posicao, 11> mPosicoes;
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
    QTimer* mTmrSimulador;
    QMenu* mPopup;
};
