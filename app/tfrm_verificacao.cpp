/*
 * Shows a CheckReport, owned by the dialog, as one row per finding. Each row stores its finding's
 * index under UserRole on the code cell, and both the detail label and Escolhido map rows back to
 * findings through that index. In Verificar use there is only a close button. AntesDeGravar adds a
 * prefix to the hint, and when the report has no errors it also adds a write-anyway button that
 * accepts. A double-click records the row's index and rejects, and the caller reads Escolhido
 * after exec returns.
 */
#include "tfrm_verificacao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qtext.h"
#include "textos.h"
#include "usertexts.h"

namespace {

// This order must match the header labels set on mLista.
enum Coluna { kCodigo, kNumero, kPainel, kRotativo, kMensagem };

QString T(std::string_view chave)
{
    return ToQString(Texto(chave));
}

// The core's reasons start in lower case, to follow a place on the command
// line; a line of their own starts with a capital.
QString Frase(const platform::UserText& texto)
{
    QString frase = ToQString(RenderText(texto).Bytes());
    // Only the first character is raised; an empty text stays empty.
    if (!frase.isEmpty()) {
        frase[0] = frase[0].toUpper();
    }
    return frase;
}

// The finding's reason, then what the user can do about it.
QString Detalhe(const Finding& achado)
{
    return Frase(achado.message) + QStringLiteral(".\n") + T("O_QUE_FAZER_VERIFICACAO")
           + QStringLiteral(" ") + ToQString(RenderText(achado.action).Bytes());
}

QString Contagem(int n, const char* singular, const char* plural)
{
    // Only n == 1 takes the singular key, so 0 takes the plural; for example, 0 and a plural word
    // render as "0 " followed by that word.
    return QStringLiteral("%1 %2").arg(n).arg(T(n == 1 ? singular : plural));
}

} // namespace

