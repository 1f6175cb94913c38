// `letreiro PROJECT.ov1`: a file the designer cannot open is named in a real
// message box, and then the real vehicle wizard comes, as after a refused
// "Abrir Arquivo Existente".
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

#include "fecharrelatorio.h"
#include "frm_tipoonibus.h"
#include "qtext.h"
#include "testsupport.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

namespace {

// Waits for the wizard behind the message, notes that it came and closes
// it with its close box.
void FecharAssistente(std::shared_ptr<bool> visto, int tentativas = 300)
{
    auto* assistente = qobject_cast<TFrm_TipoOnibus*>(QApplication::activeModalWidget());
    if (assistente && assistente->isVisible()) {
        *visto = true;
        assistente->reject();
    } else if (tentativas > 0) {
        QTimer::singleShot(10, [visto, tentativas] { FecharAssistente(visto, tentativas - 1); });
    }
}

TEST(StartWithAFile, ARefusedFileIsNamedAndTheWizardFollows)
{
    testsupport::TempDir dados;
    testsupport::WriteFile(dados.File("notas.ov1"), "not a project\r\n");
    mkdir(dados.File("pasta.ov1").c_str(), 0755);
    const struct {
        std::string arquivo;
        const char* mensagem;
    } casos[] = {
        {dados.File("sumiu.ov1"), "O arquivo não foi encontrado: "},
        {dados.File("notas.ov1"), ""},
        {dados.File("pasta.ov1"), ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        testsupport::ScopedProgramDirectory pasta;
        TFrm_Principal janela;
        janela.resize(1024, 740);
        janela.show();
        bool encerrado = false;
        janela.EncerrarPrograma = [&encerrado] { encerrado = true; };
        janela.ArquivoNaPartida = caso.arquivo;

        auto mensagem = std::make_shared<QString>();
        auto assistente = std::make_shared<bool>(false);
        FecharRelatorio(mensagem);
        FecharAssistente(assistente);
        janela.Timer1Timer();

        // The message names the file; then the wizard, whose close box ends the program.
        EXPECT_TRUE(mensagem->contains(QString::fromUtf8(caso.mensagem) + ToQString(caso.arquivo)))
            << mensagem->toStdString();
        EXPECT_TRUE(*assistente);
        EXPECT_TRUE(encerrado);
        EXPECT_EQ(janela.ProjetoAtual(), nullptr);
        EXPECT_TRUE(janela.ArquivoNaPartida.empty());
    }
}

TEST(StartWithAFile, AProjectOpensWithoutTheWizard)
{
    testsupport::TempDir dados;
    testsupport::WriteFile(dados.File("rotas.csv"), "kind,number,position,rows,cols,text\r\n"
                                                    "D,1,F,13,128,CENTRO\r\nD,1,T,8,40,101\r\n");
    ASSERT_EQ(
        testsupport::RunCli({"import", dados.File("rotas.csv"), "-o", dados.File("linha.ov1")})
            .status,
        0);
    testsupport::ScopedProgramDirectory pasta;
    TFrm_Principal janela;
    janela.resize(1024, 740);
    janela.show();
    bool assistente = false;
    janela.ExecutarTipoOnibus = [&assistente](WizardContext&, QWidget*) {
        assistente = true;
        return kResultadoFechado;
    };
    janela.ArquivoNaPartida = dados.File("linha.ov1");
    janela.Timer1Timer();

    EXPECT_FALSE(assistente);
    ASSERT_NE(janela.ProjetoAtual(), nullptr);
    EXPECT_EQ(janela.ProjetoAtual()->NomeArquivo(), dados.File("linha.ov1"));
    EXPECT_TRUE(janela.windowTitle().contains(ToQString(dados.File("linha.ov1"))));
}

} // namespace
