#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <memory>

#include "editkind.h"
#include "editorsnapshot.h"

class TFme_Painel;

// An edit of the panel editor, done already when it is pushed: it keeps the
// editor as it was before and after, and puts either back. Kinds whose steps
// come in runs (keys, font and time arrows, spacing) join the next edit of
// their kind when nothing happened in between.
class PanelEditCommand : public QUndoCommand {
  public:
    PanelEditCommand(TFme_Painel& editor, EditKind kind, EditorSnapshot before,
                     EditorSnapshot after, bool joinsRuns);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    EditKind Kind() const noexcept { return mKind; }
    const EditorSnapshot& Before() const noexcept { return mBefore; }
    const EditorSnapshot& After() const noexcept { return mAfter; }

  private:
    QPointer<TFme_Painel> mEditor;
    EditKind mKind;
    EditorSnapshot mBefore;
    EditorSnapshot mAfter;
    bool mJoinsRuns;
    bool mDone = true;    // pushed after the edit: the first redo has nothing to do
    bool mWalked = false; // undone or redone since it was pushed
};

// The command of each kind of edit.
std::unique_ptr<PanelEditCommand> NewPanelEditCommand(TFme_Painel& editor, EditKind kind,
                                                      EditorSnapshot before, EditorSnapshot after);
