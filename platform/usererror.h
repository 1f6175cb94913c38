#pragma once

#include <stdexcept>
#include <string>

#include "cp1252.h"

namespace platform {

// An error whose message is meant for the user as it stands (Windows-1252
// text, already in the user's language). The core raises it where an
// operation cannot go on; the UI and the command line show it.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}

    // The message for a UTF-8 screen or terminal. A message that quotes the
    // user's own text keeps here the characters Windows-1252 lacks, which
    // what() can only name by their code.
    std::string Utf8() const { return mUtf8.empty() ? Cp1252ToUtf8(what()) : mUtf8; }

protected:
    // For a message built in UTF-8: what() holds it in Windows-1252, each
    // character the code page lacks written as its code ("U+FF11").
    struct InUtf8 {};
    UserError(InUtf8, const std::string& utf8)
        : std::runtime_error(Utf8ToCp1252WithCodes(utf8)), mUtf8(utf8)
    {
    }

private:
    std::string mUtf8;
};

}  // namespace platform
