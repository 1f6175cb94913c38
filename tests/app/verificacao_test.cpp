// "Verificar Projeto" and the check before "Gravar no PenDrive": the
// findings in a window, a finding double-clicked opened in the editor, and
// the export stopped on errors and asked about warnings.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

#include "designerfixture.h"
#include "idiomas.h"
#include "tfme_rotativo.h"
#include "tfrm_verificacao.h"

namespace {

using testsupport::TempDir;

void MarcarSlot(Designer& d, int slot)
{
    QTest::mouseClick(d.Editor().Fme_Rotativo()->Rbt_Rotativo(slot), Qt::LeftButton);
}

// Changes one stored field of a row of the kind the list shows.
void Alterar(Designer& d, int painel, int numero, const char* campo, store::Value valor)
{
    store::MemTable& tabela = d.Dados().Cds_DestinosExtras();
    ASSERT_TRUE(tabela.Locate({{tabela.RequireField("PAINEL"), std::int32_t{painel}},
                               {tabela.RequireField("NRO_DESTINO"), std::int32_t{numero}}}))
        << painel << "/" << numero;
    tabela.Edit();
    tabela.Set(campo, std::move(valor));
    tabela.Post();
}

// Destination 1 shows on both panels; destination 2 has two slots on the
// side, the second never changing (exposure time 0); extra 1 shows on the
// front only, so the side goes blank.
void MontarProjetoComAvisos(Designer& d)
{
    d.Digitar(1, QStringLiteral("UM"));
    d.Digitar(2, QStringLiteral("LADO"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("DOIS"));
    d.Digitar(2, QStringLiteral("A"));
    MarcarSlot(d, 2);
    d.Digitar(2, QStringLiteral("B"));
    MarcarSlot(d, 1);
    d.SalvarDestino();
    Alterar(d, 2, 2, "TPO_ROTATIVO1", std::int32_t{5});
    Alterar(d, 2, 2, "TPO_ROTATIVO2", std::int32_t{0});
    d.Clicar(d.Lista().Btn_TextoExtra());
    d.Digitar(1, QStringLiteral("X"));
    d.SalvarDestino();
    d.Clicar(d.Lista().Btn_TextoDestino());
}

// The lines of the window: code, number, panel and slot columns.
std::vector<std::string> Linhas(const TFrm_Verificacao& janela)
{
    std::vector<std::string> linhas;
    QTreeWidget& lista = *janela.Lst_Achados();
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *lista.topLevelItem(i);
        linhas.push_back(
            (item.text(0) + "|" + item.text(1) + "|" + item.text(2) + "|" + item.text(3))
                .toStdString());
    }
    return linhas;
}

void DuploClique(TFrm_Verificacao& janela, const QString& codigo)
{
    QTreeWidget& lista = *janela.Lst_Achados();
    const QList<QTreeWidgetItem*> itens = lista.findItems(codigo, Qt::MatchExactly, 0);
    ASSERT_EQ(itens.size(), 1) << codigo.toStdString();
    const QPoint centro = lista.visualItemRect(itens.front()).center();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, centro);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, centro);
}

