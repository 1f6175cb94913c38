#pragma once

#include <QLabel>

// A picture that answers a click, with a hand cursor (the language flags).
class ClickableImage final : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableImage(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
