// Which number the editor shows: binding it when it loads, stores or starts
// a number, the status bar that names it, and the question before work that
// is not stored yet would be dropped.
#include <QLabel>
#include <QTimer>

#include "dtm_destino.h"
#include "flexled.h"
#include "mensagem.h"
#include "projectlimits.h"
#include "qtext.h"
#include "textos.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

EditorBinding::Panels TFrm_Principal::RetratoEditor()
{
    EditorBinding::Panels paineis;
    if (TFme_Painel* editor = Editor()) {
        for (int p : kNumerosPaineis) {
            if (editor->Matriz(p)) {
                paineis.push_back(DescreverPainel(p));
            }
        }
    }
    return paineis;
}

void TFrm_Principal::VincularEditor(int numero)
{
    mDocumento->Bind(mFmeDestinos->Extra(), numero, RetratoEditor());
    MostrarVinculo();
}

bool TFrm_Principal::EditorDifere()
{
    return Editor() && Vinculo().IsBound() && mDocumento->Differs(RetratoEditor());
}

bool TFrm_Principal::ConfirmarEditor()
{
    if (!EditorDifere()) {
        return true;
    }
    const char* chave =
        Vinculo().Extra() ? "EXTRA_NAO_SALVO_PRINCIPAL" : "DESTINO_NAO_SALVO_PRINCIPAL";
    const int resposta = TMensagem::Perguntar(
        Texto(chave), TMensagem::kConfirmacao,
        TMensagem::kSim | TMensagem::kNao | TMensagem::kCancelar, TMensagem::kResultadoSim);
    if (resposta == TMensagem::kResultadoSim) {
        // As "Salvar Destino" does: stored, and the editors on the next number.
        PararSimulador();
        mFmeDestinos->Act_SalvarDestinoExecute();
        return true;
    }
    return resposta == TMensagem::kResultadoNao;
}

// The editors empty on a new number after the kind's last: its placeholder,
// opened when there is none; number 1 of a kind that has no rows yet.
void TFrm_Principal::ComecarNumeroNoFim()
{
    mSemProximoNumero = false;
    if (!mFmeDestinos->TabelaVazia()) {
        AbrirProximoNumero("INSERIRDESTINOFINAL");
    }
    VincularEditor(mSemProximoNumero ? store::kHighestNumber + 1 : NumeroAtual(true));
}

QString TFrm_Principal::TextoVinculo() const
{
    // Past the highest number the editors have no number to name.
    if (!mProjeto || !ProjectDocument::HoldsNumber(Vinculo().Number())) {
        return QString();
    }
    const char* tipo = Vinculo().Extra() ? "EXTRA_PRINCIPAL" : "DESTINO_PRINCIPAL";
    return ToQString(Texto(tipo)) + QStringLiteral(" %1").arg(Vinculo().Number());
}

void TFrm_Principal::MostrarGlifoAusente(unsigned char codigo, TTipoFonte fonte)
{
    std::string nome;
    TFlexLed::NomeFonte(fonte, nome);
    QString texto = KeyText("GLIFO_AUSENTE_PRINCIPAL");
    texto.replace(QStringLiteral("%1"), ToQString(nome));
    texto.replace(QStringLiteral("%2"), ToQString(std::string(1, static_cast<char>(codigo))));
    PainelStatus(1)->setText(texto);
    mTmrAvisoStatus->start();
}

// Names the number in the status bar and puts the list back on it, after
// anything that moved the list away (saving, the pen drive, a new list).
void TFrm_Principal::MostrarVinculo()
{
    PainelStatus(1)->setText(TextoVinculo());
    if (!mProjeto || !Vinculo().IsBound() || Vinculo().Extra() != mFmeDestinos->Extra()) {
        return;
    }
    store::MemTable& rotulos = mFmeDestinos->Dados().Cds_Rotulos();
    if (rotulos.IsOpen() && !rotulos.IsEmpty()) {
        rotulos.Locate({{rotulos.RequireField("NRO_DESTINO"), std::int32_t{Vinculo().Number()}}});
    }
}
