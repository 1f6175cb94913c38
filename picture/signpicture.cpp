/*
 * Lays out every panel once, in the constructor, as a caption rectangle over a matrix rectangle,
 * and paints them on demand. Matrix loads a panel's TFlexLed for a slot the first time it is asked
 * for and keeps it; Times, Draw and DrawMoment all go through it. Draw makes the full picture with
 * captions. DrawMoment repaints only the matrices over a frame Draw made, and each panel's own
 * MatrixPicture recopies just its cells.
 */
#include "signpicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "flexled.h"
#include "panelposition.h"
#include "qtext.h"
#include "usererror.h"

namespace {

constexpr int kLeft = 10;
constexpr int kGap = 1;

QFont CaptionFont(bool smooth)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel size, not point size, so the caption height, and with it the layout, does not depend
    // on the screen's resolution.
    font.setPixelSize(12);
    if (!smooth) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

// What a panel shows in a slot: its own content, or, for a slot it lacks,
// the part left of its division of its nearest lower slot, as the record
// the designer makes for it.
std::string SlotContent(const store::PainelGravado& row, int slot)
{
    // Slots are 1-based and rotativos 0-based. If slot 3 is empty and slot 2 is filled, the result
    // is slot 2's content cut at the division; if every lower slot is empty, it is an empty
    // string.
    for (int s = slot; s >= 1; --s) {
        const store::SlotGravado& stored = row.rotativos[static_cast<std::size_t>(s - 1)];
        if (!stored.vazio) {
            return s == slot ? stored.conteudo
                             : TFlexLed::RecortarConteudo(row.linhas, row.divisao, stored.conteudo);
        }
    }
    return {};
}

} // namespace

struct SignPicture::Panel {
    store::PainelGravado row;
    QString caption;
    QRect captionArea;
    QRect matrixArea;
    std::array<std::unique_ptr<TFlexLed>, simulation::kSlotCount>
        matrices; // by slot, loaded when first shown
    MatrixPicture picture;
};

SignPicture::SignPicture(std::vector<store::PainelGravado> panels, SignPictureOptions options)
    : mOptions(std::move(options))
{
    const QFontMetrics metrics(CaptionFont(mOptions.smoothText));
    mCaptionHeight = metrics.height() + 2;
    const int led = std::max(mOptions.ledSize, 1);
    // Each panel takes a caption, a matrix and two gaps of height. The first caption starts at 1
    // and its matrix at 2 plus the caption height.
    int top = kGap;
    int width = 0;
    for (store::PainelGravado& row : panels) {
        auto panel = std::make_unique<Panel>();
        panel->caption = mOptions.caption ? mOptions.caption(row.painel)
                                          : KeyText(store::LabelColumnOfPanel(row.painel));
        panel->captionArea =
            QRect(kLeft, top, metrics.horizontalAdvance(panel->caption) + 2, mCaptionHeight);
        top += mCaptionHeight + kGap;
        panel->matrixArea =
            QRect(kLeft, top, std::max(row.colunas, 0) * led, std::max(row.linhas, 0) * led);
        top += panel->matrixArea.height() + kGap;
        // right() + 1 is the exclusive edge, so the width ends where the widest caption or matrix
        // ends.
        width = std::max({width, panel->captionArea.right() + 1, panel->matrixArea.right() + 1});
        panel->row = std::move(row);
        mPanels.push_back(std::move(panel));
    }
    // kLeft is added again as the right margin; top already includes the gap after the last panel.
    mSize = QSize(width + kLeft, top);
}

SignPicture::~SignPicture() = default;

QRect SignPicture::MatrixArea(std::size_t panel) const
{
    return mPanels.at(panel)->matrixArea;
}

QColor SignPicture::Backdrop()
{
    return QColor(166, 202, 240);
}

std::size_t SignPicture::IndexOfPanel(int panelNumber) const noexcept
{
    for (std::size_t i = 0; i < mPanels.size(); ++i) {
        if (mPanels[i]->row.painel == panelNumber) {
            return i;
        }
    }
    // This is also the answer for an empty sign or for a number no panel has.
    return 0;
}

