/*
 * Tests SaveFile and WriteFileAtomically, which write into a temporary file beside the target and
 * replace the target only on Commit. The cases cover dropping a save without Commit, saving
 * through symbolic links, and removing the temporaries that killed saves left. They also cover two
 * saves of one name at once and a full disk, which is made by swapping the write call. FilesIn
 * checks after each case that no temporary is left behind.
 */
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "savefile.h"
#include "testsupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// Counts the entries whose names do not start with '.', which skips "." and "..".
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

} // namespace

TEST(SaveFile, ReplacesOnlyOnCommit)
{
    TempDir dir;
    const std::string path = dir.File("f.txt");
    platform::WriteFileAtomically(path, "old");
    {
        platform::SaveFile file(path);
        file.Write("half of the new");
        // Before Commit the target still holds the old bytes; the new ones are only in the
        // temporary.
        EXPECT_EQ(ReadFile(path), "old");
        // Dropped without Commit(): as if the program died mid-write.
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "the temporary is removed";
    platform::WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(SaveFile, ALinkIsSavedThroughAndStaysALink)
{
    TempDir dir;
    mkdir(dir.File("shared").c_str(), 0755);
    platform::WriteFileAtomically(dir.File("shared/FONTES17.INI"), "old");
    // The link target is relative and resolves from the link's folder, so the save must follow it
    // into shared/ rather than write beside the link.
    symlink("shared/FONTES17.INI", dir.File("FONTES17.INI").c_str());
    // A link to a file not made yet, through a second link.
    symlink(dir.File("shared/new.ini").c_str(), dir.File("second").c_str());
    symlink("second", dir.File("first").c_str());

    // The save follows each link to its final target and writes the file there, leaving the links
    // in place. The chain first, second, shared/new.ini shows this works even when the final file
    // does not exist yet.
    platform::WriteFileAtomically(dir.File("FONTES17.INI"), "new");
    platform::WriteFileAtomically(dir.File("first"), "made");
    struct stat st {};
    for (const char* link : {"FONTES17.INI", "first", "second"}) {
        ASSERT_EQ(lstat(dir.File(link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link << " was replaced by a file";
    }
    EXPECT_EQ(ReadFile(dir.File("shared/FONTES17.INI")), "new");
    EXPECT_EQ(ReadFile(dir.File("shared/new.ini")), "made");
    // Only the two real files remain in shared, so no temporary was left there.
    EXPECT_EQ(FilesIn(dir.File("shared")), 2);

    // A link to itself never resolves, and the save throws WriteError.
    symlink("loop", dir.File("loop").c_str());
    EXPECT_THROW(platform::WriteFileAtomically(dir.File("loop"), "x"), platform::WriteError);
}

TEST(SaveFile, TheNextSaveRemovesTheTemporariesAKilledSaveLeft)
{
    TempDir dir;
    const std::string path = dir.File("t.ov1");
    platform::WriteFileAtomically(path, "project");
    auto make = [&](const std::string& name, bool old) {
        platform::WriteFileAtomically(dir.File(name), "half");
        if (old) {
            // Only the modification time is set, to ten minutes ago; UTIME_OMIT leaves the access
            // time as it is.
            const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 600, 0}};
            utimensat(AT_FDCWD, dir.File(name).c_str(), times, 0);
        }
    };
    // Six letters or digits after ".tmp-" match the pattern. "abc" has only three, and "u.ov1" is
    // another target's temporary, so both stay.
    make("t.ov1.tmp-a1B2c3", true); // a killed save of this file: removed
    make("t.ov1.tmp-Zz9999", true);
    make("t.ov1.tmp-abc", true);     // not our pattern
    make("u.ov1.tmp-a1B2c3", true);  // another file's
    make("t.ov1.tmp-fresh1", false); // killed a moment ago: its age does not keep it
    make("t.ov1.tmp-held99", true);  // a save still running holds it
    // The exclusive flock stands for a save still running, so this temporary must survive though
    // it is old. "fresh1" is removed though it is new.
    const int held = open(dir.File("t.ov1.tmp-held99").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    platform::WriteFileAtomically(path, "saved again");
    close(held);
    std::vector<std::string> left;
    DIR* folder = opendir(dir.Path().c_str());
    while (dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.') {
            left.push_back(entry->d_name);
        }
    }
    closedir(folder);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"t.ov1", "t.ov1.tmp-abc", "t.ov1.tmp-held99",
                                              "u.ov1.tmp-a1B2c3"}));
    EXPECT_EQ(ReadFile(path), "saved again");
}

