/*
 * Implements the font frame. A label shows the current font's name, and two arrows step through
 * fonts 1 to kUltimaFonteUsavel, wrapping at both ends. Five buttons send alignment codes and
 * spacing steps out through callbacks. The chosen font is kept in mFonte. MostrarFonte only stores
 * and shows it, while DefinirFonte also calls AoAlterarFonte, so code can display a matrix's font
 * without the display coming back as a change.
 */
#include "tfme_fontes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "iconesferramentas.h"
#include "qtext.h"
#include "spinarrows.h"

namespace {

// The names the frame shows for the fonts 1 to 13.
constexpr const char* kNomesFontes[] = {"5x5",  "6x5",  "6x6",  "8x4",  "8x5",  "8x6", "8x7",
                                        "11x6", "11x8", "13x7", "13x8", "13x9", "16x7"};

} // namespace

// Every child is created in the initialiser list with the group box or this frame as parent, so
// Qt's parent ownership deletes them; the body only names, styles, wires and lays them out.
TFme_Fontes::TFme_Fontes(QWidget* parent)
    : QWidget(parent), mGbx(new QGroupBox(this)), mLblNome(new QLabel(mGbx)),
      mSbtFonte(new SpinArrows(QStringLiteral("Sbt_DIVISAO"), mGbx)),
      mBtnEsquerda(new QToolButton(mGbx)), mBtnCentro(new QToolButton(mGbx)),
      mBtnDireita(new QToolButton(mGbx)), mBtnAumenta(new QToolButton(mGbx)),
      mBtnDiminui(new QToolButton(mGbx))
{
    setObjectName(QStringLiteral("Fme_Fontes"));
    mGbx->setObjectName(QStringLiteral("Gbx_Graficos"));
    mLblNome->setObjectName(QStringLiteral("Lbl_NOME_FONTE"));
    mBtnEsquerda->setObjectName(QStringLiteral("Btn_AlinhaEsquerda"));
    mBtnCentro->setObjectName(QStringLiteral("Btn_AlinhaCentro"));
    mBtnDireita->setObjectName(QStringLiteral("Btn_AlinhaDireita"));
    mBtnAumenta->setObjectName(QStringLiteral("Btn_AumntaDistancia"));
    mBtnDiminui->setObjectName(QStringLiteral("Btn_DiminuiDistancia"));

    // Pairs each formatting button with its drawn icon so one loop styles all five alike.
    const struct {
        QToolButton* botao;
        IconeFerramenta icone;
    } botoes[] = {
        {mBtnEsquerda, IconeFerramenta::AlinharEsquerda},
        {mBtnCentro, IconeFerramenta::AlinharCentro},
        {mBtnDireita, IconeFerramenta::AlinharDireita},
        {mBtnAumenta, IconeFerramenta::AumentarDistancia},
        {mBtnDiminui, IconeFerramenta::DiminuirDistancia},
    };
    for (const auto& b : botoes) {
        b.botao->setIcon(DesenharIcone(b.icone));
        b.botao->setIconSize(QSize(20, 20));
        // NoFocus leaves keyboard focus where it was when a button is clicked.
        b.botao->setFocusPolicy(Qt::NoFocus);
    }
    // The codes are not in screen order: left sends 0, right sends 1 and centre sends 2.
    connect(mBtnEsquerda, &QToolButton::clicked, this, [this] { Alinhar(0); });
    connect(mBtnDireita, &QToolButton::clicked, this, [this] { Alinhar(1); });
    connect(mBtnCentro, &QToolButton::clicked, this, [this] { Alinhar(2); });
    connect(mBtnAumenta, &QToolButton::clicked, this, [this] { Espacar(+1); });
    connect(mBtnDiminui, &QToolButton::clicked, this, [this] { Espacar(-1); });
    // The arrows step the font rather than a number, and each click goes through DefinirFonte, so
    // it notifies.
    connect(mSbtFonte->Cima(), &QToolButton::clicked, this, [this] { Sbt_DIVISAOTopClick(); });
    connect(mSbtFonte->Baixo(), &QToolButton::clicked, this, [this] { Sbt_DIVISAOBottomClick(); });

    mLblNome->setMinimumWidth(36);
    mLblNome->setAlignment(Qt::AlignCenter);
    auto* grade = new QGridLayout(mGbx);
    grade->setContentsMargins(3, 2, 3, 2);
    grade->setSpacing(2);
    grade->addWidget(mLblNome, 0, 0);
    grade->addWidget(mSbtFonte, 1, 0, Qt::AlignCenter);
    grade->addWidget(mBtnEsquerda, 0, 1);
    grade->addWidget(mBtnCentro, 0, 2);
    grade->addWidget(mBtnDireita, 0, 3);
    grade->addWidget(mBtnAumenta, 1, 1);
    grade->addWidget(mBtnDiminui, 1, 2);

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(mGbx);

    // MostrarFonte rather than DefinirFonte: no callback can be assigned yet during construction,
    // and the start font is not a change.
    MostrarFonte(tfLumivaria8x7);
    mGbx->setTitle(KeyText("FONTE_TEXTO"));
    mSbtFonte->setToolTip(KeyText("DICA_FONTE_TEXTO"));
    mLblNome->setToolTip(KeyText("DICA_FONTE_TEXTO"));
    mBtnEsquerda->setToolTip(KeyText("DICA_ALINHA_ESQUERDA_TEXTO"));
    mBtnCentro->setToolTip(KeyText("DICA_ALINHA_CENTRO_TEXTO"));
    mBtnDireita->setToolTip(KeyText("DICA_ALINHA_DIREITA_TEXTO"));
    mBtnAumenta->setToolTip(KeyText("DICA_AUMENTA_DISTANCIA_TEXTO"));
    mBtnDiminui->setToolTip(KeyText("DICA_DIMINUI_DISTANCIA_TEXTO"));
}

