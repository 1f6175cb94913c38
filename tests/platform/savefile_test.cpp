#include <cerrno>
#include <dirent.h>
#include <gtest/gtest.h>

#include "savefile.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

int FilesIn(const std::string& folder)
{
    int count = 0;
    DIR* dir = opendir(folder.c_str());
    while (dirent* entry = readdir(dir)) {
        count += entry->d_name[0] != '.';
    }
    closedir(dir);
    return count;
}

}  // namespace

TEST(SaveFile, ReplacesOnlyOnCommit)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    platform::WriteFileAtomically(path, "old");
    {
        platform::SaveFile file(path);
        file.Write("half of the new");
        EXPECT_EQ(ReadFile(path), "old");
        // Dropped without Commit(): as if the program died mid-write.
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "the temporary is removed";
    platform::WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

namespace {

// Makes every write of a SaveFile fail as a full disk does, while it lives.
class FullDisk {
public:
    FullDisk()
    {
        platform::SetWriteCallForTests([](int, const void*, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
    }
    ~FullDisk() { platform::SetWriteCallForTests(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace

TEST(SaveFile, AFullDiskSaysWhyAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("PAINEL.ovn");
    platform::WriteFileAtomically(path, "old");
    FullDisk full;
    for (const std::string& target : {path, dir.File("new.ovn")}) {
        try {
            platform::WriteFileAtomically(target, "new");
            ADD_FAILURE() << "no error for " << target;
        } catch (const platform::WriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + target + ": No space left on device");
            EXPECT_EQ(e.ErrorNumber(), ENOSPC);
        }
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "no temporary and no half file is left";
}
