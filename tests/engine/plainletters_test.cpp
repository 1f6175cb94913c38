#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyscript.h"
#include "matrixfixture.h"
#include "plainform.h"
#include "testsupport.h"

namespace {

// A user's font file that lacks some glyphs: a blank value counts as no
// glyph, and writing the defaults keeps it. Font 8x7 lacks the accented
// capitals and small letters typed below, the typographic signs and '~';
// its '"' is given here, so that the quotes' plain form can be typed
// whatever the built-in tables hold. Font 8x5 lacks 'Ú' and 'U' alike, and
// '"'. The soft hyphen has a glyph, which must still draw nothing.
const char* const kLackingFontFile = "[Lumivaria 8x7]\r\n"
                                     "218=\r\n250=\r\n241=\r\n209=\r\n128=\r\n170=\r\n186=\r\n"
                                     "147=\r\n148=\r\n150=\r\n151=\r\n133=\r\n223=\r\n230=\r\n"
                                     "126=\r\n"
                                     "34=11000000000000001100000000000000\r\n"
                                     "173=1111111100000000\r\n"
                                     "[Lumivaria 8x5]\r\n218=\r\n85=\r\n34=\r\n147=\r\n";

class PlainLetters : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::WriteFile(TFlexLed::CaminhoFontes(), kLackingFontFile); }
    testsupport::ScopedProgramDirectory dir;
};

std::string Reported(const std::vector<MissingGlyphKey>& keys)
{
    std::string out;
    for (const auto& k : keys) {
        out += (out.empty() ? "" : " ") + std::string(1, k.character)
               + (k.choice == GlyphChoice::Plain ? ">" + k.typed : std::string(">(left out)"));
    }
    return out;
}

} // namespace

TEST(PlainForm, LettersLoseTheirAccentsAndSignsTakeTheirAsciiForm)
{
    const struct {
        unsigned char code;
        const char* plain;
    } cases[] = {
        {0xFA, "u"},
        {0xDA, "U"},
        {0xD1, "N"},
        {0xF1, "n"},
        {0xE7, "c"},
        {0xC7, "C"},
        {0xDF, "ss"},
        {0xE6, "ae"},
        {0xC6, "AE"},
        {0x9C, "oe"},
        {0x8C, "OE"},
        {0xF8, "o"},
        {0xD8, "O"},
        {0xFF, "y"},
        {0x9F, "Y"},
        {0x8A, "S"},
        {0x9E, "z"},
        {0xAA, "a"},
        {0xBA, "o"},
        {0xB0, "o"},
        {0x91, "'"},
        {0x92, "'"},
        {0x93, "\""},
        {0x94, "\""},
        {0x84, "\""},
        {0x82, ","},
        {0x96, "-"},
        {0x97, "-"},
        {0x85, "..."},
        {0x80, "EUR"},
        {0xD7, "x"},
        {0xF7, "/"},
        {0xAB, "\""},
        {0xBB, "\""},
        {0xA1, "!"},
        {0xBF, "?"},
        {0xA0, " "},
        {0xBD, "1/2"},
        {0xB2, "2"},
        {0xA9, "(C)"},
        // Plain already, or nothing stands for them.
        {'A', ""},
        {' ', ""},
        {'~', ""},
        {0x01, ""},
        {0xAD, ""},
        {0x81, ""},
        {0x8D, ""},
        {0x8F, ""},
        {0x90, ""},
        {0x9D, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainForm(c.code), c.plain) << "code " << int(c.code);
    }
}

TEST(PlainForm, EveryPlainFormIsPrintableAscii)
{
    // A plain form with a character beyond ASCII could itself lack a glyph
    // that has a plain form, which nothing would type.
    for (int code = 0; code < 256; ++code) {
        for (char c : PlainForm(static_cast<unsigned char>(code))) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "code " << code;
        }
    }
}

