/*
 * Builds the main window: a vertical splitter with the scrolling work area above the destination
 * list, a green button bar below it and a three-panel status bar. A ProjectDocument holds the
 * destination table and the undo history. The list shows that table, and the document's signals
 * drive the window title, the list's kind, the restoring of work on undo and redo, and the pausing
 * of the editor's own history while a command is open. With a project, the project's actions,
 * buttons and list events come on; without one, AtualizarEstado turns them off. Actions are made
 * by name in NovaAcao and found again with Acao.
 */
#include "tfrm_principal.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cstdio>

#include "application.h"
#include "editorsettings.h"
#include "gridcolumnfit.h"
#include "iconesferramentas.h"
#include "idiomas.h"
#include "letreiro_version.h"
#include "qtext.h"
#include "qttranslation.h"
#include "tablecommands.h"
#include "textos.h"
#include "textosfixos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tprojeto.h"

namespace {

// The bar is 27 px high; its buttons are 25 (27 - 2) and sit at y 1.
constexpr int kAlturaBarraBotoes = 27;
constexpr int kLarguraBotao = 125;
constexpr int kLarguraVoltar = 149;
constexpr int kMargemDireita = 40;
constexpr int kEspacoBotoes = 2;
// Smallest width of the number column; the constructor widens it to fit the title.
constexpr int kLarguraColuna0 = 55;

QString T(std::string_view chave)
{
    return ToQString(Texto(chave));
}

bool ArquivoExiste(const std::string& caminho)
{
    // A directory of that name counts as missing.
    const QFileInfo info(ToQString(caminho));
    return info.exists() && info.isFile();
}

} // namespace