TFrm_Verificacao::TFrm_Verificacao(CheckReport relatorio, Uso uso, QWidget* parent)
    : QDialog(parent), mRelatorio(std::move(relatorio))
{
    setObjectName(QStringLiteral("Frm_Verificacao"));
    setWindowTitle(Titulo());
    resize(960, 460);

    // This flag decides both the hint prefix and whether a write-anyway button exists.
    const bool comErros = mRelatorio.Errors() > 0;
    mDica = new QLabel(this);
    mDica->setObjectName(QStringLiteral("Lbl_Dica"));
    mDica->setWordWrap(true);
    QString dica = T("DICA_VERIFICACAO");
    if (uso == Uso::AntesDeGravar) {
        dica =
            T(comErros ? "ERROS_GRAVACAO_VERIFICACAO" : "AVISOS_GRAVACAO_VERIFICACAO") + " " + dica;
    }
    mDica->setText(dica);

    mLista = new QTreeWidget(this);
    mLista->setObjectName(QStringLiteral("Lst_Achados"));
    mLista->setRootIsDecorated(false);
    mLista->setAlternatingRowColors(true);
    mLista->setUniformRowHeights(true);
    mLista->setHeaderLabels({T("COL_CODIGO_VERIFICACAO"), T("COL_NUMERO_VERIFICACAO"),
                             T("COL_PAINEL_VERIFICACAO"), T("COL_ROTATIVO_VERIFICACAO"),
                             T("COL_MENSAGEM_VERIFICACAO")});
    // The list is filled before currentItemChanged is connected, so filling never calls
    // MostrarDetalhe.
    PreencherLista();

    mDetalhe = new QLabel(this);
    mDetalhe->setObjectName(QStringLiteral("Lbl_Detalhe"));
    mDetalhe->setWordWrap(true);
    mDetalhe->setMinimumHeight(3 * fontMetrics().height());
    mDetalhe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDetalhe->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // With errors there is no path to accept, so a pre-write check can only end in reject.
    if (uso == Uso::AntesDeGravar && !comErros) {
        mGravar = new QPushButton(T("GRAVAR_ASSIM_VERIFICACAO"), this);
        mGravar->setObjectName(QStringLiteral("Btn_GravarAssimMesmo"));
        connect(mGravar, &QPushButton::clicked, this, &QDialog::accept);
        botoes->addWidget(mGravar);
    }
    mVoltar = new QPushButton(
        T(uso == Uso::AntesDeGravar ? "VOLTAR_VERIFICACAO" : "FECHAR_VERIFICACAO"), this);
    mVoltar->setObjectName(QStringLiteral("Btn_Voltar"));
    // Enter triggers Voltar, which rejects.
    mVoltar->setDefault(true);
    connect(mVoltar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(mVoltar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(mDica);
    coluna->addWidget(mLista, 1);
    coluna->addWidget(mDetalhe);
    coluna->addLayout(botoes);

    connect(mLista, &QTreeWidget::currentItemChanged, this, [this] { MostrarDetalhe(); });
    connect(mLista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The stored index is read back, and reject follows so that a double-click never counts as
        // "write anyway".
        mEscolhido = item->data(kCodigo, Qt::UserRole).toInt();
        reject();
    });
    if (mLista->topLevelItemCount() > 0) {
        // Selecting the first row after the connect fills the detail label at once.
        mLista->setCurrentItem(mLista->topLevelItem(0));
    }
    mLista->setFocus();
}

const Finding* TFrm_Verificacao::Escolhido() const noexcept
{
    // A negative index means no finding was chosen.
    return mEscolhido >= 0 ? &mRelatorio.findings[static_cast<std::size_t>(mEscolhido)] : nullptr;
}

QString TFrm_Verificacao::Titulo() const
{
    // For example, with 2 errors and 1 warning the title reads: the title text, " - 2 ", the
    // plural error word, ", 1 ", then the singular warning word.
    return T("TITULO_VERIFICACAO") + QStringLiteral(" - ")
           + Contagem(mRelatorio.Errors(), "ERRO_VERIFICACAO", "ERROS_VERIFICACAO")
           + QStringLiteral(", ")
           + Contagem(mRelatorio.Warnings(), "AVISO_VERIFICACAO", "AVISOS_VERIFICACAO");
}

void TFrm_Verificacao::PreencherLista()
{
    const QIcon erro = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon aviso = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (std::size_t i = 0; i < mRelatorio.findings.size(); ++i) {
        const Finding& achado = mRelatorio.findings[i];
        auto* item = new QTreeWidgetItem(mLista);
        // Error findings get the critical icon, and every other level gets the warning icon.
        item->setIcon(kCodigo, achado.Level() == Severity::Error ? erro : aviso);
        // The code is built from the view's data pointer and size, so it needs no terminating
        // null.
        item->setText(kCodigo, QString::fromLatin1(achado.Code().data(),
                                                   static_cast<int>(achado.Code().size())));
        item->setData(kCodigo, Qt::UserRole, static_cast<int>(i));
        // The number cell is filled when there is a number or a position, so a finding with number
        // 0 and a position shows 0.
        if (achado.number != 0 || achado.position) {
            item->setText(kNumero, T(achado.extra ? "EXTRA_PRINCIPAL" : "DESTINO_PRINCIPAL")
                                       + QStringLiteral(" %1").arg(achado.number));
        }
        if (achado.position) {
            // The panel's text key is "ROTULO" followed by the panel number.
            item->setText(kPainel,
                          T("ROTULO" + std::to_string(store::PanelNumber(*achado.position))));
        }
        if (achado.slot > 0) {
            item->setText(kRotativo, QString::number(achado.slot));
        }
        item->setText(kMensagem, Frase(achado.message));
        item->setToolTip(kMensagem, Detalhe(achado));
    }
    // The message column is left out, so it keeps its width as the last column.
    for (int coluna : {kCodigo, kNumero, kPainel, kRotativo}) {
        mLista->resizeColumnToContents(coluna);
    }
}

void TFrm_Verificacao::MostrarDetalhe()
{
    const QTreeWidgetItem* item = mLista->currentItem();
    // With no current row, the detail label is emptied.
    if (!item) {
        mDetalhe->clear();
        return;
    }
    const Finding& achado =
        mRelatorio.findings[static_cast<std::size_t>(item->data(kCodigo, Qt::UserRole).toInt())];
    mDetalhe->setText(Detalhe(achado));
}
