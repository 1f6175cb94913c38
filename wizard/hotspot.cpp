/*
 * Builds a raised, focusable frame whose background colour shows its state, with a centred bold
 * caption that lets mouse presses pass through to the frame. A left-button release inside the
 * frame, or Space, emits clicked. The click alone never changes the colour; only DefinirAtivo
 * does. DefinirLegenda fits the caption to the frame's width at the moment it is called.
 */
#include "hotspot.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

Hotspot::Hotspot(QWidget* parent) : QFrame(parent), mLegenda(new QLabel(this))
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->addWidget(mLegenda);
    mLegenda->setAlignment(Qt::AlignCenter);
    // Lets presses on the caption fall through to the frame, so mouseReleaseEvent also sees clicks
    // over the text.
    mLegenda->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont fonte = mLegenda->font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    mLegenda->setFont(fonte);
    QPalette p = mLegenda->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    mLegenda->setPalette(p);
    // Every hotspot starts red, which means off.
    DefinirAtivo(false);
}

void Hotspot::DefinirLegenda(const QString& texto)
{
    // The hotspots are as small as the signs they cover. A long caption gets
    // a smaller type; where it would be too small to read, it drops the
    // addresses in brackets, which the label beside the hotspot shows.
    const int largura = width() - 4;
    QFont fonte = mLegenda->font();
    // Tries pixel sizes from 10 down to menor and leaves fonte at the last size tried. On success
    // the font holds the largest size that fits; on failure it holds menor.
    auto cabe = [&](const QString& legenda, int menor) {
        for (int tamanho = 10; tamanho >= menor; --tamanho) {
            fonte.setPixelSize(tamanho);
            if (QFontMetrics(fonte).horizontalAdvance(legenda) <= largura)
                return true;
        }
        return false;
    };
    QString legenda = texto;
    if (!cabe(legenda, 8)) {
        const int parentese = legenda.indexOf(QLatin1Char('('));
        if (parentese > 0)
            legenda = legenda.left(parentese).trimmed();
        // Example: a caption that fits at no size from 10 to 8 loses its bracketed part. If the
        // rest still fails at 6, it is cut with an ellipsis in the 6-pixel font.
        if (!cabe(legenda, 6))
            legenda = QFontMetrics(fonte).elidedText(legenda, Qt::ElideRight, largura);
    }
    mLegenda->setFont(fonte);
    mLegenda->setText(legenda);
}

QString Hotspot::Legenda() const
{
    return mLegenda->text();
}

void Hotspot::DefinirAtivo(bool ativo)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ativo ? QColor(0, 255, 0) : QColor(255, 0, 0));
    setPalette(p);
}

QColor Hotspot::Cor() const
{
    return palette().color(QPalette::Window);
}

void Hotspot::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the frame, as after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void Hotspot::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void Hotspot::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}
