#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Asked when the user goes back to the vehicle selection: close the file,
// add a panel to it, or stay.
class TFrm_AdicionarPainel final : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_AdicionarPainel(QWidget* parent = nullptr);

    // 0 cancel (also closing it any other way), 1 close the file, 2 add a panel.
    static int Executar(QWidget* parent = nullptr);
    static int ResultadoDe(int codigo) noexcept;

    QPushButton* JvNavPanelButton1() const noexcept { return mAdicionar; }
    QPushButton* JvNavPanelButton2() const noexcept { return mFechar; }
    QPushButton* JvNavPanelButton3() const noexcept { return mCancelar; }

    static constexpr int kSim = 1;
    static constexpr int kNao = 2;
    static constexpr int kCancelar = 3;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mAdicionar;
    QPushButton* mFechar;
    QPushButton* mCancelar;
};
