/*
 * Builds the destination list frame: a bar of kind, save, remove and departure-time buttons over a
 * read-only, single-selection grid whose model is bound to the label table of a TDtm_Destino data
 * module, plus a popup menu on the grid. Nearly every user action goes through Disparar to an
 * Evento the owner assigns, and an empty Evento does nothing. The data module is either one handed
 * to UsarDados or one the frame makes for itself in Dados(). Grid selection and the table's
 * current record follow each other, with mSeguindoTabela stopping the echo between the two. Column
 * titles switch between full and short forms by width, and only widths the user drags are
 * reported.
 */
#include "tfme_destinos.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "dtm_destino.h"
#include "labelcelldelegate.h"
#include "labeltablemodel.h"
#include "qtext.h"
#include "textos.h"

namespace {

// Pixel height of every grid row and of the header; the vertical header is fixed to it, so rows
// cannot be resized.
constexpr int kAlturaLinha = 17;
// Room for the 25 px buttons plus the layout's 3 px above and below: 3 + 25 + 3 = 31.
constexpr int kAlturaBarra = 31;
// Field of the first column; MontarGrade adds it before any label column, so it is column 0 and
// RemoverColunasDeRotulo keeps it.
const char* const kCampoNumero = "NRO_DESTINO";

// Looks up a text key in the given variant, Comum by default, as a QString.
QString T(std::string_view chave, VarianteTexto variante = VarianteTexto::Comum)
{
    return ToQString(Texto(chave, variante));
}

// Every button is 25 px high and takes no keyboard focus on a click; the default, invalid colour
// leaves the palette untouched.
QPushButton* NovoBotao(QWidget* parent, int largura, const QColor& cor = QColor(),
                       bool negrito = false)
{
    auto* botao = new QPushButton(parent);
    botao->setFixedSize(largura, 25);
    botao->setFocusPolicy(Qt::NoFocus);
    if (cor.isValid()) {
        // A disabled button keeps the grey text that shows it is off.
        QPalette paleta = botao->palette();
        paleta.setColor(QPalette::Active, QPalette::ButtonText, cor);
        paleta.setColor(QPalette::Inactive, QPalette::ButtonText, cor);
        botao->setPalette(paleta);
    }
    if (negrito) {
        QFont fonte = botao->font();
        fonte.setBold(true);
        botao->setFont(fonte);
    }
    return botao;
}

// A button that runs an action and follows its enabled state, as a button
// bound to an action does; its caption stays its own.
void LigarBotao(QPushButton* botao, QAction* acao)
{
    // A click triggers the action, and each change of the action copies its enabled state onto the
    // button.
    QObject::connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
    QObject::connect(acao, &QAction::changed, botao,
                     [botao, acao] { botao->setEnabled(acao->isEnabled()); });
    // The changed signal only reports later changes, so the state is copied once now.
    botao->setEnabled(acao->isEnabled());
}

} // namespace

// The buttons, grid and menu must exist before the layout adds them and before
// AtualizarHabilitados, DefinirTipo and AplicarTextos touch them.
TFme_Destinos::TFme_Destinos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Fme_Destinos"));
    MontarBotoes();
    MontarGrade();
    MontarMenu();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mBarra);
    layout->addWidget(mGrade, 1);

    // With the events empty, AtualizarHabilitados below turns off the save and remove actions,
    // both kind buttons and the grid until an owner assigns handlers.
    OnDestinoSalvo = nullptr;
    OnRemoverDestino = nullptr;
    AtualizarHabilitados();
    // Dados() here creates the frame's own module and binds the model to its label table; Fechar
    // is then called on it.
    Dados().Fechar();
    // Starts on destinations: the destination button checked and the departure-time button off.
    // OnTrocarTipo is still empty, so nothing is fired.
    DefinirTipo(false);
    AplicarTextos();
}

TFme_Destinos::~TFme_Destinos()
{
    // The grid's model lets go of the table before the data module goes.
    mModelo->Ligar(nullptr);
    // Only the module the frame made is closed; one given through UsarDados is left to whoever
    // passed it.
    if (mProprios) {
        mProprios->Fechar();
    }
}

