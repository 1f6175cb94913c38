// Undo in the main window: the window's work as the project document's
// commands keep it and put it back, and the "*" of unsaved work.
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
    trabalho.binding = mDocumento->Binding();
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
        TamanhosDoEditorNasPosicoes();
    }
    MostrarVinculo();
    AtualizarTitulo();
}

void TFrm_Principal::LimparHistorico()
{
    mDocumento->ClearHistory();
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
    QUndoStack* historico = mDocumento->History();
    if (!mProjeto || !(desfazer ? historico->canUndo() : historico->canRedo())) {
        return;
    }
    PararSimulador();
    mFmeDestinos->CancelarEdicao();
    if (desfazer) {
        historico->undo();
    } else {
        historico->redo();
    }
}

bool TFrm_Principal::TrabalhoNaoSalvo()
{
    // Comparing the editors with the table costs a walk of every panel; with
    // the table changed since the save it is not needed.
    return mProjeto && (mDocumento->Changed() || EditorDifere());
}
