/*
 * Builds the main editing frame. It has a header with the graphics, colour, scrolling and font
 * tool frames plus model, size and simulator controls, a scroll box with a label and LED matrix
 * widget for each present panel position, and a footer holding the rotating-slot frame.
 * LigarFerramentas wires the tool callbacks to act on the active panel, mostly through Editar with
 * an EditKind. When a matrix gains focus or changes a property, Vincular loads the tools from it
 * and records it in mPainelAtivo. A size request passes from the header through PedirTamanho to
 * OnTamanhoPedido or AplicarTamanho, then DefinirTamanho resizes and Organizar restacks the
 * panels.
 */
#include "tfme_painel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "aosair.h"
#include "flexled.h"
#include "idiomas.h"
#include "ledmatrixwidget.h"
#include "modeloonibus.h"
#include "projectlimits.h"
#include "qtext.h"
#include "simulationtimeline.h"
#include "spinarrows.h"
#include "textosfixos.h"
#include "tfme_coresled.h"
#include "tfme_fontes.h"
#include "tfme_graficos.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"

// mPosicoes fixes eleven positions, each a panel number with its label key, and MontarPaineis
// reads the Presencas flags by index in this same order. The tool frames and group boxes are made
// without a parent and are reparented when MontarCabecalho adds them to layouts.
TFme_Painel::TFme_Painel(QWidget* parent, const Presencas& presentes)
    : QWidget(parent), mPosicoes{{{1, "ROTULO1"},
                                  {2, "ROTULO2"},
                                  {3, "ROTULO3"},
                                  {4, "ROTULO4"},
                                  {6, "ROTULO6"},
                                  {8, "ROTULO8"},
                                  {10, "ROTULO10"},
                                  {12, "ROTULO12"},
                                  {14, "ROTULO14"},
                                  {15, "ROTULO15"},
                                  {16, "ROTULO16"}}},
      mCabecalho(new QFrame(this)), mRodape(new QFrame(this)), mScrollBox(new QScrollArea(this)),
      mConteudoScroll(new QWidget), mFmeGraficos(new TFme_Graficos),
      mFmeCoresLED(new TFme_CoresLED), mFmeRolagem(new TFme_Rolagem), mFmeFontes(new TFme_Fontes),
      mFmeRotativo(new TFme_Rotativo(mRodape)), mGbxModelo(new QGroupBox),
      mGbxColunas(new QGroupBox), mGbxSimulador(new QGroupBox),
      mCboModelo(new QComboBox(mGbxModelo)),
      mSbtLinhas(new SpinArrows(QStringLiteral("Sbt_LINHAS"), mGbxColunas)),
      mSbtColunas(new SpinArrows(QStringLiteral("Sbt_COLUNAS"), mGbxColunas)),
      mLblLinhas(new QLabel(mGbxColunas)), mLblColunas(new QLabel(mGbxColunas)),
      mBtnInicia(new QToolButton(mGbxSimulador)), mBtnFinaliza(new QToolButton(mGbxSimulador)),
      mBtnGravarAnimacao(new QToolButton(mGbxSimulador)),
      mActVelocidadeSimulador(new QAction(this)), mActVelocidadeRua(new QAction(this)),
      mTmrSimulador(new QTimer(this)), mPopup(new QMenu(this)), mActCopiarPainel(new QAction(this)),
      mActColarPainel(new QAction(this))
{
    setObjectName(QStringLiteral("Fme_Painel"));
    mCabecalho->setObjectName(QStringLiteral("Pnl_Cabecalho"));
    mRodape->setObjectName(QStringLiteral("Pnl_Rodape"));
    mScrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    mTmrSimulador->setObjectName(QStringLiteral("Tmr_Simulador"));
    mPopup->setObjectName(QStringLiteral("PopupMenu1"));

    MontarCabecalho();
    // The tools carry long captions in Spanish ("Enciende Simulador",
    // "Desplazamiento"); a slightly smaller type keeps the header within a
    // 1024-pixel screen in every language.
    QFont fonteCabecalho = mCabecalho->font();
    // For example, a 9-point header font becomes 8.1 points.
    fonteCabecalho.setPointSizeF(fonteCabecalho.pointSizeF() * 0.9);
    mCabecalho->setFont(fonteCabecalho);

    mScrollBox->setWidget(mConteudoScroll);
    // Not resizable: Organizar sets the content size itself, and the box scrolls when the content
    // is larger than the view.
    mScrollBox->setWidgetResizable(false);
    mScrollBox->setFrameShape(QFrame::NoFrame);

    auto* rodape = new QHBoxLayout(mRodape);
    rodape->setContentsMargins(0, 2, 0, 2);
    rodape->addStretch(1);
    rodape->addWidget(mFmeRotativo);
    rodape->addStretch(1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(mCabecalho);
    coluna->addWidget(mScrollBox, 1);
    coluna->addWidget(mRodape);

    // While the timer runs, Tmr_SimuladorTimer gets a tick every 5 ms.
    mTmrSimulador->setInterval(5);
    connect(mTmrSimulador, &QTimer::timeout, this, [this] { Tmr_SimuladorTimer(); });

    // The alignment entries do what their keys do: the font frame's button,
    // on the active panel.
    for (auto [acao, botao] : {std::pair{&mActAlinhaEsquerda, mFmeFontes->Btn_AlinhaEsquerda()},
                               std::pair{&mActAlinhaCentro, mFmeFontes->Btn_AlinhaCentro()},
                               std::pair{&mActAlinhaDireita, mFmeFontes->Btn_AlinhaDireita()}}) {
        // A structured binding cannot be captured by a lambda before C++20, so the button is
        // copied to a plain local first.
        QToolButton* alvo = botao;
        *acao = mPopup->addAction(QString());
        connect(*acao, &QAction::triggered, this, [this, alvo] {
            // Goes through the button's own click, so Alinhar runs exactly as for a mouse click; a
            // disabled button, as while the panel scrolls, is skipped.
            if (PainelAtivo() && alvo->isEnabled() && !alvo->isChecked()) {
                alvo->click();
            }
        });
    }
    mPopup->addSeparator();
    mPopup->addAction(mFmeRotativo->Act_Limpar());
    mPopup->addSeparator();
    mActCopiarPainel->setObjectName(QStringLiteral("Act_CopiarPainel"));
    mActColarPainel->setObjectName(QStringLiteral("Act_ColarPainel"));
    mActCopiarPainel->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mActColarPainel->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mActColarPainel->setEnabled(false);
    for (QAction* acao : {mActCopiarPainel, mActColarPainel}) {
        // WindowShortcut together with addAction lets the keys reach these actions anywhere in the
        // window, not only from the open menu.
        acao->setShortcutContext(Qt::WindowShortcut);
        addAction(acao);
        mPopup->addAction(acao);
    }
    // An entry is triggered after the menu hides: the menu's panel is
    // forgotten only once that is done.
    connect(mPopup, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { mPainelDoMenu = 0; }); });
    // Both read their target through PainelDoMenu, so mPainelDoMenu must still hold the clicked
    // panel when they run; the deferred reset above keeps it until then.
    connect(mActCopiarPainel, &QAction::triggered, this, [this] { CopiarPainel(PainelDoMenu()); });
    connect(mActColarPainel, &QAction::triggered, this, [this] { ColarPainel(PainelDoMenu()); });

    // The look is chosen by the executable's file name alone.
    AplicarAparencia(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The matrices' option clicks open mPopup, so the panels are built only after the menu is
    // filled.
    MontarPaineis(presentes);
    AplicarTextos();

    // The frame fills its parent, whatever the parent's own layout.
    if (parent) {
        // The filter lets eventFilter follow later resizes; setGeometry here covers the size the
        // parent already has.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

bool TFme_Painel::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == parentWidget() && evento->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // Only observes: the event goes on to the base filter, so the parent still handles its own
    // resize.
    return QWidget::eventFilter(objeto, evento);
}

TFme_Painel::~TFme_Painel()
{
    mTmrSimulador->stop();
    // The matrices' events point back here: silence them before the
    // children go.
    for (auto& posicao : mPosicoes) {
        if (posicao.matriz) {
            TFlexLed& m = posicao.matriz->Matriz();
            m.OnRecebeFoco = nullptr;
            m.AoAlterarPropriedade = nullptr;
            m.AoClicarMouseOpcoes = nullptr;
        }
    }
}

// Lays out the header: the four tool frames in a row, the model box above the size box, then the
// simulator box, all inside an inner widget that stretches on both sides keep centred.
void TFme_Painel::MontarCabecalho()
{
    mGbxModelo->setObjectName(QStringLiteral("Gbx_Modelo"));
    mGbxColunas->setObjectName(QStringLiteral("Gbx_Colunas"));
    mGbxSimulador->setObjectName(QStringLiteral("Gbx_Simulador"));
    mCboModelo->setObjectName(QStringLiteral("Cbo_Modelo"));
    mLblLinhas->setObjectName(QStringLiteral("Lbl_LINHAS1"));
    mLblColunas->setObjectName(QStringLiteral("Lbl_COLUNAS1"));
    mBtnInicia->setObjectName(QStringLiteral("Btn_IniciaSimulador"));
    mBtnFinaliza->setObjectName(QStringLiteral("Btn_FinalizaSimulador"));

    auto* modelo = new QVBoxLayout(mGbxModelo);
    modelo->setContentsMargins(3, 2, 3, 2);
    modelo->addWidget(mCboModelo);
    mCboModelo->setFocusPolicy(Qt::NoFocus);
    mCboModelo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps room for at least 11 characters, so the combo does not resize with each list it holds.
    mCboModelo->setMinimumContentsLength(11);
    // activated fires only on a user pick, so the setCurrentIndex calls in MostrarTamanho and
    // DefinirTamanho never start a resize.
    connect(mCboModelo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { Cbo_ModeloChange(); });

    auto* tamanho = new QGridLayout(mGbxColunas);
    tamanho->setContentsMargins(3, 2, 3, 2);
    tamanho->addWidget(mSbtLinhas, 0, 0);
    tamanho->addWidget(mLblLinhas, 0, 1);
    tamanho->addWidget(mSbtColunas, 0, 2);
    tamanho->addWidget(mLblColunas, 0, 3);
    for (QLabel* rotulo : {mLblLinhas, mLblColunas}) {
        rotulo->setMinimumWidth(26);
        rotulo->setAlignment(Qt::AlignCenter);
    }
    connect(mSbtLinhas->Cima(), &QToolButton::clicked, this, [this] { Sbt_LINHASTopClick(); });
    connect(mSbtLinhas->Baixo(), &QToolButton::clicked, this, [this] { Sbt_LINHASBottomClick(); });
    connect(mSbtColunas->Cima(), &QToolButton::clicked, this, [this] { Sbt_COLUNASTopClick(); });
    connect(mSbtColunas->Baixo(), &QToolButton::clicked, this,
            [this] { Sbt_COLUNASBottomClick(); });

    auto* simulador = new QVBoxLayout(mGbxSimulador);
    simulador->setContentsMargins(3, 2, 3, 2);
    simulador->setSpacing(2);
    // An exclusive pair: checking start unchecks stop, and the reverse.
    auto* par = new QButtonGroup(this);
    for (QToolButton* botao : {mBtnInicia, mBtnFinaliza}) {
        botao->setCheckable(true);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        par->addButton(botao);
        simulador->addWidget(botao);
    }
    // Shows the simulator as stopped at start.
    mBtnFinaliza->setChecked(true);
    connect(mBtnInicia, &QToolButton::clicked, this, [this] { Btn_IniciaSimuladorClick(); });
    connect(mBtnFinaliza, &QToolButton::clicked, this, [this] { Btn_FinalizaSimuladorClick(); });
    mBtnGravarAnimacao->setObjectName(QStringLiteral("Btn_GravarAnimacao"));
    mBtnGravarAnimacao->setFocusPolicy(Qt::NoFocus);
    mBtnGravarAnimacao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    simulador->addWidget(mBtnGravarAnimacao);
    // The speed is chosen from the button's menu; a click records with the
    // last one chosen.
    auto* velocidades = new QActionGroup(this);
    auto* menuVelocidade = new QMenu(mBtnGravarAnimacao);
    for (QAction* acao : {mActVelocidadeSimulador, mActVelocidadeRua}) {
        acao->setCheckable(true);
        velocidades->addAction(acao);
        menuVelocidade->addAction(acao);
    }
    mActVelocidadeSimulador->setChecked(true);
    mBtnGravarAnimacao->setMenu(menuVelocidade);
    // MenuButtonPopup splits the button: its arrow opens the speed menu, and its main part emits
    // clicked.
    mBtnGravarAnimacao->setPopupMode(QToolButton::MenuButtonPopup);
    connect(mBtnGravarAnimacao, &QToolButton::clicked, this, [this] {
        if (OnGravarAnimacao) {
            OnGravarAnimacao(*this);
        }
    });

    // The inner panel stays centred however wide the header is.
    auto* interno = new QWidget(mCabecalho);
    interno->setObjectName(QStringLiteral("Pnl_CabecalhoInterno"));
    auto* ferramentas = new QHBoxLayout(interno);
    ferramentas->setContentsMargins(4, 2, 4, 2);
    ferramentas->setSpacing(3);
    // The tools keep their size: a narrow window clips the header rather
    // than squeezing its buttons into unreadable slivers.
    ferramentas->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* w :
         std::initializer_list<QWidget*>{mFmeGraficos, mFmeCoresLED, mFmeRolagem, mFmeFontes}) {
        ferramentas->addWidget(w);
    }
    // The model and its rows and columns share one column, so the header
    // fits a 1024-pixel screen.
    auto* tamanhos = new QVBoxLayout;
    tamanhos->setSpacing(0);
    tamanhos->addWidget(mGbxModelo);
    tamanhos->addWidget(mGbxColunas);
    ferramentas->addLayout(tamanhos);
    ferramentas->addWidget(mGbxSimulador);
    auto* cabecalho = new QHBoxLayout(mCabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    cabecalho->addStretch(1);
    cabecalho->addWidget(interno);
    cabecalho->addStretch(1);
}

// Every caption and tip comes from a KeyText key; the two speed entries put their
// columns-per-second figure into the text with arg.
void TFme_Painel::AplicarTextos()
{
    mGbxSimulador->setTitle(KeyText("SIMULADOR_PRINCIPAL"));
    mGbxModelo->setTitle(KeyText("MODELO_PRINCIPAL"));
    mGbxColunas->setTitle(KeyText("LINCOL_PRINCIPAL"));
    mBtnInicia->setText(KeyText("LIGASIMULADOR_PRINCIPAL"));
    mBtnFinaliza->setText(KeyText("DESLIGASIMULADOR_PRINCIPAL"));
    mActCopiarPainel->setText(KeyText("COPIAR_PAINEL_PRINCIPAL"));
    mActColarPainel->setText(KeyText("COLAR_PAINEL_PRINCIPAL"));
    // The keys are the main window's; the menu shows them after a tab.
    mActAlinhaEsquerda->setText(KeyText("ALINHA_ESQUERDA_PAINEL") + QStringLiteral("\tF5"));
    mActAlinhaCentro->setText(KeyText("ALINHA_CENTRO_PAINEL") + QStringLiteral("\tF6"));
    mActAlinhaDireita->setText(KeyText("ALINHA_DIREITA_PAINEL") + QStringLiteral("\tF7"));
    mCboModelo->setToolTip(KeyText("DICA_MODELO_PRINCIPAL"));
    mSbtLinhas->setToolTip(KeyText("DICA_LINHAS_PRINCIPAL"));
    mSbtColunas->setToolTip(KeyText("DICA_COLUNAS_PRINCIPAL"));
    mBtnInicia->setToolTip(KeyText("DICA_LIGASIMULADOR_PRINCIPAL"));
    mBtnFinaliza->setToolTip(KeyText("DICA_DESLIGASIMULADOR_PRINCIPAL"));
    mBtnGravarAnimacao->setText(KeyText("GRAVARANIMACAO_PRINCIPAL"));
    mBtnGravarAnimacao->setToolTip(KeyText("DICA_GRAVARANIMACAO_PRINCIPAL"));
    mActVelocidadeSimulador->setText(
        KeyText("VELOCIDADE_SIMULADOR_ANIMACAO").arg(simulation::kSimulatorColumnsPerSecond));
    mActVelocidadeRua->setText(
        KeyText("VELOCIDADE_RUA_ANIMACAO").arg(simulation::kStreetColumnsPerSecond));
}

// The street speed is used only when its entry is checked; the exclusive action group keeps
// exactly one of the two checked.
int TFme_Painel::ColunasPorSegundoAnimacao() const
{
    return mActVelocidadeRua->isChecked() ? simulation::kStreetColumnsPerSecond
                                          : simulation::kSimulatorColumnsPerSecond;
}

// Puts undo and redo at the top of the panel menu, above the alignment entries, with a separator
// after them; if either action is null, nothing is added.
void TFme_Painel::DefinirAcoesHistorico(QAction* desfazer, QAction* refazer)
{
    if (!desfazer || !refazer) {
        return;
    }
    QAction* primeira = mPopup->actions().value(0);
    mPopup->insertAction(primeira, desfazer);
    mPopup->insertAction(primeira, refazer);
    mPopup->insertSeparator(primeira);
}

void TFme_Painel::DefinirTamanhoLed(int pixels)
{
    // Clamped to kMenorLed..kMaiorLed, so every matrix gets the same legal LED size; Organizar
    // then restacks the panels by their current sizes.
    mTamanhoLed = std::clamp(pixels, kMenorLed, kMaiorLed);
    ParaCadaMatriz([this](Posicao& p) {
        p.matriz->Matriz().SetTamanhoLed(mTamanhoLed);
        p.matriz->update();
    });
    Organizar();
}

void TFme_Painel::AplicarAparencia(const QString& nomeExecutavel)
{
    // Only that exact file name selects the system button colour and the light beige scroll area;
    // any other name gives the blue header and light blue scroll area.
    const bool variante = nomeExecutavel == QLatin1String("Lumivaria10.exe");
    const QColor botao = QApplication::palette().color(QPalette::Button);
    const QColor cabecalho = variante ? botao : QColor(0, 0, 255);
    const QColor scroll = variante ? QColor(221, 218, 185) : QColor(166, 202, 240);
    for (QWidget* w : std::initializer_list<QWidget*>{mCabecalho, mRodape}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, cabecalho);
        // Group captions stay legible on the dark blue.
        p.setColor(QPalette::WindowText, variante
                                             ? QApplication::palette().color(QPalette::WindowText)
                                             : QColor(Qt::white));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    QPalette p = mConteudoScroll->palette();
    p.setColor(QPalette::Window, scroll);
    mConteudoScroll->setPalette(p);
    mConteudoScroll->setAutoFillBackground(true);
    // The box shares the content's palette, so any area outside the content matches it.
    mScrollBox->setPalette(p);
    mScrollBox->setAutoFillBackground(true);
}

void TFme_Painel::MontarPaineis(const Presencas& presentes)
{
    // presentes[i] belongs to mPosicoes[i]. An absent position loses any label and matrix it had,
    // and a present one reuses existing widgets, so a later call with other flags adds and removes
    // panels.
    for (std::size_t i = 0; i < mPosicoes.size(); ++i) {
        Posicao& posicao = mPosicoes[i];
        if (presentes[i]) {
            if (!posicao.rotulo) {
                posicao.rotulo = new QLabel(mConteudoScroll);
                posicao.rotulo->setObjectName(QStringLiteral("Lbl_Painel%1").arg(posicao.painel));
            }
            posicao.rotulo->setText(KeyText(posicao.chaveRotulo));
            posicao.rotulo->setToolTip(KeyText("DICA_PAINEL_PRINCIPAL"));
            posicao.rotulo->adjustSize();
            posicao.rotulo->show();
            if (!posicao.matriz) {
                posicao.matriz = new LedMatrixWidget(mConteudoScroll);
                posicao.matriz->setObjectName(QStringLiteral("Painel%1").arg(posicao.painel));
            }
            posicao.matriz->show();
            posicao.matriz->SetTag(posicao.painel);
            TFlexLed& m = posicao.matriz->Matriz();
            m.SetTamanhoLed(mTamanhoLed);
            // Both focus and property changes rebind the tools to this panel; the index is
            // captured and looked up again in mPosicoes at call time.
            m.OnRecebeFoco = [this, i](TFlexLed&) { AoReceberFoco(mPosicoes[i]); };
            m.AoAlterarPropriedade = [this, i](TFlexLed&) { AoReceberFoco(mPosicoes[i]); };
            m.AoClicarMouseOpcoes = [this](TFlexLed& matriz, int x, int y) {
                AoClicarOpcoes(matriz, x, y);
            };
            posicao.matriz->AoComecarEdicao = [this](EditKind tipo) { ComecarEdicao(tipo); };
            posicao.matriz->AoTerminarEdicao = [this] { TerminarEdicao(); };
            posicao.matriz->AoFaltarGlifo = [this](unsigned char codigo, TTipoFonte fonte) {
                if (OnGlifoAusente) {
                    OnGlifoAusente(codigo, fonte);
                }
            };
        } else {
            // Deleting null is a no-op, so positions that never had widgets pass through unharmed.
            delete posicao.rotulo;
            posicao.rotulo = nullptr;
            delete posicao.matriz;
            posicao.matriz = nullptr;
        }
    }
    // The tools are wired after the matrices exist; Reiniciar(true) then resets every tool frame
    // and clears every matrix.
    LigarFerramentas();
    Reiniciar(true);
}

void TFme_Painel::LigarFerramentas()
{
    // Each tool change applies to whichever panel is active when it fires; with no matrix, the
    // edit body does nothing.
    mFmeFontes->AoAlterarFonte = [this](TFme_Fontes& f) {
        Editar(EditKind::Font, [&] {
            if (LedMatrixWidget* ativo = PainelAtivo()) {
                ativo->Matriz().SetFonteUtilizada(f.Fonte());
            }
        });
    };
    mFmeFontes->AoAlinhar = [this](TFme_Fontes&, int valor) {
        Editar(EditKind::Alignment, [&] {
            if (LedMatrixWidget* ativo = PainelAtivo()) {
                ativo->Matriz().SetAlinhamento(static_cast<TAlinhamento>(valor));
            }
        });
    };
    mFmeFontes->AoAlterarEspacamento = [this](TFme_Fontes&, int passo) {
        LedMatrixWidget* ativo = PainelAtivo();
        // Returns before Editar when there is no active panel or no step.
        if (!ativo || passo == 0) {
            return;
        }
        Editar(EditKind::Spacing, [&] {
            TFlexLed& m = ativo->Matriz();
            if (passo > 0) {
                // Only the sign of passo matters: the distance always moves by one, with the
                // matrix's MaiorColunaCriada as the second argument.
                m.AumentarDistancia(1, m.MaiorColunaCriada());
            } else {
                m.DiminuirDistancia(1, m.MaiorColunaCriada());
            }
        });
    };
    mFmeCoresLED->AoAlterar = [this](TFme_CoresLED&) {
        // The frame tells of both; a new division column is the division's edit.
        LedMatrixWidget* ativo = PainelAtivo();
        // Example: if the matrix divides at column 28 and the frame now says 32, this is a
        // Division edit; if both say 28, only the colours changed.
        const bool divisao =
            ativo && ativo->Matriz().DivisaoNaColuna() != mFmeCoresLED->ColunaDivisao();
        Editar(divisao ? EditKind::Division : EditKind::Colours, [this] { AoAlterarCores(); });
    };
    // Not an Editar edit, and applied to every present matrix, not only the active one: graphics
    // on sets ModoGrafico with the frame's pen thickness, and graphics off sets ModoTexto.
    mFmeGraficos->AoAlterar = [this](TFme_Graficos& g) {
        ParaCadaMatriz([&](Posicao& p) {
            TFlexLed& m = p.matriz->Matriz();
            if (g.Habilitado()) {
                m.SetModo(ModoGrafico);
                m.SetEspessuraLapis(g.Espessura());
            } else {
                m.SetModo(ModoTexto);
            }
        });
    };
    mFmeRolagem->AoAlterar = [this](TFme_Rolagem&) {
        Editar(EditKind::Scrolling, [this] { AoAlterarRolagem(); });
    };
    // The rotating frame's edits go through the same Editar path as the tools' edits.
    mFmeRotativo->AoEditar = [this](EditKind tipo, const std::function<void()>& edicao) {
        Editar(tipo, edicao);
    };
    mFmeRotativo->OnGuardarRotativo = [this](TFme_Rotativo&) { GuardarRotativo(); };
    mFmeRotativo->OnCarregarRotativo = [this](TFme_Rotativo&) { CarregarRotativo(); };
    mFmeRotativo->OnLimparRotativo = [this](TFme_Rotativo&) { LimparRotativo(); };
    mFmeRotativo->OnRetornaPainelAtivo = [this](TFme_Rotativo&) { return RetornaPainelAtivo(); };
}

PaineisAtivos TFme_Painel::RetornaPainelAtivo() const
{
    PaineisAtivos resposta;
    for (std::size_t i = 0; i < mPosicoes.size(); ++i) {
        resposta.presentes[i] = mPosicoes[i].matriz != nullptr;
    }
    // With no panel present, painelAtivo is reported as 0 instead of the stale mPainelAtivo.
    const bool algum =
        std::any_of(resposta.presentes.begin(), resposta.presentes.end(), [](bool b) { return b; });
    resposta.painelAtivo = algum ? mPainelAtivo : 0;
    return resposta;
}

void TFme_Painel::AoAlterarCores()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        TFlexLed& m = ativo->Matriz();
        // The third colour passed is always kCorPreta. Focar afterwards returns typing to the
        // matrix and reloads the tools from it.
        m.DefinirCores(mFmeCoresLED->CorDivisao(), mFmeCoresLED->CorPrincipal(), kCorPreta);
        m.SetDivisaoNaColuna(mFmeCoresLED->ColunaDivisao());
    }
    Focar();
}

