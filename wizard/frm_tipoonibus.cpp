/*
 * Builds step 1 of the wizard, where the user picks how to start: a vehicle model, the single
 * panel, the free composition, a file to open or a recent project. The language flags switch the
 * text language in place. Picking a vehicle model or the free composition clears every panel in
 * the context and opens the step-2 dialog modally on top. This dialog finishes as accepted only if
 * step 2 is accepted; otherwise it stays open for another choice. Opening a file ends it with a
 * separate result, leaving the chosen path in the context.
 */
#include "frm_tipoonibus.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QToolButton>
#include <QWindow>

#include "clickableimage.h"
#include "flags.h"
#include "frm_composicaopaineis.h"
#include "frm_onibus.h"
#include "idiomas.h"
#include "wizardchrome.h"
#include "wizardtext.h"

namespace {

constexpr int kLargura = 498;
constexpr int kAltura = 421;

} // namespace

TFrm_TipoOnibus::TFrm_TipoOnibus(WizardContext& contexto, QWidget* parent)
    : QDialog(parent), mContexto(contexto)
{
    setObjectName("Frm_TipoOnibus");
    setFixedSize(kLargura, kAltura);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    QWidget* barra = CriarBarraCinza(this, "Pnl_Topo", QRect(0, 0, kLargura, 40));
    mBtnAbrirArquivo = CriarBotaoBarra(barra, "Btn_AbrirArquivo", QRect(8, 6, 220, 28));
    mBtnRecentes = new QToolButton(barra);
    mBtnRecentes->setObjectName("Btn_ProjetosRecentes");
    mBtnRecentes->setGeometry(234, 6, 156, 28);
    mBtnRecentes->setPopupMode(QToolButton::InstantPopup);
    // The menu is a child of the button and is rebuilt by MontarMenuRecentes.
    mBtnRecentes->setMenu(new QMenu(mBtnRecentes));
    MontarMenuRecentes();
    const char* nomesBandeiras[3] = {"JvImage2", "JvImage3", "JvImage4"};
    for (int idioma = 0; idioma < 3; ++idioma) {
        auto* bandeira = new ClickableImage(barra);
        bandeira->setObjectName(nomesBandeiras[idioma]);
        // The three 24-pixel flags sit 30 pixels apart from 96 pixels left of the right edge,
        // giving x = 402, 432 and 462.
        bandeira->setGeometry(kLargura - 96 + idioma * 30, 8, 24, 24);
        bandeira->setPixmap(DesenharBandeira(idioma, QSize(24, 24)));
        connect(bandeira, &ClickableImage::clicked, this, [this, idioma] { MudarIdioma(idioma); });
        mBandeiras[idioma] = bandeira;
    }

    auto* faixa = new QLabel(this);
    faixa->setObjectName("Img_Faixa");
    faixa->setGeometry(0, 40, kLargura, 84);
    // The banner is drawn once at the label's 498×84 size.
    faixa->setPixmap(DesenharFaixa(faixa->size()));

    mPanel2 = CriarLegendaPasso(this, "Panel2", QRect(0, 124, kLargura, 34));

    mBtnQuentaUrbano = CriarBotaoModelo("Btn_QuentaUrbano", 0, 0);
    mBtnZenoFastaUrbano = CriarBotaoModelo("Btn_ZenoFastaUrbano", 1, 0);
    mBtnR9Rodoviario = CriarBotaoModelo("Btn_R9Rodoviario", 0, 1);
    mBtnTXM6Rodoviario = CriarBotaoModelo("Btn_TXM6Rodoviario", 1, 1);
    mBtnVentorMini = CriarBotaoModelo("Btn_VentorMini", 0, 2);
    mBtnBrisca = CriarBotaoModelo("Btn_Brisca", 1, 2);
    mBtnPainelUnitario = CriarBotaoModelo("Btn_PainelUnitario", 0, 3);
    mBtnAvulso = CriarBotaoModelo("Btn_Avulso", 1, 3);
    QPalette verde = mBtnAvulso->palette();
    verde.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    // The free-composition button is set apart with green text.
    mBtnAvulso->setPalette(verde);

    // The screen note is filled in by AtualizarNotaTela on each text load and each screen change.
    mPanel7 = new QLabel(this);
    mPanel7->setObjectName("Panel7");
    mPanel7->setGeometry(0, 340, kLargura, 58);
    mPanel7->setAlignment(Qt::AlignCenter);
    QPalette notaPaleta = mPanel7->palette();
    notaPaleta.setColor(QPalette::WindowText, QColor(0, 128, 0));
    mPanel7->setPalette(notaPaleta);

    mBarraStatus = new StatusPanels(this, QRect(0, kAltura - 22, kLargura, 22), 80, 300, 100);
    mBarraStatus->setObjectName("sb_BarraStatus");

    const struct {
        QPushButton* botao;
        ModeloOnibus modelo;
    } comPicker[] = {
        {mBtnQuentaUrbano, ModeloOnibus::moQuentaUrbano},
        {mBtnZenoFastaUrbano, ModeloOnibus::moZenoFastaUrbano},
        {mBtnR9Rodoviario, ModeloOnibus::moR9Rodoviario},
        {mBtnTXM6Rodoviario, ModeloOnibus::moTXM6Rodoviario},
        {mBtnVentorMini, ModeloOnibus::moVentorMini},
        {mBtnBrisca, ModeloOnibus::moBrisca},
    };
    // Each vehicle model button passes its model by value to the shared handler. The single-panel
    // and free-composition buttons have their own handlers below.
    for (const auto& b : comPicker) {
        const ModeloOnibus modelo = b.modelo;
        connect(b.botao, &QPushButton::clicked, this,
                [this, modelo] { EscolherModeloComPicker(modelo); });
    }
    connect(mBtnPainelUnitario, &QPushButton::clicked, this,
            &TFrm_TipoOnibus::Btn_PainelUnitarioClick);
    connect(mBtnAvulso, &QPushButton::clicked, this, &TFrm_TipoOnibus::Btn_AvulsoClick);
    connect(mBtnAbrirArquivo, &QPushButton::clicked, this, &TFrm_TipoOnibus::Btn_AbrirArquivoClick);
}

