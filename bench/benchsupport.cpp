/*
 * Makes one temporary program folder per benchmark process on first request, registers it with the
 * platform layer and removes it at exit. Also runs shell commands and ends the whole process when
 * one fails.
 */
#include "benchsupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/wait.h>

#include "programdir.h"

namespace {

std::string& Folder()
{
    // Empty until the first call of BenchProgramDirectory; each later call returns this same
    // folder.
    static std::string folder;
    return folder;
}

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

} // namespace

const std::string& BenchProgramDirectory()
{
    if (Folder().empty()) {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array and not a
        // string literal.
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

void RunTimedCommand(const std::string& command, int highestSuccess)
{
    const int status = std::system(command.c_str());
    // system returns -1 when no shell could be started. Only a normal exit with a status from 0 to
    // highestSuccess lets the benchmark go on.
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) <= highestSuccess) {
        return;
    }
    if (status != -1 && WIFSIGNALED(status)) {
        std::fprintf(stderr, "benchmark stopped: signal %d from: %s\n", WTERMSIG(status),
                     command.c_str());
    } else {
        std::fprintf(stderr, "benchmark stopped: exit status %d from: %s\n",
                     status == -1 ? -1 : WEXITSTATUS(status), command.c_str());
    }
    std::exit(EXIT_FAILURE);
}