LedMatrixWidget* TFme_Painel::Matriz(int painel) const
{
    for (const auto& posicao : mPosicoes) {
        // Panel 1 and any unknown number fall through to the first position, which is panel 1. For
        // example, Matriz(99) returns panel 1's widget, or null if panel 1 is absent.
        if (posicao.painel == painel && painel != 1) {
            return posicao.matriz;
        }
    }
    return mPosicoes[0].matriz;
}

QLabel* TFme_Painel::Rotulo(int painel) const
{
    // Unlike Matriz, an unknown number yields null rather than the first label.
    for (const auto& posicao : mPosicoes) {
        if (posicao.painel == painel) {
            return posicao.rotulo;
        }
    }
    return nullptr;
}

// When the recorded panel has no matrix, the first present one becomes active and mPainelAtivo is
// updated. Example: if active panel 3 is removed, panel 1 is absent and panel 2 is present, panel
// 2 becomes active. The result is null only when no panel exists.
LedMatrixWidget* TFme_Painel::PainelAtivo()
{
    for (const auto& posicao : mPosicoes) {
        if (posicao.painel == mPainelAtivo && posicao.matriz) {
            return posicao.matriz;
        }
    }
    for (const auto& posicao : mPosicoes) {
        if (posicao.matriz) {
            mPainelAtivo = posicao.painel;
            return posicao.matriz;
        }
    }
    return nullptr;
}

