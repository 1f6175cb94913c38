/*
 * Declares the font frame. Its current font lives in mFonte and reaches the host through
 * AoAlterarFonte, while alignment and spacing clicks leave through their own callbacks as integer
 * codes. MostrarFonte shows a font silently; DefinirFonte shows it and notifies.
 */
#pragma once

#include <QWidget>
#include <functional>

#include "tipofonte.h"

class QGroupBox;
class QLabel;
class QToolButton;
class SpinArrows;

// The font, the alignment and the character spacing of the active matrix.
class TFme_Fontes final : public QWidget {
    Q_OBJECT
  public:
    explicit TFme_Fontes(QWidget* parent = nullptr);

    std::function<void(TFme_Fontes&)> AoAlterarFonte;
    // 0 left, 1 right, 2 centre, as the matrix's Alinhamento.
    std::function<void(TFme_Fontes&, int)> AoAlinhar;
    // +1 wider, -1 narrower.
    std::function<void(TFme_Fontes&, int)> AoAlterarEspacamento;

    TTipoFonte Fonte() const noexcept { return mFonte; }
    void MostrarFonte(TTipoFonte fonte);
    void DefinirFonte(TTipoFonte fonte);
    // Switches only the five formatting buttons, never the font arrows.
    void HabilitarFormatacao(bool ligado);

    void Sbt_DIVISAOTopClick();
    void Sbt_DIVISAOBottomClick();

    QLabel* Lbl_NOME_FONTE() const noexcept { return mLblNome; }
    SpinArrows* Sbt_DIVISAO() const noexcept { return mSbtFonte; }
    QToolButton* Btn_AlinhaEsquerda() const noexcept { return mBtnEsquerda; }
    QToolButton* Btn_AlinhaCentro() const noexcept { return mBtnCentro; }
    QToolButton* Btn_AlinhaDireita() const noexcept { return mBtnDireita; }
    QToolButton* Btn_AumntaDistancia() const noexcept { return mBtnAumenta; }
    QToolButton* Btn_DiminuiDistancia() const noexcept { return mBtnDiminui; }

  private:
    void Alinhar(int valor);
    void Espacar(int passo);

    // Starts at the same font the constructor shows, so Fonte() agrees with the label from the
    // start.
    TTipoFonte mFonte = tfLumivaria8x7;
    QGroupBox* mGbx;
    QLabel* mLblNome;
    SpinArrows* mSbtFonte;
    QToolButton* mBtnEsquerda;
    QToolButton* mBtnCentro;
    QToolButton* mBtnDireita;
    QToolButton* mBtnAumenta;
    QToolButton* mBtnDiminui;
};
