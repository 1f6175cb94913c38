/*
 * Keeps a panel's cells in one RGB32 image and refreshes only an area of it. The matrix's paint
 * walk reports each cell's look, the look becomes a cached square picture, and the squares are
 * copied into the image row by row. Grid places that no cell reports keep their old pixels.
 * Overlay lines stay out of the image; PaintOverlays draws them on a painter afterwards.
 */
#include "matrixpicture.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "flexled.h"
#include "qtext.h"

namespace {

QRect AreaDosTracos(const std::vector<Traco>& tracos)
{
    QRect area;
    for (const auto& t : tracos) {
        // Points are inclusive, so a horizontal line still gives a one-pixel-tall box; a null area
        // united with a box yields that box.
        area |= QRect(QPoint(std::min(t.x1, t.x2), std::min(t.y1, t.y2)),
                      QPoint(std::max(t.x1, t.x2), std::max(t.y1, t.y2)));
    }
    return area;
}

} // namespace

const QImage& MatrixPicture::Render(TFlexLed& matriz)
{
    return Render(matriz, QRect(QPoint(0, 0), QSize(matriz.Largura(), matriz.Altura())));
}

const QImage& MatrixPicture::Render(TFlexLed& matriz, const QRect& area)
{
    const int s = std::max(matriz.TamanhoLed(), 1);
    const QSize tamanho(std::max(matriz.Largura(), 1), std::max(matriz.Altura(), 1));
    // A new size starts over from black, so every pixel is defined before any copy.
    if (mQuadro.size() != tamanho) {
        mQuadro = QImage(tamanho, QImage::Format_RGB32);
        mQuadro.fill(Qt::black);
    }
    const QRect limite = mQuadro.rect().intersected(area);
    // The matrix is walked even with nothing to copy, with an empty callback.
    if (limite.isEmpty()) {
        matriz.Pintar({});
        return mQuadro;
    }
    // Every square sits on the grid of LED size. The walk (which also makes
    // every cell of the view exist) only notes the picture of each grid
    // place, the later cell winning as it would when painted over; the
    // pixels are then copied line by line, which memory likes far better
    // than square by square.
    const int x0 = limite.left() / s;
    // These are the grid places the area touches. With s = 7 and pixels 10 to 30, x0 = 1 and
    // colunas = 30/7 - 1 + 1 = 4: places 1 to 4, covering pixels 7 to 34.
    const int y0 = limite.top() / s;
    const int colunas = limite.right() / s - x0 + 1;
    const int linhas = limite.bottom() / s - y0 + 1;
    mLugares.assign(static_cast<std::size_t>(colunas) * static_cast<std::size_t>(linhas), nullptr);
    matriz.Pintar([&](const AparenciaLed& a) {
        const int gx = a.quadrado.esquerda / s - x0;
        const int gy = a.quadrado.topo / s - y0;
        // Negative edges are refused first because integer division rounds toward zero: -3 / 7 is
        // 0 and would land in place 0.
        if (a.quadrado.esquerda >= 0 && a.quadrado.topo >= 0 && gx >= 0 && gx < colunas && gy >= 0
            && gy < linhas) {
            mLugares[static_cast<std::size_t>(gy) * static_cast<std::size_t>(colunas)
                     + static_cast<std::size_t>(gx)] = &mFiguras.Picture(a);
        }
    });
    uchar* const base = mQuadro.bits(); // one detach for the whole copy
    const qsizetype linhaBytes = mQuadro.bytesPerLine();
    for (int y = limite.top(); y <= limite.bottom(); ++y) {
        const int gy = y / s - y0;
        // This is the picture's own row for this pixel row: y = 16 with s = 7 is row 2 of place 2.
        const int dy = y % s;
        auto* alvo = reinterpret_cast<QRgb*>(base + y * linhaBytes);
        for (int gx = 0; gx < colunas; ++gx) {
            const QImage* figura =
                mLugares[static_cast<std::size_t>(gy) * static_cast<std::size_t>(colunas)
                         + static_cast<std::size_t>(gx)];
            if (!figura) {
                continue;
            }
            // A square cut by the area is copied in part. For square 7 to 13 with the area
            // starting at 10, pixels 10 to 13 come from offset 3 of the picture's row.
            const int esquerda = std::max((x0 + gx) * s, limite.left());
            const int direita = std::min((x0 + gx) * s + s - 1, limite.right());
            const auto* origem = reinterpret_cast<const QRgb*>(figura->constScanLine(dy));
            std::memcpy(alvo + esquerda, origem + (esquerda - (x0 + gx) * s),
                        static_cast<std::size_t>(direita - esquerda + 1) * sizeof(QRgb));
        }
    }
    return mQuadro;
}

void MatrixPicture::PaintOverlays(QPainter& p, const TFlexLed& matriz)
{
    auto desenhar = [&](const std::vector<Traco>& tracos) {
        for (const auto& t : tracos) {
            p.setPen(QPen(ToQColor(t.cor), 1));
            p.drawLine(t.x1, t.y1, t.x2, t.y2);
        }
    };
    // In this order the cursor lies over the time box, and the box over the division lines, where
    // they cross.
    desenhar(matriz.LinhasDivisao());
    desenhar(matriz.CaixaHorario());
    desenhar(matriz.LinhasCursor());
}

QRect MatrixPicture::OverlayArea(const TFlexLed& matriz)
{
    return AreaDosTracos(matriz.LinhasDivisao()) | AreaDosTracos(matriz.CaixaHorario())
           | AreaDosTracos(matriz.LinhasCursor());
}
