/*
 * Paints the vehicle pictures with QPainter: a sky background, ground shadows, and side, front,
 * rear and plan views of a bus, plus destination signs made of amber LED dots. Each public
 * function takes the painter, the rectangles and heights of one view, and a Pintura of body,
 * stripe and detail colours. The private helpers Vidro, Roda and Corpo draw the shared glass,
 * wheel and body shapes. The functions leave the painter's pen and brush changed but set what they
 * need before drawing, so the order of calls decides only what paints over what.
 */
#include "vehicledrawing.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace {

const QColor kVidro(58, 78, 98);
const QColor kVidroBrilho(120, 150, 175);
const QColor kPneu(35, 35, 38);
const QColor kAro(170, 174, 180);
const QColor kContorno(40, 44, 52);

void Vidro(QPainter& p, const QRectF& r, double raio = 3)
{
    // A diagonal gradient: a highlight at the top left, darkening past the middle toward the
    // bottom right.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kVidroBrilho);
    g.setColorAt(0.45, kVidro);
    g.setColorAt(1, kVidro.darker(120));
    p.setPen(QPen(kContorno, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, raio, raio);
}

void Roda(QPainter& p, QPointF centro, double raio)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPneu);
    p.drawEllipse(centro, raio, raio);
    p.setBrush(kAro);
    p.drawEllipse(centro, raio * 0.55, raio * 0.55);
    p.setBrush(kPneu.lighter(150));
    p.drawEllipse(centro, raio * 0.18, raio * 0.18);
}

void Corpo(QPainter& p, const QRectF& r, const Pintura& cor, double raio)
{
    // A vertical gradient from slightly lighter at the top to slightly darker at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, cor.corpo.lighter(108));
    g.setColorAt(1, cor.corpo.darker(112));
    p.setPen(QPen(kContorno, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, raio, raio);
}

} // namespace

void DesenharFundo(QPainter& p, const QSize& tamanho)
{
    QLinearGradient ceu(0, 0, 0, tamanho.height());
    ceu.setColorAt(0, QColor(233, 240, 248));
    ceu.setColorAt(1, QColor(206, 214, 224));
    p.fillRect(QRect(QPoint(0, 0), tamanho), ceu);
}

void DesenharChao(QPainter& p, double y, double x0, double x1)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // A translucent shadow 10 pixels high centred on y, under a line that runs 8 pixels past each
    // end.
    p.drawEllipse(QRectF(x0, y - 5, x1 - x0, 10));
    p.setPen(QPen(QColor(150, 158, 170), 2));
    p.drawLine(QPointF(x0 - 8, y), QPointF(x1 + 8, y));
}

void DesenharLetreiro(QPainter& p, const QRectF& caixa, const char* texto)
{
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(28, 28, 30));
    p.drawRoundedRect(caixa, 2, 2);
    // The black screen sits 2 pixels inside the housing.
    const QRectF tela = caixa.adjusted(2, 2, -2, -2);
    p.fillRect(tela, QColor(8, 8, 8));

    // The text is set in a tiny bitmap; each lit pixel becomes an amber LED.
    const double passo = 2.0;
    // One LED per 2-pixel cell: the Quenta front sign has a housing of 83 × 20, a screen of 79 ×
    // 16, and so 39 columns and 8 rows, with a font of max(5, 7) = 7 pixels.
    const int colunas = std::max(1, static_cast<int>(tela.width() / passo));
    const int linhas = std::max(1, static_cast<int>(tela.height() / passo));
    QImage mascara(colunas, linhas, QImage::Format_Grayscale8);
    mascara.fill(0);
    {
        QPainter m(&mascara);
        QFont fonte("DejaVu Sans");
        fonte.setPixelSize(std::max(5, linhas - 1));
        fonte.setBold(true);
        // Without antialiasing, each mask pixel is plainly on or off.
        fonte.setStyleStrategy(QFont::NoAntialias);
        m.setFont(fonte);
        m.setPen(Qt::white);
        m.drawText(mascara.rect(), Qt::AlignCenter, QString::fromLatin1(texto));
    }
    p.setPen(Qt::NoPen);
    for (int y = 0; y < linhas; ++y) {
        for (int x = 0; x < colunas; ++x) {
            // A mask gray above 100 lights an amber LED; every other cell gets a dim brown dot.
            const bool aceso = qGray(mascara.pixel(x, y)) > 100;
            p.setBrush(aceso ? QColor(255, 170, 0) : QColor(48, 36, 18));
            // Each LED of radius 0.75 is centred in its cell, leaving a gap between dots; any
            // width left over from the truncation stays blank at the right and bottom.
            p.drawEllipse(QPointF(tela.left() + passo * (x + 0.5), tela.top() + passo * (y + 0.5)),
                          0.75, 0.75);
        }
    }
}

