// Undo in the main window: the commands of the destination list, the table
// steps they take, the window's work put back, and the "*" of unsaved work.
#include <QUndoStack>

#include "dtm_destino.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rolagem.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

WorkSnapshot TFrm_Principal::RetratoTrabalho()
{
    WorkSnapshot trabalho;
    if (TFme_Painel* editor = Editor()) {
        trabalho.editor = editor->Retrato();
    }
    trabalho.binding = mVinculo;
    trabalho.extra = mFmeDestinos->Extra();
    return trabalho;
}

void TFrm_Principal::MostrarTipoDaLista(bool extra)
{
    if (mFmeDestinos->Extra() == extra) {
        return;
    }
    if (extra) {
        mFmeDestinos->MostrarExtras();
    } else {
        mFmeDestinos->MostrarDestinos();
    }
    if (TFme_Painel* editor = Editor()) {
        // Extra messages cannot scroll.
        if (extra) {
            editor->Fme_Rolagem()->Desabilitar();
        } else {
            editor->Fme_Rolagem()->Habilitar();
        }
    }
}

void TFrm_Principal::RestaurarTrabalho(const WorkSnapshot& trabalho)
{
    MostrarTipoDaLista(trabalho.extra);
    if (TFme_Painel* editor = Editor()) {
        editor->Restaurar(trabalho.editor);
    }
    mVinculo = trabalho.binding;
    MostrarVinculo();
    AtualizarTitulo();
}

void TFrm_Principal::AplicarPasso(const TableStep& passo, bool desfazer)
{
    MostrarTipoDaLista(passo.extra);
    TDtm_Destino& dados = mFmeDestinos->Dados();
    const store::MemTable& tabela = dados.Cds_DestinosExtras();
    switch (passo.kind) {
    case TableStep::Kind::Rows:
        dados.TrocarLinhasDoNumero(
            passo.number, TableStep::Unpacked(tabela, desfazer ? passo.before : passo.after));
        break;
    case TableStep::Kind::OpenNumber:
        if (desfazer) {
            dados.FecharNumero(passo.number);
        } else {
            dados.AbrirNumero(passo.number, TableStep::Unpacked(tabela, passo.after));
        }
        break;
    case TableStep::Kind::CloseNumber:
        if (desfazer) {
            dados.AbrirNumero(passo.number, TableStep::Unpacked(tabela, passo.before));
        } else {
            dados.FecharNumero(passo.number);
        }
        break;
    }
    if (mProjeto) {
        mProjeto->Alterado = true;
    }
}

void TFrm_Principal::AbrirComando(std::unique_ptr<TableCommand> comando)
{
    if (mProfundidadeComando++ > 0 || !mProjeto) {
        return;
    }
    if (TFme_Painel* editor = Editor()) {
        // What the editor does meanwhile is part of this command.
        editor->SuspenderHistorico();
    }
    comando->Begin(RetratoTrabalho());
    mComandoAberto = std::move(comando);
}

void TFrm_Principal::ConcluirComando()
{
    if (mProfundidadeComando == 0 || --mProfundidadeComando > 0) {
        return;
    }
    std::unique_ptr<TableCommand> comando = std::move(mComandoAberto);
    if (!comando) {
        return;
    }
    if (TFme_Painel* editor = Editor()) {
        editor->RetomarHistorico();
    }
    if (!mProjeto) {
        return;
    }
    comando->End(RetratoTrabalho());
    if (comando->Changed()) {
        mHistorico->push(comando.release());
    }
    AtualizarTitulo();
}

void TFrm_Principal::DescartarComando()
{
    if (mProfundidadeComando == 0) {
        return;
    }
    mProfundidadeComando = 0;
    if (mComandoAberto) {
        if (TFme_Painel* editor = Editor()) {
            editor->RetomarHistorico();
        }
    }
    mComandoAberto.reset();
}

void TFrm_Principal::MudarLinhas(const std::set<int>& numeros, const std::function<void()>& mudanca)
{
    if (!mComandoAberto) {
        mudanca();
        return;
    }
    TDtm_Destino& dados = mFmeDestinos->Dados();
    const bool extra = mFmeDestinos->Extra();
    std::vector<TableStep> passos;
    for (int numero : numeros) {
        TableStep passo;
        passo.extra = extra;
        passo.number = numero;
        passo.before = dados.LinhasDoNumero(numero);
        passos.push_back(std::move(passo));
    }
    mudanca();
    for (TableStep& passo : passos) {
        passo.after = dados.LinhasDoNumero(passo.number);
        if (passo.after != passo.before) {
            RegistrarPasso(std::move(passo));
        }
    }
}

void TFrm_Principal::RegistrarPasso(TableStep passo)
{
    if (mComandoAberto) {
        passo.Pack(mFmeDestinos->Dados().Cds_DestinosExtras());
        mComandoAberto->AddStep(std::move(passo));
    }
}

void TFrm_Principal::LimparHistorico()
{
    DescartarComando();
    mHistorico->clear();
    AtualizarTitulo();
}

void TFrm_Principal::Desfazer()
{
    PassoDoHistorico(true);
}

void TFrm_Principal::Refazer()
{
    PassoDoHistorico(false);
}

void TFrm_Principal::PassoDoHistorico(bool desfazer)
{
    if (!mProjeto || !(desfazer ? mHistorico->canUndo() : mHistorico->canRedo())) {
        return;
    }
    PararSimulador();
    mFmeDestinos->CancelarEdicao();
    if (desfazer) {
        mHistorico->undo();
    } else {
        mHistorico->redo();
    }
}

bool TFrm_Principal::TrabalhoNaoSalvo()
{
    // Comparing the editors with the table costs a walk of every panel; with
    // commands done since the save it is not needed.
    return mProjeto && (!mHistorico->isClean() || EditorDifere());
}
