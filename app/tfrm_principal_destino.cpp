// Between the panel editor and the destination table: loading a number into
// the matrices and slot records, storing them back, opening, inserting and
// removing numbers, the two kinds, the departure time and the editing keys.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "dtm_destino.h"
#include "errorreport.h"
#include "flexled.h"
#include "idiomas.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "projectlimits.h"
#include "qtext.h"
#include "tablecommands.h"
#include "tcfgrotativo.h"
#include "textos.h"
#include "textosfixos.h"
#include "tfme_destinos.h"
#include "tfme_fontes.h"
#include "tfme_painel.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

namespace {

int PrimeiroPainel(TFme_Painel& editor)
{
    for (int numero : kNumerosPaineis) {
        if (editor.Matriz(numero)) {
            return numero;
        }
    }
    return 0;
}

} // namespace

// The number the list stands on; an empty table (for loading) or an empty
// label table (for storing) means number 1.
int TFrm_Principal::NumeroAtual(bool paraGravar)
{
    const bool vazio = paraGravar ? mFmeDestinos->RotulosVazios() : mFmeDestinos->TabelaVazia();
    if (vazio) {
        return 1;
    }
    store::MemTable& rotulos = mFmeDestinos->Dados().Cds_Rotulos();
    const auto* numero = std::get_if<std::int32_t>(&rotulos.Get("NRO_DESTINO"));
    return numero ? *numero : 1;
}

void TFrm_Principal::CarregarDestino(QObject*)
{
    if (!Editor() || mFmeDestinos->RotulosVazios()) {
        return;
    }
    const int numero = NumeroAtual(false);
    if (!ConfirmarEditor()) {
        MostrarVinculo();
        return;
    }
    ComoComando(std::make_unique<LoadNumberCommand>(*mDocumento), [&] { CarregarNumero(numero); });
}

// Every present panel shows slot 1 of its row of the number, with that row's
// own settings, whichever panel is the active one.
void TFrm_Principal::CarregarNumero(int numero)
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    mFmeDestinos->CancelarEdicao();
    const int ativo = editor->PainelAtivo() ? editor->NumeroPainelAtivo() : 1;
    editor->VincularFerramentas = false;
    try {
        editor->Reiniciar(true);
    } catch (...) {
        editor->VincularFerramentas = true;
        throw;
    }
    editor->VincularFerramentas = true;

    TDtm_Destino& dados = mFmeDestinos->Dados();
    TFme_Rotativo& rotativo = *editor->Fme_Rotativo();
    for (int p : kNumerosPaineis) {
        LedMatrixWidget* widget = editor->Matriz(p);
        if (!widget) {
            continue;
        }
        TFlexLed& matriz = widget->Matriz();
        matriz.DesenharCursor(false, true);
        store::PainelGravado lido;
        if (!store::LerPainel(dados, p, numero, lido)) {
            continue;
        }
        matriz.SetRolagem(lido.rolagem ? tsEsquerda : tsNenhum);
        for (int i = 1; i <= store::kSlotCount; ++i) {
            const store::SlotGravado& slot = lido.rotativos[static_cast<std::size_t>(i - 1)];
            if (slot.vazio) {
                continue;
            }
            TCfgRotativo* registro = rotativo.Registro(p, i, true);
            registro->Tempo = static_cast<std::int16_t>(slot.tempo);
            registro->Sentido = TFme_Rotativo::RolagemDoCodigo(slot.sentido);
            registro->Vazio = false;
            registro->Rotulo = slot.rotulo;
            registro->CorLed = static_cast<TCor>(lido.corPadrao);
            registro->CorLedNaDivisao = static_cast<TCor>(lido.corDivisao);
            registro->DivisaoNaColuna = lido.divisao;
            registro->Conteudo = slot.conteudo;
        }
        matriz.CarregarDoStream(rotativo.Registro(p, 1, true)->Conteudo);
        matriz.SetCorLed(static_cast<TCor>(lido.corPadrao));
        matriz.SetCorLedNaDivisao(static_cast<TCor>(lido.corDivisao));
        matriz.SetDivisaoNaColuna(lido.divisao);
        widget->update();
    }
    editor->DefinirPainelAtivo(ativo);
    rotativo.SelecionarSlot(1, true);
    if (LedMatrixWidget* widget = editor->PainelAtivo()) {
        widget->Matriz().IrParaFim();
        editor->VincularAtivo();
        widget->Matriz().AtivarDigitacao();
    }
    VincularEditor(numero);
}