void DesenharLateral(QPainter& p, const VistaLateral& v, const Pintura& cor)
{
    const QRectF& r = v.corpo;
    // 16% of the body height, capped at 22: a height of 104 gives 16.64, and 150 gives 22.
    const double raioRoda = std::min(r.height() * 0.16, 22.0);
    Corpo(p, r, cor, 8);
    // Roof line and skirt stripe.
    p.fillRect(QRectF(r.left() + 4, r.top() + 2, r.width() - 8, 4), cor.detalhe);
    // The skirt stripe begins 22% of the height above the bottom and is 7% of the height tall.
    p.fillRect(
        QRectF(r.left() + 1, r.bottom() - r.height() * 0.22, r.width() - 2, r.height() * 0.07),
        cor.faixa);

    // Positions are measured from the front edge; multiplying by `sentido` turns a distance toward
    // the rear into an x for either facing.
    const double frenteX = v.frenteDireita ? r.right() : r.left();
    const double sentido = v.frenteDireita ? -1 : 1; // from the front towards the rear
    // Windscreen edge.
    const double larguraParabrisa = r.width() * 0.05;
    // 5% of the width, 2 pixels in from the front, reaching 12% of the height below the window
    // band.
    QRectF parabrisa(v.frenteDireita ? r.right() - larguraParabrisa - 2 : r.left() + 2,
                     v.janelaTopo, larguraParabrisa,
                     v.janelaBase - v.janelaTopo + r.height() * 0.12);
    Vidro(p, parabrisa, 4);

    // Front door behind the windscreen, rear door near the middle (city buses).
    const double larguraPorta = r.width() * 0.075;
    // `inicio` is the distance from the front edge; min picks the leaf's left edge whichever way
    // the vehicle faces.
    auto porta = [&](double inicio) {
        const double x = frenteX + sentido * inicio;
        QRectF folha(std::min(x, x + sentido * larguraPorta), v.janelaTopo, larguraPorta,
                     r.bottom() - v.janelaTopo - raioRoda * 0.2);
        Vidro(p, folha, 2);
        p.setPen(QPen(kContorno, 1));
        p.drawLine(QPointF(folha.center().x(), folha.top()),
                   QPointF(folha.center().x(), folha.bottom()));
    };
    // The first door starts 5 pixels behind the windscreen.
    const double inicioPorta = larguraParabrisa + 5;
    porta(inicioPorta);
    if (!v.rodoviario)
        porta(r.width() * 0.55);

    // Window band: panes between the doors.
    auto banda = [&](double topo, double base) {
        // Panes run from just behind the first door to 10 pixels short of the rear. For Quenta's
        // left body, de = 18.7 + 20.55 + 4 = 43.25 and ate = 264, giving 7 panes of 31.5 pixels,
        // each with a 3-pixel gap.
        const double de = inicioPorta + larguraPorta + 4;
        const double ate = r.width() - 10;
        const int quantidade = std::max(3, static_cast<int>((ate - de) / (v.rodoviario ? 34 : 28)));
        const double passo = (ate - de) / quantidade;
        for (int i = 0; i < quantidade; ++i) {
            const double x0 = frenteX + sentido * (de + i * passo);
            const double x1 = frenteX + sentido * (de + (i + 1) * passo - 3);
            const QRectF vidro(std::min(x0, x1), topo, std::abs(x1 - x0), base - topo);
            // On city buses, panes that touch the middle door's strip are skipped. The strip is
            // 2000 pixels tall to catch any y, and normalized because a negative `sentido` gives
            // it a negative width.
            if (!v.rodoviario
                && vidro.intersects(QRectF(frenteX + sentido * r.width() * 0.55 - 2, 0,
                                           sentido * (larguraPorta + 4), 2000)
                                        .normalized())) {
                continue;
            }
            Vidro(p, vidro, 2);
        }
    };
    banda(v.janelaTopo, v.janelaBase);
    if (v.andares == 2) {
        const double altura = v.janelaBase - v.janelaTopo;
        // The upper deck's band starts 12 pixels below the roof and is 90% as tall as the lower
        // band.
        banda(r.top() + 12, r.top() + 12 + altura * 0.9);
    }

    // Wheels: one under the front, one or two at the rear.
    const double y = r.bottom();
    // Wheels sit at 17% and 78% of the length from the front; highway vehicles get another 2.3
    // radii further back.
    Roda(p, QPointF(frenteX + sentido * r.width() * 0.17, y), raioRoda);
    Roda(p, QPointF(frenteX + sentido * r.width() * 0.78, y), raioRoda);
    if (v.rodoviario)
        Roda(p, QPointF(frenteX + sentido * r.width() * 0.78 + sentido * raioRoda * 2.3, y),
             raioRoda);

    // Lights.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190));
    // Headlight 5 pixels from the front and tail light 4 pixels from the rear, both at 28% of the
    // height above the bottom.
    p.drawEllipse(QPointF(frenteX + sentido * 5, r.bottom() - r.height() * 0.28), 3, 3);
    p.setBrush(QColor(210, 30, 30));
    const double traseiraX = v.frenteDireita ? r.left() : r.right();
    p.drawEllipse(QPointF(traseiraX - sentido * 4, r.bottom() - r.height() * 0.28), 3, 3);
}