// The buttons sit in mPanel1 at fixed widths; the panel is sized to them by adjustSize and placed
// by CentralizarBotoes, not by a layout of the bar.
void TFme_Destinos::MontarBotoes()
{
    mBarra = new QWidget(this);
    mBarra->setFixedHeight(kAlturaBarra);
    mPanel1 = new QWidget(mBarra);
    mPanel1->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(mPanel1);
    linha->setContentsMargins(0, 3, 0, 3);
    linha->setSpacing(4);

    mBtnTextoDestino = NovoBotao(mPanel1, 110);
    mBtnTextoExtra = NovoBotao(mPanel1, 110);
    for (QPushButton* tipo : {mBtnTextoDestino, mBtnTextoExtra}) {
        tipo->setCheckable(true);
    }
    // In the exclusive group, checking one kind button unchecks the other.
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    grupo->addButton(mBtnTextoDestino);
    grupo->addButton(mBtnTextoExtra);
    mBtnTextoDestino->setChecked(true);
    mBtnSalvarDestino = NovoBotao(mPanel1, 150, QColor(0, 128, 0), true);
    mBtnRemoveDestino = NovoBotao(mPanel1, 150, QColor(255, 0, 0), true);
    mBtnHorarioSaida = NovoBotao(mPanel1, 140);

    // F2 saves and Ctrl+F2 removes while the frame's window is active; the actions are added to
    // the frame so their shortcuts take effect.
    mActSalvarDestino = new QAction(this);
    mActSalvarDestino->setShortcut(QKeySequence(Qt::Key_F2));
    mActRemoveDestino = new QAction(this);
    mActRemoveDestino->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    for (QAction* acao : {mActSalvarDestino, mActRemoveDestino}) {
        acao->setShortcutContext(Qt::WindowShortcut);
        addAction(acao);
    }
    LigarBotao(mBtnSalvarDestino, mActSalvarDestino);
    LigarBotao(mBtnRemoveDestino, mActRemoveDestino);
    // A click and its key end in the same handler, which only fires the owner's event.
    connect(mActSalvarDestino, &QAction::triggered, this, [this] { Act_SalvarDestinoExecute(); });
    connect(mActRemoveDestino, &QAction::triggered, this, [this] { Act_RemoveDestinoExecute(); });

    // When the owner has set AoClicarTextoDestino it runs instead of the frame's own switch to
    // destinations.
    connect(mBtnTextoDestino, &QPushButton::clicked, this,
            [this] { AoClicarTextoDestino ? AoClicarTextoDestino() : Btn_TextoDestinoClick(); });
    connect(mBtnTextoExtra, &QPushButton::clicked, this,
            [this] { AoClicarTextoExtra ? AoClicarTextoExtra() : Btn_TextoExtraClick(); });
    connect(mBtnHorarioSaida, &QPushButton::clicked, this,
            [this] { AoClicarHorarioSaida ? AoClicarHorarioSaida() : Btn_HorarioSaidaClick(); });

    for (QPushButton* botao : {mBtnTextoDestino, mBtnTextoExtra, mBtnSalvarDestino,
                               mBtnRemoveDestino, mBtnHorarioSaida}) {
        linha->addWidget(botao);
    }
    mPanel1->adjustSize();
}

