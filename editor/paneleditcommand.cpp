/*
 * Builds the panel editor's undo steps from two snapshots, taken before and after an edit that has
 * already happened. Undo and redo put one snapshot back through the editor, and the first redo,
 * which comes from the push, is skipped. Kinds that join runs share an id, so the stack asks the
 * newest command to absorb the next one. It does so only if it was never undone or redone and the
 * next edit starts from the pieces it ended with. A factory picks the class for each kind of edit.
 */
#include "paneleditcommand.h"

#include "paneleditcommands.h"
#include "qtext.h"
#include "tfme_painel.h"

PanelEditCommand::PanelEditCommand(TFme_Painel& editor, EditKind kind, EditorSnapshot before,
                                   EditorSnapshot after, bool joinsRuns)
    : QUndoCommand(KeyText(EditKindTextKey(kind))), mEditor(&editor), mKind(kind),
      mBefore(std::move(before)), mAfter(std::move(after)), mJoinsRuns(joinsRuns)
{
}

void PanelEditCommand::undo()
{
    mDone = false;
    mWalked = true;
    // The editor pointer is guarded, so once the editor is gone undo only changes the two flags.
    if (mEditor) {
        mEditor->Restaurar(mBefore);
    }
}

void PanelEditCommand::redo()
{
    // QUndoStack calls redo when the command is pushed; the edit is already on screen, so that
    // first call only clears the flag.
    if (mDone) {
        mDone = false;
        return;
    }
    mWalked = true;
    if (mEditor) {
        mEditor->Restaurar(mAfter);
    }
}

int PanelEditCommand::id() const
{
    // An id of -1 keeps the stack from ever trying a merge; otherwise the kind's number is the id,
    // so only commands of the same kind reach mergeWith.
    return mJoinsRuns ? static_cast<int>(mKind) : -1;
}

bool PanelEditCommand::mergeWith(const QUndoCommand* other)
{
    // Same id, so the same kind; it joins only what it follows at once.
    // An undo or redo in between ends the run, even when it came back to
    // the very same pieces.
    const auto* next = static_cast<const PanelEditCommand*>(other);
    // The next edit must start from exactly the pieces this one ended with, or the two are kept as
    // separate steps.
    if (mWalked || !next->mBefore.SamePieces(mAfter)) {
        return false;
    }
    // Only the end moves, so undoing the joined step goes back to the before of the first command
    // in the run.
    mAfter = next->mAfter;
    return true;
}

std::unique_ptr<PanelEditCommand> NewPanelEditCommand(TFme_Painel& editor, EditKind kind,
                                                      EditorSnapshot before, EditorSnapshot after)
{
    auto b = std::move(before);
    auto a = std::move(after);
    switch (kind) {
    case EditKind::Typing:
        return std::make_unique<TypeTextCommand>(editor, b, a);
    case EditKind::PencilStroke:
        return std::make_unique<PencilStrokeCommand>(editor, b, a);
    case EditKind::Alignment:
        return std::make_unique<AlignTextCommand>(editor, b, a);
    case EditKind::Spacing:
        return std::make_unique<ChangeSpacingCommand>(editor, b, a);
    case EditKind::Font:
        return std::make_unique<ChangeFontCommand>(editor, b, a);
    case EditKind::Colours:
        return std::make_unique<ChangeColoursCommand>(editor, b, a);
    case EditKind::Division:
        return std::make_unique<ChangeDivisionCommand>(editor, b, a);
    case EditKind::Scrolling:
        return std::make_unique<ToggleScrollingCommand>(editor, b, a);
    case EditKind::ClearSlot:
        return std::make_unique<ClearSlotCommand>(editor, b, a);
    case EditKind::ExposureTime:
        return std::make_unique<ChangeExposureTimeCommand>(editor, b, a);
    case EditKind::PanelSize:
        return std::make_unique<ResizePanelCommand>(editor, b, a);
    case EditKind::DepartureTime:
        return std::make_unique<DepartureTimeCommand>(editor, b, a);
    case EditKind::PastePanel:
        return std::make_unique<PastePanelCommand>(editor, b, a);
    }
    // A value that matches none of the cases falls through the switch and becomes a typing
    // command.
    return std::make_unique<TypeTextCommand>(editor, b, a);
}
