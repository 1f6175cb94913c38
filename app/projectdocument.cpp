/*
 * Keeps the destination table, the editors' binding and a QUndoStack in step. Edits run inside an
 * open TableCommand: ChangeRows and RecordStep give it before-and-after rows per number. Changes
 * the history cannot hold are flagged with MarkChanged. BeginCommand and EndCommand nest by a
 * depth counter, and only the outermost pair captures the editors' work and pushes the command;
 * AbortCommand replays its steps backwards. Undo and redo come back through ApplyStep and
 * RestoreWork, whose signals make the windows switch kind and redraw. Changed compares the clean
 * index with the current one and counts only commands that touched the table.
 */
#include "projectdocument.h"

#include <QUndoStack>
#include <algorithm>

#include "errorreport.h"
#include "projectlimits.h"
#include "textos.h"

namespace {

// Steps the history keeps; older ones are dropped, which bounds its memory.
constexpr int kUndoSteps = 200;

// Whether a command of the history changed the table, not only what the
// editors show: only those make the project differ from its file.
bool ChangesTable(const QUndoCommand* command)
{
    // Other command types, and TableCommands that only moved the editors' work or the binding,
    // leave the file as it was, so Changed skips them.
    const auto* table = dynamic_cast<const TableCommand*>(command);
    return table && !table->Steps().empty();
}

} // namespace

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), mTable(std::make_unique<TDtm_Destino>()), mHistory(new QUndoStack(this))
{
    mHistory->setUndoLimit(kUndoSteps);
    // Both a move through the history and a move of its clean point can change what Changed gives,
    // so both are forwarded.
    connect(mHistory, &QUndoStack::indexChanged, this, [this] { emit changedStateChanged(); });
    connect(mHistory, &QUndoStack::cleanChanged, this, [this] { emit changedStateChanged(); });
}

ProjectDocument::~ProjectDocument()
{
    // The commands go before the table their steps name.
    disconnect(mHistory, nullptr, this, nullptr);
    // With the signals cut, these run silently. They happen here because the history, a child
    // QObject, would otherwise be deleted only after mTable.
    mOpenCommand.reset();
    mHistory->clear();
}

void ProjectDocument::Bind(bool extra, int number, EditorBinding::Panels held)
{
    mBinding.Bind(extra, number, std::move(held));
    emit bindingChanged();
}

void ProjectDocument::Unbind() noexcept
{
    // Unlike Bind, this emits no bindingChanged.
    mBinding.Clear();
}

bool ProjectDocument::Differs(const EditorBinding::Panels& shown) const
{
    return mBinding.IsBound() && mBinding.Differs(shown);
}

bool ProjectDocument::HoldsNumber(int number) noexcept
{
    // Both bounds are inclusive: 0 and kHighestNumber + 1 are refused.
    return number >= 1 && number <= store::kHighestNumber;
}

int ProjectDocument::OpenNextNumber(int panel, int busType)
{
    TDtm_Destino& dados = *mTable;
    store::MemTable& linhas = dados.Cds_DestinosExtras();
    store::MemTable& rotulos = dados.Cds_Rotulos();
    const int painelCampo = linhas.RequireField("PAINEL");
    const int novoCampo = linhas.RequireField("NOVO");
    const int numeroCampo = linhas.RequireField("NRO_DESTINO");
    // A row of this panel still flagged NOVO is a placeholder already opened; it is reused instead
    // of opening a second one.
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        const auto& linha = linhas.RowAt(i);
        const auto* painelLinha =
            std::get_if<std::int32_t>(&linha[static_cast<std::size_t>(painelCampo)]);
        const auto* novoLinha = std::get_if<bool>(&linha[static_cast<std::size_t>(novoCampo)]);
        if (painelLinha && *painelLinha == panel && novoLinha && *novoLinha) {
            rotulos.Locate({{rotulos.RequireField("NRO_DESTINO"),
                             linha[static_cast<std::size_t>(numeroCampo)]}});
            const auto* numero =
                std::get_if<std::int32_t>(&linha[static_cast<std::size_t>(numeroCampo)]);
            return numero ? *numero : 0;
        }
    }
    // With 12 as the panel's last number, the placeholder is 13; when the last is kHighestNumber,
    // n fails HoldsNumber and nothing is opened.
    const int n = dados.UltimoDestino(panel) + 1;
    if (!HoldsNumber(n)) {
        return 0;
    }
    const bool extra = dados.ModoExtra();
    // Inside ChangeRows the new row becomes a step of the open command, and a throw from any
    // setter puts the rows of n back.
    ChangeRows({n}, [&] {
        dados.NovaLinha(panel);
        dados.Campo("TIPOONIBUS").SetInteger(busType);
        dados.Campo("NRO_DESTINO").SetInteger(n);
        dados.Campo("PAINEL").SetInteger(panel);
        dados.Campo("EXTRA").SetBoolean(extra);
        dados.Campo("NOVO").SetBoolean(true);
        dados.Gravar();
    });
    return n;
}

