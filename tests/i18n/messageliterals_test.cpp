// No message reaches the user as a sentence written in the code: the
// errors the user reads are raised with a key of the language texts. This
// reads the sources and finds string literals handed to the user-error
// types outside the language layer (i18n/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The folders read, each with whether it is held to the rule yet; a file
// named here follows its own entry rather than its folder's.
struct Folder {
    const char* path;
    bool checked;
};
const Folder kFolders[] = {
    {"platform", true}, {"store", true},      {"export", true},     {"check", true},
    {"cli", true},      {"import", true},     {"gtfs", true},       {"picture", true},
    {"engine", true},   {"fontimport", true}, {"fonteditor", true}, {"app", true},
    {"editor", true},   {"wizard", true},     {"report", true},
};

// Whether a file of a checked folder is left out by an entry of its own.
bool LeftOut(const std::string& file)
{
    for (const Folder& folder : kFolders) {
        if (!folder.checked && file == folder.path) {
            return true;
        }
    }
    return false;
}

// The types whose text the user reads.
const char* const kUserErrors =
    R"(\b(UserError|ReadError|WriteError|ErrorReport|CommandError|UsageError|ImportError|)"
    R"(ErroConteudo|NotAProjectFile|FeedError|GtfsError)\s*\()";

// Literals that may stand in such a call, with why.
struct Allowed {
    const char* file;
    const char* literal;
    const char* why;
};
const std::vector<Allowed> kAllowed = {
    // The system's own words (strerror, SQLite's) reach messages as
    // arguments of ERRO_SISTEMA and ERRO_PROJETO_ILEGIVEL, never as
    // literals. An entry is a file, the literal as the source writes it
    // (escapes unread), and why it may stand.
    {"editor/tfme_rotativo.cpp",
     R"(ATENÇÃO:\r\nO evento \"OnRetornaPainelAtivo\" não foi informado.)",
     "a wiring fault of the program, not of the user's work: no user can cause it, and it is "
     "kept in the words the frame has always used, in every language"},
};

// A literal that says nothing in a language: a key of the texts
// ("CLI_SAIDA_EXISTE"), an option's name ("--force"), or punctuation.
bool SaysNothing(const std::string& literal)
{
    static const std::regex key(R"([A-Z][A-Z0-9_]*)");
    static const std::regex option(R"(-[-a-z0-9=]*)");
    static const std::regex punctuation(R"([^A-Za-z]*)");
    return std::regex_match(literal, key) || std::regex_match(literal, option)
           || std::regex_match(literal, punctuation);
}

bool IsAllowed(const std::string& file, const std::string& literal)
{
    for (const Allowed& allowed : kAllowed) {
        if (file == allowed.file && literal == allowed.literal) {
            return true;
        }
    }
    return false;
}

// The string literals in `text` (no raw strings in the calls looked at).
std::vector<std::string> Literals(const std::string& text)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            i = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
            if (i == std::string::npos) {
                break;
            }
            continue;
        }
        if (text[i] != '"') {
            continue;
        }
        std::string literal;
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                literal += text[i++];
            }
            literal += text[i];
        }
        found.push_back(literal);
    }
    return found;
}

// The argument text of the call whose '(' is at `open`.
std::string Arguments(const std::string& source, std::size_t open)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < source.size(); ++i) {
        const char c = source[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return source.substr(open + 1, i - open - 1);
        }
    }
    return source.substr(open + 1);
}

// The source without its comments, lines kept.
std::string WithoutComments(const std::string& source)
{
    std::string kept;
    bool inString = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (inString) {
            kept += c;
            if (c == '\\' && i + 1 < source.size()) {
                kept += source[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"' && (i == 0 || source[i - 1] != '\'')) {
            inString = true;
            kept += c;
        } else if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i) - 1;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i) + 1;
        } else {
            kept += c;
        }
    }
    return kept;
}

std::vector<std::string> SentencesIn(const std::string& folder)
{
    std::vector<std::string> sentences;
    const std::regex call(kUserErrors);
    const std::filesystem::path root(LETREIRO_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream read;
        read << in.rdbuf();
        const std::string source = WithoutComments(read.str());
        const std::string file = std::filesystem::relative(entry.path(), root).string();
        if (LeftOut(file)) {
            continue;
        }
        for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
             it != std::sregex_iterator(); ++it) {
            const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
            for (const std::string& literal : Literals(Arguments(source, open))) {
                if (!SaysNothing(literal) && !IsAllowed(file, literal)) {
                    const auto line =
                        std::count(source.begin(), source.begin() + it->position(), '\n') + 1;
                    sentences.push_back(file + ":" + std::to_string(line) + ": \"" + literal
                                        + "\"");
                }
            }
        }
    }
    return sentences;
}

TEST(MessageLiterals, UserErrorsAreRaisedWithKeysNotSentences)
{
    for (const Folder& folder : kFolders) {
        if (!folder.checked) {
            continue;
        }
        for (const std::string& sentence : SentencesIn(folder.path)) {
            ADD_FAILURE() << sentence
                          << ": a message in words; raise it with a key of the language texts";
        }
    }
}

// The reading finds what it is for: a sentence in a throw, split over lines
// and inside a concatenation, while keys, options and comments pass.
TEST(MessageLiterals, TheReadingFindsSentencesAndPassesKeys)
{
    const std::string source = WithoutComments(
        "// throw CommandError(\"in a comment\");\n"
        "throw CommandError(UserText(\"CLI_SAIDA_EXISTE\", {Utf8Text(\"--force\")}));\n"
        "throw platform::ReadError(path,\n    \"there is \" + what + \" here\");\n");
    const std::regex call(kUserErrors);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
         it != std::sregex_iterator(); ++it) {
        const auto open = static_cast<std::size_t>(it->position() + it->length() - 1);
        for (const std::string& literal : Literals(Arguments(source, open))) {
            if (!SaysNothing(literal)) {
                found.push_back(literal);
            }
        }
    }
    EXPECT_EQ(found, (std::vector<std::string>{"there is ", " here"}));
}

} // namespace
