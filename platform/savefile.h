#pragma once

#include <string>
#include <string_view>

#include "usererror.h"

namespace platform {

// Raised when a file cannot be written; the text is "Unable to write to <path>".
class WriteError : public UserError {
public:
    explicit WriteError(const std::string& path);
    const std::string& Path() const noexcept { return mPath; }

private:
    std::string mPath;
};

// A file that appears at its path whole or not at all: the bytes go to a
// temporary file in the target's folder, renamed over the target by Commit()
// and synced with its folder. Destroying an uncommitted SaveFile removes the
// temporary and leaves any older file untouched, so a crash or a full disk
// never truncates a file; the temporaries a killed save leaves are removed
// by the next save of the same file. A path that is a symbolic link saves
// its target, and the link stays.
class SaveFile final {
public:
    explicit SaveFile(std::string target);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The temporary's path, for writers (SQLite) that need to open it by name.
    const std::string& TempPath() const noexcept { return mTemp; }

    void Write(std::string_view bytes);
    void Commit();

private:
    void Fail();

    std::string mTarget; // as given, for messages
    std::string mFinal;  // where the bytes go: the target of a link
    std::string mTemp;
    int mFd = -1;
    bool mCommitted = false;
};

// Writes a whole file through a SaveFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// False when the file, or the folder a new file would go in, is read-only.
// Mode bits decide, as the read-only attribute does on the desktop, so the
// answer is the same for root as for a user; a file this user may not write
// (another user's) is read-only too.
bool IsWritableLocation(const std::string& path);

}  // namespace platform
