// letreiro-cli: batch work on the designer's core.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sys/stat.h>

#include "command.h"
#include "idiomas.h"
#include "letreiro_version.h"
#include "usererror.h"
#include "usertexts.h"

namespace {

using platform::UserText;
using platform::Utf8Text;

void PrintHelp(std::ostream& out)
{
    out << ToTerminal(UserText("CLI_AJUDA_TOPO")) << "\n";
    for (const auto& command : CliCommands()) {
        out << "  " << ToTerminal(UserText(command.usage)) << "\n      "
            << ToTerminal(UserText(command.summary)) << "\n";
    }
    out << "\n" << ToTerminal(UserText("CLI_AJUDA_FIM")) << "\n";
}

// "--help" anywhere; "-h" only alone, so that `type` can still type "-h".
bool AsksForHelp(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg == "--help"; })
           || (args.size() == 1 && args[0] == "-h");
}

// The files a command line names as its inputs, for a message about the
// work on them: the arguments that name an existing file or folder, but not
// the outputs (-o, --output, --map).
std::vector<std::string> InputFiles(const std::vector<std::string>& args)
{
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool output =
            i > 0 && (args[i - 1] == "-o" || args[i - 1] == "--output" || args[i - 1] == "--map");
        struct stat info {};
        if (!output && args[i].rfind("-", 0) != 0 && ::stat(args[i].c_str(), &info) == 0) {
            inputs.push_back(args[i]);
        }
    }
    return inputs;
}

// Out of memory: the files whose size asked too much, and what to do.
UserText OutOfMemory(const std::vector<std::string>& args)
{
    const std::vector<std::string> inputs = InputFiles(args);
    if (inputs.empty()) {
        return UserText("CLI_SEM_MEMORIA_SEM_ARQUIVO");
    }
    std::string named;
    for (const std::string& input : inputs) {
        named += (named.empty() ? "" : ", ") + input;
    }
    return UserText("CLI_SEM_MEMORIA", {Utf8Text(named)});
}

int Run(const CliCommand& command, const std::vector<std::string>& args)
{
    SetRunningCommand(command);
    // Every command answers --help alike, so a new one needs nothing for it.
    if (AsksForHelp(args)) {
        std::cout << ToTerminal(UserText("CLI_AJUDA_USO_COMANDO", {UserText(command.usage)}))
                  << "\n\n"
                  << ToTerminal(UserText(command.summary)) << "\n";
        return 0;
    }
    try {
        // A test's way to reach the answer to an exhausted memory without
        // exhausting it.
        if (std::getenv("LETREIRO_CLI_TEST_OUT_OF_MEMORY") != nullptr) {
            throw std::bad_alloc();
        }
        return command.run(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        Warning(std::cerr) << ToTerminal(OutOfMemory(args)) << "\n";
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "letreiro-cli " << command.name << ": "
                  << ToTerminal(
                         UserText("CLI_USO_DO_COMANDO", {e.AsArgument(), UserText(command.usage)}))
                  << "\n";
        return 2;
    } catch (const platform::UserError& e) {
        Warning(std::cerr) << MessageToTerminal(e.Utf8()) << "\n";
        return 1;
    } catch (const std::exception& e) {
        Warning(std::cerr) << MessageToTerminal(e.what()) << "\n";
        return 1;
    }
}

// "--lang pt|es|en" (or "--lang=pt") before or after the command's name:
// the language of this run's messages, over the language file's setting,
// which it never changes. Taken out of the arguments; false for a bad value.
bool TakeRunLanguage(std::vector<std::string>& args)
{
    static const std::pair<const char*, int> kLanguages[] = {{"pt", 0}, {"es", 1}, {"en", 2}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        std::size_t taken = 0;
        if (args[i] == "--lang") {
            taken = 2;
            value = i + 1 < args.size() ? args[i + 1] : std::string();
        } else if (args[i].rfind("--lang=", 0) == 0) {
            taken = 1;
            value = args[i].substr(7);
        } else {
            continue;
        }
        const auto* language =
            std::find_if(std::begin(kLanguages), std::end(kLanguages),
                         [&](const auto& known) { return value == known.first; });
        if (language == std::end(kLanguages)) {
            std::cerr << "letreiro-cli: "
                      << ToTerminal(UserText("CLI_IDIOMA_INVALIDO", {platform::QuotedUtf8(value)}))
                      << "\n";
            return false;
        }
        TIdiomas::SetRunLanguage(language->second);
        args.erase(args.begin() + static_cast<long>(i),
                   args.begin() + static_cast<long>(std::min(i + taken, args.size())));
        --i;
    }
    return true;
}

int RunProgram(std::vector<std::string> args)
{
    if (!TakeRunLanguage(args)) {
        return 2;
    }
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-V")) {
        std::cout << "letreiro-cli " LETREIRO_VERSION_TEXT "\n";
        return 0;
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(std::cout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& command : CliCommands()) {
        if (args[0] == command.name) {
            return Run(command, {args.begin() + 1, args.end()});
        }
    }
    std::cerr << "letreiro-cli: "
              << ToTerminal(UserText("CLI_COMANDO_DESCONHECIDO", {platform::QuotedUtf8(args[0])}))
              << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Every message from here on is in the user's language.
    InstallTextRenderer();
    try {
        return RunProgram({argv + 1, argv + argc});
    } catch (const platform::UserError& e) {
        // The language file itself cannot be read: the error says so in
        // the defaults of the language.
        std::cerr << "letreiro-cli: " << MessageToTerminal(e.Utf8()) << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "letreiro-cli: " << MessageToTerminal(e.what()) << "\n";
        return 1;
    }
}