QPushButton* TFrm_TipoOnibus::CriarBotaoModelo(const char* nome, int coluna, int linha)
{
    constexpr int kMargem = 16, kEspaco = 10, kTopo = 168, kAlturaBotao = 36, kPasso = 42;
    // Two columns with 16-pixel margins and a 10-pixel gap give buttons 228 wide. Column 1 starts
    // at x = 254, and row 3 ends at y = 330, above the note at 340.
    const int largura = (kLargura - 2 * kMargem - kEspaco) / 2;
    auto* botao = CriarBotaoBarra(this, nome,
                                  QRect(kMargem + coluna * (largura + kEspaco),
                                        kTopo + linha * kPasso, largura, kAlturaBotao));
    return botao;
}

int TFrm_TipoOnibus::Executar(WizardContext& contexto, QWidget* parent)
{
    // The start timer callback is optional; when it is set, it is called before the window exists.
    if (contexto.pararTimerInicio)
        contexto.pararTimerInicio();
    TFrm_TipoOnibus janela(contexto, parent);
    // The default model is set after the window is built and before it runs.
    contexto.modeloOnibus = ModeloOnibus::moQuentaUrbano;
    return janela.exec();
}

void TFrm_TipoOnibus::CarregarTextos()
{
    // Called from showEvent and after each language change, so the texts follow the language
    // currently set.
    setWindowTitle(KeyText("TITULO_TIPOBUS"));
    mBtnAbrirArquivo->setText(KeyText("ABRIR_ARQUIVO_TIPOBUS"));
    mBtnAbrirArquivo->setToolTip(KeyText("DICA_ABRIR_ARQUIVO_TIPOBUS"));
    mBtnRecentes->setText(KeyText("RECENTES_TIPOBUS"));
    mBtnRecentes->setToolTip(KeyText("DICA_RECENTES_TIPOBUS"));
    const char* dicasBandeiras[3] = {"DICA_PORTUGUES_TIPOBUS", "DICA_ESPANHOL_TIPOBUS",
                                     "DICA_INGLES_TIPOBUS"};
    for (int idioma = 0; idioma < 3; ++idioma) {
        mBandeiras[idioma]->setToolTip(KeyText(dicasBandeiras[idioma]));
    }
    mPanel2->setText(KeyText("PASSO1_TIPOBUS"));
    mBarraStatus->DefinirTexto(2, KeyText("VERSAO_TIPOBUS") + ToQString(mContexto.TextoVersao())
                                      + " ");
    mBarraStatus->DefinirTexto(0, KeyText("TELA1_TIPOBUS"));
    mBtnQuentaUrbano->setText(KeyText("BUS_QUENTA"));
    mBtnZenoFastaUrbano->setText(KeyText("BUS_ZENO_FASTA"));
    mBtnTXM6Rodoviario->setText(KeyText("BUS_TXMX"));
    mBtnR9Rodoviario->setText(KeyText("BUS_R9RODOVIARIO"));
    mBtnVentorMini->setText(KeyText("BUS_VENTOR"));
    mBtnBrisca->setText(KeyText("BUS_BRISCA"));
    mBtnPainelUnitario->setText(KeyText("PAINEL_UNIT_TIPOBUS"));
    mBtnAvulso->setText(KeyText("PAINEL_AVULSO_TIPOBUS"));

    AtualizarNotaTela();
}

QString TFrm_TipoOnibus::NotaTela(const QSize& tela)
{
    // The resolution line takes width then height as its two arguments, and the system line takes
    // the platform name.
    return KeyText("RESOLUCAO_TELA_TIPOBUS").arg(tela.width()).arg(tela.height()) + "\n"
           + KeyText("RESOLUCAO2_TIPOBUS") + "\n" + KeyText("SISTEMA_TIPOBUS").arg(NomeDoSistema());
}

QString TFrm_TipoOnibus::NomeDoSistema()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows \u00A9");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::productType();
#endif
}

