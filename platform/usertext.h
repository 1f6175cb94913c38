#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Text whose encoding is part of its type: the core holds Windows-1252
// bytes, terminals and the toolkit take UTF-8, and a value changes from one
// to the other only where a function says so.
class Cp1252Text {
  public:
    Cp1252Text() = default;
    explicit Cp1252Text(std::string bytes) : mBytes(std::move(bytes)) {}
    const std::string& Bytes() const noexcept { return mBytes; }
    bool operator==(const Cp1252Text& other) const { return mBytes == other.mBytes; }

  private:
    std::string mBytes;
};

class Utf8Text {
  public:
    Utf8Text() = default;
    explicit Utf8Text(std::string bytes) : mBytes(std::move(bytes)) {}
    const std::string& Bytes() const noexcept { return mBytes; }
    bool operator==(const Utf8Text& other) const { return mBytes == other.mBytes; }

  private:
    std::string mBytes;
};

class UserText;

// One value a message names: a text of either encoding, a number, or a
// message of its own (a reason inside a sentence).
class TextArgument {
  public:
    TextArgument(Cp1252Text text) : mValue(std::move(text)) {}
    TextArgument(Utf8Text text) : mValue(std::move(text)) {}
    TextArgument(const UserText& text);
    template <typename Integer,
              typename = std::enable_if_t<
                  std::is_integral_v<
                      Integer> && !std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>>>
    TextArgument(Integer number) : mValue(static_cast<std::int64_t>(number))
    {
    }

    using Value = std::variant<Cp1252Text, Utf8Text, std::int64_t, std::shared_ptr<const UserText>>;
    const Value& Get() const noexcept { return mValue; }

  private:
    Value mValue;
};

// Something to tell the user, not yet in words: a key of the language texts
// and the values its text names. The defaults of the key hold %1 ... %9
// where the arguments go, in the order given here. Whoever shows it (the
// command line, the designer) renders it in the user's language.
class UserText {
  public:
    UserText() = default;
    explicit UserText(std::string key, std::vector<TextArgument> arguments = {})
        : mKey(std::move(key)), mArguments(std::move(arguments))
    {
    }

    const std::string& Key() const noexcept { return mKey; }
    const std::vector<TextArgument>& Arguments() const noexcept { return mArguments; }
    bool Empty() const noexcept { return mKey.empty(); }

  private:
    std::string mKey;
    std::vector<TextArgument> mArguments;
};

inline TextArgument::TextArgument(const UserText& text)
    : mValue(std::make_shared<const UserText>(text))
{
}

// The language layer turns a UserText into words; it installs its renderer
// once at start-up (i18n's InstallTextRenderer). Without one, a text is
// shown as its key and arguments, "CLI_SAIDA_EXISTE(p.ov1)", so that a
// missing install shows in every test instead of passing for a message.
using TextRenderer = std::string (*)(const UserText& text, bool utf8);
void SetTextRenderer(TextRenderer renderer) noexcept;

Cp1252Text RenderCp1252(const UserText& text);
Utf8Text RenderUtf8(const UserText& text);

// The key-and-arguments form the texts take with no renderer installed.
std::string UnrenderedText(const UserText& text, bool utf8);

// Why the system refused an operation (errno), in the user's words: the
// usual reasons have a key of their own (ERRO_SISTEMA_ENOSPC, ...), any
// other is given as the system words it.
UserText SystemErrorText(int errorNumber);

// A value from the user's file or command line as messages quote it: at
// most 60 characters, then "… (N bytes)"; the bytes a terminal would obey
// are escaped where the message is shown.
Utf8Text QuotedUtf8(std::string_view utf8);
Cp1252Text QuotedCp1252(std::string_view cp1252);

} // namespace platform
