/*
 * Tests the conversion between single-byte Windows-1252 text and UTF-8 in both directions, the
 * replacement of input the code page cannot hold, and the escaping of control bytes for messages.
 * The round-trip and known-character tests convert one byte at a time, so a failure names the byte
 * that broke.
 */
#include <gtest/gtest.h>

#include "cp1252.h"
#include "usererror.h"

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

TEST(Cp1252, EveryByteRoundTrips)
{
    // All 256 byte values, the undefined ones included, must come back unchanged after a trip
    // through UTF-8.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << "byte " << b;
    }
}

TEST(Cp1252, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {'A', "A"},         {0xE7, "\xC3\xA7"},     // ç
        {0xC3, "\xC3\x83"}, {0x80, "\xE2\x82\xAC"}, // Ã, euro sign
        {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"},     // undefined bytes keep their value
        {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"},     {0x9D, "\xC2\x9D"}, {0x9F, "\xC5\xB8"}, // Ÿ
        {0xBA, "\xC2\xBA"},                                                                 // º
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << int(c.byte);
    }
}

TEST(Cp1252, ForeignAndMalformedInputBecomesReplacement)
{
    // Unconvertible or broken UTF-8 is replaced by '?' unless a second argument gives another
    // character. The overlong form yields two replacements, while the cut-short one yields one.
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x98\x83z"), "a?z"); // snowman: not in the code page
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");           // cut short
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");        // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xFF", '#'), "#");
    EXPECT_EQ(Utf8ToCp1252("Vers\xC3\xA3o"), "Vers\xE3o");
}

TEST(Cp1252, ControlBytesOfAFileAreShownInMessagesNeverSent)
{
    using namespace std::string_literals;
    EXPECT_EQ(platform::EscapeControlBytes("a\0b\x1B[2Jc\x7F"s), "a\\x00b\\x1B[2Jc\\x7F");
    // The second argument lists control bytes to leave as they are, here the line breaks and the
    // tab, so only the 0x01 is escaped.
    EXPECT_EQ(platform::EscapeControlBytes("l1\r\nl2\t\x01"s, "\r\n\t"), "l1\r\nl2\t\\x01");
    EXPECT_EQ(platform::EscapeControlBytes("S\xE3o \x81"), "S\xE3o \x81") << "text bytes stay";
    // A message quoting a file's NUL keeps everything after it.
    const platform::UserError error("Content text: \""s + '\0' + "\" is not a digit");
    EXPECT_STREQ(error.what(), "Content text: \"\\x00\" is not a digit");
}
