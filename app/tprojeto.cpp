/*
 * Holds the project's file path and, on destruction, deletes the editor widget it was given if Qt
 * has not already destroyed it.
 */
#include "tprojeto.h"

TProjeto::TProjeto(QWidget* editor) : mEditor(editor)
{
}

TProjeto::~TProjeto()
{
    delete mEditor.data();
}

void TProjeto::DefinirNomeArquivo(const std::string& path)
{
    mNomeArquivo = path;
    if (AoDefinirNomeArquivo) {
        AoDefinirNomeArquivo(*this);
    }
}

bool TProjeto::TemArquivo() const
{
    // A path made only of blanks counts as no file.
    return mNomeArquivo.find_first_not_of(" \t\r\n") != std::string::npos;
}
