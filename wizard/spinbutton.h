#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrows that step a value shown elsewhere: the top arrow
// up, the bottom one down. Holding an arrow repeats it.
class SpinButton final : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* BotaoCima() const { return mCima; }
    QToolButton* BotaoBaixo() const { return mBaixo; }

  signals:
    void topClick();
    void bottomClick();

  private:
    QToolButton* mCima;
    QToolButton* mBaixo;
};
