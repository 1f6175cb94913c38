#include "messageboxwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "mensagem.h"
#include "qtext.h"

namespace {

QMessageBox::Icon IconeDoTipo(int tipo)
{
    switch (tipo) {
    case TMensagem::kAviso:
        return QMessageBox::Warning;
    case TMensagem::kErro:
        return QMessageBox::Critical;
    case TMensagem::kInformacao:
        return QMessageBox::Information;
    case TMensagem::kConfirmacao:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// The toolkit's own button for each bit; "All" has none and gets its
// English caption.
QMessageBox::StandardButton BotaoPadraoDoBit(int bit)
{
    static constexpr QMessageBox::StandardButton kBotoes[TMensagem::kQuantidadeBotoes] = {
        QMessageBox::Yes,     QMessageBox::No,       QMessageBox::Ok,     QMessageBox::Cancel,
        QMessageBox::Abort,   QMessageBox::Retry,    QMessageBox::Ignore, QMessageBox::NoButton,
        QMessageBox::NoToAll, QMessageBox::YesToAll, QMessageBox::Help,
    };
    return kBotoes[bit];
}

QString SemCrLf(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

MessageBoxWindow::MessageBoxWindow(const std::string& texto, int tipo, unsigned botoes,
                                   int resultadoPadrao, bool localizar, QWidget* parent)
    : QMessageBox(parent)
{
    // A box always has a way out: a set without any known button shows OK.
    if ((botoes & ((1u << TMensagem::kQuantidadeBotoes) - 1)) == 0) {
        botoes = TMensagem::kOk;
    }
    setIcon(IconeDoTipo(tipo));
    setTextFormat(Qt::PlainText);
    setText(SemCrLf(ToQString(texto)));
    setWindowTitle(ToQString(TMensagem::Titulo(tipo, localizar)));

    for (int bit = 0; bit < TMensagem::kQuantidadeBotoes; ++bit) {
        if ((botoes & (1u << bit)) == 0) {
            continue;
        }
        QPushButton* botao = nullptr;
        if (BotaoPadraoDoBit(bit) == QMessageBox::NoButton) {
            botao = new QPushButton(QStringLiteral("&All"));
        } else {
            // Made as the toolkit's button for its caption, then placed as a
            // plain action so the box keeps the order of the bits instead of
            // the desktop's order of roles.
            botao = addButton(BotaoPadraoDoBit(bit));
            removeButton(botao);
        }
        addButton(botao, QMessageBox::ActionRole);
        const std::string legenda = TMensagem::LegendaLocalizada(bit);
        if (localizar && !legenda.empty()) {
            botao->setText(ToQString(legenda));
        }
        mBits[botao] = bit;
        if (bit == 10) {
            // There is no help file: the Help button answers nothing and
            // leaves the box open.
            disconnect(botao, &QAbstractButton::clicked, nullptr, nullptr);
            mAjuda = botao;
        }
    }

    mEscape = Botao(TMensagem::BotaoEscape(botoes));
    setEscapeButton(mEscape);
    if (auto* focado =
            qobject_cast<QPushButton*>(Botao(TMensagem::BotaoFocado(botoes, resultadoPadrao)))) {
        setDefaultButton(focado);
    }
}

QAbstractButton* MessageBoxWindow::Botao(int bit) const
{
    for (const auto& [botao, seuBit] : mBits) {
        if (seuBit == bit) {
            return botao;
        }
    }
    return nullptr;
}

int MessageBoxWindow::Resultado() const
{
    const auto achado = mBits.find(clickedButton());
    if (achado == mBits.end() || achado->first == mAjuda) {
        return TMensagem::kResultadoCancelar;
    }
    return TMensagem::ResultadoDoBotao(achado->second);
}

void MessageBoxWindow::keyPressEvent(QKeyEvent* event)
{
    // Without Cancel, No or OK in the set, Escape does nothing; the toolkit
    // would press a lone button instead.
    if (event->matches(QKeySequence::Cancel) && !mEscape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBoxWindow::closeEvent(QCloseEvent* event)
{
    // The toolkit would answer with the Escape button (No in a Yes/No box);
    // the close box answers 2 whatever the set holds.
    QDialog::closeEvent(event);
}
