#pragma once

#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>

class QPainter;

// Draws the label cells of the destination grid: the slot labels of a
// panel, joined by "|", each as its own bracketed piece in the slot's colour.
class LabelCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether a column bound to this field gets the bracketed drawing.
    static bool CampoDeRotulo(const QString& field);
    // The pieces of a label: a "|" ends a piece; an empty or blank piece is
    // no piece, and its blanks stay at the front of the next one.
    static QStringList Pedacos(const QString& value);
    // Pieces count from 1; the ninth and later repeat the eighth's lime.
    static QColor CorDoPedaco(int piece);
    // Fills the cell with the row's brush and writes the pieces from its left edge.
    static void Desenhar(QPainter& painter, const QRect& cell, const QBrush& background,
                         const QString& value);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
