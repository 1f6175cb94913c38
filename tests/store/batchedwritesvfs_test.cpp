// The held writes under a fault-injecting file layer: what reaches the
// disk, in which order, and what becomes of a failure nobody asked about.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

#include "batchedwritesvfs.h"
#include "testsupport.h"

using testsupport::TempDir;

namespace {

// The system's files, with writes that fail as a full disk does while
// `gFull` holds.
bool gFull = false;

struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
};
constexpr int kRealAt = (sizeof(FaultFile) + 15) / 16 * 16;

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<FaultFile*>(file)->real;
}

const sqlite3_io_methods kFaultMethods = {
    1,
    [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), b, n, o);
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        if (gFull) {
            errno = ENOSPC;
            return SQLITE_FULL;
        }
        return Real(f)->pMethods->xWrite(Real(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); },
    [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); },
    [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); },
    [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); },
    [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); },
    [](sqlite3_file* f, int op, void* a) {
        return Real(f)->pMethods->xFileControl(Real(f), op, a);
    },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

sqlite3_vfs* FaultVfs()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v = *sqlite3_vfs_find(nullptr);
        v.szOsFile = kRealAt + sqlite3_vfs_find(nullptr)->szOsFile;
        v.zName = "letreiro-test-faults";
        v.pNext = nullptr;
        v.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
            auto* fault = reinterpret_cast<FaultFile*>(file);
            fault->base.pMethods = nullptr;
            fault->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealAt);
            sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
            const int rc = system->xOpen(system, name, fault->real, flags, out);
            if (fault->real->pMethods) {
                fault->base.pMethods = &kFaultMethods;
            }
            return rc;
        };
        return v;
    }();
    return &vfs;
}

// A database opened through the held writes over the fault layer, and its
// main file as the held writes see it.
class HeldDatabase {
  public:
    explicit HeldDatabase(const std::string& path)
    {
        store::SetBatchedWritesBelowForTests(FaultVfs());
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  store::BatchedWritesVfs()),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(mDb, "PRAGMA journal_mode = OFF; CREATE TABLE t (x)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_file_control(mDb, "main", SQLITE_FCNTL_FILE_POINTER, &mFile);
    }
    ~HeldDatabase()
    {
        Close();
        store::SetBatchedWritesBelowForTests(nullptr);
        gFull = false;
    }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    int Write(char byte, int size, sqlite3_int64 offset)
    {
        const std::string bytes(static_cast<std::size_t>(size), byte);
        return mFile->pMethods->xWrite(mFile, bytes.data(), size, offset);
    }
    int Sync() { return mFile->pMethods->xSync(mFile, SQLITE_SYNC_NORMAL); }
    int Close()
    {
        const int rc = mDb ? sqlite3_close(mDb) : SQLITE_OK;
        mDb = nullptr;
        return rc;
    }

  private:
    sqlite3* mDb = nullptr;
    sqlite3_file* mFile = nullptr;
};

constexpr sqlite3_int64 kPast = 1 << 20; // past the database's own pages

} // namespace

// A write larger than the held ones goes straight to the file; the older
// writes it covers must not land over it afterwards.
TEST(BatchedWritesVfs, AWriteTooLargeToHoldIsNotOverwrittenByOlderHeldOnes)
{
    TempDir dir;
    const std::string path = dir.File("db");
    struct Case {
        int heldSize;
        sqlite3_int64 heldAt;
    };
    // Held at its start, in its middle, and reaching past its end.
    for (const Case& c :
         {Case{4096, kPast}, Case{4096, kPast + 32768}, Case{8192, kPast + 61440}}) {
        SCOPED_TRACE(c.heldAt);
        {
            HeldDatabase db(path);
            ASSERT_EQ(db.Write('a', c.heldSize, c.heldAt), SQLITE_OK);
            ASSERT_EQ(db.Write('b', 69632, kPast), SQLITE_OK);
            ASSERT_EQ(db.Sync(), SQLITE_OK);
        }
        const std::string bytes = testsupport::ReadFile(path);
        ASSERT_GE(bytes.size(), static_cast<std::size_t>(kPast + 69632));
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(c.heldAt), 16), std::string(16, 'b'));
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(kPast), 69632).find('a'),
                  std::string::npos);
        std::remove(path.c_str());
    }
}

// SQLite drops what closing (and the unlock before it) returns: a flush
// that fails there is kept for the writer, with the system's reason.
TEST(BatchedWritesVfs, AFlushThatFailsAtCloseIsNotLost)
{
    TempDir dir;
    int errorNumber = 0;
    store::TakeCloseFailure(errorNumber);
    HeldDatabase db(dir.File("db"));
    ASSERT_EQ(db.Write('a', 4096, kPast), SQLITE_OK) << "held, not yet written";
    gFull = true;
    db.Close();
    EXPECT_EQ(store::TakeCloseFailure(errorNumber), SQLITE_FULL);
    EXPECT_EQ(errorNumber, ENOSPC);
    EXPECT_EQ(store::TakeCloseFailure(errorNumber), SQLITE_OK) << "asking clears it";
}
