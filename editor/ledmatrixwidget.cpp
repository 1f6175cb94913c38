#include "ledmatrixwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "aosair.h"
#include "cp1252.h"
#include "qtext.h"

namespace {

// The widget that holds the keyboard sink: only one matrix types at a time,
// whether or not its window is active (an inactive window gets no focus
// events, yet the user's next keys belong to the matrix chosen last).
LedMatrixWidget* gDonoDoTeclado = nullptr;

QRect RetanguloQt(const Retangulo& r)
{
    return QRect(QPoint(r.esquerda, r.topo), QPoint(r.direita, r.base));
}

// The Windows key codes the matrix understands.
int CodigoTecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_Backspace:
        return kTeclaBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kTeclaEnter;
    case Qt::Key_End:
        return kTeclaEnd;
    case Qt::Key_Home:
        return kTeclaHome;
    case Qt::Key_Left:
        return kTeclaLeft;
    case Qt::Key_Up:
        return kTeclaUp;
    case Qt::Key_Right:
        return kTeclaRight;
    case Qt::Key_Down:
        return kTeclaDown;
    case Qt::Key_Delete:
        return kTeclaDelete;
    default:
        break;
    }
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        return 'A' + (tecla - Qt::Key_A);
    }
    return 0;
}

} // namespace

LedMatrixWidget::LedMatrixWidget(QWidget* parent)
    : QWidget(parent), mMatriz(std::make_unique<TFlexLed>(nullptr))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    mTimerCursor.setInterval(200);
    connect(&mTimerCursor, &QTimer::timeout, this, &LedMatrixWidget::TickCursor);
    mMatriz->SetHost(this);
    SetPointerShape(mMatriz->Ponteiro());
    AjustarTamanho();
}

LedMatrixWidget::~LedMatrixWidget()
{
    if (gDonoDoTeclado == this) {
        gDonoDoTeclado = nullptr;
    }
    mTimerCursor.stop();
    mMatriz->SetHost(nullptr);
}

QSize LedMatrixWidget::sizeHint() const
{
    return QSize(mMatriz->Largura(), mMatriz->Altura());
}

void LedMatrixWidget::AjustarTamanho()
{
    const QSize tamanho(std::max(mMatriz->Largura(), 0), std::max(mMatriz->Altura(), 0));
    if (tamanho != minimumSize() || tamanho != maximumSize()) {
        setFixedSize(tamanho);
    }
}

void LedMatrixWidget::PintarEm(QPainter& p)
{
    p.drawImage(0, 0, mQuadro.Render(*mMatriz));
    MatrixPicture::PaintOverlays(p, *mMatriz);
}

void LedMatrixWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect exposta = event->rect();
    p.drawImage(exposta, mQuadro.Render(*mMatriz, exposta), exposta);
    MatrixPicture::PaintOverlays(p, *mMatriz);
    mUltimaAreaSobreposicoes = MatrixPicture::OverlayArea(*mMatriz);
}

void LedMatrixWidget::RepaintCell(const TLed& led)
{
    update(RetanguloQt(mMatriz->QuadradoDoLed(led.Linha, led.Coluna)).adjusted(0, 0, 1, 1));
}

void LedMatrixWidget::RepaintAll()
{
    AjustarTamanho();
    update();
}

void LedMatrixWidget::RepaintOverlays()
{
    // The old lines must go as well as the new ones appear.
    const QRect area =
        (mUltimaAreaSobreposicoes | MatrixPicture::OverlayArea(*mMatriz)).adjusted(-1, -1, 2, 2);
    if (!area.isEmpty()) {
        update(area);
    }
}

void LedMatrixWidget::Beep()
{
    QApplication::beep();
}

void LedMatrixWidget::MissingGlyph(unsigned char code, TTipoFonte font)
{
    if (AoFaltarGlifo) {
        AoFaltarGlifo(code, font);
    }
}

void LedMatrixWidget::EnableKeyboardSink(bool enabled)
{
    mSinkHabilitado = enabled;
    if (!enabled && gDonoDoTeclado == this) {
        gDonoDoTeclado = nullptr;
    }
}

