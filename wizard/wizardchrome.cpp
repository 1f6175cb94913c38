/*
 * Builds the widgets the wizard windows share, at fixed geometry, with styles set on each widget's
 * own palette and font, so each piece looks the same in whichever window holds it.
 */
#include "wizardchrome.h"

#include <QPushButton>

QColor CorFace()
{
    return QColor(240, 240, 240);
}

QLabel* CriarLegendaPasso(QWidget* parent, const char* nome, const QRect& area)
{
    auto* legenda = new QLabel(parent);
    legenda->setObjectName(nome);
    legenda->setGeometry(area);
    legenda->setAutoFillBackground(true);
    QPalette p = legenda->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(200, 0, 0));
    legenda->setPalette(p);
    QFont fonte("Times New Roman");
    // The serif hint lets Qt pick another serif face where this one is not installed.
    fonte.setStyleHint(QFont::Serif);
    fonte.setPixelSize(20);
    fonte.setBold(true);
    fonte.setItalic(true);
    legenda->setFont(fonte);
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setFrameShape(QFrame::Panel);
    legenda->setFrameShadow(QFrame::Raised);
    return legenda;
}

QWidget* CriarBarraCinza(QWidget* parent, const char* nome, const QRect& area)
{
    auto* barra = new QFrame(parent);
    barra->setObjectName(nome);
    barra->setGeometry(area);
    barra->setAutoFillBackground(true);
    barra->setFrameShape(QFrame::Panel);
    barra->setFrameShadow(QFrame::Raised);
    QPalette p = barra->palette();
    p.setColor(QPalette::Window, QColor(212, 208, 200));
    barra->setPalette(p);
    return barra;
}

QPushButton* CriarBotaoBarra(QWidget* parent, const char* nome, const QRect& area)
{
    auto* botao = new QPushButton(parent);
    botao->setObjectName(nome);
    botao->setGeometry(area);
    botao->setCursor(Qt::PointingHandCursor);
    // Keeps the button from becoming the dialog's default when it gets the focus, so Enter does
    // not press it.
    botao->setAutoDefault(false);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}

StatusPanels::StatusPanels(QWidget* parent, const QRect& area, int largura1, int largura2,
                           int largura3)
    : QWidget(parent)
{
    setGeometry(area);
    const int larguras[3] = {largura1, largura2, largura3};
    // Panels go left to right with a 2-pixel gap, 1 pixel below the top and 2 pixels shorter than
    // the bar. Widths 100, 200 and 50 put them at x 0, 102 and 304.
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        auto* painel = new QLabel(this);
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setIndent(3);
        painel->setGeometry(x, 1, larguras[i], area.height() - 2);
        x += larguras[i] + 2;
        mPaineis[i] = painel;
    }
}
