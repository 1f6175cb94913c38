#pragma once

#include <stdexcept>
#include <string>

#include "cp1252.h"

namespace platform {

// An error whose message is meant for the user as it stands (Windows-1252
// text, already in the user's language). The core raises it where an
// operation cannot go on; the UI and the command line show it. Bytes of a
// user's file quoted in it (a NUL, ESC) are shown as \xHH, so the message
// is never cut short; its line breaks and tabs stay.
class UserError : public std::runtime_error {
public:
  explicit UserError(const std::string& message)
      : std::runtime_error(EscapeControlBytes(message, "\t\r\n"))
  {
  }
};

}  // namespace platform
