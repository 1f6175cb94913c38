/*
 * Shows a frameless, fixed-size dialog with two messages and three buttons. Each button ends exec
 * with its own code, and ResultadoDe turns that code into the 0, 1 or 2 that Executar returns.
 */
#include "tfrm_adicionarpainel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "qtext.h"
#include "textos.h"

TFrm_AdicionarPainel::TFrm_AdicionarPainel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Frm_AdicionarPainel"));
    setFixedSize(443, 137);
    auto* coluna = new QVBoxLayout(this);
    mLabel2 = new QLabel(this);
    mLabel2->setObjectName(QStringLiteral("Label2"));
    mLabel2->setWordWrap(true);
    mLabel1 = new QLabel(this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    auto* linha = new QHBoxLayout;
    // Every button closes the dialog through done with its code and joins the row of buttons.
    auto botao = [this, linha](const char* nome, int codigo) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QPushButton::clicked, this, [this, codigo] { done(codigo); });
        linha->addWidget(b);
        return b;
    };
    // The close button returns kSim and adds returns kNao, so Executar gives 1 for close and 2 for
    // add.
    mFechar = botao("JvNavPanelButton2", kSim);
    mAdicionar = botao("JvNavPanelButton1", kNao);
    mCancelar = botao("JvNavPanelButton3", kCancelar);
    coluna->addWidget(mLabel2);
    coluna->addWidget(mLabel1);
    coluna->addLayout(linha);
}

void TFrm_AdicionarPainel::showEvent(QShowEvent* event)
{
    // The texts are read at each show, so they follow the current language; the dialog is then
    // centred on the primary screen's available area.
    mLabel2->setText(ToQString(Texto("ADD_PAINEL_MSG1")));
    mLabel1->setText(ToQString(Texto("ADD_PAINEL_MSG2")));
    mFechar->setText(ToQString(Texto("ADD_PAINEL_CLOSE")));
    mCancelar->setText(ToQString(Texto("ADD_PAINEL_CANCEL")));
    mAdicionar->setText(ToQString(Texto("ADD_PAINEL_ADD")));
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        move(tela->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

int TFrm_AdicionarPainel::ResultadoDe(int codigo) noexcept
{
    // kSim gives 1 and kNao 2. kCancelar and any other code, including the 0 that exec returns
    // when the dialog is rejected, give 0.
    return codigo == kSim ? 1 : codigo == kNao ? 2 : 0;
}

int TFrm_AdicionarPainel::Executar(QWidget* parent)
{
    TFrm_AdicionarPainel janela(parent);
    return ResultadoDe(janela.exec());
}
