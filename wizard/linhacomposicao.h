#pragma once

#include <QFrame>

#include "wizardcontext.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class SpinButton;

// One position's row in the free composition: on/off, a model list and the
// rows and columns stepped one at a time. The on/off state is the panel
// record's own; the size stays in the row until the window is accepted.
class LinhaComposicao final : public QFrame {
    Q_OBJECT
  public:
    LinhaComposicao(WizardContext& contexto, PanelPosition posicao, const QString& legenda,
                    const QColor& corLigada, QWidget* parent);

    PanelPosition Posicao() const noexcept { return mPosicao; }
    int Linhas() const noexcept { return mLinhas; }
    int Colunas() const noexcept { return mColunas; }
    void DefinirTamanho(int linhas, int colunas);

    // Switches the position on (reset to 8 x 80) or off.
    void Alternar(bool ligar);
    // Shows the size in the labels and selects the matching model, if any.
    void Atualizar();

    QCheckBox* Caixa() const { return mCaixa; }
    // The position's caption and the group titles in the current language.
    void CarregarTextos(const QString& legenda);
    QComboBox* Lista() const { return mLista; }
    QLabel* RotuloLinhas() const { return mLblLin; }
    QLabel* RotuloColunas() const { return mLblCol; }
    SpinButton* SpinLinhas() const { return mSbtLin; }
    SpinButton* SpinColunas() const { return mSbtCol; }

  private:
    TPropPainel& Registro() const;
    int QuantidadeModelos() const;
    void ModeloEscolhido(int indice);
    void Passo(int& valor, int delta, int maximo);

    WizardContext& mContexto;
    PanelPosition mPosicao;
    QColor mCorLigada;
    int mLinhas = 0;
    int mColunas = 0;
    QCheckBox* mCaixa;
    QGroupBox* mGbxModelo;
    QGroupBox* mGbxTamanho;
    QComboBox* mLista;
    QLabel* mLblLin;
    QLabel* mLblCol;
    SpinButton* mSbtLin;
    SpinButton* mSbtCol;
};
