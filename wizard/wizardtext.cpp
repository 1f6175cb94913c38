#include "wizardtext.h"

#include "idiomas.h"

// Builds the message shown when the vehicle picture cannot be read, in the current language: 1
// gives Spanish, 2 gives English, and any other value gives Portuguese, with the path on its own
// line.
QString NotaImagemAusente(const QString& caminho)
{
    switch (TIdiomas::IdiomaAtual()) {
    case 1:
        return QStringLiteral("No se pudo leer la imagen del vehículo:\n%1\n\n"
                              "Los paneles se pueden elegir igualmente.")
            .arg(caminho);
    case 2:
        return QStringLiteral("The vehicle picture could not be read:\n%1\n\n"
                              "The panels can still be picked.")
            .arg(caminho);
    default:
        return QStringLiteral("Não foi possível ler a imagem do veículo:\n%1\n\n"
                              "Os paineis podem ser escolhidos assim mesmo.")
            .arg(caminho);
    }
}
