#pragma once

#include <cstdint>
#include <string>

#include "usererror.h"

namespace import {

// A bad line of a route list: "path: line N, column NAME: what is wrong",
// or "path: line N: what is wrong" for the line as a whole. It is built in
// UTF-8, so that it quotes the file's values as they were written (Utf8());
// what() names the characters Windows-1252 lacks by their code.
class ImportError final : public platform::UserError {
  public:
    ImportError(const std::string& path, std::int64_t line, const std::string& column,
                const std::string& what);

    std::int64_t Line() const noexcept { return mLine; }

  private:
    std::int64_t mLine;
};

} // namespace import
