#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "editorbinding.h"
#include "filechoice.h"
#include "gravacaopainel.h"
#include "gridcolumnwidths.h"
#include "modeloonibus.h"
#include "projectdocument.h"
#include "proppainel.h"
#include "saveprogress.h"
#include "tipofonte.h"
#include "wizardcontext.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class GridColumnFit;
class QSplitter;
class QTimer;
class QToolButton;
class QUndoStack;
class TFme_Destinos;
class TFme_Painel;
class TProjeto;
class TFrm_Verificacao;
class TFrm_EditorFontes;
struct CheckReport;
struct Finding;
namespace store {
class MemTable;
}

// The answer of the main window's file dialogs: `falhou` when nothing
// usable was chosen; a cancelled dialog gives an empty path.
struct EscolhaArquivo {
    bool falhou = true;
    std::string caminho; // Windows-1252
};

// Screen 3: the work area with the project's editor frame, the destination
// list under a splitter, the status bar, and the bottom bar with the progress
// label and the project buttons. It holds the panel set that the wizard
// edits and the one open project.
class TFrm_Principal final : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFrm_Principal(QWidget* parent = nullptr);
    ~TFrm_Principal() override;

    // "02.01" for version 2.1 of the program.
    static std::string TextoVersao();
    static std::string FormatarVersao(int major, int minor);

    void AtualizarEstado();
    void AplicarTextos();

    EscolhaArquivo EscolherArquivoProjeto(bool salvarComo);
    EscolhaArquivo EscolherArquivoAbrir();
    EscolhaArquivo EscolherArquivoPenDrive();
    // Runs the modal dialogs; tests put a scripted answer in its place.
    FileDialogRunner ExecutarDialogo = RunFileDialog;

    bool LerLarguraColuna(const std::string& field, int& width);
    void GravarLarguraColuna(const std::string& field, int width);
    void Fme_DestinosDbg_DestinosExtrasColumnResized(int column, int width);

    // The project: its editor goes into the work area. Creating one replaces
    // any project that is open.
    TProjeto* ProjetoAtual() const noexcept { return mProjeto.get(); }
    TProjeto& CriarProjeto(QWidget* editor);
    void DestruirProjeto();

    ConjuntoPaineis& Paineis() noexcept { return mPaineis; }
    ModeloOnibus ModeloOnibusAtual = ModeloOnibus::moArquivoExistente;
    std::string ArquivoParaAbrir;
    // A project named on the command line: the start-up timer opens it in
    // place of the wizard's choice, which comes only when it is refused.
    std::string ArquivoNaPartida;

    // Long operations show their progress text in the bottom bar while they run.
    void MostrarProgresso(const std::string& chave);
    void EsconderProgresso();
    // Shows the text for its lifetime, so it goes away on every exit.
    class Progresso final {
      public:
        Progresso(TFrm_Principal& janela, const std::string& chave) : mJanela(janela)
        {
            mJanela.MostrarProgresso(chave);
        }
        ~Progresso() { mJanela.EsconderProgresso(); }
        Progresso(const Progresso&) = delete;
        Progresso& operator=(const Progresso&) = delete;

      private:
        TFrm_Principal& mJanela;
    };

    // The project's lifecycle: new, open, save, close, print, pen drive and
    // back to the selection.
    void Act_NovoProjetoExecute();
    void Act_AbrirProjetoExecute();
    // False when the save dialog was cancelled.
    bool Act_SalvarProjetoExecute();
    void Act_SalvarComoProjetoExecute() {}
    // Ctrl+S "Salvar": into the project's own file with no dialog and no
    // box, the status bar saying so; a project without a file asks for one.
    void Act_SalvarExecute();
    // False when the user cancelled (a question or the save it asked for).
    bool Act_FecharProjetoExecute();
    void Act_ImprimirProjetoExecute();
    void Act_TransferirProjetoExecute();
    void Act_VoltarASelecaoExecute();
    // "Verificar Projeto": the check of the project in a window.
    void Act_VerificarProjetoExecute();
    // "Editor de Fontes": the font editor's window, made at the first call.
    void Act_EditorFontesExecute();
    TFrm_EditorFontes* EditorFontes() const;
    // Before the pen-drive export; false when the export stops there.
    bool VerificarAntesDeGravar();
    // The number and slot of a finding in the editor, on its panel.
    void AbrirAchado(const Finding& achado);
    // Runs the check's window; tests drive it in its place.
    std::function<int(TFrm_Verificacao&)> ExecutarVerificacao;
    void AdicionarPaineis();
    // Opens one of the projects opened last (after the close question).
    void AbrirRecente(const std::string& caminho);
    // Zoom: the LED size of every panel, kept for the next start.
    void MudarTamanhoLed(int passo);
    void TamanhoLedNormal();
    void Timer1Timer();
    void ExportarEndereco(int endereco, class TGeracaoArquivo& gerador);
    int CodigoTipoOnibus() const;

    // The wizard's windows; tests answer them without showing anything.
    std::function<int(WizardContext&, QWidget*)> ExecutarTipoOnibus;
    std::function<int(WizardContext&, bool, QWidget*)> ExecutarOnibus;
    std::function<int(WizardContext&, bool, QWidget*)> ExecutarComposicao;
    std::function<int(QWidget*)> ExecutarAdicionarPainel;
    // The listing's preview; tests look at what would be printed instead.
    std::function<void(const store::MemTable&, const std::array<bool, 11>&)> ExecutarListagem;
    // Ends the program; the window closes by default.
    std::function<void()> EncerrarPrograma;

    // The list's events and the editing keys work on the editor and the
    // destination table together; with no project they change nothing.
    void CarregarDestino(QObject*);
    void SalvarDestino(QObject*);
    void LimparEditores(QObject*);
    void RemoverDestino(QObject*);
    void InserirDestinoAqui(QObject*);
    void NovoDestinoNoFinal(QObject*);
    void InserirHorario(QObject*);
    void HabilitarFerramentasDestino(QObject*);
    void HabilitarHorario(bool primeiroSlot);
    // "Gravar Animação": the simulation of the number shown as a GIF file,
    // through a save dialog proposing "Destino N.gif" or "Extra N.gif".
    void GravarAnimacao();
    void Fme_DestinosBtn_TextoDestinoClick();
    void Fme_DestinosBtn_TextoExtraClick();
    void Fme_DestinosBtn_HorarioSaidaClick();
    void Act_AlinhaEsquerdaExecute();
    void Act_AlinhaCentroExecute();
    void Act_AlinhaDireitaExecute();
    void Act_LimpaTudoExecute();
    void Act_QuadricularPainelExecute();

    // The project's editor frame, or none.
    TFme_Painel* Editor() const;

    // The project the window shows: its table, the editors' number, the
    // undo history and its rules.
    ProjectDocument& Documento() noexcept { return *mDocumento; }
    // How long a save runs before it shows its progress (tests shorten it),
    // and whether the last save showed it.
    void DefinirEsperaProgresso(int ms) noexcept { mMostrarProgressoAposMs = ms; }
    bool ProgressoMostrado() const noexcept { return mProgressoMostrado; }
    // The number and kind the editor shows and stores into.
    const EditorBinding& Vinculo() const noexcept { return mDocumento->Binding(); }
    // Whether the editor holds work that its number's rows do not.
    bool EditorDifere();
    // Before the editor shows something else: when it holds unstored work,
    // asks whether to store it (Yes), drop it (No) or stay (Cancel, false).
    bool ConfirmarEditor();

    // Undo: every edit of the panels and every command of the list, in one
    // history that a new or opened project starts empty and a save keeps.
    QUndoStack* Historico() const noexcept { return mDocumento->History(); }
    void Desfazer();
    void Refazer();
    // Whether the project or the editors hold work that is not on disk.
    bool TrabalhoNaoSalvo();
    WorkSnapshot RetratoTrabalho();
    void RestaurarTrabalho(const WorkSnapshot& trabalho);

    QAction* Acao(const std::string& name) const;
    TFme_Destinos* Fme_Destinos() const noexcept { return mFmeDestinos; }
    QWidget* Pnl_AreaTrabalho() const noexcept { return mAreaTrabalho; }
    QSplitter* JvSyncSplitter1() const noexcept { return mSplitter; }
    QWidget* Pnl_Botoes() const noexcept { return mPnlBotoes; }
    QLabel* Lbl_Salvando() const noexcept { return mLblSalvando; }
    QPushButton* Btn_SalvarProjeto() const noexcept { return mBtnSalvar; }
    QPushButton* Btn_ImprimirProjeto() const noexcept { return mBtnImprimir; }
    QPushButton* Btn_TransferirProjeto() const noexcept { return mBtnTransferir; }
    QPushButton* btn_VolaraSelecao() const noexcept { return mBtnVoltar; }
    QPushButton* Btn_VerificarProjeto() const noexcept { return mBtnVerificar; }
    QToolButton* Btn_EditorFontes() const noexcept { return mBtnEditorFontes; }
    QToolButton* Btn_Desfazer() const noexcept { return mBtnDesfazer; }
    QToolButton* Btn_Refazer() const noexcept { return mBtnRefazer; }
    QToolButton* Btn_Recentes() const noexcept { return mBtnRecentes; }
    QLabel* PainelStatus(int index) const { return mStatus.at(static_cast<std::size_t>(index)); }
    QTimer* Timer1() const noexcept { return mTimer1; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QAction* NovaAcao(const char* name, const QString& caption, QKeySequence key,
                      void (TFrm_Principal::*execute)());
    void MontarAcoes();
    void MontarBarraBotoes();
    void MontarBarraStatus();
    void MontarVerificacao();
    void MontarEditorFontes();
    CheckReport VerificarProjeto();
    bool MostrarVerificacao(CheckReport relatorio, bool antesDeGravar);
    void LigarEventosLista();
    void PosicionarBotoes();
    void AtualizarTitulo();
    void AtualizarAcoesHistorico();
    EscolhaArquivo Escolher(const FileDialogRequest& request, bool mustExist);
    WizardContext Contexto();
    int ExecutarAssistente();
    void AbrirArquivo();
    static void FonteDasLinhas(class TFlexLed& matriz, int linhas);
    void CriarEditor();
    void AvisarColunasAusentes(const class TDtm_Destino& dados);
    void MontarColunas(bool larguraDoArquivo);
    void AposOperacao(bool mostrarDestinos);
    void PararSimulador();
    store::PainelGravado DescreverPainel(int painel);
    EditorBinding::Panels RetratoEditor();
    int NumeroAtual(bool paraGravar);
    int AbrirProximoNumero(const char* chaveErro);
    void CarregarNumero(int numero);
    void VincularEditor(int numero);
    void ComecarNumeroNoFim();
    void MostrarVinculo();
    QString TextoVinculo() const;
    // Says in the status bar which character the font of a matrix lacks,
    // for a while, then names the number again.
    void MostrarGlifoAusente(unsigned char codigo, TTipoFonte fonte);
    void TrocarTipo(bool extra);
    void MudarTipo(bool extra);
    // Another size for a position's panel, asked for on the editor: it
    // goes to every number, after a question when numbers have the panel.
    void MudarTamanhoPainel(int painel, int linhas, int colunas);
    // The panel set keeps the sizes the editor's panels have.
    void TamanhosDoEditorNasPosicoes();
    // Writes the project with its progress shown when it takes long.
    bool SalvarDocumento(const std::string& caminho);
    void SimuladorAlterado();
    // The wizard until its answer is carried out; an opening that fails is
    // reported and the wizard asked again. Gives the wizard's last answer.
    int ExecutarAssistenteAteAbrir();
    // A command of the list: the document keeps its steps and puts them
    // back when it raises.
    template <typename F> void ComoComando(std::unique_ptr<TableCommand> comando, F&& operacao)
    {
        mDocumento->RunCommand(std::move(comando), std::forward<F>(operacao));
    }
    // The list on the kind, with the scrolling frame that goes with it.
    void MostrarTipoDaLista(bool extra);
    void LimparHistorico();
    void PassoDoHistorico(bool desfazer);
    void LembrarProjeto(const std::string& caminho);
    void MontarMenuRecentes();
    // Where a file dialog starts: the project's folder and name with the
    // extension, or the folder of the project used last.
    QString CaminhoProposto(const QString& extensao) const;

    ConjuntoPaineis mPaineis;
    int mMostrarProgressoAposMs = SaveProgress::kShowAfterMs;
    bool mProgressoMostrado = false;
    std::unique_ptr<ProjectDocument> mDocumento;
    std::unique_ptr<TProjeto> mProjeto;
    GridColumnWidths mLarguras;
    std::map<std::string, QAction*> mAcoes;

    QWidget* mAreaTrabalho;
    QScrollArea* mRolagemTrabalho;
    GridColumnFit* mAjusteColunas;
    QSplitter* mSplitter;
    TFme_Destinos* mFmeDestinos;
    QWidget* mPnlBotoes;
    QLabel* mLblSalvando;
    QPushButton* mBtnSalvar;
    QPushButton* mBtnImprimir;
    QPushButton* mBtnTransferir;
    QPushButton* mBtnVoltar;
    QPushButton* mBtnVerificar = nullptr;
    QToolButton* mBtnEditorFontes = nullptr;
    QPointer<QWidget> mEditorFontes; // a TFrm_EditorFontes while it is open
    QToolButton* mBtnDesfazer;
    QToolButton* mBtnRefazer;
    QToolButton* mBtnRecentes;
    QString mTextoDesfazer;
    QString mTextoRefazer;
    std::array<QLabel*, 3> mStatus{};
    QTimer* mTimer1;
    QTimer* mTmrAvisoStatus;
    int mLarguraColuna0 = 55;
    // The last look for the next number found the highest one stored.
    bool mSemProximoNumero = false;
};
