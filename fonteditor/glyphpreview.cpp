/*
 * Sets up an offscreen TFlexLed matrix on a headless host, types a text into it key by key while a
 * PendingGlyphs object is alive, and paints the result through MatrixPicture. Type must run before
 * the widget shows a text, and it resizes the widget to the matrix.
 */
#include "glyphpreview.h"

#include <QPainter>
#include <algorithm>

#include "pendingglyphs.h"

GlyphPreview::GlyphPreview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    mMatrix.SetCursorLigado(false);
    mMatrix.SetTamanhoLed(3);
    mMatrix.SetNroColunas(kWidth / 3);
}

void GlyphPreview::Type(TTipoFonte font, const std::string& text,
                        const std::unordered_map<int, std::string>& pending)
{
    int height = 0;
    TFlexLed::AlturaFonte(font, height);
    // As wide on screen for every font: larger LEDs, fewer columns, for the
    // low ones.
    const int led = height > 8 ? 3 : 4;
    // With kWidth 900, a font 8 rows high gets 4-pixel LEDs and 225 columns, and a taller one gets
    // 3-pixel LEDs and 300 columns.
    mMatrix.SetTamanhoLed(led);
    mMatrix.SetNroColunas(kWidth / led);
    mMatrix.SetNroLinhas(height);
    mMatrix.SetFonteUtilizada(font);
    mMatrix.Limpar();
    mMatrix.Pintar(nullptr);
    {
        // The inner scope keeps the PendingGlyphs object alive only across the typing calls.
        const PendingGlyphs drawn(pending);
        mMatrix.AtivarDigitacao();
        for (char c : text) {
            mMatrix.CaracterePressionado(c);
        }
        mMatrix.DesativarDigitacao();
    }
    // The widget takes the matrix's pixel size as it stands after the settings above.
    setFixedSize(mMatrix.Largura(), mMatrix.Altura());
    update();
}

QSize GlyphPreview::sizeHint() const
{
    return QSize(mMatrix.Largura(), mMatrix.Altura());
}

void GlyphPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, mPicture.Render(mMatrix));
}