TFrm_Principal::TFrm_Principal(QWidget* parent)
    : QMainWindow(parent), mPaineis(store::CriarConjuntoPaineis()),
      mLarguras("Frm_Principal_Dbg_DestinosExtras")
{
    setObjectName(QStringLiteral("Frm_Principal"));
    setMinimumSize(800, 560);
    // Qt's own translations are loaded for the current language before any widget is built.
    CarregarTraducoesQt(TIdiomas::IdiomaAtual());
    mDocumento = std::make_unique<ProjectDocument>();
    // The document asks the window for a snapshot of the current work through this callback.
    mDocumento->CaptureWork = [this] { return RetratoTrabalho(); };
    connect(mDocumento.get(), &ProjectDocument::changedStateChanged, this,
            [this] { AtualizarTitulo(); });
    connect(mDocumento.get(), &ProjectDocument::kindNeeded, this,
            [this](bool extra) { MostrarTipoDaLista(extra); });
    connect(mDocumento.get(), &ProjectDocument::workRestored, this,
            [this](const WorkSnapshot& trabalho) { RestaurarTrabalho(trabalho); });
    // The editor's own history is paused from commandOpened to commandClosed; with no editor open,
    // nothing happens.
    connect(mDocumento.get(), &ProjectDocument::commandOpened, this, [this] {
        if (TFme_Painel* editor = Editor()) {
            editor->SuspenderHistorico();
        }
    });
    connect(mDocumento.get(), &ProjectDocument::commandClosed, this, [this] {
        if (TFme_Painel* editor = Editor()) {
            editor->RetomarHistorico();
        }
    });

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    mSplitter = new QSplitter(Qt::Vertical, central);
    mSplitter->setObjectName(QStringLiteral("JvSyncSplitter1"));
    mSplitter->setChildrenCollapsible(false);
    mAreaTrabalho = new QWidget(mSplitter);
    mAreaTrabalho->setObjectName(QStringLiteral("Pnl_AreaTrabalho"));
    auto* area = new QVBoxLayout(mAreaTrabalho);
    area->setContentsMargins(0, 0, 0, 0);
    // Narrower or lower than the editor needs, the work area scrolls rather
    // than squeezing the editor's footer out of sight.
    mRolagemTrabalho = new QScrollArea(mAreaTrabalho);
    mRolagemTrabalho->setObjectName(QStringLiteral("Pnl_RolagemTrabalho"));
    mRolagemTrabalho->setWidgetResizable(true);
    mRolagemTrabalho->setFrameShape(QFrame::NoFrame);
    area->addWidget(mRolagemTrabalho);
    mFmeDestinos = new TFme_Destinos(mSplitter);
    // From here on the grid shows the document's table, not one of the frame's own.
    mFmeDestinos->UsarDados(&mDocumento->Table());
    // Room for the buttons, the titles and five numbers.
    mFmeDestinos->setMinimumHeight(150);
    // The number column as designed, or wide enough for its title in this
    // program's font.
    const QFontMetrics medidas(mFmeDestinos->Dbg_DestinosExtras()->horizontalHeader()->font());
    // If the title measures 48 px, 48 + 14 = 62 beats 55 and the column is 62 px; a title under 41
    // px keeps it at 55.
    mFmeDestinos->DefinirLarguraColuna(
        0, std::max(kLarguraColuna0,
                    medidas.horizontalAdvance(QStringLiteral("N\u00BA Destino")) + 14));
    mLarguraColuna0 = mFmeDestinos->LarguraColuna(0);
    // Widths the fitter sets go through DefinirLarguraColuna, so they are never reported as user
    // drags.
    mAjusteColunas =
        new GridColumnFit(*mFmeDestinos->Dbg_DestinosExtras(), [this](int coluna, int largura) {
            mFmeDestinos->DefinirLarguraColuna(coluna, largura);
        });
    mSplitter->addWidget(mAreaTrabalho);
    mSplitter->addWidget(mFmeDestinos);
    // Extra height goes to the work area; the list keeps its own.
    mSplitter->setStretchFactor(0, 1);
    mSplitter->setStretchFactor(1, 0);
    mSplitter->setSizes({520, 180});
    coluna->addWidget(mSplitter, 1);

    // The bar's buttons must exist before MontarAcoes binds them to actions, and all of it before
    // AtualizarEstado at the end.
    MontarBarraBotoes();
    coluna->addWidget(mPnlBotoes);
    setCentralWidget(central);
    MontarBarraStatus();
    MontarAcoes();
    MontarVerificacao();
    MontarEditorFontes();

    // The window takes over the kind and departure-time clicks; its handlers call the frame's own
    // ones when they are done.
    mFmeDestinos->AoClicarTextoDestino = [this] { Fme_DestinosBtn_TextoDestinoClick(); };
    mFmeDestinos->AoClicarTextoExtra = [this] { Fme_DestinosBtn_TextoExtraClick(); };
    mFmeDestinos->AoClicarHorarioSaida = [this] { Fme_DestinosBtn_HorarioSaidaClick(); };
    connect(mFmeDestinos, &TFme_Destinos::colunaRedimensionada, this,
            [this](int column, int width) {
                Fme_DestinosDbg_DestinosExtrasColumnResized(column, width);
            });

    // Timer1Timer runs once a second for the life of the window.
    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    mTimer1->setInterval(1000);
    connect(mTimer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    mTimer1->start();

    // Six seconds after it starts, status panel 1 goes back to the link text.
    mTmrAvisoStatus = new QTimer(this);
    mTmrAvisoStatus->setSingleShot(true);
    mTmrAvisoStatus->setInterval(6000);
    connect(mTmrAvisoStatus, &QTimer::timeout, this,
            [this] { PainelStatus(1)->setText(TextoVinculo()); });

    // Starts with no project, so the project actions, buttons and list events are off.
    AtualizarEstado();
}

TFrm_Principal::~TFrm_Principal()
{
    // The document goes before the window's children: none of them may
    // hear of it any more, and the list lets go of its table.
    disconnect(mDocumento.get(), nullptr, this, nullptr);
    // The history is cleared before the project is reset.
    mDocumento->ClearHistory();
    mProjeto.reset();
    mFmeDestinos->UsarDados(nullptr);
}

std::string TFrm_Principal::FormatarVersao(int major, int minor)
{
    // Two digits each, zero-padded: 3 and 7 give "03.07". snprintf keeps the text within the
    // 32-byte buffer.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d.%02d", major, minor);
    return texto;
}

std::string TFrm_Principal::TextoVersao()
{
    return FormatarVersao(LETREIRO_VERSION_MAJOR, LETREIRO_VERSION_MINOR);
}

// Each action is added to the window and stored by name; a name made twice is replaced in the map.
// A shortcut is window-wide, and with no execute member no handler is connected here.
QAction* TFrm_Principal::NovaAcao(const char* name, const QString& caption, QKeySequence key,
                                  void (TFrm_Principal::*execute)())
{
    auto* acao = new QAction(caption, this);
    acao->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        acao->setShortcut(key);
        acao->setShortcutContext(Qt::WindowShortcut);
    }
    if (execute) {
        connect(acao, &QAction::triggered, this, [this, execute] { (this->*execute)(); });
    }
    addAction(acao);
    mAcoes[name] = acao;
    return acao;
}

