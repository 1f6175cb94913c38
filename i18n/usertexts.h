#pragma once

#include <string>
#include <vector>

#include "usertext.h"

// Rendering the core's messages (platform::UserText, a key and its
// arguments) in the user's words: the key's text from the language file,
// whose default is the key's row in the table for that language, with %1 ...
// %9 replaced by the arguments. Text arguments are converted to the
// rendering's encoding; a nested UserText is rendered in the same language.
// Languages: 0 Portuguese, 1 Spanish, 2 English (any other is Portuguese).
// A key outside the table is a programming error: std::out_of_range.

// In the current language (TIdiomas::IdiomaAtual, which --lang overrides).
platform::Cp1252Text RenderText(const platform::UserText& text);
platform::Utf8Text RenderTextUtf8(const platform::UserText& text);

// In a given language.
platform::Cp1252Text RenderText(const platform::UserText& text, int idioma);
platform::Utf8Text RenderTextUtf8(const platform::UserText& text, int idioma);

// The table's default for the language with the arguments filled, never
// read from the language file: what a test expects a message to say.
platform::Utf8Text DefaultTextUtf8(const platform::UserText& text, int idioma);

// Makes every platform::UserError (and what() of the errors built on it)
// render through the language texts in the current language. Called once
// by each program's main; tests that check words call it too.
void InstallTextRenderer() noexcept;

// Replaces %1 ... %9 in `model` by `arguments` (already in the model's
// encoding); a missing argument leaves nothing.
std::string FillArguments(const std::string& model, const std::vector<std::string>& arguments);