// Rows are selected whole and one at a time, and no trigger opens a cell editor; a double-click
// fires OnAbrirDestino instead.
void TFme_Destinos::MontarGrade()
{
    mGrade = new QTableView(this);
    mGrade->setObjectName(QStringLiteral("Dbg_DestinosExtras"));
    mModelo = new LabelTableModel(this);
    mDelegate = new LabelCellDelegate(this);
    mGrade->setModel(mModelo);
    mGrade->setItemDelegate(mDelegate);
    mGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrade->setTabKeyNavigation(true);
    mGrade->setShowGrid(true);
    mGrade->setWordWrap(false);
    mGrade->setContextMenuPolicy(Qt::CustomContextMenu);

    QHeaderView* linhas = mGrade->verticalHeader();
    linhas->setSectionResizeMode(QHeaderView::Fixed);
    linhas->setMinimumSectionSize(kAlturaLinha);
    linhas->setDefaultSectionSize(kAlturaLinha);
    linhas->setFixedWidth(14);
    QHeaderView* titulos = mGrade->horizontalHeader();
    titulos->setFixedHeight(kAlturaLinha);
    titulos->setSectionResizeMode(QHeaderView::Interactive);
    titulos->setStretchLastSection(true);
    titulos->setHighlightSections(false);
    titulos->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Column 0 starts with an empty title; AplicarTextos and DefinirTipo fill it in.
    mModelo->AdicionarColuna(kCampoNumero, QString());
    // A drag resizes the column at every mouse move; the width is reported
    // once, when the user lets go of the border.
    connect(titulos, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Widths set through DefinirLarguraColuna (mAjustandoColunas) and the auto-fitted last
        // column are ignored; any other change is kept until eventFilter sees the mouse released.
        if (!mAjustandoColunas && !ColunaAutoAjustada(column)) {
            mColunaPendente = column;
            mLarguraPendente = width;
        }
    });
    // The release of a border drag reaches the header's viewport, so the filter is installed
    // there.
    titulos->viewport()->installEventFilter(this);
    // Every width change, the user's or the program's, decides again which
    // title the column shows.
    connect(titulos, &QHeaderView::sectionResized, this,
            [this](int column, int, int) { AjustarTitulo(column); });
    connect(mGrade, &QTableView::doubleClicked, this, [this] { Dbg_DestinosExtrasDblClick(); });
    // A row the user picks moves the table, and a move of the table (linhaAtualMudou) moves the
    // selection; the two handlers guard each other through mSeguindoTabela.
    connect(mGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { AoMudarLinhaNaGrade(atual.row()); });
    connect(mModelo, &LabelTableModel::linhaAtualMudou, this,
            [this](int row) { SeguirLinhaAtual(row); });
}

void TFme_Destinos::MontarMenu()
{
    // The menu entries start without captions; AplicarTextosMenu sets them.
    mPopup = new QMenu(this);
    mInserirAqui =
        mPopup->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString());
    mExcluirEste = mPopup->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QString());
    mInserirNoFinal = mPopup->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QString());
    connect(mInserirAqui, &QAction::triggered, this, [this] { InserirNovoDestinoAqui1Click(); });
    connect(mExcluirEste, &QAction::triggered, this, [this] { ExcluiresteDestino1Click(); });
    connect(mInserirNoFinal, &QAction::triggered, this,
            [this] { AbrirnovoDestinonoFinal1Click(); });
    connect(mGrade, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { mPopup->popup(mGrade->viewport()->mapToGlobal(ponto)); });
}

// With no module bound, the frame makes its own once and binds it; later calls return whichever is
// bound. After UsarDados(nullptr), the next call binds the frame's own module again.
TDtm_Destino& TFme_Destinos::Dados()
{
    if (!mDados) {
        if (!mProprios) {
            mProprios = std::make_unique<TDtm_Destino>();
        }
        UsarDados(mProprios.get());
    }
    return *mDados;
}

void TFme_Destinos::UsarDados(TDtm_Destino* dados)
{
    // A null module unbinds the model; the model is switched before mDados changes.
    mModelo->Ligar(dados ? &dados->Cds_Rotulos() : nullptr);
    mDados = dados;
}

bool TFme_Destinos::AbrirTabela(const std::string& fileName)
{
    return Dados().AbrirTabela(fileName);
}

// Closes the table first, then returns whatever AbrirTabela returns.
bool TFme_Destinos::ReabrirTabela(const std::string& fileName)
{
    Dados().Fechar();
    return AbrirTabela(fileName);
}

void TFme_Destinos::Fechar()
{
    Dados().Fechar();
}

void TFme_Destinos::MostrarDestinos()
{
    // The module's mode is set first; DefinirTipo then follows what ModoExtra reports, and the
    // labels are rebuilt last.
    Dados().DefinirExtra(false);
    DefinirTipo(Dados().ModoExtra());
    Dados().MontarRotulos(true);
}

void TFme_Destinos::MostrarExtras()
{
    Dados().DefinirExtra(true);
    DefinirTipo(Dados().ModoExtra());
    Dados().MontarRotulos(true);
}

