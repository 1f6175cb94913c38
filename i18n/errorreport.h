#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "usererror.h"

// The second channel to the user, beside the message boxes: an operation
// that cannot go on raises ErrorReport with the localized text (Windows-1252)
// and nothing in the system catches it; the application's general error
// handler shows it in a box titled with the application title, with the
// error icon and an OK button. The command line prints it and exits 1.
class ErrorReport : public platform::UserError {
  public:
    using platform::UserError::UserError;
};

// A user's cancel that unwinds an operation: the general handler shows nothing.
class SilentAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

// The text as the error report shows it: a final "." is added when the last
// byte sorts after "." (a letter, a digit, an accented letter, "?" or ":"),
// so "realizada." and "Erro!" stay as they are and "itinerário" gains one.
std::string ErrorReportText(std::string_view text);
