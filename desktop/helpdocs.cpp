// Makes the manual pages of letreiro and letreiro-cli and the bash completion
// of letreiro-cli from the programs' own --help (letreiro-cli's in English,
// --lang en), at build time, so that none of them can say something the
// programs do not:
//   helpdocs man PROGRAM OUT.1             the page of letreiro-cli
//   helpdocs man-designer PROGRAM DIR OUT.1 the page of letreiro, in English
//   helpdocs completion PROGRAM OUT        the completion of letreiro-cli
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "flexled.h"
#include "letreiro_version.h"

namespace {

// Wraps the text in single quotes for /bin/sh and turns each quote inside it into '\'' (close,
// escaped quote, reopen), so the shell passes it on as one word. For example, it's becomes
// 'it'\''s'.
std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// What the program prints on standard output; it must succeed.
std::string Output(const std::string& command)
{
    // popen runs the command through the shell, so callers quote each argument with ShellQuote
    // first. All output is read until end of file before the status is checked.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string text;
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        text.append(buffer, read);
    }
    // pclose yields a wait status. Failure to wait, death by a signal and a nonzero exit all
    // throw, so a page is never built from partial help.
    const int status = pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return text;
}

// A final newline gives no empty last line; a '\r' would stay on its line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(const std::string& text)
{
    // Only spaces are stripped, not tabs; an all-blank line gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

size_t Indent(const std::string& line)
{
    // A blank line counts as indented by its whole length.
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

// Text for roff: backslashes and hyphens escaped, no line starting a request.
std::string Roff(const std::string& text)
{
    // In roff, \e prints a backslash and \- a minus sign that is not turned into a hyphen.
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // Roff reads a line starting with '.' or '\'' as a request. The zero-width \& in front makes
    // it plain text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// A help text cut at its headings: a line of its own, not indented, ending in ':'.
struct Section {
    std::string heading;
    std::vector<std::string> lines;
};

std::vector<Section> Sections(const std::vector<std::string>& lines)
{
    // Section 0 has an empty heading and gathers everything before the first heading. Requiring no
    // ": " keeps a line such as "Usage: x:" out of the headings. For example, "Exit status:" gives
    // the heading "Exit status".
    std::vector<Section> sections(1);
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] != ' ' && line.back() == ':'
            && line.find(": ") == std::string::npos) {
            sections.push_back({line.substr(0, line.size() - 1), {}});
        } else {
            sections.back().lines.push_back(line);
        }
    }
    return sections;
}

// The entries of a section: "    TERM  what it is" on one line, or the term
// alone with what it is on the lines indented further; other lines are text.
void WriteEntries(std::ostream& out, const std::vector<std::string>& lines, bool literal)
{
    // Examples stay in no-fill mode, one per line, with indentation trimmed and blank lines
    // dropped.
    if (literal) {
        out << ".PP\n.nf\n";
        for (const std::string& line : lines) {
            if (!Trim(line).empty()) {
                out << Roff(Trim(line)) << "\n";
            }
        }
        out << ".fi\n";
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty()) {
            continue;
        }
        // Two spaces after the trimmed start split term from text. For example, "--out FILE  where
        // to write" becomes a bold tag "--out FILE" and the text "where to write".
        const size_t gap = line.find("  ");
        if (gap != std::string::npos) {
            out << ".TP\n\\fB" << Roff(line.substr(0, gap)) << "\\fR\n"
                << Roff(Trim(line.substr(gap))) << "\n";
            continue;
        }
        std::string body;
        const size_t termIndent = Indent(lines[i]);
        // Lines indented deeper than the term are joined with spaces into its body. The body stops
        // at a blank line or at a line no deeper than the term, and i advances so those lines are
        // not handled again.
        while (i + 1 < lines.size() && !Trim(lines[i + 1]).empty()
               && Indent(lines[i + 1]) > termIndent) {
            body += (body.empty() ? "" : " ") + Trim(lines[++i]);
        }
        if (body.empty()) {
            out << ".PP\n" << Roff(line) << "\n";
        } else {
            out << ".TP\n\\fB" << Roff(line) << "\\fR\n" << Roff(body) << "\n";
        }
    }
}

void WriteHeader(std::ostream& out, const std::string& name, const std::string& what)
{
    // LETREIRO_VERSION_TEXT is joined into the literal at compile time; the date field of .TH is
    // left empty.
    out << ".\\\" Made by helpdocs from " << name << " --help; edit the program's help, not this.\n"
        << ".TH " << Upper(name)
        << " 1 \"\" \"letreiro " LETREIRO_VERSION_TEXT "\" \"User Commands\"\n"
        << ".SH NAME\n"
        << Roff(name) << " \\- " << Roff(what) << "\n";
}