store::PainelGravado TFrm_Principal::DescreverPainel(int p)
{
    TFme_Painel& editor = *Editor();
    const TFlexLed& matriz = editor.Matriz(p)->Matriz();
    store::PainelGravado painel;
    painel.painel = p;
    painel.tipoOnibus = CodigoTipoOnibus();
    painel.extra = mFmeDestinos->Extra();
    painel.linhas = matriz.NroLinhas();
    painel.colunas = matriz.NroColunas();
    painel.ultimaColunaAcesa = matriz.UltimaColunaAcesa();
    painel.corFundo = static_cast<std::int32_t>(matriz.CorFundo());
    painel.corPadrao = static_cast<std::int32_t>(matriz.CorLed());
    painel.corDivisao = static_cast<std::int32_t>(matriz.CorLedNaDivisao());
    painel.divisao = matriz.DivisaoNaColuna();
    painel.rolagem = matriz.Rolagem() != tsNenhum;
    painel.areaHorario = {matriz.HorarioColunaInicial(), matriz.HorarioColunaFinal(),
                          matriz.HorarioLinhaInicial(), matriz.HorarioLinhaFinal()};
    // The current slot as its matrix shows it; a slot without a record is empty.
    const TCfgRotativo mostrado = editor.RegistroMostrado(p);
    for (int i = 1; i <= store::kSlotCount; ++i) {
        const TCfgRotativo* guardado = editor.Fme_Rotativo()->Registro(p, i, false);
        if (i != mostrado.Numero && !guardado) {
            continue;
        }
        const TCfgRotativo& registro = i == mostrado.Numero ? mostrado : *guardado;
        store::SlotGravado& slot = painel.rotativos[static_cast<std::size_t>(i - 1)];
        slot.vazio = registro.Vazio;
        slot.tempo = registro.Tempo;
        slot.sentido = TFme_Rotativo::CodigoSentido(registro.Sentido);
        slot.rotulo = registro.Rotulo;
        slot.conteudo = registro.Conteudo.value_or(std::string());
        slot.fonteHorario = registro.FonteHorario;
        slot.areaHorario = {registro.PosXInicial, registro.PosXFinal, registro.PosYInicial,
                            registro.PosYFinal};
    }
    return painel;
}

// Moves the list to the first position's placeholder, opening one after the
// last number when there is none. 0 when the last number is the highest a
// project holds: there is no next number then.
int TFrm_Principal::AbrirProximoNumero(const char* chaveErro)
{
    TFme_Painel* editor = Editor();
    const int p = editor ? PrimeiroPainel(*editor) : 0;
    if (p == 0) {
        throw ErrorReport(Texto(chaveErro));
    }
    const int numero = mDocumento->OpenNextNumber(p, CodigoTipoOnibus());
    mSemProximoNumero = numero == 0;
    return numero;
}

void TFrm_Principal::SalvarDestino(QObject*)
{
    TFme_Painel* editor = Editor();
    if (mProjeto) {
        mFmeDestinos->AbrirTabela(mProjeto->NomeArquivo());
    }
    if (!editor) {
        throw ErrorReport(Texto("SLV_DESTINO"));
    }
    editor->GuardarRotativo();
    // Into the number the editor shows, wherever the list stands.
    const int numero = Vinculo().IsBound() ? Vinculo().Number() : NumeroAtual(true);
    std::vector<store::PainelGravado> paineis;
    for (int p : kNumerosPaineis) {
        if (editor->Matriz(p)) {
            paineis.push_back(DescreverPainel(p));
        }
    }
    mDocumento->StoreNumber(numero, paineis);
    AbrirProximoNumero("SLV_DESTINO");
}

void TFrm_Principal::LimparEditores(QObject*)
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    // A new number starts from the panels' defaults: no scrolling, no
    // division, the font of the panel's height; nothing of the number
    // before it carries over.
    editor->Reiniciar(true);
    for (int p : kNumerosPaineis) {
        if (LedMatrixWidget* widget = editor->Matriz(p)) {
            TFlexLed& matriz = widget->Matriz();
            matriz.SetDivisaoNaColuna(0);
            FonteDasLinhas(matriz, matriz.NroLinhas());
            widget->update();
        }
    }
    editor->VincularAtivo();
    // Empty, they show the number the list stands on; after the highest
    // number there is none, and storing says so instead of overwriting it.
    VincularEditor(mSemProximoNumero ? store::kHighestNumber + 1 : NumeroAtual(true));
}

