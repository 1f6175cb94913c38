// The main window's project lifecycle: start-up through the wizard, new,
// open, save, close, back to the selection, adding panels and printing.
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <utility>

#include "aosair.h"
#include "dtm_destino.h"
#include "editorsettings.h"
#include "errorreport.h"
#include "flexled.h"
#include "frm_composicaopaineis.h"
#include "frm_onibus.h"
#include "frm_tipoonibus.h"
#include "gridcolumnfit.h"
#include "idiomas.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "qtext.h"
#include "qttranslation.h"
#include "readfile.h"
#include "rpt_listagemdestinos.h"
#include "saveprogress.h"
#include "textos.h"
#include "textosfixos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_adicionarpainel.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

namespace {

std::string CampoRotulo(PanelPosition posicao)
{
    return store::LabelColumnOfPanel(store::PanelNumber(posicao));
}

} // namespace

// The font a new matrix gets by its height; other heights keep the matrix's.
void TFrm_Principal::FonteDasLinhas(TFlexLed& matriz, int linhas)
{
    switch (linhas) {
    case 5:
        matriz.SetFonteUtilizada(tfLumivaria5x5);
        break;
    case 6:
        matriz.SetFonteUtilizada(tfLumivaria6x6);
        break;
    case 8:
        matriz.SetFonteUtilizada(tfLumivaria8x7);
        break;
    case 11:
        matriz.SetFonteUtilizada(tfLumivaria11x6);
        break;
    case 13:
        matriz.SetFonteUtilizada(tfLumivaria13x7);
        break;
    default:
        break;
    }
}

namespace {

// An opened project's font: the front panel's follows the vehicle, the rear
// is a tall panel, every other position a low one.
void FonteDoModelo(TFlexLed& matriz, PanelPosition posicao, ModeloOnibus modelo)
{
    if (posicao == PanelPosition::F) {
        switch (static_cast<int>(modelo)) {
        case 1:
        case 2:
        case 5:
        case 7:
            matriz.SetFonteUtilizada(tfLumivaria13x7);
            break;
        case 3:
        case 4:
        case 6:
            matriz.SetFonteUtilizada(tfLumivaria8x7);
            break;
        default:
            break;
        }
    } else if (posicao == PanelPosition::T) {
        matriz.SetFonteUtilizada(tfLumivaria13x7);
    } else {
        matriz.SetFonteUtilizada(tfLumivaria8x7);
    }
}

} // namespace

TFme_Painel* TFrm_Principal::Editor() const
{
    return mProjeto ? qobject_cast<TFme_Painel*>(mProjeto->Editor()) : nullptr;
}

int TFrm_Principal::CodigoTipoOnibus() const
{
    return store::TipoOnibusGravado(ModeloOnibusAtual);
}

WizardContext TFrm_Principal::Contexto()
{
    WizardContext contexto(ModeloOnibusAtual, mPaineis, ArquivoParaAbrir);
    contexto.textoVersao = [] { return TextoVersao(); };
    contexto.escolherArquivoAbrir = [this](QWidget*) {
        const EscolhaArquivo escolha = EscolherArquivoAbrir();
        return ArquivoEscolhido{escolha.falhou, escolha.caminho};
    };
    contexto.pararTimerInicio = [this] { mTimer1->stop(); };
    contexto.idiomaAlterado = [] { CarregarTraducoesQt(TIdiomas::IdiomaAtual()); };
    contexto.projetosRecentes = EditorSettings::RecentProjects();
    return contexto;
}

int TFrm_Principal::ExecutarAssistente()
{
    WizardContext contexto = Contexto();
    return ExecutarTipoOnibus ? ExecutarTipoOnibus(contexto, this)
                              : TFrm_TipoOnibus::Executar(contexto, this);
}

int TFrm_Principal::ExecutarAssistenteAteAbrir()
{
    for (;;) {
        const int resultado = ExecutarAssistente();
        if (resultado == kResultadoAceito) {
            Act_NovoProjetoExecute();
        } else if (resultado == kResultadoAbrirArquivo) {
            try {
                Act_AbrirProjetoExecute();
            } catch (const platform::UserError& erro) {
                // Nothing is open behind the wizard: it comes back after the message.
                TMensagem::Mostrar(ErrorReportText(erro.what()), TMensagem::kErro);
                continue;
            }
        }
        return resultado;
    }
}