void WriteSynopsis(std::ostream& out, const std::string& usage)
{
    out << ".SH SYNOPSIS\n.nf\n";
    for (const std::string& line : Lines(usage)) {
        out << Roff(Trim(line)) << "\n";
    }
    out << ".fi\n";
}

void WriteSections(std::ostream& out, const std::vector<Section>& sections, size_t from)
{
    for (size_t s = from; s < sections.size(); ++s) {
        out << ".SH " << Upper(sections[s].heading) << "\n";
        // Only a section headed exactly "Examples" is kept literal.
        WriteEntries(out, sections[s].lines, sections[s].heading == "Examples");
    }
}

struct Command {
    std::string name;
    std::string usage;
};

// The commands as the top help lists them: "  USAGE" then "      SUMMARY".
std::vector<Command> Commands(const std::vector<Section>& sections)
{
    std::vector<Command> commands;
    for (const Section& section : sections) {
        if (section.heading != "Commands") {
            continue;
        }
        for (const std::string& line : section.lines) {
            // Only lines indented by exactly two spaces are usages; the deeper summary lines under
            // them are skipped. The command's name is the usage's first word.
            if (Indent(line) == 2) {
                const std::string usage = Trim(line);
                commands.push_back({usage.substr(0, usage.find(' ')), usage});
            }
        }
    }
    return commands;
}

// The options a usage line names, with the value each takes ("" for a flag).
std::vector<std::pair<std::string, std::string>> Options(const std::string& usage)
{
    std::vector<std::pair<std::string, std::string>> options;
    // An option starts the line or follows a blank, '[' or '|': "import-gtfs" is no option.
    static const std::regex option(R"((?:^|[ \[|])(--?[a-z][a-z-]*)(?:[ =]([A-Z][^ \]\[]*))?)");
    for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it) {
        const std::string name = (*it)[1];
        bool seen = false;
        // An option named twice in a usage is kept once, with the value from its first mention.
        for (const auto& known : options) {
            seen = seen || known.first == name;
        }
        if (!seen && name != "-") {
            options.emplace_back(name, (*it)[2]);
        }
    }
    return options;
}

void WriteCliPage(const std::string& program, std::ostream& out)
{
    // --lang en makes the help English on any build machine; every later call passes it too.
    const std::vector<std::string> lines = Lines(Output(ShellQuote(program) + " --lang en --help"));
    const std::vector<Section> sections = Sections(lines);
    // "letreiro-cli - what it is", then the usage lines.
    const std::string& title = sections[0].lines.at(0);
    WriteHeader(out, "letreiro-cli", title.substr(title.find(" - ") + 3));
    std::string usage;
    for (const std::string& line : sections[0].lines) {
        // The "Usage: " line, minus its 7 characters, starts the synopsis. Every later indented
        // non-blank line of the first section is added to it.
        if (line.rfind("Usage: ", 0) == 0
            || (!usage.empty() && Indent(line) > 0 && !Trim(line).empty())) {
            usage += (usage.empty() ? line.substr(7) : Trim(line)) + "\n";
        }
    }
    WriteSynopsis(out, usage);
    out << ".SH DESCRIPTION\n\\fBletreiro\\-cli\\fR does "
        << Roff(title.substr(title.find(" - ") + 3))
        << ", one command at a time, on the same core as the designer, letreiro(1).\n";
    out << ".SH COMMANDS\n";
    for (const Command& command : Commands(sections)) {
        // The command's own help: "Usage: letreiro-cli USAGE", a blank line, what it does.
        const std::vector<std::string> help = Lines(
            Output(ShellQuote(program) + " --lang en " + ShellQuote(command.name) + " --help"));
        std::string summary;
        for (size_t i = 2; i < help.size(); ++i) {
            summary += (summary.empty() ? "" : " ") + Trim(help[i]);
        }
        // substr(20) removes "Usage: letreiro-cli ", which is 7 + 13 = 20 characters.
        out << ".SS " << Roff(command.name) << "\n.B letreiro\\-cli " << Roff(help.at(0).substr(20))
            << "\n.PP\n"
            << Roff(summary) << "\n";
        // Options come from the usage in the top help, and --help is always listed at the end.
        const auto options = Options(command.usage);
        if (!options.empty()) {
            out << ".PP\nOptions:";
            for (size_t i = 0; i < options.size(); ++i) {
                out << (i ? "," : "") << " \\fB" << Roff(options[i].first) << "\\fR"
                    << (options[i].second.empty() ? ""
                                                  : " \\fI" + Roff(options[i].second) + "\\fR");
            }
            out << ", \\fB\\-\\-help\\fR.\n";
        }
    }
    // Sections from the first heading up to "Exit status" are not copied, since the commands above
    // already cover them. If there is no such heading, after reaches the end and no further
    // sections are written.
    size_t after = 1;
    while (after < sections.size() && sections[after].heading != "Exit status") {
        ++after;
    }
    WriteSections(out, sections, after);
    out << ".SH SEE ALSO\nletreiro(1)\n";
}

