#pragma once

#include <QApplication>
#include <string>

#include "messageboxhost.h"

// The designer's application object. It carries the application title,
// answers TMensagem with real message boxes for its lifetime, and is the
// general error handler: an error raised while a user event is handled is
// shown as an error report and the program goes on, with the state the
// operation left behind.
class Application final : public QApplication {
  public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The error report box: the application title, the error icon, the
    // text with its final "." rule, and OK.
    static void MostrarRelatorioErro(const std::string& texto);

  private:
    MessageBoxHost mHospedeiro;
    TMensagem::Hospedeiro* mAnterior;
};
