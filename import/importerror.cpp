/*
 * Builds located import messages: AtLine picks the key with or without a column, and ImportError
 * carries that text and also keeps the line number.
 */
#include "importerror.h"

namespace import {

platform::UserText AtLine(const std::string& path, std::int64_t line, const std::string& column,
                          const platform::UserText& reason)
{
    // An empty column selects the whole-line form, which takes three arguments.
    if (column.empty()) {
        return platform::UserText("IMPORT_LINHA", {platform::Utf8Text(path), line, reason});
    }
    return platform::UserText("IMPORT_LINHA_COLUNA",
                              {platform::Utf8Text(path), line, platform::Utf8Text(column), reason});
}

ImportError::ImportError(const std::string& path, std::int64_t line, const std::string& column,
                         const platform::UserText& reason)
    : platform::UserError(AtLine(path, line, column, reason)), mLine(line)
{
}

} // namespace import
