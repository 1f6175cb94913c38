/*
 * Builds a column of two tool buttons, up above down, that never take the keyboard focus and are
 * named after the given name, so each arrow can be found by its object name.
 */
#include "spinarrows.h"

#include <QApplication>
#include <QVBoxLayout>

SpinArrows::SpinArrows(const QString& nome, QWidget* parent)
    : QWidget(parent), mCima(new QToolButton(this)), mBaixo(new QToolButton(this))
{
    setObjectName(nome);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    for (QToolButton* seta : {mCima, mBaixo}) {
        seta->setFocusPolicy(Qt::NoFocus);
        seta->setFixedSize(18, 12);
        coluna->addWidget(seta);
    }
    // The arrows keep the toolkit's colours on a coloured header.
    QPalette paleta = QApplication::palette();
    // Setting each role to its own application value marks it as set on this widget, so a palette
    // given to a parent does not change the arrows.
    for (auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Button}) {
        paleta.setColor(papel, paleta.color(papel));
    }
    setPalette(paleta);
    mCima->setArrowType(Qt::UpArrow);
    mBaixo->setArrowType(Qt::DownArrow);
    mCima->setObjectName(nome + "_Cima");
    mBaixo->setObjectName(nome + "_Baixo");
}