void TFme_Painel::PreencherModelos()
{
    // Blocked so that clearing and refilling emit no combo signals; the names are in the current
    // language, which the lookups by text in MostrarTamanho and DefinirTamanho depend on.
    const QSignalBlocker bloqueio(mCboModelo);
    const int idioma = TIdiomas::IdiomaAtual();
    mCboModelo->clear();
    for (const auto& modelo : store::ModelosPainel()) {
        mCboModelo->addItem(ToQString(NomeModeloPainel(idioma, modelo.linhas, modelo.colunas)));
    }
}

void TFme_Painel::MostrarTamanho(int linhas, int colunas)
{
    const QSignalBlocker bloqueio(mCboModelo);
    const AoSair organizar([this] { Organizar(); });
    mLblColunas->setText(QString::number(colunas));
    mLblLinhas->setText(QString::number(linhas));
    const QString texto = ToQString(NomeModeloPainel(TIdiomas::IdiomaAtual(), linhas, colunas));
    // A size that matches no model gives findText -1, and setCurrentIndex(-1) leaves the combo
    // with no selected item.
    mCboModelo->setCurrentIndex(mCboModelo->findText(texto, Qt::MatchExactly));
}

void TFme_Painel::DefinirTamanho(int painel, int linhas, int colunas)
{
    // Returns early when the requested panel has no matrix, or, for an unknown number, when panel
    // 1 has none.
    LedMatrixWidget* matriz = Matriz(painel);
    if (!matriz) {
        return;
    }
    const QSignalBlocker bloqueio(mCboModelo);
    const AoSair organizar([this] { Organizar(); });
    matriz->Matriz().SetNroLinhas(linhas);
    matriz->Matriz().SetNroColunas(colunas);
    mLblColunas->setText(QString::number(colunas));
    mLblLinhas->setText(QString::number(linhas));
    // The row count picks the font when the store has one for it; tfNenhum leaves the font frame
    // as it is. DefinirFonte notifies, so the font reaches the active panel through the font
    // frame's callback.
    const auto fonte = static_cast<TTipoFonte>(store::FontePorLinhas(linhas));
    if (fonte != tfNenhum) {
        mFmeFontes->DefinirFonte(fonte);
    }
    const QString texto = ToQString(NomeModeloPainel(TIdiomas::IdiomaAtual(), linhas, colunas));
    mCboModelo->setCurrentIndex(mCboModelo->findText(texto, Qt::MatchExactly));
}