void ProjectDocument::StoreNumber(int number, const std::vector<store::PainelGravado>& panels)
{
    // A number the project file cannot hold would only be refused at the
    // next save; the typed work stays on the panels.
    if (!HoldsNumber(number)) {
        throw ErrorReport(Texto("NUMERO_ALEM_DO_LIMITE_PRINCIPAL"));
    }
    // All panels go through one ChangeRows, so they form a single step, and a throw from any
    // GravarPainel restores every panel's rows.
    ChangeRows({number}, [&] {
        for (const store::PainelGravado& painel : panels) {
            store::GravarPainel(*mTable, painel, number);
        }
    });
}

bool ProjectDocument::InsertNumberBefore(const TMatrizAtiva& matrix, int number)
{
    // Inserting moves every number after it up by one: the highest one
    // would leave what a project holds.
    if (!mTable->LinhasDoNumero(store::kHighestNumber).empty()) {
        throw ErrorReport(Texto("NUMERO_ALEM_DO_LIMITE_PRINCIPAL"));
    }
    const bool extra = mTable->ModoExtra();
    if (!mTable->InserirDestino(matrix, number)) {
        return false;
    }
    // Only the new number's rows are kept: undo closes the number, and redo reopens it with them.
    RecordStep(
        {TableStep::Kind::OpenNumber, extra, number, {}, mTable->LinhasDoNumero(number), {}, {}});
    mBinding.Renumber(extra, number, 1);
    emit bindingChanged();
    return true;
}

int ProjectDocument::RemoveCurrentNumber()
{
    TDtm_Destino& dados = *mTable;
    if (!dados.TemDados() || dados.Cds_Rotulos().IsEmpty()) {
        return 0;
    }
    const auto* atual = std::get_if<std::int32_t>(&dados.Cds_Rotulos().Get("NRO_DESTINO"));
    if (!atual) {
        return 0;
    }
    const int removido = *atual;
    const bool extra = dados.ModoExtra();
    // Copied before removal so that undo can reopen the number with its rows.
    std::vector<store::MemTable::Values> linhas = dados.LinhasDoNumero(removido);
    if (!dados.RemoverDestino()) {
        return 0;
    }
    RecordStep({TableStep::Kind::CloseNumber, extra, removido, std::move(linhas), {}, {}, {}});
    mBinding.Renumber(extra, removido + 1, -1);
    emit bindingChanged();
    return removido;
}

PanelRefit ProjectDocument::ResizeImpact(int panel, int rows, int columns) const
{
    return MeasurePanelRefit(mTable->Cds_DestinosExtras(), panel, rows, columns);
}

void ProjectDocument::ResizePanel(int panel, int rows, int columns)
{
    TableStep step;
    step.kind = TableStep::Kind::PanelSize;
    step.extra = mTable->ModoExtra();
    step.number = panel;
    step.sizesBefore = mTable->PanelRowSizes(panel);
    step.sizesAfter = step.sizesBefore;
    for (TDtm_Destino::RowSize& size : step.sizesAfter) {
        size.rows = rows;
        size.columns = columns;
    }
    // Table and binding are set even when the sizes are unchanged; a step is recorded only when
    // something differs.
    mTable->SetPanelRowSizes(panel, step.sizesAfter);
    mBinding.Resize(panel, rows, columns);
    if (step.sizesAfter != step.sizesBefore) {
        RecordStep(std::move(step));
    }
}

WorkSnapshot ProjectDocument::Capture() const
{
    // Binding and kind always come from the document, whatever CaptureWork returns.
    WorkSnapshot work = CaptureWork ? CaptureWork() : WorkSnapshot{};
    work.binding = mBinding;
    work.extra = mTable->ModoExtra();
    return work;
}

void ProjectDocument::BeginCommand(std::unique_ptr<TableCommand> command)
{
    // A nested Begin only deepens the count; the command passed to it is destroyed, and its work
    // belongs to the outer one.
    if (mCommandDepth++ > 0) {
        return;
    }
    emit commandOpened();
    command->Begin(Capture());
    mOpenCommand = std::move(command);
}

void ProjectDocument::EndCommand()
{
    // End at depth 0 does nothing. At depth 2 the first End brings it to 1 and returns; the second
    // closes the command.
    if (mCommandDepth == 0 || --mCommandDepth > 0) {
        return;
    }
    std::unique_ptr<TableCommand> command = std::move(mOpenCommand);
    if (!command) {
        return;
    }
    emit commandClosed();
    command->End(Capture());
    if (command->Changed()) {
        // QUndoStack takes ownership and calls redo on push; a command with no change is destroyed
        // here instead.
        mHistory->push(command.release());
    }
    emit changedStateChanged();
}