void TFrm_Principal::MontarAcoes()
{
    // The captions name keys that were never bound to these actions; the
    // buttons show texts of their own.
    NovaAcao("Act_NovoProjeto", QStringLiteral("Novo Arquivo (F3)"), {},
             &TFrm_Principal::Act_NovoProjetoExecute);
    NovaAcao("Act_AbrirProjeto", QStringLiteral("Abrir Arquivo"), {},
             &TFrm_Principal::Act_AbrirProjetoExecute);
    // No member handler: this one is connected further down with a lambda.
    NovaAcao("Act_SalvarProjeto", QStringLiteral("Salvar Arquivo (F5)"), {}, nullptr);
    NovaAcao("Act_Salvar", T("SALVAR_PRINCIPAL"), QKeySequence(Qt::CTRL | Qt::Key_S),
             &TFrm_Principal::Act_SalvarExecute);
    NovaAcao("Act_SalvarComoProjeto", QStringLiteral("Salvar Arquivo Como"), {},
             &TFrm_Principal::Act_SalvarComoProjetoExecute);
    NovaAcao("Act_FecharProjeto", QStringLiteral("Fechar Arquivo (F6)"), {}, nullptr);
    NovaAcao("Act_TransferirProjeto", QStringLiteral("Gravar no PenDrive (F7)"), {},
             &TFrm_Principal::Act_TransferirProjetoExecute);
    NovaAcao("Act_ImprimirProjeto", QStringLiteral("Imprimir Arquivo (F8)"), {},
             &TFrm_Principal::Act_ImprimirProjetoExecute);
    NovaAcao("Act_VoltaraSelecao", QStringLiteral("Voltar a Sele\u00E7\u00E3o"), {},
             &TFrm_Principal::Act_VoltarASelecaoExecute);

    for (const char* nome :
         {"Act_ExcluirTexto", "Act_AdicinaTexto", "Act_ModoTexto", "Act_ModoGrafico",
          "Act_ExpadirEspaco", "Act_ComprimeEspaco", "Act_InverteLeds", "Act_CarregaTexto"}) {
        // The caption is the name without its four-character prefix: "Act_ModoTexto" shows
        // "ModoTexto".
        NovaAcao(nome, QString::fromLatin1(nome + 4), {}, nullptr);
    }
    // Alignment, clearing and the panel grid take F5 to F8 and F12 while the window is active.
    NovaAcao("Act_AlinhaEsquerda", QStringLiteral("Alinha Esquerda"), QKeySequence(Qt::Key_F5),
             &TFrm_Principal::Act_AlinhaEsquerdaExecute);
    NovaAcao("Act_AlinhaCentro", QStringLiteral("Alinha Centro"), QKeySequence(Qt::Key_F6),
             &TFrm_Principal::Act_AlinhaCentroExecute);
    NovaAcao("Act_AlinhaDireita", QStringLiteral("Alinha Direita"), QKeySequence(Qt::Key_F7),
             &TFrm_Principal::Act_AlinhaDireitaExecute);
    NovaAcao("Act_LimpaTudo", QStringLiteral("Limpa Tudo"), QKeySequence(Qt::Key_F8),
             &TFrm_Principal::Act_LimpaTudoExecute);
    NovaAcao("Act_QuadricularPainel", QStringLiteral("Quadricular Painel"),
             QKeySequence(Qt::Key_F12), &TFrm_Principal::Act_QuadricularPainelExecute);
    QAction* desfazer = NovaAcao("Act_Desfazer", QString(), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                 &TFrm_Principal::Desfazer);
    QAction* refazer = NovaAcao("Act_Refazer", QString(), QKeySequence(Qt::CTRL | Qt::Key_Y),
                                &TFrm_Principal::Refazer);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    refazer->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    desfazer->setIcon(DesenharIcone(IconeFerramenta::Desfazer));
    refazer->setIcon(DesenharIcone(IconeFerramenta::Refazer));
    // Any change in what can be undone or redone, or in the command names, rebuilds both actions.
    for (auto sinal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged}) {
        connect(mDocumento->History(), sinal, this, [this] { AtualizarAcoesHistorico(); });
    }
    for (auto sinal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged}) {
        connect(mDocumento->History(), sinal, this, [this] { AtualizarAcoesHistorico(); });
    }
    mBtnDesfazer->setDefaultAction(desfazer);
    mBtnRefazer->setDefaultAction(refazer);

    // Zoom: Ctrl and plus (also Ctrl and =, plus's key without Shift), minus, 0.
    QAction* maior =
        NovaAcao("Act_AumentarLeds", QString(), QKeySequence(Qt::CTRL | Qt::Key_Plus), nullptr);
    maior->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(maior, &QAction::triggered, this, [this] { MudarTamanhoLed(1); });
    connect(
        NovaAcao("Act_DiminuirLeds", QString(), QKeySequence(Qt::CTRL | Qt::Key_Minus), nullptr),
        &QAction::triggered, this, [this] { MudarTamanhoLed(-1); });
    NovaAcao("Act_LedsNormais", QString(), QKeySequence(Qt::CTRL | Qt::Key_0),
             &TFrm_Principal::TamanhoLedNormal);

    // The recent-files menu is rebuilt each time just before it opens.
    mBtnRecentes->setIcon(DesenharIcone(IconeFerramenta::Recentes));
    mBtnRecentes->setPopupMode(QToolButton::InstantPopup);
    mBtnRecentes->setMenu(new QMenu(mBtnRecentes));
    connect(mBtnRecentes->menu(), &QMenu::aboutToShow, this, [this] { MontarMenuRecentes(); });

    // Saving and closing answer whether the user went through with them.
    connect(Acao("Act_SalvarProjeto"), &QAction::triggered, this,
            [this] { Act_SalvarProjetoExecute(); });
    connect(Acao("Act_FecharProjeto"), &QAction::triggered, this,
            [this] { Act_FecharProjetoExecute(); });

    // Unlike the list's buttons, these only trigger their action and do not follow its enabled
    // state.
    auto ligar = [](QPushButton* botao, QAction* acao) {
        QObject::connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
    };
    ligar(mBtnSalvar, Acao("Act_SalvarProjeto"));
    ligar(mBtnImprimir, Acao("Act_ImprimirProjeto"));
    ligar(mBtnTransferir, Acao("Act_TransferirProjeto"));
    ligar(mBtnVoltar, Acao("Act_VoltaraSelecao"));
}

