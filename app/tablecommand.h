#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <vector>

#include "editorbinding.h"
#include "editorsnapshot.h"
#include "memtable.h"

class TFrm_Principal;

// The main window's work at one moment: the editor, the number it is bound
// to and the kind the list shows.
struct WorkSnapshot {
    EditorSnapshot editor;
    EditorBinding binding;
    bool extra = false;
};

// One change of the destination table, in the terms the table gives: the
// rows of one number before and after, or a whole number opened among the
// others or closed with the renumbering that goes with it.
struct TableStep {
    enum class Kind { Rows, OpenNumber, CloseNumber };
    Kind kind = Kind::Rows;
    bool extra = false;
    int number = 0;
    std::vector<store::MemTable::Values> before; // Rows, CloseNumber
    std::vector<store::MemTable::Values> after;  // Rows, OpenNumber
};

// A command of the destination list, done already when it is pushed: the
// table steps it took, and the window's work before and after it.
class TableCommand : public QUndoCommand {
  public:
    TableCommand(TFrm_Principal& janela, const char* textKey);

    void Begin(WorkSnapshot before) { mBefore = std::move(before); }
    void AddStep(TableStep step) { mSteps.push_back(std::move(step)); }
    void End(WorkSnapshot after) { mAfter = std::move(after); }
    // Whether anything changed: a step, the editor's work, its number or the kind.
    bool Changed() const;

    void undo() override;
    void redo() override;

    const std::vector<TableStep>& Steps() const noexcept { return mSteps; }

  private:
    QPointer<TFrm_Principal> mJanela;
    WorkSnapshot mBefore;
    WorkSnapshot mAfter;
    std::vector<TableStep> mSteps;
    bool mDone = true;
};