void TFrm_Principal::Timer1Timer()
{
    mTimer1->stop();
    if (!ArquivoNaPartida.empty()) {
        AbrirRecente(std::exchange(ArquivoNaPartida, {}));
        return;
    }
    const int resultado = ExecutarAssistenteAteAbrir();
    if (resultado == kResultadoAceito || resultado == kResultadoAbrirArquivo) {
        return;
    }
    if (EncerrarPrograma) {
        EncerrarPrograma();
    } else {
        close();
    }
}

void TFrm_Principal::CriarEditor()
{
    TFme_Painel::Presencas presentes{};
    for (std::size_t i = 0; i < presentes.size(); ++i) {
        presentes[i] = mPaineis[i].Ativo();
    }
    auto* editor = new TFme_Painel(nullptr, presentes);
    editor->setObjectName(QStringLiteral("Fme_Painel"));
    CriarProjeto(editor);
    editor->OnSimulador = [this](TFme_Painel&) { SimuladorAlterado(); };
    editor->OnRotativoCarregado = [this](bool primeiro) { HabilitarHorario(primeiro); };
    editor->DefinirTamanhoLed(EditorSettings::LedSize(TFme_Painel::kLedPadrao));
    editor->DefinirHistorico(mDocumento->History());
    editor->DefinirAcoesHistorico(Acao("Act_Desfazer"), Acao("Act_Refazer"));
    editor->OnGravarAnimacao = [this](TFme_Painel&) { GravarAnimacao(); };
    editor->OnGlifoAusente = [this](unsigned char codigo, TTipoFonte fonte) {
        MostrarGlifoAusente(codigo, fonte);
    };
    editor->OnTamanhoPedido = [this](int painel, int linhas, int colunas) {
        MudarTamanhoPainel(painel, linhas, colunas);
    };
}

// One column per active position after the number column, sharing the
// grid's width; the front panel's is the widest. An opened file takes the
// widths the user left in the grid file.
void TFrm_Principal::MontarColunas(bool larguraDoArquivo)
{
    TFme_Destinos& lista = *mFmeDestinos;
    // Alone, the number column stretches over the whole grid: the share
    // counts its designed width.
    int folga = lista.Dbg_DestinosExtras()->viewport()->width() - mLarguraColuna0;
    lista.RemoverColunasDeRotulo();
    int ativos = 0;
    for (const TPropPainel& painel : mPaineis) {
        ativos += painel.Ativo() ? 1 : 0;
    }
    const int parte = ativos > 0 ? folga / ativos : folga;
    TFme_Painel* editor = Editor();
    int primeiro = 0;
    for (const TPropPainel& painel : mPaineis) {
        if (!painel.Ativo()) {
            continue;
        }
        const int numero = store::PanelNumber(painel.Posicao());
        if (editor && editor->Matriz(numero)) {
            // The editor's size setting also sets the font frame's choice on
            // the active panel: each panel is the active one while it is sized.
            editor->DefinirPainelAtivo(numero);
            editor->DefinirTamanho(numero, painel.Linhas(), painel.Colunas());
            if (primeiro == 0) {
                primeiro = numero;
            }
            TFlexLed& matriz = editor->Matriz(numero)->Matriz();
            if (larguraDoArquivo) {
                FonteDoModelo(matriz, painel.Posicao(), ModeloOnibusAtual);
            } else {
                FonteDasLinhas(matriz, painel.Linhas());
            }
        }
        const std::string campo = CampoRotulo(painel.Posicao());
        if (larguraDoArquivo) {
            int largura = parte;
            if (!LerLarguraColuna(campo, largura)) {
                largura = lista.Dbg_DestinosExtras()->horizontalHeader()->defaultSectionSize();
            }
            lista.AdicionarColuna(campo, largura);
        } else {
            lista.AdicionarColuna(campo,
                                  painel.Posicao() == PanelPosition::F ? parte + 200 : parte);
        }
    }
    if (editor && primeiro != 0) {
        editor->DefinirPainelAtivo(primeiro);
    }
    lista.DefinirLarguraColuna(0, mLarguraColuna0);
    mAjusteColunas->Fit();
}

