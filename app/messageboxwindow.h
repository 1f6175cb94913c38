#pragma once

#include <QMessageBox>
#include <map>
#include <string>

// One message box of TMensagem::Dialogo: the buttons of the set in the order
// of their bits, the focus on the button of the default result, Enter and
// Escape as the desktop's message dialog has them, and the close box
// answering 2 whatever buttons the box has.
class MessageBoxWindow final : public QMessageBox {
  public:
    MessageBoxWindow(const std::string& texto, int tipo, unsigned botoes, int resultadoPadrao,
                     bool localizar, QWidget* parent = nullptr);

    // The result code of the button pressed; 2 when the box was closed
    // without one.
    int Resultado() const;

    // The button of bit `bit` of the set, or nullptr.
    QAbstractButton* Botao(int bit) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::map<QAbstractButton*, int> mBits;
    QAbstractButton* mEscape = nullptr;
    QAbstractButton* mAjuda = nullptr;
};