void LedMatrixWidget::FocusKeyboardSink()
{
    if (!mSinkHabilitado) {
        return;
    }
    // The keys move here: the matrix that had them stops its text entry,
    // as an edit box losing the focus would.
    LedMatrixWidget* anterior = gDonoDoTeclado;
    gDonoDoTeclado = this;
    if (anterior && anterior != this) {
        anterior->mMatriz->DesativarDigitacao();
    }
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool LedMatrixWidget::KeyboardSinkHasFocus() const
{
    return mSinkHabilitado && gDonoDoTeclado == this;
}

bool LedMatrixWidget::ControlEnabled() const
{
    return isEnabled();
}

std::string LedMatrixWidget::ClipboardText() const
{
    return FromQString(QGuiApplication::clipboard()->text());
}

void LedMatrixWidget::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void LedMatrixWidget::StartCursorTimer()
{
    mTimerCursor.start();
}

void LedMatrixWidget::StopCursorTimer()
{
    mTimerCursor.stop();
}

void LedMatrixWidget::SetPointerShape(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Arrow:
        setCursor(Qt::ArrowCursor);
        break;
    case PointerShape::PointingHand:
        setCursor(Qt::PointingHandCursor);
        break;
    case PointerShape::IBeam:
        setCursor(Qt::IBeamCursor);
        break;
    }
}

bool LedMatrixWidget::ControlVisible() const
{
    return isVisible();
}

void LedMatrixWidget::ResizeControl(int /*width*/, int /*height*/)
{
    // Called from inside the paint walk, where a resize must not happen;
    // the size follows the matrix on every RepaintAll instead.
}

void LedMatrixWidget::TickCursor()
{
    mMatriz->TemporizadorCursor();
}

void LedMatrixWidget::mousePressEvent(QMouseEvent* event)
{
    BotaoMouse botao = BotaoMouse::Esquerdo;
    if (event->button() == Qt::RightButton) {
        botao = BotaoMouse::Direito;
    } else if (event->button() == Qt::MiddleButton) {
        botao = BotaoMouse::Meio;
    }
    const QPoint pos = event->position().toPoint();
    // A press in graphics mode starts a pencil stroke, which lasts until the
    // button is let go; the options button only opens the menu.
    const bool opcoes = botao == BotaoMouse::Direito && mMatriz->AoClicarMouseOpcoes;
    if (mMatriz->Modo() == ModoGrafico && !opcoes) {
        TerminarTraco();
        mTracando = true;
        if (AoComecarEdicao) {
            AoComecarEdicao(EditKind::PencilStroke);
        }
    }
    mMatriz->BotaoPressionado(botao, pos.x(), pos.y());
}

void LedMatrixWidget::TerminarTraco()
{
    if (mTracando) {
        mTracando = false;
        if (AoTerminarEdicao) {
            AoTerminarEdicao();
        }
    }
}

void LedMatrixWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    mMatriz->PonteiroMovido(pos.x(), pos.y());
}

void LedMatrixWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    mMatriz->PonteiroMovido(pos.x(), pos.y());
    // A click is a left button let go over the control; it comes before the
    // release itself.
    if (event->button() == Qt::LeftButton && rect().contains(pos)) {
        mMatriz->Clique();
    }
    mMatriz->BotaoSolto();
    TerminarTraco();
}

void LedMatrixWidget::keyPressEvent(QKeyEvent* event)
{
    if (!KeyboardSinkHasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (AoComecarEdicao) {
        AoComecarEdicao(EditKind::Typing);
    }
    const AoSair fim([this] {
        if (AoTerminarEdicao) {
            AoTerminarEdicao();
        }
    });
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const int codigo = CodigoTecla(event->key());
    if (codigo != 0) {
        mMatriz->TeclaPressionada(codigo, ctrl);
    }
    if (!ctrl) {
        // A character the code page lacks has no glyph anywhere: it is not
        // typed, rather than typed as some other character.
        const std::string texto =
            platform::Utf8ToCp1252(event->text().toStdString(), [](char32_t) {});
        for (const char c : texto) {
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                mMatriz->CaracterePressionado(c);
            }
        }
    }
    event->accept();
}

void LedMatrixWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (gDonoDoTeclado != this) {
        mMatriz->AtivarDigitacao();
    }
}

void LedMatrixWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A menu or another window taking the keys for a moment keeps the text
    // entry; the focus moving to another control ends it.
    const auto motivo = event->reason();
    if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason) {
        return;
    }
    if (gDonoDoTeclado == this) {
        mMatriz->DesativarDigitacao();
    }
}
