#include "batchedwritesvfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <new>
#include <sqlite3.h>
#include <vector>

namespace store {
namespace {

// SQLite ignores what closing and unlocking a file return: a flush that
// fails there is kept for the writer to ask (TakeCloseFailure).
thread_local int gCloseFailure = SQLITE_OK;
thread_local int gCloseErrno = 0;
sqlite3_vfs* gBelowForTests = nullptr;

// What a database file holds back: the bytes of each write, and where they
// go, in the order of the file.
class HeldWrites final {
  public:
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxCall = 64 * 1024;

    // The room is taken at once: nothing held later asks for memory, and no
    // failure to get it leaves SQLite's calls as an exception. Pages are
    // 512 bytes at least.
    HeldWrites()
    {
        mBytes.reserve(kMaxBytes);
        mRun.reserve(kMaxCall);
        mAt.reserve(kMaxBytes / 512);
    }

    bool Empty() const noexcept { return mAt.empty(); }

    // Whether [offset, offset + size) meets a held write.
    bool Meets(sqlite3_int64 offset, int size) const
    {
        const auto next = After(offset);
        if (next != mAt.end() && next->offset < offset + size) {
            return true;
        }
        return next != mAt.begin() && std::prev(next)->offset + std::prev(next)->size > offset;
    }

    // Takes the write when it replaces a held one of the same place and
    // size, or meets none and there is room; false otherwise.
    bool Take(const void* bytes, int size, sqlite3_int64 offset)
    {
        const auto next = After(offset);
        if (next != mAt.end() && next->offset == offset && next->size == size) {
            std::memcpy(mBytes.data() + next->at, bytes, static_cast<std::size_t>(size));
            return true;
        }
        if (Meets(offset, size) || mBytes.size() + static_cast<std::size_t>(size) > kMaxBytes
            || mAt.size() == mAt.capacity()) {
            return false;
        }
        // SQLite writes nearly in order: the new one goes at or near the end.
        mAt.insert(next, {offset, mBytes.size(), size});
        const auto* first = static_cast<const char*>(bytes);
        mBytes.insert(mBytes.end(), first, first + size);
        return true;
    }

    // Writes everything held through `file`, adjoining writes joined into
    // calls of up to kMaxCall bytes (the system VFS takes no more at once),
    // and forgets it.
    int Flush(sqlite3_file* file)
    {
        int rc = SQLITE_OK;
        sqlite3_int64 start = 0;
        auto send = [&] {
            if (!mRun.empty() && rc == SQLITE_OK) {
                rc =
                    file->pMethods->xWrite(file, mRun.data(), static_cast<int>(mRun.size()), start);
            }
            mRun.clear();
        };
        for (const Held& held : mAt) {
            if (held.offset != start + static_cast<sqlite3_int64>(mRun.size())
                || mRun.size() + static_cast<std::size_t>(held.size) > kMaxCall) {
                send();
                start = held.offset;
            }
            const char* bytes = mBytes.data() + held.at;
            mRun.insert(mRun.end(), bytes, bytes + held.size);
        }
        send();
        mAt.clear();
        mBytes.clear();
        if (rc != SQLITE_OK && gCloseFailure == SQLITE_OK) {
            gCloseErrno = errno;
            gCloseFailure = rc;
        }
        return rc;
    }

  private:
    struct Held {
        sqlite3_int64 offset;
        std::size_t at; // in mBytes
        int size;
    };
    // The first held write at or after `offset`.
    std::vector<Held>::const_iterator After(sqlite3_int64 offset) const
    {
        return std::lower_bound(mAt.begin(), mAt.end(), offset,
                                [](const Held& held, sqlite3_int64 o) { return held.offset < o; });
    }

