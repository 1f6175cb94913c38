#include "command.h"

#include <climits>
#include <sys/stat.h>

#include "cp1252.h"
#include "dtm_destino.h"
#include "usererror.h"

namespace {

std::vector<CliCommand>& Registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}

}  // namespace

const std::vector<CliCommand>& CliCommands()
{
    return Registry();
}

bool RegisterCliCommand(const CliCommand& command)
{
    Registry().push_back(command);
    return true;
}

CliArgs::CliArgs(std::vector<std::string> args) : mArgs(std::move(args)), mUsed(mArgs.size(), false) {}

bool CliArgs::Flag(const std::string& name)
{
    bool found = false;
    for (size_t i = 0; i < mArgs.size(); ++i) {
        if (!mUsed[i] && mArgs[i] == "--" + name) {
            mUsed[i] = true;
            found = true;
        }
    }
    return found;
}

bool CliArgs::Value(const std::string& name, std::string& value)
{
    const std::string option = "--" + name;
    for (size_t i = 0; i < mArgs.size(); ++i) {
        if (mUsed[i]) {
            continue;
        }
        if (mArgs[i] == option) {
            if (i + 1 >= mArgs.size()) {
                throw UsageError(option + " needs a value");
            }
            mUsed[i] = mUsed[i + 1] = true;
            value = mArgs[i + 1];
            return true;
        }
        if (mArgs[i].rfind(option + "=", 0) == 0) {
            mUsed[i] = true;
            value = mArgs[i].substr(option.size() + 1);
            return true;
        }
    }
    return false;
}

int CliArgs::Integer(const std::string& name, int fallback, int minimum, int maximum)
{
    std::string text;
    if (!Value(name, text)) {
        return fallback;
    }
    return ParseInteger(text, "--" + name, minimum, maximum);
}

std::vector<std::string> CliArgs::Finish()
{
    std::vector<std::string> positional;
    for (size_t i = 0; i < mArgs.size(); ++i) {
        if (mUsed[i]) {
            continue;
        }
        if (mArgs[i].size() > 2 && mArgs[i].rfind("--", 0) == 0) {
            throw UsageError("unknown option " + mArgs[i]);
        }
        positional.push_back(mArgs[i]);
    }
    return positional;
}

int ParseInteger(const std::string& text, const std::string& what, int minimum, int maximum)
{
    long long value = 0;
    bool negative = false;
    size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) {
        throw UsageError(what + " needs a whole number, not \"" + text + "\"");
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw UsageError(what + " needs a whole number, not \"" + text + "\"");
        }
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            break;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value < minimum || value > maximum) {
        throw UsageError(what + " must lie between " + std::to_string(minimum) + " and "
                         + std::to_string(maximum) + ", not " + text);
    }
    return static_cast<int>(value);
}

std::string ToTerminal(const std::string& cp1252)
{
    return platform::Cp1252ToUtf8(cp1252);
}

std::string FromTerminal(const std::string& utf8)
{
    return platform::Utf8ToCp1252(utf8);
}

std::string TakeOutputOption(std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 >= args.size()) {
                throw UsageError(args[i] + " needs a file name");
            }
            std::string output = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return output;
        }
    }
    return {};
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension)
{
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.find('.') == std::string::npos ? path + extension : path;
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void OpenProjectFile(TDtm_Destino& dados, const std::string& path)
{
    if (!IsRegularFile(path)) {
        throw platform::UserError("cannot open " + path + ": no such file");
    }
    dados.AbrirTabela(path);
}

void OpenProjectFileToLook(TDtm_Destino& dados, const std::string& path,
                           const std::function<bool(const store::MemTable&)>& wanted)
{
    if (!IsRegularFile(path)) {
        throw platform::UserError("cannot open " + path + ": no such file");
    }
    dados.OpenForLooking(path, wanted);
}