void TFrm_Principal::AposOperacao(bool mostrarDestinos)
{
    AtualizarEstado();
    if (TFme_Painel* editor = Editor()) {
        editor->Focar();
        editor->VincularAtivo();
        editor->Organizar();
        if (mostrarDestinos) {
            mFmeDestinos->MostrarDestinos();
        }
    }
}

void TFrm_Principal::Act_NovoProjetoExecute()
{
    {
        Progresso progresso(*this, "NOVO_PROJETO");
        AoSair fim([this] {
            if (TFme_Painel* editor = Editor()) {
                editor->VincularFerramentas = true;
            }
            AposOperacao(true);
        });
        if (!Act_FecharProjetoExecute()) {
            return;
        }
        DestruirProjeto();
        CriarEditor();
        MontarColunas(false);
        mFmeDestinos->ReabrirTabela("");
    }
    ComecarNumeroNoFim();
    // A new project starts with nothing to undo and nothing to lose.
    LimparHistorico();
    mDocumento->MarkSaved();
}

void TFrm_Principal::Act_AbrirProjetoExecute()
{
    if (!Act_FecharProjetoExecute()) {
        return;
    }
    {
        Progresso progresso(*this, "ABRINDO_ARQ_PROJETO");
        QApplication::processEvents();
        AoSair fim([this] { AposOperacao(true); });
        DestruirProjeto();
        try {
            AbrirArquivo();
        } catch (...) {
            // No half-open project and no columns of the one before.
            DestruirProjeto();
            mFmeDestinos->Fechar();
            mFmeDestinos->RemoverColunasDeRotulo();
            throw;
        }
    }
    ComecarNumeroNoFim();
    LimparHistorico();
    mDocumento->MarkSaved();
    LembrarProjeto(ArquivoParaAbrir);
}

void TFrm_Principal::AbrirArquivo()
{
    mFmeDestinos->ReabrirTabela(ArquivoParaAbrir);
    TDtm_Destino& dados = mFmeDestinos->Dados();
    if (dados.TemDados()) {
        ModeloOnibusAtual = store::ModeloDoTipoOnibus(dados.Campo("TIPOONIBUS").AsInteger());
    }
    // Opening only switches positions on: the panel set keeps what an
    // earlier project had.
    dados.Primeiro();
    while (dados.TemRegistroAtual(true)) {
        const auto posicao = store::PanelPositionFromNumber(dados.Campo("PAINEL").AsInteger());
        if (posicao) {
            TPropPainel& painel = store::Registro(mPaineis, *posicao);
            painel.DefinirAtivo(true, ModeloOnibusAtual);
            const int linhas = dados.Campo("NRO_LINHAS").AsInteger();
            const int colunas = dados.Campo("NRO_COLUNAS").AsInteger();
            painel.DefinirTamanho(linhas > 0 ? linhas : painel.Linhas(),
                                  colunas >= 1 ? colunas : painel.Colunas());
        }
        dados.Proximo();
    }
    mFmeDestinos->MostrarDestinos();
    CriarEditor();
    MontarColunas(true);
    mProjeto->DefinirNomeArquivo(ArquivoParaAbrir);
    AvisarColunasAusentes(dados);
}

void TFrm_Principal::AvisarColunasAusentes(const TDtm_Destino& dados)
{
    // The file still opens (an older schema may lack a column), but the
    // user must hear of it once: an export of such a project may be empty.
    std::string aviso;
    for (const std::string& coluna : dados.ColunasAusentes()) {
        aviso +=
            (aviso.empty() ? "" : "\r\n") + AvisoColunaAusente(TIdiomas::IdiomaAtual(), coluna);
    }
    if (!aviso.empty()) {
        TMensagem::Mostrar(aviso, TMensagem::kAviso);
    }
}

void TFrm_Principal::PararSimulador()
{
    TFme_Painel* editor = Editor();
    if (editor && editor->SimuladorLigado()) {
        editor->Btn_FinalizaSimuladorClick();
    }
}

bool TFrm_Principal::SalvarDocumento(const std::string& caminho)
{
    SaveProgress progresso(this, mMostrarProgressoAposMs);
    const bool existe =
        mDocumento->Save(caminho, [&progresso](std::size_t feito, std::size_t total) {
            progresso.Report(feito, total);
        });
    mProgressoMostrado = progresso.Shown();
    return existe;
}

