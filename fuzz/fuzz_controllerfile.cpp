// The controller-file inspector's reader on any bytes: a file picked up from
// a pen drive may be cut, foreign or damaged anywhere.
// links: export
#include <cstdint>
#include <string_view>

#include "controllerfilereader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ControllerFile file =
        ReadControllerFile(std::string_view(reinterpret_cast<const char*>(data), size));
    unsigned lit = 0;
    for (const ControllerBlock& block : file.blocks) {
        if (block.offset > size || block.length > size - block.offset) {
            __builtin_trap();
        }
        for (std::uint16_t column : block.columns) {
            for (int row = 1; row <= block.rows; ++row) {
                lit += ColumnLit(column, block.rows, row) ? 1 : 0;
            }
        }
    }
    for (const ControllerFontTable& font : file.fonts) {
        if (font.offset > size) {
            __builtin_trap();
        }
        for (std::uint16_t column : font.columns) {
            lit += ColumnLit(column, font.height, 1) ? 1 : 0;
        }
    }
    (void)lit;
    return 0;
}
