/*
 * Builds the free-composition dialog: one LinhaComposicao row per panel position, laid out in two
 * columns from the kDescricoes table, plus buttons that check or uncheck every row. Executar
 * constructs the dialog, runs Preparar to load each row's on/off state and size from the context's
 * panel set, and then runs it modally. Row sizes are written back to the panel set only when
 * Avançar finds at least one position on. Retornar, the close box and acceptance each end the
 * dialog with a different result code.
 */
#include "frm_composicaopaineis.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "linhacomposicao.h"
#include "wizardchrome.h"
#include "wizardtext.h"

namespace {

constexpr int kLargura = 792;
constexpr int kAltura = 433;
constexpr int kAlturaLegenda = 30;
constexpr int kTopoLinhas = 34;
constexpr int kPassoLinha = 55;

// caixa is the object name given to the row's checkbox. chaveLegenda is the text key for the row's
// caption. coluna and linha place the row on the grid through Canto.
struct DescricaoLinha {
    PanelPosition posicao;
    const char* caixa;
    const char* chaveLegenda;
    QColor cor;
    int coluna, linha;
};

const QColor kCorPrincipal(226, 252, 239);
const QColor kCorLateralAuxiliar(255, 255, 185);
const QColor kCorInterno(255, 222, 136);

// The left column runs F, T, LA1, LA3, I1, I3; the right one L, A, LA2, LA4,
// I2 and then the two buttons.
const DescricaoLinha kDescricoes[] = {
    {PanelPosition::F, "CheckBox4", "COMPOSICAO_FRONTAL", kCorPrincipal, 0, 0},
    {PanelPosition::L, "CheckBox3", "COMPOSICAO_LATERAL", kCorPrincipal, 1, 0},
    {PanelPosition::T, "CheckBox2", "COMPOSICAO_TRASEIRO", kCorPrincipal, 0, 1},
    {PanelPosition::A, "CheckBox1", "COMPOSICAO_AUXILIAR", kCorPrincipal, 1, 1},
    {PanelPosition::LA1, "CheckBox8", "COMPOSICAO_LATERAL_AUX1", kCorLateralAuxiliar, 0, 2},
    {PanelPosition::LA2, "CheckBox7", "COMPOSICAO_LATERAL_AUX2", kCorLateralAuxiliar, 1, 2},
    {PanelPosition::LA3, "CheckBox6", "COMPOSICAO_LATERAL_AUX3", kCorLateralAuxiliar, 0, 3},
    {PanelPosition::LA4, "CheckBox5", "COMPOSICAO_LATERAL_AUX4", kCorLateralAuxiliar, 1, 3},
    {PanelPosition::I1, "CheckBox10", "COMPOSICAO_INTERNO1", kCorInterno, 0, 4},
    {PanelPosition::I2, "CheckBox9", "COMPOSICAO_INTERNO2", kCorInterno, 1, 4},
    {PanelPosition::I3, "CheckBox11", "COMPOSICAO_INTERNO3", kCorInterno, 0, 5},
};

QPoint Canto(int coluna, int linha)
{
    // Columns start 394 pixels apart and rows 55 apart, below the 34-pixel step caption; for
    // example, column 1 row 5 gives (398, 309).
    return {4 + coluna * 394, kTopoLinhas + linha * kPassoLinha};
}

} // namespace

TFrm_ComposicaoPaineis::TFrm_ComposicaoPaineis(WizardContext& contexto, QWidget* parent)
    : QDialog(parent), mContexto(contexto)
{
    setObjectName("Frm_ComposicaoPaineis");
    setFixedSize(kLargura, kAltura);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    mPanel1 = CriarLegendaPasso(this, "Panel1", QRect(0, 0, kLargura, kAlturaLegenda));

    for (const auto& d : kDescricoes) {
        // The row starts without a caption; CarregarTextos fills it in once the texts are loaded.
        auto* linha = new LinhaComposicao(mContexto, d.posicao, QString(), d.cor, this);
        linha->Caixa()->setObjectName(d.caixa);
        linha->move(Canto(d.coluna, d.linha));
        mLinhas.push_back(linha);
    }

    // The two check/uncheck buttons take the empty grid cell at the foot of the right column.
    const QPoint botoes = Canto(1, 5);
    mButton1 = CriarBotaoBarra(this, "Button1", QRect(botoes + QPoint(10, 12), QSize(175, 30)));
    mButton2 = CriarBotaoBarra(this, "Button2", QRect(botoes + QPoint(205, 12), QSize(175, 30)));
    connect(mButton1, &QPushButton::clicked, this, [this] {
        for (auto* linha : mLinhas)
            linha->Alternar(true);
    });
    connect(mButton2, &QPushButton::clicked, this, [this] {
        for (auto* linha : mLinhas)
            linha->Alternar(false);
    });

    // The grey button bar sits directly above the 22-pixel status bar at the bottom edge.
    QWidget* barra = CriarBarraCinza(this, "Pnl_Botoes", QRect(0, kAltura - 22 - 44, kLargura, 44));
    mBtnRetornar = CriarBotaoBarra(barra, "Btn_Retornar", QRect(kLargura - 340, 7, 190, 30));
    mBtnAvancar = CriarBotaoBarra(barra, "Btn_Avancar", QRect(kLargura - 142, 7, 130, 30));
    // Retornar returns without writing row sizes to the panel set.
    connect(mBtnRetornar, &QPushButton::clicked, this, [this] { done(kResultadoRetornar); });
    connect(mBtnAvancar, &QPushButton::clicked, this, &TFrm_ComposicaoPaineis::Btn_AvancarClick);

    mBarraStatus = new StatusPanels(this, QRect(0, kAltura - 22, kLargura, 22), 80, 614, 100);
    mBarraStatus->setObjectName("stStatusBar");

    // Texts are loaded once here; this dialog does not reload them on show.
    CarregarTextos();
}

