// letreiro-cli: batch work on the designer's core.
#include <iostream>

#include "command.h"
#include "usererror.h"

namespace {

void PrintHelp(std::ostream& out)
{
    out << "letreiro-cli - batch work on LED destination sign projects\n\n"
           "Usage: letreiro-cli COMMAND [ARGS...]\n\nCommands:\n";
    for (const auto& command : CliCommands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(std::cout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& command : CliCommands()) {
        if (args[0] != command.name) {
            continue;
        }
        try {
            return command.run({args.begin() + 1, args.end()}, std::cout, std::cerr);
        } catch (const UsageError& e) {
            std::cerr << "letreiro-cli " << command.name << ": " << e.what()
                      << " (usage: letreiro-cli " << command.usage << ")\n";
            return 2;
        } catch (const platform::UserError& e) {
            std::cerr << "letreiro-cli " << command.name << ": " << ToTerminal(e.what()) << "\n";
            return 1;
        } catch (const std::exception& e) {
            std::cerr << "letreiro-cli " << command.name << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cerr << "letreiro-cli: unknown command \"" << args[0] << "\" (see letreiro-cli --help)\n";
    return 2;
}
