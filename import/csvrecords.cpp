/*
 * Splits delimited text into records of string fields with a byte-at-a-time state machine that may
 * be fed in pieces. Feed drives Add, EndField and EndRecord, which enforce CsvLimits and pass each
 * non-blank record to the callback. Finish must follow the last Feed, to settle an open quote and
 * emit the final record. Each refusal throws ImportError naming the path and a line.
 */
#include "csvrecords.h"

#include "importerror.h"
#include "textparsing.h"

namespace import {

char CsvSeparator(const std::string& text)
{
    // The header is the text up to the first newline, or all of it if there is none. ';' is chosen
    // only when the header has a semicolon and no comma, so "a;b,c" still gives ','.
    const std::string header = text.substr(0, text.find('\n'));
    return header.find(',') == std::string::npos && header.find(';') != std::string::npos ? ';'
                                                                                          : ',';
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A lead byte 0xxxxxxx starts a one-byte sequence, 110xxxxx two bytes, 1110xxxx three, and
        // 11110xxx four. A continuation byte, or 0xF8 and above, in lead position fails the check.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

CsvRecordParser::CsvRecordParser(char separator, RecordHandler onRecord, std::string path,
                                 CsvLimits limits)
    : mSeparator(separator), mOnRecord(std::move(onRecord)), mPath(std::move(path)), mLimits(limits)
{
}

void CsvRecordParser::Refuse(const platform::UserText& what) const
{
    throw ImportError(mPath, mRecord.line, "", what);
}

void CsvRecordParser::Add(char c)
{
    // The check comes before the append, so a field may hold exactly fieldBytes. The message
    // counts fields from 1.
    if (mField.size() >= mLimits.fieldBytes) {
        Refuse(platform::UserText("IMPORT_CAMPO_LONGO",
                                  {mRecord.fields.size() + 1, mLimits.fieldBytes}));
    }
    mField += c;
}

void CsvRecordParser::EndField()
{
    if (mRecord.fields.size() >= mLimits.fields) {
        Refuse(platform::UserText("IMPORT_CAMPOS_DEMAIS", {mLimits.fields}));
    }
    mRecord.fields.push_back(mField);
    mField.clear();
    mWasQuoted = false;
    mClosed = false;
}

void CsvRecordParser::EndRecord()
{
    EndField();
    // An empty line, or a line holding only "", leaves one empty field and is dropped. A line of
    // "," has two fields and is kept.
    const bool blank = mRecord.fields.size() == 1 && mRecord.fields[0].empty();
    if (!blank) {
        mOnRecord(mRecord);
    }
    mRecord.line = mLine;
    mRecord.fields.clear();
    mRecordSize = 0;
}

void CsvRecordParser::Feed(std::string_view piece)
{
    for (const char c : piece) {
        if (++mRecordSize > mLimits.recordBytes) {
            Refuse(platform::UserText("IMPORT_LINHA_LONGA", {mLimits.recordBytes}));
        }
        // This is the character after a quote inside quotes. A second quote makes one literal
        // quote. Anything else means the field closed, and the character is handled below as
        // unquoted.
        if (mQuotePending) {
            mQuotePending = false;
            if (c == '"') {
                Add('"');
                continue;
            }
            mQuoted = false;
            mClosed = true;
        }
        if (mQuoted) {
            if (c == '"') {
                mQuotePending = true;
            } else {
                // A line break inside quotes stays in the field and advances mLine. mRecord.line
                // keeps the start line, which errors report.
                mLine += c == '\n' ? 1 : 0;
                Add(c);
            }
        } else if (c == '"' && mField.empty() && !mWasQuoted) {
            mQuoted = mWasQuoted = true;
        } else if (c == mSeparator) {
            EndField();
        } else if (c == '\n') {
            ++mLine;
            EndRecord();
        } else if (c == '\r') {
            // Outside quotes a carriage return is dropped, so CRLF ends a record as LF does.
            continue;
        } else if (mClosed) {
            // "Metrô Belém,"0", ...: the quote meant to be part of the text
            // would silently join two fields.
            throw ImportError(mPath, mLine, std::to_string(mRecord.fields.size() + 1),
                              platform::UserText("IMPORT_ASPA_FECHA_CEDO", {QuotedValue(mField)}));
        } else {
            Add(c);
        }
    }
}

void CsvRecordParser::Finish(const std::string& path)
{
    if (mQuoted && !mQuotePending) {
        throw ImportError(path, mRecord.line, "", platform::UserText("IMPORT_ASPAS_NAO_FECHADAS"));
    }
    // A quote still pending at the end of input was the closing quote.
    if (mQuotePending) {
        mClosed = true;
    }
    mQuoted = mQuotePending = false;
    EndRecord();
}

std::vector<CsvRecord> ReadCsvRecords(const std::string& text, char separator,
                                      const std::string& path, CsvLimits limits)
{
    std::vector<CsvRecord> records;
    CsvRecordParser parser(
        separator, [&](const CsvRecord& record) { records.push_back(record); }, path, limits);
    parser.Feed(text);
    parser.Finish(path);
    return records;
}

platform::Utf8Text QuotedValue(std::string_view utf8)
{
    return platform::QuotedUtf8(utf8);
}

std::string Trimmed(std::string text)
{
    return std::string(platform::Trim(text, platform::Blanks::SpacesAndTabs));
}

} // namespace import
