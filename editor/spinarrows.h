#pragma once

#include <QToolButton>
#include <QWidget>

// A spin button: an up and a down arrow stacked, with no value of its own;
// the owner reacts to each arrow's click.
class SpinArrows final : public QWidget {
    Q_OBJECT
  public:
    explicit SpinArrows(const QString& nome, QWidget* parent = nullptr);

    QToolButton* Cima() const noexcept { return mCima; }
    QToolButton* Baixo() const noexcept { return mBaixo; }

  private:
    QToolButton* mCima;
    QToolButton* mBaixo;
};