TFlexLed& SignPicture::Matrix(std::size_t index, int slot)
{
    Panel& panel = *mPanels.at(index);
    // A scrolling panel keeps what it was loaded with: the simulator never
    // reloads it.
    if (panel.row.rolagem || slot < 1 || slot > simulation::kSlotCount) {
        // Any slot outside 1 to kSlotCount also falls back to slot 1.
        slot = 1;
    }
    std::unique_ptr<TFlexLed>& loaded = panel.matrices[static_cast<std::size_t>(slot - 1)];
    if (!loaded) {
        const store::PainelGravado& row = panel.row;
        auto m = std::make_unique<TFlexLed>(nullptr);
        m->SetNroLinhas(row.linhas);
        m->SetNroColunas(row.colunas);
        m->SetTamanhoLed(std::max(mOptions.ledSize, 1));
        m->SetModo(ModoSimulador);
        m->SetRolagem(row.rolagem ? tsEsquerda : tsNenhum);
        m->SetDivisaoNaColuna(row.divisao);
        m->SetCorLedNaDivisao(static_cast<TCor>(row.corDivisao));
        m->SetCorLed(static_cast<TCor>(row.corPadrao));
        m->DefinirCores(m->CorLedNaDivisao(), m->CorLed(), m->CorFundo());
        m->CarregarConteudo(SlotContent(row, slot));
        m->MostrarHorario(kSampleDepartureTime);
        // From here on the matrix is owned by the panel's array, so the reference returned stays
        // valid while the picture lives.
        loaded = std::move(m);
    }
    return *loaded;
}

std::vector<simulation::PanelTimes> SignPicture::Times()
{
    std::vector<simulation::PanelTimes> times;
    for (std::size_t i = 0; i < mPanels.size(); ++i) {
        const store::PainelGravado& row = mPanels[i]->row;
        simulation::PanelTimes t;
        t.scrolls = row.rolagem;
        // Read from slot 1, the matrix a scrolling panel keeps; this loads slot 1 for every panel.
        t.lastLitColumn = Matrix(i, 1).UltimaColunaAcesa();
        for (std::size_t s = 0; s < row.rotativos.size(); ++s) {
            t.hasSlot[s] = !row.rotativos[s].vazio;
            t.exposureSeconds[s] = row.rotativos[s].tempo;
        }
        times.push_back(t);
    }
    return times;
}

QImage SignPicture::Draw(int slot)
{
    QImage picture(mSize, QImage::Format_RGB32);
    // QImage gives a null image when it cannot allocate one of this size.
    if (picture.isNull()) {
        throw platform::UserError(
            platform::UserText("IMAGEM_GRANDE_DEMAIS", {mSize.width(), mSize.height()}));
    }
    picture.fill(Backdrop());
    QPainter painter(&picture);
    painter.setFont(CaptionFont(mOptions.smoothText));
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < mPanels.size(); ++i) {
        painter.drawText(mPanels[i]->captionArea, Qt::AlignLeft | Qt::AlignVCenter,
                         mPanels[i]->caption);
        PaintPanel(painter, i, slot, 1);
    }
    return picture;
}

void SignPicture::DrawMoment(QImage& frame, const simulation::SimulationTimeline& timeline, int ms)
{
    QPainter painter(&frame);
    // One slot serves every panel at this moment; each panel gets its own view column.
    const int slot = timeline.SlotAt(ms);
    for (std::size_t i = 0; i < mPanels.size(); ++i) {
        PaintPanel(painter, i, slot, timeline.ViewColumnAt(i, ms));
    }
}

void SignPicture::PaintPanel(QPainter& painter, std::size_t index, int slot, int viewColumn)
{
    Panel& panel = *mPanels[index];
    TFlexLed& m = Matrix(index, slot);
    // The column is set before the empty-area check, so even a panel with no pixels follows the
    // timeline.
    if (m.ColunaInicial() != viewColumn) {
        m.DefinirColunaInicial(viewColumn);
    }
    if (panel.matrixArea.isEmpty()) {
        return;
    }
    painter.drawImage(panel.matrixArea.topLeft(), panel.picture.Render(m));
    painter.save();
    painter.translate(panel.matrixArea.topLeft());
    // The painter is translated to the matrix's corner and clipped to it, so overlay lines never
    // reach captions or other panels; save and restore leave the next panel's painting as it was.
    painter.setClipRect(QRect(QPoint(0, 0), panel.matrixArea.size()));
    MatrixPicture::PaintOverlays(painter, m);
    painter.restore();
}
