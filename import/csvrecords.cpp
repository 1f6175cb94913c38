#include "csvrecords.h"

#include "importerror.h"

namespace import {

char CsvSeparator(const std::string& text)
{
    const std::string header = text.substr(0, text.find('\n'));
    return header.find(',') == std::string::npos && header.find(';') != std::string::npos ? ';'
                                                                                          : ',';
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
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

CsvRecordParser::CsvRecordParser(char separator, RecordHandler onRecord)
    : mSeparator(separator), mOnRecord(std::move(onRecord))
{
}

void CsvRecordParser::EndField()
{
    mRecord.fields.push_back(mField);
    mField.clear();
    mWasQuoted = false;
}

void CsvRecordParser::EndRecord()
{
    EndField();
    const bool blank = mRecord.fields.size() == 1 && mRecord.fields[0].empty();
    if (!blank) {
        mOnRecord(mRecord);
    }
    mRecord.line = mLine;
    mRecord.fields.clear();
}

void CsvRecordParser::Feed(std::string_view piece)
{
    for (const char c : piece) {
        if (mQuotePending) {
            mQuotePending = false;
            if (c == '"') {
                mField += '"';
                continue;
            }
            mQuoted = false;
        }
        if (mQuoted) {
            if (c == '"') {
                mQuotePending = true;
            } else {
                mLine += c == '\n' ? 1 : 0;
                mField += c;
            }
        } else if (c == '"' && mField.empty() && !mWasQuoted) {
            mQuoted = mWasQuoted = true;
        } else if (c == mSeparator) {
            EndField();
        } else if (c == '\n') {
            ++mLine;
            EndRecord();
        } else if (c != '\r') {
            mField += c;
        }
    }
}

void CsvRecordParser::Finish(const std::string& path)
{
    if (mQuoted && !mQuotePending) {
        throw ImportError(path, mRecord.line, "", "a quoted field is not closed");
    }
    mQuoted = mQuotePending = false;
    EndRecord();
}

std::vector<CsvRecord> ReadCsvRecords(const std::string& text, char separator,
                                      const std::string& path)
{
    std::vector<CsvRecord> records;
    CsvRecordParser parser(separator, [&](const CsvRecord& record) { records.push_back(record); });
    parser.Feed(text);
    parser.Finish(path);
    return records;
}

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace import