void TFme_Destinos::DefinirTipo(bool extra)
{
    // mExtra is set before OnTrocarTipo fires and before AplicarTextos, which chooses its text
    // variant from it.
    mExtra = extra;
    Disparar(OnTrocarTipo, this);
    (extra ? mBtnTextoExtra : mBtnTextoDestino)->setChecked(true);
    AplicarTextos();
    // Only extras have a departure time.
    mBtnHorarioSaida->setEnabled(extra);
    // These captions replace the ones AplicarTextos has just set, so save and remove name the kind
    // shown.
    mBtnSalvarDestino->setText(T(extra ? "SLV_EXTRA" : "SLV_DESTINO2"));
    mBtnRemoveDestino->setText(T(extra ? "RMV_EXTRA" : "RMV_DESTINO"));
    // The fixed title of the kind, whatever the language file holds.
    mModelo->DefinirTitulo(0, ToQString(extra ? "N\xBA Extra" : "N\xBA Destino"));
}

// Column 0 takes the title of the current kind's variant and every label column its field's title;
// AjustarTitulos then decides between full and short titles.
void TFme_Destinos::AplicarTextos()
{
    const VarianteTexto variante =
        mExtra ? VarianteTexto::ListaExtras : VarianteTexto::ListaDestinos;
    mModelo->DefinirTitulo(0, T("NRO_DESTINO_PRINCIPAL", variante));
    // Starts at 1 because column 0 was titled just above.
    for (int column = 1; column < mModelo->columnCount(); ++column) {
        mModelo->DefinirTitulo(column, ToQString(TituloColunaGrade(mModelo->Campo(column))));
    }
    AjustarTitulos();
    mBtnRemoveDestino->setText(T("REMOVE_DESTINO_PRINCIPAL", variante));
    mBtnHorarioSaida->setText(T("HORA_SAIDA_PRINCIPAL"));
    mBtnTextoExtra->setText(T("EXTRA_PRINCIPAL"));
    mBtnTextoDestino->setText(T("DESTINO_PRINCIPAL"));
    mBtnSalvarDestino->setText(T("SALVA_DESTINO_PRINCIPAL"));
    mBtnTextoDestino->setToolTip(T("DICA_DESTINO_PRINCIPAL"));
    mBtnTextoExtra->setToolTip(T("DICA_EXTRA_PRINCIPAL"));
    mBtnSalvarDestino->setToolTip(T("DICA_SALVA_DESTINO_PRINCIPAL"));
    mBtnRemoveDestino->setToolTip(T("DICA_REMOVE_DESTINO_PRINCIPAL"));
    mBtnHorarioSaida->setToolTip(T("DICA_HORA_SAIDA_PRINCIPAL"));
    mGrade->setToolTip(T("DICA_GRADE_PRINCIPAL"));
    AplicarTextosMenu();
}

void TFme_Destinos::AplicarTextosMenu()
{
    mInserirAqui->setText(T("COMANDO_INSERIR_AQUI_PRINCIPAL"));
    mExcluirEste->setText(T("EXCLUIR_DESTINO_PRINCIPAL"));
    mInserirNoFinal->setText(T("COMANDO_NOVO_NO_FINAL_PRINCIPAL"));
}

void TFme_Destinos::CancelarEdicao()
{
    // Only a table in Edit or Insert state is cancelled; in any other state nothing changes.
    store::MemTable& tabela = Dados().Cds_DestinosExtras();
    const auto estado = tabela.CurrentState();
    if (estado == store::MemTable::State::Edit || estado == store::MemTable::State::Insert) {
        tabela.Cancel();
    }
}

bool TFme_Destinos::TabelaVazia()
{
    const store::MemTable& tabela = Dados().Cds_DestinosExtras();
    // A table that is not open counts as empty.
    return !tabela.IsOpen() || tabela.IsEmpty();
}

bool TFme_Destinos::RotulosVazios()
{
    const store::MemTable& tabela = Dados().Cds_Rotulos();
    return !tabela.IsOpen() || tabela.IsEmpty();
}

