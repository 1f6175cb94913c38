#include "benchsupport.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "programdir.h"

namespace {

std::string& Folder()
{
    static std::string folder;
    return folder;
}

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

const std::string& BenchProgramDirectory()
{
    if (Folder().empty()) {
        char pattern[] = "/tmp/letreiro-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        Folder() = pattern;
        platform::SetProgramDirectory(Folder());
        // Benchmarks write large projects; leave nothing behind in /tmp.
        std::atexit(RemoveFolder);
    }
    return Folder();
}
