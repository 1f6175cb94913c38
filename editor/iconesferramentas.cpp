#include "iconesferramentas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kLado = 20;

// Text lines of alternating length, pushed to one side or centred.
void LinhasDeTexto(QPainter& p, IconeFerramenta icone)
{
    const int larguras[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = larguras[i];
        int x = 3;
        if (icone == IconeFerramenta::AlinharCentro) {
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
        const int dx = ponta > base ? -3 : 3;
        cabeca.moveTo(ponta, meio);
        cabeca.lineTo(ponta + dx, meio - 3);
        cabeca.lineTo(ponta + dx, meio + 3);
        cabeca.closeSubpath();
        p.drawPath(cabeca);
    };
    if (aumentar) {
        seta(7, meio - 1);
        seta(kLado - 8, meio + 1);
    } else {
        seta(meio - 1, 7);
        seta(meio + 1, kLado - 8);
    }
}

}  // namespace

QIcon DesenharIcone(IconeFerramenta icone)
{
    QPixmap figura(kLado, kLado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (icone) {
    case IconeFerramenta::AlinharEsquerda:
    case IconeFerramenta::AlinharCentro:
    case IconeFerramenta::AlinharDireita: LinhasDeTexto(p, icone); break;
    case IconeFerramenta::AumentarDistancia: Espacamento(p, true); break;
    case IconeFerramenta::DiminuirDistancia: Espacamento(p, false); break;
    }
    p.end();
    return QIcon(figura);
}
