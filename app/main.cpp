// The designer. Until the project lifecycle is wired in, the main window
// opens on a demonstration project: front 16 x 96 and side 8 x 80.
#include "application.h"
#include "tfme_destinos.h"
#include "tfme_painel.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

int main(int argc, char** argv)
{
    Application aplicacao(argc, argv);

    TFrm_Principal janela;
    TFme_Painel::Presencas presentes{};
    presentes[0] = true;  // front
    presentes[1] = true;  // side
    auto* editor = new TFme_Painel(nullptr, presentes);
    editor->VincularFerramentas = true;
    editor->DefinirTamanho(2, 8, 80);
    editor->DefinirPainelAtivo(1);
    editor->DefinirTamanho(1, 16, 96);
    janela.CriarProjeto(editor);
    TFme_Destinos& lista = *janela.Fme_Destinos();
    lista.AdicionarColuna("ROTULO1", 400);
    lista.AdicionarColuna("ROTULO2", 300);
    lista.ReabrirTabela("");
    lista.MostrarDestinos();
    janela.AtualizarEstado();
    janela.showMaximized();
    editor->Focar();
    return aplicacao.exec();
}