void TFme_Painel::Reiniciar(bool reiniciarFerramentas)
{
    // The model list is rebuilt on every reset, so its names follow the current language.
    PreencherModelos();
    mFmeRotativo->Reiniciar();
    // Without the flag, only the rotating frame resets and every matrix returns to text mode,
    // while contents and scrolling stay.
    if (reiniciarFerramentas) {
        mFmeRolagem->Reiniciar();
        mFmeGraficos->Reiniciar();
        mFmeCoresLED->Reiniciar();
        // The scrolling frame speaks for the active matrix only; every
        // matrix stops scrolling here.
        ParaCadaMatriz([](Posicao& p) {
            p.matriz->Matriz().SetRolagem(tsNenhum);
            p.matriz->Matriz().Limpar();
        });
    }
    ParaCadaMatriz([](Posicao& p) { p.matriz->Matriz().SetModo(ModoTexto); });
    AtualizarMarcasSlots();
}

void TFme_Painel::Organizar()
{
    // Stacks a label then a matrix for each present panel, starting at y = 1, 10 px from the left
    // and 1 px apart. Labels use their size hint and matrices their current size. Example: a 15 px
    // label and a 40 px matrix put the next label at 1 + 16 + 41 = 58.
    int topo = 1;
    int largura = 0;
    for (auto& posicao : mPosicoes) {
        if (!posicao.matriz) {
            continue;
        }
        for (QWidget* w :
             {static_cast<QWidget*>(posicao.rotulo), static_cast<QWidget*>(posicao.matriz)}) {
            const QSize tamanho = w == posicao.rotulo ? w->sizeHint() : w->size();
            w->setGeometry(10, topo, tamanho.width(), tamanho.height());
            topo += tamanho.height() + 1;
            largura = std::max(largura, 10 + tamanho.width());
        }
    }
    // Adds 10 px on the right to match the left margin.
    mConteudoScroll->resize(largura + 10, topo);
    // Room for a panel or two; below that the panels scroll in their box.
    mScrollBox->setMinimumHeight(std::min(topo + 2, 160));
}

