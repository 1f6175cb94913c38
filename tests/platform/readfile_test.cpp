/*
 * Tests ReadRegularFile, RegularFileExists and ReadFileHead against a folder holding small and
 * large files, a folder, a FIFO, and links to a device, to a file and to nothing. A path that does
 * not exist gives false. Anything other than a regular file throws ReadError with a reason, and so
 * does a file over the size limit. A regular file, reached directly or through a link, gives true
 * and its bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "readfile.h"
#include "testsupport.h"

using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Every kind of thing a user can name instead of a file. None may make a
// reader wait, read without end or pass for an empty file.
TEST(ReadRegularFile, OnlyRegularFilesAreReadAndEverythingElseIsNamed)
{
    TempDir dir;
    WriteFile(dir.File("small.txt"), "12345");
    // 2049 bytes is one more than the 2048 limit passed below, so the size check fails by exactly
    // one byte.
    WriteFile(dir.File("big.txt"), std::string(2049, 'x'));
    mkdir(dir.File("folder").c_str(), 0755);
    mkfifo(dir.File("fifo").c_str(), 0644);
    // /dev/zero never ends if it is read as a file, so it must be refused as a device before any
    // read.
    symlink("/dev/zero", dir.File("zero").c_str());
    symlink(dir.File("small.txt").c_str(), dir.File("link.txt").c_str());
    symlink(dir.File("nowhere").c_str(), dir.File("dangling").c_str());

    struct Case {
        const char* name;
        bool exists;
        const char* bytes;  // read, when it exists and reads
        const char* reason; // of the ReadError, when it does not read
    };
    const Case cases[] = {
        {"small.txt", true, "12345", nullptr},
        {"link.txt", true, "12345", nullptr},
        {"missing.txt", false, nullptr, nullptr},
        {"dangling", false, nullptr, nullptr},
        {"small.txt/inside", false, nullptr, nullptr},
        {"folder", true, nullptr, "it is a folder, not a file"},
        {"fifo", true, nullptr, "it is a FIFO (a pipe), not a file"},
        {"zero", true, nullptr, "it is a device, not a file"},
        {"big.txt", true, nullptr, "it has 2049 bytes, more than the 2 KiB such a file may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        std::string bytes = "before";
        try {
            EXPECT_EQ(platform::ReadRegularFile(path, 2048, bytes), c.exists);
            EXPECT_EQ(c.reason, nullptr) << "read";
            if (c.bytes) {
                EXPECT_EQ(bytes, c.bytes);
            }
        } catch (const platform::ReadError& e) {
            ASSERT_NE(c.reason, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), "Unable to read " + path + ": " + c.reason);
            EXPECT_EQ(e.Path(), path);
        }
        // Only the size limit is left to the whole read.
        if (c.reason && std::string(c.name) != "big.txt") {
            EXPECT_THROW(platform::RegularFileExists(path), platform::ReadError);
        } else {
            EXPECT_EQ(platform::RegularFileExists(path), c.exists);
        }
    }
}

TEST(ReadRegularFile, TheHeadOfALargeFileIsReadWithItsSize)
{
    TempDir dir;
    WriteFile(dir.File("f"), std::string(100, 'a') + std::string(5000, 'b'));
    std::string head;
    std::uint64_t size = 0;
    // The head stops at the requested count, but the size reported is the whole file's. A count
    // past the end gives the whole file, and a missing file gives false.
    ASSERT_TRUE(platform::ReadFileHead(dir.File("f"), 100, head, size));
    EXPECT_EQ(head, std::string(100, 'a'));
    EXPECT_EQ(size, 5100u);
    ASSERT_TRUE(platform::ReadFileHead(dir.File("f"), 10000, head, size));
    EXPECT_EQ(head.size(), 5100u);
    EXPECT_FALSE(platform::ReadFileHead(dir.File("none"), 100, head, size));
}

} // namespace