QAction* TFrm_Principal::Acao(const std::string& name) const
{
    // An unknown name gives null; callers that dereference the result rely on the name having been
    // made in NovaAcao.
    const auto achada = mAcoes.find(name);
    return achada == mAcoes.end() ? nullptr : achada->second;
}

// The bar is green and its buttons start hidden; AtualizarEstado shows them with a project and
// PosicionarBotoes places them.
void TFrm_Principal::MontarBarraBotoes()
{
    mPnlBotoes = new QWidget(this);
    mPnlBotoes->setObjectName(QStringLiteral("Pnl_Botoes"));
    mPnlBotoes->setFixedHeight(kAlturaBarraBotoes);
    mPnlBotoes->setAutoFillBackground(true);
    QPalette paleta = mPnlBotoes->palette();
    paleta.setColor(QPalette::Window, QColor(0, 128, 0));
    mPnlBotoes->setPalette(paleta);

    mLblSalvando = new QLabel(mPnlBotoes);
    mLblSalvando->setObjectName(QStringLiteral("Lbl_Salvando"));
    QPalette paletaRotulo = mLblSalvando->palette();
    paletaRotulo.setColor(QPalette::WindowText, Qt::white);
    mLblSalvando->setPalette(paletaRotulo);
    QFont fonte = mLblSalvando->font();
    fonte.setBold(true);
    mLblSalvando->setFont(fonte);
    mLblSalvando->setGeometry(8, 0, 420, kAlturaBarraBotoes);
    mLblSalvando->hide();

    auto botao = [this](const char* nome, int largura) {
        auto* b = new QPushButton(mPnlBotoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        // Buttons are 2 px shorter than the bar and are placed at y 1 by PosicionarBotoes.
        b->resize(largura, kAlturaBarraBotoes - 2);
        b->hide();
        return b;
    };
    mBtnSalvar = botao("Btn_SalvarProjeto", kLarguraBotao);
    mBtnImprimir = botao("Btn_ImprimirProjeto", kLarguraBotao);
    mBtnTransferir = botao("Btn_TransferirProjeto", kLarguraBotao);
    mBtnVoltar = botao("btn_VolaraSelecao", kLarguraVoltar);
    auto icone = [this](const char* nome) {
        auto* b = new QToolButton(mPnlBotoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        b->resize(kAlturaBarraBotoes - 2, kAlturaBarraBotoes - 2);
        b->hide();
        return b;
    };
    mBtnDesfazer = icone("Btn_Desfazer");
    mBtnRefazer = icone("Btn_Refazer");
    mBtnRecentes = icone("Btn_Recentes");
    QPalette vermelho = mBtnVoltar->palette();
    vermelho.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    mBtnVoltar->setPalette(vermelho);
}

void TFrm_Principal::MontarBarraStatus()
{
    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("stBarraStatus"));
    barra->setSizeGripEnabled(false);
    // Three panels of 80, 685 and 100 px: the screen name, the link text and the version.
    const int larguras[3] = {80, 685, 100};
    const Qt::Alignment alinhamentos[3] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                           Qt::AlignRight | Qt::AlignVCenter};
    for (std::size_t i = 0; i < mStatus.size(); ++i) {
        mStatus[i] = new QLabel(barra);
        mStatus[i]->setFixedWidth(larguras[i]);
        mStatus[i]->setAlignment(alinhamentos[i]);
        mStatus[i]->setFrameShape(QFrame::Panel);
        mStatus[i]->setFrameShadow(QFrame::Sunken);
        barra->addWidget(mStatus[i]);
    }
    setStatusBar(barra);
}

