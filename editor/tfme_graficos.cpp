/*
 * Implements the graphics-mode frame: two checkable buttons in an exclusive group act as an on/off
 * pair, and each click sets mHabilitado and calls AoAlterar. MostrarModo changes the state and the
 * checked button with signals blocked, so code can show a matrix's mode without a notification.
 */
#include "tfme_graficos.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "qtext.h"

TFme_Graficos::TFme_Graficos(QWidget* parent)
    : QWidget(parent), mGbx(new QGroupBox(this)), mBtnHabilitar(new QToolButton(mGbx)),
      mBtnDesabilitar(new QToolButton(mGbx))
{
    setObjectName(QStringLiteral("Fme_Graficos"));
    mGbx->setObjectName(QStringLiteral("Gbx_Graficos"));
    mBtnHabilitar->setObjectName(QStringLiteral("Btn_Habilitar"));
    mBtnDesabilitar->setObjectName(QStringLiteral("Btn_Desabilitar"));
    // The group makes the pair exclusive: checking one button unchecks the other.
    auto* par = new QButtonGroup(this);
    auto* coluna = new QVBoxLayout(mGbx);
    coluna->setContentsMargins(3, 2, 3, 2);
    coluna->setSpacing(2);
    for (QToolButton* botao : {mBtnHabilitar, mBtnDesabilitar}) {
        botao->setCheckable(true);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        par->addButton(botao);
        coluna->addWidget(botao);
    }
    // Starts in the off state, matching mHabilitado's default of false.
    mBtnDesabilitar->setChecked(true);
    connect(mBtnHabilitar, &QToolButton::clicked, this, [this] { Btn_HabilitarClick(); });
    connect(mBtnDesabilitar, &QToolButton::clicked, this, [this] { Btn_DesabilitarClick(); });

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(mGbx);

    mGbx->setTitle(KeyText("TITULO_GRAFICO"));
    mBtnHabilitar->setText(KeyText("HABILITAR_GRAFICO"));
    mBtnDesabilitar->setText(KeyText("DESABILITAR_GRAFICO"));
    mBtnHabilitar->setToolTip(KeyText("DICA_HABILITAR_GRAFICO"));
    mBtnDesabilitar->setToolTip(KeyText("DICA_DESABILITAR_GRAFICO"));
}

void TFme_Graficos::Notificar()
{
    if (AoAlterar) {
        AoAlterar(*this);
    }
}

void TFme_Graficos::MostrarModo(bool habilitado)
{
    // Blocked so that checking a button from code emits no button signals.
    const QSignalBlocker a(mBtnHabilitar);
    const QSignalBlocker b(mBtnDesabilitar);
    mHabilitado = habilitado;
    (habilitado ? mBtnHabilitar : mBtnDesabilitar)->setChecked(true);
}

void TFme_Graficos::Reiniciar()
{
    mEspessura = 0;
    Notificar();
    // MostrarModo alone never notifies, which is why Notificar follows it.
    MostrarModo(false);
    Notificar();
}

void TFme_Graficos::Btn_HabilitarClick()
{
    MostrarModo(true);
    Notificar();
}

void TFme_Graficos::Btn_DesabilitarClick()
{
    MostrarModo(false);
    Notificar();
}