void TFme_Painel::Focar()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        // Turns typing on in the active matrix, then reloads the tools from it.
        ativo->Matriz().AtivarDigitacao();
        VincularAtivo();
    }
}

void TFme_Painel::VincularAtivo()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        Vincular(*ativo);
    }
}

void TFme_Painel::Vincular(LedMatrixWidget& widget)
{
    TFlexLed& matriz = widget.Matriz();
    MostrarTamanho(matriz.NroLinhas(), matriz.NroColunas());
    const bool rola = matriz.Rolagem() != tsNenhum;
    // While the matrix scrolls, the rotating frame and the formatting buttons are disabled.
    mFmeRolagem->MostrarRolagem(rola);
    mFmeRotativo->Habilitar(!rola);
    mFmeFontes->HabilitarFormatacao(!rola);
    mFmeCoresLED->CarregarDaMatriz(matriz);
    mFmeFontes->MostrarFonte(matriz.FonteUtilizada());
    mFmeGraficos->MostrarModo(matriz.Modo() == ModoGrafico);
    // mPainelAtivo changes only after every tool shows this matrix.
    mPainelAtivo = widget.Tag();
    mFmeRotativo->SetGuardarAntesDeTrocar(true);
    // The time shown is the newly active panel's.
    mFmeRotativo->MostrarSlotAtual();
    AtualizarMarcasSlots();
}

