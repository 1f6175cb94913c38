#pragma once

#include <QString>
#include <functional>

// What one of the main window's file dialogs asks for.
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;    // in the "Description|*.ext|Description|*.*" form of the texts
    QString extension; // with its dot, ".ov1"
    // Where the dialog starts: a folder ending in "/", or a file whose
    // folder it opens and whose name it proposes (a name alone: Qt's
    // folder); empty: Qt's choice.
    QString proposed;
};

// The dialog's answer: the chosen path, empty when cancelled.
using FileDialogRunner = std::function<QString(const FileDialogRequest&)>;

// A modal QFileDialog; it does not ask before overwriting, as the callers
// either never warn or ask themselves.
QString RunFileDialog(const FileDialogRequest& request);

// "Tipo (*.ov1)|*.ov1|Todos (*.*)|*.*" as Qt reads it: "Tipo (*.ov1);;Todos (*.*)".
QString QtFilter(const QString& filter);

// Appends the extension when the file name part has none.
QString WithDefaultExtension(const QString& path, const QString& extension);
