/*
 * Stacks two arrow buttons with no margin or gap, each expanding to half the height, and forwards
 * their clicks as topClick and bottomClick.
 */
#include "spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* Seta(QWidget* parent, Qt::ArrowType seta)
{
    auto* botao = new QToolButton(parent);
    botao->setArrowType(seta);
    // While held, the arrow emits clicked again and again, so each repeat is one step.
    botao->setAutoRepeat(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return botao;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), mCima(Seta(this, Qt::UpArrow)), mBaixo(Seta(this, Qt::DownArrow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mCima);
    layout->addWidget(mBaixo);
    connect(mCima, &QToolButton::clicked, this, &SpinButton::topClick);
    connect(mBaixo, &QToolButton::clicked, this, &SpinButton::bottomClick);
}