void DesenharFrente(QPainter& p, const VistaFrontal& v, const Pintura& cor)
{
    const QRectF& r = v.corpo;
    // Mirrors first, behind the body.
    if (v.espelhos) {
        p.setPen(QPen(kContorno, 2));
        p.drawLine(QPointF(r.left() + 4, v.parabrisaTopo + 10),
                   QPointF(r.left() - 12, v.parabrisaTopo + 4));
        p.drawLine(QPointF(r.right() - 4, v.parabrisaTopo + 10),
                   QPointF(r.right() + 12, v.parabrisaTopo + 4));
        p.setBrush(kPneu);
        p.drawRoundedRect(QRectF(r.left() - 18, v.parabrisaTopo, 8, 22), 2, 2);
        p.drawRoundedRect(QRectF(r.right() + 10, v.parabrisaTopo, 8, 22), 2, 2);
    }
    // Wheels peeking out below.
    p.setPen(Qt::NoPen);
    p.setBrush(kPneu);
    // The wheels are drawn before the body, so only their lowest 10 pixels show below it.
    p.drawRoundedRect(QRectF(r.left() + 10, r.bottom() - 6, 20, 16), 3, 3);
    p.drawRoundedRect(QRectF(r.right() - 30, r.bottom() - 6, 20, 16), 3, 3);

    Corpo(p, r, cor, 12);
    p.fillRect(QRectF(r.left() + 8, r.top() + 2, r.width() - 16, 4), cor.detalhe);
    Vidro(p,
          QRectF(r.left() + 7, v.parabrisaTopo, r.width() - 14, v.parabrisaBase - v.parabrisaTopo),
          8);
    if (v.andares == 2) {
        Vidro(p,
              QRectF(r.left() + 9, v.parabrisaSuperiorTopo, r.width() - 18,
                     v.parabrisaSuperiorBase - v.parabrisaSuperiorTopo),
              8);
    }
    // Wiper, headlights, grille, bumper, stripe.
    p.setPen(QPen(kContorno, 1.5));
    p.drawLine(QPointF(r.center().x() - 4, v.parabrisaBase - 3),
               QPointF(r.center().x() - 30, v.parabrisaBase - 22));
    // Headlights sit 45% of the way from the windscreen base to the bottom: Quenta gives 152 + 64
    // × 0.45 = 180.8.
    const double farolY = v.parabrisaBase + (r.bottom() - v.parabrisaBase) * 0.45;
    p.fillRect(QRectF(r.left() + 1, v.parabrisaBase + 6, r.width() - 2, 5), cor.faixa);
    p.setPen(QPen(kContorno, 1));
    p.setBrush(QColor(255, 244, 200));
    p.drawRoundedRect(QRectF(r.left() + 8, farolY - 5, 22, 10), 4, 4);
    p.drawRoundedRect(QRectF(r.right() - 30, farolY - 5, 22, 10), 4, 4);
    p.setBrush(cor.detalhe.darker(140));
    p.drawRoundedRect(QRectF(r.center().x() - 22, farolY - 4, 44, 8), 2, 2);
    p.setBrush(cor.detalhe);
    p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 14, r.width() - 4, 12), 4, 4);
    p.setBrush(Qt::white);
    // A white 32 × 8 box centred on the bumper.
    p.drawRect(QRectF(r.center().x() - 16, r.bottom() - 12, 32, 8));
}

