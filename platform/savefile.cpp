#include "savefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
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

bool HasWriteBit(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

WriteFailureText gWriteFailureText = nullptr;
WriteCall gWriteCall = nullptr;

bool Exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

}  // namespace

WriteError::WriteError(const std::string& path, int errorNumber, bool replacing)
    : UserError("Unable to write to " + path
                + (errorNumber != 0 ? ": " + WriteFailureReason(errorNumber, replacing)
                                    : std::string())),
      mPath(path), mErrorNumber(errorNumber)
{
}

void SetWriteFailureText(WriteFailureText text) noexcept
{
    gWriteFailureText = text;
}

std::string WriteFailureReason(int errorNumber, bool replacing)
{
    return gWriteFailureText ? gWriteFailureText(errorNumber, replacing)
                             : std::string(std::strerror(errorNumber));
}

void SetWriteCallForTests(WriteCall call) noexcept
{
    gWriteCall = call;
}

int UnwritableReason(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !HasWriteBit(st)) {
        return EACCES;
    }
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &st) != 0) {
        return errno;
    }
    if (!S_ISDIR(st.st_mode)) {
        return ENOTDIR;
    }
    if (!HasWriteBit(st) || access(folder.c_str(), W_OK) != 0) {
        return EACCES;
    }
    return 0;
}

bool IsWritableLocation(const std::string& path)
{
    return UnwritableReason(path) == 0;
}

SaveFile::SaveFile(std::string target) : mTarget(std::move(target)), mReplacing(Exists(mTarget))
{
    if (const int reason = UnwritableReason(mTarget)) {
        throw WriteError(mTarget, reason);
    }
    std::string pattern = mTarget + ".tmp-XXXXXX";
    mFd = mkstemp(pattern.data());
    if (mFd < 0) {
        throw WriteError(mTarget, errno, mReplacing);
    }
    mTemp = pattern;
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

void SaveFile::Commit()
{
    if (mCommitted) {
        return;
    }
    if (mFd >= 0) {
        // Keep the permissions of the file being replaced; a new file gets the usual ones.
        struct stat st {};
        const mode_t mode = stat(mTarget.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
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
    if (std::rename(mTemp.c_str(), mTarget.c_str()) != 0) {
        Fail(errno);
    }
    mCommitted = true;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    SaveFile file(path);
    file.Write(bytes);
    file.Commit();
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

}  // namespace platform
