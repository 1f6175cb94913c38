/*
 * Reads regular files whole or in part under a byte limit, and turns every failure except a
 * missing file into a ReadError. Each reader opens through OpenRegular, which checks the file type
 * with stat, opens the file, and checks again with fstat. ReadUpTo then reads in 64 KiB pieces
 * until end of file or until it sees a byte past the limit. Descriptor closes the opened
 * descriptor on every way out, a throw included.
 */
#include "readfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Descriptor final {
  public:
    Descriptor() = default;
    ~Descriptor()
    {
        if (mFd >= 0) {
            close(mFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Takes ownership without closing an earlier descriptor; each object here receives only one.
    void Reset(int fd) noexcept { mFd = fd; }
    int Get() const noexcept { return mFd; }

  private:
    int mFd = -1;
};

UserText KindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return UserText("ERRO_LEITURA_PASTA");
    }
    if (S_ISFIFO(mode)) {
        return UserText("ERRO_LEITURA_FIFO");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return UserText("ERRO_LEITURA_DISPOSITIVO");
    }
    if (S_ISSOCK(mode)) {
        return UserText("ERRO_LEITURA_SOCKET");
    }
    return UserText("ERRO_LEITURA_NAO_REGULAR");
}

bool Missing(int error) noexcept
{
    // ENOTDIR arises when part of the path is a file, which also means the named file is absent.
    return error == ENOENT || error == ENOTDIR;
}

// Opens a regular file for reading. The type is looked at before opening,
// so that a FIFO is never waited on and a device never opened, and again on
// the open file, in case the name changed hands in between.
bool OpenRegular(const std::string& path, Descriptor& fd, struct stat& st)
{
    if (stat(path.c_str(), &st) != 0) {
        if (Missing(errno)) {
            return false;
        }
        throw ReadError(path, SystemErrorText(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        throw ReadError(path, KindOf(st.st_mode));
    }
    // O_NONBLOCK keeps open from waiting if a FIFO has replaced the file since the stat.
    const int raw = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (raw < 0) {
        if (Missing(errno)) {
            return false;
        }
        throw ReadError(path, SystemErrorText(errno));
    }
    fd.Reset(raw);
    if (fstat(raw, &st) != 0) {
        throw ReadError(path, SystemErrorText(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        throw ReadError(path, KindOf(st.st_mode));
    }
    return true;
}

// Up to `limit` bytes from the start; `more` tells whether the file goes on.
std::string ReadUpTo(const Descriptor& fd, const std::string& path, std::size_t limit,
                     std::size_t expected, bool& more)
{
    std::string bytes;
    bytes.reserve(expected < limit ? expected : limit);
    char buffer[65536];
    more = false;
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ReadError(path, SystemErrorText(errno));
        }
        if (got == 0) {
            return bytes;
        }
        // bytes never exceeds limit, so room cannot wrap. With limit 10 and a 12-byte file, the
        // first read gives 12: 10 are kept and `more` is set. A file of exactly 10 bytes ends when
        // the next read returns 0, with `more` false.
        const std::size_t room = limit - bytes.size();
        const auto count = static_cast<std::size_t>(got);
        bytes.append(buffer, count < room ? count : room);
        if (count > room) {
            more = true;
            return bytes;
        }
    }
}

} // namespace

ReadError::ReadError(const std::string& path, const UserText& reason)
    : UserError(UserText("ERRO_LER", {Utf8Text(path), reason})), mPath(path)
{
}

ReadError::ReadError(const std::string& path, const std::string& reason)
    : ReadError(path, UserText("ERRO_SISTEMA", {Cp1252Text(reason)}))
{
}

std::string ByteCount(std::uint64_t bytes)
{
    constexpr std::uint64_t kKiB = 1024;
    // Uses the largest unit that divides evenly: 4194304 gives "4 MiB", 2048 gives "2 KiB", 1536
    // gives "1536 bytes" and 1 gives "1 byte".
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) {
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    Descriptor fd;
    struct stat st {};
    if (!OpenRegular(path, fd, st)) {
        return false;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    bool more = false;
    // A file that fstat already shows as too large is not read at all.
    if (size <= maxBytes) {
        bytes = ReadUpTo(fd, path, maxBytes, static_cast<std::size_t>(size), more);
    }
    // `more` catches a file that grew past the limit after fstat; bytes is cleared so the caller
    // never keeps a partial read.
    if (size > maxBytes || more) {
        bytes.clear();
        const Cp1252Text limit(ByteCount(maxBytes));
        throw ReadError(path, size > maxBytes ? UserText("ERRO_LEITURA_GRANDE", {size, limit})
                                              : UserText("ERRO_LEITURA_CRESCEU", {limit}));
    }
    return true;
}

bool ReadFileHead(const std::string& path, std::size_t count, std::string& bytes,
                  std::uint64_t& size)
{
    Descriptor fd;
    struct stat st {};
    if (!OpenRegular(path, fd, st)) {
        return false;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    bool more = false;
    // `more` is ignored because a longer file is expected, and `size` carries its full length.
    bytes = ReadUpTo(fd, path, count, count, more);
    return true;
}

bool RegularFileExists(const std::string& path)
{
    Descriptor fd;
    struct stat st {};
    // Returns false only for a missing file; any other failure, or a file that is not regular,
    // throws.
    return OpenRegular(path, fd, st);
}

} // namespace platform
