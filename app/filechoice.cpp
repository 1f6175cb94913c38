/*
 * Builds and runs the main window's file dialogs from a FileDialogRequest, and converts the texts'
 * pipe-separated filters into Qt's form. RunFileDialog sets up one modal QFileDialog over the
 * active window using QtFilter for its name filters. WithDefaultExtension completes a name that
 * has no suffix.
 */
#include "filechoice.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QString RunFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialogo(QApplication::activeWindow(), request.title, QString(),
                        QtFilter(request.filter));
    // The extension's leading dot is dropped, so ".ov1" becomes "ov1", the form Qt expects.
    dialogo.setDefaultSuffix(request.extension.mid(1));
    dialogo.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.proposed.isEmpty()) {
        const QFileInfo proposto(request.proposed);
        // A relative proposal leaves the folder to Qt, and only its file name is selected.
        if (!proposto.isRelative()) {
            dialogo.setDirectory(proposto.absolutePath());
        }
        // A trailing slash means a folder alone, so no file name is proposed.
        if (!request.proposed.endsWith(QLatin1Char('/'))) {
            dialogo.selectFile(proposto.fileName());
        }
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialogo.selectedFiles().first();
}

QString QtFilter(const QString& filter)
{
    const QStringList partes = filter.split(QLatin1Char('|'));
    QStringList entradas;
    // Parts are read as description and pattern pairs; an odd last part with no patterns after it
    // is dropped.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString descricao = partes[i].trimmed();
        QString padroes = partes[i + 1].trimmed();
        // Semicolons become spaces, so "*.ov1;*.ov2" reads as "*.ov1 *.ov2".
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that shows its patterns already is what Qt reads them from.
        entradas.append(descricao.contains(QLatin1Char('('))
                            ? descricao
                            : descricao + QStringLiteral(" (") + padroes + QLatin1Char(')'));
    }
    return entradas.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    // A name ending in a dot takes the extension without its own dot: "proj." with ".ov1" becomes
    // "proj.ov1", not "proj..ov1".
    return path.endsWith(QLatin1Char('.')) ? path + extension.mid(1) : path + extension;
}
