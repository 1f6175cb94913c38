#pragma once

// A fresh folder for one fuzz target's files, in memory when the system
// offers it: the savers sync every file they write, and a disk turns that
// into most of the run time. It is removed when the run ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

inline std::string FuzzFolder(const std::string& name)
{
    struct Removal {
        std::string folder;
        ~Removal()
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    };
    struct stat st {};
    const std::string base =
        stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/letreiro-fuzz-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    static Removal removal{pattern};
    return pattern;
}
