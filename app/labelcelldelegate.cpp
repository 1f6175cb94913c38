/*
 * Paints the label columns of the destination grid as a row of bracketed, coloured pieces. paint
 * lets the standard delegate draw the cell first. Then, for columns bound to a label field, it
 * refills the cell with the row's background and calls Desenhar. Desenhar splits the value with
 * Pedacos and colours each piece with CorDoPedaco by its position.
 */
#include "labelcelldelegate.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>

#include "labeltablemodel.h"

namespace {

constexpr int kMargemPedaco = 7; // before each piece and after it
constexpr int kMargemTopo = 2;

} // namespace

bool LabelCellDelegate::CampoDeRotulo(const QString& field)
{
    static const QStringList campos = {"ROTULO1",  "ROTULO2",  "ROTULO3",  "ROTULO4",
                                       "ROTULO6",  "ROTULO8",  "ROTULO10", "ROTULO12",
                                       "ROTULO14", "ROTULO15", "ROTULO16"};
    return campos.contains(field);
}

QStringList LabelCellDelegate::Pedacos(const QString& value)
{
    QStringList pedacos;
    QString texto;
    // Ends the current piece only when it holds more than blanks; otherwise the blanks stay in
    // texto and lead the next piece.
    auto fechar = [&] {
        if (!texto.trimmed().isEmpty()) {
            pedacos.append(texto);
            texto.clear();
        }
    };
    // Example: "A|| B|" gives "A" and " B", and " |C" gives " C".
    for (const QChar c : value) {
        if (c == QLatin1Char('|')) {
            fechar();
        } else {
            texto.append(c);
        }
    }
    fechar();
    return pedacos;
}

QColor LabelCellDelegate::CorDoPedaco(int piece)
{
    static const std::array<QColor, 8> cores = {
        QColor(0, 0, 0),       QColor(0, 128, 0),     QColor(255, 181, 106), QColor(128, 0, 0),
        QColor(192, 192, 192), QColor(166, 202, 240), QColor(255, 181, 106), QColor(0, 255, 0)};
    // Orders out of range are clamped: 0 or less takes the first colour, 9 and above the eighth.
    const int ordem = std::clamp(piece, 1, static_cast<int>(cores.size()));
    return cores[static_cast<std::size_t>(ordem - 1)];
}

void LabelCellDelegate::Desenhar(QPainter& painter, const QRect& cell, const QBrush& background,
                                 const QString& value)
{
    // The painter's state is saved and restored so that the clip and pen set here do not carry
    // into later drawing.
    painter.save();
    painter.setClipRect(cell);
    painter.fillRect(cell, background);
    const QFontMetrics metrics(painter.font());
    int x = cell.left();
    int piece = 1;
    for (const QString& texto : Pedacos(value)) {
        const QString escrito = QLatin1Char('[') + texto + QLatin1Char(']');
        painter.setPen(CorDoPedaco(piece));
        // The baseline is kMargemTopo plus the font's ascent below the cell top, so the tops of
        // the letters sit two pixels down.
        painter.drawText(QPoint(x + kMargemPedaco, cell.top() + kMargemTopo + metrics.ascent()),
                         escrito);
        // The next piece starts after this one's width plus one margin, and the margin added
        // before drawing makes the gap between pieces one kMargemPedaco.
        x += metrics.horizontalAdvance(escrito) + kMargemPedaco;
        ++piece;
    }
    painter.restore();
}

void LabelCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const LabelTableModel*>(index.model());
    // Only grids on a LabelTableModel with rows, and only label-field columns, get the extra
    // drawing; all others keep the standard paint.
    if (!model || model->rowCount() == 0
        || !CampoDeRotulo(QString::fromStdString(model->Campo(index.column())))) {
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid()) {
        return;
    }
    QBrush fundo;
    // The background is picked in this order: the highlight when the cell is selected, then the
    // model's background role (the alternate row colour), then the palette's base.
    if (option.state & QStyle::State_Selected) {
        fundo = option.palette.brush(QPalette::Highlight);
    } else if (const QVariant cor = index.data(Qt::BackgroundRole);
               cor.canConvert<QColor>() && cor.isValid()) {
        fundo = QBrush(cor.value<QColor>());
    } else {
        fundo = option.palette.brush(QPalette::Base);
    }
    painter->save();
    painter->setFont(option.font);
    Desenhar(*painter, option.rect, fundo, value.toString());
    painter->restore();
}
