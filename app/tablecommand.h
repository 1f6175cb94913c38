#pragma once

#include <QPointer>
#include <QUndoCommand>
#include <unordered_set>
#include <vector>

#include "dtm_destino.h"
#include "editorbinding.h"
#include "editorsnapshot.h"
#include "memtable.h"

class ProjectDocument;

// The designer's work at one moment: the editor, the number it is bound to
// and the kind the list shows.
struct WorkSnapshot {
    EditorSnapshot editor;
    EditorBinding binding;
    bool extra = false;
};

// One change of the destination table, in the terms the table gives: the
// rows of one number before and after, or a whole number opened among the
// others or closed with the renumbering that goes with it. The content
// streams of the rows are kept packed (a 16 x 128 panel's is some 17 KB of
// very regular text): Pack when the step is made, Unpacked when it is put
// back. A position's panel size changed in every number keeps only the
// sizes, which is all that changes.
struct TableStep {
    enum class Kind { Rows, OpenNumber, CloseNumber, PanelSize };
    Kind kind = Kind::Rows;
    bool extra = false;
    int number = 0;                                 // PanelSize: the position's panel number
    std::vector<store::MemTable::Values> before;    // Rows, CloseNumber
    std::vector<store::MemTable::Values> after;     // Rows, OpenNumber
    std::vector<TDtm_Destino::RowSize> sizesBefore; // PanelSize
    std::vector<TDtm_Destino::RowSize> sizesAfter;  // PanelSize

    void Pack(const store::MemTable& table);
    static std::vector<store::MemTable::Values>
    Unpacked(const store::MemTable& table, const std::vector<store::MemTable::Values>& rows);
    std::size_t Bytes() const;
};

// A command of the destination list, done already when it is pushed: the
// table steps it took, and the work before and after it. Undone and redone
// through the project document.
class TableCommand : public QUndoCommand {
  public:
    TableCommand(ProjectDocument& document, const char* textKey);

    void Begin(WorkSnapshot before) { mBefore = std::move(before); }
    void AddStep(TableStep step) { mSteps.push_back(std::move(step)); }
    void End(WorkSnapshot after) { mAfter = std::move(after); }
    const WorkSnapshot& Before() const noexcept { return mBefore; }
    // Whether anything changed: a step, the editor's work, its number or the kind.
    bool Changed() const;

    void undo() override;
    void redo() override;

    const std::vector<TableStep>& Steps() const noexcept { return mSteps; }
    // What the command keeps: its packed rows and the editor's pieces not in `counted`.
    std::size_t BytesHeld(std::unordered_set<const void*>& counted) const;

  private:
    QPointer<ProjectDocument> mDocument;
    WorkSnapshot mBefore;
    WorkSnapshot mAfter;
    std::vector<TableStep> mSteps;
    bool mDone = true;
};