void DesenharTraseira(QPainter& p, const QRectF& r, double janelaTopo, double janelaBase,
                      const Pintura& cor)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPneu);
    p.drawRoundedRect(QRectF(r.left() + 10, r.bottom() - 6, 22, 16), 3, 3);
    p.drawRoundedRect(QRectF(r.right() - 32, r.bottom() - 6, 22, 16), 3, 3);
    Corpo(p, r, cor, 10);
    p.fillRect(QRectF(r.left() + 8, r.top() + 2, r.width() - 16, 4), cor.detalhe);
    Vidro(p, QRectF(r.left() + 8, janelaTopo, r.width() - 16, janelaBase - janelaTopo), 6);
    // Engine grille, lamps, bumper.
    p.setPen(QPen(cor.corpo.darker(150), 1));
    // Grille lines every 5 pixels, starting 16 pixels below the window and stopping before 44
    // below it and before 30 above the bottom; Quenta's rear gets 6 lines, from 334 to 359.
    for (double y = janelaBase + 16; y < janelaBase + 44 && y < r.bottom() - 30; y += 5) {
        p.drawLine(QPointF(r.left() + 26, y), QPointF(r.right() - 26, y));
    }
    p.fillRect(QRectF(r.left() + 1, janelaBase + 6, r.width() - 2, 5), cor.faixa);
    p.setPen(QPen(kContorno, 1));
    const double y = r.bottom() - 34;
    // The lamps are 10 pixels wide, so both pairs sit 6 pixels from their edge.
    for (const double x : {r.left() + 6, r.right() - 16}) {
        p.setBrush(QColor(205, 25, 25));
        p.drawRoundedRect(QRectF(x, y, 10, 8), 2, 2);
        p.setBrush(QColor(255, 160, 20));
        p.drawRoundedRect(QRectF(x, y + 10, 10, 6), 2, 2);
    }
    p.setBrush(cor.detalhe);
    p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 14, r.width() - 4, 12), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.center().x() - 16, r.bottom() - 12, 32, 8));
}

void DesenharPlanta(QPainter& p, const QRectF& r, const Pintura& cor, bool rodoviario)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(r.translated(4, 5), 12, 12);
    // A body whose lightness is above 200 is darkened 4% in the plan view: Quenta's (246, 246,
    // 244) has a lightness of 245.
    Corpo(p, r,
          cor.corpo.lightness() > 200 ? Pintura{cor.corpo.darker(104), cor.faixa, cor.detalhe}
                                      : cor,
          12);
    // Windscreen at the front, roof hatches and the air conditioner.
    Vidro(p, QRectF(r.right() - 14, r.top() + 6, 10, r.height() - 12), 4);
    p.setPen(QPen(kContorno, 1));
    p.setBrush(cor.detalhe.lighter(120));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.22,
                             r.width() * 0.32, r.height() * 0.56),
                      6, 6);
    p.setBrush(cor.detalhe);
    // Roof hatches at 12% and 78% of the length (72% on highway vehicles).
    for (const double f : {0.12, rodoviario ? 0.72 : 0.78}) {
        p.drawRect(QRectF(r.left() + r.width() * f, r.top() + r.height() * 0.32, r.width() * 0.06,
                          r.height() * 0.36));
    }
    // Stripes along both long edges stop 16 pixels short of the front, before the windscreen
    // strip.
    p.setPen(QPen(cor.faixa, 3));
    p.drawLine(QPointF(r.left() + 10, r.top() + 3), QPointF(r.right() - 16, r.top() + 3));
    p.drawLine(QPointF(r.left() + 10, r.bottom() - 3), QPointF(r.right() - 16, r.bottom() - 3));
}
