/*
 * Keeps the list of subcommands and the helpers they share: option parsing, integer parsing,
 * conversion between the terminal's UTF-8 and Windows-1252 core text, checks on output paths, and
 * opening of project files. Commands are added to a function-local list during static
 * initialization. SetRunningCommand records which command is running, so that Warning can name it
 * in each warning line. Each CliArgs method marks the arguments it consumes, so Finish sees only
 * what no command asked for. The output checks compare files by device and inode rather than by
 * spelling.
 */
#include "command.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sys/stat.h>

#include <optional>
#include <ostream>

#include "cp1252.h"
#include "dtm_destino.h"
#include "idiomas.h"
#include "readfile.h"
#include "savefile.h"
#include "textosfixos.h"
#include "textparsing.h"
#include "usererror.h"
#include "usertexts.h"

using platform::UserText;
using platform::Utf8Text;

namespace {

std::vector<CliCommand>& Registry()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initializers find it ready whatever order those files are initialized in.
    static std::vector<CliCommand> commands;
    return commands;
}

// Stays null until SetRunningCommand is called; until then Warning prints the program name alone.
const CliCommand* gRunning = nullptr;

} // namespace

void SetRunningCommand(const CliCommand& command)
{
    // Only the address is kept, and Warning reads the name through it on every later call.
    gRunning = &command;
}

std::ostream& Warning(std::ostream& err)
{
    // With a command named "type" running, the prefix is "letreiro-cli type: ".
    return err << "letreiro-cli" << (gRunning ? std::string(" ") + gRunning->name : std::string())
               << ": ";
}

const std::vector<CliCommand>& CliCommands()
{
    return Registry();
}

bool RegisterCliCommand(const CliCommand& command)
{
    // Names are not checked for duplicates; each call appends. The result is always true so that
    // the macro can use the call to initialize a static bool.
    Registry().push_back(command);
    return true;
}

// One used flag per argument, all false at first.
CliArgs::CliArgs(std::vector<std::string> args) : mArgs(std::move(args)), mUsed(mArgs.size(), false)
{
}

