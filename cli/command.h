#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "projectfile.h"
#include "usererror.h"
#include "usertext.h"

// One subcommand of letreiro-cli. Each command lives in its own file and
// registers itself with LETREIRO_CLI_COMMAND, so adding one touches no other.
struct CliCommand {
    const char* name;
    const char* usage;   // key of the language texts: one line, "name ARGS..."
    const char* summary; // key of the language texts: what it is for
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const std::vector<CliCommand>& CliCommands();
bool RegisterCliCommand(const CliCommand& command);

#define LETREIRO_CLI_COMMAND(NAME, USAGE, SUMMARY, FUNCTION)                                       \
    static const bool registered_##FUNCTION = RegisterCliCommand({NAME, USAGE, SUMMARY, FUNCTION})

// Bad arguments: the message is printed on one line with the command's
// usage, and the exit status is 2.
class UsageError : public platform::UserError {
  public:
    explicit UsageError(platform::UserText text) : platform::UserError(std::move(text)) {}
    // A message already in words, UTF-8.
    explicit UsageError(const platform::Utf8Text& message)
        : platform::UserError(InUtf8{}, message.Bytes())
    {
    }
    explicit UsageError(const std::string& utf8) : UsageError(platform::Utf8Text(utf8)) {}
};

// A command that cannot do its work: the message is printed and the exit
// status is 1. Values quoted from the user's files and command line go in
// as Utf8Text, so they are printed as they were written.
class CommandError : public platform::UserError {
  public:
    explicit CommandError(platform::UserText text) : platform::UserError(std::move(text)) {}
    explicit CommandError(const platform::Utf8Text& message)
        : platform::UserError(InUtf8{}, message.Bytes())
    {
    }
    explicit CommandError(const std::string& utf8) : CommandError(platform::Utf8Text(utf8)) {}
};

// The command running now, for the messages of the helpers below.
void SetRunningCommand(const CliCommand& command);
// Starts a warning line on `err`: "letreiro-cli NAME: ".
std::ostream& Warning(std::ostream& err);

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

bool IsRegularFile(const std::string& path);

// Makes the folder a command writes its files in, with the folders above
// it; one that cannot be made raises platform::WriteError naming the folder
// and the reason ("Read-only file system", "Not a directory").
void MakeOutputFolder(const std::string& folder);

// The rule of every command that writes a file: an existing `output` is
// kept (CommandError) unless `force`, and the output is never one of the
// command's `inputs`, not even with `force`. Files are compared by what they
// are, not by name, so another path to the same file counts as the same.
void CheckOutputFile(const std::string& output, const std::vector<std::string>& inputs, bool force);
// The same for a command that writes several files, which must also be
// files of their own.
void CheckOutputFiles(const std::vector<std::string>& outputs,
                      const std::vector<std::string>& inputs, bool force);
// Two paths name one file: an existing one, or the same new name in the
// same folder, however each is spelt (./, links, hard links).
bool IsSameFile(const std::string& a, const std::string& b);

class TDtm_Destino;
// Opens a project file given on the command line into `dados`; a path that
// is no file, or a file that is no project, raises the user's error. Each
// column the file lacks is named once on `err`: it opens, but reads empty.
void OpenProjectFile(TDtm_Destino& dados, const std::string& path, std::ostream& err);
// The same for a command that only looks at the project: the content
// streams are read only for the rows `wanted` accepts (none when empty);
// `seen` is handed those of the other rows as they are read.
void OpenProjectFileToLook(TDtm_Destino& dados, const std::string& path, std::ostream& err,
                           const store::ProjectFile::ContentWanted& wanted = {},
                           const store::ProjectFile::ContentSeen& seen = {});

// Parses a whole decimal number; throws UsageError naming `what` (an
// option's name, as the user typed it).
int ParseInteger(const std::string& text, const std::string& what, int minimum, int maximum);

// Windows-1252 core text to the terminal's UTF-8, and back. Bytes that
// would steer the terminal (ESC and the other control characters, the
// undefined bytes that map to C1 controls) are written as \xHH: labels and
// texts come from the user's files. A character the code page lacks is
// left out (never turned into "?") and named on `err`; bytes that are not
// UTF-8 are a UsageError naming `what`.
std::string ToTerminal(const std::string& cp1252);
std::string FromTerminal(const std::string& utf8, const platform::TextArgument& what,
                         std::ostream& err);
// A message in the user's language, for the terminal (MessageToTerminal).
std::string ToTerminal(const platform::UserText& text);
// A UTF-8 message for the terminal: its line breaks (CR LF or LF) and tabs
// stay, other control characters are written as \xHH.
std::string MessageToTerminal(const std::string& utf8);