void TFme_Painel::AoReceberFoco(Posicao& posicao)
{
    // Loading a slot moves the cursor and sets fonts, which report back
    // here; one pass at a time. The slot shown stays: text typed on slot N
    // goes into slot N whichever panel it is typed on.
    if (mNoFoco || !posicao.matriz || !VincularFerramentas) {
        // With VincularFerramentas unset, focus changes leave the tools alone.
        return;
    }
    mNoFoco = true;
    const AoSair fim([this] { mNoFoco = false; });
    Vincular(*posicao.matriz);
}

void TFme_Painel::AoClicarOpcoes(TFlexLed& matriz, int x, int y)
{
    // No menu while the matrix simulates.
    if (matriz.Modo() == ModoSimulador) {
        return;
    }
    for (const auto& posicao : mPosicoes) {
        // The panel is found by matrix address; mPainelDoMenu remembers it for copy and paste, and
        // the menu opens at the click point mapped to screen coordinates.
        if (posicao.matriz && &posicao.matriz->Matriz() == &matriz) {
            mPainelDoMenu = posicao.painel;
            mPopup->popup(posicao.matriz->mapToGlobal(QPoint(x, y)));
            return;
        }
    }
}

void TFme_Painel::Cbo_ModeloChange()
{
    const int indice = mCboModelo->currentIndex();
    // Also rejects -1, the index left when a shown size matches no model.
    if (indice < 0 || indice >= store::kQuantidadeModelosPainel) {
        return;
    }
    // Disabled during the resize so a second pick cannot start another one; reabilitar turns it
    // back on.
    mCboModelo->setEnabled(false);
    const AoSair reabilitar([this] { mCboModelo->setEnabled(true); });
    const store::TamanhoPainel& modelo = store::ModelosPainel()[static_cast<std::size_t>(indice)];
    if (PainelAtivo()) {
        PedirTamanho(modelo.linhas, modelo.colunas);
    }
    Focar();
}

