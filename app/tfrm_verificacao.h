#pragma once

#include <QDialog>

#include "projectcheck.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The findings of the check of the project, one line each with its icon
// and code, number, panel, rotating slot and message, and their count in
// the title. Double-clicking a line closes the window and names the finding
// to open in the editor. Before the pen-drive export it decides whether the
// file is written: never with errors; with warnings only when the user
// chooses "Gravar assim mesmo".
class TFrm_Verificacao final : public QDialog {
    Q_OBJECT
  public:
    enum class Uso { Verificar, AntesDeGravar };

    TFrm_Verificacao(CheckReport relatorio, Uso uso, QWidget* parent = nullptr);

    // The finding whose line was double-clicked; none when the window
    // closed otherwise.
    const Finding* Escolhido() const noexcept;

    QTreeWidget* Lst_Achados() const noexcept { return mLista; }
    QLabel* Lbl_Dica() const noexcept { return mDica; }
    QLabel* Lbl_Detalhe() const noexcept { return mDetalhe; }
    // Offered before the export when the project has warnings only.
    QPushButton* Btn_GravarAssimMesmo() const noexcept { return mGravar; }
    // "Voltar" before the export, "Fechar" otherwise.
    QPushButton* Btn_Voltar() const noexcept { return mVoltar; }

  private:
    void PreencherLista();
    void MostrarDetalhe();
    QString Titulo() const;

    CheckReport mRelatorio;
    int mEscolhido = -1;
    QLabel* mDica;
    QTreeWidget* mLista;
    QLabel* mDetalhe;
    QPushButton* mGravar = nullptr;
    QPushButton* mVoltar;
};
