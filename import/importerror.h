#pragma once

#include <cstdint>
#include <string>

#include "usererror.h"
#include "usertext.h"

namespace import {

// Where a problem of a route list or a feed file lies, with what is wrong
// there: "path: line N, column NAME: reason", or "path: line N: reason"
// when `column` is empty (the line as a whole). The file's name and the
// column are quoted as they were written (UTF-8).
platform::UserText AtLine(const std::string& path, std::int64_t line, const std::string& column,
                          const platform::UserText& reason);

// A bad line of a route list or of a feed's file, said as AtLine says it.
class ImportError final : public platform::UserError {
  public:
    ImportError(const std::string& path, std::int64_t line, const std::string& column,
                const platform::UserText& reason);

    std::int64_t Line() const noexcept { return mLine; }

  private:
    std::int64_t mLine;
};

} // namespace import
