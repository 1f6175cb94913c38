// The designer: the main window opens empty and, a second later, the
// vehicle wizard decides whether a new or an existing project is edited.
// `letreiro PROJECT.ov1` opens that project instead, as the wizard's "open
// an existing file" would.
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>
#include <iostream>

#include "application.h"
#include "cp1252.h"
#include "letreiro_version.h"
#include "programdir.h"
#include "qtext.h"
#include "textos.h"
#include "tfrm_principal.h"
#include "usererror.h"

namespace {

constexpr int kUsoInvalido = 2;

// A text of the language file for the terminal: UTF-8, one LF a line.
std::string ParaTerminal(const std::string& cp1252)
{
    std::string texto = platform::Cp1252ToUtf8(cp1252);
    for (size_t pos = 0; (pos = texto.find("\r\n", pos)) != std::string::npos;) {
        texto.erase(pos, 1);
    }
    return texto;
}

bool Pede(int argc, char** argv, const char* longa, const char* curta)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], longa) == 0 || std::strcmp(argv[i], curta) == 0) {
            return true;
        }
    }
    return false;
}

// The project named on the command line (empty when none), after the
// toolkit took its own options out. Anything else is a usage error.
bool LerArgumentos(const QStringList& argumentos, QString& projeto)
{
    bool soArquivos = false;
    for (const QString& argumento : argumentos) {
        const bool opcao = !soArquivos && argumento.startsWith(QLatin1Char('-'));
        if (!soArquivos && argumento == QLatin1String("--")) {
            soArquivos = true;
            continue;
        }
        if (opcao || !projeto.isEmpty()) {
            std::cerr << "letreiro: " << ParaTerminal(Texto("ARGUMENTO_INVALIDO_PRINCIPAL")) << " "
                      << argumento.toStdString() << "\n"
                      << ParaTerminal(Texto("USO_PRINCIPAL")) << "\n";
            return false;
        }
        projeto = argumento;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // An installed copy keeps the user's settings where the toolkit says a
    // program's configuration goes (~/.config/letreiro).
    QCoreApplication::setApplicationName(QStringLiteral("letreiro"));
    platform::SetUserConfigDirectory(
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .toStdString());
    // Neither needs a screen.
    if (Pede(argc, argv, "--version", "-V")) {
        std::cout << "letreiro " LETREIRO_VERSION_TEXT "\n";
        return 0;
    }
    if (Pede(argc, argv, "--help", "-h")) {
        try {
            std::cout << ParaTerminal(Texto("USO_PRINCIPAL")) << "\n\n"
                      << ParaTerminal(Texto("AJUDA_PRINCIPAL")) << "\n";
            return 0;
        } catch (const platform::UserError& erro) {
            std::cerr << "letreiro: " << erro.Utf8() << "\n";
            return 1;
        }
    }

    Application aplicacao(argc, argv);
    try {
        QString projeto;
        if (!LerArgumentos(QCoreApplication::arguments().mid(1), projeto)) {
            return kUsoInvalido;
        }
        TFrm_Principal janela;
        if (!projeto.isEmpty()) {
            janela.ArquivoNaPartida = FromQString(QFileInfo(projeto).absoluteFilePath());
        }
        janela.showMaximized();
        return aplicacao.exec();
    } catch (const platform::UserError& erro) {
        // The window cannot even be made (its language file cannot be
        // read): the user is told which file and why, and the program ends.
        Application::MostrarRelatorioErro(erro.what());
        return 1;
    }
}