void TFrm_Principal::AtualizarEstado()
{
    const bool projeto = mProjeto != nullptr;
    // New and Open stay on with or without a project; every other listed action follows the
    // project.
    Acao("Act_NovoProjeto")->setEnabled(true);
    Acao("Act_AbrirProjeto")->setEnabled(true);
    for (const char* nome :
         {"Act_SalvarProjeto", "Act_FecharProjeto", "Act_TransferirProjeto",
          "Act_SalvarComoProjeto", "Act_ImprimirProjeto", "Act_ExcluirTexto", "Act_AdicinaTexto",
          "Act_ModoTexto", "Act_ModoGrafico", "Act_AlinhaEsquerda", "Act_AlinhaCentro",
          "Act_AlinhaDireita", "Act_ExpadirEspaco", "Act_ComprimeEspaco", "Act_InverteLeds",
          "Act_CarregaTexto", "Act_VerificarProjeto"}) {
        Acao(nome)->setEnabled(projeto);
    }

    LigarEventosLista();
    AplicarTextos();

    // Transfer and print are shown with a project but need it to have a file.
    const bool comArquivo = projeto && mProjeto->TemArquivo();
    mBtnVoltar->setVisible(projeto);
    mBtnTransferir->setVisible(projeto);
    mBtnTransferir->setEnabled(comArquivo);
    mBtnImprimir->setVisible(projeto);
    mBtnImprimir->setEnabled(comArquivo);
    mBtnSalvar->setVisible(projeto);
    mBtnVerificar->setVisible(projeto);
    mBtnEditorFontes->setVisible(projeto);
    mBtnDesfazer->setVisible(projeto);
    mBtnRefazer->setVisible(projeto);
    mBtnRecentes->setVisible(projeto);
    AtualizarAcoesHistorico();
    PosicionarBotoes();
}

void TFrm_Principal::LigarEventosLista()
{
    TFme_Destinos& lista = *mFmeDestinos;
    // Clearing every event also turns the list's buttons, keys and grid off through
    // AtualizarHabilitados.
    if (!mProjeto) {
        // Without a project the list's commands have nothing to work on:
        // with no handler its buttons, keys and grid are off.
        for (TFme_Destinos::Evento* evento :
             {&lista.OnAbrirDestino, &lista.OnSalvarDestino, &lista.OnDestinoSalvo,
              &lista.OnRemoverDestino, &lista.OnInserirAqui, &lista.OnInserirNoFinal,
              &lista.OnHorarioSaida, &lista.OnTrocarTipo}) {
            *evento = nullptr;
        }
        lista.AtualizarHabilitados();
        return;
    }
    lista.OnAbrirDestino = [this](QObject* sender) { CarregarDestino(sender); };
    // Storing and clearing the editors for the next number are one command.
    lista.OnSalvarDestino = [this](QObject* sender) {
        // The command opens before the editors are stored. If storing throws, it is aborted and
        // the exception rethrown; otherwise it stays open for OnDestinoSalvo, which the list fires
        // right after.
        mDocumento->BeginCommand(std::make_unique<StoreNumberCommand>(*mDocumento));
        try {
            SalvarDestino(sender);
        } catch (...) {
            mDocumento->AbortCommand();
            throw;
        }
    };
    lista.OnDestinoSalvo = [this](QObject* sender) {
        try {
            LimparEditores(sender);
        } catch (...) {
            mDocumento->AbortCommand();
            throw;
        }
        // The command closes only after the editors are cleared, so undo takes back both steps at
        // once.
        mDocumento->EndCommand();
    };
    lista.OnRemoverDestino = [this](QObject* sender) { RemoverDestino(sender); };
    lista.OnInserirAqui = [this](QObject* sender) { InserirDestinoAqui(sender); };
    lista.OnInserirNoFinal = [this](QObject* sender) { NovoDestinoNoFinal(sender); };
    lista.OnHorarioSaida = [this](QObject* sender) { InserirHorario(sender); };
    lista.OnTrocarTipo = [this](QObject* sender) { HabilitarFerramentasDestino(sender); };
    lista.AtualizarHabilitados();
}

