#include "tablecommand.h"

#include "qtext.h"
#include "tfrm_principal.h"

TableCommand::TableCommand(TFrm_Principal& janela, const char* textKey)
    : QUndoCommand(KeyText(textKey)), mJanela(&janela)
{
}

bool TableCommand::Changed() const
{
    return !mSteps.empty() || !mBefore.editor.SameWork(mAfter.editor)
           || mBefore.binding.Number() != mAfter.binding.Number()
           || mBefore.binding.Extra() != mAfter.binding.Extra() || mBefore.extra != mAfter.extra;
}

void TableCommand::undo()
{
    mDone = false;
    if (!mJanela) {
        return;
    }
    for (auto step = mSteps.rbegin(); step != mSteps.rend(); ++step) {
        mJanela->AplicarPasso(*step, true);
    }
    mJanela->RestaurarTrabalho(mBefore);
}

void TableCommand::redo()
{
    if (mDone) {
        mDone = false;
        return;
    }
    if (!mJanela) {
        return;
    }
    for (const TableStep& step : mSteps) {
        mJanela->AplicarPasso(step, false);
    }
    mJanela->RestaurarTrabalho(mAfter);
}
