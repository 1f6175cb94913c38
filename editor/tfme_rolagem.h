#pragma once

#include <QWidget>
#include <functional>

class QGroupBox;
class QToolButton;

// Scrolling of the active matrix on or off.
class TFme_Rolagem final : public QWidget {
    Q_OBJECT
  public:
    explicit TFme_Rolagem(QWidget* parent = nullptr);

    std::function<void(TFme_Rolagem&)> AoAlterar;

    bool Rolando() const noexcept { return mRolando; }
    void MostrarRolagem(bool rolando);
    void DefinirRolagem(bool rolando);
    void Reiniciar();
    // While extra messages are listed scrolling is off and cannot be chosen;
    // Habilitar gives back what was set before.
    void Desabilitar();
    void Habilitar();

    void Btn_RolarClick();
    void Btn_NaoRolarClick();

    QToolButton* Btn_Rolar() const noexcept { return mBtnRolar; }
    QToolButton* Btn_NaoRolar() const noexcept { return mBtnNaoRolar; }

  private:
    bool mRolando = false;
    bool mLembrado = false;
    bool mSilenciado = false;
    QGroupBox* mGbx;
    QToolButton* mBtnRolar;
    QToolButton* mBtnNaoRolar;
};