void TFme_Fontes::MostrarFonte(TTipoFonte fonte)
{
    mFonte = fonte;
    // The guard keeps the index inside the 13-name table. For example, font 3 shows
    // kNomesFontes[2], "6x6". A font outside the range is still stored, but the label keeps its
    // previous text.
    if (fonte >= 1 && fonte <= kUltimaFonteUsavel) {
        mLblNome->setText(QString::fromLatin1(kNomesFontes[fonte - 1]));
    }
}

void TFme_Fontes::DefinirFonte(TTipoFonte fonte)
{
    // Stores first so that the callback reads the new font through Fonte().
    MostrarFonte(fonte);
    if (AoAlterarFonte) {
        AoAlterarFonte(*this);
    }
}

void TFme_Fontes::HabilitarFormatacao(bool ligado)
{
    // Only the alignment and spacing buttons change; the font arrows stay usable.
    for (QToolButton* botao : {mBtnEsquerda, mBtnCentro, mBtnDireita, mBtnAumenta, mBtnDiminui}) {
        botao->setEnabled(ligado);
    }
}

void TFme_Fontes::Sbt_DIVISAOTopClick()
{
    // A font set by code outside the offered thirteen stays until code
    // changes it again.
    if (mFonte < 1 || mFonte > kUltimaFonteUsavel) {
        return;
    }
    // Wraps at the top. Font kUltimaFonteUsavel goes to 1, and font 5 goes to 6.
    DefinirFonte(static_cast<TTipoFonte>(mFonte == kUltimaFonteUsavel ? 1 : mFonte + 1));
}

void TFme_Fontes::Sbt_DIVISAOBottomClick()
{
    if (mFonte < 1 || mFonte > kUltimaFonteUsavel) {
        return;
    }
    // Mirror of the up arrow. Font 1 wraps to kUltimaFonteUsavel, and font 6 goes to 5.
    DefinirFonte(static_cast<TTipoFonte>(mFonte == 1 ? kUltimaFonteUsavel : mFonte - 1));
}

// Forwards the code to the host; while AoAlinhar is empty, a click does nothing.
void TFme_Fontes::Alinhar(int valor)
{
    if (AoAlinhar) {
        AoAlinhar(*this, valor);
    }
}

// Forwards only the step sign the constructor gives (+1 or -1); while no callback is set, a click
// does nothing.
void TFme_Fontes::Espacar(int passo)
{
    if (AoAlterarEspacamento) {
        AoAlterarEspacamento(*this, passo);
    }
}
