#pragma once

#include <QDialog>

#include "wizardcontext.h"

class ClickableImage;
class QLabel;
class QPushButton;
class QToolButton;
class StatusPanels;

// Step 1 of the wizard: the vehicle model, a single panel, a free
// composition, or an existing project file. Result 1 accepts the model and
// a non-empty panel set, 3 opens `arquivoParaAbrir`, 2 is the close box.
class TFrm_TipoOnibus final : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_TipoOnibus(WizardContext& contexto, QWidget* parent = nullptr);

    // Stops the start-up timer, sets the model to 1, runs the window and
    // answers its result.
    static int Executar(WizardContext& contexto, QWidget* parent = nullptr);

    void CarregarTextos();

    // The note under the models: the size of the screen, the least size the
    // windows need, and the system the program runs on. Made each time,
    // never kept in the language file.
    static QString NotaTela(const QSize& tela);
    static QString NomeDoSistema();
    QLabel* Panel7() const noexcept { return mPanel7; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  public:
    QToolButton* Btn_ProjetosRecentes() const noexcept { return mBtnRecentes; }

  public slots:
    void reject() override;

  private:
    void EscolherModeloComPicker(ModeloOnibus modelo);
    void Btn_PainelUnitarioClick();
    void Btn_AvulsoClick();
    void Btn_AbrirArquivoClick();
    // Opens one of the recent projects, when it still exists.
    void AbrirRecente(const std::string& caminho);
    void MontarMenuRecentes();
    void MudarIdioma(int idioma);
    void DesativarTodos();
    QPushButton* CriarBotaoModelo(const char* nome, int coluna, int linha);
    void AtualizarNotaTela();

    WizardContext& mContexto;
    QPushButton* mBtnAbrirArquivo;
    QToolButton* mBtnRecentes;
    ClickableImage* mBandeiras[3];
    QLabel* mPanel2;
    QLabel* mPanel7;
    QPushButton* mBtnQuentaUrbano;
    QPushButton* mBtnZenoFastaUrbano;
    QPushButton* mBtnR9Rodoviario;
    QPushButton* mBtnTXM6Rodoviario;
    QPushButton* mBtnVentorMini;
    QPushButton* mBtnBrisca;
    QPushButton* mBtnPainelUnitario;
    QPushButton* mBtnAvulso;
    StatusPanels* mBarraStatus;
    bool mSegueTela = false;
};
