// letreiro-cli: batch work on the designer's core.
#include <algorithm>
#include <iostream>

#include "command.h"
#include "letreiro_version.h"
#include "idiomas.h"
#include "textosfixos.h"
#include "usererror.h"
#include "usertexts.h"

namespace {

void PrintHelp(std::ostream& out)
{
    out << "letreiro-cli - batch work on LED destination sign projects\n\n"
           "Usage: letreiro-cli COMMAND [ARGS...]\n"
           "       letreiro-cli COMMAND --help\n"
           "       letreiro-cli --version\n\nCommands:\n";
    for (const auto& command : CliCommands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    // The manual page is made from this text: a heading stands alone and
    // ends in ':', its entries are indented by four.
    out << "\nExit status:\n"
           "    0  the command did its work\n"
           "    1  the command could not do its work; the reason is on standard error\n"
           "    2  bad arguments, with the command's usage\n"
           "    check and inspect say what their own statuses mean\n"
           "\nFiles:\n"
           "    FONTES17.INI, IDIOMAS93.INI, CONFIG_GRIDS.INI, CONFIG_EDITOR.INI\n"
           "        the fonts, the language texts (the language of the messages), the grid widths\n"
           "        and the designer's settings: beside the program in a portable folder; for an\n"
           "        installed copy in ~/.config/letreiro/ ($XDG_CONFIG_HOME/letreiro/), copied\n"
           "        from PREFIX/share/letreiro/ the first time\n"
           "\nExamples:\n"
           "    letreiro-cli import rotas.csv -o linha.ov1\n"
           "    letreiro-cli check linha.ov1\n"
           "    letreiro-cli export linha.ov1 -o /media/PENDRIVE/PAINEL.ovn\n"
           "    letreiro-cli inspect /media/PENDRIVE/PAINEL.ovn\n";
}

// "--help" anywhere; "-h" only alone, so that `type` can still type "-h".
bool AsksForHelp(const std::vector<std::string>& args)
{
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg == "--help"; })
           || (args.size() == 1 && args[0] == "-h");
}

int Run(const CliCommand& command, const std::vector<std::string>& args)
{
    SetRunningCommand(command);
    // Every command answers --help alike, so a new one needs nothing for it.
    if (AsksForHelp(args)) {
        std::cout << "Usage: letreiro-cli " << command.usage << "\n\n" << command.summary << "\n";
        return 0;
    }
    try {
        return command.run(args, std::cout, std::cerr);
    } catch (const UsageError& e) {
        std::cerr << "letreiro-cli " << command.name << ": " << MessageToTerminal(e.Utf8())
                  << " (usage: letreiro-cli "
                  << command.usage << ")\n";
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
        const auto* language = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                             [&](const auto& known) { return value == known.first; });
        if (language == std::end(kLanguages)) {
            std::cerr << "letreiro-cli: "
                      << RenderTextUtf8(platform::UserText(
                                            "CLI_IDIOMA_INVALIDO", {platform::QuotedUtf8(value)}))
                             .Bytes()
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

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Every message from here on is in the user's language.
    InstallTextRenderer();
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
    // Write failures give their reason in the language the designer uses.
    UsarMotivosFalhaGravacaoNoIdioma();
    for (const auto& command : CliCommands()) {
        if (args[0] == command.name) {
            return Run(command, {args.begin() + 1, args.end()});
        }
    }
    std::cerr << "letreiro-cli: unknown command \"" << args[0] << "\" (see letreiro-cli --help)\n";
    return 2;
}
