#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unsigned integers of the controller file, n bytes wide.
class TFuncaoHexa final {
  public:
    // True when the value can be written in `largura` bytes (0 .. 2^(8n) - 1).
    static bool Cabe(std::int64_t valor, int largura) noexcept;
    // Appends the value in `largura` bytes, least significant first when
    // `littleEndian` is set; the caller has made sure the value fits.
    static void GravarInteiro(std::uint64_t valor, int largura, std::string& fluxo,
                              bool littleEndian = true);
    // Reads a little-endian integer; the caller has checked the bounds.
    static std::uint32_t LerInteiro(std::string_view bytes, std::size_t posicao,
                                    int largura) noexcept;
};
