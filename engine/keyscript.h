#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class TFlexLed;

class KeyScriptError : public std::invalid_argument {
  public:
    explicit KeyScriptError(const std::string& message) : std::invalid_argument(message) {}
};

// Replays a line of keys on a matrix as if typed on its keyboard sink:
// every character (Windows-1252) is a key press, and braces name the other
// keys and commands: {Home} {End} {Left} {Right} {Up} {Down} {Enter}
// {Backspace} {Delete}, {Time} (the departure-time field), {Wider} and
// {Narrower} (spacing over the whole text), {AlignLeft} {AlignRight}
// {AlignCenter}, {Font:N}; "{{" and "}}" are literal braces. The whole line
// is checked before the first key, so a bad one changes nothing.
// `semGlifo`, when given, hears of every character key that the current font
// has no glyph for (the matrix ignores such a key, as the keyboard does).
// With `temporizador` on, the cursor timer keeps the cursor on the panel
// after every key, as it does in the designer between two key presses, so
// the same keys give what the designer gives.
enum class CursorTimer { Off, BetweenKeys };
void PlayKeys(TFlexLed& matriz, std::string_view script,
              const std::function<void(char)>& semGlifo = {},
              CursorTimer temporizador = CursorTimer::Off);
