/*
 * Supplies the wizard's fallback services: the version text from the build numbers, and the
 * standard open dialog, whose answer is checked the same way as any other chosen path.
 */
#include "wizardcontext.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "letreiro_version.h"
#include "textos.h"
#include "wizardtext.h"

std::string VersaoDoPrograma()
{
    char texto[16];
    // Each number is padded to two digits: major 3 and minor 12 give "03.12".
    std::snprintf(texto, sizeof texto, "%02d.%02d", LETREIRO_VERSION_MAJOR, LETREIRO_VERSION_MINOR);
    return texto;
}

ArquivoEscolhido VerificarArquivoAbrir(const std::string& caminho)
{
    ArquivoEscolhido escolha;
    escolha.caminho = caminho;
    const QString nome = QFile::decodeName(caminho.c_str()).trimmed();
    // A directory fails, since isFile is false for it. The path kept is the untrimmed one.
    escolha.falhou = nome.isEmpty() || !QFileInfo(nome).isFile();
    return escolha;
}

namespace {

// The filters are kept as "Name|pattern|Name|pattern"; Qt wants "Name;;Name"
// with the pattern inside each name.
QString FiltroQt(const QString& filtro)
{
    const QStringList partes = filtro.split('|');
    QStringList nomes;
    // Keeps only the names at even positions: "A (*.x)|*.x|B (*.y)|*.y" becomes "A (*.x);;B
    // (*.y)".
    for (int i = 0; i < partes.size(); i += 2)
        nomes << partes[i];
    return nomes.join(";;");
}

} // namespace

ArquivoEscolhido DialogoAbrirProjeto(QWidget* parent)
{
    QFileDialog dialogo(parent, KeyText("TITLE_ABR_ARQ"), QString(),
                        FiltroQt(KeyText("FILTER_ABR_ARQ")));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setDefaultSuffix("ov1");
    // Cancelling returns a default answer, whose falhou is true.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    // Converted back to the local encoding, so the path matches what VerificarArquivoAbrir
    // decodes.
    return VerificarArquivoAbrir(QFile::encodeName(dialogo.selectedFiles().first()).toStdString());
}

std::string WizardContext::TextoVersao() const
{
    return textoVersao ? textoVersao() : VersaoDoPrograma();
}

ArquivoEscolhido WizardContext::EscolherArquivoAbrir(QWidget* parent) const
{
    return escolherArquivoAbrir ? escolherArquivoAbrir(parent) : DialogoAbrirProjeto(parent);
}