void TFrm_Principal::PosicionarBotoes()
{
    // Laid out from the right edge, the way back to the selection outermost.
    const int y = 1;
    // In a 1024 px window the back button (149 px) goes to x 835, then each 125 px button goes 127
    // px further left: transfer at 708, print at 581, save at 454.
    int x = width() - (kMargemDireita + mBtnVoltar->width());
    mBtnVoltar->move(x, y);
    x -= kEspacoBotoes + mBtnTransferir->width();
    mBtnTransferir->move(x, y);
    x -= kEspacoBotoes + mBtnImprimir->width();
    mBtnImprimir->move(x, y);
    x -= kEspacoBotoes + mBtnSalvar->width();
    mBtnSalvar->move(x, y);
    x -= kEspacoBotoes + mBtnVerificar->width();
    mBtnVerificar->move(x, y);
    // Undo and redo beside the project buttons.
    x -= 2 * kEspacoBotoes + mBtnRefazer->width();
    mBtnRefazer->move(x, y);
    x -= kEspacoBotoes + mBtnDesfazer->width();
    mBtnDesfazer->move(x, y);
    x -= 2 * kEspacoBotoes + mBtnRecentes->width();
    mBtnRecentes->move(x, y);
    x -= kEspacoBotoes + mBtnEditorFontes->width();
    mBtnEditorFontes->move(x, y);
    // The progress text ends before the buttons.
    mLblSalvando->resize(std::max(0, x - mLblSalvando->x() - kEspacoBotoes), kAlturaBarraBotoes);
}

void TFrm_Principal::MontarMenuRecentes()
{
    QMenu* menu = mBtnRecentes->menu();
    menu->clear();
    menu->setToolTipsVisible(true);
    // Recent paths that are no longer files are left out; each entry captures its own path by
    // value.
    for (const std::string& caminho : EditorSettings::RecentProjects()) {
        const QString texto = ToQString(caminho);
        if (!QFileInfo(texto).isFile()) {
            continue;
        }
        QAction* entrada = menu->addAction(QFileInfo(texto).fileName());
        entrada->setToolTip(texto);
        connect(entrada, &QAction::triggered, this, [this, caminho] { AbrirRecente(caminho); });
    }
    if (menu->isEmpty()) {
        // An empty list gets one disabled entry saying there are no recent files.
        menu->addAction(T("SEM_RECENTES_PRINCIPAL"))->setEnabled(false);
    }
}

void TFrm_Principal::MudarTamanhoLed(int passo)
{
    if (TFme_Painel* editor = Editor()) {
        // The size saved is the one the editor ends up with, read back after the change.
        editor->DefinirTamanhoLed(editor->TamanhoLed() + passo);
        EditorSettings::SetLedSize(editor->TamanhoLed());
    }
}

void TFrm_Principal::TamanhoLedNormal()
{
    if (TFme_Painel* editor = Editor()) {
        editor->DefinirTamanhoLed(TFme_Painel::kLedPadrao);
        EditorSettings::SetLedSize(editor->TamanhoLed());
    }
}

// With a project file "/x/a.ov1" and ".ovn" the result is "/x/a.ovn". Without a file it is the
// folder of the most recent project with a trailing slash, and with no recent project it is empty.
QString TFrm_Principal::CaminhoProposto(const QString& extensao) const
{
    if (mProjeto && mProjeto->TemArquivo()) {
        const QFileInfo projeto(ToQString(mProjeto->NomeArquivo()));
        return projeto.dir().filePath(projeto.completeBaseName() + extensao);
    }
    // No file yet: where the last project was.
    const std::vector<std::string> recentes = EditorSettings::RecentProjects();
    if (!recentes.empty()) {
        return QFileInfo(ToQString(recentes.front())).dir().path() + QLatin1Char('/');
    }
    return QString();
}

void TFrm_Principal::AtualizarAcoesHistorico()
{
    QAction* desfazer = Acao("Act_Desfazer");
    QAction* refazer = Acao("Act_Refazer");
    // Does nothing until MontarAcoes has made both actions.
    if (!desfazer || !refazer) {
        return;
    }
    const bool projeto = mProjeto != nullptr;
    desfazer->setEnabled(projeto && mDocumento->History()->canUndo());
    refazer->setEnabled(projeto && mDocumento->History()->canRedo());
    // The words are looked up when the texts are applied, not at every key.
    auto texto = [](const QString& palavra, const QString& comando) {
        // No command to undo leaves the word alone; otherwise the command's name follows it after
        // a space.
        return comando.isEmpty() ? palavra : palavra + QLatin1Char(' ') + comando;
    };
    desfazer->setText(texto(mTextoDesfazer, mDocumento->History()->undoText()));
    refazer->setText(texto(mTextoRefazer, mDocumento->History()->redoText()));
    desfazer->setToolTip(desfazer->text() + QStringLiteral(" (Ctrl+Z)"));
    refazer->setToolTip(refazer->text() + QStringLiteral(" (Ctrl+Y, Ctrl+Shift+Z)"));
}

