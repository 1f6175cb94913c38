#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "cp1252.h"
#include "usertext.h"

namespace platform {

// An error meant for the user. The core raises it where an operation cannot
// go on, as a key of the language texts with its arguments (Text()); the UI
// and the command line show it rendered in the user's language: what() in
// Windows-1252, Utf8() for a UTF-8 screen or terminal. Bytes of a user's
// file quoted in it (a NUL, ESC) are shown as \xHH, so the message is never
// cut short; its line breaks and tabs stay.
class UserError : public std::runtime_error {
  public:
    explicit UserError(UserText text)
        : std::runtime_error(text.Key()), mText(std::move(text)),
          mRendered(std::make_shared<std::string>())
    {
    }

    // For a text already in the user's words (Windows-1252), such as one a
    // library of the language layer has rendered.
    explicit UserError(const Cp1252Text& message)
        : std::runtime_error(EscapeControlBytes(message.Bytes(), kKeptControls))
    {
    }

    // Windows-1252 bytes in words, for the messages still built as sentences;
    // the check of the sources for literal messages finds those.
    explicit UserError(const std::string& message) : UserError(Cp1252Text(message)) {}

    // The text rendered when first asked for, in the language of that moment.
    const char* what() const noexcept override
    {
        if (mText.Empty()) {
            return std::runtime_error::what();
        }
        if (mRendered->empty()) {
            try {
                *mRendered = EscapeControlBytes(RenderCp1252(mText).Bytes(), kKeptControls);
            } catch (...) {
                *mRendered = UnrenderedText(mText, false);
            }
        }
        return mRendered->c_str();
    }

    // The message for a UTF-8 screen or terminal. A message that quotes the
    // user's own text keeps here the characters Windows-1252 lacks, which
    // what() can only name by their code.
    std::string Utf8() const
    {
        if (!mText.Empty()) {
            return EscapeControlBytes(RenderUtf8(mText).Bytes(), kKeptControls);
        }
        return mUtf8.empty() ? Cp1252ToUtf8(what()) : mUtf8;
    }

    // What the message says, as key and arguments; empty for a text given
    // in words.
    const UserText& Text() const noexcept { return mText; }

    // The error as a reason inside another message: its key and arguments,
    // or its words when it was given in words.
    TextArgument AsArgument() const
    {
        return mText.Empty() ? TextArgument(Cp1252Text(what())) : TextArgument(mText);
    }

  protected:
    // For a message built in UTF-8: what() holds it in Windows-1252, each
    // character the code page lacks written as its code ("U+FF11").
    struct InUtf8 {};
    UserError(InUtf8, const std::string& utf8)
        : std::runtime_error(EscapeControlBytes(Utf8ToCp1252WithCodes(utf8), kKeptControls)),
          mUtf8(EscapeControlBytes(utf8, kKeptControls))
    {
    }

  private:
    static constexpr char kKeptControls[] = "\t\r\n";

    UserText mText;
    std::shared_ptr<std::string> mRendered;
    std::string mUtf8;
};

} // namespace platform
