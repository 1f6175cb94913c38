#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "usererror.h"

namespace platform {

// Raised for a file that is there but cannot be read as one: a folder, a
// FIFO or a device, a file without read permission, or one larger than its
// reader takes. The text names the file and the reason:
// "Unable to read <path>: it is a folder".
class ReadError : public UserError {
  public:
    ReadError(const std::string& path, const UserText& reason);
    // A reason already in words (Windows-1252).
    ReadError(const std::string& path, const std::string& reason);
    const std::string& Path() const noexcept { return mPath; }

  private:
    std::string mPath;
};

// Every reader of a user's file opens it here, so that none waits for ever
// on a FIFO, reads a device without end or takes a folder for an empty file.

// Reads a whole regular file of at most `maxBytes` bytes. False when nothing
// is at `path`; anything else that stops the read raises ReadError.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// The first `count` bytes of a regular file (fewer when it is shorter) and
// its size, for readers that look at a header before handing the file to a
// library. False when nothing is at `path`; otherwise as ReadRegularFile.
bool ReadFileHead(const std::string& path, std::size_t count, std::string& bytes,
                  std::uint64_t& size);

// Whether a regular file this process can read is at `path`: false when
// nothing is there, ReadError for a folder, FIFO, device or unreadable file.
bool RegularFileExists(const std::string& path);

// "16 MiB", "300 KiB" or "120 bytes", for the limits named in messages.
std::string ByteCount(std::uint64_t bytes);

} // namespace platform
