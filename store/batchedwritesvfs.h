#pragma once

struct sqlite3_vfs;

namespace store {

// The name of an SQLite VFS that hands every call to the system's VFS but
// holds a database file's writes back, a few megabytes at a time, and
// passes them on sorted and joined: a project of hundreds of megabytes is
// written in a few hundred calls instead of one for every 4 KiB page. What
// is held goes out before a read or a size of the file is asked for, at
// the sync point every commit reaches (with synchronous = OFF too), and at
// close. Registered, not as the default, on first use.
const char* BatchedWritesVfs();

// SQLite ignores what closing and unlocking a file return, so the first
// flush of held writes that fails is kept here: the SQLite result code
// (SQLITE_OK when none) and the system's errno, for this thread, cleared
// by asking. A writer asks once before it opens and once after it closes.
int TakeCloseFailure(int& errorNumber) noexcept;

// Puts `below` (a fault-injecting layer) under the held writes in place of
// the system's VFS, for files opened from now on; nullptr puts it back.
void SetBatchedWritesBelowForTests(sqlite3_vfs* below) noexcept;

} // namespace store
