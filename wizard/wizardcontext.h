#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modeloonibus.h"
#include "proppainel.h"

class QWidget;

// What the open-project dialog answers: the path, and whether the choice
// failed (cancelled, empty name, no such file).
struct ArquivoEscolhido {
    bool falhou = true;
    std::string caminho; // local file-system encoding, as the dialog gave it
};

// The main window's data the wizard edits in place, and the few services it
// borrows from the main window. Services left empty fall back to plain
// defaults, so the wizard also runs on its own.
struct WizardContext {
    WizardContext(ModeloOnibus& modelo, ConjuntoPaineis& conjunto, std::string& arquivo)
        : modeloOnibus(modelo), paineis(conjunto), arquivoParaAbrir(arquivo)
    {
    }

    ModeloOnibus& modeloOnibus;
    ConjuntoPaineis& paineis;
    std::string& arquivoParaAbrir;

    // The program's version, "02.01".
    std::function<std::string()> textoVersao;
    // The open-project dialog.
    std::function<ArquivoEscolhido(QWidget* parent)> escolherArquivoAbrir;
    // Stops the timer that started the wizard at start-up.
    std::function<void()> pararTimerInicio;
    // Told after the user picked another language.
    std::function<void()> idiomaAlterado;
    // The projects opened or saved last, the newest first; step 1 offers
    // those that still exist.
    std::vector<std::string> projetosRecentes;

    std::string TextoVersao() const;
    ArquivoEscolhido EscolherArquivoAbrir(QWidget* parent) const;
};

// The build's version as major and minor with two digits each.
std::string VersaoDoPrograma();

// Checks what an open dialog returned: a name that is empty once trimmed, or
// names no existing file, fails.
ArquivoEscolhido VerificarArquivoAbrir(const std::string& caminho);

// The standard open dialog with the project file's title and filter.
ArquivoEscolhido DialogoAbrirProjeto(QWidget* parent);

// Wizard window results.
inline constexpr int kResultadoAceito = 1;
inline constexpr int kResultadoFechado = 2;
inline constexpr int kResultadoAbrirArquivo = 3;
inline constexpr int kResultadoRetornar = 4;