void TFme_Painel::PedirTamanho(int linhas, int colunas)
{
    // Goes through Matriz, which maps an unknown mPainelAtivo to panel 1.
    const LedMatrixWidget* ativo = Matriz(mPainelAtivo);
    if (!ativo) {
        return;
    }
    // An unchanged size makes no edit and only restores the header's display, for example after
    // re-picking the model already shown.
    if (ativo->Matriz().NroLinhas() == linhas && ativo->Matriz().NroColunas() == colunas) {
        MostrarTamanhoAtivo();
        return;
    }
    // With a host handler, the host decides; without one, the size is applied at once as a
    // PanelSize edit.
    if (OnTamanhoPedido) {
        OnTamanhoPedido(mPainelAtivo, linhas, colunas);
    } else {
        AplicarTamanho(mPainelAtivo, linhas, colunas);
    }
}

void TFme_Painel::AplicarTamanho(int painel, int linhas, int colunas)
{
    Editar(EditKind::PanelSize, [&] { DefinirTamanho(painel, linhas, colunas); });
}

void TFme_Painel::MostrarTamanhoAtivo()
{
    if (const LedMatrixWidget* ativo = Matriz(mPainelAtivo)) {
        MostrarTamanho(ativo->Matriz().NroLinhas(), ativo->Matriz().NroColunas());
    }
}

void TFme_Painel::Sbt_LINHASTopClick()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        const TFlexLed& m = ativo->Matriz();
        // Rows step by one within 1..kMaxPanelRows; at a limit the request equals the current
        // size, so PedirTamanho only refreshes the display.
        PedirTamanho(std::min(m.NroLinhas() + 1, store::kMaxPanelRows), m.NroColunas());
    }
}

void TFme_Painel::Sbt_LINHASBottomClick()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        const TFlexLed& m = ativo->Matriz();
        PedirTamanho(std::max(m.NroLinhas() - 1, 1), m.NroColunas());
    }
}

void TFme_Painel::Sbt_COLUNASTopClick()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        const TFlexLed& m = ativo->Matriz();
        // Columns step by one within 1..kMaxPanelColumns; at a limit nothing changes except the
        // display.
        PedirTamanho(m.NroLinhas(), std::min(m.NroColunas() + 1, store::kMaxPanelColumns));
    }
}

void TFme_Painel::Sbt_COLUNASBottomClick()
{
    if (LedMatrixWidget* ativo = PainelAtivo()) {
        const TFlexLed& m = ativo->Matriz();
        PedirTamanho(m.NroLinhas(), std::max(m.NroColunas() - 1, 1));
    }
}
