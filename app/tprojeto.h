#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

// The open project: its editor frame in the main window's work area and the
// path of its file. Destroying the
// project destroys its editor.
class TProjeto final {
  public:
    explicit TProjeto(QWidget* editor);
    ~TProjeto();
    TProjeto(const TProjeto&) = delete;
    TProjeto& operator=(const TProjeto&) = delete;

    QWidget* Editor() const noexcept { return mEditor; }
    const std::string& NomeArquivo() const noexcept { return mNomeArquivo; }
    // Runs AoDefinirNomeArquivo, which enables printing and the pen drive
    // by whether the trimmed path is empty.
    void DefinirNomeArquivo(const std::string& path);
    bool TemArquivo() const;

    std::function<void(const TProjeto&)> AoDefinirNomeArquivo;

  private:
    QPointer<QWidget> mEditor;
    std::string mNomeArquivo;
};