void TFrm_TipoOnibus::AtualizarNotaTela()
{
    // The screen the window stands on, or the main one before it is shown.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // When no screen can be found at all, the note shows 1024×768.
    mPanel7->setText(NotaTela(tela ? tela->size() : QSize(1024, 768)));
}

void TFrm_TipoOnibus::showEvent(QShowEvent* event)
{
    CarregarTextos();
    QDialog::showEvent(event);
    // Moved to another screen, or the screen changed its size: the note
    // follows.
    if (QWindow* janela = windowHandle(); janela && !mSegueTela) {
        mSegueTela = true;
        connect(janela, &QWindow::screenChanged, this, [this](QScreen* tela) {
            if (tela) {
                connect(tela, &QScreen::geometryChanged, this, &TFrm_TipoOnibus::AtualizarNotaTela,
                        Qt::UniqueConnection);
            }
            AtualizarNotaTela();
        });
        if (QScreen* tela = janela->screen()) {
            connect(tela, &QScreen::geometryChanged, this, &TFrm_TipoOnibus::AtualizarNotaTela,
                    Qt::UniqueConnection);
        }
    }
}

void TFrm_TipoOnibus::keyPressEvent(QKeyEvent* event)
{
    // Escape would end the program from here; only the close box does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TFrm_TipoOnibus::reject()
{
    // The close box ends this window with the closed result rather than QDialog's 0.
    done(kResultadoFechado);
}

void TFrm_TipoOnibus::DesativarTodos()
{
    // Every record is switched off using the model just chosen.
    for (auto& painel : mContexto.paineis)
        painel.DefinirAtivo(false, mContexto.modeloOnibus);
}

void TFrm_TipoOnibus::EscolherModeloComPicker(ModeloOnibus modelo)
{
    mContexto.modeloOnibus = modelo;
    DesativarTodos();
    // When step 2 returns Retornar or is closed, this window stays open and the panel set keeps
    // whatever step 2 left in it.
    if (TFrm_Onibus::Executar(mContexto, true, this) == kResultadoAceito)
        done(kResultadoAceito);
}

void TFrm_TipoOnibus::Btn_PainelUnitarioClick()
{
    mContexto.modeloOnibus = ModeloOnibus::moPainelUnitario;
    for (auto& painel : mContexto.paineis) {
        // Only the front position is switched on; the single panel needs no step 2 and accepts at
        // once.
        painel.DefinirAtivo(painel.Posicao() == PanelPosition::F, mContexto.modeloOnibus);
    }
    done(kResultadoAceito);
}

void TFrm_TipoOnibus::Btn_AvulsoClick()
{
    mContexto.modeloOnibus = ModeloOnibus::moAvulso;
    DesativarTodos();
    if (TFrm_ComposicaoPaineis::Executar(mContexto, true, this) == kResultadoAceito) {
        done(kResultadoAceito);
    }
}

void TFrm_TipoOnibus::Btn_AbrirArquivoClick()
{
    mContexto.modeloOnibus = ModeloOnibus::moArquivoExistente;
    const ArquivoEscolhido escolha = mContexto.EscolherArquivoAbrir(this);
    // The path is stored even when the choice failed; the window closes only on success.
    mContexto.arquivoParaAbrir = escolha.caminho;
    if (!escolha.falhou)
        done(kResultadoAbrirArquivo);
}

void TFrm_TipoOnibus::MudarIdioma(int idioma)
{
    TIdiomas::DefinirIdioma(idioma);
    // The language-change callback is optional and runs before this window reloads its own texts.
    if (mContexto.idiomaAlterado) {
        mContexto.idiomaAlterado();
    }
    CarregarTextos();
}

void TFrm_TipoOnibus::MontarMenuRecentes()
{
    QMenu* menu = mBtnRecentes->menu();
    // Existing actions are cleared first, so calling this again does not duplicate entries.
    menu->clear();
    for (const std::string& caminho : mContexto.projetosRecentes) {
        const QString texto = ToQString(caminho);
        const QFileInfo arquivo(texto);
        // Paths that are not existing files when the menu is built are left out, and the button is
        // disabled when none remain.
        if (!arquivo.isFile()) {
            continue;
        }
        QAction* entrada = menu->addAction(arquivo.fileName());
        entrada->setToolTip(texto);
        entrada->setStatusTip(texto);
        // The full path is captured by value, so the action keeps its own copy.
        connect(entrada, &QAction::triggered, this, [this, caminho] { AbrirRecente(caminho); });
    }
    menu->setToolTipsVisible(true);
    mBtnRecentes->setEnabled(!menu->isEmpty());
}

void TFrm_TipoOnibus::AbrirRecente(const std::string& caminho)
{
    // A file gone since the menu was made leaves the window open, as a
    // missing file in the open dialog does.
    mContexto.modeloOnibus = ModeloOnibus::moArquivoExistente;
    mContexto.arquivoParaAbrir = caminho;
    // The model and path are set even when the file is gone; the window just stays open.
    if (QFileInfo(ToQString(caminho)).isFile()) {
        done(kResultadoAbrirArquivo);
    }
}
