// The designer: the main window opens empty and, a second later, the
// vehicle wizard decides whether a new or an existing project is edited.
#include "application.h"
#include "tfrm_principal.h"
#include "usererror.h"

int main(int argc, char** argv)
{
    Application aplicacao(argc, argv);
    try {
        TFrm_Principal janela;
        janela.showMaximized();
        return aplicacao.exec();
    } catch (const platform::UserError& erro) {
        // The window cannot even be made (its language file cannot be
        // read): the user is told which file and why, and the program ends.
        Application::MostrarRelatorioErro(erro.what());
        return 1;
    }
}
