#pragma once

#include <functional>
#include <string>

#include "keyscript.h"
#include "routeline.h"

namespace import {

// Types `keys` (the key notation of letreiro-cli type) on a real matrix of
// the line's size, font, division and scrolling, and fills in what the matrix
// holds. Returns the number of beeps: keys that could not be typed for lack
// of room. A character whose font has no glyph is typed as its plain form,
// or left out when the font lacks that too, and reported to `missingGlyph`
// with the font's name. Raises KeyScriptError for a key name that does not
// exist.
int TypeRouteLine(
    RouteLine& line, const std::string& keys,
    const std::function<void(const MissingGlyphKey& key, const std::string& font)>& missingGlyph);

} // namespace import
