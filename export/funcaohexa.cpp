/*
 * Reads and writes the fixed-width unsigned integers of the controller file, little-endian unless
 * the caller asks otherwise.
 */
#include "funcaohexa.h"

bool TFuncaoHexa::Cabe(std::int64_t valor, int largura) noexcept
{
    if (valor < 0 || largura <= 0) {
        return false;
    }
    if (largura >= 8) {
        return true;
    }
    // A width of 8 or more holds any non-negative int64; below that the value must be under
    // 2^(8n), so 2 bytes take 0 to 65535.
    return static_cast<std::uint64_t>(valor) < (std::uint64_t{1} << (8 * largura));
}

void TFuncaoHexa::GravarInteiro(std::uint64_t valor, int largura, std::string& fluxo,
                                bool littleEndian)
{
    for (int i = 0; i < largura; ++i) {
        const int deslocamento = littleEndian ? i : largura - 1 - i;
        fluxo += static_cast<char>((valor >> (8 * deslocamento)) & 0xFF);
    }
}

std::uint32_t TFuncaoHexa::LerInteiro(std::string_view bytes, std::size_t posicao,
                                      int largura) noexcept
{
    std::uint32_t valor = 0;
    // Walks from the highest byte down, so the first byte in the file ends up least significant.
    for (int i = largura - 1; i >= 0; --i) {
        valor =
            (valor << 8) | static_cast<unsigned char>(bytes[posicao + static_cast<std::size_t>(i)]);
    }
    return valor;
}
