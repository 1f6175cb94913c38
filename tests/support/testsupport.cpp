/*
 * Implements the test helpers: temporary folders removed through the shell, whole-file reads and
 * writes, and runners that start letreiro-cli as a shell command with stdout and stderr captured
 * in files. A global gtest environment gives each test process its own program folder before any
 * test runs. ScopedProgramDirectory repoints that folder for one scope and clears it on
 * destruction.
 */
#include "testsupport.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "programdir.h"

namespace testsupport {
namespace {

// Wraps the text in single quotes for the shell; an inner quote becomes '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Every test process gets a program folder of its own before any test runs.
class ProgramDirectoryEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        // The folder lives in mDir until TearDown, which clears the program folder before the
        // files are deleted.
        mDir = std::make_unique<TempDir>();
        platform::SetProgramDirectory(mDir->Path());
    }
    void TearDown() override
    {
        platform::SetProgramDirectory({});
        mDir.reset();
    }

  private:
    std::unique_ptr<TempDir> mDir;
};

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProgramDirectoryEnvironment);

} // namespace

// mkdtemp fills in the X's in place and creates the folder; a failure throws so that no test runs
// with an unset path.
TempDir::TempDir()
{
    char pattern[] = "/tmp/letreiro-test-XXXXXX";
    if (!mkdtemp(pattern)) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    mPath = pattern;
}

TempDir::~TempDir()
{
    // Give back write permission a test may have taken away, then remove.
    const std::string command =
        "chmod -R u+w " + ShellQuote(mPath) + " 2>/dev/null; rm -rf " + ShellQuote(mPath);
    if (std::system(command.c_str()) != 0) {
        // Nothing to do: a leftover folder under /tmp harms no other test.
    }
}

ScopedProgramDirectory::ScopedProgramDirectory()
{
    platform::SetProgramDirectory(mDir.Path());
}

ScopedProgramDirectory::~ScopedProgramDirectory()
{
    platform::SetProgramDirectory({});
}

std::string ReadFile(const std::string& path)
{
    // A missing file gives an empty string, since nothing is read from the failed stream.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

bool Has(const std::string& text, const std::string& piece)
{
    return text.find(piece) != std::string::npos;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

CliResult Run(const std::vector<std::string>& args, const std::string& programDir,
              const std::string& prefix)
{
    // The built binary's path comes from the environment; without it nothing can run.
    const char* built = std::getenv("LETREIRO_CLI");
    if (!built) {
        throw std::runtime_error("LETREIRO_CLI is not set");
    }
    std::string binary = built;
    // With a program folder, the binary is copied there unless an executable copy already exists,
    // so it reads the INI files beside it.
    if (!programDir.empty()) {
        binary = programDir + "/letreiro-cli";
        if (access(binary.c_str(), X_OK) != 0) {
            const std::string copy = "cp " + ShellQuote(built) + " " + ShellQuote(binary);
            if (std::system(copy.c_str()) != 0) {
                throw std::runtime_error("cannot copy letreiro-cli");
            }
        }
    }
    // Output files live in their own folder, which is removed when Run returns, after both files
    // are read.
    TempDir outputs;
    // timeout ends a run after 60 seconds with status 124; stdin from /dev/null keeps a prompt
    // from waiting.
    std::string command = prefix + "timeout 60 " + ShellQuote(binary);
    for (const auto& arg : args) {
        command += " " + ShellQuote(arg);
    }
    command += " >" + ShellQuote(outputs.File("out")) + " 2>" + ShellQuote(outputs.File("err"))
               + " </dev/null";
    const int raw = std::system(command.c_str());
    CliResult result;
    // A run ended by a signal rather than an exit reports status -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(outputs.File("out"));
    result.err = ReadFile(outputs.File("err"));
    return result;
}

} // namespace

static std::vector<std::string> InEnglishUnlessChosen(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        // Both "--lang xx" and "--lang=xx" count as a chosen language; rfind at position 0 is a
        // prefix test.
        if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
            return args;
        }
    }
    std::vector<std::string> english{"--lang", "en"};
    english.insert(english.end(), args.begin(), args.end());
    return english;
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& programDir)
{
    return Run(InEnglishUnlessChosen(args), programDir, "");
}

CliResult RunCliInLanguageOfFile(const std::vector<std::string>& args,
                                 const std::string& programDir)
{
    return Run(args, programDir, "");
}

bool RunningAsRoot()
{
    return geteuid() == 0;
}

CliResult RunCliAsAnotherUser(const std::vector<std::string>& args, const std::string& programDir)
{
    // As root, setpriv runs the binary with user and group 65534 and no supplementary groups;
    // other users run it unchanged.
    return Run(InEnglishUnlessChosen(args), programDir,
               RunningAsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups -- " : "");
}

} // namespace testsupport