void TFme_Destinos::AtualizarHabilitados()
{
    // Saving drives the save action and both kind buttons, removing drives its action, and the
    // grid needs both. With only OnSalvarDestino set, the save and kind buttons are on while
    // remove and the grid are off.
    const bool salvar = static_cast<bool>(OnSalvarDestino);
    const bool remover = static_cast<bool>(OnRemoverDestino);
    mActSalvarDestino->setEnabled(salvar);
    mBtnTextoExtra->setEnabled(salvar);
    mBtnTextoDestino->setEnabled(salvar);
    mActRemoveDestino->setEnabled(remover);
    mGrade->setEnabled(salvar && remover);
}

void TFme_Destinos::RemoverColunasDeRotulo()
{
    // Keeps only the number column.
    mModelo->ManterColunas(1);
}

// The new column goes last. Its width is set through DefinirLarguraColuna so it is not taken for a
// user drag, and its title is chosen once that width is known.
void TFme_Destinos::AdicionarColuna(const std::string& field, int width)
{
    mModelo->AdicionarColuna(field, ToQString(TituloColunaGrade(field)));
    mModelo->DefinirTituloCurto(mModelo->columnCount() - 1,
                                ToQString(TituloCurtoColunaGrade(field)));
    DefinirLarguraColuna(mModelo->columnCount() - 1, width);
    AjustarTitulo(mModelo->columnCount() - 1);
}

int TFme_Destinos::LarguraColuna(int column) const
{
    return mGrade->columnWidth(column);
}

void TFme_Destinos::DefinirLarguraColuna(int column, int width)
{
    // The flag tells the sectionResized handler that this change is the program's, so it is not
    // reported.
    mAjustandoColunas = true;
    mGrade->setColumnWidth(column, width);
    mAjustandoColunas = false;
}

int TFme_Destinos::ContarColunas() const
{
    return mModelo->columnCount();
}

std::string TFme_Destinos::CampoDaColuna(int column) const
{
    return mModelo->Campo(column);
}

QString TFme_Destinos::TituloDaColuna(int column) const
{
    return mModelo->Titulo(column);
}

QString TFme_Destinos::TituloMostrado(int column) const
{
    // What the header really shows: the short or the full title, depending on UsarTituloCurto.
    return mModelo->headerData(column, Qt::Horizontal).toString();
}

void TFme_Destinos::AjustarTitulos()
{
    // Column 0 has no short title and is skipped.
    for (int column = 1; column < mModelo->columnCount(); ++column) {
        mModelo->DefinirTituloCurto(column,
                                    ToQString(TituloCurtoColunaGrade(mModelo->Campo(column))));
        AjustarTitulo(column);
    }
}

// If PM_HeaderMargin is 4, margens is 2 * 4 + 2 = 10. A full title 90 px wide then needs 100 px,
// so an 80 px column shows the short title. If the short one is 40 px it needs 50, so a 45 px
// column grows to 50. Column 0 and indexes out of range are left alone.
void TFme_Destinos::AjustarTitulo(int column)
{
    if (column < 1 || column >= mModelo->columnCount()) {
        return;
    }
    const QHeaderView* titulos = mGrade->horizontalHeader();
    const int margens =
        2 * titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos) + 2;
    const int largura = titulos->fontMetrics().horizontalAdvance(mModelo->Titulo(column)) + margens;
    const bool curto = largura > titulos->sectionSize(column);
    mModelo->UsarTituloCurto(column, curto);
    // A column narrower than even its short title grows to show it whole;
    // the last one takes what is left anyway.
    const int larguraCurta =
        titulos->fontMetrics().horizontalAdvance(mModelo->TituloCurto(column)) + margens;
    // An empty short title never widens a column, and neither does the last column.
    if (curto && !mModelo->TituloCurto(column).isEmpty() && !ColunaAutoAjustada(column)
        && larguraCurta > titulos->sectionSize(column)) {
        DefinirLarguraColuna(column, larguraCurta);
    }
}

// Any column can take a title, but only label columns (1 and above) get their short form again and
// a new full-or-short choice.
void TFme_Destinos::DefinirTituloColuna(int column, const QString& title)
{
    mModelo->DefinirTitulo(column, title);
    if (column > 0 && column < mModelo->columnCount()) {
        mModelo->DefinirTituloCurto(column,
                                    ToQString(TituloCurtoColunaGrade(mModelo->Campo(column))));
        AjustarTitulo(column);
    }
}

