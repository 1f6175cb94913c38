#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "cp1252.h"
#include "idiomas.h"
#include "testsupport.h"
#include "textos.h"
#include "usererror.h"
#include "usertexts.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;
using testsupport::ReadFile;
using testsupport::ScopedProgramDirectory;
using testsupport::WriteFile;

namespace {

// The run's language set for one test only.
struct RunLanguage {
    explicit RunLanguage(int idioma) { TIdiomas::SetRunLanguage(idioma); }
    ~RunLanguage() { TIdiomas::SetRunLanguage(std::nullopt); }
};

std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    const std::regex placeholder("%[1-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// A message names the same values in every language: a %N the Spanish
// forgot would drop a file name or a line number from what the user reads.
TEST(UserTexts, EveryLanguageOfAKeyNamesTheSameArguments)
{
    for (const auto& entrada : TabelaTextos()) {
        const std::set<std::string> portugues = Placeholders(entrada.padrao[0]);
        for (int idioma = 1; idioma < 3; ++idioma) {
            EXPECT_EQ(Placeholders(entrada.padrao[idioma]), portugues)
                << entrada.chave << " in language " << idioma;
        }
    }
}

// Arguments go where the language puts them, each converted to the
// rendering's encoding once: a Windows-1252 name and a UTF-8 value with a
// character the code page lacks, a number and a reason of its own.
TEST(UserTexts, RenderFillsArgumentsInEachLanguageAndEncoding)
{
    ScopedProgramDirectory pasta;
    const UserText reason("CLI_IDIOMA_INVALIDO", {Utf8Text("\"fr\"")});
    const UserText text("CLI_IDIOMA_INVALIDO", {reason});
    const char* const expected[] = {
        "--lang aceita pt, es ou en, não --lang aceita pt, es ou en, não \"fr\"",
        "--lang acepta pt, es o en, no --lang acepta pt, es o en, no \"fr\"",
        "--lang takes pt, es or en, not --lang takes pt, es or en, not \"fr\"",
    };
    for (int idioma = 0; idioma < 3; ++idioma) {
        EXPECT_EQ(RenderTextUtf8(text, idioma).Bytes(), expected[idioma]);
        EXPECT_EQ(RenderText(text, idioma).Bytes(), platform::Utf8ToCp1252(expected[idioma]));
        EXPECT_EQ(DefaultTextUtf8(text, idioma).Bytes(), expected[idioma]);
    }

    const UserText named("CLI_IDIOMA_INVALIDO", {Utf8Text("→ ação")});
    EXPECT_EQ(RenderTextUtf8(named, 2).Bytes(), "--lang takes pt, es or en, not → ação");
    EXPECT_EQ(RenderText(named, 2).Bytes(), "--lang takes pt, es or en, not U+2192 a\xE7\xE3o");
    const UserText bytes("CLI_IDIOMA_INVALIDO", {Cp1252Text("a\xE7\xE3o"), 42});
    EXPECT_EQ(RenderTextUtf8(bytes, 0).Bytes(), "--lang aceita pt, es ou en, não ação");
    EXPECT_EQ(FillArguments("%2 of %1, %3%%1", {"a", "b"}), "b of a, %a");
}

// The language file words a message as the user reworded it, and the run's
// language (--lang) picks the section without changing the file's choice.
TEST(UserTexts, TheLanguageFileAndTheRunLanguageDecide)
{
    ScopedProgramDirectory pasta;
    InstallTextRenderer();
    TIdiomas::DefinirIdioma(1);
    WriteFile(
        pasta.File("IDIOMAS93.INI"),
        "[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n[INGLES]\r\nCLI_IDIOMA_INVALIDO=only pt, es, en: %1\r\n");
    const UserText text("CLI_IDIOMA_INVALIDO", {Utf8Text("\"fr\"")});
    EXPECT_EQ(RenderTextUtf8(text).Bytes(), "--lang acepta pt, es o en, no \"fr\"");
    {
        RunLanguage english(2);
        EXPECT_EQ(RenderTextUtf8(text).Bytes(), "only pt, es, en: \"fr\"");
        EXPECT_EQ(platform::UserError(text).Utf8(), "only pt, es, en: \"fr\"");
        EXPECT_EQ(TIdiomas::IdiomaAtual(), 2);
    }
    EXPECT_EQ(TIdiomas::IdiomaAtual(), 1);
    EXPECT_TRUE(testsupport::Has(ReadFile(pasta.File("IDIOMAS93.INI")), "IDIOMAUTILIZADO=E"));
}

// An error keeps its key and arguments for whoever shows it; without a
// renderer it says them plainly rather than passing for a message.
TEST(UserTexts, AUserErrorRendersWhenShownAndShowsItsKeyWithoutARenderer)
{
    ScopedProgramDirectory pasta;
    const UserText text("CLI_IDIOMA_INVALIDO", {Utf8Text("\"\x1B[31m\""), 7});
    platform::SetTextRenderer(nullptr);
    const platform::UserError unrendered(text);
    EXPECT_STREQ(unrendered.what(), "CLI_IDIOMA_INVALIDO(\"\\x1B[31m\", 7)");

    InstallTextRenderer();
    RunLanguage portuguese(0);
    const platform::UserError error(text);
    EXPECT_EQ(error.Text().Key(), "CLI_IDIOMA_INVALIDO");
    EXPECT_STREQ(error.what(), "--lang aceita pt, es ou en, n\xE3o \"\\x1B[31m\"");
    EXPECT_EQ(error.Utf8(), "--lang aceita pt, es ou en, não \"\\x1B[31m\"");
}

TEST(UserTexts, QuotedValuesStopAfterSixtyCharacters)
{
    EXPECT_EQ(platform::QuotedUtf8("ação").Bytes(), "\"ação\"");
    const std::string longValue(59, 'a');
    EXPECT_EQ(platform::QuotedUtf8(longValue + "çé").Bytes(), "\"" + longValue + "ç…\" (63 bytes)");
    EXPECT_EQ(platform::QuotedCp1252(longValue + "\xE7\xE9").Bytes(),
              "\"" + longValue + "\xE7\x85\" (61 bytes)");
}

} // namespace
