#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plainform.h"
#include "usererror.h"
#include "usertext.h"

class TFlexLed;

// A line of keys that names no key or leaves a brace open.
class KeyScriptError : public platform::UserError {
  public:
    explicit KeyScriptError(platform::UserText text) : platform::UserError(std::move(text)) {}
};

// Replays a line of keys on a matrix as if typed on its keyboard sink:
// every character (Windows-1252) is a key press, and braces name the other
// keys and commands: {Home} {End} {Left} {Right} {Up} {Down} {Enter}
// {Backspace} {Delete}, {Time} (the departure-time field), {Wider} and
// {Narrower} (spacing over the whole text), {AlignLeft} {AlignRight}
// {AlignCenter}, {Font:N}; "{{" and "}}" are literal braces. The whole line
// is checked before the first key, so a bad one changes nothing.
// A character key that the current font has no glyph for is typed as its
// plain form when the font draws all of that (ú as u, € as EUR), else left
// out, as the matrix ignores such a key; `semGlifo`, when given, hears of
// each. The soft hyphen types nothing and is not reported.
// With `temporizador` on, the cursor timer keeps the cursor on the panel
// after every key, as it does in the designer between two key presses, so
// the same keys give what the designer gives.
enum class CursorTimer { Off, BetweenKeys };
struct MissingGlyphKey {
    char character;
    GlyphChoice choice; // Plain or LeftOut
    std::string typed;  // the plain form typed in its place; empty when left out
};
using MissingGlyphReport = std::function<void(const MissingGlyphKey&)>;
void PlayKeys(TFlexLed& matriz, std::string_view script, const MissingGlyphReport& semGlifo = {},
              CursorTimer temporizador = CursorTimer::Off);
