/*
 * Holds one undoable operation of ProjectDocument: the editors' work before and after it, and the
 * table steps taken in between. Undo applies the steps backwards through the document and restores
 * the earlier work. Redo replays them forwards and restores the later work. Steps keep their blob
 * fields compressed and give decompressed copies when applied.
 */
#include "tablecommand.h"

#include <QByteArray>

#include "projectdocument.h"
#include "qtext.h"

TableCommand::TableCommand(ProjectDocument& document, const char* textKey)
    : QUndoCommand(KeyText(textKey)), mDocument(&document)
{
}

bool TableCommand::Changed() const
{
    // Besides table steps, a change of the editors' work, of the bound number or kind, or of the
    // shown kind also counts as a change.
    return !mSteps.empty() || !mBefore.editor.SameWork(mAfter.editor)
           || mBefore.binding.Number() != mAfter.binding.Number()
           || mBefore.binding.Extra() != mAfter.binding.Extra() || mBefore.extra != mAfter.extra;
}

void TableCommand::undo()
{
    mDone = false;
    if (!mDocument) {
        return;
    }
    // Last step first, so each step finds the rows its after-state left.
    for (auto step = mSteps.rbegin(); step != mSteps.rend(); ++step) {
        mDocument->ApplyStep(*step, true);
    }
    mDocument->RestoreWork(mBefore);
}

void TableCommand::redo()
{
    // A command marked done already has its effects in place, so one redo is skipped; later redos
    // apply the steps.
    if (mDone) {
        mDone = false;
        return;
    }
    if (!mDocument) {
        return;
    }
    for (const TableStep& step : mSteps) {
        mDocument->ApplyStep(step, false);
    }
    mDocument->RestoreWork(mAfter);
}

namespace {

// Each blob of the rows through `convert`; the other fields as they are.
std::vector<store::MemTable::Values> ConverterBlobs(const store::MemTable& table,
                                                    std::vector<store::MemTable::Values> rows,
                                                    QByteArray (*convert)(const QByteArray&))
{
    for (store::MemTable::Values& row : rows) {
        for (std::size_t i = 0; i < row.size() && i < static_cast<std::size_t>(table.FieldCount());
             ++i) {
            auto* bytes = std::get_if<std::string>(&row[i]);
            // Only string values in blob fields are converted; values past the table's field count
            // are left as they are.
            if (bytes && table.Field(static_cast<int>(i)).type == store::FieldType::Blob) {
                const QByteArray convertido =
                    convert(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
                bytes->assign(convertido.constData(), static_cast<std::size_t>(convertido.size()));
            }
        }
    }
    return rows;
}

QByteArray Comprimir(const QByteArray& bytes)
{
    return qCompress(bytes);
}

QByteArray Descomprimir(const QByteArray& bytes)
{
    return qUncompress(bytes);
}

std::size_t BytesDasLinhas(const std::vector<store::MemTable::Values>& rows)
{
    // Counts capacities, not sizes, to estimate the memory held, not the data.
    std::size_t bytes = rows.capacity() * sizeof(store::MemTable::Values);
    for (const auto& row : rows) {
        bytes += row.capacity() * sizeof(store::Value);
        for (const store::Value& valor : row) {
            if (const auto* texto = std::get_if<std::string>(&valor)) {
                bytes += texto->capacity();
            }
        }
    }
    return bytes;
}

} // namespace

void TableStep::Pack(const store::MemTable& table)
{
    before = ConverterBlobs(table, std::move(before), Comprimir);
    after = ConverterBlobs(table, std::move(after), Comprimir);
}

std::vector<store::MemTable::Values>
TableStep::Unpacked(const store::MemTable& table, const std::vector<store::MemTable::Values>& rows)
{
    // Returns a decompressed copy, and the stored rows stay compressed.
    return ConverterBlobs(table, rows, Descomprimir);
}

std::size_t TableStep::Bytes() const
{
    return sizeof(TableStep) + BytesDasLinhas(before) + BytesDasLinhas(after)
           + (sizesBefore.capacity() + sizesAfter.capacity()) * sizeof(TDtm_Destino::RowSize);
}

std::size_t TableCommand::BytesHeld(std::unordered_set<const void*>& counted) const
{
    // The `counted` set lets shared editor data be counted only once across commands.
    std::size_t bytes = sizeof(TableCommand) + mBefore.editor.BytesNotIn(counted)
                        + mAfter.editor.BytesNotIn(counted);
    for (const TableStep& step : mSteps) {
        bytes += step.Bytes();
    }
    return bytes;
}
