/*
 * Presents a store::MemTable as a Qt table model with a chosen list of columns, each naming a
 * table field and carrying a full and a short title. Ligar switches the followed table, registers
 * the model as its listener and resolves every column's field index again. TableChanged turns the
 * table's notifications into resets, row updates and row-indicator refreshes. data reads the
 * table's rows directly, so the model keeps no copy of them.
 */
#include "labeltablemodel.h"

#include "memtable.h"
#include "qtext.h"

LabelTableModel::LabelTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

LabelTableModel::~LabelTableModel()
{
    // Detaching here removes this model from the table's listeners before the model is destroyed.
    Ligar(nullptr);
}

void LabelTableModel::Ligar(store::MemTable* table)
{
    // The reset wraps the switch so that views drop every index into the old table before the rows
    // and field indices change.
    beginResetModel();
    if (mTable) {
        mTable->RemoveListener(this);
    }
    mTable = table;
    if (mTable) {
        mTable->AddListener(this);
    }
    // Field indices are looked up again, because the same field name may sit at another position
    // in the new table or be missing from it (-1).
    for (Column& column : mColumns) {
        column.index = IndexOf(column.field);
    }
    endResetModel();
}

int LabelTableModel::IndexOf(const std::string& field) const
{
    return mTable ? mTable->FieldIndex(field) : -1;
}

void LabelTableModel::AdicionarColuna(const std::string& field, const QString& title)
{
    // The new column goes at the end: with three columns it becomes column 3.
    const int column = columnCount();
    beginInsertColumns(QModelIndex(), column, column);
    mColumns.push_back({field, IndexOf(field), title, QString(), false});
    endInsertColumns();
}

void LabelTableModel::ManterColunas(int count)
{
    // A negative count, or one not below the current count, removes nothing. With five columns,
    // ManterColunas(2) removes columns 2 to 4.
    if (count < 0 || count >= columnCount()) {
        return;
    }
    beginRemoveColumns(QModelIndex(), count, columnCount() - 1);
    mColumns.resize(static_cast<std::size_t>(count));
    endRemoveColumns();
}

void LabelTableModel::DefinirTitulo(int column, const QString& title)
{
    // An out-of-range column or an unchanged title sends no header signal.
    if (column < 0 || column >= columnCount()
        || mColumns[static_cast<std::size_t>(column)].title == title) {
        return;
    }
    mColumns[static_cast<std::size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void LabelTableModel::DefinirTituloCurto(int column, const QString& title)
{
    // Unlike DefinirTitulo, an out-of-range column here throws std::out_of_range from at().
    Column& coluna = mColumns.at(static_cast<std::size_t>(column));
    if (coluna.shortTitle != title) {
        coluna.shortTitle = title;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

void LabelTableModel::UsarTituloCurto(int column, bool use)
{
    Column& coluna = mColumns.at(static_cast<std::size_t>(column));
    if (coluna.useShort != use) {
        coluna.useShort = use;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

int LabelTableModel::rowCount(const QModelIndex& parent) const
{
    // There are no rows while no table is bound or the table is closed.
    if (parent.isValid() || !mTable || !mTable->IsOpen()) {
        return 0;
    }
    return mTable->RecordCount();
}

int LabelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

QVariant LabelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::BackgroundRole) {
        // Odd rows (1, 3 and so on) get the alternate colour. Even rows get an invalid variant, so
        // the view's own background shows.
        return index.row() % 2 == 1 ? QVariant(CorLinhaAlternada()) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // A field the table lacks gives an invalid variant, which shows as an empty cell.
    const int field = mColumns[static_cast<std::size_t>(index.column())].index;
    if (field < 0) {
        return {};
    }
    const store::Value& value = mTable->RowAt(index.row())[static_cast<std::size_t>(field)];
    // Only 32-bit integers, strings and booleans are shown; any other stored alternative gives an
    // empty cell.
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return ToQString(*text);
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    return {};
}

QVariant LabelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const Column& coluna = mColumns[static_cast<std::size_t>(section)];
        // The short title is used only when it is requested and not empty; the full title then
        // becomes the tooltip.
        const bool curto = coluna.useShort && !coluna.shortTitle.isEmpty();
        if (role == Qt::DisplayRole) {
            return curto ? coluna.shortTitle : coluna.title;
        }
        if (role == Qt::ToolTipRole && curto) {
            return coluna.title;
        }
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        // The row indicator: a mark on the table's current row only.
        const bool atual = mTable && mTable->IsOpen() && mTable->Position() == section;
        return atual ? QStringLiteral("\u25B8") : QString();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void LabelTableModel::TableChanged(const store::MemTable& table, store::TableChange change)
{
    switch (change) {
    case store::TableChange::Reset:
        // The rows changed already; the views read everything again.
        beginResetModel();
        endResetModel();
        // -1 tells listeners that a closed table has no current row.
        emit linhaAtualMudou(table.IsOpen() ? table.Position() : -1);
        break;
    case store::TableChange::RowChanged:
        // Only the current row is refreshed, across all its columns, and only when it is a valid
        // row with columns to show.
        if (table.Position() >= 0 && table.Position() < rowCount() && columnCount() > 0) {
            emit dataChanged(index(table.Position(), 0),
                             index(table.Position(), columnCount() - 1));
        }
        break;
    case store::TableChange::CursorMoved:
        if (rowCount() > 0) {
            // Every row header is refreshed, since the mark leaves the old current row and appears
            // on the new one.
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        }
        emit linhaAtualMudou(table.Position());
        break;
    case store::TableChange::StateChanged:
        // A state change needs no update of the views.
        break;
    }
}
