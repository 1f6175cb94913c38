// The designer. Until the main window takes over, it opens the panel editor
// alone on a demonstration panel set: front 16 x 96 and side 8 x 80.
#include <QWidget>

#include "application.h"
#include "qstringconvert.h"
#include "tfme_painel.h"

int main(int argc, char** argv)
{
    Application aplicacao(argc, argv);

    QWidget janela;
    janela.setWindowTitle(ToQString(TMensagem::TituloAplicacao()));
    TFme_Painel::Presencas presentes{};
    presentes[0] = true;  // front
    presentes[1] = true;  // side
    TFme_Painel editor(&janela, presentes);
    editor.VincularFerramentas = true;
    editor.DefinirTamanho(2, 8, 80);
    editor.DefinirPainelAtivo(1);
    editor.DefinirTamanho(1, 16, 96);
    janela.resize(1180, 560);
    janela.show();
    editor.Focar();
    return aplicacao.exec();
}
