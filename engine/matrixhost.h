#pragma once

#include <string>

#include "flexledtipos.h"
#include "tipofonte.h"

class TLed;

enum class PointerShape { Arrow, PointingHand, IBeam };

// What a matrix needs of the screen. The Qt widget implements it; a matrix
// without a host keeps working with no screen at all (see TFlexLed).
// Every call has a do-nothing default so a fake only overrides what it
// watches.
class MatrixHost {
  public:
    virtual ~MatrixHost() = default;

    // The cell's square changed; TFlexLed::Aparencia says how it looks now.
    virtual void RepaintCell(const TLed&) {}
    // Everything changed: paint again through TFlexLed::Pintar.
    virtual void RepaintAll() {}
    // The division line, the departure-time box or the text cursor changed.
    virtual void RepaintOverlays() {}

    virtual void Beep() {}
    // A typed character that `font` has no glyph for: nothing was recorded,
    // and the user should hear which character and which font.
    virtual void MissingGlyph(unsigned char /*code*/, TTipoFonte /*font*/) {}

    // The keyboard sink: an invisible edit box that takes the keys while
    // text is entered. The widget calls AtivarDigitacao and
    // DesativarDigitacao when it gains and loses the focus.
    virtual void EnableKeyboardSink(bool /*enabled*/) {}
    virtual void FocusKeyboardSink() {}
    virtual bool KeyboardSinkHasFocus() const { return false; }
    // A disabled control starts no text entry.
    virtual bool ControlEnabled() const { return true; }

    virtual std::string ClipboardText() const { return {}; } // Windows-1252
    virtual void SetClipboardText(const std::string& /*text*/) {}

    // A 200 ms timer that calls TFlexLed::TemporizadorCursor.
    virtual void StartCursorTimer() {}
    virtual void StopCursorTimer() {}

    virtual void SetPointerShape(PointerShape) {}

    virtual bool ControlVisible() const { return false; }
    virtual void ResizeControl(int /*width*/, int /*height*/) {}
};
