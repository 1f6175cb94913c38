#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An error whose message is meant for the user as it stands (Windows-1252
// text, already in the user's language). The core raises it where an
// operation cannot go on; the UI and the command line show it.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
