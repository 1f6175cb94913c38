/*
 * Draws the toolbar icons in code on a 20 by 20 transparent pixmap with antialiasing.
 * DesenharIcone picks one helper per icon kind. The helpers share that one painter: three
 * alignment kinds share the text-lines drawing, two spacing kinds share the arrows, and undo and
 * redo share the curved arrow.
 */
#include "iconesferramentas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The side of the square icon in pixels; every coordinate below is laid out for this size.
constexpr int kLado = 20;

// Text lines of alternating length, pushed to one side or centred.
void LinhasDeTexto(QPainter& p, IconeFerramenta icone)
{
    const int larguras[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = larguras[i];
        int x = 3;
        if (icone == IconeFerramenta::AlinharCentro) {
            // Centred: long lines start at (20-14)/2 = 3 and short ones at (20-9)/2 = 5. Right:
            // long at 20-3-14 = 3 and short at 20-3-9 = 8. So only the short lines move between
            // the three alignments.
            x = (kLado - w) / 2;
        } else if (icone == IconeFerramenta::AlinharDireita) {
            x = kLado - 3 - w;
        }
        p.fillRect(x, 4 + i * 4, w, 2, Qt::black);
    }
}

// Two letter blocks with arrows showing whether the gap widens or narrows.
void Espacamento(QPainter& p, bool aumentar)
{
    p.fillRect(2, 5, 4, 10, Qt::black);
    p.fillRect(kLado - 6, 5, 4, 10, Qt::black);
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.setBrush(QColor(0, 0, 160));
    const int meio = kLado / 2;
    auto seta = [&](int ponta, int base) {
        p.drawLine(base, meio, ponta, meio);
        QPainterPath cabeca;
        // dx sets where the head's base lies. When the tip is right of the shaft's start, the base
        // lies 3 px left of the tip, so the triangle points along the shaft.
        const int dx = ponta > base ? -3 : 3;
        cabeca.moveTo(ponta, meio);
        cabeca.lineTo(ponta + dx, meio - 3);
        cabeca.lineTo(ponta + dx, meio + 3);
        cabeca.closeSubpath();
        p.drawPath(cabeca);
    };
    // With meio 10, widening draws arrows from x 9 out to 7 and from 11 out to 12. Narrowing draws
    // them from 7 and 12 in toward the centre.
    if (aumentar) {
        seta(7, meio - 1);
        seta(kLado - 8, meio + 1);
    } else {
        seta(meio - 1, 7);
        seta(meio + 1, kLado - 8);
    }
}

// A half-turn arrow pointing back (undo) or on (redo).
void SetaCurva(QPainter& p, bool paraTras)
{
    // Redo is the undo drawing mirrored: translating by 20 and then scaling x by -1 maps each x to
    // 20-x.
    if (!paraTras) {
        p.translate(kLado, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0, 0, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arco;
    arco.moveTo(5, 8);
    arco.cubicTo(9, 3, 17, 4, 17, 11);
    arco.cubicTo(17, 15, 13, 17, 9, 17);
    p.drawPath(arco);
    QPainterPath cabeca;
    cabeca.moveTo(2, 9);
    cabeca.lineTo(8, 3);
    cabeca.lineTo(9, 11);
    cabeca.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawPath(cabeca);
}

// A folder with a small clock: the projects opened last.
void Recentes(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(2, 6, 13, 10);
    p.drawRect(2, 4, 6, 2);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    p.drawEllipse(QPointF(14, 13), 5, 5);
    p.drawLine(QPointF(14, 13), QPointF(14, 9.5));
    p.drawLine(QPointF(14, 13), QPointF(16.5, 13));
}

} // namespace

QIcon DesenharIcone(IconeFerramenta icone)
{
    QPixmap figura(kLado, kLado);
    // Filling with transparent first leaves the pixels outside the shapes clear, so the toolbar
    // background shows through.
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (icone) {
    case IconeFerramenta::AlinharEsquerda:
    case IconeFerramenta::AlinharCentro:
    case IconeFerramenta::AlinharDireita:
        LinhasDeTexto(p, icone);
        break;
    case IconeFerramenta::AumentarDistancia:
        Espacamento(p, true);
        break;
    case IconeFerramenta::DiminuirDistancia:
        Espacamento(p, false);
        break;
    case IconeFerramenta::Desfazer:
        SetaCurva(p, true);
        break;
    case IconeFerramenta::Refazer:
        SetaCurva(p, false);
        break;
    case IconeFerramenta::Recentes:
        Recentes(p);
        break;
    }
    // Painting ends before the pixmap is handed to the icon.
    p.end();
    return QIcon(figura);
}