int TFrm_ComposicaoPaineis::Executar(WizardContext& contexto, bool mostrarRetornar, QWidget* parent)
{
    TFrm_ComposicaoPaineis janela(contexto, parent);
    janela.Preparar();
    janela.MostrarRetornar(mostrarRetornar);
    return janela.exec();
}

void TFrm_ComposicaoPaineis::Preparar()
{
    // Every row's on/off state is set before any size is applied, and each row is refreshed only
    // after both passes.
    for (auto* linha : mLinhas) {
        linha->Alternar(store::Registro(mContexto.paineis, linha->Posicao()).Ativo());
    }
    for (auto* linha : mLinhas) {
        const TPropPainel& registro = store::Registro(mContexto.paineis, linha->Posicao());
        // Rows that are off keep their own default size instead of the stored one.
        if (registro.Ativo())
            linha->DefinirTamanho(registro.Linhas(), registro.Colunas());
    }
    for (auto* linha : mLinhas)
        linha->Atualizar();
}

void TFrm_ComposicaoPaineis::MostrarRetornar(bool mostrar)
{
    mBtnRetornar->setEnabled(mostrar);
    mBtnRetornar->setVisible(mostrar);
}

LinhaComposicao* TFrm_ComposicaoPaineis::Linha(PanelPosition posicao) const
{
    // This lookup depends on mLinhas being in PanelOrder order, where PanelOrder starts at 1.
    return mLinhas[static_cast<std::size_t>(store::PanelOrder(posicao) - 1)];
}

void TFrm_ComposicaoPaineis::CarregarTextos()
{
    const auto v = VarianteTexto::Composicao;
    setWindowTitle(KeyText("TITULO_ONIBUS", v));
    // Status panel 2 shows the version and panel 0 shows the screen name.
    mBarraStatus->DefinirTexto(2, KeyText("VERSAO_ONIBUS", v) + ToQString(mContexto.TextoVersao()));
    mBarraStatus->DefinirTexto(0, KeyText("TELA2_ONIBUS", v));
    mPanel1->setText(KeyText("PASSO2_ONIBUS", v));
    mBtnAvancar->setText(KeyText("AVANCAR_ONIBUS", v));
    mBtnRetornar->setText(KeyText("RETORNAR_ONIBUS", v));
    for (std::size_t i = 0; i < mLinhas.size(); ++i) {
        // Caption keys use the default text variant, while the window texts above use the
        // composition variant.
        mLinhas[i]->CarregarTextos(KeyText(kDescricoes[i].chaveLegenda));
    }
    mButton1->setText(KeyText("COMPOSICAO_MARCAR_TODOS"));
    mButton2->setText(KeyText("COMPOSICAO_DESMARCAR_TODOS"));
}

void TFrm_ComposicaoPaineis::Btn_AvancarClick()
{
    // With no position on, the click does nothing and the dialog stays open.
    if (!store::AlgumAtivo(mContexto.paineis))
        return;
    for (auto* linha : mLinhas) {
        TPropPainel& registro = store::Registro(mContexto.paineis, linha->Posicao());
        if (registro.Ativo())
            registro.DefinirTamanho(linha->Linhas(), linha->Colunas());
    }
    done(kResultadoAceito);
}

void TFrm_ComposicaoPaineis::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed so it cannot reach the base dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TFrm_ComposicaoPaineis::reject()
{
    // The close box and any other reject path report their own result instead of QDialog's 0.
    done(kResultadoFechado);
}
