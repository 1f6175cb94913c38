// "Verificar Projeto": the check of the whole project in a window, from its
// button, the list's popup menu and before "Gravar no PenDrive"; a finding
// chosen there opens in the editor.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include "dtm_destino.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "projectcheck.h"
#include "qtext.h"
#include "textos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"
#include "tfrm_verificacao.h"

void TFrm_Principal::MontarVerificacao()
{
    // The button is hidden and takes the save button's size. The same action is fired by the
    // button and by the list's popup menu.
    mBtnVerificar = new QPushButton(mPnlBotoes);
    mBtnVerificar->setObjectName(QStringLiteral("Btn_VerificarProjeto"));
    mBtnVerificar->setFocusPolicy(Qt::NoFocus);
    mBtnVerificar->resize(mBtnSalvar->size());
    mBtnVerificar->hide();
    QAction* acao = NovaAcao("Act_VerificarProjeto", QStringLiteral("Verificar Projeto"), {},
                             &TFrm_Principal::Act_VerificarProjetoExecute);
    connect(mBtnVerificar, &QPushButton::clicked, acao, &QAction::trigger);
    mFmeDestinos->PopupMenu1()->addSeparator();
    mFmeDestinos->PopupMenu1()->addAction(acao);
    // ExecutarVerificacao is the hook that MostrarVerificacao calls; by default it runs the window
    // modally.
    ExecutarVerificacao = [](TFrm_Verificacao& janela) { return janela.exec(); };
}

CheckReport TFrm_Principal::VerificarProjeto()
{
    Progresso progresso(*this, "MSG_VERIFICANDO_PRINCIPAL");
    // The positions the export writes: those the editor shows.
    std::vector<PanelPosition> posicoes;
    TFme_Painel* editor = Editor();
    for (PanelPosition posicao : store::AllPanelPositions()) {
        if (editor && editor->Matriz(store::PanelNumber(posicao))) {
            posicoes.push_back(posicao);
        }
    }
    return CheckProject(mFmeDestinos->Dados(), posicoes);
}

bool TFrm_Principal::MostrarVerificacao(CheckReport relatorio, bool antesDeGravar)
{
    TFrm_Verificacao janela(std::move(relatorio),
                            antesDeGravar ? TFrm_Verificacao::Uso::AntesDeGravar
                                          : TFrm_Verificacao::Uso::Verificar,
                            this);
    // The result is true only on Accepted, which the window gives only through its write-anyway
    // button. A chosen finding still opens after the window closes, because a double-click
    // rejects.
    const bool gravar = ExecutarVerificacao(janela) == QDialog::Accepted;
    if (const Finding* achado = janela.Escolhido()) {
        AbrirAchado(*achado);
    }
    return gravar;
}

void TFrm_Principal::Act_VerificarProjetoExecute()
{
    if (!mProjeto) {
        return;
    }
    PararSimulador();
    CheckReport relatorio = VerificarProjeto();
    // With no findings, a message replaces the window.
    if (relatorio.findings.empty()) {
        TMensagem::Mostrar(Texto("SEM_ACHADOS_VERIFICACAO"), TMensagem::kInformacao);
        return;
    }
    MostrarVerificacao(std::move(relatorio), false);
}

bool TFrm_Principal::VerificarAntesDeGravar()
{
    CheckReport relatorio = VerificarProjeto();
    // With no findings, this returns true without any window; otherwise the user's answer in the
    // window decides.
    return relatorio.findings.empty() || MostrarVerificacao(std::move(relatorio), true);
}

void TFrm_Principal::AbrirAchado(const Finding& achado)
{
    TFme_Painel* editor = Editor();
    // Findings with a number below 1, such as 0, open nothing in the editor.
    if (!editor || achado.number < 1) {
        return;
    }
    // Through the kind buttons, as the user switches: unstored work is
    // asked about there; staying on the other kind ends here.
    if (achado.extra != mFmeDestinos->Extra()) {
        (achado.extra ? mFmeDestinos->Btn_TextoExtra() : mFmeDestinos->Btn_TextoDestino())->click();
        // If the click did not switch the kind, for example because the user cancelled at the
        // unsaved-work question, the finding is dropped.
        if (achado.extra != mFmeDestinos->Extra()) {
            return;
        }
    } else if (!ConfirmarEditor()) {
        // A declined question leaves the editor unchanged, and the list goes back to the bound
        // number.
        MostrarVinculo();
        return;
    }
    store::MemTable& rotulos = mFmeDestinos->Dados().Cds_Rotulos();
    // If the number has no row, the function returns before the active panel or the editor's
    // content changes.
    if (!rotulos.IsOpen()
        || !rotulos.Locate({{rotulos.RequireField("NRO_DESTINO"), std::int32_t{achado.number}}})) {
        return;
    }
    // A finding without a position, or with a panel the editor lacks, keeps the current active
    // panel.
    const int painel = achado.position ? store::PanelNumber(*achado.position) : 0;
    if (painel != 0 && editor->Matriz(painel)) {
        editor->DefinirPainelAtivo(painel);
    }
    CarregarNumero(achado.number);
    // Slots 0 and 1 leave the rotating frame as CarregarNumero left it.
    if (achado.slot > 1) {
        editor->Fme_Rotativo()->Rbt_Rotativo(achado.slot)->click();
    }
    // The active panel is scrolled into view and focused.
    if (LedMatrixWidget* ativo = editor->PainelAtivo()) {
        editor->ScrollBox1()->ensureWidgetVisible(ativo);
        ativo->setFocus();
    }
}
