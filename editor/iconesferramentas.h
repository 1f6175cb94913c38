#pragma once

#include <QIcon>

// The pictures of the font frame's buttons and of the main window's undo,
// redo and recent-projects buttons, drawn here so they scale with the screen
// and carry no outside artwork.
enum class IconeFerramenta {
    AlinharEsquerda,
    AlinharCentro,
    AlinharDireita,
    AumentarDistancia,
    DiminuirDistancia,
    Desfazer,
    Refazer,
    Recentes,
};

QIcon DesenharIcone(IconeFerramenta icone);
