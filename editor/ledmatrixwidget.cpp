#include "ledmatrixwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "aosair.h"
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

QRect AreaDosTracos(const std::vector<Traco>& tracos)
{
    QRect area;
    for (const auto& t : tracos) {
        area |= QRect(QPoint(std::min(t.x1, t.x2), std::min(t.y1, t.y2)),
                      QPoint(std::max(t.x1, t.x2), std::max(t.y1, t.y2)));
    }
    return area;
}

// The Windows key codes the matrix understands.
int CodigoTecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_Backspace: return kTeclaBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kTeclaEnter;
    case Qt::Key_End: return kTeclaEnd;
    case Qt::Key_Home: return kTeclaHome;
    case Qt::Key_Left: return kTeclaLeft;
    case Qt::Key_Up: return kTeclaUp;
    case Qt::Key_Right: return kTeclaRight;
    case Qt::Key_Down: return kTeclaDown;
    case Qt::Key_Delete: return kTeclaDelete;
    default: break;
    }
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        return 'A' + (tecla - Qt::Key_A);
    }
    return 0;
}

}  // namespace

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

void LedMatrixWidget::RenderizarCelulas(const QRect& area)
{
    const int s = std::max(mMatriz->TamanhoLed(), 1);
    const QSize tamanho(std::max(mMatriz->Largura(), 1), std::max(mMatriz->Altura(), 1));
    if (mQuadro.size() != tamanho) {
        mQuadro = QImage(tamanho, QImage::Format_RGB32);
        mQuadro.fill(Qt::black);
    }
    const QRect limite = mQuadro.rect().intersected(area);
    if (limite.isEmpty()) {
        mMatriz->Pintar({});
        return;
    }
    // Every square sits on the grid of LED size. The walk (which also makes
    // every cell of the view exist) only notes the picture of each grid
    // place, the later cell winning as it would when painted over; the
    // pixels are then copied line by line, which memory likes far better
    // than square by square.
    const int x0 = limite.left() / s;
    const int y0 = limite.top() / s;
    const int colunas = limite.right() / s - x0 + 1;
    const int linhas = limite.bottom() / s - y0 + 1;
    mLugares.assign(static_cast<std::size_t>(colunas) * static_cast<std::size_t>(linhas), nullptr);
    mMatriz->Pintar([&](const AparenciaLed& a) {
        const int gx = a.quadrado.esquerda / s - x0;
        const int gy = a.quadrado.topo / s - y0;
        if (a.quadrado.esquerda >= 0 && a.quadrado.topo >= 0 && gx >= 0 && gx < colunas && gy >= 0 && gy < linhas) {
            mLugares[static_cast<std::size_t>(gy) * static_cast<std::size_t>(colunas) + static_cast<std::size_t>(gx)] =
                &mFiguras.Picture(a);
        }
    });
    uchar* const base = mQuadro.bits();  // one detach for the whole copy
    const qsizetype linhaBytes = mQuadro.bytesPerLine();
    for (int y = limite.top(); y <= limite.bottom(); ++y) {
        const int gy = y / s - y0;
        const int dy = y % s;
        auto* alvo = reinterpret_cast<QRgb*>(base + y * linhaBytes);
        for (int gx = 0; gx < colunas; ++gx) {
            const QImage* figura =
                mLugares[static_cast<std::size_t>(gy) * static_cast<std::size_t>(colunas) + static_cast<std::size_t>(gx)];
            if (!figura) {
                continue;
            }
            const int esquerda = std::max((x0 + gx) * s, limite.left());
            const int direita = std::min((x0 + gx) * s + s - 1, limite.right());
            const auto* origem = reinterpret_cast<const QRgb*>(figura->constScanLine(dy));
            std::memcpy(alvo + esquerda, origem + (esquerda - (x0 + gx) * s),
                        static_cast<std::size_t>(direita - esquerda + 1) * sizeof(QRgb));
        }
    }
}

void LedMatrixWidget::PintarEm(QPainter& p)
{
    RenderizarCelulas(QRect(QPoint(0, 0), QSize(mMatriz->Largura(), mMatriz->Altura())));
    p.drawImage(0, 0, mQuadro);
    PintarSobreposicoes(p);
}

void LedMatrixWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect exposta = event->rect();
    RenderizarCelulas(exposta);
    p.drawImage(exposta, mQuadro, exposta);
    PintarSobreposicoes(p);
    mUltimaAreaSobreposicoes = AreaSobreposicoes();
}

void LedMatrixWidget::PintarSobreposicoes(QPainter& p)
{
    auto desenhar = [&](const std::vector<Traco>& tracos) {
        for (const auto& t : tracos) {
            p.setPen(QPen(ToQColor(t.cor), 1));
            p.drawLine(t.x1, t.y1, t.x2, t.y2);
        }
    };
    desenhar(mMatriz->LinhasDivisao());
    desenhar(mMatriz->CaixaHorario());
    desenhar(mMatriz->LinhasCursor());
}

QRect LedMatrixWidget::AreaSobreposicoes() const
{
    return AreaDosTracos(mMatriz->LinhasDivisao()) | AreaDosTracos(mMatriz->CaixaHorario())
           | AreaDosTracos(mMatriz->LinhasCursor());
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
    const QRect area = (mUltimaAreaSobreposicoes | AreaSobreposicoes()).adjusted(-1, -1, 2, 2);
    if (!area.isEmpty()) {
        update(area);
    }
}

void LedMatrixWidget::Beep()
{
    QApplication::beep();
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
    case PointerShape::Arrow: setCursor(Qt::ArrowCursor); break;
    case PointerShape::PointingHand: setCursor(Qt::PointingHandCursor); break;
    case PointerShape::IBeam: setCursor(Qt::IBeamCursor); break;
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
        for (const char c : FromQString(event->text())) {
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