void TFrm_Principal::AplicarTextos()
{
    AtualizarTitulo();
    mLblSalvando->setText(T("SALVANDO_PRINCIPAL"));
    mBtnSalvar->setText(T("SALVA_HD_PRINCIPAL"));
    mBtnImprimir->setText(T("IMPR_ARQ_PRINCIPAL"));
    mBtnTransferir->setText(T("GRAV_PEN_PRINCIPAL"));
    mBtnVoltar->setText(T("VOLTA_SEL_PRINCIPAL"));
    mBtnVerificar->setText(T("VERIFICAR_PRINCIPAL"));
    Acao("Act_VerificarProjeto")->setText(T("VERIFICAR_PRINCIPAL"));
    mBtnEditorFontes->setToolTip(T("EDITOR_FONTES_PRINCIPAL") + QStringLiteral(": ")
                                 + T("DICA_EDITOR_FONTES_PRINCIPAL"));
    Acao("Act_EditorFontes")->setText(T("EDITOR_FONTES_PRINCIPAL"));
    // A caption longer than its button as designed widens the button.
    for (auto [botao, largura] :
         {std::pair{mBtnSalvar, kLarguraBotao}, std::pair{mBtnVerificar, kLarguraBotao},
          std::pair{mBtnImprimir, kLarguraBotao}, std::pair{mBtnTransferir, kLarguraBotao},
          std::pair{mBtnVoltar, kLarguraVoltar}}) {
        // A caption 130 px wide needs 130 + 16 = 146 px, so a 125 px button grows to 146; captions
        // that fit keep the designed width.
        botao->resize(std::max(largura, botao->fontMetrics().horizontalAdvance(botao->text()) + 16),
                      botao->height());
    }
    mBtnSalvar->setToolTip(T("DICA_SALVA_HD_PRINCIPAL"));
    mBtnVerificar->setToolTip(T("DICA_VERIFICAR_PRINCIPAL"));
    mBtnImprimir->setToolTip(T("DICA_IMPR_ARQ_PRINCIPAL"));
    mBtnTransferir->setToolTip(T("DICA_GRAV_PEN_PRINCIPAL"));
    mBtnVoltar->setToolTip(T("DICA_VOLTA_SEL_PRINCIPAL"));
    mBtnRecentes->setToolTip(T("DICA_RECENTES_PRINCIPAL"));
    // The words are stored here so AtualizarAcoesHistorico can build its captions without a
    // lookup.
    mTextoDesfazer = T("DESFAZER_PRINCIPAL");
    mTextoRefazer = T("REFAZER_PRINCIPAL");
    AtualizarAcoesHistorico();
    PosicionarBotoes();
    mStatus[0]->setText(T("TELA3_PRINCIPAL"));
    mStatus[1]->setText(TextoVinculo());
    const int idioma = TIdiomas::IdiomaAtual();
    const std::string depois = idioma == 1 || idioma == 2 ? " " : "";
    mStatus[2]->setText(ToQString(Texto("VERSAO_PRINCIPAL") + TextoVersao() + depois));

    mFmeDestinos->DefinirTituloColuna(0, T("NRO_DESTINO_PRINCIPAL"));
    for (int column = 1; column < mFmeDestinos->ContarColunas(); ++column) {
        mFmeDestinos->DefinirTituloColuna(
            column, ToQString(TituloColunaGrade(mFmeDestinos->CampoDaColuna(column))));
    }
    mFmeDestinos->Btn_RemoveDestino()->setText(T("REMOVE_DESTINO_PRINCIPAL"));
    mFmeDestinos->Btn_HorarioSaida()->setText(T("HORA_SAIDA_PRINCIPAL"));
    mFmeDestinos->Btn_TextoExtra()->setText(T("EXTRA_PRINCIPAL"));
    mFmeDestinos->Btn_TextoDestino()->setText(T("DESTINO_PRINCIPAL"));
    mFmeDestinos->Btn_SalvarDestino()->setText(T("SALVA_DESTINO_PRINCIPAL"));
    mFmeDestinos->AplicarTextosMenu();
    if (mFmeDestinos->Extra()) {
        // A list on extras keeps its own captions after a project command.
        mFmeDestinos->Btn_SalvarDestino()->setText(T("SLV_EXTRA"));
        mFmeDestinos->Btn_RemoveDestino()->setText(T("RMV_EXTRA"));
        mFmeDestinos->DefinirTituloColuna(0, ToQString(std::string("N\xBA Extra")));
    }
}

void TFrm_Principal::AtualizarTitulo()
{
    std::string titulo = Texto("TITULO_PRINCIPAL");
    if (mProjeto) {
        // The file name is shown only when the file exists and Save is enabled; otherwise the
        // new-project mark for the language is shown, and " *" is added while work is unsaved.
        const bool comArquivo =
            ArquivoExiste(mProjeto->NomeArquivo()) && Acao("Act_SalvarProjeto")->isEnabled();
        titulo += comArquivo ? " [ " + mProjeto->NomeArquivo() + " ]"
                             : MarcaProjetoNovo(TIdiomas::IdiomaAtual());
        if (TrabalhoNaoSalvo()) {
            titulo += " *";
        }
    }
    setWindowTitle(ToQString(titulo));
}