void WriteDesignerPage(const std::string& program, const std::string& folder, std::ostream& out)
{
    // A portable folder of its own in English: a hard link to the program
    // (or a copy) beside a language file that chooses English.
    mkdir(folder.c_str(), 0755);
    const std::string linked = folder + "/letreiro";
    // A stale link is removed first, because link fails when the target exists. When linking fails
    // anyway, the program is copied with cp.
    unlink(linked.c_str());
    if (link(program.c_str(), linked.c_str()) != 0) {
        Output("cp " + ShellQuote(program) + " " + ShellQuote(linked));
    }
    // Binary mode keeps the \r\n line ends exactly as written.
    std::ofstream(folder + "/IDIOMAS93.INI", std::ios::binary)
        << "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n";
    // The copy in the folder is run, so it finds the language file beside it.
    const std::vector<std::string> lines = Lines(Output(ShellQuote(linked) + " --help"));
    const std::vector<Section> sections = Sections(lines);
    WriteHeader(out, "letreiro", "design LED destination signs of buses");
    // The usage lines, then the description up to the first heading.
    std::string usage;
    std::string description;
    // Indented lines count as usage only until the description has started; after that, every
    // non-blank line joins the description.
    for (const std::string& line : sections[0].lines) {
        if (line.rfind("Usage: ", 0) == 0) {
            usage += line.substr(7) + "\n";
        } else if (!usage.empty() && description.empty() && Indent(line) > 0
                   && !Trim(line).empty()) {
            usage += Trim(line) + "\n";
        } else if (!Trim(line).empty()) {
            description += (description.empty() ? "" : " ") + Trim(line);
        }
    }
    WriteSynopsis(out, usage);
    out << ".SH DESCRIPTION\n" << Roff(description) << "\n";
    WriteSections(out, sections, 1);
    out << ".SH SEE ALSO\nletreiro\\-cli(1)\n";
}

// "F|L|T|A|LA1..LA4|I1..I3" as the words it stands for.
std::vector<std::string> Alternatives(const std::string& value)
{
    std::vector<std::string> words;
    // The \1 backreference requires the same prefix on both ends of a range. For example, LA1..LA4
    // gives LA1 LA2 LA3 LA4, and I1..I3 gives I1 I2 I3. A word that is no range is kept as it is.
    static const std::regex range(R"(([A-Z]*)(\d+)\.\.\1(\d+))");
    std::istringstream in(value);
    for (std::string word; std::getline(in, word, '|');) {
        std::smatch m;
        if (std::regex_match(word, m, range)) {
            for (int n = std::stoi(m[2]); n <= std::stoi(m[3]); ++n) {
                words.push_back(m[1].str() + std::to_string(n));
            }
        } else {
            words.push_back(word);
        }
    }
    return words;
}

std::string Extension(const std::string& placeholder)
{
    // The text after the last dot, or empty when there is no dot or the dot ends the placeholder.
    // For example, "FILE.csv" gives "csv" and "FILE" gives "".
    const size_t dot = placeholder.rfind('.');
    return dot == std::string::npos || dot + 1 == placeholder.size() ? std::string()
                                                                     : placeholder.substr(dot + 1);
}

