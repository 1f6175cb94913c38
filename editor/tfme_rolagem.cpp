/*
 * Two checkable buttons in an exclusive group switch scrolling on and off, but the state itself
 * lives in mRolando, not in the buttons. MostrarRolagem sets that state and the checked button
 * with signals blocked and tells no one, while DefinirRolagem does the same and then fires
 * AoAlterar. Desabilitar remembers the state, shows scrolling off, locks both buttons and silences
 * AoAlterar until Habilitar unlocks them and shows the remembered state again.
 */
#include "tfme_rolagem.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "qtext.h"

TFme_Rolagem::TFme_Rolagem(QWidget* parent)
    : QWidget(parent), mGbx(new QGroupBox(this)), mBtnRolar(new QToolButton(mGbx)),
      mBtnNaoRolar(new QToolButton(mGbx))
{
    setObjectName(QStringLiteral("Fme_Rolagem"));
    mGbx->setObjectName(QStringLiteral("Gbx_ROLAGEM"));
    mBtnRolar->setObjectName(QStringLiteral("Btn_Rolar"));
    mBtnNaoRolar->setObjectName(QStringLiteral("Btn_NaoRolar"));
    // The group is exclusive, so checking one button unchecks the other.
    auto* par = new QButtonGroup(this);
    auto* coluna = new QVBoxLayout(mGbx);
    coluna->setContentsMargins(3, 2, 3, 2);
    coluna->setSpacing(2);
    for (QToolButton* botao : {mBtnRolar, mBtnNaoRolar}) {
        botao->setCheckable(true);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        par->addButton(botao);
        coluna->addWidget(botao);
    }
    // Starts on "no scrolling", matching mRolando's initial false.
    mBtnNaoRolar->setChecked(true);
    connect(mBtnRolar, &QToolButton::clicked, this, [this] { Btn_RolarClick(); });
    connect(mBtnNaoRolar, &QToolButton::clicked, this, [this] { Btn_NaoRolarClick(); });

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(mGbx);

    mGbx->setTitle(KeyText("GRUPO_ROLAGEM"));
    mBtnRolar->setText(KeyText("HABILITAR_ROLAGEM"));
    mBtnNaoRolar->setText(KeyText("DESAHABILITAR_ROLAGEM"));
    mBtnRolar->setToolTip(KeyText("DICA_HABILITAR_ROLAGEM"));
    mBtnNaoRolar->setToolTip(KeyText("DICA_DESABILITAR_ROLAGEM"));
}

void TFme_Rolagem::MostrarRolagem(bool rolando)
{
    // Blocked so that checking a button from code emits none of its signals.
    const QSignalBlocker a(mBtnRolar);
    const QSignalBlocker b(mBtnNaoRolar);
    mRolando = rolando;
    (rolando ? mBtnRolar : mBtnNaoRolar)->setChecked(true);
}

void TFme_Rolagem::DefinirRolagem(bool rolando)
{
    MostrarRolagem(rolando);
    // Between Desabilitar and Habilitar the state still changes, but the owner is not told.
    if (AoAlterar && !mSilenciado) {
        AoAlterar(*this);
    }
}

void TFme_Rolagem::Reiniciar()
{
    DefinirRolagem(false);
}

void TFme_Rolagem::Desabilitar()
{
    // Taken before the forced "off" below, or Habilitar would always give back false.
    mLembrado = mRolando;
    MostrarRolagem(false);
    mBtnRolar->setEnabled(false);
    mBtnNaoRolar->setEnabled(false);
    mSilenciado = true;
}

void TFme_Rolagem::Habilitar()
{
    mBtnRolar->setEnabled(true);
    mBtnNaoRolar->setEnabled(true);
    // Restored through MostrarRolagem, so the owner gets no AoAlterar for it.
    MostrarRolagem(mLembrado);
    mSilenciado = false;
}

void TFme_Rolagem::Btn_RolarClick()
{
    DefinirRolagem(true);
}

void TFme_Rolagem::Btn_NaoRolarClick()
{
    DefinirRolagem(false);
}