bool TFrm_Principal::Act_SalvarProjetoExecute()
{
    PararSimulador();
    AoSair fim([this] { AposOperacao(false); });
    if (!mProjeto) {
        return false;
    }
    Progresso progresso(*this, "SALVANDO_HD");
    const EscolhaArquivo escolha = EscolherArquivoProjeto(false);
    // A cancelled dialog changes nothing: the project keeps its file.
    if (escolha.falhou) {
        return false;
    }
    // A save that fails raises before the project takes the new name.
    const bool existe = SalvarDocumento(escolha.caminho);
    if (existe) {
        mProjeto->DefinirNomeArquivo(escolha.caminho);
        LembrarProjeto(escolha.caminho);
    }
    // Saving rebuilt the list; it goes back to the editor's number.
    MostrarVinculo();
    if (existe) {
        TMensagem::Mostrar(Texto("MSG_SLV_ARQUIVO_SUCESSO"), TMensagem::kInformacao);
    }
    return true;
}

void TFrm_Principal::Act_SalvarExecute()
{
    if (!mProjeto) {
        return;
    }
    if (!mProjeto->TemArquivo()) {
        Act_SalvarProjetoExecute();
        return;
    }
    PararSimulador();
    AoSair fim([this] { AposOperacao(false); });
    const std::string caminho = mProjeto->NomeArquivo();
    bool existe = false;
    {
        Progresso progresso(*this, "SALVANDO_HD");
        existe = SalvarDocumento(caminho);
    }
    if (existe) {
        LembrarProjeto(caminho);
        statusBar()->showMessage(
            ToQString(Texto("PROJETO_SALVO_PRINCIPAL")).arg(ToQString(caminho)));
    }
    MostrarVinculo();
}

// Yes saves first (a cancelled save cancels the caller too), No goes on,
// Cancel stops. True when the caller may go on.
static bool PerguntarSalvar(TFrm_Principal& janela, const char* chave)
{
    if (!janela.ProjetoAtual() || !janela.Documento().Changed()) {
        return true;
    }
    const int resposta = TMensagem::Perguntar(
        Texto(chave), TMensagem::kConfirmacao,
        TMensagem::kSim | TMensagem::kNao | TMensagem::kCancelar, TMensagem::kResultadoSim);
    if (resposta == TMensagem::kResultadoSim) {
        return janela.Act_SalvarProjetoExecute();
    }
    return resposta == TMensagem::kResultadoNao;
}

bool TFrm_Principal::Act_FecharProjetoExecute()
{
    AoSair fim([this] {
        AtualizarEstado();
        if (TFme_Painel* editor = Editor()) {
            editor->Focar();
            editor->VincularAtivo();
            editor->Organizar();
        }
    });
    if (!ConfirmarEditor() || !PerguntarSalvar(*this, "FECHANDO_PROJETO")) {
        return false;
    }
    DestruirProjeto();
    return true;
}

