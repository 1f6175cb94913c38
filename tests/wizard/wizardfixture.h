#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "proppainel.h"
#include "testsupport.h"
#include "wizardcontext.h"

class QApplication;
class QWidget;

// The main window's data the wizard edits, in a fresh program folder (so the
// language file starts empty and no picture lies there).
class WizardTest : public ::testing::Test {
  protected:
    WizardTest();

    TPropPainel& Painel(PanelPosition posicao) { return store::Registro(mPaineis, posicao); }
    store::TamanhoPainel Tamanho(PanelPosition posicao)
    {
        return {Painel(posicao).Linhas(), Painel(posicao).Colunas()};
    }
    // Copies a shipped vehicle picture into the program folder.
    void CopiarImagem(const std::string& arquivo);

    testsupport::ScopedProgramDirectory mPasta;
    ModeloOnibus mModelo = ModeloOnibus::moQuentaUrbano;
    ConjuntoPaineis mPaineis = store::CriarConjuntoPaineis();
    std::string mArquivo;
    WizardContext mContexto{mModelo, mPaineis, mArquivo};
};

// A real left click in the middle of a widget, or at `ponto`.
void Clicar(QWidget* widget);
void ClicarEm(QWidget* widget, QPoint ponto);

// Runs `acao` once on the modal window named `nome` as soon as it is on
// screen; windows opened from another window's button run their own loop.
void QuandoAbrir(const QString& nome, std::function<void(QDialog*)> acao);

// The child widget `nome` of `janela`, failing the test when there is none.
template <typename T> T* Filho(QWidget* janela, const char* nome)
{
    T* filho = janela->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(filho, nullptr) << nome;
    return filho;
}
