// An export reads each text once, for its check and for its LED bits. The
// bits must be those of the texts read for the bits alone, for any texts a
// project file may hold, in a row of several rotating slots.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codificacao.h"
#include "contentbits.h"
#include "contentscan.h"

namespace {

std::string BitsAlone(const std::vector<std::string>& slots)
{
    ContentBits bits;
    for (const std::string& text : slots) {
        bits.Add(text);
    }
    return bits.Take().Texto();
}

std::string BitsWithTheCheck(const std::vector<std::string>& slots)
{
    ContentScan scan;
    ContentBits bits;
    for (const std::string& text : slots) {
        scan.Read(text, &bits);
    }
    return bits.Take().Texto();
}

TEST(CheckedBits, TheCheckGivesTheBitsOfTheTextsReadAlone)
{
    const std::vector<std::vector<std::string>> rows = {
        {"1-1-T|2-1-F(1-1-A-7|1-9-)-7)", "1-1-F|2-1-T"},
        {"1-1-T(1-1-A-7", "1-1-T|2-1-T"},       // a group cut short runs on
        {"1-1-T|2-1-F(1-1-A-7)3-1-T", "1-1-F"}, // records after a group
        {"1-1-T|3", "-4-F|5-5-T"},              // a record split between slots
        {"1-1-T|3", "5-4-F|5-5-T"},
        {"1-1-T|1-x-T", "2-2-T"}, // an unreadable text
        {"", "1-1-T", ""},
    };
    for (const auto& slots : rows) {
        EXPECT_EQ(BitsWithTheCheck(slots), BitsAlone(slots)) << slots.front();
    }

    const std::string bytes = "0123456789-|()\"TFAx";
    std::mt19937 random(13122026);
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        std::vector<std::string> slots(1 + random() % 3);
        for (std::string& text : slots) {
            const int records = static_cast<int>(random() % 5);
            for (int r = 0; r < records; ++r) {
                text += std::to_string(random() % 20) + "-" + std::to_string(random() % 140) + "-"
                        + (random() % 2 ? "T" : "F") + (random() % 8 ? "|" : "");
            }
            if (random() % 3 == 0) {
                text += "(1-" + std::to_string(random() % 99) + "-A-7)";
            }
            for (int c = static_cast<int>(random() % 3); c > 0 && !text.empty(); --c) {
                text.insert(random() % (text.size() + 1), 1, bytes[random() % bytes.size()]);
            }
        }
        EXPECT_EQ(BitsWithTheCheck(slots), BitsAlone(slots)) << slots.front();
    }
}

// The columns of a panel, written from the packed bits, are those written
// from their text, a column the bits end in included.
TEST(PackedBits, ColumnsAreWrittenAsFromTheirText)
{
    std::mt19937 random(2026);
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        const int rows = 1 + static_cast<int>(random() % 16);
        const std::size_t count = random() % 400;
        std::string text;
        LedBits packed;
        for (std::size_t i = 0; i < count; ++i) {
            const bool lit = random() % 3 == 0;
            text += lit ? '1' : '0';
            packed.PushBack(lit);
        }
        const long long columns = static_cast<long long>(count / rows) + 1 + random() % 3;
        std::string fromText;
        std::string fromPacked;
        codificacao::GravarColunas(std::string_view(text), rows, columns, fromText);
        codificacao::GravarColunas(packed, rows, columns, fromPacked);
        EXPECT_EQ(fromPacked, fromText) << rows << " rows, " << count << " bits";
        EXPECT_EQ(packed.Texto(), text);
    }
}

} // namespace
