#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// One subcommand of letreiro-cli. Each command lives in its own file and
// registers itself with LETREIRO_CLI_COMMAND, so adding one touches no other.
struct CliCommand {
    const char* name;
    const char* usage;    // one line: "name ARGS..."
    const char* summary;  // what it is for
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const std::vector<CliCommand>& CliCommands();
bool RegisterCliCommand(const CliCommand& command);

#define LETREIRO_CLI_COMMAND(NAME, USAGE, SUMMARY, FUNCTION) \
    static const bool registered_##FUNCTION = RegisterCliCommand({NAME, USAGE, SUMMARY, FUNCTION})

// Bad arguments: the message is printed on one line and the exit status is 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Options in "--name value", "--name=value" or "--name" form, and the
// positional arguments left over. Anything starting with "--" that a command
// did not ask for is an error, found by Finish().
class CliArgs {
public:
    explicit CliArgs(std::vector<std::string> args);

    bool Flag(const std::string& name);
    bool Value(const std::string& name, std::string& value);
    // A whole number in [minimum, maximum]; `fallback` when absent.
    int Integer(const std::string& name, int fallback, int minimum, int maximum);
    // The positional arguments; throws UsageError for an unknown option.
    std::vector<std::string> Finish();

private:
    std::vector<std::string> mArgs;
    std::vector<bool> mUsed;
};

// Takes "-o FILE" or "--output FILE" out of the arguments; empty when absent.
std::string TakeOutputOption(std::vector<std::string>& args);

// A file name given without an extension gets `extension` (".ovn"), as the
// designer's save dialogs give it.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

bool IsRegularFile(const std::string& path);

class TDtm_Destino;
namespace store {
class MemTable;
}
// Opens a project file given on the command line into `dados`; a path that
// is no file, or a file that is no project, raises the user's error.
void OpenProjectFile(TDtm_Destino& dados, const std::string& path);
// The same for a command that only looks at the project: the content
// streams are read only for the rows `wanted` accepts (none when empty).
void OpenProjectFileToLook(TDtm_Destino& dados, const std::string& path,
                           const std::function<bool(const store::MemTable&)>& wanted = {});

// Parses a whole decimal number; throws UsageError naming `what`.
int ParseInteger(const std::string& text, const std::string& what, int minimum, int maximum);

// Windows-1252 core text to the terminal's UTF-8, and back.
std::string ToTerminal(const std::string& cp1252);
std::string FromTerminal(const std::string& utf8);
