/*
 * Table-driven checks of platform::Trim and platform::ReadInteger, where each case gives an input
 * string and the exact result expected. ReadInteger must also leave its out value at 0 whenever it
 * reports a failure.
 */
#include <gtest/gtest.h>

#include <climits>

#include "textparsing.h"

using platform::Blanks;
using platform::IntegerRead;

TEST(Trim, EachKindOfBlankTakesOnlyItsOwn)
{
    // Trim strips only from the two ends, so in the fourth case the ends are characters outside
    // LineBlanks and the inner space stays too. SpacesAndTabs leaves "\r\n", while LineBlanks
    // removes it.
    const struct {
        const char* text;
        Blanks blanks;
        const char* trimmed;
    } kCases[] = {
        {"  a b\t", Blanks::SpacesAndTabs, "a b"},
        {"\ta\r\n", Blanks::SpacesAndTabs, "a\r\n"},
        {"\ta\r\n", Blanks::LineBlanks, "a"},
        {"\x01 a\x7F\x0B", Blanks::LineBlanks, "\x01 a\x7F\x0B"},
        {"\x01 a \x1F", Blanks::SpacesAndControls, "a"},
        // A Windows-1252 letter is not a blank, nor is a no-break space.
        {"\xA0\xC9 ", Blanks::SpacesAndControls, "\xA0\xC9"},
        {" \t ", Blanks::SpacesAndTabs, ""},
        {"", Blanks::LineBlanks, ""},
    };
    for (const auto& c : kCases) {
        // The brackets around the input in the failure message make blanks at its ends visible.
        EXPECT_EQ(platform::Trim(c.text, c.blanks), c.trimmed) << "[" << c.text << "]";
    }
}

TEST(ReadInteger, SignedDigitsInsideTheRange)
{
    // The minimum and maximum are inclusive, so "2147483647" reads with a maximum of INT_MAX and
    // "0" is OutOfRange for a minimum of 1. Digits that overflow int are OutOfRange, not
    // NotANumber. Spaces, an exponent or a doubled sign make the text NotANumber.
    const struct {
        const char* text;
        int minimum;
        int maximum;
        IntegerRead read;
        int value;
    } kCases[] = {
        {"42", 1, 100, IntegerRead::Read, 42},
        {"+7", 1, 100, IntegerRead::Read, 7},
        {"-3", -5, 5, IntegerRead::Read, -3},
        {"007", 1, 9, IntegerRead::Read, 7},
        {"2147483647", 0, INT_MAX, IntegerRead::Read, INT_MAX},
        {"-2147483648", INT_MIN, 0, IntegerRead::Read, INT_MIN},
        {"0", 1, 100, IntegerRead::OutOfRange, 0},
        {"101", 1, 100, IntegerRead::OutOfRange, 0},
        {"99999999999999999999", 1, 100, IntegerRead::OutOfRange, 0},
        {"-99999999999999999999", -5, 5, IntegerRead::OutOfRange, 0},
        {"", 1, 100, IntegerRead::NotANumber, 0},
        {"-", 1, 100, IntegerRead::NotANumber, 0},
        {" 5", 1, 100, IntegerRead::NotANumber, 0},
        {"5 ", 1, 100, IntegerRead::NotANumber, 0},
        {"1e3", 1, 10000, IntegerRead::NotANumber, 0},
        {"--1", -5, 5, IntegerRead::NotANumber, 0},
    };
    for (const auto& c : kCases) {
        // Each case starts from 0, so a failed read that wrote anything into value would show up
        // on the next check.
        int value = 0;
        EXPECT_EQ(platform::ReadInteger(c.text, c.minimum, c.maximum, value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}
