#include "savefile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasWriteBit(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

constexpr char kTempMark[] = ".tmp-";
constexpr std::size_t kTempLetters = 6; // mkstemp's XXXXXX

// The file a path ends at. A symbolic link is followed, also to a file not
// made yet, so that saving writes the shared target and the link stays.
std::string FinalTarget(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return current;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            break;
        }
        link.resize(static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    throw WriteError(path, ELOOP);
}

bool IsOurTemporary(const std::string& name, const std::string& target)
{
    const std::string prefix = target + kTempMark;
    if (name.size() != prefix.size() + kTempLetters
        || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Removes the temporaries that interrupted saves of the same file left
// behind: a save still running holds a lock on its temporary, so one that
// can be locked has lost its writer.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        if (!IsOurTemporary(entry->d_name, name)) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlink(path.c_str());
        }
        close(fd);
    }
    closedir(dir);
}

// Moves the finished temporary to its name. A new file never replaces one
// that another program made meanwhile: of two saves of one new name,
// exactly one wins, and the other fails with EEXIST.
bool PutInPlace(const std::string& temp, const std::string& target, bool replacing)
{
    if (replacing) {
        return std::rename(temp.c_str(), target.c_str()) == 0;
    }
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without that rename: a hard link fails as well on an existing name.
    if (link(temp.c_str(), target.c_str()) == 0) {
        unlink(temp.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    // Neither (a FAT pen drive on an old system): the closest is to look first.
    struct stat st {};
    if (lstat(target.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(temp.c_str(), target.c_str()) == 0;
}

// A rename reaches the disk with its folder: without this a pen drive pulled
// right after "saved" may still hold the old file.
// Returns 0, or the errno of the failure.
int SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int failure = fsync(fd) == 0 || errno == EINVAL ? 0 : errno; // some file systems cannot
    close(fd);
    return failure;
}

WriteCall gWriteCall = nullptr;

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

} // namespace

WriteError::WriteError(const std::string& path, int errorNumber, bool replacing)
    : UserError(errorNumber != 0
                    ? UserText("ERRO_GRAVAR_MOTIVO",
                               {Utf8Text(path), WriteFailureReason(errorNumber, replacing)})
                    : UserText("ERRO_GRAVAR", {Utf8Text(path)})),
      mPath(path), mErrorNumber(errorNumber)
{
}

UserText WriteFailureReason(int errorNumber, bool replacing)
{
    switch (errorNumber) {
    case EEXIST:
        return UserText("ERRO_GRAVACAO_PASSOU_A_EXISTIR");
    case ENOTSUP:
        return UserText("ERRO_GRAVACAO_NAO_E_ARQUIVO_COMUM");
    case ENOSPC:
    case EDQUOT:
        if (replacing) {
            return UserText("ERRO_GRAVACAO_SEM_ESPACO_SUBSTITUINDO",
                            {SystemErrorText(errorNumber)});
        }
        break;
    default:
        break;
    }
    return SystemErrorText(errorNumber);
}

void SetWriteCallForTests(WriteCall call) noexcept
{
    gWriteCall = call;
}

namespace {

// Why `access` refused: a read-only mount is named as such.
int AccessRefusal()
{
    return errno == EROFS ? EROFS : EACCES;
}

} // namespace

int UnwritableReason(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            return ENOTSUP; // a device, a pipe or a socket is never replaced by a file
        }
        if (access(path.c_str(), W_OK) != 0) {
            return AccessRefusal();
        }
        if (!HasWriteBit(st)) {
            return EACCES;
        }
    }
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &st) != 0) {
        return errno;
    }
    if (!S_ISDIR(st.st_mode)) {
        return ENOTDIR;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        return AccessRefusal();
    }
    if (!HasWriteBit(st)) {
        return EACCES;
    }
    return 0;
}

bool IsWritableLocation(const std::string& path)
{
    return UnwritableReason(path) == 0;
}

SaveFile::SaveFile(std::string target)
    : mTarget(std::move(target)), mFinal(FinalTarget(mTarget)), mReplacing(Exists(mFinal))
{
    if (const int reason = UnwritableReason(mFinal)) {
        throw WriteError(mTarget, reason);
    }
    RemoveStaleTemporaries(mFinal);
    // The lock tells other saves that this temporary is still being
    // written. Another save may remove the file between its making and the
    // lock: then the name no longer leads to it, and a new one is made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = mFinal + kTempMark + std::string(kTempLetters, 'X');
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            throw WriteError(mTarget, errno, mReplacing);
        }
        struct stat opened {};
        struct stat named {};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0
            && lstat(pattern.c_str(), &named) == 0 && opened.st_dev == named.st_dev
            && opened.st_ino == named.st_ino) {
            mFd = fd;
            mTemp = pattern;
            return;
        }
        close(fd);
    }
    throw WriteError(mTarget, EAGAIN, mReplacing);
}

SaveFile::~SaveFile()
{
    if (mFd >= 0) {
        close(mFd);
    }
    if (!mCommitted && !mTemp.empty()) {
        unlink(mTemp.c_str());
    }
}

void SaveFile::Fail(int errorNumber)
{
    throw WriteError(mTarget, errorNumber, mReplacing);
}

void SaveFile::Write(std::string_view bytes)
{
    if (mFd < 0) {
        Fail(0);
    }
    while (!bytes.empty()) {
        const ssize_t written = gWriteCall ? gWriteCall(mFd, bytes.data(), bytes.size())
                                           : ::write(mFd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void SaveFile::StartWritingBack() noexcept
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (mFd >= 0) {
        sync_file_range(mFd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#endif
}

void SaveFile::Commit()
{
    if (mCommitted) {
        return;
    }
    if (mFd >= 0) {
        // Keep the permissions of the file being replaced; a new file gets the usual ones.
        struct stat st {};
        const mode_t mode = stat(mFinal.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        fchmod(mFd, mode);
        if (fsync(mFd) != 0) {
            Fail(errno);
        }
        const int fd = mFd;
        mFd = -1;
        if (close(fd) != 0) {
            Fail(errno);
        }
    }
    if (!PutInPlace(mTemp, mFinal, mReplacing)) {
        Fail(errno);
    }
    mCommitted = true;
    if (const int failure = SyncFolder(FolderOf(mFinal))) {
        Fail(failure);
    }
}

namespace {
std::optional<std::uint64_t> gFreeBytesForTests;
} // namespace

void SetFreeBytesForTests(std::optional<std::uint64_t> bytes) noexcept
{
    gFreeBytesForTests = bytes;
}

std::optional<std::uint64_t> FreeBytesFor(const std::string& path)
{
    if (gFreeBytesForTests) {
        return gFreeBytesForTests;
    }
    struct statvfs st {};
    if (statvfs(FolderOf(FinalTarget(path)).c_str(), &st) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

std::string SavedPath(const std::string& path)
{
    return FinalTarget(path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    SaveFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace platform