TEST_F(PlainLetters, BatchTypingTypesThePlainFormAndReportsIt)
{
    struct Case {
        const char* keys;
        const char* label;
        const char* reported;
    };
    const Case cases[] = {
        {"GRAJA\xDA", "GRAJAU", "\xDA>U"},
        {"\xFA", "u", "\xFA>u"},
        {"Saens Pe\xF1"
         "a",
         "Saens Pena", "\xF1>n"},
        {"Pe\xD1"
         "A",
         "PeNA", "\xD1>N"},
        {"P\xE7"
         "a. da Rep\xFA"
         "blica",
         "P\xE7"
         "a. da Republica",
         "\xFA>u"},
        {"1\xAA 2\xBA", "1a 2o", "\xAA>a \xBA>o"},
        {"\x80"
         "5",
         "EUR5", "\x80>EUR"},
        {"\x93"
         "A\x94",
         "\"A\"", "\x93>\" \x94>\""},
        {"A\x96"
         "B\x97"
         "C",
         "A-B-C", "\x96>- \x97>-"},
        {"Fim\x85", "Fim...", "\x85>..."},
        {"Stra\xDF"
         "e",
         "Strasse", "\xDF>ss"},
        {"\xE6", "ae", "\xE6>ae"},
        // A character without a plain form is left out and said to be.
        {"A~B", "AB", "~>(left out)"},
        // So is one whose plain form the font lacks too.
        {"{Font:5}\xDA"
         "A",
         "A", "\xDA>(left out)"},
        {"{Font:5}\x93"
         "A",
         "A", "\x93>(left out)"},
        // The soft hyphen types nothing, and nothing is said of it.
        {"PARA\xAD"
         "NA",
         "PARANA", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Panel p(8, 200, tfLumivaria8x7);
        std::vector<MissingGlyphKey> reported;
        PlayKeys(*p.m, c.keys, [&](const MissingGlyphKey& k) { reported.push_back(k); });
        EXPECT_EQ(p.m->Rotulo(), c.label);
        EXPECT_EQ(Reported(reported), c.reported);
        EXPECT_EQ(p.host.beeps, 0);
    }
}

TEST_F(PlainLetters, ThePlainFormTakesThePlaceAndWidthOfItsLetters)
{
    Panel typed(8, 64, tfLumivaria8x7);
    PlayKeys(*typed.m, "GRAJA\xDA");
    Panel plain(8, 64, tfLumivaria8x7);
    PlayKeys(*plain.m, "GRAJAU");
    EXPECT_EQ(Records(*typed.m), Records(*plain.m));
    EXPECT_EQ(Picture(*typed.m, 8, 64), Picture(*plain.m, 8, 64));
}

TEST_F(PlainLetters, TheDesignerTypesNothingAndTellsTheHostWhichCharacterAndFont)
{
    // The keyboard types only what the font draws: the user decides what
    // to write instead, once told what is missing.
    Panel p(8, 64, tfLumivaria8x7);
    p.m->AtivarDigitacao();
    for (char c : std::string("GRAJA\xDA")) {
        p.m->CaracterePressionado(c);
    }
    EXPECT_EQ(p.m->Rotulo(), "GRAJA");
    EXPECT_EQ(p.host.beeps, 0);
    using Missing = std::vector<std::pair<unsigned char, TTipoFonte>>;
    EXPECT_EQ(p.host.missingGlyphs, (Missing{{0xDA, tfLumivaria8x7}}));

    // Control characters and the soft hyphen are no letters to tell of;
    // the soft hyphen draws nothing though its font has a glyph for it.
    p.host.missingGlyphs.clear();
    for (char c : std::string("\x01\x1B\x7F\xAD")) {
        p.m->CaracterePressionado(c);
    }
    EXPECT_EQ(p.m->Rotulo(), "GRAJA");
    EXPECT_TRUE(p.host.missingGlyphs.empty());

    // A key that never reached typing says nothing either.
    p.m->DesativarDigitacao();
    p.m->CaracterePressionado('\xFA');
    EXPECT_TRUE(p.host.missingGlyphs.empty());
}
