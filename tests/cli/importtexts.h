#pragma once

#include <string>
#include <utility>
#include <vector>

#include "usertext.h"
#include "usertexts.h"

// What the imports say, built from the language texts as a run renders
// them: a test names the key and the values, and expects the words of the
// language it runs in.
namespace importtexts {

using platform::TextArgument;
using platform::UserText;
using platform::Utf8Text;

// English: testsupport::RunCli runs with --lang en unless told otherwise.
inline constexpr int kRunLanguage = 2;

// The text of `key` with `arguments` in `language`.
inline std::string Said(const std::string& key, std::vector<TextArgument> arguments = {},
                        int language = kRunLanguage)
{
    return DefaultTextUtf8(UserText(key, std::move(arguments)), language).Bytes();
}

// A value of the user's file as messages quote it.
inline Utf8Text Quoted(const std::string& utf8)
{
    return Utf8Text("\"" + utf8 + "\"");
}

// "PATH: line N, column C: " (or "PATH: line N: "), where a problem of a
// route list or a feed file lies, before what is wrong there.
inline std::string At(const std::string& path, long long line, const std::string& column = {},
                      int language = kRunLanguage)
{
    if (column.empty()) {
        return Said("IMPORT_LINHA", {Utf8Text(path), line, Utf8Text("")}, language);
    }
    return Said("IMPORT_LINHA_COLUNA", {Utf8Text(path), line, Utf8Text(column), Utf8Text("")},
                language);
}

// The words of `key` in the run's language that stand between its
// placeholders: piece 0 before %1, piece 1 between %1 and %2, and so on,
// for a test that looks for a message whatever its values.
inline std::string Piece(const std::string& key, std::size_t piece)
{
    const Utf8Text mark("\x01");
    std::string text = Said(key, {mark, mark, mark, mark, mark, mark, mark, mark, mark});
    for (std::size_t at = 0; at < piece; ++at) {
        const auto end = text.find('\x01');
        text = end == std::string::npos ? std::string() : text.substr(end + 1);
    }
    return text.substr(0, text.find('\x01'));
}

// The text of `key` as far as `arguments` go: up to the first of its
// placeholders they do not fill.
inline std::string SaidUpTo(const std::string& key, std::vector<TextArgument> arguments)
{
    while (arguments.size() < 9) {
        arguments.push_back(Utf8Text("\x01"));
    }
    const std::string text = Said(key, std::move(arguments));
    return text.substr(0, text.find('\x01'));
}

} // namespace importtexts
