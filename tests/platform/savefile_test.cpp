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
