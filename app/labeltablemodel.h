#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <string>
#include <vector>

#include "tablelistener.h"

namespace store {
class MemTable;
}

// The destination grid's rows: the label table as the grid shows it, one
// column per bound field. It follows the table's notifications, so a walk
// that suspends them costs the grid a single reset at its end.
class LabelTableModel final : public QAbstractTableModel, private store::TableListener {
    Q_OBJECT
  public:
    // Every other row is painted in this light yellow (8454143 as 0x00BBGGRR).
    static QColor CorLinhaAlternada() { return QColor(255, 255, 128); }

    explicit LabelTableModel(QObject* parent = nullptr);
    ~LabelTableModel() override;

    // Follows another table, or none.
    void Ligar(store::MemTable* table);
    store::MemTable* Tabela() const noexcept { return mTable; }

    void AdicionarColuna(const std::string& field, const QString& title);
    // Keeps the first `count` columns.
    void ManterColunas(int count);
    const std::string& Campo(int column) const
    {
        return mColumns.at(static_cast<std::size_t>(column)).field;
    }
    void DefinirTitulo(int column, const QString& title);
    // The short title shown instead where the column is too narrow for the
    // full one, which then becomes the column's hint; empty: none.
    void DefinirTituloCurto(int column, const QString& title);
    void UsarTituloCurto(int column, bool use);
    const QString& Titulo(int column) const
    {
        return mColumns.at(static_cast<std::size_t>(column)).title;
    }
    const QString& TituloCurto(int column) const
    {
        return mColumns.at(static_cast<std::size_t>(column)).shortTitle;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the field's text, or an invalid variant for a null field.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  signals:
    // The table's cursor went to another row, or -1 when it has none.
    void linhaAtualMudou(int row);

  private:
    struct Column {
        std::string field;
        int index; // in the table, -1 when it has no such field
        QString title;
        QString shortTitle;
        bool useShort = false;
    };

    void TableChanged(const store::MemTable& table, store::TableChange change) override;
    int IndexOf(const std::string& field) const;

    store::MemTable* mTable = nullptr;
    std::vector<Column> mColumns;
};
