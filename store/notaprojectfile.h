#pragma once

#include <string>

#include "usererror.h"

namespace store {

// A file the user chose as a project that cannot be read as one: not an
// SQLite database, another program's database, damaged or with values out
// of range. The message names the file and says what is wrong.
class NotAProjectFile : public platform::UserError {
  public:
    NotAProjectFile(const std::string& path, const platform::UserText& reason)
        : platform::UserError(
            platform::UserText("ERRO_ARQUIVO_NAO_E_PROJETO", {platform::Utf8Text(path), reason})),
          mPath(path)
    {
    }
    const std::string& Path() const noexcept { return mPath; }

  private:
    std::string mPath;
};

} // namespace store
