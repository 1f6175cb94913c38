#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "usererror.h"

namespace platform {

// Raised when a file cannot be written; the text is "Unable to write to
// <path>", followed by why when the system said why: "Unable to write to
// <path>: No space left on device". `replacing` tells that an older file
// of that name is kept, which a full disk must also make room for.
class WriteError : public UserError {
  public:
    explicit WriteError(const std::string& path, int errorNumber = 0, bool replacing = false);
    const std::string& Path() const noexcept { return mPath; }
    // The system's error number (errno), 0 when it gave none.
    int ErrorNumber() const noexcept { return mErrorNumber; }

  private:
    std::string mPath;
    int mErrorNumber;
};

// Why a write failed, as the user reads it: the system's reason, and on a
// full disk while `replacing` an older file, that the new file needs room
// of its own beside the old one.
UserText WriteFailureReason(int errorNumber, bool replacing);

// The system's write call, replaceable so that tests can make a write fail
// as a full disk does; nullptr puts the system's back.
using WriteCall = long (*)(int fd, const void* bytes, std::size_t count);
void SetWriteCallForTests(WriteCall call) noexcept;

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
    // An older file of that name was there when the save began.
    bool Replacing() const noexcept { return mReplacing; }

    void Write(std::string_view bytes);
    // Starts writing to the disk what has reached the temporary so far and
    // returns at once: the sync of a large file then waits for its last part
    // only. Nothing where the system has no such call.
    void StartWritingBack() noexcept;
    void Commit();

  private:
    [[noreturn]] void Fail(int errorNumber);

    std::string mTarget; // as given, for messages
    std::string mFinal;  // where the bytes go: the target of a link
    bool mReplacing;
    std::string mTemp;
    int mFd = -1;
    bool mCommitted = false;
};

// The file a save of `path` writes: the end of its chain of symbolic
// links, also when that file is not made yet.
std::string SavedPath(const std::string& path);

// The bytes this user may still write on the disk a file at `path` would go
// to (its folder's); nullopt when the system cannot tell.
std::optional<std::uint64_t> FreeBytesFor(const std::string& path);
// Makes FreeBytesFor give `bytes` whatever the disk, as a nearly full disk
// would; nullopt puts the system's answer back.
void SetFreeBytesForTests(std::optional<std::uint64_t> bytes) noexcept;

// Writes a whole file through a SaveFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// False when the file, or the folder a new file would go in, is read-only.
// Mode bits decide, as the read-only attribute does on the desktop, so the
// answer is the same for root as for a user; a file this user may not write
// (another user's) is read-only too.
bool IsWritableLocation(const std::string& path);
// Why a file cannot go at `path`, as an errno value (EACCES, ENOENT,
// ENOTDIR); 0 when IsWritableLocation holds.
int UnwritableReason(const std::string& path);

} // namespace platform