bool TFme_Destinos::ColunaAutoAjustada(int column) const
{
    // The last column, which the header stretches over the remaining width.
    return column == mModelo->columnCount() - 1;
}

void TFme_Destinos::Btn_TextoDestinoClick()
{
    MostrarDestinos();
}

void TFme_Destinos::Btn_TextoExtraClick()
{
    MostrarExtras();
}

void TFme_Destinos::Btn_HorarioSaidaClick()
{
    Disparar(OnHorarioSaida, this);
}

void TFme_Destinos::Act_SalvarDestinoExecute()
{
    // Save fires its two events in this order, so the owner can begin work in the first and end it
    // in the second.
    Disparar(OnSalvarDestino, this);
    Disparar(OnDestinoSalvo, this);
}

void TFme_Destinos::Act_RemoveDestinoExecute()
{
    Disparar(OnRemoverDestino, this);
}

void TFme_Destinos::Dbg_DestinosExtrasDblClick()
{
    // The sender is the grid, not the frame.
    Disparar(OnAbrirDestino, mGrade);
}

void TFme_Destinos::InserirNovoDestinoAqui1Click()
{
    Disparar(OnInserirAqui, this);
}

void TFme_Destinos::ExcluiresteDestino1Click()
{
    // The same event as the remove button and Ctrl+F2.
    Disparar(OnRemoverDestino, this);
}

void TFme_Destinos::AbrirnovoDestinonoFinal1Click()
{
    Disparar(OnInserirNoFinal, this);
}

void TFme_Destinos::Disparar(const Evento& evento, QObject* sender)
{
    // An unassigned event is skipped.
    if (evento) {
        evento(sender);
    }
}

bool TFme_Destinos::eventFilter(QObject* watched, QEvent* event)
{
    // Only a release over the header viewport that follows a kept drag reports anything.
    // mColunaPendente goes back to -1 before the emit, so each drag is reported once. The event is
    // always passed on.
    if (event->type() == QEvent::MouseButtonRelease
        && watched == mGrade->horizontalHeader()->viewport() && mColunaPendente >= 0) {
        const int column = mColunaPendente;
        mColunaPendente = -1;
        emit colunaRedimensionada(column, mLarguraPendente);
    }
    return QWidget::eventFilter(watched, event);
}

void TFme_Destinos::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CentralizarBotoes();
}

void TFme_Destinos::CentralizarBotoes()
{
    // Centred on the parent's width, or the frame's own without a parent. A 676 px panel in an 800
    // px parent goes to x 62; a parent narrower than the panel puts it at 0.
    const int largura = parentWidget() ? parentWidget()->width() : width();
    mPanel1->move(std::max(0, (largura - mPanel1->width()) / 2), 0);
}

void TFme_Destinos::SeguirLinhaAtual(int row)
{
    // The guard stops a selection change made here from moving the table back.
    if (mSeguindoTabela) {
        return;
    }
    mSeguindoTabela = true;
    // The current column is kept, at least 0. A row outside the model clears the selection.
    if (row >= 0 && row < mModelo->rowCount()) {
        const QModelIndex atual = mModelo->index(row, std::max(0, mGrade->currentIndex().column()));
        mGrade->selectionModel()->setCurrentIndex(atual, QItemSelectionModel::ClearAndSelect
                                                             | QItemSelectionModel::Rows);
    } else {
        mGrade->selectionModel()->clearSelection();
    }
    mSeguindoTabela = false;
}

void TFme_Destinos::AoMudarLinhaNaGrade(int row)
{
    // Does nothing while SeguirLinhaAtual is selecting, or before any module is bound.
    if (mSeguindoTabela || !mDados) {
        return;
    }
    store::MemTable& rotulos = mDados->Cds_Rotulos();
    // The table moves only to a different row inside its record count; while it moves,
    // mSeguindoTabela makes SeguirLinhaAtual return at once.
    if (row >= 0 && rotulos.IsOpen() && row < rotulos.RecordCount() && row != rotulos.Position()) {
        mSeguindoTabela = true;
        rotulos.MoveTo(row);
        mSeguindoTabela = false;
    }
}
