#pragma once

#include <string>
#include <vector>

// One run of another program, as a user would start it from a shell.
struct ChildRun {
    int status = -1;          // exit status; -1 when it did not exit normally
    double seconds = 0;       // wall-clock time from start to exit
    double peakMegabytes = 0; // the largest resident memory it reached
    std::string errors;       // what it wrote on standard error
};

// Runs `program` with `args`, its standard output sent to `output` (a file
// name, "/dev/null" for none), and waits for it. The peak memory comes from
// the kernel's account of the child (wait4), so it covers every allocation.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& output = "/dev/null");
