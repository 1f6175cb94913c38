#include "programdir.h"

#include <climits>
#include <unistd.h>

namespace platform {
namespace {

std::string& OverrideDirectory()
{
    static std::string directory;
    return directory;
}

std::string WithSlash(std::string directory)
{
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

// The folder of the running executable; it does not move while it runs.
std::string ExecutableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return "./";
    }
    std::string path(buffer, static_cast<size_t>(length));
    return WithSlash(path.substr(0, path.find_last_of('/') + 1));
}

} // namespace

std::string ProgramDirectory()
{
    if (!OverrideDirectory().empty()) {
        return OverrideDirectory();
    }
    // Asked at every font look-up: the link is read once.
    static const std::string directory = ExecutableDirectory();
    return directory;
}

void SetProgramDirectory(const std::string& directory)
{
    OverrideDirectory() = directory.empty() ? std::string() : WithSlash(directory);
}

}  // namespace platform