void TFrm_Principal::NovoDestinoNoFinal(QObject*)
{
    if (!mProjeto) {
        throw ErrorReport(Texto("INSERIRDESTINOFINAL"));
    }
    if (!ConfirmarEditor()) {
        return;
    }
    ComoComando(std::make_unique<NewNumberAtEndCommand>(*mDocumento), [this] {
        AbrirProximoNumero("INSERIRDESTINOFINAL");
        // The editors start the new number empty.
        LimparEditores(this);
    });
}

void TFrm_Principal::InserirDestinoAqui(QObject*)
{
    TFme_Painel* editor = Editor();
    LedMatrixWidget* ativo = editor ? editor->PainelAtivo() : nullptr;
    if (!ativo) {
        return;
    }
    // The row the user chose, before storing the editors' work moves the list.
    const int numero = NumeroAtual(true);
    // The editors go to the new number: work they hold is asked about first.
    if (!ConfirmarEditor()) {
        MostrarVinculo();
        return;
    }
    const TFlexLed& matriz = ativo->Matriz();
    TMatrizAtiva descricao;
    descricao.painel = editor->NumeroPainelAtivo();
    descricao.corFundo = static_cast<std::int32_t>(matriz.CorFundo());
    descricao.corLed = static_cast<std::int32_t>(matriz.CorLed());
    descricao.corLedNaDivisao = static_cast<std::int32_t>(matriz.CorLedNaDivisao());
    // A new number starts undivided, whatever the number shown had.
    descricao.divisaoNaColuna = 0;
    ComoComando(std::make_unique<InsertNumberHereCommand>(*mDocumento), [&] {
        if (mDocumento->InsertNumberBefore(descricao, numero)) {
            CarregarNumero(numero);
        }
        PainelStatus(1)->setText(TextoVinculo());
    });
}

void TFrm_Principal::RemoverDestino(QObject*)
{
    if (!mProjeto) {
        return;
    }
    int removido = 0;
    ComoComando(std::make_unique<RemoveNumberCommand>(*mDocumento), [&] {
        const int atual = mDocumento->Table().TemDados() ? NumeroAtual(true) : 0;
        const bool doEditor =
            atual > 0 && Vinculo().Extra() == mFmeDestinos->Extra() && Vinculo().Number() == atual;
        removido = mDocumento->RemoveCurrentNumber();
        if (doEditor && removido > 0) {
            // The number the editor showed is gone with what it held.
            LimparEditores(this);
            ComecarNumeroNoFim();
        } else {
            PainelStatus(1)->setText(TextoVinculo());
        }
    });
    if (removido > 0) {
        // Nothing asks before a number goes: the status bar says how to get it back.
        const char* chave =
            mFmeDestinos->Extra() ? "EXTRA_REMOVIDO_PRINCIPAL" : "DESTINO_REMOVIDO_PRINCIPAL";
        statusBar()->showMessage(ToQString(Texto(chave)).arg(removido));
    }
}

void TFrm_Principal::MudarTamanhoPainel(int painel, int linhas, int colunas)
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    const PanelRefit efeito = mDocumento->ResizeImpact(painel, linhas, colunas);
    if (efeito.numbers > 0) {
        const QString titulo = ToQString(TituloColunaGrade(store::LabelColumnOfPanel(painel)));
        const QString pergunta =
            ToQString(Texto("PERG_TAMANHO_PAINEL_PRINCIPAL"))
                .arg(titulo, ToQString(NomeModeloPainel(TIdiomas::IdiomaAtual(), linhas, colunas)))
                .arg(efeito.numbers)
                .arg(efeito.textsCut);
        const int resposta =
            TMensagem::Perguntar(FromQString(pergunta), TMensagem::kConfirmacao,
                                 TMensagem::kSim | TMensagem::kNao, TMensagem::kResultadoSim);
        if (resposta != TMensagem::kResultadoSim) {
            editor->MostrarTamanhoAtivo();
            return;
        }
    }
    ComoComando(std::make_unique<ResizePanelCommand>(*mDocumento), [&] {
        editor->AplicarTamanho(painel, linhas, colunas);
        mDocumento->ResizePanel(painel, linhas, colunas);
    });
    TamanhosDoEditorNasPosicoes();
}

void TFrm_Principal::TamanhosDoEditorNasPosicoes()
{
    TFme_Painel* editor = Editor();
    for (TPropPainel& posicao : mPaineis) {
        const LedMatrixWidget* widget = editor && posicao.Ativo()
                                            ? editor->Matriz(store::PanelNumber(posicao.Posicao()))
                                            : nullptr;
        if (widget) {
            posicao.DefinirTamanho(widget->Matriz().NroLinhas(), widget->Matriz().NroColunas());
        }
    }
}

