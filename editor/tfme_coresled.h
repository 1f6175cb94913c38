/*
 * Declares the frame that edits the active matrix's LED colours and its column division. Two tool
 * buttons turn the division on or off, and a two-item radio group offers the division columns "28"
 * and "32". Two combo boxes pick colours. The host reads the result through CorPrincipal,
 * CorDivisao and ColunaDivisao when AoAlterar is called, and CarregarDaMatriz fills the controls
 * from a matrix. The public accessors hand out the inner controls under their form names.
 */
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "flexledtipos.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TFlexLed;

// The LED colour and the column division of the active matrix.
class TFme_CoresLED final : public QWidget {
    Q_OBJECT
  public:
    explicit TFme_CoresLED(QWidget* parent = nullptr);

    // Empty until the host assigns it, so the host must set it to hear of changes.
    std::function<void(TFme_CoresLED&)> AoAlterar;

    void Reiniciar();
    // Shows the matrix's division and colours without notifying.
    void CarregarDaMatriz(const TFlexLed& matriz);
    TCor CorPrincipal() const;
    TCor CorDivisao() const;
    // Returns the cached value without reading the radio group.
    std::int16_t ColunaDivisao() const noexcept { return mColunaDivisao; }

    void btnHabilitarDivColunaClick();
    void btnDesabilitarDivColunaClick();
    void Rg_ColunaClick();

    QToolButton* btnHabilitarDivColuna() const noexcept { return mBtnHabilitar; }
    QToolButton* btnDesabilitarDivColuna() const noexcept { return mBtnDesabilitar; }
    QComboBox* Cbo_CorLED1() const noexcept { return mCboPrincipal; }
    QComboBox* Cbo_CorLED2() const noexcept { return mCboEsquerda; }
    QGroupBox* Rg_Coluna() const noexcept { return mRgColuna; }
    // Any index other than 0 yields the "32" button, so an out-of-range index still returns a
    // button rather than null.
    QRadioButton* Rg_ColunaItem(int indice) const { return indice == 0 ? mRb28 : mRb32; }
    // The checked item of Rg_Coluna: 0 for "28", 1 for "32", -1 for none.
    int Rg_ColunaIndice() const;

  private:
    void DefinirColunaDivisao(int valor);
    void PreencherListas();
    void SelecionarRgColuna(int indice);
    void Notificar();

    std::int16_t mColunaDivisao = 0;
    bool mSegurar = false; // controls being set by code

    QGroupBox* mGbxDivisao;
    QGroupBox* mGbxCor;
    QToolButton* mBtnHabilitar;
    QToolButton* mBtnDesabilitar;
    QGroupBox* mRgColuna;
    QButtonGroup* mGrupoColuna;
    QRadioButton* mRb28;
    QRadioButton* mRb32;
    QLabel* mLblEsquerda;
    QLabel* mLblDireita;
    QComboBox* mCboEsquerda;
    QComboBox* mCboPrincipal;
};
