#pragma once

#include <stdexcept>
#include <string>

namespace store {

// A misuse of a table: a value of the wrong type, a post outside edit or
// insert state, an unknown field. These are faults of the calling code.
class TableError : public std::logic_error {
  public:
    explicit TableError(const std::string& message) : std::logic_error(message) {}
};

} // namespace store
