/*
 * Installs a Qt message handler that passes only critical and fatal messages to stderr, then
 * builds an offscreen QGuiApplication; the destructor deletes the application before removing the
 * handler.
 */
#include "offscreengui.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

namespace {

void QtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "letreiro-cli: " << message.toStdString() << "\n";
    }
}

} // namespace

OffscreenGui::OffscreenGui()
{
    // The last argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QtMessage);
    mApp = std::make_unique<QGuiApplication>(mArgc, mArgv);
}

OffscreenGui::~OffscreenGui()
{
    mApp.reset();
    qInstallMessageHandler(nullptr);
}
