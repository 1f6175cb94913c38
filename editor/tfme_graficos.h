/*
 * Declares the graphics-mode frame, whose state is mHabilitado and a pen thickness the host reads
 * through Habilitado and Espessura when AoAlterar is called.
 */
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QGroupBox;
class QToolButton;

// Graphics mode on or off: drawing LED by LED instead of typing.
class TFme_Graficos final : public QWidget {
    Q_OBJECT
  public:
    explicit TFme_Graficos(QWidget* parent = nullptr);

    std::function<void(TFme_Graficos&)> AoAlterar;

    bool Habilitado() const noexcept { return mHabilitado; }
    // Only Reiniciar writes the thickness, and it always sets 0.
    std::int16_t Espessura() const noexcept { return mEspessura; }
    void MostrarModo(bool habilitado);
    void Reiniciar();

    void Btn_HabilitarClick();
    void Btn_DesabilitarClick();

    QToolButton* Btn_Habilitar() const noexcept { return mBtnHabilitar; }
    QToolButton* Btn_Desabilitar() const noexcept { return mBtnDesabilitar; }

  private:
    void Notificar();

    bool mHabilitado = false;
    std::int16_t mEspessura = 0;
    QGroupBox* mGbx;
    QToolButton* mBtnHabilitar;
    QToolButton* mBtnDesabilitar;
};
