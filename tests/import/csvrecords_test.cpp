#include <gtest/gtest.h>

#include "csvrecords.h"
#include "usererror.h"

using import::CsvRecord;
using import::CsvRecordParser;

namespace {

std::vector<CsvRecord> InPieces(const std::string& text, std::size_t size)
{
    std::vector<CsvRecord> records;
    CsvRecordParser parser(',', [&](const CsvRecord& record) { records.push_back(record); });
    for (std::size_t at = 0; at < text.size(); at += size) {
        parser.Feed(std::string_view(text).substr(at, size));
    }
    parser.Finish("t.csv");
    return records;
}

} // namespace

TEST(CsvRecordParser, GivesTheSameRecordsWhereverThePiecesEnd)
{
    // Doubled quotes, separators and line breaks inside quotes, CR LF,
    // blank lines and a last line without its break: every one of them is
    // cut by some piece size.
    const std::string text = "a,\"b \"\"c\"\"\",d\r\n"
                             "\r\n"
                             "\"multi\nline\",\"x,y\",\"\"\n"
                             "last,\"q\"";
    const std::vector<CsvRecord> whole = import::ReadCsvRecords(text, ',', "t.csv");
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_EQ(whole[0].fields, (std::vector<std::string>{"a", "b \"c\"", "d"}));
    EXPECT_EQ(whole[1].fields, (std::vector<std::string>{"multi\nline", "x,y", ""}));
    EXPECT_EQ(whole[1].line, 3);
    EXPECT_EQ(whole[2].line, 5);
    EXPECT_EQ(whole[2].fields, (std::vector<std::string>{"last", "q"}));
    for (std::size_t size = 1; size <= text.size(); ++size) {
        const auto pieces = InPieces(text, size);
        ASSERT_EQ(pieces.size(), whole.size()) << size;
        for (std::size_t r = 0; r < whole.size(); ++r) {
            EXPECT_EQ(pieces[r].fields, whole[r].fields) << "pieces of " << size;
            EXPECT_EQ(pieces[r].line, whole[r].line) << "pieces of " << size;
        }
    }
}

TEST(CsvRecordParser, AnUnclosedQuoteNamesTheLineItStartsOn)
{
    for (const std::string& text : {std::string("a\n\"b,\nc"), std::string("a\n\"b\"\"")}) {
        try {
            InPieces(text, 1);
            FAIL() << text;
        } catch (const platform::UserError& e) {
            EXPECT_STREQ(e.what(), "t.csv: line 2: a quoted field is not closed");
        }
    }
}