EscolhaArquivo TFrm_Principal::Escolher(const FileDialogRequest& request, bool mustExist)
{
    EscolhaArquivo escolha;
    // With no dialog set the path is empty, so the choice fails; the request's extension is added
    // where it is missing.
    const QString caminho = WithDefaultExtension(
        ExecutarDialogo ? ExecutarDialogo(request) : QString(), request.extension);
    escolha.caminho = FromQString(caminho);
    // A blank path fails, and so does a path that is not an existing file when mustExist is set.
    escolha.falhou = caminho.trimmed().isEmpty() || (mustExist && !QFileInfo(caminho).isFile());
    return escolha;
}

EscolhaArquivo TFrm_Principal::EscolherArquivoProjeto(bool salvarComo)
{
    const int idioma = TIdiomas::IdiomaAtual();
    return Escolher({true, T(salvarComo ? "SLV_TITULO_COMO" : "SLV_TITULO"),
                     ToQString(FiltroArquivoProjeto(idioma)), QStringLiteral(".ov1"),
                     CaminhoProposto(QStringLiteral(".ov1"))},
                    false);
}

EscolhaArquivo TFrm_Principal::EscolherArquivoAbrir()
{
    // The open project, or else the one used last.
    QString proposto = CaminhoProposto(QStringLiteral(".ov1"));
    const std::vector<std::string> recentes = EditorSettings::RecentProjects();
    // Without a project file the most recent project's own path is proposed, not just its folder.
    if (!(mProjeto && mProjeto->TemArquivo()) && !recentes.empty()) {
        proposto = ToQString(recentes.front());
    }
    return Escolher(
        {false, T("TITLE_ABR_ARQ"), T("FILTER_ABR_ARQ"), QStringLiteral(".ov1"), proposto}, true);
}

EscolhaArquivo TFrm_Principal::EscolherArquivoPenDrive()
{
    return Escolher({true, T("TITLE_SLV_PENDRIVE"), T("FILTER_SLV_PENDRIVE"),
                     QStringLiteral(".ovn"), CaminhoProposto(QStringLiteral(".ovn"))},
                    false);
}

bool TFrm_Principal::LerLarguraColuna(const std::string& field, int& width)
{
    return mLarguras.ReadOrPropose(field, width);
}

void TFrm_Principal::GravarLarguraColuna(const std::string& field, int width)
{
    mLarguras.Write(field, width);
}

void TFrm_Principal::Fme_DestinosDbg_DestinosExtrasColumnResized(int column, int width)
{
    // Columns out of range and the auto-fitted last column are not stored.
    if (column < 0 || column >= mFmeDestinos->ContarColunas()
        || mFmeDestinos->ColunaAutoAjustada(column)) {
        return;
    }
    // Never fails: a width the file cannot take is kept for the session.
    GravarLarguraColuna(mFmeDestinos->CampoDaColuna(column), width);
}

TProjeto& TFrm_Principal::CriarProjeto(QWidget* editor)
{
    // Any previous project is destroyed first, which clears the history, before the new one is
    // made.
    DestruirProjeto();
    mProjeto = std::make_unique<TProjeto>(editor);
    if (editor) {
        // The editor becomes the scroll area's widget and is shown inside it.
        mRolagemTrabalho->setWidget(editor);
        editor->show();
    }
    // Whenever the project's file name is set, transfer and print follow whether it has a file.
    mProjeto->AoDefinirNomeArquivo = [this](const TProjeto& projeto) {
        mBtnTransferir->setEnabled(projeto.TemArquivo());
        mBtnImprimir->setEnabled(projeto.TemArquivo());
    };
    return *mProjeto;
}

void TFrm_Principal::DestruirProjeto()
{
    // The commands point at the editor that goes with the project.
    LimparHistorico();
    mProjeto.reset();
    // The document lets go of what it was bound to once the project is gone.
    mDocumento->Unbind();
    // No project, no position columns: only the number column's title stays.
    mFmeDestinos->RemoverColunasDeRotulo();
    AtualizarAcoesHistorico();
}

void TFrm_Principal::MostrarProgresso(const std::string& chave)
{
    mLblSalvando->setText(T(chave));
    mLblSalvando->show();
    // Painted at once, so the text appears before a long operation that follows in the same turn
    // of the event loop.
    mLblSalvando->repaint();
}

void TFrm_Principal::EsconderProgresso()
{
    mLblSalvando->hide();
}

void TFrm_Principal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The texts are applied again each time the window is shown.
    AplicarTextos();
}

void TFrm_Principal::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The bar's buttons are laid out from the right edge, so they move with every resize.
    PosicionarBotoes();
}