// What completes the value of an option: a word list, files by extension,
// folders, or nothing for a number or a code the user types.
std::string ValueCompletion(const std::string& option, const std::string& value)
{
    if (option == "--font") {
        std::string fonts;
        // Font codes are taken for 1, 2, 3 and so on, stopping at the first number whose code is
        // empty.
        for (int f = 1;; ++f) {
            const std::string code = TFlexLed::CodigoFonte(static_cast<TTipoFonte>(f));
            if (code.empty()) {
                break;
            }
            fonts += (fonts.empty() ? "" : " ") + code;
        }
        return "_letreiro_cli_words '" + fonts + "'";
    }
    if (value.find('|') != std::string::npos) {
        std::string words;
        for (const std::string& word : Alternatives(value)) {
            words += (words.empty() ? "" : " ") + word;
        }
        return "_letreiro_cli_words '" + words + "'";
    }
    // DIR completes folders only; FEED completes any file.
    if (value == "DIR" || value == "FEED") {
        return value == "DIR" ? "_letreiro_cli_folders" : "_letreiro_cli_files ''";
    }
    // A placeholder that is neither a word list, DIR, FEED, FILE nor a name with an extension gets
    // no completion.
    if (value == "FILE" || !Extension(value).empty()) {
        return "_letreiro_cli_files '" + Extension(value) + "'";
    }
    return "COMPREPLY=()";
}

void WriteCompletion(const std::string& program, std::ostream& out)
{
    const std::vector<Section> sections =
        Sections(Lines(Output(ShellQuote(program) + " --lang en --help")));
    const std::vector<Command> commands = Commands(sections);
    out << "# bash completion for letreiro-cli, made by helpdocs from letreiro-cli --help.\n"
           "\n"
           "_letreiro_cli_words() {\n"
           "    COMPREPLY=($(compgen -W \"$1\" -- \"$cur\"))\n"
           "}\n"
           "\n"
           "# Files ending in .$1 (any file when empty) and folders to walk into.\n"
           "_letreiro_cli_files() {\n"
           "    local IFS=$'\\n'\n"
           "    if [[ -n $1 ]]; then\n"
           "        COMPREPLY=($(compgen -f -X \"!*.$1\" -- \"$cur\") $(compgen -d -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    return 0\n"
           "}\n"
           "\n"
           "_letreiro_cli_folders() {\n"
           "    local IFS=$'\\n'\n"
           "    COMPREPLY=($(compgen -d -- \"$cur\"))\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    return 0\n"
           "}\n"
           "\n"
           "_letreiro_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    COMPREPLY=()\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        _letreiro_cli_words '";
    // The first word after the program is a command name, --help or --version.
    for (const Command& command : commands) {
        out << command.name << " ";
    }
    out << "--help --version'\n"
           "        return\n"
           "    fi\n"
           "    case \"${COMP_WORDS[1]}\" in\n";
    for (const Command& command : commands) {
        const auto options = Options(command.usage);
        // When the previous word is an option taking a value, its value is completed and the
        // function returns. Otherwise a word starting with '-' is offered the command's options,
        // and any other word gets the completion of the positional argument.
        out << "    " << command.name << ")\n        case \"$prev\" in\n";
        std::string flags;
        for (const auto& [name, value] : options) {
            flags += name + " ";
            if (!value.empty()) {
                out << "        " << name << ") " << ValueCompletion(name, value)
                    << "; return ;;\n";
            }
        }
        // The first word after the command names what it works on.
        std::string positional = command.usage.substr(command.name.size());
        // The positional is the first word after the command name. When it is empty or starts with
        // '-' or '[', nothing is completed.
        positional = Trim(positional).substr(0, Trim(positional).find(' '));
        out << "        esac\n"
               "        if [[ $cur == -* ]]; then\n"
               "            _letreiro_cli_words '"
            << flags << "--help'\n"
            << "        else\n            "
            << (positional.empty() || positional[0] == '-' || positional[0] == '['
                    ? std::string("COMPREPLY=()")
                    : ValueCompletion("", positional == "FEED" ? "FEED" : positional))
            << "\n        fi\n        ;;\n";
    }
    out << "    esac\n"
           "}\n"
           "complete -F _letreiro_cli letreiro-cli\n";
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const std::string what = args.empty() ? "" : args[0];
        // The output is built in memory and written only after the generator returns, so a run
        // that throws writes nothing to the target.
        std::ostringstream text;
        std::string target;
        if (what == "man" && args.size() == 3) {
            WriteCliPage(args[1], text);
            target = args[2];
        } else if (what == "man-designer" && args.size() == 4) {
            WriteDesignerPage(args[1], args[2], text);
            target = args[3];
        } else if (what == "completion" && args.size() == 3) {
            WriteCompletion(args[1], text);
            target = args[2];
        } else {
            std::cerr
                << "usage: helpdocs man|completion PROGRAM OUT | man-designer PROGRAM DIR OUT\n";
            return 2;
        }
        // Binary mode writes the \n line ends unchanged.
        std::ofstream(target, std::ios::binary) << text.str();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "helpdocs: " << e.what() << "\n";
        // An exit status of 1 marks a failed run; a wrong command line gives 2.
        return 1;
    }
}
