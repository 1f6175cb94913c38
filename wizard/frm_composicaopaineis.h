#pragma once

#include <QDialog>
#include <vector>

#include "wizardcontext.h"

class LinhaComposicao;
class QLabel;
class QPushButton;
class StatusPanels;

// Step 2 of the free composition: every position, each with its own LED
// model. Result 1 when accepted with a position on (the sizes reach the
// panel set only then), 4 back to the model selection, 2 the close box.
class TFrm_ComposicaoPaineis final : public QDialog {
    Q_OBJECT
  public:
    TFrm_ComposicaoPaineis(WizardContext& contexto, QWidget* parent = nullptr);

    static int Executar(WizardContext& contexto, bool mostrarRetornar, QWidget* parent = nullptr);

    // Starts every row from the panel set: on or off, and the record's size
    // for the rows that are on.
    void Preparar();
    void MostrarRetornar(bool mostrar);
    LinhaComposicao* Linha(PanelPosition posicao) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  public slots:
    void reject() override;

  private:
    void CarregarTextos();
    void Btn_AvancarClick();

    WizardContext& mContexto;
    QLabel* mPanel1;
    std::vector<LinhaComposicao*> mLinhas; // in position order
    QPushButton* mButton1;
    QPushButton* mButton2;
    QPushButton* mBtnRetornar;
    QPushButton* mBtnAvancar;
    StatusPanels* mBarraStatus;
};
