#include "importerror.h"

namespace import {

ImportError::ImportError(const std::string& path, std::int64_t line, const std::string& column,
                         const std::string& what)
    : platform::UserError(InUtf8{}, path + ": line " + std::to_string(line)
                                        + (column.empty() ? std::string() : ", column " + column)
                                        + ": " + what),
      mLine(line)
{
}

} // namespace import
