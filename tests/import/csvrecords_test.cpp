/*
 * Tests the CSV record reader. CsvRecordParser takes text in pieces through Feed and hands each
 * finished record, with the line it starts on, to a callback; Finish is then called with the file
 * name. ReadCsvRecords reads a whole text in one call. The tests check that cutting the text
 * anywhere gives the same records, and that bad quoting and records beyond the limits fail with
 * the file, the line and, where known, the column. They also check how QuotedValue shortens a long
 * value for a message. Errors are compared through Said as their key and arguments.
 */
#include <gtest/gtest.h>

#include "csvrecords.h"
#include "keytext.h"
#include "usererror.h"
#include "usertext.h"

using import::CsvRecord;
using import::CsvRecordParser;

namespace {

// What an error says, as its key and arguments: "KEY(argument, ...)".
std::string Said(const platform::UserError& e)
{
    return testsupport::KeyText(e.Text());
}

std::vector<CsvRecord> InPieces(const std::string& text, std::size_t size)
{
    std::vector<CsvRecord> records;
    CsvRecordParser parser(',', [&](const CsvRecord& record) { records.push_back(record); });
    // Feeds consecutive slices of size bytes; the last may be shorter, since substr stops at the
    // end of the text.
    for (std::size_t at = 0; at < text.size(); at += size) {
        parser.Feed(std::string_view(text).substr(at, size));
    }
    // Finish closes the text, so a last line without its break still becomes a record and a quote
    // left open is reported.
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
    // Every piece size from one byte up to the whole text, so each quote, CR LF and separator
    // falls on a piece boundary for some size.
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
            EXPECT_EQ(Said(e), "IMPORT_LINHA(t.csv, 2, IMPORT_ASPAS_NAO_FECHADAS)");
        }
    }
}

// What a record may not be: each is refused at once with its line and
// place, whatever the pieces, never joined silently or read without end.
TEST(CsvRecordParser, RefusesStrayQuotesAndRecordsBeyondItsLimits)
{
    struct Case {
        std::string text;
        import::CsvLimits limits;
        std::string message;
    };
    // The limits are, in order, the longest field, the longest line and the most fields per
    // record, where SIZE_MAX sets no limit. Messages name the 1-based column and the limit
    // exceeded: 100 commas make 101 fields, over the limit of 11.
    const Case cases[] = {
        {"a,b\n\"Metr\xC3\xB4 Bel\xC3\xA9m,\"0\",\"72285\"\n",
         {},
         "IMPORT_LINHA_COLUNA(t.csv, 2, 1, IMPORT_ASPA_FECHA_CEDO(\"Metr\xC3\xB4 "
         "Bel\xC3\xA9m,\"))"},
        {"a,\"b\"c\n", {}, "IMPORT_LINHA_COLUNA(t.csv, 1, 2, IMPORT_ASPA_FECHA_CEDO(\"b\"))"},
        {"a,b\n" + std::string(40, 'x') + "\n",
         {32, SIZE_MAX, SIZE_MAX},
         "IMPORT_LINHA(t.csv, 2, IMPORT_CAMPO_LONGO(1, 32))"},
        {"a,b\n\"" + std::string(40, 'x') + "\"\n",
         {32, SIZE_MAX, SIZE_MAX},
         "IMPORT_LINHA(t.csv, 2, IMPORT_CAMPO_LONGO(1, 32))"},
        {"h\n" + std::string(100, ',') + "\n",
         {SIZE_MAX, 64, SIZE_MAX},
         "IMPORT_LINHA(t.csv, 2, IMPORT_LINHA_LONGA(64))"},
        {std::string(100, ',') + "\n",
         {SIZE_MAX, SIZE_MAX, 11},
         "IMPORT_LINHA(t.csv, 1, IMPORT_CAMPOS_DEMAIS(11))"},
    };
    for (const Case& c : cases) {
        // The piece sizes are one byte, seven bytes and the whole text, so the error must not
        // depend on where a piece ends.
        for (std::size_t size : {std::size_t{1}, std::size_t{7}, c.text.size()}) {
            SCOPED_TRACE(c.message + " in pieces of " + std::to_string(size));
            CsvRecordParser parser(
                ',', [](const CsvRecord&) {}, "t.csv", c.limits);
            try {
                for (std::size_t at = 0; at < c.text.size(); at += size) {
                    parser.Feed(std::string_view(c.text).substr(at, size));
                }
                parser.Finish("t.csv");
                ADD_FAILURE() << "accepted";
            } catch (const platform::UserError& e) {
                EXPECT_EQ(Said(e), c.message);
            }
        }
    }
    // A doubled quote, and a quote inside an unquoted field, are the text's own.
    const auto records = import::ReadCsvRecords("\"a \"\"b\"\"\",c\"d\n", ',', "t.csv");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a \"b\"", "c\"d"}));
}

TEST(QuotedValue, QuotesAtMostSixtyCharactersAndSaysHowLongTheRestIs)
{
    const std::string accented = "\xC3\xA9"; // one character, two bytes
    struct Case {
        std::string value;
        std::string quoted;
    };
    // At exactly 60 characters the value is quoted whole. Beyond that, the first 60 characters are
    // kept, followed by an ellipsis and the full length in bytes. The last case counts characters,
    // not bytes: 61 two-byte characters are 122 bytes, and 60 of them are kept.
    const Case cases[] = {
        {"Lapa", "\"Lapa\""},
        {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
        {std::string(10 * 1024 * 1024, 'x'),
         "\"" + std::string(60, 'x') + "\xE2\x80\xA6\" (10485760 bytes)"},
        {[&] {
             std::string text;
             for (int i = 0; i < 61; ++i) {
                 text += accented;
             }
             return text;
         }(),
         [&] {
             std::string text = "\"";
             for (int i = 0; i < 60; ++i) {
                 text += accented;
             }
             return text + "\xE2\x80\xA6\" (122 bytes)";
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(import::QuotedValue(c.value).Bytes(), c.quoted);
    }
}
