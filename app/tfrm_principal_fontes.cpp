// "Editor de Fontes": the font editor's window, from its button beside the
// recent projects and the list's popup menu. The fonts belong to the
// program, not to a project: the window stays open while projects change.
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "fontedit.h"
#include "glyphart.h"
#include "tfme_destinos.h"
#include "tfrm_editorfontes.h"
#include "tfrm_principal.h"

namespace {

// The button's face: the built-in "A" of the 5x5 font, lit LEDs on black.
QIcon IconeEditorFontes()
{
    GlyphPicture a;
    for (const auto& glifo : DefaultGlyphs(tfLumivaria5x5)) {
        if (glifo.code == 'A') {
            a = GlyphPicture::FromGlyphString(glifo.glyph, 5);
        }
    }
    QPixmap figura(20, 20);
    figura.fill(Qt::black);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    for (int linha = 0; linha < a.Height(); ++linha) {
        for (int coluna = 0; coluna < a.Width(); ++coluna) {
            if (a.Lit(linha, coluna)) {
                p.drawEllipse(QRectF(2 + coluna * 4, 0.5 + (linha + 1) * 3.5, 3.2, 3.2));
            }
        }
    }
    return QIcon(figura);
}

} // namespace

void TFrm_Principal::MontarEditorFontes()
{
    mBtnEditorFontes = new QToolButton(mPnlBotoes);
    mBtnEditorFontes->setObjectName(QStringLiteral("Btn_EditorFontes"));
    mBtnEditorFontes->setFocusPolicy(Qt::NoFocus);
    mBtnEditorFontes->setAutoRaise(true);
    mBtnEditorFontes->resize(mBtnRecentes->size());
    mBtnEditorFontes->hide();
    QAction* acao = NovaAcao("Act_EditorFontes", QStringLiteral("Editor de Fontes"), {},
                             &TFrm_Principal::Act_EditorFontesExecute);
    acao->setIcon(IconeEditorFontes());
    connect(mBtnEditorFontes, &QToolButton::clicked, acao, &QAction::trigger);
    mBtnEditorFontes->setIcon(acao->icon());
    mFmeDestinos->PopupMenu1()->addAction(acao);
}

void TFrm_Principal::Act_EditorFontesExecute()
{
    if (!mEditorFontes) {
        auto* janela = new TFrm_EditorFontes(this);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        mEditorFontes = janela;
    }
    mEditorFontes->show();
    mEditorFontes->raise();
    mEditorFontes->activateWindow();
}

TFrm_EditorFontes* TFrm_Principal::EditorFontes() const
{
    return static_cast<TFrm_EditorFontes*>(mEditorFontes.data());
}
