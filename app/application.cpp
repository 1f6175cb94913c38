#include "application.h"

#include <exception>

#include "errorreport.h"
#include "qstringconvert.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), mAnterior(TMensagem::HospedeiroAtual())
{
    setApplicationDisplayName(ToQString(TMensagem::TituloAplicacao()));
    TMensagem::DefinirHospedeiro(&mHospedeiro);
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
    } catch (const std::exception& erro) {
        MostrarRelatorioErro(erro.what());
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
