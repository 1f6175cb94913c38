#pragma once

#include <QLabel>
#include <QWidget>

class QPushButton;

// The pieces the three wizard windows share: the step caption, the grey
// bars and the three-panel status bar.

// A caption in red bold italic serif type on white, as the step captions.
QLabel* CriarLegendaPasso(QWidget* parent, const char* nome, const QRect& area);

// A grey strip that holds buttons.
QWidget* CriarBarraCinza(QWidget* parent, const char* nome, const QRect& area);

// A bold button with a hand cursor for the button bars.
QPushButton* CriarBotaoBarra(QWidget* parent, const char* nome, const QRect& area);

// A status bar of three sunken panels of fixed widths (screen name, free,
// version).
class StatusPanels final : public QWidget {
    Q_OBJECT
  public:
    StatusPanels(QWidget* parent, const QRect& area, int largura1, int largura2, int largura3);
    QLabel* Painel(int indice) const { return mPaineis[indice]; }
    void DefinirTexto(int indice, const QString& texto) { mPaineis[indice]->setText(texto); }

  private:
    QLabel* mPaineis[3];
};

// The grey of the windows' faces, behind rows that are off.
QColor CorFace();
