#include "application.h"

#include <exception>

#include "cp1252.h"
#include "errorreport.h"
#include "qtext.h"
#include "textosfixos.h"
#include "usertexts.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), mAnterior(TMensagem::HospedeiroAtual())
{
    // The name, not the display name: on X11 Qt appends a display name to
    // every window title, which would double the main window's own title.
    setApplicationName(ToQString(TMensagem::TituloAplicacao()));
    TMensagem::DefinirHospedeiro(&mHospedeiro);
    InstallTextRenderer();
}

Application::~Application()
{
    TMensagem::DefinirHospedeiro(mAnterior);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SilentAbort&) {
        // A user's cancel: the operation has stopped and there is nothing to say.
    } catch (const platform::UserError& erro) {
        MostrarRelatorioErro(erro.what());
    } catch (const std::exception& erro) {
        // Errors of the libraries speak UTF-8, not the core's code page.
        MostrarRelatorioErro(platform::Utf8ToCp1252(erro.what()));
    } catch (...) {
        MostrarRelatorioErro("Erro desconhecido");
    }
    return false;
}

void Application::MostrarRelatorioErro(const std::string& texto)
{
    MessageBoxHost hospedeiro;
    hospedeiro.Dialogo(ErrorReportText(texto), TMensagem::kErro, TMensagem::kOk, 0,
                       TMensagem::kResultadoNenhum, false);
}
