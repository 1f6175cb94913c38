/*
 * Sets the scroll direction; setting none also zeroes the scrolling area.
 */
#include "destinos.h"

void TDestinos::DefinirSentido(TRolagem sentido) noexcept
{
    mSentido = sentido;
    if (sentido == tsNenhum) {
        PosXFinal = 0;
        PosYFinal = 0;
        PosXInicial = 0;
        PosYInicial = 0;
    }
}