void ProjectDocument::AbortCommand()
{
    if (mCommandDepth == 0) {
        return;
    }
    // Every nesting level unwinds at once, so the outer levels' later End calls find depth 0 and
    // return.
    mCommandDepth = 0;
    std::unique_ptr<TableCommand> command = std::move(mOpenCommand);
    if (!command) {
        return;
    }
    emit commandClosed();
    // The table goes back to where the history says it is, and the editors
    // to the work they held.
    const std::vector<TableStep>& steps = command->Steps();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // Last step first, since each step's before-rows are what the earlier steps left.
        // ApplyStepNow leaves the change signal to RestoreWork.
        ApplyStepNow(*step, true);
    }
    RestoreWork(command->Before());
}

void ProjectDocument::ChangeRows(const std::set<int>& numbers, const std::function<void()>& change)
{
    const bool extra = mTable->ModoExtra();
    std::vector<TableStep> steps;
    for (int number : numbers) {
        TableStep step;
        step.extra = extra;
        step.number = number;
        step.before = mTable->LinhasDoNumero(number);
        steps.push_back(std::move(step));
    }
    try {
        change();
    } catch (...) {
        for (const TableStep& step : steps) {
            // Every number is put back, even one the change never reached, before the exception
            // goes on.
            mTable->TrocarLinhasDoNumero(step.number, step.before);
        }
        throw;
    }
    // Without an open command the change stays in the table, but nothing can undo it.
    if (!mOpenCommand) {
        return;
    }
    for (TableStep& step : steps) {
        step.after = mTable->LinhasDoNumero(step.number);
        if (step.after != step.before) {
            RecordStep(std::move(step));
        }
    }
}

void ProjectDocument::RecordStep(TableStep step)
{
    if (mOpenCommand) {
        // Blobs are compressed before the step is kept; with no command open the step is
        // discarded.
        step.Pack(mTable->Cds_DestinosExtras());
        mOpenCommand->AddStep(std::move(step));
    }
}

void ProjectDocument::ApplyStep(const TableStep& step, bool undo)
{
    ApplyStepNow(step, undo);
    emit changedStateChanged();
}

void ProjectDocument::ApplyStepNow(const TableStep& step, bool undo)
{
    // The kind is switched first, because the table calls below act on the kind shown.
    emit kindNeeded(step.extra);
    TDtm_Destino& dados = *mTable;
    const store::MemTable& tabela = dados.Cds_DestinosExtras();
    switch (step.kind) {
    case TableStep::Kind::Rows:
        dados.TrocarLinhasDoNumero(step.number,
                                   TableStep::Unpacked(tabela, undo ? step.before : step.after));
        break;
    case TableStep::Kind::OpenNumber:
        if (undo) {
            dados.FecharNumero(step.number);
        } else {
            dados.AbrirNumero(step.number, TableStep::Unpacked(tabela, step.after));
        }
        break;
    case TableStep::Kind::CloseNumber:
        if (undo) {
            dados.AbrirNumero(step.number, TableStep::Unpacked(tabela, step.before));
        } else {
            dados.FecharNumero(step.number);
        }
        break;
    case TableStep::Kind::PanelSize:
        dados.SetPanelRowSizes(step.number, undo ? step.sizesBefore : step.sizesAfter);
        break;
    }
}

void ProjectDocument::RestoreWork(const WorkSnapshot& work)
{
    emit kindNeeded(work.extra);
    mBinding = work.binding;
    emit workRestored(work);
    emit bindingChanged();
    emit changedStateChanged();
}

void ProjectDocument::ClearHistory()
{
    AbortCommandWithoutRollback();
    // What the dropped commands changed is still not on disk.
    if (Changed()) {
        // QUndoStack::clear marks the empty stack clean, so without this flag the dropped changes
        // would read as saved.
        mChangedOutsideHistory = true;
    }
    mHistory->clear();
    emit changedStateChanged();
}

void ProjectDocument::AbortCommandWithoutRollback()
{
    mCommandDepth = 0;
    if (mOpenCommand) {
        mOpenCommand.reset();
        emit commandClosed();
    }
}

bool ProjectDocument::Changed() const
{
    if (mChangedOutsideHistory) {
        return true;
    }
    const int clean = mHistory->cleanIndex();
    const int index = mHistory->index();
    // -1 means the saved state is no longer anywhere in the history.
    if (clean < 0) {
        return true;
    }
    // Both directions are checked. Clean 3 with index 5 checks commands 3 and 4, which are done;
    // clean 5 with index 3 checks the same two, which are undone.
    for (int i = std::min(clean, index); i < std::max(clean, index); ++i) {
        if (ChangesTable(mHistory->command(i))) {
            return true;
        }
    }
    return false;
}

void ProjectDocument::MarkChanged()
{
    mChangedOutsideHistory = true;
    emit changedStateChanged();
}

void ProjectDocument::MarkSaved()
{
    mChangedOutsideHistory = false;
    mHistory->setClean();
    emit changedStateChanged();
}

bool ProjectDocument::Save(const std::string& path, const store::ProjectFile::Progress& progress)
{
    // A false result leaves the unsaved state as it was.
    const bool written = mTable->SalvarArquivo(path, progress);
    if (written) {
        // The history stays; what is on disk is where it now stands.
        MarkSaved();
    }
    return written;
}
