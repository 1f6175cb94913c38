/*
 * Builds one row of the free-composition window at fixed pixel positions: a check box, a group
 * with the model list, and a group with the row and column counts, each count with a label and a
 * pair of arrows. The check box flips the position's record in the shared panel set through
 * Alternar. Picking a model copies its size into mLinhas and mColunas. The arrows step those
 * values, and Atualizar then selects whichever model matches. Widget object names are built from
 * the position's code.
 */
#include "linhacomposicao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "projectlimits.h"
#include "qtext.h"
#include "spinbutton.h"
#include "wizardchrome.h"

namespace {

QString NomeLista(const QString& prefixo, PanelPosition posicao)
{
    // Object names end in the position's panel code, so each row's widgets get distinct names.
    return prefixo
           + QString::fromLatin1(store::PanelCode(posicao).data(),
                                 static_cast<int>(store::PanelCode(posicao).size()));
}

QLabel* RotuloNumero(QWidget* parent, const QRect& area)
{
    auto* rotulo = new QLabel(parent);
    rotulo->setGeometry(area);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setFrameShape(QFrame::StyledPanel);
    rotulo->setFrameShadow(QFrame::Sunken);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

LinhaComposicao::LinhaComposicao(WizardContext& contexto, PanelPosition posicao,
                                 const QString& legenda, const QColor& corLigada, QWidget* parent)
    : QFrame(parent), mContexto(contexto), mPosicao(posicao), mCorLigada(corLigada)
{
    setObjectName(NomeLista("Pnl_Linha", posicao));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    resize(390, 52);

    mCaixa = new QCheckBox(legenda, this);
    mGbxModelo = new QGroupBox(QStringLiteral("Modelo"), this);
    mLista = new QComboBox(mGbxModelo);
    mLista->setObjectName(NomeLista("Cbo_Modelo", posicao));
    // The list as wide as its longest model needs in this font; the caption
    // beside it gives up what it does not use.
    QStyleOptionComboBox opcao;
    opcao.initFrom(mLista);
    const QSize texto(mLista->fontMetrics().horizontalAdvance(QStringLiteral("Modelo 16x128")),
                      mLista->fontMetrics().height());
    // Example: if the style needs 130 pixels for the widest entry, the list is 130 wide and ganho
    // is 14. The check box shrinks to 124, and the model group starts at 132 and is 140 wide,
    // still ending at 272 before the size group at 276. Below 116, nothing moves.
    const int lista = std::max(
        116, mLista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, texto, mLista).width());
    const int ganho = lista - 116;
    mCaixa->setGeometry(6, 14, 138 - ganho, 24);
    mGbxModelo->setGeometry(146 - ganho, 2, 126 + ganho, 47);
    mLista->setGeometry(5, 18, lista, 24);
    mLista->setEditable(false);

    mGbxTamanho = new QGroupBox(QStringLiteral("Linhas/Colunas"), this);
    mGbxTamanho->setGeometry(276, 2, 110, 47);
    mLblLin = RotuloNumero(mGbxTamanho, QRect(5, 19, 33, 22));
    mLblLin->setObjectName(NomeLista("Lbl_Lin", posicao));
    mSbtLin = new SpinButton(mGbxTamanho);
    mSbtLin->setObjectName(NomeLista("Sbt_Lin", posicao));
    mSbtLin->setGeometry(39, 17, 14, 26);
    mLblCol = RotuloNumero(mGbxTamanho, QRect(57, 19, 33, 22));
    mLblCol->setObjectName(NomeLista("Lbl_Col", posicao));
    mSbtCol = new SpinButton(mGbxTamanho);
    mSbtCol->setObjectName(NomeLista("Sbt_Col", posicao));
    mSbtCol->setGeometry(91, 17, 14, 26);

    // The request is the opposite of the record's state, not of the box's, so the box and the
    // record cannot drift apart.
    connect(mCaixa, &QCheckBox::clicked, this, [this] { Alternar(!Registro().Ativo()); });
    connect(mLista, &QComboBox::currentIndexChanged, this, &LinhaComposicao::ModeloEscolhido);
    // The arrows stop at the largest panel a project file holds.
    connect(mSbtLin, &SpinButton::topClick, this,
            [this] { Passo(mLinhas, +1, store::kMaxPanelRows); });
    connect(mSbtLin, &SpinButton::bottomClick, this,
            [this] { Passo(mLinhas, -1, store::kMaxPanelRows); });
    connect(mSbtCol, &SpinButton::topClick, this,
            [this] { Passo(mColunas, +1, store::kMaxPanelColumns); });
    connect(mSbtCol, &SpinButton::bottomClick, this,
            [this] { Passo(mColunas, -1, store::kMaxPanelColumns); });
}

TPropPainel& LinhaComposicao::Registro() const
{
    return store::Registro(mContexto.paineis, mPosicao);
}

int LinhaComposicao::QuantidadeModelos() const
{
    // Only the front carries the 16-row models.
    return mPosicao == PanelPosition::F ? store::kQuantidadeModelosPainel
                                        : store::kQuantidadeModelosSem16Linhas;
}

void LinhaComposicao::DefinirTamanho(int linhas, int colunas)
{
    mLinhas = linhas;
    mColunas = colunas;
}

void LinhaComposicao::Alternar(bool ligar)
{
    TPropPainel& registro = Registro();
    // The record decides. Reading Ativo back means the box, the enabled widgets and the colour
    // show what the record accepted, whatever was asked.
    registro.DefinirAtivo(ligar, mContexto.modeloOnibus);
    const bool ativo = registro.Ativo();
    mCaixa->setChecked(ativo);
    for (QWidget* w : std::initializer_list<QWidget*>{mGbxModelo, mGbxTamanho, mSbtLin, mSbtCol,
                                                      mLblLin, mLblCol, mLista}) {
        w->setEnabled(ativo);
    }
    QPalette cores = palette();
    cores.setColor(QPalette::Window, ativo ? mCorLigada : CorFace());
    setPalette(cores);
    if (ativo) {
        // Clearing emits currentIndexChanged with -1, which ModeloEscolhido ignores. The
        // setCurrentIndex below is not blocked, so ModeloEscolhido runs and fills the size and the
        // labels.
        mLista->clear();
        const auto& modelos = store::ModelosPainel();
        // The front lists every model; other positions list only the first ones of the same table,
        // so list indices match store::ModelosPainel in both cases.
        for (int i = 0; i < QuantidadeModelos(); ++i) {
            const auto& m = modelos[static_cast<std::size_t>(i)];
            mLista->addItem(QStringLiteral("Modelo %1x%2").arg(m.linhas).arg(m.colunas));
        }
        mLista->setCurrentIndex(1); // "Modelo 8x80"
    } else {
        mLinhas = 0;
        mColunas = 0;
        mLblLin->setText(QStringLiteral("0000"));
        mLblCol->setText(QStringLiteral("0000"));
        // Blocked so the cleared selection does not reach ModeloEscolhido; the labels keep the
        // zeros set above.
        const QSignalBlocker bloqueio(mLista);
        mLista->setCurrentIndex(-1);
    }
}

void LinhaComposicao::ModeloEscolhido(int indice)
{
    // An index of -1 comes from clearing or deselecting the list.
    if (indice < 0 || indice >= QuantidadeModelos())
        return;
    const auto& m = store::ModelosPainel()[static_cast<std::size_t>(indice)];
    mLinhas = m.linhas;
    mColunas = m.colunas;
    mLblLin->setText(QString::number(mLinhas));
    mLblCol->setText(QString::number(mColunas));
}

void LinhaComposicao::Passo(int& valor, int delta, int maximo)
{
    // Keeps valor between 0 and maximo: at maximo a +1 changes nothing, and at 0 a -1 changes
    // nothing, but Atualizar still runs.
    if (delta > 0 && valor < maximo)
        ++valor;
    if (delta < 0 && valor > 0)
        --valor;
    Atualizar();
}

void LinhaComposicao::Atualizar()
{
    // Blocked because selecting the matching model would otherwise run ModeloEscolhido again. When
    // no model matches, the size stays as stepped.
    const QSignalBlocker bloqueio(mLista);
    mLblLin->setText(QString::number(mLinhas));
    mLblCol->setText(QString::number(mColunas));
    const int indice = store::IndiceModeloPainel({mLinhas, mColunas}, QuantidadeModelos());
    // An index at or past the list's item count, for instance when the row is off and the list is
    // empty, leaves no selection.
    mLista->setCurrentIndex(indice < mLista->count() ? indice : -1);
}

void LinhaComposicao::CarregarTextos(const QString& legenda)
{
    mCaixa->setText(legenda);
    mGbxModelo->setTitle(KeyText("MODELO_PRINCIPAL"));
    mGbxTamanho->setTitle(KeyText("LINCOL_PRINCIPAL"));
}
