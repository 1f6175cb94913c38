#pragma once

#include <QIcon>

// The preview's tool-bar pictures, drawn at 32 x 32; Qt greys them itself
// while their action is disabled.
enum class PreviewIcon { Anterior, Proximo, ZoomIn, ZoomOut, Salvar, Imprimir };

QIcon DrawPreviewIcon(PreviewIcon icon);
