#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dtm_destino.h"
#include "editorbinding.h"
#include "panelrefit.h"
#include "tablecommand.h"

class QUndoStack;

// The project the designer edits: the destination table, the number the
// panel editors are bound to, the undo history and the rules that keep them
// together. Every change of the table goes through here, as a command of the
// history or as a step of the command that is open; the windows only ask,
// send commands and redraw from the signals. It knows nothing of widgets:
// the work of the editors reaches it through `CaptureWork`.
class ProjectDocument final : public QObject {
    Q_OBJECT
  public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    TDtm_Destino& Table() noexcept { return *mTable; }
    const TDtm_Destino& Table() const noexcept { return *mTable; }
    QUndoStack* History() const noexcept { return mHistory; }

    // What the editors hold now; without it the document sees empty editors.
    std::function<WorkSnapshot()> CaptureWork;

    // --- The binding of the editors ---
    const EditorBinding& Binding() const noexcept { return mBinding; }
    void Bind(bool extra, int number, EditorBinding::Panels held);
    void Unbind() noexcept;
    // Whether storing `shown` would keep other work than the bound number holds.
    bool Differs(const EditorBinding::Panels& shown) const;

    // --- Rules of the numbers ---
    // A project holds the numbers 1 to kHighestNumber of each kind.
    static bool HoldsNumber(int number) noexcept;
    // The placeholder row after the last number of `panel` in the shown
    // kind, opened when there is none. 0 when the last number is the
    // highest a project holds: no placeholder then.
    int OpenNextNumber(int panel, int busType);
    // The editors' panels stored into `number`, every panel's row replaced.
    // Raises, changing nothing, for a number a project cannot hold.
    void StoreNumber(int number, const std::vector<store::PainelGravado>& panels);
    // A new, empty number put in before `number`; the later ones move up
    // and the binding with them. Raises, changing nothing, when the highest
    // number would move past the limit. Gives whether a number was opened.
    bool InsertNumberBefore(const TMatrizAtiva& matrix, int number);
    // The number the label table stands on, removed with its rows; the later
    // ones move down, the binding with them. Gives the number removed, or 0.
    int RemoveCurrentNumber();

    // --- Sizes of the positions ---
    // A panel's size belongs to its position, the same in every number of
    // both kinds. What giving position `panel` another one does: the
    // numbers that have a panel there and the texts that would no longer fit.
    PanelRefit ResizeImpact(int panel, int rows, int columns) const;
    // Every row of position `panel` takes the size, as one step of the open
    // command; the texts stay as they are, those that no longer fit are
    // the check's to list. The binding's held work takes it too.
    void ResizePanel(int panel, int rows, int columns);

    // --- Commands ---
    // A command while it runs: opened with the work before it, given the
    // table steps the operation takes, pushed when it ends with anything
    // changed. One opened inside another belongs to it. A command that
    // raises puts back every step it took and the work before it.
    void BeginCommand(std::unique_ptr<TableCommand> command);
    void EndCommand();
    void AbortCommand();
    bool CommandOpen() const noexcept { return mOpenCommand != nullptr; }
    template <typename F> void RunCommand(std::unique_ptr<TableCommand> command, F&& operation)
    {
        BeginCommand(std::move(command));
        try {
            operation();
        } catch (...) {
            AbortCommand();
            throw;
        }
        EndCommand();
    }
    // A change of the rows of these numbers of the shown kind, kept as they
    // were and became. When `change` raises, the rows are put back.
    void ChangeRows(const std::set<int>& numbers, const std::function<void()>& change);
    // A whole step the operation took itself.
    void RecordStep(TableStep step);
    // Undo and redo of one step, and the work put back after them.
    void ApplyStep(const TableStep& step, bool undo);
    void RestoreWork(const WorkSnapshot& work);
    void ClearHistory();

    // --- Unsaved work ---
    // Whether the table holds work that is not on disk: a command done since
    // the last save or open, or a change outside the history.
    bool Changed() const;
    // A change the history cannot take back (panels added, a column width).
    void MarkChanged();
    // Now the table is what the disk holds (opened, saved, or a new project).
    void MarkSaved();
    // Writes the project to `path`: false when no file of that name exists
    // afterwards. A write that fails raises and changes nothing; only a
    // written file makes the work saved.
    bool Save(const std::string& path, const store::ProjectFile::Progress& progress = {});

  signals:
    // The list must show this kind before a step of it is applied.
    void kindNeeded(bool extra);
    // Undo, redo or a failed command put back this work of the editors.
    void workRestored(const WorkSnapshot& work);
    // The binding moved to another number or kind.
    void bindingChanged();
    // The outermost command opened or closed: what the editors do meanwhile
    // belongs to it and not to their own history.
    void commandOpened();
    void commandClosed();
    // Whether there is unsaved work may have changed.
    void changedStateChanged();

  private:
    void ApplyStepNow(const TableStep& step, bool undo);
    WorkSnapshot Capture() const;
    void AbortCommandWithoutRollback();

    std::unique_ptr<TDtm_Destino> mTable;
    EditorBinding mBinding;
    QUndoStack* mHistory;
    std::unique_ptr<TableCommand> mOpenCommand;
    int mCommandDepth = 0;
    bool mChangedOutsideHistory = false;
};