TEST(Verificacao, AFindingDoubleClickedOpensItsNumberSlotAndPanel)
{
    const struct {
        const char* codigo;
        bool extra;
        int numero;
        int painel;
        int slot;
        const char* texto; // what the opened panel shows
    } casos[] = {
        {"W-STILL", false, 2, 2, 2, "B"},
        {"W-BLANK", true, 1, 2, 1, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        MontarProjetoComAvisos(d);
        // Number 1 of the front is open when the check starts.
        d.CarregarNumero(0);
        d.Editor().DefinirPainelAtivo(1);
        std::vector<std::string> linhas;
        d.verificar = [&](TFrm_Verificacao& janela) {
            linhas = Linhas(janela);
            // The first finding is shown below the list with what to do.
            EXPECT_TRUE(janela.Lbl_Detalhe()->text().contains(
                QString::fromUtf8("tempo de exposição 0") + QStringLiteral(":")))
                << janela.Lbl_Detalhe()->text().toStdString();
            EXPECT_TRUE(janela.Lbl_Detalhe()->text().contains(QStringLiteral(".\nO que fazer: ")))
                << janela.Lbl_Detalhe()->text().toStdString();
            DuploClique(janela, QString::fromLatin1(caso.codigo));
            EXPECT_FALSE(janela.isVisible()) << "the window closes on a double click";
        };
        // From the button for a destination, from the list's popup menu
        // for an extra.
        QAction* acao = d.janela.Acao("Act_VerificarProjeto");
        ASSERT_TRUE(d.Lista().PopupMenu1()->actions().contains(acao));
        if (caso.extra) {
            acao->trigger();
        } else {
            d.Clicar(d.janela.Btn_VerificarProjeto());
        }

        EXPECT_EQ(linhas, (std::vector<std::string>{"W-STILL|Destino 2|Lateral (Endereços:2 e 5)|2",
                                                    "W-BLANK|Extra 1|Lateral (Endereços:2 e 5)|"}));
        ASSERT_EQ(d.verificacoes.size(), 1u);
        EXPECT_EQ(d.verificacoes.front().toStdString(),
                  "Verificação do Projeto - 0 erros, 2 avisos");
        EXPECT_EQ(d.Lista().Extra(), caso.extra);
        EXPECT_EQ(d.janela.PainelStatus(1)->text(),
                  ToQString(Texto(caso.extra ? "EXTRA_PRINCIPAL" : "DESTINO_PRINCIPAL"))
                      + QStringLiteral(" %1").arg(caso.numero));
        EXPECT_EQ(d.Editor().NumeroPainelAtivo(), caso.painel);
        EXPECT_TRUE(d.Editor().Fme_Rotativo()->Rbt_Rotativo(caso.slot)->isChecked());
        EXPECT_EQ(d.Matriz(caso.painel).Rotulo(), caso.texto);
    }
}

TEST(Verificacao, ThePenDriveExportStopsOnErrorsAndAsksOnWarnings)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
    MontarProjetoComAvisos(d);
    d.caminhos = {dir.File("p.ov1")};
    d.janela.Act_SalvarProjetoExecute();

    // Warnings only: "Voltar" writes nothing, "Gravar assim mesmo" writes.
    bool ofereceGravar = false;
    d.verificar = [&](TFrm_Verificacao& janela) {
        ofereceGravar = janela.Btn_GravarAssimMesmo() != nullptr;
        d.Clicar(janela.Btn_Voltar());
    };
    d.caminhos = {dir.File("SIGN")};
    d.janela.Act_TransferirProjetoExecute();
    EXPECT_TRUE(ofereceGravar);
    EXPECT_FALSE(d.respostas.Mostrou("MSG_GRAVA_FAT32"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("SIGN.ovn")));

    d.verificar = [&](TFrm_Verificacao& janela) { d.Clicar(janela.Btn_GravarAssimMesmo()); };
    d.caminhos = {dir.File("SIGN")};
    d.janela.Act_TransferirProjetoExecute();
    EXPECT_TRUE(d.respostas.Mostrou("AVISO_GRV_PENDRIVE_SUCESSO"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("SIGN.ovn")));

    // An error: a content text that cannot be read (the front of number 1
    // then shows nothing, a warning too). Only "Voltar" is offered and the
    // file on the pen drive stays as it was.
    const std::string antes = testsupport::ReadFile(dir.File("SIGN.ovn"));
    Alterar(d, 1, 1, "CONFIG_PAINEL1", std::string("\x01\x02\x03", 3));
    d.respostas.textos.clear();
    d.verificacoes.clear();
    d.verificar = [&](TFrm_Verificacao& janela) {
        ofereceGravar = janela.Btn_GravarAssimMesmo() != nullptr;
        const std::vector<std::string> linhas = Linhas(janela);
        EXPECT_EQ(
            std::count(linhas.begin(), linhas.end(), "E-CONTENT|Destino 1|Frontal (Endereço:1)|1"),
            1);
        d.Clicar(janela.Btn_Voltar());
    };
    d.caminhos = {dir.File("SIGN.ovn")};
    d.janela.Act_TransferirProjetoExecute();
    EXPECT_FALSE(ofereceGravar);
    ASSERT_EQ(d.verificacoes.size(), 1u);
    EXPECT_EQ(d.verificacoes.front().toStdString(), "Verificação do Projeto - 1 erro, 3 avisos");
    EXPECT_FALSE(d.respostas.Mostrou("MSG_GRAVA_FAT32"));
    EXPECT_EQ(testsupport::ReadFile(dir.File("SIGN.ovn")), antes);
    EXPECT_FALSE(d.Lista().Extra()) << "the list keeps its kind";
}

TEST(Verificacao, TheWindowSpeaksEachLanguage)
{
    const struct {
        int idioma;
        const char* titulo;
        const char* gravar;
        const char* voltar;
        const char* botao;
    } casos[] = {
        {0, "Verificação do Projeto - 0 erros, 2 avisos", "Gravar assim mesmo", "Voltar",
         "Verificar Projeto"},
        {1, "Verificación del Proyecto - 0 errores, 2 advertencias", "Grabar de todos modos",
         "Volver", "Verificar Proyecto"},
        {2, "Project Check - 0 errors, 2 warnings", "Write anyway", "Go back", "Check Project"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        TIdiomas::DefinirIdioma(caso.idioma);
        d.janela.AplicarTextos();
        MontarProjetoComAvisos(d);
        EXPECT_EQ(d.janela.Btn_VerificarProjeto()->text().toStdString(), caso.botao);
        QString gravar;
        QString voltar;
        d.verificar = [&](TFrm_Verificacao& janela) {
            gravar = janela.Btn_GravarAssimMesmo()->text();
            voltar = janela.Btn_Voltar()->text();
            d.Clicar(janela.Btn_Voltar());
        };
        d.janela.Act_TransferirProjetoExecute();
        ASSERT_EQ(d.verificacoes.size(), 1u);
        EXPECT_EQ(d.verificacoes.front().toStdString(), caso.titulo);
        EXPECT_EQ(gravar.toStdString(), caso.gravar);
        EXPECT_EQ(voltar.toStdString(), caso.voltar);
    }
    TIdiomas::DefinirIdioma(0);
}

} // namespace