bool CliArgs::Flag(const std::string& name)
{
    bool found = false;
    for (size_t i = 0; i < mArgs.size(); ++i) {
        // Every unused exact "--name" is consumed, so a repeated flag counts once and its copies
        // never reach Finish. "--name=value" is not matched here and is left for Finish to reject.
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
    // The first unused match wins. A second "--rows" stays unused, and Finish rejects it as an
    // unknown option.
    for (size_t i = 0; i < mArgs.size(); ++i) {
        if (mUsed[i]) {
            continue;
        }
        if (mArgs[i] == option) {
            // A "--name" in last place has no value to take, which is a usage error rather than a
            // false result.
            if (i + 1 >= mArgs.size()) {
                throw UsageError(UserText("CLI_OPCAO_SEM_VALOR", {Utf8Text(option)}));
            }
            // The next argument is taken even if it starts with "--": for "--rows --cols 5", rows
            // gets the text "--cols", which ParseInteger then refuses.
            mUsed[i] = mUsed[i + 1] = true;
            value = mArgs[i + 1];
            return true;
        }
        // rfind at position 0 is a prefix test: "--rows=12" gives "12", and "--rows=" gives an
        // empty value.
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
    // An absent option returns `fallback` unchecked, so the fallback may lie outside [minimum,
    // maximum]. The fonts import uses this, with 0 meaning "not given" under a minimum of 1.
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
        // The size test lets a bare "--" pass as positional. Any other unused argument starting
        // with "--" is rejected, including a repeated option.
        if (mArgs[i].size() > 2 && mArgs[i].rfind("--", 0) == 0) {
            throw UsageError(UserText("CLI_OPCAO_DESCONHECIDA", {Utf8Text(mArgs[i])}));
        }
        positional.push_back(mArgs[i]);
    }
    return positional;
}

int ParseInteger(const std::string& text, const std::string& what, int minimum, int maximum)
{
    int value = 0;
    // Text that reads as a number but lies outside the range, such as "9" with a range of 1 to 5,
    // breaks out of the switch to the message naming the option, both bounds and the quoted text.
    switch (platform::ReadInteger(text, minimum, maximum, value)) {
    case platform::IntegerRead::Read:
        return value;
    case platform::IntegerRead::NotANumber:
        throw UsageError(
            UserText("CLI_NUMERO_INTEIRO", {Utf8Text(what), platform::QuotedUtf8(text)}));
    case platform::IntegerRead::OutOfRange:
        // Breaking instead of throwing leaves the throw after the switch as the single exit for
        // the out-of-range case.
        break;
    }
    throw UsageError(UserText("CLI_NUMERO_FORA_DO_INTERVALO",
                              {Utf8Text(what), minimum, maximum, platform::QuotedUtf8(text)}));
}

std::string ToTerminal(const platform::UserText& text)
{
    return MessageToTerminal(RenderTextUtf8(text).Bytes());
}

std::string ToTerminal(const std::string& cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // The test uses the byte's code point, not its raw value. 0x80 maps to the euro sign and
        // is converted, while 0x81, undefined in the code page, maps into U+0080 to U+009F and is
        // escaped together with C0 controls and DEL.
        const char32_t point = platform::Cp1252ToCodePoint(byte);
        if (point < 0x20 || (point >= 0x7F && point < 0xA0)) {
            out += "\\x" + platform::HexDigits(byte);
        } else {
            out += platform::Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
    return out;
}

std::string MessageToTerminal(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // A CR is dropped only when an LF follows; a lone CR is escaped by the next test.
        if (byte == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
            continue; // a CR LF line end is the terminal's LF
        }
        // Newline and tab pass through. The next branch matches 0xC2 followed by a byte whose top
        // three bits are 100, that is 0x80 to 0x9F, which is the UTF-8 form of a C1 control. It
        // writes only the second byte's value and skips past it, so C2 9B becomes \x9B.
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            out += "\\x" + platform::HexDigits(byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size()
                   && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) {
            // U+0080 to U+009F, the C1 controls
            out += "\\x" + platform::HexDigits(static_cast<unsigned char>(utf8[++i]));
        } else {
            // Every other byte, multi-byte sequences included, is copied unchanged.
            out += utf8[i];
        }
    }
    return out;
}

std::string FromTerminal(const std::string& utf8, const platform::TextArgument& what,
                         std::ostream& err)
{
    // Invalid UTF-8 is refused whole before any conversion. Valid characters that the code page
    // lacks are left out, with one warning for each.
    if (!platform::IsValidUtf8(utf8)) {
        throw UsageError(UserText("CLI_NAO_E_UTF8", {what}));
    }
    return platform::Utf8ToCp1252(utf8, [&](char32_t codePoint) {
        Warning(err) << ToTerminal(UserText("CLI_CARACTERE_FORA_DO_CP1252",
                                            {Utf8Text(platform::DescribeCodePoint(codePoint))}))
                     << "\n";
    });
}

std::string TakeOutputOption(std::vector<std::string>& args)
{
    // Only the first -o or --output is taken, and "--output=FILE" is not recognized. For
    // ["a","-o","x","b"] the result is "x" and the arguments become ["a","b"].
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 >= args.size()) {
                throw UsageError(UserText("CLI_OPCAO_SEM_ARQUIVO", {Utf8Text(args[i])}));
            }
            std::string output = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
            return output;
        }
    }
    // Empty means absent, so an empty FILE argument cannot be told apart from no option at all.
    return {};
}

void MakeOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw platform::WriteError(folder, error.value());
    }
    // A path that exists but is not a folder, or one whose status cannot be read, is reported as
    // ENOTDIR.
    if (!std::filesystem::is_directory(folder, error)) {
        throw platform::WriteError(folder, ENOTDIR);
    }
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a regular file counts as one; a failed stat gives false.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// What a path names: an existing file by its device and inode; a file still
// to be made by its folder's device and inode and its name, so that two
// spellings of one new file are the same file too.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name; // empty for an existing file
    // Comparing the names as well keeps an existing file, whose name is empty, from ever equalling
    // a file still to be made in the same folder.
    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && name == other.name;
    }
};

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    // An empty path has no identity: IsSameFile gives false, and CheckOutputFiles skips it.
    if (path.empty()) {
        return std::nullopt;
    }
    struct stat st {};
    // Because stat follows links, two links, or two hard links, to one file give the same device
    // and inode.
    if (stat(path.c_str(), &st) == 0) {
        return FileIdentity{st.st_dev, st.st_ino, {}};
    }
    std::string final;
    try {
        final = platform::SavedPath(path);
    } catch (const platform::UserError&) {
        return std::nullopt; // a loop of links: the writer says so
    }
    const auto slash = final.find_last_of('/');
    // "out/a.txt" gives folder "out" and name "a.txt"; "/a.txt" gives "/" and "a.txt"; "a.txt"
    // gives "." and "a.txt".
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : final.substr(0, slash));
    const std::string name = slash == std::string::npos ? final : final.substr(slash + 1);
    // An empty name (a path ending in "/"), "." or ".." names a folder rather than a new file, so
    // such a path, like one whose folder is missing, has no identity.
    if (name.empty() || name == "." || name == ".." || stat(folder.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return FileIdentity{st.st_dev, st.st_ino, name};
}

} // namespace

bool IsSameFile(const std::string& a, const std::string& b)
{
    const auto first = IdentityOf(a);
    const auto second = IdentityOf(b);
    // If either path has no identity the result is false, so two unresolvable paths are never
    // called the same.
    return first && second && *first == *second;
}

void CheckOutputFiles(const std::vector<std::string>& outputs,
                      const std::vector<std::string>& inputs, bool force)
{
    // Each output is compared with every input, then only with the outputs before it, so each pair
    // of outputs is tested once. For ["a","./a"] the error names "a" and then "./a".
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto target = IdentityOf(outputs[i]);
        if (!target) {
            continue; // the writer says why it cannot make it
        }
        for (const std::string& input : inputs) {
            const auto source = IdentityOf(input);
            if (source && *source == *target) {
                throw CommandError(
                    UserText("CLI_SAIDA_E_ENTRADA", {Utf8Text(outputs[i]), Utf8Text(input)}));
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            const auto other = IdentityOf(outputs[j]);
            if (other && *other == *target) {
                throw CommandError(
                    UserText("CLI_SAIDAS_IGUAIS", {Utf8Text(outputs[j]), Utf8Text(outputs[i])}));
            }
        }
    }
    // `force` skips only the existence test; the input and duplicate tests above have already run.
    if (force) {
        return;
    }
    for (const std::string& output : outputs) {
        // Only a regular file blocks the write; an existing folder passes here.
        if (IsRegularFile(output)) {
            throw CommandError(UserText("CLI_SAIDA_EXISTE", {Utf8Text(output)}));
        }
    }
}

void CheckOutputFile(const std::string& output, const std::vector<std::string>& inputs, bool force)
{
    CheckOutputFiles({output}, inputs, force);
}

namespace {

void RequireProjectPath(const std::string& path)
{
    if (!platform::RegularFileExists(path)) {
        throw CommandError(UserText("CLI_ARQUIVO_INEXISTENTE", {Utf8Text(path)}));
    }
}

void WarnMissingColumns(const TDtm_Destino& dados, std::ostream& err)
{
    for (const std::string& column : dados.ColunasAusentes()) {
        Warning(err) << ToTerminal(AvisoColunaAusente(TIdiomas::IdiomaAtual(), column)) << "\n";
    }
}

} // namespace

void OpenProjectFile(TDtm_Destino& dados, const std::string& path, std::ostream& err)
{
    // The path is checked before the open, and the missing columns are read only after it.
    RequireProjectPath(path);
    dados.AbrirTabela(path);
    WarnMissingColumns(dados, err);
}

void OpenProjectFileToLook(TDtm_Destino& dados, const std::string& path, std::ostream& err,
                           const store::ProjectFile::ContentWanted& wanted,
                           const store::ProjectFile::ContentSeen& seen)
{
    RequireProjectPath(path);
    dados.OpenForLooking(path, wanted, seen);
    WarnMissingColumns(dados, err);
}
