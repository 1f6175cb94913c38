// "Gravar no PenDrive": the project's controller file for the sign.
#include "aosair.h"
#include "dtm_destino.h"
#include "errorreport.h"
#include "exportacaoprojeto.h"
#include "geracaoarquivo.h"
#include "mensagem.h"
#include "textos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"

// Exports one number by passing the list frame's destination data and the number to
// ExportacaoProjeto; the caller's gerador collects the output.
void TFrm_Principal::ExportarEndereco(int endereco, TGeracaoArquivo& gerador)
{
    ExportacaoProjeto::ExportarEndereco(mFmeDestinos->Dados(), endereco, gerador);
}

void TFrm_Principal::Act_TransferirProjetoExecute()
{
    // An empty table raises before the simulator is stopped or the project is checked, so nothing
    // on screen changes.
    if (mFmeDestinos->TabelaVazia()) {
        throw ErrorReport(Texto("AVISO_DEST_NINFO"));
    }
    PararSimulador();
    // The check runs on the stopped simulator's data; findings the user does not accept end the
    // write here.
    if (!VerificarAntesDeGravar()) {
        return;
    }
    TMensagem::Mostrar(Texto("MSG_GRAVA_FAT32"), TMensagem::kConfirmacao);
    TFme_Painel* editor = Editor();
    // With no project, or any answer but Yes, the function returns before the progress display,
    // the paused notifications and the file dialog exist.
    if (!ProjetoAtual()
        || TMensagem::Perguntar(Texto("PERG_GRAVA_PENDRIVE"), TMensagem::kConfirmacao,
                                TMensagem::kSim | TMensagem::kNao, TMensagem::kResultadoSim)
               != TMensagem::kResultadoSim) {
        return;
    }
    Progresso progresso(*this, "MSG_GRAVA_PENDRIVE");
    // The walk moves the list; once the views follow it again, it goes back
    // to the editor's number.
    AoSair vinculo([this] { MostrarVinculo(); });
    TDtm_Destino& dados = mFmeDestinos->Dados();
    // Pausa suspends notifications on both tables and resumes them in reverse order when the
    // function exits by any path, including the cancelled file choice. Copying is deleted so the
    // resume runs only once.
    struct Pausa {
        TDtm_Destino& dados;
        explicit Pausa(TDtm_Destino& d) : dados(d)
        {
            dados.Cds_DestinosExtras().SuspendNotifications();
            dados.Cds_Rotulos().SuspendNotifications();
        }
        ~Pausa()
        {
            dados.Cds_Rotulos().ResumeNotifications();
            dados.Cds_DestinosExtras().ResumeNotifications();
        }
        Pausa(const Pausa&) = delete;
        Pausa& operator=(const Pausa&) = delete;
    } pausa(dados);

    // A failed or cancelled choice returns here; pausa, vinculo and progresso are then destroyed
    // in reverse order.
    const EscolhaArquivo escolha = EscolherArquivoPenDrive();
    if (escolha.falhou) {
        return;
    }
    bool gravado = false;
    {
        // The walk switches the list between the kinds; whatever happens, it
        // shows the kind it showed before.
        struct Tipo {
            TFme_Destinos& lista;
            bool extra;
            // Tipo keeps the kind that Extra() reported before the switch to destinations, and
            // restores it when the block exits, even on an exception.
            ~Tipo()
            {
                if (extra) {
                    lista.MostrarExtras();
                } else {
                    lista.MostrarDestinos();
                }
            }
        } tipo{*mFmeDestinos, mFmeDestinos->Extra()};
        mFmeDestinos->MostrarDestinos();

        // Only positions whose matrix the editor has are exported. With no editor the list stays
        // empty.
        std::vector<PanelPosition> posicoes;
        for (PanelPosition posicao : store::AllPanelPositions()) {
            if (editor && editor->Matriz(store::PanelNumber(posicao))) {
                posicoes.push_back(posicao);
            }
        }
        {
            // The generator lives in this inner block, so it is destroyed before Tipo restores the
            // list's kind.
            TGeracaoArquivo gerador;
            gerador.Limpar();
            gerador.DefinirArquivo(escolha.caminho);
            gerador.DefinirFormato(2);
            ExportacaoProjeto::Preencher(dados, posicoes, gerador);
            gravado = gerador.Gravar();
        }
    }
    // Only a true result from Gravar shows the success message; a false one ends silently.
    if (gravado) {
        TMensagem::Mostrar(Texto("AVISO_GRV_PENDRIVE_SUCESSO"), TMensagem::kInformacao);
    }
}
