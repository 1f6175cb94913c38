#include "benchsupport.h"

#include <cstdlib>
#include <stdexcept>

#include "programdir.h"

const std::string& BenchProgramDirectory()
{
    static const std::string directory = [] {
        char pattern[] = "/tmp/letreiro-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        platform::SetProgramDirectory(pattern);
        return std::string(pattern);
    }();
    return directory;
}
