// The simulator's "Gravar Animação": what the simulation shows for the
// number in the editor, written as the same GIF file as letreiro-cli animate.
#include <QDir>
#include <QFileInfo>

#include "filechoice.h"
#include "ledmatrixwidget.h"
#include "qtext.h"
#include "savefile.h"
#include "signanimation.h"
#include "signpicture.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"

void TFrm_Principal::GravarAnimacao()
{
    TFme_Painel* editor = Editor();
    if (!editor) {
        return;
    }
    // The text being edited belongs to the current slot, as when the
    // simulator starts; a running simulation has stored it already.
    if (!editor->SimuladorLigado()) {
        editor->GuardarRotativo();
    }
    std::vector<store::PainelGravado> paineis;
    int tamanhoLed = 7;
    for (int p : kNumerosPaineis) {
        if (LedMatrixWidget* widget = editor->Matriz(p); widget && widget->Tag() == p) {
            paineis.push_back(DescreverPainel(p));
            tamanhoLed = widget->Matriz().TamanhoLed();
        }
    }
    if (paineis.empty()) {
        return;
    }
    const QString nome =
        QStringLiteral("%1 %2.gif")
            .arg(mFmeDestinos->Extra() ? QStringLiteral("Extra") : QStringLiteral("Destino"))
            .arg(NumeroAtual(false));
    // In the project's folder, as its other files.
    const QString pasta = CaminhoProposto(QStringLiteral(".gif"));
    const QString proposto = pasta.isEmpty() ? nome : QFileInfo(pasta).dir().filePath(nome);
    const EscolhaArquivo escolha =
        Escolher({true, KeyText("GRAVARANIMACAO_PRINCIPAL"), QStringLiteral("GIF (*.gif)|*.gif"),
                  QStringLiteral(".gif"), proposto},
                 false);
    if (escolha.falhou) {
        return;
    }
    SignPictureOptions opcoes;
    opcoes.ledSize = tamanhoLed;
    opcoes.smoothText = false;
    SignPicture figura(std::move(paineis), opcoes);
    const int colunasPorSegundo = editor->ColunasPorSegundoAnimacao();
    const animation::Result gif = animation::EncodeAnimation(
        figura, editor->NumeroPainelAtivo(), 0, (1000 + colunasPorSegundo / 2) / colunasPorSegundo);
    platform::WriteFileAtomically(escolha.caminho, gif.bytes);
}