void TFrm_Principal::closeEvent(QCloseEvent* event)
{
    if (!ConfirmarEditor() || !PerguntarSalvar(*this, "SLV_ARQUIVO")) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrm_Principal::Act_VoltarASelecaoExecute()
{
    AoSair fim([this] {
        AposOperacao(false);
        if (TFme_Painel* editor = Editor()) {
            editor->ScrollBox1()->viewport()->update();
        }
    });
    if (!ConfirmarEditor() || !PerguntarSalvar(*this, "BACK_SELECION")) {
        return;
    }
    const int escolha = ExecutarAdicionarPainel ? ExecutarAdicionarPainel(this)
                                                : TFrm_AdicionarPainel::Executar(this);
    if (escolha == 2) {
        AdicionarPaineis();
        return;
    }
    if (escolha != 1) {
        return;
    }
    mFmeDestinos->Fechar();
    DestruirProjeto();
    AtualizarEstado();
    const int resultado = ExecutarAssistenteAteAbrir();
    if (resultado == kResultadoFechado) {
        if (EncerrarPrograma) {
            EncerrarPrograma();
        } else {
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }
}

void TFrm_Principal::AdicionarPaineis()
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    Progresso progresso(*this, "ADD_PAINEL_ARQ");
    WizardContext contexto = Contexto();
    int resultado = 0;
    if (ModeloOnibusAtual == ModeloOnibus::moAvulso) {
        resultado = ExecutarComposicao ? ExecutarComposicao(contexto, true, this)
                                       : TFrm_ComposicaoPaineis::Executar(contexto, true, this);
    } else {
        resultado = ExecutarOnibus ? ExecutarOnibus(contexto, false, this)
                                   : TFrm_Onibus::Executar(contexto, false, this);
    }
    if (resultado != kResultadoAceito) {
        return;
    }
    MostrarProgresso("CARREGA_PAINEL");
    TFme_Painel::Presencas presentes{};
    for (std::size_t i = 0; i < presentes.size(); ++i) {
        presentes[i] = mPaineis[i].Ativo();
    }
    editor->MontarPaineis(presentes);
    MontarColunas(false);
    editor->VincularFerramentas = true;
    AtualizarEstado();
    editor->Focar();
    editor->VincularAtivo();
    editor->Organizar();
    // The rebuilt panels show the editor's number again, the new ones empty.
    if (Vinculo().IsBound()) {
        CarregarNumero(Vinculo().Number());
    }
    // The history spoke of the panels as they were.
    LimparHistorico();
    QApplication::processEvents();
}

void TFrm_Principal::Act_ImprimirProjetoExecute()
{
    PararSimulador();
    Progresso progresso(*this, "IMPRIMINDO_PROJETO");
    TDtm_Destino& dados = mFmeDestinos->Dados();
    dados.Cds_DestinosExtras().SuspendNotifications();
    dados.Cds_Rotulos().SuspendNotifications();
    AoSair retomar([&dados] {
        dados.Cds_Rotulos().ResumeNotifications();
        dados.Cds_DestinosExtras().ResumeNotifications();
    });
    std::array<bool, 11> presentes{};
    TFme_Painel* editor = Editor();
    for (std::size_t i = 0; i < presentes.size(); ++i) {
        presentes[i] = editor && editor->Matriz(kNumerosPaineis[i]) != nullptr;
    }
    if (ExecutarListagem) {
        ExecutarListagem(dados.Cds_Rotulos(), presentes);
    } else {
        TRpt_ListagemDestinos::Imprimir(windowTitle(), dados.Cds_Rotulos(), presentes, this);
    }
}

void TFrm_Principal::SimuladorAlterado()
{
    // The editor tells of a start with its start button already down but
    // before it counts as running, so the button is what decides.
    TFme_Painel* editor = Editor();
    if (editor && editor->Btn_IniciaSimulador()->isChecked()) {
        mLblSalvando->setText(ToQString(Texto("MODO_SIMULADOR_LIGADO")));
        mLblSalvando->show();
    } else {
        mLblSalvando->hide();
    }
    QApplication::processEvents();
}

void TFrm_Principal::LembrarProjeto(const std::string& caminho)
{
    EditorSettings::AddRecentProject(caminho);
}

void TFrm_Principal::AbrirRecente(const std::string& caminho)
{
    if (mProjeto) {
        // A file that will be refused is refused before the open project
        // closes: it stays as it was, with nothing asked.
        try {
            TDtm_Destino prova;
            prova.OpenForLooking(caminho, [](const store::MemTable&) { return false; });
        } catch (const platform::UserError& erro) {
            TMensagem::Mostrar(ErrorReportText(erro.what()), TMensagem::kErro);
            return;
        }
    }
    ArquivoParaAbrir = caminho;
    try {
        // Gone since it was opened last, or a name on the command line that
        // is no file: the open project stays as it is.
        if (!platform::RegularFileExists(caminho)) {
            throw platform::UserError(Texto("ARQUIVO_NAO_ENCONTRADO_PRINCIPAL") + " " + caminho);
        }
        Act_AbrirProjetoExecute();
    } catch (const platform::UserError& erro) {
        TMensagem::Mostrar(ErrorReportText(erro.what()), TMensagem::kErro);
        if (!mProjeto) {
            // Nothing is open any more: the wizard comes, as after a failed
            // open from it.
            if (ExecutarAssistenteAteAbrir() == kResultadoFechado) {
                if (EncerrarPrograma) {
                    EncerrarPrograma();
                } else {
                    QTimer::singleShot(0, this, &QWidget::close);
                }
            }
        }
    }
}
