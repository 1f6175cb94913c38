// The designer: the main window opens empty and, a second later, the
// vehicle wizard decides whether a new or an existing project is edited.
#include "application.h"
#include "tfrm_principal.h"

int main(int argc, char** argv)
{
    Application aplicacao(argc, argv);
    TFrm_Principal janela;
    janela.showMaximized();
    return aplicacao.exec();
}
