#pragma once

#include <QIcon>

// The pictures of the font frame's buttons, drawn here so they scale with
// the screen and carry no outside artwork.
enum class IconeFerramenta { AlinharEsquerda, AlinharCentro, AlinharDireita, AumentarDistancia, DiminuirDistancia };

QIcon DesenharIcone(IconeFerramenta icone);
