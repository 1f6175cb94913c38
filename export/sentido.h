#pragma once

#include "flexled.h"

// Direction codes as the controller file stores them. They are not the
// enumeration's own values: the controller numbers the directions its way.
int CodigoSentidoArquivo(TRolagem sentido) noexcept;
// 1, 2, 3, 4 and 6 map back; every other code means no movement.
TRolagem RolagemDoCodigoArquivo(int codigo) noexcept;
