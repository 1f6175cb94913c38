/*
 * Runs a program with posix_spawn, with standard input from /dev/null, standard output to the
 * given file and standard error to a new temporary file. It then waits for the program with wait4.
 * It fills a ChildRun from the exit status, the steady-clock time around the spawn and the wait,
 * and the kernel's peak resident size. The temporary file is read back and removed, and it is also
 * removed when the spawn fails.
 */
#include "childrun.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& output)
{
    // mkstemp fills in the six X's in place, so the array must be writable; that final name is
    // what the child's standard error and the read-back use.
    char errorsPattern[] = "/tmp/letreiro-bench-stderr-XXXXXX";
    const int errorsFd = mkstemp(errorsPattern);
    if (errorsFd < 0) {
        throw std::runtime_error("cannot make a temporary file");
    }
    close(errorsFd);

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPattern,
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::remove(errorsPattern);
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    run.seconds = std::chrono::duration<double>(end - start).count();
    // ru_maxrss counts kilobytes on Linux, so 51200 gives 50.0 MB.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // A child ended by a signal reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorsPattern, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::remove(errorsPattern);
    return run;
}
