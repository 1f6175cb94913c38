#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

// The static translator lives across calls; each call first removes the one installed before.
void CarregarTraducoesQt(int idioma)
{
    static std::unique_ptr<QTranslator> tradutor;
    if (tradutor) {
        QCoreApplication::removeTranslator(tradutor.get());
        tradutor.reset();
    }
    // English, and any other value, leaves Qt's built-in texts.
    if (idioma != 0 && idioma != 1) {
        return;
    }
    auto novo = std::make_unique<QTranslator>();
    const QLocale local(idioma == 1 ? QStringLiteral("es") : QStringLiteral("pt_BR"));
    if (novo->load(local, QStringLiteral("qt"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Installed only when the file loads, so no translator is kept otherwise.
        QCoreApplication::installTranslator(novo.get());
        tradutor = std::move(novo);
    }
}