void TFrm_Principal::TrocarTipo(bool extra)
{
    TFme_Painel* editor = Editor();
    if (editor && !ConfirmarEditor()) {
        // The kind buttons already show the other kind.
        (mFmeDestinos->Extra() ? mFmeDestinos->Btn_TextoExtra() : mFmeDestinos->Btn_TextoDestino())
            ->setChecked(true);
        return;
    }
    ComoComando(std::make_unique<SwitchKindCommand>(*mDocumento), [&] { MudarTipo(extra); });
}

void TFrm_Principal::MudarTipo(bool extra)
{
    TFme_Painel* editor = Editor();
    if (editor) {
        PararSimulador();
        if (editor->Fme_Rolagem()->Rolando()) {
            editor->Fme_Rolagem()->Btn_NaoRolarClick();
        }
        editor->Reiniciar(true);
        LimparEditores(this);
        if (LedMatrixWidget* ativo = editor->PainelAtivo()) {
            ativo->Matriz().AtivarDigitacao();
        }
        editor->VincularAtivo();
    }
    if (extra) {
        mFmeDestinos->MostrarExtras();
    } else {
        mFmeDestinos->MostrarDestinos();
    }
    if (editor) {
        // Extra messages cannot scroll.
        if (extra) {
            editor->Fme_Rolagem()->Desabilitar();
        } else {
            editor->Fme_Rolagem()->Habilitar();
        }
        ComecarNumeroNoFim();
    }
}

void TFrm_Principal::Fme_DestinosBtn_TextoDestinoClick()
{
    TrocarTipo(false);
}

void TFrm_Principal::Fme_DestinosBtn_TextoExtraClick()
{
    TrocarTipo(true);
}

void TFrm_Principal::HabilitarFerramentasDestino(QObject*)
{
    TFme_Painel* editor = Editor();
    if (editor && !mFmeDestinos->Extra()) {
        editor->Fme_Rotativo()->Habilitar(true);
        editor->Fme_Rolagem()->Habilitar();
    }
}

void TFrm_Principal::HabilitarHorario(bool primeiroSlot)
{
    if (mProjeto) {
        mFmeDestinos->Btn_HorarioSaida()->setEnabled(mFmeDestinos->Extra() && primeiroSlot);
    }
}

void TFrm_Principal::Fme_DestinosBtn_HorarioSaidaClick()
{
    PararSimulador();
    mFmeDestinos->Btn_HorarioSaidaClick();
}

void TFrm_Principal::InserirHorario(QObject*)
{
    TFme_Painel* editor = Editor();
    if (LedMatrixWidget* ativo = editor ? editor->PainelAtivo() : nullptr) {
        editor->Editar(EditKind::DepartureTime, [ativo] {
            ativo->Matriz().InserirHorario();
            ativo->update();
        });
    }
}

namespace {

void ClicarSeLivre(QToolButton* botao)
{
    if (botao && botao->isEnabled() && !botao->isChecked()) {
        botao->click();
    }
}

} // namespace

void TFrm_Principal::Act_AlinhaEsquerdaExecute()
{
    TFme_Painel* editor = Editor();
    if (editor && editor->PainelAtivo()) {
        ClicarSeLivre(editor->Fme_Fontes()->Btn_AlinhaEsquerda());
    }
}

void TFrm_Principal::Act_AlinhaCentroExecute()
{
    TFme_Painel* editor = Editor();
    if (editor && editor->PainelAtivo()) {
        ClicarSeLivre(editor->Fme_Fontes()->Btn_AlinhaCentro());
    }
}

void TFrm_Principal::Act_AlinhaDireitaExecute()
{
    TFme_Painel* editor = Editor();
    if (editor && editor->PainelAtivo()) {
        ClicarSeLivre(editor->Fme_Fontes()->Btn_AlinhaDireita());
    }
}

void TFrm_Principal::Act_LimpaTudoExecute()
{
    TFme_Painel* editor = Editor();
    if (editor && editor->PainelAtivo()) {
        editor->Fme_Rotativo()->Act_LimparExecute();
    }
}

void TFrm_Principal::Act_QuadricularPainelExecute()
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    // Only the four main panels show grid lines; the side auxiliaries and
    // the internal panels are left as they are.
    for (int p : {1, 2, 3, 4}) {
        if (LedMatrixWidget* widget = editor->Matriz(p)) {
            widget->Matriz().SetRegua(!widget->Matriz().Regua());
            widget->update();
        }
    }
}