TEST(SaveFile, ASaveStillWritingKeepsItsTemporaryWhileAnotherSaves)
{
    TempDir dir;
    const std::string path = dir.File("t.ov1");
    platform::WriteFileAtomically(path, "old");
    platform::SaveFile first(path);
    first.Write("first");
    // This save's cleanup must leave first's temporary in place, so that first can still commit.
    platform::WriteFileAtomically(path, "second");
    ASSERT_EQ(access(first.TempPath().c_str(), F_OK), 0) << "a running save lost its temporary";
    // The later commit wins, so first's content replaces second's.
    first.Commit();
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(FilesIn(dir.Path()), 1);
}

// Two saves of one name that did not exist when they began: exactly one
// makes the file, the other keeps it and says so.
TEST(SaveFile, OfTwoSavesOfANewFileExactlyOneWins)
{
    TempDir dir;
    const std::string path = dir.File("new.ov1");
    // Both orders are run, so the result cannot depend on which SaveFile was made first.
    for (bool firstCommitsFirst : {true, false}) {
        SCOPED_TRACE(firstCommitsFirst);
        // Each round must begin with no file at the path, so the previous round's result is
        // removed.
        unlink(path.c_str());
        platform::SaveFile first(path);
        platform::SaveFile second(path);
        first.Write("first");
        second.Write("second");
        platform::SaveFile& winner = firstCommitsFirst ? first : second;
        platform::SaveFile& loser = firstCommitsFirst ? second : first;
        winner.Commit();
        try {
            loser.Commit();
            ADD_FAILURE() << "the second save replaced the first";
        } catch (const platform::WriteError& e) {
            // The losing commit fails with EEXIST: its save began with no file at the path and
            // does not replace one made since.
            EXPECT_EQ(e.ErrorNumber(), EEXIST);
        }
        EXPECT_EQ(ReadFile(path), firstCommitsFirst ? "first" : "second");
    }
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "the loser's temporary is removed";
    // A save that began with the file there replaces it, as before.
    platform::SaveFile replacing(path);
    replacing.Write("replaced");
    replacing.Commit();
    EXPECT_EQ(ReadFile(path), "replaced");
}

namespace {

// Makes every write of a SaveFile fail as a full disk does, while it lives.
class FullDisk {
  public:
    FullDisk()
    {
        // Every write sets errno to ENOSPC and reports failure, as a real write does on a full
        // disk.
        platform::SetWriteCallForTests([](int, const void*, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
    }
    // Restores the real write call so later tests are unaffected. Copying is deleted so that only
    // one object restores it.
    ~FullDisk() { platform::SetWriteCallForTests(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

} // namespace

TEST(SaveFile, AFullDiskSaysWhyAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("PAINEL.ovn");
    platform::WriteFileAtomically(path, "old");
    FullDisk full;
    // Both a file being replaced and a new file fail. The explanation about room is added only
    // when the target already exists.
    for (const std::string& target : {path, dir.File("new.ovn")}) {
        try {
            platform::WriteFileAtomically(target, "new");
            ADD_FAILURE() << "no error for " << target;
        } catch (const platform::WriteError& e) {
            // Replacing a file, the disk must hold the new one beside it.
            EXPECT_EQ(std::string(e.what()),
                      "Unable to write to " + target + ": No space left on device"
                          + (target == path ? ": the disk lacks room for the new file, which is "
                                              "written beside the old one before it replaces it"
                                            : ""));
            EXPECT_EQ(e.ErrorNumber(), ENOSPC);
        }
    }
    // The old file is untouched, because the failure comes before the temporary can replace it.
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1) << "no temporary and no half file is left";
}
