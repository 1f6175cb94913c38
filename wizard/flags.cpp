/*
 * Paints the three language flags and the LED-style banner into pixmaps with QPainter, at any size
 * and without image files. DesenharBandeira fits a 3:2 flag rectangle inside the requested size
 * and passes it to one painter function per flag; each painter takes every coordinate as a
 * fraction of that rectangle. DesenharFaixa draws the name as text into a 64×9 mask and then draws
 * one LED dot per mask pixel.
 */
#include "flags.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

void Brasil(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0, 151, 57));
    // The diamond's corners sit 10% of the width and 12% of the height inside the flag's edges.
    const double mx = r.width() * 0.1, my = r.height() * 0.12;
    QPolygonF losango;
    losango << QPointF(r.center().x(), r.top() + my) << QPointF(r.right() - mx, r.center().y())
            << QPointF(r.center().x(), r.bottom() - my) << QPointF(r.left() + mx, r.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(254, 221, 0));
    p.drawPolygon(losango);
    const double raio = r.height() * 0.24;
    p.setBrush(QColor(1, 33, 105));
    p.drawEllipse(r.center(), raio, raio);
    // The white band across the globe.
    QPainterPath globo;
    globo.addEllipse(r.center(), raio, raio);
    p.save();
    p.setClipPath(globo);
    // The band scales with the flag height but never gets thinner than 1 pixel on tiny flags.
    p.setPen(QPen(Qt::white, std::max(1.0, r.height() * 0.05)));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so this draws 100 degrees starting at 40. The
    // clip path set above cuts the arc to the globe.
    p.drawArc(
        QRectF(r.center().x() - raio * 2.2, r.center().y() - raio * 0.6, raio * 4.4, raio * 4),
        40 * 16, 100 * 16);
    p.restore();
}

void Espanha(QPainter& p, const QRectF& r)
{
    const double faixa = r.height() / 4;
    p.fillRect(r, QColor(170, 21, 27));
    // Four equal quarters with the middle two yellow give the 1:2:1 bands.
    p.fillRect(QRectF(r.left(), r.top() + faixa, r.width(), faixa * 2), QColor(241, 191, 0));
    // A plain shield stands for the coat of arms.
    const QRectF escudo(r.left() + r.width() * 0.22, r.top() + faixa * 1.3, r.width() * 0.16,
                        faixa * 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 21, 27));
    p.drawRoundedRect(escudo, 1, 1);
}

void EstadosUnidos(QPainter& p, const QRectF& r)
{
    const double listra = r.height() / 13;
    p.fillRect(r, Qt::white);
    // Even indices 0 through 12 paint 7 red stripes over the white ground, leaving 6 white
    // stripes.
    for (int i = 0; i < 13; i += 2) {
        p.fillRect(QRectF(r.left(), r.top() + i * listra, r.width(), listra), QColor(178, 34, 52));
    }
    // The canton is 40% of the width and 7 stripes tall.
    const QRectF canto(r.left(), r.top(), r.width() * 0.4, listra * 7);
    p.fillRect(canto, QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double d = std::max(0.8, r.height() * 0.035);
    for (int linha = 0; linha < 4; ++linha) {
        for (int coluna = 0; coluna < 5; ++coluna) {
            // Odd rows are shifted a quarter column to the right. Dividing by 5.5 rather than 5
            // keeps the shifted last star inside the canton: for column 4 in row 1 the fraction is
            // 4.75/5.5 ≈ 0.86.
            const double x =
                canto.left() + canto.width() * (coluna + 0.5 + (linha % 2) * 0.25) / 5.5;
            const double y = canto.top() + canto.height() * (linha + 0.5) / 4;
            p.drawEllipse(QPointF(x, y), d, d);
        }
    }
}

} // namespace

QPixmap DesenharBandeira(int idioma, const QSize& tamanho)
{
    QPixmap imagem(tamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Flags are wider than tall; the square image gets a centred 3:2 flag.
    const double altura = tamanho.width() * 2.0 / 3.0;
    const QRectF r(0, (tamanho.height() - altura) / 2, tamanho.width(), altura);
    switch (idioma) {
    case 1:
        Espanha(p, r);
        break;
    case 2:
        EstadosUnidos(p, r);
        break;
    // Index 0 and any unknown index both draw Brazil.
    default:
        Brasil(p, r);
        break;
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the 1-pixel outline falls fully inside the flag rectangle and is
    // not cut in half at the edge.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return imagem;
}

QPixmap DesenharFaixa(const QSize& tamanho)
{
    QPixmap faixa(tamanho);
    QPainter p(&faixa);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, 0, tamanho.height());
    fundo.setColorAt(0, QColor(10, 24, 80));
    fundo.setColorAt(1, QColor(0, 6, 30));
    // The gradient covers the whole pixmap, so leaving it unfilled before this step does no harm.
    p.fillRect(faixa.rect(), fundo);

    // The name is set in a small bitmap first; each lit pixel becomes an LED.
    const QString nome = QStringLiteral("ORVANE");
    QImage mascara(64, 9, QImage::Format_Grayscale8);
    mascara.fill(0);
    {
        QPainter m(&mascara);
        QFont fonte("DejaVu Sans");
        fonte.setPixelSize(9);
        fonte.setBold(true);
        fonte.setStyleStrategy(QFont::NoAntialias);
        m.setFont(fonte);
        m.setPen(Qt::white);
        m.drawText(mascara.rect(), Qt::AlignCenter, nome);
    }
    // The LED pitch is the smaller of two limits: width/70, or the height minus 10 divided by 11.
    // For the 498×84 banner that is min(7.11, 6.73) = 6.73.
    const double passo = std::min(tamanho.width() / 70.0, (tamanho.height() - 10) / 11.0);
    // These offsets centre the 64×9 grid. For 498×84 they come to about 33.7 and 11.7.
    const double x0 = (tamanho.width() - passo * 64) / 2, y0 = (tamanho.height() - passo * 9) / 2;
    p.setPen(Qt::NoPen);
    for (int y = 0; y < mascara.height(); ++y) {
        for (int x = 0; x < mascara.width(); ++x) {
            // Gray values above 100 count as lit. Unlit pixels still draw a dim dot, so the whole
            // matrix shows.
            const bool aceso = qGray(mascara.pixel(x, y)) > 100;
            p.setBrush(aceso ? QColor(255, 176, 0) : QColor(40, 44, 70));
            const QPointF c(x0 + passo * (x + 0.5), y0 + passo * (y + 0.5));
            p.drawEllipse(c, passo * 0.38, passo * 0.38);
        }
    }
    return faixa;
}