    std::vector<Held> mAt; // by offset
    std::vector<char> mBytes;
    std::vector<char> mRun;
};

// SQLite's room for one open file: ours, then the system VFS's file.
struct BatchedFile {
    sqlite3_file base;
    sqlite3_file* system;
    HeldWrites* held; // null for files other than a main database
};

sqlite3_vfs* SystemVfs()
{
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return gBelowForTests ? gBelowForTests : system;
}

constexpr std::size_t kSystemFileAt = (sizeof(BatchedFile) + 15) / 16 * 16;

BatchedFile& Batched(sqlite3_file* file)
{
    return *reinterpret_cast<BatchedFile*>(file);
}

sqlite3_file* System(sqlite3_file* file)
{
    return Batched(file).system;
}

int Flush(sqlite3_file* file)
{
    BatchedFile& batched = Batched(file);
    return batched.held && !batched.held->Empty() ? batched.held->Flush(batched.system) : SQLITE_OK;
}

// SQLite ignores what xClose returns: a flush that fails there is kept
// for the writer to ask after closing (CloseFailure).
int Close(sqlite3_file* file)
{
    const int flushed = Flush(file);
    const int closed = System(file)->pMethods->xClose(System(file));
    delete Batched(file).held;
    Batched(file).held = nullptr;
    return flushed != SQLITE_OK ? flushed : closed;
}

int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset)
{
    HeldWrites* held = Batched(file).held;
    if (held && held->Meets(offset, size)) {
        if (const int rc = held->Flush(System(file)); rc != SQLITE_OK) {
            return rc;
        }
    }
    return System(file)->pMethods->xRead(System(file), bytes, size, offset);
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset)
{
    HeldWrites* held = Batched(file).held;
    if (held && static_cast<std::size_t>(size) <= HeldWrites::kMaxCall) {
        if (held->Take(bytes, size, offset)) {
            return SQLITE_OK;
        }
        if (const int rc = held->Flush(System(file)); rc != SQLITE_OK) {
            return rc;
        }
        if (held->Take(bytes, size, offset)) {
            return SQLITE_OK;
        }
    }
    // A write too large to hold goes straight on, after any held one it
    // meets: those are older, and would otherwise land over it later.
    if (held && held->Meets(offset, size)) {
        if (const int rc = held->Flush(System(file)); rc != SQLITE_OK) {
            return rc;
        }
    }
    return System(file)->pMethods->xWrite(System(file), bytes, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    const int rc = Flush(file);
    return rc != SQLITE_OK ? rc : System(file)->pMethods->xTruncate(System(file), size);
}

int Sync(sqlite3_file* file, int flags)
{
    const int rc = Flush(file);
    return rc != SQLITE_OK ? rc : System(file)->pMethods->xSync(System(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    const int rc = Flush(file);
    return rc != SQLITE_OK ? rc : System(file)->pMethods->xFileSize(System(file), size);
}

int Lock(sqlite3_file* file, int level)
{
    return System(file)->pMethods->xLock(System(file), level);
}

int Unlock(sqlite3_file* file, int level)
{
    const int rc = Flush(file);
    return rc != SQLITE_OK ? rc : System(file)->pMethods->xUnlock(System(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    return System(file)->pMethods->xCheckReservedLock(System(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* argument)
{
    // SQLite signals each commit's sync point so, with or without a sync.
    if (op == SQLITE_FCNTL_SYNC) {
        if (const int rc = Flush(file); rc != SQLITE_OK) {
            return rc;
        }
    }
    return System(file)->pMethods->xFileControl(System(file), op, argument);
}

int SectorSize(sqlite3_file* file)
{
    return System(file)->pMethods->xSectorSize(System(file));
}

int DeviceCharacteristics(sqlite3_file* file)
{
    return System(file)->pMethods->xDeviceCharacteristics(System(file));
}

// Version 1: no shared memory (no write-ahead log) and no memory mapping.
const sqlite3_io_methods kMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    BatchedFile& batched = Batched(file);
    batched.base.pMethods = nullptr;
    batched.system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSystemFileAt);
    batched.held = nullptr;
    sqlite3_vfs* system = SystemVfs();
    const int rc = system->xOpen(system, name, batched.system, flags, outFlags);
    if (batched.system->pMethods) {
        batched.base.pMethods = &kMethods;
        if (flags & SQLITE_OPEN_MAIN_DB) {
            // Without the memory to hold writes back, they go straight on.
            try {
                batched.held = new HeldWrites;
            } catch (const std::bad_alloc&) {
                batched.held = nullptr;
            }
        }
    }
    return rc;
}

sqlite3_vfs* Register()
{
    // The system's VFS in all but the files it opens.
    static sqlite3_vfs vfs = *SystemVfs();
    vfs.szOsFile = static_cast<int>(kSystemFileAt) + SystemVfs()->szOsFile;
    vfs.zName = "letreiro-batched-writes";
    vfs.xOpen = Open;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

} // namespace

int TakeCloseFailure(int& errorNumber) noexcept
{
    const int failure = gCloseFailure;
    errorNumber = gCloseErrno;
    gCloseFailure = SQLITE_OK;
    gCloseErrno = 0;
    return failure;
}

void SetBatchedWritesBelowForTests(sqlite3_vfs* below) noexcept
{
    gBelowForTests = below;
}

const char* BatchedWritesVfs()
{
    static sqlite3_vfs* const vfs = Register();
    return vfs->zName;
}

} // namespace store
