/*
 * A frame for a matrix's colours. Two exclusive buttons switch the colour division on or off, two
 * radio buttons pick column 28 or 32, and two lists pick the colour left of the division and the
 * main colour. The user's changes update the column or the lists and call AoAlterar with the
 * frame. Code that sets the controls raises mSegurar through Segurando, so their signals are not
 * reported again. CarregarDaMatriz fills the controls from a matrix without reporting, and
 * Reiniciar puts them back to the defaults.
 */
#include "tfme_coresled.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "flexled.h"
#include "qtext.h"

namespace {

// One entry of both colour lists: the colour value and the text key of its shown name.
struct CorDaLista {
    TCor cor;
    const char* chave;
};

// List order: 0 yellow, 1 white, 2 green, 3 red, 4 blue.
constexpr std::array<CorDaLista, 5> kCores{{
    {kCorAmarela, "COR_AMARELA"},
    {kCorBranca, "COR_BRANCA"},
    {kCorVerde, "COR_VERDE"},
    {kCorVermelha, "COR_VERMELHA"},
    {kCorAzul, "COR_AZUL"},
}};
constexpr int kIndiceAmarelo = 0;
constexpr int kIndiceVerde = 2;

// Returns the list position of a colour, or -1 when it is none of the five; -1 as a current index
// leaves a list with nothing chosen.
int IndiceDaCor(TCor cor)
{
    for (std::size_t i = 0; i < kCores.size(); ++i) {
        if (kCores[i].cor == cor) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Holds a flag up for a scope, so code that sets controls is not taken for
// the user.
class Segurando final {
  public:
    // Keeps the earlier value so that holds can nest: an inner hold puts back true, and only the
    // outermost one lowers the flag.
    explicit Segurando(bool& flag) : mFlag(flag), mAntes(flag) { mFlag = true; }
    ~Segurando() { mFlag = mAntes; }
    Segurando(const Segurando&) = delete;
    Segurando& operator=(const Segurando&) = delete;

  private:
    bool& mFlag;
    bool mAntes;
};

} // namespace

TFme_CoresLED::TFme_CoresLED(QWidget* parent)
    : QWidget(parent), mGbxDivisao(new QGroupBox(this)), mGbxCor(new QGroupBox(this)),
      mBtnHabilitar(new QToolButton(mGbxDivisao)), mBtnDesabilitar(new QToolButton(mGbxDivisao)),
      mRgColuna(new QGroupBox(mGbxDivisao)), mGrupoColuna(new QButtonGroup(this)),
      mRb28(new QRadioButton(QStringLiteral("28"), mRgColuna)),
      mRb32(new QRadioButton(QStringLiteral("32"), mRgColuna)), mLblEsquerda(new QLabel(mGbxCor)),
      mLblDireita(new QLabel(mGbxCor)), mCboEsquerda(new QComboBox(mGbxCor)),
      mCboPrincipal(new QComboBox(mGbxCor))
{
    setObjectName(QStringLiteral("Fme_CoresLED"));
    mGbxDivisao->setObjectName(QStringLiteral("GroupBox1"));
    mGbxCor->setObjectName(QStringLiteral("GroupBox2"));
    mBtnHabilitar->setObjectName(QStringLiteral("btnHabilitarDivColuna"));
    mBtnDesabilitar->setObjectName(QStringLiteral("btnDesabilitarDivColuna"));
    mRgColuna->setObjectName(QStringLiteral("Rg_Coluna"));
    mLblEsquerda->setObjectName(QStringLiteral("Lbl_CorLED2"));
    mLblDireita->setObjectName(QStringLiteral("Lbl_CorLED1"));
    mCboEsquerda->setObjectName(QStringLiteral("Cbo_CorLED2"));
    mCboPrincipal->setObjectName(QStringLiteral("Cbo_CorLED1"));

    auto* par = new QButtonGroup(this);
    for (QToolButton* botao : {mBtnHabilitar, mBtnDesabilitar}) {
        botao->setCheckable(true);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setAutoRaise(false);
        par->addButton(botao);
    }
    par->setExclusive(true);
    mBtnDesabilitar->setChecked(true);
    // Both buttons act on clicked, which setChecked does not emit, so loading a matrix never runs
    // these handlers.
    connect(mBtnHabilitar, &QToolButton::clicked, this, [this] { btnHabilitarDivColunaClick(); });
    connect(mBtnDesabilitar, &QToolButton::clicked, this,
            [this] { btnDesabilitarDivColunaClick(); });

    // The ids 0 and 1 are what Rg_ColunaIndice returns and SelecionarRgColuna takes, and they
    // stand for columns 28 and 32.
    mGrupoColuna->addButton(mRb28, 0);
    mGrupoColuna->addButton(mRb32, 1);
    for (QRadioButton* item : {mRb28, mRb32}) {
        item->setFocusPolicy(Qt::NoFocus);
        connect(item, &QRadioButton::clicked, this, [this] {
            if (!mSegurar) {
                Rg_ColunaClick();
            }
        });
    }
    auto* itens = new QVBoxLayout(mRgColuna);
    itens->setContentsMargins(4, 0, 4, 0);
    itens->setSpacing(0);
    itens->addWidget(mRb28);
    itens->addWidget(mRb32);

    auto* divisao = new QGridLayout(mGbxDivisao);
    divisao->setContentsMargins(3, 2, 3, 2);
    divisao->addWidget(mBtnHabilitar, 0, 0);
    divisao->addWidget(mBtnDesabilitar, 1, 0);
    divisao->addWidget(mRgColuna, 0, 1, 2, 1);

    auto* cor = new QGridLayout(mGbxCor);
    cor->setContentsMargins(3, 2, 3, 2);
    cor->addWidget(mLblEsquerda, 0, 0);
    cor->addWidget(mCboEsquerda, 0, 1);
    cor->addWidget(mLblDireita, 1, 0);
    cor->addWidget(mCboPrincipal, 1, 1);
    for (QComboBox* lista : {mCboEsquerda, mCboPrincipal}) {
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(7);
        // currentIndexChanged also fires on clear and on setCurrentIndex, so fills done under a
        // hold stay silent, and only a pick by the user reports.
        connect(lista, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
            if (!mSegurar) {
                Notificar();
            }
        });
    }

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(mGbxDivisao);
    linha->addWidget(mGbxCor);

    // No one listens yet, so the reset reaches no matrix.
    Reiniciar();
    mGbxDivisao->setTitle(KeyText("GRP_CORES_PRINCIPAL"));
    mBtnHabilitar->setText(KeyText("HABILITAR_CORES"));
    mBtnDesabilitar->setText(KeyText("DESABILITAR_CORES"));
    mGbxCor->setTitle(KeyText("GRP_CORES2_PRINCIPAL"));
    mLblEsquerda->setText(KeyText("CORESQ_CORES"));
    mLblDireita->setText(KeyText("CORDIR_CORES"));
    mRgColuna->setTitle(KeyText("COLUNA_CORES"));
    mBtnHabilitar->setToolTip(KeyText("DICA_HABILITAR_CORES"));
    mBtnDesabilitar->setToolTip(KeyText("DICA_DESABILITAR_CORES"));
    mRgColuna->setToolTip(KeyText("DICA_COLUNA_CORES"));
    mCboEsquerda->setToolTip(KeyText("DICA_CORESQ_CORES"));
    mCboPrincipal->setToolTip(KeyText("DICA_CORDIR_CORES"));
    mRgColuna->setEnabled(false);
}

void TFme_CoresLED::Notificar()
{
    // With no listener set, changes are only kept in the controls.
    if (AoAlterar) {
        AoAlterar(*this);
    }
}

TCor TFme_CoresLED::CorPrincipal() const
{
    const int i = mCboPrincipal->currentIndex();
    // An index outside the list, such as -1 when nothing is chosen, reads as yellow.
    return i >= 0 && i < static_cast<int>(kCores.size()) ? kCores[static_cast<std::size_t>(i)].cor
                                                         : kCorAmarela;
}

TCor TFme_CoresLED::CorDivisao() const
{
    const int i = mCboEsquerda->currentIndex();
    // When the left list has no choice, as after loading a matrix without division, the division
    // colour reads as green.
    return i >= 0 && i < static_cast<int>(kCores.size()) ? kCores[static_cast<std::size_t>(i)].cor
                                                         : kCorVerde;
}

int TFme_CoresLED::Rg_ColunaIndice() const
{
    // Returns -1 when neither radio is checked, as after SelecionarRgColuna(-1).
    return mGrupoColuna->checkedId();
}

void TFme_CoresLED::SelecionarRgColuna(int indice)
{
    Segurando segurando(mSegurar);
    // An exclusive group cannot be emptied by unchecking its button.
    mGrupoColuna->setExclusive(false);
    // Any index other than 0 or 1, -1 included, leaves both radios unchecked.
    mRb28->setChecked(indice == 0);
    mRb32->setChecked(indice == 1);
    mGrupoColuna->setExclusive(true);
}

void TFme_CoresLED::PreencherListas()
{
    Segurando segurando(mSegurar);
    for (QComboBox* lista : {mCboEsquerda, mCboPrincipal}) {
        // Once refilled, each list shows its first entry, yellow, until a caller sets another.
        lista->clear();
        for (const auto& cor : kCores) {
            lista->addItem(KeyText(cor.chave));
        }
    }
}

void TFme_CoresLED::DefinirColunaDivisao(int valor)
{
    // Any value above zero counts as division on, and values other than 28 and 32 are stored as
    // given.
    mColunaDivisao = static_cast<std::int16_t>(valor);
    {
        Segurando segurando(mSegurar);
        mCboEsquerda->setEnabled(valor > 0);
        mLblEsquerda->setEnabled(valor > 0);
        // For example, a left list left at -1 by a load reads as green, so switching on shows
        // index 2, while a list at red keeps red.
        if (valor <= 0) {
            mCboEsquerda->setCurrentIndex(kIndiceVerde);
        } else {
            // The list always shows the colour in force, green when none was.
            mCboEsquerda->setCurrentIndex(IndiceDaCor(CorDivisao()));
        }
    }
    // Notificar does not check the hold, so every call reports to AoAlterar when it is set,
    // including the call made from Reiniciar.
    Notificar();
}

void TFme_CoresLED::btnHabilitarDivColunaClick()
{
    mRgColuna->setEnabled(true);
    // Clicking the already checked button while the column is 32 keeps 32. Switching off clears
    // both radios, so the next switch-on always gives 28.
    if (Rg_ColunaIndice() < 0 || mColunaDivisao == 28) {
        SelecionarRgColuna(0);
        DefinirColunaDivisao(28);
    } else {
        SelecionarRgColuna(1);
        DefinirColunaDivisao(32);
    }
}

void TFme_CoresLED::btnDesabilitarDivColunaClick()
{
    // Clearing the radios here is what makes the next switch-on start from column 28.
    SelecionarRgColuna(-1);
    DefinirColunaDivisao(0);
    mRgColuna->setEnabled(false);
}

void TFme_CoresLED::Rg_ColunaClick()
{
    // Any checked id other than 0 means column 32.
    DefinirColunaDivisao(Rg_ColunaIndice() == 0 ? 28 : 32);
}

void TFme_CoresLED::CarregarDaMatriz(const TFlexLed& matriz)
{
    // The whole load runs under the hold and never calls Notificar, so showing a matrix is not
    // reported to AoAlterar.
    Segurando segurando(mSegurar);
    mColunaDivisao = static_cast<std::int16_t>(matriz.DivisaoNaColuna());
    if (mColunaDivisao > 0) {
        mBtnHabilitar->setChecked(true);
        // A stored column other than 28 or 32, for example 30, turns division on with neither
        // radio checked.
        SelecionarRgColuna(mColunaDivisao == 28 ? 0 : mColunaDivisao == 32 ? 1 : -1);
        // A division colour missing from the list leaves the left list empty, and CorDivisao then
        // reads it as green.
        mCboEsquerda->setCurrentIndex(IndiceDaCor(matriz.CorLedNaDivisao()));
    } else {
        mBtnDesabilitar->setChecked(true);
        SelecionarRgColuna(-1);
        mCboEsquerda->setCurrentIndex(-1);
    }
    const int principal = IndiceDaCor(matriz.CorLed());
    // A main colour missing from the list is shown as yellow.
    mCboPrincipal->setCurrentIndex(principal >= 0 ? principal : kIndiceAmarelo);
    mCboPrincipal->setEnabled(true);
    mLblDireita->setEnabled(true);
    mCboEsquerda->setEnabled(mColunaDivisao > 0);
    mLblEsquerda->setEnabled(mColunaDivisao > 0);
    mRgColuna->setEnabled(mColunaDivisao > 0);
}

void TFme_CoresLED::Reiniciar()
{
    // The lists are refilled and the column set to 0 first, which reports once. The buttons,
    // radios and lists below are then set back silently under the hold.
    PreencherListas();
    DefinirColunaDivisao(0);
    Segurando segurando(mSegurar);
    mBtnDesabilitar->setChecked(true);
    SelecionarRgColuna(-1);
    mRgColuna->setEnabled(false);
    // Yellow main and green left are the same defaults that CorPrincipal and CorDivisao fall back
    // to.
    mCboPrincipal->setCurrentIndex(kIndiceAmarelo);
    mCboEsquerda->setCurrentIndex(kIndiceVerde);
}
