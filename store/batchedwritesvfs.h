#pragma once

namespace store {

// The name of an SQLite VFS that hands every call to the system's VFS but
// holds a database file's writes back, a few megabytes at a time, and
// passes them on sorted and joined: a project of hundreds of megabytes is
// written in a few hundred calls instead of one for every 4 KiB page. What
// is held goes out before a read or a size of the file is asked for, at
// the sync point every commit reaches (with synchronous = OFF too), and at
// close. Registered, not as the default, on first use.
const char* BatchedWritesVfs();

} // namespace store
