// Plain LED records are read by a shortcut; every other record byte by
// byte. The two must never tell a text apart: the same records, the same
// bits, the same message at the same record.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "contentbits.h"
#include "leitorconteudo.h"

namespace {

struct Reading {
    std::string records;
    std::string error;
};

template <bool Atalho> Reading Read(std::string_view text)
{
    Reading out;
    try {
        leitorconteudo::Ler<Atalho>(
            text,
            [&](const leitorconteudo::RegistroLed& led) {
                out.records += "L" + std::to_string(led.linha) + "," + std::to_string(led.coluna)
                               + (led.acesa ? "T " : "F ");
            },
            [&](const leitorconteudo::RegistroCaractere& c) {
                out.records += "C" + std::to_string(c.linha) + "," + std::to_string(c.coluna) + ","
                               + c.caractere + "," + std::string(c.codigoFonte)
                               + (c.horario ? "H " : " ");
            });
    } catch (const ErroConteudo& erro) {
        out.error = erro.what();
    }
    return out;
}

// Bits read a byte at a time: no piece can hold a whole plain record.
std::string BitsByteByByte(std::string_view text)
{
    ContentBits bits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bits.Add(text.substr(i, 1));
    }
    return bits.Take().Texto();
}

void ExpectSameReading(const std::string& text)
{
    const Reading fast = Read<true>(text);
    const Reading slow = Read<false>(text);
    EXPECT_EQ(fast.records, slow.records) << text;
    EXPECT_EQ(fast.error, slow.error) << text;
    ContentBits whole;
    whole.Add(text);
    EXPECT_EQ(whole.Take().Texto(), BitsByteByByte(text)) << text;
}

TEST(ContentReading, PlainAndIrregularRecordsReadAlike)
{
    const std::string texts[] = {
        "1-1-T|2-1-F|16-128-T",
        "1-1-T|2-1-F|", // a separator at the end
        "1-1-T|2-1-F(1-1-A-7|1-9-)-7)2-2-T",
        "1-1-TF|2-2-T",       // two state bytes
        "1-1-T-9|2-2-T",      // a field past the state
        "-1-T|1--T|1-1-|1-1", // missing numbers and state
        "999999-9999-T|1000000-1-T|9999999-1-T|1-10000-T|1-32767-F|1-32768-T", // at and past the
                                                                               // limits
        "0000001-00001-T",    // long numbers that are small
        "1-1-\"|1-1-)|1-1-(", // separators where the state goes
        "1-1-T|x-1-T",        // not a digit, after a plain record
        "1-1-T|1-x-T",
        "1-1-T(1-1-|-7|1-2-\"-1\")1-3-F|2-3-T",
        "(1-1-A-1)",
        "|||1-1-T||",
        "",
    };
    for (const std::string& text : texts) {
        ExpectSameReading(text);
    }
}

TEST(ContentReading, TextsMadeOfTheFormatsBytesReadAlike)
{
    // Mostly plain records, with a stray byte of the format now and then:
    // every way a record can stop being plain, at every place.
    const std::string bytes = "0123456789-|()\"TFAx";
    std::mt19937 random(20261213);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int records = static_cast<int>(random() % 6);
        for (int r = 0; r < records; ++r) {
            text += std::to_string(random() % 20) + "-" + std::to_string(random() % 140) + "-"
                    + (random() % 2 ? "T" : "F") + "|";
        }
        const int changes = static_cast<int>(random() % 4);
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const std::size_t at = random() % (text.size() + 1);
            const char b = bytes[random() % bytes.size()];
            if (random() % 2 && at < text.size()) {
                text[at] = b;
            } else {
                text.insert(at, 1, b);
            }
        }
        ExpectSameReading(text);
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
