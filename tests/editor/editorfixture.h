#pragma once

#include <QPoint>
#include <memory>
#include <string>

#include "ledmatrixwidget.h"
#include "tfme_painel.h"

// Middle of the cell (linha, coluna) of a matrix with LEDs of `tamanho` pixels.
QPoint CentroDoLed(int linha, int coluna, int tamanho = 7);

// Which cells of rows 1..linhas, columns 1..colunas are lit, row by row,
// as '#' and '.', so a failing test shows the picture.
std::string Desenho(TFlexLed& matriz, int linhas, int colunas);

// An editor frame with the front (16 x 96) and side (8 x 80) panels, tools
// bound, front active.
struct EditorDemo {
    EditorDemo();
    std::unique_ptr<TFme_Painel> painel;
    LedMatrixWidget& frente() const { return *painel->Matriz(1); }
    LedMatrixWidget& lado() const { return *painel->Matriz(2); }
};

// Types text on a matrix as the user would: a click on it, then the keys.
void Digitar(LedMatrixWidget& matriz, const QString& texto);
