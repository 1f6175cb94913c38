#pragma once

#include <QDialog>

#include "wizardcontext.h"

class Hotspot;
class QLabel;
class QPushButton;
class StatusPanels;

// Step 2 for the six vehicle models: the vehicle picture with a hotspot over
// each sign the model offers. A click switches the position in the panel set
// at once. Result 1 when "Avançar" finds a position on, 4 back to the model
// selection, 2 the close box.
class TFrm_Onibus final : public QDialog {
    Q_OBJECT
  public:
    TFrm_Onibus(WizardContext& contexto, QWidget* parent = nullptr);

    static int Executar(WizardContext& contexto, bool mostrarRetornar, QWidget* parent = nullptr);

    void MostrarRetornar(bool mostrar);
    // Whether the vehicle picture could be shown.
    bool ImagemCarregada() const { return mImagemCarregada; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  public slots:
    void reject() override;

  private:
    struct Ponto {
        Hotspot* painel;
        QLabel* numero;
        PanelPosition posicao;
        const char* chaveDica;
    };

    void CarregarImagem();
    void PosicionarPaineis();
    void Colorir();
    void CarregarTextos();
    void PainelClick(PanelPosition posicao);
    void Btn_AvancarClick();

    WizardContext& mContexto;
    QLabel* mPanel1;
    QWidget* mPanel2;
    QLabel* mImgOnibus;
    Hotspot* mPnlFrontalUrb;
    Hotspot* mPnlFrontalRod;
    Hotspot* mPnlFrontalAuxUrb;
    Hotspot* mPnlTraseiroUrb;
    Hotspot* mPnlLateralUrb;
    Hotspot* mPnlLateral1Urb;
    std::vector<Ponto> mPontos;
    QPushButton* mBtnRetornar;
    QPushButton* mBtnAvancar;
    StatusPanels* mBarraStatus;
    bool mImagemCarregada = false;
};
