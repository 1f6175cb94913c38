// Font files of any content taken into a glyph font: whatever FreeType
// makes of them, every glyph taken fits the font, every one left out says
// why, and a file that cannot be used is refused with one of its reasons.
// links: fontimport engine platform
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fontedit.h"
#include "fuzzfolder.h"
#include "glyphimport.h"
#include "programdir.h"

namespace {

void Check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (platform::SetProgramDirectory(FuzzFolder("fontimport")), true);
    (void)ready;
    if (size < 2) {
        return 0;
    }
    // Two bytes of options: the target font, replacing, and a pixel size
    // (0: the one whose capitals match the font's).
    const auto font = static_cast<TTipoFonte>(data[0] % kUltimaFonteUsavel + 1);
    ImportRequest request;
    request.replace = (data[1] & 1) != 0;
    request.pixelSize = (data[1] >> 1) % 41;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    FontGlyphs target(font);
    try {
        const ImportReport report = ImportGlyphsFromBytes(bytes, "fuzz", target, request);
        Check(report.glyphs.size() == PrintableCharacters().size() - 1);
        for (const auto& glyph : report.glyphs) {
            switch (glyph.outcome) {
            case ImportOutcome::Taken:
                Check(target.Check(glyph.picture) == GlyphProblem::None);
                Check(target.Value(glyph.character) == glyph.picture.ToGlyphString());
                break;
            case ImportOutcome::TooTall:
                Check(glyph.rowsAbove > 0 || glyph.rowsBelow > 0);
                break;
            case ImportOutcome::AlreadyPresent:
                Check(!request.replace && target.Has(glyph.character));
                break;
            default:
                break;
            }
        }
        Check(static_cast<int>(target.Edited().size()) <= report.Count(ImportOutcome::Taken));
    } catch (const FontImportError& e) {
        Check(e.Text().Key().rfind("IMPORTAR_", 0) == 0 && !e.Text().Arguments().empty());
        Check(!target.Modified());
    }
    return 0;
}
