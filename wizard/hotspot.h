#pragma once

#include <QFrame>

class QLabel;

// A small bevelled panel over a sign of the vehicle picture. It shows
// whether its position is part of the project (lime on, red off) and
// switches it on a click, or on Space when it has the focus.
class Hotspot final : public QFrame {
    Q_OBJECT
  public:
    explicit Hotspot(QWidget* parent = nullptr);

    // The caption, made to fit the hotspot (see the source).
    void DefinirLegenda(const QString& texto);
    QString Legenda() const;
    void DefinirAtivo(bool ativo);
    QColor Cor() const;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* mLegenda;
};
